// Stand-ins for services of record families that are still being completed. Each stand-in gives the
// neutral answer its family gives for a record without data, and is replaced by the real call when
// the family lands. None is open at present.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

struct TDrawStats;

}  // namespace orvane
