/*
 * Builds the orders of the first-match rows: by name, postal code or time, and grouped by player.
 * The sorts chain small comparisons in which a row without a player counts as empty texts and ID
 * 0, and a row without a match as time 0.
 */
#include "model/people/first_match.h"

#include "base/ascii_text.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

namespace orvane {

namespace {

int FirstMatchPlayerID(const TFirstMatch* row) { return row->Player ? row->Player->ID() : 0; }

QString FirstMatchLFName(const TFirstMatch* row) { return row->Player ? row->Player->LFName() : QString(); }

int FirstMatchCompareNameIdTime(const TFirstMatch* a, const TFirstMatch* b) {
    if (int c = CompareTextAscii(FirstMatchLFName(a), FirstMatchLFName(b)))
        return c;
    const int ia = FirstMatchPlayerID(a), ib = FirstMatchPlayerID(b);
    if (ia != ib)
        return ia < ib ? -1 : 1;
    return CompareTimesMidnightLast(a->Time(), b->Time());
}

}  // namespace

TDateTime TFirstMatch::Time() const { return Match ? Match->PlayTime() : TDateTime(); }

void TFirstMatchList::GroupPlayers() {
    for (int i = 0; i < Count(); ++i) {
        const int id = FirstMatchPlayerID(Get(i));
        // Row i + 1 is already in place, so the search starts two behind. Player IDs 5, 8, 5
        // become 5, 5, 8. Taking out j and inserting before it leaves the rows behind j where they
        // were, so the walk can go on.
        for (int j = i + 2; j < Count(); ++j)
            if (FirstMatchPlayerID(Get(j)) == id) {
                TFirstMatch* row = Get(j);
                Delete(j);
                Insert(i + 1, row);
            }
    }
}

void TFirstMatchList::SortPlayerName() { ExchangeSortBy(FirstMatchCompareNameIdTime); }

void TFirstMatchList::SortPostalCode() {
    ExchangeSortBy([](const TFirstMatch* a, const TFirstMatch* b) {
        if (int c = CompareTextAscii(a->Player ? a->Player->PostalCode : QString(),
                                     b->Player ? b->Player->PostalCode : QString()))
            return c;
        // Equal postal codes fall back to the full name order.
        return FirstMatchCompareNameIdTime(a, b);
    });
}

void TFirstMatchList::SortTime() {
    ExchangeSortBy([](const TFirstMatch* a, const TFirstMatch* b) { return CompareTimesMidnightLast(a->Time(), b->Time()); });
}

}  // namespace orvane
