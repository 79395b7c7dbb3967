#include "model/draws/code_violation.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TCodeViolation::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::CodeViolations); }

void TCodeViolation::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveCodeViolation, nullptr, false);
}

void TCodeViolation::Delete() {
    SetMatch(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteCodeViolation, nullptr, nullptr);
}

}  // namespace orvane
