/*
 * Saves and deletes clubs and districts by handing the record to shared persistence helpers with
 * its tournament's transaction and the handler for its kind. A record without a tournament is not
 * saved, and deleting it just takes it out of its collection.
 */
#include "club.h"

#include "orvane_transaction.h"
#include "record_persistence.h"
#include "tournament.h"

namespace orvane {

void TClub::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveClub, &t->Transaction().ClubListSave, false);
}

void TClub::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteClub, nullptr, &t->Transaction().ClubListSave);
}

void TDistrict::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    // Passes null where TClub passes ClubListSave.
    PersistSave(this, t->Transaction(), t->FOnSaveDistrict, nullptr, false);
}

void TDistrict::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDistrict, nullptr, nullptr);
}

}  // namespace orvane
