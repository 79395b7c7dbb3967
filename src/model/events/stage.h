// Stages of an event: the qualifying, main and further phases its draws belong to.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TStage : public TRecord {
public:
    explicit TStage(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    int StageType() const { return FStageType; }
    void SetStageType(int value) { FStageType = value; }
    int DisplayOrder() const { return FDisplayOrder; }
    void SetDisplayOrder(int value) { FDisplayOrder = value; }
    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value) { FEvent = value; }
    TScoringFormat* ScoringFormat() const { return FScoringFormat; }
    void SetScoringFormat(TScoringFormat* value) { FScoringFormat = value; }
    TScoringFormat* ScoringFormatCons() const { return FScoringFormatCons; }
    void SetScoringFormatCons(TScoringFormat* value) { FScoringFormatCons = value; }
    TDrawList& DrawList() { return FDrawList; }
    TStageEntryList& StageEntryList() { return FStageEntryList; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    int FStageType = 0;
    int FDisplayOrder = 0;
    TEvent* FEvent = nullptr;
    TScoringFormat* FScoringFormat = nullptr;
    TScoringFormat* FScoringFormatCons = nullptr;
    TDrawList FDrawList;
    TStageEntryList FStageEntryList;
};

class TStages : public TCollection<TStage> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
