/*
 * Moves a member's bytes between a source and a dest stream in one of four ways, chosen through
 * MakeCompressor. Plain storing copies the bytes as they are; the other three put a header in
 * front, saved once to reserve its room and again at the same place when the final size is known,
 * so dest must allow seeking back. Decoding loads that header first and checks its size field
 * against the sizes the caller gave before decoding any payload. The block calls offered by the
 * store and fast modes work between memory areas without a header and report failure as -1.
 */
#include "archive/compressors.h"

#include "archive/archive_errors.h"
#include "archive/lzh_coder.h"
#include "archive/lzrw1kh.h"
#include "archive/zlib_streams.h"
#include "base/checked_int.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

[[noreturn]] void Corrupt() { throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt")); }

constexpr int32_t kHeaderSize = 8;

// Reads exactly Count bytes, growing the buffer as the bytes arrive (never by a claimed size).
std::vector<uint8_t> ReadExactly(TStream& source, int64_t count) {
    std::vector<uint8_t> data;
    constexpr int64_t kStep = 1024 * 1024;
    while (static_cast<int64_t>(data.size()) < count) {
        // For 2621440 bytes the steps are 1048576, 1048576 and 524288, so a false count costs at
        // most one step of memory beyond the bytes that really arrived.
        const int64_t n = std::min<int64_t>(kStep, count - static_cast<int64_t>(data.size()));
        const size_t at = data.size();
        data.resize(at + static_cast<size_t>(n));
        if (source.Read(data.data() + at, static_cast<int32_t>(n)) != n)
            Corrupt();
    }
    return data;
}

// A 10240-byte write buffer in front of Dest for the one-byte output of the LZH encoder.
class TWriteBuffer {
public:
    explicit TWriteBuffer(TStream& dest) : FDest(dest) { FBuffer.reserve(kSize); }
    int32_t Write(const uint8_t* data, int32_t count) {
        // With 10000 bytes held and 300 arriving, 10300 exceeds 10240, so the held bytes go out
        // first and the 300 start a new fill. Flushing before a large direct write also keeps the
        // output in order.
        if (static_cast<int32_t>(FBuffer.size()) + count > kSize)
            Flush();
        if (count > kSize) {
            if (FDest.Write(data, count) != count)
                throw ECompressorError(QStringLiteral("Cannot Flush Buffer"));
        } else {
            FBuffer.insert(FBuffer.end(), data, data + count);
        }
        return count;
    }
    // There is no destructor that flushes, so the owner must call this after the last Write or the
    // tail is lost. The buffer is cleared only after a complete write.
    void Flush() {
        const auto n = static_cast<int32_t>(FBuffer.size());
        if (n > 0 && FDest.Write(FBuffer.data(), n) != n)
            throw ECompressorError(QStringLiteral("Cannot Flush Buffer"));
        FBuffer.clear();
    }

private:
    static constexpr int32_t kSize = 10240;
    TStream& FDest;
    std::vector<uint8_t> FBuffer;
};

// The header's decoded size of modes 2 and 3 against the member: a member whose two sizes differ
// can only be damaged, so it is refused before anything is decoded.
void CheckDecodedSize(int32_t aOriginalDataSize, int64_t aSourceSize, int64_t aExpectedSize) {
    // An expected size of -1 switches off the comparison. The test against the header size keeps
    // the callers' payload length, aSourceSize - 8, from becoming negative.
    if (aOriginalDataSize < 0 || aSourceSize < kHeaderSize || (aExpectedSize >= 0 && aOriginalDataSize != aExpectedSize))
        Corrupt();
}

// Writes the header at P0 again and returns to the end of what was written.
void RewriteHeader(TStream& dest, TCompressorHeader& header, int64_t p0) {
    // The end position is taken before seeking back; without restoring it, the next write to dest
    // would overwrite the payload just produced.
    const int64_t p2 = dest.Position();
    dest.SetPosition(p0);
    header.SaveToStream(dest);
    dest.SetPosition(p2);
}

}  // namespace

// The mode is a plain int, so a value outside TCompressMode can arrive here and ends in the
// default case.
std::unique_ptr<TCompressor> MakeCompressor(int aMode) {
    switch (aMode) {
    case cmStore: return std::make_unique<TCompressorNull>();
    case cmFast: return std::make_unique<TCompressorFast>();
    case cmGood: return std::make_unique<TCompressorGood>();
    case cmGZip: return std::make_unique<TCompressorGZip>();
    default: throw EArchiveError(QStringLiteral("Unknown compression type."));
    }
}

