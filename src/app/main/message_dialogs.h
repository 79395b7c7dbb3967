// TMessageDialogs: the dialogs of the message commands, one group of the dialog factory: composing
// e-mails and text messages to teams, sending them, choosing teams, and the tournament TV.
#pragma once

#include "model/people/tournament_message.h"
#include "online/tv_feed.h"

#include <functional>
#include <vector>

namespace orvane {

class TPlayer;

class TMessageDialogs {
public:
    virtual ~TMessageDialogs() = default;
    // "Mail Teams" for the teams, set to the message type.
    virtual bool MailTeams(const std::vector<TPlayer*>& teams, TMessageType type) { return false; }
    // "Send Messages", modal.
    virtual bool MessageWizard() { return false; }
    // "Select Teams": true on OK with the chosen teams.
    virtual bool SelectTeams(std::vector<TPlayer*>& teams) { return false; }
    // "Tournament TV": context gives the feed as it is pushed now, update pushes it.
    virtual bool TournamentTV(const std::function<TTournamentTVContext()>& context, const std::function<void()>& update) {
        return false;
    }
};

}  // namespace orvane
