/*
 * Implements the dialogs that edit a location, its courts and the field types, along with small
 * pickers for a court, for the days of a copy and for a start time with interval. A properties
 * dialog gets its record through a Set method, which fills the widgets, and Store checks and
 * writes the widgets back; without a record Store returns false. The location dialog keeps the
 * number of available courts per day and time slot in FCapacities, with sgCourts as its editable
 * view, so typed text has to pass through ReadCapacities before a copy or a store. Commands on the
 * court list act on the courts at once, while the location's own fields and numbers wait for
 * Store.
 */
#include "editors/ui/setup/venue_dialogs.h"

#include "base/message_sink.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/setup/setup_store.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/people/record_combos.h"
#include "editors/ui/setup/availability_grid.h"
#include "editors/ui/setup/setup_widgets.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

// Runs the day picker over the rows of the grid. The days are listed in row order, so the chosen
// source and the positions in targets can be used directly as row numbers of the same grid. On
// entry source is the row to preselect; on Cancel both source and targets keep their old values.
bool ExecCopyDays(const TDayGrid& grid, int& source, std::vector<bool>& targets, QWidget* parent) {
    std::vector<TDateTime> days;
    for (const TDayRow& row : grid.Rows())
        days.push_back(row.Date);
    TfrmCopyDays dialog(days, parent);
    dialog.SetDay(source);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    source = dialog.Source();
    targets = dialog.Targets();
    return true;
}

// --- TfrmCourtProperties

TfrmCourtProperties::TfrmCourtProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Field Properties"), messages, true, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmCourtProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    // The cast is unchecked and relies on AddPage giving the page a QFormLayout. The other dialogs
    // here rely on the same.
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    edtName->setMaxLength(kCourtNameLength);
    cbType = new QComboBox(general);
    // Row 0 carries a null record, so "no type" is read back like any other choice. SetCourt also
    // depends on this row being first.
    cbType->addItem(QStringLiteral("<None>"), RecordData(nullptr));
    for (TCourtType* type : tournament.CourtTypes())
        cbType->addItem(type->Name(), RecordData(type));
    lblLocation = new QLabel(general);
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Type:"), cbType);
    form->addRow(QStringLiteral("Location:"), lblLocation);

    auto* availability = new QWidget(Pages);
    auto* layout = new QVBoxLayout(availability);
    auto* row = new QHBoxLayout;
    // The zoom factor is 60 divided by the caption: "15" gives 4, "30" gives 2 and "60" gives 1.
    for (const auto& [caption, zoom] : {std::pair{"15", 4}, std::pair{"30", 2}, std::pair{"60", 1}}) {
        QPushButton* b = SetupButton(row, QString::fromLatin1(caption), availability);
        // Grid is created further down; the lambda reads the member only on a click, when it
        // exists. The init capture copies zoom because a structured binding cannot be captured by
        // name before C++20.
        connect(b, &QPushButton::clicked, this, [this, zoom = zoom] { Grid->SetZoomFactor(zoom); });
    }
    auto* legend = new QLabel(QStringLiteral("Not available"), availability);
    legend->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,128,128); padding: 2px; }"));
    row->addWidget(legend);
    row->addStretch();
    QPushButton* copy = SetupButton(row, QStringLiteral("Copy from"), availability);
    connect(copy, &QPushButton::clicked, this, &TfrmCourtProperties::CopyFrom);
    layout->addLayout(row);
    Grid = new TAvailabilityGrid(messages, availability);
    Grid->SetTournament(&tournament);
    // The flag decides in Store whether the availability is written at all, so an edit in the grid
    // has to raise it.
    Grid->OnChange = [this] { CourtAvailabilityChanged = true; };
    layout->addWidget(Grid);
    Pages->addTab(availability, QStringLiteral("Availability"));
    resize(640, 420);

    // The picker sits behind a replaceable function. It leaves court untouched and returns false
    // on Cancel or when the picker ends without a court.
    SelectCourt = [this](TCourt*& court) {
        TfrmSelectCourt picker(FTournament, this);
        if (picker.exec() != QDialog::Accepted || !picker.Court())
            return false;
        court = picker.Court();
        return true;
    };
}

