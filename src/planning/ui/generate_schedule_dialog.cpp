/*
 * Collects the options for planning one tournament day, stores them in the settings and runs the
 * planner. The constructor builds the controls and fills them from the settings; OK writes them
 * back, copies the same values into a TDailySchedule and runs it inside one guarded store. OK
 * closes the window only when that store succeeds, after showing at most one message about the
 * result. SetTournamentDay has to come before OK, since the schedule is built for that day.
 */
#include "planning/ui/generate_schedule_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/window_writes.h"
#include "planning/daily_schedule.h"
#include "planning/ui/plan_dialog_controls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

TfrmGenerateTournamentSchedule::TfrmGenerateTournamentSchedule(TTournament& tournament,
                                                               TFileSettings& settings, QWidget* parent,
                                                               TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FMessages(messages) {
    setObjectName(QStringLiteral("frmGenerateTournamentSchedule"));
    setWindowTitle(QStringLiteral("Generate Daily Schedule"));
    cbMatchOrder = new QComboBox(this);
    // The number beside each text is what goes into the settings and to the planner, so a text may
    // be reworded or moved but its number must stay.
    cbMatchOrder->addItem(QStringLiteral("Top to bottom"), 1);
    cbMatchOrder->addItem(QStringLiteral("Bottom to top"), 2);
    cbMatchOrder->addItem(QStringLiteral("Prio num matches per player"), 3);
    cbMatchOrder->addItem(QStringLiteral("Shuffle"), 4);
    udRestTime = RestTimeBox(this);
    udMaxMatchesPerTimeSlot = LimitBox(this, 0, false);
    cbCourt = new QComboBox(this);
    cbCourt->addItem(QStringLiteral("No"), 0);
    cbCourt->addItem(QStringLiteral("Yes"), 1);
    cbCourt->setCurrentIndex(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Match Order:"), cbMatchOrder);
    form->addRow(QStringLiteral("Rest time:"), udRestTime);
    form->addRow(QStringLiteral("Max matches per time slot:"), udMaxMatchesPerTimeSlot);
    form->addRow(QStringLiteral("Assign courts:"), cbCourt);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    KeepOnScreen(this);
    connect(btnOK, &QPushButton::clicked, this, Storing(this, FMessages, [this] { btnOKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it writes into the boxes created above.
    LoadSettings();
}

void TfrmGenerateTournamentSchedule::LoadSettings() {
    TDailyScheduleOptions o;
    o.Load(FSettings);
    udMaxMatchesPerTimeSlot->setValue(o.MaxMatchesPerTimeSlot);
    udRestTime->setValue(o.RestTime);
    SelectValue(cbCourt, o.AssignCourts ? 1 : 0);
    SelectValue(cbMatchOrder, o.MatchOrder);
}

void TfrmGenerateTournamentSchedule::SaveSettings() {
    FSettings.SetInt(plan_setting::MaxMatchesPerTimeSlot, udMaxMatchesPerTimeSlot->value());
    FSettings.SetInt(plan_setting::RestTime, udRestTime->value());
    FSettings.SetInt(plan_setting::MultiRoundCourts, SelectedValue(cbCourt));
    FSettings.SetInt(plan_setting::MultiRoundMatchOrder, SelectedValue(cbMatchOrder));
}

void TfrmGenerateTournamentSchedule::btnOKClick() {
    // Saved before the planning starts, so the choices are written to the settings even when the
    // planning fails.
    SaveSettings();
    TDailySchedule schedule(FTournament, FTournamentDay);
    schedule.Options.MatchOrder = SelectedValue(cbMatchOrder);
    schedule.Options.RestTime = udRestTime->value();
    schedule.Options.MaxMatchesPerTimeSlot = udMaxMatchesPerTimeSlot->value();
    schedule.Options.AssignCourts = SelectedValue(cbCourt) == 1;
    schedule.FRandom = FRandom;
    // On failure the window stays open with the choices still in the boxes, so the user can change
    // them and press OK again.
    if (!StoreFromWindow(*this, FMessages, [&] {
            const TBusyCursor busy;
            schedule.ScheduleOnTimes();
        }))
        return;
    // At most one message appears: the matches in play are asked about only when there is no
    // shortfall to tell.
    if (const QString shortfall = schedule.ShortfallMessage(); !shortfall.isEmpty())
        FMessages.ShowMessage(shortfall, TMessageKind::Error, this);
    else if (const QString inPlay = schedule.InPlayMessage(); !inPlay.isEmpty())
        FMessages.ShowMessage(inPlay, TMessageKind::Information, this);
    accept();
}

}  // namespace orvane
