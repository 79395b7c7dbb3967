// The acceptance orders of entry lists: by acceptance list and position, by national ranking and
// the lucky losers.
#include "base/ascii_text.h"
#include "base/list_sort.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"
#include "model/people/entry_sort_key.h"

#include <algorithm>

namespace orvane {

namespace {

// Puts entry lists in acceptance order and offers the single comparisons from which such orders
// are built. The sort methods rearrange the list itself, while the compare methods only report how
// two entries stand to each other. Both work as chains: the first nonzero result decides and a
// later key is read only on a tie, so moving a step changes the order. Zero often means that a
// value is absent, and small helpers turn it into a large number or late text to send such an
// entry to the end.
int AcceptanceTypeKey(int acceptType) {
    switch (acceptType) {
    // No acceptance type goes behind the listed ones.
    case 0: return 99;
    // Type 5 ties with type 2, and types 6 and 7 tie with type 3, so within these groups the next
    // key of the chain decides.
    case 5: return 2;
    case 6:
    case 7: return 3;
    default: return acceptType;
    }
}

// Entries of these two types are not ordered among themselves by acceptance position.
bool AcceptanceOnSite(int acceptType) { return acceptType == 4 || acceptType == 11; }

int AcceptanceCompareQAVOrder(const TEntry* a, const TEntry* b) {
    auto key = [](const TEntry* e) { return e->QAVOrder == 0 ? 99999 : e->QAVOrder; };
    return EntryKeyThreeWay(key(a), key(b));
}

}  // namespace

// The difference of the mapped keys, not of the raw types: types 5 and 3 give 2 - 3 = -1, so type
// 5 comes first.
int TEntryList::CompareAcceptType(const TEntry* a, const TEntry* b) {
    return AcceptanceTypeKey(a->AcceptType) - AcceptanceTypeKey(b->AcceptType);
}

// Meant to follow CompareAcceptType, as in the chains here: positions then count only within one
// type group. Two on-site entries tie whatever their positions, which leaves them to the caller's
// next key.
int TEntryList::CompareAcceptPosition(const TEntry* a, const TEntry* b) {
    if (AcceptanceOnSite(a->AcceptType) && AcceptanceOnSite(b->AcceptType))
        return 0;
    // Position 0 means none and sorts behind the numbered ones.
    auto key = [](const TEntry* e) { return e->AcceptPosition == 0 ? 99999 : e->AcceptPosition; };
    return EntryKeyThreeWay(key(a), key(b));
}

void TEntryList::SortAcceptType() {
    ExchangeSortBy([](const TEntry* a, const TEntry* b) {
        if (int c = CompareAcceptType(a, b))
            return c;
        return CompareAcceptPosition(a, b);
    });
}

void TEntryList::SortAcceptMethod() {
    if (IsEmpty())
        return;
    // Ranking separates only entries that tie on type and position, which includes on-site entries
    // of the same type. The flag has to go with the key fields that the comparison reads.
    SortEntriesByKeys(*this, ekRanking, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = CompareAcceptType(a.Entry, b.Entry))
            return c;
        if (int c = CompareAcceptPosition(a.Entry, b.Entry))
            return c;
        return EntryKeyCompareRanking(a, b);
    });
}

// The same order as SortAcceptType, without the ranking step that SortAcceptMethod ends with.
void TEntryList::SortStatusAcceptMethod() { SortAcceptType(); }

void TEntryList::SortQAVOrder() {
    // Stage type comes first, so a QAV order ranks entries only within their stage; entries with
    // QAV order 0 follow there by acceptance type and position.
    SortEntriesByKeys(*this, ekStageType, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyThreeWay(a.StageTypeKey, b.StageTypeKey))
            return c;
        if (int c = AcceptanceCompareQAVOrder(a.Entry, b.Entry))
            return c;
        if (int c = CompareAcceptType(a.Entry, b.Entry))
            return c;
        return CompareAcceptPosition(a.Entry, b.Entry);
    });
}

