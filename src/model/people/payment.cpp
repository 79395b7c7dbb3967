/*
 * Saves, deletes, totals and sorts the payments and incomes of a tournament. A payment also stands
 * in the payment lists of its player and its club, and the setters keep both sides in step.
 * Records without a tournament are not saved, and their deletion just removes them from the
 * collection.
 */
#include "model/people/payment.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

#include <QUuid>

namespace orvane {

void TIncome::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    // Incomes have no batch list in the transaction, unlike payments below, which pass
    // PaymentListSave.
    PersistSave(this, t->Transaction(), t->FOnSaveIncome, nullptr, false);
}

void TIncome::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteIncome, nullptr, nullptr);
}

TMoney TIncomes::Total() {
    TMoney total;
    for (TIncome* i : *this)
        total += i->Amount();
    return total;
}

TPayment::TPayment(TCollectionBase* collection)
    : TRecord(collection), FGUID(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()) {}

// Leaves the old player's list before joining the new one, so the payment stands in one player's
// list at most. Null only unlinks.
void TPayment::SetPlayer(TPlayer* value) {
    if (FPlayer)
        FPlayer->Payments().Remove(this);
    FPlayer = value;
    if (value)
        value->Payments().Add(this);
}

void TPayment::SetClub(TClub* value) {
    if (FClub)
        FClub->Payments().Remove(this);
    FClub = value;
    if (value)
        value->Payments().Add(this);
}

void TPayment::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePayment, &t->Transaction().PaymentListSave, false);
}

void TPayment::Delete() {
    // Unlinking comes before the tournament test, so the lists hold no freed payment in either
    // case.
    SetPlayer(nullptr);
    SetClub(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Gets the batch save list as well, so that a deleted payment need not stay queued for saving.
    PersistDelete(this, t->Transaction(), t->FOnDeletePayment, nullptr, &t->Transaction().PaymentListSave);
}

TPayment* TPayments::ItemByGUID(const QString& guid) {
    if (guid.isEmpty())
        return nullptr;
    for (TPayment* p : *this)
        if (SameTextAscii(p->GUID(), guid))
            return p;
    return nullptr;
}

TMoney TPaymentList::Total() const {
    TMoney total;
    for (const TPayment* p : FItems)
        total += p->Amount();
    return total;
}

void TPaymentList::SortPlayerName() {
    // Each row's key is a name and a player ID; the ID separates players of the same name.
    KeyedExchangeSortBy(
        [](TPayment* p) {
            const TPlayer* player = p->Player();  // a club's payment without a player sorts first
            return player ? std::make_pair(player->LFName(), player->ID()) : std::make_pair(QString(), 0);
        },
        [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) {
            if (int c = CompareTextAscii(a.first, b.first))
                return c;
            return a.second < b.second ? -1 : (a.second > b.second ? 1 : 0);
        });
}

}  // namespace orvane
