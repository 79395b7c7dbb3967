// The sort keys of entries, the single-key comparers and the display orders of entry lists. The keys
// (names without diacritics, rankings through the ranking categories) are computed once per sort
// rather than once per comparison; the comparisons and exchanges are those of the exchange sort.
#include "base/ascii_text.h"
#include "base/name_text.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"
#include "model/people/entry_sort_key.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvane {

namespace {

QString EntryKeyCountryCode(const TCountry* c) { return c ? c->Code() : QString(); }

// The pair's two codes, the second first when it is set and smaller by character codes.
void EntryKeyOrderCodes(QString& first, QString& second) {
    // Makes the pair's order irrelevant: GER/AUT and AUT/GER both become AUT, GER. An empty second
    // code stays second, although it would compare as smaller.
    if (!second.isEmpty() && second < first)
        std::swap(first, second);
}

// The level ID of the player for the match type, 99999 without player or level.
int EntryKeyLevelId(const TPlayer* p, int matchType) {
    // Level 99999 puts a player without one behind those with ordinary level IDs.
    const TPlayerLevel* level = p ? p->FindPlayerLevel(1, matchType) : nullptr;
    return level ? level->ID() : 99999;
}

// Highest round reached in a draw of a qualifying stage; -1 without such a match.
int EntryKeyLostInRound(const TEntry* e) {
    int round = -1;
    for (TMatch* m : e->Matches())
        if (const TDraw* d = m->Draw(); d && d->Stage() && d->Stage()->StageType() == stQualifying)
            round = std::max(round, m->RoundNr());
    return round;
}

int EntryKeyStageTypeKey(const TEntry* e) {
    // Only the first stage entry is looked at, so its place in the list decides the key of an
    // entry that is in several stages.
    if (e->StageEntries().IsEmpty() || !e->StageEntries().First()->Stage())
        return 999;
    // Gives the sort order of the stage types: main draw, qualifying, pre-qualifying, then reserve
    // and exclude close to the end, with unknown types last.
    switch (e->StageEntries().First()->Stage()->StageType()) {
    case stMainDraw: return 1;
    case stQualifying: return 2;
    case stPreQualifying: return 3;
    case stReserve: return 98;
    case stExclude: return 99;
    default: return 999;
    }
}

}  // namespace

// Treats nearly equal values as level, so that rounding in computed ratings does not decide an
// order. The tolerance grows with the smaller value: around 1000 it is 1e-9, and below 1 it stays
// at 1e-12.
int EntryKeyCompareReals(double a, double b) {
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a < b ? -1 : 1;
}

