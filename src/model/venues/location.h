// Locations of the tournament and the capacities of a location.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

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
