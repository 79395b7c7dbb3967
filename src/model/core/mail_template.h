// Mail templates of the tournament: named texts for e-mail bodies.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TMailTemplate : public TRecord {
public:
    explicit TMailTemplate(TCollectionBase* collection) : TRecord(collection) {}

    QString Name;
    QString Body;

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();
};

extern template class TCollection<TMailTemplate>;
class TMailTemplates : public TCollection<TMailTemplate> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
