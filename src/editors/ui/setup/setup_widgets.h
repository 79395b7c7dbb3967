// What the set-up dialogs' windows share: a button that is never the default and the day picker run
// for a grid of days.
#pragma once

#include "editors/setup/day_time_grid.h"

#include <QBoxLayout>
#include <QPushButton>

#include <vector>

namespace orvane::editors {

inline QPushButton* SetupButton(QBoxLayout* row, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// "Select Days" over the grid's days with the source row preselected; true with a source chosen.
bool ExecCopyDays(const TDayGrid& grid, int& source, std::vector<bool>& targets, QWidget* parent);

}  // namespace orvane::editors