// Computes only the groups of values asked for in parts, as some of them are costly. A comparer
// that reads a value whose part was not asked for sees the same default in both keys and finds
// them level, so parts must cover all that the comparer uses. Entry, event, doubles flag and
// player ID are filled for every non-null entry.
TEntrySortKey MakeEntrySortKey(TEntry* e, const TStage* stage, unsigned parts) {
    TEntrySortKey k;
    k.Entry = e;
    if (!e)
        return k;
    const TEvent* ev = e->Event();
    const TPlayer* p1 = e->Player1();
    const TPlayer* p2 = e->Player2();
    if (ev) {
        k.EventSortOrder = ev->SortOrder();
        k.EventID = ev->ID();
        k.Doubles = ev->IsDoubles();
    }
    if (const TTournament* t = e->Tournament())
        k.RatingHighFirst = t->Settings.RatingLowToHigh;
    // A pair goes by the higher of its two player IDs, so 12 and 40 give 40.
    k.PlayerID = std::max(p1 ? p1->ID() : 0, p2 ? p2->ID() : 0);
    if ((parts & ekName) && p1)
        k.Name = RemoveDiacritics(p1->LFName());
    if (parts & ekRanking) {
        k.Ranking = e->Ranking();
        int best = p1 ? p1->EventRanking(ev) : 0;
        if (p2)
            if (const int r2 = p2->EventRanking(ev); r2 != 0 && r2 < best)
                best = r2;
        // A ranking of 0 means none; 999999 moves it behind real rankings in an ascending sort.
        k.BestRanking = best == 0 ? 999999 : best;
    }
    if (parts & ekRating)
        k.Rating = e->Rating();
    if (parts & ekPoints)
        k.Points = e->Points();
    if (parts & ekLevel) {
        if (!ev || !ev->IsDoubles()) {
            // The added 99999 puts singles on the scale of a pair whose partner has no level:
            // level 5 gives 100004 in both cases.
            k.Level = EntryKeyLevelId(p1, 1) + 99999;
        } else {
            const TTournament* t = e->Tournament();
            // Match type 3 is used only with UseMixedLevel set and an event of gender 3; other
            // doubles use type 2.
            const int matchType = t && t->Settings.UseMixedLevel && ev->Gender() == 3 ? 3 : 2;
            k.Level = EntryKeyLevelId(p1, matchType) + EntryKeyLevelId(p2, matchType);
        }
    }
    if (parts & ekKZR) {
        k.KZR = e->KZR();
        k.KZRConfidence = e->KZRConfidence();
    }
    if (parts & ekAvgRating)
        k.AvgRating = e->AvgRating();
    // Without a stage, as in the free comparers below, StageEntry stays at its default.
    if ((parts & ekStage) && stage)
        k.StageEntry = e->StageEntries().FindStage(stage);
    if (parts & ekPlaces) {
        // State, club and district come from the first player alone; countries and counties are
        // taken from both.
        if (p1) {
            k.State = p1->State();
            if (const TClub* c = p1->Club()) {
                k.Club = c->Name();
                if (c->District())
                    k.District = c->District()->Name();
            }
            k.Country1 = EntryKeyCountryCode(p1->Country());
            k.County1 = EntryKeyCountryCode(p1->County());
        }
        if (p2) {
            k.Country2 = EntryKeyCountryCode(p2->Country());
            k.County2 = EntryKeyCountryCode(p2->County());
        }
        // Done after both players are read, so that the country and county comparers can compare
        // first with first and second with second.
        EntryKeyOrderCodes(k.Country1, k.Country2);
        EntryKeyOrderCodes(k.County1, k.County2);
    }
    if (parts & ekStageType)
        k.StageTypeKey = EntryKeyStageTypeKey(e);
    if (parts & ekLostInRound) {
        const int round = EntryKeyLostInRound(e);
        // An entry without a match in a qualifying stage goes behind all real rounds; left at -1
        // it would come first.
        k.LostInRound = round == -1 ? 99999 : round;
    }
    if ((parts & ekNational) && p1) {
        // ZZZ sorts behind ordinary country codes, so players without a ranking country come last.
        k.NationalCountry = p1->RankingCountry ? p1->RankingCountry->Code() : QStringLiteral("ZZZ");
        k.NationalRanking = p1->NationalRanking == 0 ? 999999 : p1->NationalRanking;
    }
    if (parts & ekSeedTie) {
        // A pair uses its combined values, a singles entry those of its first player, so the later
        // tie comparison need not know which kind it has.
        if (k.Doubles) {
            k.TieGroup = e->CombinedJuniorRankingGroup();
            k.TieJunior = e->CombinedSeedRankingJunior();
            k.TiePro = e->CombinedSeedRankingPro();
        } else {
            k.TieGroup = e->RankingGroup();
            k.TieJunior = p1 ? p1->SeedRankingJunior : 0;
            k.TiePro = p1 ? p1->SeedRankingPro : 0;
        }
    }
    // A pair goes by the later of its two dates; a missing player counts as 0.0 and so never
    // decides against a real date.
    if (parts & ekEntryDate)
        k.EntryDate = std::max(p1 ? p1->EntryDate.Value : 0.0, p2 ? p2->EntryDate.Value : 0.0);
    return k;
}

int EntryKeyCompareEvent(const TEntrySortKey& a, const TEntrySortKey& b) {
    // The ID separates events that share a sort order; without it their entries would be mixed
    // together in the display orders.
    if (int c = EntryKeyThreeWay(a.EventSortOrder, b.EventSortOrder))
        return c;
    return EntryKeyThreeWay(a.EventID, b.EventID);
}

int EntryKeyCompareName(const TEntrySortKey& a, const TEntrySortKey& b) { return CompareTextAscii(a.Name, b.Name); }