// Makes court the one being edited and fills the widgets from it. It must not be null, and the
// pointer is kept for Store and Navigate, so the court has to outlive its use here.
void TfrmCourtProperties::SetCourt(TCourt* court) {
    FCourt = court;
    edtName->setText(court->Name());
    lblLocation->setText(court->Location() ? court->Location()->Name() : QString());
    // When the type is not found in the combo, the index is raised to 0 and the court shows as
    // <None>.
    cbType->setCurrentIndex(std::max(0, ComboIndexOf(*cbType, court->CourtType())));
    // The grid is about to show the court's own list, so there is nothing to write yet. Without
    // this reset, a change made to the previous court would count for this one after Navigate.
    CourtAvailabilityChanged = false;
    Grid->SetAvailabilityList(&court->Availability());
}

// Writes the court if the values pass the check; a refused value is reported at the name edit and
// leaves the court as it was. Navigate uses the result to decide whether it may leave the court.
bool TfrmCourtProperties::Store() {
    if (!FCourt)
        return false;
    const TCourtPropertiesValues v{edtName->text(), ComboSelectedRecord<TCourtType>(*cbType)};
    if (const auto error = ValidateCourtProperties(v)) {
        ShowFieldError(*error, edtName);
        return false;
    }
    // A null availability tells the call that the grid was not touched. The flag is lowered
    // afterwards, so a second Store without further edits passes null again.
    ApplyCourtProperties(v, CourtAvailabilityChanged ? &Grid->Edit() : nullptr, *FCourt, FTournament);
    CourtAvailabilityChanged = false;
    return true;
}

// Loads the availability of another court into the grid; the edited court gets it only at Store.
// Cancelling, or picking the court being edited, changes nothing.
void TfrmCourtProperties::CopyFrom() {
    TCourt* other = nullptr;
    if (!SelectCourt || !SelectCourt(other) || !other || other == FCourt)
        return;
    // Loading a list is not an edit by the user, so the flag is raised by hand; otherwise Store
    // would pass null and the copied availability would be dropped.
    CourtAvailabilityChanged = true;
    Grid->SetAvailabilityList(&other->Availability());
}

// Stores the current court, then moves step places through LV. A refused Store keeps the dialog on
// the same court, and so does a court that is not in LV, for example when the list is empty.
void TfrmCourtProperties::Navigate(int step) {
    if (!Store())
        return;
    const auto at = std::find(LV.begin(), LV.end(), FCourt);
    if (at == LV.end())
        return;
    const auto to = (at - LV.begin()) + step;
    // Steps beyond either end are ignored. With three courts, step 1 from index 2 gives 3, which
    // is not below the size, so the dialog stays on the last court, already stored.
    if (to >= 0 && to < static_cast<std::ptrdiff_t>(LV.size()))
        SetCourt(LV[static_cast<std::size_t>(to)]);
}

// --- TfrmLocationProperties

