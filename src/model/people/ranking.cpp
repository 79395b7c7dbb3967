#include "model/people/ranking.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/player.h"

namespace orvane {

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
    PersistDelete(this, t->Transaction(), t->FOnDeleteRankingEntry, &t->Transaction().RankingEntryListDelete, &t->Transaction().RankingEntryListSave);
}

}  // namespace orvane
