#include "archive/zlib_streams.h"

#include "archive/archive_errors.h"
#include "archive/memory_stream.h"
#include "base/ansi_codec.h"
#include "base/checked_int.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace orvane {

namespace {

constexpr int kBlock = 32768;
// Inflate output goes out in larger blocks: zlib copies its window after every call that leaves
// output pending, so small output blocks would copy every decoded byte once more.
constexpr int kInflateBlock = 1024 * 1024;
// A member's stored bytes are read in few large blocks: every inflate call that returns copies up
// to 32 KB of its output into zlib's window, and a call ends at every block of input.
constexpr int kInflateInput = 4 * 1024 * 1024;

void WriteAll(TStream& dest, const void* data, int32_t n) {
    if (n > 0 && dest.Write(data, n) != n)
        throw EStreamError(QStringLiteral("Write Error."));
}

// Ends the zlib stream object on every path.
struct TDeflateGuard {
    z_stream* s;
    ~TDeflateGuard() { deflateEnd(s); }
};
struct TInflateGuard {
    z_stream* s;
    ~TInflateGuard() { inflateEnd(s); }
};


// Deflates Source from its position to its end into Dest and finishes the stream.
void DeflateAll(z_stream& zs, TStream& source, TStream& dest, const std::function<void(int64_t)>& onRead) {
    std::vector<uint8_t> in(kBlock), out(kBlock);
    int64_t read = 0;
    for (;;) {
        const int32_t got = source.Read(in.data(), kBlock);
        if (got <= 0)
            break;
        read += got;
        zs.next_in = in.data();
        zs.avail_in = static_cast<uInt>(got);
        do {
            zs.next_out = out.data();
            zs.avail_out = kBlock;
            const int rc = deflate(&zs, Z_NO_FLUSH);
            if (rc != Z_BUF_ERROR)  // Z_BUF_ERROR only means that no progress was possible
                ZCheck(rc);
            WriteAll(dest, out.data(), kBlock - static_cast<int32_t>(zs.avail_out));
        } while (zs.avail_in > 0 || zs.avail_out == 0);
        if (onRead)
            onRead(read);
    }
    int rc;
    do {
        zs.next_out = out.data();
        zs.avail_out = kBlock;
        rc = ZCheck(deflate(&zs, Z_FINISH));
        WriteAll(dest, out.data(), kBlock - static_cast<int32_t>(zs.avail_out));
    } while (rc != Z_STREAM_END || zs.avail_out == 0);
}

}  // namespace

int ZCheck(int result) {
    const char* text = nullptr;
    switch (result) {
    case Z_NEED_DICT: text = "need dictionary"; break;
    case Z_ERRNO: text = "file error"; break;
    case Z_STREAM_ERROR: text = "stream error"; break;
    case Z_DATA_ERROR: text = "data error"; break;
    case Z_MEM_ERROR: text = "insufficient memory"; break;
    case Z_BUF_ERROR: text = "buffer error"; break;
    case Z_VERSION_ERROR: text = "incompatible version"; break;
    default:
        if (result < 0)
            text = "stream error";
        break;
    }
    if (text)
        throw EZCompressionError(QString::fromLatin1(text));
    return result;
}

void ZCompressStreamMax(TStream& source, TStream& dest, int level, const std::function<void(int64_t)>& onRead) {
    z_stream zs{};
    ZCheck(deflateInit(&zs, level));
    TDeflateGuard guard{&zs};
    DeflateAll(zs, source, dest, onRead);
}

