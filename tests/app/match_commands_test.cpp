// The match and court commands of the main window on a real tournament file: a match, a round and
// a day planned through their dialogs, a match put on a court, the day numbered, and all of it found
// again after the file is closed and opened.
#include "app/main/main_window.h"
#include "app/pages/draws_page.h"
#include "views/draw/orvane_draw.h"
#include "app/main/match_commands.h"
#include "app/pages/matches_page.h"
#include "app/pages/page_list.h"
#include "lists/match_list_model.h"
#include "app_fakes.h"
#include "database/data_module.h"
#include "database/settings_store.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "planning/court_overview_layout.h"
#include "planning/plan_settings.h"
#include "planning/ui/court_overview.h"
#include "planning/ui/match_numbers_dialog.h"
#include "planning/ui/plan_grid.h"
#include "planning/ui/plan_match_dialog.h"
#include "planning/ui/plan_round_dialog.h"
#include "shell/tournament_file_store.h"
#include "test_support/modal_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QFontMetrics>
#include <QTest>

using namespace orvane;
using test_support::ModalWindowsWhile;
using test_support::WhileModal;

namespace {

class MatchCommands : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        MakeWindow();
        Dialogs.ChosenFile = File(QStringLiteral("Planning.bkw"));
        Trigger("FileNew");
        ASSERT_TRUE(T().Active());
        Commands = Window->findChild<TMatchCommands*>();
        ASSERT_NE(Commands, nullptr);
        Build();
    }
    // Two days of four slots from 09:00 at the main location with two fields, and an event with an
    // elimination draw of four teams.
    void Build() {
        Tdm& dm = *Files.DataModule();
        TTournament& t = T();
        TLocation* main = t.Locations().Items(0);
        for (int c = 1; c <= 2; ++c) {
            TCourt* court = t.Courts().Add();
            court->SetName(QStringLiteral("Field %1").arg(c));
            court->SetLocation(main);
            court->Save();
        }
        t.TournamentDays().SetNrOfTimesPerDay(4);
        dm.Settings().SetInt("NrOfTimesPerDay", 4);
        for (int d = 0; d < 2; ++d) {
            TTournamentDay* day = t.TournamentDays().Add();
            day->SetDate(TDateTime::FromDate(2025, 6, 7 + d));
            day->Save();
            for (int s = 0; s < 4; ++s) {
                TTournamentTime* slot = day->TournamentTimes().GetItem(s);
                slot->SetTime(TDateTime((9.0 + s) / 24.0));
                slot->SetLocationCapacity(main, 2);
            }
        }
        dm.SaveTournamentTimes();
        TEvent* event = t.Events().Add();
        event->SetName(QStringLiteral("Boys U12"));
        event->Save();
        TStage* stage = t.Stages().Add();
        stage->SetName(QStringLiteral("Main Draw"));
        stage->SetEvent(event);
        stage->Save();
        Draw = t.Draws().Add();
        Draw->SetEvent(event);
        Draw->SetStage(stage);
        Draw->SetName(QStringLiteral("Boys U12"));
        Draw->SetDrawType(1);
        Draw->SetDrawSize(4);
        Draw->Save();
        dm.CreateDraw(Draw);
        dm.LoadDraw(Draw);
        int line = 0;
        for (TMatch* m : Draw->Matches())
            if (m->Planning() / 1000 == 3) {
                TPlayer* team = t.Teams().Add();
                team->SetPlayerType(2);
                team->SetName(QStringLiteral("Team %1").arg(++line));
                team->Save();
                TEntry* entry = t.Entries().Add();
                entry->SetEvent(event);
                entry->SetPlayer1(team);
                entry->Save();
                m->SetEntry(entry);
                m->Save();
            }
        t.ClassifyAllMatches();
    }
    TMatch* Node(int planning) { return Draw->MatchByPlanning(planning); }
    void Reopen() {
        Trigger("FileClose");
        Trigger("FileOpenLast1");
        ASSERT_TRUE(T().Active());
        Draw = T().Draws().Items(0);
    }

    TMatchCommands* Commands = nullptr;
    TDraw* Draw = nullptr;
};

