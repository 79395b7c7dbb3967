/*
 * Saves and deletes six kinds of small tournament records by one shared pattern. Each method finds
 * the tournament through the record's collection, then hands the record, the tournament's
 * transaction and the event of its own kind to PersistSave or PersistDelete. A record without a
 * tournament has no event to fire, so its save does nothing, while its delete still takes it out
 * of the collection.
 */
#include "model/core/misc_records.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TMailTemplate::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMailTemplate, nullptr, false);
}

void TMailTemplate::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        // RemoveRecord frees this very object, so the method must return at once and touch no
        // member afterwards.
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteMailTemplate, nullptr, nullptr);
}

void TNote::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveNote, nullptr, false);
}

void TNote::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteNote, nullptr, nullptr);
}

void TReplacement::Save() {
    TTournament* t = Tournament();
    // Tournament() is null when the record has no collection or its collection was built without a
    // tournament; the record then keeps its values in memory.
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveReplacement, nullptr, false);
}

void TReplacement::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteReplacement, nullptr, nullptr);
}

void TTournamentFile::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentFile, nullptr, false);
}

void TTournamentFile::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Pass the event of this record's own kind: the methods here differ in little else, so a
    // copied line easily fires the wrong one.
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentFile, nullptr, nullptr);
}

void TTournamentInformation::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentInformation, nullptr, false);
}

void TTournamentInformation::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentInformation, nullptr, nullptr);
}

void TWithdrawal::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveWithdrawal, nullptr, false);
}

void TWithdrawal::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteWithdrawal, nullptr, nullptr);
}

}  // namespace orvane
