// Opening a tournament file reads every page of it once: the check the main window runs before it closes
// the open tournament is not run a second time by the open that follows, unless the file changed in
// between. SQLite's own statement trace, set on every connection this process opens, counts the checks.
#include "shell/tournament_file_store.h"

#include "base/message_sink.h"
#include "database/data_module.h"
#include "model/core/tournament.h"
#include "platform/sqlite_database.h"
#include "test_support/file_bytes.h"
#include "test_support/full_disk.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvane;

namespace {

int QuickChecks = 0;

int CountQuickChecks(unsigned, void*, void* statement, void*) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql && QByteArray(sql).contains("quick_check"))
        ++QuickChecks;
    return 0;
}

int TraceConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, CountQuickChecks, nullptr);
    return SQLITE_OK;
}

// While alive, every connection SQLite opens in this process counts the quick checks it runs.
class TQuickCheckCount {
public:
    TQuickCheckCount() {
        QuickChecks = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(TraceConnection));
    }
    ~TQuickCheckCount() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(TraceConnection)); }
    TQuickCheckCount(const TQuickCheckCount&) = delete;
    TQuickCheckCount& operator=(const TQuickCheckCount&) = delete;
    int Count() const { return QuickChecks; }
};

class TournamentFileStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Tdm::CreateFile(Cup);
    }
    // Another program's write between the check and the open: a long text makes the file grow.
    void WriteElsewhere() const {
        TSqliteDatabase db;
        db.Open(Cup, false);
        auto q = db.Prepare(QStringLiteral("INSERT INTO team (name, memo) VALUES ('Later', @memo)"));
        q.BindText("@memo", QString(200000, QLatin1Char('x')));
        q.Execute();
    }

    QTemporaryDir Dir;
    QString Cup = Dir.filePath(QStringLiteral("cup.bkw"));
    TTournament Tournament;
    TTournamentFileStore Store;
};

TEST_F(TournamentFileStore, ACheckedFileIsReadWholeOnceWhenItIsOpened) {
    TQuickCheckCount checks;
    Store.CheckFile(Cup);
    EXPECT_EQ(checks.Count(), 1);
    Store.Open(Cup, Tournament);
    EXPECT_EQ(checks.Count(), 1);
    EXPECT_EQ(Store.OpenFileName(), QFileInfo(Cup).absoluteFilePath());
}

TEST_F(TournamentFileStore, AFileOpenedWithoutACheckIsCheckedByTheOpen) {
    TQuickCheckCount checks;
    Store.Open(Cup, Tournament);
    EXPECT_EQ(checks.Count(), 1);
}

TEST_F(TournamentFileStore, AFileChangedAfterItsCheckIsCheckedAgainWhenItIsOpened) {
    TQuickCheckCount checks;
    Store.CheckFile(Cup);
    WriteElsewhere();
    Store.Open(Cup, Tournament);
    EXPECT_EQ(checks.Count(), 2);
    // The check counts for one open only: opening it again after closing reads it again.
    Store.Close();
    Store.Open(Cup, Tournament);
    EXPECT_EQ(checks.Count(), 3);
}

// A file refused while its values are read is left as it was, to the byte (its header, with the journal
// mode and the change counter, included), whatever the open would have written had it passed: the log's
// mode, a table the file lacks, a draw numbered at load, the upgrade of an older file. Nothing is left
// beside it either.
TEST_F(TournamentFileStore, AFileRefusedWhileItsValuesAreReadIsNotWritten) {
    struct Case {
        const char* What;
        const char* Journal;  // the file's journal mode
        const char* Sql;      // what the file holds besides the refused value
    };
    const Case cases[] = {
        {"a rollback journal", "DELETE", ""},
        {"the log's mode", "WAL", ""},
        {"a table it lacks", "DELETE", "DROP TABLE note;"},
        {"a draw to number at load", "DELETE",
         "INSERT INTO event (id, name) VALUES (1, 'MS');"
         "INSERT INTO draw (id, event, name, drawtype, drawsize) VALUES (1, 1, 'MS', 0, 4);"
         "INSERT INTO teammatch (draw, planning) VALUES (1, 1001), (1, 1002), (1, 2001);"},
        {"an upgrade from an older version", "DELETE",
         "DELETE FROM Settings WHERE name = 'Version'; INSERT INTO Settings (name, value) VALUES ('Version', '201011');"},
    };
    const QString cup = QFileInfo(Cup).absoluteFilePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (const char* log : {"", "-wal", "-shm", "-journal"})
            QFile::remove(Cup + QLatin1String(log));
        Tdm::CreateFile(Cup);
        {
            TSqliteDatabase db;
            db.Open(Cup, false);
            db.Execute(c.Sql);
            // A value no tournament file holds: an id beyond 32 bits.
            db.Execute("INSERT INTO team (id, name) VALUES (4294967297, 'wraps to 1')");
            db.Execute(QStringLiteral("PRAGMA journal_mode=%1").arg(QLatin1String(c.Journal)).toUtf8().constData());
        }
        const QByteArray before = test_support::FileBytes(Cup);
        ASSERT_EQ(before.at(18), c.Journal == QByteArray("WAL") ? 2 : 1);
        const QStringList beside = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
        try {
            Store.Open(Cup, Tournament);
            FAIL() << "opened";
        } catch (const ETournamentFileError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
                QStringLiteral("The tournament file %1 holds a value the program cannot read and is not opened").arg(cup)))
                << e.what();
        }
        EXPECT_TRUE(Store.OpenFileName().isEmpty());
        EXPECT_EQ(test_support::FileBytes(Cup), before);
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), beside);
    }
}

