#include "archive/stream.h"

#include "archive/archive_errors.h"

#include <algorithm>
#include <vector>

namespace orvane {

int64_t TStream::Size() {
    const int64_t pos = Seek(0, soFromCurrent);
    const int64_t size = Seek(0, soFromEnd);
    Seek(pos, soFromBeginning);
    return size;
}

void TStream::ReadBuffer(void* Buffer, int32_t Count, const char* Message) {
    if (Count > 0 && Read(Buffer, Count) != Count)
        throw EStreamError(QString::fromLatin1(Message));
}

void TStream::WriteBuffer(const void* Buffer, int32_t Count, const char* Message) {
    if (Count > 0 && Write(Buffer, Count) != Count)
        throw EStreamError(QString::fromLatin1(Message));
}

void TStream::CopyFrom(TStream& Source, int64_t Count) {
    constexpr int64_t kBlock = 1024 * 1024;
    if (Count <= 0)
        return;
    std::vector<char> buffer(static_cast<size_t>(std::min(Count, kBlock)));
    while (Count > 0) {
        const auto n = static_cast<int32_t>(std::min<int64_t>(Count, static_cast<int64_t>(buffer.size())));
        Source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        Count -= n;
    }
}

}  // namespace orvane
