#include "archive/zlib_streams.h"

#include "archive/ansi_codec.h"
#include "archive/archive_errors.h"
#include "archive/memory_stream.h"
#include "base/checked_int.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace orvane {

namespace {

constexpr int kBlock = 32768;
// Inflate output goes out in larger blocks: zlib copies its window after every call that leaves
// output pending, so small output blocks would copy every decoded byte once more.
constexpr int kInflateBlock = 1024 * 1024;

void WriteAll(TStream& Dest, const void* data, int32_t n) {
    if (n > 0 && Dest.Write(data, n) != n)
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
void DeflateAll(z_stream& zs, TStream& Source, TStream& Dest) {
    std::vector<uint8_t> in(kBlock), out(kBlock);
    for (;;) {
        const int32_t got = Source.Read(in.data(), kBlock);
        if (got <= 0)
            break;
        zs.next_in = in.data();
        zs.avail_in = static_cast<uInt>(got);
        do {
            zs.next_out = out.data();
            zs.avail_out = kBlock;
            const int rc = deflate(&zs, Z_NO_FLUSH);
            if (rc != Z_BUF_ERROR)  // Z_BUF_ERROR only means that no progress was possible
                ZCheck(rc);
            WriteAll(Dest, out.data(), kBlock - static_cast<int32_t>(zs.avail_out));
        } while (zs.avail_in > 0 || zs.avail_out == 0);
    }
    int rc;
    do {
        zs.next_out = out.data();
        zs.avail_out = kBlock;
        rc = ZCheck(deflate(&zs, Z_FINISH));
        WriteAll(Dest, out.data(), kBlock - static_cast<int32_t>(zs.avail_out));
    } while (rc != Z_STREAM_END || zs.avail_out == 0);
}

}  // namespace

int ZCheck(int Result) {
    const char* text = nullptr;
    switch (Result) {
    case Z_NEED_DICT: text = "need dictionary"; break;
    case Z_ERRNO: text = "file error"; break;
    case Z_STREAM_ERROR: text = "stream error"; break;
    case Z_DATA_ERROR: text = "data error"; break;
    case Z_MEM_ERROR: text = "insufficient memory"; break;
    case Z_BUF_ERROR: text = "buffer error"; break;
    case Z_VERSION_ERROR: text = "incompatible version"; break;
    default:
        if (Result < 0)
            text = "stream error";
        break;
    }
    if (text)
        throw EZCompressionError(QString::fromLatin1(text));
    return Result;
}

void ZCompressStreamMax(TStream& Source, TStream& Dest, int Level) {
    z_stream zs{};
    ZCheck(deflateInit(&zs, Level));
    TDeflateGuard guard{&zs};
    DeflateAll(zs, Source, Dest);
}

namespace {

// Where inflate puts its output: straight into a memory stream's bytes, or through a block buffer
// into any other stream.
class TInflateOutput {
public:
    explicit TInflateOutput(TStream& dest) : FDest(dest), FMemory(dynamic_cast<TMemoryStream*>(&dest)) {
        if (FMemory) {
            FPos = FMemory->Position();
            FEnd = std::max<int64_t>(FPos, FMemory->Data().size());
        } else {
            FBuffer.resize(kInflateBlock);
        }
    }
    ~TInflateOutput() {
        if (FMemory) {
            FMemory->Data().resize(FEnd);
            FMemory->SetPosition(FPos);
        }
    }
    // Room for kInflateBlock bytes.
    uint8_t* Space() {
        if (!FMemory)
            return FBuffer.data();
        QByteArray& data = FMemory->Data();
        const int64_t need = FPos + kInflateBlock;
        if (need > std::numeric_limits<int32_t>::max())
            throw EStreamError(QStringLiteral("Write Error."));
        if (need > data.size()) {
            if (need > data.capacity())
                data.reserve(std::min<int64_t>(std::max<int64_t>(need, 2 * data.capacity()),
                                               std::numeric_limits<int32_t>::max()));
            data.resize(need);
        }
        return reinterpret_cast<uint8_t*>(data.data()) + FPos;
    }
    void Commit(int32_t n) {
        if (FMemory) {
            FPos += n;
            FEnd = std::max(FEnd, FPos);
        } else {
            WriteAll(FDest, FBuffer.data(), n);
        }
    }

private:
    TStream& FDest;
    TMemoryStream* FMemory;
    std::vector<uint8_t> FBuffer;
    int64_t FPos = 0;
    int64_t FEnd = 0;
};

}  // namespace

int64_t ZDecompressStream(TStream& Source, TStream& Dest, int64_t ALimit) {
    std::vector<uint8_t> in(kBlock);
    TInflateOutput out(Dest);
    z_stream zs{};
    ZCheck(inflateInit(&zs));
    TInflateGuard guard{&zs};
    int64_t written = 0;
    int64_t left = ALimit;
    bool ended = false;
    auto step = [&](int flush) {
        zs.next_out = out.Space();
        zs.avail_out = kInflateBlock;
        const int rc = inflate(&zs, flush);
        const auto n = kInflateBlock - static_cast<int32_t>(zs.avail_out);
        out.Commit(n);
        written += n;
        return rc;
    };
    auto drain = [&]() {
        do {
            const int rc = step(Z_NO_FLUSH);
            if (rc == Z_BUF_ERROR)  // no progress possible: more input is needed
                return false;
            ZCheck(rc);
            if (rc == Z_STREAM_END)
                return true;
        } while (zs.avail_in > 0 || zs.avail_out == 0);
        return false;
    };
    while (!ended) {
        int32_t want = kBlock;
        if (ALimit >= 0)
            want = static_cast<int32_t>(std::min<int64_t>(want, left));
        const int32_t got = want > 0 ? Source.Read(in.data(), want) : 0;
        if (got <= 0)
            break;
        left -= got;
        zs.next_in = in.data();
        zs.avail_in = static_cast<uInt>(got);
        ended = drain();
        if (ended && zs.avail_in > 0)
            Source.Seek(-static_cast<int64_t>(zs.avail_in), soFromCurrent);
    }
    if (!ended) {
        // A stream cut off before its end marker fails here with "buffer error".
        zs.next_in = in.data();
        zs.avail_in = 0;
        int rc;
        do {
            rc = ZCheck(step(Z_FINISH));
        } while (rc != Z_STREAM_END || zs.avail_out == 0);
    }
    return written;
}

void GZipStream(TStream& Source, TStream& Dest, const QString& FileName, TDateTime ADateTime,
                const QString& Comment) {
    std::vector<uint8_t> in(kBlock);
    const int64_t start = Source.Position();
    uLong crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        const int32_t got = Source.Read(in.data(), kBlock);
        if (got <= 0)
            break;
        crc = crc32(crc, in.data(), static_cast<uInt>(got));
    }
    const int64_t isize = Source.Size() - start;
    Source.SetPosition(start);

