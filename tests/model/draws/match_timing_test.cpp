#include "draw_play_fixture.h"

#include "model/draws/sub_match.h"
#include "model/people/player.h"
#include "model/venues/court.h"
#include "model/venues/order_of_play.h"
#include "model/venues/tournament_day.h"

namespace orvane {
namespace {

class MatchTiming : public DrawPlay {};

TEST_F(MatchTiming, SameTimeClashesFollowTheDrawKind) {
    TDrawGenerator g;
    g.MakeProgressive(8, 1, 0, 0);
    Load(1, 8, g.DBMatches);
    const TDateTime ten = TDateTime::Encode(2026, 5, 1, 10, 0);
    Node(3001)->SetPlayTime(ten);
    Node(3002)->SetPlayTime(ten);
    Node(2001)->SetPlayTime(ten);
    EXPECT_TRUE(Node(3001)->IsExclusiveWith(Node(3002)));
    EXPECT_FALSE(Node(3001)->Conflicts(Node(3002)));  // one elimination draw, different players
    EXPECT_FALSE(Node(3001)->IsExclusiveWith(Node(2001)));
    EXPECT_FALSE(Node(3001)->Conflicts(Node(2001)));  // the Part's rule for one elimination draw
    EXPECT_FALSE(Node(3001)->Conflicts(Node(3001)));

    TDraw* elimination = FDraw;
    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    Load(2, 4, rr.DBMatches);
    TMatch* oneTwo = FDraw->MatchByPlanning(1002);
    TMatch* oneThree = FDraw->MatchByPlanning(1003);
    TMatch* threeFour = FDraw->MatchByPlanning(3004);
    ASSERT_TRUE(oneTwo && oneThree && threeFour);
    for (TMatch* m : {oneTwo, oneThree, threeFour})
        m->SetPlayTime(ten);
    EXPECT_TRUE(oneTwo->Conflicts(oneThree));    // line 1 plays both
    EXPECT_FALSE(oneTwo->Conflicts(threeFour));  // four different lines
    EXPECT_TRUE(oneTwo->Conflicts(elimination->MatchByPlanning(3001)));  // different draws
    threeFour->SetPlayTime(TDateTime::Encode(2026, 5, 1, 11, 0));
    EXPECT_FALSE(oneTwo->Conflicts(threeFour));
}

class MatchOrder : public DrawPlay {
protected:
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 0, 0);
        Load(1, 8, g.DBMatches);
        // Real matches: a save files a match among the scheduled ones only when it can be played.
        Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    }
    // Schedules the nodes in this order at the given time and lists them as the scheduled matches.
    void Schedule(std::initializer_list<int> planning, TDateTime time) {
        for (int code : planning) {
            TMatch* m = Node(code);
            m->SetPlayTime(time);
            m->CalculateMatchOrder();
            FTournament.ScheduledMatches.Add(m);
        }
        FTournament.ScheduledMatches.SortTimeMatchOrder();
    }
    std::vector<int> ScheduledOrder() const {
        std::vector<int> codes;
        for (const TMatch* m : FTournament.ScheduledMatches)
            codes.push_back(m->Planning());
        return codes;
    }
    TDateTime Ten() const { return TDateTime::Encode(2026, 5, 1, 10, 0); }
    TDateTime Eleven() const { return TDateTime::Encode(2026, 5, 1, 11, 0); }
};

TEST_F(MatchOrder, EachMatchOfASlotComesAfterTheLast) {
    TMatch* m = Node(3001);
    m->CalculateMatchOrder();
    EXPECT_EQ(m->MatchOrder(), 0) << "unscheduled: unchanged";
    m->SetPlayTime(Ten());
    m->SetMatchOrder(4);
    m->CalculateMatchOrder();
    EXPECT_EQ(m->MatchOrder(), 5) << "the match counts among its own slot";
    Node(3002)->SetPlayTime(Ten());
    Node(3002)->CalculateMatchOrder();
    EXPECT_EQ(Node(3002)->MatchOrder(), 6);
    Node(3003)->SetPlayTime(Eleven());
    Node(3003)->CalculateMatchOrder();
    EXPECT_EQ(Node(3003)->MatchOrder(), 1) << "another slot";
}

