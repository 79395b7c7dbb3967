/*
 * Builds small draws with the skeleton generator and checks what single match nodes report: their
 * place in the draw, their score and standing points, and the scoring format they play under. Each
 * test fills a generator, hands its records to Load and then fetches nodes by planning number
 * through Node. The consolation format test adds its formats one after another, so that each later
 * choice has to win over the earlier ones.
 */
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/skeleton_loader.h"
#include "model/events/draw_format.h"
#include "model/events/para_class.h"
#include "model/events/seeding_rule.h"
#include "model/events/stage.h"
#include "model/people/entry_form.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

class MatchResult : public ::testing::Test {
protected:
    // Searches only the draw loaded last; a planning number that is not in it gives null.
    TMatch* Node(int planning) {
        for (int i = 0; i < FDraw->Matches().Count(); ++i)
            if (FDraw->Matches()[i]->Planning() == planning)
                return FDraw->Matches()[i];
        return nullptr;
    }
    // FDraw moves on to the new draw, whose type is set before the skeleton is loaded into it.
    void Load(int drawType, const TDBMatches& records) {
        FDraw = FTournament.Draws().Add();
        FDraw->SetDrawType(drawType);
        LoadSkeleton(*FDraw, records);
    }
    TTournament FTournament;
    TDraw* FDraw = nullptr;
};

TEST_F(MatchResult, LoadedEliminationWithConsolationHasMatchesLoserNodesAndReverseNodes) {
    TDrawGenerator main;
    main.MakeProgressive(8, 1, 0, 0);
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(8);
    AddConsolationRecords(main.DBMatches, cons.DBMatches);
    Load(1, main.DBMatches);
    // The main draw of 8 has 8 + 4 + 2 + 1 = 15 nodes and its first-round consolation 4 + 2 + 1 =
    // 7, together 22.
    ASSERT_EQ(FDraw->Matches().Count(), 22);
    EXPECT_EQ(FTournament.Matches().MatchByDrawPlanning(FDraw->ID(), 103002), Node(103002));
    EXPECT_TRUE(Node(3002)->IsMatch());
    EXPECT_TRUE(Node(103002)->IsLoser());
    EXPECT_FALSE(Node(103002)->IsMatch());
    EXPECT_TRUE(Node(102001)->IsMatch());
    EXPECT_TRUE(Node(102001)->IsConsolation());
    EXPECT_EQ(Node(4004)->LoserTo(), Node(103002));
    // The loser of 3002 drops to 103002, which the lines of that match name as their loser target;
    // the match and the loser node point at each other.
    EXPECT_EQ(Node(3002)->ReverseMatch(), Node(103002));
    EXPECT_EQ(Node(103002)->ReverseMatch(), Node(3002));
}

TEST_F(MatchResult, RoundRobinCellScoreStatisticsAndPoints) {
    TDrawGenerator g;
    g.MakeRoundRobin(3, 1);
    Load(2, g.DBMatches);
    TMatch* cell = Node(1002);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->IsMatch());
    // The arguments are set, side and games, with sets and sides counted from 1.
    cell->SetScores(1, 1, 6);
    cell->SetScores(1, 2, 4);
    cell->SetScores(2, 1, 3);
    cell->SetScores(2, 2, 6);
    cell->SetScores(3, 1, 7);
    cell->SetScores(3, 2, 5);
    cell->SetWinner(1);
    EXPECT_EQ(cell->GamesFor(), 0);  // nothing counts before the calculation score is brought up to date
    EXPECT_TRUE(cell->HasScore());  // the entered score counts at once
    cell->InitCalcSore();
    EXPECT_TRUE(cell->HasScore());
    EXPECT_EQ(cell->Score(), QStringLiteral("6-4 3-6 7-5 "));
    EXPECT_EQ(cell->ReverseScore(), QStringLiteral("4-6 6-3 5-7 "));
    EXPECT_EQ(cell->SetCount(), 3);
    EXPECT_TRUE(cell->SetPlayed(3));
    EXPECT_FALSE(cell->SetPlayed(4));
    // A set number past the seventh answers false here, although TScore itself throws for such an
    // index.
    EXPECT_FALSE(cell->SetPlayed(8));
    // Side 1 has 6 + 3 + 7 = 16 games against 4 + 6 + 5 = 15, and two sets against one, so both
    // saldos are 1.
    EXPECT_EQ(cell->GamesFor(), 16);
    EXPECT_EQ(cell->GamesAgainst(), 15);
    EXPECT_EQ(cell->SetSaldo(), 1);
    EXPECT_EQ(cell->GameSaldo(), 1);
    EXPECT_EQ(cell->StandingPoints(0), 3);  // 3, 0, 1 after creation
    EXPECT_EQ(cell->StandingPoints(1), 0);
    // Type 4 gives the games won as points; index 1 is side 2, hence 15.
    FTournament.Settings.PointsType = 4;
    EXPECT_EQ(cell->StandingPoints(1), 15);

    TMatch* walkover = Node(1003);
    walkover->SetScoreStatus(1);
    walkover->SetWinner(2);
    EXPECT_EQ(walkover->Score(), QStringLiteral("w.o. Lost"));
    EXPECT_EQ(walkover->ReverseScore(), QStringLiteral("w.o. Won"));
    EXPECT_TRUE(walkover->Completed());
}

TEST_F(MatchResult, ConsolationNodeFallsBackToTheDefaultFormatNotTheStageMainFormat) {
    TDrawGenerator g;
    g.MakeConsolationFirstRound(4);
    Load(1, g.DBMatches);
    TStage* stage = FTournament.Stages().Add();
    TScoringFormat* mainFormat = FTournament.ScoringFormats().Add();
    mainFormat->SetNumSets(3);
    mainFormat->SetLastSetType(110);
    stage->SetScoringFormat(mainFormat);
    FDraw->SetStage(stage);
    // At this point mainFormat is both the main format of the stage and the first of the
    // tournament. The format marked as default further down tells the two routes apart.
    TScoringFormat* fallback = Node(101001)->GetMatchScoringFormat();
    // The first format of the tournament serves when none is marked default.
    EXPECT_EQ(fallback, mainFormat);
    TScoringFormat* marked = FTournament.ScoringFormats().Add();
    marked->SetIsDefault(true);
    EXPECT_EQ(Node(101001)->GetMatchScoringFormat(), marked);
    TScoringFormat* own = FTournament.ScoringFormats().Add();
    Node(101001)->SetScoringFormat(own);
    EXPECT_EQ(Node(101001)->GetMatchScoringFormat(), own);
    // The check moves to 102001 because 101001 now has a format of its own, which comes first. The
    // consolation format of the stage still has to beat the marked default.
    TScoringFormat* cons = FTournament.ScoringFormats().Add();
    stage->SetScoringFormatCons(cons);
    EXPECT_EQ(Node(102001)->GetMatchScoringFormat(), cons);
}

TEST_F(MatchResult, WithoutAnyFormatADefaultIsCreated) {
    TDrawGenerator g;
    g.MakeElimination(2);
    Load(1, g.DBMatches);
    TScoringFormat* f = Node(1001)->GetMatchScoringFormat();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Name(), QStringLiteral("Default"));
    EXPECT_TRUE(f->IsDefault());
    // The created format joins the tournament's list, so the second node finds it again instead of
    // making another.
    EXPECT_EQ(FTournament.ScoringFormats().Count(), 1);
    EXPECT_EQ(Node(2001)->GetMatchScoringFormat(), f);
}

}  // namespace
}  // namespace orvane
