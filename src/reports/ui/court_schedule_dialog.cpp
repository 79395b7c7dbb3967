/*
 * Lets the user tick tournament days and choose the page layout, then builds and shows the
 * schedule for them. The constructor fills the list from the tournament and the controls from the
 * stored options, Options() reads the controls back, and accept() stores them before it makes the
 * report. The tournament and the settings are held by reference and must outlive the dialog.
 */
#include "reports/ui/court_schedule_dialog.h"

#include "controls/window_writes.h"
#include "model/reference/date_display.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvane::reports {

TfrmCourtSchedule::TfrmCourtSchedule(TTournament& tournament, TFileSettings& settings, QWidget* parent,
                                     TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament), FSettings(settings) {
    setObjectName(QStringLiteral("TfrmCourtSchedule"));
    setWindowTitle(QStringLiteral("Field Schedule"));
    auto* layout = new QVBoxLayout(this);
    lvDay = new TCheckList(this);
    const double today = TDateTime::FromQDate(QDate::currentDate()).Value;
    // Stays -1 when all days are past, and then no row is preselected. Otherwise the first listed
    // day from today on wins: with 3, 4 and 5 May listed, 4 May opens on row 1.
    int current = -1;
    for (TTournamentDay* day : tournament.TournamentDays()) {
        lvDay->AddRow(DayDateText(day->Date()), day, false);
        if (current < 0 && day->Date().Value >= today)
            current = lvDay->count() - 1;
    }
    if (current >= 0) {
        lvDay->setCurrentRow(current);
        lvDay->scrollToItem(lvDay->item(current));
    }
    layout->addWidget(lvDay, 1);
    // Without a ticked day there is nothing to print: OK waits for one.
    const auto enableOK = [this] {
        // The list is connected before the button is made, so btnOK can still be null here.
        if (btnOK)
            btnOK->setEnabled(!lvDay->CheckedRecords<TTournamentDay>().empty());
    };
    connect(lvDay, &QListWidget::itemChanged, this, enableOK);
    layout->addWidget(AllNoneButtons(lvDay, this, enableOK));
    const TCourtScheduleOptions o = LoadCourtScheduleOptions(settings);
    auto* form = new QFormLayout;
    udCourtsPerPage = new QSpinBox(this);
    udRoundsPerPage = new QSpinBox(this);
    // The range goes before the values, since a spin box limits what it is given: a stored 30
    // shows as 20, and OK then stores 20.
    for (QSpinBox* s : {udCourtsPerPage, udRoundsPerPage})
        s->setRange(1, 20);
    udCourtsPerPage->setValue(o.CourtsPerPage);
    udRoundsPerPage->setValue(o.RoundsPerPage);
    form->addRow(QStringLiteral("Courts per page:"), udCourtsPerPage);
    form->addRow(QStringLiteral("Rounds per page:"), udRoundsPerPage);
    // Radio buttons with the same parent exclude each other, so Options() needs to read only one
    // of them.
    rbPortrait = new QRadioButton(QStringLiteral("Portrait"), this);
    rbLandscape = new QRadioButton(QStringLiteral("Landscape"), this);
    (o.Landscape ? rbLandscape : rbPortrait)->setChecked(true);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(rbPortrait);
    orientation->addWidget(rbLandscape);
    form->addRow(QStringLiteral("Orientation:"), orientation);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setDefault(true);
    // Sets the button's first state by hand, now that it exists.
    enableOK();
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmCourtSchedule::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmCourtSchedule::reject);
}

TCourtScheduleOptions TfrmCourtSchedule::Options() const {
    TCourtScheduleOptions o;
    o.CourtsPerPage = udCourtsPerPage->value();
    o.RoundsPerPage = udRoundsPerPage->value();
    o.Landscape = rbLandscape->isChecked();
    return o;
}

void TfrmCourtSchedule::accept() {
    const TCourtScheduleOptions o = Options();
    // A file that refuses the options is told and the dialog stays with what was chosen, to retry or
    // to cancel; nothing is made until they are stored.
    if (!StoreFromWindow(*this, *Seams.Messages, [&] { SaveCourtScheduleOptions(FSettings, o); }))
        return;
    const std::vector<TTournamentDay*> days = lvDay->CheckedRecords<TTournamentDay>();
    // With no day ticked the options are still stored and the dialog closes without a report.
    if (!days.empty()) {
        const TCourtSchedule schedule = CourtScheduleReport(FTournament, days, o);
        if (!schedule.Unplaced.empty())
            Seams.Messages->ShowMessage(UnplacedMatchesWarning(schedule.Unplaced), TMessageKind::Information,
                                        this);
        Seams.ShowReport(schedule.Document, this);
    }
    // Closing comes last, so the dialog is still open as the parent of the warning and the report.
    QDialog::accept();
}

}  // namespace orvane::reports
