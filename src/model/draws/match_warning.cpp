#include "model/draws/match_warning.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TMatchWarning::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::MatchWarnings); }

void TMatchWarning::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMatchWarning, &t->Transaction().MatchWarningListSave, false);
}

void TMatchWarning::Delete() {
    SetMatch(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteMatchWarning, &t->Transaction().MatchWarningListDelete, &t->Transaction().MatchWarningListSave);
}

}  // namespace orvane
