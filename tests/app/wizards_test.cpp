// The backup, restore and save-as wizards on real tournament files, page by page, with a picture of
// each page.
#include "app/dialogs/file_wizards.h"
#include "app/main/main_window.h"
#include "app_fakes.h"
#include "archive/archive.h"
#include "archive/ui/progress_window.h"
#include "database/data_module.h"
#include "database/settings_store.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "shell/backup_service.h"
#include "shell/tournament_file_store.h"
#include "test_support/file_bytes.h"
#include "test_support/modal_windows.h"
#include "test_support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace orvane;

namespace {

// The wizards on their own, and one from the main window's File menu.
class Wizards : public test_support::TMainWindowTest<> {
protected:
    // The folders go into Config before any wizard is built from it, and the file has to exist
    // with its tables before the rows go in. The rows are chosen for the save-as test: two days in
    // a row, one match planned at a fraction of a day (46000.75) and one whose plan date is 0, so
    // that a shift can be told apart from a value left alone.
    void SetUp() override {
        Config.FTournamentFolder = File(QStringLiteral("tournaments"));
        Config.FBackupFolder = File(QStringLiteral("backups"));
        QDir().mkpath(Config.FTournamentFolder);
        QDir().mkpath(Config.FBackupFolder);
        Tdm::CreateFile(Cup);
        TSqliteDatabase db;
        db.Open(Cup, false);
        db.Execute("INSERT INTO tournamentday (tournamentday) VALUES (46000.0), (46001.0);"
                   "INSERT INTO teammatch (draw, planning, plandate) VALUES (1, 1001, 46000.75), (1, 2001, 0);");
        TSettingsStore(db).SetString(QStringLiteral("tournament"), QStringLiteral("Spring Cup"));
    }
    // Pending layout and paint events run before the grab, so the picture shows the page as it
    // stands now; user input stays in the queue. The name is appended straight to the folder, so
    // BKW_SCREENSHOT_DIR has to end in a separator. A picture that cannot be written fails the
    // test without stopping it.
    void Save(QWidget& widget, const char* name) {
        const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QString fileName = folder + QString::fromLatin1(name) + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(fileName)) << fileName.toStdString();
    }
    // Reads the first column of each row as text with two decimals, so that whole days and quarter
    // days compare exactly as strings, with no tolerance for floating point. The query needs an
    // ORDER BY, because the callers compare the lists in order.
    static QStringList Floats(const QString& fileName, const char* sql) {
        TSqliteDatabase db;
        db.Open(fileName, false);
        auto q = db.Prepare(QString::fromLatin1(sql));
        QStringList values;
        while (q.Step())
            values << QString::number(q.ColumnFloat(0), 'f', 2);
        return values;
    }
    // Stands in for the application around a wizard: instead of closing or opening a tournament,
    // both callbacks append to Calls. One shared list records the order of the two as well as
    // their number. The callbacks hold this fixture, so a wizard using them must not outlive it.
    TWizardHost Host() {
        return {[this] { Calls << QStringLiteral("close"); },
                [this](const QString& fileName) { Calls << QStringLiteral("open ") + fileName; }};
    }

    QString Cup = File(QStringLiteral("cup.bkw"));
    QStringList Calls;

    // Watches the progress windows that appear: their captions, every value of their bars, and a
    // picture of the window once its bar has moved.
    class TProgressWatch : public QObject {
    public:
        // The filter sits on the application because the window is created by the code under test
        // and cannot be reached beforehand. The watch therefore has to exist before the step that
        // shows the window.
        TProgressWatch() { qApp->installEventFilter(this); }
        ~TProgressWatch() override { qApp->removeEventFilter(this); }
        QStringList Captions;
        std::vector<int> Values;
        bool Pictured = false;

