#include "model/events/event.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/league.h"

namespace orvane {

void TEvent::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEvent, &t->Transaction().EventListSave, false);
}

void TEvent::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEvent, &t->Transaction().EventListDelete, &t->Transaction().EventListSave);
}

QString TEvent::FullName() const {
    if (FLeague && FLeague->Name().compare(FName, Qt::CaseInsensitive) != 0 && !FLeague->Name().isEmpty())
        return FLeague->Name() + QLatin1Char(' ') + FName;
    return FName;
}

void TEvent::UpdateStatus() {
    // The event status rules recompute FStatus from the draws and fire FOnEventStatusChanged on a
    // change; until they land the status is left as loaded.
}

}  // namespace orvane
