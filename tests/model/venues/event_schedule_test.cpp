// Event schedules: cutting events into parts, the free periods of courts, placing parts on
// neighbouring courts, splitting items and the deletes.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

namespace {

// The time of day as a fraction of 24 hours, so 9:00 is 540 / 1440 = 0.375. The day part stays
// zero.
TDateTime At(int hour, int minute = 0) { return TDateTime((hour * 60 + minute) / 1440.0); }
// Back to whole minutes since midnight, 11:00 giving 660. Rounding is needed because the fraction
// times 1440 can land just below a whole number, which the cast alone would cut to the minute
// before.
int Minutes(TDateTime t) { return static_cast<int>(std::lround(t.TimePart() * 1440)); }

// One day with one schedule and one block, starting at 9:00 with parts of at most 90 minutes by
// preference. The expected times and part counts in the tests rest on these two values.
struct ScheduleFixture : ::testing::Test {
    TTournament T;
    TTournamentDay* Day = nullptr;
    TEventSchedule* Schedule = nullptr;
    TEventScheduleBlock* Block = nullptr;

    void SetUp() override {
        Day = T.TournamentDays().Add();
        Schedule = T.EventSchedules().Add();
        Schedule->SetTournamentDay(Day);
        Block = T.EventScheduleBlocks().Add();
        Block->SetEventSchedule(Schedule);
        Block->StartTime = At(9);
        Block->MaxDuration = 90;
    }
    TCourt* NewCourt(const QString& name) {
        TCourt* c = T.Courts().Add();
        c->SetName(name);
        return c;
    }
    TEvent* NewEvent(int duration, int matches = 1) {
        TEvent* e = T.Events().Add();
        e->Duration = duration;
        e->TotalMatches = matches;
        e->SetBlock(Block);
        return e;
    }
    // Puts an item on a court by hand, without an event part, so that the court counts as occupied
    // for that period.
    TEventScheduleItem* NewItem(TCourt* court, TDateTime start, TDateTime end) {
        TEventScheduleItem* i = T.EventScheduleItems().Add();
        i->SetBlock(Block);
        i->SetCourt(court);
        i->StartTime = start;
        i->EndTime = end;
        return i;
    }
};

TEST_F(ScheduleFixture, PartsFollowTheLongestDurationOfTheBlock) {
    // Parts come in ones, twos or fours: 181 minutes gives 4, though three would fit within 90,
    // and 400 stays at 4, though each part is then longer than 90. The actual duration is the
    // whole quotient, 181 / 4 = 45, and the planned one is rounded up to a quarter of an hour, 65
    // to 75 and 100 to 105. No matches means no parts.
    struct Case {
        int Duration, Matches, Parts, Actual, Planned;
    } cases[] = {{130, 1, 2, 65, 75}, {400, 1, 4, 100, 105}, {90, 1, 1, 90, 90}, {181, 1, 4, 45, 45},
                 {180, 1, 2, 90, 90}, {60, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        TEvent* e = NewEvent(c.Duration, c.Matches);
        Block->MakeSchedule();
        ASSERT_EQ(e->EventParts().Count(), c.Parts) << c.Duration;
        for (int i = 0; i < c.Parts; ++i) {
            const TEventPart* p = e->EventParts()[i];
            EXPECT_EQ(p->TotalParts, c.Parts);
            EXPECT_EQ(p->ActualDuration, c.Actual) << c.Duration;
            EXPECT_EQ(p->Duration, c.Planned) << c.Duration;
            EXPECT_EQ(p->Block(), Block);
        }
        // Taking the event out and scheduling again must empty the block, otherwise the parts of
        // this case would still be there in the next one.
        e->SetBlock(nullptr);
        Block->MakeSchedule();
        EXPECT_TRUE(Block->EventParts().IsEmpty());
    }
}

TEST_F(ScheduleFixture, FreePeriodsLieBetweenTheItemsUntilQuarterToMidnight) {
    TCourt* court = NewCourt("1");
    NewItem(court, At(12), At(13));
    // Added after the noon item but earlier in the day: the free periods must follow the time, not
    // the order of adding.
    NewItem(court, At(10), At(11));
    NewItem(court, At(7), At(8));  // ends before the block starts
    NewItem(court, At(23, 50), At(23, 55));  // after the end of the day: passed over
    Block->CalculateAvailableCourtTimes({court});
    std::vector<std::pair<int, int>> got;
    for (const TAvailableCourtTime& p : Block->AvailableCourtTimes)
        got.emplace_back(Minutes(p.StartTime), Minutes(p.EndTime));
    // In minutes: 9:00 to 10:00, 11:00 to 12:00 and 13:00 to 23:45. The first starts at the
    // block's start, not at 8:00 where the early item ends.
    const std::vector<std::pair<int, int>> expected = {{540, 600}, {660, 720}, {780, 1425}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Block->AvailableCourtTimes.front().Duration(), 60);
    // A period may be filled exactly up to its end; one minute more no longer fits.
    EXPECT_TRUE(Block->AvailableCourtTimes.front().IsAvailable(At(9), At(10)));
    EXPECT_FALSE(Block->AvailableCourtTimes.front().IsAvailable(At(9), At(10, 1)));
}

TEST_F(ScheduleFixture, TwoPartsGoOnNeighbouringCourtsFreeForTheWholePeriod) {
    TCourt* a = NewCourt("A");
    TCourt* b = NewCourt("B");
    TCourt* c = NewCourt("C");
    Schedule->NumCourts = 3;
    // Court B is busy in the morning: A and C are free but not neighbours, so the parts wait until
    // B is free and then take A and B.
    NewItem(b, At(9), At(11));
    // With 90 minutes at most, 130 becomes two parts of 65, each planned as 75.
    TEvent* e = NewEvent(130);
    Block->MakeSchedule();
    ASSERT_EQ(e->EventParts().Count(), 2);
    std::vector<TCourt*> courts;
    for (TEventPart* p : e->EventParts()) {
        ASSERT_NE(p->EventScheduleItem(), nullptr);
        // Both parts start together, and the item lasts the planned 75 minutes, not the actual 65.
        EXPECT_EQ(Minutes(p->EventScheduleItem()->StartTime), 11 * 60);
        EXPECT_EQ(Minutes(p->EventScheduleItem()->EndTime), 11 * 60 + 75);
        courts.push_back(p->EventScheduleItem()->Court());
    }
    // B and C are also free neighbours at 11:00, but the first pair in court order is taken.
    EXPECT_EQ(courts, (std::vector<TCourt*>{a, b}));
    EXPECT_TRUE(Schedule->IsUsed());
    (void)c;
}

TEST_F(ScheduleFixture, AGroupWithoutEnoughNeighbouringCourtsStaysUnplaced) {
    NewCourt("A");
    Schedule->NumCourts = 1;
    TEvent* e = NewEvent(130);
    Block->MakeSchedule();
    ASSERT_EQ(e->EventParts().Count(), 2);
    // One part would fit on the single court, but a group is placed as a whole or not at all. Its
    // parts still exist, without an item.
    for (TEventPart* p : e->EventParts())
        EXPECT_EQ(p->EventScheduleItem(), nullptr);
    EXPECT_FALSE(Schedule->IsUsed());
}

TEST_F(ScheduleFixture, SplitGivesEachPartItsOwnItemInTurn) {
    TCourt* court = NewCourt("1");
    TEventScheduleItem* item = NewItem(court, At(9), At(12));
    TEvent* e = NewEvent(100);
    for (int nr = 1; nr <= 3; ++nr) {
        TEventPart* p = T.EventParts().Add();
        p->PartNr = nr;
        // Parts of 45, 60 and 75 minutes, together the 180 minutes of the item.
        p->Duration = 30 + 15 * nr;
        p->SetEvent(e);
        p->SetEventScheduleItem(item);
    }
    item->Split();
    ASSERT_EQ(Block->EventScheduleItems().Count(), 3);
    // Each item starts where the one before ends: 540 + 45 = 585, + 60 = 645, + 75 = 720.
    const int expected[][2] = {{540, 585}, {585, 645}, {645, 720}};
    for (int i = 0; i < 3; ++i) {
        const TEventScheduleItem* it = e->EventParts()[i]->EventScheduleItem();
        EXPECT_EQ(Minutes(it->StartTime), expected[i][0]) << i;
        EXPECT_EQ(Minutes(it->EndTime), expected[i][1]) << i;
        EXPECT_EQ(it->Court(), court);
    }
}

TEST_F(ScheduleFixture, DeletesLeaveNoReferenceBehind) {
    TCourt* court = NewCourt("1");
    Schedule->NumCourts = 1;
    TEvent* e = NewEvent(60);
    Block->MakeSchedule();
    ASSERT_EQ(T.EventScheduleItems().Count(), 1);
    EXPECT_TRUE(EventScheduledOnDay(e, Day));
    // Deleting a court keeps the item and only clears its court.
    court->Delete();
    EXPECT_EQ(T.EventScheduleItems()[0]->Court(), nullptr);
    // Deleting the day takes its schedule, blocks, items and parts along. The event itself
    // survives, without block or parts.
    Day->Delete();
    EXPECT_EQ(T.EventSchedules().Count(), 0);
    EXPECT_EQ(T.EventScheduleBlocks().Count(), 0);
    EXPECT_EQ(T.EventScheduleItems().Count(), 0);
    EXPECT_EQ(T.EventParts().Count(), 0);
    EXPECT_EQ(e->Block(), nullptr);
    EXPECT_TRUE(e->EventParts().IsEmpty());
}

TEST_F(ScheduleFixture, StartTimeAndBlockOrder) {
    // A schedule without blocks falls back on 9:00. It also has no day, so the search by day below
    // can't find it.
    EXPECT_EQ(Minutes(T.EventSchedules().Add()->StartTime()), 9 * 60);
    TEventScheduleBlock* early = T.EventScheduleBlocks().Add();
    early->SetEventSchedule(Schedule);
    early->StartTime = At(8, 30);
    // The earliest block counts even before sorting, though it was added second.
    EXPECT_EQ(Minutes(Schedule->StartTime()), 8 * 60 + 30);
    EXPECT_EQ(Minutes(Schedule->EndTime()), 23 * 60);
    Schedule->Blocks().Sort();
    EXPECT_EQ(Schedule->Blocks()[0], early);
    EXPECT_EQ(T.EventSchedules().ItemByDay(Day), Schedule);
}

}  // namespace
