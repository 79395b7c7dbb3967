/*
 * Removes venues, finds them by name or foreign ID, and counts the courts planned at them per
 * tournament time. Deletion is the long path: the location first disposes of its courts,
 * capacities and availabilities, then every draw, event, player, team, club and match that refers
 * to it is cleared and saved, and its own deletion is persisted last. CanDelete is a separate
 * question that Delete does not ask. Capacity records link a location with a time, and their
 * setters keep the lists on both sides current.
 */
#include "model/venues/location.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

// --- TLocation

bool TLocation::CanDelete() {
    bool result = true;
    for (TCourt* court : FCourts)  // every court is asked
        if (!court->CanDelete())
            result = false;
    if (!result)
        return false;
    TTournament* t = Tournament();
    if (!t)
        return FMatches.IsEmpty();
    // With a tournament the matches themselves are searched, not the location's own list.
    for (TMatch* m : t->Matches())
        if (m->Location() == this)
            return false;
    return true;
}

void TLocation::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLocation, nullptr, false);
    if (t->FOnUploadLocation)
        t->FOnUploadLocation(this);
}

void TLocation::Delete() {
    TTournament* t = Tournament();
    // A filter must not keep the record.
    if (t && t->LocationFilter() == this)
        t->SetLocationFilter(nullptr);
    while (!FCourts.IsEmpty()) {
        TCourt* court = FCourts.First();
        court->Delete();
        FCourts.Remove(court);  // a court without a tournament leaves the list here
    }
    // The loop ends only because a capacity's deletion takes it off this list.
    while (!FLocationCapacityList.IsEmpty())
        FLocationCapacityList.First()->Delete();
    while (!FAvailability.IsEmpty()) {
        TAvailability* record = FAvailability.First();
        // Taken off the list before it is deleted, so the loop advances whatever the deletion does
        // to the list.
        FAvailability.Delete(0);
        record->Delete();
    }
    // Without a tournament there are no other records to clear and nothing to persist.
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    for (TDraw* draw : t->Draws())
        if (draw->Location() == this) {
            draw->SetLocation(nullptr);
            draw->Save();
        }
    for (TEvent* event : t->Events())
        if (event->Location == this) {
            event->Location = nullptr;
            event->Save();
        }
    // Players and teams alike hold preferred and assigned venues.
    for (TPlayers* people : {&t->Players(), &t->Teams()})
        for (TPlayer* player : *people) {
            // Up to three fields of one player can name this location; the flag makes that a
            // single save.
            bool changed = false;
            for (TLocation** field : {&player->PreferredLocation1, &player->PreferredLocation2, &player->Location})
                if (*field == this) {
                    *field = nullptr;
                    changed = true;
                }
            if (changed)
                player->Save();
        }
    for (TClub* club : t->Clubs())
        if (club->Location == this) {
            club->Location = nullptr;
            club->Save();
        }
    // Collected first, so that no row is deleted while the loop is still walking the collection.
    std::vector<TTournamentSchedule*> rows;
    for (TTournamentSchedule* row : t->TournamentSchedules())
        if (row->Location() == this)
            rows.push_back(row);
    for (TTournamentSchedule* row : rows)
        row->Delete();
    // Nothing may keep pointing at the freed location: the matches placed here lose it (and are
    // saved so that the file agrees), and so does the main window's filter.
    while (!FMatches.IsEmpty()) {
        TMatch* m = FMatches.First();
        m->SetLocation(nullptr);
        // The setter may already have taken the match off the list; either way the list shrinks on
        // each pass, which ends the loop.
        if (FMatches.Contains(m))
            FMatches.Remove(m);
        m->Save();
    }
    // Asked again just before the record goes, in case the filter was set anew during the steps
    // above.
    if (t->LocationFilter() == this)
        t->SetLocationFilter(nullptr);
    PersistDelete(this, t->Transaction(), t->FOnDeleteLocation, nullptr, nullptr);
}

// --- TLocations

TLocation* TLocations::ItemByName(const QString& name) {
    for (TLocation* l : *this)
        if (l->Name().compare(name, Qt::CaseInsensitive) == 0)
            return l;
    return nullptr;
}

TLocation* TLocations::ItemByForeignID(const QString& foreignId) {
    // A blank ID would otherwise match the first location that has none. Trimming serves this test
    // alone: " 12" does not find "12".
    if (foreignId.trimmed().isEmpty())
        return nullptr;
    for (TLocation* l : *this)
        if (l->ForeignID.compare(foreignId, Qt::CaseInsensitive) == 0)
            return l;
    return nullptr;
}

// --- TLocationCapacity

void TLocationCapacity::SetLocation(TLocation* value) {
    // Leaves the old location's list while the pointer still names it. Passing null just detaches
    // the record.
    if (FLocation)
        FLocation->LocationCapacityList().Remove(this);
    FLocation = value;
    if (value)
        value->LocationCapacityList().Add(this);
}

void TLocationCapacity::SetTournamentTime(TTournamentTime* value) {
    if (FTournamentTime)
        FTournamentTime->LocationCapacityList().Remove(this);
    FTournamentTime = value;
    if (value)
        value->LocationCapacityList().Add(this);
}

int TLocationCapacity::PlanCourtsAvailable() const {
    // A capacity whose time is missing or zero offers no courts, whatever number is stored: 6
    // stored without a time counts as 0.
    return FTournamentTime && !FTournamentTime->Time().IsZero() ? FPlanCourtsAvailable : 0;
}

// Not held at zero: 6 available and 4 used leave 2, but without a time the sum is 0 - 4.
int TLocationCapacity::PlanCourtsFree() const { return CheckedSub(PlanCourtsAvailable(), FPlanCourtsUsed); }

// --- TLocationCapacityList

int TLocationCapacityList::TotalCapacity() const {
    int total = 0;
    // Entries without a set time are skipped: 4 and 6 courts with times and 8 without give 10.
    for (TLocationCapacity* c : FItems)
        if (c->TournamentTime() && !c->TournamentTime()->Time().IsZero())
            total = CheckedAdd(total, c->NumCourts());
    return total;
}

TLocationCapacity* TLocationCapacityList::ItemByLocation(const TLocation* location) const {
    // Without this test a null argument would match a capacity that has no location.
    if (!location)
        return nullptr;
    for (TLocationCapacity* c : FItems)
        if (c->Location() == location)
            return c;
    return nullptr;
}

}  // namespace orvane
