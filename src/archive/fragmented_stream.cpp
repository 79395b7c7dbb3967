/*
 * Presents a series of part files as one seekable stream. Part 0 begins with a header of four
 * int32 values, which the positions seen by callers leave out. Seek just selects a part and an
 * offset; the next Read or Write opens or creates the part it needs and moves on to the following
 * one at the size limit. While a stream is being created its header changes in memory, so Finish
 * has to write it at the end. The memory variant takes the header from another stream and passes
 * transfers on to it.
 */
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

void TFragmentedStreamHeader::SaveToStream(TStream& aStream) const {
    WriteInt(aStream, FVersion);
    WriteInt(aStream, FMaxFragmentSize);
    WriteInt(aStream, FLastFragmentNr);
    WriteInt(aStream, FLastFragmentSize);
}

void TFragmentedStreamHeader::LoadFromStream(TStream& aStream) {
    FVersion = ReadInt(aStream);
    if (FVersion != kVersion)
        throw EStreamError(QStringLiteral("Version error."));
    FMaxFragmentSize = ReadInt(aStream);
    FLastFragmentNr = ReadInt(aStream);
    FLastFragmentSize = ReadInt(aStream);
    // A damaged header must not make the part count (last number + 1) negative or overflow it.
    if (FLastFragmentNr < 0 || FLastFragmentNr == std::numeric_limits<int32_t>::max())
        throw EStreamError(QStringLiteral("Invalid part number."));
}

QString RemoveExtension(const QString& aFileName) {
    const qsizetype dot = aFileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? aFileName : aFileName.left(dot);
}

TFragmentedStream::TFragmentedStream() { FHeader.New(); }

TFragmentedStream::TFragmentedStream(const QString& aFileName, uint16_t aMode, int32_t aMaxFragmentSize)
    : FFilename(aFileName), FFilenameFragment(RemoveExtension(aFileName) + QLatin1Char('.')), FMode(aMode) {
    if (aMode != fmOpenRead && aMode != fmShareDenyNone && aMode != fmCreate)
        throw EStreamError(QStringLiteral("Unsupported filemode."));
    FStream = std::make_unique<TBufferedFileStream>(aFileName, aMode);
    FHeader.New();
    if (aMode == fmCreate) {
        // The value -1 means one part without a limit. Any other size must exceed the header, so
        // that part 0 has room for at least one byte of data.
        if (aMaxFragmentSize < -1 || (aMaxFragmentSize >= 0 && aMaxFragmentSize <= TFragmentedStreamHeader::Size()))
            throw EStreamError(QStringLiteral("Invalid part size."));
        FHeader.SetMaxFragmentSize(aMaxFragmentSize);
        FHeader.SetLastFragmentNr(0);
        FHeader.SetLastFragmentSize(0);
        // Reserves the header's place before any data. The flush makes a file that cannot be
        // written fail here and not at some later write.
        FHeader.SaveToStream(*FStream);
        if (!FStream->FlushBuffer())
            throw EStreamError(QStringLiteral("Write header error."));
    } else {
        FHeader.LoadFromStream(*FStream);
    }
    FCurrentFragmentNr = 0;
    // Offsets within part 0 count the header, so logical position 0 lies just behind it.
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
    // Opening part 0 below changes the current part and offset, so both are kept and put back for
    // the caller.
    const int nr = FCurrentFragmentNr;
    const int64_t offset = FCurrentFragmentOffset;
    // The open part goes to the disk before the header that describes it.
    if (FStream && !FStream->FlushToDisk())
        throw EStreamError(QStringLiteral("Write error."));
    CloseFragment();
    if (!OpenFragment(0, 0))
        throw EStreamError(QStringLiteral("Write header error."));
    FHeader.SaveToStream(*FStream);
    if (!FStream->FlushToDisk())
        throw EStreamError(QStringLiteral("Write header error."));
    CloseFragment();
    // Set last, so that after a failure another call, or the destructor, still tries to write the
    // header.
    FFinished = true;
    FCurrentFragmentNr = nr;
    FCurrentFragmentOffset = offset;
}

