// The draw view's layouts on the table model: golden cell maps (tags, nodes, frames, items) of each
// layout under data/<case>/cells.txt, and the figures that pin them (rows, cells, titles, widths, tags).
#include "draw/draw_view_fixture.h"
#include "draw/view_dump.h"

#include "model/sport/stat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace orvane {
namespace {

using ST = TOrvaneDrawSubType;
using test::TViewDrawSpec;

// The tests read a table by visible column: Text and Tag go through the fixture's Cell, which
// skips hidden cells, so column numbers here are the ones a user would count. Tests that call
// RowAt(r)->Cell(i) or GetCell do not use that skipping lookup.
class DrawViewLayout : public test::DrawViewFixture {
protected:
    // The view of that part among the views the loader makes for the draw.
    TOrvaneDraw* ViewOf(std::vector<std::unique_ptr<TOrvaneDraw>>& views, ST sub) {
        for (auto& v : views)
            if (v->DrawSubType() == sub)
                return v.get();
        // ADD_FAILURE marks the test failed but lets it run on, so a caller gets nullptr back and
        // has to deal with it. That lets the golden loop report one absent view and still compare
        // the remaining cases.
        ADD_FAILURE() << "no view of sub-type " << int(sub);
        return nullptr;
    }
    // A cell that does not exist and a cell without items both read as an empty string. A check
    // for an empty title therefore passes in either case and does not prove that the cell is
    // there.
    static QString Text(const TCustomOrvaneTable& t, int c, int r) {
        const TOrvaneTableCell* cell = Cell(t, c, r);
        const TOrvaneTableCellItem* item = cell ? cell->FirstItem() : nullptr;
        return item ? item->Text : QString();
    }
    // The answer for a cell that does not exist is -1, which differs from the tags expected in
    // these tests; the negative ones among them, for standings, start at -1000.
    static int Tag(const TCustomOrvaneTable& t, int c, int r) {
        const TOrvaneTableCell* cell = Cell(t, c, r);
        return cell ? cell->Tag : -1;
    }
};

// Name is both the golden data's case name and the trace label. Sub is needed because one spec can
// give several views, such as the two of a continuous draw.
struct TGoldenCase {
    std::string Name;
    TViewDrawSpec Spec;
    ST Sub;
};

TEST_F(DrawViewLayout, GoldenCellMaps) {
    // The short form fills Type and Size by position; the designated form is for specs that skip
    // members. Two cases with the same spec still build two draws, since MakeDraw adds a new one
    // to the tournament on each call.
    const TGoldenCase cases[] = {
        {"view-elimination-8", {1, 8}, ST::odMain},
        {"view-triple-plate-32-special-plate", {.Type = 1, .Size = 32, .Consolation = 5}, ST::odSpecialPlate},
        {"view-triple-plate-32-plate", {.Type = 1, .Size = 32, .Consolation = 5}, ST::odPlate},
        {"view-round-robin-4", {2, 4}, ST::odMain},
        {"view-round-robin-4-two-legs", {8, 4}, ST::odMain},
        {"view-continuous-16", {10, 16}, ST::odMain},
        {"view-continuous-16-consolation", {10, 16}, ST::odConsolation},
        {"view-continuous-32", {10, 32}, ST::odMain},
        {"view-continuous-32-consolation", {10, 32}, ST::odConsolation},
        {"view-compass-4", {5, 4}, ST::odMain},
        {"view-compass-8", {5, 8}, ST::odMain},
        {"view-compass-16", {5, 16}, ST::odMain},
        {"view-compass-32-west", {5, 32}, ST::odCompassW},
        {"view-matchplay-8", {7, 8}, ST::odMain},
        {"view-amt-16", {11, 16}, ST::odMain},
        {"view-qualifying-32-to-8", {.Type = 6, .Size = 32, .EndSize = 8}, ST::odMain},
    };
    for (const TGoldenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDraw& d = MakeDraw(c.Spec);
        // The vector owns the views and ViewOf returns a bare pointer into it, so it has to stay
        // alive until the comparison is done.
        auto views = Views(d);
        if (TOrvaneDraw* v = ViewOf(views, c.Sub))
            test::ExpectTableGolden(c.Name, *v);
    }
}

TEST_F(DrawViewLayout, EliminationEightHasTitlesLineNumbersAndBoundNodes) {
    auto views = Views(MakeDraw({1, 8}));
    ASSERT_EQ(views.size(), 1u);
    TOrvaneDraw& v = *views[0];
    EXPECT_EQ(v.Rows(), 16 + 3);
    // One column of line numbers and four round columns, holding 8, 4, 2 and 1 positions. NumCols
    // below answers 4 because it leaves the line numbers out.
    EXPECT_EQ(VisibleCols(v, 1), 5);
    EXPECT_EQ(Text(v, 1, 0), QStringLiteral("Quarterfinals"));
    EXPECT_EQ(Text(v, 2, 0), QStringLiteral("Semifinals"));
    EXPECT_EQ(Text(v, 3, 0), QStringLiteral("Final"));
    EXPECT_EQ(Text(v, 4, 0), QStringLiteral("Winner"));
    EXPECT_EQ(Text(v, 0, 2), QStringLiteral("1"));
    EXPECT_EQ(Text(v, 0, 16), QStringLiteral("8"));
    // The line of 4001 at row 2, its name row above; the match 3001 under it with its score row.
    EXPECT_EQ(Tag(v, 1, 1), 4001);
    EXPECT_EQ(Tag(v, 1, 2), 4001);
    EXPECT_EQ(Tag(v, 2, 3), 3001);
    EXPECT_EQ(Tag(v, 2, 4), 3001);
    EXPECT_EQ(static_cast<TMatch*>(Cell(v, 2, 3)->Data)->Planning(), 3001);
    EXPECT_EQ(v.HomePos(), QPoint(1, 2));
    EXPECT_EQ(v.EndPos(), QPoint(1, 16));
    EXPECT_EQ(v.Col(), 1);
    EXPECT_EQ(v.Row(), 2);
    EXPECT_EQ(v.NumCols(), 4);
}

TEST_F(DrawViewLayout, SixColumnEliminationAndAmtTitles) {
    TDraw& d = MakeDraw({1, 32});
    QStringList titles;
    // ColumnTitle is static and needs no view, only the column, the column count and the draw. The
    // last four columns have fixed names and the ones before them are numbered, so with six
    // columns just 1 and 2 become "Round".
    for (int c = 1; c <= 6; ++c)
        titles << TOrvaneDraw::ColumnTitle(c, 6, &d, ST::odMain);
    EXPECT_EQ(titles, (QStringList{"Round 1", "Round 2", "Quarterfinals", "Semifinals", "Final", "Winner"}));
    TDraw& amt = MakeDraw({11, 16});
    // The same column of six is "Quarterfinals" in the elimination draw above; here the draw's
    // type leaves it without a title.
    EXPECT_EQ(TOrvaneDraw::ColumnTitle(3, 6, &amt, ST::odMain), QString());
    TDraw& repechage = MakeDraw({1, 8});
    // Set after the skeleton was loaded, so the draw holds no consolation matches. The titles
    // depend on the draw's settings and the sub-type passed in, not on its nodes.
    repechage.SetConsolation(6);
    EXPECT_EQ(TOrvaneDraw::ColumnTitle(4, 4, &repechage, ST::odConsolation), QStringLiteral("3rd place"));
    EXPECT_EQ(TOrvaneDraw::ColumnTitle(3, 4, &repechage, ST::odConsolation), QStringLiteral("Repechage Final"));
}

TEST_F(DrawViewLayout, TriplePlateSpecialPlateTagsItsColumnsFromTheSection) {
    auto views = Views(MakeDraw({.Type = 1, .Size = 32, .Consolation = 5}));
    TOrvaneDraw* v = ViewOf(views, ST::odSpecialPlate);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Rows(), 32);
    EXPECT_EQ(v->SheetID(), 3);
    // Lines stand four rows apart: p = 0 gives tag 204001 on row 2 and p = 7 gives 204008 on row
    // 30. Later rounds sit halfway between, so 203001 is on row 4, between rows 2 and 6, and the
    // winner is on row 16.
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(Tag(*v, 1, 4 * p + 2), 204001 + p);
    EXPECT_EQ(Tag(*v, 2, 4), 203001);
    EXPECT_EQ(Tag(*v, 4, 16), 201001);
    EXPECT_EQ(Text(*v, 4, 0), QStringLiteral("Winner"));
}