void TCompressorNull::CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) {
    DoProgress(0, aSourceSize, TIOAction::IOWrite);
    // In pieces, each followed by the progress made.
    constexpr int64_t kPiece = 1 << 20;
    for (int64_t done = 0; done < aSourceSize;) {
        const int64_t count = std::min(kPiece, aSourceSize - done);
        dest.CopyFrom(source, count);
        done += count;
        // The last piece sends no report here, because the closing call below reports the full
        // size. For 2621440 bytes the reports are 0, 1048576, 2097152 and 2621440.
        if (done < aSourceSize)
            DoProgress(done, aSourceSize, TIOAction::IOWrite);
    }
    DoProgress(aSourceSize, aSourceSize, TIOAction::IOWrite);
}

int64_t TCompressorNull::DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize) {
    // Stored bytes are the member's bytes, so the two sizes must agree before anything is copied.
    if (aExpectedSize >= 0 && aSourceSize != aExpectedSize)
        Corrupt();
    DoProgress(0, aSourceSize, TIOAction::IORead);
    try {
        // A stream error raised during the copy reaches the caller as the corrupt-archive error.
        dest.CopyFrom(source, aSourceSize);
    } catch (const EStreamError&) {
        Corrupt();
    }
    DoProgress(aSourceSize, aSourceSize, TIOAction::IORead);
    return std::max<int64_t>(aSourceSize, 0);
}

// The base versions throw, so a mode that does not override them refuses block coding.
int32_t TCompressor::CompressBlock(const uint8_t*, uint8_t*, int32_t, int32_t) { throw EAbstractError(); }
int32_t TCompressor::DecompressBlock(const uint8_t*, uint8_t*, int32_t, int32_t) { throw EAbstractError(); }

int32_t TCompressorNull::CompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize,
                                       int32_t destCapacity) {
    if (aSourceSize <= 0)
        return 0;
    // The capacity is tested before copying, so a refused call leaves dest untouched. The copy
    // runs forward, so dest must not start inside the source range.
    if (aSourceSize > destCapacity)
        return -1;
    std::copy_n(source, aSourceSize, dest);
    return aSourceSize;
}

int32_t TCompressorNull::DecompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize,
                                         int32_t destCapacity) {
    // Copying is its own inverse, with the same limits and the same -1.
    return CompressBlock(source, dest, aSourceSize, destCapacity);
}

namespace {
// Stores the low byte first on every machine: 300 becomes 44, 1, 0, 0. The stream methods move the
// length straight from memory, which gives the same layout on a little-endian machine.
void PutInt32(uint8_t* at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(u >> (8 * i));
}
// The bytes are joined as unsigned because shifting into the sign bit of a signed value is
// unreliable. A set top bit gives a negative result, which DecompressBlock rejects as a length.
int32_t GetInt32(const uint8_t* at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(u);
}
}  // namespace

int32_t TCompressorFast::CompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize,
                                       int32_t destCapacity) {
    if (aSourceSize <= 0)
        return 0;
    try {
        std::vector<uint8_t> buffer(kLzrwAreaSize);
        int64_t written = 0;
        for (int32_t done = 0; done < aSourceSize;) {
            // A source of 70000 bytes is cut into pieces of 32768, 32768 and 4464, each coded on
            // its own behind its 4-byte length.
            const int32_t piece = std::min<int32_t>(kLzrwChunkSize, aSourceSize - done);
            const int32_t length = CompressChunk(source + done, buffer.data(), piece);
            // The sum is 64-bit, so it cannot wrap before the comparison. On -1, dest may already
            // hold earlier complete records, which the caller must ignore.
            if (length < 0 || written + 4 + length > destCapacity)
                return -1;
            PutInt32(dest + written, length);
            std::copy_n(buffer.data(), length, dest + written + 4);
            written += 4 + length;
            done += piece;
        }
        return static_cast<int32_t>(written);
    } catch (const std::exception&) {
        // Exceptions, a failed allocation of the work buffer among them, become the same -1 as a
        // destination that is too small.
        return -1;
    }
}

int32_t TCompressorFast::DecompressBlock(const uint8_t* source, uint8_t* dest, int32_t aSourceSize,
                                         int32_t destCapacity) {
    if (aSourceSize <= 0)
        return 0;
    try {
        std::vector<uint8_t> buffer(kLzrwAreaSize);
        int64_t consumed = 0, decoded = 0;
        while (consumed < aSourceSize) {
            // One to three bytes left over cannot hold a length, so the records have to end
            // exactly at aSourceSize.
            if (aSourceSize - consumed < 4)
                return -1;
            const int32_t length = GetInt32(source + consumed);
            consumed += 4;
            // The length is checked against what remains before the decoder sees the data;
            // otherwise a damaged record could make it read past the source.
            if (length < 0 || length > aSourceSize - consumed)
                return -1;
            const int32_t n = DecompressChunk(source + consumed, buffer.data(), length);
            // Each chunk is decoded into the work buffer first, so its real size is known before a
            // byte of it reaches dest.
            if (n < 0 || decoded + n > destCapacity)
                return -1;
            std::copy_n(buffer.data(), n, dest + decoded);
            decoded += n;
            consumed += length;
        }
        return static_cast<int32_t>(decoded);
    } catch (const std::exception&) {
        return -1;
    }
}

