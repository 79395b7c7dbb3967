// Planning again once results are in: a small tournament (an elimination of 16 with a match for third
// place, two round-robin groups feeding a play-off of four, a team entered in both events) is planned
// round by round, results are typed for some rounds, then a round is cleared and planned again, a
// match is planned on its own, or a day is scheduled; after each, every stored match is checked
// against what can be played.
#include "plan_dialog_fixture.h"
#include "schedule_invariants.h"

#include "planning/court_use_pass.h"
#include "planning/daily_schedule.h"
#include "planning/plan_engine.h"
#include "planning/plan_match.h"
#include "planning/round_planner.h"
#include "planning/schedule_rows.h"

#include <functional>

namespace orvane {

namespace {

constexpr int kRest = 60;
constexpr int kPerDay = 6;
constexpr int kPerEvent = 3;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace

class Replanning : public PlanDialogFixture {
public:
    using PlanFixture::Node;
    using PlanFixture::T;

    void SetUp() override {
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 20);  // Saturday and Sunday, 08:00 to 17:30
        AddCourts(4);
        for (std::size_t c = 0; c < Courts.size(); ++c)
            Courts[c]->SetSortOrder(static_cast<int>(c));
        Men = AddEvent(QStringLiteral("Men"));
        MenDraw = AddNamedElimination(Men, 16, {}, 4);
        Mixed = AddEvent(QStringLiteral("Mixed"));
        GroupA = AddRoundRobin(Mixed, 4);
        GroupA->SetName(QStringLiteral("Mixed A"));
        GroupB = AddRoundRobin(Mixed, 4);
        GroupB->SetName(QStringLiteral("Mixed B"));
        // One team plays in both events.
        Twice = Node(MenDraw, 5001)->Entry()->Player1();
        Node(GroupA, 1000)->Entry()->SetPlayer1(Twice);
        AddPlayOff();
    }

    // The play-off of the groups, a stage of its own: A1 - B2 and B1 - A2, then the final and third place.
    void AddPlayOff() {
        TStage* stage = T.Stages().Add();
        stage->SetName(QStringLiteral("Play-off"));
        stage->SetEvent(Mixed);
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 4, 0);
        PlayOff = T.Draws().Add();
        PlayOff->SetID(T.Draws().Count());
        PlayOff->SetDrawType(1);
        PlayOff->SetDrawSize(4);
        PlayOff->SetPlayOffSize(4);
        PlayOff->SetName(QStringLiteral("Mixed Play-off"));
        LoadSkeleton(*PlayOff, g.DBMatches);
        PlayOff->SetStage(stage);
        PlayOff->SetEvent(Mixed);
        for (TMatch* m : PlayOff->Matches())
            m->SetID(++FIds);
        const std::pair<TDraw*, int> feeds[] = {{GroupA, 1}, {GroupB, 2}, {GroupB, 1}, {GroupA, 2}};
        int line = 3001;
        for (auto [group, rank] : feeds) {
            TLink* link = T.Links().Add();
            link->SetSourceDraw(group);
            link->SetSourceRanking(rank);
            Node(PlayOff, line++)->SetLink(link);
        }
        PlayOff->InitRoundNrs();
        PlayOff->InitRoundNames();
    }

    TRoundPlanOptions Options() const {
        TRoundPlanOptions o;
        o.RestTime = kRest;
        o.MaxMatchesPerDay = kPerDay;
        o.MaxMatchesPerEvent = kPerEvent;
        o.EventMaxMatchesPeriod = 0;
        o.MaxMatchesPerTimeSlot = 0;
        o.SkipByes = false;
        o.AssignCourts = true;
        o.ForwardByes = false;
        return o;
    }

