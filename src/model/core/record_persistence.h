// The two steps every record's Save and Delete share: fire the kind's event, or queue the record (or,
// for a delete, its ID) in the open save batch. Each kind passes its own event and lists.
#pragma once

#include "model/core/orvane_transaction.h"
#include "model/core/record.h"

#include <functional>
#include <type_traits>

namespace orvane {

// saveList is the kind's save list when the kind is batched, else nullptr. once: queued only when not
// yet in the list.
template <class T>
void PersistSave(T* record, TOrvaneTransaction& transaction, const std::function<void(std::type_identity_t<T>*)>& onSave,
                 std::type_identity_t<TBatchList<T>>* saveList, bool once) {
    if (saveList && transaction.InTransaction()) {
        if (!once || !saveList->Contains(record))
            saveList->Add(record);
        return;
    }
    if (onSave)
        onSave(record);
}

// Fires the delete event or queues the ID, then frees the record. The record leaves the kind's save
// list whether or not a batch is open: a list that an earlier commit left filled is written by the next
// one, which must never see a freed record. A record never stored (ID 0 or below) has no row to delete,
// so a batch does not queue its ID.
template <class T>
void PersistDelete(T* record, TOrvaneTransaction& transaction, const std::function<void(std::type_identity_t<T>*)>& onDelete,
                   TIdList* deleteList, std::type_identity_t<TBatchList<T>>* saveList) {
    if (saveList)
        saveList->Remove(record);
    if (transaction.InTransaction()) {
        if (deleteList) {
            if (record->ID() > 0)
                deleteList->AddOnce(record->ID());
        } else if (onDelete) {
            onDelete(record);
        }
    } else if (onDelete) {
        onDelete(record);
    }
    if (record->Collection())
        record->Collection()->RemoveRecord(record);
}

// Saves a record just added to its collection. When the file refuses it, the record (never stored: no
// ID yet) is deleted again, so that no list shows what the file does not hold, and the refusal is
// passed on.
template <class T> void SaveNewRecord(T* record) {
    try {
        record->Save();
    } catch (...) {
        if (record->ID() <= 0)
            record->Delete();
        throw;
    }
}

// Empties a list of dependent records by deleting its first one until none is left. The record is
// taken out of the list before its Delete, so that a record whose writer does not keep the list still
// leaves it.
template <class L> void DeleteEachRecord(L& list) {
    while (!list.IsEmpty()) {
        auto* record = list.First();
        list.Delete(0);
        record->Delete();
    }
}

}  // namespace orvane
