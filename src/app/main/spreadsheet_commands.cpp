/*
 * Connects the import and export actions of the three people lists and carries them out. An export
 * runs from the proposed name through the file choice and the overwrite question to the table,
 * which is then written under a progress window. An import runs the wizard from the dialog factory
 * and then notifies the caller through the changed callback. The handlers hold references to the
 * tournament, dialogs and configuration, which must outlive the connections.
 */
#include "app/main/spreadsheet_commands.h"

#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "app/dialogs/user_dialogs.h"
#include "archive/ui/progress_window.h"
#include "exchange/people_exports.h"
#include "exchange/ui/import_wizard.h"
#include "model/core/tournament.h"
#include "model/core/tournament_information.h"
#include "shell/configuration.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace orvane {

namespace {

void Export(QWidget* window, TTournament& t, TUserDialogs& dialogs, TConfiguration& config, const QString& kind) {
    const QDate today = QDate::currentDate();
    // A tournament without its information object still exports; the name proposal is then made
    // from an empty string.
    const QString tournamentName = t.TournamentInformation ? t.TournamentInformation->TournamentName() : QString();
    // Any kind other than "Players" and "Teams" is treated as officials, here and when the table
    // is chosen below. Only the players' name is built from the tournament name; the other two use
    // today's date.
    const QString proposed = kind == QLatin1String("Players") ? PlayersExportName(tournamentName)
                             : kind == QLatin1String("Teams") ? TeamsExportName(today)
                                                              : OfficialsExportName(today);
    const QString file = dialogs.ChooseSaveFile({.Caption = {},
                                                 .Start = QDir(config.TournamentFolder()).filePath(proposed),
                                                 .Filter = QStringLiteral("Excel workbooks (*.xlsx)"),
                                                 .DefaultSuffix = QStringLiteral("xlsx"),
                                                 .OverwriteAsked = true});
    // An empty path means that no file was chosen, and the export ends without a message.
    if (file.isEmpty())
        return;
    if (QFileInfo::exists(file) &&
        !dialogs.ConfirmWarning(QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(file)))
        return;
    // The table is gathered only once the target is settled, so a cancelled export does no work on
    // the lists.
    const TSpreadsheetTable table = kind == QLatin1String("Players") ? PlayersExportTable(t)
                                    : kind == QLatin1String("Teams") ? TeamsExportTable(t)
                                                                     : OfficialsExportTable(t);
    QString error;
    ShowProgress(QStringLiteral("Export %1").arg(kind));
    // The writer reports the current row and the row count through the callback, which turns them
    // into a percentage for the progress window.
    const bool written = WriteSpreadsheet(table, file, &error, [](int row, int rows) { SetProgress(ProgressPercent(row, rows)); });
    // Hidden on success and failure alike, and before the error message, so that the progress
    // window is not left standing behind it.
    HideProgress();
    if (!written)
        dialogs.ShowMessage(error, TMessageKind::Error);
    (void)window;
}

}  // namespace

void ConnectSpreadsheetCommands(QWidget* window, TTournament& t, TUserDialogs& dialogs, TConfiguration& config,
                                const TCommandRunner& runner, TDialogFactory& factory, TListChanged changed) {
    const auto on = [&](const char* name, std::function<void()> handler) { runner.Connect(name, std::move(handler)); };
    TDialogFactory* f = &factory;
    // Captures the factory pointer and the callback by copy, because the action handlers copy this
    // lambda and run long after the function has returned.
    const auto import = [f, changed](TImportKind kind, const QString& list) {
        f->ImportWizard(kind);
        // Whatever the wizard's end: what it imported stays.
        if (changed)
            changed(list);
    };
    on("TeamImportEntries", [import] { import(TImportKind::Teams, QStringLiteral("Teams")); });
    on("PlayerImportPlayers", [import] { import(TImportKind::Players, QStringLiteral("Players")); });
    on("OfficialImport", [import] { import(TImportKind::Officials, QStringLiteral("Officials")); });
    // The kind also appears in the progress caption, so this command shows "Export Teams".
    on("TeamExportEntries", [window, &t, &dialogs, &config] { Export(window, t, dialogs, config, QStringLiteral("Teams")); });
    on("PlayerExportPlayers",
       [window, &t, &dialogs, &config] { Export(window, t, dialogs, config, QStringLiteral("Players")); });
    on("OfficialExport", [window, &t, &dialogs, &config] { Export(window, t, dialogs, config, QStringLiteral("Officials")); });
}

bool TProgramDialogs::ImportWizard(TImportKind kind) {
    TfrmImportWizard wizard(kind, FTournament, FDialogs, FParent);
    return wizard.exec() == QDialog::Accepted;
}

}  // namespace orvane
