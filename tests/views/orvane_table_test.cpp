#include "views/table/orvane_table.h"

#include "table_fixture.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::BuildGrid;
using testing::BuildRows;
using testing::ShowIn;
using testing::TFakeHost;

struct TCellPos {
    int Col, Row;
    bool operator==(const TCellPos&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TCellPos& p) { return os << "(" << p.Col << ", " << p.Row << ")"; }

std::optional<TCellPos> PosAt(const TCustomOrvaneTable& table, int x, int y) {
    const TOrvaneTableCell* cell = table.ItemAt(x, y);
    if (!cell)
        return std::nullopt;
    return TCellPos{cell->Col(), cell->Row()};
}

TEST(OrvaneTable, EmptyTableHasNoCellsAndNoSize) {
    TCustomOrvaneTable table;
    EXPECT_EQ(table.Rows(), 0);
    EXPECT_EQ(table.TotalColWidth(), 0);
    EXPECT_EQ(table.TotalRowHeight(), 0);
    EXPECT_EQ(table.ItemAt(0, 0), nullptr);
    EXPECT_EQ(table.ItemAt(50, 50), nullptr);
    EXPECT_EQ(table.GetCell(0, 0), nullptr);
    EXPECT_EQ(table.Col(), 1);
    EXPECT_EQ(table.Row(), 1);
}

TEST(OrvaneTable, NewRowsCellsAndItemsHaveTheirDefaults) {
    TCustomOrvaneTable table;
    table.SetRows(1);
    TOrvaneTableRow* row = table.RowAt(0);
    EXPECT_EQ(row->Height, 20);
    row->SetCols(1);
    const TOrvaneTableCell* cell = row->Cell(0);
    EXPECT_EQ(cell->Width(), 30);
    EXPECT_EQ(cell->Color, clWindow);
    EXPECT_TRUE(cell->Visible);
    EXPECT_EQ(cell->BottomPenStyle, psSolid);
    const TOrvaneTableCellItem* item = row->Cell(0)->Items().Add();
    EXPECT_EQ(item->ImageIndex, -1);
    EXPECT_EQ(item->StateIndex, -1);
    EXPECT_EQ(item->FontSize, 8);
    EXPECT_TRUE(item->MultiLine);
    EXPECT_FALSE(item->BackColor.isValid());
    EXPECT_EQ(item->HorizontalImageAlignment, haCenter);
    EXPECT_EQ(table.FixedCols(), 1);
    EXPECT_EQ(table.FixedRows(), 1);
    EXPECT_EQ(table.SelectionColor(), QColor(0xB7, 0xD3, 0xEF));
    EXPECT_EQ(table.Width(), 100);
    EXPECT_EQ(table.Height(), 100);
}

TEST(OrvaneTable, CollectionsRaiseTheListErrorOutsideAndKeepIndexesInStep) {
    TCustomOrvaneTable table;
    BuildRows(table, {{10, 20, 30}});
    TOrvaneTableCells& cells = table.RowAt(0)->OrvaneTableCells();
    EXPECT_THROW(cells.Items(3), EListError);
    EXPECT_THROW(cells.Items(-1), EListError);
    EXPECT_THROW(table.OrvaneTableRows().Items(1), EListError);
    EXPECT_THROW(cells.Items(0)->Items().Items(0), EListError);

    cells.Insert(1)->SetWidth(5);
    ASSERT_EQ(cells.Count(), 4);
    EXPECT_EQ(cells.Items(1)->StoredWidth(), 5);
    EXPECT_EQ(cells.Items(3)->StoredWidth(), 30);
    EXPECT_EQ(cells.Items(3)->Col(), 3);
    cells.Delete(0);
    EXPECT_EQ(cells.Items(0)->StoredWidth(), 5);
    EXPECT_EQ(cells.Items(0)->Col(), 0);
    EXPECT_EQ(cells.Items(2)->Row(), 0);

    // Fewer columns drop cells from the end; more append default cells.
    table.RowAt(0)->SetCols(1);
    EXPECT_EQ(table.RowAt(0)->Width(), 5);
    table.RowAt(0)->SetCols(3);
    EXPECT_EQ(table.RowAt(0)->Width(), 65);
}

TEST(OrvaneTable, NegativeRowCountEmptiesTheTable) {
    TCustomOrvaneTable table;
    BuildGrid(table, 4, 3);
    table.SetRows(-5);
    EXPECT_EQ(table.Rows(), 0);
    EXPECT_EQ(table.TotalRowHeight(), 0);
    EXPECT_EQ(table.ItemAt(5, 5), nullptr);
    table.SetRows(2);
    EXPECT_EQ(table.Rows(), 2);
    EXPECT_EQ(table.RowAt(1)->Cols(), 0);  // new rows come without cells
}

TEST(OrvaneTable, RowsKeepTheirOwnWidthsAndTheWidestRowIsTheTableWidth) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30}, {10, 50, 60}, {}});
    table.RowAt(1)->Height = 35;
    EXPECT_EQ(table.TotalColWidth(), 120);
    EXPECT_EQ(table.TotalRowHeight(), 75);
    EXPECT_EQ(table.RowTop(2), 55);
    EXPECT_EQ(table.RowAt(1)->ColLeft(2), 60);
    EXPECT_EQ(table.CellRect(1, 1), QRect(10, 20, 50, 35));
}

