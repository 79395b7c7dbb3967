// The main window's spreadsheet commands of teams, players and officials: "Import Teams...",
// "Import Players..." and "Import Officials..." show their wizards and then tell the window to reload
// the list; "Export Teams", "Export Players" and "Export Officials" ask for the file (proposing its
// name) and write the workbook with the progress window shown.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace orvane {

class TCommandRunner;

class TConfiguration;
class TDialogFactory;
class TTournament;
class TUserDialogs;

// The list a command changed: "Teams", "Players" or "Officials".
using TListChanged = std::function<void(const QString& list)>;

// The import wizards come through the factory.
void ConnectSpreadsheetCommands(QWidget* window, TTournament& tournament, TUserDialogs& dialogs, TConfiguration& config,
                                const TCommandRunner& runner, TDialogFactory& factory, TListChanged changed = {});

}  // namespace orvane
