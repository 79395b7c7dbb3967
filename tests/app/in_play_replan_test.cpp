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
#include "controls/orvane_listview.h"
#include "app_fakes.h"
#include "database/data_module.h"
#include "database/settings_store.h"
#include "editors/ui/match_properties_dialog.h"
#include "editors/ui/score_edit_box.h"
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
#include "schedule_per_day_driver.h"
#include "planning/court_overview_layout.h"
#include "planning/ui/court_overview.h"
#include "shell/tournament_file_store.h"
#include "test_support/modal_windows.h"
#include "test_support/tournament_builder.h"
#include "window_on_file.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <map>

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
    test_support::EightHourlySlotsFromNine(t, dm, at, 3, 2);
    dm.Settings().SetInt("RoundPlanningRestTime", 60);
    dm.Settings().SetInt("MultiRoundCourts", 1);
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
            ScheduleInDialog(d);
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
    // The main window at 1280 x 800 on the Matches page (sized once shown: the first showing keeps a
    // window within the screen).
    void ShowMatchesPage() {
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->resize(1280, 800);
        Window->SetActivePage(7);
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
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
    Now = At(11, 35);
    ShowMatchesPage();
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

// The desk through the day: fields chosen in the court menu of Match to Court (a field in play shows
// its tile's picture there, a free one the court), fields freed without a result from the Free Court
// menu and from the tile's Free Field, results typed in the match dialog opened from the scheduled
// list. After each command the court overview's tiles, the tournament TV's document and the file read
// back agree: a match freed without a result is upcoming again (its start forgotten), a result ends its
// match then (a correction keeps that end), and the TV lists the finished matches latest first.
TEST_F(InPlayReplan, FreedMatchesAreUpcomingAgainAndResultsEndTheirMatchesLatestFirst) {
    SchedulePerDay(true, QStringLiteral("schedule_per_day_desk_day.png"));
    ShowMatchesPage();

    std::vector<int> block;
    for (TMatch* m : GamesAt(At(9)))
        block.push_back(m->ID());
    ASSERT_GE(block.size(), 4u);
    const auto match = [this](int id) {
        TMatch* m = MatchOfId(id);
        EXPECT_NE(m, nullptr) << id;
        return m;
    };
    const auto select = [this](TMatch* m) {
        TMatchesPage* page = Window->MatchesPage();
        page->UpdateAllLists();
        page->Tabs()->setCurrentIndex(0);
        const int row = page->Model(0).RowOf(m);
        ASSERT_GE(row, 0) << "the match is in the scheduled list";
        SelectOnlyRow(*page->List(0), row);
    };
    const auto tv = [this] { return BuildTournamentTVDocument(T(), false, 0, Now); };

    // What the tiles, the TV and the file tell: each field's match, each tracked match's start and end.
    struct TState {
        std::map<QString, int> Fields;
        std::map<int, std::pair<long long, long long>> Times;
        QStringList Document;
        bool operator==(const TState&) const = default;
    };
    const auto state = [&] {
        TState st;
        for (TCourt* c : T().Courts())
            st.Fields[c->Name()] = c->Match() ? c->Match()->ID() : 0;
        for (int id : block)
            st.Times[id] = {Ms(match(id)->StartTime()), Ms(match(id)->EndTime())};
        st.Document = tv();
        return st;
    };
    const auto agree = [&](const char* step) {
        SCOPED_TRACE(step);
        TCourtOverview* overview = Window->MatchesPage()->CourtOverview();
        overview->repaint();
        const QStringList document = tv();
        const QStringList onCourt = test_support::TVDocumentPart(document, QStringLiteral("ONCOURT"));
        const QStringList scheduled = test_support::TVDocumentPart(document, QStringLiteral("SCHEDULED"));
        QStringList held;
        for (TCourt* c : T().Courts()) {
            // The tile under its own rectangle is the field's, and the TV has what the field holds.
            EXPECT_EQ(overview->ItemAt(QPoint(c->ItemRect.Left + 2, c->ItemRect.Top + 2)), c);
            if (TMatch* m = c->Match()) {
                held << m->AsXML();
                EXPECT_FALSE(scheduled.contains(m->AsXML())) << "a match on a field is not upcoming";
                EXPECT_FALSE(CourtHintTexts(c, Now).S2.isEmpty());
            } else {
                EXPECT_TRUE(CourtHintTexts(c, Now).S2.isEmpty());
            }
        }
        EXPECT_EQ(onCourt, held);
        // Every match of the block without a result and on no field is upcoming, in the lists too.
        for (int id : block) {
            TMatch* m = match(id);
            if (m->Completed() || m->OnCourt())
                continue;
            EXPECT_TRUE(m->StartTime().IsZero()) << id;
            EXPECT_TRUE(scheduled.contains(m->AsXML())) << id << " upcoming on the TV";
            TMatchListModel& list = Window->MatchesPage()->Model(0);
            const int row = list.RowOf(m);
            EXPECT_GE(row, 0) << id << " in the scheduled list";
            EXPECT_FALSE(list.index(row, list.ColumnOfTag(7)).data(PictureRole).isValid()) << id << " shown on no field";
        }
        // The file read back holds the same.
        const TState before = state();
        Window->hide();
        Reopen();
        ShowMatchesPage();
        const TState after = state();
        EXPECT_EQ(after.Fields, before.Fields);
        EXPECT_EQ(after.Times, before.Times);
        EXPECT_EQ(after.Document, before.Document);
    };

    // 08:58: the first two onto their planned fields from the tool bar.
    Now = At(8, 58);
    for (int i : {0, 1})
        MatchToCourt(match(block[static_cast<size_t>(i)]));
    agree("two matches on their fields");

    // The court menu of Match to Court: the fields in play with their tile's picture, the free ones
    // with the court's.
    Now = At(9, 2);
    TMatch* third = match(block[2]);
    select(third);
    Commands->LoadCourts();
    QMenu* menu = Commands->PopupCourts;
    menu->popup(Window->mapToGlobal(QPoint(400, 200)));
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    const QImage inPlay = CourtIcon(true).pixmap(16, 16).toImage(), free = CourtIcon(false).pixmap(16, 16).toImage();
    const auto colour = [](const QImage& picture) {
        long red = 0, green = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                red += c.red() * c.alpha() / 255;
                green += c.green() * c.alpha() / 255;
            }
        return std::pair<long, long>(red, green);
    };
    EXPECT_GT(colour(inPlay).first, colour(inPlay).second) << "a field in play is in the busy colour";
    EXPECT_GT(colour(free).second, colour(free).first) << "a free field is green";
    QAction* thirdField = nullptr;
    for (QAction* a : menu->actions()) {
        TCourt* c = T().Courts().ItemByID(a->data().toInt());
        ASSERT_NE(c, nullptr) << a->text().toStdString();
        ASSERT_FALSE(a->icon().isNull()) << a->text().toStdString();
        const QImage shown = a->icon().pixmap(16, 16).toImage().convertToFormat(inPlay.format());
        const QImage& expected = c->Match() ? inPlay : free;
        EXPECT_EQ(shown, expected) << a->text().toStdString() << (c->Match() ? " in play" : " free");
        if (c == third->Court())
            thirdField = a;
    }
    EXPECT_TRUE(menu->grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "court_menu_match_to_court.png")));
    menu->hide();
    ASSERT_NE(thirdField, nullptr);
    thirdField->trigger();
    ASSERT_EQ(third->Court()->Match(), third);
    EXPECT_EQ(Ms(third->StartTime()), Ms(Now));
    agree("the third onto its field from the court menu");

    // 09:05: the first freed without a result from the Free Court menu (answering its question), the
    // second from its tile's Free Field.
    Now = At(9, 5);
    TMatch* first = match(block[0]);
    const QString firstField = first->Court()->Name();
    Commands->LoadCourts();
    QAction* freeFirst = nullptr;
    for (QAction* a : Commands->PopupCourtsFree->actions())
        if (a->text() == firstField)
            freeFirst = a;
    ASSERT_NE(freeFirst, nullptr);
    Dialogs.Questions.clear();
    freeFirst->trigger();
    EXPECT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_EQ(first->Court()->Match(), nullptr);
    EXPECT_TRUE(first->StartTime().IsZero()) << "freed without a result: not started";
    TMatch* second = match(block[1]);
    TCourtOverview* overview = Window->MatchesPage()->CourtOverview();
    const QPoint secondTile(second->Court()->ItemRect.Left + 5, second->Court()->ItemRect.Top + 5);
    bool offered = false;
    EXPECT_TRUE(test_support::WhilePopupMenu([&] { QTest::mouseClick(overview, Qt::RightButton, {}, secondTile); }, [&offered](QMenu& popup) {
        for (QAction* a : popup.actions())
            if (a->text() == QLatin1String("Free Field")) {
                offered = true;
                a->trigger();
            }
    }));
    EXPECT_TRUE(offered) << "the tile's menu offers Free Field";
    EXPECT_EQ(second->Court()->Match(), nullptr);
    EXPECT_TRUE(second->StartTime().IsZero());
    agree("two matches freed without a result");

    // 09:10: the first onto its field again: it starts now.
    Now = At(9, 10);
    first = match(block[0]);
    MatchToCourt(first);
    EXPECT_EQ(Ms(first->StartTime()), Ms(Now));
    agree("the first on its field again");

    // 09:15: the fourth onto the first's field from the court menu, answering that the field holds a
    // match: the first leaves it without a result and is upcoming again.
    Now = At(9, 15);
    TMatch* fourth = match(block[3]);
    TCourt* firstField2 = match(block[0])->Court();
    select(fourth);
    Commands->LoadCourts();
    QAction* onto = nullptr;
    for (QAction* a : Commands->PopupCourts->actions())
        if (a->data().toInt() == firstField2->ID())
            onto = a;
    ASSERT_NE(onto, nullptr);
    Dialogs.Questions.clear();
    onto->trigger();
    EXPECT_EQ(Dialogs.Questions, QStringList{QStringLiteral("This field already has a match. Are you sure you want to continue?")});
    EXPECT_EQ(firstField2->Match(), fourth);
    EXPECT_EQ(Ms(fourth->StartTime()), Ms(Now));
    EXPECT_TRUE(match(block[0])->StartTime().IsZero()) << "the first left its field without a result";
    agree("the fourth onto the first's field");

    // Results typed in the match dialog, opened with Enter on the scheduled list: the third at 09:50, the
    // first at 09:55, the first corrected at 10:05.
    const auto result = [&](int id, const char* score) {
        TMatch* m = match(id);
        TOrvaneListview* list = Window->MatchesPage()->List(0);
        if (!m->Completed()) {
            select(m);
        } else {
            Window->MatchesPage()->Tabs()->setCurrentIndex(2);
            list = Window->MatchesPage()->List(2);
            SelectOnlyRow(*list, Window->MatchesPage()->Model(2).RowOf(m));
        }
        bool typed = false;
        EXPECT_TRUE(test_support::WhileModal<editors::TfrmMatchProperties>([list] {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        }, [&](editors::TfrmMatchProperties& d) {
            EXPECT_EQ(d.Match(), m);
            editors::TScoreEditBox* box = d.ScoreEditBox1;
            const int w = box->width() - 4, h = box->height() - 4;
            const int x = 2 + w - box->Entry().NumSets() * box->SetSize() + box->SetSize() / 2;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, 2 + h / 4));
            box->EditBox()->selectAll();
            QTest::keyClicks(box->EditBox(), score);
            typed = true;
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
        }));
        EXPECT_TRUE(typed);
        EXPECT_TRUE(match(id)->Completed()) << id << " " << score;
    };
    Now = At(9, 50);
    result(block[2], "24-20");
    EXPECT_EQ(Ms(match(block[2])->EndTime()), Ms(At(9, 50)));
    EXPECT_EQ(match(block[2])->Court() ? match(block[2])->Court()->Match() : nullptr, nullptr) << "a result frees the field";
    agree("the third's result");
    Now = At(9, 55);
    result(block[0], "30-28");
    agree("the first's result");
    Now = At(10, 5);
    result(block[0], "31-28");
    EXPECT_EQ(Ms(match(block[0])->EndTime()), Ms(At(9, 55))) << "a correction keeps the end";
    EXPECT_EQ(match(block[0])->GetScores(1, 1), 31);
    agree("the first's result corrected");

    // The TV's finished matches: latest end first.
    const QStringList finished = test_support::TVDocumentPart(tv(), QStringLiteral("FINISHED"));
    ASSERT_EQ(finished.size(), 2) << tv().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(finished[0], match(block[0])->AsXML());
    EXPECT_EQ(finished[1], match(block[2])->AsXML());
    Window->hide();
}

