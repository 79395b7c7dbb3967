// Schedule estimates of a node with the tournament's clock pinned.
#include "draw_play_fixture.h"

#include "base/message_sink.h"
#include "model/draws/link.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/player.h"
#include "model/venues/availability.h"
#include "model/venues/tournament_day.h"

namespace orvane {
namespace {

TDateTime EstimateDay(int day) { return TDateTime::FromDate(2026, 6, day); }
// A date value counts in days, so an hour is added as a fraction: 9:00 is 9 / 24 = 0.375.
TDateTime EstimateAt(int day, int hour) { return TDateTime(EstimateDay(day).Value + hour / 24.0); }

// Starts each test with an empty draw of eight lines, 4001 to 4008, whose matches run from 3001 up
// to the final 1001. Days, players and absences are added by the tests that need them.
class ScheduleEstimates : public DrawPlay {
protected:
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 0, 0);
        Load(1, 8, g.DBMatches);
        // The clock reads FNow at the time of each call, so a test moves the present by assigning
        // FNow after the setup.
        FTournament.FClock = [this] { return FNow; };
        FTournament.SetMessageSink(&FSink);
    }
    // A day with four slots from 9:00, one an hour.
    TTournamentDay* AddDay(int day) {
        // The qualified name calls the Add of the base collection directly, whatever the derived
        // collection declares itself.
        TTournamentDay* d = FTournament.TournamentDays().TCollection<TTournamentDay>::Add();
        d->SetDate(EstimateDay(day));
        for (int hour = 9; hour < 13; ++hour) {
            TTournamentTime* slot = d->TournamentTimes().Add();
            slot->SetTournamentDay(d);
            // A slot holds only the time of day, as a fraction of a day; its date comes from the
            // day it is attached to.
            slot->SetTime(TDateTime(hour / 24.0));
        }
        return d;
    }
    // Puts a new entry on the line and gives it a new player, who is returned so that the test can
    // set absences or flags on him.
    TPlayer* PlayerOn(int planning) {
        TEntry* e = Place({planning}).front();
        TPlayer* p = FTournament.Players().Add();
        e->SetPlayer1(p);
        return p;
    }
    // Marks the quarters of an hour in which the player cannot play, counted from midnight with
    // toQuarter left out: 9:00 is 9 * 4 = 36, and 36 to 40 covers one hour.
    void Away(TPlayer* p, int day, int fromQuarter, int toQuarter) {
        TAvailability* a = FTournament.Availabilities().Add();
        a->SetDate(EstimateDay(day));
        for (int q = fromQuarter; q < toQuarter; ++q)
            SetAvailabilityBit(a->AvailabilityBits, q);
        p->Availability().Add(a);
    }

    // The clock starts at 8:00 on the first day, one hour before the first slot made by AddDay, so
    // that whole day still lies ahead.
    TDateTime FNow = EstimateAt(1, 8);
    TRecordingMessageSink FSink;
};

TEST_F(ScheduleEstimates, NotAvailableShareCountsTheRemainingDaysSlots) {
    AddDay(1);
    AddDay(2);
    TMatch* m = Node(3001);
    EXPECT_EQ(m->NotAvailablePercentage(), 0) << "a side without entry";
    TPlayer* a = PlayerOn(4001);
    TPlayer* b = PlayerOn(4002);
    EXPECT_EQ(m->NotAvailablePercentage(), 0) << "no availability records";
    Away(a, 1, 36, 40);  // 9:00 to 10:00
    Away(b, 2, 36, 48);  // 9:00 to 12:00
    // A slot is lost as soon as either player is away: one on the first day through a and three on
    // the second through b, so 4 of 8.
    EXPECT_EQ(m->NotAvailablePercentage(), 50);  // 4 of 8 slots
    // Only the second day is left, with three of its four slots lost, which gives 75.
    FNow = EstimateAt(2, 8);
    EXPECT_EQ(m->NotAvailablePercentage(), 75) << "yesterday no longer counts";
    FNow = EstimateAt(3, 8);
    EXPECT_EQ(m->NotAvailablePercentage(), 100) << "every day in the past";
}

