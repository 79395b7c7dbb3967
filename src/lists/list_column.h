// The columns of the page lists and the roles through which their models tell the delegate what to
// draw. Each column carries its column id as header data (ColumnIdRole): drawing and sorting go by
// the id, never by the column's position.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace orvane {

enum TListRole : int {
    ColumnIdRole = Qt::UserRole + 1,  // header data: the column id
    PictureRole,                      // int: the cell's picture number, none when absent
    FlagRole,                         // int: the country picture index drawn before the text
    BoldRole,                         // bool: the text is bold
    MarkRole,                         // bool: the cell is a search mark (lime with black text)
    HighlightRole,                    // int: the row's highlight value, 0 for none
    FixedWidthRole,                   // header data: bool, the column's width is fixed
};

struct TListColumn {
    QString Caption;
    int Width = 64;
    int Tag = 0;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Fixed = false;  // width, minimum and maximum all equal Width
};

// A table model whose columns are a list of TListColumn: header captions, widths (SizeHintRole),
// alignment, the column id and the fixed flag; rows are the subclass's.
class TColumnTableModel : public QAbstractTableModel {
public:
    explicit TColumnTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    const std::vector<TListColumn>& Columns() const { return FColumns; }
    void SetColumns(std::vector<TListColumn> columns);
    // The column of the id, -1 for none.
    int ColumnOfTag(int tag) const;
    int TagOfColumn(int column) const;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Every row and every column changed: the view reads them again.
    void Refresh();

protected:
    // The alignment of the column's cells, for data()'s TextAlignmentRole.
    QVariant ColumnAlignment(int column) const;

private:
    std::vector<TListColumn> FColumns;
};

// A column table whose rows are records of its own list, in the list's order.
template <class T> class TRecordTableModel : public TColumnTableModel {
public:
    using TColumnTableModel::TColumnTableModel;
    // The record of the row; none out of range.
    T* Record(int row) const {
        return row >= 0 && row < static_cast<int>(FRows.size()) ? FRows[static_cast<size_t>(row)] : nullptr;
    }
    // The row of the record, -1 when it is not listed.
    int RowOf(const T* item) const {
        for (size_t i = 0; i < FRows.size(); ++i)
            if (FRows[i] == item)
                return static_cast<int>(i);
        return -1;
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(FRows.size());
    }

protected:
    std::vector<T*> FRows;
};

// The record of a row of one of the model's typed lists; none out of range.
template <class TList> auto ListRecord(const TList& list, int row) -> decltype(list.Get(0)) {
    return row >= 0 && row < list.Count() ? list.Get(row) : nullptr;
}
template <class TList, class T> int ListRowOf(const TList& list, const T* item) {
    for (int i = 0; i < list.Count(); ++i)
        if (list.Get(i) == item)
            return i;
    return -1;
}

}  // namespace orvane
