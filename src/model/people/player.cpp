#include "model/people/player.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

#include "model/people/entry.h"

namespace orvane {

void TTeamPlayer::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTeamPlayer, nullptr, false);
}

void TTeamPlayer::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTeamPlayer, nullptr, nullptr);
}

}  // namespace orvane

namespace orvane {

TPlayer::~TPlayer() = default;

TPlayerKZR* TPlayer::KZR() {
    if (!FKZR)
        FKZR = std::make_unique<TPlayerKZR>(this);
    return FKZR.get();
}

TPlayerUTR* TPlayer::UTR() {
    if (!FUTR)
        FUTR = std::make_unique<TPlayerUTR>(this);
    return FUTR.get();
}

// Players and teams share the class; the player type picks the list, the batch list and the events.
void TPlayer::Save() {
    TTournament* t = Tournament();
    if (!t || (FPlayerType != 1 && FPlayerType != 2))
        return;
    TPlayerList& list = FPlayerType == 1 ? t->PlayersList : t->TeamsList;
    if (!list.Contains(this))
        list.Add(this);
    if (FPlayerType == 1)
        PersistSave(this, t->Transaction(), t->FOnSavePlayer, &t->Transaction().PlayerListSave, true);
    else
        PersistSave(this, t->Transaction(), t->FOnSaveTeam, &t->Transaction().TeamListSave, true);
}

void TPlayer::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    t->PlayersList.Remove(this);
    t->TeamsList.Remove(this);
    TOrvaneTransaction& tr = t->Transaction();
    if (tr.InTransaction()) {
        // Its rating records must not stay queued either once the player is gone.
        if (FKZR)
            tr.PlayerKZRListSave.Remove(FKZR.get());
        if (FUTR)
            tr.PlayerUTRListSave.Remove(FUTR.get());
        tr.PlayerListSave.Remove(this);
        tr.TeamListSave.Remove(this);
    }
    if (FPlayerType == 2)
        PersistDelete(this, tr, t->FOnDeleteTeam, &tr.TeamListDelete, &tr.TeamListSave);
    else
        PersistDelete(this, tr, t->FOnDeletePlayer, &tr.PlayerListDelete, &tr.PlayerListSave);
}

}  // namespace orvane