int EntryKeyComparePlayerID(const TEntrySortKey& a, const TEntrySortKey& b) {
    return EntryKeyThreeWay(a.PlayerID, b.PlayerID);
}

// Two pairs with an equal ranking are separated by their better single ranking: with 30 each, the
// pair whose best is 5 comes before the pair whose best is 10. Singles stay level.
int EntryKeyCompareRanking(const TEntrySortKey& a, const TEntrySortKey& b) {
    if (int c = EntryKeyThreeWay(a.Ranking, b.Ranking))
        return c;
    return a.Doubles ? EntryKeyThreeWay(a.BestRanking, b.BestRanking) : 0;
}

int EntryKeyCompareRating(const TEntrySortKey& a, const TEntrySortKey& b) {
    const int c = EntryKeyCompareReals(a.Rating, b.Rating);
    return a.RatingHighFirst ? -c : c;
}

// The arguments are swapped so that more points come first.
int EntryKeyComparePoints(const TEntrySortKey& a, const TEntrySortKey& b) { return EntryKeyCompareReals(b.Points, a.Points); }

int EntryKeyCompareLevel(const TEntrySortKey& a, const TEntrySortKey& b) { return EntryKeyThreeWay(a.Level, b.Level); }

// The lower KZR comes first, but at an equal KZR the higher confidence does, hence the swapped
// arguments in the second comparison.
int EntryKeyCompareKZR(const TEntrySortKey& a, const TEntrySortKey& b) {
    if (int c = EntryKeyCompareReals(a.KZR, b.KZR))
        return c;
    return EntryKeyThreeWay(b.KZRConfidence, a.KZRConfidence);
}

int EntryKeyCompareClub(const TEntrySortKey& a, const TEntrySortKey& b) { return CompareTextAscii(a.Club, b.Club); }
int EntryKeyCompareState(const TEntrySortKey& a, const TEntrySortKey& b) { return CompareTextAscii(a.State, b.State); }
int EntryKeyCompareDistrict(const TEntrySortKey& a, const TEntrySortKey& b) {
    return CompareTextAscii(a.District, b.District);
}

// Relies on MakeEntrySortKey having ordered the two codes, so pairs of the same two countries are
// level whichever player is first.
int EntryKeyCompareCountry(const TEntrySortKey& a, const TEntrySortKey& b) {
    if (int c = CompareTextAscii(a.Country1, b.Country1))
        return c;
    return CompareTextAscii(a.Country2, b.Country2);
}

int EntryKeyCompareCounty(const TEntrySortKey& a, const TEntrySortKey& b) {
    if (int c = CompareTextAscii(a.County1, b.County1))
        return c;
    return CompareTextAscii(a.County2, b.County2);
}

// Compared exactly, without the tolerance used for ratings, so even a small difference in time
// counts.
int EntryKeyCompareEntryDate(const TEntrySortKey& a, const TEntrySortKey& b) {
    return a.EntryDate < b.EntryDate ? -1 : (a.EntryDate > b.EntryDate ? 1 : 0);
}

int EntryKeyCompareStageSeed(const TEntrySortKey& a, const TEntrySortKey& b) {
    return CompareStageEntriesBySeed(a.StageEntry, b.StageEntry);
}

int EntryKeyCompareStageTieBreak(const TEntrySortKey& a, const TEntrySortKey& b) {
    // The check is needed here because CompareStageEntriesBySeedTieBreak uses both pointers
    // unchecked, unlike the seed and chip comparers.
    if (!a.StageEntry || !b.StageEntry)
        return 0;
    return CompareStageEntriesBySeedTieBreak(a.StageEntry, b.StageEntry);
}

int EntryKeyCompareStageChip(const TEntrySortKey& a, const TEntrySortKey& b) {
    return CompareStageEntriesByChip(a.StageEntry, b.StageEntry);
}

// --- Free comparers

