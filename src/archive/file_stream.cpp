#include "archive/file_stream.h"

#include "archive/archive_errors.h"
#include "platform/durable_file.h"

namespace orvane {

TFileStream::TFileStream(const QString& FileName, uint16_t Mode) : FFileName(FileName), FFile(FileName) {
    const bool create = (Mode & 0xFF00) == 0xFF00;
    QIODevice::OpenMode open;
    if (create) {
        open = ((Mode & 3) == fmOpenWrite ? QIODevice::WriteOnly : QIODevice::ReadWrite) | QIODevice::Truncate;
    } else {
        switch (Mode & 3) {
        case fmOpenWrite: open = QIODevice::WriteOnly; break;
        case fmOpenReadWrite: open = QIODevice::ReadWrite; break;
        default: open = QIODevice::ReadOnly; break;
        }
    }
    if (!create && !FFile.exists())
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". The file does not exist.").arg(FileName));
    if (!FFile.open(open | QIODevice::Unbuffered)) {
        throw EFOpenError(QStringLiteral("Cannot %1 file \"%2\". %3")
                              .arg(create ? QStringLiteral("create") : QStringLiteral("open"), FileName,
                                   FFile.errorString()));
    }
}

int32_t TFileStream::Read(void* Buffer, int32_t Count) {
    if (Count <= 0)
        return 0;
    const qint64 n = FFile.read(static_cast<char*>(Buffer), Count);
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

int32_t TFileStream::Write(const void* Buffer, int32_t Count) {
    if (Count <= 0)
        return 0;
    const qint64 n = FFile.write(static_cast<const char*>(Buffer), Count);
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

int64_t TFileStream::Seek(int64_t Offset, int Origin) {
    int64_t pos;
    switch (Origin) {
    case soFromBeginning: pos = Offset; break;
    case soFromCurrent: pos = FFile.pos() + Offset; break;
    case soFromEnd: pos = FFile.size() - Offset; break;
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
    if (pos < 0 || !FFile.seek(pos))
        throw EStreamError(QStringLiteral("Seek error."));
    return pos;
}

bool TFileStream::FlushToDisk() { return SyncToDisk(FFile); }

void CopyFileStream(const QString& ASourceName, const QString& ADestName) {
    TFileStream source(ASourceName, fmOpenRead);
    TFileStream dest(ADestName, fmCreate | fmOpenWrite);
    dest.CopyFrom(source, source.Size());
}

}  // namespace orvane
