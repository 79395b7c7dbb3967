#include "controls/orvane_listview.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace orvane {

namespace {

// Paints the sort column's cells on light grey and the others on white before the usual cell.
class TSortShadeDelegate : public QStyledItemDelegate {
public:
    explicit TSortShadeDelegate(TOrvaneListview* View) : QStyledItemDelegate(View), FView(View) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        Painter->fillRect(Option.rect, Index.column() == FView->SortColumn() ? TOrvaneListview::SortColumnColor()
                                                                             : QColor(Qt::white));
        QStyledItemDelegate::paint(Painter, Option, Index);
    }

private:
    TOrvaneListview* FView;
};

}  // namespace

TOrvaneListview::TOrvaneListview(QWidget* Parent) : QTreeView(Parent) {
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

void TOrvaneListview::setModel(QAbstractItemModel* Model) {
    QTreeView::setModel(Model);
    if (!Model)
        return;
    connect(Model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& TopLeft, const QModelIndex& BottomRight, const QList<int>& Roles) {
                if (!OnCheckItem || (!Roles.isEmpty() && !Roles.contains(Qt::CheckStateRole)))
                    return;
                for (int row = TopLeft.row(); row <= BottomRight.row(); ++row) {
                    const QModelIndex index = TopLeft.siblingAtRow(row);
                    const QVariant state = index.data(Qt::CheckStateRole);
                    if (state.isValid())
                        OnCheckItem(index, state.toInt() == Qt::Checked);
                }
            });
    ShowArrows();
}

void TOrvaneListview::SetSort(int Column, bool Ascending) {
    FSortColumn = Column;
    FSortAscending = Ascending;
    ShowArrows();
    viewport()->update();
}

void TOrvaneListview::ClickColumn(int Column) {
    if (Column == FSortColumn)
        FSortAscending = !FSortAscending;
    else {
        FSortColumn = Column;
        FSortAscending = true;
    }
    Sort();
    ShowArrows();
    viewport()->update();
    emit ColumnClicked(Column);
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
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0) {
        setUpdatesEnabled(true);
        ShowArrows();
    }
}

}  // namespace orvane