TfrmLocationProperties::TfrmLocationProperties(TTournament& tournament, TSetupStore& store, TMessageSink& messages,
                                               QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Location Properties"), messages, false, parent), FTournament(tournament),
      FStore(store) {
    setObjectName(QStringLiteral("TfrmLocationProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    form->addRow(QStringLiteral("Name:"), edtName);
    lvCourt = new QTreeWidget(general);
    lvCourt->setHeaderLabels({QStringLiteral("Field")});
    lvCourt->setRootIsDecorated(false);
    form->addRow(lvCourt);
    auto* buttons = new QHBoxLayout;
    // The court commands go through Storing with the message sink because they change courts
    // directly. The fill and copy buttons on the last page are connected plainly, as they only
    // change FCapacities and the grid.
    connect(SetupButton(buttons, QStringLiteral("Add"), general), &QPushButton::clicked, this, Storing(this, FMessages, &TfrmLocationProperties::AddCourt));
    connect(SetupButton(buttons, QStringLiteral("Edit"), general), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmLocationProperties::EditSelectedCourt));
    connect(SetupButton(buttons, QStringLiteral("Delete"), general), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmLocationProperties::DeleteSelectedCourt));
    connect(SetupButton(buttons, QStringLiteral("Move Up"), general), &QPushButton::clicked, this,
            Storing(this, FMessages, [this] { MoveSelectedCourt(-1); }));
    connect(SetupButton(buttons, QStringLiteral("Move Down"), general), &QPushButton::clicked, this,
            Storing(this, FMessages, [this] { MoveSelectedCourt(1); }));
    form->addRow(buttons);
    connect(lvCourt, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditSelectedCourt(); }));

    QWidget* address = AddPage(QStringLiteral("Address"));
    auto* addressForm = static_cast<QFormLayout*>(address->layout());
    edtAddress = new QLineEdit(address);
    edtPostalCode = new QLineEdit(address);
    edtCity = new QLineEdit(address);
    edtState = new QLineEdit(address);
    cbCountry = new QComboBox(address);
    FillCountryCombo(cbCountry, tournament);
    edtPhone = new QLineEdit(address);
    // The edits are passed as pointers, so all six have to exist by now, edtName from the General
    // page included.
    LimitToColumns("location", {{edtName, "name"}, {edtAddress, "address"}, {edtPostalCode, "postalcode"},
                                {edtCity, "city"}, {edtState, "state"}, {edtPhone, "phone"}});
    addressForm->addRow(QStringLiteral("Address:"), edtAddress);
    addressForm->addRow(QStringLiteral("Postal Code:"), edtPostalCode);
    addressForm->addRow(QStringLiteral("City:"), edtCity);
    addressForm->addRow(QStringLiteral("State:"), edtState);
    addressForm->addRow(QStringLiteral("Country:"), cbCountry);
    addressForm->addRow(QStringLiteral("Phone:"), edtPhone);

    auto* courts = new QWidget(Pages);
    auto* courtsLayout = new QVBoxLayout(courts);
    lblCourts = new QLabel(courts);
    courtsLayout->addWidget(lblCourts);
    sgCourts = new QTableWidget(courts);
    courtsLayout->addWidget(sgCourts);
    auto* fill = new QHBoxLayout;
    QPushButton* thisDay = SetupButton(fill, QStringLiteral("This Day"), courts);
    QPushButton* allDays = SetupButton(fill, QStringLiteral("All Days"), courts);
    QPushButton* copy = SetupButton(fill, QStringLiteral("Copy"), courts);
    fill->addStretch();
    courtsLayout->addLayout(fill);
    Pages->addTab(courts, QStringLiteral("Available Courts"));
    connect(thisDay, &QPushButton::clicked, this, &TfrmLocationProperties::FillThisDay);
    connect(allDays, &QPushButton::clicked, this, &TfrmLocationProperties::FillAllDays);
    connect(copy, &QPushButton::clicked, this, &TfrmLocationProperties::CopyDays);
    const bool manual = tournament.Settings.CourtAvailability == 0;
    // The grid needs at least one tournament day as well, but the buttons follow the setting
    // alone. With no days the Copy button can therefore still be clicked, and CopyDays answers
    // with a message.
    sgCourts->setEnabled(manual && tournament.TournamentDays().Count() > 0);
    for (QPushButton* b : {thisDay, allDays, copy})
        b->setEnabled(manual);
    // A slot can have a different time on each day, so the column headers follow the selected row.
    connect(sgCourts, &QTableWidget::currentCellChanged, this, [this](int row) { ShowHeaderTimes(row); });
    // Marks a number that exceeds the location's courts: with 4 courts, 5 turns red and 4 stays
    // white. Text that is not a number counts as 0. Setting the background raises cellChanged once
    // more, but the second run sets an equal brush, which changes nothing, and so the chain ends.
    connect(sgCourts, &QTableWidget::cellChanged, this, [this](int row, int column) {
        QTableWidgetItem* item = sgCourts->item(row, column);
        const int number = item ? item->text().trimmed().toInt() : 0;
        if (item)
            item->setBackground(number > FLocation->Courts().Count() ? QColor(255, 128, 128) : QColor(Qt::white));
    });
    // The number is taken from the list on each change of page, so courts added or deleted on the
    // General page are counted when the user gets to the grid.
    connect(Pages, &QTabWidget::currentChanged, this,
            [this] { lblCourts->setText(QStringLiteral("Available courts: %1").arg(lvCourt->topLevelItemCount())); });
    resize(560, 420);

    // The list becomes LV, the courts that the dialog can step through with Navigate.
    EditCourt = [this](TCourt& court, const std::vector<TCourt*>& list) {
        TfrmCourtProperties dialog(FTournament, FMessages, this);
        dialog.LV = list;
        dialog.SetCourt(&court);
        return dialog.exec() == QDialog::Accepted;
    };
    // FCapacities is read when the question is asked, so the picker offers the days of the last
    // ShowCapacities.
    AskCopyDays = [this](int& source, std::vector<bool>& targets) { return ExecCopyDays(FCapacities, source, targets, this); };
}

