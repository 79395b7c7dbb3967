#include "model/venues/order_of_play.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TOrderOfPlay::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOrderOfPlay, nullptr, false);
}

void TOrderOfPlay::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOrderOfPlay, nullptr, nullptr);
}

void TOrderOfPlayItem::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::OrderOfPlayItems); }

void TOrderOfPlayItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOrderOfPlayItem, &t->Transaction().OOPItemListSave, false);
}

void TOrderOfPlayItem::Delete() {
    SetMatch(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOrderOfPlayItem, nullptr, &t->Transaction().OOPItemListSave);
}

}  // namespace orvane
