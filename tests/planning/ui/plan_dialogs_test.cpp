// The planning dialogs offscreen: what Cancel puts back, what OK writes, the hint lines, and a picture
// of each dialog under pictures/planning.
#include "plan_dialog_fixture.h"
#include "planning_ui_fixture.h"
#include "planning/ui/court_overview.h"
#include "planning/ui/court_usage.h"
#include "planning/ui/generate_schedule_dialog.h"
#include "planning/ui/match_numbers_dialog.h"
#include "planning/ui/plan_dialog_controls.h"
#include "planning/ui/plan_grid.h"
#include "planning/ui/plan_match_dialog.h"
#include "planning/ui/plan_round_dialog.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "controls/item_records.h"
#include "model/reference/date_display.h"
#include "planning/round_planner.h"
#include "planning/schedule_rows.h"
#include "schedule_invariants.h"
#include "schedule_per_day_driver.h"
#include "test_support/shown_caption.h"
#include "test_support/modal_windows.h"
#include "test_support/scripted_messages.h"
#include "test_support/memory_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <set>
#include <tuple>

namespace orvane {
namespace {

class PlanDialogs : public PlanDialogFixture {
protected:
    PlanDialogs() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 8);
        AddCourts(2);
        Event = AddEvent(QStringLiteral("MS"));
        Draw = AddNamedElimination(Event, 8);
    }

    // The plan-a-match dialog on the match, shown so that its grid lays out.
    std::unique_ptr<TfrmPlan> OpenPlan(TMatch* m) {
        auto dialog = std::make_unique<TfrmPlan>(T, Settings, nullptr, Said.Sink);
        dialog->SetMatch(m);
        dialog->resize(900, 560);
        dialog->show();
        return dialog;
    }
    // The round planner started on the draw's first round.
    void StartFirstRound(TfrmPlanRound& d) {
        d.LoadSettings();
        d.SetPlanType(0);
        d.SetMatch(Node(Draw, 3001));
        d.SetMatchList(FirstRound(Draw, 8));
        d.Start();
    }
    void SelectCell(TfrmPlan& d, int col, int row) {
        QTest::mouseClick(d.PlanGrid1->viewport(), Qt::LeftButton, {}, d.PlanGrid1->CellRect(col, row).center());
    }
    static QStringList Lines(const QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text() + (list->item(i)->data(Qt::UserRole).toBool() ? QStringLiteral(" *") : QString());
        return lines;
    }

    TEvent* Event = nullptr;
    TDraw* Draw = nullptr;
    test_support::TMemorySettings Settings;
    // The program's sink under a script: what the dialogs told and asked.
    test_support::TScriptedMessages Said;
};

// A field named with "&" shows as typed on Plan Round's button of the allowed fields.
TEST_F(PlanDialogs, AFieldNamedWithAnAmpersandShowsAsTypedOnTheFieldsButton) {
    TCourt* court = T.Courts().Items(0);
    court->SetName(QStringLiteral("Field & Track"));
    Draw->SetCourt(court);
    TfrmPlanRound d(T, Settings, nullptr, Said.Sink);
    d.LoadSettings();
    d.SetMatch(Node(Draw, 3001));
    EXPECT_EQ(test_support::ShownCaption(d.BtnSelectCourts->text()), QStringLiteral("Field & Track"));
    Draw->SetCourt(nullptr);
}

TEST_F(PlanDialogs, PlanMatchOpensOnTheCurrentCellAndCancelPutsTheMatchBack) {
    TMatch* m = Node(Draw, 3001);
    m->SetPlayTime(At(1, 3));
    m->SetCourt(Courts[1]);
    m->SetLocation(Park);
    auto d = OpenPlan(m);
    EXPECT_EQ(d->PlanGrid1->Row(), 2);
    EXPECT_EQ(d->PlanGrid1->Col(), 4);
    EXPECT_TRUE(m->PlayTime().IsZero()) << "the match does not block itself while the dialog is open";
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Planning MS - %1").arg(m->RoundName()));
    SelectCell(*d, 2, 1);
    d->reject();
    EXPECT_EQ(m->PlayTime().Value, At(1, 3).Value);
    EXPECT_EQ(m->Court(), Courts[1]);
    EXPECT_EQ(m->Location(), Park);
    EXPECT_EQ(Batch.Written, 0);
    EXPECT_FALSE(Settings.Has(plan_setting::RestTime)) << "Cancel stores no settings";
}

TEST_F(PlanDialogs, PlanMatchWithADayAloneGivesTheDateWithoutATime) {
    TMatch* m = Node(Draw, 3002);
    auto d = OpenPlan(m);
    SelectCell(*d, 0, 2);
    ASSERT_TRUE(d->Button1->isEnabled());
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(m->PlayTime().Value, T.TournamentDays()[1]->Date().DatePart());
    EXPECT_EQ(Settings.GetInt(plan_setting::RestTime, -1), 60);
    EXPECT_EQ(Settings.GetInt(plan_setting::MaxMatchesPerDay, -1), 0) << "no daily limit stays no limit";
}

TEST_F(PlanDialogs, PlanMatchAtALocationWithoutACourtStoresTheLocation) {
    TMatch* m = Node(Draw, 3003);
    auto d = OpenPlan(m);
    d->cbLocationFilter->setCurrentIndex(d->cbLocationFilter->findText(QStringLiteral("Park (2 fields)")));
    SelectCell(*d, 3, 1);
    EXPECT_EQ(Lines(d->lvPlanInfo).mid(0, 2),
              QStringList({QStringLiteral("2 of 2 fields available"), QStringLiteral("2 of 2 fields available at Park")}));
    d->cbCourt->setCurrentIndex(0);  // "<None>"
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_EQ(m->PlayTime().Value, At(0, 2).Value);
    EXPECT_EQ(m->Court(), nullptr);
    EXPECT_EQ(m->Location(), Park);
    EXPECT_EQ(Batch.Commits, 1) << "the match, its mirror game and the fields in one batch";
    EXPECT_EQ(Batch.Written, 1);
}

TEST_F(PlanDialogs, PlanMatchTellsWhoIsPlayingElsewhereAndCopiesToTheMirrorGame) {
    TDraw* group = AddRoundRobin(AddEvent(QStringLiteral("XD")), 3);
    TMatch* cell = group->MatchByPlanning(1002);
    // The first group player plays a singles match at 09:00.
    TPlayer* busy = cell->Source1()->Entry()->Player1();
    TDraw* singles = AddNamedElimination(AddEvent(QStringLiteral("WS")), 2, {busy});
    Node(singles, 1001)->SetPlayTime(At(0, 2));
    auto d = OpenPlan(cell);
    SelectCell(*d, 3, 1);
    const QStringList lines = Lines(d->lvPlanInfo);
    EXPECT_TRUE(lines.contains(QStringLiteral("%1 is playing a match (WS) *").arg(busy->FormatName())))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("%1 available").arg(cell->Source2()->Entry()->Player1()->FormatName())));
    SavePicture(d->grab().toImage(), QStringLiteral("plan_match_dialog.png"));
    SelectCell(*d, 5, 1);
    d->cbCourt->setCurrentIndex(d->cbCourt->findText(QStringLiteral("2 - Park")));
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    TMatch* mirror = cell->ReverseMatch();
    EXPECT_EQ(cell->PlayTime().Value, At(0, 4).Value);
    EXPECT_EQ(cell->Court(), Courts[1]);
    EXPECT_EQ(mirror->PlayTime().Value, cell->PlayTime().Value);
    EXPECT_EQ(mirror->Court(), Courts[1]);
}