// Fills every page from the location, which must not be null. FLocation is set first because
// ShowCourts and ShowCapacities read it.
void TfrmLocationProperties::SetLocation(TLocation* location) {
    FLocation = location;
    const TLocationPropertiesValues v = LocationPropertiesFrom(*location);
    edtName->setText(v.Name);
    edtAddress->setText(v.Address);
    edtPostalCode->setText(v.PostalCode);
    edtCity->setText(v.City);
    edtState->setText(v.State);
    edtPhone->setText(v.Phone);
    SelectRecord(cbCountry, v.Country);
    ShowCourts();
    ShowCapacities();
}

TCourt* TfrmLocationProperties::SelectedCourt() const {
    return ItemRecord<TCourt>(lvCourt->currentItem());
}

// Rebuilds the list from the location and makes select the current row again, since clearing the
// tree destroys the old items. A null select, or a court no longer in the location, leaves the
// selection unset here.
void TfrmLocationProperties::ShowCourts(TCourt* select) {
    lvCourt->clear();
    for (TCourt* court : CourtsOfLocation(*FLocation)) {
        auto* item = new QTreeWidgetItem(lvCourt, {court->Name()});
        SetItemRecord(item, court);
        if (court == select) {
            lvCourt->setCurrentItem(item);
            lvCourt->scrollToItem(item);
        }
    }
}

// Reloads the numbers from the tournament and the location and rebuilds the grid, one row per day
// and one column per slot. Text typed since the last load is lost, so this belongs to loading a
// location and not to refreshing after an edit.
void TfrmLocationProperties::ShowCapacities() {
    FCapacities.Load(FTournament, *FLocation);
    // Keeps the cellChanged and currentCellChanged handlers quiet while the table is half built.
    // In return this method has to colour the cells and set the header times itself.
    const QSignalBlocker block(sgCourts);
    sgCourts->clear();
    sgCourts->setRowCount(FCapacities.RowCount());
    sgCourts->setColumnCount(FCapacities.SlotCount());
    QStringList days;
    for (int r = 0; r < FCapacities.RowCount(); ++r) {
        days << DayDateText(FCapacities.Rows()[static_cast<std::size_t>(r)].Date);
        for (int s = 0; s < FCapacities.SlotCount(); ++s) {
            auto* item = new QTableWidgetItem(FCapacities.Cell(r, s));
            if (FCapacities.Courts(r, s) > FLocation->Courts().Count())
                item->setBackground(QColor(255, 128, 128));
            sgCourts->setItem(r, s, item);
        }
    }
    sgCourts->setVerticalHeaderLabels(days);
    sgCourts->verticalHeader()->setMinimumWidth(80);
    for (int s = 0; s < FCapacities.SlotCount(); ++s)
        sgCourts->setColumnWidth(s, 40);
    if (FCapacities.RowCount() > 0)
        sgCourts->setCurrentCell(0, 0);
    // setCurrentCell raises no signal while blocked, hence the direct call. Without days it finds
    // no row and gives the slots empty headers.
    ShowHeaderTimes(0);
}

// Labels the columns with the times of one day. A row present in TimeGrid takes its texts from
// there; other rows use the times of the tournament day with that date.
void TfrmLocationProperties::ShowHeaderTimes(int row) {
    QStringList times;
    for (int s = 0; s < FCapacities.SlotCount(); ++s) {
        QString text;
        // value(s) gives an empty text when the day has fewer times than the grid has columns,
        // where indexing would run past the end.
        if (row >= 0 && row < static_cast<int>(TimeGrid.size()))
            text = TimeGrid[static_cast<std::size_t>(row)].value(s);
        else if (row >= 0 && row < FCapacities.RowCount()) {
            TTournamentDay* day = FTournament.TournamentDays().ItemByDate(FCapacities.Rows()[static_cast<std::size_t>(row)].Date);
            if (day && s < day->TournamentTimes().Count())
                text = day->TournamentTimes().GetItem(s)->AsString();
        }
        // A slot without a time still adds an empty text. Qt only relabels as many columns as the
        // list has entries, so a shorter list would leave times of the previously selected day
        // standing.
        times << text;
    }
    sgCourts->setHorizontalHeaderLabels(times);
}

