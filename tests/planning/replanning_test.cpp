// Planning again once results are in: a small tournament (an elimination of 16, with or without a
// match for third place, two round-robin groups feeding a play-off of four, a team entered in both
// events) is planned round by round, results are typed for some rounds, then a round is cleared and
// planned again, a match is planned on its own, or a day is scheduled; after each, every stored match
// is checked against what can be played, what the command said against what the file holds, and the
// same commands once more must change nothing. Each case runs with fields assigned and not, with and
// without the match for third place, and with the groups' stage listed after the play-off's (as the
// program makes them) or before it.
#include "plan_dialog_fixture.h"
#include "schedule_invariants.h"

#include "planning/court_use_pass.h"
#include "planning/daily_schedule.h"
#include "planning/plan_engine.h"
#include "planning/plan_match.h"
#include "planning/round_planner.h"
#include "planning/schedule_rows.h"
#include "test_support/memory_holes.h"

#include <functional>
#include <memory>
#include <tuple>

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

struct TReplanSetup {
    const char* Name;
    bool Fields;             // "Assign Fields"
    bool ThirdPlace;         // the men's draw has a match for third place
    bool GroupsListedFirst;  // the groups' stage is listed before the play-off's
    int MaxPerSlot = 0;      // "Max matches per time slot" of Schedule Round; 0: none
};

void PrintTo(const TReplanSetup& s, std::ostream* os) { *os << s.Name; }

class Replanning : public PlanDialogFixture {
public:
    using PlanFixture::At;
    using PlanFixture::Courts;
    using PlanFixture::Node;
    using PlanFixture::Park;
    using PlanFixture::T;
    using PlanFixture::TakeAway;

    void SetUp() override { Build({"Default", true, true, false}); }

