// The compressors of the four modes: store, fast (LZRW1-KH chunks), good (LZH) and zlib. Each turns
// a member's bytes into its stored bytes and back; the archive makes one for every member.
#pragma once

#include "archive/compressor_header.h"
#include "archive/stream.h"

#include <functional>
#include <memory>

namespace orvane {

enum class TIOAction { IOIdle, IORead, IOWrite };
using TProgressEvent = std::function<void(int64_t aOffset, int64_t aTotalSize, TIOAction aioAction)>;

class TCompressor {
public:
    virtual ~TCompressor() = default;
    // aSourceSize: the source bytes to code; modes 2 and 3 read the source to its end.
    virtual void CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) = 0;
    // aSourceSize: the stored bytes of the member (its SizeInArchive), which the payload must fill
    // exactly. aExpectedSize >= 0: the member's size from the table. A member whose header claims
    // another size, or whose payload would decode to more, raises ECompressorError "Archive Corrupt,
    // extracted file corrupt" before a byte beyond the size is written or allocated; a damaged member
    // cannot make extraction produce more than it claims. Returns the bytes written to dest.
    virtual int64_t DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize,
                                     int64_t aExpectedSize = -1) = 0;

    // Codes aSourceSize bytes of one memory area into another that holds destCapacity bytes; returns the
    // bytes written. Modes 2 and 3 do not offer these and raise EAbstractError.
    virtual int32_t CompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize, int32_t destCapacity);
    virtual int32_t DecompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize, int32_t destCapacity);
    void SetOnProgress(TProgressEvent handler) { FOnProgress = std::move(handler); }

protected:
    void DoProgress(int64_t aOffset, int64_t aTotalSize, TIOAction aioAction) const {
        if (FOnProgress)
            FOnProgress(aOffset, aTotalSize, aioAction);
    }

private:
    TProgressEvent FOnProgress;
};

class TCompressorNull : public TCompressor {
public:
    void CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) override;
    int64_t DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize = -1) override;
    // Copies the bytes; -1 when they do not fit.
    int32_t CompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize, int32_t destCapacity) override;
    int32_t DecompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize, int32_t destCapacity) override;
};

class TCompressorFast : public TCompressor {
public:
    void CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) override;
    int64_t DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize = -1) override;
    const TCompressorHeaderFast& Header() const { return FHeader; }
    // The source in pieces of at most 32768 bytes, each written as an int32 length and its coded bytes;
    // the result is the total written (0 for an empty source). DecompressBlock reads such records until
    // aSourceSize bytes are consumed and returns the decoded length. Any failure, a damaged record or a
    // destination too small among them, gives -1.
    int32_t CompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize, int32_t destCapacity) override;
    int32_t DecompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize, int32_t destCapacity) override;

    static int32_t CompressChunk(const uint8_t* in, uint8_t* out, int32_t size);
    static int32_t DecompressChunk(const uint8_t* in, uint8_t* out, int32_t size);

private:
    TCompressorHeaderFast FHeader;
};

class TCompressorGood : public TCompressor {
public:
    void CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) override;
    int64_t DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize = -1) override;
    const TCompressorHeaderGood& Header() const { return FHeader; }

private:
    TCompressorHeaderGood FHeader;
};

class TCompressorGZip : public TCompressor {
public:
    void CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) override;
    int64_t DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize = -1) override;
    const TCompressorHeaderGZip& Header() const { return FHeader; }

private:
    TCompressorHeaderGZip FHeader;
};

// The compressor of a mode; any other mode raises EArchiveError "Unknown compression type.".
std::unique_ptr<TCompressor> MakeCompressor(int aMode);

}  // namespace orvane
