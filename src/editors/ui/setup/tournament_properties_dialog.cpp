/*
 * Builds the dialog that edits one tournament: a menu on the left picks a page, and each page
 * shows settings or a list of records. Plain settings travel from LoadSettings into the controls
 * and come back through ReadValues when Store validates and applies them. Events, field types,
 * locations and scoring formats are added, edited and deleted in the tournament as soon as their
 * command runs, without waiting for Store. Days and times live in FGrid, with sgTimes as its view:
 * a command that changes FGrid first calls ReadTimeGrid to take over the cells, then ShowTimeGrid
 * to draw the result. The Build methods must run before anything is loaded, since loading writes
 * straight into their controls.
 */
#include "editors/ui/setup/tournament_properties_dialog.h"
#include "archive/ui/progress_window.h"

#include "base/message_sink.h"
#include "controls/busy_cursor.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/setup/event_properties.h"
#include "editors/setup/setup_store.h"
#include "editors/setup/venue_properties.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/people/record_combos.h"
#include "editors/ui/setup/event_dialogs.h"
#include "editors/ui/setup/setup_widgets.h"
#include "editors/ui/setup/venue_dialogs.h"
#include "model/core/tournament.h"
#include "model/reference/countries.h"
#include "model/reference/date_display.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

namespace {

// Page is an index into the tabs of Pages, so it depends on the order in which the constructor
// calls the Build methods.
struct TMenuEntry {
    const char* Caption;
    int Page;
};
// An entry whose page was not built is left out of the menu. With nine pages the count is 9, so
// "Score" with page 9 fails the test 9 < 9 and gets no row, while "Draws" with page 8 keeps its
// own.
const TMenuEntry kMenu[] = {{"Info", 0},        {"Address", 1},          {"Events", 2},
                            {"Days", 3},        {"Times", 4},            {"Field Types", 5},
                            {"Locations/Fields", 6}, {"Round Robins", 7}, {"Draws", 8},
                            {"Score", 9}};

// Takes a new record a cancelled dialog leaves away again. When the file refuses, the record stays, shown
// in its list, and the user is told; it goes at the next chance. Whether it was taken away.
template <class T>
bool RemoveLeftover(TTournament& tournament, TMessageSink& messages, T* record, const QString& what,
                    std::function<bool(T&)> unchanged, const std::function<void(T*)>& show) {
    try {
        // The test is moved into the leftover list because a refused record may be tried again
        // after this call has returned, so whatever it captures must outlive the caller's locals.
        tournament.LeftoverRecords().Remove<T>(record, what, std::move(unchanged));
        return true;
    } catch (const ELeftoverRecord& e) {
        // The list is redrawn before the message appears, so the user already sees the record that
        // the message is about.
        show(record);
        messages.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return false;
    }
}

}  // namespace

// Works in a fixed order: frame and menu, pages, menu signals, loaded values, and last the
// functions that open the sub-dialogs. The reduced form has no caption, sponsor banner, Copy
// button, sets difference table or Score page, so the pointers to those last four groups of
// controls need a test wherever shared code uses them.
TfrmTournamentProperties::TfrmTournamentProperties(TTournament& tournament, TSetupStore& store, TMessageSink& messages,
                                                   bool reduced, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Tournament Properties"), messages, false, parent), FTournament(tournament),
      FStore(store), FReduced(reduced) {
    setObjectName(reduced ? QStringLiteral("TfrmTournamentPropertiesV2") : QStringLiteral("TfrmTournamentProperties"));
    // The pages are chosen from the menu on the left; their tabs stay hidden.
    Pages->tabBar()->hide();
    lvMenu = new QListWidget(this);
    lvMenu->setFixedWidth(150);
    lblCaption = new QLabel(this);
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    captionFont.setPointSize(captionFont.pointSize() + 3);
    lblCaption->setFont(captionFont);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    if (!reduced)
        rightLayout->addWidget(lblCaption);
    else
        lblCaption->hide();
    auto* body = new QWidget(this);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(lvMenu);
    bodyLayout->addWidget(right, 1);
    // Pages sits directly in the frame's layout; body takes its place there and Pages then moves
    // into the right-hand column. replaceWidget hands back the old layout item, which the caller
    // owns, so the delete frees that item and not the Pages widget.
    delete layout()->replaceWidget(Pages, body);
    rightLayout->addWidget(Pages);

    // Each call adds one tab, and the tab's position is the number that kMenu refers to. Swapping
    // two calls would put menu captions on the wrong pages.
    BuildInfo();
    BuildAddress();
    BuildEvents();
    BuildDays();
    BuildTimes();
    BuildFieldTypes();
    BuildLocations();
    BuildRoundRobins();
    BuildDraws();
    // Built last because it is conditional: when it is absent, no other page changes its index.
    if (!reduced && tournament.Settings.Sport == spVolleyball)
        BuildScore();
    for (const TMenuEntry& e : kMenu)
        if (e.Page < Pages->count()) {
            lvMenu->addItem(QString::fromLatin1(e.Caption));
            // Runs parallel to the rows of lvMenu: the entry at a row is the page that this row
            // opens.
            FMenuPages.push_back(e.Page);
        }
    // Carries a choice in the menu to the pages and the caption. Row -1 means that no row is
    // current, and would be a wrong index into FMenuPages.
    connect(lvMenu, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        Pages->setCurrentIndex(FMenuPages[static_cast<std::size_t>(row)]);
        lblCaption->setText(lvMenu->item(row)->text());
    });
    // The other direction: when the page changes by some way other than the menu, the matching row
    // is selected, which also updates the caption. The test on the current row keeps a change that
    // began in the menu from being sent back to it.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
        for (std::size_t i = 0; i < FMenuPages.size(); ++i)
            if (FMenuPages[i] == page && lvMenu->currentRow() != static_cast<int>(i))
                lvMenu->setCurrentRow(static_cast<int>(i));
    });
    // Comes after the connections, so that selecting the first row also sets the caption.
    lvMenu->setCurrentRow(0);
    // Must come before ShowLocations, whose capacity column is worked out from the availability
    // choice loaded here.
    LoadSettings();
    ShowEvents();
    ShowFieldTypes();
    ShowLocations();
    ShowScoringFormats();
    // FGrid is filled before ShowDays and ShowTimeGrid, which draw from it and not from the
    // tournament.
    FGrid.Load(tournament);
    ShowDays();
    ShowTimeGrid();
    resize(760, 520);

    // The commands reach their sub-dialogs through these function members. Each returns true only
    // when the dialog was accepted, and the Add commands take a false result as the sign to remove
    // the record they have just created.
    EditEvent = [this](TEvent& event) {
        TfrmEventProperties dialog(FTournament, FMessages, this);
        dialog.SetEvent(&event);
        return dialog.exec() == QDialog::Accepted;
    };
    EditLocation = [this](TLocation& location, const std::vector<QStringList>& times) {
        TfrmLocationProperties dialog(FTournament, FStore, FMessages, this);
        // Given before SetLocation, so the dialog already has the times when it receives the
        // location.
        dialog.TimeGrid = times;
        dialog.SetLocation(&location);
        return dialog.exec() == QDialog::Accepted;
    };
    EditCourtType = [this](TCourtType& type) {
        TfrmCourtTypeProperties dialog(FMessages, this);
        dialog.SetCourtType(&type);
        return dialog.exec() == QDialog::Accepted;
    };
    EditScoringFormat = [this](TScoringFormat& format) {
        TfrmScoreFormatProperties dialog(FTournament, FMessages, this);
        dialog.SetScoreFormat(&format);
        return dialog.exec() == QDialog::Accepted;
    };
    // Writes start and interval only on acceptance; after a cancel the caller's values are as they
    // were.
    AskTimes = [this](int& start, int& interval) {
        TfrmMaakTijden dialog(FMessages, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        start = dialog.StartMinute();
        interval = dialog.Interval();
        return true;
    };
    AskCopyDays = [this](int& source, std::vector<bool>& targets) { return ExecCopyDays(FGrid, source, targets, this); };
}

