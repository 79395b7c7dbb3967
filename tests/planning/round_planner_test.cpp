/*
 * Exercises a round planner end to end against an in-memory tournament, from choosing courts and
 * slots to the single commit that stores the result. Most tests build a planner through one
 * helper, adjust its options, call PlanRound and then inspect ScheduledMatches, the success and
 * failure counts and the matches themselves. PlanRound changes the match objects straight away, so
 * ClearPlanning has to undo those changes while Commit writes them out. The last test stands apart
 * and checks the defaults, keys and item codes of the planning options.
 */
#include "plan_dialog_fixture.h"
#include "planning/round_planner.h"
#include "test_support/memory_settings.h"

namespace orvane {
namespace {

// The draw of 8 yields four first-round matches against three courts, so a round cannot fit in one
// slot. Many expected values below rest on that ratio.
class RoundPlanner : public PlanDialogFixture {
protected:
    RoundPlanner() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 6);
        AddCourts(3);
        Draw = AddNamedElimination(AddEvent(QStringLiteral("MS")), 8);
    }
    // A planner over the first round from day 0, slot 0, trying every court from the first.
    std::unique_ptr<TRoundPlanner> Planner(const TMatchList& matches) {
        auto p = std::make_unique<TRoundPlanner>(T);
        p->Options.RestTime = 0;
        p->StartDay = T.TournamentDays()[0];
        p->StartTime = p->StartDay->TournamentTimes()[0];
        p->StartCourts = Courts;
        // The list goes in after the start values and options; AllowedMatches can be read after
        // this call without running PlanRound, as the bye test does.
        p->SetMatchList(matches);
        return p;
    }
    TDraw* Draw = nullptr;
};

TEST_F(RoundPlanner, CourtsRotateFromTheStartCourtThroughTheAllowedOnes) {
    auto p = Planner(FirstRound(Draw, 8));
    p->AllowedCourts.Add(Courts[0]);
    p->AllowedCourts.Add(Courts[2]);
    // The index counts in StartCourts, not in AllowedCourts: 2 means Courts[2], although only two
    // courts are allowed.
    p->StartCourtIndex = 2;
    p->PlanRound();
    EXPECT_EQ(p->Successes, 4);
    EXPECT_EQ(p->Failures, 0);
    // Two allowed courts: two matches a slot, court 3 first, then round to court 1.
    const TMatchList& m = p->ScheduledMatches;
    const std::vector<std::pair<TDateTime, TCourt*>> expected = {
        {At(0, 0), Courts[2]}, {At(0, 0), Courts[0]}, {At(0, 1), Courts[2]}, {At(0, 1), Courts[0]}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m[i]->PlayTime().Value, expected[std::size_t(i)].first.Value) << i;
        EXPECT_EQ(m[i]->Court(), expected[std::size_t(i)].second) << i;
    }
    EXPECT_EQ(p->ResultText(), QStringLiteral("Scheduled: 4 matches."));
}

TEST_F(RoundPlanner, SkipByesLeavesAMatchAgainstAByeOutAndOkForwardsIt) {
    // Emptying this node leaves match 3004 with one entry, which makes it the bye.
    Node(Draw, 4008)->SetEntry(nullptr);
    TMatch* bye = Node(Draw, 3004);
    ASSERT_FALSE(bye->IsPlayable());
    auto p = Planner(FirstRound(Draw, 8));
    p->PlanRound();
    EXPECT_EQ(p->ScheduledMatches.Count(), 3);
    EXPECT_FALSE(p->ScheduledMatches.Contains(bye));
    // The bye counts neither as a success nor as a failure.
    EXPECT_EQ(p->Successes + p->Failures, 3);
    p->Commit(nullptr);
    EXPECT_NE(bye->Winner(), 0) << "OK with Forward byes decides the match against the bye";

    // Without skipping, the bye match is planned too.
    TRoundPlanner all(T);
    all.Options.SkipByes = false;
    // Even with SkipByes off nothing is left to plan: three matches hold times from the first
    // planner and the fourth has a winner from Commit.
    all.StartDay = T.TournamentDays()[1];
    all.StartTime = all.StartDay->TournamentTimes()[0];
    all.SetMatchList(FirstRound(Draw, 8));
    EXPECT_EQ(all.AllowedMatches.Count(), 0) << "matches with a time or a winner are not planned again";
}

