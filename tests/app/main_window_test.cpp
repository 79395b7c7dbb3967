/*
 * Drives the main window the way a user does, through menu actions, clicks, keys and links, and
 * checks what it shows, stores and asks. Most tests write a small fake tournament file, preset
 * what the dialogs will answer, trigger a command, and then compare the titles, pages and actions
 * with what the fakes recorded. `Files` keeps the calls to the file service in order, `Dialogs`
 * supplies the chosen file and the yes or no and collects messages and questions, and `Config`
 * over `Store` holds the settings. Presets must be in place before the trigger. Process-wide
 * settings that a test changes are put back afterwards.
 */
#include "app/main/main_window.h"
#include "app/main/draw_commands.h"
#include "app/main/dialog_factory.h"
#include "reports/ui/report_preview.h"
#include "app_fakes.h"
#include "archive/archive.h"
#include "archive/program_folder.h"
#include "model/core/tournament.h"
#include "model/people/tournament_message.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "controls/orvane_listview.h"
#include "shell/action_table.h"
#include "shell/configuration.h"
#include "shell/main_window_rules.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/sport_choice_dialog.h"
#include "app/dialogs/user_dialogs.h"
#include "controls/icon_registry.h"
#include "app/dialogs/system_info_dialog.h"
#include "model/reference/date_display.h"
#include "test_support/file_bytes.h"
#include "test_support/modal_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QAbstractItemView>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <functional>
#include <vector>

using namespace orvane;
using test_support::TFakeFileService;

