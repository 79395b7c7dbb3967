/*
 * Builds size, exact transfers and copying on the virtual Read, Write and Seek, turning short
 * counts into EStreamError.
 */
#include "archive/stream.h"

#include "archive/archive_errors.h"

#include <algorithm>
#include <vector>

namespace orvane {

// Measures by seeking to the end, then puts the position back, so the stream must be seekable.
int64_t TStream::Size() {
    const int64_t pos = Seek(0, soFromCurrent);
    const int64_t size = Seek(0, soFromEnd);
    Seek(pos, soFromBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, int32_t count, const char* message) {
    if (count > 0 && Read(buffer, count) != count)
        throw EStreamError(QString::fromLatin1(message));
}

void TStream::WriteBuffer(const void* buffer, int32_t count, const char* message) {
    if (count > 0 && Write(buffer, count) != count)
        throw EStreamError(QString::fromLatin1(message));
}

void TStream::CopyFrom(TStream& source, int64_t count) {
    constexpr int64_t kBlock = 1024 * 1024;
    if (count <= 0)
        return;
    std::vector<char> buffer(static_cast<size_t>(std::min(count, kBlock)));
    while (count > 0) {
        // The last block may be shorter: 2.5 MB goes as 1 MB, 1 MB and 0.5 MB.
        const auto n = static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(buffer.size())));
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        count -= n;
    }
}

}  // namespace orvane
