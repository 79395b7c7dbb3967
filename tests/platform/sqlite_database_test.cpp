/*
 * Exercises the SQLite wrapper against real files: binding and reading values, errors, nested
 * transactions, closing, and writes the disk refuses. The fixture gives each of its tests a new
 * database with one table, and Count reads back what a transaction left there. The last two plain
 * tests bring their own database, one over a file that is no database, one over a disk made full
 * or failing on demand. In that last test the order of the writes matters, as each error is
 * checked against the failures before it.
 */
#include "platform/sqlite_database.h"

#include "test_support/failing_disk.h"
#include "test_support/file_bytes.h"
#include "test_support/full_disk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <iterator>
#include <optional>

using namespace orvane;

namespace {

class SqliteDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        // With true the file is created; with false, as the error test shows, a missing file is an
        // error and stays missing.
        FDb.Open(FDir.filePath("t.bkw"), true);
        FDb.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, amount REAL, data BLOB)");
    }
    int Count() {
        // A count without grouping yields exactly one row, even for an empty table, so the result
        // of Step needs no check.
        auto q = FDb.Prepare("SELECT count(*) FROM t");
        q.Step();
        return static_cast<int>(q.ColumnInt(0));
    }
    // Declared before the database and so destroyed after it: the connection is gone before the
    // folder is removed.
    QTemporaryDir FDir;
    TSqliteDatabase FDb;
};

TEST_F(SqliteDatabase, NamedParametersRoundTripEveryValueKind) {
    auto insert = FDb.Prepare("INSERT INTO t (name, amount, data) VALUES (@name, @amount, @data)");
    // A value that looks like SQL stays a value.
    insert.BindText("@name", QStringLiteral("x'); DROP TABLE t; --\u00e9"));
    insert.BindFloat("@amount", -1.25);
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    insert.BindBlob("@data", QByteArray("\0\1\2", 3));
    insert.Execute();
    EXPECT_EQ(FDb.LastInsertRowId(), 1);
    // SQLite takes new values for a statement that has run only after a reset.
    insert.Reset();
    insert.BindNull("@name");
    insert.BindFloat("@amount", 0);
    insert.BindBlob("@data", QByteArray());
    insert.Execute();
    EXPECT_EQ(FDb.LastInsertRowId(), 2);

    auto q = FDb.Prepare("SELECT name, amount, data FROM t ORDER BY id");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.ColumnText(0), QStringLiteral("x'); DROP TABLE t; --\u00e9"));
    EXPECT_EQ(q.ColumnFloat(1), -1.25);
    EXPECT_EQ(q.ColumnBlob(2), QByteArray("\0\1\2", 3));
    ASSERT_TRUE(q.Step());
    EXPECT_TRUE(q.IsNull(0));
    EXPECT_EQ(q.ColumnType(2), TSqliteType::stBlob);  // an empty blob is not null
    EXPECT_FALSE(q.Step());
}

TEST_F(SqliteDatabase, ErrorsThrowWithTheLibrarysMessage) {
    EXPECT_THROW(FDb.Prepare("SELECT nothing FROM nowhere"), ESqliteError);
    auto q = FDb.Prepare("SELECT @a");
    // A name the statement does not contain is an error rather than being ignored.
    EXPECT_THROW(q.BindInt("@b", 1), ESqliteError);
    TSqliteDatabase closed;
    EXPECT_THROW(closed.Prepare("SELECT 1"), ESqliteError);
    EXPECT_THROW(closed.Open(FDir.filePath("missing.bkw"), false), ESqliteError);
    EXPECT_FALSE(QFile::exists(FDir.filePath("missing.bkw")));
}

TEST_F(SqliteDatabase, TransactionGuardRollsBackUnlessCommitted) {
    {
        // The scope ends without Commit, so the guard's destructor undoes the insert.
        TSqliteTransaction t(FDb);
        FDb.Execute("INSERT INTO t (name) VALUES ('a')");
    }
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(FDb.InTransaction());
    {
        TSqliteTransaction t(FDb);
        FDb.Execute("INSERT INTO t (name) VALUES ('a')");
        t.Commit();
    }
    EXPECT_EQ(Count(), 1);
    try {
        TSqliteTransaction t(FDb);
        FDb.Execute("INSERT INTO t (name) VALUES ('b')");
        // Unwinding destroys the guard before the handler is entered, so row b is already gone
        // there and the count stays at 1.
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Count(), 1);
}

TEST_F(SqliteDatabase, AnInnerTransactionIsPartOfTheOuterOne) {
    {
        TSqliteTransaction outer(FDb);
        FDb.Execute("INSERT INTO t (name) VALUES ('kept')");
        {
            // SQLite refuses a BEGIN within a transaction, so the inner guard has to undo its own
            // work without ending the outer one.
            TSqliteTransaction inner(FDb);
            FDb.Execute("INSERT INTO t (name) VALUES ('undone')");
        }
        EXPECT_TRUE(FDb.InTransaction()) << "the inner rollback leaves the outer transaction open";
        EXPECT_EQ(Count(), 1);
        {
            TSqliteTransaction inner(FDb);
            FDb.Execute("INSERT INTO t (name) VALUES ('inner')");
            inner.Commit();
        }
        // The rows are now 'kept' and 'inner'; 'undone' went with the first inner guard.
        EXPECT_EQ(Count(), 2);
    }
    EXPECT_EQ(Count(), 0) << "the outer rollback takes the committed inner work with it";
    EXPECT_FALSE(FDb.InTransaction());
}