QString TFragmentedStream::FragmentFileName(int n) const {
    // For data.bin, part 0 is data.bin itself and part 2 is data.2.
    return n == 0 ? FFilename : FFilenameFragment + QString::number(n);
}

QString TFragmentedStream::LocateFragment(int n) {
    // A place found earlier is reused, which spares the user a second question about the same
    // part, but only while the file is still there.
    const QString known = FLocatedFragments.value(n);
    if (!known.isEmpty() && QFileInfo::exists(known))
        return known;
    QString name = FragmentFileName(n);
    // Repeats until the part exists or the handler cancels. The handler may change the folder,
    // while the file name stays the same; it receives n + 1 because it counts parts from 1.
    while (!QFileInfo::exists(name)) {
        if (!FOnDiskChange)
            return QString();
        const QFileInfo info(name);
        QString directory = info.path();
        TDiskAction action = TDiskAction::daRetry;
        FOnDiskChange(directory, info.fileName(), action, n + 1);
        if (action == TDiskAction::daCancel)
            return QString();
        if (!directory.endsWith(QLatin1Char('/')))
            directory += QLatin1Char('/');
        name = directory + info.fileName();
    }
    FLocatedFragments.insert(n, name);
    return name;
}

bool TFragmentedStream::OpenFragment(int n, int64_t offset) {
    try {
        // A part that is already open is kept with its buffer. FStream is tested as well because
        // MoveToFragment can set the number while leaving no file open.
        if (n != FCurrentFragmentNr || !FStream) {
            CloseFragment();
            const QString name = LocateFragment(n);
            if (name.isEmpty())
                return false;
            // A part of a stream being created is reopened for reading and writing, since fmCreate
            // would empty it.
            FStream = std::make_unique<TBufferedFileStream>(name, FMode == fmCreate ? fmOpenReadWrite : fmOpenRead);
            FCurrentFragmentNr = n;
        }
        FStream->Seek(offset, soFromBeginning);
        FCurrentFragmentOffset = offset;
        return true;
    } catch (...) {
        // Failures of opening and seeking end as false, which Read and Write turn into a short
        // count.
        CloseFragment();
        return false;
    }
}

