// The main window's pages on a real tournament file: the lists, their commands and what reaches
// the file, and a picture of every page under the build folder.
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "app/main/main_window.h"
#include "app/main/people_commands.h"
#include "app/pages/draws_page.h"
#include "app/pages/matches_page.h"
#include "app/pages/officials_page.h"
#include "app/pages/overview_page.h"
#include "app/pages/page_list.h"
#include "app/pages/people_pages.h"
#include "app/pages/roster_page.h"
#include "app_fakes.h"
#include "fake_dialog_factory.h"
#include "lists/entry_list_model.h"
#include "lists/event_list_model.h"
#include "lists/match_list_model.h"
#include "lists/roster_draw_model.h"
#include "model/core/tournament.h"
#include "reports/ui/report_preview.h"
#include "pages_fixture.h"
#include "planning_ui/court_usage.h"
#include "planning_ui/court_usage_graph.h"
#include "shell/deleted_online_entrants.h"
#include "shell/tournament_file_store.h"
#include "views/draw/orvane_draw.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

using namespace orvane;
using test_support::TPagesFileFacts;

namespace {

class Pages : public ::testing::Test, protected test_support::TWindowTestParts {
protected:
    void SetUp() override {
        Config.FTournamentFolder = Dir.path();
        FileName = File(QStringLiteral("summer.bkw"));
        test_support::WritePagesTournamentFile(FileName);
        Window = std::make_unique<TfrmMain>(Config, Dialogs, &Files, &Factory);
        Window->resize(1100, 700);
        Window->OpenFile(FileName);
        ASSERT_TRUE(Window->Tournament().Active()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
        // The file loads without a note.
        ASSERT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    }
    void Reopen() {
        const auto said = Dialogs.Messages.size();
        Window->CloseTournament();
        Window->OpenFile(FileName);
        ASSERT_TRUE(Window->Tournament().Active());
        ASSERT_EQ(Dialogs.Messages.size(), said) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    }
    TPlayer* Team(const QString& Name) {
        for (TPlayer* p : Window->Tournament().Teams())
            if (p->Name() == Name)
                return p;
        return nullptr;
    }
    TEvent* Event(const QString& Name) { return Window->Tournament().Events().ItemByName(Name); }
    void SelectTeams(const QStringList& Names) {
        TOrvaneListview* list = Window->TeamsPage()->List();
        list->selectionModel()->clearSelection();
        for (const QString& name : Names) {
            const int row = Window->TeamsPage()->Model().RowOf(Team(name));
            ASSERT_GE(row, 0) << name.toStdString();
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    void ClickRow(TOrvaneListview* List, int Row) {
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualRect(List->model()->index(Row, 0)).center());
    }
    void Save(QWidget* Widget, const QString& Name) {
        QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
        EXPECT_TRUE(Widget->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR) + Name + QStringLiteral(".png")));
    }

