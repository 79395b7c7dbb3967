#include "app/main/main_window.h"

#include "app/controls/busy_cursor.h"
#include "app/controls/combo_box_objects.h"
#include "app/controls/icon_registry.h"
#include "app/controls/image_list_picture.h"
#include "app/controls/lv_search_edit.h"
#include "app/controls/orvane_combo_box.h"
#include "app/controls/orvane_listview.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/file_wizards.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/sport_choice_dialog.h"
#include "app/dialogs/system_info_dialog.h"
#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "app/main/people_commands.h"
#include "app/main/report_commands.h"
#include "archive/archive.h"
#include "archive/program_folder.h"
#include "archive/ui/progress_window.h"
#include "model/core/tournament.h"
#include "model/people/tournament_message.h"
#include "model/venues/tournament_day.h"
#include "model/reference/date_display.h"
#include "model/sport/sport_setup.h"
#include "online/update_check.h"
#include "platform/net/http_transport.h"
#include "shell/configuration.h"
#include "shell/help_contexts.h"
#include "shell/location_filters.h"
#include "shell/main_window_rules.h"
#include "shell/tournament_file_service.h"
#include "shell/version_info.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace orvane {

namespace {

const QString kTournamentFilter = QStringLiteral("Tournaments (*.bkw)|*.bkw");

// The progress window of a file's load, told each step's progress by the file service and closed
// however the load ends.
class TLoadProgressWindow {
public:
    explicit TLoadProgressWindow(TTournamentFileService& Service) : FService(Service) {
        ShowProgress(QStringLiteral("Open Tournament"));
        FService.SetLoadProgress([](int Percent) {
            SetProgress(Percent);
            // The load holds the event loop: the bar is painted at once.
            if (TfrmProgress* window = ProgressWindow())
                window->ProgressBar()->repaint();
        });
    }
    ~TLoadProgressWindow() {
        FService.SetLoadProgress({});
        HideProgress();
    }
    TLoadProgressWindow(const TLoadProgressWindow&) = delete;
    TLoadProgressWindow& operator=(const TLoadProgressWindow&) = delete;

private:
    TTournamentFileService& FService;
};

TOrvaneListview* NewList(const QStringList& Columns, QWidget* Parent) {
    auto* list = new TOrvaneListview(Parent);
    auto* model = new QStandardItemModel(0, static_cast<int>(Columns.size()), list);
    model->setHorizontalHeaderLabels(Columns);
    list->setModel(model);
    return list;
}

void EmptyList(TOrvaneListview* List) {
    if (auto* model = qobject_cast<QStandardItemModel*>(List->model()))
        model->removeRows(0, model->rowCount());
}

bool IsTeamSport(int Sport) { return Sport >= 4 && Sport <= 9; }

}  // namespace

TfrmMain::TfrmMain(TConfiguration& Config, TUserDialogs& Dialogs, TTournamentFileService* Service, QWidget* Parent)
    : QMainWindow(Parent), FConfig(Config), FDialogs(Dialogs), FService(Service) {
    setWindowTitle(ApplicationTitle());
    setObjectName(QStringLiteral("frmMain"));
    resize(1024, 768);
    InitIconTheme();

    FTournament = std::make_unique<TTournament>();
    orvane::Tournament = FTournament.get();
    FTournament->SetMessageSink(&FDialogs);
    FTournament->FOnChangeSport = [this](TTournament*) { DoChangeSport(); };

    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreatePages();

    auto* central = new QWidget;
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(CreateCaptionBar());
    rightLayout->addWidget(FPages, 1);
    FNavBar = new QListWidget;
    FNavBar->setObjectName(QStringLiteral("dxNavBar1"));
    FNavBar->setViewMode(QListView::ListMode);
    FNavBar->setIconSize(QSize(32, 32));
    FNavBar->setUniformItemSizes(true);
    FNavBar->setFixedWidth(150);
    connect(FNavBar, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { SetActivePage(Item->data(Qt::UserRole).toInt()); });
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FNavBar);
    layout->addWidget(right, 1);
    setCentralWidget(central);

    FStatusLeft = new QLabel;
    FStatusText = new QLabel;
    FStatusText->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(FStatusLeft);
    statusBar()->addWidget(FStatusText, 1);

    ConnectCommands();
    THTMLHelp::SetHelpContext(this, kHelpContentsContext);

    // The sport chosen last, else hockey; the model's change event builds the navigation and loads
    // the sport's configuration.
    const int lastSport = FConfig.GetLastUsedSport();
    InitSport(IsTeamSport(lastSport) ? lastSport : 6);

    FActions.value(QStringLiteral("HelpAbout"))->setText(QStringLiteral("&About ") + ApplicationTitle());
    FFlags.Load();
    if (FConfig.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    SetActivePage(1);
    qApp->installEventFilter(this);
}