// Takes the text of every cell over into FCapacities. A cell without an item is read as empty.
void TfrmLocationProperties::ReadCapacities() {
    for (int r = 0; r < FCapacities.RowCount(); ++r)
        for (int s = 0; s < FCapacities.SlotCount(); ++s) {
            QTableWidgetItem* item = sgCourts->item(r, s);
            FCapacities.SetCell(r, s, item ? item->text() : QString());
        }
}

// The values are checked before anything is taken over, so a refused name or address leaves both
// FCapacities and the location unchanged.
bool TfrmLocationProperties::Store() {
    if (!FLocation)
        return false;
    // Filled by position, and six of the seven values are plain edit texts, so two swapped ones
    // would compile without a warning.
    const TLocationPropertiesValues v{edtName->text(), edtAddress->text(), edtPostalCode->text(), edtCity->text(),
                                      edtState->text(), edtPhone->text(), SelectedCountry(cbCountry)};
    if (const auto error = ValidateLocationProperties(v)) {
        ShowFieldError(*error, edtName);
        return false;
    }
    ReadCapacities();
    // What the file refuses is told by the frame, which keeps the dialog open.
    ApplyLocationProperties(v, FCapacities, *FLocation, FTournament, FStore);
    return true;
}

// The court dialog edits an existing court, so the court is created and listed first and deleted
// again when the dialog is not accepted. The empty list leaves Navigate without a neighbour to go
// to.
void TfrmLocationProperties::AddCourt() {
    TCourt* court = editors::AddCourt(FTournament, *FLocation);
    ShowCourts(court);
    if (!EditCourt(*court, {})) {
        court->Delete();
        // The deleted court must not be passed on as the row to select.
        court = nullptr;
    }
    ShowCourts(court);
}

void TfrmLocationProperties::EditSelectedCourt() {
    TCourt* court = SelectedCourt();
    if (!court) {
        FMessages.ShowMessage(QString::fromLatin1(kSelectFieldMessage));
        return;
    }
    // The result is not needed: Navigate may already have stored this court or others before a
    // Cancel, so the list is redrawn in either case.
    EditCourt(*court, CourtsOfLocation(*FLocation));
    ShowCourts(court);
}

void TfrmLocationProperties::DeleteSelectedCourt() {
    TCourt* court = SelectedCourt();
    if (!court) {
        FMessages.ShowMessage(QString::fromLatin1(kSelectFieldMessage));
        return;
    }
    // The refusal comes before the question, so the user is not asked to confirm a deletion that
    // cannot take place.
    if (const auto refusal = CourtDeletionRefusal(*court)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(QString::fromLatin1(kCourtDeletionQuestion)))
        return;
    court->Delete();
    ShowCourts();
}

// A step of -1 moves up and 1 moves down. The court is selected again after the rebuild, so
// repeated clicks keep moving the same one. Without a selection nothing happens, and no message is
// shown.
void TfrmLocationProperties::MoveSelectedCourt(int step) {
    if (TCourt* court = SelectedCourt()) {
        MoveCourt(*court, step);
        ShowCourts(court);
    }
}

// Sets every slot of the selected day to the number of courts of the location, after confirmation.
void TfrmLocationProperties::FillThisDay() {
    const int row = sgCourts->currentRow();
    if (row < 0 || row >= FCapacities.RowCount())
        return;
    const int courts = FLocation->Courts().Count();
    if (!FMessages.Confirm(FillDayQuestion(FCapacities.Rows()[static_cast<std::size_t>(row)].Date, courts)))
        return;
    // Brings FCapacities level with what was typed before the row is filled. Only the filled row
    // is written back to the grid.
    ReadCapacities();
    FCapacities.Fill(row, courts);
    // Signals are not blocked here, so changed text runs the cellChanged handler. The new number
    // equals the court count and is not above it, so a cell that was red turns white.
    for (int s = 0; s < FCapacities.SlotCount(); ++s)
        sgCourts->item(row, s)->setText(FCapacities.Cell(row, s));
}

