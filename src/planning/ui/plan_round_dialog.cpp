/*
 * Plans the matches of a round together and shows the result before it is stored. LoadSettings,
 * SetMatch and SetMatchList fill the dialog while FLoading holds the handlers back; Start releases
 * them and makes the first plan. Afterwards a change takes one of two ways: Collect gathers the
 * matches again and then plans, while PlanRound only plans. Both copy the controls into Planner
 * through ReadControls, and the match list, usage grid and result line are refreshed from Planner.
 * OK commits the plan; leaving in another way clears it.
 */
#include "planning/ui/plan_round_dialog.h"

#include "base/caption_text.h"
#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "model/reference/date_display.h"
#include "planning/ui/court_usage.h"
#include "planning/ui/plan_dialog_controls.h"
#include "planning/ui/select_courts_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane {

// Creates and lays out the controls and connects them last, so that filling them here starts no
// planning. Planner works on the same tournament as the dialog, which must outlive it, as must the
// settings and the message sink.
TfrmPlanRound::TfrmPlanRound(TTournament& tournament, TFileSettings& settings, QWidget* parent,
                             TMessageSink& messages)
    : QDialog(parent), Planner(tournament), FTournament(tournament), FSettings(settings),
      FMessages(messages) {
    setObjectName(QStringLiteral("frmPlanRound"));
    udRestTime = RestTimeBox(this);
    udMaxMatchesPerDay = LimitBox(this, 1, true);
    udMaxMatchesPerTimeSlot = LimitBox(this, 0, false);
    udMaxMatchesPerEvent = LimitBox(this, 1, false);
    cbEventMaxMatchPeriod = new QComboBox(this);
    FillPeriodBox(cbEventMaxMatchPeriod);
    cbCourt = new QComboBox(this);
    cbCourt->setObjectName(QStringLiteral("cbCourt"));
    chkSkipByes = new QCheckBox(QStringLiteral("Skip matches with bye"), this);
    chkForwardByes = new QCheckBox(QStringLiteral("Forward byes"), this);
    chkAssignCourts = new QCheckBox(QStringLiteral("Assign Fields"), this);
    chkReverseMatches = new QCheckBox(QStringLiteral("Reverse matches"), this);
    cbLocationFilter = new QComboBox(this);
    cbLocationFilter->setObjectName(QStringLiteral("cbLocationFilter"));
    FillLocationFilter(cbLocationFilter, tournament);
    cbCourtFilter = new QComboBox(this);
    cbCourtFilter->setObjectName(QStringLiteral("cbCourtFilter"));
    BtnSelectCourts = new QPushButton(QStringLiteral("<All Courts>"), this);
    CourtUsage1 = new TCourtUsage(this);
    CourtUsage1->setObjectName(QStringLiteral("CourtUsage1"));
    CourtUsage1->setMinimumSize(480, 200);
    lvMatch = new QTreeWidget(this);
    lvMatch->setObjectName(QStringLiteral("lvMatch"));
    lvMatch->setRootIsDecorated(false);
    lvMatch->setHeaderLabels({QString(), QStringLiteral("Team 1"), QStringLiteral("Team 2"), QStringLiteral("Time"),
                              QStringLiteral("Field")});
    lvMatch->header()->resizeSection(0, 20);
    lblMatches = new QLabel(this);
    lblMatches->setObjectName(QStringLiteral("lblMatches"));
    // The result names what waits and what failed: it wraps rather than widen the dialog off the screen.
    MakeMessageLine(lblMatches);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);

    auto* options = new QFormLayout;
    options->addRow(QStringLiteral("Rest time:"), udRestTime);
    options->addRow(QStringLiteral("Max matches per day:"), udMaxMatchesPerDay);
    options->addRow(QStringLiteral("Max matches per time slot:"), udMaxMatchesPerTimeSlot);
    options->addRow(QStringLiteral("Max matches per event:"), udMaxMatchesPerEvent);
    options->addRow(QString(), cbEventMaxMatchPeriod);
    options->addRow(QStringLiteral("Location-filter:"), cbLocationFilter);
    options->addRow(QStringLiteral("Court-filter:"), cbCourtFilter);
    options->addRow(QStringLiteral("Start field:"), cbCourt);
    options->addRow(QString(), BtnSelectCourts);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* c : {chkSkipByes, chkForwardByes, chkAssignCourts, chkReverseMatches})
        checks->addWidget(c);
    auto* left = new QVBoxLayout;
    left->addLayout(options);
    left->addLayout(checks);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    // These colours are written red first, unlike the FromBGR values of the planning grid: #8080FF
    // here is the light blue that is FromBGR(0xFF8080) there.
    auto* legend = new QLabel(QStringLiteral("<span style='background:#404040;color:white'>&nbsp;No fields&nbsp;</span> "
                                             "<span style='background:#A0FFA0'>&nbsp;No available fields&nbsp;</span> "
                                             "<span style='background:#8080FF'>&nbsp;Current scheduled time&nbsp;</span>"),
                              this);
    right->addWidget(CourtUsage1, 1);
    right->addWidget(legend);
    right->addWidget(lvMatch, 1);
    right->addWidget(lblMatches);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    KeepOnScreen(this);

    // Typing a number into a spin box changes it at every digit: the round is planned again once the
    // typing pauses, not at every key.
    FReplanTimer = new QTimer(this);
    // Starting a running timer begins its interval again. Three digits typed quickly therefore
    // lead to one plan, after the last of them.
    FReplanTimer->setSingleShot(true);
    FReplanTimer->setInterval(ReplanDelayMs);
    connect(FReplanTimer, &QTimer::timeout, this, [this] { PlanRound(); });
    // The cell chosen in the usage grid is the start day and time, so another cell means another
    // plan, made at once.
    CourtUsage1->FOnChange = [this] { PlanRound(); };
    for (QSpinBox* box : {udRestTime, udMaxMatchesPerDay, udMaxMatchesPerTimeSlot, udMaxMatchesPerEvent})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            // LoadSettings sets the spin boxes, which fires this signal too; without the guard the
            // timer would already run during loading.
            if (FLoading)
                return;
            FReplanTimer->start();
            // Until the typing pauses, the result line says that a plan is coming, not what the
            // numbers before the last key gave.
            SetMessageLine(lblMatches, PlanComingText());
            // Takes away the red of an earlier failed plan, which would make the waiting text look
            // like an error.
            lblMatches->setStyleSheet(QString());
        });
    // A choice in this box is complete with one click, so it needs no delay.
    connect(cbEventMaxMatchPeriod, &QComboBox::currentIndexChanged, this, [this] { PlanRound(); });
    // These options go through Collect, so the matches are gathered again before the round is
    // planned.
    for (QCheckBox* c : {chkSkipByes, chkAssignCourts, chkReverseMatches})
        connect(c, &QCheckBox::toggled, this, [this] { Collect(); });
    connect(cbCourt, &QComboBox::currentIndexChanged, this, [this] { Collect(); });
    connect(cbLocationFilter, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading)
            return;
        // The field filter is refilled first, because the list of start fields is built from it.
        // Collect comes last, when all the controls it reads are in step.
        ShowFilterCourts();
        CourtUsage1->SetLocation(ComboSelectedRecord<TLocation>(*cbLocationFilter));
        ShowStartCourts();
        Collect();
    });
    connect(cbCourtFilter, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading)
            return;
        ShowStartCourts();
        Collect();
    });
    connect(BtnSelectCourts, &QPushButton::clicked, this, [this] { BtnSelectCourtsClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Asks for the allowed fields in a dialog. It is held as a function that can be replaced; a
    // replacement has to keep its contract: return false and leave the list alone on cancel, or
    // return true with the new list filled in.
    FSelectCourts = [this](TCourtList& courts) {
        TfrmSelectCourts dialog(FTournament, this);
        for (TCourt* c : courts)
            dialog.CourtList.Add(c);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Reached only after the dialog was accepted, so a cancelled choice keeps the caller's
        // fields.
        courts.Clear();
        for (TCourt* c : dialog.CourtList)
            courts.Add(c);
        return true;
    };
}

// Fills the controls from the saved options. It sets FLoading and leaves it set, so that neither
// these values nor the calls that follow start a plan; the dialog stays passive until Start.
void TfrmPlanRound::LoadSettings() {
    FLoading = true;
    TRoundPlanOptions o;
    o.Load(FSettings);
    udRestTime->setValue(o.RestTime);
    udMaxMatchesPerDay->setValue(o.MaxMatchesPerDay);
    udMaxMatchesPerTimeSlot->setValue(o.MaxMatchesPerTimeSlot);
    udMaxMatchesPerEvent->setValue(o.MaxMatchesPerEvent);
    SelectValue(cbEventMaxMatchPeriod, o.EventMaxMatchesPeriod);
    chkSkipByes->setChecked(o.SkipByes);
    chkForwardByes->setChecked(o.ForwardByes);
    chkAssignCourts->setChecked(o.AssignCourts);
    CourtUsage1->SetTournament(&FTournament);
}

// Presets title, filters and allowed fields from the draw of the match. A null match or one
// without a draw is accepted and gives empty title parts and no preset filter.
void TfrmPlanRound::SetMatch(TMatch* aMatch) {
    Match = aMatch;
    TDraw* draw = aMatch ? aMatch->Draw() : nullptr;
    setWindowTitle(QStringLiteral("Planning %1 - %2").arg(draw ? draw->DrawName() : QString(), aMatch ? aMatch->RoundName() : QString()));
    SelectObject(cbLocationFilter, draw ? draw->Location() : nullptr);
    // The handlers return while FLoading is set, so their steps are done by hand here, in the same
    // order: field filter, usage grid, then start fields. The draw's field can be selected only
    // after the filter was refilled.
    ShowFilterCourts();
    CourtUsage1->SetLocation(ComboSelectedRecord<TLocation>(*cbLocationFilter));
    SelectObject(cbCourtFilter, draw ? draw->Court() : nullptr);
    ShowStartCourts();
    // An empty list stands for all fields. A draw with its own field allows just that one, and
    // ShowAllowedCourts then ticks and locks the assigning of fields.
    Planner.AllowedCourts.Clear();
    if (draw && draw->Court())
        Planner.AllowedCourts.Add(draw->Court());
    ShowAllowedCourts();
    if (draw && draw->Location()) {
        const int i = ComboIndexOf(*cbLocationFilter, draw->Location());
        if (i > 0)
            cbLocationFilter->setItemIcon(i, PictureIcon(223));
    }
}

// The controls are read first, so that Planner takes the matches with the current options and
// filters, such as skipping byes, already in place.
void TfrmPlanRound::SetMatchList(const TMatchList& matches) {
    ReadControls();
    Planner.SetMatchList(matches);
}

// The last step of opening, after the settings, match and match list have been set. FLoading must
// be cleared first, since PlanRound returns at once while it is set.
void TfrmPlanRound::Start() {
    FLoading = false;
    CourtUsage1->BeginUpdate();
    // ReadControls takes the grid's current day and time as the start of the plan, so the cursor
    // is placed before the first planning.
    CourtUsage1->GotoFirstAvailableTime();
    CourtUsage1->EndUpdate();
    PlanRound();
}

// Copies the state of the controls into Planner. It runs before matches are collected, planned or
// committed, so Planner does not work with outdated options. A new option that Planner needs has
// to be added here as well as in LoadSettings.
void TfrmPlanRound::ReadControls() {
    TRoundPlanOptions& o = Planner.Options;
    o.RestTime = udRestTime->value();
    o.MaxMatchesPerDay = udMaxMatchesPerDay->value();
    o.MaxMatchesPerTimeSlot = udMaxMatchesPerTimeSlot->value();
    o.MaxMatchesPerEvent = udMaxMatchesPerEvent->value();
    o.EventMaxMatchesPeriod = SelectedValue(cbEventMaxMatchPeriod);
    o.SkipByes = chkSkipByes->isChecked();
    o.ForwardByes = chkForwardByes->isChecked();
    o.AssignCourts = chkAssignCourts->isChecked();
    Planner.LocationFilter = ComboSelectedRecord<TLocation>(*cbLocationFilter);
    Planner.CourtFilter = ComboSelectedRecord<TCourt>(*cbCourtFilter);
    Planner.StartDay = CourtUsage1->GetTournamentDay();
    Planner.StartTime = CourtUsage1->GetTournamentTime();
    Planner.StartCourts.clear();
    // Starts at 1 because entry 0 is <None> and has no field behind it.
    for (int i = 1; i < cbCourt->count(); ++i)
        Planner.StartCourts.push_back(ComboRecord<TCourt>(*cbCourt, i));
    // Shifted by one to match StartCourts, which lacks the <None> entry: entry 3 of the box is
    // index 2, and <None> becomes -1.
    Planner.StartCourtIndex = cbCourt->currentIndex() - 1;
}

// For changes that can affect which matches take part. The controls have to be read before
// collecting, because the options and filters must be current by then; PlanRound reads them again
// for itself.
void TfrmPlanRound::Collect() {
    if (FLoading)
        return;
    ReadControls();
    Planner.CollectScheduledMatches();
    PlanRound();
}

// Plans with the present controls and shows the outcome. The timer, the usage grid, the period
// box, Collect and Start all end here, so the FLoading test at the top covers every one of them.
void TfrmPlanRound::PlanRound() {
    if (FLoading)
        return;
    // This plan already includes a number just typed, so a waiting timer would only repeat it.
    FReplanTimer->stop();
    {
        // The inner block limits the busy cursor to the planning itself; it is gone before the
        // lists are refreshed.
        TBusyCursor busy;
        ReadControls();
        Planner.PlanRound();
    }
    ShowMatches();
    // The usage grid keeps its own list of scheduled matches, which has to be replaced before
    // Recalculate counts with it.
    CourtUsage1->ScheduledMatches.Clear();
    for (TMatch* m : Planner.ScheduledMatches)
        CourtUsage1->ScheduledMatches.Add(m);
    CourtUsage1->Recalculate();
    SetMessageLine(lblMatches, Planner.ResultText());
    // Without an error the empty style takes back the red bold of an earlier result.
    lblMatches->setStyleSheet(Planner.ResultIsError() ? QStringLiteral("color:red;font-weight:bold;") : QString());
}

// Rebuilds the match list from Planner. It shows all matches of the round, also those this plan
// does not schedule, and reads time and field from the matches themselves, where the plan has put
// them.
void TfrmPlanRound::ShowMatches() {
    lvMatch->clear();
    for (TMatch* m : Planner.RoundMatches) {
        auto* item = new QTreeWidgetItem(lvMatch);
        SetItemRecord(item, m);
        item->setIcon(0, PictureIcon(21));
        item->setText(1, m->Team1(false, false, true));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, m->Team2(false, false, true));
        const bool planned = Planner.ScheduledMatches.Contains(m);
        const QString when = m->PlayTime().IsZero() ? QString() : DateTimeDisplayText(m->PlayTime());
        // A time on a match that this plan does not schedule is put in brackets and greyed below,
        // so it is not mistaken for a result of the plan.
        item->setText(3, planned || when.isEmpty() ? when : QStringLiteral("(%1)").arg(when));
        if (planned && m->PlayTime().IsZero()) {
            QFont bold = item->font(3);
            bold.setBold(true);
            item->setFont(3, bold);
            item->setForeground(3, QColor(Qt::red));
        } else if (!planned)
            item->setForeground(3, palette().color(QPalette::Disabled, QPalette::Text));
        if (TCourt* c = m->Court())
            item->setText(4, c->Location() ? c->Name() + QStringLiteral(" - ") + c->Location()->Name() : c->Name());
    }
    // The play times are read whole: the column is as wide as its longest time (in bold when unplanned).
    lvMatch->resizeColumnToContents(3);
}