TfrmMain::~TfrmMain() {
    qApp->removeEventFilter(this);
    FConfig.Save();
    HTMLHelp().Shutdown();
    if (orvane::Tournament == FTournament.get())
        orvane::Tournament = nullptr;
}

void TfrmMain::CreateActions() {
    for (const TActionInfo& info : ActionTable()) {
        auto* action = new QAction(QString::fromLatin1(info.Caption), this);
        action->setObjectName(QString::fromLatin1(info.Name));
        action->setProperty("category", QString::fromLatin1(info.Category));
        if (*info.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(info.Shortcut)));
        action->setIcon(PictureIcon(info.Picture));
        action->setEnabled(false);
        FActions.insert(QString::fromLatin1(info.Name), action);
        addAction(action);
    }
    FActions.value(QStringLiteral("MatchFind"))->setCheckable(true);
}

void TfrmMain::CreateMenus() {
    for (const TMenuInfo& info : MainMenuTable()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(info.Caption));
        menu->setObjectName(QStringLiteral("menu") + QString::fromLatin1(info.Caption));
        menu->menuAction()->setVisible(!info.AlwaysHidden);
        FMenus.insert(QString::fromLatin1(info.Caption), menu);
        QMenu* current = menu;
        for (const char* raw : info.Items) {
            const QString item = QString::fromLatin1(raw);
            if (item.isEmpty())
                current->addSeparator();
            else if (item == QLatin1String("<"))
                current = menu;
            else if (item.startsWith(QLatin1Char('>'))) {
                // ">-Caption" is a sub-menu that stays hidden.
                const bool hidden = item.startsWith(QLatin1String(">-"));
                const QString caption = item.mid(hidden ? 2 : 1);
                current = menu->addMenu(caption);
                current->setObjectName(QStringLiteral("menu") + QString::fromLatin1(info.Caption) + caption);
                current->menuAction()->setVisible(!hidden);
                FMenus.insert(QString::fromLatin1(info.Caption) + QLatin1Char('/') + caption, current);
            } else
                current->addAction(FActions.value(item));
        }
    }
}

void TfrmMain::CreateToolBars() {
    for (const TToolBarInfo& info : ToolBarTable()) {
        QToolBar* bar = addToolBar(QString::fromLatin1(info.Name));
        bar->setObjectName(QString::fromLatin1(info.Name));
        bar->setMovable(false);
        for (const char* raw : info.Items) {
            const QString item = QString::fromLatin1(raw);
            if (item.isEmpty())
                bar->addSeparator();
            else
                bar->addAction(FActions.value(item));
        }
        FToolBars.insert(QString::fromLatin1(info.Name), bar);
    }
}

QWidget* TfrmMain::CreateCaptionBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("Panel3"));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(197, 197, 197));
    bar->setPalette(palette);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 4, 6, 4);
    FCaptionPicture = new TImageListPicture;
    FCaptionPicture->SetSide(24);
    FCaptionLabel = new QLabel;
    FCaptionLabel->setObjectName(QStringLiteral("lblOutlookCaption"));
    QFont font = FCaptionLabel->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    FCaptionLabel->setFont(font);
    layout->addWidget(FCaptionPicture);
    layout->addWidget(FCaptionLabel, 1);
    return bar;
}

