/*
 * Three wizards that back up a tournament, restore one from a backup and save one as a new
 * tournament. Their pages are plain TWizardPage objects whose OnEnter and OnLeave functions hold
 * the steps: OnLeave checks the input and can keep the user on the page, OnEnter starts the long
 * work through a zero timer. The backup and restore steps then move the wizard on themselves with
 * next(), back() or accept(). Names pass from step to step through the edits and a few fields, so
 * each check must run before the step that reads them. Errors end in a message, not in an
 * exception leaving the wizard.
 */
#include "app/dialogs/file_wizards.h"

#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "base/progress_update.h"
#include "archive/file_names.h"
#include "archive/system_files.h"
#include "archive/ui/progress_window.h"
#include "archive/ui/system_bitmap.h"
#include "controls/busy_cursor.h"
#include "shell/backup_service.h"
#include "shell/configuration.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace orvane {

const char* const kSaveAsQuestion =
    "You will now save this tournament into a new file, with a new unique code.\r\rPlease note when you publish, "
    "it will come up as a new tournament separate from this existing tournament.";
// Shown by TfrmTournamentSaveAs::Browse when the chosen file is the source tournament itself.
const char* const kCannotOverwriteMessage = "You cannot overwrite this file.";

namespace {

const QString kBackupFilter = QStringLiteral("Tournament Backup (*.bkwbackup)");
const QString kRestoreTargetFilter = QStringLiteral("Tournaments (*.bkw)");

// The frame the three wizards share: the modern style with its white header, the picture of the
// system archive, and the Help button showing the wizard's help context.
void SetUpWizard(QWizard& wizard, const QString& caption, const QString& picture, int helpContext) {
    // Called first in each wizard's constructor. setOptions replaces the whole set of options, so
    // a wizard that needs another one has to add it after this call.
    wizard.setWindowTitle(caption);
    wizard.setWizardStyle(QWizard::ModernStyle);
    wizard.setOptions(QWizard::HaveHelpButton | QWizard::NoBackButtonOnLastPage | QWizard::NoCancelButtonOnLastPage);
    QImage image;
    // The picture is only decoration: if it cannot be loaded the image is emptied and the wizard
    // opens without a logo.
    try {
        LoadSystemBitmap(image, picture);
    } catch (const std::exception&) {
        image = QImage();
    }
    // Only a picture higher than 64 pixels is scaled, keeping its proportions: 150 by 96 becomes
    // 100 by 64, while one 48 high stays as it is.
    if (!image.isNull())
        wizard.setPixmap(QWizard::LogoPixmap, QPixmap::fromImage(image.height() > 64 ? image.scaledToHeight(64, Qt::SmoothTransformation) : image));
    // The same context number serves the F1 key and the Help button, so both lead to the same help
    // page.
    THTMLHelp::SetHelpContext(&wizard, helpContext);
    THTMLHelp::InstallF1(&wizard);
    QObject::connect(&wizard, &QWizard::helpRequested, &wizard, [helpContext] { HTMLHelp().ShowContext(helpContext); });
    wizard.resize(560, 380);
}

// A read-only edit with its "Browse" button on one row.
// A file box with its "Browse..." button; Typed: the name may also be typed in.
QHBoxLayout* BrowseRow(QLineEdit*& edit, QPushButton*& button, bool typed = false) {
    // The edit and the button are handed back through the references for the caller to fill and
    // connect. They have no parent yet; the page takes them over when the row is added to its form
    // layout.
    auto* row = new QHBoxLayout;
    edit = new QLineEdit;
    edit->setReadOnly(!typed);
    button = new QPushButton(QStringLiteral("Browse..."));
    row->addWidget(edit, 1);
    row->addWidget(button);
    return row;
}

// A file name as typed: without surrounding blanks, "~" for the home folder, and a bare or relative
// name inside the folder the wizard proposes its files in.
QString TypedFileName(const QString& typed, const QString& folder) {
    // An empty result means that nothing was typed, and the callers test for it. Without the early
    // return a blank name would turn into the folder itself.
    QString name = typed.trimmed();
    if (name.isEmpty())
        return name;
    // Only "~" alone or "~/" counts as the home folder: "~/cup.bkw" loses its first character and
    // becomes the home path plus "/cup.bkw", while "~cup.bkw" is an ordinary name inside the
    // folder.
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        name = QDir::homePath() + name.mid(1);
    // An absolute name ignores the folder. With the folder "/data", "cup.bkw" gives
    // "/data/cup.bkw" and "../cup.bkw" gives "/cup.bkw".
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

QLabel* WaitLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// --- The page

TWizardPage::TWizardPage(const QString& title, const QString& subTitle) {
    setTitle(title);
    setSubTitle(subTitle);
}

// completeChanged makes QWizard ask the page again whether it is complete and update its buttons;
// it is sent only on a real change.
void TWizardPage::SetComplete(bool complete) {
    if (FComplete == complete)
        return;
    FComplete = complete;
    emit completeChanged();
}

// QWizard calls this just before the page is shown, and only on the way forward: coming back to a
// page with Back does not run OnEnter again.
void TWizardPage::initializePage() {
    if (OnEnter)
        OnEnter();
}

// Returning false keeps the wizard on the page, so an OnLeave that refuses must tell the user why
// itself. A page without OnLeave can always be left.
bool TWizardPage::validatePage() { return !OnLeave || OnLeave(); }

// --- Backup

TfrmBackupWizard::TfrmBackupWizard(TConfiguration& config, TUserDialogs& dialogs, const QString& tournamentName,
                                   const QString& tournamentFile, QWidget* parent)
    : QWizard(parent), FConfig(config), FDialogs(dialogs), FTournamentFile(tournamentFile) {
    SetUpWizard(*this, QStringLiteral("Backup Wizard"), QStringLiteral("wizard\\backupwizard.bmp"), 10200);

    auto* file = new TWizardPage(QStringLiteral("File"), QStringLiteral("Select the filename for the backup"));
    // The last page where the user decides anything, so its Next button reads "Finish"; the
    // waiting and result pages still follow.
    file->setButtonText(QWizard::NextButton, QStringLiteral("Finish"));
    auto* form = new QFormLayout(file);
    edTournament = new QLineEdit(tournamentName);
    edTournament->setReadOnly(true);
    edFileName = new QLineEdit(tournamentFile);
    edFileName->setReadOnly(true);
    form->addRow(QStringLiteral("Tournament:"), edTournament);
    form->addRow(QStringLiteral("Tournament file:"), edFileName);
    form->addRow(QStringLiteral("Backup file:"), BrowseRow(edBackup, btnBrowse));
    // The proposed name carries the current date and time as they were when the wizard opened, and
    // Browse may replace it. The edit is read-only, so no other name can get in.
    edBackup->setText(ProposedBackupFileName(FConfig.BackupFolder(), tournamentName, QDateTime::currentDateTime()));
    connect(btnBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen = FDialogs.ChooseSaveFile({.Caption = {},
                                                        .Start = FConfig.BackupFolder(),
                                                        .Filter = kBackupFilter,
                                                        .DefaultSuffix = QStringLiteral("BKWBackup"),
                                                        .OverwriteAsked = true});
        if (!chosen.isEmpty())
            edBackup->setText(chosen);
    });
    // Finish() stores the checked name in FBackupFile, which MakeTheBackup() reads on the next
    // page. The backup must not start before this has returned true.
    file->OnLeave = [this] { return Finish(); };
    setPage(PageFile, file);

    auto* wait = new TWizardPage(QStringLiteral("Wait"), QStringLiteral("Please hold on while your backup is created"));
    (new QVBoxLayout(wait))->addWidget(WaitLabel(QStringLiteral("Creating the backup...")));
    wait->OnEnter = [this, wait] {
        wait->SetComplete(false);
        button(QWizard::BackButton)->setEnabled(false);
        // OnEnter runs before the page is visible. The zero timer lets the wizard finish the page
        // change first, and with the wizard as its context the call is dropped if the wizard is
        // gone by then.
        QTimer::singleShot(0, this, [this] { MakeTheBackup(); });
    };
    setPage(PageWait, wait);

    auto* result = new TWizardPage(QString(), QString());
    auto* resultLayout = new QVBoxLayout(result);
    lblResult = new QLabel;
    QFont big = lblResult->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblResult->setFont(big);
    lblArchive = new QLabel;
    lblArchive->setObjectName(QStringLiteral("lblArchive"));
    lblArchive->setWordWrap(true);
    lblArchive->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblClose = new QLabel(QStringLiteral("Click close to return to your tournament"));
    resultLayout->addWidget(lblResult);
    resultLayout->addWidget(lblArchive);
    resultLayout->addWidget(lblClose);
    resultLayout->addStretch();
    result->setButtonText(QWizard::FinishButton, QStringLiteral("Close"));
    setPage(PageResult, result);
    setStartId(PageFile);
}

bool TfrmBackupWizard::Finish() {
    const QString name = CleanFileName(edBackup->text());
    // The second test catches a path that ends in a folder: "/backups/" is not blank, but its file
    // name part is empty.
    if (name.trimmed().isEmpty() || QFileInfo(name).fileName().trimmed().isEmpty()) {
        FDialogs.ShowMessage(QString::fromLatin1(kInvalidFileNameMessage), TMessageKind::Error);
        return false;
    }
    // Refused on this page, before the wizard goes on to write anything.
    try {
        CheckBackupPaths(FTournamentFile, name);
    } catch (const EBackupError& e) {
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return false;
    }
    // Set only after both checks have passed; from here on the backup uses this field and no
    // longer the edit.
    FBackupFile = name;
    return true;
}

// Runs from the timer of the waiting page and blocks until the backup is made or has failed. Both
// outcomes lead to the result page, and FSucceeded selects its texts and colour.
void TfrmBackupWizard::MakeTheBackup() {
    {
        // The inner block ends the busy cursor and the progress window before any message is
        // shown, so the user does not answer a dialog under an hourglass.
        TBusyCursor busy;
        // Paints the waiting page now, as the event loop does not run again until the backup is
        // done. The wizard is disabled only afterwards, against clicks during the work.
        QApplication::processEvents();
        setEnabled(false);
        // A large tournament takes a while to pack: the progress window, as every long operation has.
        const TScopedProgress window(QStringLiteral("Backup"));
        // The exception has to be caught inside the block: otherwise setEnabled(true) would be
        // skipped and the wizard would stay disabled.
        try {
            MakeBackup(FTournamentFile, FBackupFile, [](int value, int max) {
                SetProgress(ProgressPercent(value, max));
                // The backup holds the event loop: the bar is painted at once.
                if (TfrmProgress* shown = ProgressWindow())
                    shown->ProgressBar()->repaint();
            });
            FSucceeded = true;
        } catch (const std::exception&) {
            FSucceeded = false;
        }
        setEnabled(true);
    }
    lblResult->setText(FSucceeded ? QStringLiteral("Finished!") : QStringLiteral("Error"));
    // Where the backup went, to find it again (or that nothing was written).
    lblArchive->setText(FSucceeded ? QStringLiteral("The backup was written to %1").arg(QDir::toNativeSeparators(FBackupFile))
                                   : QStringLiteral("No backup was written to %1").arg(QDir::toNativeSeparators(FBackupFile)));
    // Only a failure changes the colour, to red; after a success the label keeps the text colour
    // of its own palette.
    QPalette palette = lblResult->palette();
    palette.setColor(QPalette::WindowText, FSucceeded ? palette.color(QPalette::WindowText) : QColor(Qt::red));
    lblResult->setPalette(palette);
    if (!FSucceeded)
        FDialogs.ShowMessage(QString::fromLatin1(kBackupFailedMessage), TMessageKind::Error);
    // The waiting page has no OnLeave, so next() is not refused and leads on to the result page
    // without a click.
    static_cast<TWizardPage*>(page(PageWait))->SetComplete(true);
    next();
}

// --- Restore

TfrmRestoreWizard::TfrmRestoreWizard(TConfiguration& config, TUserDialogs& dialogs, TWizardHost host, QWidget* parent)
    : QWizard(parent), FConfig(config), FDialogs(dialogs), FHost(std::move(host)) {
    SetUpWizard(*this, QStringLiteral("Restore Wizard"), QStringLiteral("wizard\\restorewizard.bmp"), 10300);

    auto* backup = new TWizardPage(QStringLiteral("File"), QStringLiteral("Select the backup file of your tournament"));
    auto* backupForm = new QFormLayout(backup);
    backupForm->addRow(QStringLiteral("Backup file:"), BrowseRow(edBackup, btnBrowseBackup, true));
    connect(btnBrowseBackup, &QPushButton::clicked, this, [this] {
        const QString chosen = FDialogs.ChooseOpenFile(
            {.Caption = {}, .Start = FConfig.BackupFolder(), .Filter = kBackupFilter, .DefaultSuffix = {}});
        if (!chosen.isEmpty())
            edBackup->setText(chosen);
    });
    // The full name is written back into the edit, because the test, the proposal of the target
    // and the restore each read it from there. A folder or a missing file is refused here, before
    // the test page is entered.
    backup->OnLeave = [this] {
        edBackup->setText(TypedFileName(edBackup->text(), FConfig.BackupFolder()));
        if (edBackup->text().isEmpty() || !QFileInfo(edBackup->text()).isFile()) {
            FDialogs.ShowMessage(QString::fromLatin1(kInvalidFileNameMessage), TMessageKind::Error);
            return false;
        }
        return true;
    };
    setPage(PageBackup, backup);

    auto* testing = new TWizardPage(QStringLiteral("Testing"), QStringLiteral("Please wait while your backup is tested"));
    (new QVBoxLayout(testing))->addWidget(WaitLabel(QStringLiteral("Testing the backup...")));
    testing->OnEnter = [this, testing] {
        testing->SetComplete(false);
        button(QWizard::BackButton)->setEnabled(false);
        // Put off by a zero timer, so that the page is on the screen before the test blocks the
        // event loop.
        QTimer::singleShot(0, this, [this] { TestTheBackup(); });
    };
    setPage(PageTesting, testing);

    auto* target = new TWizardPage(QStringLiteral("File"), QStringLiteral("Select the filename for this tournament"));
    target->setButtonText(QWizard::NextButton, QStringLiteral("Finish"));
    auto* targetForm = new QFormLayout(target);
    targetForm->addRow(QStringLiteral("Tournament file:"), BrowseRow(edTarget, btnBrowseTarget, true));
    connect(btnBrowseTarget, &QPushButton::clicked, this, [this] {
        const QString chosen = FDialogs.ChooseSaveFile({.Caption = {},
                                                        .Start = FConfig.TournamentFolder(),
                                                        .Filter = kRestoreTargetFilter,
                                                        .DefaultSuffix = QStringLiteral("bkw"),
                                                        .OverwriteAsked = true});
        if (!chosen.isEmpty())
            edTarget->setText(chosen);
    });
    // Runs on each forward entry, so a target typed earlier is replaced by a new proposal when the
    // user has gone back and tested a backup again.
    target->OnEnter = [this] { ProposeTarget(); };
    target->OnLeave = [this] { return ConfirmTarget(); };
    setPage(PageTarget, target);

    auto* restore = new TWizardPage(QStringLiteral("File"), QStringLiteral("Select the filename for this tournament"));
    (new QVBoxLayout(restore))->addWidget(WaitLabel(QStringLiteral("Restoring the tournament...")));
    restore->setButtonText(QWizard::FinishButton, QStringLiteral("Close"));
    restore->OnEnter = [this, restore] {
        restore->SetComplete(false);
        QTimer::singleShot(0, this, [this] { Restore(); });
    };
    setPage(PageRestore, restore);
    setStartId(PageBackup);

    // "Back" from the target page leads to the backup file: the test runs again on the way forward.
    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        // FTested is still false when the page is reached from the backup page and true when it is
        // reached with Back from the target page. It is cleared here so that the next way forward
        // is not sent back too, and back() waits until the current page change is over.
        if (id == PageTesting && FTested) {
            FTested = false;
            QTimer::singleShot(0, this, [this] { back(); });
        }
    });
}

