/*
 * Pins the byte formats and error behaviour of the block coder, the streaming LZH coder and the
 * zlib and gzip stream functions. Small wrappers turn the pointer and callback interfaces into
 * QByteArray in and out, so a test can chain encoding and decoding. Fixed byte strings guard the
 * formats themselves, since a round trip would still pass if both directions changed alike. The
 * stream tests depend on positions: writing leaves a stream at its end, so it is rewound before
 * decoding.
 */
#include "archive/archive_errors.h"
#include "archive/lzh_coder.h"
#include "archive/lzrw1kh.h"
#include "archive/zlib_streams.h"
#include "test_helpers.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

QByteArray LzrwCompress(const QByteArray& in) {
    // One byte more than the input is the largest block: when nothing shrinks, the coder stores a
    // 0x80 flag followed by the input unchanged. An empty input still needs room for its flag.
    std::vector<uint8_t> out(static_cast<size_t>(in.size()) + 1);
    const int32_t n = LzrwCompressChunk(reinterpret_cast<const uint8_t*>(in.constData()), out.data(),
                                        static_cast<int32_t>(in.size()));
    return QByteArray(reinterpret_cast<const char*>(out.data()), n);
}

QByteArray LzrwDecompress(const QByteArray& block) {
    // The block does not state its decoded length, so the buffer takes a whole chunk and the
    // returned count says how much of it is valid.
    std::vector<uint8_t> out(kLzrwChunkSize);
    const int32_t n = LzrwDecompressChunk(reinterpret_cast<const uint8_t*>(block.constData()), out.data(),
                                          static_cast<int32_t>(block.size()));
    return QByteArray(reinterpret_cast<const char*>(out.data()), n);
}

QByteArray LzhCompress(const QByteArray& in) {
    QByteArray out;
    qsizetype pos = 0;
    LzhEncode(
        [&](uint8_t* b, int32_t n) {
            const auto k = static_cast<int32_t>(std::min<qsizetype>(n, in.size() - pos));
            std::memcpy(b, in.constData() + pos, static_cast<size_t>(k));
            pos += k;
            return k;
        },
        [&](const uint8_t* b, int32_t n) {
            out.append(reinterpret_cast<const char*>(b), n);
            return n;
        });
    return out;
}

QByteArray LzhDecompress(const QByteArray& in, int64_t count) {
    QByteArray out;
    LzhDecode(count, reinterpret_cast<const uint8_t*>(in.constData()), in.size(), [&](const uint8_t* b, int32_t n) {
        out.append(reinterpret_cast<const char*>(b), n);
        return n;
    });
    return out;
}

}  // namespace

TEST(Lzrw1KH, KnownBlocks) {
    struct Case {
        QByteArray input;
        QByteArray block;
    };
    // After the literals abc, one copy from distance 3 adds nine bytes to reach twelve. The zero
    // block uses eight runs of 4095 bytes (32760), one literal zero and a copy of seven, which
    // makes 32768.
    const Case cases[] = {
        {QByteArray(), Hex("80")},
        {Hex("41"), Hex("8041")},
        {QByteArray("abcabcabcabc"), Hex("401000616263" "0036")},
        {QByteArray(32768, '\0'),
         Hex("40ff40") + QByteArray::fromHex(QByteArray("000fef00").repeated(8)) + Hex("00") + Hex("0014")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LzrwCompress(c.input).toHex(), c.block.toHex());
        EXPECT_EQ(LzrwDecompress(c.block), c.input);
    }
    // One flag byte, two control bytes, eight runs of 4 bytes, a literal and a 2-byte copy: 3 + 32
    // + 1 + 2 = 38.
    EXPECT_EQ(LzrwCompress(QByteArray(32768, '\0')).size(), 38);
}

// The closing case decodes the literals ab and then five bytes from distance 2. That copy must run
// forwards byte by byte, as its third byte reads one the same copy has written.
TEST(Lzrw1KH, RoundTripsAndStoresWhatDoesNotShrink) {
    for (int size : {1, 2, 3, 17, 1000, 32767, 32768}) {
        const QByteArray text = TextLike(size, static_cast<unsigned>(size));
        EXPECT_EQ(LzrwDecompress(LzrwCompress(text)), text) << size;
        const QByteArray noise = RandomBytes(size);
        const QByteArray block = LzrwCompress(noise);
        EXPECT_EQ(LzrwDecompress(block), noise);
        if (size > 100) {
            EXPECT_EQ(block.size(), size + 1);
            EXPECT_EQ(uint8_t(block[0]), 0x80);
        }
    }
    // An overlapping copy repeats the last bytes.
    EXPECT_EQ(LzrwDecompress(Hex("40200061620022")), QByteArray("abababa"));
}