void TfrmMain::CreatePages() {
    FPages = new QStackedWidget;
    FPages->setObjectName(QStringLiteral("pgMain"));

    // 1 Overview
    FOverviewTabs = new QTabWidget;
    FStartPage = new QTextBrowser;
    FStartPage->setObjectName(QStringLiteral("StartPage"));
    FStartPage->setOpenLinks(false);
    FStartPage->setOpenExternalLinks(false);
    FOverviewTabs->addTab(FStartPage, QStringLiteral("Tournament"));
    auto* fieldUsage = new QWidget;
    auto* fieldUsageLayout = new QVBoxLayout(fieldUsage);
    auto* fieldUsageBar = new QHBoxLayout;
    FCourtUsageLocation = new TOrvaneComboBoxEx;
    FCourtUsageLocation->setObjectName(QStringLiteral("cbLocationFilter"));
    FCourtUsageLocation->SetSorted(false);
    fieldUsageBar->addWidget(new QLabel(QStringLiteral("Location:")));
    fieldUsageBar->addWidget(FCourtUsageLocation);
    fieldUsageBar->addStretch(1);
    fieldUsageLayout->addLayout(fieldUsageBar);
    fieldUsageLayout->addStretch(1);
    FOverviewTabs->addTab(fieldUsage, QStringLiteral("Field Usage"));
    FOverviewTabs->addTab(new QWidget, QStringLiteral("Statistics"));
    FOverviewTabs->addTab(new QWidget, QStringLiteral("Schedule"));
    FPages->addWidget(FOverviewTabs);

    // 2 Teams
    auto* teams = new QWidget;
    auto* teamsLayout = new QVBoxLayout(teams);
    FTeamSearch = new TLVSearchEdit;
    FTeamSearch->setPlaceholderText(QStringLiteral("Search"));
    FTeamList = NewList({QStringLiteral("Name"), QStringLiteral("Club"), QStringLiteral("City")}, teams);
    FTeamList->setObjectName(QStringLiteral("lvTeam"));
    FTeamSearch->SetListView(FTeamList);
    teamsLayout->addWidget(FTeamSearch);
    teamsLayout->addWidget(FTeamList, 1);
    FPages->addWidget(teams);

    // 3 Players
    FPlayerList = NewList({QStringLiteral("Name"), QStringLiteral("Club")}, nullptr);
    FPlayerList->setObjectName(QStringLiteral("lvPlayer"));
    FPages->addWidget(FPlayerList);

    // 4 Officials
    FOfficialList = NewList({QStringLiteral("Name"), QStringLiteral("Phone"), QStringLiteral("Mobile"),
                             QStringLiteral("Email")}, nullptr);
    FOfficialList->setObjectName(QStringLiteral("lvOfficials"));
    FPages->addWidget(FOfficialList);

    // 5 Roster
    auto* roster = new QSplitter;
    FRosterEventList = NewList({QStringLiteral("Event")}, roster);
    FRosterEventList->setObjectName(QStringLiteral("lvRosterEvent"));
    FRosterTabs = new QTabWidget;
    FRosterTabs->addTab(new QWidget, QStringLiteral("Entries"));
    FRosterDrawList = NewList({QStringLiteral("Draw"), QStringLiteral("Type"), QStringLiteral("Size")}, nullptr);
    FRosterDrawList->setObjectName(QStringLiteral("lvRosterDraw"));
    FRosterTabs->addTab(FRosterDrawList, QStringLiteral("Draws"));
    roster->addWidget(FRosterEventList);
    roster->addWidget(FRosterTabs);
    roster->setStretchFactor(1, 1);
    FPages->addWidget(roster);

    // 6 Draws
    auto* draws = new QSplitter;
    FEventList = NewList({QStringLiteral("Event")}, draws);
    FEventList->setObjectName(QStringLiteral("lvEvent"));
    FDrawTabs = new QTabWidget;
    draws->addWidget(FEventList);
    draws->addWidget(FDrawTabs);
    draws->setStretchFactor(1, 1);
    FPages->addWidget(draws);

    // 7 Matches
    auto* matches = new QWidget;
    auto* matchesLayout = new QVBoxLayout(matches);
    auto* courtOverview = new QFrame;
    courtOverview->setObjectName(QStringLiteral("CourtOverview"));
    courtOverview->setFrameShape(QFrame::StyledPanel);
    courtOverview->setMinimumHeight(80);
    auto* courtOverviewLayout = new QHBoxLayout(courtOverview);
    FMatchLocation = new TOrvaneComboBoxEx;
    FMatchLocation->setObjectName(QStringLiteral("cbMatchLocation"));
    FMatchLocation->SetSorted(false);
    // The match lists show the matches of the chosen location only.
    connect(FMatchLocation, qOverload<int>(&QComboBox::activated), this, [this](int) {
        FTournament->SetLocationFilter(ComboBoxExSelectedObject<TLocation>(*FMatchLocation, nullptr));
    });
    courtOverviewLayout->addWidget(new QLabel(QStringLiteral("Location:")));
    courtOverviewLayout->addWidget(FMatchLocation);
    courtOverviewLayout->addStretch(1);
    FMatchSearchBar = new QWidget;
    FMatchSearchBar->setObjectName(QStringLiteral("MatchSearchBar"));
    auto* searchLayout = new QHBoxLayout(FMatchSearchBar);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(new QLabel(QStringLiteral("Find:")));
    searchLayout->addWidget(new QLineEdit, 1);
    FMatchTabs = new QTabWidget;
    const QStringList matchColumns = {QStringLiteral("Time"), QStringLiteral("Court"), QStringLiteral("Event"),
                                      QStringLiteral("Home"), QStringLiteral("Away"), QStringLiteral("Score")};
    const char* const matchTabs[] = {"Scheduled", "Not Scheduled", "Finished"};
    for (int i = 0; i < 3; ++i) {
        FMatchLists[i] = NewList(matchColumns, nullptr);
        FMatchLists[i]->setObjectName(QStringLiteral("lvMatch%1").arg(i + 1));
        // The captions get their counts later; each ends in a blank from the start.
        FMatchTabs->addTab(FMatchLists[i], QString::fromLatin1(matchTabs[i]) + QLatin1Char(' '));
    }
    matchesLayout->addWidget(courtOverview);
    matchesLayout->addWidget(FMatchSearchBar);
    matchesLayout->addWidget(FMatchTabs, 1);
    FPages->addWidget(matches);

    // 8 Messages
    auto* messages = new QSplitter(Qt::Vertical);
    FMessageList = NewList({QStringLiteral("Date"), QStringLiteral("Team"), QStringLiteral("Subject"),
                            QStringLiteral("Status")}, messages);
    FMessageList->setObjectName(QStringLiteral("lvMessages"));
    FMessagePreview = new QTextBrowser;
    FMessagePreview->setOpenLinks(false);
    messages->addWidget(FMessageList);
    messages->addWidget(FMessagePreview);
    FPages->addWidget(messages);
}