TEST_F(ScheduleEstimates, PlayersOfThePreviousWeekAreCounted) {
    PlayerOn(4001)->SetPlaysPreviousWeek(true);
    PlayerOn(4003)->SetPlaysPreviousWeek(true);
    PlayerOn(4004);
    EXPECT_EQ(Node(3001)->NumPlayersPreviouwWeek(), 1);
    EXPECT_EQ(Node(2001)->NumPlayersPreviouwWeek(), 2);
}

TEST_F(ScheduleEstimates, FirstTimeFollowsUndecidedFeedingMatches) {
    Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    // The two quarter-finals lie in different halves, so the final has to look through both
    // semi-finals and keep the later time.
    Node(3001)->SetPlayTime(EstimateAt(1, 10));
    Node(3003)->SetPlayTime(EstimateAt(1, 12));
    TDateTime time;
    Node(1001)->FindMatchFirstTime(time);
    EXPECT_EQ(time, EstimateAt(1, 12)) << "through the unscheduled semi-finals";
    Result(3003, 1, {{6, 0}});
    // The argument is also the starting value and is only ever raised, so without this reset the
    // 12:00 found before would remain.
    time = TDateTime();
    Node(1001)->FindMatchFirstTime(time);
    EXPECT_EQ(time, EstimateAt(1, 10)) << "a decided match no longer holds it back";
    // The feeding match 3001 is at 10:00, which is earlier than the 11:00 passed in and so leaves
    // it alone.
    time = EstimateAt(1, 11);
    Node(2001)->FindMatchFirstTime(time);
    EXPECT_EQ(time, EstimateAt(1, 11)) << "the time only grows";
}

TEST_F(ScheduleEstimates, FirstTimeOfALinkedLineWaitsForTheSourceMatch) {
    // Load points FDraw at the draw it has just made, so the main draw is kept in a variable of
    // its own first.
    TDraw* main = FDraw;
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    TDraw* qualifying = Load(1, 4, g.DBMatches);
    qualifying->MatchByPlanning(1001)->SetPlayTime(EstimateAt(2, 9));
    TLink* link = FTournament.Links().Add();
    link->SetSourceDraw(qualifying);
    // Ranking 1 of this draw is the winner of its final, so the link resolves to node 1001.
    link->SetSourceRanking(1);
    main->MatchByPlanning(4001)->SetLink(link);
    ASSERT_EQ(link->SourceMatch(), qualifying->MatchByPlanning(1001));
    TDateTime time;
    main->MatchByPlanning(3001)->FindMatchFirstTime(time);
    EXPECT_EQ(time, EstimateAt(2, 9));
}

TEST_F(ScheduleEstimates, LastTimeFollowsTheMatchesAhead) {
    TDateTime time;
    // A zero time means that nothing has been found yet. It is replaced by the first scheduled
    // time met, and after that the value can only get smaller.
    Node(3001)->FindMatchLastTime(time, true);
    EXPECT_TRUE(time.IsZero()) << "nothing ahead is scheduled";
    Node(1001)->SetPlayTime(EstimateAt(2, 15));
    Node(3001)->FindMatchLastTime(time, true);
    EXPECT_EQ(time, EstimateAt(2, 15)) << "from 0 the first scheduled time met, through the semi-final";
    // The semi-final now has a time of its own, so the search from 3001 stops there and does not
    // reach the final at 15:00.
    Node(2001)->SetPlayTime(EstimateAt(2, 11));
    time = TDateTime();
    Node(3001)->FindMatchLastTime(time, true);
    EXPECT_EQ(time, EstimateAt(2, 11)) << "a scheduled winner target ends the search";
    time = EstimateAt(1, 9);
    Node(3001)->FindMatchLastTime(time, true);
    EXPECT_EQ(time, EstimateAt(1, 9)) << "the time only falls";
}