// Moves the wizard itself: next() after a passed test, back() to the choice of the file after a
// failed one. The busy cursor ends with the inner block, before the message.
void TfrmRestoreWizard::TestTheBackup() {
    bool passed = false;
    {
        TBusyCursor busy;
        QApplication::processEvents();
        passed = TestBackup(edBackup->text());
    }
    auto* testing = static_cast<TWizardPage*>(page(PageTesting));
    testing->SetComplete(true);
    if (!passed) {
        FDialogs.ShowMessage(QString::fromLatin1(kBackupTestFailedMessage), TMessageKind::Error);
        back();
        return;
    }
    // Must be set before next() and only after a passed test, since the handler of
    // currentIdChanged takes it as the sign that the user came back from the target page.
    FTested = true;
    next();
}

// The proposal is built from the name of the member inside the backup, not from the backup's own
// file name. If that cannot be read, the edit is left empty and ConfirmTarget() refuses it until a
// name is typed or chosen.
void TfrmRestoreWizard::ProposeTarget() {
    try {
        edTarget->setText(ProposedRestoreTarget(FConfig.TournamentFolder(), BackupMemberName(edBackup->text())));
    } catch (const std::exception&) {
        edTarget->clear();
        FDialogs.ShowMessage(QString::fromLatin1(kNotAValidBackupMessage), TMessageKind::Error);
    }
}