void TfrmMain::ConnectCommands() {
    const auto on = [this](const char* Name, auto Handler) {
        connect(FActions.value(QString::fromLatin1(Name)), &QAction::triggered, this, Handler);
    };
    on("FileNew", [this] { FileNewExecute(); });
    on("FileOpen", [this] { FileOpenExecute(); });
    on("FileOpenLast1", [this] { FileOpenLastExecute(1); });
    on("FileOpenLast2", [this] { FileOpenLastExecute(2); });
    on("FileOpenLast3", [this] { FileOpenLastExecute(3); });
    on("FileClose", [this] { FileCloseExecute(); });
    on("FileBackup", [this] { FileBackupExecute(); });
    on("FileRestore", [this] { FileRestoreExecute(); });
    on("FileSaveAs", [this] { FileSaveAsExecute(); });
    on("FileExit1", [this] { close(); });
    on("ExtraOptions", [this] { ShowOptions(); });
    on("HelpContents", [] { HTMLHelp().ShowContext(kHelpContentsContext); });
    on("HelpAbout", [this] { ShowAbout(); });
    on("HelpSystemInfo", [this] {
        TFormSystemInfo info(this);
        info.AnalyzeSystem();
        info.exec();
    });
    on("HelpAutoUpdate", [this] { CheckForUpdatesExecute(); });
    on("HelpSelectSport", [this] { SelectSport(); });
    ConnectReportCommands(this, *FTournament, FService, FConfig, [this](const QString& Name) { return FActions.value(Name); });
    // The team, player and official lists reload themselves once their pages are there.
    ConnectPeopleCommands(this, *FTournament, FDialogs, FConfig, [this](const QString& Name) { return FActions.value(Name); });
    connect(FActions.value(QStringLiteral("MatchFind")), &QAction::toggled, this, [this](bool Checked) {
        FMatchSearchBar->setVisible(Checked);
        if (FConfig.ShowMatchSearch == Checked)
            return;
        FConfig.ShowMatchSearch = Checked;
        FConfig.Save();
    });
    connect(FStartPage, &QTextBrowser::anchorClicked, this, [this](const QUrl& Link) {
        const QString target = Link.toString().toLower();
        for (int n = 1; n <= 3; ++n)
            if (target == QStringLiteral("openlast%1").arg(n))
                FileOpenLastExecute(n);
    });
}

// --- Sport, actions and pages

void TfrmMain::InitSport(int Sport) { orvane::InitSport(*FTournament, Sport, ttTeamSport); }

