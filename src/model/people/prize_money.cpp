/*
 * Keeps prize money records linked to their event and player, persists them, and finds and sums
 * them. The setters maintain both the pointer in the record and the list on the other side, and
 * Delete relies on them to unlink a record before it goes. The lists then answer lookups by
 * position or event and split a player's total by kind of event.
 */
#include "model/people/prize_money.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

QString PrizePositionAsString(int position1, int position2) {
    // Without a first position the text is empty, even if position2 is set.
    if (position1 == 0)
        return QString();
    QString text = QString::number(position1);
    if (position2 != 0 && position2 != position1)
        text += QLatin1Char('/') + QString::number(position2);
    return text;
}

void TEventPrizeMoney::SetEvent(TEvent* value) {
    // The record leaves the old event's list while FEvent still points to it. Passing null only
    // unlinks, which is what Delete uses.
    if (FEvent)
        FEvent->EventPrizeMoneys().Remove(this);
    FEvent = value;
    if (value)
        value->EventPrizeMoneys().Add(this);
}

void TEventPrizeMoney::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventPrizeMoney, nullptr, false);
}

void TEventPrizeMoney::Delete() {
    // Unlinked before either path below removes the record, so the event's list keeps no pointer
    // to it.
    SetEvent(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        // Without a tournament there is no handler or transaction, so the record is simply taken
        // out of its collection.
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventPrizeMoney, nullptr, nullptr);
}

void TPlayerPrizeMoney::SetEvent(TEvent* value) {
    if (FEvent)
        FEvent->PlayerPrizeMoneys().Remove(this);
    FEvent = value;
    if (value)
        value->PlayerPrizeMoneys().Add(this);
}

void TPlayerPrizeMoney::SetPlayer(TPlayer* value) {
    if (FPlayer)
        FPlayer->PlayerPrizeMoneys().Remove(this);
    FPlayer = value;
    if (value)
        value->PlayerPrizeMoneys().Add(this);
}

void TPlayerPrizeMoney::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerPrizeMoney, nullptr, false);
}

void TPlayerPrizeMoney::Delete() {
    // Both links are undone first, as the event and the player each list this record.
    SetEvent(nullptr);
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeletePlayerPrizeMoney, nullptr, nullptr);
}

TEventPrizeMoney* TEventPrizeMoneyList::FindPosition(int position1, int position2) const {
    // A stored single position may have Position2 as 0 or equal to Position1; a request for (1, 1)
    // finds both forms. The request itself is not converted, so callers pass a single position
    // twice.
    for (TEventPrizeMoney* p : FItems)
        if (p->Position1 == position1 && (p->Position2 == 0 ? p->Position1 : p->Position2) == position2)
            return p;
    return nullptr;
}

void TEventPrizeMoneyList::Sort() {
    ExchangeSortBy([](const TEventPrizeMoney* a, const TEventPrizeMoney* b) {
        // Orders by first position, then by second, so a single position stored as (3, 0) comes
        // before the range (3, 4).
        if (a->Position1 != b->Position1)
            return a->Position1 < b->Position1 ? -1 : 1;
        return a->Position2 < b->Position2 ? -1 : (a->Position2 > b->Position2 ? 1 : 0);
    });
}

// Returns the first match in list order. A null event finds a record that has no event.
TPlayerPrizeMoney* TPlayerPrizeMoneyList::FindEvent(const TEvent* event) const {
    for (TPlayerPrizeMoney* p : FItems)
        if (p->Event() == event)
            return p;
    return nullptr;
}

namespace {

// 0 singles, 1 doubles, 2 mixed, by the record's event; singles without an event.
int PrizeMoneyEventKind(const TPlayerPrizeMoney* p) {
    const TEvent* e = p->Event();
    if (!e || !e->IsDoubles())
        return 0;
    // Gender 3 makes a doubles event mixed, so its money counts as mixed and not as doubles as
    // well.
    return e->Gender() == 3 ? 2 : 1;
}

TMoney PrizeMoneySum(const std::vector<TPlayerPrizeMoney*>& items, int kind) {
    TMoney total;
    // A negative kind takes every record. Each record has exactly one kind, so an amount in Total
    // is also in exactly one of the three partial sums.
    for (const TPlayerPrizeMoney* p : items)
        if (kind < 0 || PrizeMoneyEventKind(p) == kind)
            total += p->Amount;
    return total;
}

}  // namespace

TMoney TPlayerPrizeMoneyList::Total() const { return PrizeMoneySum(FItems, -1); }
TMoney TPlayerPrizeMoneyList::SinglesPrizeMoney() const { return PrizeMoneySum(FItems, 0); }
TMoney TPlayerPrizeMoneyList::DoublesPrizeMoney() const { return PrizeMoneySum(FItems, 1); }
TMoney TPlayerPrizeMoneyList::MixedPrizeMoney() const { return PrizeMoneySum(FItems, 2); }

}  // namespace orvane