namespace {

// zlib's deflate codes at most 1032 output bytes per input byte (258-byte matches in two bits);
// the output is allocated up to that bound of the stored bytes, never to a size a header claims.
constexpr int64_t kMaxInflateRatio = 1032;

[[noreturn]] void OutputTooLong() {
    throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
}

// Where inflate puts its output: straight into a memory stream's bytes, allocated once for the
// expected size, or through a block buffer into any other stream. Never more than the limit.
class TInflateOutput {
public:
    TInflateOutput(TStream& dest, int64_t limit, int64_t inputLimit)
        : FDest(dest), FMemory(dynamic_cast<TMemoryStream*>(&dest)), FLimit(limit) {
        int64_t first = limit >= 0 ? limit : kInflateBlock;
        if (inputLimit >= 0)
            first = std::min(first, kMaxInflateRatio * inputLimit + kInflateBlock);
        if (FMemory) {
            FStart = FPos = FMemory->Position();
            FEnd = std::max<int64_t>(FPos, FMemory->Data().size());
            if (first > 0)
                Grow(FPos + first);
        } else {
            FBuffer.resize(static_cast<size_t>(std::clamp<int64_t>(first, 1, kInflateBlock)));
        }
    }
    ~TInflateOutput() {
        if (FMemory) {
            FMemory->Data().resize(FEnd);
            FMemory->SetPosition(FPos);
        }
    }
    int64_t Written() const { return FWritten; }
    bool Full() const { return FLimit >= 0 && FWritten >= FLimit; }
    // Room for the next inflate call: at least one byte unless the limit is reached.
    std::pair<uint8_t*, uInt> Space() {
        int64_t room = FLimit >= 0 ? FLimit - FWritten : std::numeric_limits<int64_t>::max();
        if (FMemory) {
            QByteArray& data = FMemory->Data();
            if (FPos >= data.size())
                Grow(FPos + std::min<int64_t>(room, std::max<int64_t>(kInflateBlock, FPos - FStart)));
            room = std::min<int64_t>(room, data.size() - FPos);
            return {reinterpret_cast<uint8_t*>(data.data()) + FPos, ToUInt(room)};
        }
        if (FFilled == static_cast<int64_t>(FBuffer.size()))
            Flush();
        room = std::min<int64_t>(room, static_cast<int64_t>(FBuffer.size()) - FFilled);
        return {FBuffer.data() + FFilled, ToUInt(room)};
    }
    void Commit(uInt n) {
        FWritten += n;
        if (FMemory) {
            FPos += n;
            FEnd = std::max(FEnd, FPos);
        } else {
            FFilled += n;
        }
    }
    void Flush() {
        if (!FMemory)
            WriteAll(FDest, FBuffer.data(), static_cast<int32_t>(FFilled));
        FFilled = 0;
    }

private:
    static uInt ToUInt(int64_t n) { return static_cast<uInt>(std::min<int64_t>(n, 1 << 30)); }
    // A memory stream holds at most 2 GB - 1 bytes.
    void Grow(int64_t size) {
        size = std::min<int64_t>(size, std::numeric_limits<int32_t>::max());
        QByteArray& data = FMemory->Data();
        if (size <= FPos && FPos >= data.size())
            throw EStreamError(QStringLiteral("Write Error."));
        // Reserved exactly: a plain resize rounds a large block up to the next power of two, which
        // the allocator then maps afresh (and faults in page by page) on every extraction.
        if (size > data.capacity())
            data.reserve(size);
        if (size > data.size())
            data.resize(size);
    }

    TStream& FDest;
    TMemoryStream* FMemory;
    int64_t FLimit;
    std::vector<uint8_t> FBuffer;
    int64_t FFilled = 0;
    int64_t FStart = 0;
    int64_t FPos = 0;
    int64_t FEnd = 0;
    int64_t FWritten = 0;
};

}  // namespace

