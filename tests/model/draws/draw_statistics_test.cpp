/*
 * Checks the counters of draws and stages and the progress percentage made from them.
 * CalculateStats counts a draw from scratch, while UpdateStats brings the counters up to date
 * after changes; the two long tests make a series of changes and compare both ways after each.
 * Stage sums are compared with AddDrawStats over the stage's draws. Node, Place and Result work on
 * FDraw, so a test with several draws has to point it at the right one first.
 */
#include "draw_play_fixture.h"

#include "model/events/event.h"
#include "model/events/stage.h"

#include <functional>
#include <vector>

namespace orvane {
namespace {

using DrawStatistics = DrawPlay;

TEST_F(DrawStatistics, ProgressCountsPlayableMatchesAndRoundsHalvesToEven) {
    TDrawGenerator g;
    g.MakeProgressive(8, 1, 0, 0);
    Load(1, 8, g.DBMatches);
    const auto e = Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    FDraw->CalculateStats();
    EXPECT_EQ(FDraw->DrawStats().NumMatches, 7);
    EXPECT_EQ(FDraw->DrawStats().Progress, 0);
    EXPECT_EQ(FDraw->DrawStats().NumDraws, 1);
    EXPECT_EQ(FDraw->DrawStats().NumNotScheduled, 7);
    Node(3004)->SetPlayTime(TDateTime(46000.5));
    // The first-round results come before 2001, because forwarding their winners is what fills
    // that node.
    for (int code : {3001, 3002, 3003, 2001})
        Result(code, 1);
    Node(2001)->SetPlayTime(TDateTime(46000.75));  // a result with a play time is a result
    FDraw->CalculateStats();
    const TDrawStats& s = FDraw->DrawStats();
    // The seven matches split into 4 with a result, 1 scheduled (3004) and 2 not scheduled (2002
    // and 1001). Progress is 4 of 7, 57.14, so 57. Match 2001 has a play time but is not counted
    // as scheduled, since each match falls under one heading.
    EXPECT_EQ(s.NumResults, 4);
    EXPECT_EQ(s.Progress, 57);
    EXPECT_EQ(s.NumScheduled, 1);
    EXPECT_EQ(s.NumNotScheduled, 2);
    EXPECT_EQ(s.NumEntriesInDraw, 8);  // e[0] stands on three nodes and counts once
    EXPECT_EQ(Node(2001)->Entry(), e[0]);
}

TEST_F(DrawStatistics, ProgressIsRoundedAndZeroWithoutMatches) {
    TDrawGenerator g;
    g.MakeRoundRobin(5, 1);
    Load(2, 5, g.DBMatches);
    Place({1000, 2000, 3000, 4000, 5000});
    FDraw->CalculateStats();
    // Five lines make 5 * 4 / 2 = 10 matches; the mirror cells do not count, so one result is 10
    // percent.
    ASSERT_EQ(FDraw->DrawStats().NumMatches, 10);
    Result(1002, 1);
    FDraw->CalculateStats();
    EXPECT_EQ(FDraw->DrawStats().Progress, 10);

    TDrawGenerator e16;
    e16.MakeProgressive(16, 1, 0, 0);
    Load(1, 16, e16.DBMatches);
    for (int line = 1; line <= 16; ++line)
        Node(5000 + line)->SetEntry(NewEntry());
    // 15 matches: 2 results are 13.33 %, rounded 13; a draw without playable matches has 0.
    Result(4001, 1);
    Result(4002, 1);
    FDraw->CalculateStats();
    EXPECT_EQ(FDraw->DrawStats().Progress, 13);
    // Eight separate meetings, one decided: 12.5 % rounds to the even 12.
    FDraw = FTournament.Draws().Add();
    FDraw->SetDrawType(1);
    // Builds a node without the generator. A node without sources is a line and gets an entry, so
    // every match made from two of them can be played.
    auto node = [&](int code, TMatch* s1, TMatch* s2) {
        TMatch* m = FTournament.Matches().Add();
        m->SetPlanning(code);
        m->SetSource1(s1);
        m->SetSource2(s2);
        m->SetDraw(FDraw);
        if (!s1)
            m->SetEntry(NewEntry());
        return m;
    };
    for (int k = 1; k <= 8; ++k)
        node(2000 + k, node(3000 + 2 * k - 1, nullptr, nullptr), node(3000 + 2 * k, nullptr, nullptr));
    // The winner alone makes this a result; nothing is forwarded, as no later match exists.
    Node(2001)->SetWinner(1);
    FDraw->CalculateStats();
    EXPECT_EQ(FDraw->DrawStats().NumMatches, 8);
    EXPECT_EQ(FDraw->DrawStats().Progress, 12);

    // With no matches the percentage is 0 instead of a division by zero, but the draw still counts
    // itself.
    TDraw* empty = FTournament.Draws().Add();
    empty->CalculateStats();
    EXPECT_EQ(empty->DrawStats().Progress, 0);
    EXPECT_EQ(empty->DrawStats().NumDraws, 1);
}

// The counters brought up to date after a change equal a count from scratch, whatever the change:
// results and byes, a play time, a node that leaves the draw or is deleted, the draw's own shape.
TEST_F(DrawStatistics, KeptCountersFollowEveryKindOfChange) {
    TDrawGenerator g;
    g.MakeProgressive(8, 1, 0, 0);
    Load(1, 8, g.DBMatches);
    Place({4001, 4002, 4003, 4004, 4005, 4006, 4007});
    TDraw* draw = FDraw;
    TDraw* other = FTournament.Draws().Add();
    other->SetDrawType(1);
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in order on the same draw and build on each other: the result that is cleared
    // is the one entered at 3001 earlier.
    const std::vector<Step> steps = {
        {"a bye decides a match", [&] { Node(3004)->ForwardBye(); }},
        {"a result", [&] { Result(3001, 1); }},
        {"a play time", [&] { Node(3002)->SetPlayTime(TDateTime(46000.5)); }},
        {"another result", [&] { Result(3002, 2); }},
        {"a result cleared", [&] {
             Node(3001)->ClearScore();
             Node(3001)->ProcessWinner();
         }},
        {"a line moves to another draw", [&] { Node(4008)->SetDraw(other); }},
        {"a line is deleted", [&] { Node(4005)->Delete(); }},
        {"the draw changes its type", [&] { draw->SetDrawType(6); }},
        {"a result after all that", [&] { Result(3003, 1); }},
    };
    draw->CalculateStats();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        FDraw = draw;
        step.change();
        draw->UpdateStats();
        // A copy, because CalculateStats overwrites the counters that a reference would show.
        const TDrawStats kept = draw->DrawStats();
        draw->CalculateStats();
        const TDrawStats& counted = draw->DrawStats();
        EXPECT_EQ(kept.NumMatches, counted.NumMatches);
        EXPECT_EQ(kept.NumResults, counted.NumResults);
        EXPECT_EQ(kept.NumScheduled, counted.NumScheduled);
        EXPECT_EQ(kept.NumNotScheduled, counted.NumNotScheduled);
        EXPECT_EQ(kept.NumEntriesInDraw, counted.NumEntriesInDraw);
        EXPECT_EQ(kept.Progress, counted.Progress);
    }
    // Makes sure the comparisons did not merely match zeros.
    EXPECT_GT(draw->DrawStats().NumResults, 0);
}

// A stage adds up again only the draws that changed; its sums must stay those of a count of every
// draw from scratch through results, a draw's own change, draws moving between stages and a deletion.
TEST_F(DrawStatistics, StageSumsFollowTheirDrawsThroughEveryChange) {
    TEvent* event = FTournament.Events().Add();
    TStage* first = FTournament.Stages().Add();
    TStage* second = FTournament.Stages().Add();
    first->SetEvent(event);
    second->SetEvent(event);
    TDrawGenerator elimination, roundRobin;
    elimination.MakeProgressive(8, 1, 0, 0);
    roundRobin.MakeRoundRobin(5, 1);
    // Load moves FDraw to the new draw, so each Place has to follow its own Load.
    TDraw* a = Load(1, 8, elimination.DBMatches);
    Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    TDraw* b = Load(2, 5, roundRobin.DBMatches);
    Place({1000, 2000, 3000, 4000, 5000});
    TDraw* c = Load(1, 8, elimination.DBMatches);
    Place({4001, 4002, 4003, 4004, 4005, 4006});
    a->SetStage(first);
    b->SetStage(first);
    c->SetStage(second);
    // Points FDraw at the draw that the next Node or Result call is meant for.
    auto in = [&](TDraw* d) { FDraw = d; };
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The changes add up, so their order matters: b moves to the second stage before c is deleted,
    // which leaves that stage with a draw, and no step uses c after its deletion.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}},
        {"a result", [&] { in(a); Result(3001, 1); }},
        {"a result in the other draw", [&] { in(b); Result(1002, 2); }},
        {"a play time", [&] { in(c); Node(3002)->SetPlayTime(TDateTime(46000.5)); }},
        {"two results in one draw", [&] { in(a); Result(3002, 2); Result(2001, 1); }},
        {"a draw changes its type", [&] { c->SetDrawType(6); }},
        {"a draw moves to the other stage", [&] { b->SetStage(second); }},
        {"a result in the moved draw", [&] { in(b); Result(1003, 1); }},
        {"a result in a draw of the first stage", [&] { in(a); Result(3003, 1); }},
        {"a draw is deleted", [&] { c->Delete(); }},
        {"a result after the deletion", [&] { in(b); Result(2003, 2); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (TStage* stage : {first, second}) {
            // This has to come before the recount below, which calls CalculateStats on every draw
            // of the stage and would hide a counter left out of date.
            stage->UpdateStats();
            const TDrawStats kept = stage->DrawStats();
            TDrawStats counted;
            for (TDraw* d : stage->DrawList()) {
                d->CalculateStats();
                AddDrawStats(counted, d->DrawStats());
            }
            EXPECT_EQ(kept.NumMatches, counted.NumMatches);
            EXPECT_EQ(kept.NumResults, counted.NumResults);
            EXPECT_EQ(kept.NumScheduled, counted.NumScheduled);
            EXPECT_EQ(kept.NumNotScheduled, counted.NumNotScheduled);
            EXPECT_EQ(kept.NumEntriesInDraw, counted.NumEntriesInDraw);
            EXPECT_EQ(kept.NumDraws, stage->DrawList().Count());
            // The percentage comes from the summed counts, not from the mean of the draws. After
            // two results in a, the first stage has 3 of 7 and 1 of 10: together 4 of 17 gives 24,
            // where the mean of 43 and 10 would be 26.5.
            EXPECT_EQ(kept.Progress, DrawStatsProgress(counted));
        }
    }
    EXPECT_GT(first->DrawStats().NumResults, 0);
    EXPECT_GT(second->DrawStats().NumResults, 0);
}

TEST_F(DrawStatistics, ForeignIdLookUpIgnoresCaseAndRefusesBlanks) {
    TDraw* a = FTournament.Draws().Add();
    a->SetForeignID(QStringLiteral("Grp-A"));
    EXPECT_EQ(FTournament.Draws().ItemByForeignID(QStringLiteral("grp-a")), a);
    EXPECT_EQ(FTournament.Draws().ItemByForeignID(QStringLiteral("   ")), nullptr);
    EXPECT_EQ(FTournament.Draws().ItemByForeignID(QStringLiteral("Grp-B")), nullptr);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The percentage is taken from the two counts in integers, so that an exact half is seen as one
// and goes to the even neighbour, for draws, stages and events alike.
TEST(DrawProgress, ExactHalvesGoToTheEvenPercent) {
    // 23 of 40 is 57.5 and goes up to 58, while 109 of 200 is 54.5 and goes down to 54; 1 and 3 of
    // 200 end at 0 and 2 in the same way. Since 0.575 has no exact binary form, a floating-point
    // fraction could miss the half. The case 5 of 0 shows that results without matches still give
    // 0.
    struct Case {
        int results, matches, progress;
    } const cases[] = {
        {23, 40, 58}, {109, 200, 54}, {1, 8, 12}, {3, 8, 38}, {1, 3, 33}, {2, 3, 67},
        {0, 7, 0},    {7, 7, 100},    {5, 0, 0},  {1, 200, 0}, {3, 200, 2},
    };
    for (const Case& c : cases) {
        TDrawStats s;
        s.NumResults = c.results;
        s.NumMatches = c.matches;
        EXPECT_EQ(DrawStatsProgress(s), c.progress) << c.results << " of " << c.matches;
    }
}

}  // namespace
}  // namespace orvane
