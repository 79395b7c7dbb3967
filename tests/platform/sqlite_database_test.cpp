#include "platform/sqlite_database.h"

#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace orvane;

namespace {

class SqliteDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FDb.Open(FDir.filePath("t.bkw"), true);
        FDb.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, amount REAL, data BLOB)");
    }
    int Count() {
        auto q = FDb.Prepare("SELECT count(*) FROM t");
        q.Step();
        return static_cast<int>(q.ColumnInt(0));
    }
    QTemporaryDir FDir;
    TSqliteDatabase FDb;
};

TEST_F(SqliteDatabase, NamedParametersRoundTripEveryValueKind) {
    auto insert = FDb.Prepare("INSERT INTO t (name, amount, data) VALUES (@name, @amount, @data)");
    // A value that looks like SQL stays a value.
    insert.BindText("@name", QStringLiteral("x'); DROP TABLE t; --\u00e9"));
    insert.BindFloat("@amount", -1.25);
    insert.BindBlob("@data", QByteArray("\0\1\2", 3));
    insert.Execute();
    EXPECT_EQ(FDb.LastInsertRowId(), 1);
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
    EXPECT_THROW(q.BindInt("@b", 1), ESqliteError);
    TSqliteDatabase closed;
    EXPECT_THROW(closed.Prepare("SELECT 1"), ESqliteError);
    EXPECT_THROW(closed.Open(FDir.filePath("missing.bkw"), false), ESqliteError);
    EXPECT_FALSE(QFile::exists(FDir.filePath("missing.bkw")));
}

TEST_F(SqliteDatabase, TransactionGuardRollsBackUnlessCommitted) {
    {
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
    FDb.Execute("PRAGMA locking_mode=EXCLUSIVE; INSERT INTO t (name) VALUES ('a');");
    auto q = FDb.Prepare("SELECT name FROM t");
    ASSERT_TRUE(q.Step());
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

}  // namespace
