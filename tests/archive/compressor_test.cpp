/*
 * Checks the four compressors that MakeCompressor hands out, through their stream and block
 * interfaces. Two helpers run one mode over whole byte arrays with a new compressor and fresh
 * streams, so no state passes between cases. Members written by Compress serve as valid input,
 * which the tests then lengthen, alter or read with a wrong mode or size, expecting an exception
 * and, where the decoded size is given, no output past it. The block calls work on plain memory
 * instead and report failure with -1.
 */
#include "archive/archive_errors.h"
#include "archive/compressors.h"
#include "test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

QByteArray Compress(int mode, const QByteArray& data) {
    TMemoryStream source(data), dest;
    MakeCompressor(mode)->CompressStream(source, dest, data.size());
    return dest.Data();
}

QByteArray Decompress(int mode, const QByteArray& stored) {
    TMemoryStream source(stored), dest;
    MakeCompressor(mode)->DecompressStream(source, dest, stored.size());
    return dest.Data();
}

}  // namespace

TEST(Compressors, EveryModeRoundTrips) {
    const QByteArray inputs[] = {QByteArray(), QByteArray("x"), TextLike(100000), RandomBytes(40000)};
    for (int mode = cmStore; mode <= cmGZip; ++mode) {
        for (const auto& in : inputs) {
            const QByteArray stored = Compress(mode, in);
            EXPECT_EQ(Decompress(mode, stored), in) << mode << " " << in.size();
            if (mode != cmStore) {
                EXPECT_EQ(stored.left(4).toHex(), QByteArray("6400") + QByteArray("0") + QByteArray::number(mode) + "00");
            }
        }
    }
}

TEST(Compressors, HeaderSizeFields) {
    // Mode 1: the payload size; an empty source is only the header.
    EXPECT_EQ(Compress(cmFast, QByteArray()).toHex(), QByteArray("6400010000000000"));
    // 32769 bytes make one full chunk and a one-byte chunk. Behind the 8-byte header each chunk
    // follows its own int32 length, so the first length sits at 8, its data at 12 and the second
    // length at 12 + first.
    const QByteArray two = Compress(cmFast, TextLike(32769));
    const int32_t packed = Int32At(two, 4);
    EXPECT_EQ(packed, two.size() - 8);
    const int32_t first = Int32At(two, 8);
    const int32_t second = Int32At(two, 12 + first);
    EXPECT_EQ(12 + first + 4 + second, two.size());
    EXPECT_EQ(second, 2);  // the last chunk holds one byte, stored
    // Modes 2 and 3: the decoded size, counted from what was read whatever the caller said.
    for (int mode : {cmGood, cmGZip}) {
        TMemoryStream source(TextLike(5000)), dest;
        // 5000 - 1000 = 4000 bytes remain from here, and that is the size recorded, although the
        // call below names 10.
        source.SetPosition(1000);
        MakeCompressor(mode)->CompressStream(source, dest, 10);
        EXPECT_EQ(Int32At(dest.Data(), 4), 4000);
    }
}

TEST(Compressors, WrongHeadersRaise) {
    struct Case {
        int mode;
        QByteArray stored;
        const char* message;
    };
    // The first member is valid but belongs to another mode. The second carries version 0x65 where
    // 0x64 is expected. The last two are cut short: one ends after the version, the other holds
    // only two of the four size bytes. A short header must give its own message, not pass as a
    // zero size.
    const Case cases[] = {
        {cmGood, Compress(cmGZip, QByteArray("abc")), "Compressor type error."},
        {cmFast, Hex("6500010000000000"), "Version error."},
        {cmGZip, Hex("6400"), "Cannot read header"},
        {cmGZip, Hex("640003000300"), "Cannot read header"},
    };
    for (const auto& c : cases) {
        try {
            Decompress(c.mode, c.stored);
            ADD_FAILURE() << c.message;
        } catch (const ECompressorHeaderError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.message));
        }
    }
}

