// Entry-form items and the answers of a player to them.
#pragma once

#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/sport/scoring_format.h"

namespace orvane {

class TEntryFormItem : public TRecord {
public:
    explicit TEntryFormItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TEntryFormItems : public TCollection<TEntryFormItem> {
public:
    using TCollection::TCollection;
};

class TPlayerEntryFormItem : public TRecord {
public:
    explicit TPlayerEntryFormItem(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    TEntryFormItem* EntryFormItem() const { return FEntryFormItem; }
    void SetEntryFormItem(TEntryFormItem* value) { FEntryFormItem = value; }
    const TMoney& TotalFee() const { return FTotalFee; }
    void SetTotalFee(const TMoney& value) { FTotalFee = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    TEntryFormItem* FEntryFormItem = nullptr;
    TMoney FTotalFee = TMoney();
};

class TPlayerEntryFormItems : public TCollection<TPlayerEntryFormItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
