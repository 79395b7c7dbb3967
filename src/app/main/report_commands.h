// The main window's Report commands: each gathers what its report needs from the open tournament,
// opens the report's dialog or lays the report out, and shows it in the report preview. Preview and
// PDF need no printer; the preview's Print says so when none is installed.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace orvane {

class TCommandRunner;
class TDialogFactory;

class TTournament;
class TConfiguration;

// Connects the report actions that have their report (the names in ActionHasCommand); their dialogs
// and the preview come through the factory.
void ConnectReportCommands(TDialogFactory& factory, TTournament& tournament, const TCommandRunner& runner);

}  // namespace orvane
