/*
 * Keeps a stream in a growable byte array, with one position shared by reading, writing and
 * seeking. Reads stop at the end of the data, while writes extend it.
 */
#include "archive/memory_stream.h"

#include "archive/archive_errors.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace orvane {

int32_t TMemoryStream::Read(void* buffer, int32_t count) {
    if (count <= 0 || FPosition >= FData.size())
        return 0;
    const int64_t n = std::min<int64_t>(count, FData.size() - FPosition);
    std::memcpy(buffer, FData.constData() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return static_cast<int32_t>(n);
}

int32_t TMemoryStream::Write(const void* buffer, int32_t count) {
    if (count <= 0)
        return 0;
    const int64_t end = FPosition + count;
    // A write that would pass the 32-bit size limit is refused whole: it returns 0 and changes
    // nothing.
    if (end > std::numeric_limits<int32_t>::max())
        return 0;
    if (end > FData.size()) {
        if (end > FData.capacity())  // grow geometrically so that many small writes stay linear
            FData.reserve(std::max<int64_t>(end, std::min<int64_t>(2 * FData.capacity(), std::numeric_limits<int32_t>::max())));
        FData.resize(end);
    }
    std::memcpy(FData.data() + FPosition, buffer, static_cast<size_t>(count));
    FPosition = end;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, int origin) {
    int64_t pos;
    switch (origin) {
    case soFromBeginning: pos = offset; break;
    case soFromCurrent: pos = FPosition + offset; break;
    // The offset counts backwards from the end, so 4 lands four bytes before it.
    case soFromEnd: pos = FData.size() - offset; break;
    default: throw EStreamError(QStringLiteral("Invalid seek origin."));
    }
    // Checked before FPosition is assigned, so a failed seek keeps the old position. Positions
    // past the end are allowed.
    if (pos < 0)
        throw EStreamError(QStringLiteral("Seek error."));
    FPosition = pos;
    return FPosition;
}

void TMemoryStream::SetSize(int64_t newSize) {
    FData.resize(newSize);
    // Shrinking pulls the position back to the new end.
    if (FPosition > newSize)
        FPosition = newSize;
}

void TMemoryStream::Clear() {
    FData.clear();
    FPosition = 0;
}

}  // namespace orvane