namespace {

// The window, the fakes and helpers such as `File` and `Trigger` come from the base template; this
// class adds what these tests share. The file service is the fake one, so a tournament file here
// is just text that the fake can write and read back.
class MainWindow : public test_support::TMainWindowTest<TFakeFileService> {
protected:
    void SetUp() override { MakeWindow(); }
    void TearDown() override {
        // The window goes before the program folder is set back. The folder must be restored
        // because `UseSystemArchive` points it at this test's own folder, and that setting would
        // otherwise carry over to the next test.
        Window.reset();
        SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
    }
    // Writes a fake tournament file and returns its path. The second argument is the tournament's
    // own name, which the window shows after loading; it need not match the file name. A file made
    // this way loads with three teams, which several tests count on.
    QString Tournament(const QString& fileName, const QString& name) {
        const QString file = File(fileName);
        TFakeFileService::WriteFile(file, name);
        return file;
    }
    // The assertion on the item count leaves this helper but not the calling test, so a caption
    // that is absent or doubled shows up as a failure here, followed by failures on the page that
    // was not reached.
    void ClickNavigation(const QString& caption) {
        QListWidget* nav = Window->NavigationBar();
        const auto items = nav->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << caption.toStdString();
        // The click goes to the viewport because `visualItemRect` gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(nav->viewport(), Qt::LeftButton, {}, nav->visualItemRect(items.front()).center());
    }
    // A system archive of the test's own, holding a template when one is given.
    void UseSystemArchive(const QByteArray* templateBytes) {
        // With null the archive is still a real one but holds `other.txt` in place of the
        // template, which tests a missing template and not a missing archive. `empty.bkw` is
        // written to the folder in both cases, but goes into the archive only when template bytes
        // are given.
        const QString folder = File(QStringLiteral("system"));
        QDir().mkpath(folder);
        // A leftover archive is removed first, so that a second call within a test starts from an
        // empty one.
        QFile::remove(folder + QStringLiteral("/BKWSYS.DAT"));
        ASSERT_TRUE(test_support::WriteFileBytes(folder + QStringLiteral("/empty.bkw"), templateBytes ? *templateBytes : QByteArray("x")));
        TArchive archive;
        archive.New(folder + QStringLiteral("/BKWSYS.DAT"));
        if (templateBytes)
            archive.AddFile(folder, QStringLiteral("empty.bkw"));
        else {
            ASSERT_TRUE(test_support::WriteFileBytes(folder + QStringLiteral("/other.txt"), "y"));
            archive.AddFile(folder, QStringLiteral("other.txt"));
        }
        archive.ProcessChanges();
        archive.Close();
        SetProgramFolder(folder + QLatin1Char('/'));
    }
    // Help > Select Sport..., with basketball chosen in its dialog.
    void ChooseBasketBall() {
        // The first function opens the dialog and the second works on it while it is modal. If the
        // sport is not found exactly once, the assertion leaves the inner function before
        // `accept`, so the sport is not chosen.
        EXPECT_TRUE(test_support::OnlyModal<TfrmSelectSport>([this] { Trigger("HelpSelectSport"); }, [](TfrmSelectSport& dialog) {
            const auto items = dialog.lbSports->findItems(QStringLiteral("BasketBall"), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            dialog.lbSports->setCurrentItem(items.front());
            dialog.accept();
        }));
    }
    // Compares every entry of the action table with the rules the window is meant to follow. An
    // action must be enabled exactly when the rule allows it, its dialogs exist and it is visible.
    // The caller states whether a tournament is open and the helper does not ask the window, so a
    // window in the wrong state is caught.
    void ExpectActionsFollowTheRule(bool open) {
        const TActionState state{open, true, Window->Tournament().Settings.Sport};
        for (const TActionInfo& info : ActionTable()) {
            QAction* action = Window->Action(QString::fromLatin1(info.Name));
            // A recent-file entry without a file is hidden, which disables it.
            if (!action->isVisible() && QByteArray(info.Name).startsWith("FileOpenLast"))
                continue;
            // A hidden action cannot be triggered: Qt counts it as disabled.
            EXPECT_EQ(action->isEnabled(), ActionEnabled(info, state) &&
                                               Window->ActionDialogsExist(QString::fromLatin1(info.Name)) &&
                                               ActionVisible(info, state))
                << info.Name << " open " << open;
        }
    }
};

TEST_F(MainWindow, AfterStartNothingIsOpenAndTheTournamentCommandsAreDisabled) {
    // The first argument stands for the program's own name, so this is a start without a file.
    Window->FirstShow({QStringLiteral("orvane")});
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Marlenvik"));
    EXPECT_FALSE(Window->NavigationBar()->isEnabled());
    // Pages are numbered from 1, while the stacked widget counts from 0: page 1 is index 0 here,
    // and page 3 is index 2 in a later test.
    EXPECT_EQ(Window->ActivePage(), 1);
    EXPECT_EQ(Window->PageCaption(), QStringLiteral("     Overview"));
    EXPECT_EQ(Window->Pages()->currentIndex(), 0);
    EXPECT_FALSE(Window->OverviewTabs()->isTabEnabled(1));
    EXPECT_EQ(Window->MatchTabs()->tabText(0), QStringLiteral("Scheduled "));
    EXPECT_EQ(Window->Action(QStringLiteral("HelpAbout"))->text(), QStringLiteral("&About Marlenvik"));
    ExpectActionsFollowTheRule(false);
    // Starting must not reach the file service at all.
    EXPECT_TRUE(Files.Calls.isEmpty());
}

// The main window and the windows it opens carry the program's icon (the task bar's picture of them),
// and the desktop entry names the class the program gives its windows, the application's name.
TEST_F(MainWindow, TheWindowsCarryTheProgramsIcon) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    // These sizes must be present in the icon itself; a pixmap request alone would not prove it,
    // since Qt may return a smaller picture than asked for.
    for (const int size : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // The icons are compared as drawn images because `QIcon` has no equality operator.
    const QImage drawn = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_EQ(Window->windowIcon().pixmap(QSize(48, 48)).toImage(), drawn);
    TfrmAbout about(Window.get());
    EXPECT_EQ(about.windowIcon().pixmap(QSize(48, 48)).toImage(), drawn);
    // A widget with neither a parent nor an icon of its own falls back to the application's icon,
    // so this checks that the icon was set on the application and not just on the main window.
    QWidget alone;
    EXPECT_EQ(alone.windowIcon().pixmap(QSize(48, 48)).toImage(), drawn) << "a window of no parent";
    QFile entry(QStringLiteral(BKW_DESKTOP_SOURCE_DIR BKW_DESKTOP_ID ".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // Splitting at line ends compares whole lines, so a class name that merely begins with the
    // title does not pass.
    EXPECT_TRUE(entry.readAll().split('\n').contains("StartupWMClass=" + ApplicationTitle().toUtf8()));
}

TEST_F(MainWindow, CheckForUpdatesOnlyTellsAndNamesAMissingServiceAddress) {
    Window->FirstShow({QStringLiteral("orvane")});
    // The command stays enabled without an address; the user learns what is lacking from the
    // message.
    ASSERT_TRUE(Window->Action(QStringLiteral("HelpAutoUpdate"))->isEnabled());
    Trigger("HelpAutoUpdate");
    // Comparing the whole list also proves that exactly one message appears.
    EXPECT_EQ(Dialogs.Messages, QStringList{QStringLiteral(
                                    "The check for updates failed.\nError 105 No address of the web service is set in the options."
                                    "\r\n\r\nWeb service: none is set under Extra-Options")});
    EXPECT_EQ(Dialogs.Kinds, QList<TMessageKind>{TMessageKind::Error});
}

TEST_F(MainWindow, OpenThroughTheFileMenuLoadsTheTournamentAndEnablesItsCommands) {
    // The fake dialog returns this path as soon as the command asks for a file, so it must be set
    // before the trigger.
    Dialogs.ChosenFile = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Spring Cup"));
    Trigger("FileOpen");
    // `value(0)` gives an empty string when no dialog was asked, so the test fails with a readable
    // comparison where plain indexing would go out of range.
    EXPECT_EQ(Dialogs.Folders().value(0), Dir.path());
    EXPECT_EQ(Dialogs.Filters().value(0), QStringLiteral("Tournaments (*.bkw)"));
    EXPECT_EQ(Files.Calls, QStringList({QStringLiteral("Open cup.bkw")}));
    EXPECT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Marlenvik - Spring Cup"));
    EXPECT_TRUE(Window->NavigationBar()->isEnabled());
    EXPECT_TRUE(Window->OverviewTabs()->isTabEnabled(1));
    ExpectActionsFollowTheRule(true);
    // Index 0 of the recent files is the newest entry; name and path are kept in two arrays under
    // the same index.
    EXPECT_EQ(Config.TournamentNames[0], QStringLiteral("Spring Cup"));
    EXPECT_EQ(Config.TournamentFileNames[0], Dialogs.ChosenFile);
    EXPECT_TRUE(Window->StartPage()->toPlainText().contains(QStringLiteral("Spring Cup")));
}

// The load runs under the progress window "Open Tournament", whose bar follows the file service; it
// closes when the load ends, however it ends, and gives the windows and the cursor back.
TEST_F(MainWindow, AFileLoadsUnderTheProgressWindow) {
    // A precondition: with a delay in force, a short load would show no progress window and the
    // checks below would have nothing to see.
    ASSERT_EQ(ProgressShowDelay(), 0) << "the program shows the window at once";
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    const QString cup = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup"));
    Window->OpenFile(cup);
    ASSERT_TRUE(Window->Tournament().Active());
    // The fake notes the progress window during the load, because the window is already gone when
    // `OpenFile` returns.
    EXPECT_EQ(Files.LoadWindow, QStringLiteral("Open Tournament 50"));
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A file that passes the check but fails while it loads: the cup that was open is opened again.
    const QString damaged = File(QStringLiteral("damaged.bkw"));
    // The opening bytes are enough to pass the check made before the load, and the rest is cut
    // off, so the failure comes after the open tournament has been closed. That is the case in
    // which the earlier file has to be opened again.
    ASSERT_TRUE(test_support::WriteFileBytes(damaged, "FAKE-TOURNAMENT, cut short"));
    // Both records are cleared so that what follows belongs to the second open alone.
    Files.LoadWindow.clear();
    Files.Calls.clear();
    Window->OpenFile(damaged);
    // The order matters: the open cup is closed, the damaged file is tried, and the cup is opened
    // again after the failure.
    EXPECT_EQ(Files.Calls, QStringList({QStringLiteral("Close"), QStringLiteral("Open damaged.bkw"), QStringLiteral("Open cup.bkw")}));
    EXPECT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Files.OpenFileName(), QFileInfo(cup).absoluteFilePath());
    EXPECT_EQ(Files.LoadWindow, QStringLiteral("Open Tournament 50"));
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With a show delay (as the benchmarks count the open), a load that ends within it shows no window,
// and leaves the window enabled and the cursor as it was.
TEST_F(MainWindow, AQuickLoadShowsNoProgressWindow) {
    SetProgressShowDelay(60000);
    // A shared pointer runs its deleter even for a null pointer, which a unique pointer would not
    // do. The delay is therefore restored on every way out of the test, also when an assertion
    // returns early; otherwise later tests would run with the long delay.
    const std::shared_ptr<void> delayBack(nullptr, [](void*) { SetProgressShowDelay(kProgressShowDelay); });
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    ASSERT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Files.LoadWindow, QStringLiteral("none"));
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindow, NamesFromFilesReachTheStartPageAsTextNeverAsMarkup) {
    // The name holds both a picture and a link, the two kinds of markup that could load or open
    // something from the start page.
    const QString name = QStringLiteral("<img src=\"http://example.org/x.png\"><a href=\"file:///etc\">Cup</a>");
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), name));
    ASSERT_TRUE(Window->Tournament().Active());
    // The plain text contains the tags letter for letter only if they were escaped. Read as
    // markup, they would vanish from it and leave just the link's caption.
    EXPECT_TRUE(Window->StartPage()->toPlainText().contains(name));
    // The page's own pictures only: none from the name.
    const QString html = Window->StartPage()->toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<img src=\"http")));
    EXPECT_FALSE(html.contains(QStringLiteral("href=\"file:///etc\"")));

    // The recent files list after closing shows the name as text too.
    Trigger("FileClose");
    EXPECT_TRUE(Window->StartPage()->toPlainText().contains(name));
    EXPECT_FALSE(Window->StartPage()->toHtml().contains(QStringLiteral("<img src=\"http")));
}

