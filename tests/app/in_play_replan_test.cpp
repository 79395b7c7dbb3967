// A handball day run from the desk on a real tournament file: two locations (North Park with North 1
// to 3, South Hall with South 1 and 2), planned with Draw > Schedule Per Day..., the first hours
// played (matches put on their fields with Match to Court, results typed, fields freed), the 11:00
// matches on their fields and started, then Schedule Per Day again at 11:35. The matches in play keep
// their time, field and location in the model, in the file read back, on the court overview's tiles
// and in the tournament TV's document, and the message counts them.
#include "app/main/main_window.h"
#include "app/main/match_commands.h"
#include "app/pages/matches_page.h"
#include "app/pages/page_list.h"
#include "app_fakes.h"
#include "database/data_module.h"
#include "database/settings_store.h"
#include "lists/match_list_model.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/venues/tournament_day.h"
#include "online/tv_feed.h"
#include "pages_fixture.h"
#include "planning/court_overview_layout.h"
#include "planning/ui/court_overview.h"
#include "planning/ui/generate_schedule_dialog.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "shell/tournament_file_store.h"
#include "test_support/modal_windows.h"
#include "test_support/tournament_builder.h"
#include "window_on_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

using namespace orvane;
using test_support::WhileModal;

namespace {

const TDateTime kSaturday = TDateTime::FromDate(2025, 6, 7);
TDateTime At(int hour, int minute = 0) { return TDateTime(kSaturday.Value + (hour * 60 + minute) / 1440.0); }
long long Ms(TDateTime t) { return std::llround(t.Value * 86400000.0); }

// Saturday of eight hourly slots from 09:00; North Park with three fields, South Hall with two, each
// offering them in every slot; "Men" in two groups of four ("Men A" at the park, "Men B" at the hall)
// and "Women" in one group of four; an hour's rest between two matches of a team.
void WriteHandballDay(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    test_support::CreateTournamentFile(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    build.Day(kSaturday);
    const test_support::TNorthAndSouth at = test_support::NorthParkAndSouthHall(t, build, 3, 2);
    TLocation* north = at.North;
    TLocation* south = at.South;
    t.TournamentDays().SetNrOfTimesPerDay(8);
    dm.Settings().SetSettingInt("NrOfTimesPerDay", 8);
    for (TTournamentDay* day : t.TournamentDays())
        for (int i = 0; i < day->TournamentTimes().Count(); ++i) {
            TTournamentTime* slot = day->TournamentTimes().GetItem(i);
            slot->SetTime(TDateTime((9 + i) / 24.0));
            slot->SetLocationCapacity(north, 3);
            slot->SetLocationCapacity(south, 2);
        }
    dm.SaveTournamentTimes();
    dm.Settings().SetSettingInt("RoundPlanningRestTime", 60);
    dm.Settings().SetSettingInt("MultiRoundCourts", 1);
    const auto group = [&](TEvent* event, const QString& name, const QStringList& teams) {
        TStage* stage = build.Stage(event, QStringLiteral("Groups"), stGroupStage);
        TDraw* d = build.Draw(stage, name, dtRoundRobin, 4);
        int line = 0;
        for (const QString& team : teams)
            build.Place(d, 1000 * ++line, build.Entry(build.Team(team), stage));
    };
    TEvent* men = build.Event(QStringLiteral("Men"));
    group(men, QStringLiteral("Men A"), {QStringLiteral("Aalborg"), QStringLiteral("Bergen"), QStringLiteral("Celje"), QStringLiteral("Dunkerque")});
    group(men, QStringLiteral("Men B"), {QStringLiteral("Elverum"), QStringLiteral("Flensburg"), QStringLiteral("Gudme"), QStringLiteral("Holstebro")});
    TEvent* women = build.Event(QStringLiteral("Women"));
    group(women, QStringLiteral("Women"), {QStringLiteral("Ikast"), QStringLiteral("Juvent"), QStringLiteral("Krim"), QStringLiteral("Larvik")});
    dm.Close();
}

class InPlayReplan : public test_support::TWindowOnFile {
protected:
    void SetUp() override {
        Now = At(8, 30);
        OpenWritten(QStringLiteral("handball.bkw"), WriteHandballDay);
    }
    TLocation* LocationNamed(const QString& name) {
        for (TLocation* l : T().Locations())
            if (l->Name() == name)
                return l;
        return nullptr;
    }
    TDraw* DrawNamed(const QString& name) {
        for (TDraw* d : T().Draws())
            if (d->Name() == name)
                return d;
        return nullptr;
    }
    TMatch* MatchOfId(int id) {
        for (TMatch* m : T().Matches())
            if (m->ID() == id)
                return m;
        return nullptr;
    }
    // The games of the day, each once (not the mirror cell of a group's pairing).
    std::vector<TMatch*> Games() {
        std::vector<TMatch*> games;
        for (TMatch* m : T().Matches())
            if (const TMatch* mirror = m->ReverseMatch();
                m->IsMatch() && m->IsPlayable() && !(mirror && mirror != m && mirror->Planning() < m->Planning() && mirror->Draw() == m->Draw()))
                games.push_back(m);
        return games;
    }
    std::vector<TMatch*> GamesAt(TDateTime time) {
        std::vector<TMatch*> at;
        for (TMatch* m : Games())
            if (Ms(m->PlayTime()) == Ms(time))
                at.push_back(m);
        return at;
    }

    // Draw > Schedule Per Day...: with rows, the groups dropped on their locations first; then Schedule
    // and OK in "Generate Daily Schedule"; the dialog's picture once it has planned.
    void SchedulePerDay(bool dropRows, const QString& picture) {
        const bool shown = WhileModal<TfrmPlanMultiRound>([this] { Window->Action(QStringLiteral("DrawSchedulePerDay"))->trigger(); },
                                                         [&](TfrmPlanMultiRound& d) {
            if (dropRows)
                for (auto [draw, location] : {std::pair{QStringLiteral("Men A"), QStringLiteral("North Park")},
                                              {QStringLiteral("Women"), QStringLiteral("North Park")},
                                              {QStringLiteral("Men B"), QStringLiteral("South Hall")}}) {
                    TMatchList rounds;
                    DrawNamed(draw)->Rounds(rounds);
                    for (TMatch* round : rounds) {
                        QTreeWidgetItem* item = d.RoundItem(round);
                        QTreeWidgetItem* group = d.LocationGroup(LocationNamed(location));
                        ASSERT_NE(item, nullptr) << draw.toStdString();
                        ASSERT_NE(group, nullptr) << location.toStdString();
                        d.DropRound(item, group);
                    }
                }
            bool generated = false;
            QTimer::singleShot(0, [&generated] {
                if (auto* generate = qobject_cast<TfrmGenerateTournamentSchedule*>(QApplication::activeModalWidget())) {
                    generated = true;
                    QTest::mouseClick(generate->btnOK, Qt::LeftButton);
                }
            });
            QTest::mouseClick(d.btnSchedule, Qt::LeftButton);
            EXPECT_TRUE(generated) << "Schedule opens the generation dialog";
            d.resize(1280, 800);
            d.show();
            QApplication::processEvents();
            QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
            EXPECT_TRUE(d.grab().save(QStringLiteral(BKW_SCREENSHOT_DIR) + picture));
            QTest::mouseClick(d.btnClose, Qt::LeftButton);
        });
        EXPECT_TRUE(shown) << "Schedule Per Day opens its window";
    }

    // Match to Court from the Matches page's tool bar for the selected match: onto its planned field.
    void MatchToCourt(TMatch* m) {
        TMatchesPage* page = Window->MatchesPage();
        page->UpdateAllLists();
        Commands->LoadCourts();
        const int row = page->Model(0).RowOf(m);
        ASSERT_GE(row, 0) << "the match is in the scheduled list";
        SelectOnlyRow(*page->List(0), row);
        Window->Action(QStringLiteral("MatchToCourt"))->trigger();
        ASSERT_NE(m->Court(), nullptr);
        ASSERT_EQ(m->Court()->Match(), m) << "a planned field: the match goes onto it at once";
    }
    // The result of a match on its field, and the field freed.
    void Result(TMatch* m, int home, int away) {
        m->SetScores(1, 1, home);
        m->SetScores(1, 2, away);
        m->SetWinner(home > away ? 1 : 2);
        m->ProcessWinner();
        m->Save();
        if (TCourt* court = m->Court(); court && court->Match() == m)
            Commands->FreeCourt(court, false);
    }

};

TEST_F(InPlayReplan, MatchesInPlayKeepTimeFieldAndLocationWhenTheDayIsScheduledAgain) {
    SchedulePerDay(true, QStringLiteral("schedule_per_day_before_play.png"));
    const std::vector<TMatch*> games = Games();
    ASSERT_EQ(games.size(), 18u);
    for (TMatch* m : games)
        ASSERT_FALSE(m->PlayTime().IsZero()) << m->Draw()->Name().toStdString() << " " << m->Planning();
    TLocation* south = LocationNamed(QStringLiteral("South Hall"));
    for (TMatch* m : games)
        EXPECT_EQ(m->CalcLocation(), m->Draw()->Name() == QLatin1String("Men B") ? south : LocationNamed(QStringLiteral("North Park")));

    // 09:00 and 10:00 played: each match onto its field shortly before, its result typed an hour later.
    for (int hour : {9, 10}) {
        Now = At(hour - 1, 58);
        const std::vector<TMatch*> block = GamesAt(At(hour));
        ASSERT_FALSE(block.empty()) << hour;
        for (TMatch* m : block)
            MatchToCourt(m);
        Now = At(hour, 55);
        int goals = 20;
        for (TMatch* m : block)
            Result(m, goals++, 18);
    }
    // 11:00 on the fields and started; no result yet.
    Now = At(10, 59);
    const std::vector<TMatch*> inPlay = GamesAt(At(11));
    ASSERT_GE(inPlay.size(), 2u);
    struct THeld {
        int Id;
        long long Time;
        QString Court;
        QString Location;
    };
    std::vector<THeld> held;
    for (TMatch* m : inPlay) {
        MatchToCourt(m);
        EXPECT_EQ(Ms(m->StartTime()), Ms(Now));
        held.push_back({m->ID(), Ms(m->PlayTime()), m->Court()->Name(), m->CalcLocation()->Name()});
    }

    // The court overview during play.
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->resize(1280, 800);
    Window->SetActivePage(7);
    Now = At(11, 35);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    EXPECT_TRUE(Window->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "court_overview_during_play.png")));

