// Stand-ins for services of record families that are still being completed: player rankings
// (Ranking1, EventRanking), player schedule conflicts, the default draw
// format, draw XML, event schedules and code-violation codes. Each stand-in gives the neutral answer its family gives for a
// record without data, and is replaced by the real call when the family lands.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {

struct TDrawStats;

// The player's first singles ranking; 0 (unranked) until the ranking family lands.
int SeamPlayerRanking1(const TPlayer* player);
// The player's ranking for the event; 0 until the ranking family lands.
int SeamPlayerEventRanking(const TPlayer* player, const TEvent* event);
// Whether the player has schedule conflicts (showing messages when asked); false until the player
// schedule queries land.
bool SeamPlayerCheckConflicts(TPlayer* player, bool showMessages);
// The tournament's default draw format; none until the draw-format family lands.
TDrawFormat* SeamDefaultDrawFormat(TTournament* tournament);
// Appends the draw's lines of the TV feed fragment; nothing until the draws write their own XML.
void SeamDrawXML(const TDraw* draw, QStringList& xml);
// The player's level for the event; none until the player levels of the ranking family land.
TPlayerLevel* SeamPlayerEventLevel(const TPlayer* player, const TEvent* event);
// Whether the event has a schedule block on that tournament day; false until event schedules land.
bool SeamEventScheduledOnDay(const TEvent* event, const TTournamentDay* day);
// The start (schedule day plus start time) of every event part placed in a timed schedule item; none
// until event schedules land.
std::vector<TDateTime> SeamEventPartStarts(const TEvent* event);
// The short code of a code violation; empty until code violations carry their code.
QString SeamCodeViolationText(const TCodeViolation* violation);

}  // namespace orvane