TEST_F(MainWindow, ThePagesShowTheirCaptionToolBarAndStatusText) {
    // The window has to be on screen, because a tool bar's `isVisible` is false while the window
    // around it is hidden.
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    ClickNavigation(QStringLiteral("Teams"));
    EXPECT_EQ(Window->ActivePage(), 2);
    // The three teams come with the fake tournament file.
    EXPECT_EQ(Window->StatusText(), QStringLiteral("3 Teams"));
    ClickNavigation(QStringLiteral("Draws"));
    EXPECT_EQ(Window->PageCaption(), QStringLiteral("     Draws"));
    EXPECT_TRUE(Window->ToolBar(QStringLiteral("Draw"))->isVisible());
    EXPECT_FALSE(Window->ToolBar(QStringLiteral("Match"))->isVisible());
    EXPECT_EQ(Window->StatusText(),
              QStringLiteral("[Enter] Score [F6] Show Match [F7] Schedule [F9] Find Team In Draw [F10] Team Matches "));
    ClickNavigation(QStringLiteral("Messages"));
    EXPECT_EQ(Window->StatusText(), QStringLiteral("0 message(s), 0 not sent"));
    EXPECT_FALSE(Window->ToolBar(QStringLiteral("Draw"))->isVisible());
    Window->SetActivePage(3);
    EXPECT_EQ(Window->StatusText(), QStringLiteral("0 Players"));
    EXPECT_EQ(Window->Pages()->currentIndex(), 2);
}

// The Messages page counts the messages whose status is 0 as not sent, the others as sent.
TEST_F(MainWindow, TheMessagesStatusTextCountsOnlyUnsentMessages) {
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    // Three messages are added, two of them with status 0, so the text must read 3 messages and 2
    // not sent.
    for (int status : {0, 1, 0})
        Window->Tournament().TournamentMessages().Add()->Status = status;
    Window->SetActivePage(8);
    EXPECT_EQ(Window->StatusText(), QStringLiteral("3 message(s), 2 not sent"));
}

// Opening a file sets the "Find" button and the match search bar from the configuration, whatever
// state they had.
TEST_F(MainWindow, OpeningAFileAppliesTheMatchSearchSetting) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // The button is first set to the opposite of the wanted state, so a pass cannot come from
        // a value that happened to be right already.
        Window->Action(QStringLiteral("MatchFind"))->setChecked(!shown);
        Config.ShowMatchSearch = shown;
        Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
        EXPECT_EQ(Window->Action(QStringLiteral("MatchFind"))->isChecked(), shown);
        // `isHidden` tells whether the bar itself was hidden. The window is not shown in this
        // test, so `isVisible` would be false in both rounds and prove nothing.
        EXPECT_EQ(Window->MatchSearchBar()->isHidden(), !shown);
        Trigger("FileClose");
    }
}

TEST_F(MainWindow, CloseEmptiesTheModelAndReturnsToTheStartPage) {
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    // Leaving the start page first makes the return to page 1 below a real change.
    Window->SetActivePage(7);
    Trigger("FileClose");
    // The list also holds the earlier open, so the last entry is the one that counts.
    EXPECT_EQ(Files.Calls.last(), QStringLiteral("Close"));
    EXPECT_FALSE(Window->Tournament().Active());
    EXPECT_EQ(Window->Tournament().Teams().Count(), 0);
    EXPECT_EQ(Window->ActivePage(), 1);
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Marlenvik"));
    ExpectActionsFollowTheRule(false);
    // The start page now offers the file just closed.
    EXPECT_TRUE(Window->StartPage()->toHtml().contains(QStringLiteral("openlast1")));
}

TEST_F(MainWindow, AReadOnlyOrMissingFileIsRefusedAndTheOpenTournamentStays) {
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    const QString locked = Tournament(QStringLiteral("locked.bkw"), QStringLiteral("Locked"));
    // Refused even where the user could write it (as the administrator can).
    QFile(locked).setPermissions(QFileDevice::ReadOwner);
    // A file that cannot be found gets the same message as one that cannot be written. The
    // messages are cleared in each round so that the size check counts one refusal at a time.
    for (const QString& file : {locked, File(QStringLiteral("missing.bkw"))}) {
        Dialogs.Messages.clear();
        Window->OpenFile(file);
        ASSERT_EQ(Dialogs.Messages.size(), 1);
        EXPECT_EQ(Dialogs.Messages[0], QStringLiteral("This file %1 is read-only and cannot be openend.").arg(file));
        EXPECT_EQ(Dialogs.Kinds[0], TMessageKind::Error);
    }
    EXPECT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("Cup"));
}

// The check comes before the open tournament is closed: a refused file leaves it open, whether it
// comes first or after a good one, and a good file after a refused one still opens.
TEST_F(MainWindow, AForeignFileIsRefusedBeforeTheOpenTournamentIsClosed) {
    const QString foreign = File(QStringLiteral("notes.bkw"));
    ASSERT_TRUE(test_support::WriteFileBytes(foreign, "not a tournament\n"));
    Window->OpenFile(foreign);
    EXPECT_EQ(Dialogs.Messages, QStringList({QStringLiteral("This is not a tournament file.")}));
    EXPECT_FALSE(Window->Tournament().Active());
    // No recorded call means that the refusal came before the service was told to close or open
    // anything.
    EXPECT_TRUE(Files.Calls.isEmpty());

    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    ASSERT_TRUE(Window->Tournament().Active());
    // The good open has filled the record; cleared, it must stay empty through the second refusal.
    Files.Calls.clear();
    Dialogs.Messages.clear();
    Window->OpenFile(foreign);
    EXPECT_EQ(Dialogs.Messages, QStringList({QStringLiteral("This is not a tournament file.")}));
    EXPECT_EQ(Dialogs.Kinds.last(), TMessageKind::Error);
    EXPECT_TRUE(Files.Calls.isEmpty());
    EXPECT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("Cup"));
    EXPECT_EQ(Window->Tournament().Teams().Count(), 3);
    // The refused file must not enter the recent files either, so the cup is still on top.
    EXPECT_EQ(Config.TournamentFileNames[0], File(QStringLiteral("cup.bkw")));
}

TEST_F(MainWindow, AFileThatFailsToLoadIsReportedAndLeavesNothingOpen) {
    const QString foreign = File(QStringLiteral("foreign.bkw"));
    ASSERT_TRUE(test_support::WriteFileBytes(foreign, "something else\n"));
    Window->OpenFile(foreign);
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages[0], QStringLiteral("This is not a tournament file."));
    EXPECT_FALSE(Window->Tournament().Active());
    // Nothing of the refused file may reach the model, and the recent files stay empty so that it
    // is not offered again.
    EXPECT_EQ(Window->Tournament().TournamentInformations().Count(), 0);
    EXPECT_TRUE(Config.TournamentFileNames[0].isEmpty());
}

