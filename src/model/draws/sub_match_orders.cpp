// The orders of rubber lists.
#include "model/core/tournament.h"
#include "base/ascii_text.h"
#include "model/reference/date_display.h"

namespace orvane {

namespace {

// Returns only -1, 0 or 1 by comparing, not by subtracting, so large values cannot overflow. The 0
// for equal keys is what lets the "if (int c = ...)" chains below fall through to the next key.
int SubMatchOrdersCompareInts(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A rubber without a team match gets key 0 and so sorts ahead of those whose team match has a
// positive ID.
int SubMatchOrdersTeamMatchID(const TSubMatch* r) { return r->Match() ? r->Match()->ID() : 0; }

TDateTime SubMatchOrdersPlayTime(const TSubMatch* r) { return r->Match() ? r->Match()->PlayTime() : TDateTime(); }

// The first rubber that has a tournament decides for the whole list. With an empty list, or no
// tournament at all, the answer is false and the other sports' ranking applies.
bool SubMatchOrdersBadminton(const TSubMatchList& list) {
    for (const TSubMatch* r : list)
        if (const TTournament* t = r->Tournament())
            return t->Settings.Sport == spBadminton;
    return false;
}

}  // namespace

// Badminton keeps 1, 2, 3, 4; other sports swap within the pairs, giving 2, 1, 4, 3. Unlisted
// types, 103 among them, share rank 999 and come last, so the callers' further keys must separate
// them.
int TSubMatchList::MatchTypeRank(int matchType, bool badminton) {
    switch (matchType) {
    case 1: return badminton ? 1 : 2;
    case 2: return badminton ? 2 : 1;
    case 3: return badminton ? 3 : 4;
    case 4: return badminton ? 4 : 3;
    case 5: return 5;
    case 101: return 101;
    case 102: return 102;
    default: return 999;
    }
}

// Type 0 finds nothing, even if the list holds rubbers whose type is still unset. Where type and
// number occur twice, the first in the current list order is returned.
TSubMatch* TSubMatchList::ItemByMatchType(int matchType, int matchTypeNo) const {
    if (matchType == 0)
        return nullptr;
    for (TSubMatch* r : FItems)
        if (r->MatchType() == matchType && r->MatchTypeNo() == matchTypeNo)
            return r;
    return nullptr;
}

// The sport is looked up once before sorting, and the comparison captures the result.
void TSubMatchList::SortPlayOrder() {
    const bool badminton = SubMatchOrdersBadminton(*this);
    ExchangeSortBy([badminton](const TSubMatch* a, const TSubMatch* b) {
        if (int c = SubMatchOrdersCompareInts(SubMatchOrdersTeamMatchID(a), SubMatchOrdersTeamMatchID(b)))
            return c;
        if (int c = SubMatchOrdersCompareInts(a->MatchOrder(), b->MatchOrder()))
            return c;
        if (int c = SubMatchOrdersCompareInts(MatchTypeRank(a->MatchType(), badminton),
                                              MatchTypeRank(b->MatchType(), badminton)))
            return c;
        return SubMatchOrdersCompareInts(a->MatchTypeNo(), b->MatchTypeNo());
    });
}

// Here the play time leads and the match order only breaks the last ties, whereas SortPlayOrder
// ignores the time and ranks the match order above the type.
void TSubMatchList::SortMatchTypeOrder() {
    const bool badminton = SubMatchOrdersBadminton(*this);
    ExchangeSortBy([badminton](const TSubMatch* a, const TSubMatch* b) {
        const TDateTime ta = SubMatchOrdersPlayTime(a), tb = SubMatchOrdersPlayTime(b);
        if (ta != tb)
            return ta < tb ? -1 : 1;
        if (int c = SubMatchOrdersCompareInts(SubMatchOrdersTeamMatchID(a), SubMatchOrdersTeamMatchID(b)))
            return c;
        if (int c = SubMatchOrdersCompareInts(MatchTypeRank(a->MatchType(), badminton),
                                              MatchTypeRank(b->MatchType(), badminton)))
            return c;
        if (int c = SubMatchOrdersCompareInts(a->MatchTypeNo(), b->MatchTypeNo()))
            return c;
        return SubMatchOrdersCompareInts(a->MatchOrder(), b->MatchOrder());
    });
}

// The last key is the raw match type, not MatchTypeRank, so this order does not depend on the
// sport.
void TSubMatchList::Sort() {
    ExchangeSortBy([](const TSubMatch* a, const TSubMatch* b) {
        if (int c = CompareTimesMidnightLast(SubMatchOrdersPlayTime(a), SubMatchOrdersPlayTime(b)))
            return c;
        if (int c = SubMatchOrdersCompareInts(SubMatchOrdersTeamMatchID(a), SubMatchOrdersTeamMatchID(b)))
            return c;
        return SubMatchOrdersCompareInts(a->MatchType(), b->MatchType());
    });
}

// Comparing the date part alone lets the court outrank the clock within a day: 15:00 on a court
// with sort order 1 comes before 09:00 on one with sort order 2.
void TSubMatchList::SortDateCourtTime() {
    ExchangeSortBy([](const TSubMatch* a, const TSubMatch* b) {
        const TDateTime ta = SubMatchOrdersPlayTime(a), tb = SubMatchOrdersPlayTime(b);
        if (ta.DatePart() != tb.DatePart())
            return ta.DatePart() < tb.DatePart() ? -1 : 1;
        if (a->Court() && b->Court()) {
            if (int c = SubMatchOrdersCompareInts(a->Court()->SortOrder(), b->Court()->SortOrder()))
                return c;
            if (int c = CompareTextAscii(a->Court()->Name(), b->Court()->Name()))
                return c;
        }
        if (ta.TimePart() != tb.TimePart())
            return ta.TimePart() < tb.TimePart() ? -1 : 1;
        return 0;
    });
}

}  // namespace orvane