// The schedule commands follow the selection of the current draw view; "Clear Round Schedule" clears
// the round's times except those of matches with a result.
TEST_F(MatchCommands, TheScheduleCommandsFollowTheSelectionAndClearRoundScheduleKeepsResults) {
    Reopen();  // the file loads the draw with its views
    Window->SetActivePage(6);
    Window->SelectEvent(Draw->Event());
    auto* view = qobject_cast<TOrvaneDraw*>(Window->DrawsPage()->CurrentDrawView());
    ASSERT_NE(view, nullptr);
    // The views (and the printed draws, which paint them) draw the "Flag" column from the flags.
    ASSERT_NE(view->Images(), nullptr);
    EXPECT_GT(view->Images()->Count(), 200);
    const auto enabled = [this](const char* action) { return Window->Action(QString::fromLatin1(action))->isEnabled(); };
    view->SelectMatch(Node(3001));  // a first-round line: nothing to schedule
    for (const char* a : {"DrawSchedule", "DrawScheduleRound", "DrawClearRoundSchedule", "DrawScheduleRoundRobin"})
        EXPECT_FALSE(enabled(a)) << a << " on a first-round line";
    view->SelectMatch(Node(2001));
    for (const char* a : {"DrawSchedule", "DrawScheduleRound", "DrawClearRoundSchedule"})
        EXPECT_TRUE(enabled(a)) << a << " on a match";
    EXPECT_FALSE(enabled("DrawScheduleRoundRobin")) << "an elimination draw";

    const TDateTime time(TDateTime::FromDate(2025, 6, 7).Value + 10.0 / 24.0);
    for (int planning : {2001, 2002}) {
        Node(planning)->SetPlayTime(time);
        Node(planning)->Save();
    }
    Node(2002)->SetWinner(1);
    Dialogs.Answer = false;
    Trigger("DrawClearRoundSchedule");
    EXPECT_EQ(Dialogs.Questions.value(0), QStringLiteral("Are you sure you want to clear the schedule for this round?"));
    EXPECT_FALSE(Node(2001)->PlayTime().IsZero()) << "No keeps the times";
    Dialogs.Answer = true;
    Trigger("DrawClearRoundSchedule");
    EXPECT_TRUE(Node(2001)->PlayTime().IsZero());
    EXPECT_FALSE(Node(2002)->PlayTime().IsZero()) << "a match with a result keeps its time";

    Trigger("FileClose");
    EXPECT_FALSE(enabled("DrawScheduleRoundRobin")) << "no file";
}

