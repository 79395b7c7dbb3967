// Withdrawals of entries, with their date.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

namespace orvane {

class TWithdrawal : public TRecord {
public:
    explicit TWithdrawal(TCollectionBase* collection) : TRecord(collection) {}
    TEntry* Entry() const { return FEntry; }
    void SetEntry(TEntry* value) { FEntry = value; }
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEntry* FEntry = nullptr;
    TDateTime FDate = TDateTime();
};

class TWithdrawals : public TCollection<TWithdrawal> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