    void Build(const TReplanSetup& setup) {
        Setup = setup;
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 20);  // Saturday and Sunday, 08:00 to 17:30
        AddCourts(4);
        for (std::size_t c = 0; c < Courts.size(); ++c)
            Courts[c]->SetSortOrder(static_cast<int>(c));
        Men = AddEvent(QStringLiteral("Men"));
        MenDraw = AddNamedElimination(Men, 16, {}, setup.ThirdPlace ? 4 : 0);
        Mixed = AddEvent(QStringLiteral("Mixed"));
        // The stages as the draw wizard makes them: the group stage, then the play-off inserted as
        // the stage played after it, which lists it first.
        TStage* groups = Mixed->InsertStageTypeAfter(stGroupStage, nullptr);
        TStage* playOff = Mixed->InsertStageTypeAfter(stPlayoff, groups);
        if (setup.GroupsListedFirst) {
            const int first = playOff->DisplayOrder();
            playOff->SetDisplayOrder(groups->DisplayOrder());
            groups->SetDisplayOrder(first);
        }
        GroupA = AddRoundRobin(Mixed, 4);
        GroupA->SetName(QStringLiteral("Mixed A"));
        GroupB = AddRoundRobin(Mixed, 4);
        GroupB->SetName(QStringLiteral("Mixed B"));
        for (TDraw* g : {GroupA, GroupB})
            g->SetStage(groups);
        // One team plays in both events.
        Twice = Node(MenDraw, 5001)->Entry()->Player1();
        Node(GroupA, 1000)->Entry()->SetPlayer1(Twice);
        PlayOff = AddGroupPlayOff(Mixed, playOff, GroupA, GroupB, QStringLiteral("Mixed Play-off"));
    }

    TRoundPlanOptions Options() const {
        TRoundPlanOptions o;
        o.RestTime = kRest;
        o.MaxMatchesPerDay = kPerDay;
        o.MaxMatchesPerEvent = kPerEvent;
        o.EventMaxMatchesPeriod = 0;
        o.MaxMatchesPerTimeSlot = Setup.MaxPerSlot;
        o.SkipByes = false;
        o.AssignCourts = Setup.Fields;
        o.ForwardByes = false;
        return o;
    }

    // What every match holds: time, field and place.
    using TSnapshot = std::vector<std::tuple<TMatch*, long long, TCourt*, TLocation*>>;
    TSnapshot Snapshot() {
        TSnapshot s;
        for (TMatch* m : T.Matches())
            s.emplace_back(m, std::llround(m->PlayTime().Value * 86400000.0), m->Court(), m->Location());
        return s;
    }
    static bool TimedOn(const TMatch* m, const TTournamentDay* day) {
        return !m->PlayTime().IsZero() && m->PlayTime().TimePart() != 0.0 &&
               (!day || m->PlayTime().DatePart() == day->Date().DatePart());
    }

    // "Schedule Round..." (or "Schedule Round Robin..." for a whole group) from the cell, fields
    // assigned from the first field on; the matches it placed. What the dialog's line says is what
    // the matches hold, and the command once more finds nothing left to plan.
    std::vector<TMatch*> ScheduleRound(const TMatchList& matches, int day, int slot, int planType = 0,
                                       bool again = true) {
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
        int timed = 0;
        for (TMatch* m : planner.ScheduledMatches)
            timed += TimedOn(m, nullptr) ? 1 : 0;
        EXPECT_EQ(planner.Successes, timed);
        EXPECT_EQ(planner.Failures, planner.ScheduledMatches.Count() - timed);
        QString said = QStringLiteral("Scheduled: %1 matches.").arg(timed);
        if (planner.Failures > 0)
            said += QStringLiteral(" %1 matches could not be scheduled with the current settings.").arg(planner.Failures);
        if (planner.Waiting > 0)
            said += QStringLiteral(" %1 of them wait for matches that feed them and have no time yet.").arg(planner.Waiting);
        const int inPlay = InPlayAmong(matches);
        if (inPlay > 0)
            said += QLatin1Char('\n') + InPlaySaid(inPlay);
        EXPECT_EQ(planner.ResultText(), said);
        ExpectPerSlotLimitKept(planner.ScheduledMatches, planType == 1);
        EXPECT_EQ(planner.InPlay, inPlay);
        if (again) {
            const bool all = planner.Failures == 0;
            Repeats.push_back([this, matches, day, slot, planType, all] {
                TRoundPlanner second(T);
                second.PlanType = planType;
                second.Options = Options();
                second.StartDay = T.TournamentDays()[day];
                second.StartTime = T.TournamentDays()[day]->TournamentTimes()[slot];
                second.StartCourts = Courts;
                second.StartCourtIndex = 0;
                second.SetMatchList(matches);
                second.PlanRound();
                second.Commit(nullptr);
                if (all) {
                    EXPECT_EQ(second.Failures, 0) << second.ResultText().toStdString();
                }
            });
        }
        return std::vector<TMatch*>(planner.ScheduledMatches.begin(), planner.ScheduledMatches.end());
    }
    // No match the round planner placed shares its time with more matches of its round than the
    // per-slot limit allows: of its draw for a group, else of its event and stage, counting every
    // timed match of the round, played or not, itself included.
    void ExpectPerSlotLimitKept(const TMatchList& placed, bool byDraw) {
        if (Setup.MaxPerSlot <= 0)
            return;
        for (TMatch* m : placed) {
            if (!TimedOn(m, nullptr))
                continue;
            int same = 0;
            for (TMatch* other : T.Matches()) {
                const TDraw* a = m->Draw();
                const TDraw* b = other->Draw();
                const bool group = byDraw ? a == b : a && b && a->Event() == b->Event() && a->Stage() == b->Stage();
                if (other->IsMatch() && group && other->MatchDrawType() == m->MatchDrawType() &&
                    other->RoundNr() == m->RoundNr() && std::llround((other->PlayTime().Value - m->PlayTime().Value) * 1440) == 0 &&
                    !other->PlayTime().IsZero())
                    ++same;
            }
            EXPECT_LE(same, Setup.MaxPerSlot) << MatchText(m) << " shares its time with too many of its round";
        }
    }
    std::vector<TMatch*> ScheduleRoundOf(TDraw* d, int planning, int day, int slot) {
        TMatchList round;
        Node(d, planning)->MatchesInSameRound(round, true);
        return ScheduleRound(round, day, slot);
    }
    // A whole group as the main window hands it over: its matches by event and round.
    std::vector<TMatch*> ScheduleGroup(TDraw* group, int day, int slot) {
        TMatchList all;
        for (TMatch* m : group->Matches())
            if (m->IsMatch())
                all.Add(m);
        all.SortEventRound();
        return ScheduleRound(all, day, slot, 1);
    }
    // "Clear Round Schedule": a match that has a result keeps its time, and so does a match in play;
    // how many of those it left.
    int ClearRound(TDraw* d, int planning) {
        TMatchList round;
        Node(d, planning)->MatchesInSameRound(round, true);
        const int inPlay = InPlayAmong(round);
        const int left = ClearRoundSchedule(*Node(d, planning));
        EXPECT_EQ(left, inPlay);
        for (TMatch* m : round)
            if (m->Winner() == 0 && !InPlay(T, m)) {
                EXPECT_TRUE(m->PlayTime().IsZero()) << MatchText(m);
            }
        return left;
    }
    // The draw's matches to play off their times, but for those in play.
    void ClearDraw(TDraw* d) {
        for (TMatch* m : d->Matches())
            if (m->IsMatch() && m->Winner() == 0 && !InPlay(T, m)) {
                m->ClearPlanning();
                m->Save();
            }
    }
    int InPlayAmong(const TMatchList& matches) {
        int n = 0;
        for (TMatch* m : matches)
            n += InPlay(T, m) ? 1 : 0;
        return n;
    }
    static QString InPlaySaid(int n) {
        if (n == 1)
            return QStringLiteral("1 match in play stays where it is.");
        return n > 0 ? QStringLiteral("%1 matches in play stay where they are.").arg(n) : QString();
    }

    // The desk at work: the match put on a field (its own while that holds no other match, else the
    // first free one at its time: a per-slot limit spreads a round over slots that share fields) and,
    // when asked, started at its time. What it holds is noted, to be found again after every command.
    void PutInPlay(TMatch* m, bool onField, bool started) {
        ASSERT_FALSE(m->PlayTime().IsZero()) << MatchText(m);
        if (onField) {
            TCourt* court = m->Court() && !m->Court()->Match() ? m->Court() : FirstFreeCourt(T, m->PlayTime(), Courts);
            ASSERT_NE(court, nullptr) << MatchText(m);
            court->SetMatch(m);
            court->Save();
            m->SetCourt(court);
        }
        if (started)
            m->SetStartTime(m->PlayTime());
        m->Save();
        Played.push_back({m, std::llround(m->PlayTime().Value * 86400000.0), m->Court(), m->Location(), onField});
    }
    // Schedule Per Day of the Saturday's rounds at the park, which leaves that many matches in play
    // where they are and, when told is given, says so in those words.
    std::vector<TMatch*> ScheduleSaturdayLeaving(int inPlay, const QString& told = {}) {
        TDailySchedule day(T, T.TournamentDays()[0]);
        std::vector<TMatch*> placed = ScheduleDay(0, SaturdayRounds(), Park, &day);
        EXPECT_EQ(day.InPlay, inPlay);
        if (!told.isEmpty()) {
            EXPECT_EQ(day.InPlayMessage(), told);
        }
        return placed;
    }
    // The desk's Match to Court on a match of the Not Scheduled list: on the field, started, no time.
    void PutInPlayWithoutATime(TMatch* m, TCourt* court) {
        ASSERT_EQ(court->Match(), nullptr);
        court->SetMatch(m);
        court->Save();
        m->SetCourt(court);
        m->SetStartTime(At(0, 1));
        m->Save();
        Played.push_back({m, 0, court, m->Location(), true});
    }
    // Every match put in play is where the desk put it: its time, field and location, and the field
    // holds it.
    void ExpectInPlayWhereTheDeskPutIt() {
        for (const TInPlay& p : Played) {
            EXPECT_EQ(std::llround(p.Match->PlayTime().Value * 86400000.0), p.Time) << MatchText(p.Match) << " moved";
            EXPECT_EQ(p.Match->Court(), p.Court) << MatchText(p.Match) << " changed its field";
            EXPECT_EQ(p.Match->Location(), p.Location) << MatchText(p.Match) << " changed its location";
            if (p.OnField) {
                EXPECT_EQ(p.Court->Match(), p.Match) << MatchText(p.Match) << " is no longer on its field";
            }
        }
    }
    // The rounds of the Saturday as the day's rows: the men's first round and quarter-finals and every
    // round of both groups.
    std::vector<TMatch*> SaturdayRounds() {
        std::vector<TMatch*> rounds{Node(MenDraw, 4001), Node(MenDraw, 3001)};
        for (TDraw* g : {GroupA, GroupB}) {
            TMatchList list;
            g->Rounds(list);
            for (TMatch* m : list)
                rounds.push_back(m);
        }
        return rounds;
    }
    // The men's first round in play as the desk has it at 09:15: one match on its field and started,
    // one started with no field, one on a field not started yet, and one finished.
    void FirstRoundInPlay() {
        PutInPlay(Node(MenDraw, 4001), true, true);
        PutInPlay(Node(MenDraw, 4002), false, true);
        PutInPlay(Node(MenDraw, 4003), true, false);
        TMatch* done = Node(MenDraw, 4004);
        done->SetWinner(1);
        done->ProcessWinner();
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

    TPlanEngine& SetUpPlanMatch(TPlanEngine& engine, TMatch* m) {
        engine.SetInitPlanning(true);
        engine.SetTournament(&T);
        engine.SetMatch(m);
        engine.SetRestTime(kRest);
        engine.SetMaxMatchesPerDay(kPerDay);
        engine.SetMaxMatchesPerEvent(kPerEvent);
        engine.SetEventMaxMatchesPeriod(0);
        engine.BackupPlanning();
        engine.SetInitPlanning(false);
        return engine;
    }
    // "Plan Match" as the dialog does it: the first free cell, the first free field, OK. Opened once
    // more, the dialog finds the match's own cell and field valid, and OK there changes nothing.
    TMatch* PlanMatch(TMatch* m) {
        TPlanEngine engine;
        SetUpPlanMatch(engine, m);
        EXPECT_TRUE(engine.GotoFirstAvailableTime() && engine.PlanningValid());
        TMatchPlanChoice choice;
        choice.Time = engine.SelectedTime();
        choice.Court = Setup.Fields ? FirstFreeCourt(T, choice.Time, Courts) : nullptr;
        EXPECT_TRUE(FieldTakenMessage(*m, choice.Court, choice.Time).isEmpty());
        ApplyMatchPlan(*m, choice, Now);
        Repeats.push_back([this, m] {
            const TDateTime time = m->PlayTime();
            TMatchPlanChoice same;
            same.Time = time;
            same.Court = m->Court();
            same.LocationFilter = m->Location();
            TPlanEngine again;
            SetUpPlanMatch(again, m);
            again.Selection = T.DateTimeToXY(time);
            EXPECT_TRUE(again.PlanningValid()) << MatchText(m);
            if (same.Court) {
                EXPECT_FALSE(FirstFreeCourt(T, time, {same.Court}) == nullptr) << "its own field is free to it";
            }
            EXPECT_TRUE(FieldTakenMessage(*m, same.Court, time).isEmpty());
            ApplyMatchPlan(*m, same, Now);
        });
        return m;
    }

    // "Schedule Per Day" for the day with the rounds (one match each) as its rows at the location;
    // the matches it was to plan. Its counts are what the file holds; once more, it changes nothing.
    // A round's row goes to the location given for it in locations, else to location.
    std::vector<TMatch*> ScheduleDay(int dayIndex, const std::vector<TMatch*>& rounds, TLocation* location,
                                     TDailySchedule* result = nullptr, const std::vector<TLocation*>& locations = {}) {
        TTournamentDay* day = T.TournamentDays()[dayIndex];
        TDaySchedule rows(T);
        rows.SetDay(day);
        for (std::size_t i = 0; i < rounds.size(); ++i)
            EXPECT_EQ(rows.DropRound(rounds[i], nullptr, i < locations.size() ? locations[i] : location).Result,
                      TRoundDropResult::Added);
        const auto run = [this, day](TDailySchedule& s) {
            s.Options.RestTime = kRest;
            s.Options.AssignCourts = Setup.Fields;
            s.Options.MatchOrder = 1;
            s.ScheduleOnTimes();
            TDailyMatchList list;
            TMatchList candidates;
            s.CollectDailyMatches(list, candidates);
            int onTheDay = 0;
            for (TMatch* m : candidates)
                onTheDay += TimedOn(m, day) ? 1 : 0;
            EXPECT_EQ(s.Total, candidates.Count());
            EXPECT_EQ(s.Planned, onTheDay);
            // The matches in play of the day's rows are no candidates: the command counts them apart.
            TMatchList ofRows;
            for (TTournamentSchedule* row : T.TournamentSchedules())
                if (row->TournamentDay() == day) {
                    TMatchList matches;
                    row->GetMatches(matches);
                    for (TMatch* m : matches)
                        if (m->IsPlayable() && m->Winner() == 0)
                            ofRows.Add(m);
                }
            EXPECT_EQ(s.InPlay, InPlayAmong(ofRows));
            for (TMatch* m : candidates)
                EXPECT_FALSE(InPlay(T, m)) << MatchText(m) << " in play, yet to be planned";
            EXPECT_EQ(s.InPlayMessage(), InPlaySaid(s.InPlay));
            EXPECT_LE(s.Waiting, s.Total - s.Planned);
            EXPECT_EQ(s.ShortfallMessage().isEmpty(), onTheDay == candidates.Count()) << s.ShortfallMessage().toStdString();
            // The rows of the day count what lies on the day.
            ExpectRowsCountTheDay(day);
            return std::vector<TMatch*>(candidates.begin(), candidates.end());
        };
        TDailySchedule local(T, day);
        TDailySchedule& s = result ? *result : local;
        std::vector<TMatch*> planned = run(s);
        const bool all = s.Planned == s.Total;
        Repeats.push_back([this, day, run, all] {
            TDailySchedule again(T, day);
            run(again);
            if (all) {
                EXPECT_EQ(again.Planned, again.Total) << again.ShortfallMessage().toStdString();
            }
        });
        return planned;
    }
    // Every row of the day counts the matches of its round that lie on the day.
    void ExpectRowsCountTheDay(TTournamentDay* day) {
        TDaySchedule rows(T);
        rows.SetDay(day);
        for (TTournamentSchedule* row : rows.Rows()) {
            TMatchList matches;
            row->GetMatches(matches);
            int playable = 0, onTheDay = 0;
            for (TMatch* m : matches)
                if (m->IsPlayable()) {
                    ++playable;
                    onTheDay += !m->PlayTime().IsZero() && m->PlayTime().DatePart() == day->Date().DatePart() ? 1 : 0;
                }
            EXPECT_EQ(row->NumMatches(), playable);
            EXPECT_EQ(row->NumScheduled(), onTheDay) << MatchText(row->Match());
        }
    }

    // "Schedule Per Day" for Sunday: the last rounds of both events, planned with fields.
    std::vector<TMatch*> ScheduleSunday(TDailySchedule& day) {
        std::vector<TMatch*> rounds;
        for (auto [d, planning] : {std::pair{MenDraw, 2001}, {MenDraw, 1003}, {MenDraw, 1001}, {PlayOff, 2001},
                                   {PlayOff, 1003}, {PlayOff, 1001}})
            if (d->MatchByPlanning(planning))
                rounds.push_back(Node(d, planning));
        return ScheduleDay(1, rounds, Park, &day);
    }

    // A third event in which the team that plays twice also plays: one match, a draw of two.
    TDraw* AddVeterans() {
        Veterans = AddNamedElimination(AddEvent(QStringLiteral("Veterans")), 2, {Twice});
        return Veterans;
    }

    // A second location of two fields, the second away at noon on Saturday (12:00 to 13:45).
    void AddSouth() { South = AddLocationAwayAtNoon(QStringLiteral("South"), SouthCourts); }

    std::vector<std::string> Faults(const std::vector<TMatch*>& withField = {}) {
        return ScheduleFaults(T, {kRest, kPerDay, kPerEvent}, Setup.Fields ? withField : std::vector<TMatch*>());
    }

    struct TInPlay {
        TMatch* Match;
        long long Time;
        TCourt* Court;
        TLocation* Location;
        bool OnField;
    };
    std::vector<TInPlay> Played;

    TReplanSetup Setup{};
    std::vector<std::function<void()>> Repeats;
    TEvent* Men = nullptr;
    TEvent* Mixed = nullptr;
    TDraw* MenDraw = nullptr;
    TDraw* GroupA = nullptr;
    TDraw* GroupB = nullptr;
    TDraw* PlayOff = nullptr;
    TPlayer* Twice = nullptr;
    TDraw* Veterans = nullptr;
    TLocation* South = nullptr;
    std::vector<TCourt*> SouthCourts;
};

