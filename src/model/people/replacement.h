// Replacements of one entry by another in a draw.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TReplacement : public TRecord {
public:
    explicit TReplacement(TCollectionBase* collection) : TRecord(collection) {}
    TDraw* Draw() const { return FDraw; }
    // Moves the record between the Replacements lists of the old and the new draw.
    void SetDraw(TDraw* value);
    TEntry* OldEntry() const { return FOldEntry; }
    void SetOldEntry(TEntry* value) { FOldEntry = value; }
    TEntry* NewEntry() const { return FNewEntry; }
    void SetNewEntry(TEntry* value) { FNewEntry = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TDraw* FDraw = nullptr;
    TEntry* FOldEntry = nullptr;
    TEntry* FNewEntry = nullptr;
};

class TReplacements : public TCollection<TReplacement> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
