#include "plan_dialog_fixture.h"
#include "planning/daily_schedule.h"

namespace orvane {
namespace {

// --- The match orders on hand-made daily matches

struct TSortCase {
    const char* Name;
    int Order;
    std::vector<int> Expected;  // the ids in the sorted order
};

class SortSchedule : public ::testing::TestWithParam<TSortCase> {
protected:
    // id, row order, planning code, highest and total priority, random value, draw (0 or 1), round.
    struct TItem {
        int Id, RowOrder, Planning, Highest, Total, Random, Draw, Round;
    };
    SortSchedule() {
        Draws[0] = T.Draws().Add();
        Draws[1] = T.Draws().Add();
        const TItem items[] = {
            {1, 1, 3002, 1, 2, 500, 0, 1}, {2, 1, 3001, 2, 3, 900, 0, 1}, {3, 2, 2001, 1, 2, 100, 0, 2},
            {4, 2, 3003, 3, 5, 300, 1, 1}, {5, 1, 3004, 1, 1, 200, 1, 1}, {6, 2, 2002, 2, 4, 50, 1, 2},
        };
        for (const TItem& it : items) {
            TMatch* m = T.Matches().Add();
            m->SetID(it.Id);
            m->SetPlanning(it.Planning);
            m->SetRoundNr(it.Round);
            m->SetDraw(Draws[it.Draw]);
            TDailyMatch* d = List.Add();
            d->FMatch = m;
            d->FScheduleRoundOrder = it.RowOrder;
            d->FHighestPriority = it.Highest;
            d->FTotalPriority = it.Total;
            d->FRandomValue = it.Random;
        }
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& d : List.Items)
            ids.push_back(d->FMatch->ID());
        return ids;
    }
    TTournament T;
    TDraw* Draws[2] = {};
    TDailyMatchList List;
};

TEST_P(SortSchedule, PutsTheDaysMatchesInTheChosenOrder) {
    List.FMatchOrder = GetParam().Order;
    List.SortSchedule();
    EXPECT_EQ(Ids(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SortSchedule,
    ::testing::Values(
        // Rows in order, inside a row the lowest planning code first.
        TSortCase{"TopToBottom", 1, {2, 1, 5, 3, 6, 4}},
        // Rows in order, inside a row the highest planning code first.
        TSortCase{"BottomToTop", 2, {5, 1, 2, 4, 6, 3}},
        // Players with more than one match of the day first (by row, then priorities), then the rest.
        TSortCase{"PlayersWithSeveralMatchesFirst", 3, {2, 4, 6, 1, 5, 3}},
        // By highest priority and random value, then each draw's matches in round order among the
        // places its matches held.
        TSortCase{"Shuffle", 4, {4, 5, 2, 1, 6, 3}},
        TSortCase{"AnyOtherOrderKeepsTheList", 7, {1, 2, 3, 4, 5, 6}}),
    [](const ::testing::TestParamInfo<TSortCase>& info) { return std::string(info.param.Name); });

TEST(PlayerMatchInfoList, FindsAPlayerByIdentityAndAddsHimOnFirstSight) {
    TTournament t;
    TPlayer* a = t.Players().Add();
    TPlayer* b = t.Players().Add();
    TPlayerMatchInfoList list;
    EXPECT_EQ(list.FindPlayer(nullptr), nullptr);
    TPlayerMatchInfo* first = list.FindPlayer(a);
    ++first->FNumMatches;
    EXPECT_EQ(list.FindPlayer(a), first);
    EXPECT_EQ(list.FindPlayer(a)->FNumMatches, 1);
    EXPECT_EQ(list.FindPlayer(b)->FNumMatches, 0);
    EXPECT_EQ(list.Count(), 2);
}

// --- Generating a day

class DailySchedule : public PlanDialogFixture {
protected:
    DailySchedule() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 4);
        AddCourts(2);
        Event = AddEvent(QStringLiteral("MS"));
        Draw = AddNamedElimination(Event, 8);
        Day = T.TournamentDays()[0];
    }
    TTournamentSchedule* AddRow(TMatch* round, int sortOrder) {
        TTournamentSchedule* row = T.TournamentSchedules().Add();
        row->SetMatch(round);
        row->SetTournamentDay(Day);
        row->SetLocation(Park);
        row->SetSortOrder(sortOrder);
        return row;
    }
    TDailySchedule Schedule() {
        TDailySchedule s(T, Day);
        s.Options.RestTime = 0;
        s.FRandom = [] { return 1; };
        return s;
    }
    TEvent* Event = nullptr;
    TDraw* Draw = nullptr;
    TTournamentDay* Day = nullptr;
};

TEST_F(DailySchedule, PlansTheRowsMatchesOntoTheDayInOneCommitWithFreeCourts) {
    AddRow(Node(Draw, 3001), 0);
    TDailySchedule s = Schedule();
    s.ScheduleOnTimes();
    EXPECT_EQ(s.Total, 4);
    EXPECT_EQ(s.Planned, 4);
    EXPECT_TRUE(s.ShortfallMessage().isEmpty());
    EXPECT_EQ(Batch.Commits, 1);
    EXPECT_EQ(Batch.ListType, TMatchListType::mltPlanningMakeDraw);
    const std::vector<std::pair<int, TCourt*>> expected = {{0, Courts[0]}, {0, Courts[1]}, {1, Courts[0]}, {1, Courts[1]}};
    for (int p = 1; p <= 4; ++p) {
        TMatch* m = Node(Draw, 3000 + p);
        EXPECT_EQ(m->PlayTime().Value, At(0, expected[std::size_t(p - 1)].first).Value) << p;
        EXPECT_EQ(m->Court(), expected[std::size_t(p - 1)].second) << p;
        EXPECT_EQ(m->Location(), Park);
    }
}

// A second run with nothing to change changes nothing: each match, planned again, finds its own slot
// and field free, also when a result came in between (the played match keeps its field at its time).
TEST_F(DailySchedule, ASecondRunWithNothingToChangeChangesNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TDraw*)> Between;
    };
    const TCase cases[] = {
        {"nothing in between", [](TDraw*) {}},
        {"a result for the first match", [](TDraw* draw) {
             TMatch* m = draw->MatchByPlanning(3001);
             m->SetWinner(1);
             m->ProcessWinner();
         }},
    };
    for (const TCase& c : cases) {
        TDraw* draw = AddNamedElimination(Event, 8);
        TTournamentSchedule* row = AddRow(draw->MatchByPlanning(3001), 0);
        TDailySchedule first = Schedule();
        first.ScheduleOnTimes();
        ASSERT_EQ(first.Planned, 4) << c.Name;
        std::vector<std::pair<double, TCourt*>> before;
        for (int p = 1; p <= 4; ++p)
            before.emplace_back(draw->MatchByPlanning(3000 + p)->PlayTime().Value, draw->MatchByPlanning(3000 + p)->Court());
        c.Between(draw);
        TDailySchedule second = Schedule();
        second.ScheduleOnTimes();
        EXPECT_EQ(second.Planned, second.Total) << c.Name;
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(draw->MatchByPlanning(3000 + p)->PlayTime().Value, before[std::size_t(p - 1)].first) << c.Name << " " << p;
            EXPECT_EQ(draw->MatchByPlanning(3000 + p)->Court(), before[std::size_t(p - 1)].second) << c.Name << " " << p;
        }
        // The next case plans its own draw on a free day.
        row->SetTournamentDay(T.TournamentDays()[1]);
        for (TMatch* m : draw->Matches())
            m->ClearPlanning();
    }
}

