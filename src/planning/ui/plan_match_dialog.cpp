/*
 * Lets the user pick a day, slot and field for one match and stores the choice. SetMatch loads the
 * match and the saved options, takes the match's own planning away through the engine's backup and
 * places the cursor. From then on options and filters go into the grid's engine, and
 * PlanGrid1Change brings the usage graph, details, field list and OK button in line with the
 * current cell. FSettingUp silences the handlers while SetMatch fills the controls, so SetMatch
 * calls the filter handlers itself. Button1Click checks the choice and stores it; any other way
 * out passes through done, which restores the backup.
 */
#include "planning/ui/plan_match_dialog.h"

#include "controls/icon_registry.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "model/reference/date_display.h"
#include "model/venues/field_moves.h"
#include "planning/plan_match.h"
#include "planning/ui/court_overview.h"
#include "planning/ui/court_usage_graph.h"
#include "planning/ui/plan_dialog_controls.h"
#include "planning/ui/plan_grid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Builds the colour key beside the grid. The colours are literals of their own, so a grid colour
// that changes has to be changed here as well; the dark one is the value the constructor sets over
// the grid's black default. FromBGR takes blue first: 0xFF8080 is a light blue, written #8080FF in
// a style sheet.
QWidget* Legend(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, QColor> items[] = {
        {"No fields", grid::FromBGR(0x404040)},          {"No available fields", grid::FromBGR(0xA0FFA0)},
        {"Team not available", grid::FromBGR(0x8080FF)}, {"Rest time", grid::FromBGR(0x80C0FF)},
        {"Current scheduled time", grid::FromBGR(0xFF8080)}, {"Match before or after", QColor(Qt::lightGray)},
        {"Available for this match", QColor(Qt::white)}};
    for (const auto& [caption, colour] : items) {
        auto* row = new QHBoxLayout;
        auto* square = new QLabel(box);
        square->setFixedSize(14, 14);
        square->setStyleSheet(QStringLiteral("background:%1;border:1px solid gray;").arg(colour.name()));
        row->addWidget(square);
        // The stretch goes to the caption, so the squares stay at the left edge under each other.
        row->addWidget(new QLabel(QString::fromLatin1(caption), box), 1);
        layout->addLayout(row);
    }
    return box;
}

}  // namespace

