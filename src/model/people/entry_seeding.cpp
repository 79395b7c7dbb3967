// The seeding orders of entry lists, the random orders, the seed tie-break and the national order.
#include "base/ascii_text.h"
#include "base/program_random.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"
#include "model/people/entry_sort_key.h"

namespace orvane {

namespace {

using TSeedingKeyCompare = int (*)(const TEntrySortKey&, const TEntrySortKey&);

// Event first, then the stage seed when withSeed, then the given keys in turn.
void SeedingSortByEvent(TEntryList& list, unsigned parts, bool withSeed, std::initializer_list<TSeedingKeyCompare> keys) {
    // The parts tell the sort which key values to prepare, so a comparer added to keys needs its
    // matching part as well. The stage part is added here only when the stage seed is compared.
    const std::vector<TSeedingKeyCompare> chain(keys);
    SortEntriesByKeys(list, parts | (withSeed ? ekStage : 0u), [&chain, withSeed](const TEntrySortKey& a, const TEntrySortKey& b) {
        // The first comparer with a nonzero result decides, and later keys only break ties.
        // Comparing the event first keeps entries of different events from being mixed by seed or
        // ranking.
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (withSeed)
            if (int c = EntryKeyCompareStageSeed(a, b))
                return c;
        for (TSeedingKeyCompare compare : chain)
            if (int c = compare(a, b))
                return c;
        return 0;
    });
}

int SeedingCompareRecentForm(const TEntrySortKey& a, const TEntrySortKey& b) {
    // The swapped arguments put the higher form first. The value is read from the entry itself, so
    // it needs no part in the sort key.
    return EntryKeyThreeWay(b.Entry->RecentForm, a.Entry->RecentForm);
}

int SeedingCompareAvgRating(const TEntrySortKey& a, const TEntrySortKey& b) {
    return EntryKeyCompareReals(a.AvgRating, b.AvgRating);
}

// The senior, junior and weight keys of the seeding orders that read them, once per entry and sort.
struct TSeedingExtraKey {
    bool Doubles = false;
    double SeniorPoints = 0;         // the first player's seed points, singles
    double SeniorPointsPair = 0;     // both partners' doubles seed points
    int SeniorPointsPartners = 0;    // partners with doubles seed points above 0
    int AgeGroup = 0, SeniorRank = 0;
    int CombinedJunior = 999999;     // doubles junior seed rankings summed
    int QAVRanking = 999999;         // singles ranking, or for a pair the combined seed ranking
    double Weight = 0;
};

using TSeedingKeyPair = std::pair<TEntrySortKey, TSeedingExtraKey>;

TSeedingExtraKey SeedingExtraKey(TEntry* e) {
    TSeedingExtraKey k;
    const TEvent* event = e->Event();
    k.Doubles = event && event->IsDoubles();
    // An entry without a first player keeps the zero defaults for points, age group, rank and
    // weight.
    if (TPlayer* p = e->Player1()) {
        k.SeniorPoints = p->SeniorSeedPoints(event);
        k.AgeGroup = p->entryAgeGroup();
        k.SeniorRank = p->SeniorSeedRank(event);
        k.Weight = p->CurrentWeight();
    }
    for (TPlayer* p : {e->Player1(), e->Player2()})
        if (p) {
            // Only points above 0 count a partner, so the count can separate pairs with equal
            // totals.
            const double points = p->SeniorSeedPointsDoubles(event);
            k.SeniorPointsPair += points;
            k.SeniorPointsPartners += points > 0 ? 1 : 0;
        }
    const int junior = e->CombinedRankingJunior();
    // The sum is 0 only when the entry has no players. Turning it into 999999 keeps such an entry
    // from leading the junior order.
    k.CombinedJunior = junior == 0 ? 999999 : junior;
    return k;
}

// Sorts by the entry keys of parts and the extra keys with the chain.
template <class Chain> void SeedingSortExtra(TEntryList& list, unsigned parts, Chain chain) {
    // The chain receives pairs: first holds the entry keys limited to parts, second the extra
    // keys, which are filled whatever the parts are.
    const TStage* stage = list.Stage;
    list.KeyedExchangeSortBy(
        [stage, parts](TEntry* e) { return TSeedingKeyPair(MakeEntrySortKey(e, stage, parts), SeedingExtraKey(e)); },
        chain);
}

// Doubles (by the first entry's event) by both partners' points and how many hold points; singles by
// the points, the age group and the senior rank. More points first.
int SeedingCompareSenior(const TSeedingExtraKey& a, const TSeedingExtraKey& b) {
    if (a.Doubles) {
        if (int c = EntryKeyCompareReals(b.SeniorPointsPair, a.SeniorPointsPair))
            return c;
        // Equal totals go to the pair with more scoring partners: 60 and 60 come ahead of 120 and
        // 0, both totalling 120.
        return EntryKeyThreeWay(b.SeniorPointsPartners, a.SeniorPointsPartners);
    }
    if (int c = EntryKeyCompareReals(b.SeniorPoints, a.SeniorPoints))
        return c;
    // Age group and senior rank matter only between equal points, and there the lower value comes
    // first.
    if (int c = EntryKeyThreeWay(a.AgeGroup, b.AgeGroup))
        return c;
    return EntryKeyThreeWay(a.SeniorRank, b.SeniorRank);
}

// New tags for every entry of the list, in list order.
void SeedingDrawTags(TEntryList& list) {
    // The tags are drawn independently, so two entries can get the same one and a comparison by
    // tag can come out level.
    for (TEntry* e : list)
        if (e)
            e->RandomTag = RandomInRange(1, 10000);
}

// Rank 0 means no ranking and would otherwise sort ahead of rank 1. Only an exact 0 is replaced.
int SeedingUnranked(int rank) { return rank == 0 ? 999999 : rank; }

int SeedingCompareUnranked(int a, int b) { return EntryKeyThreeWay(SeedingUnranked(a), SeedingUnranked(b)); }

template <class Value> int SeedingCompareFirstPlayers(const TEntry* a, const TEntry* b, Value value) {
    // Player 2 is not looked at. The value function runs only for a player that exists, and a
    // missing one counts as plain 0 without passing through it.
    const TPlayer* pa = a->Player1();
    const TPlayer* pb = b->Player1();
    return EntryKeyThreeWay(pa ? value(pa) : 0, pb ? value(pb) : 0);
}

}  // namespace

// --- Seeding comparers

int TEntryList::CompareSeedRankingQAVPro(const TEntry* a, const TEntry* b) {
    return SeedingCompareFirstPlayers(a, b, [](const TPlayer* p) { return SeedingUnranked(p->SeedRankingPro); });
}

int TEntryList::CompareSeedRankingQAVJunior(const TEntry* a, const TEntry* b) {
    return SeedingCompareFirstPlayers(a, b, [](const TPlayer* p) { return SeedingUnranked(p->SeedRankingJunior); });
}

int TEntryList::CompareSeedRankingJunior(const TEntry*, const TEntry*) { return 0; }

int TEntryList::CompareSeedRankingPROQav(const TEntry* a, const TEntry* b) {
    const TPlayer* pa = a->Player1();
    const TPlayer* pb = b->Player1();
    // A missing first player goes in with 0 for both rankings and the gender. The source group is
    // worked out for either side first, then handed to CompareRankingGroups together with the raw
    // rankings it was derived from.
    const int pro1 = pa ? pa->ProRanking1 : 0, national1 = pa ? pa->Ranking1 : 0;
    const int pro2 = pb ? pb->ProRanking1 : 0, national2 = pb ? pb->Ranking1 : 0;
    return CompareRankingGroups(RankingSourceGroup(pro1, national1, pa ? pa->Gender() : 0),
                                RankingSourceGroup(pro2, national2, pb ? pb->Gender() : 0), pro1, national1, pro2, national2);
}

int TEntryList::CompareSeedRankingPROQavDoubles(const TEntry* a, const TEntry* b) {
    // The priority code outranks the rankings. Past this comparison the two codes are equal, which
    // is why codeA can be used for both sums at the end.
    const QString codeA = a->QAVProDoublesSeedPrio();
    const QString codeB = b->QAVProDoublesSeedPrio();
    if (int c = CompareTextAscii(codeA, codeB))
        return c;
    // The doubles rankings the code sums: "A" the pro rankings, "B" each partner's pro ranking or else
    // his national one, "C" the national rankings; any other code is level.
    auto sum = [](const TEntry* e, const QString& code) {
        // For code "B", partners with pro 40 and national 12, and pro 0 and national 25, give 40 +
        // 25 = 65. A missing partner adds nothing, and a code other than the three leaves the
        // total at 0 on both sides.
        int total = 0;
        for (const TPlayer* p : {e->Player1(), e->Player2()}) {
            if (!p)
                continue;
            if (SameTextAscii(code, QStringLiteral("A")))
                total += p->ProRanking2;
            else if (SameTextAscii(code, QStringLiteral("B")))
                total += p->ProRanking2 != 0 ? p->ProRanking2 : p->Ranking2;
            else if (SameTextAscii(code, QStringLiteral("C")))
                total += p->Ranking2;
        }
        return total;
    };
    return EntryKeyThreeWay(sum(a, codeA), sum(b, codeA));
}

int TEntryList::CompareJuniorDoublesGroupRanking(const TEntry* a, const TEntry* b) {
    // Only the first of the two numbers filled in by JuniorDoublesNumMainDraw is compared. This
    // and the number of ranked partners are passed in reverse so that the higher one leads; the
    // later group and ranking sums put the lower one first.
    int mainA = 0, otherA = 0, mainB = 0, otherB = 0;
    a->JuniorDoublesNumMainDraw(mainA, otherA);
    b->JuniorDoublesNumMainDraw(mainB, otherB);
    if (int c = EntryKeyThreeWay(mainB, mainA))
        return c;
    if (int c = EntryKeyThreeWay(b->JuniorDoublesNumRanked(), a->JuniorDoublesNumRanked()))
        return c;
    // The group sums use the folded groups, so partners in groups 3 and 4 tie with partners both
    // in group 3, at 6 each, and the seed ranking sums then decide.
    if (int c = EntryKeyThreeWay(a->CombinedJuniorRankingGroup(), b->CombinedJuniorRankingGroup()))
        return c;
    if (int c = EntryKeyThreeWay(a->CombinedSeedRankingJunior(), b->CombinedSeedRankingJunior()))
        return c;
    return EntryKeyThreeWay(a->CombinedSeedRankingPro(), b->CombinedSeedRankingPro());
}

int TEntryList::CompareJuniorDoublesSeedRanking(const TEntry* a, const TEntry* b) {
    // A partner without a junior ranking already adds 999999 to the sum, so 12 with an unranked
    // partner compares as 1000011. The extra step for 0 covers an entry without players.
    return SeedingCompareUnranked(a->CombinedRankingJunior(), b->CombinedRankingJunior());
}

// A pair's combined seed ranking and combined ranking are not kept: both are 0, so every pair is level.
int TEntryList::CompareCombinedSeedRanking(const TEntry*, const TEntry*) { return SeedingCompareUnranked(0, 0); }
int TEntryList::CompareCombinedRanking(const TEntry*, const TEntry*) { return SeedingCompareUnranked(0, 0); }

int TEntryList::CompareBestProRanking(const TEntry* a, const TEntry* b) {
    return SeedingCompareUnranked(a->CombinedProRanking(), b->CombinedProRanking());
}

int TEntryList::CompareBestSinglesRanking(const TEntry* a, const TEntry* b) {
    return SeedingCompareUnranked(a->BestSinglesRanking(), b->BestSinglesRanking());
}

int TEntryList::CompareSeedPointsSenior(const TEntry* a, const TEntry* b) {
    const TPlayer* pa = a->Player1();
    const TPlayer* pb = b->Player1();
    // The arguments are reversed so that more points come first. A missing player counts as 0
    // points, and the points of either side are read for that entry's own event.
    return EntryKeyCompareReals(pb ? pb->SeniorSeedPoints(b->Event()) : 0, pa ? pa->SeniorSeedPoints(a->Event()) : 0);
}

int TEntryList::CompareSeedPointsSeniorDoubles(const TEntry* a, const TEntry* b) {
    // The doubles points are compared whatever the event type. SeedingExtraKey takes a non-const
    // entry, hence the casts, and the keys are built anew at each call, whereas SeedingSortExtra
    // builds them once per entry.
    const TSeedingExtraKey ka = SeedingExtraKey(const_cast<TEntry*>(a));
    const TSeedingExtraKey kb = SeedingExtraKey(const_cast<TEntry*>(b));
    if (int c = EntryKeyCompareReals(kb.SeniorPointsPair, ka.SeniorPointsPair))
        return c;
    return EntryKeyThreeWay(kb.SeniorPointsPartners, ka.SeniorPointsPartners);
}

int TEntryList::CompareSeedRankingSenior(const TEntry* a, const TEntry* b) {
    const TPlayer* pa = a->Player1();
    const TPlayer* pb = b->Player1();
    return EntryKeyThreeWay(pa ? pa->SeniorSeedRank(a->Event()) : 0, pb ? pb->SeniorSeedRank(b->Event()) : 0);
}

int TEntryList::CompareSeedRankBeachDoubles(const TEntry* a, const TEntry* b) {
    struct TBeachPair {
        int Ranked = 0, Sum = 0, Lower = 999999;
    };
    // Ranks 5 and none give Ranked 1, Sum 5 + 999999 = 1000004 and Lower 5. A missing player is
    // treated like an unranked one.
    auto pair = [](const TEntry* e) {
        TBeachPair w;
        for (const TPlayer* p : {e->Player1(), e->Player2()}) {
            const int r = p ? p->EventRanking(e->Event()) : 0;
            w.Ranked += r > 0 ? 1 : 0;
            w.Sum += SeedingUnranked(r);
            w.Lower = std::min(w.Lower, SeedingUnranked(r));
        }
        return w;
    };
    const TBeachPair pa = pair(a), pb = pair(b);
    // The number of ranked partners comes before the sum, so a pair ranked 300 and 400 beats one
    // ranked 5 and none. If the sums tie as well, the better single rank decides: 10 and 30 go
    // ahead of 15 and 25.
    if (int c = EntryKeyThreeWay(pb.Ranked, pa.Ranked))
        return c;
    if (int c = EntryKeyThreeWay(pa.Sum, pb.Sum))
        return c;
    return EntryKeyThreeWay(pa.Lower, pb.Lower);
}

// --- Seeding orders

void TEntryList::SortSeedRanking() {
    // With the stage seed switched on, ranking orders only entries whose seeds are level, and
    // rating only those that tie on ranking too.
    SeedingSortByEvent(*this, ekRanking | ekRating, true, {EntryKeyCompareRanking, EntryKeyCompareRating});
}

void TEntryList::SortSeedPoints() {
    SeedingSortByEvent(*this, ekPoints | ekRanking, true, {EntryKeyComparePoints, EntryKeyCompareRanking});
}

void TEntryList::SortSeedRating() {
    SeedingSortByEvent(*this, ekRating | ekRanking, true, {EntryKeyCompareRating, EntryKeyCompareRanking});
}

void TEntryList::SortLevel() { SeedingSortByEvent(*this, ekLevel, true, {EntryKeyCompareLevel}); }

void TEntryList::SortRanking() {
    // The keys are those of SortSeedRanking without the stage seed, so seeds already given have no
    // influence.
    SeedingSortByEvent(*this, ekRanking | ekRating, false, {EntryKeyCompareRanking, EntryKeyCompareRating});
}

void TEntryList::SortRatingRanking() {
    SeedingSortByEvent(*this, ekRating | ekRanking, false, {EntryKeyCompareRating, EntryKeyCompareRanking});
}

void TEntryList::SortPoints() {
    SeedingSortByEvent(*this, ekPoints | ekRating, false, {EntryKeyComparePoints, EntryKeyCompareRating});
}

void TEntryList::SortRatingRecentForm() {
    // The rating is the only part requested, because the recent form is taken from the entry and
    // not from the prepared key.
    SeedingSortByEvent(*this, ekRating, false, {EntryKeyCompareRating, SeedingCompareRecentForm});
}

void TEntryList::SortAvgRating() {
    SeedingSortByEvent(*this, ekAvgRating | ekRanking, false, {SeedingCompareAvgRating, EntryKeyCompareRanking});
}

void TEntryList::SortKZR() { SeedingSortByEvent(*this, ekKZR, false, {EntryKeyCompareKZR}); }

void TEntryList::SortChip() {
    // The event is not compared here, so entries are ordered by chip across the whole list. The
    // stage part serves both the chip at the start and the tie-break at the end.
    SortEntriesByKeys(*this, ekStage | ekRanking, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareStageChip(a, b))
            return c;
        if (int c = EntryKeyCompareRanking(a, b))
            return c;
        return EntryKeyCompareStageTieBreak(a, b);
    });
}