    // At 11:35, the day scheduled again.
    Dialogs.Messages.clear();
    SchedulePerDay(false, QStringLiteral("schedule_per_day_during_play.png"));
    const QString told = QStringLiteral("%1 matches in play stay where they are.").arg(inPlay.size());
    ASSERT_FALSE(Dialogs.Messages.isEmpty()) << "the re-plan tells what it left";
    EXPECT_TRUE(Dialogs.Messages.last().contains(told)) << Dialogs.Messages.last().toStdString();

    const auto expectHeld = [&](const char* where) {
        for (const THeld& h : held) {
            TMatch* m = MatchOfId(h.Id);
            ASSERT_NE(m, nullptr) << where;
            EXPECT_EQ(Ms(m->PlayTime()), h.Time) << where << ": match " << h.Id << " moved";
            ASSERT_NE(m->Court(), nullptr) << where;
            EXPECT_EQ(m->Court()->Name(), h.Court) << where;
            EXPECT_EQ(m->CalcLocation()->Name(), h.Location) << where;
            EXPECT_EQ(m->Court()->Match(), m) << where << ": the field holds it";
        }
        // Every other match still to play from the next slot on, none on a field another match holds.
        for (TMatch* m : Games()) {
            if (m->Completed() || std::any_of(held.begin(), held.end(), [m](const THeld& h) { return h.Id == m->ID(); }))
                continue;
            EXPECT_GE(Ms(m->PlayTime()), Ms(At(12))) << where << ": " << m->Draw()->Name().toStdString() << " " << m->Planning();
            if (m->Court()) {
                EXPECT_TRUE(m->Court()->Match() == nullptr || m->Court()->Match() == m ||
                            Ms(m->Court()->Match()->PlayTime()) != Ms(m->PlayTime()))
                    << where;
                EXPECT_EQ(m->Court()->Location(), m->CalcLocation()) << where;
            }
        }
    };
    expectHeld("model");

