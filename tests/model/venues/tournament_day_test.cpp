// Tournament days and time slots: the slots-per-day writer, look-ups and sorts, capacity records of a
// slot and the court counters.
#include "venue_fixture.h"

#include "qt_printers.h"

using namespace orvane;

namespace {

// Checks how days, slots and capacity records hang together. A day holds its slots, and a capacity
// record joins one slot to one location and is listed by both. The tests change one end, such as
// the number of slots, a capacity or a whole day, and then read the other end and the tournament's
// own collections to see that they agree. The planned court counts are kept per slot and added up
// by the day.
class TournamentDays : public VenueFixture {};

TEST_F(TournamentDays, SlotsPerDayAreAddedDeletedAndCapped) {
    int deleted = 0;
    T.FOnDeleteTournamentTime = [&](TTournamentTime*) { ++deleted; };
    // Set before the days are added, because Add gives a new day this many slots.
    T.TournamentDays().SetNrOfTimesPerDay(8);
    TTournamentDay* first = T.TournamentDays().Add();
    TTournamentDay* second = T.TournamentDays().Add();
    for (TTournamentDay* day : {first, second}) {
        EXPECT_EQ(day->TournamentTimes().Count(), 8);
        for (TTournamentTime* slot : day->TournamentTimes()) {
            EXPECT_TRUE(slot->Time().IsZero());
            EXPECT_EQ(slot->TournamentDay(), day);
        }
    }
    T.TournamentDays().SetNrOfTimesPerDay(500);
    EXPECT_EQ(T.TournamentDays().NrOfTimesPerDay(), MaxTimesPerDay);
    // The limit also reaches days that already exist: each grows from 8 slots to 96.
    EXPECT_EQ(first->TournamentTimes().Count(), 96);

    // A negative number is taken as 0 and empties the days.
    T.TournamentDays().SetNrOfTimesPerDay(-3);
    EXPECT_EQ(T.TournamentDays().NrOfTimesPerDay(), 0);
    EXPECT_EQ(first->TournamentTimes().Count(), 0);
    EXPECT_EQ(second->TournamentTimes().Count(), 0);
    // Both days lose 96 slots, 192 calls in all, so growing from 8 to 96 deleted none.
    EXPECT_EQ(deleted, 2 * 96);
}

TEST_F(TournamentDays, LookUpsAndSorts) {
    TTournamentDay* late = AddDay(DayOf(5, 3), {{-1, 0}, {11, 0}, {9, 0}});
    TTournamentDay* early = AddDay(DayOf(5, 1), {{9, 0}});
    late->TournamentTimes()[1]->SetID(41);
    // Only the date part counts, so an afternoon time finds the day.
    EXPECT_EQ(T.TournamentDays().ItemByDate(At(5, 3, 14, 30)), late);
    EXPECT_EQ(T.TournamentDays().ItemByDate(DayOf(5, 2)), nullptr);
    EXPECT_EQ(T.TournamentDays().TimeByID(41), late->TournamentTimes()[1]);
    // No ID was set on the other slots, and 0 must not find one of them.
    EXPECT_EQ(T.TournamentDays().TimeByID(0), nullptr);

    T.TournamentDays().Sort();
    EXPECT_EQ(T.TournamentDays()[0], early);
    late->TournamentTimes().Sort();
    QStringList order;
    for (TTournamentTime* slot : late->TournamentTimes())
        order << (slot->Time().IsZero() ? QStringLiteral("-") : slot->AsString());
    // A slot without a time goes last, although its zero value would come first in a plain
    // comparison.
    EXPECT_EQ(order, QStringList({"09:00", "11:00", "-"}));
    EXPECT_EQ(late->TournamentTimes()[1]->DateTime(), At(5, 3, 11, 0));
}

TEST_F(TournamentDays, CapacityRecordsOfASlot) {
    AddDay(DayOf(5, 1), {{9, 0}, {-1, 0}});
    TTournamentTime* slot = T.TournamentDays()[0]->TournamentTimes()[0];
    TTournamentTime* untimed = T.TournamentDays()[0]->TournamentTimes()[1];
    TLocation* hall = AddLocation("Hall", 1);
    TLocation* park = AddLocation("Park", 2);

    slot->SetLocationCapacity(hall, 0);
    TLocationCapacity* record = slot->LocationCapacityList().ItemByLocation(hall);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->Updated());  // a new record asked for 0 courts is unchanged
    slot->SetLocationCapacity(hall, 4);
    EXPECT_TRUE(record->Updated());
    // Updated tells whether the latest call changed the number: 0 to 4 did, 4 to 4 does not.
    slot->SetLocationCapacity(hall, 4);
    EXPECT_FALSE(record->Updated());
    slot->SetLocationCapacity(park, 3);
    // Without a location nothing is set: the total asked for with nullptr below is 4 + 3 = 7,
    // without the 9.
    slot->SetLocationCapacity(nullptr, 9);
    EXPECT_EQ(slot->GetLocationCapacity(hall), 4);
    EXPECT_EQ(slot->GetLocationCapacity(nullptr), 7);
    // Three calls for the hall reused one record.
    EXPECT_EQ(hall->LocationCapacityList().Count(), 1);