TEST_F(ScheduleEstimates, LastTimeGoesOnThroughTheLinksTheNodeCanReach) {
    // A qualifying draw sends its two qualifiers on: the first to a line of the main draw, the second
    // to a line of a group in the same main stage.
    TStage* qualifyingStage = FTournament.Stages().Add();
    qualifyingStage->SetStageType(2);
    qualifyingStage->SetDisplayOrder(2);
    TStage* mainStage = FTournament.Stages().Add();
    mainStage->SetStageType(1);
    mainStage->SetDisplayOrder(1);
    // The links lead from the stage with the higher display order to the one with the lower, and
    // the cases below rest on that order.
    ASSERT_GT(qualifyingStage->DisplayOrder(), mainStage->DisplayOrder());
    TDraw* main = FDraw;
    main->SetStage(mainStage);
    TDrawGenerator rr;
    rr.MakeRoundRobin(3, 1);
    TDraw* group = Load(2, 3, rr.DBMatches);
    group->SetStage(mainStage);
    TDrawGenerator q;
    q.MakeQualifying(8, 2);
    TDraw* qualifying = Load(6, 8, q.DBMatches);
    // With two qualifiers the draw ends at 2001 and 2002: matches 3001 and 3002 lead to the first,
    // 3003 and 3004 to the second.
    qualifying->SetDrawEndSize(2);
    qualifying->SetStage(qualifyingStage);
    TLink* toMain = FTournament.Links().Add();
    toMain->SetSourceDraw(qualifying);
    toMain->SetSourceRanking(1);
    TLink* toGroup = FTournament.Links().Add();
    toGroup->SetSourceDraw(qualifying);
    toGroup->SetSourceRanking(2);
    ASSERT_EQ(toMain->SourceMatch(), qualifying->MatchByPlanning(2001));
    ASSERT_EQ(toGroup->SourceMatch(), qualifying->MatchByPlanning(2002));
    main->MatchByPlanning(4001)->SetLink(toMain);
    group->MatchByPlanning(2000)->SetLink(toGroup);
    FDraw = group;
    Place({1000, 3000});
    FDraw = main;
    Place({4002});
    main->MatchByPlanning(3001)->SetPlayTime(EstimateAt(2, 14));
    TMatch* oneTwo = group->MatchByPlanning(1002);
    TMatch* twoThree = group->MatchByPlanning(2003);
    TMatch* oneThree = group->MatchByPlanning(1003);
    ASSERT_TRUE(oneTwo && twoThree && oneThree);
    oneTwo->SetPlayTime(EstimateAt(2, 16));
    twoThree->SetPlayTime(EstimateAt(2, 12));
    oneThree->SetPlayTime(EstimateAt(2, 9));  // the qualifier does not play it

    struct Case {
        int from;
        TDateTime expected;
        const char* why;
    };
    const Case cases[] = {
        {3001, EstimateAt(2, 14), "through the first qualifying final into the main draw, never into the group"},
        {3003, EstimateAt(2, 12), "through the second qualifying final into the group's earliest match of that line"},
        {2002, EstimateAt(2, 12), "from the qualifying final itself"},
    };
    for (const Case& c : cases) {
        TDateTime time;
        qualifying->MatchByPlanning(c.from)->FindMatchLastTime(time, true);
        EXPECT_EQ(time, c.expected) << c.from << ": " << c.why;
    }
    // With 2003 decided, only 1002 at 16:00 is left on the line of the qualifier.
    twoThree->SetWinner(1);
    TDateTime time;
    qualifying->MatchByPlanning(3003)->FindMatchLastTime(time, true);
    EXPECT_EQ(time, EstimateAt(2, 16)) << "a decided group match no longer bounds it";
}

TEST_F(ScheduleEstimates, LastTimeHeedsTheConsolationOfTheLoser) {
    LoadEightWithConsolation(1);
    Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    TMatch* first = Node(3001);
    // The loser target hangs on the line that feeds the match; it leads to a loser node, whose
    // winner target is the first consolation match.
    ASSERT_NE(first->Source1()->LoserTo(), nullptr);
    TMatch* consolation = first->Source1()->LoserTo()->WinnerTo();
    ASSERT_NE(consolation, nullptr);
    ASSERT_TRUE(consolation->IsConsolation());
    Node(2001)->SetPlayTime(EstimateAt(1, 14));
    consolation->SetPlayTime(EstimateAt(1, 12));
    TDateTime time;
    // The winner goes on at 14:00 and the loser at 12:00, and the earlier of the two is the limit.
    first->FindMatchLastTime(time, true);
    EXPECT_EQ(time, EstimateAt(1, 12)) << "the loser plays on in the consolation";
    time = TDateTime();
    // The search starts behind the node itself, so its own 14:00 does not count, and the final has
    // no time.
    Node(2001)->FindMatchLastTime(time, true);
    EXPECT_TRUE(time.IsZero()) << "a second-round loser is out of a first-round consolation";
}

