// TLVSearchEdit: a search box over a list: while the user types, the first row whose caption
// begins with the text (without regard to case and accents) is selected and brought to the middle
// of the visible rows; Up and Down move through the rows while one is selected.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

class QAbstractItemView;

namespace orvane {

class TLVSearchEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TLVSearchEdit(QWidget* parent = nullptr);

    QAbstractItemView* ListView() const { return FListView; }
    void SetListView(QAbstractItemView* view) { FListView = view; }
    // May replace the row found.
    std::function<void(QModelIndex& found)> OnSearchItem;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Search(const QString& text);
    QModelIndex SelectedRow() const;
    void SelectRow(const QModelIndex& row);
    QPointer<QAbstractItemView> FListView;
};

}  // namespace orvane
