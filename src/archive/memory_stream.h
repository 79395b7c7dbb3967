// A stream over bytes in memory; grows on writes past its end.
#pragma once

#include "archive/stream.h"

#include <QByteArray>

namespace orvane {

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(QByteArray data) : FData(std::move(data)) {}

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, int origin) override;

    const QByteArray& Data() const { return FData; }
    QByteArray& Data() { return FData; }
    void SetSize(int64_t newSize);
    void Clear();

private:
    QByteArray FData;
    int64_t FPosition = 0;
};

}  // namespace orvane