// Each entry breaks one rule of the block layout. Of the sixteen runs, eight end at 32760, so the
// ninth would cross the limit; the decoder has to stop there, because the wrapper's buffer is one
// chunk long.
TEST(Lzrw1KH, DamagedBlocksRaise) {
    const char* damaged[] = {
        "4080000010",        // a copy from distance 1 with nothing decoded yet
        "41000061",          // an unknown flag
        "40800061",          // a copy item cut off by the block's end
        "40c000000f",        // a run item cut off
        "40400061",          // a bit set for an item that is not there
    };
    for (const char* hex : damaged)
        EXPECT_THROW(LzrwDecompress(Hex(hex)), ECompressorError) << hex;
    // Sixteen runs of 4095 bytes pass the 32768-byte area.
    EXPECT_THROW(LzrwDecompress(Hex("40ffff") + QByteArray::fromHex(QByteArray("000fef00").repeated(16))),
                 ECompressorError);
    // A stored block cannot grow beyond the area either.
    QByteArray many = Hex("80") + RandomBytes(32769);
    EXPECT_THROW(LzrwDecompress(many), ECompressorError);
}

TEST(Lzh, BlankBeforeLetterStartsWithD6) {
    const QByteArray coded = LzhCompress(QByteArray(" a"));
    ASSERT_FALSE(coded.isEmpty());
    EXPECT_EQ(uint8_t(coded[0]), 0xD6);
    EXPECT_EQ(LzhDecompress(coded, 2), QByteArray(" a"));
}

TEST(Lzh, EmptyInputSendsOneCode) {
    EXPECT_EQ(LzhCompress(QByteArray()).toHex(), QByteArray("c600"));
    EXPECT_EQ(LzhDecompress(Hex("c600"), 0), QByteArray());
}

TEST(Lzh, RoundTrips) {
    QByteArray mixed;  // long enough to pass the first tree rebuild
    for (int i = 0; i < 7; ++i)
        mixed += TextLike(5000, static_cast<unsigned>(i)) + RandomBytes(5000, static_cast<unsigned>(i));
    const QByteArray inputs[] = {QByteArray("a"), QByteArray(1000, 'z'), TextLike(3000), RandomBytes(3000), mixed};
    for (const auto& in : inputs) {
        const QByteArray coded = LzhCompress(in);
        EXPECT_EQ(LzhDecompress(coded, in.size()), in);
    }
    // Even at one bit for each byte, 1000 bytes would take 125, so staying under 60 shows that
    // repeats are coded as copies.
    EXPECT_LT(LzhCompress(QByteArray(1000, 'z')).size(), 60);
}

TEST(Lzh, TruncatedOrPaddedStreamsRaise) {
    const QByteArray text = TextLike(2000);
    const QByteArray coded = LzhCompress(text);
    EXPECT_THROW(LzhDecompress(coded.left(coded.size() - 1), text.size()), ECompressorError);
    EXPECT_THROW(LzhDecompress(coded + Hex("00"), text.size()), ECompressorError);
    QByteArray padded = LzhCompress(QByteArray(" a"));
    // Length and count stay right here; only the lowest bit of the last byte is turned on, and the
    // decoder has to refuse that too.
    padded[padded.size() - 1] = static_cast<char>(padded[padded.size() - 1] | 1);
    EXPECT_THROW(LzhDecompress(padded, 2), ECompressorError);
}

TEST(ZlibStreams, RoundTripAndSourceLeftAfterTheStream) {
    const QByteArray text = TextLike(100000);
    TMemoryStream source(text), packed;
    ZCompressStreamMax(source, packed);
    packed.Write("TAIL", 4);
    packed.SetPosition(0);
    TMemoryStream out;
    EXPECT_EQ(ZDecompressStream(packed, out), text.size());
    EXPECT_EQ(out.Data(), text);
    char tail[4];
    // Input that the decoder read ahead has to be given back: the source must stand on the first
    // byte after the zlib stream, or TAIL would be missed.
    ASSERT_EQ(packed.Read(tail, 4), 4);
    EXPECT_EQ(QByteArray(tail, 4), QByteArray("TAIL"));
}

