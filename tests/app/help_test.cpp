#include "app/dialogs/options_dialog.h"
#include "app/help/help_placement.h"
#include "app/help/html_help.h"
#include "app/main/dialog_factory.h"
#include "app/main/main_window.h"
#include "controls/help_request.h"
#include "editors/ui/setup/event_dialogs.h"
#include "editors/ui/setup/venue_dialogs.h"
#include "exchange/ui/import_wizard.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "pages_fixture.h"
#include "shell/tournament_file_store.h"
#include "test_support/modal_windows.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/help_contexts.h"
#include "app_fakes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <optional>
#include <set>

using namespace orvane;

namespace {

// The screen as the user sees it: the windows, back to front, where the window system put them.
void SaveScreenPicture(const std::vector<QWidget*>& windows, const QString& name, QRect area = QRect()) {
    if (area.isEmpty())
        area = QGuiApplication::primaryScreen()->geometry();
    QImage screen(area.size(), QImage::Format_RGB32);
    screen.fill(QColor(0x30, 0x50, 0x70));
    QPainter painter(&screen);
    for (QWidget* window : windows)
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    painter.end();
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    EXPECT_TRUE(screen.save(QStringLiteral(BKW_SCREENSHOT_DIR) + name + QStringLiteral(".png")));
}

class HelpTest : public ::testing::Test {
protected:
    void TearDown() override { HTMLHelp().Shutdown(); }
};

TEST_F(HelpTest, EveryContextTheWindowsUseHasItsOwnPageInTheSystemArchive) {
    THelpBrowser browser;
    for (int context : HelpContexts()) {
        EXPECT_TRUE(browser.ShowMember(HelpPageMember(context))) << context;
        EXPECT_FALSE(browser.toPlainText().trimmed().isEmpty()) << context;
    }
}

TEST_F(HelpTest, ShowContextOpensThePageOfTheContextAndUnknownOnesShowTheContents) {
    HTMLHelp().ShowContext(9000);
    ASSERT_NE(HTMLHelp().Window(), nullptr);
    EXPECT_TRUE(HTMLHelp().Window()->isVisible());
    EXPECT_TRUE(HTMLHelp().Window()->toPlainText().startsWith(QStringLiteral("Officials")));
    HTMLHelp().ShowContext(777);
    EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), QStringLiteral("help\\1.htm"));
    EXPECT_EQ(HTMLHelp().LastContext(), 777);
}

// The wizards and dialogs of the libraries below the program: their Help buttons ask through the
// help request hook, F1 finds their context by the dialog's name, and each has a page of its own.
TEST_F(HelpTest, TheDialogsBelowTheProgramOpenTheirOwnPages) {
    HTMLHelp();
    RequestHelp(3310);
    ASSERT_NE(HTMLHelp().Window(), nullptr);
    EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), QStringLiteral("help\\3310.htm"));
    EXPECT_TRUE(HTMLHelp().Window()->toPlainText().startsWith(QStringLiteral("Draw Arrangement")));
    for (const char* name : {"frmDrawWizard", "frmAutoLoot", "frmCalculation", "frmDrawProperties", "frmLinks",
                             "frmMessageWizard", "TfrmImportEntries", "TfrmPlayerMatches", "TfrmPlayerProperties",
                             "TfrmTeamProperties", "TfrmEventProperties", "TfrmInternetEntries"}) {
        QDialog dialog;
        dialog.setObjectName(QString::fromLatin1(name));
        auto* edit = new QWidget(&dialog);
        const int context = THTMLHelp::HelpContextOf(edit);
        EXPECT_NE(context, kHelpContentsContext) << name;
        EXPECT_NE(HelpPageMember(context), HelpPageMember(kHelpContentsContext)) << name << " has no page of its own";
    }
}

// The Help button of each import wizard shows the import page, whatever the wizard imports.
TEST_F(HelpTest, TheImportWizardsHelpButtonsShowTheImportPage) {
    TTournament tournament;
    test_support::TScriptedDialogs dialogs;
    TfrmImportEntries teams(tournament, dialogs);
    TfrmImportPlayers players(tournament, dialogs);
    TfrmImportOfficials officials(tournament, dialogs);
    for (TfrmImportWizard* wizard : {static_cast<TfrmImportWizard*>(&teams), static_cast<TfrmImportWizard*>(&players),
                                     static_cast<TfrmImportWizard*>(&officials)}) {
        const std::string name = wizard->objectName().toStdString();
        HTMLHelp().ShowContext(9000);
        wizard->show();
        QTest::mouseClick(wizard->btnHelp, Qt::LeftButton);
        EXPECT_EQ(HTMLHelp().LastContext(), 12200) << name;
        ASSERT_NE(HTMLHelp().Window(), nullptr) << name;
        EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), HelpPageMember(12200)) << name;
        wizard->hide();
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST_F(HelpTest, OnlyPagesOfTheArchiveAreFollowed) {
    THelpBrowser browser;
    browser.ShowMember(HelpPageMember(1));
    emit browser.anchorClicked(QUrl(QStringLiteral("4000.htm")));
    EXPECT_EQ(browser.CurrentMember(), QStringLiteral("help\\4000.htm"));
    for (const char* link : {"https://example.org/x.htm", "file:///etc/passwd", "../bkw.vds", "sub/1.htm"}) {
        emit browser.anchorClicked(QUrl(QString::fromLatin1(link)));
        EXPECT_EQ(browser.CurrentMember(), QStringLiteral("help\\4000.htm")) << link;
    }
}