    // "Schedule Round..." (or "Schedule Round Robin..." for a whole group) from the cell, fields
    // assigned from the first field on; the matches it placed.
    std::vector<TMatch*> ScheduleRound(const TMatchList& matches, int day, int slot, int planType = 0) {
        TRoundPlanner planner(T);
        planner.PlanType = planType;
        planner.Options = Options();
        planner.StartDay = T.TournamentDays()[day];
        planner.StartTime = T.TournamentDays()[day]->TournamentTimes()[slot];
        planner.StartCourts = Courts;
        planner.StartCourtIndex = 0;
        planner.SetMatchList(matches);
        planner.PlanRound();
        planner.Commit(nullptr);
        return std::vector<TMatch*>(planner.ScheduledMatches.begin(), planner.ScheduledMatches.end());
    }
    std::vector<TMatch*> ScheduleRoundOf(TDraw* d, int planning, int day, int slot) {
        TMatchList round;
        Node(d, planning)->MatchesInSameRound(round, true);
        return ScheduleRound(round, day, slot);
    }
    std::vector<TMatch*> ScheduleGroup(TDraw* group, int day, int slot) {
        TMatchList all;
        for (TMatch* m : group->Matches())
            if (m->IsMatch())
                all.Add(m);
        return ScheduleRound(all, day, slot, 1);
    }
    // "Clear Round Schedule": a match that has a result keeps its time.
    void ClearRound(TDraw* d, int planning) {
        TMatchList round;
        Node(d, planning)->MatchesInSameRound(round, true);
        for (TMatch* m : round)
            if (m->Winner() == 0) {
                m->ClearPlanning();
                m->Save();
            }
    }
    // The planning of the whole tournament before any result: Saturday the first round and the
    // quarter-finals of the men and the groups, Sunday the rest.
    void PlanTournament() {
        ScheduleRoundOf(MenDraw, 4001, 0, 2);  // 09:00
        ScheduleRoundOf(MenDraw, 3001, 0, 10); // 13:00
        ScheduleGroup(GroupA, 0, 0);
        ScheduleGroup(GroupB, 0, 0);
        ScheduleRoundOf(MenDraw, 2001, 1, 2);
        ScheduleRoundOf(MenDraw, 1001, 1, 6);
        ScheduleRoundOf(PlayOff, 2001, 1, 0);
        ScheduleRoundOf(PlayOff, 1001, 1, 6);
    }

    // Side 1 wins every match of the round (of every round of a group).
    void TypeResults(TDraw* d, int level) {
        for (TMatch* m : d->Matches())
            if (m->IsMatch() && m->Winner() == 0 && (d->IsRoundRobin() || m->Planning() / 1000 == level) &&
                m->Planning() < 100000) {
                m->SetWinner(1);
                m->ProcessWinner();
            }
    }

    // "Plan Match" as the dialog does it: the first free cell, the first free field, OK.
    TMatch* PlanMatch(TMatch* m) {
        TPlanEngine engine;
        engine.SetInitPlanning(true);
        engine.SetTournament(&T);
        engine.SetMatch(m);
        engine.SetRestTime(kRest);
        engine.SetMaxMatchesPerDay(kPerDay);
        engine.SetMaxMatchesPerEvent(kPerEvent);
        engine.SetEventMaxMatchesPeriod(0);
        engine.BackupPlanning();
        engine.SetInitPlanning(false);
        EXPECT_TRUE(engine.GotoFirstAvailableTime() && engine.PlanningValid());
        TMatchPlanChoice choice;
        choice.Time = engine.SelectedTime();
        choice.Court = FirstFreeCourt(T, choice.Time, Courts);
        EXPECT_TRUE(FieldTakenMessage(*m, choice.Court, choice.Time).isEmpty());
        ApplyMatchPlan(*m, choice, Now);
        return m;
    }

    // "Schedule Per Day" for Sunday: the last rounds of both events, planned with fields.
    std::vector<TMatch*> ScheduleSunday(TDailySchedule& day) {
        TDaySchedule rows(T);
        rows.SetDay(T.TournamentDays()[1]);
        for (auto [d, planning] : {std::pair{MenDraw, 2001}, {MenDraw, 1003}, {MenDraw, 1001}, {PlayOff, 2001},
                                   {PlayOff, 1003}, {PlayOff, 1001}})
            EXPECT_EQ(rows.DropRound(Node(d, planning), nullptr, Park).Result, TRoundDropResult::Added);
        day.Options.RestTime = kRest;
        day.Options.AssignCourts = true;
        day.Options.MatchOrder = 1;
        day.ScheduleOnTimes();
        TDailyMatchList list;
        TMatchList candidates;
        day.CollectDailyMatches(list, candidates);
        return std::vector<TMatch*>(candidates.begin(), candidates.end());
    }

    std::vector<std::string> Faults(const std::vector<TMatch*>& withField = {}) {
        return ScheduleFaults(T, {kRest, kPerDay, kPerEvent}, withField);
    }

    TEvent* Men = nullptr;
    TEvent* Mixed = nullptr;
    TDraw* MenDraw = nullptr;
    TDraw* GroupA = nullptr;
    TDraw* GroupB = nullptr;
    TDraw* PlayOff = nullptr;
    TPlayer* Twice = nullptr;
};

struct TReplanCase {
    const char* Name;
    std::function<std::vector<TMatch*>(Replanning&)> Run;
};

void PrintTo(const TReplanCase& c, std::ostream* os) { *os << c.Name; }

class ReplanningCases : public Replanning, public ::testing::WithParamInterface<TReplanCase> {};

TEST_P(ReplanningCases, EveryStoredMatchCanBePlayed) {
    PlanTournament();
    ASSERT_EQ(Joined(Faults()), "") << "the plan before any result";
    const std::vector<TMatch*> placed = GetParam().Run(*this);
    EXPECT_FALSE(placed.empty());
    EXPECT_EQ(Joined(Faults(placed)), "");
}

