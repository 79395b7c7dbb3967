// Rows on paper and the vertical positions of the lines of a printed section.
#include "designer/layout_dump.h"

#include "views/designer/draw_designer.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

using BT = TBracketType;
using Ints = std::vector<int>;

// Columns count from 1 here, as X1 and X2 do; the rows come back in the order of the column's
// lines.
Ints PrintRowsOf(const TDrawDesigner& d, int column) { return test::ColumnValues(d, column, &TDrawLine::PrintRow); }

// X1 and X2 are the first and last printed column, both included. They must be set first, because
// CalculatePrintRows takes its range from them.
void PrintColumns(TDrawDesigner& d, int x1, int x2) {
    d.X1 = x1;
    d.X2 = x2;
    d.CalculatePrintRows();
}

// Each later line sits midway between its two feeders: 2 and 4 give 3, 3 and 7 give 5, 5 and 13
// give 9.
TEST(CalculatePrintRows, WholeEightDrawPrintsOnItsScreenRows) {
    TDrawDesigner d;
    test::DrawEightBracket(d);
    PrintColumns(d, 1, 4);
    EXPECT_EQ(PrintRowsOf(d, 1), (Ints{2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(PrintRowsOf(d, 2), (Ints{3, 7, 11, 15}));
    EXPECT_EQ(PrintRowsOf(d, 3), (Ints{5, 13}));
    EXPECT_EQ(PrintRowsOf(d, 4), (Ints{9}));
}

TEST(CalculatePrintRows, BracketsArePackedTightBelowEachOther) {
    struct Case {
        const char* name;
        int x1, x2;
        std::vector<Ints> expected;  // print rows of the columns x1..x2
    };
    // In the whole layout the 8-draw ends at print row 16, so the second bracket starts at 18.
    // From column 2 the 8-draw has four lines left, on rows 2 to 8, and the second bracket follows
    // at 10.
    const Case cases[] = {
        // the play-off starts 2 rows below the lowest print row of the bracket above it
        {"whole layout", 1, 4, {{2, 4, 6, 8, 10, 12, 14, 16}, {3, 7, 11, 15, 18, 20, 22, 24}, {5, 13, 19, 23}, {9, 21}}},
        // a bracket that begins left of the first printed column starts there with its lines 2 apart
        {"from column 2", 2, 4, {{2, 4, 6, 8, 10, 12, 14, 16}, {3, 7, 11, 15}, {5, 13}}},
    };
    for (const Case& c : cases) {
        TDrawDesigner d;
        test::DrawEightBracket(d);
        // The fourth argument is the starting column counted from 0, so 1 puts the first lines in
        // column 2.
        d.DrawBracket(4, false, 4, 1, BT::btStandard, true, 1, false, false, 0, {});  // 3005.. in columns 2-4
        PrintColumns(d, c.x1, c.x2);
        for (int col = c.x1; col <= c.x2; ++col)
            EXPECT_EQ(PrintRowsOf(d, col), c.expected[static_cast<size_t>(col - c.x1)]) << c.name << " column " << col;
    }
}

// Column 2 becomes the first round on paper: its screen rows 3, 7, 11, 15 close up to 2, 4, 6, 8,
// and the later columns are centred on those.
TEST(CalculatePrintRows, SectionFromColumnTwoStartsAtTheTop) {
    TDrawDesigner d;
    test::DrawEightBracket(d);
    PrintColumns(d, 2, 4);
    EXPECT_EQ(PrintRowsOf(d, 1), (Ints{0, 0, 0, 0, 0, 0, 0, 0}));  // not printed
    EXPECT_EQ(PrintRowsOf(d, 2), (Ints{2, 4, 6, 8}));
    EXPECT_EQ(PrintRowsOf(d, 3), (Ints{3, 7}));
    EXPECT_EQ(PrintRowsOf(d, 4), (Ints{5}));
}

// The start depends on the lowest print row of the whole bracket above, 16 in column 1, and not on
// the 13 that ends column 3 itself.
TEST(CalculatePrintRows, ThirdPlaceBelowTheEightDrawStartsAtRowEighteen) {
    TDrawDesigner d;
    test::DrawEightBracket(d);
    d.DrawBracket(2, false, 2, 1, BT::btStandard, true, 1, false, false, 0, {});
    PrintColumns(d, 1, 4);
    EXPECT_EQ(PrintRowsOf(d, 3), (Ints{5, 13, 18, 20}));
    EXPECT_EQ(PrintRowsOf(d, 4), (Ints{9, 19}));
}

TEST(CalculatePrintRows, ConsolationBracketPrintsTwoRowsApart) {
    TDrawDesigner d;
    d.DrawBracket(100000, false, 8, 0, BT::btStandard, true, 1, false, true, 0, {});
    // On screen this bracket steps 4 rows, from 2 to 6. Without that difference the check of the
    // 2-row step on paper would prove nothing.
    ASSERT_EQ(d.Column(0).DrawLines()[1].Row, 6);
    PrintColumns(d, 1, 4);
    EXPECT_EQ(PrintRowsOf(d, 1), (Ints{2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(PrintRowsOf(d, 2), (Ints{3, 7, 11, 15}));
    EXPECT_EQ(PrintRowsOf(d, 4), (Ints{9}));
}

// Column 2 has as many lines as column 1, so it keeps the step of 2 and lies one row lower.
// Halving starts again in column 3, where 3 and 5 give 4.
TEST(CalculatePrintRows, FeedInColumnKeepsItsStepOnPaper) {
    TDrawDesigner d;
    d.DrawBracket(100000, false, 8, 0, BT::btFirstMatch, true, 1, false, true, 0, {});
    PrintColumns(d, 1, 5);
    EXPECT_EQ(PrintRowsOf(d, 1), (Ints{2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(PrintRowsOf(d, 2), (Ints{3, 5, 7, 9, 11, 13, 15, 17}));
    EXPECT_EQ(PrintRowsOf(d, 3), (Ints{4, 8, 12, 16}));
    EXPECT_EQ(PrintRowsOf(d, 4), (Ints{6, 14}));
    EXPECT_EQ(PrintRowsOf(d, 5), (Ints{10}));
}

TEST(CalculatePrintRows, DoubleEliminationAndRankingSystemPrintOnScreenRows) {
    for (int type : {14, 18}) {
        TDrawDesigner d;
        // The builders are called directly here, without RenderDraw, so the draw type has to be
        // set by hand.
        d.SetDrawType(type);
        d.DrawDoubleElimination(8);
        d.DrawBracket(100000, false, 4, 0, BT::btFullFeedin, false, 1, false, true, 2, {});
        PrintColumns(d, 1, 6);
        for (int c = 0; c < d.ColumnCount(); ++c)
            for (const TDrawLine& l : d.Column(c).DrawLines())
                EXPECT_EQ(l.PrintRow, l.Row) << type << ": " << test::DrawLineText(c + 1, l).toStdString();
    }
}

// An X2 past the last column must neither throw nor disturb the rows of the columns that exist.
TEST(CalculatePrintRows, LinesOfTheFixedBuildersKeepTheirRows) {
    TDrawDesigner d;
    d.DrawRepechage(100000, 16);
    d.X1 = 1;
    d.X2 = 9;  // beyond the layout: skipped
    d.CalculatePrintRows();
    for (int c = 0; c < d.ColumnCount(); ++c)
        for (const TDrawLine& l : d.Column(c).DrawLines())
            EXPECT_EQ(l.PrintRow, l.Row);
}

TEST(SectionPercentage, LinesSpreadOverTheSectionWithHalfALineOfMargin) {
    TDrawDesigner d;
    test::DrawEightBracket(d);
    PrintColumns(d, 1, 4);
    // The margin is half of one part in nine, the longest column's 8 lines plus one. The scale
    // runs from 0, two above the first print row, to 17, one below the last. Row 9 thus lands at
    // 1/18 + 16/18 * 9/17, about 0.526.
    const double m = 1.0 / 18.0;
    EXPECT_DOUBLE_EQ(d.SectionPercentage(0, 0), m + (1 - 2 * m) * 2.0 / 17.0);
    EXPECT_DOUBLE_EQ(d.SectionPercentage(0, 7), m + (1 - 2 * m) * 16.0 / 17.0);
    EXPECT_DOUBLE_EQ(d.SectionPercentage(3, 0), m + (1 - 2 * m) * 9.0 / 17.0);
    // A negative line number gives plain 0 without the margin, unlike a number past the end of the
    // column.
    EXPECT_DOUBLE_EQ(d.SectionPercentage(0, -1), 0.0);
    // a line number beyond the column gives the place of print row 0
    EXPECT_DOUBLE_EQ(d.SectionPercentage(3, 5), m);
    EXPECT_THROW(d.SectionPercentage(4, 0), EDesignerError);
}

// Q1 is the part to print and Q2 the number of parts each column is cut into, so 2 of 2 is the
// lower half.
TEST(SectionPercentage, PartOfEachColumnWhenTheSectionIsCutVertically) {
    TDrawDesigner d;
    test::DrawEightBracket(d);
    d.X1 = 1;
    d.X2 = 4;
    d.Q1 = 2;
    d.Q2 = 2;
    d.CalculatePrintRows();
    // the lower halves: column 1 lines 4-7 (rows 10..16), column 2 lines 2-3 (11, 15), column 3 line 1 (13)
    const double m = 1.0 / 5.0 / 2.0;
    // The scale again starts two above the section's first row, 10, and ends one below its last,
    // 16. Row 10 gives 0.1 + 0.8 * 2/9, about 0.278.
    const double lo = 8, hi = 17;
    EXPECT_DOUBLE_EQ(d.SectionPercentage(0, 4), m + (1 - 2 * m) * (10 - lo) / (hi - lo));
    EXPECT_DOUBLE_EQ(d.SectionPercentage(0, 7), m + (1 - 2 * m) * (16 - lo) / (hi - lo));
    // Q2 is read on each call, so a cut into no parts is refused even after the print rows were
    // calculated.
    d.Q2 = 0;
    EXPECT_THROW(d.SectionPercentage(0, 0), EDesignerError);
}

// Percentage works on screen rows, so CalculatePrintRows is not needed first. A lowest row of 0
// must give 0 instead of a division by zero, and a line number past the column throws here, where
// SectionPercentage accepts it.
TEST(Percentage, RowOverTheLayoutsLowestRow) {
    TDrawDesigner d;
    d.SetMinColumns(1);
    d.Column(0).AddLine();  // row 0: MaxRow stays 0
    EXPECT_DOUBLE_EQ(d.Column(0).Percentage(0), 0.0);
    TDrawDesigner e;
    test::DrawEightBracket(e);
    EXPECT_DOUBLE_EQ(e.Column(0).Percentage(7), 1.0);
    EXPECT_DOUBLE_EQ(e.Column(3).Percentage(0), 9.0 / 16.0);
    EXPECT_THROW(e.Column(3).Percentage(1), EDesignerError);
}

}  // namespace
}  // namespace orvane