// Help asked for from a modal dialog stands in front of the dialog and takes input while the
// dialog runs; it closes with the dialog, and is not freed with it.
TEST_F(HelpTest, TheHelpWindowIsUsableBesideAModalDialogAndClosesWithIt) {
    QWidget main;
    main.show();
    QDialog dialog(&main);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    // A window of its own is blocked by the dialog: it gets no keys.
    QTextBrowser other;
    other.setPlainText(QStringLiteral("other"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::keyClick(other.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_FALSE(other.textCursor().hasSelection());

    HTMLHelp().ShowContext(9000);
    THelpBrowser* help = HTMLHelp().Window();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), dialog.windowHandle());
    // Keys reach the help window through the window system, where a blocked window gets none.
    help->setFocus();
    QTest::keyClick(help->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(help->textCursor().hasSelection());

    dialog.hide();
    QApplication::processEvents();
    ASSERT_EQ(HTMLHelp().Window(), help);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->parentWidget(), nullptr);

    // Asked for again from the main window, it is a window of its own.
    main.activateWindow();
    HTMLHelp().ShowContext(4000);
    EXPECT_EQ(HTMLHelp().Window(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_TRUE(help->toPlainText().startsWith(QStringLiteral("Draws")));
}

// The help window opens beside the dialog it helps with, to its right where there is room, else to its
// left, else against the screen's edge over it, and always whole on the screen with its title bar:
// checked on the frames the window system reports, and pictured.
TEST_F(HelpTest, TheHelpWindowOpensBesideItsOwnerWholeOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct TCase {
        const char* Name;
        QRect Owner;  // the dialog's frame, in the screen's area
        int Side;     // 1 right of the owner, -1 left of it, 0 over it
    };
    const TCase cases[] = {
        {"room on the right", QRect(area.left() + 20, area.top() + 40, 260, 200), 1},
        {"at the right edge", QRect(area.right() - 280, area.top() + 60, 260, 200), -1},
        {"the width of the screen", QRect(area.left(), area.top() + 10, area.width(), 220), 0},
        {"below the bottom", QRect(area.left() + 10, area.bottom() - 100, 200, 90), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The help window's own size, smaller than the screen, as the user left it.
        HTMLHelp().ShowContext(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(HTMLHelp().Window()));
        HTMLHelp().Window()->hide();
        HTMLHelp().Window()->resize(area.width() / 3, area.height() / 2);

        QWidget main;
        main.setGeometry(area);
        main.show();
        QDialog dialog(&main);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setWindowTitle(QStringLiteral("Owner"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("The dialog the help is asked for in.")));
        layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help));
        dialog.move(c.Owner.topLeft());
        dialog.resize(c.Owner.size());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        HTMLHelp().ShowContext(9000);
        THelpBrowser* help = HTMLHelp().Window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        const QRect frame = help->frameGeometry(), owner = dialog.frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GE(help->geometry().top(), area.top());  // the title bar above it too
        if (c.Side == 1) {
            EXPECT_EQ(frame.left(), owner.right() + 1);
        }
        if (c.Side == -1) {
            EXPECT_EQ(frame.right(), owner.left() - 1);
        }
        if (c.Side != 0) {
            EXPECT_FALSE(frame.intersects(owner));
        }
        if (c.Side == 1 && owner.top() >= area.top() && owner.top() + frame.height() <= area.bottom() + 1) {
            EXPECT_EQ(frame.top(), owner.top());
        }
        SaveScreenPicture({&main, &dialog, help}, QStringLiteral("help-beside-dialog-%1").arg(&c - cases));

        dialog.hide();
    }
}

// Where the help frame goes beside small, wide and tall dialogs on screens of 1280 x 800 and
// 1920 x 1080: never over the dialog's buttons or its field in use, narrower beside it where that is
// the room there is, else below or above it, else on another screen, and over the dialog (its part
// away from the buttons) only where no screen has room.
TEST(HelpPlacement, TheHelpTakesTheRoomThereIsAndLeavesButtonsAndFieldInSight) {
    const QRect s1280(0, 0, 1280, 800), s1920(0, 0, 1920, 1080), right1920(1280, 0, 1920, 1080);
    const QSize wished(640, 480);
    const auto centred = [](const QSize& size, const QRect& area) {
        QRect r(QPoint(), size);
        r.moveCenter(area.center());
        return r;
    };
    struct TCase {
        const char* Name;
        std::vector<QRect> Screens;
        QRect Owner;
        QSize Wished;
        QRect Expected;  // empty: anywhere that leaves the buttons and the field in sight
    };
    const TCase cases[] = {
        {"small, 1280: narrower on the right", {s1280}, centred({400, 300}, s1280), wished, QRect(840, 250, 440, 480)},
        {"small, 1920: whole on the right", {s1920}, centred({400, 300}, s1920), wished, QRect(1160, 390, 640, 480)},
        {"tall, 1280: narrower on the right, at the top", {s1280}, centred({520, 760}, s1280), wished,
         QRect(900, 20, 380, 480)},
        {"tall, 1920", {s1920}, centred({520, 1000}, s1920), wished, QRect(1220, 40, 640, 480)},
        {"wide, 1920: narrower on the right", {s1920}, centred({1100, 560}, s1920), wished, QRect(1510, 260, 410, 480)},
        {"at the right edge: whole on the left", {s1280}, QRect(700, 100, 560, 400), wished, QRect(60, 100, 640, 480)},
        {"near the right edge: narrower on the left", {s1280}, QRect(600, 100, 600, 400), wished, QRect(0, 100, 600, 480)},
        {"wide and low at the top, 1280: below", {s1280}, QRect(40, 20, 1200, 300), wished, QRect(40, 320, 640, 480)},
        {"wide at the bottom, 1280: above, lower", {s1280}, QRect(40, 380, 1200, 400), wished, QRect(40, 0, 640, 380)},
        {"wide, 1280, a second screen: on that screen", {s1280, right1920}, centred({1100, 560}, s1280), wished,
         QRect(1280, 160, 640, 480)},
        {"wide, 1280 alone: over the part away from the buttons", {s1280}, centred({1100, 560}, s1280), wished, QRect()},
        {"the whole screen", {s1280}, s1280, wished, QRect()},
        {"a help smaller than readable keeps its size", {s1280}, QRect(0, 0, 970, 500), QSize(300, 200),
         QRect(970, 0, 300, 200)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The buttons along the bottom right, the field in use at the top left.
        const QRect buttons(c.Owner.right() - 300, c.Owner.bottom() - 40, 280, 28);
        const QRect field(c.Owner.left() + 100, c.Owner.top() + 60, 200, 24);
        const QRect frame = HelpFrameFor({c.Owner, {buttons, field}, c.Wished, c.Screens});
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        EXPECT_TRUE(std::any_of(c.Screens.begin(), c.Screens.end(), [&](const QRect& s) { return s.contains(frame); }))
            << text(frame);
        EXPECT_FALSE(frame.intersects(buttons)) << text(frame);
        EXPECT_FALSE(frame.intersects(field)) << text(frame);
        EXPECT_GE(frame.width(), std::min(c.Wished.width(), kReadableHelpFrame.width()));
        EXPECT_GE(frame.height(), std::min(c.Wished.height(), kReadableHelpFrame.height()));
        if (!c.Expected.isEmpty())
            EXPECT_EQ(text(frame), text(c.Expected));
        else
            EXPECT_LT(frame.center().y(), buttons.top()) << text(frame);
    }
}

TEST_F(HelpTest, F1InADialogShowsTheContextOfTheTabInView) {
    test_support::TScriptedDialogs dialogs;
    TUserSettingsStore store(QDir::home().filePath(QStringLiteral("help-test.ini")));
    TMemorySecretStore secrets;
    TConfiguration config(&store, &secrets);
    TfrmOptions options(config, dialogs);
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    options.edCountryCode->setFocus();
    QTest::keyClick(options.edCountryCode, Qt::Key_F1);
    EXPECT_EQ(HTMLHelp().LastContext(), 13100);
    options.Tabs->setCurrentIndex(1);
    options.edMailServer->setFocus();
    QTest::keyClick(options.edMailServer, Qt::Key_F1);
    EXPECT_EQ(HTMLHelp().LastContext(), 13400);
}

}  // namespace

namespace {

// Every window the program's dialog factory opens, on a real tournament file: F1 in it shows the
// window's own page, not the page of the main window behind it.
class FactoryWindowsHelp : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        WriteFile(QStringLiteral("help.bkw"), test_support::WritePagesTournamentFile);
        // Narrow, so that the help leaves the dialogs room beside them on the small screen of the tests.
        MakeWindow({560, 760});
        Open();
        // The page behind the windows: its own help context is the one F1 must not show.
        Window->SetActivePage(2);
    }
    void TearDown() override {
        HTMLHelp().Shutdown();
        Window.reset();
    }
};

// The first team of the file, its event with a draw, and that draw.
TPlayer* HelpFirstTeam(TTournament& t) { return *t.Teams().begin(); }
TEvent* HelpBoys(TTournament& t) { return t.Events().ItemByName(QStringLiteral("Boys U12")); }
TDraw* HelpBoysDraw(TTournament& t) { return HelpBoys(t)->Draws().Get(0); }

TEST_F(FactoryWindowsHelp, F1InEachWindowShowsThatWindowsOwnPage) {
    struct TCase {
        const char* Window;
        std::function<void(TfrmMain&)> Open;
        int Context;
    };
    std::vector<TPlayer*> teams;
    std::vector<TDraw*> draws;
    TEntry* entry = nullptr;
    TLink* link = nullptr;
    TMatchList none;
    const TCase cases[] = {
        {"Tournament Properties", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(0); }, 11000},
        {"Tournament Properties (reduced)", [](TfrmMain& w) { w.DialogFactory().TournamentPropertiesV2(); }, 11000},
        {"Match Properties",
         [](TfrmMain& w) { w.DialogFactory().MatchProperties(*HelpBoysDraw(w.Tournament())->MatchByPlanning(2002)); }, 5100},
        {"Select Teams (messages)", [&](TfrmMain& w) { w.DialogFactory().SelectTeams(teams); }, 2890},
        {"Select Teams (reports)", [&](TfrmMain& w) { w.DialogFactory().SelectPeople(true, teams); }, 2890},
        {"Select Players", [&](TfrmMain& w) { w.DialogFactory().SelectPeople(false, teams); }, 2400},
        {"Select Fields", [](TfrmMain& w) { w.DialogFactory().PrintPeople(true, {HelpFirstTeam(w.Tournament())}); }, 6040},
        {"Select Matches", [](TfrmMain& w) { w.DialogFactory().MatchesPerDay(); }, 2400},
        {"Field Schedule", [](TfrmMain& w) { w.DialogFactory().CourtSchedule(); }, 6070},
        {"Print Final Positions", [](TfrmMain& w) { w.DialogFactory().PrintFinalPositions(); }, 16060},
        {"Score Sheets", [](TfrmMain& w) { w.DialogFactory().PrintScoreSheets(); }, 16160},
        {"Select Draw", [&](TfrmMain& w) { w.DialogFactory().SelectRoundRobins(draws); }, 9600},
        {"Select Entry",
         [&](TfrmMain& w) {
             TStage* stage = HelpBoys(w.Tournament())->Stages().Get(0);
             w.DialogFactory().SelectEntry(HelpBoysDraw(w.Tournament())->MatchByPlanning(3001), stage->StageEntryList(),
                                           stage->StageEntryList(), nullptr, entry, link);
         },
         4200},
        {"Entry Properties",
         [](TfrmMain& w) { w.DialogFactory().EntryProperties(*HelpBoysDraw(w.Tournament())->MatchByPlanning(3001)->Entry()); },
         3110},
        {"Team Properties", [](TfrmMain& w) { w.DialogFactory().TeamProperties(*HelpFirstTeam(w.Tournament()), nullptr); }, 3110},
        {"Official Properties",
         [](TfrmMain& w) { w.DialogFactory().OfficialProperties(*w.Tournament().Officials().Items(0)); }, 9200},
        {"Matches of a team", [&](TfrmMain& w) { w.DialogFactory().TeamMatches(HelpFirstTeam(w.Tournament()), nullptr, none); }, 8100},
        {"Matches of an official",
         [&](TfrmMain& w) { w.DialogFactory().TeamMatches(nullptr, w.Tournament().Officials().Items(0), none); }, 9100},
        {"Draw Properties", [](TfrmMain& w) { w.DialogFactory().DrawProperties(*HelpBoysDraw(w.Tournament())); }, 3210},
        {"Draw Wizard", [](TfrmMain& w) { w.DialogFactory().DrawWizard(*HelpBoys(w.Tournament())); }, 3310},
        {"Make Draws", [](TfrmMain& w) { w.DialogFactory().MakeDraws(HelpBoysDraw(w.Tournament())); }, 4100},
        {"Links", [](TfrmMain& w) { w.DialogFactory().Links(HelpBoysDraw(w.Tournament())); }, 4700},
        {"Match Numbers", [](TfrmMain& w) { w.DialogFactory().MatchNumbers(); }, 4800},
        {"Backup", [this](TfrmMain& w) { w.DialogFactory().BackupWizard(QStringLiteral("Summer Cup"), FileName); }, 10200},
        {"Options", [](TfrmMain& w) { w.DialogFactory().Options(); }, 13100},
        {"Import Teams", [](TfrmMain& w) { w.DialogFactory().ImportWizard(TImportKind::Teams); }, 12200},
        {"Field Properties",
         [this](TfrmMain& w) {
             editors::TfrmCourtProperties dialog(w.Tournament(), Dialogs, &w);
             dialog.SetCourt(*w.Tournament().Courts().begin());
             dialog.exec();
         },
         6010},
        {"Event Properties",
         [this](TfrmMain& w) {
             editors::TfrmEventProperties dialog(w.Tournament(), Dialogs, &w);
             dialog.SetEvent(HelpBoys(w.Tournament()));
             dialog.exec();
         },
         6020},
    };
    const QString behind = HelpPageMember(THTMLHelp::HelpContextOf(Window.get()));
    HTMLHelp().ShowContext(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(HTMLHelp().Window()));
    HTMLHelp().Window()->hide();
    HTMLHelp().Window()->resize(250, 460);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Window);
        QString shownIn, member;
        int context = 0;
        bool visible = false;
        test_support::ModalWindowsWhile([&] { c.Open(*Window); },
                                        [&](QWidget& window) {
                                            if (!shownIn.isEmpty())
                                                return;
                                            shownIn = window.windowTitle();
                                            QWidget* focus = QApplication::focusWidget();
                                            QTest::keyClick(focus && window.isAncestorOf(focus) ? focus : &window,
                                                            Qt::Key_F1);
                                            context = HTMLHelp().LastContext();
                                            visible = HTMLHelp().Window() && HTMLHelp().Window()->isVisible();
                                            member = HTMLHelp().Window() ? HTMLHelp().Window()->CurrentMember() : QString();
                                            // The windows whose pages are pictured beside them.
                                            static const std::map<int, QString> pictured = {
                                                {16060, QStringLiteral("help-beside-print-final-positions")},
                                                {6010, QStringLiteral("help-beside-field-properties")},
                                                {6020, QStringLiteral("help-beside-event-properties")}};
                                            if (pictured.count(c.Context) && visible)
                                                SaveScreenPicture({Window.get(), &window, HTMLHelp().Window()},
                                                                  pictured.at(c.Context));
                                        });
        ASSERT_FALSE(shownIn.isEmpty()) << "no window opened";
        EXPECT_EQ(context, c.Context) << shownIn.toStdString();
        EXPECT_TRUE(visible);
        EXPECT_EQ(member, HelpPageMember(c.Context)) << "no page of its own";
        EXPECT_NE(member, behind);
        // The help closed with the window.
        EXPECT_FALSE(HTMLHelp().Window() && HTMLHelp().Window()->isVisible());
    }
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('|')).toStdString();
}

