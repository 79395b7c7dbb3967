// Stand-ins for services of record families that are still being completed: player schedule
// conflicts and fixture templates. Each stand-in gives the neutral answer its family gives for a
// record without data, and is replaced by the real call when the family lands.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {

struct TDrawStats;

// Whether the player has schedule conflicts (showing messages when asked); false until the player
// schedule queries land.
bool SeamPlayerCheckConflicts(TPlayer* player, bool showMessages);

// Applies a fixture template's rows (round and match numbers by round and team pair) to the draw;
// nothing until fixture templates carry their rows.
void SeamFixtureTemplateExecute(TFixtureTemplate* fixtureTemplate, TDraw* draw);

}  // namespace orvane
