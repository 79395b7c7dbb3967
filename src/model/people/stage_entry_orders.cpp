// The orders of stage-entry lists: the entry orders applied to the entries behind the stage entries,
// with the seeds, chips, tie-breaks and random tags of the stage entries themselves. Each entry's keys
// are computed once per sort; comparisons and exchanges are those of the exchange sort.
#include "base/program_random.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"
#include "model/people/entry_sort_key.h"

namespace orvane {

namespace {

// The keys of the entry behind a stage entry, with the stage entry itself as the stage key.
TEntrySortKey StageEntrySortKey(TStageEntry* se, unsigned parts) {
    // A missing stage entry, or one without an entry, still gets a key, so comparisons have to
    // allow for a null Entry.
    TEntrySortKey k = MakeEntrySortKey(se ? se->Entry() : nullptr, nullptr, parts);
    k.StageEntry = se;
    return k;
}

// The flags in parts choose which keys are prepared and must cover what the chain compares;
// SortSeedKZR, for example, passes ekKZR along with its KZR comparison.
template <class Chain> void StageEntrySortByKeys(TStageEntryList& list, unsigned parts, Chain chain) {
    list.KeyedExchangeSortBy([parts](TStageEntry* se) { return StageEntrySortKey(se, parts); }, chain);
}

using TStageEntryKeyCompare = int (*)(const TEntrySortKey&, const TEntrySortKey&);

// The given keys in turn.
void StageEntrySortChain(TStageEntryList& list, unsigned parts, std::initializer_list<TStageEntryKeyCompare> keys) {
    // The lambda holds this vector by reference, which is valid because the sort finishes before
    // the function returns. The first comparison that is not zero decides; a pair equal in all of
    // them counts as equal.
    const std::vector<TStageEntryKeyCompare> chain(keys);
    StageEntrySortByKeys(list, parts, [&chain](const TEntrySortKey& a, const TEntrySortKey& b) {
        for (TStageEntryKeyCompare compare : chain)
            if (int c = compare(a, b))
                return c;
        return 0;
    });
}

// Seed 0 means unseeded and is ranked as 999, behind the real seeds: 0, 2, 1 sorts as 1, 2, 0.
int StageEntrySeedValue(int seed) { return seed == 0 ? 999 : seed; }

// Reads the stage entries directly, so both keys must carry one.
int StageEntryKeyCompareSeed(const TEntrySortKey& a, const TEntrySortKey& b) {
    return TStageEntryList::CompareSeed(a.StageEntry, b.StageEntry);
}

int StageEntryKeyCompareSortOrder(const TEntrySortKey& a, const TEntrySortKey& b) {
    return EntryKeyThreeWay(a.EventSortOrder, b.EventSortOrder);
}

// Works on the entries themselves rather than on prepared keys, which is why SortRecentForm passes
// no parts. A pair with a missing entry counts as equal here and falls through to the random tag.
int StageEntryKeyCompareRecentForm(const TEntrySortKey& a, const TEntrySortKey& b) {
    if (!a.Entry || !b.Entry)
        return 0;
    return CompareEntriesByRecentForm(a.Entry, b.Entry);
}

int StageEntryKeyCompareEntryRandomTag(const TEntrySortKey& a, const TEntrySortKey& b) {
    return CompareEntriesByRandomTag(a.Entry, b.Entry);
}

// Organisation 17 orders equal seeds by level, every other by rating.
bool StageEntryListSeedsByLevel(const TStageEntryList& list) {
    // The first stage entry that leads to a tournament decides for the whole list. The stage
    // entry's own tournament is asked only when it has no entry. If none is found, as in an empty
    // list, the answer is false and seeds are ordered by rating.
    for (const TStageEntry* se : list)
        if (const TTournament* t = se->Entry() ? se->Entry()->Tournament() : se->Tournament())
            return t->Settings.Organization == orgROQ;
    return false;
}

}  // namespace

// A stage entry without a stage takes display order 0, and so comes before stages with a positive
// one.
void TStageEntryList::Sort() {
    KeyedExchangeSortBy([](TStageEntry* se) { return se->Stage() ? se->Stage()->DisplayOrder() : 0; },
                        [](int a, int b) { return EntryKeyThreeWay(a, b); });
}

int TStageEntryList::CompareSeedTB(const TStageEntry* a, const TStageEntry* b) { return EntryKeyThreeWay(a->SeedTB, b->SeedTB); }

// A pair in which either entry is missing counts as equal, so the accept type never separates it.
int TStageEntryList::CompareAcceptType(const TStageEntry* a, const TStageEntry* b) {
    if (!a->Entry() || !b->Entry())
        return 0;
    return TEntryList::CompareAcceptType(a->Entry(), b->Entry());
}

int TStageEntryList::CompareAcceptPosition(const TStageEntry* a, const TStageEntry* b) {
    if (!a->Entry() || !b->Entry())
        return 0;
    return TEntryList::CompareAcceptPosition(a->Entry(), b->Entry());
}

// Seed2 matters only when Seed1 is equal: 1 and 3 comes before 1 and 0, because the 0 is compared
// as 999.
int TStageEntryList::CompareSeed(const TStageEntry* a, const TStageEntry* b) {
    if (int c = EntryKeyThreeWay(StageEntrySeedValue(a->Seed1()), StageEntrySeedValue(b->Seed1())))
        return c;
    return EntryKeyThreeWay(StageEntrySeedValue(a->Seed2()), StageEntrySeedValue(b->Seed2()));
}

void TStageEntryList::SortAcceptType() {
    ExchangeSortBy([](const TStageEntry* a, const TStageEntry* b) {
        if (int c = CompareAcceptType(a, b))
            return c;
        return CompareAcceptPosition(a, b);
    });
}

// The seed tie-break decides only between equal chips.
void TStageEntryList::SortChip() {
    ExchangeSortBy([](const TStageEntry* a, const TStageEntry* b) {
        if (int c = CompareStageEntriesByChip(a, b))
            return c;
        return CompareStageEntriesBySeedTieBreak(a, b);
    });
}

// Grouping by event comes first, so names are compared only within an event; the player ID then
// separates players of the same name.
void TStageEntryList::SortName() {
    StageEntrySortChain(*this, ekName, {EntryKeyCompareEvent, EntryKeyCompareName, EntryKeyComparePlayerID});
}

void TStageEntryList::SortNr() { StageEntrySortChain(*this, 0, {EntryKeyCompareEvent, EntryKeyComparePlayerID}); }

void TStageEntryList::SortState() {
    StageEntrySortChain(*this, ekName | ekPlaces, {EntryKeyCompareEvent, EntryKeyCompareState, EntryKeyCompareName});
}

void TStageEntryList::SortEntryDate() {
    StageEntrySortChain(*this, ekEntryDate, {EntryKeyCompareEvent, EntryKeyCompareEntryDate, EntryKeyComparePlayerID});
}

void TStageEntryList::SortClub() {
    StageEntrySortChain(*this, ekName | ekPlaces, {EntryKeyCompareEvent, EntryKeyCompareClub, EntryKeyCompareName});
}

void TStageEntryList::SortCountry() {
    StageEntrySortChain(*this, ekName | ekPlaces | ekRanking,
                        {EntryKeyCompareEvent, EntryKeyCompareCountry, EntryKeyCompareRanking, EntryKeyCompareState,
                         EntryKeyCompareName});
}

void TStageEntryList::SortCounty() {
    StageEntrySortChain(*this, ekName | ekPlaces | ekRanking,
                        {EntryKeyCompareEvent, EntryKeyCompareCounty, EntryKeyCompareRanking, EntryKeyCompareState,
                         EntryKeyCompareName});
}

void TStageEntryList::SortDistrict() {
    StageEntrySortChain(*this, ekName | ekPlaces,
                        {EntryKeyCompareEvent, EntryKeyCompareDistrict, EntryKeyCompareClub, EntryKeyCompareName});
}

// The stage seed outranks the level: the level orders only entries of one event whose seeds
// compare equal.
void TStageEntryList::SortLevel() {
    StageEntrySortChain(*this, ekLevel, {EntryKeyCompareEvent, EntryKeyCompareStageSeed, EntryKeyCompareLevel});
}

void TStageEntryList::SortRecentForm() {
    StageEntrySortChain(*this, 0, {StageEntryKeyCompareRecentForm, StageEntryKeyCompareEntryRandomTag});
}

// Differs from the other seed orders by starting with the event's sort order and by using
// CompareSeed, which looks at both Seed1 and Seed2.
void TStageEntryList::SortSeedRanking() {
    StageEntrySortChain(*this, ekRanking | ekRating,
                        {StageEntryKeyCompareSortOrder, StageEntryKeyCompareSeed, EntryKeyCompareRanking,
                         EntryKeyCompareRating});
}

void TStageEntryList::SortSeedPoints() {
    StageEntrySortChain(*this, ekPoints | ekRanking,
                        {EntryKeyCompareEvent, EntryKeyCompareStageSeed, EntryKeyComparePoints, EntryKeyCompareRanking});
}

void TStageEntryList::SortSeedRating() {
    // The choice is made once for the list, so one sort never mixes levels and ratings. The level
    // branch uses the same chain as SortSeedLevel.
    if (StageEntryListSeedsByLevel(*this))
        StageEntrySortChain(*this, ekLevel | ekRanking,
                            {EntryKeyCompareEvent, EntryKeyCompareStageSeed, EntryKeyCompareLevel, EntryKeyCompareRanking});
    else
        StageEntrySortChain(*this, ekRating | ekRanking,
                            {EntryKeyCompareEvent, EntryKeyCompareStageSeed, EntryKeyCompareRating, EntryKeyCompareRanking});
}

void TStageEntryList::SortSeedLevel() {
    StageEntrySortChain(*this, ekLevel | ekRanking,
                        {EntryKeyCompareEvent, EntryKeyCompareStageSeed, EntryKeyCompareLevel, EntryKeyCompareRanking});
}

void TStageEntryList::SortSeedKZR() {
    StageEntrySortChain(*this, ekKZR, {EntryKeyCompareEvent, EntryKeyCompareStageSeed, EntryKeyCompareKZR});
}

// Overwrites the stage entries' RandomTag with new draws before comparing, so each call gives a
// new order. Two entries can draw the same tag and then compare as equal.
void TStageEntryList::SortRandom() {
    for (TStageEntry* se : FItems)
        se->RandomTag = RandomInRange(1, 10000);
    ExchangeSortBy([](const TStageEntry* a, const TStageEntry* b) { return EntryKeyThreeWay(a->RandomTag, b->RandomTag); });
}

// Draws lots among entries that tie on TieGroup, TieJunior and TiePro, and stores the outcome in
// SeedTB. The keys are computed once up front, so the saves further down do not change the
// grouping.
void TStageEntryList::CheckSeedTB() {
    std::vector<TEntrySortKey> keys;
    keys.reserve(FItems.size());
    for (TStageEntry* se : FItems)
        keys.push_back(StageEntrySortKey(se, ekSeedTie));
    // Each member of a tied group becomes the anchor in turn, so a group of three is shuffled
    // three times and the numbers from its last anchor remain.
    for (std::size_t anchor = 0; anchor < keys.size(); ++anchor) {
        const TEntrySortKey& a = keys[anchor];
        // Only groups 1 to 998 can tie; 0, 999 and stage entries without an entry are passed over
        // and keep their SeedTB.
        if (!a.Entry || a.TieGroup <= 0 || a.TieGroup >= 999)
            continue;
        // A separate list lets the group be shuffled without changing the order of this one,
        // though the members' RandomTag values do change.
        TStageEntryList group;
        group.Add(a.StageEntry);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (i != anchor && keys[i].Entry && keys[i].TieGroup == a.TieGroup && keys[i].TieJunior == a.TieJunior &&
                keys[i].TiePro == a.TiePro)
                group.Add(keys[i].StageEntry);
        // An entry that ties with no other needs no lot and is not saved.
        if (group.Count() == 1)
            continue;
        group.SortRandom();
        for (int k = 0; k < group.Count(); ++k) {
            // Numbers run from 1 without gaps, so a group of three gets 1, 2 and 3, whatever its
            // random tags were.
            group[k]->SeedTB = k + 1;
            group[k]->Save();
        }
    }
}

}  // namespace orvane
