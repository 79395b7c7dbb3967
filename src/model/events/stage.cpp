/*
 * Keeps a stage tied to its event, scoring formats, draws and stage entries, and keeps lists of
 * stages in order. The link setters update both ends, so a stage leaves the old owner's list
 * before it joins the new one. Statistics flow upwards from the draws: changed draws queue
 * themselves, and SumStats adds them up and derives progress and status from the total. Ordering
 * rests on the display order, where the reserve and exclude stages have fixed places that the
 * moving and renumbering methods respect.
 */
#include "model/events/stage.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

#include <cmath>

namespace orvane {

void TStage::SetDisplayOrder(int value) {
    FDisplayOrder = value;
    // For these two types the type number itself serves as the order, so the type has to be set
    // before the order.
    if (FStageType == stReserve || FStageType == stExclude)
        FDisplayOrder = FStageType;
}

void TStage::SetEvent(TEvent* value) {
    if (FEvent)
        FEvent->Stages().Remove(this);
    FEvent = value;
    if (value)
        value->Stages().Add(this);
}

void TStage::SetScoringFormat(TScoringFormat* value) {
    if (FScoringFormat)
        FScoringFormat->Stages().Remove(this);
    FScoringFormat = value;
    if (value)
        value->Stages().Add(this);
}

void TStage::SetScoringFormatCons(TScoringFormat* value) {
    if (FScoringFormatCons)
        FScoringFormatCons->ConsStages().Remove(this);
    FScoringFormatCons = value;
    if (value)
        value->ConsStages().Add(this);
}

void TStage::CalculateStats() { SumStats(true); }

void TStage::UpdateStats() { SumStats(false); }

void TStage::SumStats(bool recountEveryDraw) {
    // The draws that asked to be counted again; a draw that asks while it is counted is in the list
    // already (its flag is cleared after its count).
    std::vector<TDraw*> pending;
    // Swapping leaves the member empty and gives the loop below a local list, so a draw that
    // queues itself during the count cannot disturb the iteration.
    pending.swap(FStatsPending);
    if (recountEveryDraw || !FSumsKept || FDrawList.Generation() != FSumsListGeneration) {
        // The draws changed (or this is the first sum): every draw is added up. Draws that left the
        // stage may be gone, so the pending list is dropped unread.
        FDrawStats = TDrawStats();
        for (TDraw* d : FDrawList) {
            if (recountEveryDraw)
                d->CalculateStats();
            else
                d->UpdateStats();
            AddDrawStats(FDrawStats, d->DrawStats());
            d->FStatsInStage = d->DrawStats();
            d->FQueuedInStage = false;
        }
        FStatsPending.clear();
        FSumsKept = true;
        FSumsListGeneration = FDrawList.Generation();
    } else {
        // The same draws as at the last sum: each pending one is in the list, and only those change.
        for (TDraw* d : pending) {
            // Takes out what the draw contributed last time and puts in its new counters: if a
            // counter went from 5 to 7, the stage total changes by 2. This needs FStatsInStage to
            // hold exactly what was last added.
            AddDrawStats(FDrawStats, d->FStatsInStage, -1);
            d->UpdateStats();
            AddDrawStats(FDrawStats, d->DrawStats());
            d->FStatsInStage = d->DrawStats();
            d->FQueuedInStage = false;
        }
    }
    // These two are overwritten with the stage's own list counts, before the progress and the
    // status are derived from the complete record.
    FDrawStats.NumEntries = FStageEntryList.Count();
    FDrawStats.NumDraws = FDrawList.Count();
    FProgress = FDrawStats.Progress = DrawStatsProgress(FDrawStats);
    FEventStatus = EventStatusFromDrawStats(FDrawStats);
}

void TStage::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveStage, &t->Transaction().StageListSave, false);
}

