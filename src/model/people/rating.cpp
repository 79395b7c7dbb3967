#include "model/people/rating.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"

namespace orvane {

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
    PersistDelete(this, t->Transaction(), t->FOnDeleteRatingEntry, nullptr, &t->Transaction().RatingEntryListSave);
}

void TRatingSection::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRatingSection, nullptr, false);
}

void TRatingSection::Delete() {
    while (!FSectionEntries.IsEmpty())
        FSectionEntries.First()->SetRatingSection(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteRatingSection, nullptr, nullptr);
}

}  // namespace orvane
