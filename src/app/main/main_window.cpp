/*
 * Builds the main window and joins the tournament model, the pages and the commands. Actions,
 * menus and tool bars are made from tables and found again by name; a command goes from its action
 * through the command runner to a handler in one of the command objects. Handlers that change the
 * tournament tell the change notice, and TournamentChanged reloads the lists which that change
 * touches. Model, configuration and flag pictures are shared by the pages, so the constructor
 * makes actions and runner before pages and connections, and the destructor takes sheets, views
 * and pages down before the model.
 */
#include "app/main/main_window.h"

#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/image_list_picture.h"
#include "controls/item_records.h"
#include "controls/lv_search_edit.h"
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "app/main/action_dialogs.h"
#include "app/main/command_runner.h"
#include "app/main/dialog_factory.h"
#include "app/main/file_commands.h"
#include "app/main/online_commands.h"
#include "app/main/message_commands.h"
#include "app/main/match_commands.h"
#include "app/main/draw_commands.h"
#include "app/main/draw_entry_commands.h"
#include "app/main/people_commands.h"
#include "app/main/program_dialogs.h"
#include "app/main/spreadsheet_commands.h"
#include "app/main/draw_print_commands.h"
#include "app/main/report_commands.h"
#include "app/main/setup_commands.h"
#include "app/pages/draws_page.h"
#include "app/pages/matches_page.h"
#include "app/pages/messages_page.h"
#include "app/pages/officials_page.h"
#include "app/pages/overview_page.h"
#include "app/pages/page_list.h"
#include "app/pages/people_pages.h"
#include "app/pages/roster_page.h"
#include "views/draw/draw_view_factory.h"
#include "views_ui/orvane_table_widget.h"
#include "lists/event_list_model.h"
#include "lists/match_list_model.h"
#include "model/reference/date_display.h"
#include "platform/shell_services.h"
#include "shell/backup_service.h"
#include "shell/start_page.h"
#include "archive/archive.h"
#include "archive/program_folder.h"
#include "archive/ui/progress_window.h"
#include "model/core/tournament.h"
#include "model/people/tournament_message.h"
#include "model/venues/tournament_day.h"
#include "model/sport/organization_profile.h"
#include "model/sport/sport_setup.h"
#include "online/update_check.h"
#include "reports/ui/score_sheet_dialog.h"
#include "planning/ui/plan_dialog_controls.h"
#include "online/net/http_transport.h"
#include "shell/configuration.h"
#include "shell/help_contexts.h"
#include "shell/location_filters.h"
#include "shell/main_window_rules.h"
#include "shell/tournament_file_service.h"
#include "shell/version_info.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

namespace orvane {

namespace {

// A range test: it holds only while the sport constants from spVolleyball to spKorfball follow
// each other without another kind of sport between them. The constructor uses it to replace a
// stored sport outside the range with hockey.
bool IsTeamSport(int sport) { return sport >= spVolleyball && sport <= spKorfball; }

}  // namespace

// The service and the factory may be null. Without a service the commands that need a file do
// nothing; without a factory the window makes its own. The steps below depend on their order: what
// a later one looks up (actions by name, pages, command objects) has to exist by then, while
// lambdas that name something made later only read it when they are called.
TfrmMain::TfrmMain(TConfiguration& config, TUserDialogs& dialogs, TTournamentFileService* service,
                   TDialogFactory* factory, QWidget* parent)
    : QMainWindow(parent), FConfig(config), FDialogs(dialogs), FService(service) {
    setWindowTitle(ApplicationTitle());
    setObjectName(QStringLiteral("frmMain"));
    resize(1024, 768);
    InitIconTheme();

    FTournament = std::make_unique<TTournament>();
    // The program-wide pointer names this window's model from here on; the destructor takes it
    // back.
    orvane::Tournament = FTournament.get();
    FTournament->SetMessageSink(&FDialogs);
    // A factory passed in is only borrowed. One made here belongs to FOwnFactory and lives as long
    // as the window, so FFactory stays valid in both cases.
    if (!factory) {
        FOwnFactory = std::make_unique<TProgramDialogs>(*FTournament, FDialogs, FConfig, this, FService);
        factory = FOwnFactory.get();
    }
    FFactory = factory;
    // What opening a file asks the user goes through the window's dialogs.
    if (FService)
        FService->SetMessageSink(&FDialogs);
    // A settings file that cannot be written is told through the window's dialogs.
    FConfig.SetMessageSink(&FDialogs);

    // The actions come first because the menus, the tool bars and the pages' popup lists look them
    // up in FActions, where an unknown name gives a null pointer.
    CreateActions();
    FRunner = std::make_unique<TCommandRunner>(
        FDialogs, [this](const QString& name) { return ActionAllowed(name); },
        [this](const QString& name) { return FActions.value(name); });
    // New records whose cancelled Add the file refused to undo go with the next command the file takes,
    // and the lists with them.
    FRunner->SetAroundEachCommand([this] {
        // The conditions run from left to right, so Retry is only tried with an open tournament
        // that has leftover records. The notice goes out only when Retry returns true; otherwise
        // each command would reload all these lists for nothing.
        if (FTournament->Active() && !FTournament->LeftoverRecords().IsEmpty() && FTournament->LeftoverRecords().Retry())
            FNotice.Notify(TChanges(TChange::Teams) | TChange::Entries | TChange::Courts | TChange::Draws);
    });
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
    // The item carries its page number, because the rows differ by sport and a row number would
    // not tell the page.
    connect(FNavBar, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SetActivePage(item->data(Qt::UserRole).toInt()); });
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

    // ConnectCommands makes the file commands and ConnectPages the people, message and draw
    // commands. The match commands come after them, since their two lambdas call FDrawCommands
    // without asking whether it exists.
    ConnectCommands();
    ConnectPages();
    ConnectDrawViews();
    FMatchCommands = new TMatchCommands({this, *FTournament, FDialogs, *FFactory, FService, *FMatches, *FDraws, *FRunner,
                                         FNotice, [this](TDraw* draw) { FDrawCommands->DrawStandings(draw); },
                                         [this](TDraw* draw) { FDrawCommands->DrawLinks(draw); }});
    FMatchCommands->Connect();
    // The model's events have to be connected before InitSport below: DoChangeSport, which fills
    // the navigation column and loads the sport's configuration, is reached through them.
    ConnectModelEvents();
    FNotice.Listen([this](TChanges what) { TournamentChanged(what); });
    THTMLHelp::SetHelpContext(this, kHelpContentsContext);
    (void)HTMLHelp();  // plugs the help window into the help requests of the dialogs below

    // The sport chosen last, else hockey; the model's change event builds the navigation and loads
    // the sport's configuration.
    const int lastSport = FConfig.GetLastUsedSport();
    // A stored sport in the team range is taken as it is; any other value starts the program with
    // hockey.
    InitSport(IsTeamSport(lastSport) ? lastSport : spHockey);