    protected:
        // Only looks on: events are passed to the base filter, which lets them through. The bar is
        // hooked up on a window's first Show, and FSeen keeps a second Show of the same window
        // from connecting it twice, which would also list its caption twice.
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* window = qobject_cast<TfrmProgress*>(watched);
            if (window && event->type() == QEvent::Show && !FSeen.contains(window)) {
                FSeen << window;
                Captions << window->windowTitle();
                // The watch is the connection's context object, so the connection ends with the
                // watch and the lambda cannot write into a Values that is gone.
                connect(window->ProgressBar(), &QProgressBar::valueChanged, this, [this, window](int value) {
                    // Repeats in a row are dropped, so the size of Values counts real movements of
                    // the bar: 10, 10, 40 is kept as 10, 40.
                    if (Values.empty() || Values.back() != value)
                        Values.push_back(value);
                    // Just one picture is taken, at the first value strictly between 0 and 100, so
                    // that it shows a partly filled bar. A bar that jumped from 0 to 100 would
                    // leave Pictured false.
                    if (value > 0 && value < 100 && !FPictured) {
                        FPictured = true;
                        // Grabbed as painted now: the backup holds the event loop.
                        QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
                        Pictured = window->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "wizard-backup-2-progress.png"));
                    }
                });
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        QList<QObject*> FSeen;
        bool FPictured = false;
    };
};

// Follows the three pages in order: the file page with its proposal and its refusal, the waiting
// page, then the result. The finished file is also checked through the backup functions, so the
// test does not rest on the wizard's own report.
TEST_F(Wizards, TheBackupWizardProposesANameAndWritesAVerifiedBackup) {
    TfrmBackupWizard wizard(Config, Dialogs, QStringLiteral("Spring Cup */2"), Cup);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Backup Wizard"));
    EXPECT_FALSE(wizard.pixmap(QWizard::LogoPixmap).isNull());
    EXPECT_EQ(wizard.edFileName->text(), Cup);
    EXPECT_TRUE(wizard.edBackup->text().startsWith(Config.FBackupFolder + QStringLiteral("/Backup of Spring Cup 2-")))
        << wizard.edBackup->text().toStdString();
    EXPECT_TRUE(wizard.edBackup->text().endsWith(QStringLiteral(".BKWBackup")));
    EXPECT_EQ(wizard.button(QWizard::NextButton)->text(), QStringLiteral("Finish"));
    Save(wizard, "wizard-backup-1-file");

    // A name without a file part is refused on the first page.
    const QString proposed = wizard.edBackup->text();
    wizard.edBackup->setText(Config.FBackupFolder + QStringLiteral("/"));
    wizard.next();
    EXPECT_EQ(Dialogs.Messages, QStringList({QString::fromLatin1(kInvalidFileNameMessage)}));
    EXPECT_EQ(wizard.currentId(), TfrmBackupWizard::PageFile);

    wizard.edBackup->setText(proposed);
    // The progress window as it appears while the backup runs: its bar, and a picture of it.
    TProgressWatch progress;
    // The page is checked straight after this call, so the backup must not run to its end inside
    // next(); it has to go on from the event loop, which QTRY_COMPARE keeps turning further down.
    wizard.next();
    ASSERT_EQ(wizard.currentId(), TfrmBackupWizard::PageWait);
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
    Save(wizard, "wizard-backup-2-wait");
    QTRY_COMPARE(wizard.currentId(), int(TfrmBackupWizard::PageResult));
    EXPECT_TRUE(wizard.Succeeded());
    EXPECT_EQ(progress.Captions, QStringList({QStringLiteral("Backup")}));
    // Three different values at least, rising and ending at 100: a bar that only showed its start
    // and its end would not pass.
    ASSERT_GE(progress.Values.size(), 3u) << "the bar moves on as the backup goes";
    EXPECT_TRUE(std::is_sorted(progress.Values.begin(), progress.Values.end()));
    EXPECT_EQ(progress.Values.back(), 100);
    EXPECT_TRUE(progress.Pictured);
    EXPECT_EQ(ProgressWindow(), nullptr) << "the window closes with the backup";
    EXPECT_EQ(wizard.lblResult->text(), QStringLiteral("Finished!"));
    EXPECT_EQ(wizard.lblArchive->text(), QStringLiteral("The backup was written to ") + QDir::toNativeSeparators(proposed));
    EXPECT_TRUE(wizard.lblArchive->isVisible());
    EXPECT_EQ(wizard.button(QWizard::FinishButton)->text(), QStringLiteral("Close"));
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isVisible());
    Save(wizard, "wizard-backup-3-result");
    EXPECT_TRUE(TestBackup(proposed));
    // The member carries the name of the tournament file, not that of the backup or of the
    // tournament. The restore wizard builds its proposed target from it.
    EXPECT_EQ(BackupMemberName(proposed), QStringLiteral("cup.bkw"));
}

