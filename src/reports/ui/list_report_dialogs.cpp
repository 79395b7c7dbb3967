/*
 * Lets the user pick events, draws or teams and turns the choice into a list report. The
 * constructors fill a list whose rows carry the tournament's own objects; a button then reads the
 * chosen records back, builds the document and passes it to Seams.ShowReport. Most of the dialogs
 * share a base that supplies the check list and a button row, while the one for matches per event
 * uses a plain list with a single current row. The tournament must outlive the dialogs, which keep
 * references to it.
 */
#include "reports/ui/list_report_dialogs.h"

#include "controls/item_records.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane::reports {

TCheckListDialog::TCheckListDialog(const QString& objectName, const QString& caption, QWidget* parent,
                                   TMessageSink& messages)
    : QDialog(parent), Seams(messages) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // The check list is item 0 of this layout and the button row item 1. Derived dialogs insert
    // their extras by index, so a change of this order shifts them all.
    FLayout = new QVBoxLayout(this);
    List = new TCheckList(this);
    FLayout->addWidget(List, 1);
    FButtons = new QHBoxLayout;
    FButtons->addStretch();
    FLayout->addLayout(FButtons);
}

// Buttons stand at the right, after the stretch, in the order of the calls. The action is tied to
// the dialog as context object, so it cannot run once the dialog is gone.
QPushButton* TCheckListDialog::AddButton(const QString& caption, std::function<void()> action) {
    auto* button = new QPushButton(caption, this);
    FButtons->addWidget(button);
    connect(button, &QPushButton::clicked, this, std::move(action));
    return button;
}

