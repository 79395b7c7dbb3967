#include "model/core/service_seams.h"

#include "model/draws/draw.h"

namespace orvane {

bool SeamPlayerCheckConflicts(TPlayer*, bool) { return false; }
TDrawFormat* SeamDefaultDrawFormat(TTournament*) { return nullptr; }

void SeamDrawXML(const TDraw*, QStringList&) {}
bool SeamEventScheduledOnDay(const TEvent*, const TTournamentDay*) { return false; }
QString SeamMatchXML(const TMatch*) { return QString(); }
void SeamMatchSetPlayTimeFromOOP(TMatch*) {}
QString SeamMatchOOPLine(const TMatch*, int, bool&, bool&, int, int) { return QString(); }
bool SeamMatchesExclusive(const TMatch*, const TMatch*) { return false; }
void SeamFixtureTemplateExecute(TFixtureTemplate*, TDraw*) {}
std::vector<TDateTime> SeamEventPartStarts(const TEvent*) { return {}; }

}  // namespace orvane