TEST_F(PlanDialogs, PlanMatchListsEveryPeriodAndShowsNoDailyLimit) {
    Settings.SetInt(plan_setting::EventMaxMatchesPeriod, 2);
    auto d = OpenPlan(Node(Draw, 3001));
    EXPECT_EQ(d->cbEventMaxMatchPeriod->count(), 7);
    EXPECT_EQ(d->cbEventMaxMatchPeriod->currentText(), QStringLiteral("Per 3 days"));
    EXPECT_EQ(d->udMaxMatches->text(), QStringLiteral("no limit"));
    EXPECT_EQ(d->udMaxMatches->minimum(), 0);
    EXPECT_EQ(d->udMaxMatches->maximum(), 100);
    d->reject();
}

TEST_F(PlanDialogs, PlanRoundPlansLiveAndOkWritesOnceCancelClears) {
    for (bool ok : {false, true}) {
        TfrmPlanRound d(T, Settings, nullptr, Said.Sink);
        StartFirstRound(d);
        EXPECT_EQ(d.lblMatches->text(), QStringLiteral("Scheduled: 4 matches."));
        ASSERT_EQ(d.lvMatch->topLevelItemCount(), 4);
        EXPECT_FALSE(d.lvMatch->topLevelItem(0)->text(3).isEmpty());
        // A start on the second day moves every match there.
        d.CourtUsage1->SetRow(2);
        EXPECT_EQ(Node(Draw, 3001)->PlayTime().DatePart(), T.TournamentDays()[1]->Date().DatePart());
        if (!ok) {
            d.resize(900, 600);
            d.show();
            SavePicture(d.grab().toImage(), QStringLiteral("plan_round_dialog.png"));
            d.reject();
            for (TMatch* m : FirstRound(Draw, 8))
                EXPECT_TRUE(m->PlayTime().IsZero() && !m->Court());
            EXPECT_EQ(Batch.Commits, 0);
            continue;
        }
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(Batch.Commits, 1);
        EXPECT_EQ(Batch.Written, 4);
        EXPECT_TRUE(Settings.GetBool(plan_setting::SkipByes, false));
    }
}

TEST_F(PlanDialogs, PlanRoundWithAFailingWriterTellsAndStaysOpen) {
    TfrmPlanRound d(T, Settings, nullptr, Said.Sink);
    d.LoadSettings();
    d.SetMatch(Node(Draw, 3001));
    d.SetMatchList(FirstRound(Draw, 8));
    d.Start();
    Batch.Fail = true;
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    // In the window guard's words: the window's caption, then the cause.
    ASSERT_FALSE(d.windowTitle().isEmpty());
    EXPECT_EQ(Said.Script.Messages,
              QStringList({d.windowTitle() + QStringLiteral(": the changes could not be stored.\r\n\r\ndisk full")}));
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
    EXPECT_TRUE(Said.Script.Questions.isEmpty());
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.reject();
    for (TMatch* m : FirstRound(Draw, 8))
        EXPECT_TRUE(m->PlayTime().IsZero());
}

TEST_F(PlanDialogs, GenerateDailyScheduleTellsTheShortfall) {
    T.TournamentDays().SetNrOfTimesPerDay(1);
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    row->SetMatch(Node(Draw, 3001));
    row->SetTournamentDay(T.TournamentDays()[0]);
    row->SetLocation(Park);
    TfrmGenerateTournamentSchedule d(T, Settings, nullptr, Said.Sink);
    d.SetTournamentDay(T.TournamentDays()[0]);
    EXPECT_EQ(d.udRestTime->value(), 60) << "the one default of the rest time";
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("generate_daily_schedule.png"));
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(Said.Script.Messages,
              QStringList({QStringLiteral(
                  "2 of 4 matches scheduled.\r\n\r\nPlease change your settings and schedule again.")}));
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
    EXPECT_TRUE(Said.Script.Questions.isEmpty());
    EXPECT_EQ(Batch.Commits, 1);
    EXPECT_EQ(Settings.GetInt(plan_setting::MultiRoundMatchOrder, -1), 1);
}

TEST_F(PlanDialogs, SchedulePerDayDropsRoundsAndAsksBeforeClearing) {
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    ASSERT_NE(d.RoundItem(Node(Draw, 3001)), nullptr);
    EXPECT_EQ(d.LocationGroup(Park)->text(0), QStringLiteral("Park (0/16)").replace(QStringLiteral("16"), QString::number(d.Schedule.LocationCapacities()[0].FCapacity)));
    d.DropRound(d.RoundItem(Node(Draw, 3001)), d.LocationGroup(Park)->child(0));
    ASSERT_EQ(d.Schedule.Rows().Count(), 1);
    EXPECT_EQ(d.RowItem(d.Schedule.Rows()[0])->text(2), QStringLiteral("0 of 4"));
    d.DropRound(d.RoundItem(Node(Draw, 3001)), nullptr);
    EXPECT_EQ(Said.Script.Messages,
              QStringList({QStringLiteral("You have already schedule this round on this day.")}));
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Information}));
    EXPECT_TRUE(Said.Script.Questions.isEmpty());
    int generated = 0;
    d.FGenerate = [&](TTournamentDay* day, int type) {
        ++generated;
        EXPECT_EQ(day, T.TournamentDays()[0]);
        EXPECT_EQ(type, 0);
    };
    QTest::mouseClick(d.btnSchedule, Qt::LeftButton);
    EXPECT_EQ(generated, 1);
    d.resize(1000, 500);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_dialog.png"));
    // The draw's whole name shows, so that two groups of one event can be told apart; a name too long
    // for a narrowed column loses its middle, not its group.
    {
        QTreeWidgetItem* row = d.RowItem(d.Schedule.Rows()[0]);
        const QString name = Draw->FullDrawName();
        EXPECT_EQ(row->text(0), name);
        EXPECT_GE(d.lvTournamentSchedule->columnWidth(0), d.lvTournamentSchedule->fontMetrics().horizontalAdvance(name));
        EXPECT_EQ(d.lvTournamentSchedule->textElideMode(), Qt::ElideMiddle);
        EXPECT_EQ(row->toolTip(0), name);
    }

    TMatch* played = Node(Draw, 3002);
    played->SetPlayTime(At(0, 0));
    played->SetWinner(1);
    Node(Draw, 3003)->SetPlayTime(At(0, 1));
    T.ClassifyAllMatches();
    // The finished match is offered in a check box under the question; left unticked, it keeps its time.
    Said.Script.Checked = false;
    QTest::mouseClick(d.btnClear, Qt::LeftButton);
    EXPECT_EQ(Said.Script.Questions.last(), QStringLiteral("Are you sure you want to clear 1 matches on %1?")
                                           .arg(T.TournamentDays()[0]->AsString()));
    EXPECT_EQ(Said.Script.Checks, QStringList({QStringLiteral("Also clear the 1 finished matches")}));
    EXPECT_TRUE(Node(Draw, 3003)->PlayTime().IsZero());
    EXPECT_FALSE(played->PlayTime().IsZero());
    d.accept();
    EXPECT_EQ(Settings.GetInt(plan_setting::CheckRestTimeDay, -2), T.TournamentDays()[0]->ID());
}