// The two properties dialogs with pages of their own say what they edit: the fields and their
// availability, the event's fee and stages; neither shows the page all other properties share.
TEST_F(FactoryWindowsHelp, FieldAndEventPropertiesHaveTheirOwnPages) {
    const QString shared = HelpPageMember(THTMLHelp::HelpContextOf([] {
        static QWidget location;
        location.setObjectName(QStringLiteral("TfrmLocationProperties"));
        return &location;
    }()));
    struct TCase {
        const char* Dialog;
        int Context;
        QStringList Says;
    };
    const TCase cases[] = {
        {"TfrmCourtProperties", 6010, {QStringLiteral("Field Properties"), QStringLiteral("Availability"),
                                       QStringLiteral("Field is not available"), QStringLiteral("Copy from")}},
        {"TfrmEventProperties", 6020, {QStringLiteral("Event Properties"), QStringLiteral("Entry Fee"),
                                       QStringLiteral("Stages"), QStringLiteral("Move Up")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dialog);
        QDialog dialog;
        dialog.setObjectName(QString::fromLatin1(c.Dialog));
        EXPECT_EQ(THTMLHelp::HelpContextOf(&dialog), c.Context);
        THelpBrowser browser;
        ASSERT_TRUE(browser.ShowMember(HelpPageMember(c.Context)));
        EXPECT_NE(HelpPageMember(c.Context), shared);
        EXPECT_TRUE(browser.toPlainText().startsWith(c.Says.front())) << browser.toPlainText().left(40).toStdString();
        for (const QString& text : c.Says)
            EXPECT_TRUE(browser.toPlainText().contains(text)) << text.toStdString();
    }
}

// F1 in Schedule Per Day tells how a round is planned there, in the words the window shows: dragged
// from the round list onto a location's list, its line for a location without rounds quoted as shown.
TEST_F(FactoryWindowsHelp, TheSchedulePerDayPageSaysHowARoundIsPlanned) {
    QStringList placeholders;
    QString page;
    test_support::ModalWindowsWhile([&] { Window->Action(QStringLiteral("DrawSchedulePerDay"))->trigger(); },
                                    [&](QWidget& window) {
                                        if (!page.isEmpty())
                                            return;
                                        auto* schedule = window.findChild<QTreeWidget*>(QStringLiteral("lvTournamentSchedule"));
                                        ASSERT_NE(schedule, nullptr);
                                        for (int g = 0; g < schedule->topLevelItemCount(); ++g)
                                            for (int i = 0; i < schedule->topLevelItem(g)->childCount(); ++i)
                                                if (!(schedule->topLevelItem(g)->child(i)->flags() & Qt::ItemIsSelectable))
                                                    placeholders << schedule->topLevelItem(g)->child(i)->text(0);
                                        QTest::keyClick(schedule, Qt::Key_F1);
                                        ASSERT_NE(HTMLHelp().Window(), nullptr);
                                        EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), HelpPageMember(4440));
                                        page = HTMLHelp().Window()->toPlainText();
                                        SaveScreenPicture({Window.get(), &window, HTMLHelp().Window()},
                                                          QStringLiteral("help-beside-schedule-per-day"));
                                    });
    ASSERT_FALSE(page.isEmpty()) << "no window opened";
    EXPECT_TRUE(page.startsWith(QStringLiteral("Schedule Per Day")));
    EXPECT_TRUE(page.contains(QStringLiteral("Plan a round by dragging it from the round list")));
    EXPECT_TRUE(page.contains(QStringLiteral("onto a location's list")));
    ASSERT_FALSE(placeholders.isEmpty()) << "the file has a location without rounds on its first day";
    for (const QString& line : placeholders)
        EXPECT_TRUE(page.contains(QLatin1Char('"') + line + QLatin1Char('"'))) << line.toStdString();
}

