// The date that startup_date_constant.cpp encodes while the program starts.
#pragma once

#include "base/date_time.h"

namespace orvane {

extern const TDateTime kStartupDate;

}  // namespace orvane