// Unscripted, the question before clearing a day is the program's own box with the finished matches
// offered in its check box; ticked, they lose their times as well.
TEST_F(PlanDialogs, ClearingADayOffersTheFinishedMatchesInTheQuestionsCheckBox) {
    TWidgetMessageSink boxes(QStringLiteral("Marlenvik"));
    TfrmPlanMultiRound d(T, Settings, nullptr, boxes);
    d.DropRound(d.RoundItem(Node(Draw, 3001)), d.LocationGroup(Park)->child(0));
    TMatch* played = Node(Draw, 3002);
    played->SetPlayTime(At(0, 0));
    played->SetWinner(1);
    Node(Draw, 3003)->SetPlayTime(At(0, 1));
    T.ClassifyAllMatches();
    d.show();
    QString title, question, check;
    EXPECT_TRUE(test_support::OnlyModal<QMessageBox>([&d] { QTest::mouseClick(d.btnClear, Qt::LeftButton); }, [&](QMessageBox& box) {
        title = box.windowTitle();
        question = box.text();
        if (box.checkBox()) {
            check = box.checkBox()->text();
            box.checkBox()->setChecked(true);
        }
        SavePicture(box.grab().toImage(), QStringLiteral("clear_day_question.png"));
        box.button(QMessageBox::Yes)->click();
    }));
    EXPECT_EQ(title, QStringLiteral("Marlenvik"));
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to clear 1 matches on %1?")
                            .arg(T.TournamentDays()[0]->AsString()));
    EXPECT_EQ(check, QStringLiteral("Also clear the 1 finished matches"));
    EXPECT_TRUE(Node(Draw, 3003)->PlayTime().IsZero());
    EXPECT_TRUE(played->PlayTime().IsZero()) << "the ticked box clears the finished match too";
    d.reject();
}

TEST_F(PlanDialogs, PlanRoundAfterResultsPlacesTheRoundAfterThePlayedMatchesOnFreeFields) {
    for (int p = 0; p < 4; ++p) {
        TMatch* quarter = Node(Draw, 3001 + p);
        quarter->SetPlayTime(At(0, p / 2));
        quarter->SetCourt(Courts[static_cast<std::size_t>(p % 2)]);
        quarter->SetWinner(1);
        quarter->ProcessWinner();
    }
    T.ClassifyAllMatches();
    TfrmPlanRound d(T, Settings, nullptr, Said.Sink);
    d.LoadSettings();
    d.SetPlanType(0);
    d.SetMatch(Node(Draw, 2001));
    TMatchList semis;
    Node(Draw, 2001)->MatchesInSameRound(semis, true);
    d.SetMatchList(semis);
    d.Start();
    EXPECT_EQ(d.lblMatches->text(), QStringLiteral("Scheduled: 2 matches."));
    // An hour after the quarter-finals that feed each one, each on a field of its own.
    EXPECT_EQ(Node(Draw, 2001)->PlayTime().Value, At(0, 2).Value);
    EXPECT_EQ(Node(Draw, 2002)->PlayTime().Value, At(0, 3).Value);
    for (int p : {2001, 2002})
        EXPECT_NE(Node(Draw, p)->Court(), nullptr) << p;
    d.resize(900, 600);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("plan_round_after_results.png"));
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// A field that a played match held at that time counts as taken: the hint line counts it, and OK on it
// says so and leaves the dialog open with nothing written.
TEST_F(PlanDialogs, PlanMatchRefusesAFieldThatIsTakenAtThatTime) {
    TMatch* played = Node(Draw, 3001);
    played->SetPlayTime(At(0, 4));
    played->SetCourt(Courts[0]);
    played->SetWinner(1);
    played->ProcessWinner();
    T.ClassifyAllMatches();
    TMatch* m = Node(Draw, 3003);
    auto d = OpenPlan(m);
    SelectCell(*d, 5, 1);  // Saturday 10:00
    EXPECT_EQ(Lines(d->lvPlanInfo).first(), QStringLiteral("1 of 2 fields available"));
    EXPECT_EQ(d->lvPlanInfo->item(0)->icon().pixmap(16, 16).toImage(), CourtIcon(false).pixmap(16, 16).toImage())
        << "a field free: the field's own picture";
    EXPECT_EQ(d->cbCourt->currentText(), QStringLiteral("2 - Park")) << "the first free field is offered";
    // The taken field with its tile's picture of a field in play, the free one with the court's.
    const auto pictureOf = [&d](const char* field) {
        return d->cbCourt->itemIcon(d->cbCourt->findText(QString::fromLatin1(field))).pixmap(16, 16).toImage();
    };
    EXPECT_EQ(pictureOf("1 - Park"), CourtIcon(true).pixmap(16, 16).toImage());
    EXPECT_EQ(pictureOf("2 - Park"), CourtIcon(false).pixmap(16, 16).toImage());
    d->cbCourt->setCurrentIndex(d->cbCourt->findText(QStringLiteral("1 - Park")));
    const int written = Batch.Written;
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    ASSERT_EQ(Said.Script.Messages.size(), 1);
    EXPECT_TRUE(Said.Script.Messages[0].startsWith(QStringLiteral("Field 1 already has a match at ")))
        << Said.Script.Messages[0].toStdString();
    EXPECT_TRUE(Said.Script.Messages[0].endsWith(QStringLiteral("\r\nPlease choose another field or time.")));
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Warning}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Batch.Written, written);
    SavePicture(d->grab().toImage(), QStringLiteral("plan_match_field_taken.png"));
    d->cbCourt->setCurrentIndex(d->cbCourt->findText(QStringLiteral("2 - Park")));
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_EQ(m->Court(), Courts[1]);
    EXPECT_EQ(m->PlayTime().Value, At(0, 4).Value);
}

