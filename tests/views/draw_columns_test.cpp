/*
 * Checks a catalogue of information columns, first by itself and then attached to a table. Init
 * fills the catalogue, and SetVisibleColumns takes a mask of column IDs and sets the Visible flags
 * from it. When the attached table has rows, the same call also shows or hides the cells of those
 * columns. The fixture builds such a table, marking the cells by item type, and the draw's type
 * decides in which row the columns are looked for.
 */
#include "views/draw/draw_columns.h"

#include "model/draws/draw.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::AddText;

TEST(DrawColumns, CatalogueHoldsTheFourteenColumnsInViewOrder) {
    struct Row {
        int ID, Type0;
        const char *Title, *Caption;
        int Width;
        THorizontalAlignment Alignment;
    };
    // The IDs are distinct powers of two, so a set of columns fits in one int. They do not follow
    // view order, and 1024 and 2048 belong to no column.
    const Row expected[] = {
        {1, 100, "Member ID", "Member ID", 70, haCenter}, {2, 110, "Level", "L", 20, haCenter},
        {4, 120, "Date of Birth", "DOB", 70, haCenter},   {8, 130, "Status", "St.", 28, haCenter},
        {4096, 210, "Rating", "Rat.", 40, haCenter},      {16, 140, "Ranking", "Rank", 30, haCenter},
        {32768, 240, "KZR", "KZR", 40, haCenter},         {32, 150, "District", "Dist.", 30, haLeft},
        {64, 160, "Club", "Club", 120, haLeft},           {8192, 220, "City", "City", 80, haLeft},
        {128, 170, "State", "St.", 30, haLeft},           {256, 180, "Country", "Cnty", 30, haCenter},
        {512, 190, "Flag", "Flag", 30, haCenter},         {16384, 230, "Sch.", "Sch.", 100, haLeft},
    };
    TDrawColumns columns;
    // A column added beforehand must not survive Init: the count below is 14, not 15.
    columns.Add();
    columns.Init(0);
    ASSERT_EQ(columns.Count(), 14);
    for (int i = 0; i < 14; ++i) {
        const TDrawColumn& c = *columns.Items(i);
        const Row& e = expected[i];
        EXPECT_EQ(c.ID, e.ID) << i;
        EXPECT_EQ(c.Type0, e.Type0) << i;
        EXPECT_EQ(c.Type1, e.Type0 + 1) << i;
        EXPECT_EQ(c.Type2, e.Type0 + 2) << i;
        EXPECT_EQ(c.Title, QString::fromLatin1(e.Title)) << i;
        EXPECT_EQ(c.Caption, QString::fromLatin1(e.Caption)) << i;
        EXPECT_EQ(c.Width, e.Width) << i;
        EXPECT_EQ(c.HorizontalAlignment, e.Alignment) << i;
        EXPECT_FALSE(c.Visible) << i;
    }
    EXPECT_THROW(columns.Items(14), EListError);
    // The expected counts are the width divided by 6, rounded to nearest: 120 / 6 = 20 for Club.
    EXPECT_EQ(columns.FindID(64)->NumChars(), 20);
    EXPECT_EQ(columns.FindID(1)->NumChars(), 12);  // 11.67
    EXPECT_EQ(columns.FindID(2)->NumChars(), 3);   // 3.33
    // A column made on its own starts visible, so the hidden state checked above comes from Init.
    EXPECT_TRUE(TDrawColumn().Visible);
    EXPECT_EQ(TDrawColumn().HorizontalAlignment, haCenter);
}

TEST(DrawColumns, OrganisationSeventeenHasANarrowRatingAndCounties) {
    TDrawColumns columns;
    columns.Init(17);
    EXPECT_EQ(columns.FindID(4096)->Width, 30);
    EXPECT_EQ(columns.FindID(128)->Title, QStringLiteral("County"));
    EXPECT_EQ(columns.FindID(128)->Caption, QStringLiteral("Cnt"));
    // Club keeps the width it has under Init(0).
    EXPECT_EQ(columns.FindID(64)->Width, 120);
}

TEST(DrawColumns, VisibleSetWithoutAViewOnlyMarksTheColumns) {
    TDrawColumns columns;
    columns.Init(0);
    columns.SetVisibleColumns(64 + 256);
    EXPECT_EQ(columns.VisibleColumns(), 320);
    std::vector<int> visible;
    for (int i = 0; i < columns.Count(); ++i)
        if (columns.Items(i)->Visible)
            visible.push_back(columns.Items(i)->ID);
    EXPECT_EQ(visible, (std::vector<int>{64, 256}));
    EXPECT_EQ(columns.FindID(64)->HorizontalAlignment, haLeft);
    // Neither bit matches a column, and the new mask replaces the old one, so 64 and 256 are
    // switched off again.
    columns.SetVisibleColumns(1024 | 2048);
    for (int i = 0; i < columns.Count(); ++i)
        EXPECT_FALSE(columns.Items(i)->Visible) << i;
}

// A view laid out as a draw view lays out its information columns: a heading row, then per entry a
// player-1 and a player-2 line. Column 0 is the number, then one cell per catalogue column, then two
// bracket cells.
class DrawColumnsInView : public ::testing::Test {
protected:
    void SetUp() override {
        FDraw.SetDrawType(1);
        // Init has to come before Layout, which reads the column count, captions, widths and types
        // from the catalogue.
        catalogue.Init(0);
        Layout(0);
    }

