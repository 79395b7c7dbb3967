// A crash loses nothing committed: a child process saves changes one by one through the data module,
// acknowledging each on a pipe only after its commit has returned, and is killed with SIGKILL at
// varied moments. The file must then pass SQLite's integrity check and hold exactly the acknowledged
// state, or that state plus the one change whose commit returned before its acknowledgement went out.
#include "database/data_module.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvane;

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
    int fds[2];
    if (pipe(fds) != 0)
        ADD_FAILURE() << "pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunChild(file, fds[1]);
    }
    close(fds[1]);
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