namespace {

// Builds two fresh keys on every call, which suits a single comparison; a sort of a whole list is
// better served by SortEntriesByKeys. The const_cast is there because MakeEntrySortKey takes a
// non-const entry.
template <class F> int EntryKeyComparePair(const TEntry* a, const TEntry* b, unsigned parts, F compare) {
    return compare(MakeEntrySortKey(const_cast<TEntry*>(a), nullptr, parts),
                   MakeEntrySortKey(const_cast<TEntry*>(b), nullptr, parts));
}

// Seed 0 means unseeded and goes behind every real seed. The chip comparer uses the same rule.
int EntryKeySeedValue(int seed) { return seed == 0 ? 99999 : seed; }

}  // namespace

int CompareFinalPositions(const TDrawFinalPosition* a, const TDrawFinalPosition* b) {
    // Position1 weighs first and Position2 breaks ties: 3 and 4 give 300004, ahead of 5 and 1 with
    // 500001. The product is made in 64 bits, as a Position1 above 21474 would overflow 32.
    auto key = [](const TDrawFinalPosition* p) { return int64_t(p->Position1) * 100000 + p->Position2; };
    const int64_t ka = key(a), kb = key(b);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

int CompareEntriesByEvent(const TEntry* a, const TEntry* b) { return EntryKeyComparePair(a, b, 0, EntryKeyCompareEvent); }
int CompareEntriesByName(const TEntry* a, const TEntry* b) { return EntryKeyComparePair(a, b, ekName, EntryKeyCompareName); }
int CompareEntriesByPlayerID(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, 0, EntryKeyComparePlayerID);
}
int CompareEntriesByRating(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, ekRating, EntryKeyCompareRating);
}
int CompareEntriesByKZR(const TEntry* a, const TEntry* b) { return EntryKeyComparePair(a, b, ekKZR, EntryKeyCompareKZR); }
int CompareEntriesByRanking(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, ekRanking, EntryKeyCompareRanking);
}
int CompareEntriesByRandomTag(const TEntry* a, const TEntry* b) {
    return EntryKeyThreeWay(a ? a->RandomTag : 0, b ? b->RandomTag : 0);
}
// Swapped arguments again: the higher form comes first. Neither entry may be null.
int CompareEntriesByRecentForm(const TEntry* a, const TEntry* b) { return EntryKeyThreeWay(b->RecentForm, a->RecentForm); }
int CompareEntriesByPoints(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, ekPoints, EntryKeyComparePoints);
}
int CompareEntriesByLevel(const TEntry* a, const TEntry* b) { return EntryKeyComparePair(a, b, ekLevel, EntryKeyCompareLevel); }
int CompareEntriesByClub(const TEntry* a, const TEntry* b) { return EntryKeyComparePair(a, b, ekPlaces, EntryKeyCompareClub); }
int CompareEntriesByCountry(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, ekPlaces, EntryKeyCompareCountry);
}
int CompareEntriesByCounty(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, ekPlaces, EntryKeyCompareCounty);
}
int CompareEntriesByState(const TEntry* a, const TEntry* b) { return EntryKeyComparePair(a, b, ekPlaces, EntryKeyCompareState); }
int CompareEntriesByDistrict(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, ekPlaces, EntryKeyCompareDistrict);
}

int CompareEntriesByEntryDate(const TEntry* a, const TEntry* b) {
    return EntryKeyComparePair(a, b, ekEntryDate, EntryKeyCompareEntryDate);
}

// Separates entries whose players belong to the event's own age group from those who play outside
// it. The limit comes from the first entry's event and is applied to both, so the comparison is
// meant for entries of one event.
int CompareEntriesOwnAgeGroup(const TEntry* a, const TEntry* b) {
    const TEvent* ev = a->Event();
    int limit = ev ? ev->MaxAge() : 0;
    // A maximum age of 20 or more is treated like no limit, which makes 19 and over the own group.
    if (limit >= 20)
        limit = 0;
    const bool doubles = ev && ev->IsDoubles();
    auto own = [limit, doubles](const TEntry* e) {
        const int x = e->Player1() ? e->Player1()->SeasonAge() : 0;
        // Singles repeat the first player's age, so that the tests below can ask for both. A
        // missing player has age 0, which falls outside every group except the one for 8.
        const int y = doubles ? (e->Player2() ? e->Player2()->SeasonAge() : 0) : x;
        auto both = [x, y](int low, int high) { return x >= low && x <= high && y >= low && y <= high; };
        // Each group starts above the previous limit: for 14, ages 13 and 14 belong, while a
        // player of 12 is playing up. The lowest group has no lower bound. For a limit not listed,
        // everyone belongs and all entries are level.
        switch (limit) {
        case 0: return x >= 19 && y >= 19;
        case 8: return x <= 8 && y <= 8;
        case 9: return both(9, 9);
        case 10: return both(10, 10);
        case 12: return both(11, 12);
        case 14: return both(13, 14);
        case 16: return both(15, 16);
        case 18: return both(17, 18);
        default: return true;
        }
    };
    // The sign is turned to reverse the order that CompareBooleans gives.
    return -CompareBooleans(own(a), own(b));
}

