#include "model/people/prize_money.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TEventPrizeMoney::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventPrizeMoney, nullptr, false);
}

void TEventPrizeMoney::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventPrizeMoney, nullptr, nullptr);
}

void TPlayerPrizeMoney::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerPrizeMoney, nullptr, false);
}

void TPlayerPrizeMoney::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeletePlayerPrizeMoney, nullptr, nullptr);
}

}  // namespace orvane
