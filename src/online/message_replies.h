// Picking up the players' replies to the messages about their matches: the web service records a
// reply when a player follows the confirmation link; the pickup marks those messages confirmed and
// the matches concerned as confirmed by that player.
#pragma once

#include "online/xbk_sync.h"

namespace orvane {

class TMatch;
class TMessageSink;
class TPlayer;
class TTournamentMessage;

// What a pickup needs besides the tournament.
struct TReplyPickup {
    QString WebCode;  // the tournament's "webcode" setting as stored
    QString ClientID;
    TWebServiceEndpoint Endpoint;
};

// Fetches the replies (GETMESSAGEREPLIES), confirms the messages they name by their whole GUID and
// tells the user how many were newly confirmed. Returns that number, or -1 when nothing was asked
// or the exchange failed (the user has been told why).
int PickupMessageConfirmations(TTournament& tournament, const TReplyPickup& pickup, TWebServiceTransport& transport,
                               TMessageSink& sink);

// Status 100 and saved; each linked match whose planned time is still the one the message
// announced (to the millisecond) gets the player's confirmation bit. Nothing when already confirmed.
void ConfirmMessage(TTournamentMessage* message);

// Sets the player's bit (0x10 to 0x80 for players 1 to 4) and saves the match when it changed.
void MarkMatchConfirmation(TMatch* match, TPlayer* player);

}  // namespace orvane