    // At most one record without location, however often it is asked for.
    TLocationCapacity* none = slot->FindLocationCapacity(nullptr);
    EXPECT_EQ(slot->FindLocationCapacity(nullptr), none);
    // The hall, the park and the one record without location.
    EXPECT_EQ(slot->LocationCapacityList().Count(), 3);

    untimed->SetLocationCapacity(hall, 5);
    TLocationCapacity* untimedRecord = untimed->LocationCapacityList().First();
    untimedRecord->SetPlanCourtsAvailable(5);
    // A slot without a time offers no courts, so its record stays at 0 and the hall's total below
    // is 4, not 9.
    EXPECT_EQ(untimedRecord->PlanCourtsAvailable(), 0);
    EXPECT_EQ(hall->LocationCapacityList().TotalCapacity(), 4);
    untimed->SetPlanCourtsUsed(2);
    untimed->SetPlanCourtsAvailable(6);
    // The 6 available courts count as 0 here, and 0 - 2 = -2.
    EXPECT_EQ(untimed->PlanCourtsFree(), -2);

    // Takes the capacities over as the planned available courts: 4 for the hall and 3 for the
    // park, where none are used yet.
    slot->ResetPlanCourts();
    EXPECT_EQ(record->PlanCourtsAvailable(), 4);
    EXPECT_EQ(slot->LocationPlanCourtsFree(park), 3);
}

TEST_F(TournamentDays, DeletingASlotTakesItsCapacityRecordsAlong) {
    T.TournamentDays().SetNrOfTimesPerDay(2);
    TTournamentDay* day = T.TournamentDays().Add();
    TLocation* hall = AddLocation("Hall", 1);
    for (TTournamentTime* slot : day->TournamentTimes()) {
        slot->SetTime(Hm(9, 0));
        slot->SetLocationCapacity(hall, 2);
    }
    ASSERT_EQ(T.LocationCapacities().Count(), 2);
    T.TournamentDays().SetNrOfTimesPerDay(1);
    EXPECT_EQ(T.LocationCapacities().Count(), 1);
    EXPECT_EQ(hall->LocationCapacityList().Count(), 1);
    // The record left must belong to the slot that stayed, not to the deleted one.
    EXPECT_EQ(hall->LocationCapacityList().First()->TournamentTime(), day->TournamentTimes()[0]);

    int deletedDays = 0;
    T.FOnDeleteTournamentDay = [&](TTournamentDay*) { ++deletedDays; };
    day->Delete();
    EXPECT_EQ(deletedDays, 1);
    EXPECT_EQ(T.LocationCapacities().Count(), 0);
    EXPECT_TRUE(hall->LocationCapacityList().IsEmpty());
}

TEST_F(TournamentDays, DayDeletionCascadeAndCanDelete) {
    TTournamentDay* day = AddDay(DayOf(5, 1), {{9, 0}});
    TTournamentDay* other = AddDay(DayOf(5, 2), {{9, 0}});
    TOrderOfPlay* oop = T.OrderOfPlays().Add();
    oop->SetTournamentDay(day);
    T.OrderOfPlays().Add()->SetTournamentDay(other);
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    row->SetTournamentDay(day);
    TMatch* m = T.Matches().Add();
    m->SetPlayTime(At(5, 1, 18, 0));
    EXPECT_FALSE(day->CanDelete());
    // This day has an order of play as well, so that alone does not keep a day from being deleted.
    EXPECT_TRUE(other->CanDelete());

    // Delete does not ask CanDelete: it goes through although the answer above was false. A caller
    // has to ask first.
    day->Delete();
    EXPECT_EQ(T.TournamentDays().Count(), 1);
    EXPECT_EQ(T.OrderOfPlays().Count(), 1);
    EXPECT_EQ(T.OrderOfPlays()[0]->TournamentDay(), other);
    EXPECT_EQ(T.TournamentSchedules().Count(), 0);
}

TEST_F(TournamentDays, FreeAndUsedCourtsOfADay) {
    TTournamentDay* day = AddDay(DayOf(5, 1), {{9, 0}, {10, 0}});
    for (TTournamentTime* slot : day->TournamentTimes()) {
        slot->SetPlanCourtsAvailable(5);
        slot->SetPlanCourtsUsed(2);
    }
    // Two slots with 5 - 2 = 3 free courts each give 6, and 2 + 2 used give 4.
    EXPECT_EQ(day->FreeCourts(), 6);
    EXPECT_EQ(day->UsedCourts(), 4);
    T.Settings.CourtAvailability = 3;
    // With this setting the day reports no used courts, although its slots still hold 2 each.
    EXPECT_EQ(day->UsedCourts(), 0);
}

}  // namespace