bool TFragmentedStream::CreateFragment() {
    try {
        CloseFragment();
        FStream = std::make_unique<TBufferedFileStream>(FragmentFileName(FCurrentFragmentNr), fmCreate);
        // The size restarts at 0 with a new last part, so that Write measures this part and not
        // the one before it.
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

void TFragmentedStream::MoveToFragment(int64_t n) {
    // The check comes before the narrowing cast below, so a far seek target cannot wrap to a small
    // part number.
    if (n > 65535)
        throw ERangeError("Range check error");
    if (n != FCurrentFragmentNr)
        CloseFragment();
    FCurrentFragmentNr = static_cast<int>(n);
}

int32_t TFragmentedStream::Read(void* buffer, int32_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    const int32_t max = FHeader.MaxFragmentSize();
    int32_t done = 0;
    while (done < count) {
        // The step to the next part waits until more bytes are wanted, so a read that ends exactly
        // at the limit does not look for a part that may not exist.
        if (max > 0 && FCurrentFragmentOffset >= max) {
            MoveToFragment(static_cast<int64_t>(FCurrentFragmentNr) + 1);
            FCurrentFragmentOffset = 0;
        }
        int32_t step = count - done;
        // With a limit of 1000, offset 990 and 25 bytes wanted, this round takes 10 and the next
        // takes 15 from the start of the following part.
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

int32_t TFragmentedStream::Write(const void* buffer, int32_t count) {
    const auto* in = static_cast<const uint8_t*>(buffer);
    const int32_t max = FHeader.MaxFragmentSize();
    int32_t done = 0;
    while (done < count) {
        if (max > 0 && FCurrentFragmentOffset >= max) {
            MoveToFragment(static_cast<int64_t>(FCurrentFragmentNr) + 1);
            FCurrentFragmentOffset = 0;
        }
        // A part the stream already holds is written in place (a second pass over the member table
        // runs into the parts after it); only a part past the last one is created.
        if (max > 0 && FCurrentFragmentNr > FHeader.LastFragmentNr()) {
            // A new part must directly follow the last one and start at offset 0, so a write after
            // a seek far past the end cannot leave a gap and returns a short count.
            if (FMode != fmCreate || FCurrentFragmentNr != FHeader.LastFragmentNr() + 1 || FCurrentFragmentOffset != 0 ||
                !CreateFragment())
                break;
        } else if (!OpenFragment(FCurrentFragmentNr, FCurrentFragmentOffset)) {
            break;
        }
        int32_t step = count - done;
        if (max > 0)
            step = static_cast<int32_t>(std::min<int64_t>(step, max - FCurrentFragmentOffset));
        const int32_t put = FStream->Write(in + done, step);
        done += put;
        FCurrentFragmentOffset += put;
        if (put < step)
            break;
    }
    // The size only grows, so rewriting earlier bytes of the last part does not shorten it.
    // Without a limit the offset can outgrow the int32 field, hence the checked cast.
    if (FCurrentFragmentNr == FHeader.LastFragmentNr() && FCurrentFragmentOffset > FHeader.LastFragmentSize())
        FHeader.SetLastFragmentSize(CheckedCast<int32_t>(FCurrentFragmentOffset));
    return done;
}

int64_t TFragmentedStream::Seek(int64_t offset, int origin) {
    const int32_t max = FHeader.MaxFragmentSize();
    // A loaded header may hold 0, which would divide by zero below.
    if (max == 0)
        throw EStreamError(QStringLiteral("Invalid part size."));
    const int64_t header = TFragmentedStreamHeader::Size();
    // With a limit of 1000 and a 16-byte header, offset 50 in part 2 is position 2 * 1000 + 50 -
    // 16 = 2034.
    const int64_t position = max < 0 ? FCurrentFragmentOffset - header
                                     : int64_t(FCurrentFragmentNr) * max + FCurrentFragmentOffset - header;
    const int64_t size = max < 0 ? int64_t(FHeader.LastFragmentSize()) - header
                                 : int64_t(FHeader.LastFragmentNr()) * max + FHeader.LastFragmentSize() - header;
    int64_t target;
    switch (origin) {
    case soFromBeginning: target = offset; break;
    case soFromCurrent: target = position + offset; break;
    case soFromEnd: target = size - offset; break;
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
    if (target < 0)
        throw EStreamError(QStringLiteral("Seek error."));
    const int64_t physical = target + header;
    if (max < 0) {
        MoveToFragment(0);
        FCurrentFragmentOffset = physical;
    } else {
        // Position 2034 becomes physical 2050, so part 2 and offset 50. Physical 1000 becomes part
        // 1 at offset 0, which Write accepts as the start of a new part.
        MoveToFragment(physical / max);
        FCurrentFragmentOffset = physical % max;
    }
    return target;
}

// The header must lie at the very start of the given stream, because Seek adds its size to
// absolute positions.
TFragmentedMemoryStream::TFragmentedMemoryStream(TStream& aStream) : MStream(aStream) {
    FHeader.LoadFromStream(MStream);
    FCurrentFragmentOffset = MStream.Position();
}

int32_t TFragmentedMemoryStream::Read(void* buffer, int32_t count) { return MStream.Read(buffer, count); }

int32_t TFragmentedMemoryStream::Write(const void* buffer, int32_t count) { return MStream.Write(buffer, count); }

int64_t TFragmentedMemoryStream::Seek(int64_t offset, int origin) {
    const int64_t header = TFragmentedStreamHeader::Size();
    switch (origin) {
    // Only an absolute target needs the header added; for the other origins the offset is relative
    // and just the result is shifted. Seeking to 0 thus moves to the first byte after the header
    // and returns 0.
    case soFromBeginning: return MStream.Seek(offset + header, soFromBeginning) - header;
    case soFromCurrent: return MStream.Seek(offset, soFromCurrent) - header;
    case soFromEnd: return MStream.Seek(offset, soFromEnd) - header;
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
}

}  // namespace orvane
