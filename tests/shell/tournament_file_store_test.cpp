// Opening a tournament file reads every page of it once: the check the main window runs before it closes
// the open tournament is not run a second time by the open that follows, unless the file changed in
// between. SQLite's own statement trace, set on every connection this process opens, counts the checks.
#include "shell/tournament_file_store.h"

#include "base/message_sink.h"
#include "database/data_module.h"
#include "database/file_upgrade.h"
#include "model/core/tournament.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "test_support/file_bytes.h"
#include "test_support/failing_disk.h"
#include "test_support/full_disk.h"
#include "test_support/held_file.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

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

    // Opens the cup, telling through sink, with a large change first, so that the log is long enough to
    // take the next commit (Late) on a disk that lets no file grow past the cup's size, while the file
    // itself cannot grow by it.
    void OpenWithALongLog(TRecordingMessageSink& sink) {
        Store.SetMessageSink(&sink);
        Store.Open(Cup, Tournament);
        Store.Settings().SetMemo(QStringLiteral("Large"), QStringList(400, QString(500, QLatin1Char('l'))));
    }

    QTemporaryDir Dir;
    QString Cup = Dir.filePath(QStringLiteral("cup.bkw"));
    const QStringList Late = QStringList(40, QString(400, QLatin1Char('n')));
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
    OpenWithALongLog(sink);
    const QString cup = QFileInfo(Cup).absoluteFilePath();
    const QStringList& late = Late;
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

// A failing disk is told as a failing disk where a change is kept only in the log beside the file: what
// the user reads at the change (made, kept in the log) and when the file is closed says what a failing
// disk needs (the disk checked) and nothing of room on a full disk.
TEST_F(TournamentFileStore, AChangeKeptInTheLogOnAFailingDiskSaysToCheckTheDisk) {
    ASSERT_TRUE(test_support::TFailingDisk::InstallLayer());
    TRecordingMessageSink sink;
    OpenWithALongLog(sink);
    const QString cup = QFileInfo(Cup).absoluteFilePath();
    const QStringList& late = Late;
    {
        // Room for the log's frames of the next commit, none for the file to grow by them.
        test_support::TFailingDisk failing(QFileInfo(Cup).size());
        ASSERT_TRUE(failing.Failing());
        EXPECT_NO_THROW(Store.Settings().SetMemo(QStringLiteral("Late"), late));
        Store.Close();
    }
    EXPECT_EQ(sink.Messages,
              QStringList({QStringLiteral("The tournament file %1 cannot be read or written (disk I/O error): your changes are "
                                          "made and kept in %1-wal, the log beside the file; the file itself will be brought "
                                          "up to date with the next change once the disk takes writes again. Until then keep "
                                          "the two files together (the file alone is not whole) and check the disk or the "
                                          "network folder it is on.")
                               .arg(cup),
                           QStringLiteral("The tournament file %1 cannot be read or written (disk I/O error): the last changes "
                                          "are kept in %1-wal, the log beside the file, but could not be written into the "
                                          "file itself. Keep the two files together (the file alone is not whole) and check "
                                          "the disk or the network folder it is on.")
                               .arg(cup)}));
    Store.Open(Cup, Tournament);
    EXPECT_EQ(Store.Settings().GetMemo(QStringLiteral("Late")), late);
}

// Another program that takes the file while the open works on it (here: between two steps of an
// upgrade, and before the copy of the file as it was is put back over a file the load refused) is told
// as the open tells a file held from the start: by the file's name, not in SQLite's words.
TEST_F(TournamentFileStore, AFileAnotherProgramTakesDuringTheOpenIsToldAsHeldByAnotherProgram) {
    std::optional<test_support::THeldInChild> holder;
    const QString cup = QFileInfo(Cup).absoluteFilePath();
    {
        SCOPED_TRACE("taken between two steps of the upgrade");
        // The first step of the upgrade lets another program take the file.
        class TTakenSteps : public TProgramUpgradeSteps {
        public:
            explicit TTakenSteps(std::optional<test_support::THeldInChild>& holder) : FHolder(holder) {}
            void Compact(const QString& fileName) override {
                if (!FHolder)
                    FHolder.emplace(fileName);
            }

        private:
            std::optional<test_support::THeldInChild>& FHolder;
        };
        {
            TSqliteDatabase db;
            db.Open(Cup, false);
            db.Execute("UPDATE Settings SET value = '200801' WHERE name = 'Version'");
        }
        TTournamentFileStore store(std::make_unique<TTakenSteps>(holder));
        try {
            store.Open(Cup, Tournament);
            ADD_FAILURE() << "opened while another program held the file";
        } catch (const ETournamentFileError& e) {
            ASSERT_TRUE(holder && holder->Holding());
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("The tournament file %1 is in use by another program.").arg(cup));
        }
        holder.reset();
    }
    {
        SCOPED_TRACE("taken before the copy is put back");
        const QString harbour = QFileInfo(Dir.filePath(QStringLiteral("harbour.bkw"))).absoluteFilePath();
        Tdm::CreateFile(harbour);
        {
            TSqliteDatabase db;
            db.Open(harbour, false);
            db.Execute("CREATE TRIGGER audit AFTER INSERT ON note BEGIN SELECT 1; END");
            db.Execute("INSERT INTO team (name, OnlineEntrantID) VALUES ('Rovers', 'abc')");
        }
        TRecordingMessageSink sink;  // the trigger's question answered Yes
        Store.SetMessageSink(&sink);
        Store.FPutBackCopy = [&holder](const QString& copy, const QString& fileName) {
            holder.emplace(fileName);
            PutBackUpgradeCopy(copy, fileName);
        };
        try {
            Store.Open(harbour, Tournament);
            ADD_FAILURE() << "a value the program cannot read was let in";
        } catch (const ETournamentFileError& e) {
            ASSERT_TRUE(holder && holder->Holding());
            const QString told = QString::fromUtf8(e.what());
            EXPECT_TRUE(told.endsWith(QStringLiteral("\n\nThe file could not be put back as it was before it was opened. "
                                                     "%1 %2 now holds what the opening changed in it; the file as it was is "
                                                     "kept beside it as %3.")
                                          .arg(QStringLiteral("The tournament file %1 is in use by another program.").arg(harbour),
                                               harbour, Dir.filePath(QStringLiteral("harbour (as it was).bkw")))))
                << told.toStdString();
        }
        holder.reset();
    }
}

}  // namespace
