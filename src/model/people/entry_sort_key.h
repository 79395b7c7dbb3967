// The sort keys of one entry, computed once per sort for the keys the sort's chain reads, and the
// comparisons of keys that the entry orders chain. Internal to the entry orders.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

enum TEntryKeyPart : unsigned {
    ekName = 1u << 0,
    ekRanking = 1u << 1,
    ekRating = 1u << 2,
    ekPoints = 1u << 3,
    ekLevel = 1u << 4,
    ekKZR = 1u << 5,
    ekAvgRating = 1u << 6,
    ekStage = 1u << 7,
    ekPlaces = 1u << 8,      // club, district, state, country and county codes
    ekStageType = 1u << 9,
    ekLostInRound = 1u << 10,
    ekNational = 1u << 11,
    ekSeedTie = 1u << 12,    // ranking groups and seeding rankings of the seed tie-break
    ekEntryDate = 1u << 13,
};

struct TEntrySortKey {
    TEntry* Entry = nullptr;
    int EventSortOrder = 0, EventID = 0;
    bool Doubles = false;
    bool RatingHighFirst = false;
    QString Name;  // first player's family-name-first name without diacritics
    int PlayerID = 0;  // the larger ID of the players
    int Ranking = 0, BestRanking = 0;
    double Rating = 0, Points = 0, KZR = 0, AvgRating = 0;
    int KZRConfidence = 0, Level = 0;
    TStageEntry* StageEntry = nullptr;  // in the list's stage
    QString Club, District, State, Country1, Country2, County1, County2;
    int StageTypeKey = 999, LostInRound = 99999;
    QString NationalCountry;
    int NationalRanking = 999999;
    int TieGroup = 0, TieJunior = 0, TiePro = 0;
    double EntryDate = 0;  // the later entry date of the players
};

TEntrySortKey MakeEntrySortKey(TEntry* entry, const TStage* stage, unsigned parts);

int EntryKeyCompareEvent(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareName(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyComparePlayerID(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareRanking(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareRating(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyComparePoints(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareLevel(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareKZR(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareClub(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareState(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareDistrict(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareCountry(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareCounty(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareEntryDate(const TEntrySortKey& a, const TEntrySortKey& b);
// Stage keys: level unless both entries have a stage entry in the list's stage.
int EntryKeyCompareStageSeed(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareStageTieBreak(const TEntrySortKey& a, const TEntrySortKey& b);
int EntryKeyCompareStageChip(const TEntrySortKey& a, const TEntrySortKey& b);

// Runs the exchange sort over the list with the keys of parts computed once per entry.
template <class Chain> void SortEntriesByKeys(TEntryList& list, unsigned parts, Chain chain) {
    const TStage* stage = list.Stage;
    list.KeyedExchangeSortBy([stage, parts](TEntry* e) { return MakeEntrySortKey(e, stage, parts); }, chain);
}

// Integer difference, or -1, 0, 1 for values that could overflow it.
inline int EntryKeyThreeWay(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
// Equal within the run time's tolerance.
int EntryKeyCompareReals(double a, double b);

}  // namespace orvane
