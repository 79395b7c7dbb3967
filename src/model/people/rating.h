// Rating sections and their rating entries.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TRatingEntry : public TRecord {
public:
    explicit TRatingEntry(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    int Rating() const { return FRating; }
    void SetRating(int value) { FRating = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    int FRating = 0;
};

class TRatingEntries : public TCollection<TRatingEntry> {
public:
    using TCollection::TCollection;
};

class TRatingSection : public TRecord {
public:
    // Entries of the section; kept by the entry's RatingSection writer.
    TEntryList& Entries() { return FSectionEntries; }
    explicit TRatingSection(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEntryList FSectionEntries;

};

class TRatingSections : public TCollection<TRatingSection> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
