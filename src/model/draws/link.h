// Links that forward the winners, ranked finishers or losers of one draw into lines of a later draw.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TLink : public TRecord {
public:
    explicit TLink(TCollectionBase* collection) : TRecord(collection) {}
    TDraw* SourceDraw() const { return FSourceDraw; }
    // Moves the link between the source draws' Links lists.
    void SetSourceDraw(TDraw* value);
    int SourceRanking() const { return FSourceRanking; }
    void SetSourceRanking(int value) { FSourceRanking = value; }
    // The node of the source draw that decides the source place (elimination-like draws), or none.
    // Computed each time, so that it never names a node that is gone.
    TMatch* SourceMatch() const;
    TMatchList& Matches() { return FMatches; }
    void Save();
    // Leaves the source draw and every target node (each target is saved), persists the deletion and
    // frees the link: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TDraw* FSourceDraw = nullptr;
    int FSourceRanking = 0;
    TMatchList FMatches;
};

class TLinks : public TCollection<TLink> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
