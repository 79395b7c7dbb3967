/*
 * Checks how set scores become the text shown for a match, how many sets a match counts, and how
 * the score container guards its indexes. MakeScore turns short lists into scores, and a table of
 * cases runs them through MatchScoreText twice, once from the view of each side. The later tests
 * cover what the table cannot show: entered and calculated scores that differ, empty scores and
 * indexes out of range.
 */
#include "model/draws/match_score.h"
#include "base/score.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orvane {
namespace {

// Sets as {side 1, side 2, tie-break}.
TScore MakeScore(std::initializer_list<std::array<int32_t, 3>> sets) {
    TScore s;
    // Sets are numbered from 1; columns 1 and 2 hold the points of the sides and column 3 the
    // tie-break, where -1 means that there was none and 0 is a real result.
    int n = 1;
    for (const auto& set : sets) {
        s(n, 1) = set[0];
        s(n, 2) = set[1];
        s(n, 3) = set[2];
        ++n;
    }
    return s;
}

struct TScoreCase {
    const char* Name;
    TScore Score;
    // 0 stands for undecided, 1 and 2 for the winning side and 3 for a draw.
    int32_t Winner;
    int32_t Status;
    bool RoundRobin;
    int Sport;
    bool Show0_0;
    TSetFormat Format;
    const char* Text;
    const char* Reverse;
};

// The third value, 110, puts the deciding set in brackets as a match tie-break; with 0 the same
// 10-8 is written as a plain set.
const TSetFormat kThreeSetsMatchTieBreak{3, 0, 110, 0};
const TSetFormat kPlain{3, 0, 0, 0};
// With 299 as the second value the text starts with the point difference and puts the sets in
// brackets.
const TSetFormat kPointsFormat{3, 299, 110, 0};

TEST(MatchScoreText, VectorsPerFormatAndStatus) {
    // In the points format the match tie-break counts as one unit: 21-15, 18-21 and 10-8 give 6 -
    // 3 + 1 = +4. An elimination shows that size in both views, while a round robin changes the
    // sign with the side, as in -9 and +9. Table tennis lists the loser's points of each set and
    // makes them negative where the viewed side lost it, so 9-11 becomes -9.
    const TScoreCase cases[] = {
        {"undecided without points", TScore(), 0, 0, false, 0, true, kPlain, "", ""},
        {"decided without points, 0-0 shown", TScore(), 1, 0, false, 0, true, kPlain, "0-0", "0-0"},
        {"decided without points, 0-0 not shown", TScore(), 1, 0, false, 0, false, kPlain, "", ""},
        {"tennis with tie-break and match tie-break", MakeScore({{6, 4, -1}, {7, 6, 5}, {10, 8, -1}}), 1, 0, false, 0,
         false, kThreeSetsMatchTieBreak, "6-4 7-6(5) [10-8] ", "4-6 6-7(5) [8-10] "},
        {"tie-break of 0 is shown", MakeScore({{7, 6, 0}}), 0, 0, false, 0, false, kPlain, "7-6(0) ", "6-7(0) "},
        {"last set plain without a deciding type", MakeScore({{6, 4, -1}, {4, 6, -1}, {10, 8, -1}}), 1, 0, false, 0,
         false, kPlain, "6-4 4-6 10-8 ", "4-6 6-4 8-10 "},
        {"retired without points", TScore(), 1, 2, false, 0, false, kPlain, "0-0 Ret.", "0-0 Ret."},
        {"retired during play", MakeScore({{6, 4, -1}, {2, 1, -1}}), 1, 2, false, 0, false, kPlain, "6-4 2-1 Ret.",
         "4-6 1-2 Ret."},
        {"walkover in a round robin won by side 2", TScore(), 2, 1, true, 0, false, kPlain, "w.o. Lost", "w.o. Won"},
        {"walkover in an elimination", TScore(), 1, 6, false, 0, false, kPlain, "w.o.", "w.o."},
        {"medical walkover", TScore(), 1, 15, false, 0, false, kPlain, "w.o. Medical", "w.o. Medical"},
        {"no match", MakeScore({{6, 4, -1}}), 1, 4, false, 0, false, kPlain, "No Match", "No Match"},
        {"disqualified in a round robin", MakeScore({{3, 1, -1}}), 1, 3, true, 0, false, kPlain, "3-1 Dis. Won",
         "1-3 Dis. Lost"},
        {"abandoned drawn in a round robin", MakeScore({{3, 3, -1}}), 3, 7, true, 0, false, kPlain,
         "3-3 Abandoned Draw", "3-3 Abandoned Draw"},
        {"promoted", TScore(), 1, 21, false, 0, false, kPlain, "Promoted", "Promoted"},
        {"status without a word", MakeScore({{6, 0, -1}}), 1, 30, false, 0, false, kPlain, "6-0 ", "0-6 "},
        {"table tennis", MakeScore({{11, 7, -1}, {9, 11, -1}, {11, 5, -1}}), 1, 0, false, 3, false, kPlain,
         "2-1 (7 -9 5)", "1-2 (-7 9 -5)"},
        {"points format in an elimination shows the size of the win",
         MakeScore({{21, 15, -1}, {18, 21, -1}, {10, 8, -1}}), 1, 0, false, 0, false, kPointsFormat,
         "+4 (21-15 18-21 [10-8])", "+4 (15-21 21-18 [8-10])"},
        {"points format in a round robin shows the sign by side",
         MakeScore({{15, 21, -1}, {18, 21, -1}}), 2, 0, true, 0, false, kPointsFormat, "-9 (15-21 18-21)",
         "+9 (21-15 21-18)"},
    };
    for (const auto& c : cases) {
        TScoreTextInput in;
        in.Scores = &c.Score;
        // Both pointers take the same score here, so the table does not show which of the two a
        // part of the text is read from.
        in.CalcScores = &c.Score;
        in.Winner = c.Winner;
        in.ScoreStatus = c.Status;
        in.RoundRobin = c.RoundRobin;
        in.Sport = c.Sport;
        in.Show0_0 = c.Show0_0;
        in.Format = &c.Format;
        EXPECT_EQ(MatchScoreText(in, false).toStdString(), c.Text) << c.Name;
        EXPECT_EQ(MatchScoreText(in, true).toStdString(), c.Reverse) << c.Name;
    }
}

TEST(MatchScoreText, PointDifferenceAndSetsWonReadTheCalculationScore) {
    const TScore entered = MakeScore({{21, 15, -1}});
    const TScore calc = MakeScore({{21, 10, -1}});
    TScoreTextInput in;
    in.Scores = &entered;
    in.CalcScores = &calc;
    in.Winner = 1;
    in.Format = &kPointsFormat;
    // The difference 21 - 10 = 11 comes from the calculation score, while the set in brackets is
    // written as entered.
    EXPECT_EQ(MatchScoreText(in, false), QStringLiteral("+11 (21-15)"));
}

TEST(MatchSetCount, HighestSetWithPoints) {
    // The empty second set does not end the count, because the third has points. A wholly empty
    // score counts as one set only when both flags are true.
    EXPECT_EQ(MatchSetCount(MakeScore({{6, 4, -1}, {0, 0, -1}, {0, 3, -1}}), true, false), 3);
    EXPECT_EQ(MatchSetCount(TScore(), true, true), 1);
    EXPECT_EQ(MatchSetCount(TScore(), true, false), 0);
    EXPECT_EQ(MatchSetCount(TScore(), false, true), 0);
}

TEST(Score, StartsEmptyWithoutTieBreaksAndChecksItsIndexes) {
    TScore s;
    EXPECT_TRUE(s.IsEmpty());
    // Seven sets of three columns are the upper bounds. An untouched tie-break reads -1 and does
    // not keep the score from being empty.
    EXPECT_EQ(s(7, 3), -1);
    s(2, 2) = 6;
    EXPECT_TRUE(s.SetPlayed(2));
    EXPECT_FALSE(s.SetPlayed(1));
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_THROW(s(0, 1), ERangeError);
    EXPECT_THROW(s(8, 1), ERangeError);
    EXPECT_THROW(s(1, 4), ERangeError);
}

}  // namespace
}  // namespace orvane
