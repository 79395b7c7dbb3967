/*
 * Saving and deleting go through the owning tournament's transaction and event handlers; a record
 * without a tournament skips saving and, when deleted, is removed straight from its collection.
 */
#include "model/core/tournament_file.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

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
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentFile, nullptr, nullptr);
}

}  // namespace orvane