struct TReplanCase {
    const char* Name;
    std::function<std::vector<TMatch*>(Replanning&)> Run;
    bool PlacesSome = true;
};

void PrintTo(const TReplanCase& c, std::ostream* os) { *os << c.Name; }

class ReplanningCases : public Replanning,
                        public ::testing::WithParamInterface<std::tuple<TReplanCase, TReplanSetup>> {
public:
    void SetUp() override { Build(std::get<1>(GetParam())); }
};

TEST_P(ReplanningCases, EveryStoredMatchCanBePlayedAndTheSameCommandsChangeNothing) {
    PlanTournament();
    ASSERT_EQ(Joined(Faults()), "") << "the plan before any result";
    Repeats.clear();
    const TReplanCase& c = std::get<0>(GetParam());
    const std::vector<TMatch*> placed = c.Run(*this);
    if (c.PlacesSome) {
        EXPECT_FALSE(placed.empty());
    }
    EXPECT_EQ(Joined(Faults(placed)), "");
    ExpectInPlayWhereTheDeskPutIt();
    // The same commands once more: nothing left to change.
    const TSnapshot before = Snapshot();
    for (const auto& repeat : Repeats)
        repeat();
    const TSnapshot after = Snapshot();
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(before[i] == after[i]) << MatchText(std::get<0>(before[i])) << " moved on the second run";
    ExpectInPlayWhereTheDeskPutIt();
}

