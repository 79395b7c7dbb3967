/*
 * Puts one memory buffer in front of a file stream, so that many small reads and writes cost few
 * file accesses. The buffer holds either bytes read ahead or bytes still to be written, and FState
 * tells which. While reading, the file position lies past the buffered bytes; while writing, it
 * lies before them.
 */
#include "archive/buffered_file_stream.h"

#include "archive/archive_errors.h"

#include <algorithm>
#include <cstring>

namespace orvane {

TBufferedFileStream::TBufferedFileStream(const QString& fileName, uint16_t mode)
    : FDataBuffer(static_cast<size_t>(FBufferSize) + 10), FStream(std::make_unique<TFileStream>(fileName, mode)) {}

TBufferedFileStream::~TBufferedFileStream() {
    if (FState == TStreamState::ssWrite)
        FlushBuffer();
}

// With the file at 1000, a read buffer of 400 bytes with 150 used gives 750; a write buffer with
// 50 pending gives 1050.
int64_t TBufferedFileStream::LogicalPosition() {
    const int64_t filePos = FStream->Position();
    switch (FState) {
    case TStreamState::ssRead: return filePos - FActualBufferSize + FBufferIndex;
    case TStreamState::ssWrite: return filePos + FBufferIndex;
    default: return filePos;
    }
}

bool TBufferedFileStream::FillBuffer() {
    FActualBufferSize = std::max(0, ReadFromFile(FDataBuffer.data(), FBufferSize));
    FBufferIndex = 0;
    FState = FActualBufferSize > 0 ? TStreamState::ssRead : TStreamState::ssUnknown;
    return FActualBufferSize > 0;
}

bool TBufferedFileStream::FlushBuffer() {
    const int32_t pending = FBufferIndex;
    const int32_t written = pending > 0 ? WriteToFile(FDataBuffer.data(), pending) : 0;
    FState = TStreamState::ssUnknown;
    FBufferIndex = 0;
    FActualBufferSize = 0;
    // False means a short write; the buffer has been emptied all the same, so a second call cannot
    // save the rest.
    return written == pending;
}

bool TBufferedFileStream::FlushToDisk() {
    if (FState == TStreamState::ssWrite && !FlushBuffer())
        return false;
    return FStream->FlushToDisk();
}

int32_t TBufferedFileStream::Read(void* buffer, int32_t count) {
    if (FState == TStreamState::ssWrite)
        FlushBuffer();
    auto* out = static_cast<uint8_t*>(buffer);
    int32_t done = 0;
    while (done < count) {
        if (FState == TStreamState::ssUnknown || FBufferIndex >= FActualBufferSize) {
            if (!FillBuffer())
                break;
        }
        const int32_t n = std::min(count - done, FActualBufferSize - FBufferIndex);
        std::memcpy(out + done, FDataBuffer.data() + FBufferIndex, static_cast<size_t>(n));
        FBufferIndex += n;
        done += n;
    }
    return done;
}

int32_t TBufferedFileStream::Write(const void* buffer, int32_t count) {
    if (FState == TStreamState::ssRead) {
        // The file stands at the end of what was read ahead, so without this step back new bytes
        // would land past the caller's position.
        FStream->Seek(LogicalPosition(), soFromBeginning);
        FState = TStreamState::ssUnknown;
    }
    if (FState == TStreamState::ssUnknown) {
        FBufferIndex = 0;
        FActualBufferSize = 0;
    }
    const auto* in = static_cast<const uint8_t*>(buffer);
    int32_t done = 0;
    while (done < count) {
        if (FBufferIndex >= FBufferSize) {
            if (!FlushBuffer())
                break;
        }
        const int32_t n = std::min(count - done, FBufferSize - FBufferIndex);
        std::memcpy(FDataBuffer.data() + FBufferIndex, in + done, static_cast<size_t>(n));
        FBufferIndex += n;
        done += n;
    }
    // A flush inside the loop resets the state, so it is set again from what is still pending.
    FState = FBufferIndex > 0 ? TStreamState::ssWrite : TStreamState::ssUnknown;
    return done;
}

int64_t TBufferedFileStream::Seek(int64_t offset, int origin) {
    const int64_t current = LogicalPosition();
    int64_t pos;
    switch (origin) {
    case soFromBeginning: pos = offset; break;
    case soFromCurrent: pos = current + offset; break;
    case soFromEnd: {
        int64_t size = FStream->Size();
        // Pending bytes may reach past the end of the file: size 1000 with 50 more buffered there
        // counts as 1050.
        if (FState == TStreamState::ssWrite)
            size = std::max(size, current);
        // The offset counts backward here: size 1000 and offset 10 give 990.
        pos = size - offset;
        break;
    }
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
    // Returning early keeps the buffer, so asking for the position with offset 0 from the current
    // place costs no flush.
    if (pos == current)
        return pos;
    if (FState == TStreamState::ssWrite && !FlushBuffer())
        throw EStreamError(QStringLiteral("Seek error."));
    FStream->Seek(pos, soFromBeginning);
    FState = TStreamState::ssUnknown;
    FBufferIndex = 0;
    FActualBufferSize = 0;
    return pos;
}

}  // namespace orvane
