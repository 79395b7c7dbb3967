/*
 * Keeps the days of a tournament, the time slots of each day and the court counters of each slot.
 * A day owns its slots, and the day collection keeps the slot count equal on all days, adding or
 * deleting at the end. Court numbers per location live in capacity records that a slot looks up or
 * creates on demand; the slot's own plan and total counters are set from outside and summed per
 * day. Deletion runs from the dependants inwards: a day first deletes the records that refer to it
 * and its slots, and a slot first drops its capacity records.
 */
#include "model/venues/tournament_day.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "model/venues/event_schedule.h"

#include <cmath>

namespace orvane {

// --- TTournamentDay

TTournamentDay::TTournamentDay(TCollectionBase* collection)
    : TRecord(collection), FTournamentTimes(std::make_unique<TTournamentTimes>(collection->GetOwner())) {}

// Defined here because the header declares the slot collection only after this class, and
// unique_ptr needs the complete type to destroy it.
TTournamentDay::~TTournamentDay() = default;

QString TTournamentDay::AsString() const { return DateDisplayText(FDate); }

// Only the date parts are compared, so a match at any hour of the day blocks deletion, while a
// match without a play time never does. Without a tournament there are no matches to check and the
// answer is true.
bool TTournamentDay::CanDelete() {
    TTournament* t = Tournament();
    if (!t)
        return true;
    for (TMatch* m : t->Matches())
        if (!m->PlayTime().IsZero() && m->PlayTime().DatePart() == FDate.DatePart())
            return false;
    return true;
}

void TTournamentDay::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentDay, nullptr, false);
}

void TTournamentDay::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // The orders are gathered first and deleted in a second loop, because each Delete changes the
    // collection that the first loop walks. The schedule rows and event schedules below follow the
    // same pattern.
    std::vector<TOrderOfPlay*> orders;
    for (TOrderOfPlay* o : t->OrderOfPlays())
        if (o->TournamentDay() == this)
            orders.push_back(o);
    for (TOrderOfPlay* o : orders)
        o->Delete();
    std::vector<TTournamentSchedule*> rows;
    for (TTournamentSchedule* row : t->TournamentSchedules())
        if (row->TournamentDay() == this)
            rows.push_back(row);
    for (TTournamentSchedule* row : rows)
        row->Delete();
    std::vector<TEventSchedule*> schedules;
    for (TEventSchedule* s : t->EventSchedules())
        if (s->TournamentDay() == this)
            schedules.push_back(s);
    for (TEventSchedule* s : schedules)
        s->Delete();
    // The first slot is fetched anew each round; the loop ends because a slot's Delete removes it
    // from this collection.
    while (FTournamentTimes->Count() > 0)
        FTournamentTimes->GetItem(0)->Delete();
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentDay, nullptr, nullptr);
}

int TTournamentDay::FreeCourts() {
    int total = 0;
    for (TTournamentTime* slot : *FTournamentTimes)
        total = CheckedAdd(total, slot->PlanCourtsFree());
    return total;
}

// Without a tournament the mode counts as 0, so the slots are still summed. A mode outside 0 to 2,
// such as 3, gives 0 whatever the slots hold.
int TTournamentDay::UsedCourts() {
    TTournament* t = Tournament();
    const int mode = t ? t->Settings.CourtAvailability : 0;
    if (mode < 0 || mode > 2)
        return 0;
    int total = 0;
    for (TTournamentTime* slot : *FTournamentTimes)
        total = CheckedAdd(total, slot->PlanCourtsUsed());
    return total;
}

// --- TTournamentDays

TTournamentDay* TTournamentDays::Add() {
    TTournamentDay* day = TCollection::Add();
    // Runs over all days, but days that already have the stored number of slots stay as they are,
    // so in effect only the new day is filled.
    SetNrOfTimesPerDay(FNrOfTimesPerDay);
    return day;
}

void TTournamentDays::SetNrOfTimesPerDay(int value) {
    // The availability bit sets hold one bit a slot, so a day never gets more slots than they can mark.
    FNrOfTimesPerDay = std::clamp(value, 0, MaxTimesPerDay);
    // With a value of 8, a day of 10 slots loses those at index 9 and then 8, and a day of 6 gains
    // two. A new slot is told its day, since DateTime takes the date from there.
    for (TTournamentDay* day : *this) {
        TTournamentTimes& times = day->TournamentTimes();
        while (times.Count() < FNrOfTimesPerDay)
            times.Add()->SetTournamentDay(day);
        while (times.Count() > FNrOfTimesPerDay)
            times.GetItem(times.Count() - 1)->Delete();
    }
}

TTournamentDay* TTournamentDays::ItemByDate(TDateTime date) {
    const double d = date.DatePart();
    for (TTournamentDay* day : *this)
        if (day->Date().DatePart() == d)
            return day;
    return nullptr;
}

// ID 0 stands for no slot and is refused before the search, so a slot that itself has ID 0 is not
// found here.
TTournamentTime* TTournamentDays::TimeByID(int id) {
    if (id == 0)
        return nullptr;
    for (TTournamentDay* day : *this)
        for (TTournamentTime* slot : day->TournamentTimes())
            if (slot->ID() == id)
                return slot;
    return nullptr;
}

