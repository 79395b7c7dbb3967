// The layouts of the sub-draws of each draw type: golden layouts under tests/views/data/, and the
// rules that decide which brackets a sub-draw gets.
#include "designer/designer_fixture.h"
#include "designer/layout_dump.h"

#include "views/designer/draw_designer.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace orvane {
namespace {

using ST = TOrvaneDrawSubType;
using test::TDrawSpec;

// Both helpers render into a new designer, so no layout or bracket number carries over from one
// call to the next.
class RenderDraw : public test::DesignerFixture {
protected:
    QStringList Render(const TDrawSpec& spec, ST sub) {
        TDrawDesigner d;
        d.RenderDraw(MakeDraw(spec), sub, 1);
        return test::LayoutText(d);
    }
    // The captions of the layout's lines, in column order.
    QStringList Captions(const TDrawSpec& spec, ST sub) {
        // Pairs each left caption with its line's code; captions on the right are not collected.
        // The order is column by column and then line by line, which the expected lists have to
        // follow.
        TDrawDesigner d;
        d.RenderDraw(MakeDraw(spec), sub);
        QStringList out;
        for (int c = 0; c < d.ColumnCount(); ++c)
            for (const TDrawLine& l : d.Column(c).DrawLines())
                if (!l.CaptionLeft.isEmpty())
                    out << QStringLiteral("%1 %2").arg(l.Planning).arg(l.CaptionLeft);
        return out;
    }
};

// The name serves both as the trace shown on a failure and as the directory of the golden file, so
// renaming a case means moving its directory.
struct GoldenCase {
    const char* name;
    TDrawSpec spec;
    ST sub;
};

// Each case's layout.txt was checked line by line against the worked examples of the layouts.
const GoldenCase kGoldenCases[] = {
    {"elimination-8", {.Type = 1, .Size = 8}, ST::odMain},
    {"elimination-8-third-place", {.Type = 1, .Size = 8, .PlayOff = 4}, ST::odMain},
    {"qualifying-32-to-8", {.Type = 6, .Size = 32, .EndSize = 8, .StageType = 2}, ST::odMain},
    {"first-match-consolation-8", {.Type = 1, .Size = 16, .Consolation = 2}, ST::odConsolation},
    {"repechage-32", {.Type = 1, .Size = 32, .Consolation = 6}, ST::odConsolation},
    {"double-elimination-8", {.Type = 18, .Size = 8}, ST::odMain},
    {"compass-32-north", {.Type = 5, .Size = 32}, ST::odCompassN},
    {"ranking-system-16-5", {.Type = 14, .Size = 16}, ST::odMain},
    {"qualifying-32-places-5-16", {.Type = 6, .Size = 32, .EndSize = 4, .PlayOff = 16, .StageType = 2}, ST::odPlate5_8},
};

TEST_F(RenderDraw, GoldenLayouts) {
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.name);
        test::ExpectGolden(c.name, Render(c.spec, c.sub));
    }
}

TEST_F(RenderDraw, CompassOfSixteenLaysOutNothingInAnySubDraw) {
    // The sub-draws are walked by their numeric value, from 0 up to odCompassNE, so that none in
    // that range is passed over.
    for (int sub = 0; sub <= static_cast<int>(ST::odCompassNE); ++sub)
        EXPECT_TRUE(Render({.Type = 5, .Size = 16}, static_cast<ST>(sub)).isEmpty()) << sub;
    // An empty layout is still written with its closing line break, so this golden file holds a
    // single newline.
    test::ExpectGolden("compass-16", Render({.Type = 5, .Size = 16}, ST::odMain));
}

// An unsupported pair of type and sub-draw is no error: RenderDraw returns normally and the
// designer holds no columns.
TEST_F(RenderDraw, TypesAndSubDrawsWithoutALayoutStayEmpty) {
    const std::pair<TDrawSpec, ST> cases[] = {
        {{.Type = 2, .Size = 4}, ST::odMain},              // round robin
        {{.Type = 11, .Size = 32}, ST::odMain},            // AMT
        {{.Type = 17, .Size = 8}, ST::odMain},             // Swiss ladder
        {{.Type = 1, .Size = 8}, ST::odCompassW},
        {{.Type = 5, .Size = 32}, ST::odCompassNE},        // 32: four views only
        {{.Type = 18, .Size = 8}, ST::odPlate},
        {{.Type = 15, .Size = 8}, ST::odMain},             // no template reader assigned
    };
    for (const auto& [spec, sub] : cases)
        EXPECT_TRUE(Render(spec, sub).isEmpty()) << spec.Type << "/" << static_cast<int>(sub);
}

