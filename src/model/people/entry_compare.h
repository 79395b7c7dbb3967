// The single-key comparers of two entries or stage entries (negative: the first goes first, 0: level,
// positive: the second goes first), by the rules of the entry orders' keys, which the orders compute
// once per sort (entry_orders.cpp); the entry list's columns and the stage-entry orders compare with
// them. And the ranking groups that class rankings into bands.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

// Two final-position records by the key Position1 x 100000 + Position2, ascending.
int CompareFinalPositions(const TDrawFinalPosition* a, const TDrawFinalPosition* b);
int CompareEntriesByEvent(const TEntry* a, const TEntry* b);
int CompareEntriesByName(const TEntry* a, const TEntry* b);
int CompareEntriesByPlayerID(const TEntry* a, const TEntry* b);
int CompareEntriesByRating(const TEntry* a, const TEntry* b);
int CompareEntriesByKZR(const TEntry* a, const TEntry* b);
int CompareEntriesByRanking(const TEntry* a, const TEntry* b);
int CompareEntriesByRandomTag(const TEntry* a, const TEntry* b);
int CompareEntriesByRecentForm(const TEntry* a, const TEntry* b);
int CompareEntriesByPoints(const TEntry* a, const TEntry* b);
int CompareEntriesByLevel(const TEntry* a, const TEntry* b);
int CompareEntriesByClub(const TEntry* a, const TEntry* b);
int CompareEntriesByCountry(const TEntry* a, const TEntry* b);
int CompareEntriesByCounty(const TEntry* a, const TEntry* b);
int CompareEntriesByState(const TEntry* a, const TEntry* b);
int CompareEntriesByDistrict(const TEntry* a, const TEntry* b);
int CompareEntriesByEntryDate(const TEntry* a, const TEntry* b);
int CompareEntriesOwnAgeGroup(const TEntry* a, const TEntry* b);
int CompareStageEntriesBySeed(const TStageEntry* a, const TStageEntry* b);
int CompareStageEntriesBySeedTieBreak(const TStageEntry* a, const TStageEntry* b);
int CompareStageEntriesByChip(const TStageEntry* a, const TStageEntry* b);
int CompareStageEntriesByStatusValue(const TStageEntry* a, const TStageEntry* b);

// 1 with a first ranking, 2 with only a second one, 999 with neither.
int RankingSourceGroup(int firstRanking, int secondRanking, int gender);
int CompareRankingGroups(int group1, int group2, int first1, int second1, int first2, int second2);
// The smaller of the junior and the pro band (junior bands odd, pro bands even); 0 without a band
// and for genders other than 1 and 2.
int RankingBandGroup(int juniorRanking, int proRanking, int gender);

}  // namespace orvane