    FActions.value(QStringLiteral("HelpAbout"))->setText(QStringLiteral("&About ") + ApplicationTitle());
    FFlags.Load();
    if (FConfig.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    SetActivePage(1);
    // A filter on the application sees the events of every object, dialogs included, which the F1
    // handling in eventFilter needs. It is installed last, so that no event reaches a window that
    // is still being put together.
    qApp->installEventFilter(this);
}

// Undoes the constructor from the outside in: first whatever could still call into the window (the
// event filter, the message sink, the model's events, the load hook), then the sheets, the views
// they show and the pages. The model is a member and goes after this body has run.
TfrmMain::~TfrmMain() {
    qApp->removeEventFilter(this);
    FConfig.SetMessageSink(nullptr);
    // The model tells the window nothing more, and the pages with their views and lists go before
    // the model.
    DisconnectModelEvents();
    // The hook holds a pointer to this window and the service is not owned by it, so a draw loaded
    // later would otherwise call into freed memory.
    if (FService)
        FService->SetDrawLoaded({});
    // The sheets are table widgets on the views kept by FDrawViews, so they are removed before the
    // views are freed.
    FDraws->Clear();
    FRoster->Clear();
    FDrawViews.reset();
    // Deleted by hand because Qt would delete the child widgets only in the base class destructor,
    // after the members, and with them the model that the pages refer to, are gone.
    delete FPages;
    FPages = nullptr;
    FConfig.Save();
    HTMLHelp().Shutdown();
    // Cleared only while it still names this window's model, so that a model set by another owner
    // stays in place.
    if (orvane::Tournament == FTournament.get())
        orvane::Tournament = nullptr;
}

// Makes one action for each row of the action table. The action's name is both its key in FActions
// and its object name, and UpdateActions relies on the two being equal. All start disabled until
// UpdateActions decides from the state of the tournament.
void TfrmMain::CreateActions() {
    for (const TActionInfo& info : ActionTable()) {
        auto* action = new QAction(QString::fromLatin1(info.Caption), this);
        action->setObjectName(QString::fromLatin1(info.Name));
        action->setProperty("category", QString::fromLatin1(info.Category));
        // The table's texts are C strings, so this asks whether the shortcut is not empty; an
        // action without one gets no key sequence at all.
        if (*info.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(info.Shortcut)));
        action->setIcon(PictureIcon(info.Picture));
        action->setEnabled(false);
        FActions.insert(QString::fromLatin1(info.Name), action);
        // Added to the window itself as well, so that its shortcut also works when the action sits
        // in a hidden menu or in none.
        addAction(action);
    }
    // Being checkable gives the action its toggled signal, through which ConnectCommands shows and
    // hides the search bar.
    FActions.value(QStringLiteral("MatchFind"))->setCheckable(true);
}

// Reads each menu's item list as a small language: an empty text is a separator, ">" and a caption
// open a sub-menu, "<" returns to the menu itself, and anything else is the name of an action. The
// variable current is the menu that the next entry goes into.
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
                // Cuts off the mark: ">Matches" drops one character and ">-Matches" two, and both
                // leave "Matches".
                const QString caption = item.mid(hidden ? 2 : 1);
                // Added to the top menu and not to current, so a second ">" without a "<" before
                // it opens a neighbour of the first sub-menu. Sub-menus are therefore one level
                // deep.
                current = menu->addMenu(caption);
                current->setObjectName(QStringLiteral("menu") + QString::fromLatin1(info.Caption) + caption);
                current->menuAction()->setVisible(!hidden);
                // Top menus are kept under their caption and sub-menus under both captions joined
                // by a slash. DoChangeSport finds "Report/Matches" this way to give it the sport's
                // icon.
                FMenus.insert(QString::fromLatin1(info.Caption) + QLatin1Char('/') + caption, current);
            } else
                current->addAction(FActions.value(item));
        }
    }
}

// Makes the tool bars from their table, where an empty text is a separator, as in the menus. Which
// bar is in view is decided later by SetActivePage, which picks it by the name stored here.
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

// Makes the grey bar above the pages. It is returned without a parent and belongs to the window
// once the constructor puts it into a layout; SetActivePage fills in the picture and the text.
QWidget* TfrmMain::CreateCaptionBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("Panel3"));
    // A plain child widget does not paint its own background, so without this the grey set below
    // would not show.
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
    // Relative to the system's font, so the caption keeps its proportion: 9 points become 13.
    font.setPointSize(font.pointSize() + 4);
    FCaptionLabel->setFont(font);
    layout->addWidget(FCaptionPicture);
    layout->addWidget(FCaptionLabel, 1);
    return bar;
}

// The order in which the pages are added is part of the rules of this class: page n stands at
// index n - 1 of the stack, and SetActivePage counts on it. A page added in the middle would shift
// all the numbers after it, here and in the start page links.
void TfrmMain::CreatePages() {
    FPages = new QStackedWidget;
    FPages->setObjectName(QStringLiteral("pgMain"));

    // 1 Overview
    FOverview = new TOverviewPage(*FTournament);
    // The location boxes belong to their pages. The window only keeps pointers to them, because
    // LoadLocations fills both from the same list of locations.
    FCourtUsageLocation = FOverview->LocationFilter();
    FPages->addWidget(FOverview);
    // 2 Teams, 3 Players, 4 Officials
    FTeams = new TTeamsPage(*FTournament, &FFlags);
    FPages->addWidget(FTeams);
    FPlayers = new TPlayersPage(*FTournament, &FFlags);
    FPages->addWidget(FPlayers);
    FOfficials = new TOfficialsPage(*FTournament);
    FPages->addWidget(FOfficials);
    // 5 Roster, 6 Draws
    FRoster = new TRosterPage(*FTournament, FDialogs, &FFlags);
    FPages->addWidget(FRoster);
    FDraws = new TDrawsPage(*FTournament);
    FPages->addWidget(FDraws);
    // 7 Matches
    FMatches = new TMatchesPage(*FTournament, &FFlags);
    FMatchLocation = FMatches->LocationFilter();
    // The match lists show the matches of the chosen location only.
    connect(FMatchLocation, qOverload<int>(&QComboBox::activated), this, [this](int) {
        // The activated signal comes only from a choice made by the user. LoadLocations can
        // therefore refill the box and set its index without changing the filter or reloading the
        // lists.
        FTournament->SetLocationFilter(ComboSelectedRecord<TLocation>(*FMatchLocation));
        FMatches->UpdateAllLists();
    });
    FPages->addWidget(FMatches);

    // 8 Messages
    FMessagesPage = new TMessagesPage(*FTournament, &FFlags);
    FPages->addWidget(FMessagesPage);
}

