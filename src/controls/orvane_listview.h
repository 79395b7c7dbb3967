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
    explicit TOrvaneListview(QWidget* Parent = nullptr);

    int SortColumn() const { return FSortColumn; }
    bool SortAscending() const { return FSortAscending; }
    // Sets the sort without sorting the rows (as loading a stored choice does).
    void SetSort(int Column, bool Ascending);
    // What a click on the column's header does: reverse or sort by it ascending, then sort.
    void ClickColumn(int Column);

    // Sorts lists whose rows the program supplies itself; without it the model sorts.
    std::function<void()> OnSort;
    // The user changed a row's check mark.
    std::function<void(const QModelIndex& Row, bool Checked)> OnCheckItem;

    // Updates nest: the first begin stops repainting, the last end resumes it.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void setModel(QAbstractItemModel* Model) override;

    // The shade of the sort column's cells.
    static QColor SortColumnColor() { return QColor(0xF7, 0xF7, 0xF7); }

signals:
    void ColumnClicked(int Column);

private:
    void ShowArrows();
    void Sort();
    int FSortColumn = 0;
    bool FSortAscending = true;
    int FUpdateCount = 0;
};

}  // namespace orvane
