#include "model/events/para_class.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TParaClass::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveParaClass, nullptr, false);
}

void TParaClass::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Ranking categories of the class become categories without one rather than keep a freed class.
    t->RankingCategories().ClearParaClass(this);
    PersistDelete(this, t->Transaction(), t->FOnDeleteParaClass, nullptr, nullptr);
}

}  // namespace orvane
