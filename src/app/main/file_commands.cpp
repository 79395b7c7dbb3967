// The main window's file commands: opening, creating, closing and compacting tournament files, the
// recent files of the Tournament menu, and the backup, restore and save-as wizards; and the program's
// dialogs of the File and Help menus behind the dialog factory.
#include "app/main/main_window.h"

#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/image_list_picture.h"
#include "controls/item_records.h"
#include "controls/lv_search_edit.h"
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/file_wizards.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/sport_choice_dialog.h"
#include "app/dialogs/system_info_dialog.h"
#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "app/main/command_runner.h"
#include "app/main/dialog_factory.h"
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
#include "platform/sqlite_database.h"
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

const QString kTournamentFilter = QStringLiteral("Tournaments (*.bkw)");

// The progress window of a file's load, told each step's progress by the file service and closed
// however the load ends.
class TLoadProgressWindow {
public:
    explicit TLoadProgressWindow(TTournamentFileService& service) : FService(service) {
        ShowProgress(QStringLiteral("Open Tournament"));
        FService.SetLoadProgress([](int value, int max) {
            SetProgress(ProgressPercent(value, max));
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

}  // namespace

void TfrmMain::OpenFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!TournamentFileWritable(info)) {
        FDialogs.ShowMessage(QStringLiteral("This file %1 is read-only and cannot be openend.").arg(fileName),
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
    QString opened = info.absoluteFilePath();
    {
        TBusyCursor busy;
        // Some refusals only show once the file is being loaded (a value the load cannot read, a question
        // answered no): the tournament that was open then is opened again, so that a refused file never
        // costs the user the tournament they were working on.
        const QString previous = FService->OpenFileName();
        QString failure;
        if (!LoadTournamentFile(opened, failure)) {
            QString reopenFailure;
            const bool kept = !previous.isEmpty() && previous != opened && LoadTournamentFile(previous, reopenFailure);
            FDialogs.ShowMessage(failure, TMessageKind::Error);
            if (!reopenFailure.isEmpty())
                FDialogs.ShowMessage(reopenFailure, TMessageKind::Error);
            if (!kept)
                return;
            opened = previous;
        }
        FTournament->SetActive(true);
        FTournament->InitIsPlaying();
    }
    LoadLocations();
    FCommands->FileOpened();
    LoadTeams();
    LoadPlayers();
    LoadOfficials();
    LoadEvents();
    FMatches->UpdateAllLists();
    FMatchCommands->LoadCourts();
    // Taken into the recent files before the menu is rebuilt, so that the file just opened is at its top.
    FConfig.AddRecentFile(TournamentName(), opened);
    // Written at once, so that a crash later in the session loses nothing of it.
    FConfig.Save();
    UpdateActions();
    UpdateStatusText();
    BuildStartPage();
    FMessageCommands->UpdateTournamentTV();
}

bool TfrmMain::LoadTournamentFile(const QString& fileName, QString& failure) {
    CloseTournament();
    try {
        TLoadProgressWindow progress(*FService);
        FService->Open(fileName, *FTournament);
        return true;
    } catch (const std::exception& e) {
        // A file that fails to load leaves the program closed with an empty model.
        CloseTournament();
        failure = QString::fromUtf8(e.what());
        return false;
    }
}

void TfrmMain::CloseTournament() {
    // A last chance for the records whose cancelled Add the file refused to undo (quitting closes the
    // file without a command); the lists are emptied below.
    if (FTournament->Active() && !FTournament->LeftoverRecords().IsEmpty())
        FTournament->LeftoverRecords().Retry();
    // The views and lists let go of the records before the model frees them.
    FDraws->Clear();
    FRoster->Clear();
    FDrawViews->Clear();
    if (FService)
        FService->Close();
    FCommands->FileClosed();
    FTournament->Clear();
    FTournament->SetLocationFilter(nullptr);
    FCourtUsageLocation->clear();
    FMatchLocation->clear();
    FTeams->Clear();
    FPlayers->Clear();
    FOfficials->Load();
    FMatches->Clear();
    FOverview->Clear();
    FMessagesPage->Clear();
    FTournament->SetActive(false);
    UpdateActions();
    SetActivePage(1);
}

void TfrmMain::Compact(const QString& fileName) {
    if (!FService)
        return;
    TBusyCursor busy;
    FService->Compact(fileName);
}

void TfrmMain::FileNewExecute() {
    const QString file = FDialogs.ChooseSaveFile({.Caption = {},
                                                  .Start = FConfig.GetTournamentFolder(),
                                                  .Filter = kTournamentFilter,
                                                  .DefaultSuffix = QStringLiteral("bkw"),
                                                  .OverwriteAsked = true});
    if (file.isEmpty())
        return;
    if (QFileInfo::exists(file) &&
        !FDialogs.ConfirmWarning(QStringLiteral("If you overwrite the file %1, all existing data in that tournament "
                                                "will be lost.\r\nDo you want to continue?")
                                     .arg(file)))
        return;
    // SQLite could not open the file made there: refused before anything is made or closed.
    if (!SqlitePathFits(file))
        return FDialogs.ShowMessage(PathTooLongMessage(QFileInfo(file).absoluteFilePath()), TMessageKind::Error);
    try {
        CheckTargetNotInUse(file);  // a file another program has open is refused before anything is closed
    } catch (const std::exception& e) {
        return FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
    }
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
        try {
            PutTournamentFileInPlace(temporary, file);
        } catch (...) {
            QFile::remove(temporary);
            throw;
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
    // The first writes to the new file: a failure is told and leaves the program closed.
    try {
        TLocation* location = FTournament->Locations().Add();
        location->SetName(QStringLiteral("Main Location"));
        location->Save();
        LoadLocations();
        if (!FTournament->TournamentInformation)
            FTournament->TournamentInformation = FTournament->TournamentInformations().Add();
        FTournament->TournamentInformation->SetTournamentName(QFileInfo(file).completeBaseName());
        // Stored at once, so that the file keeps its name even when the properties are not confirmed.
        FService->StoreTournamentName(TournamentName());
    } catch (const std::exception& e) {
        CloseTournament();
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    FConfig.AddRecentFile(TournamentName(), QFileInfo(file).absoluteFilePath());
    FConfig.Save();
    UpdateActions();
}

void TfrmMain::FileOpenExecute() {
    const QString file = FDialogs.ChooseOpenFile({.Caption = {},
                                                  .Start = FConfig.GetTournamentFolder(),
                                                  .Filter = kTournamentFilter,
                                                  .DefaultSuffix = {}});
    if (!file.isEmpty())
        OpenFile(file);
}

void TfrmMain::FileOpenLastExecute(int number) {
    if (number < 1 || number > 3)
        return;
    const QString file = FConfig.TournamentFileNames[static_cast<size_t>(number - 1)];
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
    const std::array<QString, 3> texts = RecentFileMenuTexts(FConfig.TournamentNames, FConfig.TournamentFileNames);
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

void TfrmMain::FileBackupExecute() {
    if (!FService)
        return;
    FFactory->BackupWizard(TournamentName(), FService->OpenFileName());
    if (!FTournament->Active() && !FConfig.TournamentFileNames[0].isEmpty())
        OpenFile(FConfig.TournamentFileNames[0]);
}

void TfrmMain::FileRestoreExecute() {
    FFactory->RestoreWizard({[this] { CloseTournament(); }, [this](const QString& file) { OpenFile(file); }});
}

// Whatever happened in the wizard, the tournament properties follow on their first page: the copy's
// name and dates are the first thing to check.
void TfrmMain::FileSaveAsExecute() {
    if (!FService || !FDialogs.ConfirmOkCancel(QString::fromLatin1(kSaveAsQuestion)))
        return;
    QDate firstDay;
    for (const TTournamentDay* day : FTournament->TournamentDays()) {
        const QDate date = day->Date().ToQDate();
        if (date.isValid() && (!firstDay.isValid() || date < firstDay))
            firstDay = date;
    }
    FFactory->SaveAsWizard({[this] { CloseTournament(); }, [this](const QString& file) { OpenFile(file); }},
                           FService->OpenFileName(), firstDay);
    ShowTournamentProperties(0);
}

// --- The program's dialogs of the File and Help menus

bool TProgramDialogs::BackupWizard(const QString& tournamentName, const QString& tournamentFile) {
    TfrmBackupWizard wizard(FConfig, FDialogs, tournamentName, tournamentFile, FParent);
    return wizard.exec() == QDialog::Accepted;
}

bool TProgramDialogs::RestoreWizard(const TWizardHost& host) {
    TfrmRestoreWizard wizard(FConfig, FDialogs, host, FParent);
    return wizard.exec() == QDialog::Accepted;
}

bool TProgramDialogs::SaveAsWizard(const TWizardHost& host, const QString& sourceFile, const QDate& firstDay) {
    TfrmTournamentSaveAs wizard(FConfig, FDialogs, host, sourceFile, firstDay, FParent);
    return wizard.exec() == QDialog::Accepted;
}

bool TProgramDialogs::Options() {
    TfrmOptions dialog(FConfig, FDialogs, FParent);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::About() {
    TfrmAbout dialog(FParent);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::SelectSport(int& sport) {
    TfrmSelectSport dialog(sport, FParent);
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedSport() < 0)
        return false;
    sport = dialog.SelectedSport();
    return true;
}

bool TProgramDialogs::SystemInfo() {
    TFormSystemInfo info(FParent);
    info.AnalyzeSystem();
    return info.exec() == QDialog::Accepted;
}

}  // namespace orvane