TEST_F(MatchCommands, APlannedRoundAMatchOnCourtAndTheNumbersSurviveReopening) {
    // The round: from the first slot, the two semi-finals side by side on the two fields.
    EXPECT_TRUE(WhileModal<TfrmPlanRound>([this] { Commands->PlanRound(Node(2001), false); },
                                          [](TfrmPlanRound& dialog) { QTest::mouseClick(dialog.Button1, Qt::LeftButton); }));
    const TDateTime first(TDateTime::FromDate(2025, 6, 7).Value + 9.0 / 24);
    EXPECT_EQ(Node(2001)->PlayTime().Value, first.Value);
    EXPECT_EQ(Node(2002)->PlayTime().Value, first.Value);
    EXPECT_NE(Node(2001)->Court(), Node(2002)->Court());
    EXPECT_EQ(T().ScheduledMatches.Count(), 2);

    // The final through the plan-a-match dialog on the second day at 11:00 (the model's request).
    EXPECT_TRUE(WhileModal<TfrmPlan>([this] { Node(1001)->Plan(); }, [](TfrmPlan& dialog) {
        dialog.resize(900, 560);
        QApplication::processEvents();
        QTest::mouseClick(dialog.PlanGrid1->viewport(), Qt::LeftButton, {}, dialog.PlanGrid1->CellRect(3, 2).center());
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    }));
    EXPECT_TRUE(Dialogs.Questions.isEmpty()) << "both semi-finals can still send a team";
    EXPECT_EQ(Node(1001)->PlayTime().Value, TDateTime::FromDate(2025, 6, 8).Value + 11.0 / 24);

    // A semi-final on the second field, then moved to the first: the second is free again.
    TCourt* one = T().Courts().Items(0);
    TCourt* two = T().Courts().Items(1);
    Commands->LoadCourts();
    ASSERT_EQ(Commands->PopupCourts->actions().size(), 2);
    Commands->AssignMatchToCourt(Node(2001), two);
    EXPECT_EQ(two->Match(), Node(2001));
    Commands->AssignMatchToCourt(Node(2001), one);
    EXPECT_EQ(one->Match(), Node(2001));
    EXPECT_EQ(two->Match(), nullptr);
    EXPECT_TRUE(Dialogs.Questions.isEmpty()) << "a free field asks nothing";
    // A field that holds another match asks first; No leaves both as they are.
    Dialogs.Answer = false;
    Commands->AssignMatchToCourt(Node(2002), one);
    EXPECT_EQ(one->Match(), Node(2001));
    EXPECT_EQ(Dialogs.Questions.last(), QStringLiteral("This field already has a match. Are you sure you want to continue?"));
    Commands->AssignMatchToCourt(Node(2002), nullptr);
    EXPECT_EQ(Dialogs.Messages.last(), QStringLiteral("error:non existing court"));
    QString hint;
    Window->MatchesPage()->CourtOverview()->OnGetHintText(one, hint);
    EXPECT_EQ(hint, QStringLiteral("Boys U12 - %1\n").arg(Node(2001)->RoundName()) + Node(2001)->Team1(false, false, true) +
                        QStringLiteral(" - ") + Node(2001)->Team2(false, false, true));

    // The first day numbered from 10.
    EXPECT_TRUE(WhileModal<TfrmMatchNumbers>([this] { Commands->MatchNumbers(); }, [](TfrmMatchNumbers& dialog) {
        dialog.lvDay->setCurrentRow(0);
        dialog.udStartValue->setValue(10);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    }));
    const int numbers[] = {Node(2001)->MatchNr(), Node(2002)->MatchNr()};
    EXPECT_EQ(std::min(numbers[0], numbers[1]), 10);
    EXPECT_EQ(std::max(numbers[0], numbers[1]), 11);
    Window->MatchesPage()->resize(900, 500);
    Window->MatchesPage()->show();
    const QImage page = Window->MatchesPage()->grab().toImage();
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    EXPECT_TRUE(page.save(QStringLiteral(BKW_SCREENSHOT_DIR "matches_page_court_overview.png")));

    const QString final = Node(1001)->PlayTime().ToQDateTime().toString(Qt::ISODate);
    Reopen();
    EXPECT_EQ(Node(2001)->PlayTime().Value, first.Value);
    EXPECT_EQ(Node(2002)->PlayTime().Value, first.Value);
    EXPECT_EQ(Node(1001)->PlayTime().ToQDateTime().toString(Qt::ISODate), final);
    EXPECT_NE(Node(2001)->Court(), nullptr);
    EXPECT_EQ(T().Courts().Items(0)->Match(), Node(2001));
    EXPECT_EQ(Node(2001)->MatchNr(), numbers[0]);
    EXPECT_EQ(Node(2002)->FixtureMatchNr(), numbers[1]);
    EXPECT_EQ(Commands->Settings().GetInt(plan_setting::RestTime, -1), 60) << "the dialogs' settings are in the file";
}

}  // namespace

namespace {

TEST_F(MatchCommands, AMatchThatCannotBePlayedYetIsPlannedOnlyAfterYes) {
    Node(3004)->SetEntry(nullptr);
    Dialogs.Answer = false;
    EXPECT_EQ(ModalWindowsWhile([this] { Node(2002)->Plan(); }), QStringList());
    EXPECT_EQ(Dialogs.Questions,
              QStringList({QStringLiteral("Not enough teams are available for this match.\r\nDo you want to schedule this match anyway?")}));
    Dialogs.Answer = true;
    EXPECT_TRUE(WhileModal<TfrmPlan>([this] { Node(2002)->Plan(); }, [](TfrmPlan&) {}));
    // The draw view's "Schedule..." follows the view's selection: with no match selected it is off.
    EXPECT_FALSE(Window->Action(QStringLiteral("DrawSchedule"))->isEnabled());
    EXPECT_TRUE(Window->Action(QStringLiteral("MatchToCourt"))->isEnabled());
}

}  // namespace

