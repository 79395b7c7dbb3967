/*
 * Builds a small tournament and checks the summaries computed from it: totals per event,
 * statistics per round, winners, decided matches, daily figures and team players. SetUp makes the
 * events, the draw and the entries; PlaySemiFinals then adds results and times, and each test
 * changes the final as it needs. The Make methods read the model at the moment of the call, so
 * they have to be called again after a change. Their results are kept in lists of the tournament
 * or written to a list of the caller, and many rows point at events, draws or entries of the
 * model.
 */
#include "../draws/draw_play_fixture.h"

#include "model/core/tournament_overview.h"

namespace orvane {
namespace {

// Two tournament days; the event "Men" with a main draw of four (semi-finals 2001 and 2002, the final
// 1001) and one entry left out of it; the event "Women" without entries or draws.
class TournamentOverview : public DrawPlay {
protected:
    void SetUp() override {
        for (int day : {5, 6})
            FTournament.TournamentDays().Add()->SetDate(TDateTime::FromDate(2026, 3, day));
        FMen = FTournament.Events().Add();
        FMen->SetName(QStringLiteral("Men"));
        TStage* main = FMen->AddStageType(1);
        FWomen = FTournament.Events().Add();
        FWomen->SetName(QStringLiteral("Women"));
        TDrawGenerator g;
        // The generator's match records are what Load builds the draw from, so they must be made
        // before Load runs. The event and the stage are attached afterwards.
        g.MakeProgressive(4, 1, 0, 0);
        Load(1, 4, g.DBMatches);
        FDraw->SetEvent(FMen);
        FDraw->SetStage(main);
        for (TEntry* e : Place({3001, 3002, 3003, 3004}))
            e->SetEvent(FMen);
        // This fifth entry belongs to the event but gets no place in the draw, which is what the
        // not-in-draw count of 1 rests on.
        NewEntry()->SetEvent(FMen);
    }
    // Semi-final 2001 played in 60 minutes on the first day, 2002 a walkover on the same day, the final
    // planned on a date that is no tournament day.
    void PlaySemiFinals() {
        Node(2001)->SetPlayTime(TDateTime::Encode(2026, 3, 5, 10));
        Node(2001)->SetDuration(60);
        Result(2001, 1, {{6, 3}, {6, 4}});
        Node(2002)->SetPlayTime(TDateTime::Encode(2026, 3, 5, 11));
        // A result without sets and with score status 1 is the walkover: it has a winner but adds
        // no sets, games or minutes.
        Result(2002, 2, {}, 1);
        Node(1001)->SetPlayTime(TDateTime::Encode(2026, 3, 9, 12));
    }
    TEventInfo* InfoRow(int index) { return FTournament.EventInfoList().GetItem(index); }

