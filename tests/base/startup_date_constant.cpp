// A date encoded by a namespace-scope constant, in a file of its own: its initialiser runs during
// start-up, before or after the date library's own file, depending on the link order.
#include "startup_date_constant.h"

namespace orvane {

const TDateTime kStartupDate = TDateTime::Encode(2024, 3, 1, 9, 30);

}  // namespace orvane
