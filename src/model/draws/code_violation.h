// Code violations: penalties given to a player in a match.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TCodeViolation : public TRecord {
public:
    explicit TCodeViolation(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Moves the record between the CodeViolations lists of the old and the new match.
    void SetMatch(TMatch* value);
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value) { FSubMatch = value; }
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
    TPlayer* FPlayer = nullptr;
};

class TCodeViolations : public TCollection<TCodeViolation> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