// Turns the typed name into the full one, shows it in the edit, then checks it and asks before a
// file is replaced. With the folder "/data", "cup" becomes "/data/cup.bkw", but "cup.v2" already
// has a suffix and stays without ".bkw".
bool TfrmRestoreWizard::ConfirmTarget() {
    QString typed = TypedFileName(edTarget->text(), FConfig.TournamentFolder());
    // A name typed without an extension gets the tournament files' one, as the file dialog gives it.
    if (!typed.isEmpty() && !QFileInfo(typed).fileName().trimmed().isEmpty() && QFileInfo(typed).suffix().isEmpty())
        typed += QStringLiteral(".bkw");
    edTarget->setText(typed);
    const QString target = edTarget->text();
    if (target.trimmed().isEmpty() || QFileInfo(target).fileName().trimmed().isEmpty()) {
        FDialogs.ShowMessage(QString::fromLatin1(kInvalidFileNameMessage), TMessageKind::Error);
        return false;
    }
    try {
        CheckRestorePaths(target);
    } catch (const EBackupError& e) {
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return false;
    }
    // Asked last, so the user is not asked about replacing a file whose path is refused anyway. A
    // "no" keeps the wizard on the page.
    if (QFileInfo::exists(target))
        return FDialogs.ConfirmWarning(QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(target));
    return true;
}