// The road of each fault: semi-finals cleared and planned from Saturday 08:00 once the quarter-finals
// are played used to land at 09:00 beside the first round; a day planned round by round and then per
// day used to find each match's own slot taken by its mirror; a play-off used to be placed before its
// groups had times; a group match used to go after its play-off when the groups' stage was listed
// first; a field away at noon used to keep a match.
std::vector<TReplanCase> ReplanCases() {
    return {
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
                        std::vector<TMatch*> placed{f.PlanMatch(Replanning::Node(f.MenDraw, 1001))};
                        if (f.Setup.ThirdPlace)
                            placed.push_back(f.PlanMatch(Replanning::Node(f.MenDraw, 1003)));
                        return placed;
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
                    }},
        TReplanCase{"SundayPlannedByRoundThenPerDay",
                    [](Replanning& f) {
                        TDailySchedule day(f.T, f.T.TournamentDays()[1]);
                        std::vector<TMatch*> placed = f.ScheduleSunday(day);
                        EXPECT_EQ(day.Planned, day.Total) << day.ShortfallMessage().toStdString();
                        return placed;
                    }},
        TReplanCase{"PlayOffRowsBeforeTheGroupsArePlanned",
                    [](Replanning& f) {
                        for (TDraw* g : {f.GroupA, f.GroupB})
                            f.ClearDraw(g);
                        f.ClearDraw(f.PlayOff);
                        TDailySchedule day(f.T, f.T.TournamentDays()[1]);
                        std::vector<TMatch*> placed =
                            f.ScheduleDay(1, {Replanning::Node(f.PlayOff, 2001), Replanning::Node(f.PlayOff, 1001),
                                              Replanning::Node(f.PlayOff, 1003)},
                                          f.Park, &day);
                        EXPECT_EQ(day.Planned, 0);
                        EXPECT_EQ(day.Waiting, day.Total);
                        for (TMatch* m : placed)
                            EXPECT_TRUE(m->PlayTime().IsZero()) << MatchText(m);
                        return std::vector<TMatch*>();
                    },
                    false},
        TReplanCase{"GroupMatchAfterItsPlayOffIsPlanned",
                    [](Replanning& f) {
                        // The play-off's semi-finals on Sunday at 08:00, a last-round group match
                        // planned again from then on: it has no time left before them.
                        f.ClearDraw(f.PlayOff);
                        f.ScheduleRoundOf(f.PlayOff, 2001, 1, 0);
                        EXPECT_EQ(Replanning::Node(f.PlayOff, 2001)->PlayTime().Value, f.At(1, 0).Value);
                        TMatch* last = nullptr;
                        for (TMatch* m : f.GroupA->Matches())
                            if (m->IsMatch() && (!last || m->PlayTime() > last->PlayTime()))
                                last = m;
                        last->ClearPlanning();
                        last->Save();
                        TMatchList one;
                        one.Add(last);
                        f.ScheduleRound(one, 1, 0);
                        EXPECT_TRUE(last->PlayTime().IsZero()) << MatchText(last);
                        return std::vector<TMatch*>();
                    },
                    false},
        TReplanCase{"TwoLocationsWithAFieldAwayAtNoon",
                    [](Replanning& f) {
                        f.AddSouth();
                        for (TDraw* g : {f.GroupA, f.GroupB})
                            f.ClearDraw(g);
                        TDaySchedule rows(f.T);
                        rows.SetDay(f.T.TournamentDays()[0]);
                        for (const TLocationInfo& info : rows.LocationCapacities())
                            if (info.FLocation == f.South)
                                EXPECT_EQ(info.FCapacity, 2 * 20 - 4) << "South 2 away in four slots";
                            else
                                EXPECT_EQ(info.FCapacity, 4 * 20);
                        std::vector<TMatch*> rounds;
                        for (TDraw* g : {f.GroupA, f.GroupB}) {
                            TMatchList list;
                            g->Rounds(list);
                            for (TMatch* m : list)
                                rounds.push_back(m);
                        }
                        TDailySchedule day(f.T, f.T.TournamentDays()[0]);
                        std::vector<TMatch*> placed = f.ScheduleDay(0, rounds, f.South, &day);
                        EXPECT_EQ(day.Planned, day.Total) << day.ShortfallMessage().toStdString();
                        return placed;
                    }},
        TReplanCase{"AnotherEventBesideTheThirdPlaceBehindAnOpenSemiFinal",
                    [](Replanning& f) {
                        // The team that plays twice has won its quarter-final, its semi-final
                        // is open: it may still play the final or the match for third place,
                        // which is two hours after the final. Its match of another event,
                        // planned from the time of the match for third place, comes after it.
                        f.TypeResults(f.MenDraw, 4);
                        f.TypeResults(f.MenDraw, 3);
                        EXPECT_EQ(Replanning::Node(f.MenDraw, 3001)->Entry()->Player1(), f.Twice);
                        int from = 6;
                        if (f.Setup.ThirdPlace) {
                            TMatch* third = Replanning::Node(f.MenDraw, 1003);
                            third->SetPlayTime(f.At(1, 10));
                            third->SetCourt(f.Setup.Fields ? f.Courts[0] : nullptr);
                            third->Save();
                            from = 10;
                        }
                        // The play-off of the other event waits for its groups: the day's limit
                        // of the team's matches is not what holds the match here.
                        f.ClearDraw(f.PlayOff);
                        TDraw* veterans = f.AddVeterans();
                        std::vector<TMatch*> placed = f.ScheduleRoundOf(veterans, 1001, 1, from);
                        EXPECT_EQ(placed.size(), 1u);
                        for (TMatch* m : placed)
                            EXPECT_GE(std::llround((m->PlayTime().Value - f.At(1, from).Value) * 1440), kRest)
                                << MatchText(m);
                        return placed;
                    }},
        TReplanCase{"MatchesInPlayStayUnderSchedulePerDay",
                    [](Replanning& f) {
                        f.FirstRoundInPlay();
                        return f.ScheduleSaturdayLeaving(3, QStringLiteral("3 matches in play stay where they are."));
                    }},
        TReplanCase{"AGroupGameInPlayCountsOnceUnderSchedulePerDay",
                    [](Replanning& f) {
                        TMatch* game = nullptr;
                        for (TMatch* m : f.GroupA->Matches())
                            if (m->IsMatch() && !m->PlayTime().IsZero() && (!game || m->PlayTime() < game->PlayTime()))
                                game = m;
                        EXPECT_NE(game, nullptr);
                        if (!game)
                            return std::vector<TMatch*>();
                        f.PutInPlay(game, true, true);
                        // One game of the group being played, told in the singular.
                        return f.ScheduleSaturdayLeaving(1, QStringLiteral("1 match in play stays where it is."));
                    }},
        TReplanCase{"AnUnscheduledGamePutOnAFieldKeepsItWhileTheDayIsScheduled",
                    [](Replanning& f) {
                        // Group A off its times; the desk puts one of its games on a free field
                        // straight from the Not Scheduled list and starts it.
                        f.ClearDraw(f.GroupA);
                        TMatch* game = nullptr;
                        for (TMatch* m : f.GroupA->Matches())
                            if (m->IsMatch() && m->IsPlayable() && m->Winner() == 0 && m->PlayTime().IsZero()) {
                                game = m;
                                break;
                            }
                        EXPECT_NE(game, nullptr);
                        if (!game)
                            return std::vector<TMatch*>();
                        f.PutInPlayWithoutATime(game, f.Courts.back());
                        std::vector<TMatch*> placed = f.ScheduleSaturdayLeaving(1);
                        EXPECT_TRUE(game->PlayTime().IsZero());
                        return placed;
                    }},
        TReplanCase{"MatchesInPlayStayUnderClearAndScheduleRound",
                    [](Replanning& f) {
                        f.TypeResults(f.MenDraw, 4);
                        f.PutInPlay(Replanning::Node(f.MenDraw, 3001), true, true);
                        f.PutInPlay(Replanning::Node(f.MenDraw, 3002), false, true);
                        EXPECT_EQ(f.ClearRound(f.MenDraw, 3001), 2);
                        f.ExpectInPlayWhereTheDeskPutIt();
                        return f.ScheduleRoundOf(f.MenDraw, 3001, 0, 0);
                    }},
        TReplanCase{"MatchesInPlayStayUnderScheduleRoundRobin",
                    [](Replanning& f) {
                        std::vector<TMatch*> group;
                        // Two games, not the two cells of one.
                        for (TMatch* m : f.GroupA->Matches())
                            if (const TMatch* mirror = m->ReverseMatch();
                                m->IsMatch() && !m->PlayTime().IsZero() && !(mirror && mirror->Planning() < m->Planning()))
                                group.push_back(m);
                        std::stable_sort(group.begin(), group.end(),
                                         [](const TMatch* a, const TMatch* b) { return a->PlayTime() < b->PlayTime(); });
                        f.PutInPlay(group.at(0), true, true);
                        f.PutInPlay(group.at(1), false, true);
                        f.ClearDraw(f.GroupA);
                        const std::vector<TMatch*> placed = f.ScheduleGroup(f.GroupA, 0, 0);
                        for (TMatch* m : {group.at(0), group.at(1)})
                            EXPECT_TRUE(std::find(placed.begin(), placed.end(), m) == placed.end()) << MatchText(m);
                        return placed;
                    }},
        TReplanCase{"AFieldTakenAwayWhileItsMatchIsOnIt",
                    [](Replanning& f) {
                        f.FirstRoundInPlay();
                        // The field of the first match away from 09:00 to 10:00 while the match is on it.
                        TCourt* field = Replanning::Node(f.MenDraw, 4001)->Court();
                        f.TakeAway(field, 0, 9 * 4, 10 * 4);
                        EXPECT_FALSE(field->Available(f.At(0, 2)));
                        std::vector<TMatch*> placed = f.ScheduleSaturdayLeaving(3);
                        EXPECT_EQ(field->Match(), Replanning::Node(f.MenDraw, 4001)) << "the field keeps its match";
                        for (TMatch* m : field->Matches())
                            if (m != Replanning::Node(f.MenDraw, 4001)) {
                                EXPECT_TRUE(field->Available(m->PlayTime())) << MatchText(m);
                            }
                        return placed;
                    }},
        TReplanCase{"TwoLocationsWithoutAssigningFields",
                    [](Replanning& f) {
                        // Planned with fields at the park, then scheduled per day without assigning
                        // fields, one group's rounds at South and the rest at the park.
                        f.AddSouth();
                        f.Setup.Fields = false;
                        std::vector<TMatch*> rounds = f.SaturdayRounds();
                        std::vector<TLocation*> at(rounds.size(), f.Park);
                        TMatchList ofA;
                        f.GroupA->Rounds(ofA);
                        for (std::size_t i = 0; i < rounds.size(); ++i)
                            if (ofA.Contains(rounds[i]))
                                at[i] = f.South;
                        TDailySchedule day(f.T, f.T.TournamentDays()[0]);
                        std::vector<TMatch*> placed = f.ScheduleDay(0, rounds, f.Park, &day, at);
                        EXPECT_EQ(day.Planned, day.Total) << day.ShortfallMessage().toStdString();
                        for (TMatch* m : f.GroupA->Matches())
                            if (m->IsMatch() && !m->PlayTime().IsZero()) {
                                EXPECT_EQ(m->CalcLocation(), f.South) << MatchText(m);
                            }
                        return placed;
                    }}};
}

