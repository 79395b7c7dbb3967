/*
 * Gathers matches by days, times, locations and events and keeps the resulting list up to date
 * while the user changes the choices. Check lists and valid time edits lead to Rebuild(), which
 * runs Selection() through SelectMatches and refreshes MatchList, the count and the OK button. The
 * order is applied at the end, in accept(), which also saves the values the caller reads after the
 * dialog has closed. ReportMatchesPerDay runs the dialog and shows the report.
 */
#include "reports/ui/select_matches_dialog.h"

#include "controls/busy_cursor.h"
#include "model/reference/date_display.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane::reports {

namespace {

// The page is made without a parent; addTab takes it over, and its layout moves the list and the
// extra widget into it. extra may be null, and done is handed on to the buttons.
QWidget* ListPage(TCheckList* list, QWidget* extra, std::function<void()> done) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(list, 1);
    layout->addWidget(AllNoneButtons(list, page, std::move(done)));
    if (extra)
        layout->addWidget(extra);
    return page;
}

}  // namespace

TfrmSelectMatches::TfrmSelectMatches(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmSelectMatches"));
    setWindowTitle(QStringLiteral("Select Matches"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs, 1);

    lvDay = new TCheckList(this);
    for (TTournamentDay* day : tournament.TournamentDays())
        lvDay->AddRow(DayDateText(day->Date()), day, false);
    auto* times = new QWidget(this);
    auto* timeRow = new QHBoxLayout(times);
    timeRow->setContentsMargins(0, 0, 0, 0);
    Time1 = new QLineEdit(QStringLiteral("08:00"), times);
    Time2 = new QLineEdit(QStringLiteral("23:59"), times);
    for (QLineEdit* e : {Time1, Time2}) {
        e->setInputMask(QStringLiteral("90:00;_"));
        e->setMaximumWidth(70);
    }
    timeRow->addWidget(new QLabel(QStringLiteral("Time :"), times));
    timeRow->addWidget(Time1);
    timeRow->addWidget(new QLabel(QStringLiteral("to"), times));
    timeRow->addWidget(Time2);
    timeRow->addStretch();
    tabs->addTab(ListPage(lvDay, times, [this] { Rebuild(); }), QStringLiteral("Days"));

    lvLocation = new TCheckList(this);
    // The null record marks this row: Selection() reports it through NoLocationUnchecked instead
    // of adding a location to the set.
    lvLocation->AddRow(QStringLiteral("<None>"), nullptr, true);
    for (TLocation* l : tournament.Locations())
        lvLocation->AddRow(l->Name(), l, true);
    tabs->addTab(ListPage(lvLocation, nullptr, [this] { Rebuild(); }), QStringLiteral("Locations"));

    lvEvent = new TCheckList(this);
    for (TEvent* e : tournament.Events())
        lvEvent->AddRow(e->FullName(), e, true);
    tabs->addTab(ListPage(lvEvent, nullptr, [this] { Rebuild(); }), QStringLiteral("Events"));

    auto* form = new QFormLayout;
    cbOrder = new QComboBox(this);
    cbOrder->addItems({QStringLiteral("Time"), QStringLiteral("Location"), QStringLiteral("Event")});
    form->addRow(QStringLiteral("Order:"), cbOrder);
    chkNewPage = new QCheckBox(this);
    chkNewPage->setChecked(true);
    form->addRow(chkNewPage);
    lblCount = new QLabel(this);
    form->addRow(lblCount);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSelectMatches::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmSelectMatches::reject);
    // Connected after the lists are filled, so adding rows does not start a selection per row. By
    // now the label and button that Rebuild() updates exist too.
    for (TCheckList* list : {lvDay, lvLocation, lvEvent})
        connect(list, &QListWidget::itemChanged, this, [this] { Rebuild(); });
    // textEdited is sent for the user's typing and not for setText, so times set by code do not
    // start a selection.
    for (QLineEdit* e : {Time1, Time2})
        connect(e, &QLineEdit::textEdited, this, [this, e] { TimeEdited(e); });
    connect(cbOrder, &QComboBox::currentIndexChanged, this, &TfrmSelectMatches::OrderChanged);
    // The combo box was filled before the connection was made, so the check box gets its first
    // text from this call.
    OrderChanged();
    // The first day from today on is in view.
    const double today = TDateTime::FromQDate(QDate::currentDate()).Value;
    // Goes through the rows in order and stops at the first that fits: with rows for the 4th, 5th
    // and 6th and today the 5th, row 1 becomes current. When the listed days are all past, the
    // view stays as it is.
    for (int i = 0; i < lvDay->count(); ++i)
        if (static_cast<TTournamentDay*>(lvDay->Record(i))->Date().Value >= today) {
            lvDay->setCurrentRow(i);
            lvDay->scrollToItem(lvDay->item(i));
            break;
        }
    Rebuild();
}

