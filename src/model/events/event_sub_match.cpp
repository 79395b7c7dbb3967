/*
 * Keeps a sub-match definition in step with its event's list and passes saving and deleting on to
 * the tournament. Without a tournament a save does nothing, while a delete still removes the
 * record. The two sorts differ in whether the match order comes first.
 */
#include "model/events/event_sub_match.h"

#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TEventSubMatch::SetEvent(TEvent* value) {
    if (FEvent)
        FEvent->EventSubMatches().Remove(this);
    FEvent = value;
    if (value)
        value->EventSubMatches().Add(this);
}

QString TEventSubMatch::MatchTypeName() const {
    QString s = MatchTypeCode(FMatchType);
    if (FMatchTypeNo != 0)
        s += QString::number(FMatchTypeNo);
    return s;
}

void TEventSubMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventSubMatch, &t->Transaction().EventSubMatchListSave, true);
}

void TEventSubMatch::Delete() {
    // The record leaves the event's list and the transaction's save list before it is removed, so
    // neither keeps a pointer to it.
    SetEvent(nullptr);
    TTournament* t = Tournament();
    if (t) {
        t->Transaction().EventSubMatchListSave.Remove(this);
        if (t->FOnDeleteEventSubMatch)
            t->FOnDeleteEventSubMatch(this);
    }
    Collection()->RemoveRecord(this);
}

void TEventSubMatchList::SortMatchOrder() {
    ExchangeSortBy([](const TEventSubMatch* a, const TEventSubMatch* b) {
        // A negative difference puts a first; type and then number settle equal orders.
        if (int c = a->MatchOrder() - b->MatchOrder())
            return c;
        if (int c = a->MatchType() - b->MatchType())
            return c;
        return a->MatchTypeNo() - b->MatchTypeNo();
    });
}

void TEventSubMatchList::SortMatchType() {
    ExchangeSortBy([](const TEventSubMatch* a, const TEventSubMatch* b) {
        if (int c = a->MatchType() - b->MatchType())
            return c;
        return a->MatchTypeNo() - b->MatchTypeNo();
    });
}

}  // namespace orvane
