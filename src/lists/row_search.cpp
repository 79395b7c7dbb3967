#include "lists/row_search.h"

namespace orvane {

int SearchRows(int Count, int Selected, int Direction, const std::function<bool(int Row)>& Matches) {
    if (Count <= 0)
        return -1;
    if (Direction < 0) {
        if (Selected < 0)
            return Matches(0) ? 0 : -1;
        for (int row = Selected - 1; row >= 0; --row)
            if (Matches(row))
                return row;
        return -1;
    }
    const int start = Direction == 0 || Selected < 0 ? 0 : Selected + 1;
    for (int row = start; row < Count; ++row)
        if (Matches(row))
            return row;
    return -1;
}

}  // namespace orvane