void TfrmLocationProperties::FillAllDays() {
    const int courts = FLocation->Courts().Count();
    if (!FMessages.Confirm(FillAllDaysQuestion(courts)))
        return;
    // The -1 stands for all days instead of one row. No ReadCapacities is needed first, because
    // each cell of the grid is overwritten below.
    FCapacities.Fill(-1, courts);
    for (int r = 0; r < FCapacities.RowCount(); ++r)
        for (int s = 0; s < FCapacities.SlotCount(); ++s)
            sgCourts->item(r, s)->setText(FCapacities.Cell(r, s));
}

// Copies the numbers of one day to the days ticked in the picker. Only the dialog's own data
// changes; the location gets the numbers at Store.
void TfrmLocationProperties::CopyDays() {
    if (FCapacities.RowCount() == 0) {
        FMessages.ShowMessage(QString::fromLatin1(kNoDaysForTimesMessage), TMessageKind::Error);
        // Page 2 is Available Courts, added after General and Address; the index has to follow if
        // the pages are reordered.
        Pages->setCurrentIndex(2);
        return;
    }
    // Without a current cell currentRow is -1, which becomes 0, so the picker starts on the first
    // day.
    int source = std::max(0, sgCourts->currentRow());
    std::vector<bool> targets;
    // AskCopyDays can be replaced, so the source is checked once more before it is used as a row
    // number.
    if (!AskCopyDays(source, targets) || source < 0)
        return;
    // CopyRow works on FCapacities and the whole grid is rewritten from it afterwards. Without
    // this step, numbers typed but not yet read would be neither copied nor kept.
    ReadCapacities();
    FCapacities.CopyRow(source, targets);
    for (int r = 0; r < FCapacities.RowCount(); ++r)
        for (int s = 0; s < FCapacities.SlotCount(); ++s)
            sgCourts->item(r, s)->setText(FCapacities.Cell(r, s));
}

// --- TfrmCourtTypeProperties

