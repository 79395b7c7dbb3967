/*
 * Shows rows with a sort column that header clicks choose, and repaints arrow and shading to
 * match. FSortColumn and FSortAscending are the shared state: ClickColumn changes them and sorts,
 * SetSort only changes them, and the delegate reads the column for each cell it paints. The rows
 * are ordered by OnSort when it is set, otherwise by the model.
 */
#include "controls/orvane_listview.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace orvane {

namespace {

// Paints the sort column's cells on light grey and the others on white before the usual cell.
class TSortShadeDelegate : public QStyledItemDelegate {
public:
    // The view is also the delegate's parent and deletes it, so FView stays valid for the
    // delegate's life.
    explicit TSortShadeDelegate(TOrvaneListview* view) : QStyledItemDelegate(view), FView(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->fillRect(option.rect, index.column() == FView->SortColumn() ? TOrvaneListview::SortColumnColor()
                                                                             : QColor(Qt::white));
        // The usual cell is drawn after the fill, so that text and selection lie on top of the
        // shade.
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TOrvaneListview* FView;
};

}  // namespace

TOrvaneListview::TOrvaneListview(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(new TSortShadeDelegate(this));
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    connect(header(), &QHeaderView::sectionClicked, this, &TOrvaneListview::ClickColumn);
    ShowArrows();
}

void TOrvaneListview::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                // An empty role list means in Qt that any role may have changed, so it is let
                // through like a check state change.
                if (!OnCheckItem || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    const QModelIndex index = topLeft.siblingAtRow(row);
                    const QVariant state = index.data(Qt::CheckStateRole);
                    // Cells without a check box return an invalid state and are passed over. A
                    // partly checked cell is reported as not checked.
                    if (state.isValid())
                        OnCheckItem(index, state.toInt() == Qt::Checked);
                }
            });
    ShowArrows();
}

void TOrvaneListview::SetSort(int column, bool ascending) {
    FSortColumn = column;
    FSortAscending = ascending;
    ShowArrows();
    viewport()->update();
}

void TOrvaneListview::ClickColumn(int column) {
    // From column 0 ascending, a click on 0 gives 0 descending; a click on 2 then gives 2
    // ascending.
    if (column == FSortColumn)
        FSortAscending = !FSortAscending;
    else {
        FSortColumn = column;
        FSortAscending = true;
    }
    // The new column and direction must be set before this, since OnSort takes no arguments and
    // can only ask the view for them. ColumnClicked goes out last, when the rows are already
    // sorted.
    Sort();
    ShowArrows();
    viewport()->update();
    emit ColumnClicked(column);
}

void TOrvaneListview::Sort() {
    if (OnSort)
        OnSort();
    else if (model())
        model()->sort(FSortColumn, FSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TOrvaneListview::ShowArrows() {
    // The header's own sorting stays off: the clicks go through ClickColumn.
    header()->blockSignals(true);
    header()->setSortIndicator(FSortColumn, FSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    header()->blockSignals(false);
}

void TOrvaneListview::BeginUpdate() {
    if (FUpdateCount++ == 0)
        setUpdatesEnabled(false);
}

void TOrvaneListview::EndUpdate() {
    // An end without a begin is ignored, so the count cannot drop below zero.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0) {
        setUpdatesEnabled(true);
        ShowArrows();
    }
}

}  // namespace orvane
