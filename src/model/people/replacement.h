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
    // In the draw, Player1 and Player2 are replaced by Replacing1 and Replacing2 (plain writers).
    TPlayer* Player1() const { return FPlayer1; }
    void SetPlayer1(TPlayer* value) { FPlayer1 = value; }
    TPlayer* Player2() const { return FPlayer2; }
    void SetPlayer2(TPlayer* value) { FPlayer2 = value; }
    TPlayer* Replacing1() const { return FReplacing1; }
    void SetReplacing1(TPlayer* value) { FReplacing1 = value; }
    TPlayer* Replacing2() const { return FReplacing2; }
    void SetReplacing2(TPlayer* value) { FReplacing2 = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TDraw* FDraw = nullptr;
    TEntry* FOldEntry = nullptr;
    TEntry* FNewEntry = nullptr;
    TPlayer* FPlayer1 = nullptr;
    TPlayer* FPlayer2 = nullptr;
    TPlayer* FReplacing1 = nullptr;
    TPlayer* FReplacing2 = nullptr;
};

extern template class TCollection<TReplacement>;
class TReplacements : public TCollection<TReplacement> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
