// Entry-form items (the extra questions of the tournament's entry form, each with an optional fee)
// and the answers of a player to them.
#pragma once

#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/sport/scoring_format.h"

#include <QString>

namespace orvane {

class TEntryFormItem : public TRecord {
public:
    explicit TEntryFormItem(TCollectionBase* collection) : TRecord(collection) {}
    int FieldType = 1;  // 1 quantity, 2 text, 3 yes/no
    TMoney Fee;
    QString FieldName;
    int DisplayOrder = 0;
    bool Mandatory = false;
    TPlayerEntryFormItemList& PlayerEntryFormItems() { return FPlayerEntryFormItems; }
    // Quantities of quantity items, non-blank texts of text items, yes answers of yes/no items.
    int TotalCount() const;
    bool CanDelete() const { return true; }
    // Never batched.
    void Save();
    // Deletes the answers, persists the deletion and frees the record.
    void Delete();

private:
    TPlayerEntryFormItemList FPlayerEntryFormItems;
};

extern template class TCollection<TEntryFormItem>;
class TEntryFormItems : public TCollection<TEntryFormItem> {
public:
    using TCollection::TCollection;
    TEntryFormItem* ItemByName(const QString& name);
    // Exchanges with the neighbour and numbers the display orders from 0, saving the changed.
    void MoveUp(TEntryFormItem* item);
    void MoveDown(TEntryFormItem* item);
};

class TPlayerEntryFormItem : public TRecord {
public:
    explicit TPlayerEntryFormItem(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    // Both writers keep the other side's answer list.
    void SetPlayer(TPlayer* value);
    TEntryFormItem* EntryFormItem() const { return FEntryFormItem; }
    void SetEntryFormItem(TEntryFormItem* value);
    int Quantity = 0;
    QString Text;
    // This answer's fee: quantity times fee for quantity items, the fee once for a yes.
    TMoney TotalFee() const;
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    TEntryFormItem* FEntryFormItem = nullptr;
};

extern template class TCollection<TPlayerEntryFormItem>;
class TPlayerEntryFormItems : public TCollection<TPlayerEntryFormItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
