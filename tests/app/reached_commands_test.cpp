// What the draw view's keys, the draw print dialog and the previous and next buttons of the team and
// player dialogs reach on a real tournament file, with the program's own dialog factory and message
// sink (scripted): the match in the order of play, a doubles entry's new partner, a node's information
// in a window; every checked draw in one PDF when no printer is installed (read back with Poppler);
// the neighbouring record of the page's list after the record in view was stored; the Teams page's
// status bar and the Overview's counts after an import, and the "Tournament" tab built again when it is
// selected again. Pictures of the windows and the PDF go under the build folder.
#include "app/main/main_window.h"
#include "app/pages/draws_page.h"
#include "app/pages/overview_page.h"
#include "app/pages/matches_page.h"
#include "app/pages/page_list.h"
#include "app/pages/people_pages.h"
#include "app_fakes.h"
#include "controls/orvane_listview.h"
#include "database/data_module.h"
#include "editors/ui/people/player_properties_dialog.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "editors/ui/select_dialogs.h"
#include "exchange/ui/import_wizard.h"
#include "lists/match_list_model.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "pages_fixture.h"
#include "pdf_reader.h"
#include "reports/ui/print_draws_dialog.h"
#include "reports/ui/report_preview.h"
#include "shell/tournament_file_store.h"
#include "test_support/file_bytes.h"
#include "test_support/modal_windows.h"
#include "views/draw/orvane_draw.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTest>
#include <QTreeWidget>

using namespace orvane;
using test_support::WhileModal;

namespace {

// The page tests' file, and a second draw in "Girls U14" (its two teams on the first and third line of
// four) and two players.
void WriteReachFile(const QString& fileName) {
    test_support::WritePagesTournamentFile(fileName);
    TTournament t;
    Tdm dm(t);
    test_support::OpenTournamentFileToAdd(dm, fileName);
    TEvent* girls = t.Events().ItemByName(QStringLiteral("Girls U14"));
    TDraw* draw = t.Draws().Add();
    draw->SetName(QStringLiteral("Girls Draw"));
    draw->SetEvent(girls);
    draw->SetStage(girls->Stages().Get(0));
    draw->SetDrawType(1);
    draw->SetDrawSize(4);
    draw->Save();
    dm.CreateDraw(draw);
    dm.LoadDraw(draw);
    int line = 3001;
    for (TEntry* entry : t.Entries())
        if (entry->Event() == girls) {
            TMatch* position = draw->MatchByPlanning(line);
            position->SetEntry(entry);
            position->Save();
            line += 2;
        }
    for (const char* name : {"Berg", "Dahl", "Lund"}) {
        TPlayer* p = t.Players().Add();
        p->SetPlayerType(1);
        p->SetName(QString::fromLatin1(name));
        p->SetFirstName(QStringLiteral("Anna"));
        p->CopyToPlayersList();
        p->Save();
    }
    dm.Close();
}

class ReachedCommands : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        WriteFile(QStringLiteral("reach.bkw"), WriteReachFile);
        MakeWindow({1100, 700});
        // The file opens without a note.
        Notes = test_support::TOpenNotes::None;
        Open();
    }
    // The view of the event's first draw on the Draws page, with its node of that code selected.
    TOrvaneDraw* DrawView(const QString& eventName, int planning) {
        Window->SetActivePage(6);
        Window->SelectEvent(Event(eventName));
        auto* view = qobject_cast<TOrvaneDraw*>(Window->DrawsPage()->CurrentDrawView());
        if (view && view->Draw())
            view->SelectMatch(view->Draw()->MatchByPlanning(planning));
        return view;
    }
    // A key on the draw's sheet, as the user presses it.
    void PressOnSheet(int key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* sheet = Window->DrawsPage()->DrawTabs()->currentWidget();
        ASSERT_NE(sheet, nullptr);
        QTest::keyClick(sheet, static_cast<Qt::Key>(key), modifiers);
    }
    // What the status bar says, as shown.
    QString StatusBarText() const { return Window->findChild<QLabel*>(QStringLiteral("StatusText"))->text(); }
    // Whether the start page's picture of the team count, as its document holds it for painting, is
    // the one of that count.
    bool StartPageShowsTeams(int teams) {
        QApplication::processEvents();
        (void)Window->grab();  // laid out and painted, so the page's pictures are loaded
        TStartPageCounts counts = StartPageCountsOf(Window->Tournament());
        counts.Teams = teams;
        const QString source = QStringLiteral("stat:teams");
        const QImage shown = Window->StartPage()->document()->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
        return !shown.isNull() && shown == DashboardPicture(DashboardFigure(source, counts));
    }
};

