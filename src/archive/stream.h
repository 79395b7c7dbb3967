// The byte stream every archive class reads and writes: Read, Write and Seek are the only virtual
// operations; position, size and copying are built on them.
#pragma once

#include <cstdint>

namespace orvane {

// Seek origins. A seek from the end takes the offset as a distance back from the end, so the new
// position is Size - Offset; the archive streams rely on that convention.
enum TSeekOrigin : int { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

// File modes of the streams: 0 read, 1 write, 2 read and write, 64 read with sharing allowed,
// 65280 create (an existing file is emptied), 65281 create for writing only.
constexpr uint16_t fmOpenRead = 0;
constexpr uint16_t fmOpenWrite = 1;
constexpr uint16_t fmOpenReadWrite = 2;
constexpr uint16_t fmShareDenyNone = 64;
constexpr uint16_t fmCreate = 65280;

class TStream {
public:
    virtual ~TStream() = default;
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // Bytes delivered or taken; fewer than count at the end of the data or on a failure.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    virtual int64_t Seek(int64_t offset, int origin) = 0;

    int64_t Position() { return Seek(0, soFromCurrent); }
    void SetPosition(int64_t value) { Seek(value, soFromBeginning); }
    int64_t Size();

    // Exact transfers: a short count raises EStreamError with the given message.
    void ReadBuffer(void* buffer, int32_t count, const char* message = "Stream read error");
    void WriteBuffer(const void* buffer, int32_t count, const char* message = "Stream write error");
    // Copies exactly count bytes from source's position in blocks of 1 MB; a short transfer raises.
    void CopyFrom(TStream& source, int64_t count);
};

}  // namespace orvane
