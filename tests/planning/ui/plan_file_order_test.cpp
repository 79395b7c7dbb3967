// The same tournament file and the same planning commands give the same file, however the
// tournament's records were made and whatever the process planned before: a weekend at two locations
// (three events, two groups and their play-off, results typed between the commands) is made in a new
// file with its places first, or with its teams and draws first, or made and read back before it is
// planned, or made once more after all of that and after memory was left in holes; each is planned by
// the same rounds, days and single matches, through the file's writers.
#include "file_draws.h"
#include "planning/court_use_pass.h"
#include "planning/daily_schedule.h"
#include "planning/plan_engine.h"
#include "planning/plan_match.h"
#include "planning/round_planner.h"
#include "planning/schedule_rows.h"
#include "schedule_invariants.h"
#include "test_support/file_bytes.h"
#include "test_support/memory_holes.h"
#include "test_support/tournament_builder.h"
#include "test_support/tournament_file_test.h"

#include "database/data_module.h"
#include "model/core/enumerations.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/venues/tournament_day.h"
#include "platform/sqlite_database.h"

#include <QSet>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr int kSlots = 16;  // 08:00 to 15:30
constexpr int kRest = 60;

enum class TMade {
    PlacesFirst,  // locations, fields and days, then the events with their teams and draws
    TeamsFirst,   // every team, then the events and draws, and the places last
};

// The record of the collection with that name.
template <class TList>
auto Named(TList& list, const char* name) -> std::decay_t<decltype(*list.begin())> {
    for (auto* r : list)
        if (r->Name() == QLatin1String(name))
            return r;
    ADD_FAILURE() << "none named " << name;
    return nullptr;
}
TMatch* Node(TDraw* d, int planning) {
    TMatch* m = d ? d->MatchByPlanning(planning) : nullptr;
    if (!m)
        ADD_FAILURE() << "no node " << planning;
    return m;
}
TMatchList RoundsOf(TDraw* d) {
    TMatchList rounds;
    d->Rounds(rounds);
    return rounds;
}

// The weekend as the builder makes it, in either order. Each table gets its records in the same order
// both ways (so that they get the same ids), while the tables are filled in another order.
class TWeekend {
public:
    TWeekend(TTournament& t, Tdm& dm) : T(t), Dm(dm), Build(t, dm) {}