// In a double elimination the winner and loser paths part and meet again many times. At 64 lines a
// search that entered a node once for every path would repeat a great deal of work.
TEST_F(ScheduleEstimates, LastTimeOfADoubleEliminationVisitsEachNodeOnce) {
    TDrawGenerator g;
    g.MakeDoubleElimination(64);
    Load(18, 64, g.DBMatches);
    TMatch* first = nullptr;
    TMatch* last = nullptr;
    for (TMatch* m : FDraw->Matches()) {
        // Takes the first match whose sources are plain lines, so the search starts in the first
        // round; the match below without any target is the end of the draw.
        if (m->IsMatch() && m->Source1() && !m->Source1()->Source1() && !first)
            first = m;
        if (m->IsMatch() && !m->WinnerTo() && !m->LoserTo())
            last = m;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    last->SetPlayTime(EstimateAt(3, 16));
    TDateTime time;
    first->FindMatchLastTime(time, true);
    EXPECT_EQ(time, EstimateAt(3, 16));
}

TEST_F(ScheduleEstimates, SchedulePriorityAddsSeedAbsenceAndMatchesToFinal) {
    AddDay(1);
    TEvent* event = FTournament.Events().Add();
    event->SetEventType(1);
    event->CheckStages();
    FDraw->SetStage(event->Stages().ItemByStageType(1));
    TPlayer* a = PlayerOn(4001);
    TPlayer* b = PlayerOn(4002);
    for (TEntry* e : {Node(4001)->Entry(), Node(4002)->Entry()})
        e->SetEvent(event);
    TMatch* m = Node(3001);
    const int toFinal = std::max(a->MaxMatchesToFinal(), b->MaxMatchesToFinal());
    ASSERT_EQ(toFinal, 1) << "the rest of the draw is empty, so only this match can be played";
    EXPECT_EQ(m->CalculateSchedulePriority(), 4);
    // The clock is still before 9:00, so all four slots of the day count and two lost ones make 50
    // percent.
    Away(b, 1, 36, 44);  // two of the four slots
    Node(4001)->Entry()->SetToStageType(1)->SetSeed1(1);
    // The share is divided as an integer, 50 / 4 = 12, so the total is 4 + 12 + 4 = 20. The call
    // also leaves that value in SchedulePriority.
    EXPECT_EQ(m->CalculateSchedulePriority(), 4 + 50 / 4 + 4);
    EXPECT_EQ(m->SchedulePriority, 20);
}

TEST_F(ScheduleEstimates, PlayersWhoCanStillArrive) {
    TPlayer* a = PlayerOn(4001);
    TPlayer* b = PlayerOn(4002);
    TPlayer* c = PlayerOn(4003);
    TPlayerList players;
    // The result tells whether every line below the match is filled; the players found so far are
    // added to the list even when it is false.
    EXPECT_FALSE(Node(2001)->FindMatchPlayers(players)) << "line 4004 is empty";
    EXPECT_EQ(players.Count(), 3);
    EXPECT_GE(players.IndexOf(a), 0);
    EXPECT_GE(players.IndexOf(b), 0);
    EXPECT_GE(players.IndexOf(c), 0);
    PlayerOn(4004);
    players.Clear();
    EXPECT_TRUE(Node(2001)->FindMatchPlayers(players));
    // The second call runs on a list that is already filled and must not add the same players
    // again.
    EXPECT_TRUE(Node(2001)->FindMatchPlayers(players));
    EXPECT_EQ(players.Count(), 4) << "each player once";
}

TEST_F(ScheduleEstimates, PlanNeedsTournamentDays) {
    std::vector<TMatch*> planned;
    FTournament.FPlanEvent = [&planned](TMatch* m) { planned.push_back(m); };
    Node(3001)->Plan();
    // Without days the plan event must not fire; a message goes to the sink instead. Once a day
    // exists the event fires and the number of messages stays at one.
    EXPECT_TRUE(planned.empty());
    ASSERT_EQ(FSink.Messages.size(), 1);
    EXPECT_EQ(FSink.Messages.front(), QStringLiteral("This tournament does not have any days to schedule matches.\r\n"
                                                     "Please check the tournament properties."));
    AddDay(1);
    Node(3001)->Plan();
    EXPECT_EQ(planned, std::vector<TMatch*>{Node(3001)});
    EXPECT_EQ(FSink.Messages.size(), 1);
}

}  // namespace
}  // namespace orvane