    QString FileName;
    TTournamentFileStore Files;
    test_support::TScriptedDialogFactory Factory;
    std::unique_ptr<TfrmMain> Window;
};

TEST_F(Pages, AnOpenedFileFillsTheListsInTheModelsOrder) {
    TTeamsPage* teams = Window->TeamsPage();
    ASSERT_EQ(teams->Model().rowCount(), TPagesFileFacts::Teams);
    // Sorted by name; the column id is the header's data.
    const int name = teams->Model().ColumnOfTag(39);
    EXPECT_EQ(teams->Model().headerData(name, Qt::Horizontal, ColumnIdRole).toInt(), 39);
    EXPECT_EQ(teams->Model().index(0, name).data().toString(), QStringLiteral("Ajax Juniors"));
    // The memo marker and its tip.
    const int row = teams->Model().RowOf(Team(QStringLiteral("Ibis & <Co>")));
    const int memo = teams->Model().ColumnOfTag(26);
    EXPECT_EQ(teams->Model().index(row, memo).data(PictureRole).toInt(), 104);
    EXPECT_EQ(teams->Model().index(row, memo).data(Qt::ToolTipRole).toString(), QStringLiteral("Arrives on Saturday."));
    EXPECT_EQ(Window->OfficialsPage()->Model().rowCount(), 2);
    EXPECT_EQ(Window->RosterPage()->EventModel().rowCount(), 2);
    EXPECT_EQ(Window->DrawsPage()->EventModel().rowCount(), 2);
    // One semi-final finished, the other scheduled.
    EXPECT_EQ(Window->MatchesPage()->Model(0).rowCount(), 1);
    EXPECT_EQ(Window->MatchesPage()->Model(2).rowCount(), 1);
    EXPECT_EQ(Window->MatchTabs()->tabText(0), QStringLiteral("Scheduled - 1"));
    EXPECT_EQ(Window->MatchTabs()->tabText(2), QStringLiteral("Finished - 1"));
}

TEST_F(Pages, DeletingFiveTeamsOfWhichTwoAreInDrawsDeletesThreeAndSaysTwo) {
    Window->SetActivePage(2);
    SelectTeams({QStringLiteral("Ajax Juniors"), QStringLiteral("Blue Lions"), QStringLiteral("Eagles"),
                 QStringLiteral("Falcons"), QStringLiteral("Hornets")});
    Window->Action(QStringLiteral("TeamDelete"))->trigger();
    EXPECT_EQ(Dialogs.Questions, QStringList{QStringLiteral("Delete 5 teams?")});
    EXPECT_EQ(Dialogs.Messages, QStringList{QStringLiteral(
                                    "2 teams could not be deleted. These teams are still in 1 or more draws.")});
    EXPECT_EQ(Window->TeamsPage()->Model().rowCount(), TPagesFileFacts::Teams - 3);
    EXPECT_EQ(Window->StatusText(), QStringLiteral("%1 Teams").arg(TPagesFileFacts::Teams - 3));

    Reopen();
    EXPECT_EQ(Window->Tournament().Teams().Count(), TPagesFileFacts::Teams - 3);
    EXPECT_NE(Team(QStringLiteral("Ajax Juniors")), nullptr);
    EXPECT_EQ(Team(QStringLiteral("Eagles")), nullptr);
    // The team of the online entry is remembered in the file and read back on open.
    EXPECT_EQ(Window->Commands().DeletedOnlineEntrants().Ids(),
              QStringList{QString::number(TPagesFileFacts::OnlineEntrantId)});
    EXPECT_EQ(Files.SettingMemo(kDeletedInternetPlayersSetting),
              QStringList{QString::number(TPagesFileFacts::OnlineEntrantId)});
    // Another file starts with its own, empty list.
    Window->CloseTournament();
    EXPECT_TRUE(Window->Commands().DeletedOnlineEntrants().Ids().isEmpty());
}

TEST_F(Pages, OneTeamInADrawIsAskedAboutThenRefused) {
    SelectTeams({QStringLiteral("Cobras")});
    Window->Action(QStringLiteral("TeamDelete"))->trigger();
    EXPECT_EQ(Dialogs.Questions, QStringList{QStringLiteral("Delete team Cobras?")});
    EXPECT_EQ(Dialogs.Messages,
              QStringList{QStringLiteral("This team cannot be deleted. This team still is in 1 or more draws.")});
    EXPECT_EQ(Window->TeamsPage()->Model().rowCount(), TPagesFileFacts::Teams);
}

TEST_F(Pages, AddingATeamAndCancellingLeavesNothingInTheModelOrTheFile) {
    Factory.Answer = false;
    int rowsDuringDialog = -1;
    Factory.OnTeam = [&](TPlayer& Team) {
        EXPECT_GT(Team.ID(), 0);  // saved, so that the dialog has its ID
        rowsDuringDialog = Window->TeamsPage()->Model().rowCount();
    };
    Window->Action(QStringLiteral("TeamAdd"))->trigger();
    EXPECT_EQ(Factory.Calls, QStringList{QStringLiteral("TeamProperties")});
    EXPECT_EQ(rowsDuringDialog, TPagesFileFacts::Teams + 1);
    EXPECT_EQ(Window->ActivePage(), 2);
    EXPECT_EQ(Window->Tournament().Teams().Count(), TPagesFileFacts::Teams);
    EXPECT_EQ(Window->TeamsPage()->Model().rowCount(), TPagesFileFacts::Teams);
    Reopen();
    EXPECT_EQ(Window->Tournament().Teams().Count(), TPagesFileFacts::Teams);

    // Confirmed, the team stays and is there after reopening.
    Factory.Answer = true;
    Factory.OnTeam = [](TPlayer& Team) {
        Team.SetName(QStringLiteral("Zebras"));
        Team.Save();
    };
    Window->Action(QStringLiteral("TeamAdd"))->trigger();
    ASSERT_NE(Window->TeamsPage()->SelectedRecord(), nullptr);
    EXPECT_EQ(Window->TeamsPage()->SelectedRecord()->Name(), QStringLiteral("Zebras"));
    Reopen();
    EXPECT_NE(Team(QStringLiteral("Zebras")), nullptr);
}

TEST_F(Pages, CommandsWithoutTheirDialogStayDisabled) {
    // With the scripted dialogs they are enabled.
    EXPECT_TRUE(Window->Action(QStringLiteral("TeamAdd"))->isEnabled());
    EXPECT_TRUE(Window->Action(QStringLiteral("TeamFindInEntryList"))->isEnabled());
    Window->CloseTournament();
    Window.reset();
    TTournamentFileStore files;
    TDialogFactory none;  // a factory without dialogs
    TfrmMain window(Config, Dialogs, &files, &none);
    window.OpenFile(FileName);
    ASSERT_TRUE(window.Tournament().Active());
    // One command of each group of the factory: without its dialog none of them is offered.
    for (const char* name : {"TeamAdd", "TeamProperties", "PlayerMatches", "TeamFindInEntryList", "OfficialAdd",
                             "EntryLVProperties", "MatchPropertiesLV", "TeamShowMatches", "OfficialShowMatches",
                             "DrawNew", "DrawStandings", "DrawLinks", "DrawCalculate", "DrawSchedulePerDay",
                             "DrawMatchNumbers", "ReportDraws", "ReportTeams", "ReportOverview", "DrawLayout",
                             "FileBackup", "FileRestore", "FileSaveAs", "ExtraOptions", "HelpAbout",
                             "HelpSelectSport", "HelpSystemInfo", "TeamEmailAll", "MessagesSend",
                             "ExtraTournamentTV", "InternetPublish", "InternetEntries", "TeamImportEntries"})
        EXPECT_FALSE(window.Action(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"TeamDelete", "OfficialDelete", "MatchShowInDraw"})
        EXPECT_TRUE(window.Action(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(Pages, FindInRosterWithOneStageEntryGoesStraightToTheEntry) {
    Factory.ChosenTeam = Team(QStringLiteral("Falcons"));
    Window->Action(QStringLiteral("TeamFindInEntryList"))->trigger();
    EXPECT_EQ(Factory.Calls, QStringList{QStringLiteral("SelectTeam Select Team")});
    EXPECT_EQ(Window->ActivePage(), 5);
    TRosterPage* roster = Window->RosterPage();
    EXPECT_EQ(roster->SelectedEvent(), Event(QStringLiteral("Girls U14")));
    ASSERT_EQ(roster->SelectedEntries().size(), 1u);
    EXPECT_EQ(roster->SelectedEntries().front()->Player1(), Team(QStringLiteral("Falcons")));

    // A team without entries is told so.
    Factory.Calls.clear();
    Factory.ChosenTeam = Team(QStringLiteral("Hornets"));
    Window->Action(QStringLiteral("TeamFindInEntryList"))->trigger();
    EXPECT_EQ(Dialogs.Messages, QStringList{QStringLiteral("This team is not entered in any event")});
}

TEST_F(Pages, SelectingAnEventOnOneListSelectsItOnTheOtherOnce) {
    Window->show();
    Window->SetActivePage(6);
    QApplication::processEvents();
    TDrawsPage* draws = Window->DrawsPage();
    TRosterPage* roster = Window->RosterPage();
    const int before = Window->SelectEventRuns();
    const int girls = draws->EventModel().RowOf(Event(QStringLiteral("Girls U14")));
    ClickRow(draws->EventList(), girls);
    EXPECT_EQ(Window->SelectEventRuns(), before + 1);
    EXPECT_EQ(roster->SelectedEvent(), Event(QStringLiteral("Girls U14")));
    EXPECT_EQ(draws->SelectedEvent(), Event(QStringLiteral("Girls U14")));

    Window->SetActivePage(5);
    QApplication::processEvents();
    const int runs = Window->SelectEventRuns();
    ClickRow(roster->EventList(), roster->EventModel().RowOf(Event(QStringLiteral("Boys U12"))));
    EXPECT_EQ(Window->SelectEventRuns(), runs + 1);
    EXPECT_EQ(draws->SelectedEvent(), Event(QStringLiteral("Boys U12")));
    // The stage tabs with their counts, and the draw list.
    ASSERT_EQ(roster->EntryTabs()->count(), 2);
    EXPECT_EQ(roster->EntryTabs()->tabText(0), QStringLiteral("Main Draw - 4"));
    EXPECT_EQ(roster->EntryTabs()->tabText(1), QStringLiteral("Qualifying - 1"));
    EXPECT_EQ(roster->DrawModel().rowCount(), 1);
}

TEST_F(Pages, AnEventWithoutDrawsShowsOneNoDrawsSheetAndSheetsNeverFreeTheViews) {
    Window->SetActivePage(6);
    TDrawsPage* draws = Window->DrawsPage();
    Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    ASSERT_EQ(draws->DrawTabs()->count(), 1);
    EXPECT_EQ(draws->DrawTabs()->tabText(0), QStringLiteral("Main Draw"));
    QPointer<QObject> view = draws->CurrentDrawView();
    ASSERT_TRUE(view);
    QPointer<QWidget> sheet = draws->DrawTabs()->widget(0);

    Window->SelectEvent(Event(QStringLiteral("Girls U14")));
    ASSERT_EQ(draws->DrawTabs()->count(), 1);
    const QList<QLabel*> labels = draws->DrawTabs()->widget(0)->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front()->text(), QStringLiteral("No draws"));
    // The sheet went, the view of the other event's draw lives on.
    EXPECT_FALSE(sheet);
    ASSERT_TRUE(view);

    Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    EXPECT_EQ(draws->CurrentDrawView(), view.data());
}

TEST_F(Pages, ShowMatchInDrawAndShowMatchFindTheMatch) {
    TMatch* semi = Window->Tournament().FilteredScheduledMatches.Get(0);
    Window->ShowMatchInDraw(semi);
    EXPECT_EQ(Window->ActivePage(), 6);
    EXPECT_EQ(Window->DrawsPage()->SelectedEvent(), Event(QStringLiteral("Boys U12")));
    auto* view = qobject_cast<TOrvaneDraw*>(Window->DrawsPage()->CurrentDrawView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SelectedMatch(), semi);

    Window->ShowMatch(semi);
    EXPECT_EQ(Window->ActivePage(), 7);
    EXPECT_EQ(Window->MatchesPage()->SelectedMatch(), semi);
}

TEST_F(Pages, ScoreSheetOfTheSelectedMatchOpensItsPreview) {
    // The preview comes through the program's own dialog factory.
    Window->CloseTournament();
    Window = std::make_unique<TfrmMain>(Config, Dialogs, &Files);
    Window->resize(1100, 700);
    Window->OpenFile(FileName);
    ASSERT_TRUE(Window->Tournament().Active());
    Window->Tournament().Settings.Sport = 4;
    TMatch* semi = Window->Tournament().FilteredScheduledMatches.Get(0);
    Window->ShowMatch(semi);
    ASSERT_EQ(Window->MatchesPage()->SelectedMatch(), semi);
    QString seen;
    int pages = -1;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (++tries > 200)
                poll.stop();
            return;
        }
        poll.stop();
        seen = modal->objectName();
        if (auto* preview = qobject_cast<reports::TReportPreview*>(modal))
            pages = preview->PageCount();
        modal->close();
    });
    poll.start(10);
    Window->Action(QStringLiteral("MatchScoreSheet"))->trigger();
    EXPECT_EQ(seen, QStringLiteral("TQROrvanePreview"));
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(semi->ScoreSheetPrinted());  // previewed, not printed
}

