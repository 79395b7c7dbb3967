/*
 * Keeps the leagues' tree, name index and order consistent and passes their changes on for
 * storage. Parent and name change through setters, because a sub-league list or an index has to
 * follow. Saves and deletions go through the tournament's transaction; without a tournament a save
 * does nothing and a deletion only removes the record from its collection. Position in the
 * collection and display order are separate: Sort arranges by the stored numbers, while
 * CheckDisplayOrder and SetDefaultOrder write the numbers from the positions.
 */
#include "model/events/league.h"

#include "base/ascii_text.h"
#include "base/list_sort.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/draw_format.h"
#include "model/events/event.h"

#include <vector>

namespace orvane {

namespace {

// Compares instead of subtracting, so values far apart cannot overflow.
int LeagueCompareInts(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Compares the keys in turn; the first that differs decides.
int LeagueCompareKeys(std::initializer_list<std::pair<int, int>> keys) {
    for (const auto& k : keys)
        if (const int c = LeagueCompareInts(k.first, k.second))
            return c;
    return 0;
}

// Ages outrank the rest: 10 to 12 comes before 10 to 14 whatever the names. The name decides only
// when all four numbers tie.
int LeagueCompareDefault(const TLeague* a, const TLeague* b) {
    if (const int c = LeagueCompareKeys({{a->MinAge, b->MinAge},
                                         {a->MaxAge, b->MaxAge},
                                         {a->EventType(), b->EventType()},
                                         {a->Gender, b->Gender}}))
        return c;
    return CompareTextAscii(a->Name(), b->Name());
}

// The exchange sort of the collection: each position against every later one.
template <class Compare> void LeagueSortCollection(TLeagues& leagues, Compare compare) {
    // Equal leagues may still change places: keys 2a, 2b, 1 become 1, 2b, 2a, so a compare should
    // settle every tie that matters.
    const int count = leagues.Count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (compare(leagues.GetItem(i), leagues.GetItem(j)) > 0)
                leagues.Exchange(i, j);
}

}  // namespace

// --- TLeague

void TLeague::SetParent(TLeague* value) { SetMembership(FParent, value, this, &TLeague::Leagues); }

void TLeague::SetDrawFormat(TDrawFormat* value) { SetMembership(FDrawFormat, value, this, &TDrawFormat::Leagues); }

// Looks only at the league's own events; sub-leagues have no say, since Delete hands them on.
bool TLeague::CanDelete() const {
    for (const TEvent* e : FEvents)
        if (!e->CanDelete())
            return false;
    return true;
}

void TLeague::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLeague, &t->Transaction().LeagueListSave, false);
}

void TLeague::Delete() {
    // SetParent takes the first sub-league off this list, which ends the loop. It has to run while
    // FParent is still set; for a top-level league the sub-leagues become top-level too.
    while (!FLeagues.IsEmpty())
        FLeagues.First()->SetParent(FParent);
    // An event with draws or entries is never deleted with its league: it stays, without a league.
    const std::vector<TEvent*> events = FEvents.Items();
    // Walks a copy, because deleting an event can change FEvents during the loop.
    for (TEvent* e : events)
        if (e->CanDelete())
            e->Delete();
    while (!FEvents.IsEmpty())
        FEvents.First()->SetLeague(nullptr);
    // Both links are dropped while the league still exists, so neither list keeps a pointer to a
    // freed record.
    SetDrawFormat(nullptr);
    SetParent(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLeague, nullptr, &t->Transaction().LeagueListSave);
}

// --- TLeagues

TLeague* TLeagues::ItemByName(const QString& name) {
    // A name is looked up in the index; an empty one is answered by a scan for the first unnamed
    // league.
    if (!name.isEmpty())
        return FByName.First(name, [](const TLeague*) { return true; });
    for (TLeague* l : *this)
        if (l->Name().isEmpty())
            return l;
    return nullptr;
}

TLeague::~TLeague() {
    ReindexInCollection(this, &TLeagues::FByName, FName, QString());
}

void TLeague::SetName(const QString& value) {
    // The index is updated first, while FName still holds the old name under which the league is
    // listed.
    ReindexInCollection(this, &TLeagues::FByName, FName, value);
    FName = value;
}

TLeague* TLeagues::ItemByForeignID(const QString& foreignID) {
    if (IsBlankText(foreignID))
        return nullptr;
    for (TLeague* l : *this)
        if (SameTextAscii(l->ForeignID, foreignID))
            return l;
    return nullptr;
}

TLeague* TLeagues::ItemByDisPlayOrder(int displayOrder) {
    for (TLeague* l : *this)
        if (l->DisplayOrder() == displayOrder)
            return l;
    return nullptr;
}

// The limits must match exactly: asking for 10 to 12 does not find a league of 10 to 14.
TLeague* TLeagues::ItemByGenderAge(int gender, int minAge, int maxAge) {
    for (TLeague* l : *this)
        if (l->Gender == gender && l->MinAge == minAge && l->MaxAge == maxAge)
            return l;
    return nullptr;
}

void TLeagues::MoveUp(TLeague* league) {
    // A null league gives -1 and so falls under the same test as the first league, which cannot
    // move up.
    const int i = league ? IndexOf(league) : -1;
    if (i <= 0)
        return;
    Exchange(i, i - 1);
    // With orders 0, 1, 2, moving the last league up leaves 0, 2, 1 by position; this renumbers
    // them and saves just those two.
    CheckDisplayOrder();
}

void TLeagues::MoveDown(TLeague* league) {
    const int i = league ? IndexOf(league) : -1;
    if (i < 0 || i >= Count() - 1)
        return;
    Exchange(i, i + 1);
    CheckDisplayOrder();
}

void TLeagues::CheckDisplayOrder() {
    for (int i = 0; i < Count(); ++i) {
        TLeague* l = GetItem(i);
        if (l->DisplayOrder() != i) {
            l->SetDisplayOrder(i);
            l->Save();
        }
    }
}

void TLeagues::Sort() {
    LeagueSortCollection(*this, [](const TLeague* a, const TLeague* b) {
        // Leagues that share a display order, such as new ones still at 0, fall back to the
        // default order.
        if (const int c = LeagueCompareInts(a->DisplayOrder(), b->DisplayOrder()))
            return c;
        return LeagueCompareDefault(a, b);
    });
}

void TLeagues::SortDefault() { LeagueSortCollection(*this, LeagueCompareDefault); }

// Replaces an order arranged by hand, since the old display orders play no part in the sort.
void TLeagues::SetDefaultOrder() {
    SortDefault();
    for (int i = 0; i < Count(); ++i) {
        TLeague* l = GetItem(i);
        l->SetDisplayOrder(i);
        l->Save();
    }
}

// --- TLeagueList

void TLeagueList::SortAge() {
    ExchangeSortBy([](const TLeague* a, const TLeague* b) {
        // Gender and event type are left out, so leagues with equal ages are mixed and ordered by
        // name.
        if (const int c = LeagueCompareKeys({{a->MinAge, b->MinAge}, {a->MaxAge, b->MaxAge}}))
            return c;
        return CompareTextAscii(a->Name(), b->Name());
    });
}

void TLeagueList::SortGenderAge() {
    ExchangeSortBy([](const TLeague* a, const TLeague* b) {
        if (const int c = LeagueCompareKeys({{a->Gender, b->Gender}, {a->MinAge, b->MinAge}, {a->MaxAge, b->MaxAge}}))
            return c;
        return CompareTextAscii(a->Name(), b->Name());
    });
}

}  // namespace orvane
