// The final positions of an event's entries on hand-built and played draws.
#include "draws/draw_play_fixture.h"
#include "model/events/event.h"
#include "model/events/stage.h"

#include <utility>

namespace orvane {
namespace {

class EventFinalPositions : public DrawPlay {
protected:
    TDraw* LoadIn(TStage* stage, int drawType, int drawSize, const TDBMatches& records) {
        Load(drawType, drawSize, records);
        FDraw->SetEvent(Event);
        FDraw->SetStage(stage);
        return FDraw;
    }
    TDraw* LoadEight(TStage* stage, int drawType) {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 0, 0);
        return LoadIn(stage, drawType, 8, g.DBMatches);
    }
    std::vector<TEntry*> PlaceInEvent(std::initializer_list<int> planning) {
        std::vector<TEntry*> placed = Place(planning);
        for (TEntry* e : placed)
            e->SetEvent(Event);
        return placed;
    }
    // Every quarter-final and semi-final of the draw of 8 won by side 1.
    void PlayToTheFinal() {
        for (int code : {3001, 3002, 3003, 3004, 2001, 2002})
            Result(code, 1, {{6, 2}, {6, 3}});
    }
    // A node the generator does not make, placed by hand in the current draw.
    TMatch* HandNode(int code) {
        TMatch* node = FTournament.Matches().Add();
        node->SetPlanning(code);
        node->SetDraw(FDraw);
        return node;
    }
    std::pair<int, int> Range(const TEntry* e) const { return {e->Position1, e->Position2}; }
    TEntryList Calculate() {
        TEntryList placed;
        Event->CalculateFinalPositions(placed);
        return placed;
    }

