/*
 * These tests run TDaySchedule against a small tournament of two days with four slots each, two
 * draws of eight and two locations. A test first writes schedule rows straight into the
 * tournament, loads the day where the row list matters, and then drops, moves, clears or deletes.
 * The outcome is read from two places that have to agree: the tournament's own records and the
 * list the day schedule shows. The first tournament day is the one on show throughout, so a row on
 * day index 1 stands for a round planned elsewhere.
 */
#include "plan_dialog_fixture.h"
#include "planning/schedule_rows.h"

namespace orvane {
namespace {

// Schedule is bound to T before the constructor's body runs, so the day is set last, once AddDays
// has made the days it picks from.
class DaySchedule : public PlanDialogFixture {
protected:
    DaySchedule() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 4);
        AddCourts(2);
        Hall = T.Locations().Add();
        Hall->SetName(QStringLiteral("Hall"));
        Park->SetID(1);
        Hall->SetID(2);
        Event = AddEvent(QStringLiteral("MS"));
        Draw = AddNamedElimination(Event, 8);
        Other = AddNamedElimination(AddEvent(QStringLiteral("WS")), 8);
        Schedule.SetDay(T.TournamentDays()[0]);
    }
    // Writes the row to the tournament only and leaves Schedule alone, so a test that reads Rows()
    // has to call Load afterwards. The day is an index into TournamentDays, and a null location
    // means Park.
    TTournamentSchedule* Row(TMatch* round, int day, int filter, int sortOrder = 0, TLocation* location = nullptr) {
        TTournamentSchedule* row = T.TournamentSchedules().Add();
        row->SetMatch(round);
        row->SetTournamentDay(T.TournamentDays()[day]);
        row->SetLocation(location ? location : Park);
        row->SetMatchFilter(filter);
        row->SetSortOrder(sortOrder);
        return row;
    }
    // A plain vector in display order, so that one comparison checks both which rows are there and
    // how they are ordered.
    std::vector<TTournamentSchedule*> Rows() const {
        return {Schedule.Rows().begin(), Schedule.Rows().end()};
    }
    TLocation* Hall = nullptr;
    TEvent* Event = nullptr;
    TDraw* Draw = nullptr;
    TDraw* Other = nullptr;
    TDaySchedule Schedule{T};
};

// The rows that exist before a round is dropped on day 0, and what the drop must answer and add.
struct TDropCase {
    const char* Name;
    int ExistingDay;     // -1: the round has no row
    // Also decides the second row's filter, which is the complement of this one.
    int ExistingFilter;
    bool SecondRow;      // a second row of the round exists (on day 1)
    TRoundDropResult Result;
    const char* Message;  // none: not compared
    int NewFilter;       // the filter of the added row; -1 when none is added
};

class DropRound : public DaySchedule, public ::testing::WithParamInterface<TDropCase> {};

// The existing row hangs on match 3001 while the drop uses 3003, so the cases pass only if the
// rows are found by round and not by match. In the top half case a row with filter 3 stands on day
// 1; the drop adds one with filter 4 on day 0, and the count goes from 1 to 2.
TEST_P(DropRound, FollowsTheRulesOfTheRoundsRows) {
    const TDropCase& c = GetParam();
    TMatch* round = Node(Draw, 3001);
    if (c.ExistingDay >= 0)
        Row(round, c.ExistingDay, c.ExistingFilter);
    if (c.SecondRow)
        Row(round, 1, TDaySchedule::ComplementFilter(c.ExistingFilter));
    Schedule.Load();
    // Counted after the prepared rows are in, so the difference is the drop's work alone.
    const int before = T.TournamentSchedules().Count();
    const TRoundDrop drop = Schedule.DropRound(Node(Draw, 3003), nullptr, Hall);
    EXPECT_EQ(drop.Result, c.Result);
    // An empty text is still compared and demands that the drop says nothing; only a null pointer
    // skips the check.
    if (c.Message) {  // the question of a move is checked below
        EXPECT_EQ(drop.Message, QString::fromUtf8(c.Message));
    }
    EXPECT_EQ(T.TournamentSchedules().Count(), before + (c.NewFilter >= 0 ? 1 : 0));
    if (c.NewFilter >= 0) {
        // Has to stop the test here, because the lines below dereference the row.
        ASSERT_NE(drop.Row, nullptr);
        EXPECT_EQ(drop.Row->MatchFilter(), c.NewFilter);
        EXPECT_EQ(drop.Row->TournamentDay(), T.TournamentDays()[0]);
        EXPECT_EQ(drop.Row->Location(), Hall);
        EXPECT_TRUE(Schedule.Rows().Contains(drop.Row));
    }
}