void TEntryList::SortNationalRanking() {
    SortEntriesByKeys(*this, ekNational | ekName, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = CompareTextAscii(a.NationalCountry, b.NationalCountry))
            return c;
        if (int c = EntryKeyThreeWay(a.NationalRanking, b.NationalRanking))
            return c;
        // The manual tie-break counts only between entries of the same country with equal national
        // ranking; the name settles what is left.
        if (int c = EntryKeyThreeWay(a.Entry->AcceptTieBreak, b.Entry->AcceptTieBreak))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortLuckyLoser() {
    SortEntriesByKeys(*this, ekLostInRound | ekStage | ekName, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        // The arguments are swapped to sort descending: an entry with LostInRound 3 comes before
        // one with 2.
        if (int c = EntryKeyThreeWay(b.LostInRound, a.LostInRound))
            return c;
        if (int c = EntryKeyCompareStageTieBreak(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

}  // namespace orvane

namespace orvane {

namespace {

// Acceptance codes compared ignoring case, an entry without a code last.
int AcceptanceCompareCodes(const QString& a, const QString& b) {
    // Two entries without a code compare equal, so the caller's next key decides between them.
    static const QString last = QStringLiteral("zzzz");
    return CompareTextAscii(a.isEmpty() ? last : a, b.isEmpty() ? last : b);
}

// Gives three groups: 3 first, the other values from 1 to highestMiddle next, and 0 or anything
// outside the range last. The test for 3 must come first because 3 also lies in the middle range.
// A value of 6 gives 5 with a limit of 14, but 10 with a limit of 5.
int AcceptanceSignInKey(int signedIn, int highestMiddle) {
    if (signedIn == 3)
        return 1;
    return signedIn >= 1 && signedIn <= highestMiddle ? 5 : 10;
}

int AcceptanceUnranked(int rank) { return rank == 0 ? 999999 : rank; }

// The first player's wheelchair seed rank in the entry's event.
int AcceptanceWheelRank(const TEntry* e, const TPlayer* p) { return p ? p->WheelSeedRank(e->Event()) : 0; }

// What the main-draw doubles merit order reads of an entry.
struct TAcceptanceMerits {
    QString Code;
    int BestSingles = 0, Combined = 0, Best = 0, Protected = 0;
};

// The starting values matter: for an entry without both players CalculateMeritsMD sets nothing, so
// the merits stay 0 and no protected ranking is counted.
TAcceptanceMerits AcceptanceMeritsOf(const TEntry* e) {
    TAcceptanceMerits m;
    m.Code = e->AcceptMethod(1);
    bool protected1 = false, protected2 = false;
    e->CalculateMeritsMD(m.BestSingles, m.Combined, protected2, protected1, m.Best);
    // A count from 0 to 2; which partner has the protected ranking makes no difference.
    m.Protected = int(protected1) + int(protected2);
    return m;
}

}  // namespace

int TEntryList::CompareAcceptTB(const TEntry* a, const TEntry* b) {
    return EntryKeyThreeWay(a->AcceptTieBreak, b->AcceptTieBreak);
}

int TEntryList::CompareEntered(const TEntry* a, const TEntry* b) { return CompareBooleans(a->Entered, b->Entered); }

int TEntryList::CompareSignedIn(const TEntry* a, const TEntry* b) {
    return EntryKeyThreeWay(AcceptanceSignInKey(a->SignedIn, 14), AcceptanceSignInKey(b->SignedIn, 14));
}

int TEntryList::CompareSignedInConsolation(const TEntry* a, const TEntry* b) {
    return EntryKeyThreeWay(AcceptanceSignInKey(a->SignedInConsolation, 5), AcceptanceSignInKey(b->SignedInConsolation, 5));
}

// Separates type 11 from the rest only; on-site type 4 gets no preference here.
int TEntryList::CompareHasOSWC(const TEntry* a, const TEntry* b) {
    return EntryKeyThreeWay(a->AcceptType == 11 ? 1 : 999, b->AcceptType == 11 ? 1 : 999);
}

int TEntryList::CompareQAVOrder(const TEntry* a, const TEntry* b) { return AcceptanceCompareQAVOrder(a, b); }

int TEntryList::CompareStagetype(const TEntry* a, const TEntry* b) {
    // Builds a fresh key for both entries on each call, whereas SortQAVOrder receives its keys
    // ready made.
    return EntryKeyThreeWay(MakeEntrySortKey(const_cast<TEntry*>(a), nullptr, ekStageType).StageTypeKey,
                            MakeEntrySortKey(const_cast<TEntry*>(b), nullptr, ekStageType).StageTypeKey);
}

// The first two steps of SortNationalRanking, without its tie-break and name.
int TEntryList::CompareNationalRanking(const TEntry* a, const TEntry* b) {
    const TEntrySortKey ka = MakeEntrySortKey(const_cast<TEntry*>(a), nullptr, ekNational);
    const TEntrySortKey kb = MakeEntrySortKey(const_cast<TEntry*>(b), nullptr, ekNational);
    if (int c = CompareTextAscii(ka.NationalCountry, kb.NationalCountry))
        return c;
    return EntryKeyThreeWay(ka.NationalRanking, kb.NationalRanking);
}

// Ascending, the reverse of the direction in SortLuckyLoser.
int TEntryList::CompareLostInRound(const TEntry* a, const TEntry* b) {
    return EntryKeyThreeWay(MakeEntrySortKey(const_cast<TEntry*>(a), nullptr, ekLostInRound).LostInRound,
                            MakeEntrySortKey(const_cast<TEntry*>(b), nullptr, ekLostInRound).LostInRound);
}

int TEntryList::CompareSeedRankWheel(const TEntry* a, const TEntry* b) {
    if (int c = EntryKeyThreeWay(AcceptanceUnranked(AcceptanceWheelRank(a, a->Player1())),
                                 AcceptanceUnranked(AcceptanceWheelRank(b, b->Player1()))))
        return c;
    return CompareGender(a, b);
}

// Pairs with more ranked partners come first, then the lower sum, then the better single rank.
// Ranks 3 and 10 beat 6 and 7: both pairs have two ranks and the sum 13, but 3 is better than 6.
int TEntryList::CompareSeedRankWheelDoubles(const TEntry* a, const TEntry* b) {
    struct TWheelPair {
        int Ranked = 0, Sum = 0, Best = 0;
    };
    auto pair = [](const TEntry* e) {
        TWheelPair w;
        // A negative rank becomes 0, so it neither counts as ranked nor lowers the sum.
        const int r1 = std::max(0, AcceptanceWheelRank(e, e->Player1()));
        const int r2 = std::max(0, AcceptanceWheelRank(e, e->Player2()));
        w.Ranked = int(r1 > 0) + int(r2 > 0);
        w.Sum = r1 + r2;
        w.Best = AcceptanceUnranked(r2 != 0 && r2 < r1 ? r2 : r1);
        return w;
    };
    const TWheelPair pa = pair(a), pb = pair(b);
    // Must precede the sum, since a missing rank adds 0: a pair with only rank 4 would otherwise
    // beat ranks 3 and 10.
    if (int c = EntryKeyThreeWay(pb.Ranked, pa.Ranked))
        return c;
    if (int c = EntryKeyThreeWay(pa.Sum, pb.Sum))
        return c;
    return EntryKeyThreeWay(pa.Best, pb.Best);
}

int TEntryList::CompareBestDoublesRanking(const TEntry* a, const TEntry* b) {
    return EntryKeyThreeWay(AcceptanceUnranked(a->BestDoublesRanking()), AcceptanceUnranked(b->BestDoublesRanking()));
}

int TEntryList::CompareWheelsAcceptMethod(const TEntry* a, const TEntry* b) {
    if (int c = AcceptanceCompareCodes(a->WheelAcceptMethod(), b->WheelAcceptMethod()))
        return c;
    // Acceptance type and position count only when both entries are entered; otherwise the seed
    // rank decides next.
    if (a->Entered && b->Entered) {
        if (int c = CompareAcceptType(a, b))
            return c;
        if (int c = CompareAcceptPosition(a, b))
            return c;
    }
    if (int c = CompareSeedRankWheel(a, b))
        return c;
    return CompareAcceptTB(a, b);
}

int TEntryList::CompareWheelsAcceptMethodDoubles(const TEntry* a, const TEntry* b) {
    if (int c = AcceptanceCompareCodes(a->WheelAcceptMethodDoubles(), b->WheelAcceptMethodDoubles()))
        return c;
    if (int c = CompareSeedRankWheelDoubles(a, b))
        return c;
    return CompareAcceptTB(a, b);
}

namespace {

// The sign-in, on-site wild card and beach code keys that both beach orders start with.
int AcceptanceCompareBeachStart(const TEntry* a, const TEntry* b) {
    if (int c = TEntryList::CompareSignedIn(a, b))
        return c;
    // Tests the raw value because the sign-in key also puts values above 14 in the last group;
    // such an entry ties with a 0 there, but gets no wild card comparison.
    if (a->SignedIn == 0 && b->SignedIn == 0)
        if (int c = TEntryList::CompareHasOSWC(a, b))
            return c;
    return AcceptanceCompareCodes(a->BeachAcceptMethod(), b->BeachAcceptMethod());
}

}  // namespace

int TEntryList::CompareBeachAcceptMethod(const TEntry* a, const TEntry* b) {
    if (int c = AcceptanceCompareBeachStart(a, b))
        return c;
    if (a->Entered && b->Entered) {
        if (int c = CompareQAVOrder(a, b))
            return c;
        if (int c = CompareAcceptType(a, b))
            return c;
        if (int c = CompareAcceptPosition(a, b))
            return c;
    }
    return CompareAcceptTB(a, b);
}

// Unlike the singles order, this uses the QAV order whether or not the entries are entered, and
// leaves out acceptance type and position.
int TEntryList::CompareBeachAcceptMethodDoubles(const TEntry* a, const TEntry* b) {
    if (int c = AcceptanceCompareBeachStart(a, b))
        return c;
    if (int c = CompareQAVOrder(a, b))
        return c;
    return CompareAcceptTB(a, b);
}

// Orders only pairs that share code A or share code B. Other combinations tie, so a caller that
// wants A ahead of B must compare the codes itself.
int TEntryList::CompareNumRankingsMD(const TEntry* a, const TEntry* b) {
    const TAcceptanceMerits ma = AcceptanceMeritsOf(a), mb = AcceptanceMeritsOf(b);
    const bool bothA = ma.Code == QLatin1String("A") && mb.Code == QLatin1String("A");
    if (bothA) {
        // The pair with fewer protected rankings goes first, before any merit is looked at.
        if (int c = EntryKeyThreeWay(ma.Protected, mb.Protected))
            return c;
        if (int c = EntryKeyThreeWay(ma.Combined, mb.Combined))
            return c;
        // The combined merits are equal at this point, so testing one pair's value covers both. A
        // value of 2 or 3 is settled by best singles, 4 by best doubles ranking, and other values
        // tie.
        if (ma.Combined == 2 || ma.Combined == 3)
            return EntryKeyThreeWay(ma.BestSingles, mb.BestSingles);
        return ma.Combined == 4 ? CompareBestDoublesRanking(a, b) : 0;
    }
    if (ma.Code == QLatin1String("B") && mb.Code == QLatin1String("B")) {
        if (int c = EntryKeyThreeWay(ma.Protected, mb.Protected))
            return c;
        // Code B goes by the better partner's merit instead of the combined one, then by best
        // singles.
        if (int c = EntryKeyThreeWay(ma.Best, mb.Best))
            return c;
        return EntryKeyThreeWay(ma.BestSingles, mb.BestSingles);
    }
    return 0;
}

}  // namespace orvane