    // The tiles: each field in play shows its match in the balloon's texts.
    TCourtOverview* overview = Window->MatchesPage()->CourtOverview();
    QApplication::processEvents();
    for (const THeld& h : held) {
        TMatch* m = MatchOfId(h.Id);
        const TCourtHintTexts texts = CourtHintTexts(m->Court(), Now);
        EXPECT_EQ(texts.S2, m->Team1(false, false, true) + QStringLiteral(" - ") + m->Team2(false, false, true));
        EXPECT_EQ(overview->ItemAt(QPoint(m->Court()->ItemRect.Left + 2, m->Court()->ItemRect.Top + 2)), m->Court());
    }
    EXPECT_TRUE(overview->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "court_overview_after_replan.png")));

    // The TV: the matches in play on their fields, none among the upcoming.
    const QStringList document = BuildTournamentTVDocument(T(), false, 0, Now);
    const QStringList onCourt = test_support::TVDocumentPart(document, QStringLiteral("ONCOURT"));
    const QStringList scheduled = test_support::TVDocumentPart(document, QStringLiteral("SCHEDULED"));
    EXPECT_EQ(onCourt.size(), static_cast<qsizetype>(held.size())) << document.join(QLatin1Char('\n')).toStdString();
    for (const THeld& h : held) {
        const QString xml = MatchOfId(h.Id)->AsXML();
        EXPECT_TRUE(onCourt.contains(xml)) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("CT=\"%1\"").arg(h.Court))) << xml.toStdString();
        EXPECT_FALSE(scheduled.contains(xml)) << xml.toStdString();
    }

    Window->hide();
    Reopen();
    expectHeld("file");
}

}  // namespace
