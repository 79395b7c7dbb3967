#include "model/people/player_level.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/player.h"

namespace orvane {

void TPlayerLevel::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerLevel, nullptr, false);
}

void TPlayerLevel::Delete() {
    TTournament* t = Tournament();
    if (!t) {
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
    PersistDelete(this, t->Transaction(), t->FOnDeletePlayerLevelEntry, nullptr, &t->Transaction().PlayerLevelEntryListSave);
}

}  // namespace orvane
