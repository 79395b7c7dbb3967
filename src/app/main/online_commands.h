// The main window's commands that reach the web service: "Publish" opens the publish dialog and
// takes the link code the service gave, "Entries..." opens the online entries wizard, "Website"
// opens the tournament's web site. Each runs modally and then rebuilds the start page.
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
class TTournamentFileService;
class TUserDialogs;

struct TOnlineCommandParts {
    QWidget* Window;
    TTournament& Tournament;
    TTournamentFileService* Service;
    TConfiguration& Config;
    TUserDialogs& Dialogs;
    const TCommandRunner& Runner;
    // Opens the publish dialog and the entries wizard.
    TDialogFactory& Factory;
    // After an import of online entries.
    std::function<void()> Imported;
    std::function<void()> BuildStartPage;
};

void ConnectOnlineCommands(const TOnlineCommandParts& parts);

// The tournament's web site over https: the host of the configured site (the program's own site
// when none is configured).
QString TournamentWebsiteAddress(const QString& website);

}  // namespace orvane
