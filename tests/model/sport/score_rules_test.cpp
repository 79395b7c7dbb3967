/*
 * Tests the scoring rules on plain values, with no tournament object involved. A TScoreContext
 * carries the sport, points type and default score, a TSetFormat carries the set types, and
 * MakeScore builds the score to judge. The tests go from whether a single set is complete, through
 * the winner by sets or by points, to the status of an event from its counts. The last ones cover
 * TSetFormat itself, whose choice of set type and winning score the set checks build on.
 */
#include "model/sport/score_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <utility>

using namespace orvane;

namespace {

// Sport codes as TScoreContext takes them in its first field.
constexpr int Tennis = 0, Squash = 1, Badminton = 2, TableTennis = 3, Volleyball = 4, Soccer = 5, Judo = 13,
              Padel = 15;

// Sets are numbered from 1 in the order given, and the second index is the side, 1 or 2. An empty
// list returns a default TScore, which the winner tests use as a match without any result.
TScore MakeScore(std::initializer_list<std::pair<int, int>> sets) {
    TScore s;
    int n = 1;
    for (auto [a, b] : sets) {
        s(n, 1) = a;
        s(n, 2) = b;
        ++n;
    }
    return s;
}

struct SetCase {
    int Sport;
    int SetType;  // of every set, the last one included
    // Matters for type 302, where the fifth set follows a shorter rule than the others.
    int SetNr;
    // Points to win when the set type does not fix a number itself, as with type 0 in badminton or
    // table tennis.
    int DefaultScore;
    int A, B;
    bool Complete;
};

}  // namespace

