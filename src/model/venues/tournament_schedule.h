// The tournament schedule: matches placed on the tournament-wide plan.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TTournamentSchedule : public TRecord {
public:
    explicit TTournamentSchedule(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
};

class TTournamentSchedules : public TCollection<TTournamentSchedule> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
