#include "model/core/service_seams.h"

#include "model/draws/draw.h"

namespace orvane {

int SeamPlayerRanking1(const TPlayer*) { return 0; }
int SeamPlayerEventRanking(const TPlayer*, const TEvent*) { return 0; }
bool SeamPlayerCheckConflicts(TPlayer*, bool) { return false; }
TDrawFormat* SeamDefaultDrawFormat(TTournament*) { return nullptr; }

void SeamDrawXML(const TDraw*, QStringList&) {}
TPlayerLevel* SeamPlayerEventLevel(const TPlayer*, const TEvent*) { return nullptr; }
bool SeamEventScheduledOnDay(const TEvent*, const TTournamentDay*) { return false; }
std::vector<TDateTime> SeamEventPartStarts(const TEvent*) { return {}; }
QString SeamCodeViolationText(const TCodeViolation*) { return QString(); }

}  // namespace orvane