// A set counts as complete only if play could have stopped at exactly that score, so a lead that
// is too large fails just like one that is too small. In badminton type 0, 22-20 passes but 23-20
// does not, because the set would have ended at 21-20 plus one more point, at 22-20. In tennis
// type 0, 6-5 is unfinished, 7-5 and 7-6 are final, and 8-6 cannot occur.
TEST(ScoreRules, SetValidityBySportAndSetType) {
    // Rows around a limit come in pairs on purpose. For type 304, 11-10 goes on, 12-10 ends it,
    // and at the ceiling one point is enough, so 15-14 passes while 16-14 does not. For type 302,
    // sets run to 9, but the fifth accepts 3-0, 4-1 and 5-4 and rejects 2-0 and 6-3.
    const SetCase cases[] = {
        // Tennis and padel, classic sets
        {Tennis, 0, 1, 6, 6, 0, true}, {Tennis, 0, 1, 6, 6, 4, true}, {Tennis, 0, 1, 6, 6, 5, false},
        {Tennis, 0, 1, 6, 7, 5, true}, {Tennis, 0, 1, 6, 6, 7, true}, {Tennis, 0, 1, 6, 7, 4, false},
        {Tennis, 0, 1, 6, 8, 6, false}, {Tennis, 0, 1, 6, 5, 3, false}, {Tennis, 0, 1, 6, 0, 0, false},
        {Tennis, 100, 1, 6, 7, 6, true}, {Padel, 0, 1, 6, 6, 5, false}, {Padel, 0, 1, 6, 4, 6, true},
        {Tennis, 0, 1, 6, 6, -1, false},
        // Match tie-breaks to ten, two clear
        {Tennis, 101, 1, 6, 10, 8, true}, {Tennis, 101, 1, 6, 10, 9, false}, {Tennis, 101, 1, 6, 12, 10, true},
        {Tennis, 101, 1, 6, 12, 9, false}, {Tennis, 106, 1, 6, 3, 10, true}, {Tennis, 106, 1, 6, 9, 7, false},
        {Tennis, 102, 1, 6, 1, 0, true}, {Tennis, 102, 1, 6, 0, 1, true}, {Tennis, 102, 1, 6, 2, 0, false},
        {Tennis, 102, 1, 6, 1, 1, false},
        {Tennis, 103, 1, 6, 7, 5, true}, {Tennis, 103, 1, 6, 7, 6, false}, {Tennis, 107, 1, 6, 9, 7, true},
        {Tennis, 107, 1, 6, 6, 4, false},
        // Short sets to four
        {Tennis, 104, 1, 6, 4, 2, true}, {Tennis, 104, 1, 6, 4, 3, false}, {Tennis, 104, 1, 6, 5, 3, true},
        {Tennis, 104, 1, 6, 5, 4, true}, {Tennis, 104, 1, 6, 5, 2, false}, {Tennis, 104, 1, 6, 6, 4, false},
        {Tennis, 105, 1, 6, 6, 4, true}, {Tennis, 105, 1, 6, 6, 5, false}, {Tennis, 105, 1, 6, 8, 6, true},
        {Tennis, 105, 1, 6, 7, 6, false},
        {Tennis, 108, 1, 6, 8, 6, true}, {Tennis, 108, 1, 6, 8, 7, false}, {Tennis, 108, 1, 6, 9, 7, true},
        {Tennis, 108, 1, 6, 9, 8, true}, {Tennis, 108, 1, 6, 10, 8, false},
        {Tennis, 109, 1, 6, 4, 3, true}, {Tennis, 111, 1, 6, 5, 3, false}, {Tennis, 114, 1, 6, 4, 0, true},
        {Tennis, 110, 1, 6, 10, 9, true}, {Tennis, 110, 1, 6, 11, 9, false},
        {Tennis, 112, 1, 6, 7, 6, true}, {Tennis, 112, 1, 6, 8, 6, false},
        {Tennis, 113, 1, 6, 15, 13, true}, {Tennis, 113, 1, 6, 15, 14, false}, {Tennis, 113, 1, 6, 17, 15, true},
        {Tennis, 999, 1, 6, 3, 2, true}, {Tennis, 555, 1, 6, 0, 0, true},
        // Squash
        {Squash, 204, 1, 11, 9, 7, true}, {Squash, 204, 1, 11, 9, 8, false}, {Squash, 204, 1, 11, 10, 8, true},
        {Squash, 204, 1, 11, 10, 9, true}, {Squash, 204, 1, 11, 11, 9, false},
        {Squash, 206, 1, 11, 11, 10, true}, {Squash, 206, 1, 11, 12, 10, false},
        {Squash, 299, 1, 11, 3, 1, true},
        {Squash, 203, 1, 11, 11, 10, true}, {Squash, 203, 1, 11, 12, 12, true}, {Squash, 203, 1, 11, 12, 10, true},
        {Squash, 203, 1, 11, 13, 10, false}, {Squash, 203, 1, 11, 10, 8, false}, {Squash, 0, 1, 11, 11, 0, true},
        {Squash, 203, 1, 9, 10, 8, true},  // without eleven to win, anything goes
        // Badminton
        {Badminton, 0, 1, 21, 21, 19, true}, {Badminton, 0, 1, 21, 21, 20, false},
        {Badminton, 0, 1, 21, 22, 20, true}, {Badminton, 0, 1, 21, 29, 27, true},
        {Badminton, 0, 1, 21, 30, 27, false}, {Badminton, 0, 1, 21, 30, 28, true},
        {Badminton, 300, 1, 21, 30, 29, true}, {Badminton, 300, 1, 21, 31, 29, false},
        {Badminton, 0, 1, 21, 23, 20, false}, {Badminton, 0, 1, 21, 20, 18, false},
        {Badminton, 301, 1, 21, 11, 10, true}, {Badminton, 301, 1, 21, 12, 10, false},
        {Badminton, 302, 1, 21, 9, 8, true}, {Badminton, 302, 1, 21, 10, 8, false},
        {Badminton, 302, 1, 21, 3, 0, false}, {Badminton, 302, 5, 21, 3, 0, true},
        {Badminton, 302, 5, 21, 4, 1, true}, {Badminton, 302, 5, 21, 6, 3, false}, {Badminton, 302, 5, 21, 2, 0, false},
        {Badminton, 302, 5, 21, 5, 4, true}, {Badminton, 302, 5, 21, 9, 8, false},
        {Badminton, 303, 1, 21, 15, 14, true}, {Badminton, 303, 1, 21, 16, 14, false},
        {Badminton, 304, 1, 21, 11, 9, true}, {Badminton, 304, 1, 21, 11, 10, false},
        {Badminton, 304, 1, 21, 12, 10, true}, {Badminton, 304, 1, 21, 15, 13, true},
        {Badminton, 304, 1, 21, 15, 14, true}, {Badminton, 304, 1, 21, 16, 14, false},
        {Badminton, 305, 1, 21, 11, 9, true}, {Badminton, 305, 1, 21, 12, 10, false},
        {Badminton, 305, 1, 21, 13, 10, true}, {Badminton, 305, 1, 21, 13, 12, true},
        {Badminton, 305, 1, 21, 13, 9, false},
        {Badminton, 307, 1, 21, 22, 21, true}, {Badminton, 307, 1, 21, 0, 0, true}, {Badminton, 307, 1, 21, 12, 3, false},
        {Badminton, 308, 1, 21, 30, 2, true}, {Badminton, 308, 1, 21, 16, 2, false},
        {Badminton, 309, 1, 21, 11, 9, true}, {Badminton, 309, 1, 21, 12, 10, true},
        {Badminton, 309, 1, 21, 12, 11, false}, {Badminton, 309, 1, 21, 13, 11, true},
        {Badminton, 309, 1, 21, 13, 12, true}, {Badminton, 309, 1, 21, 14, 12, false},
        {Badminton, 351, 1, 21, 16, 14, true}, {Badminton, 351, 1, 21, 16, 15, false},
        {Badminton, 351, 1, 21, 40, 38, true}, {Badminton, 351, 1, 21, 40, 37, false},
        {Badminton, 306, 1, 21, 1, 0, true},
        // Table tennis: only the games to win count
        {TableTennis, 0, 1, 11, 11, 9, true}, {TableTennis, 0, 1, 11, 11, 10, false},
        {TableTennis, 0, 1, 11, 14, 12, true}, {TableTennis, 0, 1, 11, 14, 11, false},
        {TableTennis, 0, 1, 21, 11, 10, true}, {TableTennis, 206, 1, 21, 11, 10, false},
        // Volleyball
        {Volleyball, 1101, 1, 0, 15, 13, true}, {Volleyball, 1101, 1, 0, 15, 14, false},
        {Volleyball, 1101, 1, 0, 18, 16, true}, {Volleyball, 1102, 1, 0, 25, 23, true},
        {Volleyball, 1102, 1, 0, 25, 24, false}, {Volleyball, 1102, 1, 0, 30, 28, true},
        {Volleyball, 1102, 1, 0, 15, 13, false}, {Volleyball, 999, 1, 0, 1, 1, true},
        // Judo
        {Judo, 0, 1, 10, 10, 0, true}, {Judo, 0, 1, 10, 0, 7, true}, {Judo, 0, 1, 10, 5, 0, true},
        {Judo, 0, 1, 10, 1, 0, true}, {Judo, 0, 1, 10, 2, 0, false}, {Judo, 0, 1, 10, 10, 1, false},
        {Judo, 1, 1, 10, 2, 1, true},
        // Sports without set rules
        {Soccer, 0, 1, 0, 3, 3, true},
    };
    for (const SetCase& c : cases) {
        const TScoreContext context{c.Sport, 0, 3, c.DefaultScore};
        // Seven sets keep set 5 from being the last one, so the special fifth set of type 302 is
        // shown to depend on its number alone. The same type is given twice so that the position
        // never selects another rule.
        const TSetFormat format{7, c.SetType, c.SetType, 0};
        EXPECT_EQ(IsSetScoreComplete(context, format, c.SetNr, c.A, c.B), c.Complete)
            << "sport " << c.Sport << " type " << c.SetType << " set " << c.SetNr << ": " << c.A << "-" << c.B;
    }
}