    // Lays the table out with the column cells starting at row firstRow + 1.
    void Layout(int blankRows) {
        const int cols = 1 + catalogue.Count() + 2;
        table.SetRows(1 + blankRows + 4);
        for (int r = 0; r < table.Rows(); ++r) {
            table.RowAt(r)->SetCols(cols);
            // A test may call Layout again after SetUp, so cells kept from the earlier layout are
            // made visible and emptied first.
            for (int c = 0; c < cols; ++c) {
                TOrvaneTableCell* cell = table.GetCell(c, r);
                cell->Visible = true;
                cell->Items().Clear();
            }
        }
        for (int i = 0; i < catalogue.Count(); ++i) {
            const TDrawColumn& column = *catalogue.Items(i);
            const int c = 1 + i;
            AddText(table.GetCell(c, 0), column.Caption)->ItemType = column.Type0;
            for (int line = 0; line < 4; ++line) {
                TOrvaneTableCell* cell = table.GetCell(c, 1 + blankRows + line);
                cell->SetWidth(column.Width);
                AddText(cell, QString())->ItemType = line % 2 == 0 ? column.Type1 : column.Type2;
            }
        }
        // Type 1 lies outside the catalogue's types, which start at 100, so these cells must stay
        // visible under any mask.
        for (int r = 1; r < table.Rows(); ++r)
            AddText(table.GetCell(cols - 2, r), QStringLiteral("bracket"))->ItemType = 1;
    }

    std::vector<int> VisibleCellsOfRow(int r) const {
        std::vector<int> visible;
        for (int c = 0; c < table.RowAt(r)->Cols(); ++c)
            if (table.GetCell(c, r)->Visible)
                visible.push_back(c);
        return visible;
    }

    TDraw FDraw{nullptr};
    TCustomOrvaneTable table;
    // Declared last because it points at the table and the draw. The draw is fetched through the
    // lambda, so a later SetDrawType is seen without rebuilding the catalogue.
    TDrawColumns catalogue{&table, [this] { return &FDraw; }};
};

TEST_F(DrawColumnsInView, ClubAndCountryTakeUpSpaceAndTheRestNone) {
    const int before = table.RowAt(1)->Width();  // every column visible
    catalogue.SetVisibleColumns(64 + 256);
    // Club is catalogue column 8 (table column 9), Country 11 (table column 12).
    for (int r = 0; r < table.Rows(); ++r)
        EXPECT_EQ(VisibleCellsOfRow(r), (std::vector<int>{0, 9, 12, 15, 16})) << r;
    EXPECT_EQ(table.GetCell(9, 1)->Width(), 120);
    EXPECT_EQ(table.GetCell(12, 2)->Width(), 30);
    // Hidden cells count as width 0. The row shrinks from 808 by 568 to 240: Club 120, Country 30
    // and three cells at the default 30.
    EXPECT_EQ(table.RowAt(1)->Width(), before - 70 - 20 - 70 - 28 - 40 - 30 - 40 - 30 - 80 - 30 - 30 - 100);

    catalogue.SetVisibleColumns(0);
    for (int r = 0; r < table.Rows(); ++r)
        EXPECT_EQ(VisibleCellsOfRow(r), (std::vector<int>{0, 15, 16})) << r;
    EXPECT_EQ(table.RowAt(1)->Width(), 3 * 30);  // as if there were no information columns

    catalogue.SetVisibleColumns(1024 | 2048);
    EXPECT_EQ(VisibleCellsOfRow(3), (std::vector<int>{0, 15, 16}));
    // All bits are set in -1, so all 14 columns return beside the number and the two bracket
    // cells.
    catalogue.SetVisibleColumns(-1);
    EXPECT_EQ(VisibleCellsOfRow(3).size(), 17u);
}

TEST_F(DrawColumnsInView, ProgressiveKnockoutFindsTheColumnsThroughRowTwo) {
    Layout(1);  // row 1 is blank: the column cells begin in row 2
    catalogue.SetVisibleColumns(64);
    EXPECT_EQ(VisibleCellsOfRow(2).size(), 17u);  // not found through row 1: nothing changes

    // With type 15 the lookup starts in row 2, and the same mask now takes effect, in the heading
    // row too.
    FDraw.SetDrawType(15);
    catalogue.SetVisibleColumns(64);
    EXPECT_EQ(VisibleCellsOfRow(2), (std::vector<int>{0, 9, 15, 16}));
    EXPECT_EQ(VisibleCellsOfRow(0), (std::vector<int>{0, 9, 15, 16}));
    EXPECT_EQ(VisibleCellsOfRow(1).size(), 17u);  // the blank row has no column cells
}

TEST_F(DrawColumnsInView, AViewWithRowsNeedsItsDraw) {
    // The fixture's table has rows, so the draw is needed and a null one throws.
    TDrawColumns orphan(&table, [] { return static_cast<const TDraw*>(nullptr); });
    orphan.Init(0);
    EXPECT_THROW(orphan.SetVisibleColumns(64), std::logic_error);

    TCustomOrvaneTable empty;  // no rows: only the flags change, no draw is asked for
    TDrawColumns flagsOnly(&empty);
    flagsOnly.Init(0);
    flagsOnly.SetVisibleColumns(64);
    EXPECT_TRUE(flagsOnly.FindID(64)->Visible);
}

}  // namespace
}  // namespace orvane