// OK is disabled on a cell the grid marks invalid, and its tip says why, a line for each reason the
// engine has; a click writes nothing and the dialog stays: the match before it planned later, the draw
// starting on the second day, a team away, the event not played that day, a team's other match and
// its rest.
TEST_F(PlanDialogs, PlanMatchOkOnACellTheMatchCannotTakeSaysWhyAndWritesNothing) {
    const auto playerOf = [this](int line) { return Node(Draw, 4000 + line)->Entry()->Player1(); };
    Node(Draw, 3001)->SetPlayTime(At(0, 4));  // 10:00
    TDraw* later = AddNamedElimination(AddEvent(QStringLiteral("WS")), 2);
    later->SetStartDate(T.TournamentDays()[1]->Date());
    TEvent* sunday = AddEvent(QStringLiteral("XD"));
    TDraw* onSunday = AddNamedElimination(sunday, 2);
    sunday->StartDate = T.TournamentDays()[1]->Date();
    TAvailability* away = T.Availabilities().Add();
    away->SetDate(T.TournamentDays()[0]->Date());
    for (int q = 32; q < 34; ++q)  // 08:00 to 08:30
        SetAvailabilityBit(away->AvailabilityBits, q);
    playerOf(5)->Availability().Add(away);
    TDraw* other = AddNamedElimination(AddEvent(QStringLiteral("OS")), 2, {playerOf(7)});
    Node(other, 1001)->SetPlayTime(At(0, 2));  // 09:00
    const QString first = QStringLiteral("This time cannot be planned for this match.");
    const struct {
        const char* Name;
        TMatch* Match;
        int Slot;  // on Saturday
        QStringList Said;
    } cases[] = {
        {"the match before later", Node(Draw, 2001), 3,
         {first, QStringLiteral("A match before it is planned at %1.").arg(DateTimeDisplayText(At(0, 4)))}},
        {"before the draw's start", Node(later, 1001), 3,
         {first, QStringLiteral("It lies before the start of the draw (%1).").arg(DateDisplayText(T.TournamentDays()[1]->Date()))}},
        {"a team away", Node(Draw, 3003), 0, {first, QStringLiteral("%1 is not available at this time.").arg(playerOf(5)->FormatName())}},
        {"the event not played", Node(onSunday, 1001), 3, {first, QStringLiteral("The event is not played at this time.")}},
        {"the team's other match", Node(Draw, 3004), 2,
         {first, QStringLiteral("%1 is playing a match (OS)").arg(playerOf(7)->FormatName())}},
        {"the team's rest", Node(Draw, 3004), 3, {first, QStringLiteral("%1 Rest Time").arg(playerOf(7)->FormatName())}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Said.Script.Messages.clear();
        const TDateTime time = c.Match->PlayTime();
        const int written = Batch.Written;
        auto d = OpenPlan(c.Match);
        SelectCell(*d, c.Slot + 1, 1);
        ASSERT_FALSE(d->PlanGrid1->PlanningValid()) << Lines(d->lvPlanInfo).join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(d->Button1->isEnabled());
        EXPECT_EQ(d->Button1->toolTip().toStdString(), c.Said.join(QLatin1Char('\n')).toStdString());
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(Said.Script.Messages.isEmpty()) << "no message box";
        EXPECT_EQ(Batch.Written, written) << "nothing written";
        if (c.Match == Node(Draw, 3003))
            SavePicture(d->grab().toImage(), QStringLiteral("plan_match_ok_on_a_cell_it_cannot_take.png"));
        d->reject();
        EXPECT_EQ(c.Match->PlayTime().Value, time.Value);
    }
}

// Semi-finals planned at a valid time fill the day's one slot on both fields; planned again for that
// day they stay there and count as scheduled: no shortfall is told while every match has a time and
// a field (each used to find its own slot full).
TEST_F(PlanDialogs, GenerateDailyScheduleCountsTheMatchesItLeavesWhereTheyWere) {
    T.TournamentDays().SetNrOfTimesPerDay(1);
    TDraw* ws = AddNamedElimination(AddEvent(QStringLiteral("WS")), 4, {}, 4);
    for (int p = 0; p < 2; ++p) {
        Node(ws, 2001 + p)->SetPlayTime(At(1, 0));
        Node(ws, 2001 + p)->SetCourt(Courts[static_cast<std::size_t>(p)]);
    }
    T.ClassifyAllMatches();
    TDaySchedule rows(T);
    rows.SetDay(T.TournamentDays()[1]);
    rows.DropRound(Node(ws, 2001), nullptr, Park);
    TfrmGenerateTournamentSchedule d(T, Settings, nullptr, Said.Sink);
    d.SetTournamentDay(T.TournamentDays()[1]);
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "");
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(Node(ws, 2001 + p)->PlayTime().Value, At(1, 0).Value);
        EXPECT_NE(Node(ws, 2001 + p)->Court(), nullptr);
    }
    EXPECT_NE(Node(ws, 2001)->Court(), Node(ws, 2002)->Court());
}

// A final and a match for third place share their round's number, yet each is a round of one match.
TEST_F(PlanDialogs, SchedulePerDayCountsAFinalAndTheThirdPlaceAsOneMatchEach) {
    TDraw* ws = AddNamedElimination(AddEvent(QStringLiteral("WS")), 4, {}, 4);
    for (int p : {2001, 2002}) {
        Node(ws, p)->SetWinner(1);
        Node(ws, p)->ProcessWinner();
    }
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    for (int p : {1001, 1003}) {
        QTreeWidgetItem* item = d.RoundItem(Node(ws, p));
        ASSERT_NE(item, nullptr) << p;
        EXPECT_EQ(item->text(1), QStringLiteral("1")) << item->text(0).toStdString();
        EXPECT_EQ(item->text(2), QStringLiteral("1")) << item->text(0).toStdString();
    }
    QTreeWidgetItem* semis = d.RoundItem(Node(ws, 2001));
    ASSERT_NE(semis, nullptr);
    EXPECT_EQ(semis->text(1), QStringLiteral("2"));
    d.resize(1000, 500);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_final_and_third_place.png"));
    d.reject();
}

TEST_F(PlanDialogs, MatchNumbersCountAndNumberTheChosenDay) {
    Now = TDateTime::Encode(2025, 6, 8, 7, 0);
    for (int p = 1; p <= 3; ++p)
        Node(Draw, 3000 + p)->SetPlayTime(At(1, 3 - p));
    T.ClassifyAllMatches();
    TfrmMatchNumbers d(T, nullptr, Said.Sink);
    EXPECT_EQ(d.SelectedDay(), T.TournamentDays()[1]) << "the first day from today on";
    EXPECT_EQ(d.lblMatches->text(), QStringLiteral("3"));
    d.udStartValue->setValue(100);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("match_numbers_dialog.png"));
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(Node(Draw, 3003)->MatchNr(), 100);
    EXPECT_EQ(Node(Draw, 3001)->FixtureMatchNr(), 102);
}

TEST_F(PlanDialogs, AScheduleRowWithAnUnlistedFilterAsksForOne) {
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    row->SetMatch(Node(Draw, 3001));
    row->SetMatchFilter(6);
    TfrmTournamentScheduleProperties d(nullptr, Said.Sink);
    d.SetTournamentSchedule(row);
    EXPECT_EQ(d.cbMatchFilter->currentIndex(), -1);
    EXPECT_FALSE(d.ApplyMatchFilter());
    EXPECT_EQ(Said.Script.Messages, QStringList({QStringLiteral("Please select a match filter.")}));
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
    EXPECT_TRUE(Said.Script.Questions.isEmpty());
    d.cbMatchFilter->setCurrentIndex(3);
    EXPECT_TRUE(d.ApplyMatchFilter());
    EXPECT_EQ(row->MatchFilter(), 3);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_row_properties.png"));
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The width a grid's day cell needs for what it shows: its label in the font it is painted in, and
// the picture of the second item beside it.
int DayCellNeeds(const TCustomOrvaneGrid& grid, int row) {
    const TOrvaneGridCell* cell = grid.Cells(0, row);
    const TOrvaneGridCellItem* label = cell->Items(0);
    int needed = QFontMetrics(grid.ItemFont(*label)).horizontalAdvance(label->Text) + 3;
    if (cell->ItemCount() > 1 && cell->Items(1)->ImageIndex >= 0 && !grid.Images().empty())
        needed += grid.Images().front().width() + 1;
    return needed;
}

// At 1280 x 800 the plan dialogs read whole: the day labels of the planning grid and of the court
// usage grid ("Sat 07 Jun 2025"), and the play times in the round's match list.
TEST_F(PlanDialogs, DayLabelsAndPlayTimesAreShownWhole) {
    {
        auto plan = OpenPlan(Node(Draw, 3001));
        plan->resize(1280, 800);
        QApplication::processEvents();
        const QImage shown = plan->grab().toImage();
        TPlanGrid* grid = plan->PlanGrid1;
        for (int r = 1; r < grid->Rows(); ++r) {
            ASSERT_FALSE(grid->Cells(0, r)->Items(0)->Text.trimmed().isEmpty()) << r;
            EXPECT_LE(DayCellNeeds(*grid, r), grid->ColWidth(0)) << grid->Cells(0, r)->Items(0)->Text.toStdString();
        }
        SavePicture(shown, QStringLiteral("plan_match_dialog_1280x800.png"));
    }
    TfrmPlanRound round(T, Settings, nullptr, Said.Sink);
    StartFirstRound(round);
    round.show();
    round.resize(1280, 800);
    QApplication::processEvents();
    const QImage shown = round.grab().toImage();
    TCourtUsage* usage = round.CourtUsage1;
    for (int r = 1; r < usage->Rows(); ++r)
        EXPECT_LE(DayCellNeeds(*usage, r), usage->ColWidth(0)) << usage->Cells(0, r)->Items(0)->Text.toStdString();
    ASSERT_EQ(round.lvMatch->topLevelItemCount(), 4);
    const int margin = 2 * round.lvMatch->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, round.lvMatch);
    for (int i = 0; i < round.lvMatch->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = round.lvMatch->topLevelItem(i);
        ASSERT_FALSE(item->text(3).isEmpty());
        EXPECT_LE(QFontMetrics(item->font(3)).horizontalAdvance(item->text(3)) + margin, round.lvMatch->columnWidth(3))
            << item->text(3).toStdString();
    }
    SavePicture(shown, QStringLiteral("plan_round_dialog_1280x800.png"));
}