    void Make(TMade made) {
        if (made == TMade::PlacesFirst) {
            Places();
            Teams();
            Events();
        } else {
            Teams();
            Events();
            Places();
        }
    }

private:
    void Places() {
        TLocation* north = Build.Location(QStringLiteral("North"));
        TLocation* south = Build.Location(QStringLiteral("South"));
        for (const char* name : {"North 1", "North 2", "North 3"})
            Build.Court(QString::fromLatin1(name), north);
        for (const char* name : {"South 1", "South 2"})
            Build.Court(QString::fromLatin1(name), south);
        T.TournamentDays().SetNrOfTimesPerDay(kSlots);
        Dm.Settings().SetInt("NrOfTimesPerDay", kSlots);
        for (int d = 0; d < 2; ++d) {
            TTournamentDay* day = Build.Day(TDateTime::FromDate(2025, 6, 7 + d));
            for (int s = 0; s < kSlots; ++s) {
                TTournamentTime* slot = day->TournamentTimes().GetItem(s);
                slot->SetTime(TDateTime((8 * 60 + 30 * s) / 1440.0));
                slot->SetLocationCapacity(north, 3);
                slot->SetLocationCapacity(south, 2);
            }
        }
        Dm.SaveTournamentTimes();
    }
    // The teams of the women (W1 to W8), the men (M1 to M8) and the mixed groups (A1, A2, B1 to B3);
    // W1 plays in group A as well.
    void Teams() {
        for (auto [prefix, count] : {std::pair{"W", 8}, std::pair{"M", 8}, std::pair{"A", 2}, std::pair{"B", 3}})
            for (const QString& name : TeamsOf(prefix, count))
                Team[name] = Build.Team(name);
    }
    TPlayer* TeamNamed(const QString& name) {
        if (auto it = Team.find(name); it != Team.end())
            return it->second;
        ADD_FAILURE() << "no team " << name.toStdString();
        return nullptr;
    }
    // Entries of the named teams on the draw's lines, in the order of the lines.
    void Enter(TDraw* d, TStage* stage, const std::vector<QString>& teams) {
        std::size_t n = 0;
        for (int planning : LineNodes(d))
            if (n < teams.size())
                Build.Place(d, planning, Build.Entry(TeamNamed(teams[n++]), stage));
    }
    static std::vector<QString> TeamsOf(const char* prefix, int count) {
        std::vector<QString> names;
        for (int i = 1; i <= count; ++i)
            names.push_back(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        return names;
    }
    void Events() {
        TEvent* ws = Build.Event(QStringLiteral("WS"));
        TStage* wsMain = Build.Stage(ws, QStringLiteral("Main Draw"));
        Enter(Build.Draw(wsMain, QStringLiteral("WS"), dtElimination, 8, 4), wsMain, TeamsOf("W", 8));
        TEvent* ms = Build.Event(QStringLiteral("MS"));
        TStage* msMain = Build.Stage(ms, QStringLiteral("Main Draw"));
        Enter(Build.Draw(msMain, QStringLiteral("MS"), dtElimination, 8), msMain, TeamsOf("M", 8));
        TEvent* mixed = Build.Event(QStringLiteral("Mixed"));
        TStage* groups = Build.Stage(mixed, QStringLiteral("Groups"), stGroupStage, 1);
        TStage* playOff = Build.Stage(mixed, QStringLiteral("Play-off"), stPlayoff, 2);
        TDraw* a = Build.Draw(groups, QStringLiteral("Mixed A"), dtRoundRobin, 3);
        TDraw* b = Build.Draw(groups, QStringLiteral("Mixed B"), dtRoundRobin, 3);
        Enter(a, groups, {QStringLiteral("W1"), QStringLiteral("A1"), QStringLiteral("A2")});
        Enter(b, groups, TeamsOf("B", 3));
        TDraw* po = Build.Draw(playOff, QStringLiteral("Mixed Play-off"), dtElimination, 4, 4);
        FeedPlayOffFromGroups(T, Dm, po, a, b);
    }

    TTournament& T;
    Tdm& Dm;
    test_support::TTournamentBuilder Build;
    std::map<QString, TPlayer*> Team;
};

// The planning commands of the weekend, on the tournament as it is found by its names.
class TWeekendPlan {
public:
    explicit TWeekendPlan(TTournament& t) : T(t) {}

