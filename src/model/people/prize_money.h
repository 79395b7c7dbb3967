// Prize money of events and the amounts won by players.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TEventPrizeMoney : public TRecord {
public:
    explicit TEventPrizeMoney(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TEventPrizeMoneys : public TCollection<TEventPrizeMoney> {
public:
    using TCollection::TCollection;
};

class TPlayerPrizeMoney : public TRecord {
public:
    explicit TPlayerPrizeMoney(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TPlayerPrizeMoneys : public TCollection<TPlayerPrizeMoney> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