// Every planning window opens inside a screen of 1280 x 800 with its buttons on it, however long its
// messages: here a draw whose name runs to 200 letters and the semi-finals planned while the
// quarter-finals that feed them have no time, so that Schedule Round says what failed and what
// waits. A message line wraps at the window's width and its tool tip reads it whole.
TEST_F(PlanDialogs, EveryPlanningWindowFitsTheScreenWithItsButtonsWhateverItsMessagesSay) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    ASSERT_EQ(area.size(), QSize(1280, 800));
    Draw->SetName(QStringLiteral("Men's Singles Open Championship of the Northern Counties ").repeated(4).left(200));
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    row->SetMatch(Node(Draw, 2001));
    row->SetTournamentDay(T.TournamentDays()[0]);
    row->SetLocation(Park);
    const auto onScreen = [&area](QWidget& window, const QString& picture) {
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << picture.toStdString() << ": " << window.frameGeometry().width() << " x " << window.frameGeometry().height();
        const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        EXPECT_FALSE(buttons.isEmpty()) << picture.toStdString();
        for (const QPushButton* b : buttons) {
            if (!b->isVisibleTo(&window))
                continue;
            const QRect shown(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(area.contains(shown)) << picture.toStdString() << ": " << b->text().toStdString();
            EXPECT_TRUE(window.rect().contains(QRect(b->mapTo(&window, QPoint(0, 0)), b->size())))
                << picture.toStdString() << ": " << b->text().toStdString();
        }
        SavePicture(window.grab().toImage(), picture);
    };

    {
        TfrmPlanRound round(T, Settings, nullptr, Said.Sink);
        round.LoadSettings();
        round.SetPlanType(0);
        round.SetMatch(Node(Draw, 2001));
        TMatchList semis;
        Node(Draw, 2001)->MatchesInSameRound(semis, true);
        round.SetMatchList(semis);
        round.Start();
        const QString said = round.lblMatches->text();
        EXPECT_TRUE(said.contains(QStringLiteral("could not be scheduled"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("wait for matches that feed them"))) << said.toStdString();
        EXPECT_EQ(round.lblMatches->toolTip(), said);
        EXPECT_TRUE(round.lblMatches->wordWrap());
        onScreen(round, QStringLiteral("plan_round_dialog_long_messages_1280x800.png"));
        EXPECT_LE(round.lblMatches->width(), round.width());
        EXPECT_GE(round.lblMatches->height(), 2 * round.lblMatches->fontMetrics().height())
            << "the result runs over lines, not off the dialog";
    }
    {
        TfrmPlan plan(T, Settings, nullptr, Said.Sink);
        plan.SetMatch(Node(Draw, 2001));
        onScreen(plan, QStringLiteral("plan_match_dialog_long_messages_1280x800.png"));
    }
    {
        TfrmPlanMultiRound perDay(T, Settings, nullptr, Said.Sink);
        onScreen(perDay, QStringLiteral("schedule_per_day_dialog_long_names_1280x800.png"));
    }
    {
        TfrmGenerateTournamentSchedule generate(T, Settings, nullptr, Said.Sink);
        onScreen(generate, QStringLiteral("generate_schedule_dialog_1280x800.png"));
    }
    {
        TfrmMatchNumbers numbers(T, nullptr, Said.Sink);
        onScreen(numbers, QStringLiteral("match_numbers_dialog_1280x800.png"));
    }
    {
        TfrmTournamentScheduleProperties properties(nullptr, Said.Sink);
        properties.SetTournamentSchedule(row);
        EXPECT_EQ(properties.lblTitle->toolTip(), properties.lblTitle->text());
        EXPECT_TRUE(properties.lblTitle->text().startsWith(Draw->FullDrawName()));
        onScreen(properties, QStringLiteral("schedule_row_properties_long_name_1280x800.png"));
    }
}

// Typing into a spin box of Schedule Round plans the round again once the typing pauses, not at every
// digit; OK right after the typing saves the plan of the new numbers.
TEST_F(PlanDialogs, ScheduleRoundPlansAgainOnceTheTypingPauses) {
    TfrmPlanRound round(T, Settings, nullptr, Said.Sink);
    StartFirstRound(round);
    const QString before = round.lblMatches->text();
    ASSERT_EQ(before, QStringLiteral("Scheduled: 4 matches."));
    TMatch* first = Node(Draw, 3001);
    const double firstTime = first->PlayTime().Value;
    round.udMaxMatchesPerTimeSlot->setValue(1);
    round.udMaxMatchesPerTimeSlot->setValue(10);
    round.udMaxMatchesPerTimeSlot->setValue(1);
    EXPECT_TRUE(round.ReplanPending());
    // Not planned at each change, and the old result is not shown as if it held: the line says that
    // the plan is coming, in plain letters.
    EXPECT_EQ(round.lblMatches->text(), TfrmPlanRound::PlanComingText());
    EXPECT_TRUE(round.lblMatches->styleSheet().isEmpty());
    EXPECT_EQ(first->PlayTime().Value, firstTime);
    round.show();
    SavePicture(round.grab().toImage(), QStringLiteral("plan_round_dialog_plan_coming.png"));
    for (int waited = 0; waited < 100 && round.ReplanPending(); ++waited)
        QTest::qWait(50);
    EXPECT_FALSE(round.ReplanPending());
    EXPECT_TRUE(round.lblMatches->text().startsWith(QStringLiteral("Scheduled: 4 matches.")))
        << round.lblMatches->text().toStdString();
    EXPECT_EQ(round.Planner.Options.MaxMatchesPerTimeSlot, 1);
    // One match of the round at a time: the four quarter-finals in four slots, the first where it was.
    std::set<long long> times;
    for (TMatch* m : round.Planner.ScheduledMatches)
        times.insert(std::llround(m->PlayTime().Value * 1440));
    EXPECT_EQ(times.size(), 4u);
    EXPECT_EQ(first->PlayTime().Value, firstTime);
    // Typed and OK at once: the plan saved is the one of the new number.
    round.udMaxMatchesPerTimeSlot->setValue(0);
    ASSERT_TRUE(round.ReplanPending());
    QTest::mouseClick(round.Button1, Qt::LeftButton);
    EXPECT_EQ(round.result(), QDialog::Accepted);
    EXPECT_EQ(Settings.GetInt(plan_setting::MaxMatchesPerTimeSlot, -1), 0);
    times.clear();
    for (TMatch* m : round.Planner.ScheduledMatches)
        times.insert(std::llround(m->PlayTime().Value * 1440));
    EXPECT_EQ(times.size(), 2u) << "two fields: two slots of two";
}

// A round dragged in the schedule per day carries its rows' records as data Qt can write: the drag
// says nothing on the console, and the record comes back from the drag's data.
TEST_F(PlanDialogs, ADraggedRoundWritesItsDataWithoutAWord) {
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    QTreeWidgetItem* item = d.RoundItem(Node(Draw, 3001));
    ASSERT_NE(item, nullptr);
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        warnings << text;
    });
    QAbstractItemModel* model = d.lvRound->model();
    const QModelIndexList found = model->match(model->index(0, 0), Qt::UserRole, item->data(0, Qt::UserRole), 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    std::unique_ptr<QMimeData> data(model->mimeData(found));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(data, nullptr);
    const QString format = model->mimeTypes().value(0);
    QDataStream stream(data->data(format));
    int row = 0, column = 0;
    QMap<int, QVariant> roles;
    stream >> row >> column >> roles;
    EXPECT_EQ(DataRecord<void>(roles.value(Qt::UserRole)), ItemRecord<void>(item));
    EXPECT_NE(ItemRecord<void>(item), nullptr);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// What every match holds: time, field and place.
std::vector<std::tuple<TMatch*, long long, TCourt*, TLocation*>> Held(TTournament& t) {
    std::vector<std::tuple<TMatch*, long long, TCourt*, TLocation*>> held;
    for (TMatch* m : t.Matches())
        held.emplace_back(m, std::llround(m->PlayTime().Value * 86400000.0), m->Court(), m->Location());
    return held;
}

// What every match holds of its time and field.
std::vector<std::tuple<TMatch*, long long, TCourt*>> TimesAndFields(TTournament& t) {
    std::vector<std::tuple<TMatch*, long long, TCourt*>> held;
    for (TMatch* m : t.Matches())
        held.emplace_back(m, std::llround(m->PlayTime().Value * 86400000.0), m->Court());
    return held;
}

// The schedule per day as the user works it: rounds dropped on the day's location, then Schedule, and
// OK in the "Generate Daily Schedule" dialog it opens.
class SchedulePerDayWindows : public PlanDialogFixture {
protected:
    // Schedule in the dialog, OK in the generation dialog it opens (which then closes).
    void Schedule(TfrmPlanMultiRound& d) { ScheduleInDialog(d); }
    void SelectDay(TfrmPlanMultiRound& d, int day) { d.cbDay->setCurrentIndex(day); }
    void Drop(TfrmPlanMultiRound& d, TMatch* round, TLocation* location) {
        QTreeWidgetItem* group = d.LocationGroup(location);
        ASSERT_NE(group, nullptr);
        d.DropRound(d.RoundItem(round), group);  // on the location: after its rows
    }
    // The groups' stage and the play-off's, as the draw wizard makes them.
    void AddGroupsAndPlayOff(TEvent* event, int groupSize) {
        TStage* groups = event->InsertStageTypeAfter(stGroupStage, nullptr);
        TStage* playOff = event->InsertStageTypeAfter(stPlayoff, groups);
        GroupA = AddRoundRobin(event, groupSize);
        GroupA->SetName(event->Name() + QStringLiteral(" A"));
        GroupB = AddRoundRobin(event, groupSize);
        GroupB->SetName(event->Name() + QStringLiteral(" B"));
        for (TDraw* g : {GroupA, GroupB})
            g->SetStage(groups);
        PlayOff = AddGroupPlayOff(event, playOff, GroupA, GroupB, event->Name() + QStringLiteral(" Play-off"));
    }
    // The group's matches of a round, planned from the slot on, as Schedule Round Robin would.
    void PlanRound(TDraw* d, int planning, int day, int slot, std::vector<TCourt*> courts) {
        TRoundPlanner planner(T);
        planner.Options.RestTime = 60;
        planner.Options.MaxMatchesPerDay = 0;
        planner.Options.SkipByes = false;
        planner.StartDay = T.TournamentDays()[day];
        planner.StartTime = T.TournamentDays()[day]->TournamentTimes()[slot];
        planner.StartCourts = std::move(courts);
        planner.StartCourtIndex = 0;
        TMatchList round;
        Node(d, planning)->MatchesInSameRound(round, true);
        planner.SetMatchList(round);
        planner.PlanRound();
        ASSERT_EQ(planner.Failures, 0) << planner.ResultText().toStdString();
        planner.Commit(nullptr);
    }
    QString RowText(TfrmPlanMultiRound& d, TMatch* round) {
        for (TTournamentSchedule* row : d.Schedule.Rows())
            if (row->Match() && row->Match()->Draw() == round->Draw() && row->Match()->RoundName() == round->RoundName())
                return d.RowItem(row)->text(2);
        return QString();
    }

    TDraw* GroupA = nullptr;
    TDraw* GroupB = nullptr;
    TDraw* PlayOff = nullptr;
    test_support::TMemorySettings Settings;
    test_support::TScriptedMessages Said;
};

class SchedulePerDayOneLocation : public SchedulePerDayWindows {
protected:
    SchedulePerDayOneLocation() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 8);
        AddCourts(2);
    }
};

