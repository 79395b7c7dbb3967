// The main window's pages on a real tournament file, with the program's own dialog factory and message
// sink (scripted): the lists, their commands and the windows they open, driven as a user drives them,
// what reaches the model, the pages and the file, and a picture of every page under the build folder.
#include "controls/elided_label.h"
#include "controls/lv_search_edit.h"
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "app/main/action_dialogs.h"
#include "app/main/main_window.h"
#include "app/main/people_commands.h"
#include "app/pages/draws_page.h"
#include "app/pages/matches_page.h"
#include "app/pages/messages_page.h"
#include "app/pages/officials_page.h"
#include "app/pages/overview_page.h"
#include "app/pages/page_list.h"
#include "app/pages/people_pages.h"
#include "app/pages/roster_page.h"
#include "app_fakes.h"
#include "editors/ui/match_properties_dialog.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "editors/ui/select_dialogs.h"
#include "editors/ui/setup/event_dialogs.h"
#include "editors/ui/setup/fixture_dialogs.h"
#include "editors/ui/setup/tournament_properties_dialog.h"
#include "lists/entry_list_model.h"
#include "lists/event_list_model.h"
#include "lists/match_list_model.h"
#include "lists/roster_draw_model.h"
#include "model/core/tournament.h"
#include "model/core/tournament_information.h"
#include "model/events/fixture.h"
#include "model/people/tournament_message.h"
#include "reports/ui/court_schedule_dialog.h"
#include "reports/ui/report_preview.h"
#include "pages_fixture.h"
#include "planning_ui/court_usage.h"
#include "planning_ui/court_usage_graph.h"
#include "shell/deleted_online_entrants.h"
#include "shell/start_page.h"
#include "shell/tournament_file_store.h"
#include "shell/version_info.h"
#include "test_support/shown_caption.h"
#include "test_support/modal_windows.h"
#include "views/draw/orvane_draw.h"

#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTreeWidget>

using namespace orvane;
using test_support::ModalWindowsWhile;
using test_support::TPagesFileFacts;
using test_support::WhileModal;

