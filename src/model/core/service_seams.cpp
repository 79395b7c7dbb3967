#include "model/core/service_seams.h"

#include "model/draws/draw.h"

namespace orvane {

bool SeamPlayerCheckConflicts(TPlayer*, bool) { return false; }

void SeamFixtureTemplateExecute(TFixtureTemplate*, TDraw*) {}

}  // namespace orvane
