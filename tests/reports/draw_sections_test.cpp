// Cutting draw views into page sections: the worked examples as a table.
#include "reports/draw_sections.h"

#include <gtest/gtest.h>

namespace orvane::reports {
namespace draw_sections_test {

using ST = TOrvaneDrawSubType;

// A section written as columns, part of parts, wrap.
struct TCut {
    // A row gives these four in order, so {4, 8, 1, 1} is columns 4 to 8, printed as the only
    // part.
    int X1, X2, Q1, Q2;
    // Most rows leave this out of the braces, and they then still assert that the section does not
    // wrap.
    bool Wrap = false;
};

// Draw and MaxLines go into CutSections; the other fields say what must come back. Offset and
// Bracket are given once per row because each section cut from one draw has to carry the same
// values.
struct TCuttingCase {
    const char* Name;
    TSectionDrawInfo Draw;
    int MaxLines;
    std::vector<TCut> Expected;
    int Offset = 0;
    TBracketType Bracket = TBracketType::btStandard;
};

// The end size comes after the sub type, so a row that needs only the end size still has to spell
// out ST::odMain, as the qualifying row does.
TSectionDrawInfo Info(int type, int size, ST sub = ST::odMain, int endSize = 0, int consolation = 0, int lastFeedIn = 0) {
    TSectionDrawInfo d;
    d.DrawType = type;
    d.DrawSize = size;
    d.SubType = sub;
    d.DrawEndSize = endSize;
    d.Consolation = consolation;
    d.LastFeedInRound = lastFeedIn;
    return d;
}

// Repeats the same columns once per part, numbered from 1: Parts(1, 4, 2) gives {1, 4, 1, 2} and
// {1, 4, 2, 2}, neither of them wrapped.
std::vector<TCut> Parts(int x1, int x2, int parts) {
    std::vector<TCut> cuts;
    for (int q = 1; q <= parts; ++q)
        cuts.push_back({x1, x2, q, parts});
    return cuts;
}

// Sections are compared by index, so the order of the arguments is the order in which CutSections
// must return them.
std::vector<TCut> Join(std::vector<TCut> a, const std::vector<TCut>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DrawSectionCutting, WorkedExamples) {
    // In the first row, 128 lines at 64 a page make 2 parts. Halving per column leaves 16 lines in
    // column 4 and one in column 8, so a single last section covers columns 4 to 8. Column 4
    // stands in both, joining the parts to the rest.
    const TCuttingCase cases[] = {
        {"main 128 at 64", Info(1, 128), 64, Join(Parts(1, 4, 2), Parts(4, 8, 1))},
        {"main 128 at 16", Info(1, 128), 16, Join(Parts(1, 4, 8), Parts(4, 8, 1))},
        {"main 32 at 16", Info(1, 32), 16, Join(Parts(1, 3, 2), Parts(3, 6, 1))},
        {"main 64 at 64 wraps", Info(1, 64), 64, {{1, 7, 1, 1, true}}},
        {"Monrad 64 at 64 never wraps", Info(3, 64), 64, {{1, 7, 1, 1, false}}},
        {"main 16 at 32", Info(1, 16), 32, {{1, 5, 1, 1}}},
        {"qualifying 64 to 8", Info(6, 64, ST::odMain, 8), 64, {{1, 4, 1, 1}}},
        {"consolation of 64 at 32", Info(1, 64, ST::odConsolation), 32, Join(Parts(1, 3, 2), Parts(3, 6, 1)), 100000},
        {"first-match consolation of 32", Info(1, 32, ST::odConsolation, 0, 2), 64, {{1, 6, 1, 1, true}}, 100000,
         TBracketType::btFirstMatch},
        {"compass 32 north", Info(5, 32, ST::odCompassN), 64, {{1, 4, 1, 1}}, 400000},
        {"compass 32 north-east", Info(5, 32, ST::odCompassNE), 64, {{1, 3, 1, 1}}, 200000},
        {"AMT 32 takes two more columns", Info(11, 32), 64, {{1, 4, 1, 1}, {4, 8, 1, 1}}, 0, TBracketType::btAMT},
        {"plate 5-8 of 8", Info(1, 8, ST::odPlate5_8), 16, {{1, 4, 1, 1}}},
        {"play-off", Info(1, 32, ST::odPlayOff), 32, {}},
        {"plate 65-128", Info(1, 128, ST::odPlate65_128), 32, {}},
        {"unreadable lines count as 32", Info(1, 64), 0, Join(Parts(1, 4, 2), Parts(4, 7, 1))},
    };
    for (const TCuttingCase& c : cases) {
        const TDrawSectionList got = CutSections(c.Draw, c.MaxLines);
        // The loop below indexes Expected by the size of the result, so unequal counts must stop
        // the test here.
        ASSERT_EQ(got.size(), c.Expected.size()) << c.Name;
        for (size_t i = 0; i < got.size(); ++i) {
            const TCut& e = c.Expected[i];
            EXPECT_EQ(got[i].X1, e.X1) << c.Name << " #" << i;
            EXPECT_EQ(got[i].X2, e.X2) << c.Name << " #" << i;
            EXPECT_EQ(got[i].Q1, e.Q1) << c.Name << " #" << i;
            EXPECT_EQ(got[i].Q2, e.Q2) << c.Name << " #" << i;
            EXPECT_EQ(got[i].WrapLastColumn, e.Wrap) << c.Name << " #" << i;
            EXPECT_EQ(got[i].PlanningOffset, c.Offset) << c.Name;
            EXPECT_EQ(got[i].BracketType, c.Bracket) << c.Name;
        }
    }
}

TEST(DrawSectionCutting, OffsetsDivisorsAndPrintableTypes) {
    EXPECT_EQ(SectionPlanningOffset(ST::odConsolationPlayoff), 100002);
    EXPECT_EQ(SectionPlanningOffset(ST::odCompassSE), 700000);
    EXPECT_EQ(SectionPlanningOffset(ST::odPlate5_8), 0);
    EXPECT_EQ(SectionSizeDivisor(ST::odCompassNW), 8);
    EXPECT_EQ(SectionSizeDivisor(ST::odConsolationPlate), 4);
    EXPECT_EQ(SectionSizeDivisor(ST::odPlayOff), 1);
    for (int type : {1, 3, 6, 11, 14})
        EXPECT_TRUE(CanPrintInSections(type, 16)) << type;
    // Asked with 32, a size that type 5 passes below, so it is the type that is refused and not
    // the size.
    for (int type : {2, 4, 7, 8, 10, 17})
        EXPECT_FALSE(CanPrintInSections(type, 32)) << type;
    // Type 5 depends on the size: 16 is refused, while the types in the first loop pass with it.
    EXPECT_TRUE(CanPrintInSections(5, 32));
    EXPECT_TRUE(CanPrintInSections(5, 64));
    EXPECT_FALSE(CanPrintInSections(5, 16));
}

TEST(DrawSectionCutting, DrawsWithoutLinesGiveNoSection) {
    EXPECT_TRUE(CutSections(Info(1, 0), 32).empty());
    EXPECT_TRUE(CutSections(Info(1, 1), 32).empty());
    // North-east of 32 spans columns 1 to 3, which is 4 lines or an eighth of the draw. The same
    // eighth of 8 is a single line.
    EXPECT_TRUE(CutSections(Info(5, 32, ST::odCompassNE), 64).size() == 1);
    EXPECT_TRUE(CutSections(Info(5, 8, ST::odCompassNE), 64).empty());  // one line: no bracket
}

}  // namespace draw_sections_test
}  // namespace orvane::reports
