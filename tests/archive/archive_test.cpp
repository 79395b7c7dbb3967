/*
 * Checks the archive class against exact bytes and through whole round trips, using files in a
 * temporary directory and images held in memory. The byte helpers build an image by hand, so a
 * test can damage one field and see whether opening or extracting refuses it. Positions in the
 * table leave out the 16-byte part header: a member at file offset 70 is recorded at 54. Tests
 * that change an archive queue members with AddFile and then call ProcessChanges to rebuild the
 * file, while AddFileStreamAndSave needs no such second call.
 */
#include "archive/archive.h"
#include "archive/archive_errors.h"
#include "test_helpers.h"

#include <QDir>
#include <gtest/gtest.h>
#include <typeinfo>

using namespace orvane;
using namespace orvane::test;

namespace {

// Offsets the tests below rely on: 12 holds the file size (0x21 = 33), 16 the archive version
// (0x66 = 102), 20 the number of archive files, 25 the table version (0x67 = 103) and 29 the entry
// count. A first entry would start at 33.
const QByteArray kEmptyArchive = Hex("64000000ffffffff0000000021000000" "66000000" "00" "ffffffff" "67000000" "00000000");

// An archive image with one table entry, for the tests that damage single fields.
QByteArray OneMemberImage(const QByteArray& entry, const QByteArray& payload) {
    // The 17 bytes before the entry are the archive header (9) and the table's version and count
    // (8), so in the finished image the entry starts at 16 + 17 = 33 and the payload follows
    // directly.
    QByteArray logical = Hex("6600000000ffffffff67000000" "01000000") + entry + payload;
    QByteArray header = Hex("64000000ffffffff00000000");
    // The size field counts the whole file, the 16-byte part header included. A test that wants a
    // mismatch has to alter the image afterwards.
    const int32_t size = static_cast<int32_t>(logical.size() + 16);
    header.append(reinterpret_cast<const char*>(&size), 4);
    return header + logical;
}

// Copies the host's own byte order, which matches the little-endian fields of the format only on a
// little-endian machine.
QByteArray Int(int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

// The prefix counts UTF-16 units, not bytes: "m.bin" gives 4 + 10 = 14 bytes, and an empty string
// is just its four-byte zero length.
QByteArray Wide(const QString& s) {
    return Int(static_cast<int32_t>(s.size())) + QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// A split archive written as the format describes it: headers and table, the members' stored
// bytes, then the table again with the final positions. The archive class writes only one-file
// archives, so the parts are made through the stream.
void WriteSplitArchive(const QString& name, int32_t partSize, const std::vector<std::pair<QString, QByteArray>>& members) {
    TFragmentedStream s(name, fmCreate, partSize);
    TArchiveHeader header;
    header.SetMaxArchiveFileSize(partSize);
    TArchiveFAT fat;
    // Count is read before the entry is added, so the modes alternate: the first member is stored,
    // the second goes through gzip, and so on.
    for (const auto& [member, data] : members)
        fat.AddFile(member, QString(), QString(), int32_t(data.size()), fat.Count() % 2 == 0 ? cmStore : cmGZip);
    // This first pass reserves the room. Only fixed-width numbers change later, so the second
    // writing takes exactly as many bytes and does not run into the members.
    header.SaveToStream(s);
    fat.SaveToStream(s);
    for (int i = 0; i < fat.Count(); ++i) {
        TArchiveFATEntry& entry = *fat.GetFATEntry(i);
        // The position must be taken before compressing and the stored size after it, since that
        // size is the distance the stream has moved.
        entry.FPosition = int32_t(s.Position());
        TMemoryStream source(members[size_t(i)].second);
        MakeCompressor(entry.FCompressMode)->CompressStream(source, s, source.Size());
        entry.FSizeInArchive = int32_t(s.Position() - entry.FPosition);
        entry.FAction = TAction::aNothing;
    }
    // The number of parts is known only now that the members are written. It is cast to one byte,
    // so this writer suits archives of at most 255 parts.
    s.SetPosition(0);
    header.SetNrArchiveFiles(uint8_t(s.NrFragments()));
    header.SaveToStream(s);
    fat.SaveToStream(s);
    s.Finish();
}

// GoogleTest builds a fresh fixture for each test, so each gets its own directory, which
// QTemporaryDir deletes with the fixture. Fixed file names can therefore be reused between tests.
class ArchiveTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST_F(ArchiveTest, NewAloneWritesThe33ByteEmptyArchive) {
    {
        // The inner scope destroys the archive before its file is read back, so the bytes compared
        // are those that remain once the object is gone.
        TArchive a;
        a.New(Path("empty.dat"));
        EXPECT_EQ(a.State(), TArchiveState::asFileLoaded);
    }
    EXPECT_EQ(FileBytes(Path("empty.dat")).toHex(), kEmptyArchive.toHex());
    TArchive b;
    b.Open(Path("empty.dat"));
    EXPECT_EQ(b.FAT().Count(), 0);
    EXPECT_TRUE(b.Warnings().isEmpty());
}

TEST_F(ArchiveTest, OneMemberLayout) {
    WriteFileBytes(Path("abcd.txt"), QByteArray("hello"));
    TArchive a;
    a.New(Path("one.dat"));
    a.SetCompressMode(cmStore);
    a.AddFile(dir.path(), QStringLiteral("abcd.txt"));
    a.ProcessChanges();
    EXPECT_FALSE(QFileInfo::exists(Path("one.$T$")));
    EXPECT_EQ(a.State(), TArchiveState::asFileLoaded);
    const QByteArray file = FileBytes(Path("one.dat"));
    ASSERT_EQ(file.size(), 75);
    EXPECT_EQ(file.mid(12, 4), Int(75));
    EXPECT_EQ(file.mid(20, 1).toHex(), QByteArray("01"));  // NrArchiveFiles after a rebuild
    // After the two strings come size, position, size in the archive and mode. The entry takes 20
    // + 4 + 12 + 1 = 37 bytes from offset 33, so the data begins at 70, or 54 without the part
    // header.
    const QByteArray entry = Wide("abcd.txt") + Int(0) + Int(5) + Int(54) + Int(5) + Hex("00");
    EXPECT_EQ(file.mid(33, 37).toHex(), entry.toHex());
    EXPECT_EQ(file.mid(70), QByteArray("hello"));
}

TEST_F(ArchiveTest, Version102TablesUseAnsiNamesWithTheirByteCount) {
    // In this form a string has a one-byte length and one byte per character. The entry shrinks to
    // 6 + 1 + 12 + 1 = 20 bytes, which puts the payload at 17 + 20 = 37.
    const QByteArray entry = Hex("05") + QByteArray("caf\xe9x") + Hex("00") + Int(1) + Int(37) + Int(1) + Hex("00");
    QByteArray image = OneMemberImage(entry, QByteArray("Z"));
    image[25] = 102;  // table Version 102
    TMemoryStream s(image);
    TArchive a;
    a.OpenFromStream(s);
    EXPECT_EQ(a.FAT().GetFATEntry(0)->FName, QStringLiteral("caf\u00e9x"));
    EXPECT_EQ(a.FAT().Header.Version(), 102);

    TMemoryStream out;
    TArchiveFATEntry long255;
    // 255 is the largest count the length byte can hold. The name fills the bytes up to index 255,
    // which puts the path's length at 256.
    long255.FName = QString(255, QLatin1Char('n'));
    long255.SaveToStream(out, 102);
    EXPECT_EQ(uint8_t(out.Data()[0]), 255);
    EXPECT_EQ(out.Data()[256], '\0');  // the empty Path is one byte
    TArchiveFATEntry tooLong;
    tooLong.FName = QString(256, QLatin1Char('n'));
    const qsizetype before = out.Data().size();
    // EXPECT_THROW would also accept a derived class, so the exception is caught by hand and its
    // exact type compared.
    try {
        tooLong.SaveToStream(out, 102);
        FAIL();
    } catch (const EArchiveLibraryError& e) {
        // The plain error of the family, not one of its archive, stream or compressor errors.
        EXPECT_EQ(typeid(e), typeid(EArchiveLibraryError));
        EXPECT_EQ(e.Message(), QStringLiteral("Strings longer than 255 characters cannot be converted."));
    }
    EXPECT_EQ(out.Data().size(), before);  // nothing written
    TMemoryStream path256;
    TArchiveFATEntry longPath;
    longPath.FName = QStringLiteral("n");
    longPath.FPath = QString(256, QLatin1Char('p'));
    try {
        longPath.SaveToStream(path256, 102);
        FAIL();
    } catch (const EArchiveLibraryError& e) {
        EXPECT_EQ(typeid(e), typeid(EArchiveLibraryError));
    }
    TArchiveFATEntry unmappable;
    // This Cyrillic letter cannot be converted to the one-byte form, and the save must fail before
    // the first byte goes out.
    unmappable.FName = QStringLiteral("\u0416.txt");
    TMemoryStream none;
    EXPECT_THROW(unmappable.SaveToStream(none, 102), EArchiveError);
    EXPECT_EQ(none.Data().size(), 0);
}

TEST_F(ArchiveTest, VersionAcceptance) {
    struct Case {
        int archiveVersion;
        int tableVersion;
        bool opens;
    };
    // Archive versions up to 102 and table versions up to 103 open, older and even negative ones
    // included; one above either limit is refused. The table is empty, so no entry has to be
    // decoded in an older form.
    const Case cases[] = {{102, 103, true}, {101, 103, true}, {-5, 103, true}, {103, 103, false}, {102, 104, false},
                          {102, 100, true}};
    for (const auto& c : cases) {
        QByteArray image = kEmptyArchive;
        image[16] = static_cast<char>(c.archiveVersion);
        // A negative value needs all four bytes: patching only the low one would turn -5 into 251,
        // a version that is too high.
        if (c.archiveVersion < 0)
            image.replace(16, 4, Int(c.archiveVersion));
        image[25] = static_cast<char>(c.tableVersion);
        TMemoryStream s(image);
        TArchive a;
        if (c.opens) {
            EXPECT_NO_THROW(a.OpenFromStream(s)) << c.archiveVersion << "/" << c.tableVersion;
        } else {
            try {
                a.OpenFromStream(s);
                ADD_FAILURE() << c.archiveVersion << "/" << c.tableVersion;
            } catch (const EArchiveError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Version error."));
            }
        }
    }
}

TEST_F(ArchiveTest, EveryModeRoundTripsThroughFiles) {
    const QByteArray text = TextLike(150000);
    const QByteArray noise = RandomBytes(5000);
    QDir(dir.path()).mkpath("in/sub");
    WriteFileBytes(Path("in/sub/text.txt"), text);
    WriteFileBytes(Path("in/noise.bin"), noise);
    WriteFileBytes(Path("in/empty.bin"), QByteArray());
    for (int mode = cmStore; mode <= cmGZip; ++mode) {
        const QString name = Path(QStringLiteral("m%1.dat").arg(mode));
        {
            TArchive a;
            a.New(name);
            a.SetCompressMode(static_cast<uint8_t>(mode));
            a.AddFile(Path("in"), QStringLiteral("sub\\text.txt"));
            a.AddFile(Path("in"), QStringLiteral("noise.bin"));
            a.AddFile(Path("in"), QStringLiteral("empty.bin"));
            a.ProcessChanges();
        }
        TArchive a;
        a.Open(name);
        ASSERT_EQ(a.FAT().Count(), 3);
        EXPECT_TRUE(a.Warnings().isEmpty()) << a.Warnings().join('|').toStdString();
        EXPECT_EQ(a.FAT().GetFATEntry(0)->FPath, QStringLiteral("sub"));
        // Lookup ignores case but needs the stored path, so the bare text.txt finds nothing
        // although a member bears that name.
        EXPECT_EQ(a.FilenameToIndex(QStringLiteral("SUB\\TEXT.TXT")), 0);
        EXPECT_EQ(a.FilenameToIndex(QStringLiteral("text.txt")), -1);
        const QString out = Path(QStringLiteral("out%1").arg(mode));
        a.ExtractAll(out);
        EXPECT_EQ(FileBytes(out + "/sub/text.txt"), text) << mode;
        EXPECT_EQ(FileBytes(out + "/noise.bin"), noise);
        EXPECT_TRUE(QFileInfo::exists(out + "/empty.bin"));
        // Without recursion the stored folder "sub" is dropped and the file lands directly in
        // flat.
        a.SetRecurseSubdirectories(false);
        a.ExtractFile(out + "/flat", 0);
        EXPECT_EQ(FileBytes(out + "/flat/text.txt"), text);
    }
}

TEST_F(ArchiveTest, AddFileReplacesAndRebuildCopiesUnchangedMembers) {
    WriteFileBytes(Path("a.txt"), QByteArray("first"));
    WriteFileBytes(Path("b.txt"), TextLike(3000));
    TArchive a;
    a.New(Path("r.dat"));
    a.AddFile(dir.path(), QStringLiteral("a.txt"));
    a.AddFile(dir.path(), QStringLiteral("b.txt"));
    a.ProcessChanges();
    WriteFileBytes(Path("a.txt"), QByteArray("second version"));
    // Adding a name already in the table replaces that entry, so the count stays at two. The
    // members are then looked up by name, so the test does not depend on their order.
    a.AddFile(dir.path(), QStringLiteral("a.txt"));
    a.ProcessChanges();
    ASSERT_EQ(a.FAT().Count(), 2);
    TMemoryStream out;
    a.ExtractFileToStream(out, a.FilenameToIndex(QStringLiteral("a.txt")));
    EXPECT_EQ(out.Data(), QByteArray("second version"));
    TMemoryStream other;
    a.ExtractFileToStream(other, a.FilenameToIndex(QStringLiteral("b.txt")));
    EXPECT_EQ(other.Data(), TextLike(3000));
}

TEST_F(ArchiveTest, AddFileStreamAndSaveReplacesItsOwnMemberOnly) {
    WriteFileBytes(Path("pending.txt"), QByteArray("from the file"));
    TArchive a;
    a.New(Path("s.dat"));
    TMemoryStream first(QByteArray("one"));
    a.AddFileStreamAndSave(dir.path(), QStringLiteral("doc.xml"), first);
    a.AddFile(dir.path(), QStringLiteral("pending.txt"));
    TMemoryStream second(QByteArray("two, longer"));
    // The whole stream must be stored wherever it stands; reading on from 5 would give only
    // "longer".
    second.SetPosition(5);
    a.AddFileStreamAndSave(dir.path(), QStringLiteral("doc.xml"), second);
    ASSERT_EQ(a.FAT().Count(), 2);
    TMemoryStream doc, pending;
    a.ExtractFileToStream(doc, a.FilenameToIndex(QStringLiteral("doc.xml")));
    a.ExtractFileToStream(pending, a.FilenameToIndex(QStringLiteral("pending.txt")));
    EXPECT_EQ(doc.Data(), QByteArray("two, longer"));
    EXPECT_EQ(pending.Data(), QByteArray("from the file"));
}

TEST_F(ArchiveTest, FailedOrCancelledRebuildKeepsTheOldFile) {
    WriteFileBytes(Path("a.txt"), QByteArray("kept"));
    TArchive a;
    a.New(Path("k.dat"));
    a.AddFile(dir.path(), QStringLiteral("a.txt"));
    a.ProcessChanges();
    const QByteArray before = FileBytes(Path("k.dat"));

    WriteFileBytes(Path("gone.txt"), QByteArray("x"));
    a.AddFile(dir.path(), QStringLiteral("gone.txt"));
    // AddFile only queues the member. Its contents are read during ProcessChanges, so removing the
    // file in between makes the rebuild fail.
    QFile::remove(Path("gone.txt"));
    EXPECT_THROW(a.ProcessChanges(), EStreamError);
    EXPECT_EQ(FileBytes(Path("k.dat")), before);
    EXPECT_FALSE(QFileInfo::exists(Path("k.$T$")));
    TMemoryStream out;
    a.ExtractFileToStream(out, 0);  // the object still reads the old file
    EXPECT_EQ(out.Data(), QByteArray("kept"));

    // There is no second AddFile: the addition is still queued after the failure, and putting the
    // source back lets the same rebuild start again.
    WriteFileBytes(Path("gone.txt"), QByteArray("x"));
    int calls = 0;
    // The cancel request must take effect before a second progress report, so the handler runs
    // exactly once.
    a.SetOnProgress([&](int nr, int, const QString&) {
        ++calls;
        if (nr == 0)
            a.CancelCurrentOperation();
    });
    EXPECT_THROW(a.ProcessChanges(), EAbort);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FileBytes(Path("k.dat")), before);
}

TEST_F(ArchiveTest, UnknownModeRaisesAtExtractionAndIsCopiedWhenNotPending) {
    const QByteArray entry = Wide("m.bin") + Wide("") + Int(3) + Int(48) + Int(3) + Hex("07");
    WriteFileBytes(Path("seven.dat"), OneMemberImage(entry, QByteArray("abc")));
    WriteFileBytes(Path("x.txt"), QByteArray("x"));
    TArchive a;
    // A mode without a compressor does not stop the archive from opening, so its other members
    // stay reachable; the error waits until this member is decoded.
    a.Open(Path("seven.dat"));
    TMemoryStream out;
    try {
        a.ExtractFileToStream(out, 0);
        FAIL();
    } catch (const EArchiveError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unknown compression type."));
    }
    // Rebuilding around this member works only because its stored bytes are copied over. Decoding
    // and compressing it again would raise the error above.
    a.AddFile(dir.path(), QStringLiteral("x.txt"));
    a.ProcessChanges();
    ASSERT_EQ(a.FAT().Count(), 2);
    EXPECT_EQ(a.FAT().GetFATEntry(0)->FCompressMode, 7);
}

TEST_F(ArchiveTest, DamagedTablesGiveArchiveErrors) {
    // The entry is 14 + 4 + 12 + 1 = 31 bytes, so the payload stands at 17 + 31 = 48.
    const QByteArray good = Wide("m.bin") + Wide("") + Int(3) + Int(48) + Int(3) + Hex("00");
    struct Case {
        const char* what;
        QByteArray image;
    };
    {
        TMemoryStream s(OneMemberImage(good, QByteArray("abc")));
        TArchive a;
        ASSERT_NO_THROW(a.OpenFromStream(s));  // the undamaged image opens
    }
    QByteArray hugeCount = OneMemberImage(good, QByteArray("abc"));
    hugeCount.replace(29, 4, Int(0x7fffffff));
    QByteArray negativeCount = OneMemberImage(good, QByteArray("abc"));
    negativeCount.replace(29, 4, Int(-1));
    // The three payload bytes end at 51, so a stored size of 9 from 48 would reach 57, and
    // position 3 lies before the table's end at 48. With mode 0 both sizes must agree. Cutting
    // three bytes off the entry removes its mode and half of its last number.
    const Case cases[] = {
        {"string longer than the file", OneMemberImage(Int(0x40000000) + QByteArray("ab"), QByteArray())},
        {"negative string length", OneMemberImage(Int(-2) + Wide("") + Int(0) + Int(48) + Int(0) + Hex("00"), QByteArray())},
        {"member past the end", OneMemberImage(Wide("m.bin") + Wide("") + Int(3) + Int(48) + Int(9) + Hex("00"), QByteArray("abc"))},
        {"position inside the table", OneMemberImage(Wide("m.bin") + Wide("") + Int(3) + Int(3) + Int(3) + Hex("00"), QByteArray("abc"))},
        {"negative size", OneMemberImage(Wide("m.bin") + Wide("") + Int(-3) + Int(48) + Int(3) + Hex("00"), QByteArray("abc"))},
        {"store with other sizes", OneMemberImage(Wide("m.bin") + Wide("") + Int(2) + Int(48) + Int(3) + Hex("00"), QByteArray("abc"))},
        {"zlib member under 8 bytes", OneMemberImage(Wide("m.bin") + Wide("") + Int(3) + Int(48) + Int(3) + Hex("03"), QByteArray("abc"))},
        {"entry cut off", OneMemberImage(good.left(good.size() - 3), QByteArray())},
        {"entry count beyond the bytes", hugeCount},
        {"negative entry count", negativeCount},
    };
    for (const auto& c : cases) {
        WriteFileBytes(Path("bad.dat"), c.image);
        TArchive a;
        // The base class is expected, so each case may end in whichever error of the family fits.
        // After the failure the object must hold no file.
        EXPECT_THROW(a.Open(Path("bad.dat")), EArchiveLibraryError) << c.what;
        EXPECT_EQ(a.State(), TArchiveState::asNoFileLoaded);
    }
    // The table is intact here; only the length is wrong, 72 bytes in the file against 67 in its
    // header.
    QByteArray wrongSize = OneMemberImage(good, QByteArray("abc"));
    wrongSize.append("extra");
    WriteFileBytes(Path("bad.dat"), wrongSize);
    TArchive a;
    EXPECT_THROW(a.Open(Path("bad.dat")), EArchiveError);
}

TEST_F(ArchiveTest, PartHeaderIsCheckedAgainstTheFilesBeforeTheTableIsRead) {
    // A name claiming a gigabyte of characters, in a file whose part header claims far more bytes
    // than there are: the table's lengths are bounded by the size the header gives, so the header
    // must be checked against the files first.
    const QByteArray table = OneMemberImage(Int(0x20000000) + QByteArray("ab"), QByteArray()).mid(16);
    struct Case {
        const char* what;
        QByteArray partHeader;
        const char* message;
    };
    const Case cases[] = {
        {"one file", Hex("64000000ffffffff00000000") + Int(0x7fffff00),
         "Archive Corrupt, the file size does not match its header."},
        {"split", Hex("6400000064000000") + Int(0x01000000) + Int(100), "part.1"},
    };
    for (const auto& c : cases) {
        // Padding brings the file to the 100 bytes the split header gives for it, so the complaint
        // must be about the next part, part.1. In the other case 100 bytes stand against a claimed
        // 0x7fffff00.
        WriteFileBytes(Path("part.dat"), (c.partHeader + table).leftJustified(100, '\0'));
        TArchive a;
        try {
            a.Open(Path("part.dat"));
            ADD_FAILURE() << c.what;
        } catch (const EArchiveError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.message))) << e.Message().toStdString();
        }
    }
}