TEST_F(RoundPlanner, ADayWithoutASlotGivesEveryMatchTheDateAndCountsItAsNotScheduled) {
    auto p = Planner(FirstRound(Draw, 8));
    // With a day but no start slot, a match still receives a play time, the bare date, yet is
    // counted as a failure.
    p->StartTime = nullptr;
    p->PlanRound();
    EXPECT_EQ(p->Successes, 0);
    EXPECT_EQ(p->Failures, 4);
    for (TMatch* m : p->ScheduledMatches)
        EXPECT_EQ(m->PlayTime().Value, T.TournamentDays()[0]->Date().DatePart());
    EXPECT_TRUE(p->ResultIsError());
    EXPECT_EQ(p->ResultText(),
              QStringLiteral("Scheduled: 0 matches. 4 matches could not be scheduled with the current settings."));
}

TEST_F(RoundPlanner, ClearPlanningPutsBackWhatTheMatchesHeld) {
    TLocation* hall = T.Locations().Add();
    TMatch* first = Node(Draw, 3001);
    // The location is set before planning, while time and court are empty, so a ClearPlanning that
    // merely blanked all fields would fail here.
    first->SetLocation(hall);
    auto p = Planner(FirstRound(Draw, 8));
    p->PlanRound();
    // These guards prove that planning changed the match; otherwise the checks after ClearPlanning
    // could pass with nothing undone.
    ASSERT_FALSE(first->PlayTime().IsZero());
    ASSERT_NE(first->Court(), nullptr);
    p->ClearPlanning();
    for (TMatch* m : FirstRound(Draw, 8)) {
        EXPECT_TRUE(m->PlayTime().IsZero());
        EXPECT_EQ(m->Court(), nullptr);
    }
    EXPECT_EQ(first->Location(), hall);
    EXPECT_EQ(Batch.Commits, 0) << "nothing is written before OK";
}

TEST_F(RoundPlanner, ACourtFilterSwitchesThePerSlotLimitOff) {
    auto p = Planner(FirstRound(Draw, 8));
    p->Options.MaxMatchesPerTimeSlot = 1;
    p->PlanRound();
    EXPECT_NE(p->ScheduledMatches[0]->PlayTime().Value, p->ScheduledMatches[1]->PlayTime().Value);
    p->CourtFilter = Courts[1];
    // Planning again without ClearPlanning covers all four matches anew, and Successes restarts
    // from zero: 4, not 8.
    p->PlanRound();
    // One court: one match a slot anyway, all four planned on it.
    EXPECT_EQ(p->Successes, 4);
    for (TMatch* m : p->ScheduledMatches)
        EXPECT_EQ(m->Court(), Courts[1]);
}

// The per-slot limit counts the round's matches of each slot as they are now, however many the
// planner has already put there in this run: three fields, four matches of one round.
TEST_F(RoundPlanner, ThePerSlotLimitCountsEachSlotAsItIsNow) {
    struct TCase {
        int Limit;
        std::vector<int> PerSlot;  // matches in slots 0, 1, ...
    };
    // Limit 0 means no limit, so the three courts alone cap a slot: 3 then 1. Limit 2 gives 2 and
    // 2, while 4 exceeds the courts and again gives 3 and 1.
    for (const TCase& c : {TCase{0, {3, 1}}, TCase{1, {1, 1, 1, 1}}, TCase{2, {2, 2}}, TCase{3, {3, 1}},
                           TCase{4, {3, 1}}}) {
        auto p = Planner(FirstRound(Draw, 8));
        p->Options.MaxMatchesPerTimeSlot = c.Limit;
        p->PlanRound();
        EXPECT_EQ(p->Successes, 4) << c.Limit;
        // Only the expected slots are counted, so a match placed later lowers the sum and fails
        // the comparison.
        std::vector<int> perSlot(c.PerSlot.size(), 0);
        for (TMatch* m : p->ScheduledMatches)
            for (std::size_t s = 0; s < perSlot.size(); ++s)
                if (m->PlayTime().Value == At(0, static_cast<int>(s)).Value)
                    ++perSlot[s];
        EXPECT_EQ(perSlot, c.PerSlot) << "limit " << c.Limit;
        // All cases share one draw, and matches that still hold a time would not be planned by the
        // next planner.
        p->ClearPlanning();
    }
}

