#include "model/core/service_seams.h"

#include "model/draws/draw.h"

namespace orvane {

bool SeamEntryActive(const TEntry*) { return false; }
bool SeamPlayerCheckConflicts(TPlayer*, bool) { return false; }
TDrawFormat* SeamDefaultDrawFormat(TTournament*) { return nullptr; }

bool SeamEventScheduledOnDay(const TEvent*, const TTournamentDay*) { return false; }
void SeamFixtureTemplateExecute(TFixtureTemplate*, TDraw*) {}

}  // namespace orvane
