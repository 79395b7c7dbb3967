// A crash loses nothing committed: a child process saves changes one by one through the data module,
// acknowledging each on a pipe only after its commit has returned, and is killed with SIGKILL at
// varied moments. The file must then pass SQLite's integrity check and hold exactly the acknowledged
// state, or that state plus the one change whose commit returned before its acknowledgement went out.
#include "database/data_module.h"
#include "database/file_upgrade.h"
#include "platform/tournament_file_messages.h"
#include "test_support/file_bytes.h"
#include "test_support/held_file.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvane;

namespace {

// Forks a child that runs work with the write end of a pipe and never returns into the test; gives the
// child's pid and the read end (-1 and no child when the pipe cannot be made).
pid_t ForkWithPipe(int& readFd, const std::function<void(int writeFd)>& work) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe";
        readFd = -1;
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        work(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    readFd = fds[0];
    return child;
}

}  // namespace

namespace {

constexpr int kSteps = 400;
constexpr int kBatchEntries = 25;

enum class TCrashStep { csInsertEvent, csRenameEvent, csEntryBatch };

// Every fifth step a batch of entries in one commit, two in five a rename of an earlier event, the
// others a new event: single saves and batch lists both.
TCrashStep CrashStepKind(int step) {
    if (step % 5 == 0)
        return TCrashStep::csEntryBatch;
    if (step % 5 == 3)
        return TCrashStep::csRenameEvent;
    return TCrashStep::csInsertEvent;
}

// The file's rows after the first n steps, as "event id name" and "entry id event" lines. Ids follow
// from the order of the inserts: a fresh file gives 1, 2, 3, ... in each table.
QStringList ExpectedAfter(int n) {
    QStringList events;
    int entries = 0;
    QStringList entryRows;
    for (int step = 1; step <= n; ++step) {
        switch (CrashStepKind(step)) {
        case TCrashStep::csInsertEvent:
            events << QStringLiteral("e%1").arg(step);
            break;
        case TCrashStep::csRenameEvent:
            events[(step * 7) % events.size()] = QStringLiteral("u%1").arg(step);
            break;
        case TCrashStep::csEntryBatch:
            for (int k = 0; k < kBatchEntries; ++k)
                entryRows << QStringLiteral("entry %1 %2").arg(++entries).arg(events.size());
            break;
        }
    }
    QStringList rows;
    for (int i = 0; i < events.size(); ++i)
        rows << QStringLiteral("event %1 %2").arg(i + 1).arg(events[i]);
    return rows + entryRows;
}

QStringList FileRows(TSqliteDatabase& db) {
    QStringList rows;
    auto events = db.Prepare(QStringLiteral("SELECT id, name FROM event ORDER BY id"));
    while (events.Step())
        rows << QStringLiteral("event %1 %2").arg(events.ColumnInt(0)).arg(events.ColumnText(1));
    auto entries = db.Prepare(QStringLiteral("SELECT id, event FROM entry ORDER BY id"));
    while (entries.Step())
        rows << QStringLiteral("entry %1 %2").arg(entries.ColumnInt(0)).arg(entries.ColumnInt(1));
    return rows;
}

// The child's work: never returns.
[[noreturn]] void RunChild(const QString& file, int ackFd) {
    try {
        TTournament t;
        Tdm dm(t);
        dm.Open(file);
        dm.ConnectDB();
        dm.ConnectTransactions();
        std::vector<TEvent*> events;
        for (int step = 1; step <= kSteps; ++step) {
            switch (CrashStepKind(step)) {
            case TCrashStep::csInsertEvent: {
                TEvent* e = t.Events().Add();
                e->SetName(QStringLiteral("e%1").arg(step));
                e->Save();
                events.push_back(e);
                break;
            }
            case TCrashStep::csRenameEvent: {
                TEvent* e = events[(step * 7) % events.size()];
                e->SetName(QStringLiteral("u%1").arg(step));
                e->Save();
                break;
            }
            case TCrashStep::csEntryBatch:
                t.Transaction().BeginTransaction();
                for (int k = 0; k < kBatchEntries; ++k) {
                    TEntry* entry = t.Entries().Add();
                    entry->SetEvent(events.back());
                    entry->Save();
                }
                t.Transaction().Commit();
                break;
            }
            const int32_t done = step;
            if (write(ackFd, &done, sizeof done) != sizeof done)
                _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

struct TKilledRun {
    int Acknowledged = 0;
    bool Killed = false;
};

// Starts the child, waits for `after` acknowledgements and a further `delayUs`, then kills it.
TKilledRun RunAndKill(const QString& file, int after, int delayUs) {
    int fds[1];
    const pid_t child = ForkWithPipe(fds[0], [&file](int fd) { RunChild(file, fd); });
    TKilledRun run;
    auto readAck = [&](int timeoutMs) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0)
            return false;
        int32_t step = 0;
        if (read(fds[0], &step, sizeof step) != sizeof step)
            return false;
        run.Acknowledged = step;
        return true;
    };
    while (run.Acknowledged < after && readAck(20000)) {
    }
    if (delayUs > 0)
        usleep(static_cast<useconds_t>(delayUs));
    run.Killed = kill(child, SIGKILL) == 0;
    int status = 0;
    waitpid(child, &status, 0);
    // Acknowledgements already in the pipe were sent after their commits: they count.
    while (readAck(0)) {
    }
    close(fds[0]);
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child failed before it was killed";
    }
    return run;
}

TEST(CrashSafety, AKilledWriterLeavesExactlyTheCommittedState) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Moment {
        int after;
        int delayUs;
    };
    // Before the first commit, inside the first batch, and later at odd points of the cycle.
    const Moment moments[] = {{0, 0}, {0, 3000}, {4, 200}, {4, 1500}, {9, 700}, {14, 0},
                              {24, 2500}, {37, 100}, {60, 1200}, {99, 400}, {150, 5000}};
    int index = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "killed after " << m.after << " acknowledgements and " << m.delayUs << " us");
        const QString file = dir.filePath(QStringLiteral("crash%1.bkw").arg(index++));
        Tdm::CreateFile(file);
        const TKilledRun run = RunAndKill(file, m.after, m.delayUs);
        ASSERT_GE(run.Acknowledged, m.after);

        {
            TSqliteDatabase db;
            db.Open(file, false);
            auto check = db.Prepare(QStringLiteral("PRAGMA integrity_check"));
            ASSERT_TRUE(check.Step());
            EXPECT_EQ(check.ColumnText(0), "ok");
            const QStringList rows = FileRows(db);
            const bool committed = rows == ExpectedAfter(run.Acknowledged) ||
                                   (run.Acknowledged < kSteps && rows == ExpectedAfter(run.Acknowledged + 1));
            EXPECT_TRUE(committed) << "acknowledged " << run.Acknowledged << ", file has " << rows.size() << " rows";
        }
        // And the program opens it as a tournament.
        TTournament t;
        Tdm dm(t);
        dm.Open(file);
        dm.OpenTournament();
        EXPECT_GE(t.Events().Count(), ExpectedAfter(run.Acknowledged).filter(QStringLiteral("event ")).size());
    }
}

}  // namespace

