#include "draw_play_fixture.h"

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

}  // namespace
}  // namespace orvane
