// The bracket builders of the layout designer: codes, rows, connectors and captions of the lines.
#include "designer/layout_dump.h"

#include "views/designer/draw_designer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orvane {
namespace {

using BT = TBracketType;
using Ints = std::vector<int>;

// Columns count from 1 here, in RowsOf and in LineAt, while TDrawDesigner::Column counts from 0.
Ints CodesOf(const TDrawDesigner& d, int column) { return test::ColumnValues(d, column, &TDrawLine::Planning); }
Ints RowsOf(const TDrawDesigner& d, int column) { return test::ColumnValues(d, column, &TDrawLine::Row); }

// Lines per column from left to right; a column without lines counts as 0, so the length of the
// result is also the number of columns.
Ints CountsOf(const TDrawDesigner& d) {
    Ints v;
    for (int c = 0; c < d.ColumnCount(); ++c)
        v.push_back(d.Column(c).NumLinesInColumn());
    return v;
}

// An arithmetic series: Seq(2, 8, 4) is 2, 6, 10 and so on to 30.
Ints Seq(int from, int count, int step = 1) {
    Ints v;
    for (int i = 0; i < count; ++i)
        v.push_back(from + i * step);
    return v;
}

// The column counts from 1 but the index from 0. The reference points into the designer's column,
// so take it after the last drawing call.
const TDrawLine& LineAt(const TDrawDesigner& d, int column, int index) {
    return d.Column(column - 1).DrawLines().at(static_cast<size_t>(index));
}

// The starting layout for the tests that add a second bracket or check that a refused one changes
// nothing: four columns and BracketID 1.
void EightDraw(TDrawDesigner& d) { test::DrawEightBracket(d); }

// The thousands of a code count the columns back from the winner: 4001 to 4008 for the eight
// entries, 1001 at the end. Entries stand two rows apart, and each later line takes the mean of
// its pair: rows 2 and 4 give 3, 3 and 7 give 5, 5 and 13 give 9.
TEST(DrawBracket, EightDrawPutsEveryWinnerMidwayBetweenItsTwoLines) {
    TDrawDesigner d;
    EightDraw(d);
    ASSERT_EQ(CountsOf(d), (Ints{8, 4, 2, 1}));
    EXPECT_EQ(CodesOf(d, 1), Seq(4001, 8));
    EXPECT_EQ(RowsOf(d, 1), Seq(2, 8, 2));
    EXPECT_EQ(CodesOf(d, 2), Seq(3001, 4));
    EXPECT_EQ(RowsOf(d, 2), (Ints{3, 7, 11, 15}));
    EXPECT_EQ(CodesOf(d, 3), (Ints{2001, 2002}));
    EXPECT_EQ(RowsOf(d, 3), (Ints{5, 13}));
    EXPECT_EQ(CodesOf(d, 4), (Ints{1001}));
    EXPECT_EQ(RowsOf(d, 4), (Ints{9}));
    EXPECT_EQ(d.MaxRow(), 16);
    for (int c = 1; c <= 4; ++c)
        for (int i = 0; i < d.Column(c - 1).NumLinesInColumn(); ++i) {
            const TDrawLine& l = LineAt(d, c, i);
            EXPECT_EQ(l.ShowScore, c > 1) << c << "/" << i;
            // The upper line of each pair carries the connector to the next column; the last
            // column has nothing to connect to.
            EXPECT_EQ(l.FrameRight, c < 4 && i % 2 == 0) << c << "/" << i;
            EXPECT_FALSE(l.ShowSource);
            EXPECT_EQ(l.BracketID, 1);
            EXPECT_TRUE(l.CaptionLeft.isEmpty() && l.CaptionRight.isEmpty());
        }
}

// The offset of 2 is added to the codes, so the play-off has 2003 and 2004 and the winner 1003,
// clear of the main bracket's 2001, 2002 and 1001. Its first row is two below the main bracket's
// last: 16 gives 18, then 20, with the winner at 19. In each column its lines come after those
// already there, hence index 2 and 3 in column 3.
TEST(DrawBracket, PlayOffForThirdPlaceGoesBelowTheBracketInItsLastColumns) {
    TDrawDesigner d;
    EightDraw(d);
    d.DrawBracket(2, false, 2, 1, BT::btStandard, true, 1, false, false, 0, QStringLiteral("Position 3-4"));
    ASSERT_EQ(CountsOf(d), (Ints{8, 4, 4, 2}));  // the play-off took columns 3 and 4
    const TDrawLine& third = LineAt(d, 3, 2);
    const TDrawLine& fourth = LineAt(d, 3, 3);
    const TDrawLine& winner = LineAt(d, 4, 1);
    EXPECT_EQ(third.Planning, 2003);
    EXPECT_EQ(third.Row, 18);
    EXPECT_EQ(third.CaptionLeft, QStringLiteral("Position 3-4"));
    EXPECT_TRUE(third.FrameRight);
    EXPECT_FALSE(third.ShowScore);
    EXPECT_EQ(fourth.Planning, 2004);
    EXPECT_EQ(fourth.Row, 20);
    EXPECT_FALSE(fourth.FrameRight);
    EXPECT_EQ(winner.Planning, 1003);
    EXPECT_EQ(winner.Row, 19);
    EXPECT_TRUE(winner.ShowScore);
    EXPECT_TRUE(winner.CaptionRight.isEmpty());  // one qualification round: no place labels
    EXPECT_EQ(third.BracketID, 2);
}

// The fourth argument ends the bracket at 8 lines. The codes still follow the number of lines as
// in a bracket played to the end: 8 lines have 4001 upwards, so 32 lines start at 6001, not 3001.
TEST(DrawBracket, QualifyingBracketStopsAtItsQualifiersAndLabelsThem) {
    TDrawDesigner d;
    d.DrawBracket(0, false, 32, 8, BT::btStandard, true, 1, true, false, 0, {});
    ASSERT_EQ(CountsOf(d), (Ints{32, 16, 8}));
    EXPECT_EQ(CodesOf(d, 1), Seq(6001, 32));
    EXPECT_EQ(CodesOf(d, 2), Seq(5001, 16));
    EXPECT_EQ(CodesOf(d, 3), Seq(4001, 8));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(LineAt(d, 3, i).CaptionRight, QStringLiteral("Q%1").arg(i + 1));
    EXPECT_TRUE(LineAt(d, 2, 0).CaptionRight.isEmpty());
}

TEST(DrawBracket, LastColumnOfAnUnfinishedMainBracketNamesTheWinnersPlaces) {
    struct Case {
        int position;
        bool consolation;
        QStringList expected;
    };
    // The labels start at the bracket's position and go up by two a line: position 9 gives 9, 11,
    // 13 and 15.
    const Case cases[] = {
        {1, false, {"1.", "3.", "5.", "7."}},
        {9, false, {"9.", "11.", "13.", "15."}},
        {1, true, {"", "", "", ""}},  // a consolation's qualifiers carry no places
    };
    for (const Case& c : cases) {
        TDrawDesigner d;
        d.DrawBracket(0, false, 16, 4, BT::btStandard, true, c.position, false, c.consolation, 0, {});
        ASSERT_EQ(CountsOf(d), (Ints{16, 8, 4}));
        QStringList captions;
        for (const TDrawLine& l : d.Column(2).DrawLines())
            captions << l.CaptionRight;
        EXPECT_EQ(captions, c.expected) << c.position;
    }
}

// The second column holds four winners and four lines fed in, so it has as many lines as the first
// and both keep a step of 4 rows. Rows 2 and 6 meet at 4, the fed-in line stands at 8, and those
// two meet at 6 in the third column.
TEST(DrawBracket, FirstMatchConsolationKeepsTheStepOverItsFeedInColumn) {
    TDrawDesigner d;
    d.DrawBracket(0, false, 8, 0, BT::btFirstMatch, true, 1, false, true, 0, {});
    ASSERT_EQ(CountsOf(d), (Ints{8, 8, 4, 2, 1}));
    EXPECT_EQ(RowsOf(d, 1), Seq(2, 8, 4));
    EXPECT_EQ(RowsOf(d, 2), Seq(4, 8, 4));
    EXPECT_EQ(RowsOf(d, 3), (Ints{6, 14, 22, 30}));
    EXPECT_EQ(RowsOf(d, 4), (Ints{10, 26}));
    EXPECT_EQ(RowsOf(d, 5), (Ints{18}));
    EXPECT_EQ(CodesOf(d, 1), Seq(5001, 8));
    EXPECT_EQ(CodesOf(d, 2), Seq(4001, 8));
    EXPECT_EQ(CodesOf(d, 5), (Ints{1001}));
    for (const TDrawLine& l : d.Column(0).DrawLines())
        EXPECT_TRUE(l.ShowSource && !l.ShowScore);
    // An index that is odd from 0 is an even line from 1. A fed-in line shows where its player
    // comes from and has no score, since no match of this bracket leads to it; a winner's line is
    // the reverse.
    for (int i = 0; i < 8; ++i) {
        const TDrawLine& l = LineAt(d, 2, i);
        const bool fedIn = i % 2 == 1;  // the even lines take the losers of the main second round
        EXPECT_EQ(l.ShowSource, fedIn) << i;
        EXPECT_EQ(l.ShowScore, !fedIn) << i;
    }
    for (const TDrawLine& l : d.Column(2).DrawLines())
        EXPECT_TRUE(l.ShowScore && !l.ShowSource);
}

TEST(DrawBracket, ExtraRoundsByBracketType) {
    struct Case {
        const char* name;
        int size, rounds;
        BT type;
        int lastFeedIn;
        Ints counts;
    };
    // A feed-in round repeats the line count, as winners and newcomers together fill the next
    // column. The full feed-in repeats each count down to its last round: with 4 it gives 8, 8, 4,
    // 4 and then 2, 1. AMT repeats just 16 and 8, whatever the size above them; for 16 entries the
    // two extra columns are still made but stay empty. A size of 12 is halved without remainder:
    // 12, 6, 3, 1, 0.
    const Case cases[] = {
        {"full feed-in to the round of 2", 8, 0, BT::btFullFeedin, 2, {8, 8, 4, 4, 2, 2, 1}},
        {"full feed-in to the round of 4", 8, 0, BT::btFullFeedin, 4, {8, 8, 4, 4, 2, 1}},
        {"full feed-in to the round of 8", 8, 0, BT::btFullFeedin, 8, {8, 8, 4, 2, 1}},
        {"last feed-in round beyond the bracket", 2, 0, BT::btFullFeedin, 8, {2, 1}},
        // with one qualification round the feed flags stand but the extra columns do not
        {"full feed-in with a qualification round", 8, 1, BT::btFullFeedin, 2, {8, 8, 4, 4}},
        {"AMT of 32", 32, 0, BT::btAMT, 0, {32, 16, 16, 8, 8, 4, 2, 1}},
        {"AMT of 64", 64, 0, BT::btAMT, 0, {64, 32, 16, 16, 8, 8, 4, 2, 1}},
        {"AMT of 16 has two columns without feed", 16, 0, BT::btAMT, 0, {16, 8, 4, 2, 1, 0, 0}},
        {"repechage type", 8, 0, BT::btRepechage, 0, {8, 4, 2, 1}},
        {"size not a power of two", 12, 0, BT::btStandard, 0, {12, 6, 3, 1, 0}},
    };
    for (const Case& c : cases) {
        TDrawDesigner d;
        d.DrawBracket(0, false, c.size, c.rounds, c.type, true, 1, false, true, c.lastFeedIn, {});
        EXPECT_EQ(CountsOf(d), c.counts) << c.name;
        // Type and size stay as they were passed in, also where the columns come out differently,
        // as for the size of 12.
        EXPECT_EQ(d.BracketType(), c.type);
        EXPECT_EQ(d.Size(), c.size);
    }
}

// A bracket of two normally takes columns 3 and 4 beside the bracket of eight. With the wrap a
// play-off starts in column 2 instead, but neither a consolation nor a bracket at offset 0 moves.
TEST(DrawBracket, WrapMovesOnlyPlayOffBracketsOneColumnLeftKeepingTheirCodes) {
    struct Case {
        const char* name;
        int offset;
        bool consolation;
        int firstColumn;
    };
    const Case cases[] = {
        {"play-off", 2, false, 2},
        {"consolation play-off", 2, true, 3},
        {"bracket at offset 0", 0, false, 3},
    };
    for (const Case& c : cases) {
        TDrawDesigner d;
        d.WrapLastColumn = true;
        EightDraw(d);
        d.DrawBracket(c.offset, false, 2, 1, BT::btStandard, true, 1, false, c.consolation, 0, {});
        const int column = c.firstColumn;
        const std::vector<TDrawLine>& lines = d.Column(column - 1).DrawLines();
        // The new bracket's two lines are the last in their column, so the upper one is the last
        // but one.
        const TDrawLine& top = lines[lines.size() - 2];
        // The column number counts from 1 and Column from 0, so the same number without the minus
        // 1 is the next column, where the winner stands.
        const TDrawLine& winner = d.Column(column).DrawLines().back();
        // The codes come from the bracket's own rounds, not from the column: moved to column 2,
        // among the codes from 3001, the play-off still has 2003.
        EXPECT_EQ(top.Planning, 2001 + c.offset) << c.name;
        EXPECT_EQ(winner.Planning, 1001 + c.offset) << c.name;
        EXPECT_EQ(top.BracketID, 2) << c.name;
    }
}

// With the second argument true the next bracket goes on from the codes in each column: 2002 is
// followed by 2003 and 2004, but 1001 by 1003.
TEST(DrawBracket, AutomaticNumberingContinuesEachColumnAndSkipsTheLoserOfAFinal) {
    TDrawDesigner d;
    d.DrawBracket(0, false, 4, 0, BT::btStandard, true, 1, false, false, 0, {});
    d.DrawBracket(2, true, 2, 0, BT::btStandard, true, 1, false, false, 0, {});
    EXPECT_EQ(CodesOf(d, 2), (Ints{2001, 2002, 2003, 2004}));
    EXPECT_EQ(CodesOf(d, 3), (Ints{1001, 1003}));  // 1002 is the final's loser, shown nowhere
}

// Each case would reach past the 20 columns a layout holds.
TEST(DesignerLimits, BracketBeyondTheLastColumnIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(TDrawDesigner&)> call;
    };
    // A bracket of 2^20 lines halves down to 1 in 21 columns. One of 2^19 needs 20, and the
    // feed-in column makes 21. The 2048 lines need 12 columns and 11 more for the feed-in rounds,
    // 23 in all.
    const Case cases[] = {
        {"a bracket of 2^20 lines", [](TDrawDesigner& d) { d.DrawBracket(0, false, 1 << 20, 0, BT::btStandard, false, 1, false, false, 0, {}); }},
        {"a first-match consolation of 2^19", [](TDrawDesigner& d) { d.DrawBracket(100000, false, 1 << 19, 0, BT::btFirstMatch, true, 1, false, true, 0, {}); }},
        {"eleven feed-in rounds", [](TDrawDesigner& d) { d.DrawBracket(0, false, 2048, 0, BT::btFullFeedin, false, 1, false, true, 2, {}); }},
        {"a repechage of 2^22", [](TDrawDesigner& d) { d.DrawRepechage(100000, 1 << 22); }},
        {"a full repechage of 2^21", [](TDrawDesigner& d) { d.DrawFullRepechage(100000, 1 << 21); }},
        {"a double elimination of 2^19", [](TDrawDesigner& d) { d.DrawDoubleElimination(1 << 19); }},
    };
    for (const Case& c : cases) {
        TDrawDesigner d;
        // The bracket drawn first gives the refused call something to spoil: lines added before
        // the exception would show in the comparison below.
        EightDraw(d);
        const QStringList before = test::LayoutText(d);
        try {
            c.call(d);
            ADD_FAILURE() << c.name << " was not refused";
        } catch (const EDesignerError& e) {
            // The text is checked too, so that a designer error for another reason does not pass
            // for the column limit.
            EXPECT_NE(std::string(e.what()).find("at most 20 columns"), std::string::npos) << c.name << ": " << e.what();
        }
        // the refused call wrote nothing; the bracket before it stays
        EXPECT_EQ(test::LayoutText(d), before) << c.name;
        EXPECT_EQ(d.BracketID, 1) << c.name;
    }
    TDrawDesigner d;  // a bracket ending in the 20th column fits
    // The columns are made beforehand, and the bracket is set against the right edge, so its two
    // columns are 19 and 20.
    d.SetMinColumns(20);
    d.DrawBracket(2, false, 2, 1, BT::btStandard, true, 1, false, false, 0, {});
    EXPECT_EQ(CodesOf(d, 19), (Ints{2003, 2004}));
    EXPECT_EQ(CodesOf(d, 20), (Ints{1003}));
}

