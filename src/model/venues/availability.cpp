#include "model/venues/availability.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TAvailability::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveAvailability, &t->Transaction().AvailabilityListSave, false);
}

void TAvailability::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteAvailability, &t->Transaction().AvailabilityListDelete, &t->Transaction().AvailabilityListSave);
}

}  // namespace orvane
