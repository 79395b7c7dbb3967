#include "controls/lv_search_edit.h"

#include "model/reference/name_text.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace orvane {

namespace {

QString SearchForm(const QString& Text) { return RemoveDiacritics(Text).toUpper(); }

}  // namespace

TLVSearchEdit::TLVSearchEdit(QWidget* Parent) : QLineEdit(Parent) {
    connect(this, &QLineEdit::textChanged, this, &TLVSearchEdit::Search);
}

void TLVSearchEdit::Search(const QString& Text) {
    if (!FListView || !FListView->model())
        return;
    QAbstractItemModel* model = FListView->model();
    QModelIndex found;
    const QString wanted = SearchForm(Text);
    if (!wanted.isEmpty()) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (SearchForm(index.data().toString()).startsWith(wanted)) {
                found = index;
                break;
            }
        }
    }
    if (OnSearchItem)
        OnSearchItem(found);
    FListView->selectionModel()->clearSelection();
    if (found.isValid()) {
        SelectRow(found);
        FListView->scrollTo(found, QAbstractItemView::PositionAtCenter);
    }
}

QModelIndex TLVSearchEdit::SelectedRow() const {
    if (!FListView || !FListView->selectionModel())
        return QModelIndex();
    const QModelIndexList rows = FListView->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.front();
}

void TLVSearchEdit::SelectRow(const QModelIndex& Row) {
    FListView->selectionModel()->setCurrentIndex(
        Row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TLVSearchEdit::keyPressEvent(QKeyEvent* Event) {
    QModelIndex row = SelectedRow();
    if (!row.isValid()) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    const int count = FListView->model()->rowCount();
    if (Event->key() == Qt::Key_Down || Event->key() == Qt::Key_Up) {
        const int next = Event->key() == Qt::Key_Down ? std::min(row.row() + 1, count - 1) : std::max(row.row() - 1, 0);
        row = row.siblingAtRow(next);
        SelectRow(row);
        FListView->scrollTo(row);
        Event->accept();
        return;
    }
    SelectRow(row);
    FListView->scrollTo(row);
    QLineEdit::keyPressEvent(Event);
}

}  // namespace orvane
