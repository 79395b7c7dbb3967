/*
 * Copies a membership's captain flag and order into dialog values and back; the two names are read
 * for display and not written.
 */
#include "editors/people/team_player_properties.h"

#include "model/people/player.h"

#include <algorithm>

namespace orvane::editors {

TTeamPlayerPropertiesValues TeamPlayerPropertiesFrom(const TTeamPlayer& m) {
    TTeamPlayerPropertiesValues v;
    v.PlayerName = m.Player() ? m.Player()->FormatName() : QString();
    v.TeamName = m.Team() ? m.Team()->Name() : QString();
    v.Captain = (m.Role() & 4) != 0;
    v.PlayerOrder = m.PlayerOrder();
    return v;
}

void ApplyTeamPlayerProperties(const TTeamPlayerPropertiesValues& v, TTeamPlayer& m) {
    m.SetRole(v.Captain ? 4 : 0);
    // An order of 250 is stored as 100, and -3 as 0.
    m.SetPlayerOrder(std::clamp(v.PlayerOrder, 0, 100));
    m.Save();
}

}  // namespace orvane::editors
