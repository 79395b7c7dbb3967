/*
 * Scans up or down from the selected row without wrapping round, so a search from the last row
 * down finds nothing.
 */
#include "lists/row_search.h"

namespace orvane {

int SearchRows(int count, int selected, int direction, const std::function<bool(int row)>& matches) {
    if (count <= 0)
        return -1;
    if (direction < 0) {
        if (selected < 0)
            return matches(0) ? 0 : -1;
        // Rows are not checked against count here, so selected must not exceed it.
        for (int row = selected - 1; row >= 0; --row)
            if (matches(row))
                return row;
        return -1;
    }
    const int start = direction == 0 || selected < 0 ? 0 : selected + 1;
    for (int row = start; row < count; ++row)
        if (matches(row))
            return row;
    return -1;
}

}  // namespace orvane
