#include "archive/fragmented_stream.h"

#include <limits>

#include "archive/archive_errors.h"
#include "base/checked_int.h"

#include <QFileInfo>
#include <algorithm>

namespace orvane {

namespace {

void WriteInt(TStream& s, int32_t v) {
    if (s.Write(&v, 4) != 4)
        throw EStreamError(QStringLiteral("Write header error."));
}

int32_t ReadInt(TStream& s) {
    int32_t v = 0;
    if (s.Read(&v, 4) != 4)
        throw EStreamError(QStringLiteral("Read header error."));
    return v;
}

}  // namespace

void TFragmentedStreamHeader::SaveToStream(TStream& AStream) const {
    WriteInt(AStream, FVersion);
    WriteInt(AStream, FMaxFragmentSize);
    WriteInt(AStream, FLastFragmentNr);
    WriteInt(AStream, FLastFragmentSize);
}

void TFragmentedStreamHeader::LoadFromStream(TStream& AStream) {
    FVersion = ReadInt(AStream);
    if (FVersion != kVersion)
        throw EStreamError(QStringLiteral("Version error."));
    FMaxFragmentSize = ReadInt(AStream);
    FLastFragmentNr = ReadInt(AStream);
    FLastFragmentSize = ReadInt(AStream);
    // A damaged header must not make the part count (last number + 1) negative or overflow it.
    if (FLastFragmentNr < 0 || FLastFragmentNr == std::numeric_limits<int32_t>::max())
        throw EStreamError(QStringLiteral("Invalid part number."));
}

QString RemoveExtension(const QString& AFileName) {
    const qsizetype dot = AFileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? AFileName : AFileName.left(dot);
}

TFragmentedStream::TFragmentedStream() { FHeader.New(); }

TFragmentedStream::TFragmentedStream(const QString& AFileName, uint16_t AMode, int32_t AMaxFragmentSize)
    : FFilename(AFileName), FFilenameFragment(RemoveExtension(AFileName) + QLatin1Char('.')), FMode(AMode) {
    if (AMode != fmOpenRead && AMode != fmShareDenyNone && AMode != fmCreate)
        throw EStreamError(QStringLiteral("Unsupported filemode."));
    FStream = std::make_unique<TBufferedFileStream>(AFileName, AMode);
    FHeader.New();
    if (AMode == fmCreate) {
        if (AMaxFragmentSize < -1 || (AMaxFragmentSize >= 0 && AMaxFragmentSize <= TFragmentedStreamHeader::Size()))
            throw EStreamError(QStringLiteral("Invalid part size."));
        FHeader.SetMaxFragmentSize(AMaxFragmentSize);
        FHeader.SetLastFragmentNr(0);
        FHeader.SetLastFragmentSize(0);
        FHeader.SaveToStream(*FStream);
        if (!FStream->FlushBuffer())
            throw EStreamError(QStringLiteral("Write header error."));
    } else {
        FHeader.LoadFromStream(*FStream);
    }
    FCurrentFragmentNr = 0;
    FCurrentFragmentOffset = TFragmentedStreamHeader::Size();
}

TFragmentedStream::~TFragmentedStream() {
    if (FMode == fmCreate && !FFinished) {
        try {
            if (OpenFragment(0, 0))
                FHeader.SaveToStream(*FStream);
        } catch (...) {
            // A destructor must not throw; Finish() is the checked way to end a written stream.
        }
    }
}

void TFragmentedStream::Finish() {
    if (FMode != fmCreate || FFinished)
        return;
    const int nr = FCurrentFragmentNr;
    const int64_t offset = FCurrentFragmentOffset;
    if (FStream && !FStream->FlushToDisk())
        throw EStreamError(QStringLiteral("Write error."));
    CloseFragment();
    if (!OpenFragment(0, 0))
        throw EStreamError(QStringLiteral("Write header error."));
    FHeader.SaveToStream(*FStream);
    if (!FStream->FlushToDisk())
        throw EStreamError(QStringLiteral("Write header error."));
    CloseFragment();
    FFinished = true;
    FCurrentFragmentNr = nr;
    FCurrentFragmentOffset = offset;
}

QString TFragmentedStream::FragmentFileName(int N) const {
    return N == 0 ? FFilename : FFilenameFragment + QString::number(N);
}

QString TFragmentedStream::LocateFragment(int N) {
    const QString known = FLocatedFragments.value(N);
    if (!known.isEmpty() && QFileInfo::exists(known))
        return known;
    QString name = FragmentFileName(N);
    while (!QFileInfo::exists(name)) {
        if (!FOnDiskChange)
            return QString();
        const QFileInfo info(name);
        QString directory = info.path();
        TDiskAction action = TDiskAction::daRetry;
        FOnDiskChange(directory, info.fileName(), action, N + 1);
        if (action == TDiskAction::daCancel)
            return QString();
        if (!directory.endsWith(QLatin1Char('/')))
            directory += QLatin1Char('/');
        name = directory + info.fileName();
    }
    FLocatedFragments.insert(N, name);
    return name;
}

bool TFragmentedStream::OpenFragment(int N, int64_t Offset) {
    try {
        if (N != FCurrentFragmentNr || !FStream) {
            CloseFragment();
            const QString name = LocateFragment(N);
            if (name.isEmpty())
                return false;
            FStream = std::make_unique<TBufferedFileStream>(name, FMode == fmCreate ? fmOpenReadWrite : fmOpenRead);
            FCurrentFragmentNr = N;
        }
        FStream->Seek(Offset, soFromBeginning);
        FCurrentFragmentOffset = Offset;
        return true;
    } catch (...) {
        CloseFragment();
        return false;
    }
}

bool TFragmentedStream::CreateFragment() {
    try {
        CloseFragment();
        FStream = std::make_unique<TBufferedFileStream>(FragmentFileName(FCurrentFragmentNr), fmCreate);
        if (FCurrentFragmentNr > FHeader.LastFragmentNr()) {
            FHeader.SetLastFragmentNr(FCurrentFragmentNr);
            FHeader.SetLastFragmentSize(0);
        }
        return true;
    } catch (...) {
        CloseFragment();
        return false;
    }
}

void TFragmentedStream::MoveToFragment(int64_t N) {
    if (N > 65535)
        throw ERangeError("Range check error");
    if (N != FCurrentFragmentNr)
        CloseFragment();
    FCurrentFragmentNr = static_cast<int>(N);
}

int32_t TFragmentedStream::Read(void* Buffer, int32_t Count) {
    auto* out = static_cast<uint8_t*>(Buffer);
    const int32_t max = FHeader.MaxFragmentSize();
    int32_t done = 0;
    while (done < Count) {
        if (max > 0 && FCurrentFragmentOffset >= max) {
            MoveToFragment(static_cast<int64_t>(FCurrentFragmentNr) + 1);
            FCurrentFragmentOffset = 0;
        }
        int32_t step = Count - done;
        if (max > 0)
            step = static_cast<int32_t>(std::min<int64_t>(step, max - FCurrentFragmentOffset));
        if (!OpenFragment(FCurrentFragmentNr, FCurrentFragmentOffset))
            break;
        const int32_t got = FStream->Read(out + done, step);
        done += got;
        FCurrentFragmentOffset += got;
        if (got < step)
            break;
    }
    return done;
}

int32_t TFragmentedStream::Write(const void* Buffer, int32_t Count) {
    const auto* in = static_cast<const uint8_t*>(Buffer);
    const int32_t max = FHeader.MaxFragmentSize();
    int32_t done = 0;
    while (done < Count) {
        if (max > 0 && FCurrentFragmentOffset >= max) {
            MoveToFragment(static_cast<int64_t>(FCurrentFragmentNr) + 1);
            FCurrentFragmentOffset = 0;
        }
        // A part the stream already holds is written in place (a second pass over the member table
        // runs into the parts after it); only a part past the last one is created.
        if (max > 0 && FCurrentFragmentNr > FHeader.LastFragmentNr()) {
            if (FMode != fmCreate || FCurrentFragmentNr != FHeader.LastFragmentNr() + 1 || FCurrentFragmentOffset != 0 ||
                !CreateFragment())
                break;
        } else if (!OpenFragment(FCurrentFragmentNr, FCurrentFragmentOffset)) {
            break;
        }
        int32_t step = Count - done;
        if (max > 0)
            step = static_cast<int32_t>(std::min<int64_t>(step, max - FCurrentFragmentOffset));
        const int32_t put = FStream->Write(in + done, step);
        done += put;
        FCurrentFragmentOffset += put;
        if (put < step)
            break;
    }
    if (FCurrentFragmentNr == FHeader.LastFragmentNr() && FCurrentFragmentOffset > FHeader.LastFragmentSize())
        FHeader.SetLastFragmentSize(CheckedCast<int32_t>(FCurrentFragmentOffset));
    return done;
}

int64_t TFragmentedStream::Seek(int64_t Offset, int Origin) {
    const int32_t max = FHeader.MaxFragmentSize();
    if (max == 0)
        throw EStreamError(QStringLiteral("Invalid part size."));
    const int64_t header = TFragmentedStreamHeader::Size();
    const int64_t position = max < 0 ? FCurrentFragmentOffset - header
                                     : int64_t(FCurrentFragmentNr) * max + FCurrentFragmentOffset - header;
    const int64_t size = max < 0 ? int64_t(FHeader.LastFragmentSize()) - header
                                 : int64_t(FHeader.LastFragmentNr()) * max + FHeader.LastFragmentSize() - header;
    int64_t target;
    switch (Origin) {
    case soFromBeginning: target = Offset; break;
    case soFromCurrent: target = position + Offset; break;
    case soFromEnd: target = size - Offset; break;
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
    if (target < 0)
        throw EStreamError(QStringLiteral("Seek error."));
    const int64_t physical = target + header;
    if (max < 0) {
        MoveToFragment(0);
        FCurrentFragmentOffset = physical;
    } else {
        MoveToFragment(physical / max);
        FCurrentFragmentOffset = physical % max;
    }
    return target;
}

TFragmentedMemoryStream::TFragmentedMemoryStream(TStream& AStream) : MStream(AStream) {
    FHeader.LoadFromStream(MStream);
    FCurrentFragmentOffset = MStream.Position();
}

int32_t TFragmentedMemoryStream::Read(void* Buffer, int32_t Count) { return MStream.Read(Buffer, Count); }

int32_t TFragmentedMemoryStream::Write(const void* Buffer, int32_t Count) { return MStream.Write(Buffer, Count); }

int64_t TFragmentedMemoryStream::Seek(int64_t Offset, int Origin) {
    const int64_t header = TFragmentedStreamHeader::Size();
    switch (Origin) {
    case soFromBeginning: return MStream.Seek(Offset + header, soFromBeginning) - header;
    case soFromCurrent: return MStream.Seek(Offset, soFromCurrent) - header;
    case soFromEnd: return MStream.Seek(Offset, soFromEnd) - header;
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
}

}  // namespace orvane
