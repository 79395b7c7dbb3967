/*
 * Gives the pages' list views one behaviour. SetUpPageList joins view, model and delegate and
 * applies the column widths again after each model reset; ConnectListCommands adds an event filter
 * that turns keys, double-clicks and right clicks into the caller's functions. The selection
 * helpers speak in row numbers, with -1 for none, which pages translate to and from their records.
 */
#include "app/pages/page_list.h"

#include "shell/action_table.h"

#include "controls/orvane_listview.h"
#include "app/pages/list_delegate.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace orvane {

namespace {

// The keys and the mouse of one list, as an event filter owned by the view.
class TListCommandFilter : public QObject {
public:
    // The view is the filter's parent and deletes it. Two objects are watched because keys reach
    // the view while context menu events reach its viewport.
    TListCommandFilter(TOrvaneListview& view, TListCommands commands)
        : QObject(&view), FView(view), FViewport(view.viewport()), FCommands(std::move(commands)) {
        FView.installEventFilter(this);
        FViewport->installEventFilter(this);
        QObject::connect(&FView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
            if (FCommands.Enter)
                FCommands.Enter();
        });
    }

protected:
    // Returning true keeps the event from the view; a key that no command takes goes on to the
    // view's own handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &FView && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && FCommands.Enter) {
                FCommands.Enter();
                return true;
            }
            // Only a plain Delete counts; with Shift or Ctrl held the key is offered to Key
            // instead.
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && FCommands.Delete) {
                FCommands.Delete();
                return true;
            }
            if (FCommands.Key && FCommands.Key(key))
                return true;
        }
        // The viewport is compared as kept: the view may be going away.
        if (watched == FViewport && event->type() == QEvent::ContextMenu && FCommands.Popup) {
            auto* context = static_cast<QContextMenuEvent*>(event);
            // The event was sent to the viewport, so its position is already in the coordinates
            // indexAt expects.
            const QModelIndex row = FView.indexAt(context->pos());
            // A right click inside a multiple selection keeps it, so the menu works on all its
            // rows; on another row it selects that row alone.
            if (row.isValid() && !FView.selectionModel()->isRowSelected(row.row(), QModelIndex()))
                SelectOnlyRow(FView, row.row());
            QMenu menu(&FView);
            // Also called for a click below the last row, with an invalid index; a menu left empty
            // is not opened.
            FCommands.Popup(menu, row);
            if (!menu.isEmpty())
                menu.exec(context->globalPos());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TOrvaneListview& FView;
    QObject* FViewport;
    TListCommands FCommands;
};

}  // namespace

void SetUpPageList(TOrvaneListview& view, TColumnTableModel& model, const TFlagImages* flags, bool multiSelect,
                   std::function<void(int column, bool ascending)> sort) {
    view.setModel(&model);
    // The view does not take ownership of a delegate, so it is made the parent.
    view.setItemDelegate(new TListDelegate(&view, flags));
    view.setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setAlternatingRowColors(false);
    view.setContextMenuPolicy(Qt::DefaultContextMenu);
    // The column and direction are read when the header is clicked, not now.
    if (sort)
        view.OnSort = [&view, sort] { sort(view.SortColumn(), view.SortAscending()); };
    // Connected after setModel, so the header has handled the reset before the widths are set.
    QObject::connect(&model, &QAbstractItemModel::modelReset, &view, [&view] { ApplyColumnWidths(view); });
    ApplyColumnWidths(view);
}

int HeaderCaptionWidth(const QHeaderView& header, int column) {
    const QString caption = header.model() ? header.model()->headerData(column, Qt::Horizontal).toString() : QString();
    if (caption.isEmpty())
        return 0;
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.section = column;
    option.text = caption;
    option.fontMetrics = header.fontMetrics();
    // The direction does not matter, only the room for the mark; it is counted for each column,
    // sorted or not.
    if (header.isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
}

void ApplyColumnWidths(TOrvaneListview& view) {
    QAbstractItemModel* model = view.model();
    if (!model)
        return;
    QHeaderView* header = view.header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(16);
    for (int c = 0; c < model->columnCount(); ++c) {
        // A width of 0 or none leaves the column as it is. With a hint of 30 and a caption needing
        // 42, a resizable column gets 42 and a fixed one stays at 30. Widths the user dragged
        // return to these at the next model reset.
        QSize hint = model->headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize();
        const bool fixed = model->headerData(c, Qt::Horizontal, FixedWidthRole).toBool();
        header->setSectionResizeMode(c, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        // A column is never narrower than its caption ("No." of a narrow number column).
        if (hint.width() > 0 && !fixed)
            hint.setWidth(std::max(hint.width(), HeaderCaptionWidth(*header, c)));
        if (hint.width() > 0 && (fixed || header->sectionSize(c) != hint.width()))
            header->resizeSection(c, hint.width());
    }
}

// The view owns the filter. A second call adds another one beside the first, and a double-click
// then runs the Enter of both.
void ConnectListCommands(TOrvaneListview& view, TListCommands commands) { new TListCommandFilter(view, std::move(commands)); }

void AddPopupAction(QMenu& menu, QAction* action, const QString& popup) {
    if (!action) {
        menu.addSeparator();
        return;
    }
    // Looked up by object name, so an action without one cannot be given its own caption.
    const char* caption = PopupCaption(popup, action->objectName());
    if (!caption) {
        menu.addAction(action);
        return;
    }
    // The pop-up's own item stands for the action: its state now, its command when chosen.
    QAction* item = menu.addAction(action->icon(), QString::fromLatin1(caption));
    // Copied once, so the menu has to be filled just before it opens; whether the action is
    // enabled is checked again on the click.
    item->setEnabled(action->isEnabled());
    item->setVisible(action->isVisible());
    QObject::connect(item, &QAction::triggered, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
}

std::vector<int> SelectedRows(const TOrvaneListview& view) {
    std::vector<int> rows;
    if (!view.selectionModel())
        return rows;
    for (const QModelIndex& i : view.selectionModel()->selectedRows())
        rows.push_back(i.row());
    // selectedRows gives no promise of row order, so the rows are sorted here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int SelectedRow(const TOrvaneListview& view) {
    if (!view.selectionModel())
        return -1;
    const QModelIndex current = view.currentIndex();
    // The current row need not be selected: with row 5 current and rows 2 and 7 selected, the
    // result is 2.
    if (current.isValid() && view.selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return current.row();
    const std::vector<int> rows = SelectedRows(view);
    return rows.empty() ? -1 : rows.front();
}

void SelectOnlyRow(TOrvaneListview& view, int row) {
    QItemSelectionModel* selection = view.selectionModel();
    if (!selection)
        return;
    if (row < 0 || row >= view.model()->rowCount()) {
        // This leaves the current index in place, which is why SelectedRow checks that the current
        // row is selected.
        selection->clearSelection();
        return;
    }
    const QModelIndex index = view.model()->index(row, 0);
    // Rows selects the whole row; isRowSelected and selectedRows do not count one with only some
    // cells selected.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.scrollTo(index);
}

}  // namespace orvane