// The backup is made directly with MakeBackup, so this test does not depend on the backup wizard.
// It takes the long way through the pages: no file chosen, a file chosen by browsing, the test, a
// refused replacement, an accepted one.
TEST_F(Wizards, TheRestoreWizardTestsTheBackupProposesItsNameAndOpensTheRestoredFile) {
    const QString backup = File(QStringLiteral("backups/cup.BKWBackup"));
    MakeBackup(Cup, backup);
    TfrmRestoreWizard wizard(Config, Dialogs, Host());
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    Save(wizard, "wizard-restore-1-backup");
    // Without a backup file the first page stays.
    wizard.next();
    EXPECT_EQ(Dialogs.Messages, QStringList({QString::fromLatin1(kInvalidFileNameMessage)}));
    EXPECT_EQ(wizard.currentId(), TfrmRestoreWizard::PageBackup);

    Dialogs.ChosenFile = backup;
    wizard.btnBrowseBackup->click();
    // The browse dialog has to start in the backup folder. value(0) gives an empty string when no
    // dialog was opened, so that case fails the comparison instead of reading past the end of the
    // list.
    EXPECT_EQ(Dialogs.Folders().value(0), Config.FBackupFolder);
    EXPECT_EQ(wizard.edBackup->text(), backup);
    wizard.next();
    ASSERT_EQ(wizard.currentId(), TfrmRestoreWizard::PageTesting);
    Save(wizard, "wizard-restore-2-testing");
    QTRY_COMPARE(wizard.currentId(), int(TfrmRestoreWizard::PageTarget));
    const QString target = QDir(Config.FTournamentFolder).filePath(QStringLiteral("cup.bkw"));
    EXPECT_EQ(wizard.edTarget->text(), target);
    EXPECT_EQ(wizard.button(QWizard::NextButton)->text(), QStringLiteral("Finish"));
    Save(wizard, "wizard-restore-3-target");

    // An existing target is only replaced when the user says so.
    ASSERT_TRUE(test_support::WriteFileBytes(target, "older"));
    Dialogs.Answer = false;
    wizard.next();
    // The list is compared as a whole, so the question must have come exactly once, and with the
    // full target path in it.
    EXPECT_EQ(Dialogs.Questions, QStringList({QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(target)}));
    EXPECT_EQ(wizard.currentId(), TfrmRestoreWizard::PageTarget);
    Dialogs.Answer = true;
    wizard.next();
    ASSERT_EQ(wizard.currentId(), TfrmRestoreWizard::PageRestore);
    Save(wizard, "wizard-restore-4-restore");
    // No button is pressed on the last page: the wizard closes by itself once the restore is done.
    QTRY_VERIFY(!wizard.isVisible());
    EXPECT_TRUE(wizard.Restored());
    // The open tournament is closed before the restored file is opened, and each happens once. The
    // target could be the open file itself, so the order matters.
    EXPECT_EQ(Calls, QStringList({QStringLiteral("close"), QStringLiteral("open ") + target}));
    EXPECT_EQ(Floats(target, "SELECT tournamentday FROM tournamentday ORDER BY rowid"),
              QStringList({QStringLiteral("46000.00"), QStringLiteral("46001.00")}));
}

TEST_F(Wizards, TheRestoreWizardTakesFileNamesTypedByHand) {
    MakeBackup(Cup, File(QStringLiteral("backups/cup.BKWBackup")));
    TfrmRestoreWizard wizard(Config, Dialogs, Host());
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    // A bare name is looked for in the backup folder; blanks around it do not count.
    QTest::keyClicks(wizard.edBackup, QStringLiteral("  cup.BKWBackup "));
    wizard.next();
    // The messages are printed on failure, since a refused name would otherwise show up only as a
    // page that did not change.
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(u'|').toStdString();
    EXPECT_EQ(wizard.edBackup->text(), QDir(Config.FBackupFolder).filePath(QStringLiteral("cup.BKWBackup")));
    QTRY_COMPARE(wizard.currentId(), int(TfrmRestoreWizard::PageTarget));
    // A typed target without extension gets the tournament files' one.
    wizard.edTarget->clear();
    QTest::keyClicks(wizard.edTarget, QStringLiteral("typed"));
    // One call is enough here: typed.bkw does not exist yet, so there is no question about
    // replacing it.
    wizard.next();
    const QString target = QDir(Config.FTournamentFolder).filePath(QStringLiteral("typed.bkw"));
    QTRY_VERIFY(!wizard.isVisible());
    EXPECT_TRUE(wizard.Restored());
    EXPECT_EQ(Calls, QStringList({QStringLiteral("close"), QStringLiteral("open ") + target}));
    EXPECT_TRUE(QFileInfo(target).isFile());
}