void TEntryList::SortZUHCombinedRanking() {
    // The first entry is read next, so an empty list has to leave here.
    if (IsEmpty())
        return;
    // The first entry's tournament and event gender choose one ranking category for the whole
    // list. Without a tournament or event there is no category, every entry gets 999999, and only
    // the event key still orders them.
    const TEntry* first = Get(0);
    TTournament* t = first->Tournament();
    const TRankingCategory* category =
        t && first->Event()
            ? t->RankingCategories().FindCategory(first->Event()->Gender(), 0, nullptr, nullptr, 0, 0, 0, 0)
            : nullptr;
    KeyedExchangeSortBy(
        [category](TEntry* e) {
            // The rank comes from player 1 alone. It is looked up while the keys are built, so the
            // comparisons need no further search, and a player without an entry in the category
            // goes to 999999.
            const TRankingEntry* r =
                category && e->Player1() ? e->Player1()->RankingEntries().FindCategory(category) : nullptr;
            return std::make_pair(MakeEntrySortKey(e, nullptr, 0), r ? r->Rank : 999999);
        },
        [](const std::pair<TEntrySortKey, int>& a, const std::pair<TEntrySortKey, int>& b) {
            if (int c = EntryKeyCompareEvent(a.first, b.first))
                return c;
            return EntryKeyThreeWay(a.second, b.second);
        });
}