TEST_F(MainWindow, NewCopiesTheTemplateOpensItAndAddsTheMainLocation) {
    // The template carries a name of its own, so the checks below can tell a renamed copy from a
    // plain one: the tournament is called after the chosen file, "Autumn Open.bkw" giving "Autumn
    // Open".
    const QByteArray empty = TFakeFileService::FileText(QStringLiteral("Template"));
    UseSystemArchive(&empty);
    Dialogs.ChosenFile = File(QStringLiteral("Autumn Open.bkw"));
    Trigger("FileNew");
    EXPECT_EQ(Dialogs.Suffixes().value(0), QStringLiteral("bkw"));
    // No file of that name exists yet, so there is nothing to overwrite and no question to ask.
    EXPECT_TRUE(Dialogs.Questions.isEmpty());
    EXPECT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Files.SavedLocations, QStringList({QStringLiteral("Main Location")}));
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("Autumn Open"));
    EXPECT_EQ(Config.TournamentNames[0], QStringLiteral("Autumn Open"));
    EXPECT_EQ(Config.TournamentFileNames[0], Dialogs.ChosenFile);
    // No file with the `.new` ending may be left beside the finished tournament.
    EXPECT_FALSE(QFileInfo::exists(Dialogs.ChosenFile + QStringLiteral(".new")));
}

TEST_F(MainWindow, NewOverAnExistingFileAsksFirstAndNoKeepsEverything) {
    const QByteArray empty = TFakeFileService::FileText(QStringLiteral("Template"));
    UseSystemArchive(&empty);
    // File name and tournament name differ in case on purpose. "Cup" is the name stored in the
    // file and "cup" the one derived from the file name, so the name shown tells whether the old
    // file was kept or replaced.
    const QString own = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup"));
    Window->OpenFile(own);
    Dialogs.ChosenFile = own;
    Dialogs.Answer = false;
    Trigger("FileNew");
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_EQ(Dialogs.Questions[0],
              QStringLiteral("If you overwrite the file %1, all existing data in that tournament will be lost.\r\n"
                             "Do you want to continue?").arg(own));
    EXPECT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("Cup"));

    Dialogs.Answer = true;
    // Clearing the record separates the accepted replacement from the first open; the declined
    // attempt is judged by the name above.
    Files.Calls.clear();
    Trigger("FileNew");
    // The open file is closed before the template replaces it.
    EXPECT_EQ(Files.Calls,
              QStringList({QStringLiteral("Close"), QStringLiteral("Open cup.bkw"), QStringLiteral("Name cup")}));
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("cup"));
}

TEST_F(MainWindow, NewWithoutTheTemplateCreatesNothingAndSaysNothing) {
    // This archive can be opened but does not hold the template.
    UseSystemArchive(nullptr);
    Dialogs.ChosenFile = File(QStringLiteral("new.bkw"));
    Trigger("FileNew");
    // No half-made file may remain at the chosen path, and the command ends without a message.
    EXPECT_FALSE(QFileInfo::exists(Dialogs.ChosenFile));
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    EXPECT_FALSE(Window->Tournament().Active());
}

TEST_F(MainWindow, CompactWorksOnTheClosedFileThroughTheService) {
    const QString file = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup"));
    {
        // The inner scope closes the file, and so writes out the added lines, before the service
        // works on it.
        QFile f(file);
        f.open(QIODevice::Append);
        f.write("\n\n\n");
    }
    Window->Compact(file);
    EXPECT_EQ(Files.Calls, QStringList({QStringLiteral("Compact cup.bkw")}));
    // The three added line ends must be gone, which leaves exactly the bytes the fake writes for
    // this name.
    EXPECT_EQ(test_support::FileBytes(file), TFakeFileService::FileText(QStringLiteral("Cup")));
}

TEST_F(MainWindow, OpenLastOpensARecentFileAndTellsOfOneThatIsGone) {
    const QString first = Tournament(QStringLiteral("one.bkw"), QStringLiteral("One"));
    const QString second = Tournament(QStringLiteral("two.bkw"), QStringLiteral("Two"));
    // Opening One and then Two gives the list Two, One. The actions count from 1 and the arrays
    // from 0, so "FileOpenLast2" stands for index 1, which is One.
    Window->OpenFile(first);
    Window->OpenFile(second);
    EXPECT_EQ(Config.TournamentFileNames[1], first);
    // Opening the second entry moves it to the front, giving One, Two. After that the same action
    // stands for Two, the file removed next.
    Trigger("FileOpenLast2");
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("One"));
    EXPECT_EQ(Config.TournamentFileNames[0], first);
    QFile::remove(second);
    Files.Calls.clear();
    Trigger("FileOpenLast2");
    // A file that is gone must be noticed before the open tournament is closed, so the service
    // sees no call.
    EXPECT_TRUE(Files.Calls.isEmpty());
    EXPECT_EQ(Dialogs.Messages, QStringList({RecentFileNotFoundMessage(second)}));
    EXPECT_EQ(Dialogs.Kinds.value(0), TMessageKind::Warning);
    // The entry is dropped, in the stored settings too, and the open tournament stays.
    EXPECT_EQ(Config.TournamentFileNames[0], first);
    EXPECT_TRUE(Config.TournamentFileNames[1].isEmpty());
    // The stored keys count from 1 like the actions. An absent key and an emptied one are both
    // accepted, as long as the removed path is no longer there.
    EXPECT_FALSE(Store.ReadString(QStringLiteral("Hockey"), QStringLiteral("TournamentFileName2")).value_or(QString()).contains(
        QStringLiteral("two.bkw")));
    EXPECT_FALSE(Window->Action(QStringLiteral("FileOpenLast2"))->isVisible());
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("One"));
}

