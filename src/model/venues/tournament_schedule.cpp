#include "model/venues/tournament_schedule.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TTournamentSchedule::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentSchedule, &t->Transaction().TournamentScheduleListSave, false);
}

void TTournamentSchedule::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentSchedule, nullptr, &t->Transaction().TournamentScheduleListSave);
}

}  // namespace orvane