// Shift+F6 shows a scheduled match in the order of play: the Matches page's scheduled list, sorted by
// time and playing order, with the match selected; a match without a schedule is told so.
TEST_F(ReachedCommands, ShiftF6ShowsTheMatchInTheOrderOfPlay) {
    TOrvaneDraw* view = DrawView(QStringLiteral("Boys U12"), 2002);
    ASSERT_NE(view, nullptr);
    TMatch* scheduled = view->Draw()->MatchByPlanning(2002);
    ASSERT_EQ(view->SelectedMatch(), scheduled);
    EXPECT_TRUE(view->CommandEnabled(TDrawCommand::dcShowOOPMatch));
    PressOnSheet(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Window->ActivePage(), 7);
    TMatchesPage* matches = Window->MatchesPage();
    EXPECT_EQ(matches->Tabs()->currentIndex(), 0);
    EXPECT_EQ(matches->SelectedMatch(), scheduled);
    EXPECT_EQ(matches->List(0)->SortColumn(), matches->Model(0).ColumnOfTag(6));
    EXPECT_TRUE(matches->List(0)->SortAscending());
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(u'|').toStdString();

    // The final has no time yet.
    view = DrawView(QStringLiteral("Boys U12"), 1001);
    PressOnSheet(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Window->ActivePage(), 6);
    EXPECT_EQ(Dialogs.Messages, QStringList{QStringLiteral("This match is not scheduled.")});
}

// F12 on a doubles entry opens "Replace Partner" with every team; the chosen team becomes the entry's
// second player in the file; a team already in the event is refused; on a match it does nothing.
TEST_F(ReachedCommands, F12ReplacesThePartnerOfADoublesEntry) {
    TEvent* boys = Event(QStringLiteral("Boys U12"));
    boys->SetEventType(2);
    boys->Save();
    TOrvaneDraw* view = DrawView(QStringLiteral("Boys U12"), 3001);
    ASSERT_NE(view, nullptr);
    TEntry* entry = view->SelectedMatch()->Entry();
    ASSERT_NE(entry, nullptr);
    entry->SetPlayer2(Team(QStringLiteral("Hornets")));
    entry->Save();
    ASSERT_TRUE(view->CommandEnabled(TDrawCommand::dcReplacePartner));

    const auto choose = [this](const QString& name) {
        return WhileModal<editors::TfrmSelectTeam>([this] { PressOnSheet(Qt::Key_F12); },
                                          [&](editors::TfrmSelectTeam& dialog) {
                                              EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Replace Partner"));
                                              // A row is the team's name and the event of its first entry.
                                              const auto items = dialog.lvTeams->findItems(name, Qt::MatchStartsWith);
                                              EXPECT_EQ(items.size(), 1) << name.toStdString();
                                              if (items.size() != 1) {
                                                  dialog.reject();
                                                  return;
                                              }
                                              dialog.lvTeams->setCurrentItem(items.front());
                                              if (name == QLatin1String("Ibis & <Co>"))
                                                  test_support::SaveScreenshot(dialog, QStringLiteral("replace_partner"));
                                              QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
                                          });
    };
    // Eagles play in the event's qualifying stage.
    EXPECT_TRUE(choose(QStringLiteral("Eagles")));
    EXPECT_EQ(Dialogs.Messages, QStringList{QStringLiteral("Eagles is already entered in Boys U12.")});
    EXPECT_EQ(entry->Player2(), Team(QStringLiteral("Hornets")));
    EXPECT_TRUE(choose(QStringLiteral("Ibis & <Co>")));
    EXPECT_EQ(entry->Player2(), Team(QStringLiteral("Ibis & <Co>")));
    EXPECT_EQ(Dialogs.Messages.size(), 1);

    // A match has no partner to replace: the key opens nothing and says nothing.
    DrawView(QStringLiteral("Boys U12"), 2001);
    EXPECT_FALSE(WhileModal<QDialog>([this] { PressOnSheet(Qt::Key_F12); }, [](QDialog& d) { d.reject(); }));
    EXPECT_EQ(Dialogs.Messages.size(), 1);

    const int entryId = entry->ID();
    Reopen();
    TEntry* reread = nullptr;
    for (TEntry* e : Window->Tournament().Entries())
        if (e->ID() == entryId)
            reread = e;
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Player2(), Team(QStringLiteral("Ibis & <Co>")));
}

