// Courts and court types of the tournament.
#pragma once

#include "model/core/record_kinds.h"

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

}  // namespace orvane
