// Notes: free texts the organiser keeps with the tournament.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TNote : public TRecord {
public:
    explicit TNote(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Text() const { return FText; }
    void SetText(const QString& value) { FText = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FText;
};

class TNotes : public TCollection<TNote> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