void TfrmMain::DoChangeSport() {
    TSportGlobals& sport = SportGlobals();
    InitSportSettings(FTournament->Settings.Sport, sport);
    FConfig.Load(sport.SportName);
    SetCountryCode(FConfig.CountryCode);

    FNavBar->clear();
    for (const TNavigationItem& item : NavigationItems(sport)) {
        auto* entry = new QListWidgetItem(PictureIcon(item.Picture), item.Caption, FNavBar);
        entry->setData(Qt::UserRole, item.Page);
    }
    FActions.value(QStringLiteral("PlayerMatches"))->setIcon(PictureIcon(sport.SportImageIndexes[2]));
    FActions.value(QStringLiteral("OfficialShowMatches"))->setIcon(PictureIcon(sport.SportImageIndexes[3]));
    FActions.value(QStringLiteral("OfficialMatches"))->setIcon(PictureIcon(sport.SportImageIndexes[3]));
    FActions.value(QStringLiteral("DrawShowMatch"))->setIcon(PictureIcon(sport.SportImageIndexes[1]));
    if (QMenu* matches = FMenus.value(QStringLiteral("Report/Matches")))
        matches->setIcon(PictureIcon(sport.SportImageIndexes[1]));

    ApplyMatchSearchSetting();
    UpdateActions();
    SetActivePage(FActivePage);
}

void TfrmMain::UpdateActions() {
    const bool open = FTournament->Active();
    setWindowTitle(MainWindowCaption(ApplicationTitle(), open, TournamentName()));
    FNavBar->setEnabled(open);
    const TActionState state{open, FService != nullptr, FTournament->Settings.Sport};
    for (const TActionInfo& info : ActionTable()) {
        QAction* action = FActions.value(QString::fromLatin1(info.Name));
        action->setEnabled(ActionEnabled(info, state));
        action->setVisible(ActionVisible(info, state));
    }
    // The overview's tabs only change while a tournament is open.
    for (int i = 1; i < FOverviewTabs->count(); ++i)
        FOverviewTabs->setTabEnabled(i, open);
    if (!open)
        FOverviewTabs->setCurrentIndex(0);
    UpdateRecentFileActions();
    RebuildStartPage();
}

void TfrmMain::SetActivePage(int Page) {
    if (Page < 1 || Page > 8)
        return;
    FActivePage = Page;
    FPages->setCurrentIndex(Page - 1);
    for (QToolBar* bar : FToolBars)
        if (bar->objectName() != QLatin1String("Toolbar"))
            bar->setVisible(false);
    const TPageInfo& info = PageInfo(Page);
    FCaptionPicture->SetImageIndex(PageCaptionPicture(Page, SportGlobals()));
    FCaptionLabel->setText(PageCaptionText(Page));
    // The window carries the page's context, so that F1 anywhere in it (a list of the page, the
    // navigation column) reaches the page's help.
    if (info.HelpContext != 0)
        THTMLHelp::SetHelpContext(this, info.HelpContext);
    if (Page == 1)
        RebuildStartPage();
    if (*info.ToolBar)
        if (QToolBar* bar = FToolBars.value(QString::fromLatin1(info.ToolBar)))
            bar->setVisible(true);
    for (int i = 0; i < FNavBar->count(); ++i)
        if (FNavBar->item(i)->data(Qt::UserRole).toInt() == Page)
            FNavBar->setCurrentRow(i);
    UpdateStatusText();
}

QString TfrmMain::StatusText() const {
    TStatusCounts counts;
    counts.Teams = FTournament->Teams().Count();
    counts.Players = FTournament->Players().Count();
    counts.Messages = FTournament->TournamentMessages().Count();
    // A message is not sent while its status is 0.
    counts.MessagesNotSent = 0;
    for (const TTournamentMessage* m : FTournament->TournamentMessages())
        if (m->Status == 0)
            ++counts.MessagesNotSent;
    return orvane::StatusText(FActivePage, counts);
}

void TfrmMain::UpdateStatusText() { FStatusText->setText(StatusText()); }

QString TfrmMain::PageCaption() const { return FCaptionLabel->text(); }

void TfrmMain::ShowOptions() {
    TfrmOptions dialog(FConfig, FDialogs, this);
    dialog.exec();
    SetCountryCode(FConfig.CountryCode);
    UpdateDateDisplay();
    if (FActivePage == 1)
        RebuildStartPage();
}

