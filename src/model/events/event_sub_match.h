// The rubber definitions of team events.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TEventSubMatch : public TRecord {
public:
    explicit TEventSubMatch(TCollectionBase* collection) : TRecord(collection) {}
    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value) { FEvent = value; }
    int MatchType() const { return FMatchType; }
    void SetMatchType(int value) { FMatchType = value; }
    int MatchTypeNo() const { return FMatchTypeNo; }
    void SetMatchTypeNo(int value) { FMatchTypeNo = value; }
    int MatchOrder() const { return FMatchOrder; }
    void SetMatchOrder(int value) { FMatchOrder = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEvent* FEvent = nullptr;
    int FMatchType = 0;
    int FMatchTypeNo = 0;
    int FMatchOrder = 0;
};

class TEventSubMatches : public TCollection<TEventSubMatch> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
