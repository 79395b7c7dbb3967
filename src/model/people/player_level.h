// Player levels and the players entered at a level.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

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

}  // namespace orvane