TEST_F(RenderDraw, PlayOffCaptionsCountFromTheDrawsPosition) {
    // a draw for places 9 to 16: its final is for place 9, its 3rd/4th play-off for 11-12
    EXPECT_EQ(Captions({.Type = 1, .Size = 8, .PlayOff = 8, .Position = 9}, ST::odMain),
              (QStringList{"3005 Position 13-16", "2003 Position 11-12", "2007 Position 15-16"}));
    // a qualifying draw's places text starts after its qualifiers
    EXPECT_EQ(Captions({.Type = 6, .Size = 32, .EndSize = 4, .PlayOff = 16}, ST::odPlate5_8),
              (QStringList{"4009 Position 5-12", "3005 Position 1-4", "3013 Position 9-12", "2007 Position 3-4",
                           "2011 Position 7-8", "2015 Position 11-12"}));
    EXPECT_EQ(Captions({.Type = 5, .Size = 32}, ST::odCompassS),
              (QStringList{"303001 CD Pos 21-24", "703001 CD Pos 29-32"}));
}

// The two draws differ in StageType alone, 2 against 5, so each difference checked below comes
// from the stage.
TEST_F(RenderDraw, QualifyingDrawOfAConsolationStageLaysOutConsolationBrackets) {
    TDrawDesigner plain, cons;
    plain.RenderDraw(MakeDraw({.Type = 6, .Size = 16, .EndSize = 2, .PlayOff = 4, .StageType = 2}), ST::odMain);
    cons.RenderDraw(MakeDraw({.Type = 6, .Size = 16, .EndSize = 2, .PlayOff = 4, .StageType = 5}), ST::odMain);
    // Equal column counts let the same indexes be used on both layouts. Going from 16 lines to 2
    // takes the columns 16, 8, 4 and 2, which makes column 3 the one with the qualifiers.
    ASSERT_EQ(plain.ColumnCount(), cons.ColumnCount());
    // the consolation stage's brackets step 4 rows and show their sources
    EXPECT_EQ(plain.Column(0).DrawLines()[1].Row - plain.Column(0).DrawLines()[0].Row, 2);
    EXPECT_EQ(cons.Column(0).DrawLines()[1].Row - cons.Column(0).DrawLines()[0].Row, 4);
    EXPECT_TRUE(cons.Column(0).DrawLines()[0].ShowSource);
    EXPECT_EQ(plain.Column(3).DrawLines()[0].CaptionRight, QStringLiteral("Q1"));
    // outside a qualifying stage the qualifiers are not labelled, and a consolation names no places
    EXPECT_TRUE(cons.Column(3).DrawLines()[0].CaptionRight.isEmpty());
}

// With ConsolationSize 8 the columns hold 8, 4, 2 and 1 lines, whatever the size of the main draw.
// The first code is 100000 for the consolation plus 4001, the first code of an 8-line column. Left
// unset, the size falls back to half the draw, 16 lines for a draw of 32.
TEST_F(RenderDraw, CustomConsolationHasTheSizeItWasMadeWith) {
    TDrawDesigner d;
    d.RenderDraw(MakeDraw({.Type = 1, .Size = 32, .Consolation = 4, .ConsolationSize = 8}), ST::odConsolation);
    ASSERT_EQ(d.ColumnCount(), 4);
    EXPECT_EQ(d.Column(0).DrawLines().front().Planning, 104001);
    EXPECT_EQ(d.Column(0).NumLinesInColumn(), 8);
    TDrawDesigner half;
    half.RenderDraw(MakeDraw({.Type = 1, .Size = 32, .Consolation = 4}), ST::odConsolation);
    EXPECT_EQ(half.Column(0).NumLinesInColumn(), 16);
}

TEST_F(RenderDraw, ContinuousFeedInPlaceBracketsStopAtTheDrawsLastPlace) {
    // The bracket count is the number of places from 5 on, so size - 4, and the last code is 1000
    // plus the size: 16 gives 12 and 1016.
    for (auto [size, brackets, lastCode] : {std::tuple{16, 12, 1016}, std::tuple{32, 28, 1032}}) {
        TDrawDesigner d;
        d.RenderDraw(MakeDraw({.Type = 10, .Size = size}), ST::odPlayOff);
        EXPECT_EQ(d.BracketID, brackets) << size;  // places 5 to size, one bracket a place pair or single place
        EXPECT_EQ(d.Column(d.ColumnCount() - 1).LastPlanning(), lastCode) << size;
    }
}

TEST_F(RenderDraw, CompassOfSixtyFourShowsItsMainSectionsMatchForThirdPlace) {
    TDrawDesigner d;
    d.RenderDraw(MakeDraw({.Type = 5, .Size = 64}), ST::odMain);
    const TDrawDesignerColumn& last = d.Column(d.ColumnCount() - 1);
    // Stops the test before the two lines are indexed. The final's winner 1001 comes first and the
    // third-place winner 1003 below it, whose two players end the column before with 2004.
    ASSERT_EQ(last.NumLinesInColumn(), 2);
    EXPECT_EQ(last.DrawLines()[0].Planning, 1001);
    EXPECT_EQ(last.DrawLines()[1].Planning, 1003);
    EXPECT_EQ(d.Column(d.ColumnCount() - 2).LastPlanning(), 2004);
}

