// Links that forward the winners, ranked finishers or losers of one draw into lines of a later draw.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "base/score.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

enum class TLinkStatus { lsNotLinked, lsLinked, lsForwarded };

class TLink : public TRecord {
public:
    explicit TLink(TCollectionBase* collection) : TRecord(collection) { InitID(-1); }
    // Shown where a later draw's line is filled from this link ("Main #1", "Qualifying - Q2").
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TDraw* SourceDraw() const { return FSourceDraw; }
    // Moves the link between the source draws' Links lists.
    void SetSourceDraw(TDraw* value);
    int SourceRanking() const { return FSourceRanking; }
    void SetSourceRanking(int value) { FSourceRanking = value; }
    // The node of the source draw that decides the source place (elimination-like draws), or none.
    // Computed each time, so that it never names a node that is gone.
    TMatch* SourceMatch() const;
    TMatchList& Matches() { return FMatches; }
    const TMatchList& Matches() const { return FMatches; }
    // 0 or above for a winner link; below 0 for a loser link out of a qualifying draw.
    int InternalSourceRanking() const { return FInternalSourceRanking; }
    void SetInternalSourceRanking(int value) { FInternalSourceRanking = value; }

    // --- State and forwarding (the source's place, the targets' occupants)
    bool Linked() const { return !FMatches.IsEmpty(); }
    bool Forwarded() const;
    TLinkStatus Status() const;
    // "A #2" for a group's runner-up; qualifying draws name their qualifiers and lucky losers.
    void GenerateName();
    // How many entries hold the source place now; the one entry in entry (none when none or several).
    int RankedEntry(TEntry*& entry) const;
    // Whether the forwarded entry is still the one on the source place.
    bool IsCorrect() const;
    // The stage of the source draw comes after the stage of the node's draw.
    bool IsLaterStage(const TMatch* linkMatch) const;
    // The text naming the target position.
    QString Target() const;
    // Puts the entry that holds the source place into the target nodes, asking before it replaces
    // another entry unless messages are suppressed.
    void AutoForward(bool supressMessages);

    void Save();
    // Leaves the source draw and every target node (each target is saved), persists the deletion and
    // frees the link: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TDraw* FSourceDraw = nullptr;
    int FSourceRanking = 0;
    TMatchList FMatches;
    int FInternalSourceRanking = 0;
};

extern template class TCollection<TLink>;
class TLinks : public TCollection<TLink> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
