/*
 * Checks how one day's matches are numbered, from the choice of day and location to the save. The
 * tests place matches on slots, and those that go through ApplyMatchNumbers classify the
 * tournament's matches first, then compare the numbers held by the matches and what the save batch
 * recorded. NumberMatches is also run directly on a hand-made list, without a save.
 */
#include "plan_dialog_fixture.h"
#include "planning/match_numbers.h"

namespace orvane {
namespace {

class MatchNumbers : public PlanDialogFixture {
protected:
    MatchNumbers() {
        // Two days of six slots each; the mirror test needs all six slots of the first day.
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 6);
        AddCourts(2);
        Event = AddEvent(QStringLiteral("MS"));
        Draw = AddNamedElimination(Event, 8);
        Day = T.TournamentDays()[0];
    }
    // Pairs both numbers of each match in the caller's order, so a run that sets only one of them
    // fails the comparison.
    std::vector<std::pair<int, int>> Numbers(std::initializer_list<TMatch*> matches) {
        std::vector<std::pair<int, int>> numbers;
        for (TMatch* m : matches)
            numbers.emplace_back(m->MatchNr(), m->FixtureMatchNr());
        return numbers;
    }
    TEvent* Event = nullptr;
    TDraw* Draw = nullptr;
    TTournamentDay* Day = nullptr;
};

TEST_F(MatchNumbers, NumberTheDaysMatchesInPlayingOrderFromTheStartValue) {
    TMatch* a = Node(Draw, 3001);
    TMatch* b = Node(Draw, 3002);
    TMatch* c = Node(Draw, 3003);
    TMatch* elsewhere = Node(Draw, 3004);
    // Slots run against the planning order: 3002 plays first, then 3003, then 3001, so b gets 100,
    // c 101 and a 102.
    a->SetPlayTime(At(0, 2));
    b->SetPlayTime(At(0, 0));
    c->SetPlayTime(At(0, 1));
    elsewhere->SetPlayTime(At(1, 0));
    T.ClassifyAllMatches();
    ApplyMatchNumbers(T, Day, nullptr, 100);
    EXPECT_EQ(Numbers({b, c, a}), (std::vector<std::pair<int, int>>{{100, 100}, {101, 101}, {102, 102}}));
    EXPECT_EQ(elsewhere->MatchNr(), 0);
    EXPECT_EQ(Batch.Commits, 1);
    EXPECT_EQ(Batch.ListType, TMatchListType::mltRoundNr);
    EXPECT_EQ(Batch.Written, 3);
}

TEST_F(MatchNumbers, AMirrorPairGetsOneNumberAndLeavesNoGap) {
    TDraw* group = AddRoundRobin(Event, 3);
    TMatch* oneTwo = group->MatchByPlanning(1002);
    TMatch* oneThree = group->MatchByPlanning(1003);
    TMatch* twoThree = group->MatchByPlanning(2003);
    int slot = 0;
    for (TMatch* m : {oneTwo, oneThree, twoThree}) {
        m->SetPlayTime(At(0, slot));
        // The mirror game gets the slot right after its own match, so the pairs fill slots 0-1,
        // 2-3 and 4-5.
        m->ReverseMatch()->SetPlayTime(At(0, slot + 1));
        slot += 2;
    }
    TMatchList matches;
    for (TMatch* m : {oneTwo, oneTwo->ReverseMatch(), oneThree, oneThree->ReverseMatch(), twoThree, twoThree->ReverseMatch()})
        matches.Add(m);
    TMatchList mirrors;
    NumberMatches(matches, 1, mirrors);
    EXPECT_EQ(Numbers({oneTwo, oneTwo->ReverseMatch(), oneThree, oneThree->ReverseMatch(), twoThree,
                       twoThree->ReverseMatch()}),
              (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {2, 2}, {2, 2}, {3, 3}, {3, 3}}));
    // Six matches take the numbers 1 to 3, and one match of each pair ends up in this list.
    EXPECT_EQ(mirrors.Count(), 3);
}

TEST_F(MatchNumbers, ALocationLeavesTheOtherLocationsMatchesAlone) {
    TLocation* hall = T.Locations().Add();
    TMatch* here = Node(Draw, 3001);
    TMatch* there = Node(Draw, 3002);
    here->SetPlayTime(At(0, 0));
    here->SetCourt(Courts[0]);
    there->SetPlayTime(At(0, 0));
    // This match has a location but no field, while the other has one of Park's fields; both play
    // at the same time.
    there->SetLocation(hall);
    there->SetMatchNr(7);
    T.ClassifyAllMatches();
    TMatchList counted;
    DayMatchesForNumbering(T, Day, Park, counted);
    EXPECT_EQ(counted.Count(), 1);
    ApplyMatchNumbers(T, Day, Park, 1);
    EXPECT_EQ(here->MatchNr(), 1);
    EXPECT_EQ(there->MatchNr(), 7);
}

TEST_F(MatchNumbers, AFailingWriterPutsTheOldNumbersBack) {
    TMatch* a = Node(Draw, 3001);
    a->SetPlayTime(At(0, 0));
    a->SetMatchNr(5);
    a->SetFixtureMatchNr(6);
    T.ClassifyAllMatches();
    Batch.Fail = true;
    EXPECT_THROW(ApplyMatchNumbers(T, Day, nullptr, 100), std::runtime_error);
    // Both numbers differ beforehand, so a restore that mixed them up would show.
    EXPECT_EQ(Numbers({a}), (std::vector<std::pair<int, int>>{{5, 6}}));
    EXPECT_TRUE(T.Transaction().MatchListSave.IsEmpty());
}

TEST_F(MatchNumbers, TheFirstDayFromTodayIsChosenAndNoneWhenAllLieInThePast) {
    // At 09:00 the second day has already begun, yet it still counts as a day from today.
    Now = TDateTime::Encode(2025, 6, 8, 9, 0);
    EXPECT_EQ(FirstDayFromToday(T), T.TournamentDays()[1]);
    Now = TDateTime::Encode(2025, 6, 9, 9, 0);
    EXPECT_EQ(FirstDayFromToday(T), nullptr);
}

TEST_F(MatchNumbers, AScheduleRowTakesAListedFilterOnly) {
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    row->SetMatch(Node(Draw, 3001));
    row->SetMatchFilter(5);
    // A refused value returns false and leaves the row's filter at 5.
    EXPECT_FALSE(ApplyMatchFilter(*row, -1));
    EXPECT_EQ(row->MatchFilter(), 5);
    EXPECT_TRUE(ApplyMatchFilter(*row, 3));
    EXPECT_EQ(row->MatchFilter(), 3);
    ASSERT_EQ(MatchFilterItems().size(), 5u);
    EXPECT_EQ(MatchFilterItems()[4].first, QStringLiteral("Bottom half"));
}

}  // namespace
}  // namespace orvane
