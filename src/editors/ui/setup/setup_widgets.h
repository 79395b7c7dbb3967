// What the set-up dialogs' windows share: a button that is never the default, the record a list row
// carries, and the day picker run for a grid of days.
#pragma once

#include "editors/setup/day_time_grid.h"

#include <QBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <vector>

namespace orvane::editors {

inline QPushButton* SetupButton(QBoxLayout* row, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

template <class T> T* RowRecord(const QTreeWidgetItem* item) {
    return item ? static_cast<T*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}
template <class T> T* RowRecord(const QListWidgetItem* item) {
    return item ? static_cast<T*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// "Select Days" over the grid's days with the source row preselected; true with a source chosen.
bool ExecCopyDays(const TDayGrid& grid, int& source, std::vector<bool>& targets, QWidget* parent);

}  // namespace orvane::editors