// Runs once the target is confirmed. The wizard closes by accept() even after a failure, so the
// result is told by FRestored and not by the dialog's return value.
void TfrmRestoreWizard::Restore() {
    const QString target = QFileInfo(edTarget->text()).absoluteFilePath();
    QString failure;
    {
        TBusyCursor busy;
        try {
            // The open tournament is closed only once the backup's member has been checked beside the target.
            RestoreBackup(edBackup->text(), target, FHost.CloseTournament);
            FRestored = true;
        } catch (const std::exception& e) {
            FRestored = false;
            failure = QString::fromUtf8(e.what());
        }
    }
    // The message comes after the busy cursor has ended. The restored file is opened only after a
    // success, and only if the host has given a function for it.
    if (!FRestored)
        FDialogs.ShowMessage(failure, TMessageKind::Error);
    else if (FHost.OpenFile)
        FHost.OpenFile(target);
    accept();
}

// --- Save as a new tournament

TfrmTournamentSaveAs::TfrmTournamentSaveAs(TConfiguration& config, TUserDialogs& dialogs, TWizardHost host,
                                           const QString& sourceFile, const QDate& firstDay, QWidget* parent)
    : QWizard(parent), FConfig(config), FDialogs(dialogs), FHost(std::move(host)), FSourceFile(sourceFile),
      FFirstDay(firstDay) {
    SetUpWizard(*this, QStringLiteral("Save As New Tournament"), QStringLiteral("wizard\\importwizard.bmp"), 11015);
    FPage = new TWizardPage(QStringLiteral("File"), QStringLiteral("Select the new tournament file name, and the start date"));
    auto* form = new QFormLayout(FPage);
    form->addRow(QStringLiteral("New file name:"), BrowseRow(edFileName, btnBrowse));
    // Today is only a proposal when the tournament has no valid first day; FFirstDay keeps the
    // invalid date, and Finish() then moves no dates.
    edStartDate = new QDateEdit(firstDay.isValid() ? firstDay : QDate::currentDate());
    edStartDate->setCalendarPopup(true);
    form->addRow(QStringLiteral("New start date:"), edStartDate);
    // The page stays incomplete until Browse() has accepted a file. The name edit is read-only, so
    // that is the only way to a name.
    FPage->SetComplete(false);
    FPage->OnLeave = [this] { return Finish(); };
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmTournamentSaveAs::Browse);
    addPage(FPage);
}

