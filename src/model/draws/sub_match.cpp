#include "model/draws/sub_match.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TSubMatch::Delete() {
    SetMatch(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteSubMatch, nullptr, &t->Transaction().SubMatchListSave);
}

}  // namespace orvane

namespace orvane {

// Queued every time while a batch is open. The upload events follow once the rubber's upload text is
// cached by the match persistence rules.
void TSubMatch::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::SubMatches); }

void TSubMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveSubMatch, &t->Transaction().SubMatchListSave, false);
}

void TSubMatch::SetLivescore(int value) {
    FLivescore = value;
    if (TTournament* t = Tournament())
        t->UpdateStatus(value > 0 ? 90 : 91, this);
}

}  // namespace orvane