// Two kinds of bad backup, told apart by where the wizard ends up. A file that is no archive fails
// the test and leads back to the first page; a sound archive with two members passes the test and
// reaches the target page, but with a message and no proposed name.
TEST_F(Wizards, ABackupThatFailsItsTestOrHoldsTwoFilesIsNotRestored) {
    const QString text = File(QStringLiteral("backups/notes.BKWBackup"));
    ASSERT_TRUE(test_support::WriteFileBytes(text, "not an archive"));
    TfrmRestoreWizard wizard(Config, Dialogs, Host());
    wizard.show();
    Dialogs.ChosenFile = text;
    wizard.btnBrowseBackup->click();
    wizard.next();
    QTRY_COMPARE(wizard.currentId(), int(TfrmRestoreWizard::PageBackup));
    EXPECT_EQ(Dialogs.Messages, QStringList({QString::fromLatin1(kBackupTestFailedMessage)}));

    const QString two = File(QStringLiteral("backups/two.BKWBackup"));
    {
        // The archive is built by hand because MakeBackup takes a single file. The block ends its
        // life, after Close, before the wizard reads the same file.
        TArchive archive;
        archive.New(two);
        archive.AddFile(Dir.path(), QStringLiteral("cup.bkw"));
        QFile::copy(Cup, File(QStringLiteral("cup2.bkw")));
        archive.AddFile(Dir.path(), QStringLiteral("cup2.bkw"));
        archive.ProcessChanges();
        archive.Close();
    }
    Dialogs.Messages.clear();
    Dialogs.ChosenFile = two;
    wizard.btnBrowseBackup->click();
    wizard.next();
    QTRY_COMPARE(wizard.currentId(), int(TfrmRestoreWizard::PageTarget));
    EXPECT_EQ(Dialogs.Messages, QStringList({QString::fromLatin1(kNotAValidBackupMessage)}));
    // With two members there is no single name to propose, so the target stays empty.
    EXPECT_TRUE(wizard.edTarget->text().isEmpty());
    // Back leads to the backup file again.
    wizard.back();
    QTRY_COMPARE(wizard.currentId(), int(TfrmRestoreWizard::PageBackup));
    // Neither bad backup may touch the open tournament: nothing was closed and nothing opened.
    EXPECT_TRUE(Calls.isEmpty());
}

TEST_F(Wizards, TheSaveAsWizardCopiesAsANewTournamentMovedToTheNewStart) {
    TfrmTournamentSaveAs wizard(Config, Dialogs, Host(), Cup, QDate(2025, 12, 10));
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    EXPECT_EQ(wizard.edStartDate->date(), QDate(2025, 12, 10));
    EXPECT_FALSE(wizard.button(QWizard::FinishButton)->isEnabled());

    // The open tournament's own file is refused.
    Dialogs.ChosenFile = Cup.toUpper().replace(QStringLiteral("CUP.BKW"), QStringLiteral("cup.bkw"));
    wizard.btnBrowse->click();
    EXPECT_EQ(Dialogs.Messages, QStringList({QString::fromLatin1(kCannotOverwriteMessage)}));
    EXPECT_FALSE(wizard.button(QWizard::FinishButton)->isEnabled());

    const QString copy = File(QStringLiteral("tournaments/next.bkw"));
    Dialogs.ChosenFile = copy;
    wizard.btnBrowse->click();
    EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isEnabled());
    wizard.edStartDate->setDate(QDate(2025, 12, 17));
    Save(wizard, "wizard-saveas-1-file");
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(wizard.Saved());
    EXPECT_EQ(Calls, QStringList({QStringLiteral("close"), QStringLiteral("open ") + copy}));
    EXPECT_EQ(Floats(copy, "SELECT tournamentday FROM tournamentday ORDER BY rowid"),
              QStringList({QStringLiteral("46007.00"), QStringLiteral("46008.00")}));
    EXPECT_EQ(Floats(copy, "SELECT plandate FROM teammatch ORDER BY rowid"),
              QStringList({QStringLiteral("46007.75"), QStringLiteral("0.00")}));
    // The source keeps its dates: the shift is made in the copy alone.
    EXPECT_EQ(Floats(Cup, "SELECT tournamentday FROM tournamentday ORDER BY rowid"),
              QStringList({QStringLiteral("46000.00"), QStringLiteral("46001.00")}));
}