// Lets the user pick a picture file and puts its path in the edit. The file dialog opens at the
// current file if that exists, and otherwise gets no starting place. A cancelled dialog gives an
// empty name and leaves the edit alone, as does a path that is refused.
void TfrmTournamentProperties::ChoosePicture(QLineEdit& edit) {
    const QFileInfo current(edit.text());
    const QString file =
        FMessages.ChooseOpenFile({.Caption = {},
                                  .Start = current.exists() ? current.absoluteFilePath() : QString(),
                                  .Filter = QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"),
                                  .DefaultSuffix = {}},
                                 this);
    if (file.isEmpty())
        return;
    // Refused before the edit would cut it.
    if (const auto refusal = PicturePathRefusal(file)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    edit.setText(file);
}

// Adds an empty tab at the end of Pages, so the page's index is the number of tabs there were
// before the call.
QWidget* TfrmTournamentProperties::NewPage(const QString& caption) {
    auto* page = new QWidget(Pages);
    Pages->addTab(page, caption);
    return page;
}

void TfrmTournamentProperties::BuildInfo() {
    QWidget* page = NewPage(QStringLiteral("Info"));
    auto* form = new QFormLayout(page);
    const auto edit = [&](const QString& caption) {
        auto* e = new QLineEdit(page);
        LimitToColumn("settings", "value", e);
        form->addRow(caption, e);
        return e;
    };
    edtName = edit(QStringLiteral("Name:"));
    edtDirector = edit(QStringLiteral("Tournament Director:"));
    edtDirectorPhone = edit(QStringLiteral("Phone:"));
    edtDirectorEmail = edit(QStringLiteral("E-mail:"));
    edtReferee = edit(QStringLiteral("Referee:"));
    const auto picture = [&](const QString& caption) {
        auto* row = new QHBoxLayout;
        auto* e = new QLineEdit(page);
        // A picture's file name, kept whole as the first line of a memo.
        e->setMaxLength(kPicturePathLength);
        row->addWidget(e);
        QPushButton* browse = SetupButton(row, QStringLiteral("..."), page);
        // The edit is captured by value as a pointer, because the local variable is gone by the
        // time the button is clicked.
        connect(browse, &QPushButton::clicked, this, [this, e] { ChoosePicture(*e); });
        form->addRow(caption, row);
        return e;
    };
    edtLogo = picture(QStringLiteral("Logo:"));
    // In the reduced form edtBanner is never created; LoadSettings, ReadValues and Store each test
    // for that.
    if (!FReduced)
        edtBanner = picture(QStringLiteral("Sponsor Banner:"));
}

void TfrmTournamentProperties::BuildAddress() {
    QWidget* page = NewPage(QStringLiteral("Address"));
    auto* form = new QFormLayout(page);
    // Each text is a settings row; some are held to 50 characters of their own.
    const auto edit = [&](const QString& caption, int length = 0) {
        auto* e = new QLineEdit(page);
        LimitToColumn("settings", "value", e, length);
        if (!caption.isNull())
            form->addRow(caption, e);
        else
            form->addRow(QString(), e);
        return e;
    };
    edtVenue = edit(QStringLiteral("Venue:"));
    edtAddress1 = edit(QStringLiteral("Address:"));
    edtAddress2 = edit(QString());
    edtAddress3 = edit(QString());
    edtPostalCode = edit(QStringLiteral("PostalCode:"));
    edtCity = edit(QStringLiteral("City:"), 50);
    edtState = edit(QStringLiteral("State:"), 50);
    cbCountry = new QComboBox(page);
    FillCountryCombo(cbCountry, FTournament);
    form->addRow(QStringLiteral("Country:"), cbCountry);
    edtWebsite = edit(QStringLiteral("Website:"), 50);
    edtPhone = edit(QStringLiteral("Phone:"), 50);
    edtFax = edit(QStringLiteral("Fax:"), 50);
    edtEmail = edit(QStringLiteral("Email:"), 50);
    cbTimeZone = new QComboBox(page);
    // The display name is what the user sees, while the key name goes in as item data.
    // LoadSettings looks a zone up by that key and ReadValues hands the key back, so the wording
    // and order of the list do not affect what is stored.
    for (const TTimeZoneChoice& zone : TimeZoneChoices())
        cbTimeZone->addItem(zone.DisplayName, zone.KeyName);
    form->addRow(QStringLiteral("Time zone:"), cbTimeZone);
    edtTwitter = edit(QStringLiteral("Twitter:"), 50);
}

// Builds the event list and its commands. The commands are connected through Storing, because they
// write to the tournament directly instead of waiting for Store.
void TfrmTournamentProperties::BuildEvents() {
    QWidget* page = NewPage(QStringLiteral("Events"));
    auto* layout = new QVBoxLayout(page);
    lvEvents = new QTreeWidget(page);
    lvEvents->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Entry Fee")});
    lvEvents->setRootIsDecorated(false);
    lvEvents->header()->setDefaultAlignment(Qt::AlignLeft);
    layout->addWidget(lvEvents);
    auto* row = new QHBoxLayout;
    connect(SetupButton(row, QStringLiteral("Add"), page), &QPushButton::clicked, this, Storing(this, FMessages, &TfrmTournamentProperties::AddEvent));
    connect(SetupButton(row, QStringLiteral("Edit"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::EditSelectedEvent));
    connect(SetupButton(row, QStringLiteral("Move Up"), page), &QPushButton::clicked, this, Storing(this, FMessages, [this] { MoveSelectedEvent(-1); }));
    connect(SetupButton(row, QStringLiteral("Move Down"), page), &QPushButton::clicked, this, Storing(this, FMessages, [this] { MoveSelectedEvent(1); }));
    connect(SetupButton(row, QStringLiteral("Delete"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::DeleteSelectedEvent));
    row->addStretch();
    layout->addLayout(row);
    connect(lvEvents, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditSelectedEvent(); }));
    // Enter edits the selected event and Delete deletes it, as the buttons do.
    for (auto [key, command] : {std::pair{Qt::Key_Return, &TfrmTournamentProperties::EditSelectedEvent},
                                std::pair{Qt::Key_Enter, &TfrmTournamentProperties::EditSelectedEvent},
                                std::pair{Qt::Key_Delete, &TfrmTournamentProperties::DeleteSelectedEvent}}) {
        // Return and Enter are two keys to Qt, the main one and the one on the keypad, so both are
        // bound. WidgetShortcut lets the keys work only while the list itself has the focus;
        // Delete pressed in a text field elsewhere is not taken for a command.
        auto* shortcut = new QShortcut(QKeySequence(key), lvEvents, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, Storing(this, FMessages, command));
    }
}

void TfrmTournamentProperties::BuildDays() {
    QWidget* page = NewPage(QStringLiteral("Days"));
    auto* layout = new QHBoxLayout(page);
    Calendar = new QCalendarWidget(page);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Calendar->setSelectedDate(QDate::currentDate());
    layout->addWidget(Calendar);
    auto* right = new QVBoxLayout;
    lvDays = new QListWidget(page);
    lvDays->setSelectionMode(QAbstractItemView::ExtendedSelection);
    right->addWidget(new QLabel(QStringLiteral("Date"), page));
    right->addWidget(lvDays);
    auto* row = new QHBoxLayout;
    // Connected without Storing, unlike Delete below: adding a day changes only FGrid, while
    // deleting one also changes the tournament.
    connect(SetupButton(row, QStringLiteral("Add"), page), &QPushButton::clicked, this, &TfrmTournamentProperties::AddDay);
    connect(SetupButton(row, QStringLiteral("Delete"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::DeleteSelectedDay));
    right->addLayout(row);
    layout->addLayout(right);
}

// Builds the grid of times, with one row for each day and one column for each slot. The spin box
// sets the number of slots for all days together.
void TfrmTournamentProperties::BuildTimes() {
    QWidget* page = NewPage(QStringLiteral("Times"));
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Times per day"), page));
    udTimesPerDay = new QSpinBox(page);
    // The lower limit of 1 means the grid always has a slot to type in.
    udTimesPerDay->setRange(1, 96);
    top->addWidget(udTimesPerDay);
    top->addStretch();
    connect(SetupButton(top, QStringLiteral("1 Day"), page), &QPushButton::clicked, this, [this] { FillTimes(false); });
    connect(SetupButton(top, QStringLiteral("All Days"), page), &QPushButton::clicked, this, [this] { FillTimes(true); });
    if (!FReduced) {
        btnCopyTimes = SetupButton(top, QStringLiteral("Copy"), page);
        connect(btnCopyTimes, &QPushButton::clicked, this, &TfrmTournamentProperties::CopyTimes);
    }
    layout->addLayout(top);
    sgTimes = new TTimeGridTable(FMessages, page);
    // Leaving a cell with a wrong time is normally refused. Cancel is exempted, or the user could
    // not give up the dialog while such a text stands in a cell.
    sgTimes->LetGiveUp(btnCancel);
    sgTimes->verticalHeader()->setMinimumWidth(120);
    layout->addWidget(sgTimes);
    // The cells are read while FGrid still has the old number of slots. Going from 8 to 10 reads
    // eight columns, widens FGrid, then draws ten; resizing first and drawing without the read
    // would lose what was typed since the last read.
    connect(udTimesPerDay, &QSpinBox::valueChanged, this, [this](int n) {
        ReadTimeGrid();
        FGrid.SetSlotCount(n);
        ShowTimeGrid();
    });
}

void TfrmTournamentProperties::BuildFieldTypes() {
    QWidget* page = NewPage(QStringLiteral("Field Types"));
    auto* layout = new QVBoxLayout(page);
    lvFieldTypes = new QListWidget(page);
    layout->addWidget(lvFieldTypes);
    auto* row = new QHBoxLayout;
    connect(SetupButton(row, QStringLiteral("Add"), page), &QPushButton::clicked, this, Storing(this, FMessages, &TfrmTournamentProperties::AddFieldType));
    connect(SetupButton(row, QStringLiteral("Edit"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::EditSelectedFieldType));
    connect(SetupButton(row, QStringLiteral("Delete"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::DeleteSelectedFieldType));
    row->addStretch();
    layout->addLayout(row);
    connect(lvFieldTypes, &QListWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditSelectedFieldType(); }));
}

void TfrmTournamentProperties::BuildLocations() {
    QWidget* page = NewPage(QStringLiteral("Locations/Fields"));
    auto* layout = new QVBoxLayout(page);
    cbCourtAvailability = new QComboBox(page);
    // The position of a caption in this list is the stored availability code, so the captions may
    // not be sorted or reordered.
    for (const char* caption : kCourtAvailabilityCaptions)
        cbCourtAvailability->addItem(QString::fromLatin1(caption));
    layout->addWidget(cbCourtAvailability);
    lvLocations = new QTreeWidget(page);
    lvLocations->setHeaderLabels({QStringLiteral("Location"), QStringLiteral("Fields"), QStringLiteral("Capacity")});
    lvLocations->setRootIsDecorated(false);
    layout->addWidget(lvLocations);
    auto* row = new QHBoxLayout;
    connect(SetupButton(row, QStringLiteral("Add"), page), &QPushButton::clicked, this, Storing(this, FMessages, &TfrmTournamentProperties::AddLocation));
    connect(SetupButton(row, QStringLiteral("Edit"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::EditSelectedLocation));
    connect(SetupButton(row, QStringLiteral("Delete"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::DeleteSelectedLocation));
    row->addStretch();
    layout->addLayout(row);
    connect(lvLocations, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditSelectedLocation(); }));
    // The capacity text depends on the chosen availability, so the list is rebuilt on each change.
    // The selected location is looked up before ShowLocations clears the list. The connection is
    // made after the captions are added, since adding the first one already changes the current
    // index.
    connect(cbCourtAvailability, &QComboBox::currentIndexChanged, this, [this] { ShowLocations(ItemRecord<TLocation>(lvLocations->currentItem())); });
}

// Builds the scoring choice, the points boxes and the ordered list of standing rules. Which boxes
// are visible follows from the scoring choice, through ShowPointsGroups.
void TfrmTournamentProperties::BuildRoundRobins() {
    QWidget* page = NewPage(QStringLiteral("Round Robins"));
    auto* layout = new QVBoxLayout(page);
    auto* top = new QFormLayout;
    cbPointsType = new QComboBox(page);
    // The choices depend on the sport and on the reduced form. The code is kept as item data, so a
    // position in this list is not a points type.
    for (const TPointsTypeChoice& c : PointsTypeChoices(FTournament.Settings.Sport, FReduced))
        cbPointsType->addItem(c.Caption, c.Code);
    top->addRow(QStringLiteral("Scoring:"), cbPointsType);
    layout->addLayout(top);
    // Fills one box with three spin boxes. The pairs hold the addresses of the member pointers, so
    // the loop assigns the members themselves; the noun "Match" with " won" gives the label "Match
    // won".
    const auto spins = [&](QGroupBox* box, QSpinBox*& won, QSpinBox*& draw, QSpinBox*& lost, const QString& noun) {
        auto* form = new QFormLayout(box);
        for (auto [spin, caption] : {std::pair{&won, QStringLiteral(" won")}, std::pair{&draw, QStringLiteral(" draw")},
                                     std::pair{&lost, QStringLiteral(" lost")}}) {
            *spin = new QSpinBox(box);
            (*spin)->setRange(-100, 100);
            form->addRow(noun + caption, *spin);
        }
    };
    auto* groups = new QHBoxLayout;
    gbPerMatch = new QGroupBox(QStringLiteral("Points Per Match"), page);
    spins(gbPerMatch, udMatchWon, udMatchDraw, udMatchLost, QStringLiteral("Match"));
    gbPerSet = new QGroupBox(QStringLiteral("Points Per Set"), page);
    spins(gbPerSet, udSetWon, udSetDraw, udSetLost, QStringLiteral("Set"));
    groups->addWidget(gbPerMatch);
    groups->addWidget(gbPerSet);
    if (!FReduced) {
        gbSetsDifference = new QGroupBox(QStringLiteral("Sets Won Difference"), page);
        auto* box = new QVBoxLayout(gbSetsDifference);
        lvSetsDifference = new QTreeWidget(gbSetsDifference);
        lvSetsDifference->setHeaderLabels({QStringLiteral("Difference"), QStringLiteral("Points")});
        lvSetsDifference->setRootIsDecorated(false);
        // The seven rows are made once and stay: LoadSettings, ReadValues and EditSetsDifference
        // address them by position, 0 to 6, and the same positions index SetsDifference.
        for (int i = 0; i < 7; ++i)
            new QTreeWidgetItem(lvSetsDifference, {SetsDifferenceCaption(i), QStringLiteral("0")});
        box->addWidget(lvSetsDifference);
        groups->addWidget(gbSetsDifference);
        connect(lvSetsDifference, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem* item) { EditSetsDifference(lvSetsDifference->indexOfTopLevelItem(item)); });
    }
    layout->addLayout(groups);
    gbStandings = new QGroupBox(QStringLiteral("Standings Calculation"), page);
    auto* standings = new QHBoxLayout(gbStandings);
    lvRules = new QListWidget(gbStandings);
    standings->addWidget(lvRules);
    auto* moves = new QVBoxLayout;
    connect(SetupButton(moves, QStringLiteral("Move Up"), gbStandings), &QPushButton::clicked, this, [this] { MoveSelectedRule(-1); });
    connect(SetupButton(moves, QStringLiteral("Move Down"), gbStandings), &QPushButton::clicked, this, [this] { MoveSelectedRule(1); });
    moves->addStretch();
    standings->addLayout(moves);
    layout->addWidget(gbStandings);
    // Connected last, when every box that ShowPointsGroups touches exists.
    connect(cbPointsType, &QComboBox::currentIndexChanged, this, [this] { ShowPointsGroups(); });
}

void TfrmTournamentProperties::BuildDraws() {
    QWidget* page = NewPage(QStringLiteral("Draws"));
    auto* layout = new QVBoxLayout(page);
    const auto box = [&](const QString& caption) {
        auto* c = new QCheckBox(caption, page);
        layout->addWidget(c);
        return c;
    };
    cbShowMatchNrs = box(QStringLiteral("Show match numbers in draws"));
    cbShowRounds = box(QStringLiteral("Show round numbers in round robins"));
    cbBalanceHomeAway = box(QStringLiteral("Balance home and away matches in round robins"));
    cbShowLocation = box(QStringLiteral("Show location in draws"));
    cbShowCourt = box(QStringLiteral("Show field in draws"));
    layout->addStretch();
}

// Builds the page for automatic completion and the scoring formats. cbAutoComplete and
// lvScoringFormats are created only here, so shared code tests them before use, while the commands
// on this page cannot be clicked unless the page exists.
void TfrmTournamentProperties::BuildScore() {
    QWidget* page = NewPage(QStringLiteral("Score"));
    auto* layout = new QVBoxLayout(page);
    cbAutoComplete = new QCheckBox(QStringLiteral("Auto complete scores"), page);
    layout->addWidget(cbAutoComplete);
    lvScoringFormats = new QListWidget(page);
    layout->addWidget(lvScoringFormats);
    auto* row = new QHBoxLayout;
    connect(SetupButton(row, QStringLiteral("Add"), page), &QPushButton::clicked, this, Storing(this, FMessages, &TfrmTournamentProperties::AddScoringFormat));
    connect(SetupButton(row, QStringLiteral("Edit"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::EditSelectedScoringFormat));
    connect(SetupButton(row, QStringLiteral("Delete"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::DeleteSelectedScoringFormat));
    connect(SetupButton(row, QStringLiteral("Set Default"), page), &QPushButton::clicked, this,
            Storing(this, FMessages, &TfrmTournamentProperties::SetDefaultScoringFormat));
    row->addStretch();
    layout->addLayout(row);
    connect(lvScoringFormats, &QListWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditSelectedScoringFormat(); }));
}

// Opens a page by its index, going through the menu so that row, caption and page stay in step. A
// page that has no menu row is ignored.
void TfrmTournamentProperties::ShowPage(int page) {
    for (std::size_t i = 0; i < FMenuPages.size(); ++i)
        if (FMenuPages[i] == page)
            lvMenu->setCurrentRow(static_cast<int>(i));
}

// --- Settings

void TfrmTournamentProperties::LoadSettings() {
    const TTournamentPropertiesValues v = TournamentPropertiesFrom(FStore, FTournament);
    for (auto [edit, text] : {std::pair{edtName, v.Name}, {edtDirector, v.Director}, {edtDirectorPhone, v.DirectorPhone},
                              {edtDirectorEmail, v.DirectorEmail}, {edtReferee, v.Referee}, {edtLogo, v.Logo},
                              {edtVenue, v.Venue}, {edtAddress1, v.Address1}, {edtAddress2, v.Address2},
                              {edtAddress3, v.Address3}, {edtPostalCode, v.PostalCode}, {edtCity, v.City},
                              {edtState, v.State}, {edtWebsite, v.Website}, {edtPhone, v.Phone}, {edtFax, v.Fax},
                              {edtEmail, v.Email}, {edtTwitter, v.Twitter}})
        edit->setText(text);
    // Kept out of the list above because the reduced form has no banner edit.
    if (edtBanner)
        edtBanner->setText(v.DrawBanner);
    SelectRecord(cbCountry, FTournament.Countries().FindCode(v.Country));
    cbTimeZone->setCurrentIndex(cbTimeZone->findData(v.TimeZone));
    // A zone that is not among the choices gives index -1, and the system's own zone is tried
    // instead. If that is missing too, the combo stays without a choice and ReadValues returns an
    // empty key.
    if (cbTimeZone->currentIndex() < 0)
        cbTimeZone->setCurrentIndex(cbTimeZone->findData(SystemTimeZoneKey()));
    {
        // Without the block, the change would run the handler that reads the cells and resizes
        // FGrid, but the constructor loads the settings before it loads the grid.
        const QSignalBlocker block(udTimesPerDay);
        // A stored count of 0 is shown as 1.
        udTimesPerDay->setValue(std::max(1, v.TimesPerDay));
    }
    // Only codes 0 to 2 have a caption. Another value, such as 3, clears the choice and does not
    // pick a wrong one.
    cbCourtAvailability->setCurrentIndex(v.CourtAvailability >= 0 && v.CourtAvailability <= 2 ? v.CourtAvailability : -1);
    // A points type that this sport or form does not offer is not found and leaves the combo at
    // -1.
    cbPointsType->setCurrentIndex(cbPointsType->findData(v.PointsType));
    udMatchWon->setValue(v.MatchWon);
    udMatchDraw->setValue(v.MatchDraw);
    udMatchLost->setValue(v.MatchLost);
    udSetWon->setValue(v.SetWon);
    udSetDraw->setValue(v.SetDraw);
    udSetLost->setValue(v.SetLost);
    if (lvSetsDifference)
        for (int i = 0; i < 7; ++i)
            lvSetsDifference->topLevelItem(i)->setText(1, QString::number(v.SetsDifference[static_cast<std::size_t>(i)]));
    // The rows are emptied first because the loop below appends; a second load would otherwise
    // double the rules.
    lvRules->clear();
    for (const TStandingRuleRow& r : v.Rules) {
        auto* item = new QListWidgetItem(r.Caption, lvRules);
        // The ID travels with the item, so moving a row carries its rule and check mark along.
        item->setData(Qt::UserRole, r.RuleID);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(r.Checked ? Qt::Checked : Qt::Unchecked);
    }
    cbShowMatchNrs->setChecked(v.ShowMatchNrsInDraws);
    cbShowRounds->setChecked(v.ShowRoundRobinRounds);
    cbBalanceHomeAway->setChecked(v.BalanceHomeAway);
    cbShowLocation->setChecked(v.ShowLocationInDraws);
    cbShowCourt->setChecked(v.ShowCourtInDraws);
    if (cbAutoComplete)
        cbAutoComplete->setChecked(v.AutoCompleteScore);
    // Called outright, since the combo sends no signal when the loaded points type was already the
    // current one.
    ShowPointsGroups();
}

void TfrmTournamentProperties::ShowPointsGroups() {
    // Without a choice, currentData is an invalid variant and toInt would give 0, which could pass
    // for a real code. The value -1 keeps "nothing chosen" apart.
    const TPointsGroups g = PointsGroupsShown(cbPointsType->currentIndex() < 0 ? -1 : cbPointsType->currentData().toInt(), FReduced);
    gbPerMatch->setVisible(g.PerMatch);
    gbPerSet->setVisible(g.PerSet);
    if (gbSetsDifference)
        gbSetsDifference->setVisible(g.SetsDifference);
    gbStandings->setVisible(g.Standings);
}

// The combo's index is the code itself, or -1 when nothing is chosen.
int TfrmTournamentProperties::CourtAvailabilityCode() const { return cbCourtAvailability->currentIndex(); }

// Collects the controls into one set of values without changing anything; the counterpart of
// LoadSettings. A control that this form of the dialog does not have gives a fixed value instead.
// The cells of the time grid are not included, only the number of slots.
TTournamentPropertiesValues TfrmTournamentProperties::ReadValues() const {
    TTournamentPropertiesValues v;
    v.Name = edtName->text();
    v.Director = edtDirector->text();
    v.DirectorPhone = edtDirectorPhone->text();
    v.DirectorEmail = edtDirectorEmail->text();
    v.Referee = edtReferee->text();
    v.Logo = edtLogo->text();
    v.DrawBanner = edtBanner ? edtBanner->text() : QString();
    v.Venue = edtVenue->text();
    v.Address1 = edtAddress1->text();
    v.Address2 = edtAddress2->text();
    v.Address3 = edtAddress3->text();
    v.PostalCode = edtPostalCode->text();
    v.City = edtCity->text();
    v.State = edtState->text();
    TCountry* country = SelectedCountry(cbCountry);
    // With no country selected the code is an empty string.
    v.Country = country ? country->Code() : QString();
    v.Website = edtWebsite->text();
    v.Phone = edtPhone->text();
    v.Fax = edtFax->text();
    v.Email = edtEmail->text();
    v.Twitter = edtTwitter->text();
    v.TimeZone = cbTimeZone->currentIndex() < 0 ? QString() : cbTimeZone->currentData().toString();
    v.TimesPerDay = udTimesPerDay->value();
    v.CourtAvailability = CourtAvailabilityCode();
    v.PointsType = cbPointsType->currentIndex() < 0 ? -1 : cbPointsType->currentData().toInt();
    v.MatchWon = udMatchWon->value();
    v.MatchDraw = udMatchDraw->value();
    v.MatchLost = udMatchLost->value();
    v.SetWon = udSetWon->value();
    v.SetDraw = udSetDraw->value();
    v.SetLost = udSetLost->value();
    // Without the table, SetsDifference keeps the values it had when v was created.
    if (lvSetsDifference)
        for (int i = 0; i < 7; ++i)
            v.SetsDifference[static_cast<std::size_t>(i)] = lvSetsDifference->topLevelItem(i)->text(1).toInt();
    // The rules are taken from top to bottom, so the order of the rows becomes the order in
    // v.Rules. Unchecked rules are included too, with their mark off.
    for (int i = 0; i < lvRules->count(); ++i) {
        QListWidgetItem* item = lvRules->item(i);
        v.Rules.push_back({item->data(Qt::UserRole).toInt(), item->text(), item->checkState() == Qt::Checked});
    }
    v.ShowMatchNrsInDraws = cbShowMatchNrs->isChecked();
    v.ShowRoundRobinRounds = cbShowRounds->isChecked();
    v.BalanceHomeAway = cbBalanceHomeAway->isChecked();
    v.ShowLocationInDraws = cbShowLocation->isChecked();
    v.ShowCourtInDraws = cbShowCourt->isChecked();
    // Without the Score page, which only the full form for volleyball has, completion counts as
    // switched on.
    v.AutoCompleteScore = cbAutoComplete ? cbAutoComplete->isChecked() : true;
    return v;
}

// Checks the values, then the cell being typed in, and only then writes. Returns false when either
// check stops it, with nothing applied and the field at fault pointed out. An exception from the
// writing passes through to the frame.
bool TfrmTournamentProperties::Store() {
    const TTournamentPropertiesValues v = ReadValues();
    if (const auto error = ValidateTournamentProperties(v)) {
        QWidget* control = edtName;
        switch (error->Field) {
        case TTournamentField::Name: control = edtName; break;
        case TTournamentField::TimeZone: control = cbTimeZone; break;
        case TTournamentField::Twitter: control = edtTwitter; break;
        case TTournamentField::DirectorEmail: control = edtDirectorEmail; break;
        case TTournamentField::Email: control = edtEmail; break;
        case TTournamentField::Logo: control = edtLogo; break;
        // The reduced form has no banner edit, so the error would be shown at the logo instead of
        // at a null control.
        case TTournamentField::DrawBanner: control = edtBanner ? edtBanner : edtLogo; break;
        }
        ShowFieldError(error->Text, control);
        return false;
    }
    // A time typed into the grid and refused stays there to be put right, and stops the store.
    if (sgTimes->RefusesTypedTime())
        return false;
    // Follows the test above, so that a text that is no time cannot be taken into FGrid as part of
    // a store.
    ReadTimeGrid();
    {
        // What the file refuses is told by the frame, which keeps the dialog open. The progress window
        // shows the time slots being stored and keeps the windows from input meanwhile.
        TBusyCursor busy;
        const TScopedProgress progress{QString()};
        ApplyTournamentProperties(v, FGrid, FStore, FTournament, FReduced,
                                  [](int value, int max) { SetProgress(ProgressPercent(value, max)); });
    }
    // Reads the days back from the tournament, so the page shows what was stored. After an
    // exception this is not reached, and the grid keeps what the user had entered.
    FGrid.Load(FTournament);
    ShowDays();
    ShowTimeGrid();
    return true;
}

// --- Events page

void TfrmTournamentProperties::ShowEvents(TEvent* select) {
    lvEvents->clear();
    std::vector<TEvent*> events;
    // The pointers are copied into a vector so that sorting for display leaves the tournament's
    // own collection as it is.
    for (TEvent* event : FTournament.Events())
        events.push_back(event);
    // The sort is stable, so events with equal sort orders keep their order in the collection and
    // do not change places between two redraws.
    std::stable_sort(events.begin(), events.end(), [](TEvent* a, TEvent* b) { return a->SortOrder() < b->SortOrder(); });
    for (TEvent* event : events) {
        auto* item = new QTreeWidgetItem(lvEvents, {event->Name(), EventPropertiesFrom(*event).Fee});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        SetItemRecord(item, event);
        if (event == select)
            lvEvents->setCurrentItem(item);
    }
}

// Creates the event first and then lets the dialog edit it, so a cancel has to take a real record
// away again. If the removal is refused, the event stays in the list, selected.
void TfrmTournamentProperties::AddEvent() {
    // The qualifier is needed: within the class, plain AddEvent means this method, which hides the
    // function of the namespace.
    TEvent* event = editors::AddEvent(FTournament, FReduced);
    if (!EditEvent(*event)) {
        const QString name = event->Name();
        // The name is captured by value, because the test may run after this method has returned.
        // It lets the event go only while it still has the name it had at the cancel and can be
        // deleted.
        if (!RemoveLeftover<TEvent>(FTournament, FMessages, event, QStringLiteral("The new event \"%1\"").arg(name),
                                    [name](TEvent& e) { return e.Name() == name && e.CanDelete(); },
                                    [this](TEvent* kept) { ShowEvents(kept); }))
            return;
        // The record is gone, so its pointer may not be handed on to ShowEvents as the one to
        // select.
        event = nullptr;
    } else if (!FReduced)
        event->Stages().CheckDisplayOrder();
    ShowEvents(event);
}

void TfrmTournamentProperties::EditSelectedEvent() {
    TEvent* event = ItemRecord<TEvent>(lvEvents->currentItem());
    if (!event)
        return;
    if (EditEvent(*event) && !FReduced)
        event->Stages().CheckDisplayOrder();
    // Redrawn after a cancel as well, which also selects the event again.
    ShowEvents(event);
}

// Moves the event one place, with step -1 for up and 1 for down. In a list of three, row 2 with
// step 1 gives 3, which is not below the count, so nothing happens; row 0 with step -1 is stopped
// in the same way.
void TfrmTournamentProperties::MoveSelectedEvent(int step) {
    TEvent* event = ItemRecord<TEvent>(lvEvents->currentItem());
    const int row = lvEvents->indexOfTopLevelItem(lvEvents->currentItem());
    // The test on the event matters as well as the range: with no current item row is -1, and a
    // step of 1 would give 0, which is within the range.
    if (!event || row + step < 0 || row + step >= lvEvents->topLevelItemCount())
        return;
    if (step < 0)
        FTournament.Events().MoveUp(event);
    else
        FTournament.Events().MoveDown(event);
    // The list is sorted again and the same event selected, so pressing the button repeatedly
    // keeps moving that event.
    ShowEvents(event);
}

// Asks in two stages: first whether the event may be deleted at all, and only then whether the
// user wants it. A refused event therefore never brings up the question.
void TfrmTournamentProperties::DeleteSelectedEvent() {
    TEvent* event = ItemRecord<TEvent>(lvEvents->currentItem());
    if (!event)
        return;
    if (const auto refusal = EventDeletionRefusal(*event)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(EventDeletionQuestion(*event)))
        return;
    event->Delete();
    // The event may be one that a cancelled dialog left behind and that is still waiting to be
    // removed; once deleted, it must not be tried again.
    FTournament.LeftoverRecords().Forget(event);
    ShowEvents();
}

// --- Days and Times pages

void TfrmTournamentProperties::ShowDays() {
    lvDays->clear();
    for (const TDayRow& row : FGrid.Rows()) {
        auto* item = new QListWidgetItem(DayDateText(row.Date), lvDays);
        // The day's number is stored beside the display text, and DeleteSelectedDay rebuilds the
        // date from it, so the text never has to be parsed.
        item->setData(Qt::UserRole, row.Date.Value);
    }
}

// Draws the whole grid afresh from FGrid. Cell texts that were not read with ReadTimeGrid
// beforehand are lost.
void TfrmTournamentProperties::ShowTimeGrid() {
    const QSignalBlocker block(sgTimes);
    // Removes the header labels along with the items, which is why both sets of labels are put
    // back at the end.
    sgTimes->clear();
    sgTimes->setRowCount(FGrid.RowCount());
    sgTimes->setColumnCount(FGrid.SlotCount());
    QStringList headers, days;
    for (int s = 0; s < FGrid.SlotCount(); ++s) {
        // Slots are counted from 0 in the code and from 1 on the screen: slot 0 has the header
        // "#1".
        headers << QStringLiteral("#%1").arg(s + 1);
        sgTimes->setColumnWidth(s, 48);
    }
    for (int r = 0; r < FGrid.RowCount(); ++r) {
        days << DateDisplayText(FGrid.Rows()[static_cast<std::size_t>(r)].Date);
        for (int s = 0; s < FGrid.SlotCount(); ++s)
            sgTimes->setItem(r, s, new QTableWidgetItem(FGrid.Cell(r, s)));
    }
    sgTimes->setHorizontalHeaderLabels(headers);
    sgTimes->setVerticalHeaderLabels(days);
}

// Copies the cell texts from the table into FGrid. It must run before rows or columns of FGrid
// change, because cells are matched by position only: after a day has been removed, each later row
// would land on the wrong day.
void TfrmTournamentProperties::ReadTimeGrid() {
    // Both sizes limit the loops, so a table and an FGrid that differ in size for the moment are
    // read only where they overlap.
    for (int r = 0; r < FGrid.RowCount() && r < sgTimes->rowCount(); ++r)
        for (int s = 0; s < FGrid.SlotCount() && s < sgTimes->columnCount(); ++s) {
            QTableWidgetItem* item = sgTimes->item(r, s);
            // A cell without an item counts as an empty text.
            FGrid.SetCell(r, s, item ? item->text() : QString());
        }
}

// Gives one list of texts for each day, in the order of the rows. It reads FGrid and not the
// table, so StoreDaysAndAvailability, which reads the cells, has to run first.
std::vector<QStringList> TfrmTournamentProperties::TimeTexts() const {
    std::vector<QStringList> texts;
    for (const TDayRow& row : FGrid.Rows())
        texts.push_back(row.Cells);
    return texts;
}

void TfrmTournamentProperties::AddDay() {
    const TDateTime date = TDateTime::FromQDate(Calendar->selectedDate());
    // Read before the new day goes in, since the new row may shift the ones after it.
    ReadTimeGrid();
    if (!FGrid.AddDay(date))
        FMessages.ShowMessage(QString::fromLatin1(kDayAlreadyUsedMessage));
    else {
        ShowDays();
        ShowTimeGrid();
    }
    // Moves on whether or not the day was added, so a run of days can be entered by repeated
    // clicks: starting at the 3rd, two clicks try the 3rd and the 4th.
    Calendar->setSelectedDate(Calendar->selectedDate().addDays(1));
}

void TfrmTournamentProperties::DeleteSelectedDay() {
    QListWidgetItem* item = lvDays->currentItem();
    if (!item)
        return;
    const TDateTime date(item->data(Qt::UserRole).toDouble());
    if (const auto refusal = DayDeletionRefusal(FTournament, date)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(DayDeletionQuestion(date)))
        return;
    // The cells are read while the rows of table and FGrid still match. The day then leaves FGrid
    // and, at once, the tournament; an added day, by contrast, reaches the tournament only with a
    // later store.
    ReadTimeGrid();
    FGrid.RemoveDay(date);
    DeleteTournamentDay(FTournament, date);
    ShowDays();
    ShowTimeGrid();
}

// Fills slots from a start and an interval that the user gives, for one day or for all. Without
// days there is nothing to fill, so the user is sent to the Days page.
void TfrmTournamentProperties::FillTimes(bool allDays) {
    if (FGrid.RowCount() == 0) {
        FMessages.ShowMessage(QString::fromLatin1(kNoDaysForTimesMessage), TMessageKind::Error);
        ShowPage(pgDays);
        return;
    }
    int start = 0, interval = 0;
    if (!AskTimes(start, interval))
        return;
    ReadTimeGrid();
    // Here -1 stands for all days. Because currentRow is also -1 when no cell is current, it is
    // raised to 0, so "1 Day" then fills the first day and not every day.
    FGrid.FillTimes(allDays ? -1 : std::max(0, sgTimes->currentRow()), start, interval);
    ShowTimeGrid();
}

void TfrmTournamentProperties::CopyTimes() {
    if (FGrid.RowCount() == 0) {
        FMessages.ShowMessage(QString::fromLatin1(kNoDaysForTimesMessage), TMessageKind::Error);
        ShowPage(pgDays);
        return;
    }
    // The current day is only the proposal: the dialog receives source by reference and may change
    // it, hence the test for a negative row afterwards.
    int source = std::max(0, sgTimes->currentRow());
    std::vector<bool> targets;
    if (!AskCopyDays(source, targets) || source < 0)
        return;
    ReadTimeGrid();
    FGrid.CopyRow(source, targets);
    ShowTimeGrid();
}

// --- Field Types page

void TfrmTournamentProperties::ShowFieldTypes(TCourtType* select) {
    lvFieldTypes->clear();
    for (TCourtType* type : FTournament.CourtTypes()) {
        auto* item = new QListWidgetItem(type->Name(), lvFieldTypes);
        SetItemRecord(item, type);
        if (type == select)
            lvFieldTypes->setCurrentItem(item);
    }
}

// The type is created before the dialog opens and deleted again on a cancel. The pointer is then
// cleared, so the redraw selects nothing.
void TfrmTournamentProperties::AddFieldType() {
    TCourtType* type = FTournament.CourtTypes().Add();
    if (!EditCourtType(*type)) {
        type->Delete();
        type = nullptr;
    }
    ShowFieldTypes(type);
}

void TfrmTournamentProperties::EditSelectedFieldType() {
    if (TCourtType* type = ItemRecord<TCourtType>(lvFieldTypes->currentItem())) {
        EditCourtType(*type);
        // The redraw does not depend on the dialog's answer.
        ShowFieldTypes(type);
    }
}

// Follows the order of the other delete commands: refusal first, then the question, then the
// deletion and a redraw with nothing selected.
void TfrmTournamentProperties::DeleteSelectedFieldType() {
    TCourtType* type = ItemRecord<TCourtType>(lvFieldTypes->currentItem());
    if (!type)
        return;
    if (const auto refusal = CourtTypeDeletionRefusal(*type)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(CourtTypeDeletionQuestion(*type)))
        return;
    type->Delete();
    ShowFieldTypes();
}

// --- Locations/Fields page

void TfrmTournamentProperties::ShowLocations(TLocation* select) {
    lvLocations->clear();
    for (TLocation* location : FTournament.Locations()) {
        QStringList texts{location->Name(), QString::number(location->Courts().Count())};
        texts << LocationCapacityText(FTournament, *location, CourtAvailabilityCode());
        auto* item = new QTreeWidgetItem(lvLocations, texts);
        SetItemRecord(item, location);
        if (location == select)
            lvLocations->setCurrentItem(item);
    }
}

// Writes the days and the availability choice ahead of the dialog's own store, because the
// location dialog opens on top of this one and works with the tournament. What is written here
// stays, whatever the user answers in the location dialog.
void TfrmTournamentProperties::StoreDaysAndAvailability() {
    ReadTimeGrid();
    StoreDays(FTournament, FGrid);
    StoreCourtAvailability(CourtAvailabilityCode(), FStore, FTournament);
}

void TfrmTournamentProperties::AddLocation() {
    StoreDaysAndAvailability();
    TLocation* location = editors::AddLocation(FTournament);
    // Only a cancelled location without fields is taken away. If it already has fields, it is kept
    // despite the cancel and shown in the list.
    if (!EditLocation(*location, TimeTexts()) && location->Courts().IsEmpty()) {
        const QString name = location->Name();
        if (!RemoveLeftover<TLocation>(FTournament, FMessages, location, QStringLiteral("The new location \"%1\"").arg(name),
                                       [name](TLocation& l) { return l.Name() == name && l.Courts().IsEmpty(); },
                                       [this](TLocation* kept) { ShowLocations(kept); }))
            return;
        location = nullptr;
    }
    ShowLocations(location);
}

void TfrmTournamentProperties::EditSelectedLocation() {
    TLocation* location = ItemRecord<TLocation>(lvLocations->currentItem());
    if (!location)
        return;
    StoreDaysAndAvailability();
    // The number of slots is written to the settings and also set in the tournament's days, so
    // both agree with the grid before the dialog opens.
    FStore.Settings().SetInt(QStringLiteral("NrOfTimesPerDay"), FGrid.SlotCount());
    FTournament.TournamentDays().SetNrOfTimesPerDay(FGrid.SlotCount());
    // The reduced form passes no times at all; otherwise they are the texts that
    // StoreDaysAndAvailability has just read from the cells.
    EditLocation(*location, FReduced ? std::vector<QStringList>{} : TimeTexts());
    ShowLocations(location);
}

void TfrmTournamentProperties::DeleteSelectedLocation() {
    TLocation* location = ItemRecord<TLocation>(lvLocations->currentItem());
    if (!location)
        return;
    if (const auto refusal = LocationDeletionRefusal(FTournament, *location)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(LocationDeletionQuestion(*location)))
        return;
    location->Delete();
    // As with events, a deleted location may not stay among the leftovers still waiting to be
    // removed.
    FTournament.LeftoverRecords().Forget(location);
    ShowLocations();
}

// --- Round Robins page

void TfrmTournamentProperties::EditSetsDifference(int row) {
    // A double click whose item is not a top-level one gives row -1, which is stopped here along
    // with a missing table.
    if (!lvSetsDifference || row < 0 || row >= 7)
        return;
    QTreeWidgetItem* item = lvSetsDifference->topLevelItem(row);
    const TNumberAnswer answer = FMessages.AskNumber(QStringLiteral("Please enter the points"),
                                                     QStringLiteral("Points ") + item->text(0) + QStringLiteral(":"),
                                                     item->text(1).toInt(), this);
    if (!answer.Answered)
        return;
    // Answered with no number means that the typed text was not one. The message quotes that text,
    // and the row keeps its old points.
    if (!answer.Number) {
        FMessages.ShowMessage(InvalidPointsMessage(answer.Typed), TMessageKind::Error);
        return;
    }
    // Changes the row's text only; ReadValues picks it up when the dialog is stored.
    item->setText(1, QString::number(*answer.Number));
}

// Moves a rule up or down in the list, which is the order that ReadValues returns. Nothing is
// stored until then.
void TfrmTournamentProperties::MoveSelectedRule(int step) {
    const int row = lvRules->currentRow();
    if (row < 0 || row + step < 0 || row + step >= lvRules->count())
        return;
    // takeItem gives the item to the caller and insertItem gives it back to the list. The target
    // is the same in both directions: taking row 1 moves old row 2 up to 1, so inserting at 2 puts
    // the item right after it.
    QListWidgetItem* item = lvRules->takeItem(row);
    lvRules->insertItem(row + step, item);
    // Taking the item out changed the current row, so it is selected again and the next click
    // moves the same rule.
    lvRules->setCurrentItem(item);
}

// --- Score page

void TfrmTournamentProperties::ShowScoringFormats(TScoringFormat* select) {
    // The constructor calls this for every form and sport, including those without a Score page.
    if (!lvScoringFormats)
        return;
    lvScoringFormats->clear();
    for (TScoringFormat* format : FTournament.ScoringFormats()) {
        auto* item = new QListWidgetItem(ScoringFormatListText(*format), lvScoringFormats);
        SetItemRecord(item, format);
        if (format == select)
            lvScoringFormats->setCurrentItem(item);
    }
}

// A cancelled dialog deletes the new format again, as AddFieldType does with its type.
void TfrmTournamentProperties::AddScoringFormat() {
    TScoringFormat* format = FTournament.ScoringFormats().Add();
    if (!EditScoringFormat(*format)) {
        format->Delete();
        format = nullptr;
    }
    ShowScoringFormats(format);
}

void TfrmTournamentProperties::EditSelectedScoringFormat() {
    if (TScoringFormat* format = ItemRecord<TScoringFormat>(lvScoringFormats->currentItem())) {
        EditScoringFormat(*format);
        ShowScoringFormats(format);
    }
}

void TfrmTournamentProperties::DeleteSelectedScoringFormat() {
    TScoringFormat* format = ItemRecord<TScoringFormat>(lvScoringFormats->currentItem());
    if (!format)
        return;
    // The tournament is passed along because the refusal is judged against it and not by the
    // format alone.
    if (const auto refusal = ScoringFormatDeletionRefusal(FTournament, *format)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(ScoringFormatDeletionQuestion(*format)))
        return;
    format->Delete();
    ShowScoringFormats();
}

void TfrmTournamentProperties::SetDefaultScoringFormat() {
    if (TScoringFormat* format = ItemRecord<TScoringFormat>(lvScoringFormats->currentItem())) {
        format->MakeDefault();
        // The whole list is redrawn, not just the chosen row, and the format stays selected.
        ShowScoringFormats(format);
    }
}

}  // namespace orvane::editors
