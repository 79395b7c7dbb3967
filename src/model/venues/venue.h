// Courts, court types and locations of the tournament, and the capacities of a location.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TCourt : public TRecord {
public:
    explicit TCourt(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TLocation* Location() const { return FLocation; }
    void SetLocation(TLocation* value) { FLocation = value; }
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value) { FSubMatch = value; }
    TMatchList& Matches() { return FMatches; }
    TSubMatchList& SubMatches() { return FSubMatches; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TLocation* FLocation = nullptr;
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
    TMatchList FMatches;
    TSubMatchList FSubMatches;
};

class TCourts : public TCollection<TCourt> {
public:
    using TCollection::TCollection;
};

class TCourtType : public TRecord {
public:
    explicit TCourtType(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
};

class TCourtTypes : public TCollection<TCourtType> {
public:
    using TCollection::TCollection;
};

class TLocation : public TRecord {
public:
    explicit TLocation(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TMatchList& Matches() { return FMatches; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TMatchList FMatches;
};

class TLocations : public TCollection<TLocation> {
public:
    using TCollection::TCollection;
};

// How many matches a location can hold in one time slot. Not persisted through the model's events:
// Save does nothing and Delete only clears its references.
class TLocationCapacity : public TRecord {
public:
    explicit TLocationCapacity(TCollectionBase* collection) : TRecord(collection) {}
    TLocation* Location() const { return FLocation; }
    void SetLocation(TLocation* value) { FLocation = value; }
    TTournamentTime* TournamentTime() const { return FTournamentTime; }
    void SetTournamentTime(TTournamentTime* value) { FTournamentTime = value; }
    int Capacity() const { return FCapacity; }
    void SetCapacity(int value) { FCapacity = value; }
    void Save() {}
    void Delete() {
        FLocation = nullptr;
        FTournamentTime = nullptr;
    }

private:
    TLocation* FLocation = nullptr;
    TTournamentTime* FTournamentTime = nullptr;
    int FCapacity = 0;
};

class TLocationCapacities : public TCollection<TLocationCapacity> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
