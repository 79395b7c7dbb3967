#include "archive/compressor_header.h"

#include "archive/archive_errors.h"

namespace orvane {

void TCompressorHeader::LoadFromStream(TStream& AStream) {
    uint16_t words[2];
    if (AStream.Read(words, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot read header"));
    FVersion = words[0];
    FCompressorType = words[1];
    if (FVersion != 100)
        throw ECompressorHeaderError(QStringLiteral("Version error."));
    if (FCompressorType != FExpectedType)
        throw ECompressorHeaderError(QStringLiteral("Compressor type error."));
    if (AStream.Read(&FValue, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot read header"));
}

void TCompressorHeader::SaveToStream(TStream& AStream) {
    FVersion = 100;
    FCompressorType = FExpectedType;
    const uint16_t words[2] = {FVersion, FCompressorType};
    if (AStream.Write(words, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot write header"));
    if (AStream.Write(&FValue, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot write header"));
}

}  // namespace orvane