// Days are collected by their checked rows, locations and events by their unchecked ones. The
// times go along as text, and SelectMatches tells which one is not valid.
TMatchSelection TfrmSelectMatches::Selection() const {
    TMatchSelection s;
    s.CheckedDays = lvDay->CheckedRecords<TTournamentDay>();
    s.Time1 = Time1->text();
    s.Time2 = Time2->text();
    for (int i = 0; i < lvLocation->count(); ++i)
        if (!lvLocation->IsChecked(i)) {
            if (TLocation* l = static_cast<TLocation*>(lvLocation->Record(i)))
                s.UncheckedLocations.insert(l);
            else
                s.NoLocationUnchecked = true;
        }
    for (int i = 0; i < lvEvent->count(); ++i)
        if (!lvEvent->IsChecked(i))
            s.UncheckedEvents.insert(static_cast<TEvent*>(lvEvent->Record(i)));
    s.SortOrder = cbOrder->currentIndex();
    s.NewPage = chkNewPage->isChecked();
    return s;
}

void TfrmSelectMatches::Rebuild() {
    // The lambda ends the busy cursor's scope before a message can appear. Count and button are
    // updated first, so they already match MatchList while the message is open.
    const TSelectionError error = [this] {
        const TBusyCursor busy;
        return SelectMatches(FTournament, Selection(), MatchList);
    }();
    lblCount->setText(QString::number(MatchList.Count()));
    btnOK->setEnabled(MatchList.Count() > 0);
    if (error != TSelectionError::None) {
        QLineEdit* edit = error == TSelectionError::Time1 ? Time1 : Time2;
        Seams.Messages->ShowMessage(InvalidTimeMessage(), TMessageKind::Error, this);
        edit->setFocus();
    }
}

void TfrmSelectMatches::TimeEdited(QLineEdit* edit) {
    double value = 0;
    const bool valid = ParseSelectionTime(edit->text(), value);
    // A time that does not parse turns red and starts no selection, so typing one digit after
    // another brings up no message from Rebuild(). Until it parses, MatchList keeps its earlier
    // content.
    edit->setStyleSheet(valid ? QString() : QStringLiteral("color: red"));
    if (valid)
        Rebuild();
}

void TfrmSelectMatches::OrderChanged() {
    // The entries follow the rows of cbOrder, where order by time is grouped by day: row 1 gives
    // "New page for every Location". The clamp turns -1, a combo box without a choice, into 0.
    static const char* const groups[] = {"Day", "Location", "Event"};
    chkNewPage->setText(QStringLiteral("New page for every ") + QString::fromLatin1(groups[std::clamp(cbOrder->currentIndex(), 0, 2)]));
}

void TfrmSelectMatches::accept() {
    if (MatchList.IsEmpty()) {
        Seams.Messages->ShowMessage(NoMatchesSelectedMessage(), TMessageKind::Information, this);
        return;
    }
    // Copied to members so that the caller can read them after exec(). Sorting is needed here
    // because a change of order updates the check box text but does not run Rebuild().
    NewPage = chkNewPage->isChecked();
    SortOrder = cbOrder->currentIndex();
    SortSelection(MatchList, SortOrder);
    QDialog::accept();
}

// Empties the list so that a cancelled dialog leaves no matches behind for its caller.
void TfrmSelectMatches::reject() {
    MatchList.Clear();
    QDialog::reject();
}

void ReportMatchesPerDay(TTournament& tournament, QWidget* parent, const TReportDialogSeams& seams) {
    // The constructor already runs Rebuild(), which may show a message, so the sink is passed in
    // and must not be null; the remaining seams are assigned afterwards.
    TfrmSelectMatches dialog(tournament, parent, *seams.Messages);
    dialog.Seams = seams;
    if (dialog.exec() != QDialog::Accepted)
        return;
    seams.ShowReport(MatchesPerDayReport(tournament, dialog.MatchList, dialog.SortOrder, dialog.NewPage), parent);
}

}  // namespace orvane::reports
