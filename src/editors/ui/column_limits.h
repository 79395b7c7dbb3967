// The edits of the property dialogs hold at most what their column of the tournament file keeps, so
// that the user sees the limit while typing instead of finding the text cut after saving.
#pragma once

#include <QLineEdit>

#include <initializer_list>
#include <utility>

namespace orvane {

class TTableInfo;

// Sets each edit's maximum length to the size of the named column of the table (a column without a
// size leaves the edit as it is).
void LimitToColumns(const TTableInfo& table, std::initializer_list<std::pair<QLineEdit*, const char*>> edits);

}  // namespace orvane