TEST_F(RoundPlanner, OkWritesTheRoundInOneCommitWithItsMirrorGames) {
    TDraw* group = AddRoundRobin(T.Events()[0], 3);
    TMatchList cells;
    for (TMatch* m : group->Matches())
        if (m->IsMatch())
            cells.Add(m);
    cells.SortEventRound();  // as the main window hands a round robin over: its rounds in order
    ASSERT_EQ(cells.Count(), 3);
    test_support::TMemorySettings settings;
    auto p = Planner(cells);
    p->PlanType = 1;
    // 90 differs from the default of 60, so reading it back at the end shows that Commit stored
    // the option.
    p->Options.RestTime = 90;
    p->PlanRound();
    ASSERT_EQ(p->Successes, 3);
    p->Commit(&settings);
    EXPECT_EQ(Batch.Commits, 1);
    EXPECT_EQ(Batch.ListType, TMatchListType::mltPlanningMakeDraw);
    EXPECT_EQ(Batch.Written, 6) << "three cells and their three mirror games";
    for (TMatch* m : cells) {
        TMatch* mirror = m->ReverseMatch();
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(mirror->PlayTime().Value, m->PlayTime().Value);
        EXPECT_EQ(mirror->Court(), m->Court());
    }
    EXPECT_EQ(settings.GetInt(plan_setting::RestTime, -1), 90);
}

TEST_F(RoundPlanner, AFailingWriterLeavesNothingQueuedAndTheErrorReachesTheCaller) {
    auto p = Planner(FirstRound(Draw, 8));
    p->PlanRound();
    // Copied before the failing commit, to show that the error leaves the planned times on the
    // matches.
    std::vector<double> planned;
    for (TMatch* m : p->ScheduledMatches)
        planned.push_back(m->PlayTime().Value);
    Batch.Fail = true;
    EXPECT_THROW(p->Commit(nullptr), std::runtime_error);
    // The failed attempt still counts as one commit.
    EXPECT_EQ(Batch.Commits, 1);
    // An emptied save list and closed transactions keep this round's matches from slipping into a
    // later save.
    EXPECT_TRUE(T.Transaction().MatchListSave.IsEmpty());
    EXPECT_FALSE(T.Transaction().InTransaction());
    EXPECT_FALSE(T.ClassifyBatch().InTransaction());
    for (int i = 0; i < p->ScheduledMatches.Count(); ++i)
        EXPECT_EQ(p->ScheduledMatches[i]->PlayTime().Value, planned[std::size_t(i)]);
    // The byes were not forwarded and Cancel still puts back the unplanned round.
    p->ClearPlanning();
    for (TMatch* m : p->ScheduledMatches)
        EXPECT_TRUE(m->PlayTime().IsZero());
}

TEST(RoundPlanOptions, ShareTheirKeysAndDefaultsWithTheOtherPlanningWindows) {
    // Starts with no stored values, so Load has to supply the defaults.
    test_support::TMemorySettings settings;
    TRoundPlanOptions o;
    o.Load(settings);
    EXPECT_EQ(o.RestTime, 60);
    EXPECT_EQ(o.MaxMatchesPerDay, 0) << "a fresh tournament plans with no daily limit";
    EXPECT_EQ(o.MaxMatchesPerEvent, 2);
    EXPECT_TRUE(o.SkipByes && o.ForwardByes && o.AssignCourts);
    o.EventMaxMatchesPeriod = 2;
    o.Store(settings);
    // The key is spelled out because the stored name itself is shared with other windows.
    EXPECT_EQ(settings.GetInt(QStringLiteral("EventMaxMatchesPeriod"), -1), 2);
    std::vector<int> codes;
    for (const auto& item : EventMaxMatchesPeriodItems())
        codes.push_back(item.second);
    // Codes follow list positions only up to 2; position 3 holds 101, so a selected row must be
    // translated through its item's code.
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 101, 102, 103, 104}));
    EXPECT_EQ(EventMaxMatchesPeriodItems()[2].first, QStringLiteral("Per 3 days"));
}

}  // namespace
}  // namespace orvane