TEST_F(ArchiveTest, MemberSizeMustMatchTheDecodedBytes) {
    TArchive a;
    a.New(Path("z.dat"));
    TMemoryStream data(TextLike(4000));
    a.AddFileStreamAndSave(dir.path(), QStringLiteral("t.txt"), data);
    a.Close();
    QByteArray image = FileBytes(Path("z.dat"));
    const qsizetype sizeAt = 33 + 4 + 10 + 4;  // after Name "t.txt" and the empty Path
    ASSERT_EQ(image.mid(sizeAt, 4), Int(4000));
    // Open still succeeds, because the two sizes of a compressed member may differ; extraction
    // then finds 4000 decoded bytes against 3999. Under cmStore the archive would already be
    // refused on opening, so this test needs the default mode to compress.
    image.replace(sizeAt, 4, Int(3999));
    WriteFileBytes(Path("z.dat"), image);
    a.Open(Path("z.dat"));
    TMemoryStream out;
    try {
        a.ExtractFileToStream(out, 0);
        FAIL();
    } catch (const ECompressorError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Archive Corrupt, extracted file corrupt"));
    }
}

TEST_F(ArchiveTest, MemberDecodingToMoreThanItsSizeStopsThere) {
    for (int mode : {cmFast, cmGood, cmGZip}) {
        const QByteArray stored = MemberClaimingTenBytes(mode);
        const QByteArray entry = Wide("m.bin") + Wide("") + Int(10) + Int(48) + Int(int32_t(stored.size())) +
                                 QByteArray(1, char(mode));
        WriteFileBytes(Path("big.dat"), OneMemberImage(entry, stored));
        TArchive a;
        a.Open(Path("big.dat"));
        TCountingStream counted;
        try {
            a.ExtractFileToStream(counted, 0);
            ADD_FAILURE() << mode;
        } catch (const ECompressorError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Archive Corrupt, extracted file corrupt"));
        }
        // The limit must act while decoding. A check of the total at the end would raise the same
        // error, but by then more than ten bytes would have been written.
        EXPECT_LE(counted.Written(), 10) << mode;
        EXPECT_THROW(a.ExtractFile(Path("out"), 0), ECompressorError) << mode;
        EXPECT_FALSE(QFileInfo::exists(Path("out/m.bin"))) << mode;
        // A file the member would replace stays as it was, with nothing left beside it.
        WriteFileBytes(Path("out/m.bin"), "kept");
        EXPECT_THROW(a.ExtractFile(Path("out"), 0), ECompressorError) << mode;
        EXPECT_EQ(FileBytes(Path("out/m.bin")), "kept") << mode;
        // Hidden files are counted too, so a leftover work file with a dot name would show up
        // beside m.bin.
        EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden).size(), 1) << mode;
        QFile::remove(Path("out/m.bin"));
    }
}