void TStage::Delete() {
    TTournament* t = Tournament();
    // Draws point at their stage and are not deleted with it.
    if (t && !FDrawList.IsEmpty()) {
        t->MessageSink().ShowMessage(QStringLiteral("Stage %1 cannot be deleted: it still has %2 draws.")
                                         .arg(FName)
                                         .arg(FDrawList.Count()),
                                     TMessageKind::Error);
        return;
    }
    // Nothing is unlinked until the check for draws has passed, so a refused deletion leaves the
    // stage as it was.
    SetEvent(nullptr);
    // Each stage entry takes itself out of this list when it is deleted, which is what ends the
    // loop.
    while (!FStageEntryList.IsEmpty())
        FStageEntryList.First()->Delete();
    SetScoringFormat(nullptr);
    SetScoringFormatCons(nullptr);
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteStage, &t->Transaction().StageListDelete,
                  &t->Transaction().StageListSave);
}

void TStages::Sort() {
    const int n = Count();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            TStage* a = GetItem(i);
            TStage* b = GetItem(j);
            int c = a->DisplayOrder() - b->DisplayOrder();
            if (c == 0)
                c = CompareTextAscii(a->Name(), b->Name());
            if (c > 0)
                Exchange(i, j);
        }
}

// --- TStageList

TStage* TStageList::ItemByID(int id) const {
    if (id == 0)
        return nullptr;
    for (TStage* s : *this)
        if (s->ID() == id)
            return s;
    return nullptr;
}

TStage* TStageList::ItemByStageType(int stageType) const {
    for (TStage* s : *this)
        if (s->StageType() == stageType)
            return s;
    return nullptr;
}

TStage* TStageList::LastStage(bool ignoreNoDraws) const {
    // The walk starts at the front, so the first stage that qualifies is returned and the result
    // depends on the order of the list.
    for (TStage* s : *this) {
        const int type = s->StageType();
        if (!s->CanHaveDraws() || type == stConsolation || type == stQConsolation || type == 9)
            continue;
        if (ignoreNoDraws && s->DrawList().IsEmpty())
            continue;
        return s;
    }
    return nullptr;
}

// Skipping the exclusive stages keeps their high fixed orders out of the maximum: orders 1, 2 and
// 9998 give 3, and an empty list gives 1.
int TStageList::NewStageOrder() const {
    int highest = 0;
    for (TStage* s : *this)
        if (!s->IsExclusive())
            highest = std::max(highest, s->DisplayOrder());
    return highest + 1;
}

void TStageList::Sort() {
    ExchangeSortBy([](const TStage* a, const TStage* b) {
        const int ea = a->Event() ? a->Event()->SortOrder() : 0;
        const int eb = b->Event() ? b->Event()->SortOrder() : 0;
        if (ea != eb)
            return ea < eb ? -1 : 1;
        return a->DisplayOrder() - b->DisplayOrder();
    });
}

void TStageList::CheckDisplayOrder() {
    Sort();
    int counter = 1;
    for (TStage* s : *this) {
        const int type = s->StageType();
        const int value = type == stExclude ? 9999 : (type == stReserve ? 9998 : counter);
        // Only stages whose order changes are saved: 1, 4 and 7 become 1, 2 and 3 with two saves.
        if (s->DisplayOrder() != value) {
            s->SetDisplayOrder(value);
            s->Save();
        }
        ++counter;
    }
}

namespace {

void ReportExclusiveMove(const TStage* stage) {
    if (const TTournament* t = stage->Tournament())
        t->MessageSink().ShowMessage(QStringLiteral("You cannot move the reserve or exclude stage."), TMessageKind::Error);
}

void MoveStage(TStageList& list, TStage* stage, int direction) {
    if (!stage)
        return;
    if (stage->IsExclusive()) {
        ReportExclusiveMove(stage);
        return;
    }
    const int i = list.IndexOf(stage);
    const int j = i + direction;
    if (i < 0 || j < 0 || j >= list.Count())
        return;
    if (list.Get(j)->IsExclusive()) {
        ReportExclusiveMove(stage);
        return;
    }
    list.Exchange(i, j);
    int position = 0;
    for (TStage* s : list) {
        // The exchange only changed the list, so the orders are rewritten from the positions;
        // exclusive stages take up a position but keep their own order.
        if (!s->IsExclusive() && s->DisplayOrder() != position) {
            s->SetDisplayOrder(position);
            s->Save();
        }
        ++position;
    }
}

}  // namespace

void TStageList::MoveUp(TStage* stage) { MoveStage(*this, stage, -1); }
void TStageList::MoveDown(TStage* stage) { MoveStage(*this, stage, +1); }

}  // namespace orvane
