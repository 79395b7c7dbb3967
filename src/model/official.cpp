/*
 * Saves and deletes match officials, officials and official functions, which share one pattern.
 * With a tournament, the record goes to PersistSave or PersistDelete together with the
 * tournament's transaction and the handler for its type; without one, Save does nothing and Delete
 * only removes the record from its collection.
 */
#include "official.h"

#include "orvane_transaction.h"
#include "record_persistence.h"
#include "tournament.h"

namespace orvane {

void TMatchOfficial::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMatchOfficial, nullptr, false);
}

void TMatchOfficial::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        // PersistDelete needs the tournament's transaction, so without a tournament the method has
        // to end here.
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteMatchOfficial, nullptr, nullptr);
}

void TOfficial::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOfficial, nullptr, false);
}

void TOfficial::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOfficial, nullptr, nullptr);
}

void TOfficialFunction::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOfficialFunction, nullptr, false);
}

void TOfficialFunction::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOfficialFunction, nullptr, nullptr);
}

}  // namespace orvane
