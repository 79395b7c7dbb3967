/*
 * Shows the sheet names in a modal dialog and turns the user's pick into an index into that list.
 * The names are filled in first, then the dialog runs; OK and a double click share one handler,
 * which stores the row before accepting.
 */
#include "exchange/ui/select_sheet_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

TfrmSelectSheet::TfrmSelectSheet(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Select Sheet"));
    auto* layout = new QVBoxLayout(this);
    lvSheet = new QListWidget(this);
    layout->addWidget(lvSheet);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bar->addWidget(btnOK);
    bar->addWidget(btnCancel);
    layout->addLayout(bar);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSelectSheet::Choose);
    connect(lvSheet, &QListWidget::itemDoubleClicked, this, &TfrmSelectSheet::Choose);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectSheet::SetSheets(const QStringList& names) {
    // Clears an earlier choice, so a refilled dialog cannot report a row of the old list.
    Sheet = -1;
    lvSheet->clear();
    lvSheet->addItems(names);
}

void TfrmSelectSheet::Choose() {
    // Without a chosen row the dialog stays open.
    if (lvSheet->currentRow() < 0 || !lvSheet->currentItem()->isSelected())
        return;
    // Rows stand in the order of the names, so the third name gives 2.
    Sheet = lvSheet->currentRow();
    accept();
}

int ChooseWorksheet(const QStringList& names, QWidget* parent) {
    TfrmSelectSheet dialog(parent);
    dialog.SetSheets(names);
    // Cancel and closing the window both give -1.
    return dialog.exec() == QDialog::Accepted ? dialog.Sheet : -1;
}

}  // namespace orvane