// The last of these is the road of the fault: semi-finals cleared and planned from Saturday 08:00
// once the quarter-finals are played; they used to land at 09:00 beside the first round.
INSTANTIATE_TEST_SUITE_P(
    AfterResults, ReplanningCases,
    ::testing::Values(
        TReplanCase{"SemiFinalsAfterQuarterFinals",
                    [](Replanning& f) {
                        f.TypeResults(f.MenDraw, 4);
                        f.TypeResults(f.MenDraw, 3);
                        f.ClearRound(f.MenDraw, 2001);
                        return f.ScheduleRoundOf(f.MenDraw, 2001, 0, 0);
                    }},
        TReplanCase{"SemiFinalsAfterTheFirstRoundOnly",
                    [](Replanning& f) {
                        f.TypeResults(f.MenDraw, 4);
                        f.ClearRound(f.MenDraw, 3001);
                        f.ClearRound(f.MenDraw, 2001);
                        std::vector<TMatch*> placed = f.ScheduleRoundOf(f.MenDraw, 3001, 0, 0);
                        for (TMatch* m : f.ScheduleRoundOf(f.MenDraw, 2001, 0, 0))
                            placed.push_back(m);
                        return placed;
                    }},
        TReplanCase{"FinalOnItsOwnAfterTheSemiFinals",
                    [](Replanning& f) {
                        f.TypeResults(f.MenDraw, 4);
                        f.TypeResults(f.MenDraw, 3);
                        f.TypeResults(f.MenDraw, 2);
                        f.ClearRound(f.MenDraw, 1001);  // the final and the match for third place
                        return std::vector<TMatch*>{f.PlanMatch(Replanning::Node(f.MenDraw, 1001)), f.PlanMatch(Replanning::Node(f.MenDraw, 1003))};
                    }},
        TReplanCase{"GroupReplannedAfterSomeResults",
                    [](Replanning& f) {
                        int typed = 0;
                        for (TMatch* m : f.GroupA->Matches())
                            if (m->IsMatch() && typed++ < 3) {
                                m->SetWinner(1);
                                m->ProcessWinner();
                            }
                        for (TMatch* m : f.GroupA->Matches())
                            if (m->IsMatch() && m->Winner() == 0) {
                                m->ClearPlanning();
                                m->Save();
                            }
                        return f.ScheduleGroup(f.GroupA, 0, 0);
                    }},
        TReplanCase{"PlayOffAfterTheGroups",
                    [](Replanning& f) {
                        f.TypeResults(f.GroupA, 0);
                        f.TypeResults(f.GroupB, 0);
                        f.ClearRound(f.PlayOff, 2001);
                        f.ClearRound(f.PlayOff, 1001);
                        std::vector<TMatch*> placed = f.ScheduleRoundOf(f.PlayOff, 2001, 0, 0);
                        for (TMatch* m : f.ScheduleRoundOf(f.PlayOff, 1001, 0, 0))
                            placed.push_back(m);
                        return placed;
                    }},
        TReplanCase{"SundayBySchedulePerDay",
                    [](Replanning& f) {
                        f.TypeResults(f.MenDraw, 4);
                        f.TypeResults(f.MenDraw, 3);
                        f.TypeResults(f.GroupA, 0);
                        f.TypeResults(f.GroupB, 0);
                        TDailySchedule day(f.T, f.T.TournamentDays()[1]);
                        std::vector<TMatch*> placed = f.ScheduleSunday(day);
                        EXPECT_EQ(day.Planned, day.Total);
                        EXPECT_EQ(day.ShortfallMessage(), QString());
                        return placed;
                    }}),
    [](const ::testing::TestParamInfo<TReplanCase>& info) { return std::string(info.param.Name); });

// The road of the fault itself: with the quarter-finals played at 13:00, the semi-finals planned again
// from 08:00 come after the quarter-finals and their rest, each on a field of its own.
TEST_F(Replanning, SemiFinalsPlannedAgainComeAfterThePlayedQuarterFinals) {
    PlanTournament();
    TypeResults(MenDraw, 4);
    TypeResults(MenDraw, 3);
    ClearRound(MenDraw, 2001);
    const std::vector<TMatch*> semis = ScheduleRoundOf(MenDraw, 2001, 0, 0);
    ASSERT_EQ(semis.size(), 2u);
    TDateTime lastQuarter;
    for (int p = 3001; p <= 3004; ++p)
        lastQuarter = std::max(lastQuarter, Node(MenDraw, p)->PlayTime());
    for (TMatch* semi : semis) {
        EXPECT_GE(std::llround((semi->PlayTime().Value - lastQuarter.Value) * 1440), kRest) << MatchText(semi);
        EXPECT_NE(semi->Court(), nullptr) << MatchText(semi);
    }
}

}  // namespace orvane
