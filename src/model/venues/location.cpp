#include "model/venues/location.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TLocation::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLocation, nullptr, false);
    if (t->FOnUploadLocation)
        t->FOnUploadLocation(this);
}

void TLocation::Delete() {
    TTournament* t = Tournament();
    // A filter must not keep the record.
    if (t && t->LocationFilter() == this)
        t->SetLocationFilter(nullptr);
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLocation, nullptr, nullptr);
}

}  // namespace orvane
