// Ranking categories and their ranking entries.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TRankingCategory : public TRecord {
public:
    explicit TRankingCategory(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TRankingCategories : public TCollection<TRankingCategory> {
public:
    using TCollection::TCollection;
};

class TRankingEntry : public TRecord {
public:
    explicit TRankingEntry(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    TRankingCategory* RankingCategory() const { return FRankingCategory; }
    void SetRankingCategory(TRankingCategory* value) { FRankingCategory = value; }
    int Ranking() const { return FRanking; }
    void SetRanking(int value) { FRanking = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    TRankingCategory* FRankingCategory = nullptr;
    int FRanking = 0;
};

class TRankingEntries : public TCollection<TRankingEntry> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