namespace {

// The court overview of the Matches page at 1280 x 800: a field in play differs from a free one by
// its whole tile's colour, every caption stays inside its tile (the tiles stand side by side), and
// the mouse resting on a field in play shows its balloon with the match.
TEST_F(MatchCommands, TheCourtOverviewShowsAFieldInPlayFitsItsCaptionsAndHintsOnHover) {
    TLocation* main = T().Locations().Items(0);
    for (const char* name : {"Court 3", "Court 4", "Court 10", "Centre Court", "Championship Court"}) {
        TCourt* court = T().Courts().Add();
        court->SetName(QString::fromLatin1(name));
        court->SetLocation(main);
        court->Save();
    }
    TCourt* busy = T().Courts().Items(0);
    TMatch* semi = Node(2001);
    semi->SetPlayTime(TDateTime(TDateTime::FromDate(2025, 6, 7).Value + 9.0 / 24));
    semi->Save();
    Commands->AssignMatchToCourt(semi, busy);
    ASSERT_EQ(busy->Match(), semi);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    // Sized once shown: the first showing keeps a window within the screen.
    Window->resize(1280, 800);
    Window->SetActivePage(7);
    QApplication::processEvents();
    TCourtOverview* overview = Window->MatchesPage()->CourtOverview();
    ASSERT_TRUE(overview->isVisible());
    const QImage strip = overview->grab().toImage();
    const auto tileOf = [](const TCourt* c) {
        return QRect(QPoint(c->ItemRect.Left, c->ItemRect.Top), QPoint(c->ItemRect.Right - 1, c->ItemRect.Bottom - 1));
    };
    // The mean red and green of a tile.
    const auto colourOf = [&strip](const QRect& tile) {
        double red = 0, green = 0;
        for (int y = tile.top(); y <= tile.bottom(); ++y)
            for (int x = tile.left(); x <= tile.right(); ++x) {
                red += QColor(strip.pixel(x, y)).red();
                green += QColor(strip.pixel(x, y)).green();
            }
        return std::pair<double, double>(red / tile.width() / tile.height(), green / tile.width() / tile.height());
    };
    std::vector<QRect> captions;
    int index = 0;
    for (TCourt* c : T().Courts()) {
        const QRect tile = tileOf(c);
        const auto [red, green] = colourOf(tile);
        if (c == busy)
            EXPECT_GT(red, green + 40) << "a field in play is tinted";
        else
            EXPECT_GT(green, red + 20) << c->Name().toStdString() << " is free";
        const QRect inside = CourtLabelRect(tile);
        const QFont font = CourtLabelFont(overview->font(), CourtTileLabel(c, index), inside);
        const QString label = CourtLabelText(font, CourtTileLabel(c, index++), inside);
        const QRect caption = QFontMetrics(font).boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, label);
        EXPECT_TRUE(inside.contains(caption)) << label.toStdString() << " in " << caption.width() << " of " << inside.width();
        for (const QRect& other : captions)
            EXPECT_FALSE(other.intersects(caption)) << label.toStdString();
        captions.push_back(caption);
    }
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    EXPECT_TRUE(strip.scaled(strip.size() * 3).save(QStringLiteral(BKW_SCREENSHOT_DIR "court_overview_tiles.png")));

    // The mouse on the field in play: the balloon with the match; on a free field none.
    QTest::mouseMove(overview, tileOf(busy).center());
    QApplication::processEvents();
    TCourtHintWindow* balloon = overview->HintWindow();
    ASSERT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->S1, semi->Draw()->Event()->FullName());
    EXPECT_EQ(balloon->S2, semi->Team1(false, false, true) + QStringLiteral(" - ") + semi->Team2(false, false, true));
    EXPECT_TRUE(balloon->S3.startsWith(QStringLiteral("Start: "))) << balloon->S3.toStdString();
    EXPECT_TRUE(Window->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "matches_page_1280x800.png")));
    EXPECT_TRUE(balloon->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "court_overview_balloon.png")));
    QTest::mouseMove(overview, tileOf(T().Courts().Items(1)).center());
    QApplication::processEvents();
    EXPECT_FALSE(balloon->isVisible());
}

}  // namespace