TEST(ZlibStreams, DamagedAndTruncatedStreamsRaiseZlibTexts) {
    const QByteArray text = TextLike(5000);
    TMemoryStream source(text), packed;
    ZCompressStreamMax(source, packed);
    struct Case {
        QByteArray data;
        const char* message;
    };
    QByteArray damaged = packed.Data();
    damaged[10] = static_cast<char>(damaged[10] ^ 0xFF);
    // Cutting six bytes removes the four-byte checksum and two bytes of data, so the input runs
    // out. A first data byte of 0xff names the reserved block type 3. In 0xbb the bit 0x20
    // announces a preset dictionary, whose id follows.
    const Case cases[] = {{packed.Data().left(packed.Data().size() - 6), "buffer error"},
                          {Hex("78da") + QByteArray(20, '\xff'), "data error"},
                          {Hex("78bb00000001"), "need dictionary"}};
    for (const auto& c : cases) {
        TMemoryStream in(c.data), out;
        try {
            ZDecompressStream(in, out);
            ADD_FAILURE() << c.message;
        } catch (const EZCompressionError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.message));
        }
    }
    TMemoryStream in(damaged), out;
    EXPECT_THROW(ZDecompressStream(in, out), EZCompressionError);
}

TEST(GZip, EmptySourceGivesTwentyBytes) {
    TMemoryStream source, dest;
    GZipStreamSimple(source, dest);
    // Ten header bytes, the two-byte empty deflate block 03 00, then a zero CRC and a zero length:
    // 10 + 2 + 8 = 20.
    EXPECT_EQ(dest.Data().toHex(), QByteArray("1f8b08000000000000000300" "0000000000000000"));
}

TEST(GZip, HeaderTextsTimeAndTrailerCoverTheBytesFromThePosition) {
    const QByteArray text = TextLike(70000);
    TMemoryStream source(QByteArray("SKIP") + text), dest;
    source.SetPosition(4);
    // 2001-02-03 04:05:06 UTC.
    const TDateTime when(36925.0 + (4 * 3600 + 5 * 60 + 6) / 86400.0);
    GZipStream(source, dest, QStringLiteral("caf\u00e9.xml"), when, QStringLiteral("c"));
    const QByteArray g = dest.Data();
    EXPECT_EQ(g.left(4).toHex(), QByteArray("1f8b0818"));
    const uint32_t mtime = uint8_t(g[4]) | uint8_t(g[5]) << 8 | uint8_t(g[6]) << 16 | uint32_t(uint8_t(g[7])) << 24;
    // Day 25569 is 1970-01-01, so 36925 is 11356 days later: 11356 * 86400 + 14706 seconds of the
    // day = 981173106.
    EXPECT_EQ(mtime, 981173106u);
    EXPECT_EQ(g.mid(8, 2).toHex(), QByteArray("0000"));
    EXPECT_EQ(g.mid(10, 11), QByteArray("caf\xe9.xml\0c\0", 11));
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(text.constData()), static_cast<uInt>(text.size()));
    const QByteArray trailer = g.right(8);
    EXPECT_EQ(uint32_t(uint8_t(trailer[0]) | uint8_t(trailer[1]) << 8 | uint8_t(trailer[2]) << 16 |
                       uint32_t(uint8_t(trailer[3])) << 24),
              static_cast<uint32_t>(crc));
    EXPECT_EQ(trailer.right(4).toHex(), QByteArray("70110100"));
    // The deflate data between them inflates to the same bytes.
    z_stream zs{};
    // Adding 16 makes zlib expect the gzip wrapper, so inflate checks the trailer as well; 15 is
    // the largest window.
    inflateInit2(&zs, 16 + 15);
    QByteArray out(text.size() + 10, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(g.constData()));
    zs.avail_in = static_cast<uInt>(g.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(out.left(static_cast<qsizetype>(zs.total_out)), text);
    inflateEnd(&zs);
}

TEST(GZip, DatesBefore1970Raise) {
    TMemoryStream source, dest;
    // Day 25000 is 569 days before 1970, and the gzip time field holds unsigned seconds, so no
    // value fits.
    EXPECT_THROW(GZipStream(source, dest, QString(), TDateTime(25000.0), QString()), std::out_of_range);
}