TEST_F(DrawViewLayout, RoundRobinOfFourHasItsGridAndStandings) {
    auto views = Views(MakeDraw({2, 4}));
    TOrvaneDraw& v = *views[0];
    // Row 0 holds the heads, rows 1 to 4 the lines, row 5 the standings caption and rows 6 to 9
    // the places.
    EXPECT_EQ(v.Rows(), 10);
    EXPECT_EQ(VisibleCols(v, 1), 6);
    EXPECT_EQ(Tag(v, 4, 2), 2003);  // line 2 against line 3
    EXPECT_EQ(Cell(v, 4, 3)->Color, QColor(224, 224, 224));  // line 3 against itself
    EXPECT_TRUE(Cell(v, 4, 3)->ReplaceColorWhenPrinting);
    EXPECT_EQ(Tag(v, 1, 5), 1001);
    EXPECT_EQ(Text(v, 1, 5), QStringLiteral("Standings"));
    // Standings tags are negative, which keeps them apart from grid tags: minus (1000 times the
    // place plus the column). Place 1 on row 6, column 0 gives -1000; place 2 on row 7, column 1
    // gives -2001.
    EXPECT_EQ(Tag(v, 0, 6), -1000);
    EXPECT_EQ(Tag(v, 1, 7), -2001);
    EXPECT_EQ(v.HomePos(), QPoint(0, 1));
}