TEST_F(ArchiveTest, SplitArchiveWhoseTableRunsIntoLaterParts) {
    // Parts of 64 bytes hold 48 data bytes in part 0; the table takes 95, so its second write
    // runs through part 1 into part 2, which already hold member bytes.
    const std::vector<std::pair<QString, QByteArray>> members = {{"first.txt", TextLike(300, 1)},
                                                                 {"second.txt", TextLike(2000, 2)}};
    WriteSplitArchive(Path("split.dat"), 64, members);
    TArchive a;
    a.Open(Path("split.dat"));
    EXPECT_GT(a.NrArchiveFiles(), 3);
    // The first member is stored and the second is gzip, so both kinds of reading have to cross
    // part boundaries.
    for (int i = 0; i < 2; ++i) {
        TMemoryStream out;
        a.ExtractFileToStream(out, i);
        EXPECT_EQ(out.Data(), members[size_t(i)].second) << i;
    }
}

TEST_F(ArchiveTest, SplitArchiveWithAMissingPartIsRefusedAtOpen) {
    WriteSplitArchive(Path("split.dat"), 100, {{"first.txt", TextLike(300, 1)}, {"second.txt", TextLike(800, 2)}});
    QDir(dir.path()).mkpath("elsewhere");
    // The part is moved and not deleted, because a handler below points to its new folder.
    ASSERT_TRUE(QFile::rename(Path("split.2"), Path("elsewhere/split.2")));
    {
        TArchive a;
        try {
            a.Open(Path("split.dat"));
            FAIL();
        } catch (const EArchiveError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("split.2"))) << e.Message().toStdString();
        }
        EXPECT_EQ(a.State(), TArchiveState::asNoFileLoaded);
    }
    struct Case {
        const char* what;
        bool supplies;
    };
    for (const Case c : {Case{"handler cancels", false}, Case{"handler finds the part", true}}) {
        TArchive a;
        int asked = 0;
        // The handler answers through its reference arguments: a changed folder says where to
        // look, and daCancel gives up. The number counts from one, so split.dat is 1, split.1 is 2
        // and split.2 is 3.
        a.SetOnDiskChange([&](QString& folder, const QString& file, TDiskAction& action, int nr) {
            ++asked;
            EXPECT_EQ(file, QStringLiteral("split.2"));
            EXPECT_EQ(nr, 3);
            if (c.supplies)
                folder = Path("elsewhere");
            else
                action = TDiskAction::daCancel;
        });
        if (!c.supplies) {
            EXPECT_THROW(a.Open(Path("split.dat")), EArchiveError) << c.what;
            continue;
        }
        a.Open(Path("split.dat"));
        TMemoryStream out;
        a.ExtractFileToStream(out, 1);
        EXPECT_EQ(out.Data(), TextLike(800, 2));
        EXPECT_EQ(asked, 1) << c.what;  // the part found once is used from where it was found
    }
}