int CompareStageEntriesBySeed(const TStageEntry* a, const TStageEntry* b) {
    if (!a || !b)
        return 0;
    // The second seed counts only between equal first seeds: 3 with second seed 1 comes before 3
    // without a second seed.
    if (int c = EntryKeyThreeWay(EntryKeySeedValue(a->Seed1()), EntryKeySeedValue(b->Seed1())))
        return c;
    return EntryKeyThreeWay(EntryKeySeedValue(a->Seed2()), EntryKeySeedValue(b->Seed2()));
}

// Both pointers must be set; the other stage entry comparers treat a null as level.
int CompareStageEntriesBySeedTieBreak(const TStageEntry* a, const TStageEntry* b) { return EntryKeyThreeWay(a->SeedTB, b->SeedTB); }

int CompareStageEntriesByChip(const TStageEntry* a, const TStageEntry* b) {
    if (!a || !b)
        return 0;
    return EntryKeyThreeWay(EntryKeySeedValue(a->Chip), EntryKeySeedValue(b->Chip));
}

int CompareStageEntriesByStatusValue(const TStageEntry* a, const TStageEntry* b) {
    if (!a || !b)
        return 0;
    // Compares the raw status values, so the order follows their numbers.
    return EntryKeyThreeWay(a->Status(), b->Status());
}

// --- Ranking groups

int RankingSourceGroup(int firstRanking, int secondRanking, int) {
    // The first ranking takes precedence even when the second is better: 80 and 5 give group 1.
    // The result fits CompareRankingGroups, where an odd group compares first rankings and an even
    // one second rankings.
    if (firstRanking > 0)
        return 1;
    return secondRanking > 0 ? 2 : 999;
}

int CompareRankingGroups(int group1, int group2, int first1, int second1, int first2, int second2) {
    // Two entries in group 999 have no ranking to compare and come out level. They must be caught
    // here, since 999 is odd and would go on to compare first rankings.
    if (group1 != group2 || group1 == 999)
        return group1 - group2;
    auto value = [](int r) { return r == 0 ? 999999 : r; };
    // An odd group was reached through the first ranking and an even one through the second, so
    // only that ranking is compared; 0 counts as 999999.
    return group1 % 2 != 0 ? value(first1) - value(first2) : value(second1) - value(second2);
}

// Puts junior and professional rankings on one scale where a lower band is better. Junior bands
// are odd and professional ones even, so the bands interleave and the result still shows which
// ranking produced it. Any new band must keep to this, as CompareRankingGroups depends on it.
int RankingBandGroup(int juniorRanking, int proRanking, int gender) {
    struct TBand {
        int Upto, Band;
    };
    static const TBand menJunior[] = {{1, 1}, {2, 3}, {4, 5}, {6, 7}, {15, 9}, {99999, 11}};
    static const TBand menPro[] = {{250, 2}, {350, 4}, {450, 6}, {500, 8}, {550, 10}};
    static const TBand womenJunior[] = {{1, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},   {11, 11},
                                        {14, 13}, {19, 15}, {24, 17}, {29, 19}, {35, 21}, {99999, 23}};
    static const TBand womenPro[] = {{150, 2},  {175, 4},  {200, 6},  {225, 8},  {250, 10}, {275, 12},
                                     {300, 14}, {325, 16}, {350, 18}, {375, 20}, {400, 22}};
    auto band = [](const auto& table, int ranking) {
        if (ranking < 1)
            return 999;
        // Takes the first row whose limit is not exceeded, so the rows must stay in ascending
        // order. A junior ranking of 12 in the women's table passes 11, stops at 14 and gives band
        // 13.
        for (const TBand& b : table)
            if (ranking <= b.Upto)
                return b.Band;
        return 999;
    };
    int junior, pro;
    if (gender == 1) {
        junior = band(menJunior, juniorRanking);
        pro = band(menPro, proRanking);
    } else if (gender == 2) {
        junior = band(womenJunior, juniorRanking);
        pro = band(womenPro, proRanking);
    } else {
        return 0;
    }
    // The better band wins. For gender 1, junior ranking 3 gives band 5 and professional ranking
    // 300 gives band 4, so the group is 4.
    const int group = std::min(junior, pro);
    // Without a band from either ranking the result is 0, the same as for any other gender.
    return group == 999 ? 0 : group;
}

