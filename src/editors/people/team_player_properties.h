// The team-player dialog without its window: whether a member is the team's captain and the member's
// order in the team.
#pragma once

#include <QString>

namespace orvane {
class TTeamPlayer;
}

namespace orvane::editors {

struct TTeamPlayerPropertiesValues {
    QString PlayerName;  // shown only
    QString TeamName;    // shown only
    bool Captain = false;
    int PlayerOrder = 0;  // 0 to 100
};

TTeamPlayerPropertiesValues TeamPlayerPropertiesFrom(const TTeamPlayer& membership);
// A captain gets role 4, any other member role 1; the order is kept within 0 to 100.
void ApplyTeamPlayerProperties(const TTeamPlayerPropertiesValues& values, TTeamPlayer& membership);

}  // namespace orvane::editors
