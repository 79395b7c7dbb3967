#include "model/venues/tournament_day.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TTournamentDay::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentDay, nullptr, false);
}

void TTournamentDay::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentDay, nullptr, nullptr);
}

void TTournamentTime::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentTime, nullptr, false);
}

void TTournamentTime::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentTime, nullptr, nullptr);
}

}  // namespace orvane

namespace orvane {

TTournamentDay::TTournamentDay(TCollectionBase* collection)
    : TRecord(collection), FTournamentTimes(std::make_unique<TTournamentTimes>(collection->GetOwner())) {}

}  // namespace orvane