    void Run() {
        TTournamentDay* saturday = T.TournamentDays()[0];
        TTournamentDay* sunday = T.TournamentDays()[1];
        TLocation* north = Named(T.Locations(), "North");
        TLocation* south = Named(T.Locations(), "South");
        TDraw* ws = Named(T.Draws(), "WS");
        TDraw* ms = Named(T.Draws(), "MS");
        TDraw* a = Named(T.Draws(), "Mixed A");
        TDraw* b = Named(T.Draws(), "Mixed B");
        TDraw* po = Named(T.Draws(), "Mixed Play-off");
        ASSERT_TRUE(north && south && ws && ms && a && b && po);

        // Saturday by rounds: the quarter-finals at both places on their fields, the groups from 09:00.
        Round(Node(ws, 3001), saturday, 0, north, true);
        Round(Node(ms, 3001), saturday, 0, south, true);
        Group(a, saturday, 2, north, false);
        Group(b, saturday, 2, south, true);
        // The women's quarter-finals played, two of the men's, the first round of group A.
        Win(ws, {3001, 3002, 3003, 3004});
        Win(ms, {3001, 3002});
        TMatchList first;
        RoundsOf(a)[0]->MatchesInSameRound(first, true);
        for (TMatch* m : first)
            Win(m);
        // Saturday per day without fields: the men's quarter-finals left move from South to North,
        // the women's semi-finals go to South, the men's first semi-final to North, group A to South.
        std::vector<std::pair<TMatch*, TLocation*>> rows{
            {Node(ms, 3001), north}, {Node(ws, 2001), south}, {Node(ms, 2001), north}};
        for (TMatch* round : RoundsOf(a))
            rows.push_back({round, south});
        Day(saturday, rows, false, 3);
        // The women's semi-finals played; Sunday per day with fields: their final and third place at
        // North, group B again at South.
        Win(ws, {2001, 2002});
        rows.clear();
        for (TMatch* round : RoundsOf(ws))
            if (round->Planning() / 1000 == 1)
                rows.push_back({round, north});
        for (TMatch* round : RoundsOf(b))
            rows.push_back({round, south});
        Day(sunday, rows, true, 1);
        // The men's first semi-final by hand on South's first free field.
        Match(Node(ms, 2001), south);
        // The play-off's semi-finals on Sunday at North with fields, cleared, and again at South without.
        Round(Node(po, 2001), sunday, 8, north, true);
        ClearRoundSchedule(*Node(po, 2001));
        Round(Node(po, 2001), sunday, 8, south, false);
        ASSERT_EQ(ScheduleFaults(T, {kRest, 0, 0}), std::vector<std::string>());
    }

private:
    TRoundPlanOptions Options(bool fields) const {
        TRoundPlanOptions o;
        o.RestTime = kRest;
        o.MaxMatchesPerDay = 0;
        o.MaxMatchesPerEvent = 99;
        o.MaxMatchesPerTimeSlot = 2;
        o.SkipByes = false;
        o.ForwardByes = false;
        o.AssignCourts = fields;
        return o;
    }
    std::vector<TCourt*> CourtsAt(TLocation* location) const {
        return std::vector<TCourt*>(location->Courts().begin(), location->Courts().end());
    }
    void Plan(const TMatchList& matches, int planType, TTournamentDay* day, int slot, TLocation* at, bool fields) {
        TRoundPlanner planner(T);
        planner.PlanType = planType;
        planner.Options = Options(fields);
        planner.LocationFilter = at;
        planner.StartDay = day;
        planner.StartTime = day->TournamentTimes()[slot];
        planner.StartCourts = CourtsAt(at);
        planner.StartCourtIndex = 0;
        planner.SetMatchList(matches);
        planner.PlanRound();
        EXPECT_GT(planner.Successes, 0) << planner.ResultText().toStdString();
        planner.Commit(nullptr);
    }
    void Round(TMatch* round, TTournamentDay* day, int slot, TLocation* at, bool fields) {
        TMatchList matches;
        round->MatchesInSameRound(matches, true);
        Plan(matches, 0, day, slot, at, fields);
    }
    void Group(TDraw* group, TTournamentDay* day, int slot, TLocation* at, bool fields) {
        TMatchList all;
        for (TMatch* m : group->Matches())
            if (m->IsMatch())
                all.Add(m);
        all.SortEventRound();
        Plan(all, 1, day, slot, at, fields);
    }
    static void Win(TMatch* m) {
        m->SetScores(1, 1, 2);
        m->SetScores(1, 2, 1);
        m->SetWinner(1);
        m->ProcessWinner();
        m->Save();
    }
    static void Win(TDraw* d, std::initializer_list<int> plannings) {
        for (int p : plannings)
            if (TMatch* m = Node(d, p))
                Win(m);
    }
    void Day(TTournamentDay* day, const std::vector<std::pair<TMatch*, TLocation*>>& rows, bool fields, int order) {
        TDaySchedule schedule(T);
        schedule.SetDay(day);
        for (auto [round, at] : rows)
            EXPECT_EQ(schedule.DropRound(round, nullptr, at).Result, TRoundDropResult::Added) << MatchText(round);
        TDailySchedule daily(T, day);
        daily.Options.RestTime = kRest;
        daily.Options.AssignCourts = fields;
        daily.Options.MatchOrder = order;
        daily.ScheduleOnTimes();
        EXPECT_GT(daily.Planned, 0) << daily.ShortfallMessage().toStdString();
    }
    // Plan Match as its dialog does it: the first free cell at the location, the first free field there.
    void Match(TMatch* m, TLocation* at) {
        TPlanEngine engine;
        engine.SetInitPlanning(true);
        engine.SetTournament(&T);
        engine.SetMatch(m);
        engine.SetRestTime(kRest);
        engine.SetMaxMatchesPerDay(0);
        engine.SetMaxMatchesPerEvent(99);
        engine.SetEventMaxMatchesPeriod(0);
        engine.SetLocation(at);
        engine.UpdatePlanCourts(at, nullptr, nullptr);
        engine.BackupPlanning();
        engine.SetInitPlanning(false);
        ASSERT_TRUE(engine.GotoFirstAvailableTime() && engine.PlanningValid()) << MatchText(m);
        TMatchPlanChoice choice;
        choice.Time = engine.SelectedTime();
        choice.Court = FirstFreeCourt(T, choice.Time, CourtsAt(at));
        choice.LocationFilter = at;
        ASSERT_TRUE(FieldTakenMessage(*m, choice.Court, choice.Time).isEmpty());
        ApplyMatchPlan(*m, choice, T.Now());
    }

