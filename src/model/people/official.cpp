#include "model/people/official.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TMatchOfficial::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::MatchOfficials); }

void TMatchOfficial::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMatchOfficial, nullptr, false);
}

void TMatchOfficial::Delete() {
    SetMatch(nullptr);
    TTournament* t = Tournament();
    if (!t) {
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