TEST_F(MatchOrder, MovesStayWithinTheSlotAndRebuildTheListsOnce) {
    Schedule({3001, 3002, 3003}, Ten());
    Schedule({3004}, Eleven());
    ASSERT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3002, 3003, 3004}));
    int updates = 0;
    FTournament.FOnUpdateMatchList = [&updates](TMatchList*) { ++updates; };
    EXPECT_FALSE(Node(3001)->MoveUp()) << "at the top";
    EXPECT_FALSE(Node(3003)->MoveDown()) << "the next match is in another slot";
    EXPECT_FALSE(Node(3004)->MoveUp()) << "the previous match is in another slot";
    EXPECT_FALSE(Node(3004)->MoveDown()) << "at the end";
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(Node(3003)->MoveUp());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3003, 3002, 3004}));
    EXPECT_TRUE(Node(3001)->MoveDown());
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3003, 3001, 3002, 3004}));
    EXPECT_EQ(updates, 2);
}

TEST_F(MatchOrder, EqualOrdersAreSplitByTheMove) {
    Schedule({3001, 3002}, Ten());
    Node(3001)->SetMatchOrder(3);
    Node(3002)->SetMatchOrder(3);
    ASSERT_TRUE(Node(3002)->MoveUp() || Node(3001)->MoveUp());
    EXPECT_NE(Node(3001)->MatchOrder(), Node(3002)->MatchOrder());
}

TEST_F(MatchOrder, CompleteMatchesPassIncompleteOnesInTheirSlot) {
    Schedule({3001, 3002, 3003, 3004}, Ten());
    Schedule({2001}, Eleven());
    for (int code : {3001, 3004, 2001})
        Node(code)->SetStatus(1 | 4);  // both singles players present
    ASSERT_TRUE(Node(3004)->IsComplete());
    ASSERT_FALSE(Node(3002)->IsComplete());
    Node(3004)->MoveCompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3004, 3002, 3003, 2001})) << "stops below the first complete";
    Node(3002)->MoveIncompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3004, 3002, 3003, 2001})) << "only incomplete ones follow";
    Node(3001)->SetStatus(1);
    Node(3001)->MoveIncompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3004, 3001, 3002, 3003, 2001}));
    Node(3003)->SetStatus(1 | 4);
    Node(3003)->SetWinner(1);
    Node(3003)->MoveCompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3004, 3001, 3002, 3003, 2001})) << "a decided match stays";
}

TEST_F(MatchOrder, ReadinessAndTheCourt) {
    TMatch* m = Node(3001);
    TPlayer* p = FTournament.Players().Add();
    m->Source1()->Entry()->SetPlayer1(p);
    EXPECT_FALSE(m->ReadyToPlay()) << "nobody present";
    m->SetStatus(1 | 4);
    EXPECT_TRUE(m->ReadyToPlay());
    p->SetIsPlaying(true);
    EXPECT_FALSE(m->ReadyToPlay()) << "a player busy elsewhere";
    p->SetIsPlaying(false);
    TCourt* court = FTournament.Courts().Add();
    m->SetCourt(court);
    EXPECT_FALSE(m->OnCourt()) << "planned there, the court holds another match";
    court->SetMatch(m);
    EXPECT_TRUE(m->OnCourt());
    EXPECT_FALSE(m->ReadyToPlay()) << "already on court";
    court->SetMatch(nullptr);
    EXPECT_FALSE(m->SubMatchOnCourt());
    TSubMatch* rubber = FTournament.SubMatches().Add();
    rubber->SetMatch(m);
    rubber->SetCourt(court);
    court->SetSubMatch(rubber);
    EXPECT_TRUE(m->SubMatchOnCourt());
    m->SetCourt(nullptr);
    EXPECT_FALSE(m->SubMatchOnCourt()) << "the match itself has no court";
}

