#include "lists/list_column.h"

#include <QSize>

namespace orvane {

void TColumnTableModel::SetColumns(std::vector<TListColumn> Columns) {
    beginResetModel();
    FColumns = std::move(Columns);
    endResetModel();
}

int TColumnTableModel::ColumnOfTag(int Tag) const {
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Tag == Tag)
            return static_cast<int>(i);
    return -1;
}

int TColumnTableModel::TagOfColumn(int Column) const {
    if (Column < 0 || Column >= static_cast<int>(FColumns.size()))
        return -1;
    return FColumns[static_cast<size_t>(Column)].Tag;
}

int TColumnTableModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TColumnTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= static_cast<int>(FColumns.size()))
        return QVariant();
    const TListColumn& c = FColumns[static_cast<size_t>(Section)];
    switch (Role) {
    case Qt::DisplayRole: return c.Caption;
    case ColumnIdRole: return c.Tag;
    case FixedWidthRole: return c.Fixed;
    case Qt::SizeHintRole: return QSize(c.Width, 20);
    case Qt::TextAlignmentRole: return QVariant(c.Alignment | Qt::AlignVCenter);
    default: return QVariant();
    }
}

void TColumnTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}

QVariant TColumnTableModel::ColumnAlignment(int Column) const {
    if (Column < 0 || Column >= static_cast<int>(FColumns.size()))
        return QVariant();
    return QVariant(FColumns[static_cast<size_t>(Column)].Alignment | Qt::AlignVCenter);
}

}  // namespace orvane
