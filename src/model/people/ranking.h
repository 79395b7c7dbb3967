// Ranking categories (which ranking list: gender, game type, ages, level, para class, type and
// edition) and the ranking entries that give a player's rank and points in one of them.
#pragma once

#include "model/core/record_kinds.h"
#include "model/people/record_text_index.h"

#include <QString>

namespace orvane {

class TRankingCategory : public TRecord {
public:
    explicit TRankingCategory(TCollectionBase* collection) : TRecord(collection) {}
    ~TRankingCategory() override;

    const QString& Name() const { return FName; }
    // Keeps the collection's name index in step.
    void SetName(const QString& value);
    int Gender = 0;    // gender code: 1 men, 2 women, 3 mixed, 4 boys, 5 girls ...
    int GameType = 0;  // 1 singles, 2 doubles
    int MinAge = 0, MaxAge = 0;  // 0 when none
    TPlayerLevel* Level = nullptr;
    TParaClass* ParaClass = nullptr;
    int RankingType = 0, RankingEdition = 0;

    bool IsDoubles() const { return GameType == 2; }
    // The ranking entries of the category; kept by the entries' RankingCategory writer.
    TRankingEntryList& RankingEntries() { return FRankingEntries; }
    const TRankingEntryList& RankingEntries() const { return FRankingEntries; }

    void Save();
    // Deletes the category's ranking entries first, so that none keeps the freed category, then
    // persists the deletion and frees the record: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TRankingEntryList FRankingEntries;
};

extern template class TCollection<TRankingCategory>;
class TRankingCategories : public TCollection<TRankingCategory> {
public:
    using TCollection::TCollection;
    // The first category in collection order whose name equals the argument ignoring letter case (through
    // the name index); none for a name that is empty after trimming.
    TRankingCategory* ItemByName(const QString& name);
    // The category a request of an event maps to after the organisation's normalisation of the ages
    // and the level; the genders are compared as adult genders.
    TRankingCategory* FindCategory(int gender, int gameType, const TParaClass* paraClass,
                                   const TPlayerLevel* level, int rankingEdition, int rankingType,
                                   int maxAge, int minAge);
    // As FindCategory with the ages and the level taken as given (the level still ignored when the
    // profile does not rank by level).
    TRankingCategory* FindCategoryExact(int gender, int gameType, const TParaClass* paraClass,
                                        const TPlayerLevel* level, int rankingEdition, int rankingType,
                                        int maxAge, int minAge);
    // Takes the category out of the levels and para classes that are being deleted.
    void ClearLevel(const TPlayerLevel* level);
    void ClearParaClass(const TParaClass* paraClass);

private:
    friend class TRankingCategory;
    TRecordTextIndex<TRankingCategory> FByName;
    TRankingCategory* ScanCategories(int gender, int gameType, const TParaClass* paraClass,
                                     const TPlayerLevel* level, int rankingEdition, int rankingType,
                                     int maxAge, int minAge);
};

class TRankingEntry : public TRecord {
public:
    explicit TRankingEntry(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    // Moves the entry between the players' ranking entry lists.
    void SetPlayer(TPlayer* value);
    TRankingCategory* RankingCategory() const { return FRankingCategory; }
    // Moves the entry between the categories' ranking entry lists.
    void SetRankingCategory(TRankingCategory* value);
    int Rank = 0;  // 0 = none
    double Points = 0;
    // The points in fixed notation; empty for 0.
    QString PointsAsString() const;
    void Save();
    // Unlinks the entry from its category and player, persists the deletion and frees it: the
    // caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    TRankingCategory* FRankingCategory = nullptr;
};

extern template class TCollection<TRankingEntry>;
class TRankingEntries : public TCollection<TRankingEntry> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