TEST_F(ArchiveTest, ExtractFileRefusesPathsOutsideTheTarget) {
    // Each pair is a path, then a name. Slash and backslash both count as separators, and the
    // rules apply to the name as well as to the path.
    const QString unsafe[][2] = {{"..", "x.txt"},      {"a\\..\\..", "x.txt"}, {"\\etc", "x.txt"}, {"/tmp", "x.txt"},
                                 {"C:\\temp", "x.txt"}, {"", "..\\x.txt"},      {"", "a/../../x.txt"},
                                 {"", QString("x") + QChar(0) + "y"},          {"", ".."}};
    QDir(dir.path()).mkpath("target");
    for (const auto& c : unsafe) {
        const QByteArray entry = Wide(c[1]) + Wide(c[0]) + Int(1) + Int(0) + Int(1) + Hex("00");
        QByteArray image = OneMemberImage(entry, QByteArray("Z"));
        // The position depends on the lengths of the strings, so it is patched in afterwards. For
        // ".." and "x.txt" the image has 69 bytes: the payload is at 69 - 17 = 52, and the
        // position field at 69 - 10 = 59.
        const int32_t position = static_cast<int32_t>(image.size() - 1 - 16);
        image.replace(image.size() - 1 - 1 - 4 - 4, 4, Int(position));
        TMemoryStream s(image);
        TArchive a;
        // Opening accepts such names, and the refusal comes at extraction. Reading from memory
        // also leaves no file in the directory, which the last check relies on.
        a.OpenFromStream(s);
        EXPECT_THROW(a.ExtractFile(Path("target"), 0), EArchiveError) << c[0].toStdString() << "|" << c[1].toStdString();
    }
    EXPECT_EQ(QDir(Path("target")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    // A name such as "..\x.txt" would land here, one level above the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

TEST(ArchivePaths, BackslashHelpersAndListing) {
    EXPECT_EQ(AddTrailingBackslash(""), QString());
    EXPECT_EQ(AddTrailingBackslash("a"), QStringLiteral("a\\"));
    EXPECT_EQ(RemoveLeadingBackslash("\\a"), QStringLiteral("a"));
    EXPECT_EQ(RemoveTrailingBackslash("ab\\"), QStringLiteral("ab"));
    // A backslash is removed only when enough is left before it. A drive root keeps its own, since
    // C: alone means the current folder of that drive.
    EXPECT_EQ(RemoveTrailingBackslash("a\\"), QStringLiteral("a\\"));
    EXPECT_EQ(RemoveTrailingBackslash("C:\\"), QStringLiteral("C:\\"));
    EXPECT_EQ(TArchiveFAT::DisplayHeader1().size(), 69);
    EXPECT_EQ(TArchiveFAT::DisplayHeader2(), QString(70, '-'));
    TArchiveFATEntry e;
    e.FName = "data.bin";
    e.FPath = "sub";
    e.FSize = 40;
    e.FSizeInArchive = 23;  // exactly 57.5 %
    e.FPosition = 54;
    e.FCompressMode = cmGZip;
    // The columns are 13 for the name, 15 for the path, 8 for the mode, three numbers of 9 and 6
    // for the percentage, 69 in all, as wide as the first header line.
    EXPECT_EQ(e.AsString(), QStringLiteral("DATA.BIN") + QString(5, ' ') + "SUB" + QString(12, ' ') + " Unknown" +
                                "       54" + "       40" + "       23" + "   58%");
    // Rounding 57.5 to 58 fits half-up as well as half-to-even; only this second value, 21 / 40,
    // tells them apart.
    e.FSizeInArchive = 21;  // 52.5 % goes to the even 52
    EXPECT_TRUE(e.AsString().endsWith(QStringLiteral("   52%")));
}