// --- Display orders

void TEntryList::SortName() {
    // The player ID comes last so that entries with equal names still get a definite order.
    SortEntriesByKeys(*this, ekName, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (int c = EntryKeyCompareName(a, b))
            return c;
        return EntryKeyComparePlayerID(a, b);
    });
}

void TEntryList::SortPlayerName() {
    // Leaves out the event, so the entries of a player in several events come together.
    SortEntriesByKeys(*this, ekName, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareName(a, b))
            return c;
        return EntryKeyComparePlayerID(a, b);
    });
}

void TEntryList::SortNr() {
    // No parts are needed, as event and player ID belong to every key.
    SortEntriesByKeys(*this, 0, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        return EntryKeyComparePlayerID(a, b);
    });
}

void TEntryList::SortState() {
    SortEntriesByKeys(*this, ekName | ekPlaces, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (int c = EntryKeyCompareState(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortEntryDate() {
    // Entries of the same date fall back on the player ID, so no names need to be prepared.
    SortEntriesByKeys(*this, ekEntryDate, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (int c = EntryKeyCompareEntryDate(a, b))
            return c;
        return EntryKeyComparePlayerID(a, b);
    });
}

void TEntryList::SortClub() {
    SortEntriesByKeys(*this, ekName | ekPlaces, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (int c = EntryKeyCompareClub(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortClubPlayer() {
    // Ignores the event, unlike SortClub, and so gives one list per club across all events.
    SortEntriesByKeys(*this, ekName | ekPlaces, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareClub(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortCountry() {
    // The ranking decides within a country before state and name do, hence the extra ekRanking
    // part.
    SortEntriesByKeys(*this, ekName | ekPlaces | ekRanking, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (int c = EntryKeyCompareCountry(a, b))
            return c;
        if (int c = EntryKeyCompareRanking(a, b))
            return c;
        if (int c = EntryKeyCompareState(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortCounty() {
    SortEntriesByKeys(*this, ekName | ekPlaces | ekRanking, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (int c = EntryKeyCompareCounty(a, b))
            return c;
        if (int c = EntryKeyCompareRanking(a, b))
            return c;
        if (int c = EntryKeyCompareState(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortDistrict() {
    // The club comes between district and name, so the clubs of a district stay together.
    SortEntriesByKeys(*this, ekName | ekPlaces, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        if (int c = EntryKeyCompareDistrict(a, b))
            return c;
        if (int c = EntryKeyCompareClub(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortEventOrder() {
    KeyedExchangeSortBy(
        [](TEntry* e) {
            TTournament* t = e->Tournament();
            // Uses the event's place in the tournament's collection and not its sort order.
            // Entries without tournament or event get -1 and come first.
            return t && e->Event() ? t->Events().IndexOf(e->Event()) : -1;
        },
        [](int a, int b) { return EntryKeyThreeWay(a, b); });
}

void TEntryList::SortFinalPosition() {
    // The comparison goes back to the entry itself through the key, so the mask can stay 0.
    SortEntriesByKeys(*this, 0, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyCompareEvent(a, b))
            return c;
        return CompareFinalPosition(a.Entry, b.Entry);
    });
}

}  // namespace orvane

namespace orvane {

// Both final positions are looked up once; a pair of which either has none stays level.
void TEntryList::SortDrawFinalPosition(const TStage* stage) {
    KeyedExchangeSortBy(
        [stage](TEntry* e) -> const TDrawFinalPosition* { return e ? e->StageFinalPosition(stage) : nullptr; },
        [](const TDrawFinalPosition* a, const TDrawFinalPosition* b) { return a && b ? CompareFinalPositions(a, b) : 0; });
}

void TEntryList::SortRoundRobinRanking(const TStage* stage) {
    KeyedExchangeSortBy([stage](TEntry* e) { return e ? e->StageGroupRanking(stage) : 999; },
                        [](int a, int b) { return EntryKeyThreeWay(a, b); });
}

}  // namespace orvane

namespace orvane {

namespace {

const TPlayer* EntrySingleKeyFirst(const TEntry* e) { return e ? e->Player1() : nullptr; }

// A value of the entry's first player, or the fallback without one.
template <class V, class F> V EntrySingleKeyOfFirst(const TEntry* e, V fallback, F value) {
    // Gives a null entry and an entry without a first player the same fallback, so the comparers
    // built on this need no checks of their own.
    const TPlayer* p = EntrySingleKeyFirst(e);
    return p ? value(p) : fallback;
}

int EntrySingleKeyOrMissing(int value, int missing) { return value == 0 ? missing : value; }

}  // namespace

int TEntryList::CompareGender(const TEntry* a, const TEntry* b) {
    auto gender = [](const TPlayer* p) { return p->Gender(); };
    return EntryKeyThreeWay(EntrySingleKeyOfFirst(a, 0, gender), EntrySingleKeyOfFirst(b, 0, gender));
}

int TEntryList::CompareEntryType(const TEntry* a, const TEntry* b) { return EntryKeyThreeWay(a->EntryType, b->EntryType); }

int TEntryList::CompareDOB(const TEntry* a, const TEntry* b) {
    // A pair goes by its younger player, the one with the later date of birth: 2001 and 2005 give
    // 2005. As the comparison is ascending, the oldest come first.
    auto younger = [](const TEntry* e) {
        TDateTime dob = e->Player1() ? e->Player1()->DateOfBirth() : TDateTime();
        if (e->Player2())
            dob = std::max(dob, e->Player2()->DateOfBirth());
        return dob;
    };
    const TDateTime da = younger(a), db = younger(b);
    return da < db ? -1 : (db < da ? 1 : 0);
}

int TEntryList::CompareNotAvailable(TEntry* a, TEntry* b) {
    // The 0 takes in all tournament days. The percentage is worked out anew for both entries on
    // every call, which makes this an expensive key for long lists.
    return EntryKeyThreeWay(a->NotAvailablePercentage(0), b->NotAvailablePercentage(0));
}

int TEntryList::CompareNumEvents(const TEntry* a, const TEntry* b) {
    auto events = [](const TEntry* e) {
        // Adds up the entries of both players: 3 and 2 give 5.
        return (e->Player1() ? e->Player1()->Entries().Count() : 0) + (e->Player2() ? e->Player2()->Entries().Count() : 0);
    };
    return EntryKeyThreeWay(events(a), events(b));
}

// Draws nothing itself: it compares stored tags, which keeps the answers consistent during a sort.
// The tags must be set beforehand.
int TEntryList::CompareRandom(const TEntry* a, const TEntry* b) { return CompareEntriesByRandomTag(a, b); }

int TEntryList::CompareMemberID(const TEntry* a, const TEntry* b) {
    auto id = [](const TPlayer* p) { return p->MemberID(); };
    return CompareTextAscii(EntrySingleKeyOfFirst(a, QString(), id), EntrySingleKeyOfFirst(b, QString(), id));
}

// Ascending in any tournament, since the rating direction setting that CompareEntriesByRating
// follows is not consulted.
int TEntryList::CompareROQPseudoRating(const TEntry* a, const TEntry* b) { return EntryKeyCompareReals(a->Rating(), b->Rating()); }

int TEntryList::CompareAvgRating(const TEntry* a, const TEntry* b) {
    return EntryKeyCompareReals(a->AvgRating(), b->AvgRating());
}

int TEntryList::CompareTeamRating(const TEntry* a, const TEntry* b) {
    return EntryKeyCompareReals(a->TeamRating(), b->TeamRating());
}

int TEntryList::CompareRecentForm(const TEntry* a, const TEntry* b) { return CompareEntriesByRecentForm(a, b); }

int TEntryList::CompareReserve(const TEntry* a, const TEntry* b) {
    // Reserve 0 means no reserve number and goes behind the numbered ones.
    return EntryKeyThreeWay(EntrySingleKeyOrMissing(a->Reserve, 999), EntrySingleKeyOrMissing(b->Reserve, 999));
}

int TEntryList::CompareRGJUAK(const TEntry* a, const TEntry* b) {
    // A value of 0 and a missing player both become 999999, so the two cases are level at the end.
    auto key = [](const TPlayer* p) { return EntrySingleKeyOrMissing(p->WOLKRGJUAK, 999999); };
    return EntryKeyThreeWay(EntrySingleKeyOfFirst(a, 999999, key), EntrySingleKeyOfFirst(b, 999999, key));
}

int TEntryList::CompareRGSEN(const TEntry* a, const TEntry* b) {
    auto key = [](const TPlayer* p) { return EntrySingleKeyOrMissing(p->WOLKRGSEN, 999999); };
    return EntryKeyThreeWay(EntrySingleKeyOfFirst(a, 999999, key), EntrySingleKeyOfFirst(b, 999999, key));
}

int TEntryList::CompareNumWins(const TEntry* a, const TEntry* b) {
    auto key = [](const TPlayer* p) { return p->NumWins; };
    // Ascending, so the fewest wins come first; an entry without a first player counts as 0.
    return EntryKeyThreeWay(EntrySingleKeyOfFirst(a, 0, key), EntrySingleKeyOfFirst(b, 0, key));
}

int TEntryList::CompareNumMatches(const TEntry* a, const TEntry* b) {
    auto key = [](const TPlayer* p) { return p->NumMatches; };
    return EntryKeyThreeWay(EntrySingleKeyOfFirst(a, 0, key), EntrySingleKeyOfFirst(b, 0, key));
}

int TEntryList::CompareWeight(const TEntry* a, const TEntry* b) {
    auto key = [](const TPlayer* p) { return p->CurrentWeight(); };
    // Weights are real numbers and so are compared with the tolerance of EntryKeyCompareReals.
    return EntryKeyCompareReals(EntrySingleKeyOfFirst(a, 0.0, key), EntrySingleKeyOfFirst(b, 0.0, key));
}

int TEntryList::CompareQuad(const TEntry* a, const TEntry* b) {
    auto key = [](const TPlayer* p) { return p->QuadPlayer; };
    return CompareBooleans(EntrySingleKeyOfFirst(a, false, key), EntrySingleKeyOfFirst(b, false, key));
}

int TEntryList::CompareAgeGroup(const TEntry* a, const TEntry* b) {
    auto key = [](const TPlayer* p) { return p->entryAgeGroup(); };
    return EntryKeyThreeWay(EntrySingleKeyOfFirst(a, 0, key), EntrySingleKeyOfFirst(b, 0, key));
}

int TEntryList::CompareFinalPosition(const TEntry* a, const TEntry* b) {
    // Here Position2 decides first and Position1 breaks ties, the reverse of
    // CompareFinalPositions, which works on the positions of a draw. The two are not
    // interchangeable.
    if (int c = EntryKeyThreeWay(a->Position2, b->Position2))
        return c;
    return EntryKeyThreeWay(a->Position1, b->Position1);
}

int TEntryList::CompareEventIndex(const TEntry* a, const TEntry* b) {
    // Gives the order of SortEventOrder but searches the collection on each call, where the sort
    // looks the index up once per entry.
    auto index = [](const TEntry* e) {
        TTournament* t = e->Tournament();
        return t && e->Event() ? t->Events().IndexOf(e->Event()) : -1;
    };
    return EntryKeyThreeWay(index(a), index(b));
}

int TEntryList::CompareOwnAgeGroup(const TEntry* a, const TEntry* b) { return CompareEntriesOwnAgeGroup(a, b); }

}  // namespace orvane
