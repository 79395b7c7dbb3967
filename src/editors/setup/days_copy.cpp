/*
 * Takes a snapshot of the tournament's days before a store and puts it back when the store throws.
 * StoreKeepingDays builds the copy, runs the work in a transaction and calls PutBack on an
 * exception. The copy refers to days and locations by plain pointer, so these objects must live as
 * long as it does.
 */
#include "editors/setup/days_copy.h"

#include "editors/setup/setup_store.h"
#include "model/core/tournament.h"

#include <algorithm>

namespace orvane::editors {

TDaysCopy::TDaysCopy(TTournament& tournament)
    : FTournament(tournament), FSlotsPerDay(tournament.TournamentDays().NrOfTimesPerDay()),
      FCourtAvailability(tournament.Settings.CourtAvailability) {
    for (TTournamentDay* day : tournament.TournamentDays()) {
        TDayCopy& d = FDays.emplace_back();
        d.Day = day;
        for (TTournamentTime* slot : day->TournamentTimes()) {
            TSlotCopy& s = d.Slots.emplace_back();
            s.Time = slot->Time();
            s.ID = slot->ID();
            for (TLocationCapacity* c : slot->LocationCapacityList())
                if (c->Location())
                    s.Courts.emplace_back(c->Location(), c->NumCourts());
        }
    }
}

void TDaysCopy::PutBack() {
    TTournamentDays& days = FTournament.TournamentDays();
    // Gathered first and deleted afterwards, so that the collection does not change while it is
    // being walked.
    std::vector<TTournamentDay*> added;
    for (TTournamentDay* day : days)
        if (std::none_of(FDays.begin(), FDays.end(), [day](const TDayCopy& d) { return d.Day == day; }))
            added.push_back(day);
    // The id an added day got went with the rollback: without it, its Delete writes nothing.
    for (TTournamentDay* day : added) {
        day->SetID(0);
        day->Delete();
    }
    // Comes before the loop below, which writes only to slots that exist by then.
    days.SetNrOfTimesPerDay(FSlotsPerDay);
    for (int i = 0; i < static_cast<int>(FDays.size()); ++i) {
        const TDayCopy& d = FDays[static_cast<std::size_t>(i)];
        // Places before i are already final. From C, A, B back to A, B, C: A is found at 1 and
        // swapped to 0, giving C at 1, then B at 2 is swapped with C.
        if (const int at = days.IndexOf(d.Day); at > i)
            days.Exchange(i, at);
        // A slot is given back by its place: the store sorts the slots of a day by their new times.
        TTournamentTimes& times = d.Day->TournamentTimes();
        for (int s = 0; s < times.Count() && s < static_cast<int>(d.Slots.size()); ++s) {
            const TSlotCopy& c = d.Slots[static_cast<std::size_t>(s)];
            TTournamentTime* slot = times.GetItem(s);
            slot->SetTime(c.Time);
            slot->SetID(c.ID);
            PutCourtsBack(*slot, c.Courts);
        }
    }
    FTournament.Settings.CourtAvailability = FCourtAvailability;
}

void TDaysCopy::PutCourtsBack(TTournamentTime& slot, const std::vector<std::pair<TLocation*, int>>& courts) {
    std::vector<TLocationCapacity*> other;
    // Courts of locations the snapshot lacks were added since, so they are removed; the remaining
    // numbers are then written from the snapshot.
    for (TLocationCapacity* c : slot.LocationCapacityList())
        if (c->Location() && std::none_of(courts.begin(), courts.end(), [c](const auto& k) { return k.first == c->Location(); }))
            other.push_back(c);
    for (TLocationCapacity* c : other) {
        c->Delete();
        FTournament.LocationCapacities().Remove(c);
    }
    for (const auto& [location, number] : courts)
        slot.SetLocationCapacity(location, number);
}

void StoreKeepingDays(TSetupStore& store, TTournament& tournament, const std::function<void()>& work,
                      const std::function<void()>& putBack) {
    // Must be built before work runs, or it would record the changed days.
    TDaysCopy days(tournament);
    try {
        store.RunInTransaction(work);
    } catch (...) {
        days.PutBack();
        if (putBack)
            putBack();
        // Rethrows the same exception with its type intact, after both the days and the caller's
        // own state are restored.
        throw;
    }
}

}  // namespace orvane::editors
