/*
 * Finds a list row from typed text and lets the arrow keys walk the list while the focus stays in
 * the edit. Each text change runs Search, which scans column 0 from the top, offers the result to
 * OnSearchItem and then selects it. keyPressEvent starts from the row the list's own selection
 * model holds, so no position is kept here.
 */
#include "controls/lv_search_edit.h"

#include "base/name_text.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace orvane {

namespace {

// Applied to the typed text and to the captions alike, so both sides compare in the same form.
QString SearchForm(const QString& text) { return RemoveDiacritics(text).toUpper(); }

}  // namespace

TLVSearchEdit::TLVSearchEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TLVSearchEdit::Search);
}

void TLVSearchEdit::Search(const QString& text) {
    if (!FListView || !FListView->model())
        return;
    QAbstractItemModel* model = FListView->model();
    QModelIndex found;
    const QString wanted = SearchForm(text);
    if (!wanted.isEmpty()) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (SearchForm(index.data().toString()).startsWith(wanted)) {
                found = index;
                break;
            }
        }
    }
    // Called even when nothing matched, with an invalid index, so the handler can supply a row,
    // swap it or clear it; the selection below follows its choice.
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
    // selectedRows() counts a row only when all its columns are selected, hence the Rows flag in
    // SelectRow.
    const QModelIndexList rows = FListView->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.front();
}

void TLVSearchEdit::SelectRow(const QModelIndex& row) {
    FListView->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TLVSearchEdit::keyPressEvent(QKeyEvent* event) {
    QModelIndex row = SelectedRow();
    if (!row.isValid()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int count = FListView->model()->rowCount();
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        // Clamped to the list: with 5 rows, Down on row 4 gives min(5, 4) = 4 and Up on row 0
        // gives max(-1, 0) = 0.
        const int next = event->key() == Qt::Key_Down ? std::min(row.row() + 1, count - 1) : std::max(row.row() - 1, 0);
        row = row.siblingAtRow(next);
        SelectRow(row);
        FListView->scrollTo(row);
        event->accept();
        return;
    }
    // Other keys bring the selected row back into view first; if the key then changes the text,
    // Search picks anew.
    SelectRow(row);
    FListView->scrollTo(row);
    QLineEdit::keyPressEvent(event);
}

}  // namespace orvane