// The frames of what a window must leave in sight: its push buttons, the field with the focus and
// the widgets named, each by what it shows.
std::vector<std::pair<std::string, QRect>> MustStayInSight(QWidget& window, const QStringList& named) {
    std::vector<std::pair<std::string, QRect>> frames;
    const auto add = [&](QWidget* w, const QString& what) {
        if (w && w->isVisible() && w->window() == &window)
            frames.emplace_back(what.toStdString(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    };
    for (QPushButton* button : window.findChildren<QPushButton*>())
        add(button, QStringLiteral("button ") + button->text());
    // The window's focus stays where it was while the help window is active.
    if (QWidget* focus = window.focusWidget())
        add(focus, QStringLiteral("the field in use ") + QString::fromLatin1(focus->metaObject()->className()));
    for (const QString& name : named)
        add(window.findChild<QWidget*>(name), name);
    return frames;
}

// The program's windows the help covered, centred on screens of 1280 x 800 and 1920 x 1080 (the
// main window filling the screen): F1 puts the help whole on the screen beside the window, or where
// the room there is falls short, anywhere but over the window's buttons and the field in use; a
// second F1 leaves it where it is, unless the user has put it over them.
TEST_F(FactoryWindowsHelp, TheHelpLeavesEachWindowsButtonsAndFieldInUseInSight) {
    struct TWindowCase {
        const char* Window;
        std::function<void(TfrmMain&)> Open;
        QStringList AlsoInSight;  // by object name
    };
    const TWindowCase windows[] = {
        {"backup", [this](TfrmMain& w) { w.DialogFactory().BackupWizard(QStringLiteral("Summer Cup"), FileName); }, {}},
        {"make-draws", [](TfrmMain& w) { w.DialogFactory().MakeDraws(HelpBoysDraw(w.Tournament())); },
         {QStringLiteral("lblNoDraw")}},
        {"match-properties",
         [](TfrmMain& w) { w.DialogFactory().MatchProperties(*HelpBoysDraw(w.Tournament())->MatchByPlanning(2002)); }, {}},
        {"tournament-properties", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(0); }, {}},
    };
    const QRect screens[] = {QRect(0, 0, 1280, 800), QRect(0, 0, 1920, 1080)};
    for (const QRect& area : screens) {
        HTMLHelp().SetScreenAreas([area] { return std::vector<QRect>{area}; });
        Window->setGeometry(area.adjusted(2, 2, -2, -2));
        for (const TWindowCase& c : windows) {
            const std::string name = QStringLiteral("%1-%2x%3").arg(QString::fromLatin1(c.Window)).arg(area.width()).arg(area.height()).toStdString();
            SCOPED_TRACE(name);
            // A help window new to the run, at its own size.
            HTMLHelp().Shutdown();
            bool shown = false;
            test_support::ModalWindowsWhile([&] { c.Open(*Window); }, [&](QWidget& window) {
                if (shown)
                    return;
                shown = true;
                QRect placed = window.frameGeometry();
                placed.moveCenter(area.center());
                window.move(placed.topLeft());
                QApplication::processEvents();
                const QRect owner = window.frameGeometry();
                const auto check = [&](const char* when) {
                    SCOPED_TRACE(when);
                    THelpBrowser* help = HTMLHelp().Window();
                    ASSERT_TRUE(help && help->isVisible());
                    const QRect frame = help->frameGeometry();
                    const auto text = [](const QRect& r) {
                        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
                    };
                    EXPECT_TRUE(area.contains(frame)) << text(frame);
                    EXPECT_GE(frame.width(), kReadableHelpFrame.width()) << text(frame);
                    const auto kept = MustStayInSight(window, c.AlsoInSight);
                    EXPECT_GE(kept.size(), 2u);
                    for (const auto& [what, r] : kept)
                        EXPECT_FALSE(frame.intersects(r)) << "covers " << what << " at " << text(r) << ": " << text(frame);
                    // With a readable width beside the window, none of it is covered.
                    if (std::max(area.right() - owner.right(), owner.left() - area.left()) >= kReadableHelpFrame.width()) {
                        EXPECT_FALSE(frame.intersects(owner)) << text(frame) << " over " << text(owner);
                    }
                };
                // The user is in the window's first field when the window gives the focus to none.
                for (QLineEdit* field : window.findChildren<QLineEdit*>())
                    if (!window.focusWidget() && field->isVisible())
                        field->setFocus();
                const auto pressF1 = [&window] {
                    QWidget* focus = window.focusWidget();
                    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
                };
                pressF1();
                check("first F1");
                SaveScreenPicture({Window.get(), &window, HTMLHelp().Window()}, QStringLiteral("help-beside-%1").arg(QString::fromStdString(name)), area);
                THelpBrowser* help = HTMLHelp().Window();
                ASSERT_NE(help, nullptr);
                const QPoint first = help->pos();
                // F1 again: the help stays where it is.
                pressF1();
                EXPECT_EQ(help->pos(), first);
                check("second F1");
                // The user drags the help over the window's buttons; F1 there takes it off them.
                QRect over = help->frameGeometry();
                over.moveBottomRight(owner.bottomRight());
                help->move(over.topLeft());
                QApplication::processEvents();
                const auto kept = MustStayInSight(window, {});
                ASSERT_TRUE(std::any_of(kept.begin(), kept.end(),
                                        [&](const auto& k) { return help->frameGeometry().intersects(k.second); }));
                pressF1();
                check("F1 with the help over the buttons");
            });
            EXPECT_TRUE(shown) << "no window opened";
        }
    }
    HTMLHelp().SetScreenAreas(nullptr);
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('|')).toStdString();
}