std::vector<TReplanSetup> ReplanSetups() {
    return {TReplanSetup{"Fields", true, true, false},
            TReplanSetup{"NoFields", false, true, false},
            TReplanSetup{"NoThirdPlace", true, false, false},
            TReplanSetup{"GroupsListedFirst", true, true, true},
            TReplanSetup{"GroupsListedFirstNoFields", false, false, true},
            TReplanSetup{"PerSlotLimit", true, true, false, 2}};
}

INSTANTIATE_TEST_SUITE_P(
    AfterResults, ReplanningCases, ::testing::Combine(::testing::ValuesIn(ReplanCases()), ::testing::ValuesIn(ReplanSetups())),
    [](const ::testing::TestParamInfo<std::tuple<TReplanCase, TReplanSetup>>& info) {
        return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
    });

// A match planned at another location than the one it held leaves the old location's field: Plan
// Match with a field of South takes the match to South, and Schedule Round at South without
// assigning fields drops a field of the park the match held without a time.
TEST_F(Replanning, AMatchPlannedAtAnotherLocationLeavesTheOldLocationsField) {
    AddSouth();
    TMatch* semi = Node(MenDraw, 2001);
    semi->SetLocation(Park);
    TMatchPlanChoice choice;
    choice.Time = At(0, 4);
    choice.Court = SouthCourts[0];
    ApplyMatchPlan(*semi, choice, Now);
    EXPECT_EQ(semi->Court(), SouthCourts[0]);
    EXPECT_EQ(semi->Location(), South) << "the match is counted where its field is";
    EXPECT_EQ(Joined(Faults()), "");

    TMatch* other = Node(MenDraw, 4005);
    other->SetCourt(Courts[1]);  // a field without a time, as the match's dialog can leave it
    TRoundPlanner planner(T);
    planner.Options = Options();
    planner.Options.AssignCourts = false;
    planner.LocationFilter = South;
    planner.StartDay = T.TournamentDays()[0];
    planner.StartTime = T.TournamentDays()[0]->TournamentTimes()[6];
    TMatchList one;
    one.Add(other);
    planner.SetMatchList(one);
    planner.PlanRound();
    ASSERT_EQ(planner.Successes, 1) << planner.ResultText().toStdString();
    EXPECT_EQ(other->Location(), South);
    EXPECT_EQ(other->Court(), nullptr) << "a field of the park stays at the park";
    planner.Commit(nullptr);
    EXPECT_EQ(Joined(Faults()), "");
}