// The last feed-in round is 1 here, where the table of bracket types has 2, 4 and 8. The refusal
// comes before a column is made or BracketID is raised.
TEST(DesignerLimits, FullFeedInWithoutALastFeedInRoundIsRefused) {
    TDrawDesigner d;
    EXPECT_THROW(d.DrawBracket(100000, false, 8, 0, BT::btFullFeedin, true, 1, false, true, 1, {}), EDesignerError);
    EXPECT_EQ(d.ColumnCount(), 0);
    EXPECT_EQ(d.BracketID, 0);
}

// Sizes too small for a match are no error: the calls return without an exception and make no
// columns, not even empty ones.
TEST(DesignerLimits, BracketWithoutLinesLaysOutNothing) {
    TDrawDesigner d;
    d.DrawBracket(0, false, 0, 0, BT::btStandard, true, 1, false, false, 0, {});
    d.DrawRepechage(100000, 1);
    d.DrawDoubleElimination(0);
    EXPECT_EQ(d.ColumnCount(), 0);
    EXPECT_EQ(d.MaxRow(), 0);
}

// Two halves run side by side, each ending in a line of its own, so column 5 has two lines.
// Columns 2 and 4 mix winners with lines fed in: rows 2 and 6 meet at 4 and the fed-in line is at
// 8; later 6 and 14 meet at 10, the fed-in line is at 18, and these meet at 14. The codes are the
// offset of 100000 plus the usual numbering, from 105001 for five columns.
TEST(DrawRepechage, ThirtyTwoGivesFixedColumnsFromColumnOne) {
    TDrawDesigner d;
    d.DrawRepechage(100000, 32);
    ASSERT_EQ(CountsOf(d), (Ints{8, 8, 4, 4, 2}));
    EXPECT_EQ(CodesOf(d, 1), Seq(105001, 8));
    EXPECT_EQ(CodesOf(d, 2), Seq(104001, 8));
    EXPECT_EQ(CodesOf(d, 3), Seq(103001, 4));
    EXPECT_EQ(CodesOf(d, 4), Seq(102001, 4));
    EXPECT_EQ(CodesOf(d, 5), (Ints{101001, 101002}));
    EXPECT_EQ(RowsOf(d, 1), Seq(2, 8, 4));
    EXPECT_EQ(RowsOf(d, 2), Seq(4, 8, 4));
    EXPECT_EQ(RowsOf(d, 3), Seq(6, 4, 8));
    EXPECT_EQ(RowsOf(d, 4), Seq(10, 4, 8));
    EXPECT_EQ(RowsOf(d, 5), (Ints{14, 30}));
    // A repechage takes no bracket number: on a new designer its lines and the designer's own
    // BracketID stay at 0.
    for (const TDrawLine& l : d.Column(0).DrawLines())
        EXPECT_TRUE(l.ShowSource && !l.ShowScore && l.BracketID == 0);
    EXPECT_TRUE(LineAt(d, 2, 1).ShowSource && !LineAt(d, 2, 1).ShowScore);
    EXPECT_TRUE(LineAt(d, 4, 1).ShowSource && !LineAt(d, 4, 1).ShowScore);
    EXPECT_TRUE(LineAt(d, 3, 1).ShowScore && !LineAt(d, 3, 1).ShowSource);
    EXPECT_FALSE(LineAt(d, 5, 0).FrameRight);
    EXPECT_EQ(d.BracketID, 0);
}