// The Tournament menu lists the recent files; a start page link to a file gone since the page was
// built tells so and drops the entry as well.
TEST_F(MainWindow, TheTournamentMenuListsTheRecentFilesAndTheStartPageTellsOfAGoneOne) {
    // In a menu text a single ampersand marks the shortcut letter, so the one in the name must be
    // doubled to be seen, while the one before the number is meant as a marker.
    const QString first = Tournament(QStringLiteral("one.bkw"), QStringLiteral("Smith & Sons"));
    const QString second = Tournament(QStringLiteral("two.bkw"), QStringLiteral("Two"));
    Window->OpenFile(first);
    Window->OpenFile(second);
    Window->CloseTournament();
    QMenu* menu = Window->findChild<QMenu*>(QStringLiteral("menuTournament"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    // The menu also contains entries without a file, hidden but present, so the visible ones have
    // to be picked out.
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->objectName().startsWith(QLatin1String("FileOpenLast")))
            entries << action->text();
    EXPECT_EQ(entries, QStringList({QStringLiteral("&1 Two"), QStringLiteral("&2 Smith && Sons")}));
    EXPECT_TRUE(menu->actions().contains(Window->Action(QStringLiteral("FileOpenLast3"))));
    EXPECT_FALSE(Window->Action(QStringLiteral("FileOpenLast3"))->isVisible());
    // The menu text shows the tournament's name, and the status tip carries the full path.
    EXPECT_EQ(Window->Action(QStringLiteral("FileOpenLast2"))->statusTip(), first);

    ASSERT_TRUE(Window->StartPage()->toHtml().contains(QStringLiteral("openlast1")));
    // The file is removed after the page was built, so the link is still there although its target
    // is gone.
    QFile::remove(second);
    // Emitting the signal does what a click on the link would do, without having to find its place
    // on the page.
    emit Window->StartPage()->anchorClicked(QUrl(QStringLiteral("openlast1")));
    EXPECT_EQ(Dialogs.Messages, QStringList({RecentFileNotFoundMessage(second)}));
    EXPECT_EQ(Config.TournamentFileNames[0], first);
    EXPECT_FALSE(Window->Tournament().Active());
    // With the first entry dropped, the remaining file moves up to number 1 and the second action
    // hides.
    EXPECT_EQ(Window->Action(QStringLiteral("FileOpenLast1"))->text(), QStringLiteral("&1 Smith && Sons"));
    EXPECT_FALSE(Window->Action(QStringLiteral("FileOpenLast2"))->isVisible());
}

// Every way to open a file puts it at the top of the Tournament menu's recent files at once, before
// any other open: named on the command line (as a double-click in the file manager starts the
// program), from the recent files, from the start page's link and through the Open dialog.
TEST_F(MainWindow, TheFileJustOpenedIsAtTheTopOfTheRecentFilesAtOnce) {
    // One way of opening a file: a label for the failure trace, and a function that opens it in
    // the given window. The two ways that go through the recent list ignore the path and take
    // entry 2, which the loop below makes the same file.
    struct TWay {
        const char* Name;
        std::function<void(TfrmMain&, const QString& file)> Open;
    };
    const std::vector<TWay> ways = {
        {"command line", [](TfrmMain& w, const QString& file) { w.FirstShow({QStringLiteral("orvane"), file}); }},
        {"recent files", [](TfrmMain& w, const QString&) { w.Action(QStringLiteral("FileOpenLast2"))->trigger(); }},
        {"start page", [](TfrmMain& w, const QString&) { emit w.StartPage()->anchorClicked(QUrl(QStringLiteral("openlast2"))); }},
        {"open dialog", [this](TfrmMain& w, const QString& file) {
             Dialogs.ChosenFile = file;
             w.Action(QStringLiteral("FileOpen"))->trigger();
         }},
    };
    const QString first = Tournament(QStringLiteral("one.bkw"), QStringLiteral("One"));
    const QString second = Tournament(QStringLiteral("two.bkw"), QStringLiteral("Two"));
    QMenu* menu = nullptr;
    // The menu pointer is captured by reference because every round builds a new window with a
    // menu of its own. The paths are read from the status tips, which tell files apart even when
    // their names match.
    const auto recent = [&menu] {
        QStringList files;
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->objectName().startsWith(QLatin1String("FileOpenLast")))
                files << action->statusTip();
        return files;
    };
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.Name);
        // A new window for each way gives each its own first showing, which the command line way
        // depends on. The old menu pointer belongs to the replaced window and must be looked up
        // again.
        MakeWindow();
        menu = Window->findChild<QMenu*>(QStringLiteral("menuTournament"));
        ASSERT_NE(menu, nullptr);
        // The first file the older of the two, then none open.
        Window->OpenFile(first);
        Window->OpenFile(second);
        Window->CloseTournament();
        // Fixes the starting order as Two, One. Without it, One on top after the open could be
        // left over from the round before.
        ASSERT_EQ(recent(), QStringList({second, first}));
        way.Open(*Window, first);
        ASSERT_TRUE(Window->Tournament().Active());
        EXPECT_EQ(Window->TournamentName(), QStringLiteral("One"));
        EXPECT_EQ(recent(), QStringList({first, second}));
        EXPECT_EQ(Window->Action(QStringLiteral("FileOpenLast1"))->text(), QStringLiteral("&1 One"));
        EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(MainWindow, OnlyOneExistingFileNamedOnTheCommandLineIsOpenedAtTheFirstShowing) {
    const QString file = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup"));
    // The same file named twice makes two arguments, which opens nothing, not even the first.
    Window->FirstShow({QStringLiteral("orvane"), file, file});
    EXPECT_FALSE(Window->Tournament().Active());
    // A second window is used because the first one has already had its first showing. It shares
    // the configuration, the dialogs and the file service with it.
    auto second = std::make_unique<TfrmMain>(Config, Dialogs, &Files);
    second->FirstShow({QStringLiteral("orvane"), file});
    EXPECT_TRUE(second->Tournament().Active());
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}

TEST_F(MainWindow, TheSportSwitchRebuildsTheNavigationAndLoadsThatSportsConfiguration) {
    // The value is stored before the switch, under the sport's name exactly as `SportName` returns
    // it, so the hidden search bar below proves that the other sport's section was read.
    Store.WriteBool(QStringLiteral("Volleybal"), QStringLiteral("ShowMatchSearch"), false);
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    EXPECT_EQ(Config.SportName(), QStringLiteral("Hockey"));
    EXPECT_FALSE(Window->Action(QStringLiteral("MatchScoreSheet"))->isVisible());
    Window->InitSport(4);
    EXPECT_EQ(Config.SportName(), QStringLiteral("Volleybal"));
    EXPECT_EQ(Window->NavigationBar()->count(), 7);
    EXPECT_TRUE(Window->Action(QStringLiteral("MatchScoreSheet"))->isVisible());
    EXPECT_FALSE(Window->Action(QStringLiteral("MatchFind"))->isChecked());
    EXPECT_TRUE(Window->MatchSearchBar()->isHidden());
    // Switching the sport must not close the open tournament.
    EXPECT_TRUE(Window->Tournament().Active());
}

// Settings reach the file as they change, so that a crash later in the session loses none of them.
TEST_F(MainWindow, SettingsAreWrittenWhenTheyChangeNotOnlyAtExit) {
    // The checks read the file on disk and not the store object, since a value held in memory
    // alone would be lost in a crash.
    const QString ini = Store.FileName();
    const QString file = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup"));
    Window->OpenFile(file);
    EXPECT_TRUE(test_support::FileBytes(ini).contains("TournamentFileName1=" + file.toUtf8())) << test_support::FileBytes(ini).constData();

    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->showNormal();
    // Pending events are handled first, so that a change of window state still in the queue has
    // been dealt with before the file is read.
    QApplication::processEvents();
    EXPECT_TRUE(test_support::FileBytes(ini).contains("Maximized=0"));
    // One trigger writes 0, so the search was switched on before it.
    Window->Action(QStringLiteral("MatchFind"))->trigger();
    EXPECT_TRUE(test_support::FileBytes(ini).contains("ShowMatchSearch=0"));

    EXPECT_TRUE(test_support::OnlyModal<TfrmOptions>([this] { Trigger("ExtraOptions"); }, [](TfrmOptions& options) {
        options.rbDate[2]->setChecked(true);
        options.btnOK->click();
    }));
    EXPECT_TRUE(test_support::FileBytes(ini).contains("DatumDisplay=2"));
    // The date format is set through a free function and outlives the window, so it is put back
    // for the tests that follow.
    SetDateDisplaySetting(0);
}

