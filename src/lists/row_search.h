// The search of the match lists over the rows' team texts: where a search starts and which way it
// goes, apart from the list it runs over.
#pragma once

#include <functional>

namespace orvane {

// The first row that Matches accepts, -1 for none. Direction 0 searches from the first row down;
// 1 from the row after the selected one (the first row when none is selected, Selected -1) down;
// -1 from the row before the selected one up to the first row, or only the first row when none is
// selected.
int SearchRows(int Count, int Selected, int Direction, const std::function<bool(int Row)>& Matches);

}  // namespace orvane