TEST(DrawRepechage, ColumnsBySize) {
    struct Case {
        int size;
        bool full;
        Ints counts;
    };
    // The plain repechage has at most 8 lines in a column, and a larger size adds columns of 8 at
    // the left. The full one starts with half the size, except that 8 and 16 start with 4 and 8 in
    // both kinds. For 256 the formula gives log2(128) + 1 = 8 columns, so that layout ends at 16
    // lines and not at 2.
    const Case cases[] = {
        {8, false, {4, 4, 2}},   {16, false, {8, 4, 4, 2}},
        {64, false, {8, 8, 8, 4, 4, 2}},
        {128, false, {8, 8, 8, 8, 4, 4, 2}},
        {8, true, {4, 4, 2}},    {16, true, {8, 8, 4, 4, 2}},
        {32, true, {16, 16, 8, 8, 4, 4, 2}},
        {128, true, {64, 64, 32, 32, 16, 16, 8, 8, 4, 4, 2}},
        {256, true, {128, 128, 64, 64, 32, 32, 16, 16}},  // outside the table: Round(Log2(aSize div 2)) + 1
    };
    for (const Case& c : cases) {
        TDrawDesigner d;
        if (c.full)
            d.DrawFullRepechage(100000, c.size);
        else
            d.DrawRepechage(100000, c.size);
        EXPECT_EQ(CountsOf(d), c.counts) << c.size << (c.full ? " full" : "");
        // Codes count back from the last column, so it starts at 101001 however many lines it has,
        // even the 16 of the full repechage of 256.
        EXPECT_EQ(d.Column(d.ColumnCount() - 1).DrawLines().front().Planning, 101001);
    }
}

