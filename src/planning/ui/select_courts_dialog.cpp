/*
 * Offers the tournament's courts as a checkable list and carries the choice through CourtList.
 * Showing the dialog rebuilds the list from CourtList; OK or a double click writes the ticks back
 * and then closes it. Each row holds its court as an item record, so the way back needs no lookup
 * by name.
 */
#include "planning/ui/select_courts_dialog.h"

#include "controls/item_records.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

TfrmSelectCourts::TfrmSelectCourts(TTournament& tournament, QWidget* parent)
    : QDialog(parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmSelectCourts"));
    setWindowTitle(QStringLiteral("Select %1").arg(QStringLiteral("Courts")));
    auto* layout = new QVBoxLayout(this);
    lvCourt = new QListWidget(this);
    lvCourt->setMinimumWidth(220);
    layout->addWidget(lvCourt);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Button1Click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Button1Click reads only the check states, so the double-clicked row counts only if it is
    // ticked.
    connect(lvCourt, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
}

void TfrmSelectCourts::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmSelectCourts::FormShow() {
    // Rows from an earlier show go first; otherwise a dialog shown twice would list each court
    // twice.
    lvCourt->clear();
    for (TCourt* court : FTournament.Courts()) {
        auto* item = new QListWidgetItem(court->FullName(), lvCourt);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(CourtList.Contains(court) ? Qt::Checked : Qt::Unchecked);
        SetItemRecord(item, court);
    }
}

void TfrmSelectCourts::Button1Click() {
    CourtList.Clear();
    for (int i = 0; i < lvCourt->count(); ++i) {
        QListWidgetItem* item = lvCourt->item(i);
        if (item->checkState() == Qt::Checked)
            CourtList.Add(ItemRecord<TCourt>(item));
    }
    accept();
}

}  // namespace orvane
