/*
 * Checks the log buffer that collects text lines and hands them to a handler in one call, together
 * with an action group, an action and a data number. Lines are added first; the flush joins them
 * with a CR LF after each, calls the handler if there is one and leaves the buffer empty whatever
 * the outcome. The same flush works on a local buffer and, in the overload without a log argument,
 * on one shared by the whole program. TFired stands in for the handler and keeps what it was
 * given.
 */
#include "model/core/tournament.h"
#include "model/core/tournament_log.h"

#include <gtest/gtest.h>

#include <QSysInfo>

#include <stdexcept>

using namespace orvane;

namespace {

struct TFired {
    int Calls = 0;
    int ActionGroup = 0, Action = 0, Data = 0;
    QString Log;
    // The returned handler holds a pointer to this object, so the TFired must outlive each flush
    // that uses it.
    TTournamentLogEvent Handler() {
        return [this](int group, int action, const QString& log, int data) {
            ++Calls;
            ActionGroup = group;
            Action = action;
            Log = log;
            Data = data;
        };
    }
};

}  // namespace

TEST(TournamentLog, FlushHandsTheLinesWithCrLfAndTheNumbersThroughAndEmpties) {
    TTournamentLog log;
    log.Add("Draw made");
    log.Add("Event 7");
    TFired fired;
    FlushTournamentLog(log, fired.Handler(), 3, 12, 4711);
    EXPECT_EQ(fired.Calls, 1);
    EXPECT_EQ(fired.ActionGroup, 3);
    EXPECT_EQ(fired.Action, 12);
    EXPECT_EQ(fired.Data, 4711);
    // The last line gets its CR LF as well, so the text ends with a line break.
    EXPECT_EQ(fired.Log, "Draw made\r\nEvent 7\r\n");
    EXPECT_EQ(log.Count(), 0);
}

TEST(TournamentLog, FlushWithoutHandlerStillEmpties) {
    TTournamentLog log;
    log.Add("left over");
    FlushTournamentLog(log, nullptr, 1, 1, 1);
    EXPECT_EQ(log.Count(), 0);
}

TEST(TournamentLog, EmptyBufferFiresWithEmptyLog) {
    TTournamentLog log;
    TFired fired;
    FlushTournamentLog(log, fired.Handler(), 1, 2, 3);
    // An empty buffer still means one call: the group, action and data numbers are worth reporting
    // without any text.
    EXPECT_EQ(fired.Calls, 1);
    EXPECT_EQ(fired.Log, "");
}

TEST(TournamentLog, FailingHandlerDoesNotLeaveLinesForTheNextChange) {
    TTournamentLog log;
    log.Add("first change");
    // The exception has to reach the caller, and the buffer must be empty all the same; otherwise
    // "first change" would be logged again under the next action.
    auto failing = [](int, int, const QString&, int) { throw std::runtime_error("disk full"); };
    EXPECT_THROW(FlushTournamentLog(log, failing, 1, 1, 1), std::runtime_error);
    EXPECT_EQ(log.Count(), 0);
}

TEST(TournamentLog, ComputerInfoNamesHostAndLoggedOnUser) {
    // The user line is taken from the USER environment variable, so the test sets a known name and
    // puts the old value back at the end.
    const QByteArray saved = qgetenv("USER");
    qputenv("USER", "referee");
    TTournamentLog log;
    log.AddComputerInfo();
    log.AddComputerInfo();
    // Each call adds two lines, host then user, and a second call adds them again without looking
    // for duplicates.
    ASSERT_EQ(log.Count(), 4);
    EXPECT_EQ(log.Lines()[0], "COMPUTER: " + QSysInfo::machineHostName());
    EXPECT_EQ(log.Lines()[1], "USER: referee");
    EXPECT_EQ(log.Lines()[3], "USER: referee");
    qputenv("USER", saved);
}

TEST(TournamentLog, ProgramBufferCollectsUntilAnyWriterFlushes) {
    // This buffer lives as long as the program, so lines left by earlier code are cleared before
    // the test counts on its contents.
    TournamentLogLines().Clear();
    TournamentLogLines().Add("line of one writer");
    TFired fired;
    FlushTournamentLog(fired.Handler(), 5, 6, 7);
    EXPECT_EQ(fired.Log, "line of one writer\r\n");
    EXPECT_EQ(TournamentLogLines().Count(), 0);
}

TEST(TournamentLog, TheTournamentsOwnEventIsWhatTheFlushFires) {
    TTournament t;
    TFired fired;
    t.FOnSaveTournamentLog = fired.Handler();
    TTournamentLog log;
    log.Add("Entry removed from line 3");
    FlushTournamentLog(log, t.FOnSaveTournamentLog, 2, 5, 812);
    EXPECT_EQ(fired.Calls, 1);
    EXPECT_EQ(fired.ActionGroup, 2);
    EXPECT_EQ(fired.Action, 5);
    EXPECT_EQ(fired.Log, "Entry removed from line 3\r\n");
    EXPECT_EQ(fired.Data, 812);
}
