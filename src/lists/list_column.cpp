/*
 * Stores the column descriptions of the page lists and translates between a column's position and
 * its tag. SetColumns swaps the whole set inside a model reset, and the header and alignment
 * queries answer from that set, leaving rows and cell contents to subclasses.
 */
#include "lists/list_column.h"

#include <QSize>

namespace orvane {

void TColumnTableModel::SetColumns(std::vector<TListColumn> columns) {
    beginResetModel();
    FColumns = std::move(columns);
    endResetModel();
}

// The first match wins, so a tag has to be unique within a set for TagOfColumn to lead back to it.
int TColumnTableModel::ColumnOfTag(int tag) const {
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Tag == tag)
            return static_cast<int>(i);
    return -1;
}

int TColumnTableModel::TagOfColumn(int column) const {
    if (column < 0 || column >= static_cast<int>(FColumns.size()))
        return -1;
    return FColumns[static_cast<size_t>(column)].Tag;
}

int TColumnTableModel::columnCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and table cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TColumnTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(FColumns.size()))
        return QVariant();
    const TListColumn& c = FColumns[static_cast<size_t>(section)];
    switch (role) {
    case Qt::DisplayRole: return c.Caption;
    case ColumnIdRole: return c.Tag;
    case FixedWidthRole: return c.Fixed;
    case Qt::SizeHintRole: return QSize(c.Width, 20);
    case Qt::TextAlignmentRole: return QVariant(c.Alignment | Qt::AlignVCenter);
    default: return QVariant();
    }
}

void TColumnTableModel::Refresh() {
    // The empty reset also invalidates the persistent indexes and selection held by views.
    beginResetModel();
    endResetModel();
}

QVariant TColumnTableModel::ColumnAlignment(int column) const {
    if (column < 0 || column >= static_cast<int>(FColumns.size()))
        return QVariant();
    return QVariant(FColumns[static_cast<size_t>(column)].Alignment | Qt::AlignVCenter);
}

}  // namespace orvane