TEST(OrvaneTable, InvisibleCellHasWidthZeroEverywhere) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 40, 50, 60}, {30, 40, 50, 60}});
    TOrvaneTableCell* hidden = table.GetCell(1, 0);
    hidden->Visible = false;
    EXPECT_EQ(hidden->Width(), 0);
    EXPECT_EQ(hidden->StoredWidth(), 40);
    EXPECT_EQ(table.RowAt(0)->Width(), 140);
    EXPECT_EQ(table.RowAt(0)->ColLeft(2), 30);  // the following cells move left
    EXPECT_EQ(table.RowAt(0)->ColLeft(3), 80);
    EXPECT_EQ(table.TotalColWidth(), 180);      // the other row is now the widest
    hidden->Visible = true;
    EXPECT_EQ(table.RowAt(0)->ColLeft(3), 120);
}

TEST(OrvaneTable, ItemAtPrefersTheUpperRowAndTheLeftCellOnSharedEdges) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30, 30}, {50}, {30, 30, 30}});
    table.GetCell(1, 2)->Visible = false;  // width 0 at x = 30 of row 2
    table.RowAt(0)->Height = 20;

    struct Case {
        int X, Y;
        std::optional<TCellPos> Expected;
    };
    const Case cases[] = {
        {0, 0, TCellPos{0, 0}},
        {30, 10, TCellPos{0, 0}},    // the border between two cells: the left one
        {31, 10, TCellPos{1, 0}},
        {10, 20, TCellPos{0, 0}},    // the border between two rows: the upper one
        {10, 21, TCellPos{0, 1}},
        {50, 30, TCellPos{0, 1}},
        {70, 30, std::nullopt},      // beside the short row, and no later row reaches down here
        {55, 40, TCellPos{2, 2}},    // row 1 has no cell there: the search goes on in row 2
        {70, 40, std::nullopt},
        {30, 50, TCellPos{0, 2}},    // the hidden cell's left edge is also the left cell's right edge
        {31, 50, TCellPos{2, 2}},
        {60, 60, TCellPos{2, 2}},
        {61, 30, std::nullopt},
        {0, 61, std::nullopt},       // below the table
        {91, 0, std::nullopt},       // right of the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(PosAt(table, c.X, c.Y), c.Expected) << c.X << ", " << c.Y;
}

TEST(OrvaneTable, InvisibleFirstCellIsHitOnlyAtItsLeftEdge) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30}});
    table.GetCell(0, 0)->Visible = false;
    EXPECT_EQ(PosAt(table, 0, 5), (TCellPos{0, 0}));
    EXPECT_EQ(PosAt(table, 1, 5), (TCellPos{1, 0}));
}