// Connects the commands that need no page wiring. The draw views do not exist yet when this runs,
// so the lambdas that use them look at FDrawViews only when they are called.
void TfrmMain::ConnectCommands() {
    const auto on = [this](const char* name, std::function<void()> handler) { FRunner->Connect(name, std::move(handler)); };
    FFileCommands = std::make_unique<TFileCommands>(TFileCommandParts{
        *FTournament, FDialogs, *FFactory, FService, FConfig, FNotice,
        [this] {
            // Runs before the model frees its records. The sheets of the Draws page go before the
            // views they show, as in the destructor.
            FDraws->Clear();
            FRoster->Clear();
            FDrawViews->Clear();
        },
        [this] { UpdateActions(); }, [this](int page) { ShowTournamentProperties(page); }});
    // Every action name is offered to the file commands. Handler answers with an empty function
    // for names that are not theirs, and the condition skips those.
    for (const TActionInfo& info : ActionTable())
        if (std::function<void()> handler = FFileCommands->Handler(QString::fromLatin1(info.Name)))
            FRunner->Connect(QString::fromLatin1(info.Name), std::move(handler));
    // Goes through closeEvent, so leaving by the menu asks the same question as the window's close
    // button.
    on("FileExit1", [this] { close(); });
    on("ExtraOptions", [this] { ShowOptions(); });
    on("HelpContents", [] { HTMLHelp().ShowContext(kHelpContentsContext); });
    on("HelpAbout", [this] { ShowAbout(); });
    on("HelpSystemInfo", [this] { FFactory->SystemInfo(); });
    on("HelpAutoUpdate", [this] { CheckForUpdatesExecute(); });
    on("HelpSelectSport", [this] { SelectSport(); });
    ConnectReportCommands(*FFactory, *FTournament, *FRunner);
    ConnectSetupCommands(
        *FFactory, *FRunner, [this](int page) { ShowTournamentProperties(page); }, [this] { FDraws->ShowDraws(); });
    TDrawPrintCommandParts printParts{
        this, FRunner.get(),
        [this](TDraw& draw) {
            // The views may not have been made yet, in which case the list is empty. Parts of the
            // draw without rows are left out, as they have no sheet either; unlike the hook in
            // ConnectDrawViews, this does not build missing views.
            std::vector<TOrvaneDraw*> shown;
            for (TOrvaneDraw* v : FDrawViews ? FDrawViews->Views(&draw) : std::vector<TOrvaneDraw*>{})
                if (v->Rows() > 0)
                    shown.push_back(v);
            return shown;
        },
        [this] {
            // With no sheet in view, or one that is not a draw view, the cast gives null and
            // nothing is repainted.
            if (auto* view = qobject_cast<TOrvaneDraw*>(FDraws->CurrentDrawView()))
                view->Invalidate();
        },
        [this] { return FActivePage; }, [this] { return FRoster->Tabs()->currentIndex() == 0; },
        [this]() -> QTextBrowser* { return FOverview->currentIndex() == 0 ? FOverview->StartPage() : nullptr; }};
    printParts.Factory = FFactory;
    ConnectDrawPrintCommands(printParts);
    ConnectOnlineCommands({this, *FTournament, FService, FConfig, FDialogs, *FRunner, *FFactory,
                           [this] { FNotice.Notify(TChanges(TChange::Teams) | TChange::Entries); },
                           [this] { BuildStartPage(); }});
    // After an import the list it filled is loaded again.
    ConnectSpreadsheetCommands(
        this, *FTournament, FDialogs, FConfig, *FRunner, *FFactory,
        [this](const QString&) { FNotice.Notify(TChange::Teams); });
    connect(FActions.value(QStringLiteral("MatchFind")), &QAction::toggled, this, [this](bool checked) {
        FMatches->SetSearchBarShown(checked);
        // ApplyMatchSearchSetting checks the button from the configuration and so ends up here
        // with an equal value. Only a change made by the user goes on to write the settings file.
        if (FConfig.ShowMatchSearch == checked)
            return;
        FConfig.ShowMatchSearch = checked;
        FConfig.Save();
    });
    FOverview->OnStartPageShown = [this] { BuildStartPage(); };
    connect(FOverview->StartPage(), &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { StartPageLink(link.toString()); });
}

// Makes the command objects that work on the pages and gives the pages' lists their keys, double
// clicks and popup menus. All of these lead back to named actions or to the runner, so a command
// started from a list meets the same conditions as one from the menu.
void TfrmMain::ConnectPages() {
    FCommands = std::make_unique<TPeopleCommands>(TPeopleCommandParts{
        *FTournament, FDialogs, *FFactory, FService, *FTeams, *FPlayers, *FOfficials, *FRoster, *FDraws,
        [this](int page) { SetActivePage(page); }, FNotice,
        [this](TMatch* match) { ShowMatchInDraw(match); }, [this](TMatch* match) { ShowMatch(match); },
        [this](TEvent* event) { SelectEvent(event); }});
    FMessageCommands = std::make_unique<TMessageCommands>(
        TMessageCommandParts{*FTournament, FDialogs, FConfig, *FMessagesPage, *FTeams, [this](int page) { SetActivePage(page); },
                             FNotice, [this] { ShowOptions(); }, [this] { return CheckCountryCode(); }},
        FService, *FFactory);
    // The people commands are asked first, and the message commands only for names the first did
    // not know. A name known to both would go to the people commands.
    for (const TActionInfo& info : ActionTable()) {
        const QString name = QString::fromLatin1(info.Name);
        if (std::function<void()> handler = FCommands->Handler(name))
            FRunner->Connect(name, std::move(handler));
        else if (std::function<void()> messageHandler = FMessageCommands->Handler(name))
            FRunner->Connect(name, std::move(messageHandler));
    }
    ConnectDrawCommands();
    const auto action = [this](const char* name) { return FActions.value(QString::fromLatin1(name)); };
    // An action runs from a list only while it is enabled.
    const auto run = [action](const char* name) {
        // The action is looked up and its state asked at each call, not when the list is
        // connected. Only the pointer to the name is kept, so the name has to be a string literal
        // or something else that lives as long as the list.
        return [action, name] {
            if (QAction* a = action(name); a && a->isEnabled())
                a->trigger();
        };
    };
    // Builds the function that fills a list's popup menu each time it opens. An empty name hands
    // over a null action. The names are kept as pointers here too, so they have to be literals.
    const auto menuOf = [action](std::vector<const char*> names, const char* popup = "") {
        return [action, names, popup](QMenu& menu, const QModelIndex&) {
            for (const char* n : names)
                AddPopupAction(menu, *n ? action(n) : nullptr, QString::fromLatin1(popup));
        };
    };
    ConnectListCommands(*FTeams->List(),
                        {run("TeamProperties"), run("TeamDelete"), {},
                         menuOf({"TeamShowMatches", "TeamfindInDraw", "FilePrint", "", "TeamAdd", "TeamDelete", "",
                                 "TeamEmail", "TeamSMS", "", "TeamProperties"},
                                "Teams")});
    // Enter in the team search box opens the team it found, as Enter in the list does.
    connect(FTeams->SearchBox(), &QLineEdit::returnPressed, this, [this, open = run("TeamProperties")] {
        // With nothing found there is no selected record, and Enter does nothing.
        if (FTeams->SelectedRecord())
            open();
    });
    ConnectListCommands(*FPlayers->List(),
                        {run("PlayerProperties"), run("PlayerDelete"), {},
                         menuOf({"PlayerProperties", "", "PlayerAdd", "PlayerDelete"})});
    // Messages have no properties to open, so the first function, which the other lists fill with
    // their properties command, stays empty here.
    ConnectListCommands(*FMessagesPage->List(),
                        {{}, run("MessagesDelete"), {},
                         menuOf({"MessagesGotoTeam", "", "MessagesSend", "MessagesPickup", "", "MessagesDelete"})});
    ConnectListCommands(*FOfficials->List(),
                        {run("OfficialProperties"), run("OfficialDelete"), {},
                         menuOf({"OfficialShowMatches", "FilePrint", "", "OfficialAdd", "OfficialDelete", "",
                                 "OfficialProperties"},
                                "Officials")});
    // An event chosen on the Roster page is chosen on the Draws page as well, and the other way
    // round, since both pages get this one handler.
    FRoster->OnEventSelected = [this](TEvent* event) {
        SelectEvent(event);
        UpdateStatusText();
    };
    // This copies the function, so the roster's handler has to be set before; changing that one
    // later would not change this copy.
    FDraws->OnEventSelected = FRoster->OnEventSelected;
    FRoster->OnTeamProperties = [this](TPlayer* team) {
        // Run under the name of the menu command, so that the runner treats it as that command,
        // but with the team the list hands over instead of the selected one.
        FRunner->Run(QStringLiteral("TeamProperties"), [this, team] { FCommands->ShowTeamProperties(team); });
    };
    FRoster->OnEntryProperties = run("EntryLVProperties");
    FRoster->OnDrawProperties = run("DrawProperties");
    FRoster->OnDrawDelete = run("DrawDelete");
    FDrawEntryCommands = std::make_unique<TDrawEntryCommands>(*FFactory, FDialogs);
    FRoster->DrawListPopup = {action("DrawNew"), action("DrawDelete"), nullptr, action("FilePrint"), nullptr,
                              action("DrawProperties")};
    FRoster->PrintAction = action("FilePrint");
    // A copy as well: it has to come after the roster's handler is set above, or the matches page
    // would get an empty function.
    FMatches->OnTeamProperties = FRoster->OnTeamProperties;
    FMatches->OnShowInDraw = [this](TMatch* match) { ShowMatchInDraw(match); };
    FMatches->OnMatchProperties = [this](TMatch* match) {
        // The match comes from the list that was clicked. The menu action of the same name,
        // connected below, takes the selected match instead.
        FRunner->Run(QStringLiteral("MatchPropertiesLV"), [match] { match->Properties(); });
    };
    FMatches->PopupActions = {action("MatchShowInDraw"), action("MatchScoreSheet"), action("FilePrint"),
                              action("MatchSwapHomeaway"), nullptr, action("MatchPropertiesLV")};
    FRunner->Connect("MatchShowInDraw", [this] {
        if (TMatch* match = FMatches->SelectedMatch())
            ShowMatchInDraw(match);
    });
    FRunner->Connect("MatchPropertiesLV", [this] {
        if (TMatch* match = FMatches->SelectedMatch())
            match->Properties();
    });
    // The score sheet of the selected match; the lists show it printed once a print job sent it.
    FRunner->Connect("MatchScoreSheet", [this] {
        if (TMatch* match = FMatches->SelectedMatch()) {
            // The preview takes a list of matches, so the single one is put into a list of its
            // own.
            TMatchList one;
            one.Add(match);
            FFactory->PreviewScoreSheets(one, [this] { FMatches->UpdateAllLists(); });
        }
    });
}

