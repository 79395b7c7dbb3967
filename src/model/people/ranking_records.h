// Rankings, ratings and player levels, with the per-player KZR and UTR records.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TPlayerKZR : public TRecord {
public:
    explicit TPlayerKZR(TPlayer* player) : TRecord(nullptr), FPlayer(player) {}
    TPlayer* Player() const { return FPlayer; }
    int Rating() const { return FRating; }
    void SetRating(int value) { FRating = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    int FRating = 0;
    TPlayer* FPlayer;
};

class TPlayerLevel : public TRecord {
public:
    explicit TPlayerLevel(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TPlayerLevels : public TCollection<TPlayerLevel> {
public:
    using TCollection::TCollection;
};

class TPlayerLevelEntry : public TRecord {
public:
    explicit TPlayerLevelEntry(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    TPlayerLevel* PlayerLevel() const { return FPlayerLevel; }
    void SetPlayerLevel(TPlayerLevel* value) { FPlayerLevel = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    TPlayerLevel* FPlayerLevel = nullptr;
};

class TPlayerLevelEntries : public TCollection<TPlayerLevelEntry> {
public:
    using TCollection::TCollection;
};

class TPlayerUTR : public TRecord {
public:
    explicit TPlayerUTR(TPlayer* player) : TRecord(nullptr), FPlayer(player) {}
    TPlayer* Player() const { return FPlayer; }
    double Rating() const { return FRating; }
    void SetRating(double value) { FRating = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    double FRating = 0.0;
    TPlayer* FPlayer;
};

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

class TRatingEntry : public TRecord {
public:
    explicit TRatingEntry(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    int Rating() const { return FRating; }
    void SetRating(int value) { FRating = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    int FRating = 0;
};

class TRatingEntries : public TCollection<TRatingEntry> {
public:
    using TCollection::TCollection;
};

class TRatingSection : public TRecord {
public:
    explicit TRatingSection(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TRatingSections : public TCollection<TRatingSection> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
