#include "model/events/event_sub_match.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TEventSubMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventSubMatch, &t->Transaction().EventSubMatchListSave, true);
}

void TEventSubMatch::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventSubMatch, nullptr, &t->Transaction().EventSubMatchListSave);
}

}  // namespace orvane