// A window system that frames a window only some time after it shows (told here by the test), with a
// title bar and border of its own: the frames it draws, around the windows' own areas, are what the
// user sees.
class TLateFrames {
public:
    explicit TLateFrames(QMargins margins) : FMargins(margins) {}
    std::optional<QMargins> operator()(const QWidget* w) const {
        if (w && w->isVisible() && FFramed.count(w))
            return FMargins;
        return std::nullopt;
    }
    QRect FrameOf(const QWidget* w) const { return w->geometry().marginsAdded(FMargins); }
    // Frames the windows and reports their new frames, as the window system does.
    void Frame(std::initializer_list<QWidget*> windows) {
        for (QWidget* w : windows) {
            FFramed.insert(w);
            QMoveEvent moved(w->pos(), w->pos());
            QApplication::sendEvent(w, &moved);
        }
        QApplication::processEvents();
    }
    void Forget(const QWidget* w) { FFramed.erase(w); }

    // The screen with the windows in their frames (a title bar with the caption), back to front.
    void SavePicture(const std::vector<QWidget*>& windows, const QString& name, const QRect& area) const {
        QImage screen(area.size(), QImage::Format_RGB32);
        screen.fill(QColor(0x30, 0x50, 0x70));
        QPainter painter(&screen);
        for (QWidget* window : windows) {
            const QRect frame = FrameOf(window).translated(-area.topLeft());
            painter.fillRect(frame, QColor(0x50, 0x50, 0x58));
            painter.setPen(Qt::white);
            painter.drawText(QRect(frame.left() + 8, frame.top(), frame.width() - 16, FMargins.top()),
                             Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
            painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
        }
        painter.end();
        QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
        EXPECT_TRUE(screen.save(QStringLiteral(BKW_SCREENSHOT_DIR) + name + QStringLiteral(".png")));
    }

private:
    QMargins FMargins;
    std::set<const QWidget*> FFramed;
};

// F1 in Match Properties on a 1280 x 800 screen, the first after the program started and a second
// one, each time before and after the window system has framed the windows (it frames them some time
// after they show, and may put the dialog elsewhere than asked): the help's whole frame is on the
// screen and beside the dialog's frame once framed, and already before with a window system whose
// frames are no larger than the usual ones; a second F1 leaves it where it is.
TEST_F(FactoryWindowsHelp, TheHelpFrameStaysOnTheScreenBesideMatchPropertiesWhenTheFramesComeLate) {
    const QRect area(0, 0, 1280, 800);
    HTMLHelp().SetScreenAreas([area] { return std::vector<QRect>{area}; });
    Window->setGeometry(area.adjusted(4, 30, -4, -4));
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    struct TSystem {
        const char* Name;
        QMargins Margins;
        bool WithinAssumed;  // no larger than the frame the help takes for a window not framed yet
    };
    const TSystem systems[] = {{"thin", QMargins(2, 24, 2, 2), true},
                               {"usual", QMargins(4, 30, 4, 4), true},
                               {"thick", QMargins(12, 48, 12, 12), false}};
    for (const TSystem& system : systems) {
        SCOPED_TRACE(system.Name);
        TLateFrames frames(system.Margins);
        HTMLHelp().SetFrameMargins([&frames](const QWidget* w) { return frames(w); });
        frames.Frame({Window.get()});
        // The help is new to the run: this is the first F1 after the start.
        HTMLHelp().Shutdown();
        // Opened twice: the second time the window system puts the dialog 150 pixels left of where
        // the program asked.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            bool shown = false;
            test_support::ModalWindowsWhile(
                [&] { Window->DialogFactory().MatchProperties(*HelpBoysDraw(Window->Tournament())->MatchByPlanning(2002)); },
                [&](QWidget& window) {
                    if (shown)
                        return;
                    shown = true;
                    QRect placed = window.geometry();
                    placed.moveCenter(area.center());
                    window.move(placed.topLeft());
                    QApplication::processEvents();
                    const auto check = [&](const char* when, bool beside) {
                        SCOPED_TRACE(when);
                        THelpBrowser* help = HTMLHelp().Window();
                        ASSERT_TRUE(help && help->isVisible());
                        const QRect frame = frames.FrameOf(help), owner = frames.FrameOf(&window);
                        EXPECT_TRUE(area.contains(frame)) << text(frame);
                        EXPECT_FALSE(frame.intersects(owner)) << text(frame) << " over " << text(owner);
                        EXPECT_GE(frame.width(), kReadableHelpFrame.width()) << text(frame);
                        if (beside) {
                            EXPECT_TRUE(frame.left() == owner.right() + 1 || frame.right() == owner.left() - 1)
                                << text(frame) << " beside " << text(owner);
                            EXPECT_EQ(frame.top(), std::max(owner.top(), area.top())) << text(frame);
                        }
                    };
                    const QString picture = QStringLiteral("help-late-frames-%1-%2").arg(QString::fromLatin1(system.Name)).arg(opening);
                    QWidget* focus = window.focusWidget();
                    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
                    THelpBrowser* help = HTMLHelp().Window();
                    ASSERT_NE(help, nullptr);
                    ASSERT_EQ(HTMLHelp().LastContext(), 5100);
                    frames.Forget(help);  // a window of the dialog's own, framed anew
                    if (system.WithinAssumed)
                        check("F1, the frames not there yet", false);
                    if (opening == 2) {
                        window.move(window.pos() - QPoint(150, 0));
                        QApplication::processEvents();
                    }
                    frames.Frame({&window, help});
                    check("F1, framed", true);
                    frames.SavePicture({Window.get(), &window, help}, picture + QStringLiteral("-f1"), area);
                    // F1 again: the help stays where it is.
                    const QRect first = help->geometry();
                    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
                    QApplication::processEvents();
                    EXPECT_EQ(text(help->geometry()), text(first));
                    check("second F1", true);
                    frames.SavePicture({Window.get(), &window, help}, picture + QStringLiteral("-second-f1"), area);
                });
            EXPECT_TRUE(shown) << "no window opened";
            EXPECT_FALSE(HTMLHelp().Window() && HTMLHelp().Window()->isVisible()) << "the help closed with the dialog";
        }
    }
    HTMLHelp().SetFrameMargins(nullptr);
    HTMLHelp().SetScreenAreas(nullptr);
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace
