/*
 * Tests the streams that hold archives: a buffered file with one logical position for reads and
 * writes, and a fragmented stream that presents several part files, or an image in memory, as one
 * run of bytes. A 16-byte header opens the first part and is not counted in positions or sizes.
 * Where a finished file is read back, the writer sits in its own block so that its destructor
 * completes the file first.
 */
#include "archive/archive_errors.h"
#include "archive/buffered_file_stream.h"
#include "archive/fragmented_stream.h"
#include "test_helpers.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

TEST(BufferedFileStream, MixedReadsAndWritesAndSeekFromEnd) {
    QTemporaryDir dir;
    const QString name = dir.filePath("f.bin");
    {
        TBufferedFileStream s(name, fmCreate);
        const QByteArray data = TextLike(40000);
        ASSERT_EQ(s.Write(data.constData(), data.size()), data.size());
        EXPECT_EQ(s.Seek(0, soFromEnd), 40000);   // counts the bytes still in the buffer
        EXPECT_EQ(s.Seek(10, soFromEnd), 39990);  // a distance back from the end
        char buf[5];
        ASSERT_EQ(s.Read(buf, 5), 5);
        EXPECT_EQ(QByteArray(buf, 5), data.mid(39990, 5));
        ASSERT_EQ(s.Write("XY", 2), 2);  // a write after a read goes to the logical position
        // 39990 + 5 read + 2 written = 39997. The write replaces bytes 39995 and 39996, so the
        // file stays at 40000.
        EXPECT_EQ(s.Position(), 39997);
    }
    const QByteArray back = FileBytes(name);
    ASSERT_EQ(back.size(), 40000);
    EXPECT_EQ(back.mid(39995, 2), QByteArray("XY"));
}

TEST(BufferedFileStream, SeekToCurrentPositionKeepsPendingBuffer) {
    QTemporaryDir dir;
    const QString name = dir.filePath("f.bin");
    TBufferedFileStream s(name, fmCreate);
    s.Write("abc", 3);
    // The stream already stands at 3, so the three bytes stay in the buffer and the file is still
    // empty. Seeking to 0 is a real move: the buffer is written out and the state goes back to
    // ssUnknown.
    s.Seek(3, soFromBeginning);
    EXPECT_EQ(s.State(), TStreamState::ssWrite);
    EXPECT_EQ(QFileInfo(name).size(), 0);
    s.Seek(0, soFromBeginning);
    EXPECT_EQ(s.State(), TStreamState::ssUnknown);
    EXPECT_EQ(QFileInfo(name).size(), 3);
}

TEST(FragmentedStream, OneFileHeaderIsRewrittenWithTheFinalSize) {
    QTemporaryDir dir;
    const QString name = dir.filePath("a.dat");
    {
        TFragmentedStream s(name, fmCreate, -1);
        EXPECT_EQ(FileBytes(name), Hex("64000000ffffffff0000000000000000"));
        const QByteArray bytes(17, 'x');
        ASSERT_EQ(s.Write(bytes.constData(), 17), 17);
        EXPECT_EQ(s.Size(), 17);
    }
    const QByteArray file = FileBytes(name);
    ASSERT_EQ(file.size(), 33);
    // 0x21 = 33, the 16 header bytes plus 17 of data. On creation this field was 0.
    EXPECT_EQ(file.left(16), Hex("64000000ffffffff0000000021000000"));
}

TEST(FragmentedStream, PartsOfAHundredBytes) {
    QTemporaryDir dir;
    const QString name = dir.filePath("backup.zz");
    const QByteArray data = RandomBytes(200);
    {
        TFragmentedStream s(name, fmCreate, 100);
        // Part 0 has 100 - 16 = 84 bytes for data, backup.1 takes 100 without a header, and
        // backup.2 the last 16. The header ends up with part size 100, last part 2 and that part's
        // size, 16.
        ASSERT_EQ(s.Write(data.constData(), 200), 200);
        EXPECT_EQ(s.Size(), 200);
    }
    EXPECT_EQ(QFileInfo(name).size(), 100);
    EXPECT_EQ(QFileInfo(dir.filePath("backup.1")).size(), 100);
    EXPECT_EQ(QFileInfo(dir.filePath("backup.2")).size(), 16);
    EXPECT_EQ(FileBytes(name).left(16), Hex("640000006400000002000000" "10000000"));

    TFragmentedStream r(name, fmOpenRead, 0);
    EXPECT_EQ(r.Size(), 200);
    QByteArray back(200, '\0');
    EXPECT_EQ(r.Read(back.data(), 200), 200);
    EXPECT_EQ(back, data);
    // Offset 150 lies 150 - 84 = 66 bytes into backup.1, so this seek returns to an earlier part.
    r.Seek(150, soFromBeginning);
    char c;
    ASSERT_EQ(r.Read(&c, 1), 1);
    EXPECT_EQ(c, data[150]);
}

TEST(FragmentedStream, MissingPartGivesShortReadOrAsksTheHandler) {
    QTemporaryDir dir;
    const QString name = dir.filePath("backup.zz");
    const QByteArray data = RandomBytes(200);
    {
        TFragmentedStream s(name, fmCreate, 100);
        s.Write(data.constData(), 200);
    }
    QTemporaryDir other;
    QFile::rename(dir.filePath("backup.1"), other.filePath("backup.1"));
    {
        TFragmentedStream r(name, fmOpenRead, 0);
        QByteArray back(200, '\0');
        // Without a handler the gap ends the read after the 84 data bytes of part 0 instead of
        // raising.
        EXPECT_EQ(r.Read(back.data(), 200), 84);
    }
    TFragmentedStream r(name, fmOpenRead, 0);
    int asked = 0;
    // The handler gets the part number counted from 1, so backup.1 is number 2. Its first answer
    // retries without changing the folder, so it is asked again; the second names the right
    // folder. backup.2 is still in the first folder and is found without a third question.
    r.SetOnDiskChange([&](QString& folder, const QString& file, TDiskAction& action, int nr) {
        ++asked;
        EXPECT_EQ(file, QStringLiteral("backup.1"));
        EXPECT_EQ(nr, 2);
        if (asked == 2)
            folder = other.path();
        action = TDiskAction::daRetry;
    });
    QByteArray back(200, '\0');
    EXPECT_EQ(r.Read(back.data(), 200), 200);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(back, data);
}

TEST(FragmentedStream, RewritingAcrossPartsKeepsTheLaterParts) {
    QTemporaryDir dir;
    const QString name = dir.filePath("backup.zz");
    const QByteArray data = RandomBytes(300, 1);
    const QByteArray head = RandomBytes(150, 2);
    const QByteArray tail = RandomBytes(10, 3);
    {
        TFragmentedStream s(name, fmCreate, 100);
        ASSERT_EQ(s.Write(data.constData(), 300), 300);
        // A second pass from the start that runs through part 0 into part 1, as a member table
        // longer than part 0's 84 data bytes does; then an append that starts a new part.
        s.SetPosition(0);
        // These bytes put 84 into part 0 and 66 into backup.1, and must leave the later parts in
        // place. The first pass left 300 - 84 - 100 - 100 = 16 bytes in backup.3, so the ten
        // appended ones bring it to 26.
        ASSERT_EQ(s.Write(head.constData(), 150), 150);
        s.Seek(0, soFromEnd);
        ASSERT_EQ(s.Write(tail.constData(), 10), 10);
        EXPECT_EQ(s.Size(), 310);
    }
    for (const auto& [part, size] : {std::pair{"backup.zz", 100}, {"backup.1", 100}, {"backup.2", 100}, {"backup.3", 26}})
        EXPECT_EQ(QFileInfo(dir.filePath(part)).size(), size) << part;
    TFragmentedStream r(name, fmOpenRead, 0);
    QByteArray back(310, '\0');
    ASSERT_EQ(r.Read(back.data(), 310), 310);
    EXPECT_EQ(back, head + data.mid(150) + tail);
}

TEST(FragmentedStream, RefusesUnsupportedModesAndOtherVersions) {
    QTemporaryDir dir;
    const QString name = dir.filePath("x.dat");
    WriteFileBytes(name, Hex("65000000ffffffff0000000010000000"));
    EXPECT_THROW(TFragmentedStream(name, 1, -1), EStreamError);
    try {
        TFragmentedStream s(name, fmOpenRead, -1);
        FAIL();
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Version error."));
    }
    WriteFileBytes(name, Hex("64000000ffff"));
    try {
        TFragmentedStream s(name, fmOpenRead, -1);
        FAIL();
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Read header error."));
    }
    // a damaged last part number: the part count would overflow or go negative
    for (const char* header : {"64000000ffffffffffffff7f10000000", "64000000ffffffffffffffff10000000"}) {
        // The version and part size are valid, so the third field alone decides: 0x7fffffff has no
        // int32 successor, and ffffffff reads as -1.
        WriteFileBytes(name, Hex(header));
        try {
            TFragmentedStream s(name, fmOpenRead, -1);
            ADD_FAILURE() << header;
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid part number.")) << header;
        }
    }
}

TEST(FragmentedMemoryStream, ReadsAnImageFlat) {
    // The size field 0x14 = 20 counts 16 header bytes and four of data. Size and Seek count data
    // only, so position 1 is the b.
    TMemoryStream image(Hex("64000000ffffffff0000000014000000") + QByteArray("abcd"));
    TFragmentedMemoryStream s(image);
    EXPECT_EQ(s.Size(), 4);
    EXPECT_EQ(s.Seek(1, soFromBeginning), 1);
    char buf[3];
    EXPECT_EQ(s.Read(buf, 3), 3);
    EXPECT_EQ(QByteArray(buf, 3), QByteArray("bcd"));
}
