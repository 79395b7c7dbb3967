#include "model/events/league.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/event.h"

namespace orvane {

void TLeague::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLeague, &t->Transaction().LeagueListSave, false);
}

void TLeague::Delete() {
    // Its events fall back to no league rather than keep a freed one.
    while (!FEvents.IsEmpty())
        FEvents.First()->SetLeague(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLeague, nullptr, &t->Transaction().LeagueListSave);
}

}  // namespace orvane