int64_t ZDecompressStream(TStream& source, TStream& dest, int64_t aInputLimit, int64_t aOutputLimit) {
    const int32_t block = aInputLimit >= 0 ? static_cast<int32_t>(std::clamp<int64_t>(aInputLimit, 1, kInflateInput)) : kBlock;
    const std::unique_ptr<uint8_t[]> in(new uint8_t[static_cast<size_t>(block)]);
    TInflateOutput out(dest, aOutputLimit, aInputLimit);
    z_stream zs{};
    ZCheck(inflateInit(&zs));
    TInflateGuard guard{&zs};
    int64_t left = aInputLimit;
    bool eof = false;
    for (;;) {
        if (zs.avail_in == 0 && !eof) {
            int32_t want = block;
            if (aInputLimit >= 0)
                want = static_cast<int32_t>(std::min<int64_t>(want, left));
            const int32_t got = want > 0 ? source.Read(in.get(), want) : 0;
            if (got <= 0) {
                eof = true;
            } else {
                left -= got;
                zs.next_in = in.get();
                zs.avail_in = static_cast<uInt>(got);
            }
        }
        // At the limit inflate gets one spare byte only to tell whether the stream holds more.
        uint8_t probe = 0;
        const bool probing = out.Full();
        if (probing) {
            zs.next_out = &probe;
            zs.avail_out = 1;
        } else {
            const auto [at, room] = out.Space();
            zs.next_out = at;
            zs.avail_out = room;
        }
        const uInt room = zs.avail_out;
        // At the end of the input a stream cut off before its end marker fails with "buffer error".
        const int rc = inflate(&zs, eof ? Z_FINISH : Z_NO_FLUSH);
        const uInt produced = room - zs.avail_out;
        if (probing && produced > 0)
            OutputTooLong();
        if (!probing)
            out.Commit(produced);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in > 0)
                source.Seek(-static_cast<int64_t>(zs.avail_in), soFromCurrent);
            break;
        }
        if (rc == Z_BUF_ERROR && (zs.avail_out == 0 || !eof))
            continue;  // no progress possible until there is more room or more input
        ZCheck(rc);
    }
    out.Flush();
    return out.Written();
}

void GZipStream(TStream& source, TStream& dest, const QString& fileName, TDateTime aDateTime,
                const QString& comment) {
    std::vector<uint8_t> in(kBlock);
    const int64_t start = source.Position();
    uLong crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        const int32_t got = source.Read(in.data(), kBlock);
        if (got <= 0)
            break;
        crc = crc32(crc, in.data(), static_cast<uInt>(got));
    }
    const int64_t isize = source.Size() - start;
    source.SetPosition(start);

    uint32_t mtime = 0;
    if (!aDateTime.IsZero()) {
        // Seconds since 1970-01-01 (TDateTime 25569), to the nearest second with halves to even.
        const double seconds = std::nearbyint((aDateTime.Value - 25569.0) * 86400.0);
        if (!(seconds >= 0.0 && seconds <= 4294967295.0))
            throw ERangeError("Range check error");
        mtime = static_cast<uint32_t>(seconds);
    }
    auto ansi = [](const QString& s) {
        const auto bytes = StringToAnsi(s);
        if (!bytes)
            throw EZCompressionError(QStringLiteral("The text cannot be written in the ANSI code page."));
        return *bytes;
    };
    uint8_t header[10] = {0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 0};
    if (!fileName.isEmpty())
        header[3] |= 0x08;
    if (!comment.isEmpty())
        header[3] |= 0x10;
    for (int i = 0; i < 4; ++i)
        header[4 + i] = static_cast<uint8_t>(mtime >> (8 * i));
    QByteArray texts;
    if (!fileName.isEmpty())
        texts += ansi(fileName) + '\0';
    if (!comment.isEmpty())
        texts += ansi(comment) + '\0';
    WriteAll(dest, header, 10);
    WriteAll(dest, texts.constData(), static_cast<int32_t>(texts.size()));

    z_stream zs{};
    ZCheck(deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY));
    TDeflateGuard guard{&zs};
    DeflateAll(zs, source, dest, {});

    uint8_t trailer[8];
    const auto crc32v = static_cast<uint32_t>(crc);
    const auto size32 = static_cast<uint32_t>(isize);
    for (int i = 0; i < 4; ++i) {
        trailer[i] = static_cast<uint8_t>(crc32v >> (8 * i));
        trailer[4 + i] = static_cast<uint8_t>(size32 >> (8 * i));
    }
    WriteAll(dest, trailer, 8);
}

void GZipStreamSimple(TStream& source, TStream& dest) { GZipStream(source, dest, QString(), TDateTime(), QString()); }

QString ZlibLibraryVersion() { return QString::fromLatin1(zlibVersion()); }

}  // namespace orvane