// A day planned round by round (semi-finals at 08:00, the final and third place at 09:00, each on its
// field) and then per day: every match keeps its time and field, none is told missing, and a second
// Schedule changes and writes nothing. Each match used to find its own slot and field held by its
// mirror, the loser's place it feeds.
TEST_F(SchedulePerDayOneLocation, ADayPlannedByRoundStaysAsItIsAndIsWhollyScheduled) {
    TDraw* ws = AddNamedElimination(AddEvent(QStringLiteral("WS")), 4, {}, 4);
    PlanRound(ws, 2001, 1, 0, Courts);
    PlanRound(ws, 1001, 1, 2, Courts);
    ASSERT_EQ(Node(ws, 1001)->PlayTime().Value, At(1, 2).Value);
    ASSERT_EQ(Node(ws, 1003)->PlayTime().Value, At(1, 2).Value);
    ASSERT_NE(Node(ws, 1001)->ReverseMatch(), nullptr) << "the final's loser's place mirrors it";
    const auto planned = TimesAndFields(T);
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    SelectDay(d, 1);
    for (int p : {2001, 1001, 1003})
        Drop(d, Node(ws, p), Park);
    Schedule(d);
    EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "") << "no shortfall told";
    const auto now = TimesAndFields(T);
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_TRUE(now[i] == planned[i]) << MatchText(std::get<0>(now[i])) << " moved; it was at "
                                          << std::get<1>(planned[i]) / 60000 % 1440 << " minutes";
    const auto scheduled = Held(T);
    EXPECT_EQ(RowText(d, Node(ws, 2001)), QStringLiteral("2 of 2"));
    EXPECT_EQ(RowText(d, Node(ws, 1001)), QStringLiteral("1 of 1"));
    EXPECT_EQ(RowText(d, Node(ws, 1003)), QStringLiteral("1 of 1"));
    const int written = Batch.Written;
    Schedule(d);
    EXPECT_TRUE(Said.Script.Messages.isEmpty());
    EXPECT_TRUE(Held(T) == scheduled);
    EXPECT_EQ(Batch.Written, written) << "the second run writes nothing";
    d.resize(1000, 500);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_planned_by_round.png"));
    d.reject();
}

