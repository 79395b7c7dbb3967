// A player's rating entries (the values of one rating type) and the rating sections: bands of
// average rating into which the entries of an event are divided.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TRatingEntry : public TRecord {
public:
    explicit TRatingEntry(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    // Moves the entry between the players' rating entry lists.
    void SetPlayer(TPlayer* value);
    int RatingType = 0;
    double Rating1 = 0, Rating2 = 0, Rating3 = 0;  // singles, doubles, mixed
    void Save();
    // Unlinks the entry from its player, persists the deletion (never batched) and frees it: the
    // caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
};

extern template class TCollection<TRatingEntry>;
class TRatingEntries : public TCollection<TRatingEntry> {
public:
    using TCollection::TCollection;
};

class TRatingSection : public TRecord {
public:
    explicit TRatingSection(TCollectionBase* collection) : TRecord(collection) {}
    TEvent* Event() const { return FEvent; }
    // Moves the section between the events' rating section lists.
    void SetEvent(TEvent* value);
    double Rating1 = 0, Rating2 = 0;  // the band from Rating1 up to Rating2
    // Entries of the section; kept by the entry's RatingSection writer.
    TEntryList& Entries() { return FSectionEntries; }
    // The band from the average ratings of the first and the last entry; nothing for an empty section.
    void Recalculate();

    void Save();
    // Takes the section off its event and its entries, persists the deletion and frees it: the
    // caller's pointer is invalid afterwards.
    void Delete();

private:
    TEvent* FEvent = nullptr;
    TEntryList FSectionEntries;
};

// The collection keeps no look-up by ID (ItemByID finds nothing); an event's sections are looked up
// through TRatingSectionList::ItemByID.
extern template class TCollection<TRatingSection>;
class TRatingSections : public TCollection<TRatingSection> {
public:
    using TCollection::TCollection;
    TRatingSection* ItemByID(int) { return nullptr; }
    // Orders the collection by Rating1 ascending (exchange sort over the collection's places).
    void Sort();
};

}  // namespace orvane
