// TfrmMain: the program's main window, the frame of the program. A navigation column chooses one of
// eight pages; the menu, the tool bars, the status bar and the actions carry the commands. It owns the
// one tournament and follows the sport. Every command runs through the command runner; the commands
// live in their groups (people, matches, set-up, draws, messages, files...; the model's requests in
// model_requests.cpp), open their dialogs through the dialog factory, ask through the message sink and
// tell what they changed through the change notice, which refreshes the pages and the status bar.
#pragma once

#include "app/main/change_notice.h"
#include "app/pages/page_print.h"
#include "controls/flag_images.h"
#include "model/core/enumerations.h"
#include "views/table/orvane_table.h"
#include "shell/action_table.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class QLabel;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QWidget;

namespace orvane {

class TCommandRunner;
class TDialogFactory;
class TDrawCommands;
class TDrawEntryCommands;
class TDrawViewSet;
class TDraw;
class TDrawsPage;
class TEvent;
class TFileCommands;
class TMatch;
class TMatchCommands;
class TMatchList;
class TMatchesPage;
class TMessageCommands;
class TMessagesPage;
class TOfficialsPage;
class TOverviewPage;
class TPeopleCommands;
class TPlayersPage;
class TRosterPage;
class TStartPageBrowser;
class TTeamsPage;
class TConfiguration;
class TImageListPicture;
class TLVSearchEdit;
class TOrvaneComboBoxEx;
class TOrvaneListview;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // service may be null while no file layer is built: the File commands then stay disabled.
    // factory opens the commands' dialogs; none means the program's own (TProgramDialogs).
    TfrmMain(TConfiguration& config, TUserDialogs& dialogs, TTournamentFileService* service,
             TDialogFactory* factory = nullptr, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TTournament& Tournament() { return *FTournament; }

    // The first showing: caption label, first match tab, start page, actions, and the file named on
    // the command line (arguments as the program got them, its own name first).
    void FirstShow(const QStringList& arguments);

    // --- Sport, actions and pages
    // Makes the sport the tournament's (a team sport); the model's change event rebuilds the window.
    void InitSport(int sport = spHockey);
    void DoChangeSport();
    void UpdateActions();
    void SetActivePage(int page);
    int ActivePage() const { return FActivePage; }
    void UpdateStatusText();
    QString StatusText() const;
    QString PageCaption() const;
    // What File > Print prints for the page in view.
    TPagePrint PagePrint() const;
    void ShowOptions();
    // The model's date display follows the configuration's date format.
    void UpdateDateDisplay();
    void ShowAbout();
    // Asks the web service whether a newer version exists and tells the user; nothing is installed.
    void CheckForUpdatesExecute();
    // True when the configuration has a country code; otherwise asks for one in the Options.
    bool CheckCountryCode();
    // Refills the location filters of the Field Usage tab and of the match page.
    void LoadLocations();
    void ApplyMatchSearchSetting();
    // The country flag pictures, by the countries' picture index.
    const TFlagImages& FlagImages() const { return FFlags; }
    void SelectSport();

    // --- Tournament files (the file commands, file_commands.h)
    void OpenFile(const QString& fileName);
    void CloseTournament();
    void Compact(const QString& fileName);
    QString TournamentName() const;

    QAction* Action(const QString& name) const { return FActions.value(name); }
    // Whether the dialogs the action opens exist; an action without them stays disabled.
    bool ActionDialogsExist(const QString& name) const;
    // Whether the action may run now: the rule of the menus, asked again by the runner when it runs.
    bool ActionAllowed(const QString& name) const;
    // The door every command runs through.
    const TCommandRunner& Runner() const { return *FRunner; }
    QToolBar* ToolBar(const QString& name) const { return FToolBars.value(name); }
    QListWidget* NavigationBar() const { return FNavBar; }
    QStackedWidget* Pages() const { return FPages; }
    QTabWidget* OverviewTabs() const;
    QTabWidget* MatchTabs() const;
    QTextBrowser* StartPage() const;
    QWidget* MatchSearchBar() const;
    TOrvaneListview* TeamList() const;
    TOverviewPage* OverviewPage() const { return FOverview; }
    TTeamsPage* TeamsPage() const { return FTeams; }
    TPlayersPage* PlayersPage() const { return FPlayers; }
    TOfficialsPage* OfficialsPage() const { return FOfficials; }
    TRosterPage* RosterPage() const { return FRoster; }
    TDrawsPage* DrawsPage() const { return FDraws; }
    TMatchesPage* MatchesPage() const { return FMatches; }
    TMessagesPage* MessagesPage() const { return FMessagesPage; }
    TMessageCommands& MessageCommands() { return *FMessageCommands; }
    TPeopleCommands& Commands() { return *FCommands; }
    TDrawCommands& DrawCommands() { return *FDrawCommands; }
    TDialogFactory& DialogFactory() { return *FFactory; }

    // --- The pages' lists
    void LoadTeams();
    void LoadPlayers();
    void LoadOfficials();
    // Rebuilds both event lists, keeping their selections.
    void LoadEvents();
    // Makes the event current in both event lists and shows its roster, entries and draws.
    void SelectEvent(TEvent* event);
    // How often SelectEvent ran (the two lists' selection handlers call it).
    int SelectEventRuns() const { return FSelectEventRuns; }
    // Brings the match into view in the match lists, or in its draw on the Draws page.
    void ShowMatch(TMatch* match);
    void ShowMatchInDraw(TMatch* match);
    // Brings a scheduled match into view in the order of play (the scheduled list by time and playing
    // order); a match without a schedule is told so.
    void ShowMatchInOrderOfPlay(TMatch* match);
    // A text to read or copy (a draw node's information), in a window of its own.
    void ShowText(const QString& caption, const QString& text);
    void DoUpdateMatchList(TMatchList* list);
    void BuildStartPage();
    // The start page's link commands.
    void StartPageLink(const QString& target);
    // Tournament properties on a page (0 first, 2 events, 3 days, 6 courts), then the pages again.
    void ShowTournamentProperties(int page);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    QWidget* CreateCaptionBar();
    void CreatePages();
    void ConnectCommands();
    void ConnectPages();
    void ConnectDrawViews();
    void ConnectDrawCommands();
    // The model's requests (model_requests.cpp), each set once, and taken back before the model goes.
    void ConnectModelEvents();
    void DisconnectModelEvents();
    // What follows the change notice: menus, lists, court menus, status bar, Overview and the TV feed.
    void TournamentChanged(TChanges what);
    void UpdateRecentFileActions();
    bool HandleKeyCombination(QKeyEvent* event);

    TConfiguration& FConfig;
    TUserDialogs& FDialogs;
    TTournamentFileService* FService;
    std::unique_ptr<TTournament> FTournament;
    // The views of the loaded draws; they go before the draws they show.
    std::unique_ptr<TDrawViewSet> FDrawViews;
    bool FBuildingViews = false;
    QHash<QString, QAction*> FActions;
    QHash<QString, QToolBar*> FToolBars;
    QHash<QString, QMenu*> FMenus;
    int FActivePage = 1;
    QListWidget* FNavBar = nullptr;
    QStackedWidget* FPages = nullptr;
    TImageListPicture* FCaptionPicture = nullptr;
    QLabel* FCaptionLabel = nullptr;
    QLabel* FStatusLeft = nullptr;
    QLabel* FStatusText = nullptr;
    TOverviewPage* FOverview = nullptr;
    TTeamsPage* FTeams = nullptr;
    TPlayersPage* FPlayers = nullptr;
    TOfficialsPage* FOfficials = nullptr;
    TRosterPage* FRoster = nullptr;
    TDrawsPage* FDraws = nullptr;
    TMatchesPage* FMatches = nullptr;
    TMessagesPage* FMessagesPage = nullptr;
    TOrvaneComboBoxEx* FCourtUsageLocation = nullptr;
    TOrvaneComboBoxEx* FMatchLocation = nullptr;
    TFlagImages FFlags;
    TTableImageList FFlagTable;  // the flags as the draw views draw them
    std::unique_ptr<TCommandRunner> FRunner;
    std::unique_ptr<TDialogFactory> FOwnFactory;
    TDialogFactory* FFactory = nullptr;
    std::unique_ptr<TFileCommands> FFileCommands;
    std::unique_ptr<TPeopleCommands> FCommands;
    std::unique_ptr<TMessageCommands> FMessageCommands;
    std::unique_ptr<TDrawCommands> FDrawCommands;
    std::unique_ptr<TDrawEntryCommands> FDrawEntryCommands;
    TMatchCommands* FMatchCommands = nullptr;  // a child of the window
    TChangeNotice FNotice;
    int FSelectEventRuns = 0;
    bool FShownOnce = false;
};

}  // namespace orvane