// A file of exactly length bytes in a folder made for it under the test's own.
QString FileOfLength(const QString& base, const QString& name, int length) {
    // What is left for the folders, each counted with its leading slash. With a base of 60
    // characters, the name r.bkw and a length of 495, rest is 495 - 60 - 1 - 5 = 429.
    const int rest = length - static_cast<int>(base.size()) - 1 - static_cast<int>(name.size());
    EXPECT_GT(rest, 1);
    // Rounds up, so that no folder name is longer than 200 characters; a single long one would run
    // into the file system's own limit for a name. 429 gives 629 / 201 = 3 parts.
    const int parts = (rest + 200) / 201;
    QString folder = base;
    for (int i = 0, left = rest; i < parts; ++i) {
        // Shares what is left evenly among the parts still to come, less one slash for each. 429
        // gives 142 three times, and 3 * 143 uses it up. With 430 the last part takes the
        // remainder: 142, 142, 143.
        const int n = (left - (parts - i)) / (parts - i);
        folder += QLatin1Char('/') + QString(n, QLatin1Char('d'));
        left -= n + 1;
    }
    // Only the folder is made, not the file, so the caller can later tell from an empty folder
    // that nothing was written.
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QLatin1Char('/') + name;
    EXPECT_EQ(file.size(), length);
    return file;
}