TfrmPrintEntries::TfrmPrintEntries(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : TCheckListDialog(QStringLiteral("TfrmPrintEntries"), QStringLiteral("Select Events"), parent, messages),
      FTournament(tournament) {
    for (TEvent* e : tournament.Events())
        List->AddRow(e->FullName(), e, false);
    AddButton(QStringLiteral("OK"), [this] { Ok(); })->setDefault(true);
    AddButton(QStringLiteral("Cancel"), [this] { reject(); });
}

void TfrmPrintEntries::Ok() {
    TEntryList rows;
    GatherEntries(List->CheckedRecords<TEvent>(), rows);
    // The gathered entries decide, not the ticks: checked events that yield no entries open no
    // report either. The dialog is not closed in either case.
    if (!rows.IsEmpty())
        Seams.ShowReport(EntriesReport(FTournament, rows), this);
}

TfrmPrintRoster::TfrmPrintRoster(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : TCheckListDialog(QStringLiteral("TfrmPrintRoster"), QStringLiteral("Print Draw Roster"), parent,
                       messages),
      FTournament(tournament) {
    for (TEvent* e : tournament.Events())
        for (TDraw* d : e->Draws())
            List->AddRow(d->DrawName(), d, false);
    // Index 1 places the buttons between the check list and the OK row.
    FLayout->insertWidget(1, AllNoneButtons(List, this));
    AddButton(QStringLiteral("OK"), [this] { Ok(); })->setDefault(true);
    AddButton(QStringLiteral("Cancel"), [this] { reject(); });
}

void TfrmPrintRoster::Ok() {
    TMatchList rows;
    GatherRosterPositions(List->CheckedRecords<TDraw>(), rows);
    // With no positions gathered the dialog stays open, so the user can check other draws.
    if (rows.IsEmpty())
        return;
    Seams.ShowReport(DrawRosterReport(FTournament, rows), this);
    accept();
}

TfrmPrintFinalPositions::TfrmPrintFinalPositions(TTournament& tournament, QWidget* parent,
                                                 TMessageSink& messages)
    : TCheckListDialog(QStringLiteral("TfrmPrintFinalPositions"), QStringLiteral("Print Final Positions"),
                       parent, messages),
      FTournament(tournament) {
    for (TEvent* e : tournament.Events())
        List->AddRow(e->FullName(), e, true);
    FLayout->insertWidget(1, AllNoneButtons(List, this));
    AddButton(QStringLiteral("Preview"), [this] { Seams.ShowReport(Report(), this); })->setDefault(true);
    // FPrint is looked up at the click, so the opener may set it after construction; while it is
    // empty the button does nothing.
    AddButton(QStringLiteral("Print"), [this] {
        if (FPrint)
            FPrint(Report());
    });
    AddButton(QStringLiteral("Close"), [this] { reject(); });
}

// Built anew on each call from the current ticks, so Preview and Print both follow changes made
// between clicks.
TReportDocument TfrmPrintFinalPositions::Report() const {
    return FinalPositionsReport(FTournament, List->CheckedRecords<TEvent>());
}

TfrmMatchesPerEvent::TfrmMatchesPerEvent(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmMatchesPerEvent"));
    setWindowTitle(QStringLiteral("Matches Per Event"));
    auto* layout = new QVBoxLayout(this);
    lvEvent = new QListWidget(this);
    for (TEvent* e : tournament.Events()) {
        auto* item = new QListWidgetItem(e->FullName(), lvEvent);
        SetItemRecord(item, e);
    }
    // Preselecting the first event lets OK work at once. A list without events has no current row,
    // and PreviewSelected then returns false.
    if (lvEvent->count() > 0)
        lvEvent->setCurrentRow(0);
    layout->addWidget(lvEvent, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    // Both OK and the accept() of the base class end up in the override below, which previews
    // first.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmMatchesPerEvent::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmMatchesPerEvent::reject);
    // A double-click only previews; unlike OK it leaves the dialog open.
    connect(lvEvent, &QListWidget::itemDoubleClicked, this, [this] { PreviewSelected(); });
}

bool TfrmMatchesPerEvent::PreviewSelected() {
    QListWidgetItem* item = lvEvent->currentItem();
    if (!item)
        return false;
    Seams.ShowReport(
        MatchesPerEventReport(FTournament, ItemRecord<TEvent>(item)), this);
    return true;
}

// Closes only after a preview was shown, so OK without a selected event keeps the dialog open.
void TfrmMatchesPerEvent::accept() {
    if (PreviewSelected())
        QDialog::accept();
}

TfrmPlayerMatchesAll::TfrmPlayerMatchesAll(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : TCheckListDialog(QStringLiteral("TfrmPlayerMatchesAll"), QStringLiteral("Team Matches"), parent,
                       messages),
      FTournament(tournament) {
    for (TPlayer* team : tournament.Teams())
        List->AddRow(team->LFName(), team, false);
    // Sorting moves whole items, so each name keeps its team record and check state.
    List->sortItems();
    auto* find = new QFormLayout;
    edtFind = new QLineEdit(this);
    find->addRow(QStringLiteral("Find:"), edtFind);
    // The find row goes in at 0 and pushes the check list to 1; the All/None buttons then take 2
    // and the check box 3, with the OK row last. The insertions depend on being made in this
    // order.
    FLayout->insertLayout(0, find);
    FLayout->insertWidget(2, AllNoneButtons(List, this));
    chkPagePerTeam = new QCheckBox(QStringLiteral("1 page per team"), this);
    FLayout->insertWidget(3, chkPagePerTeam);
    // textEdited reports typing only, so text set by code does not move the selection.
    connect(edtFind, &QLineEdit::textEdited, this, &TfrmPlayerMatchesAll::Find);
    AddButton(QStringLiteral("OK"), [this] { Ok(); })->setDefault(true);
    AddButton(QStringLiteral("Cancel"), [this] { reject(); });
}

void TfrmPlayerMatchesAll::Find(const QString& text) {
    if (text.isEmpty())
        return;
    // From the row after the current one, round to the start.
    const int start = std::max(0, List->currentRow());
    // Tests each row once, starting with the current row itself, so a match stays selected while
    // the user types more of its name. With 5 rows and row 3 current the order is 3, 4, 0, 1, 2.
    // Without a match the selection stays, and no check mark is touched.
    for (int k = 0; k < List->count(); ++k) {
        const int row = (start + k) % List->count();
        if (List->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            List->setCurrentRow(row);
            List->scrollToItem(List->item(row));
            return;
        }
    }
}

void TfrmPlayerMatchesAll::Ok() {
    const std::vector<TPlayer*> teams = List->CheckedRecords<TPlayer>();
    // Nothing checked means no report, and the dialog stays open.
    if (teams.empty())
        return;
    Seams.ShowReport(TeamMatchesReport(FTournament, teams, chkPagePerTeam->isChecked()), this);
    accept();
}

}  // namespace orvane::reports