// What the desk shows during play at 1280 x 800: the Field column of the match lists tells the fields
// of a location apart, every tile's caption lies inside its tile, and the balloon over a field in play
// has the bubble's shape: beside its pointer the window underneath shows, no black band.
TEST_F(InPlayReplan, TheDeskTellsFieldsApartKeepsCaptionsInTilesAndShowsTheBalloonWithoutBands) {
    SchedulePerDay(true, QStringLiteral("schedule_per_day_desk_looks.png"));
    Now = At(8, 58);
    for (TMatch* m : GamesAt(At(9)))
        MatchToCourt(m);
    Now = At(9, 20);
    ShowMatchesPage();

    // The Field column: each field's name drawn whole after the on-field picture, so that the fields
    // of a location differ.
    TMatchesPage* page = Window->MatchesPage();
    page->UpdateAllLists();
    TOrvaneListview* list = page->List(0);
    const int column = page->Model(0).ColumnOfTag(7);
    ASSERT_GE(column, 0);
    const int width = list->header()->sectionSize(column);
    const QFontMetrics metrics(list->font());
    QStringList shown;
    for (TCourt* c : T().Courts()) {
        // As the list's cells draw it: the text 23 pixels into the cell, 4 pixels clear of its end.
        const QString text = metrics.elidedText(c->Name(), Qt::ElideRight, width - 23 - 5);
        EXPECT_EQ(text, c->Name()) << "the column is " << width << " pixels";
        EXPECT_FALSE(shown.contains(text)) << text.toStdString();
        shown << text;
    }
    EXPECT_TRUE(list->grab(QRect(0, 0, list->width(), std::min(list->height(), 240)))
                    .save(QStringLiteral(BKW_SCREENSHOT_DIR "matches_field_column.png")));

    // The tiles' captions inside their tiles, none over another's.
    TCourtOverview* overview = page->CourtOverview();
    overview->repaint();
    std::vector<QRect> captions;
    int index = 0;
    for (TCourt* c : T().Courts()) {
        const QRect tile(QPoint(c->ItemRect.Left, c->ItemRect.Top), QPoint(c->ItemRect.Right - 1, c->ItemRect.Bottom - 1));
        EXPECT_TRUE(overview->rect().contains(tile)) << c->Name().toStdString();
        const QRect inside = CourtLabelRect(tile);
        const QFont font = CourtLabelFont(overview->font(), CourtTileLabel(c, index), inside);
        const QString label = CourtLabelText(font, CourtTileLabel(c, index++), inside);
        const QRect caption = QFontMetrics(font).boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, label);
        // With its outline, a pixel clear of the tile's sides.
        EXPECT_TRUE(tile.adjusted(1, 0, -1, 0).contains(caption.adjusted(-1, -1, 1, 1)))
            << label.toStdString() << ": " << caption.width() << " x "
                                                                  << caption.height() << " in " << tile.width() << " x " << tile.height();
        for (const QRect& other : captions)
            EXPECT_FALSE(other.intersects(caption)) << label.toStdString();
        captions.push_back(caption);
    }
    // The tiles, four times their size.
    const QImage strip = overview->grab().toImage();
    int right = 0;
    for (const TCourt* c : T().Courts())
        right = std::max(right, c->ItemRect.Right);
    const QImage tiles = strip.copy(0, 0, right + 4, strip.height());
    EXPECT_TRUE(tiles.scaled(tiles.size() * 4).save(QStringLiteral(BKW_SCREENSHOT_DIR "court_overview_desk_tiles.png")));

    // The balloon over a field in play.
    TCourt* busy = nullptr;
    for (TCourt* c : T().Courts())
        if (!busy && c->Match())
            busy = c;
    ASSERT_NE(busy, nullptr);
    QTest::mouseMove(overview, QPoint(busy->ItemRect.Left + 10, busy->ItemRect.Top + 10));
    QApplication::processEvents();
    TCourtHintWindow* balloon = overview->HintWindow();
    ASSERT_TRUE(balloon->isVisible());
    const int w = balloon->HintWidth, h = balloon->HintHeight;
    const int pointer = w / 2 + balloon->XOffset;
    const QRegion shape = balloon->mask();
    EXPECT_TRUE(shape.contains(QPoint(w / 2, (h - 10) / 2))) << "the body";
    EXPECT_TRUE(shape.contains(QPoint(pointer, h - 4))) << "the pointer";
    for (const QPoint beside : {QPoint(4, h - 5), QPoint(pointer - 16, h - 3), QPoint(pointer + 16, h - 3), QPoint(w - 4, h - 5)}) {
        EXPECT_FALSE(shape.contains(beside)) << beside.x() << "," << beside.y() << ": no window beside the pointer";
        const QColor grabbed = balloon->grab().toImage().pixelColor(beside);
        EXPECT_TRUE(grabbed.alpha() == 0 || grabbed.lightness() > 60) << beside.x() << "," << beside.y();
    }
    // As the screen shows it: the main window with the balloon in its shape over it.
    QImage screen = Window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint at = Window->mapFromGlobal(balloon->pos());
    {
        QPainter p(&screen);
        p.setClipRegion(shape.translated(at));
        p.drawPixmap(at, balloon->grab());
    }
    EXPECT_TRUE(screen.save(QStringLiteral(BKW_SCREENSHOT_DIR "court_overview_desk_balloon.png")));
    for (const QPoint beside : {QPoint(4, h - 5), QPoint(pointer - 16, h - 3), QPoint(pointer + 16, h - 3)}) {
        const QPoint p = at + beside;
        if (screen.rect().contains(p)) {
            EXPECT_GT(screen.pixelColor(p).lightness(), 60) << beside.x() << "," << beside.y() << ": the window underneath";
        }
    }
    QTest::mouseMove(overview, QPoint(overview->width() - 2, overview->height() - 2));
    Window->hide();
}

}  // namespace
