// The compressors of the four modes: store, fast (LZRW1-KH chunks), good (LZH) and zlib. Each turns
// a member's bytes into its stored bytes and back; the archive makes one for every member.
#pragma once

#include "archive/compressor_header.h"
#include "archive/stream.h"

#include <functional>
#include <memory>

namespace orvane {

enum class TIOAction { IOIdle, IORead, IOWrite };
using TProgressEvent = std::function<void(int64_t AOffset, int64_t ATotalSize, TIOAction AIOAction)>;

class TCompressor {
public:
    virtual ~TCompressor() = default;
    // ASourceSize: the source bytes to code; modes 2 and 3 read the source to its end.
    virtual void CompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) = 0;
    // ASourceSize: the stored bytes of the member (its SizeInArchive), which the payload must fill
    // exactly. Returns the bytes written to Dest.
    virtual int64_t DecompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) = 0;

    void SetOnProgress(TProgressEvent Handler) { FOnProgress = std::move(Handler); }

protected:
    void DoProgress(int64_t AOffset, int64_t ATotalSize, TIOAction AIOAction) const {
        if (FOnProgress)
            FOnProgress(AOffset, ATotalSize, AIOAction);
    }

private:
    TProgressEvent FOnProgress;
};

class TCompressorNull : public TCompressor {
public:
    void CompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
    int64_t DecompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
};

class TCompressorFast : public TCompressor {
public:
    void CompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
    int64_t DecompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
    const TCompressorHeaderFast& Header() const { return FHeader; }

    static int32_t CompressChunk(const uint8_t* In, uint8_t* Out, int32_t Size);
    static int32_t DecompressChunk(const uint8_t* In, uint8_t* Out, int32_t Size);

private:
    TCompressorHeaderFast FHeader;
};

class TCompressorGood : public TCompressor {
public:
    void CompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
    int64_t DecompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
    const TCompressorHeaderGood& Header() const { return FHeader; }

private:
    TCompressorHeaderGood FHeader;
};

class TCompressorGZip : public TCompressor {
public:
    void CompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
    int64_t DecompressStream(TStream& Source, TStream& Dest, int64_t ASourceSize) override;
    const TCompressorHeaderGZip& Header() const { return FHeader; }

private:
    TCompressorHeaderGZip FHeader;
};

// The compressor of a mode; any other mode raises EArchiveError "Unknown compression type.".
std::unique_ptr<TCompressor> MakeCompressor(int AMode);

}  // namespace orvane