TEST(SqliteDatabaseFile, NotADatabaseFailsOnFirstUse) {
    QTemporaryDir dir;
    const QString name = dir.filePath("text.bkw");
    ASSERT_TRUE(test_support::WriteFileBytes(name, QByteArray(4096, 'x')));
    TSqliteDatabase db;
    // SQLite does not read the header on opening, so Open succeeds and the error comes from
    // Prepare, which needs the schema.
    db.Open(name, false);
    try {
        db.Prepare("SELECT * FROM sqlite_master");
        FAIL() << "expected an error";
    } catch (const ESqliteError& e) {
        EXPECT_EQ(e.Code(), 26);  // SQLITE_NOTADB
    }
}

// Closing lets the file go at once, statements still alive included: they are empty afterwards, and a
// connection that held the file alone no longer keeps another out.
TEST_F(SqliteDatabase, CloseFinalizesLiveStatementsAndLetsTheFileGo) {
    // In exclusive mode the lock taken by the insert is kept after its commit, until the
    // connection closes.
    FDb.Execute("PRAGMA locking_mode=EXCLUSIVE; INSERT INTO t (name) VALUES ('a');");
    auto q = FDb.Prepare("SELECT name FROM t");
    ASSERT_TRUE(q.Step());
    // The database must still reach the statement after it has moved to another object, or closing
    // would leave it alive.
    TSqliteStatement moved = std::move(q);
    FDb.Close();
    EXPECT_FALSE(moved.IsValid());
    EXPECT_FALSE(q.IsValid());
    TSqliteDatabase other;
    other.Open(FDir.filePath("t.bkw"), false);
    auto count = other.Prepare("SELECT count(*) FROM t");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.ColumnInt(0), 1);
}

// Each write the disk refuses is told as what the disk did this time, full or failing, whatever it did
// before: SQLite keeps the system's error of an earlier failure where it does not update its own.
TEST(SqliteDatabaseDisk, EachRefusedWriteIsToldAsWhatTheDiskDidThisTime) {
    ASSERT_TRUE(test_support::TFailingDisk::InstallLayer());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSqliteDatabase db;
    db.Open(dir.filePath(QStringLiteral("t.bkw")), true);
    // Exclusive locking comes before WAL mode so that SQLite keeps the log's index in memory
    // instead of a shared memory file.
    db.Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; CREATE TABLE t (data BLOB)");
    // A row larger than the room either disk leaves, in a commit of its own.
    const auto refusedInsert = [&db](const std::function<void(const std::function<void()>&)>& disk) {
        // Stays empty when the insert goes through, which the loop below reports as a failure.
        std::optional<ESqliteError> refused;
        disk([&] {
            try {
                auto q = db.Prepare(QStringLiteral("INSERT INTO t (data) VALUES (zeroblob(20000))"));
                q.Execute();
            } catch (const ESqliteError& e) {
                refused = e;
            }
        });
        return refused;
    };
    const auto full = [](const std::function<void()>& write) {
        // The disk is full only while this object lives, so each write gets its own condition. If
        // it cannot be set up, the assertion returns before the write and the caller finds no
        // error.
        test_support::TFullDisk disk;
        ASSERT_TRUE(disk.Full());
        write();
    };
    const auto failing = [](const std::function<void()>& write) {
        test_support::TFailingDisk disk;
        ASSERT_TRUE(disk.Failing());
        write();
    };
    // Counting the checkpoint on a full disk before it, this sequence covers every change: full to
    // failing, failing to failing, failing to full, and full to full.
    const struct {
        const char* Disk;
        bool Full;
    } sequence[] = {{"failing", false}, {"failing", false}, {"full", true}, {"full", true}, {"failing", false}};
    // First the log written into the file itself on a full disk: the file keeps that failure's error.
    db.Execute("INSERT INTO t (data) VALUES (zeroblob(20000))");
    // The row just inserted is still in the log; the checkpoint has to copy it into the database
    // file, which has no room to grow.
    const std::optional<ESqliteError> checkpoint = [&]() -> std::optional<ESqliteError> {
        test_support::TFullDisk disk;
        try {
            db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (const ESqliteError& e) {
            return e;
        }
        return std::nullopt;
    }();
    ASSERT_TRUE(checkpoint.has_value()) << "the file took the log";
    EXPECT_TRUE(checkpoint->DiskFull()) << checkpoint->what();
    for (size_t i = 0; i < std::size(sequence); ++i) {
        SCOPED_TRACE(testing::Message() << i << ": " << sequence[i].Disk);
        // Neither lambda captures anything, so both convert to one function pointer type; with a
        // capture in either, this choice would not compile.
        const std::optional<ESqliteError> e = refusedInsert(sequence[i].Full ? full : failing);
        ASSERT_TRUE(e.has_value()) << "the write went through";
        EXPECT_EQ(e->DiskFull(), sequence[i].Full) << e->what() << ", system error " << e->SystemError();
        // Exactly one of the two kinds must be reported: a full disk is not an input/output error,
        // nor the reverse.
        EXPECT_EQ(e->InputOutput(), !sequence[i].Full) << e->what();
    }
    // With room again the write goes through.
    auto q = db.Prepare(QStringLiteral("INSERT INTO t (data) VALUES (zeroblob(20000))"));
    // Six refused writes must not have left the connection unusable.
    EXPECT_NO_THROW(q.Execute());
}

}  // namespace
