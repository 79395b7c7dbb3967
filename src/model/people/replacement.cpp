/*
 * Links replacements to their draw and passes saves and deletions to the tournament's transaction;
 * a deletion leaves the draw's list first, since the record is freed afterwards, and without a
 * tournament nothing is persisted.
 */
#include "model/people/replacement.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TReplacement::SetDraw(TDraw* value) { SetMembership(FDraw, value, this, &TDraw::Replacements); }

void TReplacement::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveReplacement, nullptr, false);
}

void TReplacement::Delete() {
    SetDraw(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteReplacement, nullptr, nullptr);
}

}  // namespace orvane
