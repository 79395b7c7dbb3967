// A stream over bytes in memory; grows on writes past its end.
#pragma once

#include "archive/stream.h"

#include <QByteArray>

namespace orvane {

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(QByteArray data) : FData(std::move(data)) {}

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, int Origin) override;

    const QByteArray& Data() const { return FData; }
    QByteArray& Data() { return FData; }
    void SetSize(int64_t NewSize);
    void Clear();

private:
    QByteArray FData;
    int64_t FPosition = 0;
};

}  // namespace orvane
