/*
 * Checks how a draw with a consolation keeps its node graph right as results arrive, are undone or
 * parts are removed. The tests generate skeleton records, load them as one draw, place entries on
 * its lines and enter results, then read occupants and references by planning code. A LoserTo
 * reference sits on the node where the player stood before he lost, so the loser of match 3001 is
 * routed from 4001 or 4002. Consolation nodes share the main draw's node list and have codes above
 * 100000.
 */
#include "draw_play_fixture.h"
#include "skeleton_check.h"

#include "model/draws/link.h"

namespace orvane {
namespace {

class DrawStructure : public DrawPlay {
protected:
    // The consolation records are added before Load, so both parts become one draw and can refer
    // to each other. The same play-off size goes to the generator and to the loaded draw, which
    // keeps nodes and property in agreement.
    TDraw* WithConsolation(int size, int kind, const TDBMatches& consolation, int playOff = 0) {
        TDrawGenerator main;
        main.MakeProgressive(size, 1, playOff, 0);
        AddConsolationRecords(main.DBMatches, consolation);
        Load(1, size, main.DBMatches);
        FDraw->SetPlayOffSize(playOff);
        FDraw->SetConsolation(kind);
        return FDraw;
    }
    // Kind 5 belongs with these records. Unlike kind 1, it makes the draw work out its loser
    // routing anew as entries and results change.
    TDraw* TriplePlate(int size) {
        TDrawGenerator cons;
        cons.MakeConsolationTriplePlate(size);
        return WithConsolation(size, 5, cons.DBMatches);
    }
    // The live graph in the skeleton form, for the wiring check.
    std::vector<test::TSkeletonRecord> Wiring() const {
        // Skeleton records name nodes by code instead of by pointer, so a null reference is
        // written as 0.
        auto code = [](const TMatch* m) { return m ? m->Planning() : 0; };
        std::vector<test::TSkeletonRecord> records;
        for (const TMatch* m : FDraw->Matches())
            records.push_back(
                {m->Planning(), code(m->Source1()), code(m->Source2()), code(m->WinnerTo()), code(m->LoserTo())});
        return records;
    }
    void ExpectSoundWiring() const {
        const test::TWiringReport report = test::CheckWiring(Wiring(), test::AtLevelOne);
        for (const std::string& fault : report.Faults)
            ADD_FAILURE() << fault;
    }
    // Follows the order of the codes given to Place, not the line numbers: in the first test e[2]
    // stands on 4004, because 4002 was left out.
    std::vector<TEntry*> e;
};

TEST_F(DrawStructure, TriplePlateSendsLosersByTheMatchesTheyPlayed) {
    TriplePlate(8);
    // Line 4002 stays empty: the entry on 4001 has a first-round bye.
    e = Place({4001, 4003, 4004, 4005, 4006, 4007, 4008});
    Result(3001, 1);
    Result(3002, 1);  // 4004 loses a real first-round match: plate line 103002
    Result(3003, 1);
    Result(3004, 1);
    EXPECT_EQ(Node(103002)->Entry(), e[2]);
    EXPECT_EQ(Node(103003)->Entry(), e[4]);
    EXPECT_EQ(Node(103001)->Entry(), nullptr);  // nobody lost the bye
    // The bye winner loses in round two: his own first-round pairing's plate line.
    Result(2001, 2);
    EXPECT_EQ(Node(103001)->Entry(), e[0]);
    // A real round-one winner loses in round two: the special plate.
    Result(2002, 2);
    EXPECT_EQ(Node(203004)->Entry(), e[3]);
    // The reference is on 3003, which e[3] had won before he lost match 2002.
    EXPECT_EQ(Node(2002)->Source1()->LoserTo(), Node(203004));
    ExpectSoundWiring();
}

TEST_F(DrawStructure, TriplePlatePlateLoserWithOneMatchGoesToTheConsolationPlate) {
    TriplePlate(8);
    e = Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    for (int code : {3001, 3002, 3003, 3004})
        Result(code, 1);
    // Plate: 103001 (4002's entry) beats 103002 (4004's entry), who played one match.
    Result(102001, 1);
    EXPECT_EQ(Node(302001)->Entry(), e[3]);
    ExpectSoundWiring();
}

TEST_F(DrawStructure, TriplePlateWithAPlayOffRoutesTheQuarterFinalLosersToIt) {
    TDrawGenerator cons;
    cons.MakeConsolationTriplePlate(8);
    WithConsolation(8, 5, cons.DBMatches, 4);
    e = Place({4001, 4002});
    FDraw->UpdateDrawStructure();
    // 3001 and 3002 meet in match 2001 and either can lose it, so 2003 has to know both as
    // possible sources.
    EXPECT_EQ(Node(3001)->LoserTo(), Node(2003));
    EXPECT_EQ(Node(3004)->LoserTo(), Node(2004));
    EXPECT_EQ(Node(2003)->Source2(), Node(3002));
    // The play-off's own loser routing comes back from the elimination skeleton.
    EXPECT_EQ(Node(2001)->LoserTo(), Node(1002));
    EXPECT_EQ(Node(2003)->LoserTo(), Node(1004));
    // First-round losers still go to the plate; the play-off takes over one round later.
    EXPECT_EQ(Node(4001)->LoserTo(), Node(103001));
}

// The repechage lines follow from the winner of 3001. Here e[0] beat e[1] and then e[2], who take
// the lines in that order; e[3] lost to e[2] and is not among them.
TEST_F(DrawStructure, RepechageTakesThePlayersTheQuarterFinalWinnerBeat) {
    TDrawGenerator cons;
    cons.MakeConsolationRepechage(16);
    WithConsolation(16, 6, cons.DBMatches);
    e = Place({5001, 5002, 5003, 5004});
    Result(4001, 1);
    Result(4002, 1);
    Result(3001, 1);  // e[0] beat e[1] in round one and e[2] in the quarter-final
    EXPECT_EQ(Node(104001)->Entry(), e[1]);
    EXPECT_EQ(Node(104002)->Entry(), e[2]);
    EXPECT_EQ(Node(104001)->Source1(), Node(5001));
    EXPECT_EQ(Node(5002)->LoserTo(), Node(104001));
    // The bronze brackets take the quarter-final losers.
    EXPECT_EQ(Node(102004)->Source1(), Node(3001));
    EXPECT_EQ(Node(3001)->LoserTo(), Node(102004));
    // The quarter-final is undone: its repechage lines are emptied.
    Result(3001, 0);
    EXPECT_EQ(Node(104001)->Entry(), nullptr);
    EXPECT_EQ(Node(104002)->Entry(), nullptr);
    // Emptying the lines is not enough. A reference left on 5002 would still send its loser to
    // 104001.
    EXPECT_EQ(Node(104001)->Source1(), nullptr);
    EXPECT_EQ(Node(5002)->LoserTo(), nullptr);
}

TEST_F(DrawStructure, NoRebuildForOtherKindsWhileLoadingOrFromInsideARebuild) {
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(8);
    WithConsolation(8, 1, cons.DBMatches);
    e = Place({4001, 4002});
    Result(3001, 1);
    EXPECT_EQ(Node(4002)->LoserTo(), Node(103001));  // the skeleton's routing stays
    TriplePlate(8);
    TMatch* line = Node(4001);
    // Set before Place, because placing entries would otherwise start the rebuild.
    FDraw->SetDrawLoading(true);
    e = Place({4001, 4002});
    EXPECT_EQ(line->LoserTo(), nullptr);  // the skeleton has none; no rebuild while loading
    FDraw->SetDrawLoading(false);
    // Imitates a call from within a rebuild. Since it is set by hand, it must be cleared by hand
    // before the real rebuild below.
    FDraw->IsUpdatingStructure = 1;
    FDraw->UpdateDrawStructure();
    EXPECT_EQ(line->LoserTo(), nullptr);
    FDraw->IsUpdatingStructure = 0;
    FDraw->UpdateDrawStructure();
    EXPECT_EQ(line->LoserTo(), Node(103001));
    // A rebuild that left its flag set would block the next one.
    EXPECT_EQ(FDraw->IsUpdatingStructure, 0);
}

TEST_F(DrawStructure, RemovingTheConsolationLeavesNoReferenceIntoIt) {
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(16);
    WithConsolation(16, 1, cons.DBMatches);
    e = Place({5001, 5002, 5003, 5004});
    Result(4001, 1);
    Result(4002, 1);
    // Without a reference and an occupant in the consolation to begin with, the checks after the
    // removal would prove little.
    ASSERT_NE(Node(5002)->LoserTo(), nullptr);
    ASSERT_EQ(Node(5002)->LoserTo()->Entry(), e[1]);
    // A draw of 16 has 16 + 8 + 4 + 2 + 1 = 31 nodes.
    const int mainNodes = 31;
    FDraw->RemoveConsolation();
    EXPECT_EQ(FDraw->Matches().Count(), mainNodes);
    // A loading flag left on would keep later rebuilds from running.
    EXPECT_FALSE(FDraw->DrawLoading());
    for (const TMatch* m : FDraw->Matches()) {
        EXPECT_LE(m->Planning(), 100000);
        for (const TMatch* ref : {m->Source1(), m->Source2(), m->WinnerTo(), m->LoserTo()})
            EXPECT_TRUE(!ref || FDraw->Matches().Contains(ref)) << m->Planning();
    }
    ExpectSoundWiring();
    FDraw->RemoveConsolation();  // nothing left to remove
    EXPECT_EQ(FDraw->Matches().Count(), mainNodes);
}

TEST_F(DrawStructure, RemovingTheConsolationPlayOffKeepsTheRestOfTheConsolation) {
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(16);
    TDrawGenerator playOff;
    playOff.MakeConsolationPlayOff();
    // Must come before WithConsolation, which loads the main draw and the consolation in one go.
    AddConsolationPlayOffRecords(cons.DBMatches, playOff.DBMatches);
    WithConsolation(16, 1, cons.DBMatches);
    // Proves that the play-off was loaded; the null checks below would pass without it too.
    ASSERT_NE(Node(101003), nullptr);
    FDraw->RemoveConsolationPlayoff();
    for (int code : {101002, 101003, 101004, 102003, 102004})
        EXPECT_EQ(Node(code), nullptr) << code;
    ASSERT_NE(Node(101001), nullptr);
    for (const TMatch* m : FDraw->Matches())
        EXPECT_FALSE(m->LoserTo() && TDraw::IsConsolationPlayoff(m->LoserTo()->Planning())) << m->Planning();
}

// A link is listed both in the tournament and at its source draw, so both lists have to end up
// empty.
TEST_F(DrawStructure, RemoveLinksDeletesEveryLinkOfTheDraw) {
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    Load(1, 4, g.DBMatches);
    for (int i = 0; i < 3; ++i)
        FTournament.Links().Add()->SetSourceDraw(FDraw);
    ASSERT_EQ(FDraw->Links().Count(), 3);
    FDraw->RemoveLinks();
    EXPECT_EQ(FDraw->Links().Count(), 0);
    EXPECT_EQ(FTournament.Links().Count(), 0);
}

}  // namespace
}  // namespace orvane