TfrmCourtTypeProperties::TfrmCourtTypeProperties(TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Field Type Properties"), messages, false, parent) {
    setObjectName(QStringLiteral("TfrmCourtTypeProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    edtName = new QLineEdit(general);
    static_cast<QFormLayout*>(general->layout())->addRow(QStringLiteral("Name:"), edtName);
}

void TfrmCourtTypeProperties::SetCourtType(TCourtType* type) {
    FCourtType = type;
    edtName->setText(type->Name());
}

// The name is set before Save so that the record is saved with it. This dialog has no check of its
// own, so with a field type present Store reports success.
bool TfrmCourtTypeProperties::Store() {
    if (!FCourtType)
        return false;
    FCourtType->SetName(edtName->text());
    FCourtType->Save();
    return true;
}

// --- TfrmSelectCourt

TfrmSelectCourt::TfrmSelectCourt(TTournament& tournament, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Select Court"));
    setObjectName(QStringLiteral("TfrmSelectCourt"));
    auto* layout = new QVBoxLayout(this);
    lvCourts = new QTreeWidget(this);
    lvCourts->setHeaderLabels({QStringLiteral("Court")});
    lvCourts->setRootIsDecorated(false);
    // Lists the courts of the whole tournament, not of one location, and includes the court being
    // edited; CopyFrom ignores that choice.
    for (TCourt* court : tournament.Courts()) {
        auto* item = new QTreeWidgetItem(lvCourts, {CourtPickerText(*court)});
        SetItemRecord(item, court);
    }
    layout->addWidget(lvCourts);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSelectCourt::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lvCourts, &QTreeWidget::itemDoubleClicked, this, &TfrmSelectCourt::Choose);
}

// Serves both OK and a double click. Without a current row the dialog stays open; FCourt is set
// before accept, so the caller can read it as soon as exec returns.
void TfrmSelectCourt::Choose() {
    QTreeWidgetItem* item = lvCourts->currentItem();
    if (!item)
        return;
    FCourt = ItemRecord<TCourt>(item);
    accept();
}

// --- TfrmCopyDays

TfrmCopyDays::TfrmCopyDays(const std::vector<TDateTime>& days, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Select Days"));
    setObjectName(QStringLiteral("TfrmCopyDays"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    auto* from = new QVBoxLayout;
    from->addWidget(new QLabel(QStringLiteral("From:"), this));
    lvFrom = new QListWidget(this);
    from->addWidget(lvFrom);
    auto* to = new QVBoxLayout;
    to->addWidget(new QLabel(QStringLiteral("To:"), this));
    lvTo = new QListWidget(this);
    to->addWidget(lvTo);
    lists->addLayout(from);
    lists->addLayout(to);
    layout->addLayout(lists);
    // Both lists get the same days in the same order, so a row number means the same day in
    // either. All target days start ticked, the source day among them.
    for (TDateTime day : days) {
        lvFrom->addItem(DateDisplayText(day));
        auto* item = new QListWidgetItem(DateDisplayText(day), lvTo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    auto* row = new QHBoxLayout;
    QPushButton* all = SetupButton(row, QStringLiteral("All"), this);
    QPushButton* none = SetupButton(row, QStringLiteral("None"), this);
    row->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    row->addWidget(buttons);
    layout->addLayout(row);
    // Holds only the dialog pointer and is copied into both click handlers, because this local is
    // gone by the time a button is clicked.
    const auto checkAll = [this](Qt::CheckState state) {
        for (int i = 0; i < lvTo->count(); ++i)
            lvTo->item(i)->setCheckState(state);
    };
    connect(all, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Unchecked); });
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmCopyDays::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lvFrom, &QListWidget::itemDoubleClicked, this, &TfrmCopyDays::Choose);
    connect(lvTo, &QListWidget::itemDoubleClicked, this, &TfrmCopyDays::Choose);
}

void TfrmCopyDays::SetDay(int row) { lvFrom->setCurrentRow(row); }

// Gives -1 when no day is current; Choose does not accept in that case.
int TfrmCopyDays::Source() const { return lvFrom->currentRow(); }

// One flag per day in list order, unticked days included, so that the position remains the row
// number. With three days and only the second ticked the result is false, true, false.
std::vector<bool> TfrmCopyDays::Targets() const {
    std::vector<bool> targets;
    for (int i = 0; i < lvTo->count(); ++i)
        targets.push_back(lvTo->item(i)->checkState() == Qt::Checked);
    return targets;
}

// Only the source is required. Leaving all targets unticked is accepted and gives flags that are
// all false.
void TfrmCopyDays::Choose() {
    if (Source() >= 0)
        accept();
}

// --- TfrmMaakTijden

TfrmMaakTijden::TfrmMaakTijden(TMessageSink& messages, QWidget* parent) : QDialog(parent), FMessages(messages) {
    setWindowTitle(QStringLiteral("Times"));
    setObjectName(QStringLiteral("TfrmMaakTijden"));
    auto* form = new QFormLayout(this);
    cbStart = new QComboBox(this);
    const QString separator = QStringLiteral(":");
    // The text is for display and the minute of the day travels as item data, so nothing has to be
    // parsed back. A minute of 510 gives 510 / 60 = 8 and 510 % 60 = 30, shown as 08:30.
    for (int minute : StartTimeChoices())
        cbStart->addItem(QStringLiteral("%1%2%3").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(separator).arg(minute % 60, 2, 10, QLatin1Char('0')),
                         minute);
    // The constant is a position in the list of choices, not a minute, so a change to the choices
    // can shift the default time.
    cbStart->setCurrentIndex(kDefaultStartItem);
    edtInterval = new QSpinBox(this);
    // The lower bound of 1 means the interval is not zero, so times built by adding it do move
    // forward.
    edtInterval->setRange(1, 120);
    edtInterval->setValue(kDefaultInterval);
    form->addRow(QStringLiteral("Start"), cbStart);
    form->addRow(QStringLiteral("Interval (minutes)"), edtInterval);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // An empty selection would make StartMinute return 0, which reads as midnight, so OK is
        // refused with a message instead.
        if (cbStart->currentIndex() < 0) {
            FMessages.ShowMessage(QStringLiteral("Select a start time"), TMessageKind::Error);
            return;
        }
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int TfrmMaakTijden::StartMinute() const { return cbStart->currentData().toInt(); }
int TfrmMaakTijden::Interval() const { return edtInterval->value(); }

}  // namespace orvane::editors