namespace {

// A match goes onto a field through "Match to Court" of the Match tool bar: it starts then, and the
// balloon over the field tells that start and the minutes since, also after the match moves to another
// field through the court menu and after the file is closed and opened again.
TEST_F(MatchCommands, AMatchPutOnAFieldStartsThenAndItsBalloonCountsTheMinutesSince) {
    TDateTime now(TDateTime::FromDate(2025, 6, 7).Value + (9.0 * 60 + 5) / 1440);
    T().FClock = [&now] { return now; };
    TCourt* one = T().Courts().Items(0);
    TCourt* two = T().Courts().Items(1);
    TMatch* semi = Node(2001);
    semi->SetPlayTime(TDateTime(TDateTime::FromDate(2025, 6, 7).Value + 9.0 / 24));
    semi->SetCourt(one);
    semi->Save();
    TMatchesPage* page = Window->MatchesPage();
    page->UpdateAllLists();
    Commands->LoadCourts();
    const auto select = [page](TMatch* m) {
        const int row = page->Model(0).RowOf(m);
        ASSERT_GE(row, 0) << "the match is in the scheduled list";
        SelectOnlyRow(*page->List(0), row);
    };
    select(semi);
    Trigger("MatchToCourt");
    ASSERT_EQ(one->Match(), semi) << "a planned field: the match goes onto it at once";
    EXPECT_EQ(semi->StartTime().Value, now.Value);

    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->resize(1280, 800);
    Window->SetActivePage(7);
    QApplication::processEvents();
    TCourtOverview* overview = page->CourtOverview();
    TCourtHintWindow* balloon = overview->HintWindow();
    const auto hover = [overview](const TCourt* c) {
        // Off the tiles first, so that the balloon is asked for anew.
        QTest::mouseMove(overview, QPoint(overview->width() - 2, overview->height() - 2));
        QApplication::processEvents();
        QTest::mouseMove(overview, QRect(QPoint(c->ItemRect.Left, c->ItemRect.Top),
                                         QPoint(c->ItemRect.Right - 1, c->ItemRect.Bottom - 1))
                                       .center());
        QApplication::processEvents();
    };
    const TDateTime start = now;
    const QString startLine = QStringLiteral("Start: ") + TimeDisplayText(start);
    ASSERT_FALSE(TimeDisplayText(start).isEmpty());
    struct TMinute {
        double After;  // minutes since the start
        const char* Minutes;
    };
    for (const TMinute& m : {TMinute{0, "(0 minutes)"}, TMinute{25, "(25 minutes)"}, TMinute{90.5, "(90 minutes)"}}) {
        now = TDateTime(start.Value + m.After / 1440);
        hover(one);
        ASSERT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->S3, startLine + QLatin1Char(' ') + QString::fromLatin1(m.Minutes)) << m.After;
    }
    EXPECT_TRUE(balloon->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "court_overview_balloon_started.png")));

    // Moved to the second field through the court menu: still the same start.
    select(semi);
    QAction* toTwo = nullptr;
    for (QAction* a : Commands->PopupCourts->actions())
        if (a->text() == two->Name())
            toTwo = a;
    ASSERT_NE(toTwo, nullptr);
    toTwo->trigger();
    ASSERT_EQ(two->Match(), semi);
    EXPECT_EQ(one->Match(), nullptr);
    EXPECT_EQ(semi->StartTime().Value, start.Value) << "a move between fields is no new start";
    hover(two);
    ASSERT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->S3, startLine + QStringLiteral(" (90 minutes)"));

    // Freed and put on again: a new start.
    Commands->FreeCourt(two, false);
    select(semi);
    toTwo->trigger();
    EXPECT_EQ(semi->StartTime().Value, now.Value);

    const double stored = semi->StartTime().Value;
    Window->hide();
    Reopen();
    T().FClock = [&now] { return now; };
    EXPECT_NEAR(Node(2001)->StartTime().Value, stored, 1.0 / 86400000) << "the start is in the file";
    EXPECT_EQ(CourtHintTexts(T().Courts().Items(1), now).S3,
              QStringLiteral("Start: ") + TimeDisplayText(Node(2001)->StartTime()) + QStringLiteral(" (0 minutes)"));
}

}  // namespace