TEST(ScoreRules, TheLastSetTakesTheLastSetType) {
    const TScoreContext tennis{Tennis, 0, 3, 6};
    // Three sets, with type 0 for the first two and 101 for the third. The same 10-8 is therefore
    // wrong in set 1 and right in set 3, and 6-4 is right in set 2 and wrong in set 3.
    const TSetFormat format{3, 0, 101, 0};
    EXPECT_FALSE(IsSetScoreComplete(tennis, format, 1, 10, 8));
    EXPECT_TRUE(IsSetScoreComplete(tennis, format, 2, 6, 4));
    EXPECT_TRUE(IsSetScoreComplete(tennis, format, 3, 10, 8));
    EXPECT_FALSE(IsSetScoreComplete(tennis, format, 3, 6, 4));
}

// Type 999 takes its winning score from the format's last field, not from the 9 in the context.
TEST(ScoreRules, SquashFreeSetTypeUsesTheFormatsOwnScore) {
    const TScoreContext squash{Squash, 0, 5, 9};
    const TSetFormat eleven{5, 999, 999, 11};
    const TSetFormat fifteen{5, 999, 999, 15};
    // With 11 to win, a side past 11 must lead by exactly two: 13-10 would have ended earlier,
    // 13-11 is final. With 15 to win, the squash check accepts the score as it stands, so 13-10
    // passes below.
    EXPECT_FALSE(IsSetScoreComplete(squash, eleven, 1, 13, 10));
    EXPECT_TRUE(IsSetScoreComplete(squash, eleven, 1, 13, 11));
    EXPECT_TRUE(IsSetScoreComplete(squash, fifteen, 1, 13, 10));
}