TEST_F(MatchOrder, NextMatchOfAPlayerLaterThatDay) {
    TPlayer* p = FTournament.Players().Add();
    TEntry* here = Node(4001)->Entry();
    here->SetPlayer1(p);
    TDraw* first = FDraw;
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    TDraw* second = Load(1, 4, g.DBMatches);
    Place({3001, 3002, 3003, 3004});
    Node(3001)->Entry()->SetPlayer1(p);
    FDraw = first;
    TMatch* m = Node(3001);
    m->SetPlayTime(Ten());
    TMatch* other = second->MatchByPlanning(2001);
    other->SetPlayTime(Eleven());
    EXPECT_EQ(m->PlayerNextMatchOnThisDay(p), other);
    EXPECT_EQ(m->PlayerNextMatchOnThisDay(nullptr), nullptr);
    EXPECT_EQ(other->PlayerNextMatchOnThisDay(p), nullptr) << "the earlier match of the day is left out";
    other->SetPlayTime(TDateTime::Encode(2026, 5, 2, 11, 0));
    EXPECT_EQ(m->PlayerNextMatchOnThisDay(p), nullptr) << "another day";
}

TEST_F(MatchOrder, SwappingSidesTurnsTheMirrorCellToo) {
    Node(3001)->SwapHomeAway();
    EXPECT_TRUE(Node(3001)->ReverseHomeAway());
    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    Load(2, 4, rr.DBMatches);
    TMatch* cell = Node(1002);
    ASSERT_NE(cell->ReverseMatch(), nullptr);
    cell->SwapHomeAway();
    EXPECT_TRUE(cell->ReverseHomeAway());
    EXPECT_TRUE(cell->ReverseMatch()->ReverseHomeAway());
    cell->SwapHomeAway();
    EXPECT_FALSE(cell->ReverseMatch()->ReverseHomeAway());
}

TEST_F(MatchTiming, PlayTimeFromTheLastOrderOfPlayCell) {
    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    Load(2, 4, rr.DBMatches);
    TMatch* cell = Node(1002);
    TMatch* mirror = cell->ReverseMatch();
    ASSERT_NE(mirror, nullptr);
    TCourt* a = FTournament.Courts().Add();
    a->SetID(7);
    TCourt* b = FTournament.Courts().Add();
    b->SetID(8);
    cell->SetPlayTime(TDateTime::Encode(2026, 5, 1, 10, 0));
    cell->SetCourt(a);
    mirror->SetCourt(a);
    for (int day : {2, 1}) {
        TTournamentDay* d = FTournament.TournamentDays().TCollection<TTournamentDay>::Add();
        d->SetDate(TDateTime::FromDate(2026, 6, day));
        TOrderOfPlay* oop = FTournament.OrderOfPlays().Add();
        oop->SetTournamentDay(d);
        TOrderOfPlayItem* item = FTournament.OrderOfPlayItems().Add();
        item->SetOrderOfPlay(oop);
        item->SetCell(1, day == 2 ? b : a);
        item->SetMatch(cell);
    }
    cell->SetPlayTimeFromOOP();
    EXPECT_EQ(cell->PlayTime(), TDateTime::FromDate(2026, 6, 2)) << "the latest day, no time of day";
    EXPECT_EQ(cell->Court(), b);
    EXPECT_EQ(cell->MatchOrder(), 1);
    EXPECT_EQ(mirror->PlayTime(), TDateTime::FromDate(2026, 6, 2));
    EXPECT_EQ(mirror->Court(), nullptr);
    TMatch* unplanned = Node(1003);
    unplanned->SetPlayTime(TDateTime::Encode(2026, 5, 1, 10, 0));
    unplanned->SetCourt(a);
    unplanned->SetPlayTimeFromOOP();
    EXPECT_TRUE(unplanned->PlayTime().IsZero()) << "without cells the schedule is cleared";
    EXPECT_EQ(unplanned->Court(), nullptr);
}

}  // namespace
}  // namespace orvane
