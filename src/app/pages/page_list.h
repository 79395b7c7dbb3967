// What every list of the main window's pages shares: a TOrvaneListview over a column table model
// with the program's delegate and the columns' widths, the keys and the pop-up menu of the list, and
// the selection by record.
#pragma once

#include "lists/list_column.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QHeaderView;
class QKeyEvent;
class QMenu;

namespace orvane {

class TFlagImages;
class TOrvaneListview;

// Sets the model, the delegate, the selection mode and the widths; a header click sorts through
// sort (column and direction of the view) when it is given.
void SetUpPageList(TOrvaneListview& view, TColumnTableModel& model, const TFlagImages* flags, bool multiSelect,
                   std::function<void(int column, bool ascending)> sort = {});
// The widths of the model's columns (fixed ones cannot be resized), each at least as wide as its
// caption needs.
void ApplyColumnWidths(TOrvaneListview& view);
// The width the header's section needs to show its caption whole (with the sort mark); 0 without one.
int HeaderCaptionWidth(const QHeaderView& header, int column);

// The commands of a list's keys and mouse; any may be empty.
struct TListCommands {
    std::function<void()> Enter;        // Enter, Return and a double-click
    std::function<void()> Delete;       // the Delete key
    std::function<bool(QKeyEvent*)> Key;  // other keys; true when taken
    // The right button over a row: fills the menu (emptied first) before it opens at the cursor.
    std::function<void(QMenu& menu, const QModelIndex& row)> Popup;
};
void ConnectListCommands(TOrvaneListview& view, TListCommands commands);
// Adds the action to a list's pop-up under the caption that pop-up gives it (PopupCaption of the
// action table), or as it is where the pop-up keeps the action's own caption; nullptr: a separator.
void AddPopupAction(QMenu& menu, QAction* action, const QString& popup);

// The selected rows in row order.
std::vector<int> SelectedRows(const TOrvaneListview& view);
// The current row when selected, else the first selected row; -1 for none.
int SelectedRow(const TOrvaneListview& view);
// Selects only that row, makes it current and scrolls it into view; -1 clears the selection.
void SelectOnlyRow(TOrvaneListview& view, int row);

}  // namespace orvane
