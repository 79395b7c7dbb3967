// Opening a tournament file reads every page of it once: the check the main window runs before it closes
// the open tournament is not run a second time by the open that follows, unless the file changed in
// between. SQLite's own statement trace, set on every connection this process opens, counts the checks.
#include "shell/tournament_file_store.h"

#include "base/message_sink.h"
#include "database/data_module.h"
#include "model/core/tournament.h"
#include "platform/sqlite_database.h"
#include "test_support/full_disk.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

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
    Store.SetSettingMemo(QStringLiteral("Large"), QStringList(400, QString(500, QLatin1Char('l'))));
    const QStringList late(40, QString(400, QLatin1Char('n')));
    // Room for the log's frames of the next commit, none for the file to grow by them.
    test_support::TFullDisk full(static_cast<rlim_t>(QFileInfo(Cup).size()));
    ASSERT_TRUE(full.Full());
    EXPECT_NO_THROW(Store.SetSettingMemo(QStringLiteral("Late"), late));
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_TRUE(sink.Messages[0].startsWith(QStringLiteral("The disk holding the tournament file %1 is full: ").arg(cup)))
        << sink.Messages[0].toStdString();
    EXPECT_TRUE(sink.Messages[0].contains(QStringLiteral("brought up to date"))) << sink.Messages[0].toStdString();
    EXPECT_TRUE(sink.Messages[0].contains(cup + QStringLiteral("-wal"))) << sink.Messages[0].toStdString();
    EXPECT_EQ(Store.SettingMemo(QStringLiteral("Late")), late);
    Store.Close();
    full.Free();
    ASSERT_EQ(sink.Messages.size(), 2);
    EXPECT_TRUE(sink.Messages[1].startsWith(QStringLiteral("The disk holding the tournament file %1 is full: ").arg(cup)))
        << sink.Messages[1].toStdString();
    EXPECT_TRUE(QFile::exists(Cup + QStringLiteral("-wal")));
    Store.Open(Cup, Tournament);
    EXPECT_EQ(Store.SettingMemo(QStringLiteral("Late")), late);
}

}  // namespace