// Shows the allowed fields on the button. With named fields, assigning is ticked and locked, as
// the restriction would otherwise have nothing to act on; with an empty list the box can be
// changed again and keeps its tick.
void TfrmPlanRound::ShowAllowedCourts() {
    QStringList names;
    for (TCourt* c : Planner.AllowedCourts)
        names << c->Name();
    // A button reads an ampersand as a shortcut mark, so field names go through LiteralCaption,
    // while the fixed text needs no such care.
    BtnSelectCourts->setText(names.isEmpty() ? QStringLiteral("<All Courts>") : LiteralCaption(names.join(QStringLiteral(", "))));
    // Ticking a box that was clear fires its signal and so runs Collect. Planner.AllowedCourts
    // therefore has to be complete before this method is called.
    if (!names.isEmpty())
        chkAssignCourts->setChecked(true);
    chkAssignCourts->setEnabled(names.isEmpty());
}

void TfrmPlanRound::ShowFilterCourts() {
    FillCourtFilter(cbCourtFilter, FTournament, ComboSelectedRecord<TLocation>(*cbLocationFilter), QStringLiteral("<All Courts>"));
}

// Refills the start fields from the narrowest filter set: the chosen field, else the fields of the
// location, else all of the tournament. Each refill puts the choice back to <None>, so an earlier
// start field has to be chosen again.
void TfrmPlanRound::ShowStartCourts() {
    // A change of this box runs Collect. Unblocked, clearing and filling it would plan with a
    // half-filled list; the callers collect afterwards where it is needed.
    const QSignalBlocker block(cbCourt);
    cbCourt->clear();
    AddObjectItem(cbCourt, QStringLiteral("<None>"), nullptr);
    if (TCourt* court = ComboSelectedRecord<TCourt>(*cbCourtFilter))
        AddObjectItem(cbCourt, court->FullName(), court, 42);
    else if (TLocation* location = ComboSelectedRecord<TLocation>(*cbLocationFilter))
        for (TCourt* c : location->Courts())
            AddObjectItem(cbCourt, c->FullName(), c, 42);
    else
        for (TCourt* c : FTournament.Courts())
            AddObjectItem(cbCourt, c->FullName(), c, 42);
    cbCourt->setCurrentIndex(0);
}