TEST(Compressors, DecodedLengthMustMatchTheHeader) {
    for (int mode : {cmGood, cmGZip}) {
        QByteArray stored = Compress(mode, TextLike(3000));
        // Byte 4 is the low byte of the little-endian size. 3000 is 0x0BB8, so B8 becomes B9
        // without a carry and the header claims 3001.
        stored[4] = static_cast<char>(stored[4] + 1);  // OriginalDataSize one more than decoded
        try {
            Decompress(mode, stored);
            ADD_FAILURE() << mode;
        } catch (const ECompressorError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Archive Corrupt, extracted file corrupt"));
        }
    }
    // The payload must fill the member's stored bytes exactly.
    for (int mode : {cmFast, cmGood, cmGZip}) {
        const QByteArray stored = Compress(mode, TextLike(3000)) + QByteArray("junk");
        EXPECT_THROW(Decompress(mode, stored), ECompressorError) << mode;
    }
}

TEST(Compressors, UnknownModeRaises) {
    try {
        // The mode is checked when the compressor is made, so an unknown one raises before a
        // stream is involved.
        MakeCompressor(7);
        FAIL();
    } catch (const EArchiveError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unknown compression type."));
    }
}

TEST(Compressors, BlockOperationsRoundTripInRecordsOf32768Bytes) {
    const QByteArray in = TextLike(70000);
    const auto* src = reinterpret_cast<const uint8_t*>(in.constData());
    // At worst each of the three records adds a 4-byte length and a 1-byte flag to its data, 15
    // bytes in all, so 1024 spare bytes are ample.
    std::vector<uint8_t> coded(in.size() + 1024), out(in.size());

    TCompressorFast fast;
    const int32_t n = fast.CompressBlock(src, coded.data(), int32_t(in.size()), int32_t(coded.size()));
    ASSERT_GT(n, 0);
    // Three records: 32768, 32768 and 4464 source bytes, each behind its int32 length.
    int32_t records = 0;
    // Walks the records by their lengths. The length is copied out with memcpy because a record
    // can start at an unaligned offset, and the check on at stops the walk before it would read
    // past the coded bytes.
    for (int32_t at = 0; at < n; ++records) {
        int32_t length = 0;
        std::memcpy(&length, coded.data() + at, 4);
        at += 4 + length;
        ASSERT_LE(at, n);
    }
    EXPECT_EQ(records, 3);
    EXPECT_EQ(fast.DecompressBlock(coded.data(), out.data(), n, int32_t(out.size())), in.size());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.data()), int(out.size())), in);
    EXPECT_EQ(fast.CompressBlock(src, coded.data(), 0, int32_t(coded.size())), 0);

    TCompressorNull store;
    EXPECT_EQ(store.CompressBlock(src, out.data(), 100, int32_t(out.size())), 100);
    // Storing 100 bytes needs exactly 100 bytes of room, so a limit of 99 is refused with -1
    // instead of a partial copy.
    EXPECT_EQ(store.CompressBlock(src, out.data(), 100, 99), -1);
}

TEST(Compressors, DamagedOrOversizedBlocksGiveMinusOne) {
    const QByteArray in = TextLike(5000);
    const auto* src = reinterpret_cast<const uint8_t*>(in.constData());
    std::vector<uint8_t> coded(8000), out(5000);
    TCompressorFast fast;
    const int32_t n = fast.CompressBlock(src, coded.data(), int32_t(in.size()), int32_t(coded.size()));
    ASSERT_GT(n, 0);
    EXPECT_EQ(fast.CompressBlock(src, coded.data(), int32_t(in.size()), 10), -1);   // no room for the output
    EXPECT_EQ(fast.DecompressBlock(coded.data(), out.data(), n, 4999), -1);         // decoded bytes do not fit
    EXPECT_EQ(fast.DecompressBlock(coded.data(), out.data(), n - 1, 5000), -1);     // record cut short
    // Byte 3 is the top byte of the first record's little-endian length, so 0x7F lifts it above
    // two thousand million, far more than the n bytes given.
    coded[3] = 0x7F;  // a length beyond the source
    EXPECT_EQ(fast.DecompressBlock(coded.data(), out.data(), n, 5000), -1);

    TCompressorGood good;
    TCompressorGZip gzip;
    // These two modes work on streams alone; their block calls raise instead of returning -1.
    EXPECT_THROW(good.CompressBlock(src, coded.data(), 1, 8000), EAbstractError);
    EXPECT_THROW(gzip.DecompressBlock(src, coded.data(), 1, 8000), EAbstractError);
}