TEST_F(MainWindow, TheStoredSportIsAppliedAtStart) {
    Config.Load(QStringLiteral("Hockey"));
    Config.Save();
    // The loaded configuration is still Hockey while the stored last sport is 5, so the two
    // disagree. The new window must follow the stored one in its constructor, without being shown.
    Config.SetLastUsedSport(5);
    TfrmMain window(Config, Dialogs, &Files);
    EXPECT_EQ(window.Tournament().Settings.Sport, 5);
    EXPECT_EQ(Config.SportName(), QStringLiteral("Soccer"));
}

TEST_F(MainWindow, CtrlAltShiftKeysResizeTheWindowEvenWhenMaximised) {
    Window->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    const QSize before = Window->size();
    // Without Shift the key must leave the window as it is.
    QTest::keyClick(Window.get(), Qt::Key_5, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Window->size(), before);
    // The key is sent to a list inside the window, so the shortcut must work wherever the focus
    // is, and it must end the maximised state for the size to take effect.
    QTest::keyClick(Window->TeamList(), Qt::Key_8, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Window->isMaximized());
    EXPECT_EQ(Window->size(), QSize(800, 600));
    QTest::keyClick(Window.get(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Window->size(), QSize(1024, 768));
}

TEST_F(MainWindow, ClosingAsksFirstAndStoresTheWindowState) {
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    // On "no" the close is refused, so `close` returns false and the window stays visible.
    Dialogs.Answer = false;
    EXPECT_FALSE(Window->close());
    EXPECT_EQ(Dialogs.Questions.value(0), QStringLiteral("Are you sure you want to close Marlenvik?"));
    EXPECT_TRUE(Window->isVisible());
    Dialogs.Answer = true;
    // Leaving any maximised state first gives the stored value a known answer, false.
    Window->showNormal();
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(Store.ReadBool(QStringLiteral("Hockey"), QStringLiteral("Maximized")), false);
}

}  // namespace

namespace {

TEST_F(MainWindow, ClosingTheOptionsCopiesTheDateFormatIntoTheModel) {
    SetDateDisplaySetting(0);
    // The value is set in the configuration directly and the dialog changes nothing, so the 2
    // found in the model can only have been copied over when the dialog ended.
    Config.DatumDisplay = 2;
    // The dialog closes as soon as it is shown.
    EXPECT_TRUE(test_support::OnlyModal<TfrmOptions>([this] { Trigger("ExtraOptions"); }));
    EXPECT_EQ(DateDisplaySetting(), 2);
    SetDateDisplaySetting(0);
}

TEST_F(MainWindow, WithoutACountryCodeTheCheckAsksForItInTheOptions) {
    Config.CountryCode = QStringLiteral("47");
    EXPECT_TRUE(Window->CheckCountryCode());
    EXPECT_TRUE(Dialogs.Messages.isEmpty());

    // With an empty code the check reports it, opens the options and still returns false, because
    // they close without a code being entered.
    Config.CountryCode.clear();
    // The options show, and are cancelled.
    EXPECT_TRUE(test_support::OnlyModal<TfrmOptions>([this] { EXPECT_FALSE(Window->CheckCountryCode()); }));
    EXPECT_EQ(Dialogs.Messages, QStringList({QStringLiteral("Please set the correct country code in the program options")}));
    EXPECT_EQ(Dialogs.Kinds.value(0), TMessageKind::Information);
}

}  // namespace

#include "app/help/html_help.h"

namespace {

TEST_F(MainWindow, TheStartPageLinksOpenTheRecentFiles) {
    // The name contains a tag and an entity written out. Treated as markup, "&amp;" would appear
    // as a plain ampersand and the comparison below would fail.
    const QString file = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup <b>&amp;"));
    Window->OpenFile(file);
    Window->CloseTournament();
    // Names from files are shown as text, never as markup.
    EXPECT_TRUE(Window->StartPage()->toPlainText().contains(QStringLiteral("Cup <b>&amp;")));
    // The link is written with capitals here and in lower case in other tests; both must work.
    emit Window->StartPage()->anchorClicked(QUrl(QStringLiteral("OpenLast1")));
    EXPECT_TRUE(Window->Tournament().Active());
}

// A first run: nothing is stored yet when the sport is chosen. After a crash (no clean exit) the
// next start comes back with that sport and its recent files.
TEST_F(MainWindow, TheFirstSportChosenOnAFreshProfileComesBackWithItsRecentFiles) {
    // The case depends on an empty settings file; with a stored sport it would not be a first run.
    ASSERT_TRUE(test_support::FileBytes(Store.FileName()).isEmpty());
    ChooseBasketBall();
    ASSERT_EQ(Window->Tournament().Settings.Sport, 7);
    const QString file = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup"));
    Window->OpenFile(file);

    const QByteArray disk = test_support::FileBytes(Store.FileName());
    EXPECT_TRUE(disk.contains("SportID=7")) << disk.constData();
    // Copying the settings file while the first window is still alive stands for a crash: whatever
    // would be written at exit is not in the copy.
    QTemporaryDir next;
    const QString copy = next.filePath(QStringLiteral("BKW.ini"));
    ASSERT_TRUE(QFile::copy(Store.FileName(), copy));
    // The second start has its own store, secrets and configuration, so what it knows of the sport
    // and files comes from the copy. The window is declared last and so is destroyed before the
    // objects it uses.
    TUserSettingsStore store(copy);
    TMemorySecretStore secrets;
    TConfiguration config(&store, &secrets);
    TfrmMain again(config, Dialogs, &Files);
    EXPECT_EQ(again.Tournament().Settings.Sport, 7);
    EXPECT_EQ(config.SportName(), QStringLiteral("BasketBall"));
    EXPECT_EQ(config.TournamentFileNames[0], file);
    again.FirstShow({QStringLiteral("orvane")});
    EXPECT_TRUE(again.StartPage()->toHtml().contains(QStringLiteral("openlast1")));
}

// F1 shows the help of the page in view, from its lists and boxes as from the navigation column;
// Help > Contents shows the contents.
TEST_F(MainWindow, F1ShowsTheHelpOfThePageAndTheControlWithTheFocus) {
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    Window->show();
    // An exposed window is not enough here: focus and key input depend on its being the active
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // Each page is paired with the help context expected for it; pages 7 and 3 share one.
    const struct {
        int Page;
        int Context;
    } pages[] = {{2, 8000}, {4, 9000}, {5, 3000}, {6, 4000}, {7, 5000}, {3, 5000}, {1, 1000}};
    for (const auto& p : pages) {
        Window->SetActivePage(p.Page);
        QWidget* page = Window->Pages()->currentWidget();
        // `findChildren` does not include the page itself, so a page that is a list in its own
        // right is handled by the cast below. A page without any list takes the focus itself.
        const auto views = page->findChildren<QAbstractItemView*>();
        QWidget* focus = views.isEmpty() ? page : views.front();
        if (auto* view = qobject_cast<QAbstractItemView*>(page))
            focus = view;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        EXPECT_EQ(HTMLHelp().LastContext(), p.Context) << "page " << p.Page;
    }
    // From the navigation column F1 must still give the help of the page in view, so page 4 yields
    // 9000 as in the table.
    Window->SetActivePage(4);
    Window->NavigationBar()->setFocus();
    QTest::keyClick(Window->NavigationBar(), Qt::Key_F1);
    EXPECT_EQ(HTMLHelp().LastContext(), 9000);
    Trigger("HelpContents");
    EXPECT_EQ(HTMLHelp().LastContext(), 1);
    // The help object is reached through a free function and not owned by the fixture, so it is
    // shut down here and not left to the window's end.
    HTMLHelp().Shutdown();
}

TEST_F(MainWindow, HelpSystemInfoShowsTheRequirementsCheck) {
    ASSERT_TRUE(Window->Action(QStringLiteral("HelpSystemInfo"))->isEnabled());
    // The count is taken while the dialog is open and carried out through the reference. It stays
    // 0, and the test fails, if the dialog never appears.
    int items = 0;
    EXPECT_TRUE(test_support::OnlyModal<TFormSystemInfo>([this] { Trigger("HelpSystemInfo"); }, [&items](TFormSystemInfo& info) {
        items = info.tvInfo->topLevelItemCount();
        info.accept();
    }));
    EXPECT_EQ(items, 6);
}

TEST_F(MainWindow, HelpContentsShowsTheContentsPage) {
    Trigger("HelpContents");
    EXPECT_EQ(HTMLHelp().LastContext(), 1);
    // The menu command owns the F1 shortcut even though F1 pressed on a page shows that page's
    // help.
    EXPECT_EQ(Window->Action(QStringLiteral("HelpContents"))->shortcut(), QKeySequence(Qt::Key_F1));
    HTMLHelp().Shutdown();
}

TEST_F(MainWindow, ChoosingASportStoresItAndSwitchesTheWindow) {
    // Here a sport is already stored before the choice, unlike the test on a fresh profile.
    Config.Load(QStringLiteral("Hockey"));
    Config.Save();
    ChooseBasketBall();
    EXPECT_EQ(Window->Tournament().Settings.Sport, 7);
    EXPECT_EQ(Config.GetLastUsedSport(), 7);
    EXPECT_EQ(Config.SportName(), QStringLiteral("BasketBall"));
}

}  // namespace