TEST_F(RenderDraw, FullFeedInWhoseLastFeedInRoundExceedsTheDrawIsAPlainConsolation) {
    // a 4-draw keeps the default last feed-in round 8: its consolation of 2 lines feeds no round
    TDrawDesigner d;
    d.RenderDraw(MakeDraw({.Type = 1, .Size = 4, .Consolation = 3, .LastFeedInRound = 8}), ST::odConsolation);
    // The codes are 2001, 2002 and 1001 raised by 100000. The first two lines stand 4 rows apart,
    // on 2 and 6, with the winner between them on 4, and no further column appears for a fed-in
    // round.
    EXPECT_EQ(test::LayoutText(d),
              (QStringList{"column 1 width 160 lines 2", "col 1  102001 row 2 source frame bracket 1",
                           "col 1  102002 row 6 source bracket 1", "column 2 width 160 lines 1",
                           "col 2  101001 row 4 score bracket 1"}));
}

TEST_F(RenderDraw, ProgressiveKnockoutRendersTheTemplateTheTournamentReads) {
    TDraw* asked = nullptr;
    // The handler has to be set before RenderDraw, since a draw of type 15 stays empty without
    // one. It appends its lines to the list it is handed, the header first, because the first line
    // is skipped.
    FTournament.FOnReadDrawTemplate = [&](TDraw* draw, QStringList* lines) {
        asked = draw;
        *lines << "Kind;Planning" << "Entry;3001;;;;;0;2;;Group A" << "Entry;3002;;;;;0;4;;" << "Entry;2001;;;;;1;3;;";
    };
    TDraw& draw = MakeDraw({.Type = 15, .Size = 4});
    TDrawDesigner d;
    d.RenderDraw(draw, ST::odMain);
    // Compares addresses, so the handler must be given the very draw being rendered and not a
    // copy.
    EXPECT_EQ(asked, &draw);
    // Lines from a template belong to no numbered bracket and therefore show bracket 0.
    EXPECT_EQ(test::LayoutText(d),
              (QStringList{"column 1 width 160 lines 2", "col 1  3001 row 2 frame left=\"Group A\" bracket 0",
                           "col 1  3002 row 4 bracket 0", "column 2 width 160 lines 1",
                           "col 2  2001 row 3 frame bracket 0"}));
}

// The designer holds one bracket beforehand, so a failed render must bring back three things
// together: the lines, the bracket number 1 and the draw type 0. A render that goes through would
// have set the type to 1.
TEST_F(RenderDraw, RefusedLayoutLeavesTheDesignerAsItWas) {
    TDrawDesigner d;
    d.DrawBracket(0, false, 4, 0, TBracketType::btStandard, true, 1, false, false, 0, {});
    const QStringList before = test::LayoutText(d);
    // the plate of a draw of 2^20 first makes its 21 columns, then its first play-off is refused
    TDraw& huge = MakeDraw({.Type = 1, .Size = 1 << 20, .PlayOff = 8});
    EXPECT_THROW(d.RenderDraw(huge, ST::odPlate5_8), EDesignerError);
    EXPECT_EQ(test::LayoutText(d), before);
    EXPECT_EQ(d.BracketID, 1);
    EXPECT_EQ(d.DrawType(), 0);
}

// RenderDraw adds to the lines already there but restarts the numbering. The 4-draw with its
// third-place play-off takes two brackets, 1 and 2; had the count gone on from the earlier
// bracket, they would be 2 and 3 and the set would hold three numbers.
TEST_F(RenderDraw, RenderingStartsTheBracketNumbersAgain) {
    TDrawDesigner d;
    d.DrawBracket(0, false, 4, 0, TBracketType::btStandard, true, 1, false, false, 0, {});
    d.RenderDraw(MakeDraw({.Type = 1, .Size = 4, .PlayOff = 4}), ST::odMain);
    // A set is enough because bracket 1 now occurs twice, once from each call, and only the
    // distinct numbers matter.
    std::set<int> ids;
    for (int c = 0; c < d.ColumnCount(); ++c)
        for (const TDrawLine& l : d.Column(c).DrawLines())
            ids.insert(l.BracketID);
    EXPECT_EQ(ids, (std::set<int>{1, 2}));  // the earlier bracket's 1 and the render's 1 and 2
    EXPECT_EQ(d.BracketID, 2);
    EXPECT_EQ(d.DrawType(), 1);
}

}  // namespace
}  // namespace orvane
