/*
 * Saves and deletes link records through the tournament's transaction; without a tournament, a
 * save does nothing and a delete only removes the record from its collection.
 */
#include "link.h"

#include "orvane_transaction.h"
#include "record_persistence.h"
#include "tournament.h"

namespace orvane {

void TLink::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLink, nullptr, false);
}

void TLink::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLink, &t->Transaction().LinkListDelete, nullptr);
}

}  // namespace orvane