#include "reports/ui/report_preview.h"

namespace orvane {
namespace {

TEST_F(MainWindow, ReportCommandsOpenTheirDialogOrThePreviewWithoutAPrinter) {
    Dialogs.ChosenFile = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Spring Cup"));
    Trigger("FileOpen");
    ASSERT_TRUE(Window->Tournament().Active());
    // Pairs each command with the object name of the modal window it must open.
    const struct {
        const char* Action;
        const char* Window;
    } commands[] = {{"ReportOverview", "TQROrvanePreview"},         {"ReportOfficials", "TQROrvanePreview"},
                    {"ReportDrawList", "TQROrvanePreview"},         {"ReportMatchesPerDay", "TfrmSelectMatches"},
                    {"ReportCourtSchedule", "TfrmCourtSchedule"},   {"ReportEntries", "TfrmPrintEntries"},
                    {"ReportFinalPositions", "TfrmPrintFinalPositions"}, {"ReportDrawRoster", "TfrmPrintRoster"},
                    {"ReportMatchCards", "TfrmSelectMatches"},     {"ReportTeamMatches", "TfrmPlayerMatchesAll"},
                    {"ReportTeams", "TfrmSelectTeams"},            {"ReportPlayers", "TfrmSelectPlayers"},
                    {"ReportRoundRobinOverview", "TfrmSelectDraw"}, {"ReportDraws", "TfrmPrintDraws"},
                    {"DrawLayout", "TfrmDrawLayout"},               {"ReportScoreSheets", "TfrmPrintScoreSheets"}};
    // Without round-robin draws "Draw Standings" shows nothing.
    EXPECT_EQ(test_support::ModalWindowsWhile([this] {
                  Trigger("ReportDrawStandings");
                  QApplication::processEvents();
              }),
              QStringList());
    for (const auto& c : commands) {
        // The score sheets' command is visible for volleyball only (an invisible action is disabled),
        // and still opens its dialog.
        if (Window->Action(QString::fromLatin1(c.Action))->isVisible()) {
            EXPECT_TRUE(Window->Action(QString::fromLatin1(c.Action))->isEnabled()) << c.Action;
        }
        QString seen;
        // Starts below any real page count, so a preview that could not be read as one fails the
        // check for at least one page.
        int pages = -1;
        // The one modal window of the command (a preview lets events run before it shows), then closed.
        const QStringList shown = test_support::ModalWindowsWhile([&] { Trigger(c.Action); }, [&](QWidget& window) {
            seen = window.objectName();
            if (auto* preview = qobject_cast<reports::TReportPreview*>(&window))
                pages = preview->PageCount();
        });
        EXPECT_EQ(shown.size(), 1) << c.Action << ": " << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(seen, QString::fromLatin1(c.Window)) << c.Action;
        if (seen == QLatin1String("TQROrvanePreview")) {
            EXPECT_GE(pages, 1) << c.Action;
        }
    }
}

TEST_F(MainWindow, FilePrintPrintsWhatThePageInViewShows) {
    Dialogs.ChosenFile = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Spring Cup"));
    Trigger("FileOpen");
    ASSERT_TRUE(Window->Tournament().Active());
    // For each page, the window that printing must open. Page 8 opens none, and its empty text
    // equals the joined empty list.
    const struct {
        int Page;
        const char* Window;
    } pages[] = {{2, "TfrmSelectTeams"}, {4, "TQROrvanePreview"}, {5, "TfrmPrintEntries"},
                 {6, "TfrmPrintDraws"},  {7, "TfrmSelectMatches"}, {8, ""}};
    for (const auto& c : pages) {
        Window->SetActivePage(c.Page);
        QStringList seen;
        test_support::ModalWindowsWhile(
            [this] {
                Trigger("FilePrint");
                QApplication::processEvents();
            },
            [&seen](QWidget& window) { seen << window.objectName(); });
        // Joining the names also exposes a second window, which would add a separator and another
        // name.
        EXPECT_EQ(seen.join(QLatin1Char('|')), QString::fromLatin1(c.Window)) << c.Page;
    }
}

// File > Print on the start page asks the program's dialog factory for its printer chooser: the
// chooser itself where a printer is installed, else the message that none is, through the window's sink.
TEST_F(MainWindow, FilePrintOnTheStartPageOpensThePrinterChooserOfTheFactory) {
    Dialogs.ChosenFile = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Spring Cup"));
    Trigger("FileOpen");
    ASSERT_TRUE(Window->Tournament().Active());
    // Makes sure that the factory offers this dialog, so a missing window below can only mean that
    // no printer is installed.
    ASSERT_TRUE(Window->DialogFactory().Provides(TDialogKind::PrintDocument));
    Window->SetActivePage(1);
    Dialogs.Messages.clear();
    QString seen;
    test_support::ModalWindowsWhile(
        [this] {
            Trigger("FilePrint");
            QApplication::processEvents();
        },
        [&seen](QWidget& modal) { seen = modal.objectName(); });
    // Which branch runs depends on the machine. Each one checks both sides: a chooser without a
    // message, or a message without a chooser.
    if (reports::PrintersInstalled()) {
        EXPECT_EQ(seen, QStringLiteral("PrintDocument"));
        EXPECT_EQ(Dialogs.Messages, QStringList());
    } else {
        EXPECT_EQ(seen, QString());
        EXPECT_EQ(Dialogs.Messages, QStringList({reports::NoPrinterMessage()}));
        EXPECT_EQ(Dialogs.Kinds.value(0), TMessageKind::Information);
    }
}

TEST_F(MainWindow, PeopleImportsOpenTheirWizardsAndExportsWriteTheirWorkbooks) {
    Dialogs.ChosenFile = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Spring Cup"));
    Trigger("FileOpen");
    ASSERT_TRUE(Window->Tournament().Active());
    for (const char* action : {"TeamImportEntries", "PlayerImportPlayers", "OfficialImport"}) {
        EXPECT_TRUE(Window->Action(QString::fromLatin1(action))->isEnabled()) << action;
        QString seen;
        test_support::ModalWindowsWhile([&] { Trigger(action); }, [&seen](QWidget& modal) { seen = modal.objectName(); });
        // Chooses the expected wizard by the action's name; the last branch is the officials'
        // import.
        EXPECT_EQ(seen, QString::fromLatin1(action) == QLatin1String("TeamImportEntries") ? QStringLiteral("TfrmImportEntries")
                        : QString::fromLatin1(action) == QLatin1String("PlayerImportPlayers")
                            ? QStringLiteral("TfrmImportPlayers")
                            : QStringLiteral("TfrmImportOfficials"))
            << action;
    }
    QTemporaryDir dir;
    for (const char* action : {"TeamExportEntries", "PlayerExportPlayers", "OfficialExport"}) {
        // Naming each workbook after its action keeps the three files apart for the count below.
        Dialogs.ChosenFile = dir.filePath(QString::fromLatin1(action) + QStringLiteral(".xlsx"));
        Trigger(action);
        EXPECT_TRUE(QFileInfo::exists(Dialogs.ChosenFile)) << action;
    }
    // An empty path is what the dialog returns on cancel. The count must therefore stay at the
    // three files already written.
    Dialogs.ChosenFile.clear();
    Trigger("OfficialExport");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "Cancel writes nothing";
}

}  // namespace
}  // namespace orvane

