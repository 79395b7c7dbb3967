#include "platform/durable_file.h"

#include "test_support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvane {
namespace {

class DurableFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FTarget = FDir.filePath("tournament.txt");
        ASSERT_TRUE(test_support::WriteFileBytes(FTarget, "the old contents"));
        ASSERT_TRUE(QFile::setPermissions(FTarget, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    }

    // Every file in the folder, the hidden ones among them: a write leaves nothing but its target.
    QStringList Files() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir FDir;
    QString FTarget;
};

TEST_F(DurableFile, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBeside) {
    QString error;
    ASSERT_TRUE(WriteFileDurably(FTarget, [](QIODevice& f) { return f.write("the new contents") == 16; }, &error))
        << error.toStdString();
    EXPECT_EQ(test_support::FileBytes(FTarget), "the new contents");
    EXPECT_EQ(QFile(FTarget).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                  QFileDevice::ReadGroup);
    EXPECT_EQ(Files(), QStringList{"tournament.txt"});

    // A new file gets the permissions of any file the program makes, not the owner-only ones of the
    // reserved name.
    const QString fresh = FDir.filePath("fresh.txt");
    ASSERT_TRUE(WriteFileDurably(fresh, [](QIODevice& f) { return f.write("x") == 1; }, &error));
    EXPECT_TRUE(QFile(fresh).permissions() & QFileDevice::ReadGroup);
}

// A write that fails halfway, by its own account, by an exception or at the rename, leaves the old file
// as it was and no partial file beside it.
TEST_F(DurableFile, AFailedWriteLeavesTheOldFileAsItWas) {
    QString error;
    EXPECT_FALSE(WriteFileDurably(FTarget, [](QIODevice& f) {
        f.write("half of the new");
        return false;
    }, &error));
    EXPECT_EQ(error, "Cannot write " + FTarget);
    EXPECT_THROW(WriteFileDurably(FTarget, [](QIODevice& f) -> bool {
        f.write("half of the new");
        throw std::runtime_error("the writer gave up");
    }, &error), std::runtime_error);
    EXPECT_EQ(test_support::FileBytes(FTarget), "the old contents");
    EXPECT_EQ(Files(), QStringList{"tournament.txt"});

    // A folder where the file stands cannot be renamed over.
    const QString folder = FDir.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    EXPECT_FALSE(WriteFileDurably(folder, [](QIODevice& f) { return f.write("x") == 1; }, &error));
    EXPECT_EQ(error, "Cannot replace " + folder);
    EXPECT_TRUE(QDir(folder + "/inside").exists());
    EXPECT_EQ(Files(), QStringList{"tournament.txt"});

    EXPECT_FALSE(WriteFileDurably(FDir.filePath("no/such/folder.txt"), [](QIODevice&) { return true; }, &error));
    EXPECT_EQ(error, "Cannot write beside " + FDir.filePath("no/such/folder.txt"));
}

// Writers that write by name (SQLite, libxlsxwriter, the archive) fill the reserved name; a caller's own
// replace runs at the rename, and a replace that refuses leaves the target.
TEST_F(DurableFile, AFileWrittenByNameIsPutInPlaceThroughTheCallersReplace) {
    {
        TFileBeside beside(FTarget, "copy");
        EXPECT_TRUE(beside.Name().startsWith(FDir.filePath(".tournament.txt.copy.")));
        ASSERT_TRUE(test_support::WriteFileBytes(beside.Name(), "written by name"));
        EXPECT_THROW(beside.PutInPlace([](const QString&, const QString& to) {
            throw EDurableWriteError(("held elsewhere: " + to).toStdString());
        }), EDurableWriteError);
        EXPECT_EQ(test_support::FileBytes(FTarget), "the old contents");
    }
    EXPECT_EQ(Files(), QStringList{"tournament.txt"});

    TFileBeside beside(FTarget, "copy");
    ASSERT_TRUE(test_support::WriteFileBytes(beside.Name(), "written by name"));
    QString replaced;
    beside.PutInPlace([&](const QString& from, const QString& to) {
        replaced = to;
        ReplaceFileDurably(from, to);
    });
    EXPECT_EQ(replaced, FTarget);
    EXPECT_EQ(test_support::FileBytes(FTarget), "written by name");
    EXPECT_EQ(Files(), QStringList{"tournament.txt"});
}

}  // namespace
}  // namespace orvane