namespace {

// --- A batch is one transaction on disk

constexpr int kKillBatchTeams = 150;

// What the batch child tells: a batch begins its commit, or its commit has returned after so many
// microseconds.
struct TBatchNote {
    int32_t Batch = 0;
    int32_t Done = 0;
    int64_t Micros = 0;
};

void SendNote(int fd, const TBatchNote& note) {
    if (write(fd, &note, sizeof note) != sizeof note)
        _exit(3);
}

// Commits batches of kKillBatchTeams new teams with an entry each: two lists of one batch, the teams'
// ids reaching the entries. Before each batch's commit, arm (when given) is told the connection and the
// batch's number. Never returns.
[[noreturn]] void RunBatchChild(const QString& file, int fd, const std::function<void(sqlite3*, int)>& arm = {}) {
    try {
        TTournament t;
        Tdm dm(t);
        dm.Open(file);
        dm.ConnectDB();
        dm.ConnectTransactions();
        TEvent* event = t.Events().Add();
        event->SetName(QStringLiteral("MS"));
        event->Save();
        for (int batch = 1; batch <= 60; ++batch) {
            t.Transaction().BeginTransaction();
            for (int i = 0; i < kKillBatchTeams; ++i) {
                TPlayer* team = t.Teams().Add();
                team->SetPlayerType(2);
                team->SetName(QStringLiteral("Team %1.%2").arg(batch).arg(i));
                team->Save();
                TEntry* entry = t.Entries().Add();
                entry->SetEvent(event);
                entry->SetPlayer1(team);
                entry->Save();
            }
            SendNote(fd, {batch, 0, 0});
            if (arm)
                arm(dm.Database().Handle(), batch);
            const auto start = std::chrono::steady_clock::now();
            t.Transaction().Commit();
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
            SendNote(fd, {batch, 1, micros.count()});
        }
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

struct TBatchKill {
    int Batch = 0;         // the batch whose commit was under way
    bool Returned = false;  // its commit returned before the kill
};

// Lets two batches commit to learn how long a commit takes, then kills the child at fraction of that
// time into the commit of the third.
TBatchKill KillInsideABatch(const QString& file, double fraction) {
    int fds[1];
    const pid_t child = ForkWithPipe(fds[0], [&file](int fd) { RunBatchChild(file, fd); });
    auto next = [&](TBatchNote& note, int timeoutMs) {
        pollfd p{fds[0], POLLIN, 0};
        return poll(&p, 1, timeoutMs) > 0 && read(fds[0], &note, sizeof note) == sizeof note;
    };
    TBatchKill kill;
    int64_t commitMicros = 0;
    TBatchNote note;
    while (next(note, 20000)) {
        if (note.Done) {
            commitMicros = std::max(commitMicros, note.Micros);
            continue;
        }
        if (note.Batch < 3)
            continue;
        kill.Batch = note.Batch;
        usleep(static_cast<useconds_t>(static_cast<double>(commitMicros) * fraction));
        break;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // What the child wrote before it died: on a loaded machine it may have gone on to later batches
    // while the notes waited in the pipe, so the batch under way is the last one it started.
    while (next(note, 0)) {
        if (!note.Done && note.Batch > kill.Batch) {
            kill.Batch = note.Batch;
            kill.Returned = false;
        } else if (note.Done && note.Batch == kill.Batch) {
            kill.Returned = true;
        }
    }
    close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    return kill;
}

// A kill inside a batch's commit leaves the file with the batches before it whole and nothing of the
// batch itself: as many entries as teams, in whole batches.
TEST(CrashSafety, AKillInsideABatchLeavesNoHalfOfIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int index = 0;
    for (double fraction : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(testing::Message() << "killed at " << fraction << " of a commit");
        // A kill that came too late for its batch is tried again, a little earlier.
        bool inside = false;
        for (int attempt = 0; attempt < 4 && !inside; ++attempt) {
            const QString file = dir.filePath(QStringLiteral("batch%1.bkw").arg(index++));
            Tdm::CreateFile(file);
            const TBatchKill kill = KillInsideABatch(file, fraction / (attempt + 1));
            ASSERT_GE(kill.Batch, 3);
            TSqliteDatabase db;
            db.Open(file, false);
            auto check = db.Prepare(QStringLiteral("PRAGMA integrity_check"));
            ASSERT_TRUE(check.Step());
            EXPECT_EQ(check.ColumnText(0), "ok");
            auto count = [&db](const char* sql) {
                auto q = db.Prepare(QString::fromLatin1(sql));
                return q.Step() ? q.ColumnInt(0) : -1;
            };
            const int64_t teams = count("SELECT count(*) FROM team");
            EXPECT_EQ(count("SELECT count(*) FROM entry"), teams);
            EXPECT_EQ(count("SELECT count(*) FROM entry JOIN team ON team.id = entry.team"), teams);
            EXPECT_EQ(teams % kKillBatchTeams, 0) << teams << " teams";
            const int64_t batches = teams / kKillBatchTeams;
            EXPECT_TRUE(batches == kill.Batch - 1 || batches == kill.Batch) << batches << " batches";
            inside = !kill.Returned && batches == kill.Batch - 1;
        }
        EXPECT_TRUE(inside) << "no kill landed inside a batch's commit";
    }
}

// --- The file alone after a crash

// Where the batch child kills itself inside the commit of its third batch: amid the batch's
// statements, as SQLite begins to commit it, or once it is committed in the log but not yet written
// into the file.
enum class TKillPoint { kpAmidTheStatements, kpAtTheCommit, kpInTheLogOnly };

[[noreturn]] void KillSelf() {
    raise(SIGKILL);
    _exit(4);
}

int KillAmidTheStatements(void* calls) {
    if (++*static_cast<int*>(calls) == 40)
        KillSelf();
    return 0;
}

int KillAtTheCommit(void*) { KillSelf(); }

int KillOnceInTheLog(void* armed, sqlite3* db, const char* name, int) {
    if (*static_cast<bool*>(armed))
        KillSelf();
    // Until then, as the program has it: the commit written into the file.
    return sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

constexpr int kKilledBatch = 3;

// Runs the batch child until it kills itself at the point; the number of batches whose commit had
// returned, or -1 when the child did not die inside the third batch.
int KillBatchChildAt(const QString& file, TKillPoint point) {
    int fds[1];
    const pid_t child = ForkWithPipe(fds[0], [&](int fd) {
        static int calls = 0;
        static bool armed = false;
        RunBatchChild(file, fd, [point](sqlite3* db, int batch) {
            if (point == TKillPoint::kpInTheLogOnly && batch == 1)
                sqlite3_wal_hook(db, KillOnceInTheLog, &armed);
            if (batch != kKilledBatch)
                return;
            armed = true;
            if (point == TKillPoint::kpAmidTheStatements)
                sqlite3_progress_handler(db, 100, KillAmidTheStatements, &calls);
            else if (point == TKillPoint::kpAtTheCommit)
                sqlite3_commit_hook(db, KillAtTheCommit, nullptr);
        });
    });
    int acknowledged = 0;
    TBatchNote note;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 20000) > 0 && read(fds[0], &note, sizeof note) == sizeof note)
        if (note.Done)
            acknowledged = note.Batch;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return killed && acknowledged == kKilledBatch - 1 ? acknowledged : -1;
}

// After a kill inside a commit, the file copied without its log (as an organiser copies or mails it)
// opens, whole, with every batch whose commit had returned; the file with its log has at most the one
// batch more that had reached the log.
TEST(CrashSafety, TheFileAloneHoldsEveryAcknowledgedBatchAfterAKill) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::pair<TKillPoint, const char*> points[] = {{TKillPoint::kpAmidTheStatements, "amid"},
                                                         {TKillPoint::kpAtTheCommit, "commit"},
                                                         {TKillPoint::kpInTheLogOnly, "log"}};
    for (const auto& [point, name] : points) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(QStringLiteral("%1.bkw").arg(QLatin1String(name)));
        Tdm::CreateFile(file);
        const int acknowledged = KillBatchChildAt(file, point);
        ASSERT_EQ(acknowledged, kKilledBatch - 1) << "the child did not die inside the batch's commit";
        const QString alone = dir.filePath(QStringLiteral("%1-alone.bkw").arg(QLatin1String(name)));
        ASSERT_TRUE(QFile::copy(file, alone));
        auto teams = [](const QString& fileName) {
            TSqliteDatabase db;
            db.Open(fileName, false);
            auto check = db.Prepare(QStringLiteral("PRAGMA integrity_check"));
            EXPECT_TRUE(check.Step() && check.ColumnText(0) == QLatin1String("ok"));
            auto q = db.Prepare(QStringLiteral("SELECT count(*) FROM team JOIN entry ON entry.team = team.id"));
            return q.Step() ? q.ColumnInt(0) : -1;
        };
        EXPECT_EQ(teams(alone), acknowledged * kKillBatchTeams);
        const int64_t withLog = teams(file);
        EXPECT_TRUE(withLog == acknowledged * kKillBatchTeams ||
                    (point == TKillPoint::kpInTheLogOnly && withLog == kKilledBatch * kKillBatchTeams))
            << withLog;
        // And the program opens the copy as a tournament.
        TTournament t;
        Tdm dm(t);
        dm.Open(alone);
        dm.OpenTournament();
        EXPECT_EQ(t.Teams().Count(), acknowledged * kKillBatchTeams);
    }
}

}  // namespace