    uint32_t mtime = 0;
    if (!ADateTime.IsZero()) {
        // Seconds since 1970-01-01 (TDateTime 25569), to the nearest second with halves to even.
        const double seconds = std::nearbyint((ADateTime.Value - 25569.0) * 86400.0);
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
    if (!FileName.isEmpty())
        header[3] |= 0x08;
    if (!Comment.isEmpty())
        header[3] |= 0x10;
    for (int i = 0; i < 4; ++i)
        header[4 + i] = static_cast<uint8_t>(mtime >> (8 * i));
    QByteArray texts;
    if (!FileName.isEmpty())
        texts += ansi(FileName) + '\0';
    if (!Comment.isEmpty())
        texts += ansi(Comment) + '\0';
    WriteAll(Dest, header, 10);
    WriteAll(Dest, texts.constData(), static_cast<int32_t>(texts.size()));

    z_stream zs{};
    ZCheck(deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY));
    TDeflateGuard guard{&zs};
    DeflateAll(zs, Source, Dest);

    uint8_t trailer[8];
    const auto crc32v = static_cast<uint32_t>(crc);
    const auto size32 = static_cast<uint32_t>(isize);
    for (int i = 0; i < 4; ++i) {
        trailer[i] = static_cast<uint8_t>(crc32v >> (8 * i));
        trailer[4 + i] = static_cast<uint8_t>(size32 >> (8 * i));
    }
    WriteAll(Dest, trailer, 8);
}

void GZipStreamSimple(TStream& Source, TStream& Dest) { GZipStream(Source, Dest, QString(), TDateTime(), QString()); }

}  // namespace orvane