    TEvent* Event = FTournament.Events().Add();
    TStage* Main = Event->AddStageType(1);
};

using Places = std::pair<int, int>;

TEST_F(EventFinalPositions, EliminationPlacesByTheRoundLostAndTheFinalSplitsOneToTwo) {
    LoadEight(Main, 1);
    const auto e = PlaceInEvent({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    PlayToTheFinal();
    TEntryList placed = Calculate();
    EXPECT_EQ(placed.Count(), 8);
    EXPECT_EQ(Range(e[0]), Places(1, 2));
    EXPECT_EQ(Range(e[4]), Places(1, 2));
    EXPECT_EQ(Range(e[2]), Places(3, 4));
    EXPECT_EQ(Range(e[6]), Places(3, 4));
    for (int i : {1, 3, 5, 7})
        EXPECT_EQ(Range(e[i]), Places(5, 8)) << i;

    Result(1001, 2, {{4, 6}, {4, 6}});
    placed = Calculate();
    EXPECT_EQ(Range(e[4]), Places(1, 1));
    EXPECT_EQ(Range(e[0]), Places(2, 2));
    EXPECT_EQ(Range(e[2]), Places(3, 4));

    // A draw for the places from 9 on counts from its own position and stops at its last place.
    FDraw->SetPosition(9);
    Calculate();
    EXPECT_EQ(Range(e[4]), Places(9, 9));
    EXPECT_EQ(Range(e[1]), Places(13, 16));
}

TEST_F(EventFinalPositions, AnEntryWithOnlyByesAndWalkoversTakesNoPlace) {
    LoadEight(Main, 1);
    const auto e = PlaceInEvent({4001, 4003, 4004});  // 4002 stays empty: a bye for e[0]
    Result(3001, 1);
    Result(3002, 1, {{6, 1}, {6, 1}});
    Result(2001, 2, {}, 1);  // e[0] gives the semi-final away
    const TEntryList placed = Calculate();
    EXPECT_FALSE(placed.Contains(e[0]));
    EXPECT_EQ(Range(e[0]), Places(0, 0));
    EXPECT_TRUE(placed.Contains(e[1]));
    EXPECT_TRUE(placed.Contains(e[2]));
    EXPECT_EQ(Range(e[1]), Places(1, 2));
}

TEST_F(EventFinalPositions, QualifyingPlacesStartAtOneAloneAndAfterTheMainDrawBeside) {
    TStage* qualifying = Event->AddStageType(2);
    TDraw* q = LoadEight(qualifying, 6);
    q->SetDrawEndSize(2);
    const auto e = PlaceInEvent({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    for (int code : {3001, 3002, 3003, 3004, 2001, 2002})
        Result(code, 1, {{6, 2}, {6, 3}});
    // The only draw of the event: the qualifiers share the first places.
    Calculate();
    EXPECT_EQ(Range(e[0]), Places(1, 2));
    EXPECT_EQ(Range(e[4]), Places(1, 2));
    EXPECT_EQ(Range(e[2]), Places(3, 4));
    EXPECT_EQ(Range(e[1]), Places(5, 8));

    // Beside a main draw of 8 the qualifying losers follow its places; the qualifiers placed there keep them.
    LoadEight(Main, 1);
    TEntry* qualifier1 = e[0];
    TEntry* qualifier2 = e[4];
    Node(4001)->SetEntry(qualifier1);
    Node(4002)->SetEntry(qualifier2);
    for (int code : {4003, 4004, 4005, 4006, 4007, 4008})
        Node(code)->SetEntry(NewEntry());
    Result(3001, 1, {{6, 0}, {6, 0}});
    Calculate();
    EXPECT_EQ(Range(qualifier1), Places(1, 4));
    EXPECT_EQ(Range(qualifier2), Places(5, 8));
    EXPECT_EQ(Range(e[2]), Places(9, 10));
    EXPECT_EQ(Range(e[1]), Places(11, 14));

    // A qualifying draw without qualifiers has no rounds to count from: its entries take no place.
    q->SetDrawEndSize(0);
    const TEntryList placed = Calculate();
    EXPECT_EQ(Range(e[1]), Places(0, 0));
    EXPECT_FALSE(placed.Contains(e[1]));
    EXPECT_EQ(Range(qualifier1), Places(1, 4));
}

TEST_F(EventFinalPositions, ConsolationSectionsTakeTheirTables) {
    struct Case {
        int kind, lastFeedIn, code;
        Places places;
    };
    const Case cases[] = {
        {7, 0, 101001, {3, 3}},   // repechage of all rounds
        {7, 0, 103001, {7, 8}},
        {7, 0, 106001, {17, 24}},  // beyond the draw's places: offered as it is
        {6, 0, 102001, {5, 5}},   // repechage of the semi-finalists
        {6, 0, 104001, {1, 1}},   // a level outside the table
        {1, 0, 102001, {5, 6}},   // first round: the consolation's places follow the main draw's half
        {3, 4, 103001, {5, 6}},   // full feed-in: 3 to 4 after the last feed-in round's places
        {3, 2, 102001, {3, 3}},
        {3, 4, 101002, {4, 4}},   // computed from the node: 2 to 2, raised by 2
        {3, 5, 101001, {3, 3}},   // an unknown last feed-in round: 1 to 1, raised by 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.kind);
        Event = FTournament.Events().Add();
        Main = Event->AddStageType(1);
        LoadEight(Main, 1);
        FDraw->SetConsolation(c.kind);
        FDraw->SetLastFeedInRound(c.lastFeedIn);
        const auto e = PlaceInEvent({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
        Result(3001, 2, {{2, 6}, {2, 6}});  // e[0] loses its first match and goes to the consolation
        HandNode(c.code)->SetEntry(e[0]);
        Calculate();
        EXPECT_EQ(Range(e[0]), c.places);
    }
}

TEST_F(EventFinalPositions, TablesShareARangeBetweenTiedEntriesOfTheStage) {
    TDrawGenerator g;
    g.MakeRoundRobin(4, 1);
    LoadIn(Main, 2, 4, g.DBMatches);
    const auto e = PlaceInEvent({1000, 2000, 3000, 4000});
    const int rankings[] = {2, 1, 2, 4};
    for (int i = 0; i < 4; ++i)
        Node((i + 1) * 1000)->EntryStats()->FCalcRanking = rankings[i];
    const TEntryList placed = Calculate();
    EXPECT_EQ(Range(e[1]), Places(1, 1));
    EXPECT_EQ(Range(e[0]), Places(2, 3));
    EXPECT_EQ(Range(e[2]), Places(2, 3));
    EXPECT_EQ(Range(e[3]), Places(4, 4));
    EXPECT_EQ(placed.Count(), 4);
}

}  // namespace
}  // namespace orvane
