// The search of the match lists over the rows' team texts: where a search starts and which way it
// goes, apart from the list it runs over.
#pragma once

#include <functional>

namespace orvane {

// The first row that matches accepts, -1 for none. direction 0 searches from the first row down;
// 1 from the row after the selected one (the first row when none is selected, selected -1) down;
// -1 from the row before the selected one up to the first row, or only the first row when none is
// selected.
int SearchRows(int count, int selected, int direction, const std::function<bool(int row)>& matches);

}  // namespace orvane