// The Draws page shows the draw views of the views library: a table widget on each sheet, the
// views kept by the view set, which makes them as the file loads each draw.
void TfrmMain::ConnectDrawViews() {
    TDrawViewEnvironment environment;
    environment.MessageSink = &FDialogs;
    // The "Flag" column of the views and of the printed draws draws the countries' flags.
    if (FFlags.Count() == 0)
        FFlags.Load();
    // The pictures are turned into images once, for all views. The table is a member because the
    // environment holds only its address, and the view set made from that environment lives on
    // after this method returns.
    FFlagTable = TTableImageList{TFlagImages::kWidth, TFlagImages::kHeight, {}};
    for (int i = 0; i < FFlags.Count(); ++i)
        FFlagTable.Images.push_back(FFlags.Picture(i).toImage());
    environment.Flags = &FFlagTable;
    // The page settings each draw's sheets were printed with last.
    environment.LoadPrintSettings = [this](int drawId, int sheetId, TDrawViewPrintSettings& settings) {
        // Returning false leaves the settings passed in as they were. That is the answer without a
        // file service and for a sheet that has nothing stored.
        TSheetPrintSettings stored;
        if (!FService || !FService->LoadSheetPrintSettings(drawId, sheetId, stored))
            return false;
        settings = {stored.Zoom, stored.FitToPage, stored.Center, stored.Orientation};
        return true;
    };
    environment.ApplicationTitle = ApplicationTitle();
    environment.ShowText = [this](const QString& caption, const QString& text) { ShowText(caption, text); };
    // The table class is not known here as a QObject, so the object is found with a dynamic cast;
    // a view that is none gives null. The draw commands are tested because a view can change
    // before or after they exist.
    environment.OnChange = [this](TCustomOrvaneTable* view) {
        if (FDrawCommands)
            FDrawCommands->DrawChange(dynamic_cast<QObject*>(view));
    };
    // Only the right button opens the menu. It is filled anew for each click, so its entries match
    // the view's selection at that moment, and it opens at the mouse pointer, which is why the
    // view's own coordinates are not used.
    environment.OnMouseDown = [this](TCustomOrvaneTable*, Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        if (button != Qt::RightButton || !FDrawCommands)
            return;
        QMenu menu(this);
        FDrawCommands->FillDrawMenu(menu);
        menu.exec(QCursor::pos());
    };
    FDrawViews = std::make_unique<TDrawViewSet>(environment);
    if (FService)
        FService->SetDrawLoaded([this](TDraw* draw) {
            if (draw)
                FDrawViews->Build(*draw);
        });
    // A draw loaded again gets new views: the sheets of the old ones go first.
    FDrawViews->AddListener({[this](TDraw* draw) {
                                 // Called before a draw's views are replaced. The sheets on screen
                                 // still show the old views, so they are removed if the page shows
                                 // this draw; other draws need nothing.
                                 if (FDraws->ShowsDraw(draw))
                                     FDraws->RemoveSheets();
                             },
                             [this](TDraw* draw) {
                                 // Called once the new views are there. While FBuildingViews is
                                 // set, the Draws page is itself in the middle of asking for
                                 // views, and showing the draws from here would start that work
                                 // again inside itself.
                                 if (!FBuildingViews && draw && FDraws->SelectedEvent() == draw->Event())
                                     FDraws->ShowDraws();
                             }});
    // The Draws page knows its views only as QObjects. Each hook casts back through this and
    // answers with null, an empty text or false for an object that is not a draw view.
    const auto asDrawView = [](QObject* object) { return qobject_cast<TOrvaneDraw*>(object); };
    TDrawViewHooks hooks;
    // Gives the page the views it makes sheets of. A draw that has none yet, because the file load
    // did not build them, gets them here on first request.
    hooks.ViewsOf = [this](TDraw& draw) {
        std::vector<TOrvaneDraw*> views = FDrawViews->Views(&draw);
        if (views.empty()) {
            // Tells the listener above that this build was asked for by the page, which will show
            // the result itself.
            FBuildingViews = true;
            FDrawViews->Build(draw);
            FBuildingViews = false;
            views = FDrawViews->Views(&draw);
        }
        // A part the draw does not have lays out no rows: it gets no sheet.
        std::vector<QObject*> shown;
        for (TOrvaneDraw* v : views)
            if (v->Rows() > 0)
                shown.push_back(v);
        return shown;
    };
    hooks.MakeSheet = [asDrawView](QObject* view) -> QWidget* {
        // The new widget has no parent; the page that asked for the sheet takes it over.
        TOrvaneDraw* v = asDrawView(view);
        return v ? new TOrvaneTableWidget(static_cast<TCustomOrvaneTable*>(v)) : nullptr;
    };
    hooks.DrawOf = [asDrawView](QObject* view) { return asDrawView(view) ? asDrawView(view)->Draw() : nullptr; };
    hooks.TabName = [asDrawView](QObject* view) { return asDrawView(view) ? asDrawView(view)->TabName() : QString(); };
    hooks.SelectMatch = [asDrawView](QObject* view, TMatch* match) { return asDrawView(view) && asDrawView(view)->SelectMatch(match); };
    hooks.IsMatchVisible = [asDrawView](QObject* view, TMatch* match) {
        return asDrawView(view) && asDrawView(view)->IsMatchVisible(match);
    };
    FDraws->SetHooks(std::move(hooks));
}