void TfrmMain::LoadLocations() {
    const TLocationFilters filters = LocationFilterEntries(*FTournament);
    const std::pair<TOrvaneComboBoxEx*, const std::vector<TLocationFilterEntry>*> boxes[] = {
        {FCourtUsageLocation, &filters.CourtUsage}, {FMatchLocation, &filters.Matches}};
    for (const auto& box : boxes) {
        box.first->BeginUpdate();
        box.first->clear();
        for (const TLocationFilterEntry& entry : *box.second)
            box.first->AddItem(entry.Caption, PictureIcon(entry.Picture), ComboBoxObjectData(entry.Location));
        box.first->EndUpdate();
    }
    ApplyMatchSearchSetting();
    FCourtUsageLocation->setCurrentIndex(filters.CourtUsageSelected);
    FMatchLocation->setCurrentIndex(filters.MatchesSelected);
}

// The "Find" button and the match search bar follow the configuration.
void TfrmMain::ApplyMatchSearchSetting() {
    FActions.value(QStringLiteral("MatchFind"))->setChecked(FConfig.ShowMatchSearch);
    FMatchSearchBar->setVisible(FConfig.ShowMatchSearch);
}

bool TfrmMain::CheckCountryCode() {
    if (!FConfig.CountryCode.isEmpty())
        return true;
    FDialogs.ShowMessage(QStringLiteral("Please set the correct country code in the program options"));
    ShowOptions();
    return false;
}

void TfrmMain::UpdateDateDisplay() { SetDateDisplaySetting(FConfig.DatumDisplay); }

void TfrmMain::ShowAbout() {
    TfrmAbout dialog(this);
    dialog.exec();
}

void TfrmMain::CheckForUpdatesExecute() {
    TUpdateCheckRequest request;
    request.Identity = ClientIdentityOf(*FTournament, QString());
    const TFixedVersionRecord version = ProgramVersionRecord();
    request.BuildNumberHi = int(VersionHiWord(version.FileVersionLS));
    request.BuildNumberLo = int(VersionLoWord(version.FileVersionLS));
    request.Endpoint.BaseAddress = FConfig.WebServiceAddress;
    ApplyProxySettings(request.Endpoint, FConfig.UseProxy, FConfig.ProxyAddress, FConfig.ProxyPort);
    TCurlWebServiceTransport transport;
    TUpdateCheckResult result;
    {
        TBusyCursor busy;
        result = RequestUpdates(request, transport);
    }
    ShowUpdateCheckResult(result, FDialogs);
}

void TfrmMain::SelectSport() {
    TfrmSelectSport dialog(FTournament->Settings.Sport, this);
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedSport() < 0)
        return;
    FConfig.SetLastUsedSport(dialog.SelectedSport());
    InitSport(dialog.SelectedSport());
    // The sport's set exists from now on, so that the next start finds it.
    FConfig.Save();
}