// Columns 1 to 3 are the bracket of eight, and its winner at row 9 meets 3002 at row 15 in column
// 4. Their winner is at row 12 in column 5, above 2002 at row 17. The last line is halfway between
// these, 14.5, rounded down to 14.
TEST(DrawDoubleElimination, EightGivesTheWinnersBracketAndTheFinalStage) {
    TDrawDesigner d;
    d.DrawDoubleElimination(8);
    ASSERT_EQ(CountsOf(d), (Ints{8, 4, 2, 2, 2, 1}));
    EXPECT_EQ(CodesOf(d, 1), Seq(6001, 8));
    EXPECT_EQ(CodesOf(d, 2), Seq(5001, 4));
    EXPECT_EQ(CodesOf(d, 3), (Ints{4001, 4002}));
    EXPECT_EQ(CodesOf(d, 4), (Ints{3001, 3002}));
    EXPECT_EQ(CodesOf(d, 5), (Ints{2001, 2002}));
    EXPECT_EQ(CodesOf(d, 6), (Ints{1001}));
    EXPECT_EQ(RowsOf(d, 1), Seq(2, 8, 2));
    EXPECT_EQ(RowsOf(d, 2), (Ints{3, 7, 11, 15}));
    EXPECT_EQ(RowsOf(d, 3), (Ints{5, 13}));
    EXPECT_EQ(RowsOf(d, 4), (Ints{9, 15}));
    EXPECT_EQ(RowsOf(d, 5), (Ints{12, 17}));
    EXPECT_EQ(RowsOf(d, 6), (Ints{14}));
    EXPECT_FALSE(LineAt(d, 1, 0).ShowSource);
    // the losers' bracket champion (3002) and the grand final's loser node (2002) show their source
    EXPECT_TRUE(LineAt(d, 4, 1).ShowSource && !LineAt(d, 4, 1).ShowScore);
    EXPECT_TRUE(LineAt(d, 5, 1).ShowSource && !LineAt(d, 5, 1).ShowScore);
    EXPECT_TRUE(LineAt(d, 4, 0).ShowScore);
}

