/*
 * Moves the fixed header as raw memory, two 16-bit words and then an int32, so the stored byte
 * order is that of the machine.
 */
#include "archive/compressor_header.h"

#include "archive/archive_errors.h"

namespace orvane {

void TCompressorHeader::LoadFromStream(TStream& aStream) {
    uint16_t words[2];
    if (aStream.Read(words, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot read header"));
    FVersion = words[0];
    FCompressorType = words[1];
    if (FVersion != 100)
        throw ECompressorHeaderError(QStringLiteral("Version error."));
    if (FCompressorType != FExpectedType)
        throw ECompressorHeaderError(QStringLiteral("Compressor type error."));
    if (aStream.Read(&FValue, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot read header"));
}

void TCompressorHeader::SaveToStream(TStream& aStream) {
    // Both words are set again because a failed load may have left foreign values in them; a save
    // thus writes this class's own type.
    FVersion = 100;
    FCompressorType = FExpectedType;
    const uint16_t words[2] = {FVersion, FCompressorType};
    if (aStream.Write(words, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot write header"));
    if (aStream.Write(&FValue, 4) != 4)
        throw ECompressorHeaderError(QStringLiteral("Cannot write header"));
}

}  // namespace orvane
