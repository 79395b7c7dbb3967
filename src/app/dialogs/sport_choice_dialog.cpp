/*
 * Lists a fixed set of sports and reports the picked one by the id stored in its row, not by row
 * number or text.
 */
#include "app/dialogs/sport_choice_dialog.h"

#include "model/core/enumerations.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace orvane {

QList<int> TfrmSelectSport::Sports() {
    return {spVolleyball, spSoccer, spHockey, spBasketball, spHandball, spKorfball};
}

TfrmSelectSport::TfrmSelectSport(int currentSport, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Select Sport"));
    lbSports = new QListWidget;
    for (int sport : Sports()) {
        auto* item = new QListWidgetItem(SportText(sport), lbSports);
        item->setData(Qt::UserRole, sport);
        // A currentSport outside the list, such as -1, preselects no row here.
        if (sport == currentSport)
            lbSports->setCurrentItem(item);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lbSports, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbSports);
    layout->addWidget(buttons);
}

// Gives -1 when no row is current. Cancelling does not reset the row, so the caller must check the
// dialog's result before using the id.
int TfrmSelectSport::SelectedSport() const {
    const QListWidgetItem* item = lbSports->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

}  // namespace orvane
