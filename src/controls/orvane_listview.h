// TOrvaneListview: the program's sortable report list. A click on a column header sorts by it
// (a second click on the same column reverses the direction), the header shows the direction,
// and the cells of the sort column are shaded.
#pragma once

#include <QTreeView>

#include <functional>

namespace orvane {

class TOrvaneListview : public QTreeView {
    Q_OBJECT
public:
    explicit TOrvaneListview(QWidget* parent = nullptr);

    int SortColumn() const { return FSortColumn; }
    bool SortAscending() const { return FSortAscending; }
    // Sets the sort without sorting the rows (as loading a stored choice does).
    void SetSort(int column, bool ascending);
    // What a click on the column's header does: reverse or sort by it ascending, then sort.
    void ClickColumn(int column);

    // Sorts lists whose rows the program supplies itself; without it the model sorts.
    std::function<void()> OnSort;
    // The user changed a row's check mark.
    std::function<void(const QModelIndex& row, bool checked)> OnCheckItem;

    // Updates nest: the first begin stops repainting, the last end resumes it.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void setModel(QAbstractItemModel* model) override;

    // The shade of the sort column's cells.
    static QColor SortColumnColor() { return QColor(0xF7, 0xF7, 0xF7); }

signals:
    void ColumnClicked(int column);

private:
    void ShowArrows();
    void Sort();
    int FSortColumn = 0;
    bool FSortAscending = true;
    int FUpdateCount = 0;
};

}  // namespace orvane