// Lets the user restrict the fields. The choice works on a copy, so cancelling leaves Planner's
// list alone, and nothing happens when no selection function is set.
void TfrmPlanRound::BtnSelectCourtsClick() {
    TCourtList courts;
    for (TCourt* c : Planner.AllowedCourts)
        courts.Add(c);
    if (!FSelectCourts || !FSelectCourts(courts))
        return;
    Planner.AllowedCourts.Clear();
    for (TCourt* c : courts)
        Planner.AllowedCourts.Add(c);
    // Follows the copying above, because the caption is made from Planner's list. Collect comes
    // last and plans with the new restriction.
    ShowAllowedCourts();
    ShowStartCourts();
    Collect();
}

// True while a typed number has not been planned with yet, so the list still shows the plan for
// the earlier numbers.
bool TfrmPlanRound::ReplanPending() const { return FReplanTimer->isActive(); }

QString TfrmPlanRound::PlanComingText() { return QStringLiteral("Planning the round with the new settings..."); }

void TfrmPlanRound::Button1Click() {
    // A number typed just before OK is planned with first: OK saves what the list shows.
    if (FReplanTimer->isActive())
        PlanRound();
    // Read once more so that Commit works with the controls as they stand now, including those
    // whose change does not start a plan.
    ReadControls();
    // When storing fails the dialog stays open with its plan, so the user can try again or cancel.
    if (!StoreFromWindow(*this, FMessages, [this] {
            const TBusyCursor busy;
            Planner.Commit(&FSettings);
        }))
        return;
    accept();
}

// Planning puts times on the matches before anything is stored, so Cancel, Escape and closing the
// window have to clear them again. An accepted plan is left in place.
void TfrmPlanRound::done(int result) {
    if (result != QDialog::Accepted)
        Planner.ClearPlanning();
    QDialog::done(result);
}

}  // namespace orvane
