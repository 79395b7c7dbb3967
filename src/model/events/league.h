// Leagues that group events of a team competition.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TLeague : public TRecord {
public:
    explicit TLeague(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    int DisplayOrder() const { return FDisplayOrder; }
    void SetDisplayOrder(int value) { FDisplayOrder = value; }
    // Events that refer to this record; kept by the event's writer.
    TEventList& Events() { return FEvents; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEventList FEvents;
    QString FName;
    int FDisplayOrder = 0;
};

class TLeagues : public TCollection<TLeague> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
