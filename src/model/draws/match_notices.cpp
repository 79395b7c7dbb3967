// Notices to the players of a match, kept in step with its play time, and whether an official is
// neutral towards its players.
#include "model/core/tournament.h"
#include "model/draws/match.h"
#include "model/draws/match_warning.h"
#include "model/people/official.h"
#include "model/people/player.h"

#include <array>

namespace orvane {
namespace {

// Slots without a player are null, so users of the array must test each one or pass it to
// something that accepts null.
std::array<TPlayer*, 4> NoticePlayers(const TMatch& m) { return {m.Player1(), m.Player2(), m.Player3(), m.Player4()}; }

}  // namespace

// Brings one player's notices in line with the current play time and returns the one that applies,
// creating it if needed. Returns null for a decided match or when there is nothing to tell.
TMatchWarning* TMatch::CheckMatchPlayerWarnings(TPlayer* player) {
    if (!player)
        return nullptr;
    TMatchWarningList& notices = player->MatchWarnings();
    // Runs backwards because Delete unlinks the record; the indexes still to be visited stay
    // valid.
    for (int i = notices.Count() - 1; i >= 0; --i) {
        TMatchWarning* w = notices[i];
        if (w->Match() == this && w->Status() == 0 && w->PlayTime() != FPlayTime)
            w->Delete();
    }
    if (FWinner != 0)
        return nullptr;
    notices.Sort();
    TMatchWarning* confirmed = nullptr;
    TMatchWarning* unconfirmed = nullptr;
    for (TMatchWarning* w : notices) {
        if (w->Match() != this)
            continue;
        if (w->Status() == 100)
            confirmed = w;
        else if (w->PlayTime() == FPlayTime)
            unconfirmed = w;
    }
    // A confirmation counts only for the time it was given for. If 10:00 was confirmed and the
    // match moves to 11:00, a pending notice for 11:00 is returned or a new one is made.
    if (confirmed && confirmed->PlayTime() == FPlayTime)
        return confirmed;
    if (unconfirmed)
        return unconfirmed;
    TTournament* t = Tournament();
    // A match without a time needs no notice, unless the player confirmed an earlier time; then a
    // notice with the empty time is made.
    if ((!confirmed && FPlayTime.IsZero()) || !t)
        return nullptr;
    TMatchWarning* notice = t->MatchWarnings().Add();
    notice->SetPlayer(player);
    notice->SetMatch(this);
    notice->SetDrawName(DrawName());
    notice->SetPlayTime(FPlayTime);
    notice->SetTimeStamp(t->Now());
    notice->SetStatus(0);
    notice->Save();
    return notice;
}

// Keeps at most one confirmed, one unconfirmed and one notice of status 9 or 10, each the last in
// list order, and deletes the rest for this match.
void TMatch::CleanMatchWarnings(TPlayer* player) {
    if (!player)
        return;
    TMatchWarningList& notices = player->MatchWarnings();
    TMatchWarning* confirmed = nullptr;
    TMatchWarning* unconfirmed = nullptr;
    TMatchWarning* sent = nullptr;
    for (int i = notices.Count() - 1; i >= 0; --i) {
        TMatchWarning* w = notices[i];
        if (w->Match() != this)
            continue;
        if (w->Status() == 100) {
            if (!confirmed)
                confirmed = w;
        } else if (!unconfirmed) {
            unconfirmed = w;
        }
        if ((w->Status() == 9 || w->Status() == 10) && !sent)
            sent = w;
    }
    // A later confirmation overrides the unconfirmed notice, which then goes too unless it is also
    // the one kept as sent.
    if (confirmed && unconfirmed && confirmed->TimeStamp() > unconfirmed->TimeStamp())
        unconfirmed = nullptr;
    for (int i = notices.Count() - 1; i >= 0; --i) {
        TMatchWarning* w = notices[i];
        if (w->Match() == this && w != confirmed && w != unconfirmed && w != sent)
            w->Delete();
    }
}

void TMatch::CheckMatchWarnings() {
    const std::array<TPlayer*, 4> players = NoticePlayers(*this);
    for (TPlayer* p : players)
        CheckMatchPlayerWarnings(p);
    for (TPlayer* p : players)
        CleanMatchWarnings(p);
}

// Tests only whether the player is one of the match's four; notices are not consulted.
bool TMatch::IsPlayerConfirmed(const TPlayer* player) const {
    if (!player)
        return false;
    for (const TPlayer* p : NoticePlayers(*this))
        if (p == player)
            return true;
    return false;
}

// Moving the match ends the warned state, because the last confirmation then carries another time.
bool TMatch::IsPlayerWarned(TPlayer* player) const {
    if (!player)
        return false;
    const TMatchWarning* last = player->MatchWarnings().LastConfirmation(this);
    return last && last->PlayTime() == FPlayTime;
}

void TMatch::SetPlayerWarned(TPlayer* player, bool warned) {
    if (!player || !IsPlayerConfirmed(player))
        return;
    TMatchWarning* notice = CheckMatchPlayerWarnings(player);
    if (!notice)
        return;
    // Withdrawing resets a confirmed notice to 0 but leaves 0, 9 and 10 as they are.
    if (warned)
        notice->SetStatus(100);
    else if (notice->Status() != 0 && notice->Status() != 9 && notice->Status() != 10)
        notice->SetStatus(0);
    notice->Save();
    // Must come last: the clean-up may delete notices, so the pointer is not used after it.
    if (warned)
        CleanMatchWarnings(player);
}

// Returns true when the official shares a country or club with a player, and false when nothing is
// shared. An official without a country or club matches nobody on that point.
bool TMatch::CheckOfficalNeutrality(const TOfficial* official) const {
    if (!official)
        return false;
    for (const TPlayer* p : NoticePlayers(*this)) {
        if (!p)
            continue;
        if ((official->Country() && p->Country() == official->Country()) ||
            (official->Club() && p->Club() == official->Club()))
            return true;
    }
    return false;
}

}  // namespace orvane
