/*
 * Wraps an unbuffered QFile as a stream. The constructor turns the mode word into Qt open flags,
 * after which reads, writes and seeks go straight to the file. Failed transfers return 0, whereas
 * failed opens and seeks raise, so callers must compare the returned counts.
 */
#include "archive/file_stream.h"

#include "archive/archive_errors.h"
#include "platform/durable_file.h"

namespace orvane {

TFileStream::TFileStream(const QString& fileName, uint16_t mode) : FFileName(fileName), FFile(fileName) {
    // A high byte of 0xFF asks for creation, which also empties an existing file; the low two bits
    // select the access.
    const bool create = (mode & 0xFF00) == 0xFF00;
    QIODevice::OpenMode open;
    if (create) {
        open = ((mode & 3) == fmOpenWrite ? QIODevice::WriteOnly : QIODevice::ReadWrite) | QIODevice::Truncate;
    } else {
        switch (mode & 3) {
        case fmOpenWrite: open = QIODevice::WriteOnly; break;
        case fmOpenReadWrite: open = QIODevice::ReadWrite; break;
        default: open = QIODevice::ReadOnly; break;
        }
    }
    // Qt creates a missing file when it opens one for writing, so absence has to be refused before
    // the open.
    if (!create && !FFile.exists())
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". The file does not exist.").arg(fileName));
    if (!FFile.open(open | QIODevice::Unbuffered)) {
        throw EFOpenError(QStringLiteral("Cannot %1 file \"%2\". %3")
                              .arg(create ? QStringLiteral("create") : QStringLiteral("open"), fileName,
                                   FFile.errorString()));
    }
}

int32_t TFileStream::Read(void* buffer, int32_t count) {
    if (count <= 0)
        return 0;
    const qint64 n = FFile.read(static_cast<char*>(buffer), count);
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

int32_t TFileStream::Write(const void* buffer, int32_t count) {
    if (count <= 0)
        return 0;
    const qint64 n = FFile.write(static_cast<const char*>(buffer), count);
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

int64_t TFileStream::Seek(int64_t offset, int origin) {
    int64_t pos;
    switch (origin) {
    case soFromBeginning: pos = offset; break;
    case soFromCurrent: pos = FFile.pos() + offset; break;
    // The offset counts backwards from the end: 10 in a file of 100 bytes gives position 90.
    case soFromEnd: pos = FFile.size() - offset; break;
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
    if (pos < 0 || !FFile.seek(pos))
        throw EStreamError(QStringLiteral("Seek error."));
    return pos;
}

bool TFileStream::FlushToDisk() { return SyncToDisk(FFile); }

void CopyFileStream(const QString& aSourceName, const QString& aDestName) {
    TFileStream source(aSourceName, fmOpenRead);
    TFileStream dest(aDestName, fmCreate | fmOpenWrite);
    dest.CopyFrom(source, source.Size());
}

}  // namespace orvane