// The Draw menu's commands (draw_commands.cpp); those on the current draw view follow its selection.
void TfrmMain::ConnectDrawCommands() {
    FDrawCommands = std::make_unique<TDrawCommands>(TDrawCommandParts{
        this, *FTournament, FDialogs, *FFactory, FService, *FRoster, *FDraws, [this](int page) { SetActivePage(page); },
        FNotice, [this](TMatch* match) { ShowMatchInDraw(match); }, [this](TEvent* event) { SelectEvent(event); },
        [this] {
            // The name has to be read before closing, because afterwards the service has no open
            // file to name. Without a file service the name is empty and the tournament is only
            // closed.
            const QString file = FService ? FService->OpenFileName() : QString();
            CloseTournament();
            if (!file.isEmpty())
                OpenFile(file);
        },
        [this](const QString& name) { return FActions.value(name); }, FRunner.get(),
        [this](TPlayer* team) {
            // Read when it is called, not copied: the roster's handler is set by ConnectPages only
            // after this method has returned.
            if (FRoster->OnTeamProperties)
                FRoster->OnTeamProperties(team);
        }});
    for (const QString& name : TDrawCommands::ActionNames())
        if (std::function<void()> handler = FDrawCommands->Handler(name))
            FRunner->Connect(name, std::move(handler));
    // Another tab means another view with its own selection, so what the draw commands allow has
    // to be asked again.
    connect(FDraws->DrawTabs(), &QTabWidget::currentChanged, this, [this] { FDrawCommands->UpdateDrawActions(); });
}

// The single answer to whether a command may run now, used both by the runner and by
// UpdateActions, so that an enabled menu entry and a command that runs agree. A name missing from
// the action table is refused.
bool TfrmMain::ActionAllowed(const QString& name) const {
    const TActionInfo* info = FindActionInfo(name);
    if (!info)
        return false;
    const TActionState state{FTournament->Active(), FService != nullptr, FTournament->Settings.Sport};
    return ActionEnabled(*info, state) && ActionDialogsExist(name);
}

// Tells whether what the command needs is there: the draw commands may forbid it, and the factory
// has to provide its dialogs. Before ConnectPages has made the draw commands, only the factory is
// asked.
bool TfrmMain::ActionDialogsExist(const QString& name) const {
    if (FDrawCommands && !FDrawCommands->Allowed(name))
        return false;
    return ActionDialogsProvided(*FFactory, name);
}

QTabWidget* TfrmMain::OverviewTabs() const { return FOverview; }
QTabWidget* TfrmMain::MatchTabs() const { return FMatches->Tabs(); }
QTextBrowser* TfrmMain::StartPage() const { return FOverview->StartPage(); }
QWidget* TfrmMain::MatchSearchBar() const { return FMatches->SearchBar(); }
TOrvaneListview* TfrmMain::TeamList() const { return FTeams->List(); }

// --- The pages' lists

void TfrmMain::LoadTeams() { FTeams->Load(); }

void TfrmMain::LoadPlayers() { FPlayers->Load(); }

void TfrmMain::LoadOfficials() { FOfficials->Load(); }

// Reloads the event lists of both pages and gives each its own selection back. The selected events
// are read before the models load, as they could not be asked for afterwards.
void TfrmMain::LoadEvents() {
    TEvent* rosterEvent = FRoster->SelectedEvent();
    TEvent* drawEvent = FDraws->SelectedEvent();
    FRoster->EventModel().Load();
    FDraws->EventModel().Load();
    FRoster->SelectEventItem(rosterEvent);
    FDraws->SelectEventItem(drawEvent);
}

// Keeps the Roster and Draws pages on the same event: first the selection in both lists, then the
// contents that follow from it. The old sheets are removed before ShowDraws, so that none of the
// previous event's draws stays in view.
void TfrmMain::SelectEvent(TEvent* event) {
    ++FSelectEventRuns;
    FRoster->SelectEventItem(event);
    FDraws->SelectEventItem(event);
    FRoster->ShowRoster();
    FRoster->ShowEntries();
    FDraws->RemoveSheets();
    FDraws->ShowDraws();
}

void TfrmMain::ShowMatch(TMatch* match) {
    // A match that no list shows (the location filter hides it) changes nothing.
    if (!match || (FMatches->Model(0).RowOf(match) < 0 && FMatches->Model(1).RowOf(match) < 0 &&
                   FMatches->Model(2).RowOf(match) < 0))
        return;
    // Changed only after the test above, so the user is not taken to a page that then shows
    // nothing new.
    SetActivePage(7);
    FMatches->ShowMatch(match);
}

// An unscheduled match is told to the user, while a scheduled one that the filter hides ends
// silently. Model 0 is the list of scheduled matches, so only that one is searched, unlike in
// ShowMatch.
void TfrmMain::ShowMatchInOrderOfPlay(TMatch* match) {
    if (!match)
        return;
    if (FTournament->ScheduledMatches.IndexOf(match) < 0) {
        FDialogs.ShowMessage(QStringLiteral("This match is not scheduled."));
        return;
    }
    // A scheduled match that the location filter hides changes nothing.
    if (FMatches->Model(0).RowOf(match) < 0)
        return;
    SetActivePage(7);
    FMatches->ShowMatchInOrderOfPlay(match);
}

void TfrmMain::ShowText(const QString& caption, const QString& text) {
    QDialog window(this);
    window.setObjectName(QStringLiteral("TfrmTextView"));
    window.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&window);
    auto* memo = new QPlainTextEdit(text, &window);
    memo->setObjectName(QStringLiteral("memText"));
    memo->setReadOnly(true);
    // Lines keep their own breaks and scroll sideways, so columns laid out in the text stay in
    // line.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memo);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    // A Close button reports itself as rejected, so this connection is what makes it close the
    // window.
    connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    window.resize(520, 480);
    window.exec();
}

// Shows the Draws page, selects the match's event if it is not selected yet, and then looks for
// the match in the sheets. A match without a draw or event changes nothing; one whose event is not
// in the list still brings up the page, but goes no further.
void TfrmMain::ShowMatchInDraw(TMatch* match) {
    if (!match || !match->Draw() || !match->Draw()->Event())
        return;
    SetActivePage(6);
    TEvent* event = match->Draw()->Event();
    if (FDraws->EventModel().RowOf(event) < 0)
        return;
    // With the event already selected its sheets are kept, which spares rebuilding them and leaves
    // the user's view of them alone.
    if (FDraws->SelectedEvent() != event) {
        FDraws->EventList()->setFocus();
        SelectEvent(event);
    }
    // Lets Qt handle what is still waiting after the page change and the new sheets, such as their
    // layout, before a match is searched for and brought into view.
    QApplication::processEvents();
    FDraws->SelectMatchInViews(match);
}

void TfrmMain::DoUpdateMatchList(TMatchList* list) { FMatches->DoUpdateMatchList(list); }

// --- Sport, actions and pages

void TfrmMain::InitSport(int sport) { orvane::InitSport(*FTournament, sport, ttTeamSport); }

