/*
 * Saves and deletes a note through its tournament's transaction and note events; without a
 * tournament a save does nothing and a delete frees the note directly.
 */
#include "model/core/note.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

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

}  // namespace orvane
