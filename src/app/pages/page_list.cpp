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

namespace orvane {

namespace {

// The keys and the mouse of one list, as an event filter owned by the view.
class TListCommandFilter : public QObject {
public:
    TListCommandFilter(TOrvaneListview& View, TListCommands Commands)
        : QObject(&View), FView(View), FViewport(View.viewport()), FCommands(std::move(Commands)) {
        FView.installEventFilter(this);
        FViewport->installEventFilter(this);
        QObject::connect(&FView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
            if (FCommands.Enter)
                FCommands.Enter();
        });
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == &FView && Event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(Event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && FCommands.Enter) {
                FCommands.Enter();
                return true;
            }
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && FCommands.Delete) {
                FCommands.Delete();
                return true;
            }
            if (FCommands.Key && FCommands.Key(key))
                return true;
        }
        // The viewport is compared as kept: the view may be going away.
        if (Watched == FViewport && Event->type() == QEvent::ContextMenu && FCommands.Popup) {
            auto* context = static_cast<QContextMenuEvent*>(Event);
            const QModelIndex row = FView.indexAt(context->pos());
            if (row.isValid() && !FView.selectionModel()->isRowSelected(row.row(), QModelIndex()))
                SelectOnlyRow(FView, row.row());
            QMenu menu(&FView);
            FCommands.Popup(menu, row);
            if (!menu.isEmpty())
                menu.exec(context->globalPos());
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TOrvaneListview& FView;
    QObject* FViewport;
    TListCommands FCommands;
};

}  // namespace

void SetUpPageList(TOrvaneListview& View, TColumnTableModel& Model, const TFlagImages* Flags, bool MultiSelect,
                   std::function<void(int Column, bool Ascending)> Sort) {
    View.setModel(&Model);
    View.setItemDelegate(new TListDelegate(&View, Flags));
    View.setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    View.setEditTriggers(QAbstractItemView::NoEditTriggers);
    View.setAlternatingRowColors(false);
    View.setContextMenuPolicy(Qt::DefaultContextMenu);
    if (Sort)
        View.OnSort = [&View, Sort] { Sort(View.SortColumn(), View.SortAscending()); };
    QObject::connect(&Model, &QAbstractItemModel::modelReset, &View, [&View] { ApplyColumnWidths(View); });
    ApplyColumnWidths(View);
}

void ApplyColumnWidths(TOrvaneListview& View) {
    QAbstractItemModel* model = View.model();
    if (!model)
        return;
    QHeaderView* header = View.header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(16);
    for (int c = 0; c < model->columnCount(); ++c) {
        const QSize hint = model->headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize();
        const bool fixed = model->headerData(c, Qt::Horizontal, FixedWidthRole).toBool();
        header->setSectionResizeMode(c, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        if (hint.width() > 0 && (fixed || header->sectionSize(c) != hint.width()))
            header->resizeSection(c, hint.width());
    }
}

void ConnectListCommands(TOrvaneListview& View, TListCommands Commands) { new TListCommandFilter(View, std::move(Commands)); }

void AddPopupAction(QMenu& Menu, QAction* Action, const QString& Popup) {
    if (!Action) {
        Menu.addSeparator();
        return;
    }
    const char* caption = PopupCaption(Popup, Action->objectName());
    if (!caption) {
        Menu.addAction(Action);
        return;
    }
    // The pop-up's own item stands for the action: its state now, its command when chosen.
    QAction* item = Menu.addAction(Action->icon(), QString::fromLatin1(caption));
    item->setEnabled(Action->isEnabled());
    item->setVisible(Action->isVisible());
    QObject::connect(item, &QAction::triggered, Action, [Action] {
        if (Action->isEnabled())
            Action->trigger();
    });
}

std::vector<int> SelectedRows(const TOrvaneListview& View) {
    std::vector<int> rows;
    if (!View.selectionModel())
        return rows;
    for (const QModelIndex& i : View.selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int SelectedRow(const TOrvaneListview& View) {
    if (!View.selectionModel())
        return -1;
    const QModelIndex current = View.currentIndex();
    if (current.isValid() && View.selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return current.row();
    const std::vector<int> rows = SelectedRows(View);
    return rows.empty() ? -1 : rows.front();
}

void SelectOnlyRow(TOrvaneListview& View, int Row) {
    QItemSelectionModel* selection = View.selectionModel();
    if (!selection)
        return;
    if (Row < 0 || Row >= View.model()->rowCount()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = View.model()->index(Row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    View.scrollTo(index);
}

}  // namespace orvane