// Answers a change of sport in the model, the first one during construction included. The sport's
// globals come first, since their name selects the configuration to load; everything after that
// reads one of the two.
void TfrmMain::DoChangeSport() {
    TSportGlobals& sport = SportGlobals();
    InitSportSettings(FTournament->Settings.Sport, sport);
    // Replaces the settings held so far by those of this sport. The country code, the folders and
    // the search bar setting are therefore applied only after this line.
    FConfig.Load(sport.SportName);
    SetCountryCode(FConfig.CountryCode);
    // What a backup, restore or save-as cut off in an earlier run left in the folders goes now.
    RemoveLeftWorkFiles(FConfig.FTournamentFolder);
    RemoveLeftWorkFiles(FConfig.FBackupFolder);

    FNavBar->clear();
    for (const TNavigationItem& item : NavigationItems(sport)) {
        auto* entry = new QListWidgetItem(PictureIcon(item.Picture), item.Caption, FNavBar);
        // The page number that a click hands to SetActivePage and that SetActivePage compares to
        // mark the current item.
        entry->setData(Qt::UserRole, item.Page);
    }
    FActions.value(QStringLiteral("PlayerMatches"))->setIcon(PictureIcon(sport.SportImageIndexes[2]));
    FActions.value(QStringLiteral("OfficialShowMatches"))->setIcon(PictureIcon(sport.SportImageIndexes[3]));
    FActions.value(QStringLiteral("OfficialMatches"))->setIcon(PictureIcon(sport.SportImageIndexes[3]));
    FActions.value(QStringLiteral("DrawShowMatch"))->setIcon(PictureIcon(sport.SportImageIndexes[1]));
    if (QMenu* matches = FMenus.value(QStringLiteral("Report/Matches")))
        matches->setIcon(PictureIcon(sport.SportImageIndexes[1]));

    // A tournament without its own name for points falls back to the plain word.
    FOverview->SetPointsName(FTournament->PointsName.isEmpty() ? QStringLiteral("Points") : FTournament->PointsName);
    FTeams->Model().ResetColumns();
    FPlayers->Model().ResetColumns();
    FMatches->BuildMatchColumns(FTournament->Settings.Sport, QStringLiteral("Field"));

    ApplyMatchSearchSetting();
    UpdateActions();
    // Entering the current page again gives the caption the new sport's picture and marks the page
    // in the navigation column, whose items have just been made anew.
    SetActivePage(FActivePage);
}

// Brings the window title, the navigation column, all actions and the start page in line with the
// tournament being open or closed. Enabled and visible are separate answers: an action may stay in
// view while it cannot be used.
void TfrmMain::UpdateActions() {
    const bool open = FTournament->Active();
    setWindowTitle(MainWindowCaption(ApplicationTitle(), open, TournamentName()));
    FNavBar->setEnabled(open);
    const TActionState state{open, FService != nullptr, FTournament->Settings.Sport};
    for (const TActionInfo& info : ActionTable()) {
        QAction* action = FActions.value(QString::fromLatin1(info.Name));
        action->setEnabled(ActionAllowed(action->objectName()));
        action->setVisible(ActionVisible(info, state));
    }
    // The overview's tabs only change while a tournament is open.
    FOverview->SetOpen(open);
    // Has to follow the loop above, which also sets the visibility of the recent file actions;
    // here those with an empty slot are hidden again.
    UpdateRecentFileActions();
    BuildStartPage();
}

// Switches to page 1 to 8 and brings that page up to date; other numbers are ignored. The page,
// its caption, help context, tool bar and navigation item all follow from the number, so code that
// changes pages has to come through here and not set the stack itself.
void TfrmMain::SetActivePage(int page) {
    if (page < 1 || page > 8)
        return;
    FActivePage = page;
    FPages->setCurrentIndex(page - 1);
    // Hides the tool bars of all pages. The general one, named "Toolbar", stays, and the bar of
    // the new page is shown further down.
    for (QToolBar* bar : FToolBars)
        if (bar->objectName() != QLatin1String("Toolbar"))
            bar->setVisible(false);
    const TPageInfo& info = PageInfo(page);
    FCaptionPicture->SetImageIndex(PageCaptionPicture(page, SportGlobals()));
    FCaptionLabel->setText(PageCaptionText(page));
    // The window carries the page's context, so that F1 anywhere in it (a list of the page, the
    // navigation column) reaches the page's help.
    if (info.HelpContext != 0)
        THTMLHelp::SetHelpContext(this, info.HelpContext);
    if (page == 1)
        BuildStartPage();
    if (page == 8)
        FMessagesPage->Load();
    // With no event chosen yet the first one in the list is taken, and SelectEvent fills the page.
    // With one chosen, or an empty list, only the entry lists are filled again.
    if (page == 5 && !FRoster->SelectedEvent() && FRoster->EventModel().rowCount() > 0)
        SelectEvent(FRoster->EventModel().Record(0));
    else if (page == 5)
        FRoster->FillEntryLists();
    if (page == 6) {
        if (FDraws->SelectedEvent())
            FDraws->ShowDraws();
        else if (FDraws->EventModel().rowCount() > 0) {
            // SelectEvent also shows the draws, so ShowDraws is not called a second time here.
            SelectEvent(FDraws->EventModel().Record(0));
            FDraws->EventList()->setFocus();
        }
    }
    // A page whose table entry names no tool bar has an empty text here and shows only the general
    // bar.
    if (*info.ToolBar)
        if (QToolBar* bar = FToolBars.value(QString::fromLatin1(info.ToolBar)))
            bar->setVisible(true);
    // Searched by page number, because the rows depend on the sport. Setting the row does not
    // raise itemClicked, so this does not come back into SetActivePage.
    for (int i = 0; i < FNavBar->count(); ++i)
        if (FNavBar->item(i)->data(Qt::UserRole).toInt() == page)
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
    // The namespace is needed: the member function of the same name hides the one that makes the
    // text.
    return orvane::StatusText(FActivePage, counts);
}

void TfrmMain::UpdateStatusText() { FStatusText->setText(StatusText()); }

// Reloads what a change touches, from the flags in the notice. A notice of Draws alone, for
// example, reloads the event lists, the status text, the overview and the tournament display, but
// not teams or locations. With no tournament open, only the closing of a file does anything.
void TfrmMain::TournamentChanged(TChanges what) {
    // A file opened or closed: everything is read anew, and the menus follow.
    if (what & TChange::File) {
        // A change of file counts as a change of everything, so the tests below need no case of
        // their own for it.
        what |= TChanges(TChange::Courts) | TChange::Teams | TChange::Entries | TChange::Draws | TChange::Matches |
                TChange::Results | TChange::Settings | TChange::Messages;
        if (FTournament->Active())
            FCommands->FileOpened();
        else {
            // The lists that still name the records of the file just closed are emptied.
            FCommands->FileClosed();
            FCourtUsageLocation->clear();
            FMatchLocation->clear();
            FTeams->Clear();
            FPlayers->Clear();
            // Loading works as clearing here: CloseTournament empties the model before it sends
            // the notice, so there are no officials to list.
            FOfficials->Load();
            FMatches->Clear();
            FOverview->Clear();
            FMessagesPage->Clear();
            UpdateActions();
            // Back to the overview, since the other pages have nothing to show and the navigation
            // column is now disabled.
            SetActivePage(1);
        }
    }
    if (!FTournament->Active())
        return;
    // The caption names the tournament as its settings have it now (File > Properties renames it).
    if (what & TChange::Settings)
        setWindowTitle(MainWindowCaption(ApplicationTitle(), true, TournamentName()));
    if (what & (TChange::Courts | TChange::Settings)) {
        // Comes before the match lists are updated below, so that the location boxes already name
        // the places of the new file.
        LoadLocations();
        FMatchCommands->LoadCourts();
    }
    if (what & TChange::Teams) {
        LoadTeams();
        LoadPlayers();
        LoadOfficials();
    }
    if (what & (TChange::Entries | TChange::Draws | TChange::Settings))
        LoadEvents();
    if (what & TChange::Entries)
        FRoster->FillEntryLists();
    if (what & TChange::Messages)
        FMessagesPage->Load();
    if (what & TChange::File) {
        // Left until the locations, teams and events are loaded.
        FMatches->UpdateAllLists();
        UpdateActions();
    }
    UpdateStatusText();
    FOverview->Refresh();
    // What the display shows: the matches on court, finished and coming, and the events' draws.
    if (what & (TChange::Courts | TChange::Matches | TChange::Results | TChange::Draws | TChange::Settings))
        FMessageCommands->UpdateTournamentTV();
}

