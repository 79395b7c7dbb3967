// Orders of play and their items: the published running order of a day.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TOrderOfPlay : public TRecord {
public:
    explicit TOrderOfPlay(TCollectionBase* collection) : TRecord(collection) {}
    TTournamentDay* TournamentDay() const { return FTournamentDay; }
    void SetTournamentDay(TTournamentDay* value) { FTournamentDay = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TTournamentDay* FTournamentDay = nullptr;
};

class TOrderOfPlays : public TCollection<TOrderOfPlay> {
public:
    using TCollection::TCollection;
};

class TOrderOfPlayItem : public TRecord {
public:
    explicit TOrderOfPlayItem(TCollectionBase* collection) : TRecord(collection) {}
    int Planning() const { return FPlanning; }
    void SetPlanning(int value) { FPlanning = value; }
    // The round of play of the cell (its planning key is round x 1000 + court id).
    int RoundNr() const { return FPlanning / 1000; }
    TOrderOfPlay* OrderOfPlay() const { return FOrderOfPlay; }
    void SetOrderOfPlay(TOrderOfPlay* value) { FOrderOfPlay = value; }
    TMatch* Match() const { return FMatch; }
    // Moves the record between the OrderOfPlayItems lists of the old and the new match.
    void SetMatch(TMatch* value);
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value) { FSubMatch = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    int FPlanning = 0;
    TOrderOfPlay* FOrderOfPlay = nullptr;
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
};

class TOrderOfPlayItems : public TCollection<TOrderOfPlayItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