namespace {

// --- An upgrade cut off by a crash is finished at the next open

// An old file (version 200811) with a payment kept on its team, a node in a planning range that the
// 2010-11 step moves, and a draw group that the 2020 step makes stages of.
void MakeOldFile(const QString& file) {
    TSqliteDatabase db;
    db.Open(file, true);
    db.Execute("CREATE TABLE Settings (name TEXT, Value TEXT);"
               "CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);"
               "CREATE TABLE draw (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, event INTEGER, drawgroup INTEGER,"
               " qualification INTEGER, position INTEGER, drawtype INTEGER, drawsize INTEGER, playoff INTEGER);"
               "CREATE TABLE team (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, payed INTEGER);"
               "CREATE TABLE entry (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, seed1 INTEGER, seed2 INTEGER);"
               "CREATE TABLE teammatch (id INTEGER PRIMARY KEY AUTOINCREMENT, draw INTEGER, planning INTEGER,"
               " van1 INTEGER, van2 INTEGER, wn INTEGER, vn INTEGER, entry INTEGER);"
               "INSERT INTO Settings (name, Value) VALUES ('Version', '200811');"
               "INSERT INTO event (name) VALUES ('MS');"
               "INSERT INTO draw (name, event, drawgroup, position, drawtype, drawsize) VALUES ('Main', 1, 0, 1, 1, 2);"
               "INSERT INTO team (name, payed) VALUES ('A', 125000);"
               "INSERT INTO teammatch (draw, planning) VALUES (1, 95000);");
}

// The program's steps; at the step named StopAt, once its work is done, the child says so on the pipe
// and waits to be killed.
class TStoppingSteps : public TProgramUpgradeSteps {
public:
    TStoppingSteps(QString stopAt, int fd) : FStopAt(std::move(stopAt)), FFd(fd) {}
    void Compact(const QString& f) override { TProgramUpgradeSteps::Compact(f); Reached(QStringLiteral("Compact")); }
    void UpdateStructure(TSqliteDatabase& db) override { TProgramUpgradeSteps::UpdateStructure(db); Reached(QStringLiteral("Structure")); }
    void UpdatePayments200902(TSqliteDatabase& db) override { TProgramUpgradeSteps::UpdatePayments200902(db); Reached(QStringLiteral("200902")); }
    void UpdateLocationCourts200911(TSqliteDatabase& db) override { TProgramUpgradeSteps::UpdateLocationCourts200911(db); Reached(QStringLiteral("200911")); }
    void UpdateStagesDB2020(TSqliteDatabase& db) override { TProgramUpgradeSteps::UpdateStagesDB2020(db); Reached(QStringLiteral("202002")); }
    void UpdatePlayoff201011(TSqliteDatabase& db) override { TProgramUpgradeSteps::UpdatePlayoff201011(db); Reached(QStringLiteral("201011")); }

private:
    void Reached(const QString& step) {
        if (step != FStopAt)
            return;
        const char inside = 'i';
        if (write(FFd, &inside, 1) != 1)
            _exit(3);
        sleep(60);
        _exit(4);
    }
    QString FStopAt;
    int FFd;
};

// Runs the upgrade in a child that is killed inside the step named stopAt; true when it was.
bool KillUpgradeAt(const QString& file, const QString& stopAt) {
    int fds[1];
    const pid_t child = ForkWithPipe(fds[0], [&](int fd) {
        try {
            TStoppingSteps steps(stopAt, fd);
            UpgradeFile(file, steps);
        } catch (...) {
            _exit(2);
        }
    });
    if (child < 0)
        return false;
    pollfd p{fds[0], POLLIN, 0};
    char inside = 0;
    // Bounded, generously: an upgrade takes seconds on a busy machine under the sanitizers.
    const bool reached = poll(&p, 1, 120000) > 0 && read(fds[0], &inside, 1) == 1 && inside == 'i';
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    return reached && WIFSIGNALED(status);
}

TEST(CrashSafety, AnUpgradeKilledAtAnyStepIsFinishedAtTheNextOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int index = 0;
    // After the first compaction and the structure (each committed on its own), and inside the first and
    // the last of the dated steps, which share the transaction of the new version.
    for (const char* step : {"Structure", "200902", "201011"}) {
        SCOPED_TRACE(step);
        const QString file = dir.filePath(QStringLiteral("old%1.bkw").arg(index++));
        MakeOldFile(file);
        ASSERT_TRUE(KillUpgradeAt(file, QString::fromLatin1(step))) << "the kill did not land inside the step";

        TProgramUpgradeSteps steps;
        EXPECT_EQ(UpgradeFile(file, steps), 200811);
        TSqliteDatabase db;
        db.Open(file, false);
        auto rows = [&db](const char* sql) {
            QStringList out;
            auto q = db.Prepare(QString::fromLatin1(sql));
            while (q.Step())
                out << q.ColumnText(0);
            return out;
        };
        EXPECT_EQ(rows("SELECT Value FROM Settings WHERE name = 'Version'"), QStringList{QString::number(kCurrentFileVersion)});
        EXPECT_EQ(rows("SELECT amount FROM payment"), QStringList{"125000"});
        EXPECT_EQ(rows("SELECT planning FROM teammatch"), QStringList{"102002"});
        EXPECT_EQ(rows("SELECT count(*) FROM stage WHERE event = 1"), QStringList{"3"});
        EXPECT_EQ(rows("PRAGMA integrity_check"), QStringList{"ok"});
        // Nothing of the upgrade is left beside the file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("upgrade")), QStringList());
    }
}

}  // namespace