QString TfrmMain::PageCaption() const { return FCaptionLabel->text(); }

// Asks the page in view what it would print. A page that is not a printable page gives the default
// value.
TPagePrint TfrmMain::PagePrint() const {
    const auto* page = dynamic_cast<const TPrintablePage*>(FPages->currentWidget());
    return page ? page->PagePrint() : TPagePrint();
}

// The dialog's answer is not used: the country code and the date display are taken from the
// configuration again either way. Only the page in view is redrawn, as the others are refreshed
// when they are entered or loaded.
void TfrmMain::ShowOptions() {
    FFactory->Options();
    SetCountryCode(FConfig.CountryCode);
    UpdateDateDisplay();
    if (FActivePage == 1)
        BuildStartPage();
    else if (FActivePage == 6)
        FDraws->ShowDraws();
    else if (FActivePage == 7)
        FMatches->DoUpdateMatchList(&FTournament->ScheduledMatches);
}

void TfrmMain::LoadLocations() {
    const TLocationFilters filters = LocationFilterEntries(*FTournament);
    // Both boxes are filled by the same loop, each from its own list of entries, because the two
    // lists can differ.
    const std::pair<TOrvaneComboBoxEx*, const std::vector<TLocationFilterEntry>*> boxes[] = {
        {FCourtUsageLocation, &filters.CourtUsage}, {FMatchLocation, &filters.Matches}};
    for (const auto& box : boxes) {
        box.first->BeginUpdate();
        box.first->clear();
        for (const TLocationFilterEntry& entry : *box.second)
            box.first->AddItem(entry.Caption, PictureIcon(entry.Picture), RecordData(entry.Location));
        box.first->EndUpdate();
    }
    ApplyMatchSearchSetting();
    // Set after filling, since clearing a box also drops its selection.
    FCourtUsageLocation->setCurrentIndex(filters.CourtUsageSelected);
    FMatchLocation->setCurrentIndex(filters.MatchesSelected);
}

// The "Find" button and the match search bar follow the configuration.
void TfrmMain::ApplyMatchSearchSetting() {
    FActions.value(QStringLiteral("MatchFind"))->setChecked(FConfig.ShowMatchSearch);
    // Called directly as well, because the button only sends its signal when its state changes. If
    // it was already as the configuration says, the bar would otherwise keep its old state.
    FMatches->SetSearchBarShown(FConfig.ShowMatchSearch);
}

// Answers false even when the user enters a code in the options opened here, so the command that
// asked stops and has to be started again.
bool TfrmMain::CheckCountryCode() {
    if (!FConfig.CountryCode.isEmpty())
        return true;
    FDialogs.ShowMessage(QStringLiteral("Please set the correct country code in the program options"));
    ShowOptions();
    return false;
}

void TfrmMain::UpdateDateDisplay() { SetDateDisplaySetting(FConfig.DatumDisplay); }

void TfrmMain::ShowAbout() { FFactory->About(); }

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
        // The block ends before the result is shown, so the user meets that message with the
        // normal mouse pointer.
        TBusyCursor busy;
        result = RequestUpdates(request, transport);
    }
    ShowUpdateCheckResult(result, FDialogs);
}

// The variable goes in as the current sport and comes back as the chosen one. A cancelled dialog
// leaves the sport and the configuration alone.
void TfrmMain::SelectSport() {
    int sport = FTournament->Settings.Sport;
    if (!FFactory->SelectSport(sport))
        return;
    FConfig.SetLastUsedSport(sport);
    InitSport(sport);
    // The sport's set exists from now on, so that the next start finds it.
    FConfig.Save();
}

// Collects what the start page shows and hands it over as HTML. The page holds no live data, so
// this has to run again after each change of something it names: the tournament, the recent files,
// the days or the website.
void TfrmMain::BuildStartPage() {
    if (!FOverview)
        return;
    TStartPageView view;
    view.Open = FTournament->Active();
    view.TournamentName = TournamentName();
    if (FTournament->TournamentInformation)
        view.LinkCode = FTournament->TournamentInformation->LinkCode;
    view.Version = ProgramVersionText();
    view.BuildDate = BuildDateText(ProgramVersionRecord());
    view.InstallationPath = QDir::toNativeSeparators(ProgramFolder());
    view.Website = FTournament->Settings.Website.isEmpty() ? OrganizationWebsites().DefaultWebsite
                                                          : FTournament->Settings.Website;
    view.SupportLine = QStringLiteral("Our help desk answers at support@orvane.com");
    // The open file (which opening puts first among the recent files, but only once the lists are
    // filled: the page built on the way already names it).
    view.FileName = view.Open && FService && !FService->OpenFileName().isEmpty() ? FService->OpenFileName()
                                                                                : FConfig.TournamentFileNames[0];
    // The first and last day in the list stand for the whole range, which is right only while the
    // days are in date order; ShowTournamentProperties sorts them after each edit. A single day
    // gives the same date twice, and no days leave the range empty.
    TTournamentDays& days = FTournament->TournamentDays();
    if (days.Count() > 0)
        view.DateRange = FormatDateRange(days.Items(0)->Date(), days.Items(days.Count() - 1)->Date());
    QStringList names, files;
    for (int i = 0; i < 3; ++i) {
        names << FConfig.TournamentNames[static_cast<size_t>(i)];
        files << FConfig.TournamentFileNames[static_cast<size_t>(i)];
    }
    // Files are looked for on disk each time, so one that was moved or deleted is left out of the
    // page while the configuration still holds it.
    view.RecentFiles = ExistingRecentFiles(names, files, [](const QString& file) { return QFileInfo(file).isFile(); });
    FOverview->StartPage()->ShowPage(BuildStartPageHtml(view));
}

