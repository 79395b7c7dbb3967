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

TOrderOfPlayItem* TOrderOfPlayItemList::LastScheduledItem() const {
    TOrderOfPlayItem* last = nullptr;
    double lastDate = 0.0;
    for (TOrderOfPlayItem* item : FItems) {
        const TOrderOfPlay* oop = item->OrderOfPlay();
        const double date = oop && oop->TournamentDay() ? oop->TournamentDay()->Date().DatePart() : 0.0;
        if (!last || date > lastDate) {
            last = item;
            lastDate = date;
        }
    }
    return last;
}

}  // namespace orvane