TEST(Compressors, DecodingStopsAtTheClaimedSize) {
    for (int mode = cmStore; mode <= cmGZip; ++mode) {
        const QByteArray stored = MemberClaimingTenBytes(mode);
        ASSERT_LT(stored.size(), mode == cmStore ? 2 * 1024 * 1024 : 64 * 1024) << mode;
        // The member's size from the table, into a stream that keeps nothing and into memory.
        TMemoryStream source(stored);
        TCountingStream counted;
        try {
            MakeCompressor(mode)->DecompressStream(source, counted, stored.size(), 10);
            ADD_FAILURE() << mode;
        } catch (const ECompressorError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Archive Corrupt, extracted file corrupt")) << mode;
        }
        EXPECT_LE(counted.Written(), 10) << mode;
        TMemoryStream again(stored), memory;
        EXPECT_THROW(MakeCompressor(mode)->DecompressStream(again, memory, stored.size(), 10), ECompressorError);
        EXPECT_LE(memory.Data().size(), 10) << mode;
        // A small size would not reveal a large reservation, so the capacity is bounded too: a
        // member with ten bytes to deliver must not make the stream allocate room for everything
        // it decodes to.
        EXPECT_LE(memory.Data().capacity(), 4096) << mode;
    }
    // Without the table's size the header's decoded size bounds modes 2 and 3.
    for (int mode : {cmGood, cmGZip}) {
        const QByteArray stored = MemberClaimingTenBytes(mode);
        TMemoryStream source(stored);
        TCountingStream counted;
        EXPECT_THROW(MakeCompressor(mode)->DecompressStream(source, counted, stored.size()), ECompressorError);
        EXPECT_LE(counted.Written(), 10) << mode;
    }
}

TEST(Compressors, HeaderSizeOtherThanTheMembersIsRefusedBeforeDecoding) {
    const QByteArray text = TextLike(3000);
    // cmFast is left out because its header holds the packed size; modes 2 and 3 carry the decoded
    // size, which can be compared with the expected one before any output. For 3000 bytes, 2999
    // and 3001 miss by one either way, and the zero count shows that nothing was written first.
    for (int mode : {cmStore, cmGood, cmGZip}) {
        const QByteArray stored = Compress(mode, text);
        for (int64_t expected : {int64_t(2999), int64_t(3001)}) {
            TMemoryStream source(stored);
            TCountingStream counted;
            EXPECT_THROW(MakeCompressor(mode)->DecompressStream(source, counted, stored.size(), expected),
                         ECompressorError)
                << mode << " " << expected;
            EXPECT_EQ(counted.Written(), 0) << mode;
        }
        TMemoryStream source(stored), out;
        EXPECT_EQ(MakeCompressor(mode)->DecompressStream(source, out, stored.size(), text.size()), text.size());
        EXPECT_EQ(out.Data(), text);
    }
}

// A backup of a large file shows how far it got while the member is compressed, not only at its
// start and end: every mode reports along the way, in order, ending at the whole size.
TEST(Compressors, CompressingALargeMemberReportsProgressAlongTheWay) {
    // 3 << 20 is 3145728 bytes, or 96 chunks of 32768, which leaves plenty of steps to report
    // between start and end.
    const QByteArray data = TextLike(3 << 20);
    for (int mode = cmStore; mode <= cmGZip; ++mode) {
        std::vector<int64_t> offsets;
        TMemoryStream source(data), dest;
        std::unique_ptr<TCompressor> compressor = MakeCompressor(mode);
        compressor->SetOnProgress([&](int64_t offset, int64_t total, TIOAction) {
            EXPECT_EQ(total, data.size()) << mode;
            offsets.push_back(offset);
        });
        compressor->CompressStream(source, dest, data.size());
        ASSERT_FALSE(offsets.empty()) << mode;
        EXPECT_EQ(offsets.back(), data.size()) << mode;
        // Equal neighbours still count as sorted, so an offset may be reported twice, but a step
        // backwards fails.
        EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end())) << mode;
        int64_t between = 0;
        // Counts the offsets strictly inside the range. Reports at 0 and at the full size are left
        // out, since they alone would not show movement.
        for (int64_t offset : offsets)
            between += offset > 0 && offset < data.size();
        EXPECT_GE(between, 2) << "mode " << mode << " reports between its start and its end";
    }
}