void TEntryList::SortSeedSeniorPoints() {
    // Seeds already given at the stage go before the senior points, and the name settles what is
    // still level. The stage and name parts are requested for those two comparisons.
    SeedingSortExtra(*this, ekStage | ekName, [](const TSeedingKeyPair& a, const TSeedingKeyPair& b) {
        if (int c = EntryKeyCompareEvent(a.first, b.first))
            return c;
        if (int c = EntryKeyCompareStageSeed(a.first, b.first))
            return c;
        if (int c = SeedingCompareSenior(a.second, b.second))
            return c;
        return EntryKeyCompareName(a.first, b.first);
    });
}

void TEntryList::SortSeniorSeedPoints() {
    // Here the senior points lead and the stage serves only as a tie-break. As the event is not
    // compared, the list should be all singles or all doubles: SeedingCompareSenior takes its rule
    // from the first entry of a comparison.
    SeedingSortExtra(*this, ekStage | ekName, [](const TSeedingKeyPair& a, const TSeedingKeyPair& b) {
        if (int c = SeedingCompareSenior(a.second, b.second))
            return c;
        if (int c = EntryKeyCompareStageTieBreak(a.first, b.first))
            return c;
        return EntryKeyCompareName(a.first, b.first);
    });
}

// A pair's combined seed ranking is always 0 and so 999999: pairs stay level.
void TEntryList::SortQAVRanking() {
    SeedingSortExtra(*this, ekRanking, [](const TSeedingKeyPair& a, const TSeedingKeyPair& b) {
        return a.second.Doubles ? 0 : EntryKeyCompareRanking(a.first, b.first);
    });
}