// Carries out a click on the start page. Links that match a command trigger its action and so do
// nothing while it is disabled; those to the properties or a recent file need a page or number and
// go through the runner under the command's name; the rest only change the page.
void TfrmMain::StartPageLink(const QString& target) {
    const auto trigger = [this](const char* name) {
        if (QAction* a = FActions.value(QString::fromLatin1(name)); a && a->isEnabled())
            a->trigger();
    };
    const auto properties = [this](int page) {
        FRunner->Run(QStringLiteral("FileProperties"), [this, page] { ShowTournamentProperties(page); });
    };
    // The number is 1 to 3, as in the action names: openLast(2) runs as "FileOpenLast2".
    const auto openLast = [this](int number) {
        FRunner->Run(QStringLiteral("FileOpenLast%1").arg(number), [this, number] { FFileCommands->FileOpenLast(number); });
    };
    switch (StartPageLinkOf(target)) {
    case TStartPageLink::Open: trigger("FileOpen"); break;
    case TStartPageLink::OpenLast1: openLast(1); break;
    case TStartPageLink::OpenLast2: openLast(2); break;
    case TStartPageLink::OpenLast3: openLast(3); break;
    case TStartPageLink::New: trigger("FileNew"); break;
    case TStartPageLink::OpenFolder: {
        // The folder of the most recent file, which is the open one while a tournament is open.
        // With no recent file, or a folder that is gone, the link does nothing.
        const QString folder = QFileInfo(FConfig.TournamentFileNames[0]).absolutePath();
        if (!FConfig.TournamentFileNames[0].isEmpty() && QFileInfo(folder).isDir())
            try {
                ExecuteShellFile(folder);
            } catch (const std::exception& e) {
                FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
            }
        break;
    }
    case TStartPageLink::Properties: properties(0); break;
    case TStartPageLink::Courts: properties(6); break;
    case TStartPageLink::Days: properties(3); break;
    case TStartPageLink::Events: properties(2); break;
    case TStartPageLink::Teams: SetActivePage(2); break;
    case TStartPageLink::Roster: SetActivePage(5); break;
    case TStartPageLink::Draws: SetActivePage(6); break;
    case TStartPageLink::Matches: SetActivePage(7); break;
    case TStartPageLink::Help: trigger("HelpContents"); break;
    case TStartPageLink::Publish: trigger("InternetPublish"); break;
    case TStartPageLink::ViewTournament:
        // The address is made from the link code, so without one there is nothing to open. A
        // failure to start the browser is told in a message, as for the folder above.
        if (FTournament->TournamentInformation && !FTournament->TournamentInformation->LinkCode.isEmpty())
            try {
                OpenOutsideValue(ViewTournamentAddress(FTournament->Settings.Website.isEmpty()
                                                           ? OrganizationWebsites().DefaultWebsite
                                                           : FTournament->Settings.Website,
                                                       FTournament->TournamentInformation->LinkCode)
                                     .toString(QUrl::FullyEncoded));
            } catch (const std::exception& e) {
                FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
            }
        break;
    case TStartPageLink::Website: trigger("HelpWebsite"); break;
    case TStartPageLink::AutoUpdate: trigger("HelpAutoUpdate"); break;
    case TStartPageLink::None: break;
    }
}

// Opens the properties on the given page, 0 being the first, and then refreshes whether or not
// they were confirmed, as the dialog's answer is not read.
void TfrmMain::ShowTournamentProperties(int page) {
    if (!FTournament->Active() || !FFactory->Provides(TDialogKind::TournamentProperties))
        return;
    FFactory->TournamentProperties(page);
    // Sorted before the notice goes out, because the overview refreshed by it and the start page
    // both read the days in order.
    FTournament->TournamentDays().Sort();
    FNotice.Notify(TChanges(TChange::Settings) | TChange::Courts | TChange::Entries | TChange::Draws);
    if (FActivePage == 1)
        BuildStartPage();
    else if (FActivePage == 5)
        FRoster->ShowRoster();
    else if (FActivePage == 6)
        FDraws->ShowDraws();
    else if (FActivePage == 7)
        FMatches->DoUpdateMatchList(&FTournament->ScheduledMatches);
    FRoster->ShowRoster();
}

// Finishes the start once the window is shown, and does so only one time. A file named on the
// command line is opened last, when the actions and the caption are already in place to follow it.
void TfrmMain::FirstShow(const QStringList& arguments) {
    if (FShownOnce)
        return;
    // Set before the file is opened, so that a second call arriving while the load shows its
    // windows does not open it again.
    FShownOnce = true;
    FCaptionLabel->setText(PageCaptionText(FActivePage));
    FMatches->Tabs()->setCurrentIndex(0);
    UpdateActions();
    if (const auto file = CommandLineFile(arguments))
        OpenFile(*file);
}

// --- Tournament files

// The Tournament menu lists the recent files that the configuration holds.
void TfrmMain::UpdateRecentFileActions() {
    const std::array<QString, 3> texts = RecentFileMenuTexts(FConfig.TournamentNames, FConfig.TournamentFileNames);
    // The actions count from 1 and the configuration's slots from 0: "FileOpenLast3" shows slot 2.
    // An empty slot hides its action.
    for (int n = 1; n <= 3; ++n) {
        QAction* action = FActions.value(QStringLiteral("FileOpenLast%1").arg(n));
        const auto i = static_cast<size_t>(n - 1);
        const QString& file = FConfig.TournamentFileNames[i];
        action->setVisible(!file.isEmpty());
        action->setText(texts[i]);
        action->setStatusTip(file);
        action->setToolTip(file);
    }
}

void TfrmMain::OpenFile(const QString& fileName) { FFileCommands->OpenFile(fileName); }
void TfrmMain::CloseTournament() { FFileCommands->CloseTournament(); }
void TfrmMain::Compact(const QString& fileName) { FFileCommands->Compact(fileName); }

QString TfrmMain::TournamentName() const {
    return FTournament->TournamentInformation ? FTournament->TournamentInformation->TournamentName() : QString();
}

// --- The window

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Without a yes the event is ignored, which keeps the window open and the settings unwritten.
    if (!FDialogs.Confirm(QStringLiteral("Are you sure you want to close %1?").arg(ApplicationTitle()))) {
        event->ignore();
        return;
    }
    FConfig.Maximized = isMaximized();
    FConfig.Save();
    event->accept();
}

// Carries out the window's own key combinations and tells whether the key was used up. It is
// reached from keyPressEvent for keys sent to the window and from eventFilter for keys sent to a
// control in it.
bool TfrmMain::HandleKeyCombination(QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    switch (KeyCombination(event->key(), m & Qt::ControlModifier, m & Qt::AltModifier, m & Qt::ShiftModifier)) {
    case TKeyCombination::Size800x600:
        // A maximized window has to return to its normal state first, or the new size would not
        // show.
        showNormal();
        resize(800, 600);
        return true;
    case TKeyCombination::Size1024x768:
        showNormal();
        resize(1024, 768);
        return true;
    case TKeyCombination::TournamentPropertiesV2:
        if (FTournament->Active() && FFactory->Provides(TDialogKind::TournamentPropertiesV2))
            FRunner->RunCaught(QStringLiteral("Tournament Properties"), [this] { FFactory->TournamentPropertiesV2(); });
        // The key counts as used even when no tournament is open or the dialog is not provided, so
        // it is not passed on to the control with the focus.
        return true;
    case TKeyCombination::None: return false;
    }
    return false;
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (!HandleKeyCombination(event))
        QMainWindow::keyPressEvent(event);
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The window state is kept as it changes, not only when the window closes.
    if (event->type() == QEvent::WindowStateChange && isVisible() && FConfig.Maximized != isMaximized()) {
        // Reached only for a visible window whose state differs from the stored one. The maximized
        // state that the constructor sets before the first show is therefore not written back.
        FConfig.Maximized = isMaximized();
        FConfig.Save();
    }
}

// Sees every event of the program before its receiver does. Returning true ends the event here;
// everything else goes on to the base class.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // F1 shows the help of the control with the focus (through its page); the shortcut of
    // Help > Contents would show the contents page instead, so the key is taken before it.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Every window of the program: the dialogs of the libraries below have no F1 of their own.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && widget && widget->window() &&
            widget->window() != HTMLHelp().Window()) {
            // Qt first asks with a ShortcutOverride whether someone wants the key. Accepting it
            // stops the shortcut, and the same key then arrives as a KeyPress, which is where the
            // help is shown; taking only one of the two would not be enough.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                HTMLHelp().ShowContext(THTMLHelp::HelpContextOf(widget), widget);
            return true;
        }
    }
    // The window sees its key combinations before the control with the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The window itself is left out because its keys reach keyPressEvent, which would
        // otherwise handle them a second time. Controls in dialogs have another top window and
        // keep their keys.
        if (widget && widget != this && widget->window() == this && HandleKeyCombination(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace orvane