// Reorders the collection in place and does not keep the order of equal dates: with days 2a, 2b, 1
// the first pass swaps 2a and 1, leaving 1, 2b, 2a.
void TTournamentDays::Sort() {
    const int count = Count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (GetItem(i)->Date().DatePart() > GetItem(j)->Date().DatePart())
                Exchange(i, j);
}

// --- TTournamentTime

TTournamentTime::TTournamentTime(TCollectionBase* collection) : TRecord(collection) {}

TTournamentTime::~TTournamentTime() = default;

// A slot without a day yields the bare time with a date part of 0. For a day value of 45000 and a
// time of 0.5 the result is 45000.5, noon of that day.
TDateTime TTournamentTime::DateTime() const {
    const double date = FTournamentDay ? FTournamentDay->Date().DatePart() : 0.0;
    return TDateTime(date + FTime.TimePart());
}

QString TTournamentTime::AsString() const { return FTime.IsZero() ? QString() : TimeDisplayText(FTime); }

void TTournamentTime::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentTime, nullptr, false);
}

void TTournamentTime::Delete() {
    TTournament* t = Tournament();
    // The capacity records name the slot: they go with it, out of their locations' lists too.
    while (!FLocationCapacityList.IsEmpty()) {
        TLocationCapacity* capacity = FLocationCapacityList.First();
        capacity->Delete();
        if (t)
            t->LocationCapacities().Remove(capacity);
    }
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentTime, nullptr, nullptr);
}

// A lookup can add data: when the slot has no record for the location, one is created in the
// tournament's collection. The result is null only when there is neither a record nor a
// tournament, so callers must check it.
TLocationCapacity* TTournamentTime::FindLocationCapacity(TLocation* location) {
    for (TLocationCapacity* c : FLocationCapacityList)
        if (c->Location() == location)
            return c;
    TTournament* t = Tournament();
    if (!t)
        return nullptr;
    TLocationCapacity* c = t->LocationCapacities().Add();
    c->SetTournamentTime(this);
    c->SetLocation(location);
    return c;
}

void TTournamentTime::SetLocationCapacity(TLocation* location, int capacity) {
    // Stops here because the lookup below would otherwise find or create a record without a
    // location.
    if (!location)
        return;
    TLocationCapacity* c = FindLocationCapacity(location);
    if (!c)
        return;
    // Updated describes the latest call only: going from 4 to 6 courts sets it, and a second call
    // with 6 clears it again.
    if (c->NumCourts() == capacity) {
        c->SetUpdated(false);
        return;
    }
    c->SetNumCourts(capacity);
    c->SetUpdated(true);
}

// Reads only and never creates a record, unlike FindLocationCapacity. With records of 4 and 3
// courts at two locations and 2 courts without a location, a null argument gives 7.
int TTournamentTime::GetLocationCapacity(TLocation* location) const {
    if (location) {
        TLocationCapacity* c = FLocationCapacityList.ItemByLocation(location);
        return c ? c->NumCourts() : 0;
    }
    int total = 0;
    for (TLocationCapacity* c : FLocationCapacityList)
        if (c->Location())
            total = CheckedAdd(total, c->NumCourts());
    return total;
}

// Goes through the getter, which reports 0 available for a slot without a time. Such a slot with 2
// used courts therefore gives -2, which also lowers the day's FreeCourts.
int TTournamentTime::PlanCourtsFree() const { return CheckedSub(PlanCourtsAvailable(), FPlanCourtsUsed); }

int TTournamentTime::TotalCourtsFree() const { return CheckedSub(TotalCourtsAvailable(), FTotalCourtsUsed); }

// Not const, because the lookup may create the location's record.
int TTournamentTime::LocationPlanCourtsFree(TLocation* location) {
    TLocationCapacity* c = FindLocationCapacity(location);
    return c ? c->PlanCourtsFree() : 0;
}

// The two levels start differently: each capacity record gets all its courts as available, while
// the slot's own plan counters go to 0. With locations of 4 and 3 courts the slot still reports 0
// until SetPlanCourtsAvailable is called. The total counters and the slot's own used court list
// are left alone.
void TTournamentTime::ResetPlanCourts() {
    FPlanCourtsAvailable = 0;
    FPlanCourtsUsed = 0;
    for (TLocationCapacity* c : FLocationCapacityList) {
        c->SetPlanCourtsAvailable(c->NumCourts());
        c->SetPlanCourtsUsed(0);
        c->UsedCourts().Clear();
    }
}

// --- TTournamentTimes

void TTournamentTimes::Sort() {
    // A slot without a time compares as one whole day, after every timed slot.
    auto key = [](TTournamentTime* s) { return s->Time().IsZero() ? 1.0 : s->Time().Value; };
    // The key uses the full time value, so untimed slots come last only while slot times stay
    // below 1, that is, within one day.
    const int count = Count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (key(GetItem(i)) > key(GetItem(j)))
                Exchange(i, j);
}

}  // namespace orvane
