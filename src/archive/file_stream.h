// A stream over a file on disk, opened with one of the stream file modes (stream.h).
#pragma once

#include "archive/stream.h"

#include <QFile>
#include <QString>

namespace orvane {

class TFileStream : public TStream {
public:
    // Raises EFOpenError when the file cannot be opened or created.
    TFileStream(const QString& FileName, uint16_t Mode);

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, int Origin) override;

    const QString& FileName() const { return FFileName; }
    // Writes Qt's buffer and the system's caches to the disk; false on a failure.
    bool FlushToDisk();

private:
    QString FFileName;
    QFile FFile;
};

// Copies a whole file in blocks of 1 MB; an existing destination is emptied first.
void CopyFileStream(const QString& ASourceName, const QString& ADestName);

}  // namespace orvane
