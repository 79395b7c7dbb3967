/*
 * Saves and deletes several kinds of setup record by one pattern. The record asks for its
 * tournament and hands itself to that tournament's transaction, together with the callback for its
 * own kind. Without a tournament a save ends quietly, while a deletion still removes the record
 * from its collection. Player entry form items also pass one of the transaction's save lists.
 */
#include "model/events/setup_records.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TDrawFormat::Save() {
    TTournament* t = Tournament();
    // The caller gets no sign that nothing was saved, so a record must belong to a tournament
    // before its changes can be kept.
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveDrawFormat, nullptr, false);
}

void TDrawFormat::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        // The return that follows is needed: the code below would use a null tournament and a
        // record already removed.
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDrawFormat, nullptr, nullptr);
}

void TDrawFormatItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    // The callback is the one for items, not for the draw format itself; saving an item does not
    // save its format.
    PersistSave(this, t->Transaction(), t->FOnSaveDrawFormatItem, nullptr, false);
}

void TDrawFormatItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDrawFormatItem, nullptr, nullptr);
}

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
    // The last statement on purpose, as the record must not be touched once its deletion has been
    // persisted.
    PersistDelete(this, t->Transaction(), t->FOnDeleteEntryFormItem, nullptr, nullptr);
}

void TParaClass::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveParaClass, nullptr, false);
}

void TParaClass::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteParaClass, nullptr, nullptr);
}

void TPlayerEntryFormItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    // Unlike the other saves here, this one names a save list of the transaction.
    PersistSave(this, t->Transaction(), t->FOnSavePlayerEntryFormItem, &t->Transaction().PlayerEntryFormItemListSave, false);
}

void TPlayerEntryFormItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Names the same list as Save does, so a change of list has to be made in both methods.
    PersistDelete(this, t->Transaction(), t->FOnDeletePlayerEntryFormItem, nullptr, &t->Transaction().PlayerEntryFormItemListSave);
}

void TSeedingRule::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveSeedingRule, nullptr, false);
}

void TSeedingRule::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteSeedingRule, nullptr, nullptr);
}

void TSeedingRuleItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveSeedingRuleItem, nullptr, false);
}

void TSeedingRuleItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteSeedingRuleItem, nullptr, nullptr);
}

}  // namespace orvane