    TEvent* FMen = nullptr;
    TEvent* FWomen = nullptr;
};

TEST_F(TournamentOverview, EventRowsCountWalkoversAndPlaceOpenMatchesOffTheDaysAtIndexDays) {
    PlaySemiFinals();
    FTournament.MakeEventInfoList();
    // One row for each of the two events, in event order, then the total row, which has no event.
    ASSERT_EQ(FTournament.EventInfoList().Count(), 3);
    const TEventInfo& men = *InfoRow(0);
    EXPECT_EQ(men.FEvent, FMen);
    EXPECT_EQ(men.FEventName, QStringLiteral("Men"));
    EXPECT_EQ(men.FNumEntries, 5);
    EXPECT_EQ(men.FEntered, 4);
    EXPECT_EQ(men.FNotInDraw, 1);
    EXPECT_EQ(men.FNumMatches, 3);
    EXPECT_EQ(men.FNumPlayed, 2);
    EXPECT_EQ(men.FWalkovers, 1);
    // The final is open but has a play time, so it does not wait for planning even though its date
    // is off the tournament days.
    EXPECT_EQ(men.FNumPlan, 0);
    EXPECT_EQ(men.FSets, 2);
    // 6+3 and 6+4 from the one match with a score; the walkover adds nothing.
    EXPECT_EQ(men.FGames, 19);
    EXPECT_EQ(men.FMinutes, 60);
    EXPECT_DOUBLE_EQ(men.FAvgMinutes, 60.0);  // the walkover is played but not averaged
    // One number per tournament day, then the open matches that are on none of the days, then the
    // sum. With two days that makes four: 2 on 5 March, 0 on 6 March, the final at index 2, and
    // 2+0+1 = 3.
    EXPECT_EQ(men.MatchesPerDay, (std::vector<int>{2, 0, 1, 3}));

    const TEventInfo& women = *InfoRow(1);
    EXPECT_EQ(women.FNumEntries, 0);
    EXPECT_EQ(women.FNumMatches, 0);
    EXPECT_DOUBLE_EQ(women.FAvgMinutes, 0.0);
    EXPECT_EQ(women.MatchesPerDay, (std::vector<int>(4, 0)));

    const TEventInfo& total = *InfoRow(2);
    EXPECT_EQ(total.FEvent, nullptr);
    EXPECT_EQ(total.FEventName, QStringLiteral("Total"));
    EXPECT_EQ(total.FNumEntries, 5);
    EXPECT_EQ(total.FGames, 19);
    EXPECT_EQ(total.MatchesPerDay, men.MatchesPerDay);
    EXPECT_DOUBLE_EQ(total.FAvgMinutes, 60.0);
}

TEST_F(TournamentOverview, UnplannedOpenMatchCountsForPlanningAndDecidedOneOffTheDaysNowhere) {
    PlaySemiFinals();
    // An empty play time turns the final into a match to be planned. It stays at index 2, so the
    // daily numbers are the same as with a date off the days.
    Node(1001)->SetPlayTime(TDateTime());
    FTournament.MakeEventInfoList();
    EXPECT_EQ(InfoRow(0)->FNumPlan, 1);
    EXPECT_EQ(InfoRow(0)->MatchesPerDay, (std::vector<int>{2, 0, 1, 3}));

    Node(1001)->SetPlayTime(TDateTime::Encode(2026, 3, 9, 12));
    Result(1001, 1, {{6, 0}});
    FTournament.MakeEventInfoList();  // rebuilt from scratch
    ASSERT_EQ(FTournament.EventInfoList().Count(), 3);
    EXPECT_EQ(InfoRow(0)->FNumPlan, 0);
    // The final is now decided on 9 March, which is neither a tournament day nor open, so it drops
    // out of the sum too: 2+0+0 = 2.
    EXPECT_EQ(InfoRow(0)->MatchesPerDay, (std::vector<int>{2, 0, 0, 2}));
}

TEST_F(TournamentOverview, StatisticsPerRoundLeaveZeroDurationsOutOfTheMinimum) {
    PlaySemiFinals();
    // A decided match of zero minutes still counts as a match, but it must not pull the minimum
    // down to 0.
    Node(1001)->SetDuration(0);
    Result(1001, 1, {{6, 0}});
    FTournament.MakeEventStatistics(1);
    EXPECT_EQ(FTournament.EventStatisticsQ().Count(), 0);  // no event has a stage outside the main draw
    // Women has no draw and so gets no row; the two rows are Men and the total.
    ASSERT_EQ(FTournament.EventStatisticsM().Count(), 2);
    const TEventStatistic& men = *FTournament.EventStatisticsM().GetItem(0);
    EXPECT_EQ(men.FCaption, QStringLiteral("Men"));
    // The walkover (score status 1) is not measured.
    EXPECT_EQ(men.Matches[2], 1);
    // Index 2 holds the semi-finals, index 1 the final and index 0 both together.
    EXPECT_EQ(men.TotalTime[2], 60);
    EXPECT_EQ(men.Minimum[2], 60);
    EXPECT_EQ(men.Maximum[2], 60);
    EXPECT_EQ(men.Matches[1], 1);
    EXPECT_EQ(men.TotalTime[1], 0);
    // The minimum starts at 9999 and keeps that value when no match in the round has a duration
    // above zero, so a reader of the row has to expect it.
    EXPECT_EQ(men.Minimum[1], 9999);
    EXPECT_EQ(men.Matches[0], 2);
    EXPECT_EQ(men.TotalTime[0], 60);
    // The zero-minute final is part of the divisor: 60 minutes over 2 matches give 30, although
    // the minimum ignores it.
    EXPECT_DOUBLE_EQ(men.Average[0], 30.0);
    EXPECT_EQ(men.Minimum[0], 60);
    EXPECT_EQ(men.Maximum[0], 60);
    const TEventStatistic& total = *FTournament.EventStatisticsM().GetItem(1);
    EXPECT_EQ(total.FCaption, QStringLiteral("Total"));
    EXPECT_EQ(total.Matches, men.Matches);
    EXPECT_EQ(total.Minimum, men.Minimum);

    // The argument picks what is measured: 1 takes the duration, 2 the shuttles. TotalTime then
    // holds shuttles, here the 4 of match 2001.
    Node(2001)->SetShuttles(4);
    FTournament.MakeEventStatistics(2);
    EXPECT_EQ(FTournament.EventStatisticsM().GetItem(0)->TotalTime[2], 4);
}

TEST_F(TournamentOverview, QualifyingDrawsGetTheirOwnRow) {
    TDraw* qual = FTournament.Draws().Add();
    qual->SetEvent(FWomen);
    // Stage type 2 sends the draw to the qualifying list, where the event name gets a suffix. The
    // draw needs no matches to earn its row, and the second row there is the total.
    qual->SetStage(FWomen->AddStageType(2));
    FTournament.MakeEventStatistics(1);
    ASSERT_EQ(FTournament.EventStatisticsQ().Count(), 2);
    EXPECT_EQ(FTournament.EventStatisticsQ().GetItem(0)->FCaption, QStringLiteral("Women - Qualification"));
    EXPECT_EQ(FTournament.EventStatisticsM().GetItem(0)->FCaption, QStringLiteral("Men"));
}

TEST_F(TournamentOverview, WinnersOfReadyFinalDrawsAreAppendedToTheCallersList) {
    PlaySemiFinals();
    TEventWinnerList winners(&FTournament);
    FTournament.MakeEventWinnerList(winners, false, false, false);
    EXPECT_EQ(winners.Count(), 0);  // the final is still open
    Result(1001, 2, {{3, 6}});
    // Each call adds two rows, winner and finalist, and does not clear the list, so the second
    // call makes four. A caller who wants a fresh list has to empty it first.
    FTournament.MakeEventWinnerList(winners, false, false, false);
    FTournament.MakeEventWinnerList(winners, false, false, false);
    ASSERT_EQ(winners.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        // i % 2 + 1 runs 1, 2, 1, 2: first and second place from each of the two calls.
        EXPECT_EQ(winners.GetItem(i)->FPosition, i % 2 + 1);
        EXPECT_EQ(winners.GetItem(i)->FEvent, FMen);
        EXPECT_EQ(winners.GetItem(i)->FDraw, FDraw);
    }
    EXPECT_EQ(winners.GetItem(0)->FEntry, Node(1001)->Entry());
    // Side 2 won the final, so the loser is the entry that came through semi-final 2001.
    EXPECT_EQ(winners.GetItem(1)->FEntry, Node(2001)->Entry());
}

TEST_F(TournamentOverview, PressOverviewListsTheDecidedMatches) {
    PlaySemiFinals();
    TMatchList list;
    // The open final is put in the list beforehand to show that the old contents are replaced, not
    // added to.
    list.Add(Node(1001));
    FTournament.MakePressOverview(list);
    EXPECT_EQ(list.Items(), (std::vector<TMatch*>{Node(2001), Node(2002)}));
}

TEST_F(TournamentOverview, DailyFiguresFindOrAddOneRecordPerDayAndCourt) {
    TTournamentDay* day = FTournament.TournamentDays().GetItem(0);
    TCourt* court = FTournament.Courts().Add();
    TDailyMatchDatas& data = FTournament.DailyMatchDatas();
    // The first look-up for a day and court creates the record, and later ones return the same
    // pointer. With a null day or court the answer is null and nothing is added, so the count
    // stays at 1.
    TDailyMatchData* first = data.Find(day, court);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(data.Find(day, court), first);
    EXPECT_EQ(data.Find(day, nullptr), nullptr);
    EXPECT_EQ(data.Find(nullptr, court), nullptr);
    EXPECT_EQ(data.Count(), 1);

    struct Case {
        int sum, count, average;
    };
    // Halves are rounded to the even number: 5/2 = 2.5 gives 2, but 7/2 = 3.5 gives 4. 10/3 gives
    // 3, and a count of zero gives 0 instead of a division by zero.
    for (const Case& c : {Case{5, 2, 2}, Case{7, 2, 4}, Case{10, 3, 3}, Case{10, 0, 0}}) {
        first->FDuration = c.sum;
        first->FNumMatches = c.count;
        first->FDelay = c.sum;
        first->FNumDelay = c.count;
        first->FEmptyTime = c.sum;
        first->FNumEmpty = c.count;
        EXPECT_EQ(first->AvgDuration(), c.average) << c.sum << "/" << c.count;
        EXPECT_EQ(first->AvgDelay(), c.average);
        EXPECT_EQ(first->AvgEmpty(), c.average);
    }
    // Rebuilding drops the record made by hand above, so the pointer held in first must not be
    // used after this call.
    FTournament.MakeDailyMatchDataList();
    EXPECT_EQ(data.Count(), 0);
}

TEST_F(TournamentOverview, TeamsOfADrawGiveTheirRosterPlayersOnce) {
    FDraw->SetID(7);
    TPlayer* shared = FTournament.Players().Add();
    TPlayer* a = FTournament.Players().Add();
    TPlayer* b = FTournament.Players().Add();
    TPlayer* other = FTournament.Players().Add();
    // A team is itself a TPlayer whose DrawID names its draw by number; TTeamPlayer records link
    // it to its members.
    auto team = [&](int drawId, std::initializer_list<TPlayer*> members) {
        TPlayer* t = FTournament.Teams().Add();
        t->DrawID = drawId;
        for (TPlayer* p : members) {
            TTeamPlayer* tp = FTournament.TeamPlayers().Add();
            tp->SetTeam(t);
            tp->SetPlayer(p);
        }
    };
    team(7, {a, shared});
    team(8, {other});
    team(7, {shared, b});
    TPlayerList players;
    players.Add(other);
    FTournament.GetTennisKidsPlayers(FDraw, players);
    // The players come in the order they are first met. The shared one is listed once although two
    // teams have it, the team of draw 8 is skipped, and the player put in the list beforehand is
    // gone.
    EXPECT_EQ(players.Items(), (std::vector<TPlayer*>{a, shared, b}));
}

TEST_F(TournamentOverview, ClearEmptiesTheOverviewsThatPointIntoTheModel) {
    FTournament.MakeEventInfoList();
    FTournament.MakeEventStatistics(1);
    FTournament.Clear();
    // The rows hold event pointers, so they must go together with the events that Clear frees.
    EXPECT_EQ(FTournament.EventInfoList().Count(), 0);
    EXPECT_EQ(FTournament.EventStatisticsM().Count(), 0);
}

}  // namespace
}  // namespace orvane
