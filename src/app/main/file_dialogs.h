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
    virtual bool BackupWizard(const QString& TournamentName, const QString& TournamentFile) { return false; }
    // The restore wizard, which closes the open tournament and opens the restored file through Host.
    virtual bool RestoreWizard(const TWizardHost& Host) { return false; }
    // The save-as wizard for the open file; FirstDay is the tournament's first day, invalid for none.
    virtual bool SaveAsWizard(const TWizardHost& Host, const QString& SourceFile, const QDate& FirstDay) {
        return false;
    }
    // The program's options (stored in the configuration on OK).
    virtual bool Options() { return false; }
    virtual bool About() { return false; }
    // The sport choice, starting at Sport; on OK Sport is the chosen one.
    virtual bool SelectSport(int& Sport) { return false; }
    virtual bool SystemInfo() { return false; }
};

}  // namespace orvane
