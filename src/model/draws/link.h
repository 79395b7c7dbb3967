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
    // Shown where a later draw's line is filled from this link ("Main #1", "Qualifying - Q2").
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TDraw* SourceDraw() const { return FSourceDraw; }
    void SetSourceDraw(TDraw* value) { FSourceDraw = value; }
    int SourceRanking() const { return FSourceRanking; }
    void SetSourceRanking(int value) { FSourceRanking = value; }
    TMatch* SourceMatch() const { return FSourceMatch; }
    void SetSourceMatch(TMatch* value) { FSourceMatch = value; }
    TMatchList& Matches() { return FMatches; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TDraw* FSourceDraw = nullptr;
    int FSourceRanking = 0;
    TMatch* FSourceMatch = nullptr;
    TMatchList FMatches;
};

class TLinks : public TCollection<TLink> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
