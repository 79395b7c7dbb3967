/*
 * Checks how lists and bitmaps are read from the system archive, along with the file copy, file
 * name and phone number helpers. Each SystemArchiveTest builds a fresh archive in a temporary
 * folder and makes that the program folder, so the loaders, which are given only a member's name,
 * find it there. The program folder and the country code outlive a single test, so whatever sets
 * one clears it again at the end.
 */
#include "archive/archive.h"
#include "archive/archive_errors.h"
#include "archive/file_names.h"
#include "archive/file_stream.h"
#include "archive/phone_numbers.h"
#include "archive/program_folder.h"
#include "archive/system_files.h"
#include "test_helpers.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// A system archive of the test's own in a temporary program folder.
class SystemArchiveTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        SetProgramFolder(dir.path());
        QDir(dir.path()).mkpath("src/mail");
        WriteFileBytes(dir.filePath("src/mail/bk_mail.htm"), QByteArray("\xEF\xBB\xBF<p>caf\xC3\xA9</p>\r\nline 2\nline 3\r\n"));
        WriteFileBytes(dir.filePath("src/list.txt"), QByteArray("caf\xE9\rzwei"));
        WriteFileBytes(dir.filePath("src/busy.bmp"), QByteArray("BMpicture"));
        TArchive a;
        a.New(SystemArchiveName());
        a.AddFile(dir.filePath("src"), QStringLiteral("mail/bk_mail.htm"));
        a.AddFile(dir.filePath("src"), QStringLiteral("list.txt"));
        a.SetCompressMode(cmStore);
        a.AddFile(dir.filePath("src"), QStringLiteral("busy.bmp"));
        a.ProcessChanges();
    }
    // Runs before dir removes its folder, so the program folder does not go on naming a deleted
    // one.
    void TearDown() override { SetProgramFolder(QString()); }
};

}  // namespace

TEST_F(SystemArchiveTest, ListsAndBitmapsComeFromTheProgramFolder) {
    EXPECT_TRUE(SystemArchiveName().endsWith("/BKWSYS.DAT"));
    // The stale entry shows that a load replaces the list. The member is found despite upper case
    // and a backslash, its UTF-8 mark stays out of the first line, and the final line end adds no
    // empty fourth line.
    QStringList list{"old"};
    LoadSystemList(list, QStringLiteral("MAIL\\BK_MAIL.HTM"));
    EXPECT_EQ(list, QStringList({QStringLiteral("<p>caf\u00e9</p>"), "line 2", "line 3"}));
    LoadSystemList(list, QStringLiteral("list.txt"));  // no mark: the ANSI code page
    EXPECT_EQ(list, QStringList({QStringLiteral("caf\u00e9"), "zwei"}));
    // An absent member empties the target without raising, unlike an absent archive.
    LoadSystemList(list, QStringLiteral("missing.txt"));
    EXPECT_TRUE(list.isEmpty());
    QByteArray bytes("x");
    LoadSystemBitmap(bytes, QStringLiteral("busy.bmp"));
    EXPECT_EQ(bytes, QByteArray("BMpicture"));
    LoadSystemBitmap(bytes, QStringLiteral("nothing.bmp"));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(CheckArchive(SystemArchiveName()));
}

TEST_F(SystemArchiveTest, MissingSystemArchiveRaises) {
    QFile::remove(SystemArchiveName());
    QStringList list;
    EXPECT_THROW(LoadSystemList(list, QStringLiteral("list.txt")), EStreamError);
}

TEST_F(SystemArchiveTest, CheckArchiveFindsASizeThatDiffers) {
    QByteArray image = FileBytes(SystemArchiveName());
    // The first member's Size follows its Name "bk_mail.htm" and its Path "mail".
    const qsizetype at = 33 + 4 + 22 + 4 + 8;
    // The page from SetUp is 32 bytes, its three-byte mark included. If offset 71 no longer holds
    // the Size, the test stops here instead of altering another field.
    ASSERT_EQ(Int32At(image, at), 32);
    image[at] = 33;
    WriteFileBytes(dir.filePath("bad.dat"), image);
    EXPECT_FALSE(CheckArchive(dir.filePath("bad.dat")));
}

TEST(SystemFiles, CopyFileStreamCopiesAndEmptiesTheDestination) {
    QTemporaryDir dir;
    WriteFileBytes(dir.filePath("a"), TextLike(3 * 1024 * 1024 + 5));
    // Longer than the source, so old bytes left past its end would show.
    WriteFileBytes(dir.filePath("b"), RandomBytes(5 * 1024 * 1024));
    CopyFileStream(dir.filePath("a"), dir.filePath("b"));
    EXPECT_EQ(FileBytes(dir.filePath("b")), TextLike(3 * 1024 * 1024 + 5));
    EXPECT_THROW(CopyFileStream(dir.filePath("none"), dir.filePath("c")), EFOpenError);
}

TEST(SystemFiles, CleanFileName) {
    // A name made up only of removed characters leaves the bare folder; ? and : are kept.
    const char* cases[][2] = {{"/data/my<file>.txt", "/data/myfile.txt"},
                              {"/data/\"'*;<=>\\|", "/data/"},
                              {"/a:b/why?:x.txt", "/a:b/why?:x.txt"},
                              {"plain.txt", "plain.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(CleanFileName(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
    EXPECT_EQ(CleanFileName(QStringLiteral("/x/\u0416*.txt")), QStringLiteral("/x/\u0416.txt"));
}

// With country code 31, a single leading 0 becomes 0031, so 020-1234567 gives 0031201234567. A
// leading + becomes 00 and the (0) after a country code is dropped; a number starting with 00
// keeps its own country, and a lone 0 stays.
TEST(SystemFiles, NormalizePhoneNumber) {
    SetCountryCode(QStringLiteral("31"));
    const char* cases[][2] = {{"+31 (0)20 1234567", "0031201234567"},
                              {"020-1234567", "0031201234567"},
                              {"0044 20 7946 0000", "00442079460000"},
                              {"0", "0"},
                              {"   ", ""},
                              {"(0)20 1234", "0031201234"},
                              {"\t06 12 34 56 78\r\n", "0031612345678"}};
    for (const auto& c : cases)
        EXPECT_EQ(NormalizePhoneNumber(QString::fromLatin1(c[0])), QString::fromLatin1(c[1])) << c[0];
    SetCountryCode(QString());
}