// Schedule Round over every location without assigning fields: a match that holds a field of the park,
// or the park alone, without a time stays at the park, and is planned where the park has room. At
// 08:00 the park's four fields are taken by matches placed there without a field while South's are
// free: the match does not join them.
TEST_F(Replanning, AMatchHeldAtALocationIsPlannedWhereItsLocationHasRoom) {
    AddSouth();
    for (int p = 4001; p <= 4004; ++p) {
        Node(MenDraw, p)->SetPlayTime(At(0, 0));
        Node(MenDraw, p)->SetLocation(Park);
    }
    struct TCase {
        const char* Name;
        int Planning;
        bool OnField;  // holds the park's field 2, else the park alone
    };
    for (const TCase& c : {TCase{"a field of the park", 4005, true}, TCase{"the park", 4006, false}}) {
        SCOPED_TRACE(c.Name);
        TMatch* held = Node(MenDraw, c.Planning);
        if (c.OnField)
            held->SetCourt(Courts[1]);
        else
            held->SetLocation(Park);
        TRoundPlanner planner(T);
        planner.Options = Options();
        planner.Options.AssignCourts = false;
        planner.StartDay = T.TournamentDays()[0];
        planner.StartTime = T.TournamentDays()[0]->TournamentTimes()[0];
        TMatchList one;
        one.Add(held);
        planner.SetMatchList(one);
        planner.PlanRound();
        ASSERT_EQ(planner.Successes, 1) << planner.ResultText().toStdString();
        planner.Commit(nullptr);
        EXPECT_EQ(held->CalcLocation(), Park) << MatchText(held);
        EXPECT_EQ(held->PlayTime().Value, At(0, 1).Value) << "the park's first time with room";
        EXPECT_EQ(held->Court(), c.OnField ? Courts[1] : nullptr) << "a field free then is kept";
        EXPECT_EQ(Joined(Faults()), "") << MatchText(held);
    }
}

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

