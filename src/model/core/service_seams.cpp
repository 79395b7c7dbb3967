#include "model/core/service_seams.h"

#include "model/draws/draw.h"

namespace orvane {

bool SeamPlayerCheckConflicts(TPlayer*, bool) { return false; }

void SeamDrawXML(const TDraw*, QStringList&) {}
QString SeamMatchXML(const TMatch*) { return QString(); }
void SeamMatchSetPlayTimeFromOOP(TMatch*) {}
QString SeamMatchOOPLine(const TMatch*, int, bool&, bool&, int, int) { return QString(); }
bool SeamMatchesExclusive(const TMatch*, const TMatch*) { return false; }
void SeamFixtureTemplateExecute(TFixtureTemplate*, TDraw*) {}

}  // namespace orvane