// The layout grows both ways from the entries in column 3. The losers' side mirrors the winners'
// side on the same rows, with 100000 added to the codes: 4001 on the right faces 104001 on the
// left. Both sides stop at two lines.
TEST(DrawMatchPlay, EntriesInTheMiddleWinnersRightLosersLeft) {
    TDrawDesigner d;
    d.DrawMatchPlay(8);
    ASSERT_EQ(CountsOf(d), (Ints{2, 4, 8, 4, 2}));
    EXPECT_EQ(CodesOf(d, 3), Seq(5001, 8));
    EXPECT_EQ(RowsOf(d, 3), Seq(2, 8, 2));
    EXPECT_EQ(CodesOf(d, 4), Seq(4001, 4));
    EXPECT_EQ(RowsOf(d, 4), (Ints{3, 7, 11, 15}));
    EXPECT_EQ(CodesOf(d, 5), (Ints{3001, 3002}));
    EXPECT_EQ(RowsOf(d, 5), (Ints{5, 13}));
    EXPECT_EQ(CodesOf(d, 2), Seq(104001, 4));
    EXPECT_EQ(RowsOf(d, 2), (Ints{3, 7, 11, 15}));
    EXPECT_EQ(CodesOf(d, 1), (Ints{103001, 103002}));
    EXPECT_EQ(RowsOf(d, 1), (Ints{5, 13}));
    const TDrawLine& entry = LineAt(d, 3, 0);
    // An entry connects to both sides. Further out a line connects only away from the middle, and
    // the outermost columns not at all.
    EXPECT_TRUE(entry.FrameLeft && entry.FrameRight && !entry.ShowScore);
    EXPECT_TRUE(LineAt(d, 2, 0).FrameLeft && !LineAt(d, 2, 0).FrameRight && LineAt(d, 2, 0).ShowScore);
    EXPECT_FALSE(LineAt(d, 1, 0).FrameLeft);
    EXPECT_FALSE(LineAt(d, 5, 0).FrameRight);
    EXPECT_TRUE(LineAt(d, 4, 0).FrameRight && !LineAt(d, 4, 0).FrameLeft);
}