TEST_F(Pages, TheMatchSearchMarksAndSelectsTheTeams) {
    Window->SetActivePage(7);
    TMatchesPage* matches = Window->MatchesPage();
    matches->Tabs()->setCurrentIndex(2);
    matches->SearchBox()->setText(QStringLiteral("  lions "));
    EXPECT_EQ(matches->MatchSearchText(), QStringLiteral("lions"));
    ASSERT_NE(matches->SelectedMatch(), nullptr);
    const int team2 = matches->Model(2).ColumnOfTag(5);
    EXPECT_TRUE(matches->Model(2).index(0, team2).data(MarkRole).toBool());
    // The winner of the finished semi-final is bold.
    EXPECT_TRUE(matches->Model(2).index(0, matches->Model(2).ColumnOfTag(4)).data(BoldRole).toBool());
    EXPECT_FALSE(matches->Model(2).index(0, team2).data(BoldRole).toBool());
    // Hiding the bar empties the search text.
    matches->SetSearchBarShown(false);
    EXPECT_TRUE(matches->MatchSearchText().isEmpty());
    EXPECT_FALSE(matches->Model(2).index(0, team2).data(MarkRole).toBool());
}

TEST_F(Pages, MovingEntriesBetweenStagesReachesTheFile) {
    Window->SetActivePage(5);
    TRosterPage* roster = Window->RosterPage();
    Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    roster->EntryTabs()->setCurrentIndex(1);  // Qualifying: Eagles
    TOrvaneListview* list = roster->CurrentEntryListview();
    ASSERT_NE(list, nullptr);
    SelectOnlyRow(*list, 0);
    TStage* main = Event(QStringLiteral("Boys U12"))->Stages().Get(0);
    roster->MoveSelectedEntries(main, false);
    EXPECT_EQ(roster->EntryTabs()->tabText(0), QStringLiteral("Main Draw - 5"));
    EXPECT_EQ(roster->EntryTabs()->tabText(1), QStringLiteral("Qualifying - 0"));

    // A team in a draw of the stage stays, and is told.
    roster->EntryTabs()->setCurrentIndex(0);
    list = roster->CurrentEntryListview();
    SelectOnlyRow(*list, 0);
    ASSERT_EQ(roster->SelectedEntries().size(), 1u);
    TEntry* first = roster->SelectedEntries().front();
    roster->MoveSelectedEntries(Event(QStringLiteral("Boys U12"))->Stages().Get(1), false);
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages[0], QStringLiteral("%1 is still in a draw and cannot be moved from the Main Draw stage.")
                                       .arg(first->Caption(false)));
    Reopen();
    EXPECT_EQ(Event(QStringLiteral("Boys U12"))->Stages().Get(0)->StageEntries().Count(), 5);
}

