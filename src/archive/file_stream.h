// A stream over a file on disk, opened with one of the stream file modes (stream.h).
#pragma once

#include "archive/stream.h"

#include <QFile>
#include <QString>

namespace orvane {

class TFileStream : public TStream {
public:
    // Raises EFOpenError when the file cannot be opened or created.
    TFileStream(const QString& fileName, uint16_t mode);

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, int origin) override;

    const QString& FileName() const { return FFileName; }
    // Writes Qt's buffer and the system's caches to the disk; false on a failure.
    bool FlushToDisk();

private:
    QString FFileName;
    QFile FFile;
};

// Copies a whole file in blocks of 1 MB; an existing destination is emptied first.
void CopyFileStream(const QString& aSourceName, const QString& aDestName);

}  // namespace orvane