TEST(OrvaneTable, ItemAtUnzoomsThePointAndHonoursTheScrollOffsets) {
    TCustomOrvaneTable table;
    TFakeHost host;
    BuildGrid(table, 20, 10);
    ShowIn(table, host, 100, 100);
    table.SetZoom(50);
    EXPECT_EQ(PosAt(table, 16, 11), (TCellPos{1, 1}));  // (32, 22) unzoomed
    EXPECT_EQ(PosAt(table, 15, 10), (TCellPos{0, 0}));  // (30, 20): the edges

    table.SetZoom(100);
    table.SetScrollPosition(false, 40);
    table.SetScrollPosition(true, 20);
    EXPECT_EQ(PosAt(table, 10, 10), (TCellPos{0, 0}));  // the fixed cell and row do not scroll
    EXPECT_EQ(PosAt(table, 35, 10), (TCellPos{2, 0}));  // 35 + 40 in the scrolling part
    EXPECT_EQ(PosAt(table, 10, 25), (TCellPos{0, 2}));
    EXPECT_EQ(table.GetCell(3, 3)->Row(), 3);
    EXPECT_EQ(table.CellRect(3, 3), QRect(50, 40, 30, 20));
}

TEST(OrvaneTable, FixedColumnsStayOneAndFixedRowsAreValidated) {
    TCustomOrvaneTable table;
    BuildGrid(table, 3, 4);
    table.SetFixedCols(0);
    EXPECT_EQ(table.FixedCols(), 1);
    table.SetCol(0);
    EXPECT_EQ(table.Col(), 1);

    table.SetFixedRows(4);  // above the row count
    EXPECT_EQ(table.FixedRows(), 1);
    table.SetFixedRows(-1);
    EXPECT_EQ(table.FixedRows(), 1);
    table.SetFixedRows(3);
    EXPECT_EQ(table.FixedRows(), 3);
    table.SetFixedRows(0);
    EXPECT_EQ(table.FixedRows(), 0);
    table.SetRow(0);
    EXPECT_EQ(table.Row(), 0);
}

TEST(OrvaneTable, CurrentCellIsClampedToTheCurrentRow) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30, 30, 30}, {30, 30}, {30, 30, 30, 30}});
    table.SelectCell(3, 1);
    EXPECT_EQ(table.Col(), 1);  // the column is clamped in the row that is current when it is set
    table.SetRow(2);
    table.SetCol(3);
    EXPECT_EQ(table.Col(), 3);
    table.SetRow(1);
    table.SetCol(9);  // row 1 has cells 0 and 1 only
    EXPECT_EQ(table.Col(), 1);
    table.SetRow(50);
    EXPECT_EQ(table.Row(), 2);
    table.SetRow(-3);
    EXPECT_EQ(table.Row(), 1);
}

