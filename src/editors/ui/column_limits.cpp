#include "editors/ui/column_limits.h"

#include "database/column_map.h"

namespace orvane {

void LimitToColumns(const TTableInfo& table, std::initializer_list<std::pair<QLineEdit*, const char*>> edits) {
    for (const auto& [edit, column] : edits) {
        const TColumnInfo* info = table.FindColumn(QLatin1String(column));
        if (edit && info && info->Size > 0)
            edit->setMaxLength(info->Size);
    }
}

}  // namespace orvane
