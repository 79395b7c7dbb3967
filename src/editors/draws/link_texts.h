// What the link lists of the draw dialogs show for a link: its status and the team that holds the
// link's ranking.
#pragma once

#include <QString>

namespace orvane {
class TLink;
}  // namespace orvane

namespace orvane::editors {

// "Not Linked", "Linked", "Forwarded", or "Occupied: %s" when the target holds another entry.
QString LinkStatusText(const TLink& link);
// For a linked link: "%d entries have ranking #%d." when several share the ranking, the one entry's
// caption, else empty.
QString LinkTeamText(const TLink& link);
// Forwarded to an entry that no longer holds the ranking: the row is drawn in red.
bool LinkShownWrong(const TLink& link);

}  // namespace orvane::editors
