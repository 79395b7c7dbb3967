#include "model/people/entry.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEntry, &t->Transaction().EntryListSave, true);
}

void TEntry::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEntry, &t->Transaction().EntryListDelete, &t->Transaction().EntryListSave);
}

void TOnlineEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOnlineEntry, nullptr, false);
}

void TOnlineEntry::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOnlineEntry, nullptr, nullptr);
}

void TStageEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEntryStage, &t->Transaction().StageEntryListSave, true);
}

void TStageEntry::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEntryStage, &t->Transaction().StageEntryListDelete, &t->Transaction().StageEntryListSave);
}

}  // namespace orvane

namespace orvane {

TStageEntry* TStageEntryList::FindStage(const TStage* stage) const {
    if (!stage)
        return nullptr;
    for (TStageEntry* se : FItems)
        if (se->Stage() == stage)
            return se;
    return nullptr;
}

TStageEntry* TStageEntryList::FindEntry(const TEntry* entry) const {
    for (TStageEntry* se : FItems)
        if (se->Entry() == entry)
            return se;
    return nullptr;
}

}  // namespace orvane