// With courts to assign, a match is never placed without one: every court of the row's location away
// all day leaves the match as it was, not planned.
TEST_F(DailySchedule, WithEveryCourtAwayAMatchIsNotPlacedWithoutACourt) {
    T.Settings.CourtAvailability = 2;  // unlimited: the engine finds the first slot whatever the courts
    for (TCourt* c : Courts) {  // away the whole first day
        TAvailability* away = T.Availabilities().Add();
        away->SetDate(Day->Date());
        FillAvailabilityBits(away->AvailabilityBits);
        c->Availability().Add(away);
    }
    TLocation* hall = T.Locations().Add();
    TCourt* former = T.Courts().Add();
    former->SetLocation(hall);
    TMatch* m = Node(Draw, 3001);
    m->SetCourt(former);
    TDailyMatch daily;
    daily.FMatch = m;
    daily.FTournamentSchedule = AddRow(m, 0);
    TLocation* const location = m->Location();
    TDailySchedule s = Schedule();
    EXPECT_FALSE(s.ScheduleMatchOnTime(daily));
    EXPECT_TRUE(m->PlayTime().IsZero());
    EXPECT_EQ(m->Court(), former);
    EXPECT_EQ(m->Location(), location);
}

TEST_F(DailySchedule, TellsTheShortfallWhenTheDayCannotTakeEveryMatch) {
    // One slot on two courts for a round of four.
    T.TournamentDays().SetNrOfTimesPerDay(1);
    AddRow(Node(Draw, 3001), 0);
    TDailySchedule s = Schedule();
    s.ScheduleOnTimes();
    EXPECT_EQ(s.Planned, 2);
    EXPECT_EQ(s.ShortfallMessage(),
              QStringLiteral("2 of 4 matches scheduled.\r\n\r\nPlease change your settings and schedule again."));
}

