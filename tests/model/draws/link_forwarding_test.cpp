// Forwarding the winner of one draw into the first line of a draw of a later stage: the seeds that go
// along into a play-off, the qualifier status, the stage entry the target stage needs, and a forward
// onto the same entry again.
#include "draw_play_fixture.h"

#include "base/message_sink.h"
#include "model/draws/link.h"
#include "model/events/stage.h"

namespace orvane {
namespace {

class LinkForwarding : public DrawPlay {
protected:
    // A played-out draw of four in a stage of the given type, won by the entry on its first line, and
    // a draw of four in a stage of the other type whose line 3001 takes the winner.
    void Stages(int sourceType, int targetType) {
        FTournament.SetMessageSink(&FSink);
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 0, 0);
        FTarget = Load(1, 4, g.DBMatches);
        FTargetStage = FTournament.Stages().Add();
        FTargetStage->SetStageType(targetType);
        FTarget->SetStage(FTargetStage);
        FSource = Load(1, 4, g.DBMatches);
        FSourceStage = FTournament.Stages().Add();
        FSourceStage->SetStageType(sourceType);
        FSource->SetStage(FSourceStage);
        FWinner = Place({3001, 3002, 3003, 3004})[0];
        for (int code : {2001, 2002, 1001})
            Result(code, 1);
        FLink = FTournament.Links().Add();
        FLink->SetSourceDraw(FSource);
        FLink->SetSourceRanking(1);
        TargetLine()->SetLink(FLink);
    }
    TMatch* TargetLine() const { return FTarget->MatchByPlanning(3001); }

    TRecordingMessageSink FSink;
    TDraw* FSource = nullptr;
    TDraw* FTarget = nullptr;
    TStage* FSourceStage = nullptr;
    TStage* FTargetStage = nullptr;
    TEntry* FWinner = nullptr;
    TLink* FLink = nullptr;
};

TEST_F(LinkForwarding, SeedsGoFromTheMainDrawIntoAPlayOffOnlyWithoutASeedThere) {
    struct Case {
        const char* Name;
        int SourceType;
        int TargetSeed;  // the winner's first seed in the target stage before forwarding
        int Seed1, Seed2;
    };
    const Case cases[] = {
        {"main draw into a play-off, no seed yet", 1, 0, 3, 4},
        {"already seeded in the play-off", 1, 2, 2, 0},
        {"from a qualifying stage", 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Stages(c.SourceType, 8);
        TStageEntry* from = FWinner->AddToStage(FSourceStage);
        from->SetSeed1(3);
        from->SetSeed2(4);
        TStageEntry* into = FWinner->AddToStage(FTargetStage);
        into->SetSeed1(c.TargetSeed);
        FLink->AutoForward(false);
        EXPECT_EQ(TargetLine()->Entry(), FWinner);
        EXPECT_EQ(into->Seed1(), c.Seed1);
        EXPECT_EQ(into->Seed2(), c.Seed2);
        EXPECT_EQ(into->Status(), 0);  // a play-off stage gives no qualifier status
    }
}

TEST_F(LinkForwarding, ForwardingOntoTheSameEntryAsksNothingAndSavesTheNodeAgain) {
    Stages(2, 1);
    FLink->AutoForward(false);
    ASSERT_EQ(TargetLine()->Entry(), FWinner);
    int saves = 0;
    FTournament.FOnSaveMatch = [&saves, this](TMatch* m) { saves += m == TargetLine() ? 1 : 0; };
    FLink->AutoForward(false);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(FSink.Questions.isEmpty());
    EXPECT_EQ(TargetLine()->Entry(), FWinner);
}

TEST_F(LinkForwarding, AQualifierWithoutAStageEntryInTheMainDrawGetsOneWithTheQualifierStatus) {
    Stages(2, 1);
    ASSERT_EQ(FWinner->StageEntries().FindStage(FTargetStage), nullptr);
    FLink->AutoForward(false);
    EXPECT_EQ(TargetLine()->Entry(), FWinner);
    const TStageEntry* into = FWinner->StageEntries().FindStage(FTargetStage);
    ASSERT_NE(into, nullptr);
    EXPECT_EQ(into->Status(), 3);
}

}  // namespace
}  // namespace orvane
