// The 8-byte header in front of a compressed member: Version 100, the compressor type and one
// int32 (the payload size for the fast mode, the decoded size for the good and zlib modes).
#pragma once

#include "archive/stream.h"

#include <cstdint>

namespace orvane {

enum TCompressMode : uint8_t { cmStore = 0, cmFast = 1, cmGood = 2, cmGZip = 3 };

class TCompressorHeader {
public:
    explicit TCompressorHeader(uint16_t aCompressorType) : FCompressorType(aCompressorType) {}
    virtual ~TCompressorHeader() = default;

    // Reads the two Words, requires Version 100 and this header's type, then reads the int32;
    // every short read raises ECompressorHeaderError.
    virtual void LoadFromStream(TStream& aStream);
    virtual void SaveToStream(TStream& aStream);

    uint16_t Version() const { return FVersion; }
    uint16_t CompressorType() const { return FCompressorType; }

protected:
    int32_t FValue = 0;  // the subclass's int32 field

private:
    uint16_t FVersion = 100;
    uint16_t FCompressorType;
    uint16_t FExpectedType = FCompressorType;
};

class TCompressorHeaderFast : public TCompressorHeader {
public:
    TCompressorHeaderFast() : TCompressorHeader(cmFast) {}
    int32_t PackedDataSize() const { return FValue; }
    void SetPackedDataSize(int32_t value) { FValue = value; }
};

class TCompressorHeaderGood : public TCompressorHeader {
public:
    TCompressorHeaderGood() : TCompressorHeader(cmGood) {}
    int32_t OriginalDataSize() const { return FValue; }
    void SetOriginalDataSize(int32_t value) { FValue = value; }
};

class TCompressorHeaderGZip : public TCompressorHeader {
public:
    TCompressorHeaderGZip() : TCompressorHeader(cmGZip) {}
    int32_t OriginalDataSize() const { return FValue; }
    void SetOriginalDataSize(int32_t value) { FValue = value; }
};

}  // namespace orvane
