// Files kept with the tournament.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TTournamentFile : public TRecord {
public:
    explicit TTournamentFile(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TTournamentFiles : public TCollection<TTournamentFile> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