// A level set such as 6-6 gives neither side a set but still counts as play, so the result is a
// draw, whereas an empty score gives kNoWinner. A null format is allowed and means plain counting
// of sets.
TEST(ScoreRules, WinnerBySets) {
    const TSetFormat standard{3, 0, 0, 0};
    // Type 299 sits in SetType here and in LastSetType in the next format; only this one switches
    // to counting games.
    const TSetFormat byGames{3, 299, 0, 0};
    const TSetFormat lastByGames{3, 0, 299, 0};
    struct Case {
        TScore Score;
        const TSetFormat* Format;
        int Winner;
    } cases[] = {
        {MakeScore({}), &standard, kNoWinner},
        {MakeScore({{6, 3}, {6, 4}}), &standard, kWinnerSide1},
        {MakeScore({{6, 3}, {3, 6}, {4, 6}}), &standard, kWinnerSide2},
        {MakeScore({{6, 3}, {3, 6}}), &standard, kWinnerDraw},
        {MakeScore({{6, 6}}), &standard, kWinnerDraw},
        {MakeScore({{6, 3}, {3, 6}, {6, 0}}), nullptr, kWinnerSide1},
        // Set type 299 counts games, not sets: 2 sets to 1 for side 1 but 27 games to 30
        {MakeScore({{11, 9}, {11, 9}, {5, 12}}), &byGames, kWinnerSide2},
        {MakeScore({{11, 9}, {9, 11}}), &byGames, kWinnerDraw},
        // Only the format's SetType decides, not the last set's type
        {MakeScore({{11, 9}, {11, 9}, {5, 12}}), &lastByGames, kWinnerSide1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinnerBySets(c.Score, c.Format), c.Winner);
}

// The first row separates the two ways of counting: one set each, but 21+10 = 31 points against
// 15+21 = 36, so side 2 wins. Equal sums give a draw, and a score without sets gives kNoWinner.
TEST(ScoreRules, WinnerByPointsSumsThePlayedSets) {
    struct Case {
        TScore Score;
        int Winner, PointsA, PointsB;
    } cases[] = {
        {MakeScore({{21, 15}, {10, 21}}), kWinnerSide2, 31, 36},
        {MakeScore({{21, 15}, {21, 10}}), kWinnerSide1, 42, 25},
        {MakeScore({{10, 12}, {12, 10}}), kWinnerDraw, 22, 22},
        {MakeScore({}), kNoWinner, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from 7 shows that the call overwrites its four outputs, even for an empty
        // score. A and B come back as 0 in these cases; the sums are returned in PointsA and
        // PointsB.
        int32_t A = 7, B = 7, PointsA = 7, PointsB = 7;
        EXPECT_EQ(WinnerByPoints(c.Score, A, B, PointsA, PointsB), c.Winner);
        EXPECT_EQ(A, 0);
        EXPECT_EQ(B, 0);
        EXPECT_EQ(PointsA, c.PointsA);
        EXPECT_EQ(PointsB, c.PointsB);
    }
}

TEST(ScoreRules, WinnerByPointsRaisesOnOverflowRatherThanWrapping) {
    // Side 1 adds INT_MAX and 1, one more than int32_t can hold.
    TScore s = MakeScore({{INT_MAX, 0}, {1, 0}});
    int32_t A, B, PointsA, PointsB;
    EXPECT_THROW(WinnerByPoints(s, A, B, PointsA, PointsB), EIntOverflow);
}

// Points types 0 and 1 decide by sets and type 2 by total points, so one score yields opposite
// winners. The format may be null when points decide.
TEST(ScoreRules, WinnerFromScoreFollowsThePointsType) {
    const TScore s = MakeScore({{21, 15}, {21, 19}, {5, 21}});  // 2 sets to 1, but 47 points to 55
    const TSetFormat format{3, 0, 0, 0};
    EXPECT_EQ(WinnerFromScore(TScoreContext{Badminton, 0, 3, 21}, s, &format), kWinnerSide1);
    EXPECT_EQ(WinnerFromScore(TScoreContext{Badminton, 1, 3, 21}, s, &format), kWinnerSide1);
    EXPECT_EQ(WinnerFromScore(TScoreContext{Badminton, 2, 3, 21}, s, &format), kWinnerSide2);
    EXPECT_EQ(WinnerFromScore(TScoreContext{Badminton, 2, 3, 21}, s, nullptr), kWinnerSide2);
}

// The walkover flag and the winner passed in do not alter the copy: calc ends up equal to entered.
TEST(ScoreRules, CalculationScoreIsTheEnteredScore) {
    TScore entered = MakeScore({{6, 0}, {0, 0}});
    // A value in the third column, beyond the two sides, so that copying only the side scores
    // would fail the comparison.
    entered(1, 3) = 5;
    // Holds more sets than entered, so that the third one has to be cleared and not just the first
    // two overwritten.
    TScore calc = MakeScore({{1, 1}, {2, 2}, {3, 3}});
    const TSetFormat format{3, 0, 0, 0};
    CopyScore(&format, 1 /* walkover */, kWinnerSide1, calc, entered);
    EXPECT_EQ(calc, entered);
    // The cast gives the bare null a pointer type. Copying an empty score leaves calc equal to a
    // new TScore.
    CopyScore(static_cast<const TSetFormat*>(nullptr), 0, kNoWinner, calc, MakeScore({}));
    EXPECT_EQ(calc, TScore());
}

// With players in the draw, results equal to matches means finished. Otherwise the scheduled and
// unscheduled counts decide: 3 results plus 7 scheduled with none left over is esScheduled, while
// 4 results with 6 unscheduled is only partial. With nobody in the draw, entries without draws
// give esNoDraws, entries with draws give esNoPlayersInDraw, and no entries give esNoRoster, even
// if draws exist.
TEST(ScoreRules, EventStatusFromDrawCounts) {
    using S = TEventStatus;
    struct Case {
        TEventStatusCounts Stats;  // in draw, matches, results, scheduled, not scheduled, entries, draws
        S Status;
    } cases[] = {
        {{0, 10, 10, 0, 0, 8, 1}, S::esNoPlayersInDraw},  // results but nobody in the draw
        {{8, 10, 10, 0, 0, 8, 1}, S::esFinished},
        {{8, 10, 0, 0, 10, 8, 1}, S::esNoSchedule},
        {{8, 10, 0, 10, 0, 8, 1}, S::esScheduled},
        {{8, 10, 3, 7, 0, 8, 1}, S::esScheduled},
        {{8, 10, 0, 4, 6, 8, 1}, S::esPartialSchedule},
        {{8, 10, 4, 0, 6, 8, 1}, S::esPartialSchedule},
        {{8, 10, 0, 3, -3, 8, 1}, S::esNoRoster},  // inconsistent counts fall through
        {{0, 0, 0, 0, 0, 8, 0}, S::esNoDraws},
        {{0, 0, 0, 0, 0, 8, 2}, S::esNoPlayersInDraw},
        {{0, -1, 0, 0, 0, 8, 1}, S::esNoPlayersInDraw},
        {{0, 0, 0, 0, 0, 0, 3}, S::esNoRoster},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventStatusFromStats(c.Stats), c.Status) << static_cast<int>(c.Status);
}

TEST(SetFormat, GamesToWinBySetType) {
    // Two different numbers, so the result tells where it came from: 21 for types that fall back
    // to the default, 13 for type 999, which uses the format's own score.
    const int DefaultScore = 21, FormatScore = 13;
    const std::pair<int, int> table[] = {
        {101, 10}, {106, 10}, {110, 10}, {102, 1}, {103, 7}, {107, 7}, {112, 7}, {104, 4}, {109, 4},
        {111, 4},  {114, 4},  {105, 6},  {108, 8}, {113, 15}, {204, 9}, {206, 11}, {299, 21}, {351, 16},
        {999, 13}, {1000, 0}, {0, 21},   {100, 21}, {203, 21}, {300, 21}, {309, 21}, {1101, 21}, {1102, 21},
    };
    for (auto [type, games] : table) {
        // In a one-set format the first set is also the last, so the type under test has to go in
        // the third field. In the second it would be ignored and the lookup would use type 0.
        const TSetFormat format{1, 0, type, FormatScore};
        EXPECT_EQ(format.SetScore(1, DefaultScore), games) << "set type " << type;
    }
}

TEST(SetFormat, SetTypesAndSetsToWin) {
    const TSetFormat three{3, 0, 101, 0};
    EXPECT_EQ(three.SetScore(1, 6), 6);
    EXPECT_EQ(three.SetScore(2, 6), 6);
    EXPECT_EQ(three.SetScore(3, 6), 10);
    // The only set takes the last set's type, 102, and 104 is never consulted.
    const TSetFormat one{1, 104, 102, 0};
    EXPECT_EQ(one.SetTypeForSet(1), 102);
    // The majority of the sets, by integer division sets / 2 + 1: 3 gives 2, 4 gives 3 and 7 gives
    // 4.
    const std::pair<int, int> toWin[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {7, 4}};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    for (auto [sets, win] : toWin)
        EXPECT_EQ((TSetFormat{sets, 0, 0, 0}.NumSetsToWin()), win) << sets;
}
