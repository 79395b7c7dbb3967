// TFileDialogs: the dialogs of the File and Help menus and the options, one group of the dialog
// factory: the backup, restore and save-as wizards, the Options, About, sport and system information
// dialogs. Each is shown modally and says whether it ended with OK (a wizard: with Finish).
#pragma once

#include <QDate>
#include <QString>

namespace orvane {

struct TWizardHost;

class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;

    // The backup wizard for the open tournament (its name and file).
    virtual bool BackupWizard(const QString& tournamentName, const QString& tournamentFile) { return false; }
    // The restore wizard, which closes the open tournament and opens the restored file through host.
    virtual bool RestoreWizard(const TWizardHost& host) { return false; }
    // The save-as wizard for the open file; firstDay is the tournament's first day, invalid for none.
    virtual bool SaveAsWizard(const TWizardHost& host, const QString& sourceFile, const QDate& firstDay) {
        return false;
    }
    // The program's options (stored in the configuration on OK).
    virtual bool Options() { return false; }
    virtual bool About() { return false; }
    // The sport choice, starting at sport; on OK sport is the chosen one.
    virtual bool SelectSport(int& sport) { return false; }
    virtual bool SystemInfo() { return false; }
};

}  // namespace orvane
