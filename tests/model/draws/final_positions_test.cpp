/*
 * Checks how a draw turns its state into final places, and how it names the entries on a given
 * place. The tests load a generated draw, put entries or rankings straight onto nodes or play
 * results, and then call CalculateFinalPositions or WinnerByPos. The first fills a list kept by
 * the draw, where a place is a range from Position1 to Position2; the second fills a list of the
 * caller. Which nodes give a place, and which place, depends on the draw type passed to Load.
 */
#include "draw_play_fixture.h"

#include <tuple>

namespace orvane {
namespace {

using FinalPositions = DrawPlay;

// Copies the list into plain tuples, so that a whole result can be compared at once, order
// included. The const_cast is there because the list is fetched through a non-const draw.
std::vector<std::tuple<TEntry*, int, int>> Places(const TDraw& draw) {
    std::vector<std::tuple<TEntry*, int, int>> places;
    auto& list = const_cast<TDraw&>(draw).DrawFinalPositionList();
    for (int i = 0; i < list.Count(); ++i)
        places.emplace_back(list.Get(i)->Entry, list.Get(i)->Position1, list.Get(i)->Position2);
    return places;
}

// Rankings are written by hand, so no results are needed. Two entries ranked 2 both get 2-2 and
// not the range 2-3.
TEST_F(FinalPositions, RoundRobinLinesTakeTheirRankingAndTiesShareThePlace) {
    TDrawGenerator g;
    g.MakeRoundRobin(4, 1);
    Load(2, 4, g.DBMatches);
    const auto e = Place({1000, 2000, 3000});  // line 4 stays empty
    Node(1000)->EntryStats()->FCalcRanking = 1;
    Node(2000)->EntryStats()->FCalcRanking = 2;
    Node(3000)->EntryStats()->FCalcRanking = 2;
    // A ranking on a line without an entry must not produce a place.
    Node(4000)->EntryStats()->FCalcRanking = 4;
    FDraw->CalculateFinalPositions();
    EXPECT_EQ(Places(*FDraw), (std::vector<std::tuple<TEntry*, int, int>>{{e[0], 1, 1}, {e[1], 2, 2}, {e[2], 2, 2}}));
    Node(1000)->EntryStats()->FCalcRanking = 0;  // no place without a ranking
    FDraw->CalculateFinalPositions();
    EXPECT_EQ(FDraw->DrawFinalPositionList().Count(), 2);
    // MaxPosition does not follow the list, whose highest place is now 2.
    EXPECT_EQ(FDraw->MaxPosition(), 3);
}

// Places count from the start of the section and are then shifted by the draw's position. In the
// first case the section starts at 9, and a draw starting at 17 adds 16, giving 25. For 604001 the
// section starts at 49, and its quarter-final losers take the fifth to eighth place there, 53-56.
TEST_F(FinalPositions, CompassPlacesComeFromTheDeepestNodeOfEachSection) {
    struct Case {
        int size, position, code;
        // A first of 0 means that no place is expected at all.
        int first, last;
    };
    const Case cases[] = {
        {16, 17, 101001, 25, 25},  // the winner of section 100000 of a draw for places 17 and below
        {64, 1, 604001, 53, 56},   // quarter-final losers of section 600000
        {64, 1, 604008, 53, 56},
        {32, 1, 203002, 5, 5},     // semi-final losers of a section without a play-off for third place
        {32, 1, 3004, 3, 3},       // semi-final losers of the main section
        {32, 1, 1003, 3, 3},
        {8, 1, 402001, 4, 4},
        {8, 1, 5001, 0, 0},        // a first-round line gives no place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TDrawGenerator g;
        g.MakeCompass(c.size);
        Load(5, c.size, g.DBMatches);
        FDraw->SetPosition(c.position);
        TMatch* node = Node(c.code);
        if (!node) {  // the maker does not emit this code; place a node by hand
            node = FTournament.Matches().Add();
            node->SetPlanning(c.code);
            node->SetDraw(FDraw);
        }
        // The one entry in the draw, so the list can hold nothing but the place of this node.
        TEntry* e = NewEntry();
        node->SetEntry(e);
        FDraw->CalculateFinalPositions();
        if (c.first == 0) {
            EXPECT_EQ(FDraw->DrawFinalPositionList().Count(), 0);
            continue;
        }
        EXPECT_EQ(Places(*FDraw), (std::vector<std::tuple<TEntry*, int, int>>{{e, c.first, c.last}}));
    }
}

// An entry stands on every node it passed through, yet may be listed only once and with its best
// place. The champion is on five nodes here, and only 1001 may decide.
TEST_F(FinalPositions, FirstPlacingNodeWinsAndTheListIsSortedAndRebuilt) {
    TDrawGenerator g;
    g.MakeDoubleElimination(4);
    Load(18, 4, g.DBMatches);
    TEntry* champion = NewEntry();
    TEntry* runnerUp = NewEntry();
    TEntry* third = NewEntry();
    for (int code : {5001, 4001, 3001, 2001, 1001})
        Node(code)->SetEntry(champion);
    for (int code : {5003, 4002, 2002})
        Node(code)->SetEntry(runnerUp);
    Node(102001)->SetEntry(third);
    FDraw->CalculateFinalPositions();
    const std::vector<std::tuple<TEntry*, int, int>> expected = {{champion, 1, 1}, {runnerUp, 2, 2}, {third, 3, 3}};
    EXPECT_EQ(Places(*FDraw), expected);
    // A second calculation must replace the list, not add to it.
    FDraw->CalculateFinalPositions();
    EXPECT_EQ(Places(*FDraw), expected);
    // The node list is left in planning order.
    for (int i = 1; i < FDraw->Matches().Count(); ++i)
        EXPECT_LE(FDraw->Matches()[i - 1]->Planning(), FDraw->Matches()[i]->Planning());
}

// For draw type 1 the list stays empty even with an entry on 1001. Type 14 gives places by node
// code: 2004 is fourth, and 3010 shares 9-12.
TEST_F(FinalPositions, OtherKindsAreLeftToTheEventAndTheRankingSystemUsesItsTable) {
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    Load(1, 4, g.DBMatches);
    Place({3001, 1001});
    FDraw->CalculateFinalPositions();
    EXPECT_EQ(FDraw->DrawFinalPositionList().Count(), 0);

    TDrawGenerator r;
    r.MakeRankingSystem16_5(16);
    Load(14, 16, r.DBMatches);
    TEntry* fourth = NewEntry();
    Node(2004)->SetEntry(fourth);
    TEntry* ninth = NewEntry();
    // The maker may not emit 3010, so its checks run only if the node exists.
    if (TMatch* m = Node(3010))
        m->SetEntry(ninth);
    FDraw->CalculateFinalPositions();
    ASSERT_GE(FDraw->DrawFinalPositionList().Count(), 1);
    EXPECT_EQ(FDraw->DrawFinalPositionList().Get(0)->Position1, 4);
    if (Node(3010)) {
        EXPECT_EQ(FDraw->DrawFinalPositionList().Get(1)->Position1, 9);
        EXPECT_EQ(FDraw->DrawFinalPositionList().Get(1)->Position2, 12);
    }
}

// The final is e[0] against e[3], and e[3] wins. The beaten semi-finalists e[1] and e[2] share
// place 3, and place 5 has nobody. The same list is passed each time, so a call must also clear
// what the last one left.
TEST_F(FinalPositions, WinnerByPosNamesFinalistsSemiFinalistsAndTiedGroupWinners) {
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    Load(1, 4, g.DBMatches);
    const auto e = Place({3001, 3002, 3003, 3004});
    Result(2001, 1);
    Result(2002, 2);
    Result(1001, 2);
    TEntryList list;
    FDraw->WinnerByPos(list, 1);
    EXPECT_EQ(list.Items(), (std::vector<TEntry*>{e[3]}));
    FDraw->WinnerByPos(list, 2);
    EXPECT_EQ(list.Items(), (std::vector<TEntry*>{e[0]}));
    FDraw->WinnerByPos(list, 3);
    EXPECT_EQ(list.Items(), (std::vector<TEntry*>{e[1], e[2]}));
    FDraw->WinnerByPos(list, 5);
    EXPECT_TRUE(list.IsEmpty());

    FTournament.Settings.PointsType = 17;  // match points, then head to head
    TDrawGenerator rr;
    rr.MakeRoundRobin(3, 1);
    Load(2, 3, rr.DBMatches);
    const auto lines = Place({1000, 2000, 3000});
    Result(1002, 3);
    Result(1003, 1);
    Result(2003, 1);
    FDraw->WinnerByPos(list, 1);
    EXPECT_EQ(list.Items(), (std::vector<TEntry*>{lines[0], lines[1]}));
}

}  // namespace
}  // namespace orvane