TEST_F(Pages, TheStartPageDrawsItsPicturesAndFetchesNothingFromOutside) {
    TStartPageBrowser* page = Window->OverviewPage()->StartPage();
    const QImage tile = page->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("stat:teams"))).value<QImage>();
    EXPECT_EQ(tile.size(), QSize(150, 70));
    const QImage ring =
        page->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("donut:matchescompleted"))).value<QImage>();
    EXPECT_EQ(ring.size(), QSize(150, 150));
    for (const char* address : {"http://example.org/x.png", "https://example.org/x.png", "file:///etc/passwd"})
        EXPECT_FALSE(page->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(address))).isValid())
            << address;
    const TStartPageCounts counts = StartPageCountsOf(Window->Tournament());
    EXPECT_EQ(counts.Teams, TPagesFileFacts::Teams);
    EXPECT_EQ(counts.Completed, 1);
    // The links open the pages.
    Window->StartPageLink(QStringLiteral("Roster"));
    EXPECT_EQ(Window->ActivePage(), 5);
    Window->StartPageLink(QStringLiteral("events"));
    EXPECT_EQ(Factory.Calls, QStringList{QStringLiteral("TournamentProperties 2")});
}

// Every build of the start page asks for its pictures again: a picture is drawn anew only when what
// it shows changed.
TEST_F(Pages, TheStartPageRedrawsAPictureOnlyWhenItsFiguresChange) {
    TStartPageBrowser* page = Window->OverviewPage()->StartPage();
    auto picture = [page](const char* Source) {
        return page->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(Source))).value<QImage>();
    };
    const QImage teams = picture("stat:teams");
    const QImage matches = picture("stat:matches");
    const QImage ring = picture("donut:matchescompleted");
    EXPECT_EQ(picture("stat:teams").cacheKey(), teams.cacheKey());
    EXPECT_EQ(picture("donut:matchescompleted").cacheKey(), ring.cacheKey());

    Window->Tournament().Teams().Add()->SetName(QStringLiteral("Newcomers"));
    const TStartPageCounts counts = StartPageCountsOf(Window->Tournament());
    ASSERT_EQ(counts.Teams, TPagesFileFacts::Teams + 1);
    const QImage moreTeams = picture("stat:teams");
    EXPECT_NE(moreTeams, teams);
    EXPECT_EQ(moreTeams, DashboardPicture(DashboardFigure(QStringLiteral("stat:teams"), counts)));
    EXPECT_EQ(picture("stat:matches").cacheKey(), matches.cacheKey());
    EXPECT_EQ(picture("donut:matchescompleted").cacheKey(), ring.cacheKey());
}

