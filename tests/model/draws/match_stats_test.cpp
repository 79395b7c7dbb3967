/*
 * Checks the figures that standings are built from: sets and games for and against, their
 * differences, and the points each side gets under a points type. Sets turns pairs of games into a
 * score, which goes straight into the free functions without any draw or tournament. The points
 * table keeps one set of rules and changes only the points type from case to case. The last test
 * uses two different scores to show which one each points type reads.
 */
#include "model/draws/match_stats.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orvane {
namespace {

// Leaves the tie-break column untouched, so every set built here counts as played without one.
TScore Sets(std::initializer_list<std::pair<int32_t, int32_t>> sets) {
    TScore s;
    int n = 1;
    for (const auto& [a, b] : sets) {
        s(n, 1) = a;
        s(n, 2) = b;
        ++n;
    }
    return s;
}

TEST(MatchStats, SetsAndGamesOfTheCalculationScore) {
    const TScore calc = Sets({{6, 3}, {4, 6}, {7, 6}});
    // Games for are 6 + 4 + 7 = 17 and against 3 + 6 + 6 = 15. Without a format the saldo is the
    // plain difference, 2.
    EXPECT_EQ(MatchGamesFor(calc), 17);
    EXPECT_EQ(MatchGamesAgainst(calc), 15);
    EXPECT_EQ(MatchSetsFor(calc), 2);
    EXPECT_EQ(MatchSetsAgainst(calc), 1);
    EXPECT_EQ(MatchSetSaldo(calc), 1);
    EXPECT_EQ(MatchGameSaldo(calc, nullptr), 2);
}

TEST(MatchStats, MatchTieBreakCountsAsOneUnitInTheGameSaldo) {
    const TSetFormat format{3, 0, 110, 0};
    // The first two sets cancel out and the 10-8 adds one unit for the side that won it, where
    // plain counting would add 2. A level 10-10 adds nothing.
    EXPECT_EQ(MatchGameSaldo(Sets({{6, 4}, {4, 6}, {10, 8}}), &format), 0 + 1);
    EXPECT_EQ(MatchGameSaldo(Sets({{6, 4}, {4, 6}, {8, 10}}), &format), -1);
    EXPECT_EQ(MatchGameSaldo(Sets({{6, 4}, {4, 6}, {10, 10}}), &format), 0);
}

// The same result must count the same from either line: games for and against are both taken from
// the calculation score, so a walkover completed in the winner's favour counts its games whichever
// side the winner stands on.
TEST(MatchStats, AResultCountsTheSameFromEitherSide) {
    const TScore wonBySide1 = Sets({{6, 0}, {6, 0}});
    const TScore wonBySide2 = Sets({{0, 6}, {0, 6}});
    EXPECT_EQ(MatchGamesFor(wonBySide1), MatchGamesAgainst(wonBySide2));
    EXPECT_EQ(MatchGamesAgainst(wonBySide1), MatchGamesFor(wonBySide2));
    EXPECT_EQ(MatchGamesFor(wonBySide1), 12);
}

// Side1 and Side2 are the points expected for each side from the same result; a Winner of 3 is a
// draw and 0 is undecided.
struct TPointsCase {
    const char* Name;
    uint16_t PointsType;
    TScore Score;
    int32_t Winner;
    int32_t Status;
    int32_t Side1;
    int32_t Side2;
};

TEST(StandingPoints, PerPointsType) {
    const TScore twoSets = Sets({{6, 4}, {6, 4}});
    const TScore threeSets = Sets({{6, 3}, {4, 6}, {7, 6}});
    // For the set points, 6-3 gives 5 and -3, 4-6 gives -2 and 4, 7-6 gives 3 and -1, the unplayed
    // 0-0 gives nothing and 2-2 gives 1 to each. That makes 7 and 1, even though no winner is set.
    const TPointsCase cases[] = {
        {"match points, won", 0, twoSets, 1, 0, 2, 1},
        {"match points, drawn", 0, Sets({{3, 3}}), 3, 0, 1, 1},
        {"match points, undecided", 0, twoSets, 0, 0, 0, 0},
        {"match points, walkover loser gets nothing", 0, TScore(), 2, 1, 0, 2},
        {"match points, medical walkover loser", 0, TScore(), 1, 15, 2, 0},
        {"match points, retirement loser keeps the lost points", 0, twoSets, 1, 2, 2, 1},
        // set points: 3 or more, 2, 1, 0 for side 1 = 5, 4, 3, 1; lost 1, 2, 3 = -1, -2, -3 (below)
        {"set points by margin", 1, Sets({{6, 3}, {4, 6}, {7, 6}, {0, 0}, {2, 2}}), 0, 0, 5 - 2 + 3 + 1,
         -3 + 4 - 1 + 1},
        {"two for a win", 2, twoSets, 1, 0, 2, 0},
        {"two for a win, drawn", 17, Sets({{1, 1}}), 3, 0, 1, 1},
        {"two for a win, type 103", 103, twoSets, 2, 0, 0, 2},
        {"one for a win", 3, twoSets, 2, 0, 0, 1},
        {"one for a win, type 600", 600, twoSets, 1, 0, 1, 0},
        {"one for a win, drawn gives nothing", 400, twoSets, 3, 0, 0, 0},
        {"games", 4, threeSets, 0, 0, 17, 15},
        {"set difference", 14, threeSets, 1, 0, 11, 21},
        {"set difference, three sets to love", 14, Sets({{6, 0}, {6, 0}, {6, 0}}), 1, 0, 13, 23},
        {"first-set score", 50, Sets({{21, 17}, {3, 0}}), 1, 0, 21, 17},
        {"first-set difference", 51, Sets({{21, 17}}), 1, 0, 104, 204},
        {"first-set difference of eight or more", 51, Sets({{9, 0}}), 1, 0, 108, 208},
        {"first-set difference, drawn", 51, Sets({{5, 5}}), 3, 0, 100, 100},
        {"first-set difference without a score", 51, Sets({{0, 0}, {5, 1}}), 1, 0, 0, 0},
        {"table by first-set games", 104, Sets({{4, 7}}), 2, 0, 2, 3},
        {"table by first-set games, 3 and 8", 104, Sets({{3, 8}}), 2, 0, 1, 0},
        {"table by first-set games, 2 and 5", 104, Sets({{2, 5}}), 2, 0, 0, 3},
        {"two-one-nothing", 300, twoSets, 1, 0, 2, 1},
        {"two-one-nothing, retirement loser", 301, twoSets, 1, 2, 2, 0},
        {"two-one-nothing, walkover loser", 300, TScore(), 2, 6, 0, 2},
        {"penalties won by side 2", 501, twoSets, 2, 5, 1, 3},
        {"penalties won by side 1", 501, twoSets, 1, 5, 3, 2},
        {"penalties drawn", 501, twoSets, 3, 5, 2, 3},
        {"4-3-2-1 won", 501, twoSets, 1, 0, 4, 1},
        {"4-3-2-1 drawn", 501, twoSets, 3, 0, 3, 3},
        {"unknown points type", 999, twoSets, 1, 0, 0, 0},
    };
    TStandingPointsRules rules;
    rules.FPointsMatchWon = 2;
    rules.FPointsMatchLost = 1;
    rules.FPointsMatchDraw = 1;
    // Takes the points of a lost match away from the loser of a walkover, also a medical one; the
    // loser of a retirement keeps them under points type 0.
    rules.FNoLoserPointsWalkover = true;
    rules.FPointsSetWon3 = 5;
    rules.FPointsSetWon2 = 4;
    rules.FPointsSetWon1 = 3;
    rules.FPointsSetDraw = 1;
    rules.FPointsSetLost1 = -1;
    rules.FPointsSetLost2 = -2;
    rules.FPointsSetLost3 = -3;
    // The values 11 to 13 and 21 to 23 differ from each other, so a result shows which entry was
    // used: 2-1 in sets is a difference of one and gives 11 and 21.
    rules.FSetsDifferenceWon3 = 13;
    rules.FSetsDifferenceWon2 = 12;
    rules.FSetsDifferenceWon1 = 11;
    rules.FSetsDifferenceDraw = 10;
    rules.FSetsDifferenceLost1 = 21;
    rules.FSetsDifferenceLost2 = 22;
    rules.FSetsDifferenceLost3 = 23;
    for (int i = 0; i < 8; ++i) {
        // Index 0 belongs to a difference of one, so 21-17 reads index 3 and gives 104 and 204. A
        // difference of 9 stays on the last entry, 108 and 208.
        rules.FMatchPointsDifferenceWon[static_cast<size_t>(i)] = 101 + i;
        rules.FMatchPointsDifferenceLost[static_cast<size_t>(i)] = 201 + i;
    }
    rules.FMatchPointsDifferenceDraw = 100;
    for (const auto& c : cases) {
        rules.FPointsType = c.PointsType;
        // The last argument picks the side, 0 for side 1 and 1 for side 2. Both scores are the
        // same one here.
        EXPECT_EQ(MatchStandingPoints(rules, c.Score, c.Score, c.Winner, c.Status, 0), c.Side1) << c.Name;
        EXPECT_EQ(MatchStandingPoints(rules, c.Score, c.Score, c.Winner, c.Status, 1), c.Side2) << c.Name;
    }
}

TEST(StandingPoints, EnteredAndCalculatedScoresAreReadWhereEachBelongs) {
    TStandingPointsRules rules;
    const TScore entered = Sets({{6, 2}});
    const TScore calc = Sets({{6, 2}, {6, 0}});
    rules.FPointsType = 4;  // games as entered
    // The calculation score would give 6 + 6 = 12 games, so 6 shows that the entered one is read.
    EXPECT_EQ(MatchStandingPoints(rules, entered, calc, 1, 0, 0), 6);
    rules.FPointsType = 14;  // set difference of the calculation score
    rules.FSetsDifferenceWon2 = 7;
    rules.FSetsDifferenceWon1 = 1;
    // The calculation score is two sets to love and gives 7; the entered single set would give 1.
    EXPECT_EQ(MatchStandingPoints(rules, entered, calc, 1, 0, 0), 7);
}

}  // namespace
}  // namespace orvane