TEST(DrawDesignerColumn, LookUpsOfAColumn) {
    TDrawDesigner d;
    EXPECT_EQ(d.MaxRow(), 0);
    // Makes two columns without lines, to read a column's defaults: no last code, the title
    // "title" and a width of 160.
    d.SetMinColumns(2);
    EXPECT_EQ(d.Column(0).LastPlanning(), 0);
    EXPECT_EQ(d.Column(0).Title(), QStringLiteral("title"));
    EXPECT_EQ(d.Column(0).Width(), 160);
    EightDraw(d);
    d.DrawBracket(2, false, 2, 1, BT::btStandard, true, 1, false, false, 0, {});
    // The last code is that of the play-off, whose lines were added after the main bracket's 2001
    // and 2002.
    EXPECT_EQ(d.Column(2).LastPlanning(), 2004);
    EXPECT_EQ(d.Column(2).NumLinesOfBracket(1), 2);
    EXPECT_EQ(d.Column(2).NumLinesOfBracket(2), 2);
    // A bracket with no lines in the column counts as 0 and is no error.
    EXPECT_EQ(d.Column(0).NumLinesOfBracket(2), 0);
    EXPECT_EQ(d.Column(0).Owner(), &d);
    // Four columns have the indexes 0 to 3, so 4 is the first one past the end.
    EXPECT_THROW(d.Column(4), EDesignerError);
    EXPECT_THROW(d.Column(-1), EDesignerError);
}

}  // namespace
}  // namespace orvane
