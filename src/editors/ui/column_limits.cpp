#include "editors/ui/column_limits.h"

#include "model/core/column_lengths.h"

#include <algorithm>

namespace orvane::editors {

void LimitToColumn(const char* table, const char* column, QLineEdit* edit, int ownLimit) {
    const int length = ColumnLength(table, column);
    // A dialog names only the columns listed; one that is not would let its text be cut unseen.
    Q_ASSERT_X(length > 0, "LimitToColumn", column);
    if (edit && length > 0)
        edit->setMaxLength(ownLimit > 0 ? std::min(ownLimit, length) : length);
}

void LimitToColumns(const char* table, std::initializer_list<std::pair<QLineEdit*, const char*>> edits) {
    for (const auto& [edit, column] : edits)
        LimitToColumn(table, column, edit);
}

}  // namespace orvane::editors