// A good file opened while its disk is full is told as a full disk, not as a damaged file: the organiser
// must not restore an old backup over good work.
TEST_F(TournamentFileStore, AGoodFileOnAFullDiskIsToldAsAFullDiskNotAsDamaged) {
    const QString cup = QFileInfo(Cup).absoluteFilePath();
    WriteElsewhere();  // a log beside the file that the open must write into it
    {
        TSqliteDatabase db;
        db.Open(Cup, false);
        db.Execute("PRAGMA journal_mode=DELETE");
    }
    test_support::TFullDisk full;
    ASSERT_TRUE(full.Full());
    try {
        Store.Open(Cup, Tournament);
        full.Free();
        FAIL() << "opened on a full disk";
    } catch (const ETournamentFileError& e) {
        full.Free();
        const QString message = QString::fromUtf8(e.what());
        EXPECT_EQ(message, DiskFullMessage(cup));
        EXPECT_FALSE(message.contains(QStringLiteral("damaged"))) << message.toStdString();
    }
    EXPECT_TRUE(Store.OpenFileName().isEmpty());
    // The file is whole: with room again it opens.
    Store.Open(Cup, Tournament);
    EXPECT_EQ(Store.OpenFileName(), cup);
}

// Each commit is written from the log into the file at once; when that write fails (the file must grow
// on a full disk) the change is made all the same (the log holds it): the commit returns, the user is
// told at once that the file is brought up to date once there is room, closing tells that the file alone
// is not whole, and the file with its log keeps the change.
TEST_F(TournamentFileStore, ACheckpointThatFailsIsToldAndTheFileWithItsLogKeepsTheChange) {
    TRecordingMessageSink sink;
    Store.SetMessageSink(&sink);
    Store.Open(Cup, Tournament);
    const QString cup = QFileInfo(Cup).absoluteFilePath();
    // A large change first, so that the log is long enough to take the next commit on the full disk,
    // while the file itself cannot grow.
    Store.Settings().SetMemo(QStringLiteral("Large"), QStringList(400, QString(500, QLatin1Char('l'))));
    const QStringList late(40, QString(400, QLatin1Char('n')));
    // Room for the log's frames of the next commit, none for the file to grow by them.
    test_support::TFullDisk full(static_cast<rlim_t>(QFileInfo(Cup).size()));
    ASSERT_TRUE(full.Full());
    EXPECT_NO_THROW(Store.Settings().SetMemo(QStringLiteral("Late"), late));
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_TRUE(sink.Messages[0].startsWith(QStringLiteral("The disk holding the tournament file %1 is full: ").arg(cup)))
        << sink.Messages[0].toStdString();
    EXPECT_TRUE(sink.Messages[0].contains(QStringLiteral("brought up to date"))) << sink.Messages[0].toStdString();
    EXPECT_TRUE(sink.Messages[0].contains(cup + QStringLiteral("-wal"))) << sink.Messages[0].toStdString();
    EXPECT_EQ(Store.Settings().GetMemo(QStringLiteral("Late")), late);
    Store.Close();
    full.Free();
    ASSERT_EQ(sink.Messages.size(), 2);
    EXPECT_TRUE(sink.Messages[1].startsWith(QStringLiteral("The disk holding the tournament file %1 is full: ").arg(cup)))
        << sink.Messages[1].toStdString();
    EXPECT_TRUE(QFile::exists(Cup + QStringLiteral("-wal")));
    Store.Open(Cup, Tournament);
    EXPECT_EQ(Store.Settings().GetMemo(QStringLiteral("Late")), late);
}

}  // namespace
