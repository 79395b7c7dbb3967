// Para classes of events for players with a disability.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TParaClass : public TRecord {
public:
    // A new para class has ID -1 until it is stored.
    explicit TParaClass(TCollectionBase* collection) : TRecord(collection) { InitID(-1); }

    QString Name;

    void Save();
    // Clears the class from the events, players and ranking categories that carry it, persists the
    // deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();
};

extern template class TCollection<TParaClass>;
class TParaClasses : public TCollection<TParaClass> {
public:
    using TCollection::TCollection;
    // Nothing for a blank name, else the first class of that name, ignoring case.
    TParaClass* FindName(const QString& name);
};

}  // namespace orvane