TEST_F(DrawViewLayout, RoundRobinInTwoLegsRepeatsTheOpponents) {
    auto views = Views(MakeDraw({8, 4}));
    TOrvaneDraw& v = *views[0];
    QStringList heads;
    for (int c = 2; c <= 9; ++c)
        heads << Text(v, c, 0);
    EXPECT_EQ(heads, (QStringList{"1", "2", "3", "4", "1", "2", "3", "4"}));
    EXPECT_EQ(Cell(v, 2, 1)->Color, QColor(224, 224, 224));
    EXPECT_EQ(Cell(v, 6, 1)->Color, QColor(224, 224, 224));
    EXPECT_EQ(Cell(v, 3, 1)->Color, clWindow);
}

TEST_F(DrawViewLayout, PromotionAndRelegationPlacesAreShaded) {
    TDraw& d = MakeDraw({2, 5});
    // Both counts are set before the views are made, because the shading read below is put in
    // while the table is built; no painting happens in this test.
    d.SetNumEntriesUp(2);
    d.SetNumEntriesDown(1);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    std::vector<bool> shaded;
    // With five lines the caption is on row 6, so place j is on row 6 + j, rows 7 to 11. Two up
    // and one down shade places 1, 2 and 5.
    for (int j = 1; j <= 5; ++j)
        shaded.push_back(Cell(v, 1, 5 + 1 + j)->Color == QColor(240, 240, 240));
    EXPECT_EQ(shaded, (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(DrawViewLayout, ThreeColumnStatisticSplitsItsWidth) {
    TStat* points = FTournament.Stats.Add();
    points->SetStatID(900);
    points->SetCaption(QStringLiteral("Pts"));
    points->SetWidth(30);
    TStat* sets = FTournament.Stats.Add();
    sets->SetStatID(901);
    sets->SetCaption(QStringLiteral("Sets"));
    sets->SetColumns(3);
    sets->SetWidth(50);
    sets->SetStatIDLeft(51);
    sets->SetStatIDRight(52);
    // A statistic is created in Stats and then also put in StatList; both steps come before the
    // views are made so that the layout finds its columns.
    FTournament.StatList.Add(points);
    FTournament.StatList.Add(sets);
    auto views = Views(MakeDraw({2, 4}));
    TOrvaneDraw& v = *views[0];
    test::ExpectTableGolden("view-round-robin-4-statistics", v);
    const TOrvaneTableRow* header = v.RowAt(5);
    const TOrvaneTableRow* standing = v.RowAt(6);
    // Two leading cells, one for the plain statistic and three for the split one. This is an
    // ASSERT because the header cells up to index 5 are dereferenced below.
    ASSERT_EQ(header->Cols(), 2 + 1 + 3);
    EXPECT_EQ(standing->Cell(2)->StoredWidth(), 30);
    // The header keeps the full width of 50 on the middle cell and 0 on its neighbours, while the
    // standing row below shares the width out as 21, 8 and 20, with a dash in the narrow middle
    // cell.
    EXPECT_EQ(header->Cell(3)->StoredWidth(), 0);
    EXPECT_EQ(header->Cell(4)->StoredWidth(), 50);
    EXPECT_EQ(header->Cell(5)->StoredWidth(), 0);
    EXPECT_EQ(standing->Cell(3)->StoredWidth(), 21);
    EXPECT_EQ(standing->Cell(4)->StoredWidth(), 8);
    EXPECT_EQ(standing->Cell(5)->StoredWidth(), 20);
    // The usual standings tag: place 1 and cell 5, the last of the three starting at index 3, give
    // -1005.
    EXPECT_EQ(standing->Cell(5)->Tag, -(1000 + 3 + 2));
    EXPECT_EQ(standing->Cell(4)->FirstItem()->Text, QStringLiteral("-"));
}

TEST_F(DrawViewLayout, ProgressiveKnockoutLettersAndGroupLabels) {
    TOrvaneDraw v;
    TDraw& d = MakeDraw({1, 8});
    // The draw is made as type 1 and retyped afterwards, since SkeletonOf has no case for 15 and
    // would load a draw without matches.
    d.SetDrawType(15);
    v.SetDraw(&d);
    v.DrawProgressive(8);
    test::ExpectTableGolden("view-progressive-8", v);
    EXPECT_EQ(VisibleCols(v, 0), 5);
    EXPECT_EQ(Text(v, 1, 0), QStringLiteral("A"));
    EXPECT_EQ(Text(v, 4, 0), QStringLiteral("D"));
    // The group label is picked out by its font size of 6 among the cell's items. Cells without
    // such an item give an empty string, which the expected lists count on.
    auto label = [&](int c, int r) {
        QString s;
        for (const auto& item : Cell(v, c, r)->Items())
            if (item->FontSize == 6)
                s = item->Text;
        return s;
    };
    QStringList second, fourth;
    for (int r = 1; r <= 8; ++r) {
        second << label(2, r);
        fourth << label(4, r);
    }
    // A group's label stands on its first row only. After one round the eight are in two groups of
    // four, labelled on rows 1 and 5; by column 4 a group is a single place, so every row has its
    // own label.
    EXPECT_EQ(second, (QStringList{"1/4", "", "", "", "5/8", "", "", ""}));
    EXPECT_EQ(fourth, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(DrawViewLayout, ContinuousFeedInRowCountsAndPlaces) {
    struct {
        int Size;
        ST Sub;
        int Rows;
    } cases[] = {{16, ST::odMain, 36}, {16, ST::odConsolation, 74}, {32, ST::odMain, 68}, {32, ST::odConsolation, 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size);
        auto views = Views(MakeDraw({10, c.Size}));
        ASSERT_EQ(views.size(), 2u);
        TOrvaneDraw* v = ViewOf(views, c.Sub);
        EXPECT_EQ(v->Rows(), c.Rows);
    }
    // Places 1 and 2 on the main view, 3 to 16 on the consolation view of a draw of 16.
    auto views = Views(MakeDraw({10, 16}));
    // Place labels are recognised by three marks together: item type 0, bold and a closing full
    // stop. The walk covers hidden cells too and goes row by row, so "1." has to stand before "2."
    // on the main view.
    auto labels = [](const TCustomOrvaneTable& t) {
        QStringList found;
        for (const auto& row : t.OrvaneTableRows())
            for (const auto& cell : row->OrvaneTableCells())
                for (const auto& item : cell->Items())
                    if (item->ItemType == 0 && item->FontBold && item->Text.endsWith(QLatin1Char('.')))
                        found << item->Text;
        return found;
    };
    EXPECT_EQ(labels(*views[0]), (QStringList{"1.", "2."}));
    QStringList places = labels(*views[1]);
    std::sort(places.begin(), places.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QStringList expected;
    for (int p = 3; p <= 16; ++p)
        expected << QStringLiteral("%1.").arg(p);
    EXPECT_EQ(places, expected);
    TOrvaneDraw places32;
    places32.SetDraw(&MakeDraw({10, 32}));
    // Drawn directly instead of through the loader, this layout has a row count of its own, unlike
    // the 68 and 72 of the two views made for the same size.
    places32.DrawContinuous(32, 3);
    EXPECT_EQ(places32.Rows(), 104);
}

TEST_F(DrawViewLayout, CompassViewsBySize) {
    for (int size : {4, 8, 16}) {
        SCOPED_TRACE(size);
        auto views = Views(MakeDraw({5, size}));
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->Rows(), size == 4 ? 9 : size == 8 ? 24 : 56);
    }
    // Size 4: no titles, no position column, no information columns.
    auto small = Views(MakeDraw({5, 4}));
    EXPECT_EQ(VisibleCols(*small[0], 1), 6);
    EXPECT_EQ(Text(*small[0], 1, 0), QString());
    // Size 32: eight views, the four diagonal directions empty.
    auto views = Views(MakeDraw({5, 32}));
    ASSERT_EQ(views.size(), 8u);
    int empty = 0;
    for (auto& v : views) {
        const ST sub = v->DrawSubType();
        const bool diagonal = sub == ST::odCompassNE || sub == ST::odCompassNW || sub == ST::odCompassSW ||
                              sub == ST::odCompassSE;
        // The comparison works both ways: a diagonal view must have no rows and a main direction
        // must have some. The empty views still exist as objects, so callers can meet a view with
        // Rows() equal to 0.
        EXPECT_EQ(v->Rows() == 0, diagonal) << int(sub);
        empty += v->Rows() == 0;
    }
    // The loop would also pass if no diagonal view had been made, so the count makes sure that
    // four of them are there.
    EXPECT_EQ(empty, 4);
}

TEST_F(DrawViewLayout, MatchplayTitlesAndFirstRound) {
    auto views = Views(MakeDraw({7, 8}));
    TOrvaneDraw& v = *views[0];
    QStringList titles;
    // Column 3 is left out because it is the position column, checked at the end. Round 1 stands
    // in the middle, and rounds 2 and 3 appear on both sides of it.
    for (int c : {1, 2, 4, 5, 6})
        titles << Text(v, c, 0);
    EXPECT_EQ(titles, (QStringList{"Round 3", "Round 2", "Round 1", "Round 2", "Round 3"}));
    // The first round sits right of the inserted position column (and the hidden information columns).
    const int firstRound = 4;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Tag(v, firstRound, 2 * i + 2), 5001 + i);
    EXPECT_EQ(Text(v, 3, 2), QStringLiteral("1"));
}

TEST_F(DrawViewLayout, VisibleColumnsShowOnlyTheChosenInformationColumns) {
    TDraw& d = MakeDraw({1, 8});
    // The value is a bit mask with two bits set, so two information columns show. They stand
    // between the line numbers and the rounds and move the first round from column 1 to column 3.
    // The mask is set before the views are made.
    d.SetColumns(64 + 256);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    QStringList shown;
    for (int c = 1; c <= 2; ++c)
        shown << Text(v, c, 0);
    EXPECT_EQ(shown, (QStringList{"Club", "Cnty"}));
    EXPECT_EQ(Cell(v, 1, 0)->StoredWidth(), 120);
    EXPECT_EQ(Text(v, 3, 0), QStringLiteral("Quarterfinals"));
}

TEST_F(DrawViewLayout, NamesXmlAndSelection) {
    TDraw& d = MakeDraw({.Type = 6, .Size = 32, .EndSize = 8, .PlayOff = 16});
    d.SetName(QStringLiteral("Q"));
    auto views = Views(d);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1]->DrawSubType(), ST::odPlate5_8);
    // The places come from the draw's sizes, not from the sub-type's name: eight qualify and the
    // play-off reaches 16, so this view covers places 9 to 16 although it is odPlate5_8.
    EXPECT_EQ(views[1]->TabName(), QStringLiteral("Q - ") + d.FormatPlaces(9, 16));
    QStringList xml;
    views[0]->AsXML(&xml);
    // QString::arg replaces every occurrence of a marker, so the draw's ID fills both ID and
    // DRAWID. The draw name is expected in escaped form.
    EXPECT_EQ(xml, QStringList{QStringLiteral("  <ORVANEDRAW ID=\"%1\" SHEETID=\"1\" DRAWNAME=\"%2\" TABNAME=\"Q\" "
                                              "DRAWSUBTYPE=\"0\" DRAWID=\"%1\"></ORVANEDRAW>")
                                   .arg(d.ID())
                                   .arg(d.DrawName().toHtmlEscaped())});
    // A view without a draw has to answer an empty name instead of reaching through a null draw.
    TOrvaneDraw empty;
    EXPECT_EQ(empty.DrawName(), QString());
    // Selecting a node puts the cursor on its first cell; a node no cell holds is not found.
    TOrvaneDraw& main = *views[0];
    TMatch* node = d.MatchByPlanning(4003);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(main.SelectMatch(node));
    EXPECT_EQ(main.SelectedMatch(), node);
    EXPECT_TRUE(main.IsMatchVisible(node));
    EXPECT_FALSE(main.SelectMatch(nullptr));
    // A cell without a node never becomes current.
    EXPECT_FALSE(main.CanSelectCell(Cell(main, 0, 2)));
    EXPECT_TRUE(main.IsCellSelected(main.GetCell(main.Col(), main.Row() + 1)));  // the line below its name row
}

TEST_F(DrawViewLayout, SelfDrawnFirstMatchAndIstsConsolations) {
    TOrvaneDraw first;
    first.SetDraw(&MakeDraw({1, 8}));
    first.SetDrawSubType(ST::odConsolation);
    // The draw and the sub-type are set first, as this call lays the table out at once. This draw
    // was made without consolation records, so the tags checked below come from the layout itself
    // and not from matches.
    first.DrawFirstMatchConsolation(8);
    EXPECT_EQ(VisibleCols(first, 1), 1 + 3 + 2);  // L + 2 round columns
    EXPECT_EQ(Text(first, 5, 0), QStringLiteral("Winner"));
    EXPECT_EQ(Text(first, 2, 0), QStringLiteral("Quarterfinals"));
    EXPECT_EQ(Tag(first, 1, 2), 105001);  // the first round, drawn twice on the same rows
    EXPECT_EQ(Tag(first, 2, 2), 104001);
    EXPECT_EQ(Tag(first, 5, 16), 101001);
    EXPECT_EQ(Cell(first, 2, 3)->FirstItem()->ItemType, 7);  // under line 1 of the doubled round
    EXPECT_EQ(Cell(first, 2, 7)->FirstItem()->ItemType, 3);
    TOrvaneDraw ists;
    ists.SetDraw(&MakeDraw({1, 16}));
    ists.DrawISTS(16);
    // For 16 entries the base-two logarithm is 4, which gives 1 + 3 + 4 = 8 visible columns. The
    // last has index 7, where the final is counted below.
    EXPECT_EQ(VisibleCols(ists, 1), 1 + 3 + 2 * (4 - 2));
    EXPECT_EQ(Tag(ists, 1, 2), 7001);
    int finals = 0;
    for (int r = 1; r < ists.Rows(); ++r)
        finals += Tag(ists, 7, r) == 1001;
    EXPECT_EQ(finals, 3);  // the final's line, its name row and its score row
}

TEST_F(DrawViewLayout, FactoryMakesTheViewsOfEachDrawKind) {
    // The views live only for the loop, so the sub-types are copied out. The comparisons below
    // check their order as well as which ones are present.
    auto subs = [this](const TViewDrawSpec& s) {
        std::vector<ST> out;
        for (auto& v : Views(MakeDraw(s)))
            out.push_back(v->DrawSubType());
        return out;
    };
    EXPECT_EQ(subs({.Type = 6, .Size = 32, .EndSize = 8, .PlayOff = 32}),
              (std::vector<ST>{ST::odMain, ST::odPlate5_8, ST::odPlate17_32}));
    EXPECT_EQ(subs({.Type = 6, .Size = 32, .EndSize = 8}), (std::vector<ST>{ST::odMain}));
    EXPECT_EQ(subs({.Type = 1, .Size = 32, .Consolation = 5}),
              (std::vector<ST>{ST::odMain, ST::odPlate, ST::odSpecialPlate, ST::odConsolationPlate}));
    EXPECT_EQ(subs({.Type = 1, .Size = 16, .Consolation = 1}), (std::vector<ST>{ST::odMain, ST::odConsolation}));
    // Type 3 gets its play-off views from the type alone: the spec leaves PlayOff at 0, and
    // SkeletonOf passes the draw size as the play-off size.
    EXPECT_EQ(subs({3, 32}), (std::vector<ST>{ST::odMain, ST::odPlate5_8, ST::odPlate17_32}));
    EXPECT_EQ(subs({14, 16}), (std::vector<ST>{ST::odMain, ST::odPlate}));
    // The consolation views of a triple plate are on sheet 3.
    auto views = Views(MakeDraw({.Type = 1, .Size = 32, .Consolation = 5}));
    std::vector<int> sheets;
    for (auto& v : views)
        sheets.push_back(v->SheetID());
    EXPECT_EQ(sheets, (std::vector<int>{1, 3, 3, 3}));
    EXPECT_EQ(VisibleCols(*views[1], 1), 5 + 1);  // an elimination of 16, without information columns
}

TEST_F(DrawViewLayout, ViewSetMakesADrawsViewsWhenAskedReplacesThemAndTellsItsListeners) {
    TDraw& d = MakeDraw({1, 8});
    TDrawViewSet set;
    QStringList events;
    set.AddListener({[&](TDraw*) { events << QStringLiteral("going"); }, [&](TDraw*) { events << QStringLiteral("made"); }});
    // Installed before the first request for views, since the settings are applied when they are
    // made. It answers true for sheet 1 only, and the zoom of 70 and the landscape paper are then
    // seen on that view.
    set.Environment().LoadPrintSettings = [](int, int sheet, TDrawViewPrintSettings& s) {
        s.Zoom = 70;
        s.Orientation = 1;
        return sheet == 1;
    };
    set.Build(d);
    // Made when first asked for: a tournament's load makes none.
    EXPECT_FALSE(set.ViewsMade(&d));
    EXPECT_TRUE(d.OrvaneDraws().empty());
    ASSERT_EQ(set.Views(&d).size(), 1u);
    EXPECT_TRUE(set.ViewsMade(&d));
    EXPECT_EQ(set.Views(&d)[0]->PrintZoom, 70);
    EXPECT_EQ(set.Views(&d)[0]->PaperOrientation, poLandscape);
    EXPECT_EQ(d.OrvaneDraws().size(), 1u);
    set.Build(d);
    // Build itself tells "made", although the views do not exist until Views is called. "going"
    // comes only from the second Build, because by then there were views to drop; the request in
    // between told nothing.
    EXPECT_EQ(events, (QStringList{"made", "going", "made"}));
    // The old views are gone from the draw; the new ones come with the next request.
    EXPECT_TRUE(d.OrvaneDraws().empty());
    EXPECT_EQ(set.Views(&d).size(), 1u);
    EXPECT_EQ(d.OrvaneDraws().size(), 1u);
    // Remove also makes the set forget the draw: asking again gives an empty list instead of
    // making new views, until Build is called once more.
    set.Remove(&d);
    EXPECT_TRUE(d.OrvaneDraws().empty());
    EXPECT_TRUE(set.Views(&d).empty());
    // A draw built again before its views were asked for: nothing was made, so nothing goes.
    events.clear();
    set.Build(d);
    set.Build(d);
    EXPECT_EQ(events, (QStringList{"made", "made"}));
    EXPECT_EQ(set.Views(&d).size(), 1u);
    set.Clear();
    EXPECT_TRUE(d.OrvaneDraws().empty());
}

}  // namespace
}  // namespace orvane
