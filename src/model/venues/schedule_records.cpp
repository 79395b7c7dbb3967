/*
 * Saves and deletes availability, event schedule and order of play records by handing them to
 * PersistSave and PersistDelete. Each method first looks up the record's tournament, which
 * supplies the transaction, the handler member for that record type and, for some types, lists
 * inside the transaction. Without a tournament a Save does nothing, while a Delete still takes the
 * record out of its collection. A Delete ends the record's life, so neither the method nor its
 * caller may touch the record afterwards.
 */
#include "model/venues/schedule_records.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TAvailability::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    // Availability names a save list of the transaction besides its handler; a record type without
    // such a list passes nullptr in this place.
    PersistSave(this, t->Transaction(), t->FOnSaveAvailability, &t->Transaction().AvailabilityListSave, false);
}

void TAvailability::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        // This is the last use of the record on this path. The return after it also keeps the null
        // tournament from being dereferenced below.
        Collection()->RemoveRecord(this);
        return;
    }
    // The delete list comes first and the save list second; both are addresses inside the
    // tournament's transaction, so they can only be formed once the tournament is known to exist.
    PersistDelete(this, t->Transaction(), t->FOnDeleteAvailability, &t->Transaction().AvailabilityListDelete, &t->Transaction().AvailabilityListSave);
}

void TEventPart::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventPart, nullptr, false);
}

void TEventPart::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Event parts pass nullptr for both lists, so the handler is the only type-specific argument.
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventPart, nullptr, nullptr);
}

void TEventSchedule::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventSchedule, nullptr, false);
}

void TEventSchedule::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventSchedule, nullptr, nullptr);
}

void TEventScheduleBlock::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventScheduleBlock, nullptr, false);
}

void TEventScheduleBlock::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventScheduleBlock, nullptr, nullptr);
}

void TEventScheduleItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventScheduleItem, nullptr, false);
}

void TEventScheduleItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventScheduleItem, nullptr, nullptr);
}

void TOrderOfPlay::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOrderOfPlay, nullptr, false);
}

void TOrderOfPlay::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOrderOfPlay, nullptr, nullptr);
}

void TOrderOfPlayItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOrderOfPlayItem, &t->Transaction().OOPItemListSave, false);
}

void TOrderOfPlayItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Unlike availability, an order of play item names only the save list when it is deleted; the
    // delete list stays nullptr.
    PersistDelete(this, t->Transaction(), t->FOnDeleteOrderOfPlayItem, nullptr, &t->Transaction().OOPItemListSave);
}

void TTournamentSchedule::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentSchedule, &t->Transaction().TournamentScheduleListSave, false);
}

void TTournamentSchedule::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentSchedule, nullptr, &t->Transaction().TournamentScheduleListSave);
}

}  // namespace orvane