// Planning a final that has a match for third place: its loser's place carries its time and field, yet
// the field list offers the final's own field as free at its own time.
TEST_F(SchedulePerDayOneLocation, PlanMatchOffersTheMatchsOwnFieldAtItsOwnTime) {
    TDraw* ws = AddNamedElimination(AddEvent(QStringLiteral("WS")), 4, {}, 4);
    PlanRound(ws, 2001, 1, 0, Courts);
    PlanRound(ws, 1001, 1, 2, Courts);
    TMatch* final = Node(ws, 1001);
    ASSERT_EQ(final->Court(), Courts[0]);
    ASSERT_EQ(final->ReverseMatch()->Court(), Courts[0]);
    TfrmPlan plan(T, Settings, nullptr, Said.Sink);
    plan.SetMatch(final);
    plan.resize(900, 560);
    plan.show();
    EXPECT_EQ(final->ReverseMatch()->PlayTime().IsZero(), true) << "the mirror is off with its match";
    // The match's own cell chosen again: its own field is the first free one.
    QTest::mouseClick(plan.PlanGrid1->viewport(), Qt::LeftButton, {}, plan.PlanGrid1->CellRect(3, 2).center());
    EXPECT_EQ(plan.cbCourt->currentText(), QStringLiteral("1")) << "the location filter shows its fields by name";
    EXPECT_EQ(plan.lvPlanInfo->item(0)->text(), QStringLiteral("1 of 2 fields available"));
    SavePicture(plan.grab().toImage(), QStringLiteral("plan_match_own_field.png"));
    plan.reject();
    EXPECT_EQ(final->ReverseMatch()->PlayTime().Value, At(1, 2).Value) << "Cancel puts the mirror back";
    EXPECT_EQ(final->ReverseMatch()->Court(), Courts[0]);
}

// The right-hand list counts what lies on its day: a semi-final on Saturday is not scheduled on Sunday.
TEST_F(SchedulePerDayOneLocation, TheDaysRowsCountTheMatchesOfTheirDay) {
    TDraw* men = AddNamedElimination(AddEvent(QStringLiteral("Men")), 4);
    Node(men, 2001)->SetPlayTime(At(0, 2));
    Node(men, 2002)->SetPlayTime(At(1, 2));
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    SelectDay(d, 1);
    Drop(d, Node(men, 2001), Park);
    EXPECT_EQ(RowText(d, Node(men, 2001)), QStringLiteral("1 of 2"));
    EXPECT_EQ(TDaySchedule::RowState(d.Schedule.Rows()[0]), ssCovered) << "not every match of the row is on the day";
    d.resize(1000, 500);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_counts_per_day.png"));
    d.reject();
}

// With "Unlimited fields" the location's header says that it has no limit and keeps the count of the
// matches the day's rows put there; Schedule asks nothing about capacity.
TEST_F(SchedulePerDayOneLocation, AnUnlimitedLocationReadsAsUnlimitedWithItsMatches) {
    T.Settings.CourtAvailability = 2;
    T.CalculateCourtAvailability(TCourtList(), nullptr, false);
    TDraw* men = AddNamedElimination(AddEvent(QStringLiteral("Men")), 8);
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    SelectDay(d, 0);
    EXPECT_EQ(d.LocationGroup(Park)->text(0), QStringLiteral("Park (0/Unlimited)"));
    Drop(d, Node(men, 3001), Park);
    Drop(d, Node(men, 2001), Park);
    EXPECT_EQ(d.LocationGroup(Park)->text(0), QStringLiteral("Park (6/Unlimited)"));
    EXPECT_EQ(RowText(d, Node(men, 3001)), QStringLiteral("0 of 4"));
    EXPECT_EQ(RowText(d, Node(men, 2001)), QStringLiteral("0 of 2"));
    const std::vector<TLocationInfo> infos = d.Schedule.LocationCapacities();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_TRUE(infos[0].FUnlimited);
    EXPECT_EQ(infos[0].FUsedCapacity, 6);
    EXPECT_TRUE(TDaySchedule::OverCapacityQuestion(infos[0]).isEmpty());
    int generated = 0;
    d.FGenerate = [&generated](TTournamentDay*, int) { ++generated; };
    QTest::mouseClick(d.btnSchedule, Qt::LeftButton);
    EXPECT_EQ(generated, 1);
    EXPECT_TRUE(Said.Script.Questions.isEmpty());
    d.resize(1000, 500);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_unlimited_fields.png"));
    d.reject();
}

// A play-off scheduled per day while its groups' last rounds have no time is not placed: the message
// counts it with the reason. Planned by hand, it may still be placed, with a warning that names the
// rounds still without a time.
TEST_F(SchedulePerDayOneLocation, APlayOffWaitsForItsGroupsAndPlanMatchWarns) {
    TEvent* mixed = AddEvent(QStringLiteral("Mixed"));
    AddGroupsAndPlayOff(mixed, 3);
    for (TDraw* g : {GroupA, GroupB}) {
        TMatchList rounds;
        g->Rounds(rounds);
        PlanRound(g, rounds[0]->Planning(), 0, g == GroupA ? 0 : 1, Courts);  // the first round only
    }
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    SelectDay(d, 1);
    Drop(d, Node(PlayOff, 2001), Park);
    Schedule(d);
    EXPECT_EQ(Said.Script.Messages,
              QStringList({QStringLiteral("0 of 2 matches scheduled.\r\n\r\n2 of them wait for matches before them that "
                                          "have no time yet.\r\n\r\nPlease change your settings and schedule again.")}));
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
    for (int p : {2001, 2002})
        EXPECT_TRUE(Node(PlayOff, p)->PlayTime().IsZero()) << p;
    EXPECT_EQ(RowText(d, Node(PlayOff, 2001)), QStringLiteral("0 of 2"));
    d.resize(1000, 500);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_play_off_waits.png"));
    d.reject();

    QStringList rounds;
    for (TDraw* g : {GroupA, GroupB})
        for (TMatch* m : g->Matches())
            if (m->IsMatch() && m->PlayTime().IsZero() && !rounds.contains(g->Name() + QLatin1Char(' ') + m->RoundName()))
                rounds << g->Name() + QLatin1Char(' ') + m->RoundName();
    ASSERT_FALSE(rounds.isEmpty());
    const QString warning = QStringLiteral("Matches that feed this match have no time yet: ") + rounds.join(QStringLiteral(", "));
    Said.Script.Messages.clear();
    Said.Script.Kinds.clear();
    TMatch* semi = Node(PlayOff, 2001);
    TfrmPlan plan(T, Settings, nullptr, Said.Sink);
    plan.SetMatch(semi);
    plan.resize(900, 560);
    plan.show();
    QTest::mouseClick(plan.PlanGrid1->viewport(), Qt::LeftButton, {}, plan.PlanGrid1->CellRect(3, 2).center());
    QStringList lines;
    for (int i = 0; i < plan.lvPlanInfo->count(); ++i)
        if (plan.lvPlanInfo->item(i)->data(Qt::UserRole).toBool())
            lines << plan.lvPlanInfo->item(i)->text();
    EXPECT_TRUE(lines.contains(warning)) << lines.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < plan.lvPlanInfo->count(); ++i)
        EXPECT_EQ(plan.lvPlanInfo->item(i)->toolTip(), plan.lvPlanInfo->item(i)->text()) << "a cut line reads whole";
    SavePicture(plan.grab().toImage(), QStringLiteral("plan_match_feeders_without_time.png"));
    ASSERT_TRUE(plan.Button1->isEnabled()) << "planning by hand may still place it";
    QTest::mouseClick(plan.Button1, Qt::LeftButton);
    EXPECT_EQ(plan.result(), QDialog::Accepted);
    EXPECT_EQ(semi->PlayTime().Value, At(1, 2).Value);
    EXPECT_EQ(Said.Script.Messages,
              QStringList({warning + QStringLiteral(".\r\nThey have to be played before it.")}));
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Warning}));
}

