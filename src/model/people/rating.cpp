/*
 * Keeps rating entries linked to players and rating sections linked to events, and passes their
 * saves and deletions to the tournament's transaction. A deletion first cuts the links, because
 * the record is freed at the end and the lists would otherwise keep a dangling pointer. Without a
 * tournament a save does nothing and a deletion just removes the record from its collection.
 */
#include "model/people/rating.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"

namespace orvane {

void TRatingEntry::SetPlayer(TPlayer* value) { SetMembership(FPlayer, value, this, &TPlayer::RatingEntries); }

void TRatingEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRatingEntry, &t->Transaction().RatingEntryListSave, false);
}

void TRatingEntry::Delete() {
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteRatingEntry, nullptr, &t->Transaction().RatingEntryListSave);
}

void TRatingSection::SetEvent(TEvent* value) { SetMembership(FEvent, value, this, &TEvent::RatingSections); }

// Reads just the two ends, so the entries must already be in ascending order of average rating:
// 3.0, 4.5, 6.0 gives the band 3.0 to 6.0. An empty section keeps its old band.
void TRatingSection::Recalculate() {
    if (FSectionEntries.IsEmpty())
        return;
    Rating1 = FSectionEntries.First()->AvgRating();
    Rating2 = FSectionEntries.Last()->AvgRating();
}

void TRatingSection::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRatingSection, nullptr, false);
}

void TRatingSection::Delete() {
    SetEvent(nullptr);
    // The entry's writer takes it out of this list, which is what makes the loop end.
    while (!FSectionEntries.IsEmpty())
        FSectionEntries.First()->SetRatingSection(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteRatingSection, nullptr, nullptr);
}

// Items are read again after an exchange: 5, 3, 4 becomes 3, 5, 4 and then 3, 4, 5.
void TRatingSections::Sort() {
    const int count = Count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (GetItem(i)->Rating1 > GetItem(j)->Rating1)
                Exchange(i, j);
}

// --- Typed lists

TRatingEntry* TRatingEntryList::FindRatingType(int ratingType) const {
    for (TRatingEntry* e : *this)
        if (e->RatingType == ratingType)
            return e;
    return nullptr;
}

void TRatingEntryList::SetRating(TPlayer* player, int ratingType, double) {
    if (FindRatingType(ratingType) || !player || !player->Tournament())
        return;
    TRatingEntry* e = player->Tournament()->RatingEntries().Add();
    e->SetPlayer(player);
    e->RatingType = ratingType;
}

// Both bounds are inclusive, so with bands 3 to 4 and 4 to 5 a rating of 4 gives whichever comes
// first in the list.
TRatingSection* TRatingSectionList::FindSection(double rating) const {
    for (TRatingSection* s : *this)
        if (s->Rating1 <= rating && rating <= s->Rating2)
            return s;
    return nullptr;
}

TRatingSection* TRatingSectionList::ItemByID(int id) const {
    if (id == 0)
        return nullptr;
    for (TRatingSection* s : *this)
        if (s->ID() == id)
            return s;
    return nullptr;
}

void TRatingSectionList::Sort() {
    ExchangeSortBy([](const TRatingSection* a, const TRatingSection* b) {
        return a->Rating1 < b->Rating1 ? -1 : (a->Rating1 > b->Rating1 ? 1 : 0);
    });
}

}  // namespace orvane