namespace {

// The window with the program's own dialog factory, its message boxes scripted.
class Pages : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        WriteFile(QStringLiteral("summer.bkw"), test_support::WritePagesTournamentFile);
        MakeWindow({1100, 700}, test_support::TWindowShown::Hidden);
        // The file loads without a note, and so again each time.
        Notes = test_support::TOpenNotes::None;
        Open();
    }
    void SelectTeams(const QStringList& names) {
        TOrvaneListview* list = Window->TeamsPage()->List();
        list->selectionModel()->clearSelection();
        for (const QString& name : names) {
            const int row = Window->TeamsPage()->Model().RowOf(Team(name));
            ASSERT_GE(row, 0) << name.toStdString();
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    void ClickRow(TOrvaneListview* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    }
    // The stage entries of the event's first stage.
    int MainStageEntries(const QString& eventName) { return Event(eventName)->Stages().Get(0)->StageEntries().Count(); }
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
    EXPECT_EQ(Files.Settings().GetMemo(kDeletedInternetPlayersSetting),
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

// Team > Add Team... saves the new team at once, so that its dialog has its ID. Cancel deletes it again
// with the entry its dialog made on the way; OK keeps it with what was typed, and the team's list, the
// roster and the file show it.
TEST_F(Pages, AddingATeamAndCancellingLeavesNothingInTheModelOrTheFile) {
    const QString girls = QStringLiteral("Girls U14");
    const int girlsEntries = MainStageEntries(girls);
    const int entries = Window->Tournament().Entries().Count();
    // Fills the new team's dialog, enters it in "Girls U14" and leaves with button.
    const auto addTeam = [&](QPushButton* editors::TfrmTeamProperties::*button) {
        int rowsDuringDialog = -1;
        const bool shown = WhileModal<editors::TfrmTeamProperties>(
            [this] { Window->Action(QStringLiteral("TeamAdd"))->trigger(); },
            [&](editors::TfrmTeamProperties& dialog) {
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Team Properties"));
                EXPECT_TRUE(dialog.Team() && dialog.Team()->ID() > 0);  // saved, so that the dialog has its ID
                EXPECT_EQ(dialog.edtName->text(), QString());
                rowsDuringDialog = Window->TeamsPage()->Model().rowCount();
                // The events to enter, none checked; a check enters the team at once.
                QStringList events;
                for (int i = 0; i < dialog.lbEvent->count(); ++i) {
                    QListWidgetItem* item = dialog.lbEvent->item(i);
                    events << item->text();
                    EXPECT_EQ(item->checkState(), Qt::Unchecked) << item->text().toStdString();
                    if (item->text() == girls)
                        item->setCheckState(Qt::Checked);
                }
                EXPECT_EQ(events, (QStringList{QStringLiteral("Boys U12"), girls}));
                EXPECT_EQ(MainStageEntries(girls), girlsEntries + 1);
                QTest::keyClicks(dialog.edtName, "Zebras");
                QTest::mouseClick(dialog.*button, Qt::LeftButton);
                EXPECT_FALSE(dialog.isVisible());
            });
        EXPECT_TRUE(shown);
        EXPECT_EQ(rowsDuringDialog, TPagesFileFacts::Teams + 1);
        EXPECT_EQ(Window->ActivePage(), 2);
    };

    addTeam(&editors::TfrmTeamProperties::btnCancel);
    EXPECT_EQ(Window->Tournament().Teams().Count(), TPagesFileFacts::Teams);
    EXPECT_EQ(Team(QStringLiteral("Zebras")), nullptr);
    EXPECT_EQ(Window->TeamsPage()->Model().rowCount(), TPagesFileFacts::Teams);
    EXPECT_EQ(Window->StatusText(), QStringLiteral("%1 Teams").arg(TPagesFileFacts::Teams));
    EXPECT_EQ(Window->Tournament().Entries().Count(), entries);
    EXPECT_EQ(MainStageEntries(girls), girlsEntries);
    Reopen();
    EXPECT_EQ(Window->Tournament().Teams().Count(), TPagesFileFacts::Teams);
    EXPECT_EQ(Window->Tournament().Entries().Count(), entries);
    EXPECT_EQ(MainStageEntries(girls), girlsEntries);

    // Confirmed, the team stays, selected in its list, and is entered; both are there after reopening.
    addTeam(&editors::TfrmTeamProperties::btnOK);
    ASSERT_NE(Window->TeamsPage()->SelectedRecord(), nullptr);
    EXPECT_EQ(Window->TeamsPage()->SelectedRecord()->Name(), QStringLiteral("Zebras"));
    EXPECT_EQ(Window->TeamsPage()->Model().rowCount(), TPagesFileFacts::Teams + 1);
    EXPECT_EQ(Window->StatusText(), QStringLiteral("%1 Teams").arg(TPagesFileFacts::Teams + 1));
    Window->SetActivePage(5);
    Window->SelectEvent(Event(girls));
    EXPECT_EQ(Window->RosterPage()->EntryTabs()->tabText(0), QStringLiteral("Main Draw - %1").arg(girlsEntries + 1));
    Reopen();
    ASSERT_NE(Team(QStringLiteral("Zebras")), nullptr);
    ASSERT_EQ(Team(QStringLiteral("Zebras"))->Entries().Count(), 1);
    EXPECT_EQ(Team(QStringLiteral("Zebras"))->Entries().Get(0)->Event(), Event(girls));
    EXPECT_EQ(MainStageEntries(girls), girlsEntries + 1);
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
}

// The program's own factory provides the dialog of every command of the pages (one of each group of
// the factory): each is offered with a file open and opens its window, which is cancelled at once.
// The commands that open no dialog are offered as well.
TEST_F(Pages, EveryCommandOfThePagesOpensItsWindowFromTheProgramsDialogs) {
    Window->show();
    TMatch* semi = Window->Tournament().FilteredScheduledMatches.Get(0);
    const auto selectTeam = [this] {
        Window->SetActivePage(2);
        Window->TeamsPage()->SelectRecord(Team(QStringLiteral("Cobras")));
    };
    const auto selectOfficial = [this] {
        Window->SetActivePage(4);
        Window->OfficialsPage()->SelectRecord(Window->Tournament().Officials().Items(0));
    };
    const auto selectEntry = [this] {
        Window->SetActivePage(5);
        Window->SelectEvent(Event(QStringLiteral("Boys U12")));
        Window->RosterPage()->Tabs()->setCurrentIndex(0);
        Window->RosterPage()->EntryTabs()->setCurrentIndex(0);
        SelectOnlyRow(*Window->RosterPage()->CurrentEntryListview(), 0);
    };
    const auto selectEvent = [this] {
        Window->SetActivePage(5);
        Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    };
    // The mail options are set, else the mail commands open the options first; the server is never
    // reached, as every window is cancelled.
    Config.FromEmail = QStringLiteral("cup@example.org");
    Config.MailServer = QStringLiteral("127.0.0.1");
    const auto unsentMessage = [this] {
        TTournamentMessage* message = Window->Tournament().TournamentMessages().Add();
        message->SetPlayer(Team(QStringLiteral("Cobras")));
        message->SetSubject(QStringLiteral("Kick-off at ten"));
    };
    const struct {
        const char* Action;
        std::function<void()> Select;
        const char* Caption;
    } cases[] = {
        {"TeamAdd", {}, "Team Properties"},
        {"TeamProperties", selectTeam, "Team Properties"},
        {"TeamShowMatches", selectTeam, "Matches of Cobras"},
        {"PlayerMatches", {}, "Select Team"},
        {"TeamFindInEntryList", {}, "Select Team"},
        {"OfficialAdd", {}, "Official Properties"},
        {"OfficialShowMatches", selectOfficial, "Matches of Umpire"},
        {"EntryLVProperties", selectEntry, "Entry Properties"},
        {"MatchPropertiesLV", [this, semi] { Window->ShowMatch(semi); }, "Match Properties"},
        {"DrawNew", selectEvent, "Draw Wizard - Boys U12"},
        {"DrawStandings", {}, "Adjust Standings"},
        {"DrawLinks", {}, "Links"},
        {"DrawCalculate", {}, "Calculation"},
        {"DrawSchedulePerDay", {}, "Schedule Per Day"},
        {"DrawMatchNumbers", {}, "Match Numbers"},
        {"FileBackup", {}, "Backup Wizard"},
        {"FileRestore", {}, "Restore Wizard"},
        {"ExtraOptions", {}, "Options"},
        {"HelpAbout", {}, "About Marlenvik"},
        {"HelpSelectSport", {}, "Select Sport"},
        {"HelpSystemInfo", {}, "System Info"},
        {"TeamEmailAll", {}, "Select Teams"},
        {"MessagesSend", unsentMessage, "Send Messages"},
        {"ExtraTournamentTV", {}, "Tournament TV"},
        {"InternetPublish", {}, "Publish"},
        {"InternetEntries", {}, "Internet Entries"},
        {"TeamImportEntries", {}, "Import"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        const QString name = QString::fromLatin1(c.Action);
        QAction* action = Window->Action(name);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(DialogsOfAction(name).empty());
        EXPECT_TRUE(ActionDialogsProvided(Window->DialogFactory(), name));
        if (c.Select)
            c.Select();
        ASSERT_TRUE(action->isEnabled());
        const QStringList shown = ModalWindowsWhile([action] { action->trigger(); });
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.front().toStdString(), c.Caption) << shown.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(Window->Tournament().Active());
    }
    EXPECT_EQ(Dialogs.Messages, QStringList()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    for (const char* name : {"TeamDelete", "OfficialDelete", "MatchShowInDraw"}) {
        EXPECT_TRUE(DialogsOfAction(QString::fromLatin1(name)).empty()) << name;
        EXPECT_TRUE(Window->Action(QString::fromLatin1(name))->isEnabled()) << name;
    }
}

// "Find in Entry List" asks for the team in "Select Team"; a team with one stage entry goes straight to
// it on the roster, with no choice of entry lists in between; a team without entries is told so.
TEST_F(Pages, FindInRosterWithOneStageEntryGoesStraightToTheEntry) {
    const auto find = [this](const QString& name) {
        return ModalWindowsWhile([this] { Window->Action(QStringLiteral("TeamFindInEntryList"))->trigger(); },
                                 [&name](QWidget& window) {
                                     auto* select = dynamic_cast<editors::TfrmSelectTeam*>(&window);
                                     if (!select)
                                         return;
                                     EXPECT_EQ(select->windowTitle(), QStringLiteral("Select Team"));
                                     const auto items = select->lvTeams->findItems(name, Qt::MatchStartsWith, 0);
                                     EXPECT_EQ(items.size(), 1) << name.toStdString();
                                     if (items.size() != 1)
                                         return;
                                     select->lvTeams->setCurrentItem(items.front());
                                     QTest::mouseClick(select->btnOK, Qt::LeftButton);
                                 });
    };
    EXPECT_EQ(find(QStringLiteral("Falcons")), QStringList{QStringLiteral("Select Team")});
    EXPECT_EQ(Window->ActivePage(), 5);
    TRosterPage* roster = Window->RosterPage();
    EXPECT_EQ(roster->SelectedEvent(), Event(QStringLiteral("Girls U14")));
    ASSERT_EQ(roster->SelectedEntries().size(), 1u);
    EXPECT_EQ(roster->SelectedEntries().front()->Player1(), Team(QStringLiteral("Falcons")));
    EXPECT_TRUE(Dialogs.Messages.isEmpty());

    // A team without entries is told so.
    EXPECT_EQ(find(QStringLiteral("Hornets")), QStringList{QStringLiteral("Select Team")});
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

// Names with "&" show as typed on the tabs and menu items that carry them (a single "&" would be taken
// as the mark of an accelerator and hidden): the roster's stage tabs, the draw tabs, the fields of the
// court menus.
TEST_F(Pages, NamesWithAnAmpersandShowAsTypedOnTabsAndMenus) {
    TEvent* boys = Event(QStringLiteral("Boys U12"));
    TStage* main = boys->Stages().Get(0);
    main->SetName(QStringLiteral("Gold & Silver"));
    main->Save();
    TDraw* draw = boys->Draws().Get(0);
    draw->SetName(QStringLiteral("Cup & Plate"));
    draw->Save();
    TCourt* field = Window->Tournament().Courts().Items(0);
    field->SetName(QStringLiteral("Field & Track"));
    field->Save();
    Reopen();
    Window->show();
    Window->SetActivePage(5);
    Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    QApplication::processEvents();
    TRosterPage* roster = Window->RosterPage();
    ASSERT_GE(roster->EntryTabs()->count(), 1);
    EXPECT_EQ(test_support::ShownCaption(roster->EntryTabs()->tabText(0)), QStringLiteral("Gold & Silver - 4"));
    test_support::SaveScreenshot(*Window, QStringLiteral("roster-stage-with-ampersand"));

    Window->SetActivePage(6);
    QApplication::processEvents();
    TDrawsPage* draws = Window->DrawsPage();
    ASSERT_EQ(draws->DrawTabs()->count(), 1);
    EXPECT_EQ(test_support::ShownCaption(draws->DrawTabs()->tabText(0)), QStringLiteral("Cup & Plate"));

    for (const char* menuName : {"PopupCourts", "PopupCourtsFree"}) {
        SCOPED_TRACE(menuName);
        auto* menu = Window->findChild<QMenu*>(QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr);
        QStringList shown;
        for (QAction* a : menu->actions())
            shown << test_support::ShownCaption(a->text());
        EXPECT_TRUE(shown.contains(QStringLiteral("Field & Track"))) << shown.join(QLatin1Char(',')).toStdString();
    }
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
    Window->Tournament().Settings.Sport = 4;
    TMatch* semi = Window->Tournament().FilteredScheduledMatches.Get(0);
    Window->ShowMatch(semi);
    ASSERT_EQ(Window->MatchesPage()->SelectedMatch(), semi);
    QString seen;
    int pages = -1;
    const QStringList shown = ModalWindowsWhile([this] { Window->Action(QStringLiteral("MatchScoreSheet"))->trigger(); },
                                                [&](QWidget& window) {
                                                    seen = window.objectName();
                                                    if (auto* preview = qobject_cast<reports::TReportPreview*>(&window))
                                                        pages = preview->PageCount();
                                                });
    EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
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

// Typing into a page's search box as a user types: every key goes to the widget that has the keyboard.
// The box keeps it and every letter while the list follows, and Enter opens what the search found.
TEST_F(Pages, SearchBoxesKeepTheKeyboardAndEveryLetterAndEnterOpensWhatTheyFound) {
    // The final scheduled after the second semi-final: the scheduled list holds "Cobras - Dynamo Kids"
    // and then the final of "Ajax Juniors", so that "A" alone finds the semi-final and "Aj" the final.
    TTournament& t = Window->Tournament();
    TMatch* semi = t.FilteredScheduledMatches.Get(0);
    ASSERT_EQ(t.FilteredUnscheduledMatches.Count(), 1);
    TMatch* final = t.FilteredUnscheduledMatches.Get(0);
    final->SetPlayTime(test_support::PagesFixtureTime(4, 12));
    final->SetCourt(semi->Court());
    final->Save();
    t.ClassifyMatch(final);
    TMatchesPage* matches = Window->MatchesPage();
    ASSERT_EQ(matches->Model(0).RowOf(semi), 0);
    ASSERT_EQ(matches->Model(0).RowOf(final), 1);

    Window->resize(1280, 800);
    Window->show();
    // The window is made active again after each dialog, as the window system does.
    const auto activate = [this] {
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    };
    const auto typeInto = [&activate](QLineEdit* box, const QString& text) {
        activate();
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        for (const QChar c : text) {
            // Where the keyboard is now, as the window system delivers it.
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            ASSERT_EQ(QApplication::focusWidget(), box) << "after " << QString(c).toStdString();
        }
    };

    Window->SetActivePage(7);
    matches->Tabs()->setCurrentIndex(0);
    ASSERT_TRUE(matches->SearchBox()->isVisible());
    typeInto(matches->SearchBox(), QStringLiteral("Ajax"));
    EXPECT_EQ(matches->SearchBox()->text(), QStringLiteral("Ajax"));
    EXPECT_EQ(matches->MatchSearchText(), QStringLiteral("Ajax"));
    EXPECT_EQ(matches->SelectedMatch(), final);
    test_support::SaveScreenshot(*Window, QStringLiteral("matches-search-typed"));
    TMatch* opened = nullptr;
    EXPECT_TRUE(WhileModal<editors::TfrmMatchProperties>(
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
        [&](editors::TfrmMatchProperties& dialog) { opened = dialog.Match(); }));
    EXPECT_EQ(opened, final);
    activate();
    // "Previous" and "Next" move through the matches found and hand the keyboard back to the box.
    QTest::mouseClick(matches->SearchBar()->findChild<QPushButton*>(QStringLiteral("btnMatchSearchPrevious")),
                      Qt::LeftButton);
    EXPECT_EQ(matches->SelectedMatch(), final);  // only the final has "ajax"
    EXPECT_EQ(QApplication::focusWidget(), matches->SearchBox());
    matches->SearchBox()->clear();
    typeInto(matches->SearchBox(), QStringLiteral("dynamo"));
    EXPECT_EQ(matches->SelectedMatch(), semi);
    // The final's second side reads "Cobras or Dynamo Kids": the next match found; past it, nothing.
    const struct {
        const char* Button;
        TMatch* Selected;
    } steps[] = {{"btnMatchSearchNext", final}, {"btnMatchSearchNext", final}, {"btnMatchSearchPrevious", semi}};
    for (const auto& step : steps) {
        QTest::mouseClick(matches->SearchBar()->findChild<QPushButton*>(QLatin1String(step.Button)), Qt::LeftButton);
        EXPECT_EQ(matches->SelectedMatch(), step.Selected) << step.Button;
        EXPECT_EQ(QApplication::focusWidget(), matches->SearchBox()) << step.Button;
    }
    EXPECT_EQ(matches->SearchBox()->text(), QStringLiteral("dynamo"));

    // The team list's box: the first team whose name begins with the text; Enter opens it.
    Window->SetActivePage(2);
    TTeamsPage* teams = Window->TeamsPage();
    typeInto(teams->SearchBox(), QStringLiteral("Dyn"));
    EXPECT_EQ(teams->SearchBox()->text(), QStringLiteral("Dyn"));
    EXPECT_EQ(teams->SelectedRecord(), Team(QStringLiteral("Dynamo Kids")));
    test_support::SaveScreenshot(*Window, QStringLiteral("teams-search-typed"));
    TPlayer* team = nullptr;
    EXPECT_TRUE(WhileModal<editors::TfrmTeamProperties>(
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); },
        [&](editors::TfrmTeamProperties& dialog) { team = dialog.Team(); }));
    EXPECT_EQ(team, Team(QStringLiteral("Dynamo Kids")));
    EXPECT_EQ(Dialogs.Messages, QStringList()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
}

// A subject of 200 characters on the Messages page of a window of 1280 x 800: the label shows what
// its width holds and the whole subject in its tool tip; the window keeps its width and
// can still be made narrower.
TEST_F(Pages, ALongMessageSubjectIsCutToThePaneAndNeverWidensTheWindow) {
    QString subject;
    while (subject.size() < 200)
        subject += QStringLiteral("SEMI-FINAL MOVED TO THE MAIN FIELD, BRING BOTH SHIRTS; ");
    subject.truncate(200);
    TTournamentMessage* message = Window->Tournament().TournamentMessages().Add();
    message->SetPlayer(Team(QStringLiteral("Cobras")));
    message->SetSubject(subject);
    message->Email = QStringLiteral("coach.cobras@example.org");

    // Shown first, then sized: a window is first shown at most as large as the test's screen.
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->resize(1280, 800);
    QApplication::processEvents();
    ASSERT_EQ(Window->width(), 1280);
    Window->SetActivePage(8);
    TMessagesPage* page = Window->MessagesPage();
    const int row = page->Model().RowOf(message);
    ASSERT_GE(row, 0);
    ClickRow(page->List(), row);
    QTest::qWait(50);  // the layouts' requests are posted
    ASSERT_EQ(page->SelectedRecord(), message);
    TElidedLabel* label = page->SubjectLabel();
    EXPECT_EQ(label->text(), subject);
    EXPECT_EQ(label->toolTip(), subject);
    EXPECT_TRUE(label->IsElided());
    EXPECT_TRUE(label->ShownText().endsWith(QChar(0x2026))) << label->ShownText().toStdString();
    EXPECT_EQ(Window->width(), 1280);
    EXPECT_LE(Window->minimumSizeHint().width(), 1024);
    // The label ends inside the window.
    EXPECT_LE(label->mapTo(Window.get(), QPoint(label->width(), 0)).x(), Window->width());
    test_support::SaveScreenshot(*Window, QStringLiteral("messages-long-subject"));

    Window->resize(1024, 768);
    QApplication::processEvents();
    EXPECT_EQ(Window->width(), 1024);
    EXPECT_LE(label->mapTo(Window.get(), QPoint(label->width(), 0)).x(), Window->width());
    EXPECT_EQ(label->toolTip(), subject);
    // A short subject is shown whole.
    message->SetSubject(QStringLiteral("Kick-off at ten"));
    page->ShowTournamentMessage(message);
    EXPECT_FALSE(label->IsElided());
    EXPECT_EQ(label->ShownText(), QStringLiteral("Kick-off at ten"));
}

// Report > Matches > Field Schedule... opens with no day ticked: OK waits for one (a click on it and
// Enter do nothing), "All" and "None" and the days' own boxes enable and disable it, and OK with a
// ticked day shows the schedule's preview.
TEST_F(Pages, FieldScheduleOkWaitsForADayAndThenShowsTheSchedule) {
    QString preview;
    int pages = -1;
    EXPECT_TRUE(WhileModal<reports::TfrmCourtSchedule>(
        [this] { Window->Action(QStringLiteral("ReportCourtSchedule"))->trigger(); },
        [&](reports::TfrmCourtSchedule& dialog) {
            ASSERT_EQ(dialog.lvDay->count(), 2);
            EXPECT_TRUE(dialog.lvDay->CheckedRecords<TTournamentDay>().empty());
            ASSERT_NE(dialog.btnOK, nullptr);
            EXPECT_FALSE(dialog.btnOK->isEnabled());
            test_support::SaveScreenshot(dialog, QStringLiteral("field-schedule-no-day"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
            QTest::keyClick(&dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            auto* all = dialog.findChild<QPushButton*>(QStringLiteral("btnAll"));
            auto* none = dialog.findChild<QPushButton*>(QStringLiteral("btnNone"));
            ASSERT_TRUE(all && none);
            QTest::mouseClick(all, Qt::LeftButton);
            EXPECT_TRUE(dialog.btnOK->isEnabled());
            QTest::mouseClick(none, Qt::LeftButton);
            EXPECT_FALSE(dialog.btnOK->isEnabled());
            dialog.lvDay->item(0)->setCheckState(Qt::Checked);  // the first day, with both semi-finals
            EXPECT_TRUE(dialog.btnOK->isEnabled());
            test_support::SaveScreenshot(dialog, QStringLiteral("field-schedule-day-ticked"));
            const QStringList shown = ModalWindowsWhile(
                [&dialog] { QTest::mouseClick(dialog.btnOK, Qt::LeftButton); }, [&](QWidget& window) {
                    preview = window.objectName();
                    if (auto* p = qobject_cast<reports::TReportPreview*>(&window))
                        pages = p->PageCount();
                });
            EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
        }));
    EXPECT_EQ(preview, QStringLiteral("TQROrvanePreview"));
    EXPECT_EQ(pages, 2);  // the day's ten slots at six rounds a page
    EXPECT_EQ(Dialogs.Messages, QStringList()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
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

// The package, the manual page, the catalogue entry and the package's changelog, as the build wrote
// them, name the version the program's Overview, splash and About box show.
TEST_F(Pages, OneVersionIsNamedByThePackageTheManualPageTheCatalogueAndTheOverview) {
    const auto read = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    const auto captured = [](const QString& text, const char* pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(pattern)).match(text);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("(none)");
    };
    const QString desktop = QStringLiteral(BKW_DESKTOP_BUILD_DIR);
    const QString version = ProgramVersionText();
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(version).hasMatch()) << version.toStdString();
    const struct {
        const char* What;
        QString Text;
        const char* Pattern;
    } places[] = {
        {"package", read(QStringLiteral(BKW_PACKAGE_CONFIG)), "set\\(CPACK_PACKAGE_VERSION \"([^\"]+)\"\\)"},
        {"manual page", read(desktop + QStringLiteral("orvane.1")), "^\\.TH ORVANE 1 \"[^\"]*\" \"Marlenvik ([^\"]+)\""},
        {"catalogue entry", read(desktop + QStringLiteral(BKW_DESKTOP_ID ".metainfo.xml")), "<release version=\"([^\"]+)\""},
        {"changelog", read(desktop + QStringLiteral("changelog")), "^orvane \\(([^-)]+)-"},
        {"splash", SplashVersionText(), "^Version (\\S+)$"},
        {"About box", AboutVersionText(ProgramVersionRecord()), "^Version (\\d+\\.\\d+)\\.\\d+\\.\\d+ "},
    };
    for (const auto& place : places)
        EXPECT_EQ(captured(place.Text, place.Pattern), version) << place.What;
    // The Overview as it is shown: "Version" and the version in bold.
    Window->SetActivePage(1);
    TStartPageBrowser* page = Window->OverviewPage()->StartPage();
    EXPECT_EQ(captured(page->toPlainText(), "Version (\\S+)"), version);
    EXPECT_TRUE(page->toHtml().contains(QRegularExpression(QStringLiteral("font-weight:\\s*(bold|700)[^>]*>") +
                                                            QRegularExpression::escape(version) + QStringLiteral("<"))));
    test_support::SaveScreenshot(*page, QStringLiteral("overview-version"));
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
    // "events" opens the tournament properties on their Events page; an event renamed there is renamed
    // at once, on the roster's and the Draws page's lists and in the file, whatever the dialog's end.
    QStringList listed;
    const bool shown = WhileModal<editors::TfrmTournamentProperties>(
        [this] { Window->StartPageLink(QStringLiteral("events")); },
        [&](editors::TfrmTournamentProperties& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tournament Properties"));
            EXPECT_EQ(dialog.Pages->currentIndex(), editors::TfrmTournamentProperties::pgEvents);
            EXPECT_EQ(dialog.lblCaption->text(), QStringLiteral("Events"));
            QTreeWidgetItem* girls = nullptr;
            for (int i = 0; i < dialog.lvEvents->topLevelItemCount(); ++i) {
                listed << dialog.lvEvents->topLevelItem(i)->text(0);
                if (listed.back() == QLatin1String("Girls U14"))
                    girls = dialog.lvEvents->topLevelItem(i);
            }
            if (girls) {
                dialog.lvEvents->setCurrentItem(girls);
                EXPECT_TRUE(WhileModal<editors::TfrmEventProperties>(
                    [&] { emit dialog.lvEvents->itemDoubleClicked(girls, 0); },
                    [](editors::TfrmEventProperties& event) {
                        EXPECT_EQ(event.edtName->text(), QStringLiteral("Girls U14"));
                        event.edtName->setText(QStringLiteral("Girls U15"));
                        QTest::mouseClick(event.btnOK, Qt::LeftButton);
                    }));
            }
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Boys U12"), QStringLiteral("Girls U14")}));
    TEvent* renamed = Event(QStringLiteral("Girls U15"));
    ASSERT_NE(renamed, nullptr);
    const auto listedName = [renamed](const TEventListModel& model) {
        return model.index(model.RowOf(renamed), 0).data().toString();
    };
    EXPECT_EQ(listedName(Window->RosterPage()->EventModel()), QStringLiteral("Girls U15"));
    EXPECT_EQ(listedName(Window->DrawsPage()->EventModel()), QStringLiteral("Girls U15"));
    Reopen();
    EXPECT_NE(Event(QStringLiteral("Girls U15")), nullptr);
    EXPECT_EQ(Event(QStringLiteral("Girls U14")), nullptr);
}

// The start page as its viewer lays it out: every picture it names is asked for, and every one is
// delivered, the system archive's pictures named with the backslash the archive uses (which the
// document asks for percent-encoded) as much as the drawn ones.
class TRecordingStartPage : public TStartPageBrowser {
public:
    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant picture = TStartPageBrowser::loadResource(type, name);
        if (type == QTextDocument::ImageResource)
            Asked[QUrl::fromPercentEncoding(name.toEncoded())] = !picture.value<QImage>().isNull();
        return picture;
    }
    std::map<QString, bool> Asked;
};

TEST(StartPage, EveryPictureThePageNamesIsShown) {
    struct TCase {
        bool Open;
        const char* Picture;
        std::vector<const char*> Pictures;
    };
    const TCase cases[] = {
        {false, "start-page-closed",
         {"images\\logo.bmp", "images\\bkwfile_32.bmp", "images\\header_bg.bmp", "images\\leftcolumn_bg.bmp",
          "images\\leftcolumn_bottom_bg.bmp"}},
        {true, "start-page-open",
         {"images\\logo.bmp", "images\\header_bg.bmp", "images\\leftcolumn_bg.bmp", "stat:teams", "stat:matches",
          "stat:events", "stat:courts", "stat:days", "donut:matchesscheduled", "donut:matchescompleted"}},
    };
    const QString recent = QStringLiteral("/tmp/summer.bkw");
    for (const TCase& c : cases) {
        TRecordingStartPage page;
        page.Counts = [] { return TStartPageCounts{12, 30, 3, 4, 2, 20, 10}; };
        TStartPageView view;
        view.Open = c.Open;
        view.TournamentName = QStringLiteral("Summer Cup");
        view.Version = QStringLiteral("2024.1");
        view.Website = QStringLiteral("www.example.org");
        view.FileName = recent;
        view.RecentFiles = {{1, QStringLiteral("Summer Cup"), recent}};
        page.show();
        page.resize(1280, 800);
        page.ShowPage(BuildStartPageHtml(view));
        const QImage shown = page.grab().toImage();
        for (const char* picture : c.Pictures) {
            const auto asked = page.Asked.find(QString::fromLatin1(picture));
            QStringList all;
            for (const auto& [name, shown] : page.Asked)
                all << name;
            ASSERT_NE(asked, page.Asked.end()) << c.Picture << ": " << picture << " never asked for; asked: "
                                               << all.join(QStringLiteral(", ")).toStdString();
            EXPECT_TRUE(asked->second) << c.Picture << ": " << picture << " not delivered";
        }
        // The header band across the top: the page is not white there.
        int coloured = 0;
        for (int x = 0; x < 400; ++x)
            coloured += QColor(shown.pixel(x, 20)) != QColor(Qt::white);
        EXPECT_GT(coloured, 200) << c.Picture;
        // Once: below it the page is white, and the content starts under it.
        EXPECT_EQ(QColor(shown.pixel(1000, 700)), QColor(Qt::white)) << c.Picture;
        EXPECT_EQ(QColor(shown.pixel(1250, 20)), QColor(shown.pixel(1100, 20))) << c.Picture << ": the band reaches the right edge";
        EXPECT_GE(page.document()->rootFrame()->frameFormat().topMargin(), kStartPageTopPadding);
        test_support::SaveScreenshot(shown, QString::fromLatin1(c.Picture));
    }
}

// Every build of the start page asks for its pictures again: a picture is drawn anew only when what
// it shows changed.
TEST_F(Pages, TheStartPageRedrawsAPictureOnlyWhenItsFiguresChange) {
    TStartPageBrowser* page = Window->OverviewPage()->StartPage();
    auto picture = [page](const char* source) {
        return page->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(source))).value<QImage>();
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

// File > Properties opens the tournament properties on their first page: Cancel keeps the name, OK
// stores the typed one in the model, the window's caption, the start page and the file.
TEST_F(Pages, FilePropertiesStoresTheTypedNameWhereverTheNameShows) {
    Window->SetActivePage(1);
    const auto rename = [this](QPushButton* editors::TfrmTournamentProperties::*button) {
        EXPECT_TRUE(WhileModal<editors::TfrmTournamentProperties>(
            [this] { Window->Action(QStringLiteral("FileProperties"))->trigger(); },
            [button](editors::TfrmTournamentProperties& dialog) {
                EXPECT_EQ(dialog.objectName(), QStringLiteral("TfrmTournamentProperties"));
                EXPECT_FALSE(dialog.Reduced());
                EXPECT_EQ(dialog.Pages->currentIndex(), editors::TfrmTournamentProperties::pgInfo);
                EXPECT_EQ(dialog.edtName->text(), QStringLiteral("Summer Cup"));
                dialog.edtName->setText(QStringLiteral("Winter Cup"));
                QTest::mouseClick(dialog.*button, Qt::LeftButton);
                EXPECT_FALSE(dialog.isVisible());
            }));
    };
    const auto named = [this](const QString& name) {
        EXPECT_EQ(Window->Tournament().TournamentInformation->TournamentName(), name);
        EXPECT_TRUE(Window->windowTitle().endsWith(QStringLiteral(" - ") + name)) << Window->windowTitle().toStdString();
        EXPECT_TRUE(Window->StartPage()->toHtml().contains(name));
    };
    rename(&editors::TfrmTournamentProperties::btnCancel);
    named(QStringLiteral("Summer Cup"));
    rename(&editors::TfrmTournamentProperties::btnOK);
    named(QStringLiteral("Winter Cup"));
    EXPECT_FALSE(Window->StartPage()->toHtml().contains(QStringLiteral("Summer Cup")));
    Reopen();
    named(QStringLiteral("Winter Cup"));
    EXPECT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
}

// Ctrl+Alt+Shift+% opens the reduced tournament properties, which store what was typed in the file and
// reload nothing: the model has the new name when the file is read next.
TEST_F(Pages, TheReducedTournamentPropertiesStoreInTheFileAndReloadNothing) {
    bool shown = false;
    EXPECT_TRUE(WhileModal<editors::TfrmTournamentProperties>(
        [this] {
            QKeyEvent reduced(QEvent::KeyPress, Qt::Key_Percent, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
            QApplication::sendEvent(Window.get(), &reduced);
        },
        [&shown](editors::TfrmTournamentProperties& dialog) {
            shown = true;
            EXPECT_EQ(dialog.objectName(), QStringLiteral("TfrmTournamentPropertiesV2"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tournament Properties"));
            EXPECT_TRUE(dialog.Reduced());
            EXPECT_EQ(dialog.edtBanner, nullptr);
            EXPECT_EQ(dialog.edtName->text(), QStringLiteral("Summer Cup"));
            dialog.edtName->setText(QStringLiteral("Winter Cup"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
        }));
    ASSERT_TRUE(shown);
    EXPECT_EQ(Window->Tournament().TournamentInformation->TournamentName(), QStringLiteral("Summer Cup"));
    Reopen();
    EXPECT_EQ(Window->Tournament().TournamentInformation->TournamentName(), QStringLiteral("Winter Cup"));
}

// Draw > Fixtures... opens the fixture manager: a template added there through its editor is in the
// manager's list, the model and the file.
TEST_F(Pages, AFixtureTemplateAddedInTheFixturesReachesTheFile) {
    ASSERT_EQ(Window->Tournament().FixtureTemplates().Count(), 0);
    QStringList templates, tabs;
    EXPECT_TRUE(WhileModal<editors::TfrmFixtures>(
        [this] { Window->Action(QStringLiteral("DrawFixtures"))->trigger(); },
        [&](editors::TfrmFixtures& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fixtures"));
            for (int i = 0; i < dialog.Pages->count(); ++i)
                tabs << dialog.Pages->tabText(i);
            // No round robin to apply a fixture to: the draw of the file is an elimination.
            EXPECT_EQ(dialog.lvDraw->topLevelItemCount(), 0);
            EXPECT_TRUE(WhileModal<editors::TfrmFixtureTemplateProperties>(
                [&dialog] { dialog.AddTemplate(); },
                [](editors::TfrmFixtureTemplateProperties& editor) {
                    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Fixture Template"));
                    EXPECT_EQ(editor.edtName->text(), QStringLiteral("New"));
                    editor.edtName->setText(QStringLiteral("Weekend League"));
                    editor.udDrawSize->setValue(4);
                    editor.udStages->setValue(1);
                    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
                    EXPECT_FALSE(editor.isVisible());
                }));
            for (int i = 0; i < dialog.lvFixtureTemplates->topLevelItemCount(); ++i)
                templates << dialog.lvFixtureTemplates->topLevelItem(i)->text(0);
            dialog.accept();
        }));
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Fixtures"), QStringLiteral("Draws")}));
    EXPECT_EQ(templates, QStringList{QStringLiteral("Weekend League")});
    ASSERT_EQ(Window->Tournament().FixtureTemplates().Count(), 1);
    Reopen();
    ASSERT_EQ(Window->Tournament().FixtureTemplates().Count(), 1);
    TFixtureTemplate* stored = Window->Tournament().FixtureTemplates().Items(0);
    EXPECT_EQ(stored->Name(), QStringLiteral("Weekend League"));
    EXPECT_EQ(stored->DrawSize(), 4);
    EXPECT_EQ(stored->Stages(), 1);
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
        if (c.Kind == K::Report) {
            EXPECT_NE(Window->Action(print.ReportAction), nullptr) << where.toStdString();
        }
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

// The column of a list whose caption is that.
int ColumnOf(const TOrvaneListview& list, const QString& caption) {
    for (int c = 0; c < list.model()->columnCount(); ++c)
        if (list.model()->headerData(c, Qt::Horizontal).toString() == caption)
            return c;
    return -1;
}

// At 1280 x 800 the lists read whole: the Finished list's five-set score, the roster's "No." caption;
// and after play the Field Usage counts the finished match as a used field.
TEST_F(Pages, AtTheDefaultSizeScoresCaptionsAndUsedFieldsShow) {
    TMatch* played = Event(QStringLiteral("Boys U12"))->Draws().Get(0)->MatchByPlanning(2001);
    const int points[5][2] = {{25, 20}, {23, 25}, {25, 18}, {22, 25}, {15, 13}};
    for (int set = 0; set < 5; ++set)
        for (int side = 0; side < 2; ++side)
            played->SetScores(set + 1, side + 1, points[set][side]);
    played->Save();
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    // Sized once shown: the first showing keeps a window within the screen.
    Window->resize(1280, 800);
    const auto margins = [](const QWidget& w) { return 2 * (w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1); };

    Window->SetActivePage(7);
    Window->MatchesPage()->Tabs()->setCurrentIndex(2);
    Window->MatchesPage()->DoUpdateMatchList(&Window->Tournament().FinishedMatches);
    QApplication::processEvents();
    TOrvaneListview* finished = Window->MatchesPage()->List(2);
    const int score = ColumnOf(*finished, QStringLiteral("Score"));
    ASSERT_GE(score, 0);
    ASSERT_GT(finished->model()->rowCount(), 0);
    QFont bold = finished->font();
    bold.setBold(true);
    for (int row = 0; row < finished->model()->rowCount(); ++row) {
        const QString text = finished->model()->index(row, score).data().toString();
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(text) + margins(*finished), finished->header()->sectionSize(score))
            << text.toStdString();
    }
    EXPECT_LE(QFontMetrics(finished->font()).horizontalAdvance(QStringLiteral("25-20 23-25 25-18 22-25 15-13")) +
                  margins(*finished),
              finished->header()->sectionSize(score));
    test_support::SaveScreenshot(*Window, QStringLiteral("matches-finished-1280x800"));

    Window->SetActivePage(5);
    Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    QApplication::processEvents();
    TOrvaneListview* entries = Window->RosterPage()->CurrentEntryListview();
    ASSERT_NE(entries, nullptr);
    const int number = ColumnOf(*entries, QStringLiteral("No."));
    ASSERT_GE(number, 0);
    const int headerMargin = entries->header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entries->header());
    EXPECT_LE(entries->header()->fontMetrics().horizontalAdvance(QStringLiteral("No.")) + 2 * headerMargin,
              entries->header()->sectionSize(number));
    test_support::SaveScreenshot(*Window, QStringLiteral("roster-entries-1280x800"));

    Window->SetActivePage(1);
    Window->OverviewTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    TCourtUsage* usage = Window->OverviewPage()->CourtUsage();
    // One match finished at ten, one still to play at eleven: two fields used.
    EXPECT_EQ(usage->UsedCourts, 2);
    usage->grab();
    EXPECT_TRUE(usage->Cells(0, 0)->Items(0)->Text.contains(QStringLiteral("Used: 2")))
        << usage->Cells(0, 0)->Items(0)->Text.toStdString();
    for (int r = 1; r < usage->Rows(); ++r) {
        const TOrvaneGridCellItem* label = usage->Cells(0, r)->Items(0);
        EXPECT_LE(QFontMetrics(usage->ItemFont(*label)).horizontalAdvance(label->Text) + 3, usage->ColWidth(0))
            << label->Text.toStdString();
    }
    test_support::SaveScreenshot(*Window, QStringLiteral("overview-field-usage-1280x800"));
}

TEST_F(Pages, EveryPageGetsAPicture) {
    Window->show();
    const char* const names[] = {"", "overview", "teams", "players", "officials", "roster", "draws", "matches", "messages"};
    Window->SelectEvent(Event(QStringLiteral("Boys U12")));
    for (int page = 1; page <= 8; ++page) {
        Window->SetActivePage(page);
        QApplication::processEvents();
        test_support::SaveScreenshot(*Window, QStringLiteral("page-%1-%2").arg(page).arg(QLatin1String(names[page])));
    }
    Window->SetActivePage(1);
    for (int tab = 1; tab < 4; ++tab) {
        Window->OverviewTabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        test_support::SaveScreenshot(*Window, QStringLiteral("page-1-overview-tab%1").arg(tab));
    }
    // The statistics tab counts per event, with a total.
    EXPECT_EQ(Window->OverviewPage()->Statistics()->model()->rowCount(), 3);
    Window->SetActivePage(5);
    Window->RosterPage()->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    test_support::SaveScreenshot(*Window, QStringLiteral("page-5-roster-draws"));
    // The start page without a tournament, with the recent file.
    Window->CloseTournament();
    QApplication::processEvents();
    EXPECT_TRUE(Window->StartPage()->toHtml().contains(QStringLiteral("openlast1")));
    test_support::SaveScreenshot(*Window, QStringLiteral("page-1-overview-closed"));
}

}  // namespace
