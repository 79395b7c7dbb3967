// Para classes of events for players with a disability.
#pragma once

#include "model/core/record_kinds.h"
#include "model/sport/scoring_format.h"

namespace orvane {

class TParaClass : public TRecord {
public:
    explicit TParaClass(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TParaClasses : public TCollection<TParaClass> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