// The last argument turns Name into the test's name, so each Name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, DropRound,
    ::testing::Values(
        TDropCase{"NoRowAddsAWholeRound", -1, 0, false, TRoundDropResult::Added, "", 0},
        TDropCase{"WholeRoundOnThisDayIsRefused", 0, 0, false, TRoundDropResult::AlreadyOnThisDay,
                  "You have already schedule this round on this day.", -1},
        TDropCase{"WholeRoundOnAnotherDayAsksToMove", 1, 0, false, TRoundDropResult::AskMove, nullptr, -1},
        TDropCase{"TopHalfGetsTheBottomHalf", 1, 3, false, TRoundDropResult::AddedComplement, "", 4},
        TDropCase{"SkipPrevWeekGetsPlayingPrevWeek", 0, 1, false, TRoundDropResult::AddedComplement, "", 2},
        TDropCase{"AnUnpairedFilterGetsAllMatches", 1, 5, false, TRoundDropResult::AddedComplement, "", 0},
        TDropCase{"TwoRowsAreRefused", 0, 3, true, TRoundDropResult::MoreThanOnce,
                  "This round is already on schedule more than once. Please delete one first.", -1}),
    [](const ::testing::TestParamInfo<TDropCase>& info) { return std::string(info.param.Name); });

// A move takes two steps: DropRound changes nothing and hands back the existing row, and
// MoveRoundHere then alters that same row, which is why the count stays at 1. The row is found
// although Load was not called.
TEST_F(DaySchedule, MovingARoundFromAnotherDayMovesItsRowAfterTheQuestion) {
    TTournamentSchedule* row = Row(Node(Draw, 3001), 1, 0);
    const TRoundDrop drop = Schedule.DropRound(Node(Draw, 3002), nullptr, Hall);
    ASSERT_EQ(drop.Result, TRoundDropResult::AskMove);
    // The day the row is on now comes first, the day on show second.
    EXPECT_EQ(drop.Message, QStringLiteral("This round is already scheduled on %1. Do you want to schedule to %2 instead?")
                                .arg(T.TournamentDays()[1]->AsString(), T.TournamentDays()[0]->AsString()));
    EXPECT_EQ(drop.Row, row);
    Schedule.MoveRoundHere(drop.Row, Hall);
    EXPECT_EQ(T.TournamentSchedules().Count(), 1);
    EXPECT_EQ(row->TournamentDay(), T.TournamentDays()[0]);
    EXPECT_EQ(row->Location(), Hall);
}

// The new row takes the place after a, and b is pushed from display order 1 to 2 to make room.
TEST_F(DaySchedule, ARoundDroppedOnARowComesDirectlyAfterIt) {
    TTournamentSchedule* a = Row(Node(Draw, 3001), 0, 0, 0);
    TTournamentSchedule* b = Row(Node(Draw, 2001), 0, 0, 1);
    Schedule.Load();
    const TRoundDrop drop = Schedule.DropRound(Node(Other, 3001), a, Park);
    ASSERT_EQ(drop.Result, TRoundDropResult::Added);
    EXPECT_EQ(Rows(), (std::vector<TTournamentSchedule*>{a, drop.Row, b}));
    EXPECT_EQ(b->SortOrder(), 2);
}

TEST_F(DaySchedule, RowsMoveByIdentityWhateverTheirDisplayOrders) {
    // Display orders left far from the positions by earlier drops.
    TTournamentSchedule* a = Row(Node(Draw, 3001), 0, 0, 5);
    TTournamentSchedule* b = Row(Node(Draw, 2001), 0, 0, 7);
    TTournamentSchedule* c = Row(Node(Other, 3001), 0, 0, 9);
    Schedule.Load();
    // From a, b, c with orders 5, 7, 9, moving c up onto a puts it before a, unlike a dropped
    // round, which lands after its target. The orders are then the positions: c goes from 9 to 0
    // and b from 7 to 2.
    Schedule.MoveRow(c, a, Park);
    EXPECT_EQ(Rows(), (std::vector<TTournamentSchedule*>{c, a, b}));
    EXPECT_EQ(c->SortOrder(), 0);
    EXPECT_EQ(b->SortOrder(), 2);
    // Onto a location's placeholder: the row changes location and keeps its place in the order.
    Schedule.MoveRow(a, nullptr, Hall);
    EXPECT_EQ(a->Location(), Hall);
}