// The same commands on the same tournament give the same plan in any process: a run after memory
// was taken and given back in a pattern of holes, so that the records of the tournament lie at other
// addresses and in another order of addresses than their order of creation, plans as a first run does.
class TReplanRun : public Replanning {
    void TestBody() override {}
};

// Every match of every draw, by draw and planning code, with its time and field.
std::string PlanText(TTournament& t) {
    std::vector<std::string> lines;
    for (TDraw* d : t.Draws())
        for (TMatch* m : d->Matches())
            if (m->IsMatch())
                lines.push_back(MatchText(m));
    return Joined(lines);
}

std::string PlanAfter(const TReplanSetup& setup, const TReplanCase& c) {
    TReplanRun run;
    run.Build(setup);
    run.PlanTournament();
    run.Repeats.clear();
    c.Run(run);
    for (const auto& repeat : run.Repeats)
        repeat();
    return PlanText(run.T);
}

TEST(ReplanningInAnyProcess, ThePlanDoesNotFollowWhereTheRecordsLie) {
    for (const TReplanSetup& setup : ReplanSetups())
        for (const TReplanCase& c : ReplanCases()) {
            const std::string first = PlanAfter(setup, c);
            const std::vector<std::unique_ptr<char[]>> kept = test_support::MemoryHoles();
            const std::string second = PlanAfter(setup, c);
            EXPECT_EQ(first, second) << c.Name << " " << setup.Name;
        }
}

}  // namespace orvane
