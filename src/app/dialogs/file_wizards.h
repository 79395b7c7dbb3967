// The File menu's wizards over the backup service: the backup wizard packs the open tournament
// into a backup archive, the restore wizard unpacks one into a tournament file and opens it, the
// save-as wizard copies the tournament as a new one with its own code and, on request, its dates
// moved. Each is a QWizard whose pages carry the title and subtitle in the white header.
#pragma once

#include <QDate>
#include <QWizard>
#include <QWizardPage>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

class TConfiguration;
class TUserDialogs;

// What the wizards ask of the main window: close the open tournament, open a file as the current
// one (which makes it the first recent file).
struct TWizardHost {
    std::function<void()> CloseTournament;
    std::function<void(const QString& fileName)> OpenFile;
};

// A wizard page whose completeness a wizard sets from outside.
class TWizardPage : public QWizardPage {
    Q_OBJECT
public:
    TWizardPage(const QString& title, const QString& subTitle);
    bool isComplete() const override { return FComplete; }
    void SetComplete(bool complete);
    // Runs when the page is entered.
    std::function<void()> OnEnter;
    // Asked when the user goes on; false keeps the page.
    std::function<bool()> OnLeave;

protected:
    void initializePage() override;
    bool validatePage() override;

private:
    bool FComplete = true;
};

class TfrmBackupWizard : public QWizard {
    Q_OBJECT
public:
    TfrmBackupWizard(TConfiguration& config, TUserDialogs& dialogs, const QString& tournamentName,
                     const QString& tournamentFile, QWidget* parent = nullptr);

    enum { PageFile, PageWait, PageResult };
    bool Succeeded() const { return FSucceeded; }

    QLineEdit* edTournament;
    QLineEdit* edFileName;
    QLineEdit* edBackup;
    QPushButton* btnBrowse;
    QLabel* lblResult;
    QLabel* lblArchive;  // the archive written
    QLabel* lblClose;

private:
    bool Finish();
    void MakeTheBackup();
    TConfiguration& FConfig;
    TUserDialogs& FDialogs;
    QString FTournamentFile;
    QString FBackupFile;
    bool FSucceeded = false;
};

class TfrmRestoreWizard : public QWizard {
    Q_OBJECT
public:
    TfrmRestoreWizard(TConfiguration& config, TUserDialogs& dialogs, TWizardHost host, QWidget* parent = nullptr);

    enum { PageBackup, PageTesting, PageTarget, PageRestore };
    bool Restored() const { return FRestored; }

    QLineEdit* edBackup;
    QPushButton* btnBrowseBackup;
    QLineEdit* edTarget;
    QPushButton* btnBrowseTarget;

private:
    void TestTheBackup();
    void ProposeTarget();
    bool ConfirmTarget();
    void Restore();
    TConfiguration& FConfig;
    TUserDialogs& FDialogs;
    TWizardHost FHost;
    bool FTested = false;
    bool FRestored = false;
};

class TfrmTournamentSaveAs : public QWizard {
    Q_OBJECT
public:
    // firstDay: the date of the tournament's first day, invalid when it has none.
    TfrmTournamentSaveAs(TConfiguration& config, TUserDialogs& dialogs, TWizardHost host, const QString& sourceFile,
                         const QDate& firstDay, QWidget* parent = nullptr);

    bool Saved() const { return FSaved; }

    QLineEdit* edFileName;
    QPushButton* btnBrowse;
    QDateEdit* edStartDate;

private:
    void Browse();
    bool Finish();
    TConfiguration& FConfig;
    TUserDialogs& FDialogs;
    TWizardHost FHost;
    QString FSourceFile;
    QDate FFirstDay;
    TWizardPage* FPage;
    bool FSaved = false;
};

extern const char* const kSaveAsQuestion;
extern const char* const kCannotOverwriteMessage;

}  // namespace orvane
