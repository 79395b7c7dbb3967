// Stages of an event: the main draw, qualifying and further phases its draws belong to, and the
// reserve and exclude lists, which hold no draws and are always listed last.
#pragma once

#include "model/core/record_kinds.h"
#include "model/draws/draw.h"
#include "model/events/event.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orvane {

class TStage : public TRecord {
public:
    explicit TStage(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    int StageType() const { return FStageType; }
    void SetStageType(int value) { FStageType = value; }
    int DisplayOrder() const { return FDisplayOrder; }
    // The reserve and exclude stages keep 9998 and 9999 whatever is given.
    void SetDisplayOrder(int value);
    TEvent* Event() const { return FEvent; }
    // Moves the stage between the events' stage lists.
    void SetEvent(TEvent* value);
    TScoringFormat* ScoringFormat() const { return FScoringFormat; }
    void SetScoringFormat(TScoringFormat* value);
    TScoringFormat* ScoringFormatCons() const { return FScoringFormatCons; }
    void SetScoringFormatCons(TScoringFormat* value);
    TDrawList& DrawList() { return FDrawList; }
    const TDrawList& DrawList() const { return FDrawList; }
    TDrawList& Draws() { return FDrawList; }
    TStageEntryList& StageEntryList() { return FStageEntryList; }
    const TStageEntryList& StageEntryList() const { return FStageEntryList; }
    TStageEntryList& StageEntries() { return FStageEntryList; }
    TDrawStats& DrawStats() { return FDrawStats; }
    TEventStatus Status() const { return FEventStatus; }
    int Progress() const { return FProgress; }
    int DrawGroup = 0;
    int LastSortColumn = 0;
    TEntry* SelectedEntry = nullptr;

    bool CanHaveDraws() const { return FStageType != stLuckyLosers && FStageType != stReserve && FStageType != stExclude; }
    bool IsExclusive() const { return FStageType == stReserve || FStageType == stExclude; }
    bool IsFinal() const { return FStageType == stMainDraw; }
    bool IsNonExclusive() const { return FStageType == stLuckyLosers; }
    bool CanDelete() const { return FDrawList.IsEmpty() && FStageEntryList.IsEmpty(); }
    // Adds up the statistics of the stage's draws and derives the stage status (no event is fired).
    void CalculateStats();
    // The same, recounting only the draws whose nodes changed since their last count; while the stage
    // holds the same draws, only those draws are added up again.
    void UpdateStats();
    // The draw's counters may change: the next update counts it again (the draw itself calls it).
    void DrawStatsMayChange(TDraw* draw) { FStatsPending.push_back(draw); }
    void Save();
    // Deletes the stage entries, persists the deletion and frees the record. Draws are not deleted:
    // while the stage has any, Delete refuses with a message and changes nothing.
    void Delete();

private:
    void SumStats(bool recountEveryDraw);

    QString FName;
    int FStageType = 0;
    int FDisplayOrder = 0;
    TEvent* FEvent = nullptr;
    TScoringFormat* FScoringFormat = nullptr;
    TScoringFormat* FScoringFormatCons = nullptr;
    TDrawList FDrawList;
    TStageEntryList FStageEntryList;
    TDrawStats FDrawStats;
    // The draws to add up again, and the draw list's change count when every draw was last added up.
    std::vector<TDraw*> FStatsPending;
    bool FSumsKept = false;
    std::uint64_t FSumsListGeneration = 0;
    TEventStatus FEventStatus = TEventStatus::esNoRoster;
    int FProgress = 0;
};

extern template class TCollection<TStage>;
class TStages : public TCollection<TStage> {
public:
    using TCollection::TCollection;
    // By display order, then name.
    void Sort();
};

}  // namespace orvane
