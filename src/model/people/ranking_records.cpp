/*
 * Saves and deletes the records behind levels, rankings and ratings by handing each to PersistSave
 * or PersistDelete with the tournament's handler for its kind. Level entries, ranking entries,
 * rating entries and the KZR and UTR records also pass a list of the transaction for saving;
 * levels, categories and rating sections pass none. Records in a collection find the tournament
 * themselves, while the KZR and UTR records go through their player. Without a tournament nothing
 * is saved.
 */
#include "model/people/ranking_records.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/people/player.h"
#include "model/core/tournament.h"

namespace orvane {

void TPlayerLevel::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerLevel, nullptr, false);
}

// Ranking categories that point to this level are not touched here; TRankingCategories::ClearLevel
// resets those pointers.
void TPlayerLevel::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        // With no tournament there is no handler to call, so the record only leaves its
        // collection.
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeletePlayerLevel, nullptr, nullptr);
}

void TPlayerLevelEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerLevelEntry, &t->Transaction().PlayerLevelEntryListSave, false);
}

void TPlayerLevelEntry::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Level entries have no delete list, but the save list is passed because Save may have put the
    // entry there.
    PersistDelete(this, t->Transaction(), t->FOnDeletePlayerLevelEntry, nullptr, &t->Transaction().PlayerLevelEntryListSave);
}

void TRankingCategory::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRankingCategory, nullptr, false);
}

void TRankingCategory::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteRankingCategory, nullptr, nullptr);
}

void TRankingEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRankingEntry, &t->Transaction().RankingEntryListSave, true);
}

void TRankingEntry::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // The only kind here that passes a delete list as well as a save list.
    PersistDelete(this, t->Transaction(), t->FOnDeleteRankingEntry, &t->Transaction().RankingEntryListDelete, &t->Transaction().RankingEntryListSave);
}

void TRatingEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRatingEntry, &t->Transaction().RatingEntryListSave, false);
}

void TRatingEntry::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // As for level entries, only the save list is passed; the null stands where ranking entries
    // pass their delete list.
    PersistDelete(this, t->Transaction(), t->FOnDeleteRatingEntry, nullptr, &t->Transaction().RatingEntryListSave);
}

void TRatingSection::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRatingSection, nullptr, false);
}

void TRatingSection::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteRatingSection, nullptr, nullptr);
}

}  // namespace orvane

namespace orvane {

// The KZR and UTR records are held by their player and reach the tournament through it.
void TPlayerKZR::Save() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (t)
        PersistSave(this, t->Transaction(), t->FOnSavePlayerKZR, &t->Transaction().PlayerKZRListSave, false);
}

void TPlayerKZR::Delete() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (!t)
        return;
    // The save list is only touched while a transaction is running. The record is removed before
    // the handler is called, so the deletion is not followed by a queued save.
    if (t->Transaction().InTransaction())
        t->Transaction().PlayerKZRListSave.Remove(this);
    // The handler is optional. The record itself is not freed, since its player holds it and it
    // belongs to no collection.
    if (t->FOnDeletePlayerKZR)
        t->FOnDeletePlayerKZR(this);
}

void TPlayerUTR::Save() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (t)
        PersistSave(this, t->Transaction(), t->FOnSavePlayerUTR, &t->Transaction().PlayerUTRListSave, false);
}

void TPlayerUTR::Delete() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (!t)
        return;
    // Same order as for KZR: out of the save list first, then the handler.
    if (t->Transaction().InTransaction())
        t->Transaction().PlayerUTRListSave.Remove(this);
    if (t->FOnDeletePlayerUTR)
        t->FOnDeletePlayerUTR(this);
}

}  // namespace orvane
