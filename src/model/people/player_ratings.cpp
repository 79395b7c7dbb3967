/*
 * Persists the KZR and UTR rating records through the tournament's save and delete handlers. The
 * tournament is reached through the player, so a record without a player, or whose player has no
 * tournament, is neither saved nor deleted.
 */
#include "model/people/player_ratings.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/player.h"

namespace orvane {

// The KZR and UTR records are held by their player and reach the tournament through it.
void TPlayerKZR::Save() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (t)
        PersistSave(this, t->Transaction(), t->FOnSavePlayerKZR, &t->Transaction().PlayerKZRListSave, false);
}

void TPlayerKZR::Delete() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (!t)
        return;
    // The record leaves the list that Save hands to PersistSave before the handler runs, so a
    // deleted rating does not stay queued for saving.
    t->Transaction().PlayerKZRListSave.Remove(this);
    if (t->FOnDeletePlayerKZR)
        t->FOnDeletePlayerKZR(this);
}

void TPlayerUTR::Save() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (t)
        PersistSave(this, t->Transaction(), t->FOnSavePlayerUTR, &t->Transaction().PlayerUTRListSave, false);
}

void TPlayerUTR::Delete() {
    TTournament* t = FPlayer ? FPlayer->Tournament() : nullptr;
    if (!t)
        return;
    t->Transaction().PlayerUTRListSave.Remove(this);
    if (t->FOnDeletePlayerUTR)
        t->FOnDeletePlayerUTR(this);
}

}  // namespace orvane