TEST_F(DailySchedule, AMirrorGameGetsItsPairsTimeCourtAndLocation) {
    TDraw* group = AddRoundRobin(Event, 3);
    TMatch* cell = group->MatchByPlanning(1002);
    ASSERT_TRUE(cell->IsMatch());
    AddRow(cell, 0);
    TDailySchedule s = Schedule();
    s.ScheduleOnTimes();
    ASSERT_EQ(s.Planned, 1);
    TMatch* mirror = cell->ReverseMatch();
    EXPECT_EQ(mirror->PlayTime().Value, cell->PlayTime().Value);
    EXPECT_EQ(mirror->Court(), cell->Court());
    EXPECT_EQ(mirror->Location(), Park);
}

TEST_F(DailySchedule, AFailingWriterPutsEveryMatchBack) {
    TMatch* m = Node(Draw, 3001);
    m->SetPlayTime(At(1, 3));
    m->SetCourt(Courts[1]);
    AddRow(m, 0);
    Batch.Fail = true;
    TDailySchedule s = Schedule();
    EXPECT_THROW(s.ScheduleOnTimes(), std::runtime_error);
    EXPECT_EQ(m->PlayTime().Value, At(1, 3).Value);
    EXPECT_EQ(m->Court(), Courts[1]);
    EXPECT_EQ(m->Location(), nullptr);
    for (int p = 2; p <= 4; ++p)
        EXPECT_TRUE(Node(Draw, 3000 + p)->PlayTime().IsZero());
    EXPECT_TRUE(T.Transaction().MatchListSave.IsEmpty());
    EXPECT_FALSE(T.Transaction().InTransaction());
}

TEST_F(DailySchedule, APlayerOfSeveralMatchesOfTheDayRaisesAllOfThem) {
    TDraw* group = AddRoundRobin(Event, 3);
    AddRow(Node(Draw, 3001), 0);
    // Every round of the group on the day: each group player plays two of the day's matches.
    QStringList rounds;
    for (TMatch* cell : group->Matches())
        if (cell->IsMatch() && !rounds.contains(cell->RoundName())) {
            rounds << cell->RoundName();
            AddRow(cell, rounds.size());
        }
    TDailyMatchList list;
    TMatchList candidates;
    TDailySchedule s = Schedule();
    s.Options.MatchOrder = 3;
    s.CollectDailyMatches(list, candidates);
    ASSERT_EQ(list.Count(), 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]->FMatch->Draw(), group) << i;
        EXPECT_EQ(list[i]->FHighestPriority, 2);
        EXPECT_EQ(list[i]->FTotalPriority, 4);
    }
    // The elimination's first match comes after them although its row is the first of the day.
    EXPECT_EQ(list[3]->FMatch, Node(Draw, 3001));
    EXPECT_EQ(list[3]->FScheduleRoundOrder, 1);
    EXPECT_EQ(list[3]->FHighestPriority, 1);
}

}  // namespace
}  // namespace orvane
