#include "model/venues/court.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TCourt::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveCourt, nullptr, false);
    if (t->FOnUploadCourt)
        t->FOnUploadCourt(this);
}

void TCourt::Delete() {
    TTournament* t = Tournament();
    // A filter must not keep the record.
    if (t && t->CourtFilter() == this)
        t->SetCourtFilter(nullptr);
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteCourt, nullptr, nullptr);
}

void TCourtType::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveCourtType, nullptr, false);
}

void TCourtType::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteCourtType, nullptr, nullptr);
}

}  // namespace orvane
