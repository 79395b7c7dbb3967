// The edits of the property dialogs hold at most what their column of the tournament file keeps, so
// that the user sees the limit while typing instead of finding the text cut after saving.
#pragma once

#include <QLineEdit>

#include <initializer_list>
#include <utility>

namespace orvane::editors {

// Sets each edit's maximum length to the length of the named column of the table (column_lengths.h),
// or to the smaller limit a dialog sets itself.
void LimitToColumns(const char* table, std::initializer_list<std::pair<QLineEdit*, const char*>> edits);
void LimitToColumn(const char* table, const char* column, QLineEdit* edit, int ownLimit = 0);

}  // namespace orvane::editors