// The junior seed ranking of singles entries is level for every pair.
void TEntryList::SortEuropeSeedOrder() {
    SeedingSortExtra(*this, ekName, [](const TSeedingKeyPair& a, const TSeedingKeyPair& b) {
        // Pairs go by the sum of their junior rankings, lower first, so 12 and 30 count as 42,
        // with the name breaking ties. Singles go straight to the name.
        if (a.second.Doubles)
            if (int c = EntryKeyThreeWay(a.second.CombinedJunior, b.second.CombinedJunior))
                return c;
        return EntryKeyCompareName(a.first, b.first);
    });
}

void TEntryList::SortWeightRandom() {
    // The tags must be renewed before sorting, or entries of equal weight would repeat the order
    // of an earlier draw.
    SeedingDrawTags(*this);
    SeedingSortExtra(*this, 0, [](const TSeedingKeyPair& a, const TSeedingKeyPair& b) {
        // The lighter first player comes first, and the tag matters only for equal weights. An
        // entry without a first player has weight 0.
        if (int c = EntryKeyCompareReals(a.second.Weight, b.second.Weight))
            return c;
        return EntryKeyThreeWay(a.first.Entry->RandomTag, b.first.Entry->RandomTag);
    });
}

void TEntryList::SortRandom() {
    // Chance enters through a tag fixed before the sort, not inside the comparison, so comparing
    // the same two entries again gives the same answer while they are being moved.
    SeedingDrawTags(*this);
    ExchangeSortBy([](const TEntry* a, const TEntry* b) { return CompareEntriesByRandomTag(a, b); });
}