// Creates the controls, lays them out and connects them last, so that filling the combo boxes runs
// no handler. There is no match yet: the grid gets its tournament and its match in SetMatch, while
// the usage graph gets the tournament here. Tournament, settings and message sink are kept as
// references and must outlive the dialog.
TfrmPlan::TfrmPlan(TTournament& tournament, TFileSettings& settings, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FMessages(messages) {
    setObjectName(QStringLiteral("frmPlan"));
    PlanGrid1 = new TPlanGrid(this);
    PlanGrid1->setObjectName(QStringLiteral("PlanGrid1"));
    PlanGrid1->PlanImageIndex = 21;
    PlanGrid1->ColorNoCourts = grid::FromBGR(0x404040);
    PlanGrid1->setMinimumSize(520, 220);
    CourtUsageGraph1 = new TCourtUsageGraph(this);
    CourtUsageGraph1->SetTournament(&tournament);
    CourtUsageGraph1->setMinimumSize(300, 160);

    udRestTime = RestTimeBox(this);
    udMaxMatches = LimitBox(this, 1, true);
    udMaxMatchesPerEvent = LimitBox(this, 1, false);
    cbEventMaxMatchPeriod = new QComboBox(this);
    FillPeriodBox(cbEventMaxMatchPeriod);
    cbLocationFilter = new QComboBox(this);
    cbLocationFilter->setObjectName(QStringLiteral("cbLocationFilter"));
    FillLocationFilter(cbLocationFilter, tournament);
    cbCourtFilter = new QComboBox(this);
    cbCourtFilter->setObjectName(QStringLiteral("cbCourtFilter"));
    cbCourt = new QComboBox(this);
    cbCourt->setObjectName(QStringLiteral("cbCourt"));
    lvPlanInfo = new QListWidget(this);
    lvPlanInfo->setObjectName(QStringLiteral("lvPlanInfo"));
    lvPlanInfo->setMinimumWidth(240);
    MemoMatch = new QPlainTextEdit(this);
    MemoMatch->setStyleSheet(QStringLiteral("background:#FFFFCC;"));
    MemoMatch->setMaximumHeight(60);
    lblMemoTimeStamp = new QLabel(this);
    chkHighlight = new QCheckBox(QStringLiteral("Highlight"), this);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);

    auto* options = new QFormLayout;
    options->addRow(QStringLiteral("Rest Time:"), udRestTime);
    options->addRow(QStringLiteral("Max matches per day:"), udMaxMatches);
    options->addRow(QStringLiteral("Max matches per event:"), udMaxMatchesPerEvent);
    options->addRow(QString(), cbEventMaxMatchPeriod);
    // The empty widget turns this row into a heading for the two filter rows below it.
    options->addRow(QStringLiteral("Filter:"), new QWidget(this));
    options->addRow(QStringLiteral("Location:"), cbLocationFilter);
    options->addRow(QStringLiteral("Field:"), cbCourtFilter);
    options->addRow(QStringLiteral("Field:"), cbCourt);

    auto* right = new QVBoxLayout;
    right->addWidget(CourtUsageGraph1);
    right->addLayout(options);
    right->addWidget(Legend(this));
    auto* top = new QHBoxLayout;
    top->addWidget(PlanGrid1, 1);
    top->addLayout(right);
    auto* bottom = new QGridLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Details"), this), 0, 0);
    // The list spans three rows, beside the note, its time stamp and the highlight box.
    bottom->addWidget(lvPlanInfo, 1, 0, 3, 1);
    bottom->addWidget(MemoMatch, 1, 1);
    bottom->addWidget(lblMemoTimeStamp, 2, 1);
    bottom->addWidget(chkHighlight, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    layout->addLayout(buttons);
    KeepOnScreen(this);

    PlanGrid1->FOnChange = [this] { PlanGrid1Change(); };
    connect(Button1, &QPushButton::clicked, this, Storing(this, FMessages, [this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // SetMatch selects entries and then calls these handlers directly; without the guard each of
    // its selections could run them a second time.
    connect(cbLocationFilter, &QComboBox::currentIndexChanged, this, [this] { if (!FSettingUp) cbLocationFilterChange(); });
    connect(cbCourtFilter, &QComboBox::currentIndexChanged, this, [this] { if (!FSettingUp) cbCourtFilterChange(); });
    // Setting the text from code also fires textChanged. The guard keeps loading the stored note
    // from counting as an edit by the user.
    connect(MemoMatch, &QPlainTextEdit::textChanged, this, [this] { if (!FSettingUp) MatchMemoChanged = true; });
    // One handler for the three numbers and the period: whichever changes, all four are read again
    // and then the grid is told once.
    const auto option = [this] {
        if (FSettingUp)
            return;
        ReadOptions();
        PlanGrid1->Change();
    };
    for (QSpinBox* box : {udRestTime, udMaxMatches, udMaxMatchesPerEvent})
        connect(box, &QSpinBox::valueChanged, this, option);
    connect(cbEventMaxMatchPeriod, &QComboBox::currentIndexChanged, this, option);
}

// Passes the four option controls to the engine through the grid. The option handler does nothing
// during set-up, so SetMatch has to call this itself after filling the controls.
void TfrmPlan::ReadOptions() {
    PlanGrid1->SetRestTime(udRestTime->value());
    PlanGrid1->SetMaxMatchesPerDay(udMaxMatches->value());
    // The event limits are passed on only when they differ from what the engine holds. With 3 in
    // both the box and the engine, a change of the rest time alone leaves the event limit
    // untouched.
    if (udMaxMatchesPerEvent->value() != PlanGrid1->PlanEngine.MaxMatchesPerEvent())
        PlanGrid1->SetMaxMatchesPerEvent(udMaxMatchesPerEvent->value());
    if (SelectedValue(cbEventMaxMatchPeriod) != PlanGrid1->PlanEngine.EventMaxMatchesPeriod())
        PlanGrid1->SetEventMaxMatchesPeriod(SelectedValue(cbEventMaxMatchPeriod));
}

// Prepares the dialog for a match, which must not be null. The order matters: the engine gets the
// tournament before the match, the filters are chosen while the match still has its own field, the
// backup follows, and only then is the cursor placed. The handlers stay silent until the end,
// where a single PlanGrid1Change fills everything that depends on the cell.
void TfrmPlan::SetMatch(TMatch* aMatch) {
    Match = aMatch;
    FSettingUp = true;
    TPlanEngine& engine = PlanGrid1->PlanEngine;
    // Paired with EndUpdate below, as SetInitPlanning(true) is with SetInitPlanning(false). A new
    // early return between them would leave the grid and engine in set-up state.
    PlanGrid1->BeginUpdate();
    engine.SetInitPlanning(true);
    PlanGrid1->SetTournament(&FTournament);
    engine.SetMatch(aMatch);
    TMatchPlanOptions options;
    // The limits come from the settings saved at the last successful choice, not from the match.
    options.Load(FSettings);
    udRestTime->setValue(options.RestTime);
    udMaxMatches->setValue(options.MaxMatchesPerDay);
    udMaxMatchesPerEvent->setValue(options.MaxMatchesPerEvent);
    SelectValue(cbEventMaxMatchPeriod, options.EventMaxMatchesPeriod);
    ReadOptions();
    chkHighlight->setChecked(aMatch->Highlight() != 0);
    lblMemoTimeStamp->setText(aMatch->NoteTimeStamp().IsZero() ? QString() : DateTimeDisplayText(aMatch->NoteTimeStamp()));
    MemoMatch->setPlainText(aMatch->Note());
    MatchMemoChanged = false;

    TDraw* draw = aMatch->Draw();
    // Selecting the entry runs nothing while FSettingUp is set, so the handler is called by hand
    // to refill the field filter and inform the engine.
    const auto chooseLocation = [this](TLocation* location) {
        SelectObject(cbLocationFilter, location);
        cbLocationFilterChange();
    };
    // The match's own field decides the location filter first, then its own location, then the
    // draw's. The field filter is narrowed only to a field that is also the draw's. A match on
    // field 2 of a draw set to field 1 thus opens with the location of field 2 chosen and no
    // single field forced by this branch.
    if (TCourt* court = aMatch->Court()) {
        chooseLocation(court->Location());
        if (draw && draw->Court() == court) {
            SelectObject(cbCourtFilter, court);
            cbCourtFilterChange();
        }
    } else if (aMatch->Location()) {
        chooseLocation(aMatch->Location());
    } else {
        chooseLocation(draw ? draw->Location() : nullptr);
        // Has to follow chooseLocation, which refills the field filter; a selection made earlier
        // would be lost.
        SelectObject(cbCourtFilter, draw ? draw->Court() : nullptr);
        cbCourtFilterChange();
    }
    if (draw && draw->Location()) {
        const int i = ComboIndexOf(*cbLocationFilter, draw->Location());
        // The picture marks the draw's own location, so it can still be found when another one is
        // chosen. The first entry stands for no location and gets none.
        if (i > 0)
            cbLocationFilter->setItemIcon(i, PictureIcon(223));
    }
    // Read before BackupPlanning, because afterwards the match carries no planning of its own and
    // its field could no longer be asked for.
    TCourt* current = aMatch->Court();
    engine.BackupPlanning();
    engine.SetInitPlanning(false);
    // The existing time is looked for last, so that it wins over the first available one.
    PlanGrid1->GotoFirstAvailableTime();
    PlanGrid1->GotoExistingTime();
    // Must be cleared before the refresh below, since PlanGrid1Change returns at once while it is
    // set.
    FSettingUp = false;
    PlanGrid1->EndUpdate();
    PlanGrid1Change();
    // Only now, because PlanGrid1Change has just rebuilt the list and chosen the first free field
    // in it.
    if (current)
        SelectObject(cbCourt, current);
    setWindowTitle(QStringLiteral("Planning %1 - %2").arg(draw ? draw->Name() : QString(), aMatch->RoundName()));
}

// Joins the date of the selected day with the time of the selected slot. A day without a slot
// gives the start of that day; no day gives the zero time. Times are fractions of a day, so a slot
// at 18:00 adds 0.75 to the date.
TDateTime TfrmPlan::SelectedSlotTime() const {
    const TPlanEngine& engine = PlanGrid1->PlanEngine;
    TTournamentDay* day = engine.TournamentDay();
    TTournamentTime* slot = engine.TournamentTime();
    if (!day)
        return TDateTime();
    return TDateTime(day->Date().DatePart() + (slot ? slot->Time().TimePart() : 0.0));
}

// Brings everything beside the grid in line with the current cell. It runs on a move in the grid
// and at the end of SetMatch, and it also sets the engine's Selection, which SelectedSlotTime,
// SelectedSlotLines and Button1Click build on.
void TfrmPlan::PlanGrid1Change() {
    if (FSettingUp)
        return;
    TPlanEngine& engine = PlanGrid1->PlanEngine;
    // The grid's first row and column are headings. Column 3, row 2 is therefore slot 2 of day 1,
    // counted from 0. The selection has to be set before the engine is asked for its day and slot.
    engine.Selection = {PlanGrid1->Col() - 1, PlanGrid1->Row() - 1};
    TTournamentDay* day = engine.TournamentDay();
    TTournamentTime* slot = engine.TournamentTime();
    // Moving along the slots of one day leaves the graph's day as it is; only the marked time
    // follows.
    if (day != CourtUsageGraph1->TournamentDay())
        CourtUsageGraph1->SetTournamentDay(day);
    CourtUsageGraph1->SetTournamentTime(slot);
    if (slot) {
        lvPlanInfo->clear();
        // Giving the list as the item's parent also appends the item, so there is no separate add.
        for (const TPlanInfoLine& line : SelectedSlotLines()) {
            // The field lines with the fields' own picture, in play where the slot has none free.
            auto* item = new QListWidgetItem(PlanWindowIcon(line.Image, line.Marked), line.Text, lvPlanInfo);
            item->setForeground(line.Marked ? QColor(Qt::red) : QColor(Qt::black));
            item->setData(Qt::UserRole, line.Marked);
            item->setToolTip(line.Text);  // a line wider than the list reads whole in its hint
        }
    }
    RefreshCourts();
    // OK is for a cell the match can take; on another it is disabled and its tip tells why.
    const bool valid = Match && PlanGrid1->PlanningValid();
    Button1->setEnabled(valid);
    // An empty text removes the tip that an earlier, refused cell may have left.
    Button1->setToolTip(valid || !Match ? QString() : InvalidSlotMessage(engine, SelectedSlotLines()));
}

// Builds the lines anew from the selected cell, the filters and the rest time shown. The details
// list and the tip of OK both use it, so they give the same reasons.
std::vector<TPlanInfoLine> TfrmPlan::SelectedSlotLines() {
    TPlanEngine& engine = PlanGrid1->PlanEngine;
    return PlanInfoLines(engine, engine.TournamentDay(), engine.TournamentTime(),
                         ComboSelectedRecord<TLocation>(*cbLocationFilter), ComboSelectedRecord<TCourt>(*cbCourtFilter),
                         udRestTime->value());
}

// Refills the field list with the fields available at the selected time. A chosen field filter
// outranks the location, and without either all fields of the tournament are looked at. Whether
// another match holds the field is not looked at here; RefreshCourts does that. It leaves the
// empty entry selected.
void TfrmPlan::ShowPlanCourts() {
    const QSignalBlocker block(cbCourt);
    cbCourt->clear();
    AddObjectItem(cbCourt, QStringLiteral("<None>"), nullptr);
    const TDateTime at = SelectedSlotTime();
    TCourt* courtFilter = ComboSelectedRecord<TCourt>(*cbCourtFilter);
    TLocation* location = ComboSelectedRecord<TLocation>(*cbLocationFilter);
    if (courtFilter) {
        if (courtFilter->Available(at))
            AddObjectItem(cbCourt, courtFilter->Name(), courtFilter, 42);
    } else if (location) {
        for (TCourt* c : location->Courts())
            if (c->Available(at))
                AddObjectItem(cbCourt, c->Name(), c, 42);
    } else {
        // Fields of different locations can share a name, so the location is added here: field 1
        // in North reads "1 - North". A field without a location shows its name alone.
        for (TCourt* c : FTournament.Courts())
            if (c->Available(at))
                AddObjectItem(cbCourt, c->Location() ? c->Name() + QStringLiteral(" - ") + c->Location()->Name() : c->Name(), c, 42);
    }
    cbCourt->setCurrentIndex(0);
}

// Rebuilds the list, gives each field a free or busy icon and selects the first free one. With
// field 1 busy and fields 2 and 3 free, the loop selects 2 and then leaves it, because the index
// is no longer 0. When all are busy, <None> stays selected. Busy fields remain in the list, so
// Button1Click checks the choice again.
void TfrmPlan::RefreshCourts() {
    ShowPlanCourts();
    const TDateTime at = SelectedSlotTime();
    for (int i = 1; i < cbCourt->count(); ++i) {
        TCourt* c = ComboRecord<TCourt>(*cbCourt, i);
        const bool busy = c->TakenAt(at, Match, FTournament.Now());
        cbCourt->setItemIcon(i, CourtIcon(busy));
        if (!busy && cbCourt->currentIndex() <= 0)
            cbCourt->setCurrentIndex(i);
    }
}

void TfrmPlan::ShowFilterCourts() {
    FillCourtFilter(cbCourtFilter, FTournament, ComboSelectedRecord<TLocation>(*cbLocationFilter), QStringLiteral("<All>"));
}

// Applies another location. The field filter is refilled first, because the field list and the
// field read below both depend on it. The engine then gets the location, its fields and the
// availability, in that order, before grid and graph are refreshed.
void TfrmPlan::cbLocationFilterChange() {
    ShowFilterCourts();
    ShowPlanCourts();
    TLocation* location = ComboSelectedRecord<TLocation>(*cbLocationFilter);
    TCourt* court = ComboSelectedRecord<TCourt>(*cbCourtFilter);
    TPlanEngine& engine = PlanGrid1->PlanEngine;
    engine.SetLocation(location);
    engine.UpdatePlanCourts(location, court, nullptr);
    engine.SetCourtAvailability();
    PlanGrid1->Change();
    // Cells take their colour from the engine's sets when they are painted, so the new sets show
    // only after a repaint.
    PlanGrid1->update();
    CourtUsageGraph1->SetLocation(location);
    CourtUsageGraph1->UpdatePlanCourts(location, court);
}

// Does the same for a single field. The location has not changed, so the filter list is kept and
// only the fields are handed on to the engine and graph.
void TfrmPlan::cbCourtFilterChange() {
    ShowPlanCourts();
    TLocation* location = ComboSelectedRecord<TLocation>(*cbLocationFilter);
    TCourt* court = ComboSelectedRecord<TCourt>(*cbCourtFilter);
    TPlanEngine& engine = PlanGrid1->PlanEngine;
    engine.SetCourt(court);
    engine.UpdatePlanCourts(location, court, nullptr);
    engine.SetCourtAvailability();
    PlanGrid1->Change();
    PlanGrid1->update();
    CourtUsageGraph1->UpdatePlanCourts(location, court);
}

// Stores the choice. The checks come first and leave the dialog open with a message, so the user
// can choose differently. After them the options are saved and the plan is applied, and from there
// on the dialog closes whether storing works or not.
void TfrmPlan::Button1Click() {
    if (!Match || !PlanGrid1->PlanningValid())
        return;
    // The dialog never puts the match on a field that is taken at that time: it says so and stays open.
    const QString taken =
        FieldTakenMessage(*Match, ComboSelectedRecord<TCourt>(*cbCourt), PlanGrid1->PlanEngine.SelectedTime());
    if (!taken.isEmpty()) {
        FMessages.ShowMessage(taken, TMessageKind::Warning, this);
        return;
    }
    // A match in play moves with its field, as the match dialog moves it: onto a field holding another
    // match only when asked, and never off its field onto none.
    TCourt* chosen = ComboSelectedRecord<TCourt>(*cbCourt);
    switch (FieldChangeFor(*Match, chosen, Match->Completed())) {
    case TFieldChange::NeedsField:
        // Relies on NeedsField being returned only for a match that holds a field, since the
        // result of FieldHolding is dereferenced untested.
        FMessages.ShowMessage(FieldNeededMessage(*FieldHolding(*Match)), TMessageKind::Error, this);
        return;
    case TFieldChange::MovesOntoBusyField:
        if (!FMessages.ConfirmWarning(BusyFieldQuestion(), this))
            return;
        break;
    case TFieldChange::Stays:
    case TFieldChange::Moves:
        break;
    }
    TMatchPlanOptions options;
    options.RestTime = udRestTime->value();
    options.MaxMatchesPerDay = udMaxMatches->value();
    options.MaxMatchesPerEvent = udMaxMatchesPerEvent->value();
    options.EventMaxMatchesPeriod = SelectedValue(cbEventMaxMatchPeriod);
    // Placed after the checks, so that a refused choice leaves the saved options as they were.
    options.Store(FSettings);
    TMatchPlanChoice choice;
    choice.Time = PlanGrid1->PlanEngine.SelectedTime();
    choice.Court = chosen;
    choice.LocationFilter = ComboSelectedRecord<TLocation>(*cbLocationFilter);
    choice.Note = MemoMatch->toPlainText();
    // The text goes along in either case; this flag tells whether the user touched it since it was
    // loaded.
    choice.NoteChanged = MatchMemoChanged;
    if (!StoreFromWindow(*this, FMessages, [&] { ApplyMatchPlan(*Match, choice, FTournament.Now()); })) {
        // Nothing of the new plan stays: the match gets back what it held when the dialog opened.
        PlanGrid1->PlanEngine.RestorePlanning();
        // Calls the base class directly, because the planning has just been restored and the
        // dialog's own done would restore it again.
        QDialog::done(QDialog::Rejected);
        return;
    }
    // Planned by hand before its feeding matches have a time: it stays planned, and the user is told
    // which rounds have to be played first.
    if (const QString feeders = UntimedFeedersWarning(*Match); !feeders.isEmpty())
        FMessages.ShowMessage(feeders + QStringLiteral(".\r\n") + QStringLiteral("They have to be played before it."),
                              TMessageKind::Warning, this);
    // Ends in done with Accepted, which keeps the new plan instead of restoring the old one.
    accept();
}

// Cancel, Escape and closing the window all arrive here, so the match gets its former planning
// back on each of them. Without a match nothing was backed up.
void TfrmPlan::done(int result) {
    if (result != QDialog::Accepted && Match)
        PlanGrid1->PlanEngine.RestorePlanning();
    QDialog::done(result);
}

}  // namespace orvane
