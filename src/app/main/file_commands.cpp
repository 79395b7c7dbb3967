// The file commands, and the program's dialogs of the File and Help menus behind the dialog factory.
#include "app/main/file_commands.h"

#include "controls/busy_cursor.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/file_wizards.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/sport_choice_dialog.h"
#include "app/dialogs/system_info_dialog.h"
#include "app/dialogs/user_dialogs.h"
#include "app/main/change_notice.h"
#include "app/main/dialog_factory.h"
#include "app/main/program_dialogs.h"
#include "archive/archive.h"
#include "archive/program_folder.h"
#include "archive/ui/progress_window.h"
#include "model/core/tournament.h"
#include "model/venues/tournament_day.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "shell/backup_service.h"
#include "shell/configuration.h"
#include "shell/main_window_rules.h"
#include "shell/tournament_file_service.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <exception>

namespace orvane {

namespace {

const QString kTournamentFilter = QStringLiteral("Tournaments (*.bkw)|*.bkw");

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

std::function<void()> TFileCommands::Handler(const QString& name) {
    using TMember = void (TFileCommands::*)();
    static const QHash<QString, TMember> handlers = {
        {QStringLiteral("FileNew"), &TFileCommands::FileNew},
        {QStringLiteral("FileOpen"), &TFileCommands::FileOpen},
        {QStringLiteral("FileClose"), &TFileCommands::CloseTournament},
        {QStringLiteral("FileBackup"), &TFileCommands::FileBackup},
        {QStringLiteral("FileRestore"), &TFileCommands::FileRestore},
        {QStringLiteral("FileSaveAs"), &TFileCommands::FileSaveAs},
    };
    for (int n = 1; n <= 3; ++n)
        if (name == QStringLiteral("FileOpenLast%1").arg(n))
            return [this, n] { FileOpenLast(n); };
    const auto it = handlers.constFind(name);
    if (it == handlers.constEnd())
        return {};
    const TMember member = *it;
    return [this, member] { (this->*member)(); };
}

QString TFileCommands::TournamentName() const {
    return P.Tournament.TournamentInformation ? P.Tournament.TournamentInformation->TournamentName() : QString();
}

void TFileCommands::OpenFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!TournamentFileWritable(info)) {
        P.Dialogs.ShowMessage(ReadOnlyFileMessage(fileName), TMessageKind::Error);
        return;
    }
    if (!P.Service)
        return;
    // A file that is not one of ours is refused before the open tournament is closed.
    try {
        P.Service->CheckFile(info.absoluteFilePath());
    } catch (const std::exception& e) {
        P.Dialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    QString opened = info.absoluteFilePath();
    {
        TBusyCursor busy;
        // Some refusals only show once the file is being loaded (a value the load cannot read, a question
        // answered no, another program taking the file meanwhile): the tournament that was open is closed
        // by then and opened again, so that a refused file never costs the user the tournament they were
        // working on.
        const QString previous = P.Service->OpenFileName();
        QString failure;
        if (!LoadTournamentFile(opened, failure)) {
            QString reopenFailure;
            const bool kept = !previous.isEmpty() && previous != opened && LoadTournamentFile(previous, reopenFailure);
            P.Dialogs.ShowMessage(failure, TMessageKind::Error);
            if (!reopenFailure.isEmpty())
                P.Dialogs.ShowMessage(reopenFailure, TMessageKind::Error);
            if (!kept)
                return;
            opened = previous;
        }
        P.Tournament.SetActive(true);
        P.Tournament.InitIsPlaying();
    }
    // Taken into the recent files before the menus follow the open file, so that the file just opened is
    // at their top; written at once, so that a crash later in the session loses nothing of it.
    P.Config.AddRecentFile(TournamentName(), opened);
    P.Config.Save();
    P.Notice.Notify(TChange::File);
}

bool TFileCommands::LoadTournamentFile(const QString& fileName, QString& failure) {
    CloseTournament();
    try {
        TLoadProgressWindow progress(*P.Service);
        P.Service->Open(fileName, P.Tournament);
        return true;
    } catch (const std::exception& e) {
        // A file that fails to load leaves the program closed with an empty model.
        CloseTournament();
        failure = QString::fromUtf8(e.what());
        return false;
    }
}

void TFileCommands::CloseTournament() {
    // A last chance for the records whose cancelled Add the file refused to undo (quitting closes the
    // file without a command); the lists are emptied below.
    if (P.Tournament.Active() && !P.Tournament.LeftoverRecords().IsEmpty())
        P.Tournament.LeftoverRecords().Retry();
    if (P.ReleaseRecords)
        P.ReleaseRecords();
    if (P.Service)
        P.Service->Close();
    P.Tournament.Clear();
    P.Tournament.SetLocationFilter(nullptr);
    P.Tournament.SetActive(false);
    P.Notice.Notify(TChange::File);
}

void TFileCommands::Compact(const QString& fileName) {
    if (!P.Service)
        return;
    TBusyCursor busy;
    P.Service->Compact(fileName);
}

void TFileCommands::FileNew() {
    const QString file = P.Dialogs.ChooseSaveFile(P.Config.GetTournamentFolder(), kTournamentFilter, QStringLiteral("bkw"));
    if (file.isEmpty())
        return;
    if (QFileInfo::exists(file) &&
        !P.Dialogs.ConfirmWarning(QStringLiteral("If you overwrite the file %1, all existing data in that tournament "
                                                 "will be lost.\r\nDo you want to continue?")
                                      .arg(file)))
        return;
    // SQLite could not open the file made there: refused before anything is made or closed.
    if (!SqlitePathFits(file))
        return P.Dialogs.ShowMessage(PathTooLongMessage(QFileInfo(file).absoluteFilePath()), TMessageKind::Error);
    try {
        CheckTargetNotInUse(file);  // a file another program has open is refused before anything is closed
    } catch (const std::exception& e) {
        return P.Dialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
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
        P.Dialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    if (!QFileInfo::exists(file))
        return;
    OpenFile(file);
    if (!P.Tournament.Active())
        return;
    // The first writes to the new file: a failure is told and leaves the program closed.
    try {
        TLocation* location = P.Tournament.Locations().Add();
        location->SetName(QStringLiteral("Main Location"));
        location->Save();
        if (!P.Tournament.TournamentInformation)
            P.Tournament.TournamentInformation = P.Tournament.TournamentInformations().Add();
        P.Tournament.TournamentInformation->SetTournamentName(QFileInfo(file).completeBaseName());
        // Stored at once, so that the file keeps its name even when the properties are not confirmed.
        P.Service->StoreTournamentName(TournamentName());
    } catch (const std::exception& e) {
        CloseTournament();
        P.Dialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    P.Config.AddRecentFile(TournamentName(), QFileInfo(file).absoluteFilePath());
    P.Config.Save();
    P.Notice.Notify(TChanges(TChange::Courts) | TChange::Settings);
    if (P.UpdateRecentFiles)
        P.UpdateRecentFiles();
}

void TFileCommands::FileOpen() {
    const QString file = P.Dialogs.ChooseOpenFile(P.Config.GetTournamentFolder(), kTournamentFilter);
    if (!file.isEmpty())
        OpenFile(file);
}

void TFileCommands::FileOpenLast(int number) {
    if (number < 1 || number > 3)
        return;
    const QString file = P.Config.TournamentFileNames[static_cast<size_t>(number - 1)];
    if (file.isEmpty())
        return;
    if (!QFileInfo(file).isFile()) {
        P.Dialogs.ShowMessage(RecentFileNotFoundMessage(file), TMessageKind::Warning);
        P.Config.RemoveRecentFile(file);
        P.Config.Save();
        if (P.UpdateRecentFiles)
            P.UpdateRecentFiles();
        return;
    }
    OpenFile(file);
}

void TFileCommands::FileBackup() {
    if (!P.Service)
        return;
    P.Factory.BackupWizard(TournamentName(), P.Service->OpenFileName());
    if (!P.Tournament.Active() && !P.Config.TournamentFileNames[0].isEmpty())
        OpenFile(P.Config.TournamentFileNames[0]);
}

void TFileCommands::FileRestore() {
    P.Factory.RestoreWizard({[this] { CloseTournament(); }, [this](const QString& file) { OpenFile(file); }});
}

// Whatever happened in the wizard, the tournament properties follow on their first page: the copy's
// name and dates are the first thing to check.
void TFileCommands::FileSaveAs() {
    if (!P.Service || !P.Dialogs.ConfirmOkCancel(QString::fromLatin1(kSaveAsQuestion)))
        return;
    QDate firstDay;
    for (const TTournamentDay* day : P.Tournament.TournamentDays()) {
        const QDate date = day->Date().ToQDate();
        if (date.isValid() && (!firstDay.isValid() || date < firstDay))
            firstDay = date;
    }
    P.Factory.SaveAsWizard({[this] { CloseTournament(); }, [this](const QString& file) { OpenFile(file); }},
                           P.Service->OpenFileName(), firstDay);
    if (P.ShowTournamentProperties)
        P.ShowTournamentProperties(0);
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
