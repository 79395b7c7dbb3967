#include "model/people/tournament_message.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/player.h"

namespace orvane {

void TMessageMatch::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::MessageMatches); }

void TMessageMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMessageMatch, &t->Transaction().MessageMatchListSave, true);
}

void TMessageMatch::Delete() {
    SetMatch(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteMessageMatch, nullptr, &t->Transaction().MessageMatchListSave);
}

void TTournamentMessage::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentMessage, &t->Transaction().TournamentMessageListSave, false);
}

void TTournamentMessage::SetPlayer(TPlayer* value) {
    if (FPlayer)
        FPlayer->TournamentMessages().Remove(this);
    FPlayer = value;
    if (value)
        value->TournamentMessages().Add(this);
}

void TTournamentMessage::Delete() {
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentMessage, nullptr, &t->Transaction().TournamentMessageListSave);
}

}  // namespace orvane
