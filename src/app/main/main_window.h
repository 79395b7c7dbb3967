// TfrmMain: the program's main window. A navigation column chooses one of eight pages; the menu,
// the tool bars, the status bar and the actions carry the commands. It owns the one tournament,
// follows the sport, and opens, creates, closes and compacts tournament files through the file
// service. The pages' lists and commands are filled in by their own parts of the program.
#pragma once

#include "app/controls/flag_images.h"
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
    // Service may be null while no file layer is built: the File commands then stay disabled.
    TfrmMain(TConfiguration& Config, TUserDialogs& Dialogs, TTournamentFileService* Service, QWidget* Parent = nullptr);
    ~TfrmMain() override;

    TTournament& Tournament() { return *FTournament; }

    // The first showing: caption label, first match tab, start page, actions, and the file named on
    // the command line (Arguments as the program got them, its own name first).
    void FirstShow(const QStringList& Arguments);

    // --- Sport, actions and pages
    // Makes the sport the tournament's (a team sport); the model's change event rebuilds the window.
    void InitSport(int Sport = 6);
    void DoChangeSport();
    void UpdateActions();
    void SetActivePage(int Page);
    int ActivePage() const { return FActivePage; }
    void UpdateStatusText();
    QString StatusText() const;
    QString PageCaption() const;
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

    // --- Tournament files
    void OpenFile(const QString& FileName);
    void CloseTournament();
    void Compact(const QString& FileName);
    void FileNewExecute();
    void FileOpenExecute();
    void FileOpenLastExecute(int Number);  // 1 to 3
    void FileCloseExecute() { CloseTournament(); }
    // The backup, restore and save-as wizards.
    void FileBackupExecute();
    void FileRestoreExecute();
    void FileSaveAsExecute();
    QString TournamentName() const;

    QAction* Action(const QString& Name) const { return FActions.value(Name); }
    QToolBar* ToolBar(const QString& Name) const { return FToolBars.value(Name); }
    QListWidget* NavigationBar() const { return FNavBar; }
    QStackedWidget* Pages() const { return FPages; }
    QTabWidget* OverviewTabs() const { return FOverviewTabs; }
    QTabWidget* MatchTabs() const { return FMatchTabs; }
    QTextBrowser* StartPage() const { return FStartPage; }
    QWidget* MatchSearchBar() const { return FMatchSearchBar; }
    TOrvaneListview* TeamList() const { return FTeamList; }

    // The system archive member of new tournaments.
    static QString EmptyTemplateMember() { return QStringLiteral("empty.bkw"); }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    QWidget* CreateCaptionBar();
    void CreatePages();
    void ConnectCommands();
    void RebuildStartPage();
    void UpdateRecentFileActions();
    bool HandleKeyCombination(QKeyEvent* Event);

    TConfiguration& FConfig;
    TUserDialogs& FDialogs;
    TTournamentFileService* FService;
    std::unique_ptr<TTournament> FTournament;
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
    QTabWidget* FOverviewTabs = nullptr;
    QTabWidget* FRosterTabs = nullptr;
    QTabWidget* FDrawTabs = nullptr;
    QTabWidget* FMatchTabs = nullptr;
    QTextBrowser* FStartPage = nullptr;
    QWidget* FMatchSearchBar = nullptr;
    TOrvaneListview* FTeamList = nullptr;
    TOrvaneListview* FPlayerList = nullptr;
    TOrvaneListview* FOfficialList = nullptr;
    TOrvaneListview* FRosterEventList = nullptr;
    TOrvaneListview* FRosterDrawList = nullptr;
    TOrvaneListview* FEventList = nullptr;
    TOrvaneListview* FMatchLists[3] = {};
    TOrvaneListview* FMessageList = nullptr;
    QTextBrowser* FMessagePreview = nullptr;
    TLVSearchEdit* FTeamSearch = nullptr;
    TOrvaneComboBoxEx* FCourtUsageLocation = nullptr;
    TOrvaneComboBoxEx* FMatchLocation = nullptr;
    TFlagImages FFlags;
    bool FShownOnce = false;
};

}  // namespace orvane