TEST(OrvaneTable, SelectCellFiresOnChangeOnceAndUpdateBracketsHoldItBack) {
    TCustomOrvaneTable table;
    BuildGrid(table, 5, 5);
    int changes = 0;
    table.FOnChange = [&](TCustomOrvaneTable* sender) {
        EXPECT_EQ(sender, &table);
        ++changes;
    };
    table.SelectCell(3, 4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(table.Col(), 3);
    EXPECT_EQ(table.Row(), 4);

    changes = 0;
    table.SetCol(2);
    EXPECT_EQ(changes, 1);

    changes = 0;
    table.BeginUpdate();
    table.SelectCell(1, 1);
    table.SetRow(2);
    EXPECT_EQ(changes, 0);
    table.EndUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(table.UpdateCount(), 0);

    changes = 0;
    table.SelectCellIfAllowed(table.GetCell(2, 2));
    EXPECT_EQ(changes, 1);
    table.SelectCellIfAllowed(nullptr);
    EXPECT_EQ(changes, 1);
}

// A table whose row setter fails, as a descendant's may.
class TFailingTable : public TCustomOrvaneTable {
public:
    void SetRow(int) override { throw std::runtime_error("row"); }
};

TEST(OrvaneTable, FailingSetterStillClosesTheUpdateBracket) {
    TFailingTable table;
    BuildGrid(table, 3, 3);
    int changes = 0;
    table.FOnChange = [&](TCustomOrvaneTable*) { ++changes; };
    EXPECT_THROW(table.SelectCellIfAllowed(table.GetCell(2, 2)), std::runtime_error);
    EXPECT_EQ(table.UpdateCount(), 0);
    EXPECT_EQ(changes, 1);  // the closed bracket reports the column that did change
    table.SetCol(1);
    EXPECT_EQ(changes, 2);
}

// A table that refuses its first scrolling column, selects whole lines and moves by two rows.
class TPickyTable : public TCustomOrvaneTable {
public:
    bool CanSelectCell(TOrvaneTableCell* cell) override { return cell->Col() != 1; }
    bool IsCellSelected(const TOrvaneTableCell* cell) const override { return cell->Row() == Row(); }
    void CursorDown() override { SetRow(Row() + 2); }
    QPoint GetEndPos() override { return QPoint(2, 3); }
    int KeysSeen = 0;
    void KeyDown(int key, Qt::KeyboardModifiers modifiers) override {
        if (key == Qt::Key_Return)
            ++KeysSeen;
        TCustomOrvaneTable::KeyDown(key, modifiers);
    }
};

TEST(OrvaneTable, MouseSelectsOnlyAllowedCellsAndReportsOnlyHits) {
    TPickyTable table;
    BuildGrid(table, 5, 4);
    std::vector<TCellPos> downs;
    table.FOnMouseDown = [&](TCustomOrvaneTable* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(button, Qt::LeftButton);
        downs.push_back({x, y});
    };
    EXPECT_TRUE(table.MouseDown(Qt::LeftButton, Qt::NoModifier, 70, 50));  // cell (2, 2)
    EXPECT_EQ(table.Col(), 2);
    EXPECT_EQ(table.Row(), 2);
    EXPECT_TRUE(table.MouseDown(Qt::LeftButton, Qt::NoModifier, 40, 70));  // cell (1, 3): refused
    EXPECT_EQ(table.Col(), 2);
    EXPECT_EQ(table.Row(), 2);
    EXPECT_FALSE(table.MouseDown(Qt::LeftButton, Qt::NoModifier, 500, 70));  // no cell: no event
    EXPECT_EQ(downs, (std::vector<TCellPos>{{70, 50}, {40, 70}}));

    // SelectCellAt does not ask.
    EXPECT_TRUE(table.SelectCellAt(40, 70));
    EXPECT_EQ(table.Col(), 1);
    EXPECT_EQ(table.Row(), 3);
    EXPECT_FALSE(table.SelectCellAt(500, 500));
}

TEST(OrvaneTable, KeysMoveTheCursorThroughTheOverridableMoves) {
    TPickyTable table;
    BuildGrid(table, 8, 4);
    table.SelectCell(2, 2);
    table.KeyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(table.Row(), 4);  // the descendant's move
    table.KeyDown(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(table.Row(), 3);
    table.KeyDown(Qt::Key_Right, Qt::NoModifier);
    table.KeyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(table.Col(), 3);  // the last cell of the row
    for (int i = 0; i < 4; ++i)
        table.KeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(table.Col(), 1);  // not into the fixed column
    for (int i = 0; i < 4; ++i)
        table.KeyDown(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(table.Row(), 1);  // not into the fixed row
    table.KeyDown(Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(table.Col(), 2);
    EXPECT_EQ(table.Row(), 3);
    table.KeyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(table.KeysSeen, 1);

    table.MouseWheel(120);
    EXPECT_EQ(table.Row(), 2);
    table.MouseWheel(-120);
    EXPECT_EQ(table.Row(), 4);
}

TEST(OrvaneTable, HomeAndTheBaseEndPosition) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30, 30, 30, 30, 30}, {30, 30, 30, 30, 30, 30}, {30, 30, 30}, {30, 30, 30, 30, 30, 30}});
    table.SelectCell(2, 3);
    table.KeyDown(Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(table.Col(), 1);
    EXPECT_EQ(table.Row(), 1);
    // The base end position is column (rows - 1) = 3, row 0: clamped to the current row and to the
    // fixed rows.
    table.KeyDown(Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(table.Col(), 3);
    EXPECT_EQ(table.Row(), 1);
    table.SetRow(2);  // three cells
    table.KeyDown(Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(table.Col(), 2);
    EXPECT_EQ(table.Row(), 1);

    table.InitCursor();
    EXPECT_EQ(table.Col(), 1);
    EXPECT_EQ(table.Row(), 1);
    table.ResetRowCol();
    EXPECT_EQ(table.Col(), 0);
    EXPECT_EQ(table.Row(), 0);
}

TEST(OrvaneTable, ZoomKeys) {
    struct Case {
        int StartZoom;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int Zoom;
    };
    const Case cases[] = {
        {100, Qt::Key_3, Qt::NoModifier, 30},
        {40, Qt::Key_9, Qt::NoModifier, 90},
        {40, Qt::Key_1, Qt::NoModifier, 10},
        {40, Qt::Key_0, Qt::NoModifier, 100},
        {40, Qt::Key_3, Qt::KeypadModifier, 40},  // the numeric pad's digits are not zoom keys
        {100, Qt::Key_Plus, Qt::NoModifier, 100},
        {50, Qt::Key_Plus, Qt::KeypadModifier, 60},
        {50, Qt::Key_Equal, Qt::NoModifier, 60},  // the unshifted plus key of the main keyboard
        {10, Qt::Key_Minus, Qt::NoModifier, 10},
        {50, Qt::Key_Minus, Qt::KeypadModifier, 40},
        {50, Qt::Key_Underscore, Qt::ShiftModifier, 40},
        {50, Qt::Key_A, Qt::NoModifier, 50},
    };
    for (const Case& c : cases) {
        TCustomOrvaneTable table;
        table.SetZoom(c.StartZoom);
        table.KeyDown(c.Key, c.Modifiers);
        EXPECT_EQ(table.Zoom(), c.Zoom) << c.StartZoom << " key " << c.Key;
    }
    TCustomOrvaneTable table;
    table.SetZoom(5);
    EXPECT_EQ(table.Zoom(), 10);
    table.SetZoom(250);
    EXPECT_EQ(table.Zoom(), 100);
}

TEST(OrvaneTable, ZoomedAndUnzoomedLengthsRoundHalvesToEven) {
    TCustomOrvaneTable table;
    table.SetZoom(50);
    EXPECT_EQ(table.Zoomed(5), 2);   // 2.5
    EXPECT_EQ(table.Zoomed(7), 4);   // 3.5
    EXPECT_EQ(table.Zoomed(-5), -2);
    table.SetZoom(40);
    EXPECT_EQ(table.Unzoomed(1), 2);  // 2.5
    EXPECT_EQ(table.Unzoomed(3), 8);  // 7.5
    EXPECT_EQ(table.Zoomed(25), 10);
}

// A grid of 10 rows of 20 pixels and 5 cells of 30, in a window of 100 by 100 with bars 10 wide.
class OrvaneTableScrolling : public ::testing::Test {
protected:
    void SetUp() override {
        BuildGrid(table, 10, 5);
        ShowIn(table, host, 100, 100);
    }
    TCustomOrvaneTable table;
    TFakeHost host;
};

TEST_F(OrvaneTableScrolling, RangesLeaveOutTheFixedPartAndTheOtherBar) {
    // Each bar leaves room for the other once that is in use: 100 - 4 - 10 - 30 fixed; the table is
    // 150 wide.
    EXPECT_EQ(table.HorzScrollBar().Page, 56);
    EXPECT_EQ(table.HorzScrollBar().Max, 120);
    // 100 - 4 - 10 - 20 fixed; the table is 200 high.
    EXPECT_EQ(table.VertScrollBar().Page, 66);
    EXPECT_EQ(table.VertScrollBar().Max, 180);
    EXPECT_GT(host.ScrollChanges, 0);

    table.SetZoom(50);
    // Now the vertical bar is in use: 100 - 4 - 10 - 15; zoomed 75 - 15.
    EXPECT_EQ(table.HorzScrollBar().Page, 71);
    EXPECT_EQ(table.HorzScrollBar().Max, 60);
    EXPECT_FALSE(table.HorzScrollBar().InUse());
    EXPECT_EQ(table.VertScrollBar().Page, 86);
    EXPECT_EQ(table.VertScrollBar().Max, 90);

    table.SetBounds(20, 20);  // smaller than the fixed part: empty pages, not negative ones
    EXPECT_EQ(table.HorzScrollBar().Page, 0);
    EXPECT_EQ(table.VertScrollBar().Page, 0);
}

TEST_F(OrvaneTableScrolling, NoRangesWithoutBarsWindowOrWhileHidden) {
    TCustomOrvaneTable hidden;
    TFakeHost hiddenHost;
    BuildGrid(hidden, 10, 5);
    hidden.AttachHost(&hiddenHost, 10);
    hidden.SetBounds(100, 100);
    EXPECT_EQ(hidden.VertScrollBar().Max, 0);
    hidden.SetShowing(true);
    EXPECT_EQ(hidden.VertScrollBar().Max, 180);

    table.SetScrollBars(ssHorizontal);
    EXPECT_EQ(host.StyleChanges, 1);
    EXPECT_EQ(table.VertScrollBar().Max, 0);
    EXPECT_EQ(table.HorzScrollBar().Max, 120);
    table.SetScrollBars(ssHorizontal);
    EXPECT_EQ(host.StyleChanges, 1);
}

TEST_F(OrvaneTableScrolling, ScrollCodesMoveByLinesPagesAndTheThumbAndTheBarClamps) {
    struct Case {
        TScrollCode Code;
        int Start, Track, Position;
    };
    const Case cases[] = {
        {scLineDown, 0, 0, 16}, {scLineUp, 10, 0, 0},       {scPageDown, 20, 0, 86},
        {scPageUp, 100, 0, 34}, {scThumbTrack, 0, 77, 77},  {scThumbPosition, 0, 500, 114},
        {scLineDown, 110, 0, 114},
    };
    for (const Case& c : cases) {
        table.SetScrollPosition(true, c.Start);
        table.Scroll(true, c.Code, c.Track);
        EXPECT_EQ(table.VertScrollBar().Position, c.Position) << c.Code << " from " << c.Start;
    }
    table.Scroll(false, scPageDown);
    EXPECT_EQ(table.HorzScrollBar().Position, 56);
    EXPECT_EQ(table.HorizontalOffset(), 56);
    table.Scroll(false, scPageDown);
    EXPECT_EQ(table.HorzScrollBar().Position, 64);  // 120 - 56
    table.SetZoom(50);
    table.SetScrollPosition(true, 3);
    EXPECT_EQ(table.VerticalOffset(), 6);  // positions are zoomed; offsets are not

    table.PageDown();
    EXPECT_EQ(table.VertScrollBar().Position, 4);  // clamped: 90 - 86
    table.PageUp();
    EXPECT_EQ(table.VertScrollBar().Position, 0);
}

TEST(OrvaneTable, PageKeysDoNothingWithoutAWindow) {
    TCustomOrvaneTable table;
    BuildGrid(table, 30, 3);
    table.PageDown();
    EXPECT_EQ(table.VertScrollBar().Position, 0);
    EXPECT_EQ(table.VerticalOffset(), 0);
}

TEST_F(OrvaneTableScrolling, CurrentCellIsScrolledIntoView) {
    table.SetRow(9);  // bottom 180 below the page of 66
    EXPECT_EQ(table.VertScrollBar().Position, 114);
    table.SetRow(5);  // its top 80 lies above the page: up to it
    EXPECT_EQ(table.VertScrollBar().Position, 80);
    table.SetRow(7);  // rows 80 .. 140 fit the page from 80
    EXPECT_EQ(table.VertScrollBar().Position, 80);

    table.SetCol(4);  // right 120, visible 56
    EXPECT_EQ(table.HorzScrollBar().Position, 64);
    table.SetCol(1);
    EXPECT_EQ(table.HorzScrollBar().Position, 0);
}

TEST_F(OrvaneTableScrolling, BlockOfOneTagIsScrolledIntoView) {
    for (int r = 5; r <= 8; ++r)
        table.GetCell(2, r)->Tag = 3001;
    table.GetCell(3, 6)->Tag = 3001;
    table.SelectCell(2, 6);
    const int before = table.VertScrollBar().Position;
    table.ScrollBlockIntoView();
    // The block's rows 5 to 8 end at 160: the page of 66 first moves to 94 to show the end, then back
    // to the block's top 80, which lay above the fixed row's 20 + 94.
    EXPECT_EQ(before, 54);
    EXPECT_EQ(table.VertScrollBar().Position, 80);
    // Horizontally cells 2 and 3 end at 90 (position 34), and the block's left 30 lies under the fixed
    // column's 30 + 34.
    EXPECT_EQ(table.HorzScrollBar().Position, 30);

    table.GetCell(2, 6)->Tag = 0;  // no tag: nothing moves
    table.SetScrollPosition(true, 0);
    table.ScrollBlockIntoView();
    EXPECT_EQ(table.VertScrollBar().Position, 0);
}

}  // namespace
}  // namespace orvane
