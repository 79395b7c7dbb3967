#include "model/people/entry_form.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TEntryFormItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEntryFormItem, nullptr, false);
}

void TEntryFormItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEntryFormItem, nullptr, nullptr);
}

void TPlayerEntryFormItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerEntryFormItem, &t->Transaction().PlayerEntryFormItemListSave, false);
}

void TPlayerEntryFormItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeletePlayerEntryFormItem, nullptr, &t->Transaction().PlayerEntryFormItemListSave);
}

}  // namespace orvane