void TfrmMain::RebuildStartPage() {
    if (!FStartPage)
        return;
    const bool open = FTournament->Active();
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(open ? TournamentName().toHtmlEscaped() : QStringLiteral(" "));
    if (!open) {
        QString rows;
        for (int i = 0; i < 3; ++i) {
            const QString file = FConfig.TournamentFileNames[static_cast<size_t>(i)];
            if (FConfig.TournamentNames[static_cast<size_t>(i)].isEmpty() || !QFileInfo::exists(file))
                continue;
            rows += QStringLiteral("<tr><td><a href=\"openlast%1\">%2</a><br>%3</td></tr>")
                        .arg(i + 1)
                        .arg(FConfig.TournamentNames[static_cast<size_t>(i)].toHtmlEscaped(), file.toHtmlEscaped());
        }
        if (!rows.isEmpty())
            html += QStringLiteral("<h3>Open a recent tournament</h3><table class=\"filelist\">") + rows +
                    QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");
    FStartPage->setHtml(html);
}

void TfrmMain::FirstShow(const QStringList& Arguments) {
    if (FShownOnce)
        return;
    FShownOnce = true;
    FCaptionLabel->setText(PageCaptionText(FActivePage));
    FMatchTabs->setCurrentIndex(0);
    UpdateActions();
    if (const auto file = CommandLineFile(Arguments))
        OpenFile(*file);
}

// --- Tournament files

QString TfrmMain::TournamentName() const {
    return FTournament->TournamentInformation ? FTournament->TournamentInformation->TournamentName() : QString();
}

void TfrmMain::OpenFile(const QString& FileName) {
    const QFileInfo info(FileName);
    if (!TournamentFileWritable(info)) {
        FDialogs.ShowMessage(QStringLiteral("This file %1 is read-only and cannot be openend.").arg(FileName),
                             TMessageKind::Error);
        return;
    }
    if (!FService)
        return;
    // A file that is not one of ours is refused before the open tournament is closed.
    try {
        FService->CheckFile(info.absoluteFilePath());
    } catch (const std::exception& e) {
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    {
        TBusyCursor busy;
        CloseTournament();
        try {
            TLoadProgressWindow progress(*FService);
            FService->Open(info.absoluteFilePath(), *FTournament);
        } catch (const std::exception& e) {
            // A file that fails to load leaves the program closed with an empty model.
            CloseTournament();
            FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
            return;
        }
        FTournament->SetActive(true);
        FTournament->InitIsPlaying();
    }
    LoadLocations();
    UpdateActions();
    FConfig.AddRecentFile(TournamentName(), info.absoluteFilePath());
    // Written at once, so that a crash later in the session loses nothing of it.
    FConfig.Save();
    UpdateStatusText();
    RebuildStartPage();
}

void TfrmMain::CloseTournament() {
    if (FService)
        FService->Close();
    FTournament->Clear();
    FTournament->SetLocationFilter(nullptr);
    FCourtUsageLocation->clear();
    FMatchLocation->clear();
    for (TOrvaneListview* list : {FTeamList, FPlayerList, FOfficialList, FRosterEventList, FRosterDrawList, FEventList,
                                  FMessageList, FMatchLists[0], FMatchLists[1], FMatchLists[2]})
        EmptyList(list);
    while (FDrawTabs->count() > 0) {
        QWidget* page = FDrawTabs->widget(0);
        FDrawTabs->removeTab(0);
        delete page;
    }
    FMessagePreview->clear();
    FMatchTabs->setCurrentIndex(0);
    FOverviewTabs->setCurrentIndex(0);
    FTournament->SetActive(false);
    UpdateActions();
    SetActivePage(1);
}

void TfrmMain::Compact(const QString& FileName) {
    if (!FService)
        return;
    TBusyCursor busy;
    FService->Compact(FileName);
}

void TfrmMain::FileNewExecute() {
    const QString file = FDialogs.ChooseSaveFile(FConfig.GetTournamentFolder(), kTournamentFilter, QStringLiteral("bkw"));
    if (file.isEmpty())
        return;
    if (QFileInfo::exists(file) &&
        !FDialogs.ConfirmWarning(QStringLiteral("If you overwrite the file %1, all existing data in that tournament "
                                                "will be lost.\r\nDo you want to continue?")
                                     .arg(file)))
        return;
    CloseTournament();
    const QString temporary = file + QStringLiteral(".new");
    try {
        TArchive archive;
        archive.Open(SystemArchiveName());
        const int index = archive.FilenameToIndex(EmptyTemplateMember());
        if (index < 0) {
            archive.Close();
            return;
        }
        // The template goes beside the target first and replaces it in one step, so that a failed
        // extraction leaves an existing file as it was.
        try {
            archive.ExtractToFile(temporary, index);
            archive.Close();
        } catch (...) {
            QFile::remove(temporary);
            throw;
        }
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) != 0) {
            QFile::remove(temporary);
            FDialogs.ShowMessage(QStringLiteral("%1: %2").arg(file, QString::fromLocal8Bit(std::strerror(errno))),
                                 TMessageKind::Error);
            return;
        }
    } catch (const std::exception& e) {
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    if (!QFileInfo::exists(file))
        return;
    OpenFile(file);
    if (!FTournament->Active())
        return;
    TLocation* location = FTournament->Locations().Add();
    location->SetName(QStringLiteral("Main Location"));
    location->Save();
    LoadLocations();
    if (!FTournament->TournamentInformation)
        FTournament->TournamentInformation = FTournament->TournamentInformations().Add();
    FTournament->TournamentInformation->SetTournamentName(QFileInfo(file).completeBaseName());
    // Stored at once, so that the file keeps its name even when the properties are not confirmed.
    try {
        FService->StoreTournamentName(TournamentName());
    } catch (const std::exception& e) {
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
    }
    FConfig.AddRecentFile(TournamentName(), QFileInfo(file).absoluteFilePath());
    FConfig.Save();
    UpdateActions();
}

void TfrmMain::FileOpenExecute() {
    const QString file = FDialogs.ChooseOpenFile(FConfig.GetTournamentFolder(), kTournamentFilter);
    if (!file.isEmpty())
        OpenFile(file);
}

void TfrmMain::FileOpenLastExecute(int Number) {
    if (Number < 1 || Number > 3)
        return;
    const QString file = FConfig.TournamentFileNames[static_cast<size_t>(Number - 1)];
    if (file.isEmpty())
        return;
    if (!QFileInfo(file).isFile()) {
        FDialogs.ShowMessage(RecentFileNotFoundMessage(file), TMessageKind::Warning);
        FConfig.RemoveRecentFile(file);
        FConfig.Save();
        UpdateActions();
        return;
    }
    OpenFile(file);
}

// The Tournament menu lists the recent files that the configuration holds.
void TfrmMain::UpdateRecentFileActions() {
    for (int n = 1; n <= 3; ++n) {
        QAction* action = FActions.value(QStringLiteral("FileOpenLast%1").arg(n));
        const auto i = static_cast<size_t>(n - 1);
        const QString& file = FConfig.TournamentFileNames[i];
        action->setVisible(!file.isEmpty());
        action->setText(RecentFileMenuText(n, FConfig.TournamentNames[i], file));
        action->setStatusTip(file);
        action->setToolTip(file);
    }
}

void TfrmMain::FileBackupExecute() {
    if (!FService)
        return;
    TfrmBackupWizard wizard(FConfig, FDialogs, TournamentName(), FService->OpenFileName(), this);
    wizard.exec();
    if (!FTournament->Active() && !FConfig.TournamentFileNames[0].isEmpty())
        OpenFile(FConfig.TournamentFileNames[0]);
}

void TfrmMain::FileRestoreExecute() {
    TfrmRestoreWizard wizard(FConfig, FDialogs, {[this] { CloseTournament(); }, [this](const QString& File) { OpenFile(File); }},
                             this);
    wizard.exec();
}

void TfrmMain::FileSaveAsExecute() {
    if (!FService || !FDialogs.ConfirmOkCancel(QString::fromLatin1(kSaveAsQuestion)))
        return;
    QDate firstDay;
    for (const TTournamentDay* day : FTournament->TournamentDays()) {
        const QDate date = day->Date().ToQDate();
        if (date.isValid() && (!firstDay.isValid() || date < firstDay))
            firstDay = date;
    }
    TfrmTournamentSaveAs wizard(FConfig, FDialogs,
                                {[this] { CloseTournament(); }, [this](const QString& File) { OpenFile(File); }},
                                FService->OpenFileName(), firstDay, this);
    wizard.exec();
}

// --- The window

void TfrmMain::closeEvent(QCloseEvent* Event) {
    if (!FDialogs.Confirm(QStringLiteral("Are you sure you want to close %1?").arg(ApplicationTitle()))) {
        Event->ignore();
        return;
    }
    FConfig.Maximized = isMaximized();
    FConfig.Save();
    Event->accept();
}

bool TfrmMain::HandleKeyCombination(QKeyEvent* Event) {
    const Qt::KeyboardModifiers m = Event->modifiers();
    switch (KeyCombination(Event->key(), m & Qt::ControlModifier, m & Qt::AltModifier, m & Qt::ShiftModifier)) {
    case TKeyCombination::Size800x600:
        showNormal();
        resize(800, 600);
        return true;
    case TKeyCombination::Size1024x768:
        showNormal();
        resize(1024, 768);
        return true;
    case TKeyCombination::TournamentPropertiesV2:
        // The second tournament properties dialog comes with the tournament dialogs.
        return true;
    case TKeyCombination::None: return false;
    }
    return false;
}

void TfrmMain::keyPressEvent(QKeyEvent* Event) {
    if (!HandleKeyCombination(Event))
        QMainWindow::keyPressEvent(Event);
}

void TfrmMain::changeEvent(QEvent* Event) {
    QMainWindow::changeEvent(Event);
    // The window state is kept as it changes, not only when the window closes.
    if (Event->type() == QEvent::WindowStateChange && isVisible() && FConfig.Maximized != isMaximized()) {
        FConfig.Maximized = isMaximized();
        FConfig.Save();
    }
}

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    // F1 shows the help of the control with the focus (through its page); the shortcut of
    // Help > Contents would show the contents page instead, so the key is taken before it.
    if (Event->type() == QEvent::ShortcutOverride || Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && widget && widget->window() == this) {
            Event->accept();
            if (Event->type() == QEvent::KeyPress)
                HTMLHelp().ShowContext(THTMLHelp::HelpContextOf(widget));
            return true;
        }
    }
    // The window sees its key combinations before the control with the focus.
    if (Event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (widget && widget != this && widget->window() == this && HandleKeyCombination(static_cast<QKeyEvent*>(Event)))
            return true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

}  // namespace orvane
