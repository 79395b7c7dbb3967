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
    explicit TColumnTableModel(QObject* Parent = nullptr) : QAbstractTableModel(Parent) {}

    const std::vector<TListColumn>& Columns() const { return FColumns; }
    void SetColumns(std::vector<TListColumn> Columns);
    // The column of the id, -1 for none.
    int ColumnOfTag(int Tag) const;
    int TagOfColumn(int Column) const;

    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    // Every row and every column changed: the view reads them again.
    void Refresh();

protected:
    // The alignment of the column's cells, for data()'s TextAlignmentRole.
    QVariant ColumnAlignment(int Column) const;

private:
    std::vector<TListColumn> FColumns;
};

// A column table whose rows are records of its own list, in the list's order.
template <class T> class TRecordTableModel : public TColumnTableModel {
public:
    using TColumnTableModel::TColumnTableModel;
    // The record of the row; none out of range.
    T* Record(int Row) const {
        return Row >= 0 && Row < static_cast<int>(FRows.size()) ? FRows[static_cast<size_t>(Row)] : nullptr;
    }
    // The row of the record, -1 when it is not listed.
    int RowOf(const T* Item) const {
        for (size_t i = 0; i < FRows.size(); ++i)
            if (FRows[i] == Item)
                return static_cast<int>(i);
        return -1;
    }
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override {
        return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
    }

protected:
    std::vector<T*> FRows;
};

// The record of a row of one of the model's typed lists; none out of range.
template <class TList> auto ListRecord(const TList& List, int Row) -> decltype(List.Get(0)) {
    return Row >= 0 && Row < List.Count() ? List.Get(Row) : nullptr;
}
template <class TList, class T> int ListRowOf(const TList& List, const T* Item) {
    for (int i = 0; i < List.Count(); ++i)
        if (List.Get(i) == Item)
            return i;
    return -1;
}

}  // namespace orvane