namespace {

// --- Two processes on one file

TEST(TwoProcesses, AFileOpenInAnotherProcessIsRefusedAndNeverReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("held.bkw"));
    Tdm::CreateFile(file);
    test_support::THeldInChild holder(file);
    ASSERT_TRUE(holder.Holding());
    const QByteArray held = test_support::FileBytes(file);
    {
        TTournament t;
        Tdm dm(t);
        try {
            dm.Open(file);
            ADD_FAILURE() << "a second opener was let in";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), FileInUseMessage(file));
        }
        EXPECT_FALSE(dm.IsOpen());
    }
    try {
        CompactFile(file);
        ADD_FAILURE() << "a held file was compacted";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("in use by another program"))) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".tmp")));
    TProgramUpgradeSteps steps;
    EXPECT_THROW(UpgradeFile(file, steps), EDatabaseError);
    // A new file of that name is not renamed over it.
    try {
        Tdm::CreateFile(file);
        ADD_FAILURE() << "a held file was replaced by a new one";
    } catch (const EFileInUseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), FileInUseMessage(file));
    }
    EXPECT_THROW(CheckNotInUse(file), EFileInUseError);
    EXPECT_EQ(test_support::FileBytes(file), held);
    // Nor is a new file left beside it.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty());
    holder.Release();
    EXPECT_NO_THROW(CheckNotInUse(file));

    // The holder's committed change is in the file it wrote to: nothing replaced it.
    TTournament t;
    Tdm dm(t);
    dm.Open(file);
    dm.OpenTournament();
    ASSERT_EQ(t.Events().Count(), 1);
    EXPECT_EQ(t.Events()[0]->Name(), QStringLiteral("Held"));
}

// The file alone, copied without its log, holds every committed change once the program has written
// the log into it: at a checkpoint and when it closes the file.
TEST(TwoProcesses, TheFileAloneIsWholeAfterACheckpointAndAfterClose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("alone.bkw"));
    Tdm::CreateFile(file);
    TTournament t;
    Tdm dm(t);
    dm.Open(file);
    dm.ConnectDB();
    dm.ConnectTransactions();
    auto copyAlone = [&](const QString& name) {
        const QString copy = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(file, copy));
        TTournament back;
        Tdm other(back);
        other.Open(copy);
        other.OpenTournament();
        return back.Events().Count();
    };
    t.Transaction().BeginTransaction();
    for (int i = 0; i < 50; ++i) {
        TEvent* e = t.Events().Add();
        e->SetName(QStringLiteral("E%1").arg(i));
        e->Save();
    }
    t.Transaction().Commit();
    dm.Checkpoint();
    EXPECT_EQ(copyAlone(QStringLiteral("at-checkpoint.bkw")), 50);
    TEvent* last = t.Events().Add();
    last->Save();
    dm.Close();
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
    EXPECT_EQ(copyAlone(QStringLiteral("after-close.bkw")), 51);
}

}  // namespace
