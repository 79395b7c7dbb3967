/*
 * Links the questions of an entry form with the players' answers in both directions, counts and
 * prices those answers, and passes saves and deletes on to the tournament. An answer is listed by
 * its player and by its question, and the two setters move it between such lists. Saves of
 * questions go straight to the tournament's handler, while saves of answers go through its
 * transaction. Deleting a question deletes its answers first, and an answer unlinks itself before
 * its record is removed.
 */
#include "model/people/entry_form.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

int TEntryFormItem::TotalCount() const {
    int n = 0;
    for (TPlayerEntryFormItem* a : FPlayerEntryFormItems) {
        const TEntryFormItem* item = a->EntryFormItem();
        // An answer without a question gets type 0 and so adds nothing.
        const int type = item ? item->FieldType : 0;
        if (type == 1)
            n += a->Quantity;
        else if (type == 2 && !IsBlankText(a->Text))
            ++n;
        else if (type == 3 && a->Quantity > 0)
            ++n;
    }
    return n;
}

void TEntryFormItem::Save() {
    TTournament* t = Tournament();
    if (t && t->FOnSaveEntryFormItem)
        t->FOnSaveEntryFormItem(this);
}

void TEntryFormItem::Delete() {
    // Each answer's Delete takes it out of this list, which is what ends the loop; an iterator
    // over the shrinking list would not survive.
    while (!FPlayerEntryFormItems.IsEmpty())
        FPlayerEntryFormItems.First()->Delete();
    TTournament* t = Tournament();
    if (t && t->FOnDeleteEntryFormItem)
        t->FOnDeleteEntryFormItem(this);
    Collection()->RemoveRecord(this);
}

TEntryFormItem* TEntryFormItems::ItemByName(const QString& name) {
    for (TEntryFormItem* i : *this)
        if (SameTextAscii(i->FieldName, name))
            return i;
    return nullptr;
}

namespace {
void RenumberFormItems(TEntryFormItems& items) {
    int position = 0;
    for (TEntryFormItem* i : items) {
        // With orders 0 to 3 and places 1 and 2 exchanged, just those two records are saved.
        if (i->DisplayOrder != position) {
            i->DisplayOrder = position;
            i->Save();
        }
        ++position;
    }
}
}  // namespace

// An item of another collection (index -1) is left alone.
void TEntryFormItems::MoveUp(TEntryFormItem* item) {
    const int i = IndexOf(item);
    if (i <= 0)
        return;
    Exchange(i, i - 1);
    RenumberFormItems(*this);
}

void TEntryFormItems::MoveDown(TEntryFormItem* item) {
    const int i = IndexOf(item);
    if (i < 0 || i >= Count() - 1)
        return;
    Exchange(i, i + 1);
    RenumberFormItems(*this);
}

void TPlayerEntryFormItem::SetPlayer(TPlayer* value) {
    // The old player's list must be left before FPlayer is overwritten, as the way to it is lost
    // afterwards.
    if (FPlayer)
        FPlayer->PlayerEntryFormItems().Remove(this);
    FPlayer = value;
    if (value)
        value->PlayerEntryFormItems().Add(this);
}

void TPlayerEntryFormItem::SetEntryFormItem(TEntryFormItem* value) {
    if (FEntryFormItem)
        FEntryFormItem->PlayerEntryFormItems().Remove(this);
    FEntryFormItem = value;
    if (value)
        value->PlayerEntryFormItems().Add(this);
}

TMoney TPlayerEntryFormItem::TotalFee() const {
    if (!FEntryFormItem)
        return TMoney();
    // At a fee of 5 a quantity of 3 costs 15, while a yes costs 5 for any positive quantity; text
    // answers cost nothing.
    if (FEntryFormItem->FieldType == 1)
        return FEntryFormItem->Fee * static_cast<int64_t>(Quantity);
    if (FEntryFormItem->FieldType == 3 && Quantity > 0)
        return FEntryFormItem->Fee;
    return TMoney();
}

TMoney TPlayerEntryFormItemList::TotalFee() const {
    TMoney total;
    for (TPlayerEntryFormItem* a : *this)
        total += a->TotalFee();
    return total;
}

void TPlayerEntryFormItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerEntryFormItem, &t->Transaction().PlayerEntryFormItemListSave,
                false);
}

void TPlayerEntryFormItem::Delete() {
    // Both links are cut before the handler fires, so the handler sees an answer without player
    // and question.
    SetPlayer(nullptr);
    SetEntryFormItem(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Fired at once: the deletes of answers are never batched.
    t->Transaction().PlayerEntryFormItemListSave.Remove(this);
    if (t->FOnDeletePlayerEntryFormItem)
        t->FOnDeletePlayerEntryFormItem(this);
    Collection()->RemoveRecord(this);
}

}  // namespace orvane
