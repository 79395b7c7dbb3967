// Stand-ins for services of record families that are still being completed: entry match queries
// (Active), player schedule conflicts, the default draw format, event schedules and fixture
// templates. Each stand-in gives
// the neutral answer its family gives for a record without data, and is replaced by the real call
// when the family lands.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

namespace orvane {

struct TDrawStats;

// Whether the entry still plays in its event; false until the entry match queries land.
bool SeamEntryActive(const TEntry* entry);
// Whether the player has schedule conflicts (showing messages when asked); false until the player
// schedule queries land.
bool SeamPlayerCheckConflicts(TPlayer* player, bool showMessages);
// The tournament's default draw format; none until the draw-format family lands.
TDrawFormat* SeamDefaultDrawFormat(TTournament* tournament);
// Whether the event has a schedule block on that tournament day; false until event schedules land.
bool SeamEventScheduledOnDay(const TEvent* event, const TTournamentDay* day);

// Applies a fixture template's rows (round and match numbers by round and team pair) to the draw;
// nothing until fixture templates carry their rows.
void SeamFixtureTemplateExecute(TFixtureTemplate* fixtureTemplate, TDraw* draw);

}  // namespace orvane