int32_t TCompressorFast::CompressChunk(const uint8_t* in, uint8_t* out, int32_t size) {
    if (size > kLzrwChunkSize)
        throw ECompressorError(QStringLiteral("Chuck size too large."));
    return LzrwCompressChunk(in, out, size);
}

int32_t TCompressorFast::DecompressChunk(const uint8_t* in, uint8_t* out, int32_t size) {
    // Coded input is bounded by the area size rather than the chunk size, matching the buffer into
    // which DecompressStream reads a record.
    if (size > kLzrwAreaSize)
        throw ECompressorError(QStringLiteral("Chunk size too large."));
    return LzrwDecompressChunk(in, out, size);
}

void TCompressorFast::CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) {
    std::vector<uint8_t> in(kLzrwAreaSize), out(kLzrwAreaSize);
    const int64_t p0 = dest.Position();
    FHeader.SetPackedDataSize(0);
    FHeader.SaveToStream(dest);
    // The packed size is measured from here, so it leaves out the header but counts the 4-byte
    // length of each record.
    const int64_t p1 = dest.Position();
    int64_t done = 0;
    while (done < aSourceSize) {
        DoProgress(done, aSourceSize, TIOAction::IORead);
        const int32_t got = source.Read(in.data(), kLzrwChunkSize);
        // The source must supply aSourceSize bytes. A short but nonempty read is accepted and
        // simply makes a smaller chunk, since done advances by what was really read.
        if (got <= 0)
            throw EStreamError(QStringLiteral("Unexpected EOF."));
        const int32_t length = CompressChunk(in.data(), out.data(), got);
        DoProgress(done, aSourceSize, TIOAction::IOWrite);
        if (dest.Write(&length, 4) != 4 || dest.Write(out.data(), length) != length)
            throw EStreamError(QStringLiteral("Write Error."));
        done += got;
    }
    // One chunk coded to 5000 bytes gives a packed size of 5004.
    FHeader.SetPackedDataSize(CheckedCast<int32_t>(dest.Position() - p1));
    RewriteHeader(dest, FHeader, p0);
    DoProgress(aSourceSize, aSourceSize, TIOAction::IOWrite);
}

int64_t TCompressorFast::DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize) {
    std::vector<uint8_t> in(kLzrwAreaSize), out(kLzrwChunkSize);
    FHeader.LoadFromStream(source);
    const int64_t packed = FHeader.PackedDataSize();
    // The records must fill the member's stored bytes exactly.
    if (packed < 0 || (aSourceSize >= 0 && packed != aSourceSize - kHeaderSize))
        Corrupt();
    int64_t done = 0;
    int64_t written = 0;
    while (done < packed) {
        DoProgress(done, packed, TIOAction::IORead);
        int32_t length = 0;
        // The remaining count is tested before reading, so a truncated last record cannot take its
        // length from the bytes after this member.
        if (packed - done < 4 || source.Read(&length, 4) != 4)
            throw EStreamError(QStringLiteral("Read Error."));
        // This check must come before the read below, because the input buffer holds just
        // kLzrwAreaSize bytes.
        if (length > kLzrwAreaSize)
            throw ECompressorError(QStringLiteral("Chunk size too large."));
        // With 5004 packed bytes and nothing consumed yet, the largest length accepted is 5000, as
        // the length field itself takes 4.
        if (length < 2 || length > packed - done - 4)
            Corrupt();
        if (source.Read(in.data(), length) != length)
            throw EStreamError(QStringLiteral("Read Error."));
        done += int64_t(length) + 4;
        const int32_t n = DecompressChunk(in.data(), out.data(), length);
        // The header holds no decoded size: the member's size bounds the chunks.
        if (n < 1 || (aExpectedSize >= 0 && n > aExpectedSize - written))
            Corrupt();
        DoProgress(done, packed, TIOAction::IOWrite);
        if (dest.Write(out.data(), n) != n)
            throw EStreamError(QStringLiteral("Write Error."));
        written += n;
    }
    DoProgress(done, packed, TIOAction::IOWrite);
    return written;
}

