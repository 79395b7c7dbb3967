/*
 * Prints match cards two or four to a page, either for matches picked in a separate selection
 * dialog or for the open matches of one draw. In the first case exec() runs the selection before
 * showing the layout choice, and accept() prints the stored MatchList; in the second, accept()
 * gathers the matches from the selected row. Both pass the finished document to Seams.ShowReport
 * before closing.
 */
#include "reports/ui/match_card_dialogs.h"

#include "controls/item_records.h"
#include "reports/ui/select_matches_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvane::reports {

namespace {

// The pointers are taken by reference so that each dialog's own members receive the new buttons.
// Radio buttons with the same parent exclude each other, so checking one clears the other.
void AddLayoutChoice(QWidget* dialog, QVBoxLayout* layout, QRadioButton*& two, QRadioButton*& four) {
    two = new QRadioButton(QStringLiteral("2 per page"), dialog);
    four = new QRadioButton(QStringLiteral("4 per page"), dialog);
    four->setChecked(true);
    layout->addWidget(two);
    layout->addWidget(four);
}

QDialogButtonBox* OkCancel(QDialog* dialog, QVBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    // accept is virtual, so although the connection names QDialog, OK runs the dialog's own
    // override and with it the printing.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

TfrmMatchCards::TfrmMatchCards(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmMatchCards"));
    setWindowTitle(QStringLiteral("Match Cards"));
    auto* layout = new QVBoxLayout(this);
    AddLayoutChoice(this, layout, rbTwo, rbFour);
    OkCancel(this, layout);
    // Default selection step, held in a replaceable function. It returns false on Cancel and
    // leaves the list untouched; on OK it copies the chosen matches out before the local dialog is
    // destroyed.
    FSelectMatches = [this](TMatchList& matches) {
        TfrmSelectMatches select(FTournament, this, *Seams.Messages);
        // Hands on this dialog's seams, so the selection dialog uses the same ones.
        select.Seams = Seams;
        if (select.exec() != QDialog::Accepted)
            return false;
        for (TMatch* m : select.MatchList)
            matches.Add(m);
        return true;
    };
}

TMatchCardLayout TfrmMatchCards::Layout() const {
    return rbTwo->isChecked() ? TMatchCardLayout::TwoPerPage : TMatchCardLayout::FourPerPage;
}

int TfrmMatchCards::exec() {
    // Emptied first because the selection step adds to the list; a second exec() would otherwise
    // print the earlier matches again.
    MatchList.Clear();
    // Cancelling the selection returns Rejected without this dialog ever appearing.
    if (!FSelectMatches(MatchList))
        return QDialog::Rejected;
    return QDialog::exec();
}

// Relies on exec() having filled MatchList; showing the dialog another way would skip the
// selection.
void TfrmMatchCards::accept() {
    Seams.ShowReport(MatchCardsReport(FTournament, MatchList, Layout()), this);
    QDialog::accept();
}

TfrmMatchCardsPerDraw::TfrmMatchCardsPerDraw(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmMatchCardsPerDraw"));
    setWindowTitle(QStringLiteral("Match Cards"));
    auto* layout = new QVBoxLayout(this);
    lvDraw = new QListWidget(this);
    for (TEvent* event : tournament.Events())
        for (TDraw* draw : event->Draws()) {
            auto* item = new QListWidgetItem(draw->DrawName(), lvDraw);
            SetItemRecord(item, draw);
        }
    // The first draw is preselected, so OK has a draw to work on unless the list is empty.
    if (lvDraw->count() > 0)
        lvDraw->setCurrentRow(0);
    layout->addWidget(lvDraw, 1);
    AddLayoutChoice(this, layout, rbTwo, rbFour);
    OkCancel(this, layout);
}

void TfrmMatchCardsPerDraw::accept() {
    QListWidgetItem* item = lvDraw->currentItem();
    // Without a selected draw OK does nothing and the dialog stays open.
    if (!item)
        return;
    TMatchList matches;
    GatherOpenDrawMatches(ItemRecord<TDraw>(item), matches);
    Seams.ShowReport(MatchCardsReport(FTournament, matches,
                                      rbTwo->isChecked() ? TMatchCardLayout::TwoPerPage : TMatchCardLayout::FourPerPage),
                     this);
    QDialog::accept();
}

}  // namespace orvane::reports