// Each refusal returns before the edit is touched, so a file accepted earlier stays chosen.
void TfrmTournamentSaveAs::Browse() {
    const QString chosen = FDialogs.ChooseSaveFile({.Caption = {},
                                                    .Start = FConfig.TournamentFolder(),
                                                    .Filter = QStringLiteral("Tournament files (*.bkw)"),
                                                    .DefaultSuffix = QStringLiteral("bkw"),
                                                    .OverwriteAsked = true});
    if (chosen.isEmpty())
        return;
    const QString own = FSourceFile.isEmpty() ? FConfig.TournamentFileNames[0] : FSourceFile;
    // Absolute paths are compared, so a relative and a full name of one file match. Case is
    // ignored: "Cup.bkw" and "cup.bkw" count as the same file, even where the file system tells
    // them apart.
    if (QFileInfo(chosen).absoluteFilePath().compare(QFileInfo(own).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        FDialogs.ShowMessage(QString::fromLatin1(kCannotOverwriteMessage), TMessageKind::Error);
        return;
    }
    // Told when it is chosen, before the question about a file there.
    try {
        CheckSaveAsPaths(chosen);
    } catch (const EBackupError& e) {
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return;
    }
    if (QFileInfo::exists(chosen) &&
        !FDialogs.ConfirmWarning(QStringLiteral("If you overwrite the file %1, all existing data in that tournament "
                                                "will be lost.\r\nDo you want to continue?")
                                     .arg(chosen)))
        return;
    edFileName->setText(chosen);
    FPage->SetComplete(true);
}

// Writes the copy first and only then closes the open tournament and opens the new file, so a
// failed copy leaves the user where he was. Returning false keeps the wizard open for another try.
bool TfrmTournamentSaveAs::Finish() {
    const QString target = QFileInfo(edFileName->text()).absoluteFilePath();
    // Without tournament days the copy is made without moving any date.
    const int shift = FFirstDay.isValid() ? DateShiftDays(FFirstDay, edStartDate->date()) : 0;
    // The system's milliseconds counter since it started.
    QElapsedTimer clock;
    clock.start();
    try {
        // Declared inside the try block, so the normal cursor is back before the catch block shows
        // its message.
        TBusyCursor busy;
        SaveAsNewTournament(FSourceFile, target, NewTournamentCode(QDateTime::currentDateTime(), clock.msecsSinceReference()),
                            shift);
    } catch (const std::exception& e) {
        // The open tournament stays as it was.
        FDialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        return false;
    }
    FSaved = true;
    // Closing comes before opening, so the host is not asked to open the copy while the old
    // tournament is still open. Both functions are optional, and calling an empty one would throw.
    if (FHost.CloseTournament)
        FHost.CloseTournament();
    if (FHost.OpenFile)
        FHost.OpenFile(target);
    return true;
}

}  // namespace orvane
