// Mail templates of the tournament.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TMailTemplate : public TRecord {
public:
    explicit TMailTemplate(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TMailTemplates : public TCollection<TMailTemplate> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
