// Player levels (the tournament's catalogue of playing grades of a level type) and the levels of one
// player for one level type.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TPlayerLevel : public TRecord {
public:
    explicit TPlayerLevel(TCollectionBase* collection) : TRecord(collection) { InitID(-1); }
    QString Name;
    int LevelType() const { return FLevelType; }
    // 0 is stored as 1.
    void SetLevelType(int value) { FLevelType = value == 0 ? 1 : value; }
    void Save();
    // Clears the references of events and level entries to the level, persists the deletion and frees it.
    void Delete();

private:
    int FLevelType = 1;
};

extern template class TCollection<TPlayerLevel>;
class TPlayerLevels : public TCollection<TPlayerLevel> {
public:
    using TCollection::TCollection;
    // The new level's ID is the collection's count after adding.
    TPlayerLevel* Add();
    TPlayerLevel* AddLevel(int id, int levelType, const QString& name);
    TPlayerLevel* FindName(int levelType, const QString& name);
    TPlayerLevel* ItemByLevelTypeID(int levelType, int id);
};

class TPlayerLevelEntry : public TRecord {
public:
    explicit TPlayerLevelEntry(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    // Keeps the player's level-entry list.
    void SetPlayer(TPlayer* value);
    int LevelType = 0;
    TPlayerLevel* Level1 = nullptr;  // singles
    TPlayerLevel* Level2 = nullptr;  // doubles
    TPlayerLevel* Level3 = nullptr;  // mixed
    bool IsEmpty() const { return !Level1 && !Level2 && !Level3; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
};

extern template class TCollection<TPlayerLevelEntry>;
class TPlayerLevelEntries : public TCollection<TPlayerLevelEntry> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