#include "editors/ui/select_people_dialog.h"
#include "reports/ui/print_people_dialog.h"

#include <QPushButton>

namespace orvane {
namespace {

TEST_F(MainWindow, TeamsReportPrintsTheTeamsChosenInTheSelectionDialog) {
    Dialogs.ChosenFile = Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Spring Cup"));
    Trigger("FileOpen");
    TTournament& t = Window->Tournament();
    ASSERT_TRUE(t.Active());
    // Adds three named teams to the model directly, so the selection list has rows to tick.
    for (const char* name : {"Adams", "Baker", "Clark"}) {
        TPlayer* p = t.Teams().Add();
        p->SetPlayerType(2);
        p->SetName(QString::fromLatin1(name));
    }
    QStringList seen;
    const auto named = [&seen](QWidget& modal) { seen << modal.objectName(); };
    int printed = -1;
    // The handlers are used in the order in which the windows appear: the first ticks two rows and
    // accepts, the second reads the print dialog that follows.
    const QStringList shown = test_support::ModalWindowsInTurn([this] { Trigger("ReportTeams"); },
                                     {test_support::OfType<editors::TfrmSelectTeams>([&](editors::TfrmSelectTeams& select) {
                                          named(select);
                                          // Rows 0 and 2 are ticked and the one between is left
                                          // out, so the count of 2 below shows that the print
                                          // dialog receives the selection and not the whole list.
                                          select.lvTeams->topLevelItem(0)->setCheckState(0, Qt::Checked);
                                          select.lvTeams->topLevelItem(2)->setCheckState(0, Qt::Checked);
                                          select.btnOK->click();
                                      }),
                                      [&](QWidget& modal) {
                                          named(modal);
                                          if (auto* print = dynamic_cast<reports::TfrmPrintPeople*>(&modal))
                                              printed = print->PlayerList.Count();
                                      }});
    EXPECT_EQ(seen, QStringList({QStringLiteral("TfrmSelectTeams"), QStringLiteral("TfrmPrintTeams")}));
    EXPECT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(printed, 2);

    // Cancelled, the selection shows nothing more.
    seen.clear();
    // The handler notes the name and accepts nothing, so the selection ends as cancelled and no
    // print dialog may follow.
    test_support::ModalWindowsWhile(
        [this] {
            Trigger("ReportPlayers");
            QApplication::processEvents();
        },
        named);
    EXPECT_EQ(seen, QStringList({QStringLiteral("TfrmSelectPlayers")}));
}

}  // namespace
}  // namespace orvane

namespace {

// The Draw commands on the roster: "Add" needs an event, "Delete" asks about the selected draws,
// and the commands on the draw view stay off while no cell is selected.
TEST_F(MainWindow, TheDrawListCommandsAskFirstAndNeedTheirSelection) {
    Window->OpenFile(Tournament(QStringLiteral("cup.bkw"), QStringLiteral("Cup")));
    Dialogs.Messages.clear();
    // The command is called directly because its action is disabled with this file service, as
    // checked at the end, and triggering a disabled action does nothing.
    Window->DrawCommands().DrawNew();
    EXPECT_EQ(Dialogs.Messages, QStringList{QStringLiteral("No event is currently selected.")});
    // The draw page is brought into view even though the command could not go on.
    EXPECT_EQ(Window->ActivePage(), 5);
    Dialogs.Answer = true;
    // With nothing selected the question is still asked, and it states the count as 0.
    Window->DrawCommands().DrawDelete();
    EXPECT_EQ(Dialogs.Questions.last(), QStringLiteral("Are you sure you want to delete 0 draws?"));
    // These commands work on a cell of the draw view, and none is selected here.
    for (const char* name : {"DrawMatchProperties", "DrawClearMatch", "DrawShowMatch", "DrawSelectEntry",
                             "DrawEntryProperties", "DrawDeleteEntry", "DrawStandingsThis", "DrawLinksThis"})
        EXPECT_FALSE(Window->Action(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(Window->Action(QStringLiteral("DrawStandings"))->isEnabled());
    EXPECT_FALSE(Window->Action(QStringLiteral("DrawNew"))->isEnabled()) << "a file service without draw writers";
}

}  // namespace