    TTournament& T;
};

// Every column of every row of the tables, each table in id order; every table of the file but
// SQLite's own counters of ids (whose rows come in the order the tables got their first row) when
// none are named.
QString TableRows(const QString& file, QStringList tables = {}) {
    TSqliteDatabase db;
    db.Open(file, false);
    if (tables.isEmpty()) {
        TSqliteStatement q = db.Prepare(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name"));
        while (q.Step())
            tables << q.ColumnText(0);
    }
    QString text;
    for (const QString& table : tables) {
        TSqliteStatement q = db.Prepare(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
        while (q.Step()) {
            QStringList values;
            for (int c = 0; c < q.ColumnCount(); ++c)
                values << (q.IsNull(c) ? QStringLiteral("null") : q.ColumnText(c));
            text += table + QLatin1Char(':') + values.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return text;
}
// What the file holds of the plan: the matches, the day's schedule rows and the fields.
QString PlanRows(const QString& file) {
    return TableRows(file, {QStringLiteral("teammatch"), QStringLiteral("tournamentschedule"), QStringLiteral("court")});
}

class PlanningInAnyOrder : public ::testing::Test {
protected:
    // Makes the weekend in a new file of that name, reads it back when asked, plans it and closes the
    // file; its path.
    QString MakeAndPlan(const char* name, TMade made, bool readBack) {
        const QString file = Dir.filePath(QLatin1String(name));
        TTournament t;
        t.FClock = [] { return TDateTime::Encode(2025, 6, 1, 12, 0); };
        Tdm dm{t};
        test_support::CreateTournamentFile(dm, file);
        TWeekend(t, dm).Make(made);
        if (readBack)
            test_support::ReopenTournamentFile(dm, t, file);
        TWeekendPlan(t).Run();
        // Both places hold matches, on fields and without.
        int onField = 0, atLocationOnly = 0;
        QSet<TLocation*> places;
        for (TMatch* m : t.Matches())
            if (m->IsMatch() && !m->PlayTime().IsZero() && m->Winner() == 0) {
                places.insert(m->CalcLocation());
                (m->Court() ? onField : atLocationOnly) += 1;
            }
        EXPECT_EQ(places.size(), 2) << name;
        EXPECT_GT(onField, 0) << name;
        EXPECT_GT(atLocationOnly, 0) << name;
        dm.Close();
        return file;
    }

    QTemporaryDir Dir;
};

// Made in either order, the file holds the same rows in every table (its planning the same); read
// back before planning, the same plan (opening the file notes a setting and a stage's order of its
// own); and made the same way after all of that and more memory left in holes, the same bytes.
TEST_F(PlanningInAnyOrder, TheSameWeekendPlannedGivesTheSameFileWhateverTheOrderOfItsRecordsAndThePlanningBefore) {
    ASSERT_TRUE(Dir.isValid());
    const QString placesFirst = MakeAndPlan("places_first.bkw", TMade::PlacesFirst, false);
    const QString teamsFirst = MakeAndPlan("teams_first.bkw", TMade::TeamsFirst, false);
    const QString readBack = MakeAndPlan("read_back.bkw", TMade::PlacesFirst, true);
    const std::vector<std::unique_ptr<char[]>> kept = test_support::MemoryHoles();
    const QString again = MakeAndPlan("again.bkw", TMade::PlacesFirst, false);
    const QString readBackAgain = MakeAndPlan("read_back_again.bkw", TMade::PlacesFirst, true);

    const QString plan = PlanRows(placesFirst);
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_EQ(TableRows(teamsFirst).toStdString(), TableRows(placesFirst).toStdString()) << "made in another order";
    EXPECT_EQ(PlanRows(readBack).toStdString(), plan.toStdString()) << "read back before planning";
    const QByteArray bytes = test_support::FileBytes(placesFirst);
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(test_support::FileBytes(again) == bytes) << "after other planning";
    EXPECT_TRUE(test_support::FileBytes(readBackAgain) == test_support::FileBytes(readBack))
        << "read back, after other planning";
}

}  // namespace
}  // namespace orvane