TEST_F(Pages, TheSetUpCommandsOpenTheirDialogs) {
    Factory.Calls.clear();
    for (const char* name : {"FileProperties", "DrawFixtures"}) {
        QAction* action = Window->Action(QString::fromLatin1(name));
        ASSERT_TRUE(action && action->isEnabled()) << name;
        action->trigger();
    }
    QKeyEvent reduced(QEvent::KeyPress, Qt::Key_Percent, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QApplication::sendEvent(Window.get(), &reduced);
    EXPECT_EQ(Factory.Calls, (QStringList{QStringLiteral("TournamentProperties 0"), QStringLiteral("Fixtures"),
                                          QStringLiteral("TournamentPropertiesV2")}));
}

TEST_F(Pages, TheFieldUsageTabShowsTheCourtsOfTheChosenLocationByDayAndSlot) {
    TOverviewPage* overview = Window->OverviewPage();
    TCourtUsage* grid = overview->CourtUsage();
    TCourtUsageGraph* graph = overview->CourtUsageGraph();
    TTournament& t = Window->Tournament();
    Window->SetActivePage(1);
    overview->setCurrentIndex(1);
    ASSERT_EQ(grid->Tournament(), &t);
    EXPECT_EQ(grid->Rows(), 1 + t.TournamentDays().Count());
    EXPECT_EQ(grid->PlanCourts().Count(), 3);
    EXPECT_EQ(grid->CourtUsageType(), cuUsed);
    // The grid's cell gives the graph its day and slot.
    grid->SetRow(2);
    grid->SetCol(3);
    TTournamentDay* second = t.TournamentDays().Items(1);
    EXPECT_EQ(graph->TournamentDay(), second);
    ASSERT_GT(second->TournamentTimes().Count(), 1);
    EXPECT_EQ(graph->TournamentTime(), second->TournamentTimes().Items(1));
    // "All", then the location with its fields: both views count its courts.
    ASSERT_EQ(overview->LocationFilter()->count(), 2);
    overview->LocationFilter()->setCurrentIndex(1);
    EXPECT_EQ(grid->Location(), t.Locations().Items(0));
    overview->LocationFilter()->setCurrentIndex(0);
    EXPECT_EQ(grid->Location(), nullptr);
    overview->UsageTabs()->setCurrentIndex(1);
    EXPECT_EQ(grid->CourtUsageType(), cuFree);
    // Closing the file takes the tournament and its days away from both.
    Window->CloseTournament();
    EXPECT_EQ(grid->Tournament(), nullptr);
    EXPECT_EQ(graph->TournamentDay(), nullptr);
    EXPECT_EQ(graph->TournamentTime(), nullptr);
    EXPECT_EQ(overview->currentIndex(), 0);
}

TEST_F(Pages, FilePrintPrintsWhatThePageInViewShows) {
    using K = TPagePrint::TKind;
    struct TCase {
        int Page, RosterTab;
        K Kind;
        const char* Report;
    };
    const TCase cases[] = {
        {1, 0, K::Document, ""},           {2, 0, K::Report, "ReportTeams"},  {3, 0, K::Nothing, ""},
        {4, 0, K::Report, "ReportOfficials"}, {5, 0, K::Report, "ReportEntries"}, {5, 1, K::Report, "ReportDrawList"},
        {6, 0, K::Report, "ReportDraws"},  {7, 0, K::Report, "ReportMatchesPerDay"}, {8, 0, K::Nothing, ""},
    };
    for (const TCase& c : cases) {
        Window->SetActivePage(c.Page);
        if (c.Page == 5)
            Window->RosterPage()->Tabs()->setCurrentIndex(c.RosterTab);
        const TPagePrint print = Window->PagePrint();
        const QString where = QStringLiteral("page %1 tab %2").arg(c.Page).arg(c.RosterTab);
        EXPECT_EQ(print.Kind, c.Kind) << where.toStdString();
        EXPECT_EQ(print.ReportAction, QLatin1String(c.Report)) << where.toStdString();
        if (c.Kind == K::Report)
            EXPECT_NE(Window->Action(print.ReportAction), nullptr) << where.toStdString();
        if (c.Kind == K::Document) {
            EXPECT_EQ(print.Document, Window->StartPage()->document());
            EXPECT_EQ(print.LastPage, 100);
        }
    }
}

TEST_F(Pages, DeletingTheRostersDrawsAsksFirstFreesTheirCourtAndReachesTheFile) {
    TRosterPage* roster = Window->RosterPage();
    TEvent* boys = Event(QStringLiteral("Boys U12"));
    Window->SetActivePage(5);
    Window->SelectEvent(boys);
    ASSERT_EQ(roster->DrawModel().rowCount(), 1);
    // Nothing selected: the question counts none and nothing goes.
    roster->DrawList()->selectionModel()->clearSelection();
    Window->Action(QStringLiteral("DrawDelete"))->trigger();
    ASSERT_FALSE(Dialogs.Questions.isEmpty());
    EXPECT_EQ(Dialogs.Questions.back(), QStringLiteral("Are you sure you want to delete 0 draws?"));
    EXPECT_EQ(roster->DrawModel().rowCount(), 1);

    TDraw* draw = boys->Draws().Get(0);
    TMatch* semi = draw->MatchByPlanning(2002);
    const int semiId = semi->ID();
    TCourt* field = Window->Tournament().Courts().Items(1);
    field->SetMatch(semi);
    field->Save();
    // No: the draw stays.
    Dialogs.Answer = false;
    SelectOnlyRow(*roster->DrawList(), 0);
    QTest::keyClick(roster->DrawList(), Qt::Key_Delete);
    EXPECT_EQ(roster->DrawModel().rowCount(), 1);
    EXPECT_EQ(field->Match(), semi);
    // Yes from the Draws page: the roster's draw list comes into view and the draw goes.
    Dialogs.Answer = true;
    Window->SetActivePage(6);
    ASSERT_EQ(Window->DrawsPage()->DrawTabs()->tabText(0), QStringLiteral("Main Draw"));
    Window->SetActivePage(5);
    SelectOnlyRow(*roster->DrawList(), 0);
    Window->SetActivePage(6);
    Window->Action(QStringLiteral("DrawDelete"))->trigger();
    EXPECT_EQ(Window->ActivePage(), 5);
    EXPECT_EQ(roster->Tabs()->currentIndex(), 1);
    EXPECT_EQ(Dialogs.Questions.back(), QStringLiteral("Are you sure you want to delete 1 draws?"));
    EXPECT_EQ(roster->DrawModel().rowCount(), 0);
    EXPECT_EQ(field->Match(), nullptr);
    EXPECT_EQ(Window->DrawsPage()->DrawTabs()->tabText(0), QString());
    EXPECT_EQ(Window->MatchesPage()->Model(0).rowCount(), 0);

    Reopen();
    EXPECT_EQ(Event(QStringLiteral("Boys U12"))->Draws().Count(), 0);
    EXPECT_EQ(Window->Tournament().Courts().FindMatch(semiId), nullptr);
}

TEST_F(Pages, EveryPageGetsAPicture) {
    Window->show();
    const char* const names[] = {"", "overview", "teams", "players", "officials", "roster", "draws", "matches", "messages"};
    Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    for (int page = 1; page <= 8; ++page) {
        Window->SetActivePage(page);
        QApplication::processEvents();
        Save(Window.get(), QStringLiteral("page-%1-%2").arg(page).arg(QLatin1String(names[page])));
    }
    Window->SetActivePage(1);
    for (int tab = 1; tab < 4; ++tab) {
        Window->OverviewTabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        Save(Window.get(), QStringLiteral("page-1-overview-tab%1").arg(tab));
    }
    // The statistics tab counts per event, with a total.
    EXPECT_EQ(Window->OverviewPage()->Statistics()->model()->rowCount(), 3);
    Window->SetActivePage(5);
    Window->RosterPage()->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    Save(Window.get(), QStringLiteral("page-5-roster-draws"));
    // The start page without a tournament, with the recent file.
    Window->CloseTournament();
    QApplication::processEvents();
    EXPECT_TRUE(Window->StartPage()->toHtml().contains(QStringLiteral("openlast1")));
    Save(Window.get(), QStringLiteral("page-1-overview-closed"));
}

}  // namespace