void TCompressorGood::CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) {
    const int64_t p0 = dest.Position();
    // This first save only reserves the 8 bytes; the size that counts is written by RewriteHeader
    // after encoding.
    FHeader.SaveToStream(dest);
    FHeader.SetOriginalDataSize(static_cast<int32_t>(std::clamp<int64_t>(aSourceSize, 0, INT32_MAX)));
    DoProgress(0, aSourceSize, TIOAction::IORead);
    // The decoded size is later taken from how far the source moved from here, not from
    // aSourceSize, because the encoder reads until the source ends.
    const int64_t s0 = source.Position();
    TWriteBuffer buffer(dest);
    int64_t progress = 0;
    TIOAction action = TIOAction::IORead;
    LzhEncode(
        [&](uint8_t* data, int32_t count) {
            const int32_t got = source.Read(data, count);
            progress += got;
            // A report goes out when the running total lands on a multiple of 1000, and successive
            // reports alternate between reading and writing.
            if (got > 0 && progress % 1000 == 0) {
                DoProgress(progress, aSourceSize, action);
                action = action == TIOAction::IORead ? TIOAction::IOWrite : TIOAction::IORead;
            }
            return got;
        },
        [&](const uint8_t* data, int32_t count) { return buffer.Write(data, count); });
    // Must follow the encoder and precede the header rewrite, which records the end of dest as the
    // place to return to.
    buffer.Flush();
    FHeader.SetOriginalDataSize(CheckedCast<int32_t>(source.Position() - s0));
    RewriteHeader(dest, FHeader, p0);
    DoProgress(aSourceSize, aSourceSize, TIOAction::IOWrite);
}

int64_t TCompressorGood::DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize) {
    FHeader.LoadFromStream(source);
    CheckDecodedSize(FHeader.OriginalDataSize(), aSourceSize, aExpectedSize);
    DoProgress(0, aSourceSize, TIOAction::IORead);
    // The whole coded payload is held in memory while decoding, and the decoder is given its exact
    // length as a limit.
    const std::vector<uint8_t> payload = ReadExactly(source, aSourceSize - kHeaderSize);
    const int64_t written =
        LzhDecode(FHeader.OriginalDataSize(), payload.data(), static_cast<int64_t>(payload.size()),
                  [&](const uint8_t* data, int32_t count) { return dest.Write(data, count); });
    DoProgress(aSourceSize, aSourceSize, TIOAction::IOWrite);
    // Decoding that stops early is caught here, after the bytes it did produce have already gone
    // to dest.
    if (written != FHeader.OriginalDataSize())
        Corrupt();
    return written;
}

void TCompressorGZip::CompressStream(TStream& source, TStream& dest, int64_t aSourceSize) {
    const int64_t p0 = dest.Position();
    FHeader.SaveToStream(dest);
    DoProgress(0, aSourceSize, TIOAction::IORead);
    const int64_t s0 = source.Position();
    // Progress after every block, so that the backup of a large file shows how far it got.
    ZCompressStreamMax(source, dest, kZMaxLevel,
                       [&](int64_t read) { DoProgress(std::min(read, aSourceSize), aSourceSize, TIOAction::IOWrite); });
    FHeader.SetOriginalDataSize(CheckedCast<int32_t>(source.Position() - s0));
    RewriteHeader(dest, FHeader, p0);
    DoProgress(aSourceSize, aSourceSize, TIOAction::IOWrite);
}

int64_t TCompressorGZip::DecompressStream(TStream& source, TStream& dest, int64_t aSourceSize, int64_t aExpectedSize) {
    FHeader.LoadFromStream(source);
    CheckDecodedSize(FHeader.OriginalDataSize(), aSourceSize, aExpectedSize);
    DoProgress(0, aSourceSize, TIOAction::IORead);
    // Taken after the header is loaded, so that the distance compared below covers the zlib
    // payload alone.
    const int64_t start = source.Position();
    int64_t written = 0;
    try {
        written = ZDecompressStream(source, dest, aSourceSize - kHeaderSize, FHeader.OriginalDataSize());
    } catch (const EZCompressionError&) {
        // The closing report is sent on failure too, so a progress display reaches its end; the
        // original exception then continues to the caller.
        DoProgress(aSourceSize, aSourceSize, TIOAction::IOWrite);
        throw;
    }
    DoProgress(aSourceSize, aSourceSize, TIOAction::IOWrite);
    // The zlib stream must end exactly at the member's last stored byte.
    if (written != FHeader.OriginalDataSize() || source.Position() - start != aSourceSize - kHeaderSize)
        Corrupt();
    return written;
}

}  // namespace orvane
