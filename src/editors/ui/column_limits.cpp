#include "editors/ui/column_limits.h"

#include "model/core/column_lengths.h"

#include <algorithm>

namespace orvane::editors {

void LimitToColumn(const char* Table, const char* Column, QLineEdit* edit, int ownLimit) {
    const int length = ColumnLength(Table, Column);
    // A dialog names only the columns listed; one that is not would let its text be cut unseen.
    Q_ASSERT_X(length > 0, "LimitToColumn", Column);
    if (edit && length > 0)
        edit->setMaxLength(ownLimit > 0 ? std::min(ownLimit, length) : length);
}

void LimitToColumns(const char* Table, std::initializer_list<std::pair<QLineEdit*, const char*>> edits) {
    for (const auto& [edit, column] : edits)
        LimitToColumn(Table, column, edit);
}

}  // namespace orvane::editors