TEST_F(DaySchedule, TheStatesOfRoundsAndRows) {
    int size = 0, toPlay = 0;
    TMatch* round = Node(Draw, 3001);
    EXPECT_EQ(Schedule.RoundState(round, size, toPlay), ssNoRow);
    // A draw of eight has four matches in its first round.
    EXPECT_EQ(size, 4);
    EXPECT_EQ(toPlay, 4);
    TTournamentSchedule* top = Row(round, 0, 3);
    EXPECT_EQ(Schedule.RoundState(round, size, toPlay), ssPartial);
    // The other half lies on another day and still completes the round, so coverage is judged over
    // all days.
    Row(round, 1, 4);
    EXPECT_EQ(Schedule.RoundState(round, size, toPlay), ssCovered);
    // RowState is given nothing but the row, so the row is recalculated before each reading, here
    // and again once the times are set.
    top->Calculate();
    EXPECT_EQ(TDaySchedule::RowState(top), ssPartial);
    // All four matches share one slot; the state asks whether they have a time, not whether they
    // fit.
    for (int p = 3001; p <= 3004; ++p)
        Node(Draw, p)->SetPlayTime(At(0, 0));
    EXPECT_EQ(Schedule.RoundState(round, size, toPlay), ssAllTimed);
    top->Calculate();
    EXPECT_EQ(TDaySchedule::RowState(top), ssAllTimed);
}

TEST_F(DaySchedule, CapacitiesCountTheLocationsSlotsAgainstTheRowsMatches) {
    T.Settings.CourtAvailability = 0;  // the fields of each location and slot as typed in
    // Four slots give Park 4 x 2 = 8 places and Hall 4 x 1 = 4. Both rows of four matches go to
    // Hall, so it needs 8 of its 4 while Park needs none.
    for (TTournamentTime* slot : T.TournamentDays()[0]->TournamentTimes()) {
        slot->SetLocationCapacity(Park, 2);
        slot->SetLocationCapacity(Hall, 1);
    }
    Row(Node(Draw, 3001), 0, 0, 0, Hall);
    Row(Node(Other, 3001), 0, 0, 1, Hall);
    Schedule.Load();
    const std::vector<TLocationInfo> infos = Schedule.LocationCapacities();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].FCapacity, 8);
    EXPECT_EQ(infos[0].FUsedCapacity, 0);
    EXPECT_TRUE(TDaySchedule::OverCapacityQuestion(infos[0]).isEmpty());
    EXPECT_EQ(infos[1].FCapacity, 4);
    EXPECT_EQ(infos[1].FUsedCapacity, 8);
    EXPECT_EQ(TDaySchedule::OverCapacityQuestion(infos[1]),
              QStringLiteral("Location Hall has more matches(8) than capacity(4). Not all matches will be scheduled."
                             "\r\n\r\nAre you sure you want to continue?"));
}

TEST_F(DaySchedule, ClearLeavesFinishedMatchesUnlessAsked) {
    TMatch* played = Node(Draw, 3001);
    TMatch* open = Node(Draw, 3002);
    for (TMatch* m : {played, open}) {
        m->SetPlayTime(At(0, 1));
        m->SetCourt(Courts[0]);
    }
    played->SetWinner(1);
    T.ClassifyAllMatches();
    Schedule.ClearDay(false);
    EXPECT_TRUE(open->PlayTime().IsZero());
    EXPECT_EQ(open->Court(), nullptr);
    EXPECT_EQ(played->PlayTime().Value, At(0, 1).Value);
    EXPECT_EQ(played->Court(), Courts[0]);
    // Taking away the time and the field together makes one commit.
    EXPECT_EQ(Batch.Commits, 1);
    T.ClassifyAllMatches();
    // Works on the finished match that the first clear had to leave in place.
    Schedule.ClearDay(true);
    EXPECT_TRUE(played->PlayTime().IsZero());
    EXPECT_EQ(played->Court(), nullptr);
}

// A row only plans the round; the time belongs to the match and outlives the row.
TEST_F(DaySchedule, DeletingARowKeepsTheMatchesPlanning) {
    TMatch* round = Node(Draw, 3001);
    round->SetPlayTime(At(0, 0));
    TTournamentSchedule* row = Row(round, 0, 0);
    Schedule.Load();
    Schedule.DeleteRow(row);
    EXPECT_EQ(T.TournamentSchedules().Count(), 0);
    EXPECT_TRUE(Schedule.Rows().IsEmpty());
    EXPECT_EQ(round->PlayTime().Value, At(0, 0).Value);
}

}  // namespace
}  // namespace orvane
