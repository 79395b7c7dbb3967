/*
 * Shows a check list of fields and previews or exports a list of teams or players with the checked
 * ones. Preview and ExportSpreadsheet both start from SortedRecords() and CheckedFields(), so both
 * work from the same rows and fields. The opener fills PlayerList, sets the load and store
 * functions and calls LoadFields again, because the constructor's own call runs before they can be
 * set. The "Close" button and Escape both go through CloseStoring.
 */
#include "reports/ui/print_people_dialog.h"

#include "archive/program_folder.h"
#include "controls/busy_cursor.h"
#include "controls/window_writes.h"
#include "reports/people_spreadsheet.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane::reports {

TfrmPrintPeople::TfrmPrintPeople(TTournament& tournament, bool teams, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament), FTeams(teams) {
    setObjectName(teams ? QStringLiteral("TfrmPrintTeams") : QStringLiteral("TfrmPrintPlayers"));
    setWindowTitle(teams ? QStringLiteral("Print Teams") : QStringLiteral("Print Players"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select Fields"), this));
    lvFields = new TCheckList(this);
    // Row order is field order. A stored choice names rows by index, so reordering the fields
    // would change what an earlier choice checks.
    for (const TListField& f : teams ? TeamListFields() : PlayerListFields())
        lvFields->AddRow(QString::fromLatin1(f.Field), nullptr, false);
    layout->addWidget(lvFields, 1);
    layout->addWidget(AllNoneButtons(lvFields, this));
    // cbOrder stays null for teams; SortedRecords tests for that.
    if (!teams) {
        cbOrder = new QComboBox(this);
        cbOrder->addItems({QStringLiteral("Name"), QStringLiteral("Club"), QStringLiteral("Country")});
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Order:"), cbOrder);
        layout->addLayout(form);
    }
    auto* row = new QHBoxLayout;
    btnPreview = new QPushButton(QStringLiteral("Preview"), this);
    btnPreview->setDefault(true);
    btnExcel = new QPushButton(QStringLiteral("Excel"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    row->addStretch();
    for (QPushButton* b : {btnPreview, btnExcel, btnClose})
        row->addWidget(b);
    layout->addLayout(row);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmPrintPeople::Preview);
    connect(btnExcel, &QPushButton::clicked, this, &TfrmPrintPeople::ExportSpreadsheet);
    connect(btnClose, &QPushButton::clicked, this, &TfrmPrintPeople::CloseStoring);
    LoadFields();
}

void TfrmPrintPeople::LoadFields() {
    const QString text = FTeams && FLoadFields ? FLoadFields() : QString();
    const std::vector<bool> checked = CheckedFieldsFromText(text, lvFields->count());
    // checked must hold one flag per row, which is why the row count is passed along with the
    // text.
    for (int i = 0; i < lvFields->count(); ++i)
        lvFields->item(i)->setCheckState(checked[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

std::vector<bool> TfrmPrintPeople::CheckedFields() const {
    std::vector<bool> checked;
    for (int i = 0; i < lvFields->count(); ++i)
        checked.push_back(lvFields->IsChecked(i));
    return checked;
}

// Sorts a copy, so PlayerList keeps the order in which the opener filled it. The index of the
// order box is passed on as the sort order, so its entries must stay in step with the values
// SortPeople takes; without the box, ploName is passed.
TPlayerList TfrmPrintPeople::SortedRecords() const {
    TPlayerList sorted;
    for (TPlayer* p : PlayerList)
        sorted.Add(p);
    SortPeople(sorted, FTeams, cbOrder ? cbOrder->currentIndex() : ploName);
    return sorted;
}

void TfrmPrintPeople::Preview() {
    Seams.ShowReport(PeopleListReport(FTournament, SortedRecords(), FTeams, CheckedFields()), this);
}

void TfrmPrintPeople::ExportSpreadsheet() {
    TSpreadsheetHeading heading;
    heading.Title = FTeams ? QStringLiteral("Teams") : QStringLiteral("Players");
    if (FTournament.TournamentInformation)
        heading.TournamentName = FTournament.TournamentInformation->TournamentName();
    heading.ProgramLine = GetApplicationTitle() + QStringLiteral(" - ") + FTournament.Settings.TournamentWebsite;
    const QString proposed = ProposedSpreadsheetName(heading.Title, heading.TournamentName);
    const QString file = Seams.Messages->ChooseSaveFile(
        {.Caption = {}, .Start = proposed, .Filter = QStringLiteral("Excel (*.xlsx)"), .DefaultSuffix = {}},
        this);
    if (file.isEmpty())
        return;
    QString error;
    // The lambda limits the busy cursor to building and writing the table, so it is gone before an
    // error is shown.
    const bool ok = [&] {
        const TBusyCursor busy;
        return WritePeopleSpreadsheet(heading, PeopleListTable(SortedRecords(), FTeams, CheckedFields()), file, &error);
    }();
    if (!ok)
        Seams.Messages->ShowMessage(error, TMessageKind::Error, this);
}

void TfrmPrintPeople::CloseStoring() {
    // The fields chosen are only the next list's default: a file that refuses them is told, and the
    // dialog closes all the same.
    if (FTeams && FStoreFields)
        StoreFromWindow(*this, *Seams.Messages, [this] { FStoreFields(CheckedFieldsText(CheckedFields())); });
    reject();
}

// Without this, QDialog would answer Escape with reject() and the team fields would not be stored.
// Escape with a modifier key is left to QDialog.
void TfrmPrintPeople::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CloseStoring();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace orvane::reports