// Two locations whose fields count by their own availability, the second field of South away from
// 12:00 to 13:45: the capacities count the fields' free slots, Schedule plans around the away time
// and keeps the groups' rounds in order, and a second Schedule changes nothing.
class SchedulePerDayTwoLocations : public SchedulePerDayWindows {
protected:
    SchedulePerDayTwoLocations() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 1, 20);  // 08:00 to 17:30
        Park->SetName(QStringLiteral("North Park"));
        AddCourts(3);
        South = AddLocationAwayAtNoon(QStringLiteral("South"), SouthCourts);
    }
    TLocation* South = nullptr;
    std::vector<TCourt*> SouthCourts;
};

TEST_F(SchedulePerDayTwoLocations, FieldsAwayForPartOfTheDayAreCountedAndPlannedAround) {
    TDraw* men = AddNamedElimination(AddEvent(QStringLiteral("Men")), 8);
    AddGroupsAndPlayOff(AddEvent(QStringLiteral("Mixed")), 5);
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    for (int p : {3001, 2001, 1001})
        Drop(d, Node(men, p), Park);
    for (TDraw* g : {GroupA, GroupB}) {
        TMatchList rounds;
        g->Rounds(rounds);
        for (TMatch* r : rounds)
            Drop(d, r, South);
    }
    EXPECT_EQ(d.LocationGroup(Park)->text(0), QStringLiteral("North Park (7/60)"));
    EXPECT_EQ(d.LocationGroup(South)->text(0), QStringLiteral("South (20/36)")) << "South 2 is away in four slots";
    Schedule(d);
    EXPECT_TRUE(Said.Script.Questions.isEmpty()) << Said.Script.Questions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "");
    std::vector<TMatch*> all;
    for (TDraw* draw : {men, GroupA, GroupB})
        for (TMatch* m : draw->Matches())
            if (m->IsMatch()) {
                EXPECT_FALSE(m->PlayTime().IsZero()) << MatchText(m);
                all.push_back(m);
            }
    EXPECT_EQ(ScheduleFaults(T, {60, 0, 0}, all), std::vector<std::string>());
    const auto planned = Held(T);
    const int written = Batch.Written;
    Schedule(d);
    EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "");
    EXPECT_TRUE(Held(T) == planned) << "the second Schedule moves nothing";
    EXPECT_EQ(Batch.Written, written);
    d.resize(1280, 800);
    d.show();
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_two_locations.png"));
    d.reject();
}

// Plan Match of a match on a field of the park, planned at South: South's cell is judged by South's
// fields alone (full at 08:00 while the park has fields free), the fields offered are South's, and OK
// leaves the park's field, with a field of South or with none.
TEST_F(SchedulePerDayTwoLocations, PlanMatchAtAnotherLocationCountsItsFieldsAloneAndLeavesTheOldField) {
    TDraw* men = AddNamedElimination(AddEvent(QStringLiteral("Men")), 8);
    // South full at 08:00.
    for (int p : {3002, 3003}) {
        TMatch* m = Node(men, p);
        m->SetPlayTime(At(0, 0));
        m->SetCourt(SouthCourts[static_cast<std::size_t>(p - 3002)]);
    }
    struct TCase {
        int Planning;
        TCourt* Field;  // its field at the park, at 09:00
        bool ChooseNone;  // "<None>" in the field box
        const char* Chosen;  // the field the box chooses first: the first free one at 08:30
    };
    const TCase cases[] = {{3001, Courts[1], false, "South 1"}, {3004, Courts[2], true, "South 2"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Planning);
        TMatch* m = Node(men, c.Planning);
        m->SetPlayTime(At(0, 2));
        m->SetCourt(c.Field);
        m->SetLocation(Park);
        TfrmPlan d(T, Settings, nullptr, Said.Sink);
        d.SetMatch(m);
        d.resize(1000, 640);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.cbLocationFilter->currentText(), QStringLiteral("North Park (3 fields)"));
        d.cbLocationFilter->setCurrentIndex(d.cbLocationFilter->findText(QStringLiteral("South (2 fields)")));
        QTest::mouseClick(d.PlanGrid1->viewport(), Qt::LeftButton, {}, d.PlanGrid1->CellRect(1, 1).center());
        QStringList lines;
        for (int i = 0; i < 2 && i < d.lvPlanInfo->count(); ++i)
            lines << d.lvPlanInfo->item(i)->text() + (d.lvPlanInfo->item(i)->data(Qt::UserRole).toBool() ? QStringLiteral(" *") : QString());
        EXPECT_EQ(lines, QStringList({QStringLiteral("0 of 2 fields available *"), QStringLiteral("0 of 2 fields available at South *")}))
            << "the park's free fields do not count at South";
        // A full slot's field line with the picture of a field in play, as the tiles show one.
        EXPECT_EQ(d.lvPlanInfo->item(0)->icon().pixmap(16, 16).toImage(), CourtIcon(true).pixmap(16, 16).toImage());
        SavePicture(d.grab().toImage(), QStringLiteral("plan_match_slot_full_at_south.png"));
        // OK is disabled on the full slot and its tip says why.
        EXPECT_FALSE(d.Button1->isEnabled());
        EXPECT_EQ(d.Button1->toolTip(), QStringLiteral("This time cannot be planned for this match.\n0 of 2 fields available\n"
                                                       "0 of 2 fields available at South"));
        EXPECT_EQ(m->Court(), nullptr) << "the dialog keeps the match off its plan until OK";
        QTest::mouseClick(d.PlanGrid1->viewport(), Qt::LeftButton, {}, d.PlanGrid1->CellRect(2, 1).center());
        QStringList offered;
        for (int i = 0; i < d.cbCourt->count(); ++i)
            offered << d.cbCourt->itemText(i);
        EXPECT_EQ(offered, QStringList({QStringLiteral("<None>"), QStringLiteral("South 1"), QStringLiteral("South 2")}));
        EXPECT_EQ(d.cbCourt->currentText(), QLatin1String(c.Chosen));
        if (c.ChooseNone)
            d.cbCourt->setCurrentIndex(0);
        if (!c.ChooseNone)
            SavePicture(d.grab().toImage(), QStringLiteral("plan_match_at_another_location.png"));
        ASSERT_TRUE(d.Button1->isEnabled());
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(m->PlayTime().Value, At(0, 1).Value);
        EXPECT_EQ(m->Court(), c.ChooseNone ? nullptr : SouthCourts[0]);
        EXPECT_EQ(m->CalcLocation(), South);
        EXPECT_NE(m->Location(), Park);
        EXPECT_FALSE(c.Field->Matches().Contains(m)) << "the park's field lets the match go";
    }
    EXPECT_EQ(ScheduleFaults(T, {60, 0, 0}), std::vector<std::string>());
    EXPECT_TRUE(Said.Script.Messages.isEmpty()) << Said.Script.Messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace orvane