// Ctrl+Alt+Shift+F5 shows the node's information in a read-only window; nothing is written to a file.
TEST_F(ReachedCommands, CtrlAltShiftF5ShowsTheNodesInformationInAWindow) {
    TOrvaneDraw* view = DrawView(QStringLiteral("Boys U12"), 3001);
    ASSERT_NE(view, nullptr);
    QString title, text;
    bool readOnly = false;
    EXPECT_TRUE(WhileModal<QDialog>(
        [this] { PressOnSheet(Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier); },
        [&](QDialog& window) {
            title = window.windowTitle();
            if (auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("memText"))) {
                text = memo->toPlainText();
                readOnly = memo->isReadOnly();
            }
            EXPECT_EQ(window.objectName(), QStringLiteral("TfrmTextView"));
            test_support::SaveScreenshot(window, QStringLiteral("match_information"));
            window.reject();
        }));
    EXPECT_EQ(title, QStringLiteral("Match Information"));
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(text.contains(QStringLiteral("Planning: 3001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("WinnerTo: 2001"))) << text.toStdString();
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}

// With no printer installed (as on the test machine) OK writes every checked draw into one PDF file
// whose name the program's file chooser gives; the draws lose their printed marks.
TEST_F(ReachedCommands, PrintDrawsWithoutAPrinterWritesOnePdfOfAllCheckedDraws) {
    ASSERT_FALSE(reports::PrintersInstalled());
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    const QString pdf = QStringLiteral(BKW_SCREENSHOT_DIR) + QStringLiteral("print_draws.pdf");
    QFile::remove(pdf);
    Dialogs.ChosenFile = pdf;
    Window->SetActivePage(6);
    QStringList rows;
    EXPECT_TRUE(WhileModal<reports::TfrmPrintDraws>([this] { Window->Action(QStringLiteral("ReportDraws"))->trigger(); },
                                                   [&](reports::TfrmPrintDraws& dialog) {
                                                       QTest::mouseClick(dialog.btnAll, Qt::LeftButton);
                                                       for (int i = 0; i < dialog.lvDraws->topLevelItemCount(); ++i)
                                                           rows << dialog.lvDraws->topLevelItem(i)->text(0);
                                                       test_support::SaveScreenshot(dialog, QStringLiteral("print_draws"));
                                                       QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
                                                   }));
    ASSERT_EQ(rows.size(), 2) << rows.join(u'|').toStdString();
    EXPECT_NE(rows[0], rows[1]);
    EXPECT_EQ(Dialogs.Suffixes(), QStringList{QStringLiteral("pdf")});
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(u'|').toStdString();
    const reports::TPdfContents contents = reports::ReadPdf(pdf);
    ASSERT_TRUE(contents.Loaded);
    ASSERT_GE(contents.PageCount(), 2);
    // Each draw under its name as the dialog lists it (the sheet's header prints it in capitals), with
    // its teams.
    const QString all = contents.AllText();
    for (const QString& name : rows)
        EXPECT_TRUE(all.contains(name, Qt::CaseInsensitive)) << name.toStdString() << "\n" << all.toStdString();
    for (const QString& team : {QStringLiteral("Ajax Juniors"), QStringLiteral("Dynamo Kids"), QStringLiteral("Falcons"),
                                QStringLiteral("Gazelles")})
        EXPECT_TRUE(all.contains(team)) << team.toStdString();
    EXPECT_TRUE(reports::RenderFirstPagePng(pdf, QStringLiteral(BKW_SCREENSHOT_DIR) + QStringLiteral("print_draws_pdf.png")));
    for (TDraw* draw : Window->Tournament().Draws())
        EXPECT_FALSE(draw->PrintModified()) << draw->Name().toStdString();
}

// A cancelled file choice writes nothing, keeps the dialog open and the draws' printed marks.
TEST_F(ReachedCommands, PrintDrawsWithTheFileChoiceCancelledWritesNothing) {
    Dialogs.ChosenFile.clear();
    for (TDraw* draw : Window->Tournament().Draws())
        draw->SetPrintModified(true);
    bool stayedOpen = false;
    EXPECT_TRUE(WhileModal<reports::TfrmPrintDraws>([this] { Window->Action(QStringLiteral("ReportDraws"))->trigger(); },
                                                   [&](reports::TfrmPrintDraws& dialog) {
                                                       QTest::mouseClick(dialog.btnAll, Qt::LeftButton);
                                                       QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
                                                       stayedOpen = dialog.isVisible();
                                                       dialog.reject();
                                                   }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Dialogs.Suffixes(), QStringList{QStringLiteral("pdf")});
    for (TDraw* draw : Window->Tournament().Draws())
        EXPECT_TRUE(draw->PrintModified()) << draw->Name().toStdString();
}

// Next in the team dialog opened from the team list stores the team in view and shows the next team of
// the list as it is sorted; Page Up goes back; Previous on the first row only stores.
TEST_F(ReachedCommands, NextInTheTeamDialogStoresAndShowsTheNextTeamOfTheList) {
    Window->SetActivePage(2);
    TTeamsPage* page = Window->TeamsPage();
    TPlayer* ajax = Team(QStringLiteral("Ajax Juniors"));
    TPlayer* lions = Team(QStringLiteral("Blue Lions"));
    ASSERT_EQ(page->Model().Record(0), ajax);
    ASSERT_EQ(page->Model().Record(1), lions);
    page->SelectRecord(ajax);
    QStringList shown;
    EXPECT_TRUE(WhileModal<editors::TfrmTeamProperties>(
        [this] { Window->Action(QStringLiteral("TeamProperties"))->trigger(); },
        [&](editors::TfrmTeamProperties& dialog) {
            dialog.edtContact->setText(QStringLiteral("Coach Ann"));
            QTest::mouseClick(dialog.btnNext, Qt::LeftButton);
            shown << dialog.edtName->text();
            EXPECT_EQ(dialog.Team(), lions);
            EXPECT_EQ(page->SelectedRecord(), lions);
            test_support::SaveScreenshot(dialog, QStringLiteral("team_properties_next"));
            QTest::keyClick(dialog.edtName, Qt::Key_PageUp);
            shown << dialog.edtName->text();
            QTest::mouseClick(dialog.btnPrevious, Qt::LeftButton);  // the first row: stores only
            shown << dialog.edtName->text();
            dialog.reject();
        }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Blue Lions"), QStringLiteral("Ajax Juniors"),
                                  QStringLiteral("Ajax Juniors")}));
    EXPECT_EQ(page->SelectedRecord(), ajax);
    EXPECT_EQ(ajax->Contact, QStringLiteral("Coach Ann"));
    Reopen();
    EXPECT_EQ(Team(QStringLiteral("Ajax Juniors"))->Contact, QStringLiteral("Coach Ann"));
}

TEST_F(ReachedCommands, NextInThePlayerDialogShowsTheNextPlayerOfTheList) {
    Window->SetActivePage(3);
    TPlayersPage* page = Window->PlayersPage();
    ASSERT_EQ(page->Model().rowCount(), 3);
    page->SelectRecord(page->Model().Record(1));
    QStringList shown;
    EXPECT_TRUE(WhileModal<editors::TfrmPlayerProperties>(
        [this] { Window->Action(QStringLiteral("PlayerProperties"))->trigger(); },
        [&](editors::TfrmPlayerProperties& dialog) {
            QTest::mouseClick(dialog.btnNext, Qt::LeftButton);
            shown << dialog.Player()->Name();
            QTest::keyClick(&dialog, Qt::Key_PageDown);  // the last row: stores only
            shown << dialog.Player()->Name();
            QTest::keyClick(&dialog, Qt::Key_PageUp);
            shown << dialog.Player()->Name();
            test_support::SaveScreenshot(dialog, QStringLiteral("player_properties_previous"));
            dialog.reject();
        }));
    const auto name = [page](int row) { return page->Model().Record(row)->Name(); };
    EXPECT_EQ(shown, (QStringList{name(2), name(2), name(1)}));
    EXPECT_EQ(page->SelectedRecord(), page->Model().Record(1));
}

// Team > Import Teams... through the program's own wizard: the two teams of a .csv file are in the
// Teams page's status bar and in the Overview's start page as soon as the wizard closes.
TEST_F(ReachedCommands, ImportedTeamsAreCountedAtOnceInTheStatusBarAndTheOverview) {
    const int before = Window->Tournament().Teams().Count();
    Window->SetActivePage(1);
    ASSERT_TRUE(StartPageShowsTeams(before));
    Window->SetActivePage(2);
    ASSERT_EQ(StatusBarText(), QStringLiteral("%1 Teams").arg(before));

    const QString csv = File(QStringLiteral("new teams.csv"));
    ASSERT_TRUE(test_support::WriteFileBytes(csv, "Team\nKestrels\nLarks\n"));
    Dialogs.Answer = true;  // "Are you sure you want to continue?"
    Dialogs.ChosenFile = csv;
    QString status;
    EXPECT_TRUE(WhileModal<TfrmImportWizard>(
        [this] { Window->Action(QStringLiteral("TeamImportEntries"))->trigger(); },
        [&](TfrmImportWizard& wizard) {
            QTest::mouseClick(wizard.btnBrowse, Qt::LeftButton);
            // File, Fields, the rows read, Events, then Finish imports.
            for (int i = 0; i < 4 && wizard.btnNext->isEnabled(); ++i)
                QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
            status = wizard.lblStatus->text();
            EXPECT_EQ(wizard.btnNext->text(), QStringLiteral("Close"));
            QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
        }));
    EXPECT_EQ(status, QStringLiteral("Status: 2 teams added, 0 teams updated."));
    ASSERT_EQ(Window->Tournament().Teams().Count(), before + 2);
    EXPECT_EQ(Window->TeamsPage()->Model().rowCount(), before + 2);
    EXPECT_EQ(StatusBarText(), QStringLiteral("%1 Teams").arg(before + 2));
    test_support::SaveScreenshot(*Window, QStringLiteral("teams-after-import"));
    Window->SetActivePage(1);
    EXPECT_TRUE(StartPageShowsTeams(before + 2));
    test_support::SaveScreenshot(*Window, QStringLiteral("overview-after-import"));
}

// A change that no command told (a team the model added) is on the "Tournament" tab once it is chosen
// again after another tab.
TEST_F(ReachedCommands, TheTournamentTabIsBuiltAgainWhenItIsChosenAgain) {
    Window->SetActivePage(1);
    const int before = Window->Tournament().Teams().Count();
    ASSERT_TRUE(StartPageShowsTeams(before));
    TPlayer* team = Window->Tournament().Teams().Add();
    team->SetPlayerType(2);
    team->SetName(QStringLiteral("Kestrels"));
    team->Save();
    EXPECT_TRUE(StartPageShowsTeams(before)) << "nothing told the page yet";
    Window->OverviewTabs()->setCurrentIndex(2);
    QApplication::processEvents();
    Window->OverviewTabs()->setCurrentIndex(0);
    EXPECT_TRUE(StartPageShowsTeams(before + 1));
    test_support::SaveScreenshot(*Window, QStringLiteral("overview-tournament-tab-chosen-again"));
}

}  // namespace