void TEntryList::CheckSeedTB() {
    // The tie keys are read once up front and stay unchanged while groups are drawn and stage
    // entries are saved below.
    std::vector<TEntrySortKey> keys;
    keys.reserve(Items().size());
    for (TEntry* e : *this)
        keys.push_back(MakeEntrySortKey(e, nullptr, ekSeedTie));
    // Every member of a tied group has its turn as anchor, so a group of three is drawn three
    // times. Each draw rewrites the numbers of the whole group, so those left at the end all come
    // from the last one.
    for (std::size_t anchor = 0; anchor < keys.size(); ++anchor) {
        const TEntrySortKey& a = keys[anchor];
        // Only tie groups 1 to 998 take part; entries outside that range get no draw.
        if (!a.Entry || a.TieGroup <= 0 || a.TieGroup >= 999)
            continue;
        TEntryList group;
        group.Add(a.Entry);
        // Group, junior and pro values must all match, so entries in the same ranking group with
        // different rankings are not drawn against each other.
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (i != anchor && keys[i].Entry && keys[i].TieGroup == a.TieGroup && keys[i].TieJunior == a.TieJunior &&
                keys[i].TiePro == a.TiePro)
                group.Add(keys[i].Entry);
        if (group.Count() == 1)
            continue;
        // Only the temporary group is reordered; this list keeps its order. The draw does renew
        // the RandomTag of the members, even when there is no stage to store the result for.
        group.SortRandom();
        if (!Stage)
            continue;
        // An entry without a stage entry still uses up its position: if the second of three has
        // none, the others get 1 and 3. The number is saved at once for each stage entry.
        for (int k = 0; k < group.Count(); ++k)
            if (TStageEntry* se = group[k]->StageEntries().FindStage(Stage)) {
                se->SeedTB = k + 1;
                se->Save();
            }
    }
}

void TEntryList::CalculateNationalOrder() {
    // The counter below compares an entry only with the one before it, so entries of the same
    // countries must stand together before the loop starts.
    SortCountry();
    QString previous = QStringLiteral("!!");
    // Starting at 0 makes the first entry number 1 whichever branch it takes.
    int counter = 0;
    for (TEntry* e : *this) {
        QString first = e->Player1() && e->Player1()->Country() ? e->Player1()->Country()->Code() : QString();
        QString second = e->Player2() && e->Player2()->Country() ? e->Player2()->Country()->Code() : QString();
        // The two codes are joined in sorted order, so a DEN and GER pair and a GER and DEN pair
        // share the key DENGER and one count. With a single code the key is just that code.
        const QString key = second < first ? second + first : first + second;
        if (!SameTextAscii(key, previous)) {
            counter = 1;
            previous = key;
        } else {
            counter = CheckedAdd(counter, 1);
        }
        // Numbers restart at 1 for each new key: entries with keys DEN, DEN and GER get 1, 2 and
        // 1.
        e->NationalOrder = counter;
    }
}

}  // namespace orvane
