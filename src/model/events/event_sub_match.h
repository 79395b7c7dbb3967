// The rubber definitions of team events: which sub-matches a team match consists of.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TEventSubMatch : public TRecord {
public:
    explicit TEventSubMatch(TCollectionBase* collection) : TRecord(collection) {}
    TEvent* Event() const { return FEvent; }
    // Moves the definition between the events' definition lists.
    void SetEvent(TEvent* value);
    int MatchType() const { return FMatchType; }
    void SetMatchType(int value) { FMatchType = value; }
    int MatchTypeNo() const { return FMatchTypeNo; }
    void SetMatchTypeNo(int value) { FMatchTypeNo = value; }
    int MatchOrder() const { return FMatchOrder; }
    void SetMatchOrder(int value) { FMatchOrder = value; }
    int matchOrder() const { return FMatchOrder; }
    // The match type's code, with the number appended when it is not 0 ("MD", "MS2").
    QString MatchTypeName() const;
    void Save();
    // Never batched: fires the delete event at once, then frees the record.
    void Delete();

private:
    TEvent* FEvent = nullptr;
    int FMatchType = 0;
    int FMatchTypeNo = 0;
    int FMatchOrder = 0;
};

extern template class TCollection<TEventSubMatch>;
class TEventSubMatches : public TCollection<TEventSubMatch> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