// The backup, the restore and the save-as each refuse, with the open's message and on the page where the
// file is chosen, a path SQLite could not work with: also one that fits itself, but not the longer names
// of the work files they write beside it. Nothing is written and the open tournament is not closed.
TEST_F(Wizards, APathTooLongForTheWorkFilesIsRefusedWhereItIsChosen) {
    const QString backup = File(QStringLiteral("backups/cup.BKWBackup"));
    MakeBackup(Cup, backup);
    enum class K { Backup, Restore, SaveAs };
    struct Case {
        K Kind;
        const char* Name;
        int Length;
        bool ItselfFits;
    };
    // Each kind is tried on both sides of the limit: at 495 the path itself still fits and only
    // the longer work file names do not, at 505 the path is too long already. The assertion on
    // SqlitePathFits below checks that the lengths still mean this.
    const Case cases[] = {
        {K::Backup, "b.BKWBackup", 495, true},   {K::Backup, "b.BKWBackup", 505, false},
        {K::Restore, "r.bkw", 495, true},        {K::Restore, "r.bkw", 505, false},
        {K::SaveAs, "s.bkw", 495, true},         {K::SaveAs, "s.bkw", 505, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << " " << c.Length);
        // Each case gets its own folder, deep1 to deep6, so a file left behind by one cannot be
        // taken for another's.
        const QString base = File(QStringLiteral("deep%1").arg(++n));
        const QString target = FileOfLength(base, QString::fromLatin1(c.Name), c.Length);
        ASSERT_EQ(SqlitePathFits(target), c.ItselfFits);
        // A backup is named as a backup, the restore's and the save-as's targets as tournament files.
        const QStringList refused = {c.Kind == K::Backup ? BackupPathTooLongMessage(target) : PathTooLongMessage(target)};
        Dialogs.Messages.clear();
        Calls.clear();
        const QString picture = QStringLiteral("wizard-long-path-%1").arg(n);
        switch (c.Kind) {
        case K::Backup: {
            TfrmBackupWizard wizard(Config, Dialogs, QStringLiteral("Spring Cup"), Cup);
            wizard.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
            wizard.edBackup->setText(target);
            wizard.next();
            EXPECT_EQ(wizard.currentId(), TfrmBackupWizard::PageFile);
            Save(wizard, picture.toLatin1().constData());
            if (!c.ItselfFits) {
                EXPECT_TRUE(test_support::MessageBoxPicture(refused[0], TMessageKind::Error)
                                .save(QStringLiteral(BKW_SCREENSHOT_DIR "backup-path-too-long.png")));
            }
            // The function behind the wizard has to refuse the path as well, for callers that do
            // not come through the page. EXPECT_THROW checks only the type, so the inner catch
            // compares the text and throws on for the macro to see.
            EXPECT_THROW(
                try { MakeBackup(Cup, target); } catch (const EBackupError& e) {
                    EXPECT_EQ(QString::fromUtf8(e.what()), refused[0]);
                    throw;
                },
                EBackupError);
            break;
        }
        case K::Restore: {
            TfrmRestoreWizard wizard(Config, Dialogs, Host());
            wizard.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
            wizard.edBackup->setText(backup);
            wizard.next();
            QTRY_COMPARE(wizard.currentId(), int(TfrmRestoreWizard::PageTarget));
            wizard.edTarget->setText(target);
            wizard.next();
            EXPECT_EQ(wizard.currentId(), TfrmRestoreWizard::PageTarget);
            // The length is checked before the question about replacing a file, so the user is not
            // asked about a path that is refused anyway.
            EXPECT_TRUE(Dialogs.Questions.isEmpty());
            Save(wizard, picture.toLatin1().constData());
            EXPECT_THROW(
                try { RestoreBackup(backup, target, [this] { Calls << QStringLiteral("close"); }); } catch (const EBackupError& e) {
                    EXPECT_EQ(QString::fromUtf8(e.what()), refused[0]);
                    throw;
                },
                EBackupError);
            break;
        }
        case K::SaveAs: {
            TfrmTournamentSaveAs wizard(Config, Dialogs, Host(), Cup, QDate(2025, 12, 10));
            wizard.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
            Dialogs.ChosenFile = target;
            wizard.btnBrowse->click();
            // The refusal comes as soon as the file is chosen: the path never reaches the edit,
            // and so Finish stays disabled.
            EXPECT_TRUE(wizard.edFileName->text().isEmpty());
            EXPECT_FALSE(wizard.button(QWizard::FinishButton)->isEnabled());
            Save(wizard, picture.toLatin1().constData());
            EXPECT_THROW(
                try { SaveAsNewTournament(Cup, target, QStringLiteral("1"), 0); } catch (const EBackupError& e) {
                    EXPECT_EQ(QString::fromUtf8(e.what()), refused[0]);
                    throw;
                },
                EBackupError);
            break;
        }
        }
        // Exactly one message for each case, and it comes from the wizard: the direct calls report
        // through their exception.
        EXPECT_EQ(Dialogs.Messages, refused);
        EXPECT_TRUE(Calls.isEmpty());
        // Hidden entries are listed too, so a work file with a leading dot would also be found.
        EXPECT_TRUE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

// The File menu's commands run the wizards on the open tournament, which stays open.
TEST_F(Wizards, TheFileMenuBacksUpTheOpenTournamentAndItStaysOpen) {
    FileName = Cup;
    MakeWindow();
    Open();
    ASSERT_TRUE(Action(QStringLiteral("FileBackup"))->isEnabled());
    bool closed = false;
    // The command does not return while the wizard is open, so the second function drives the
    // wizard from inside its event loop and has to close it at the end.
    EXPECT_TRUE(test_support::OnlyModal<TfrmBackupWizard>([this] { Trigger("FileBackup"); }, [&closed](TfrmBackupWizard& wizard) {
        ASSERT_EQ(wizard.currentId(), TfrmBackupWizard::PageFile);
        // The backup is made while the wizard waits on its page.
        wizard.next();
        // A failed ASSERT leaves only this lambda, not the test. In that case closed is still
        // false, and the check after the call fails too.
        ASSERT_TRUE(QTest::qWaitFor([&wizard] { return wizard.currentId() == TfrmBackupWizard::PageResult; }));
        closed = wizard.Succeeded();
        wizard.button(QWizard::FinishButton)->click();
    }));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(T().Active());
    // Exactly one backup, made under the proposed name, since the test never touched the edit.
    EXPECT_EQ(QDir(Config.FBackupFolder).entryList({QStringLiteral("*.BKWBackup")}).size(), 1);
}

}  // namespace
