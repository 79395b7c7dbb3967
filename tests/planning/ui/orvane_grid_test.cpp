// The cell grid: its geometry and colour helpers as tables, and the window offscreen with real mouse
// and key events: selection, the change event, corner clicks, drag selection and painting.
#include "planning/ui/orvane_grid.h"
#include "planning_ui_fixture.h"
#include "views/ui/orvane_table_widget.h"

#include <QHBoxLayout>
#include <QTest>

namespace orvane {
namespace {

// Every width differs, so a column counted wrongly changes the sum. With one fixed column and the
// scroll at 3, column 5 starts at 100 + 30 + 40 = 170. A column already scrolled away counts
// backwards from the fixed edge: column 1 gives 100 - 10 - 20 = 70, so a caller can't take a
// position to mean that the column is in view.
TEST(GridGeometry, ColumnLeftCountsFixedAndScrolledColumns) {
    const std::vector<int> w = {100, 10, 20, 30, 40, 50};
    const struct {
        int fixed, first, c, left;
    } cases[] = {
        {1, 1, 0, 0},   {1, 1, 1, 100}, {1, 1, 3, 130}, {1, 3, 3, 100}, {1, 3, 5, 170},
        {1, 3, 1, 70},  // left of the first scrolling column: hidden under the fixed one
        {2, 2, 0, 0},   {2, 2, 2, 110}, {2, 4, 2, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnLeft(w, c.fixed, c.first, c.c), c.left) << c.fixed << "/" << c.first << "/" << c.c;
}

// The arguments are the widths, the number of fixed columns, the first scrolling column and the
// window's width. The last visible column may be cut off: column 4 starts at 190 of 200 and still
// counts.
TEST(GridGeometry, VisibleRangeAndBringingAColumnIntoView) {
    const std::vector<int> w = {100, 30, 30, 30, 30, 30};
    EXPECT_EQ(VisibleRange(w, 1, 1, 200).LastFixed, 0);
    EXPECT_EQ(VisibleRange(w, 1, 1, 200).Last, 4);  // 100 + 3 x 30 = 190 is below 200
    EXPECT_EQ(VisibleRange(w, 1, 4, 200).Last, 5);
    EXPECT_EQ(VisibleRange(w, 1, 1, 90).LastFixed, 0);
    EXPECT_EQ(VisibleRange(w, 1, 1, 90).Last, 0) << "no scrolling column: first - 1";
    EXPECT_EQ(BringIntoView(w, 1, 1, 3, 200), 1);
    // Starting at column 3 gives 100 + 3 x 30 = 190, which fits; starting at 2 would need 220. The
    // view moves no further than it must.
    EXPECT_EQ(BringIntoView(w, 1, 1, 5, 200), 3);
    EXPECT_EQ(BringIntoView(w, 1, 4, 2, 200), 2) << "a column left of the first becomes the first";
    // A column wider than the window: the first column advances past it, then comes back to it.
    EXPECT_EQ(BringIntoView({100, 30, 500, 30}, 1, 1, 2, 200), 2);
    // Counted from the right, columns 5, 4 and 3 take 90 of the 100, and column 2 would make it
    // 120. As column 0 is fixed here, the answer 0 can't be mistaken for a scrolling column.
    EXPECT_EQ(FirstHiddenFromRight(w, 1, 100), 2);
    EXPECT_EQ(FirstHiddenFromRight(w, 1, 500), 0) << "all fit";
}

// Each channel moves towards 255 by the given percentage of what it lacks. At 150 percent black
// would reach 382.5, so the result is held at 255.
TEST(GridColours, LightenColorRoundsHalvesToEven) {
    const struct {
        QColor in;
        int percent;
        QColor out;
    } cases[] = {
        {QColor(0, 0, 0), 70, QColor(178, 178, 178)},  // 178.5
        {QColor(0, 0, 0), 150, QColor(255, 255, 255)},
        {QColor(100, 101, 255), 50, QColor(178, 178, 255)},  // 77.5 -> 78, 77
        {QColor(10, 20, 30), 0, QColor(10, 20, 30)},
        {grid::FromBGR(0x0087DB), 100, QColor(255, 255, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LightenColor(c.in, c.percent), c.out) << c.in.name().toStdString() << " " << c.percent;
    // The lowest byte is red: 0xDB is 219, 0x87 is 135 and the top byte gives blue 0.
    EXPECT_EQ(grid::FromBGR(0x0087DB), QColor(219, 135, 0));
}

class GridWindowTest : public ::testing::Test {
protected:
    GridWindowTest() {
        Grid.resize(400, 300);
        Grid.SetColumns(8);
        Grid.SetRows(6);
        Grid.FOnChange = [this] { ++Changes; };
        Grid.FOnMouseDown = [this](Qt::MouseButton, int, int) { ++MouseDowns; };
        Grid.show();
        // Counting starts once the window is shown, so a change raised while showing doesn't reach
        // a test's numbers.
        Changes = 0;
    }
    QPoint Centre(int c, int r) { return Grid.CellRect(c, r).center(); }
    // The mouse events go to the viewport, because the cell rectangles are in its coordinates; the
    // key tests address the grid itself.
    void Click(int c, int r) { QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Centre(c, r)); }

    TCustomOrvaneGrid Grid;
    int Changes = 0;
    int MouseDowns = 0;
};

TEST_F(GridWindowTest, ClicksSelectCellsButNeverTheCorner) {
    Click(0, 0);
    EXPECT_EQ(MouseDowns, 0);
    EXPECT_EQ(Changes, 0);
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, QPoint(390, 290));  // beyond the cells
    EXPECT_EQ(MouseDowns, 0);
    Click(3, 2);
    EXPECT_EQ(Grid.Col(), 3);
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(Changes, 1) << "one change for the column and the row";
    EXPECT_EQ(MouseDowns, 1);
    Click(3, 2);
    EXPECT_EQ(Changes, 1) << "already the current cell";
    // A click can make the fixed column current, which the Left key can't do.
    Click(0, 4);  // a header cell of a row
    EXPECT_EQ(Grid.Col(), 0);
    EXPECT_EQ(Grid.Row(), 4);
}

TEST_F(GridWindowTest, KeysMoveTheCurrentCellWithinItsBounds) {
    Grid.SetCol(7);
    // Clears what writing the column may have raised, so that the count below belongs to the key
    // alone.
    Changes = 0;
    QTest::keyClick(&Grid, Qt::Key_Right);
    EXPECT_EQ(Grid.Col(), 7) << "the last column stays";
    // Unlike a second click on the current cell, a key stopped at the edge still raises the event.
    // A handler can't assume that the cell has moved.
    EXPECT_EQ(Changes, 1) << "and still changes";
    QTest::keyClick(&Grid, Qt::Key_Left);
    EXPECT_EQ(Grid.Col(), 6);
    QTest::keyClick(&Grid, Qt::Key_Home);
    EXPECT_EQ(Grid.Col(), 1);
    QTest::keyClick(&Grid, Qt::Key_Left);
    EXPECT_EQ(Grid.Col(), 1) << "not into the fixed column";
    QTest::keyClick(&Grid, Qt::Key_Down);
    EXPECT_EQ(Grid.Row(), 2);
    QTest::keyClick(&Grid, Qt::Key_Up);
    // The first Up goes from row 2 to row 1, the second is stopped there: row 0 is the header.
    QTest::keyClick(&Grid, Qt::Key_Up);
    EXPECT_EQ(Grid.Row(), 1);
    Changes = 0;
    QTest::keyClick(&Grid, Qt::Key_PageDown);
    EXPECT_EQ(Changes, 0);
    // Rows and columns written by code have different bounds: row 0 becomes 1, while column 0 is
    // accepted. A row past the end becomes the last, here 5 of six rows.
    Grid.SetRow(0);
    EXPECT_EQ(Grid.Row(), 1);
    Grid.SetCol(0);
    EXPECT_EQ(Grid.Col(), 0);
    Grid.SetRow(99);
    EXPECT_EQ(Grid.Row(), 5);
}

TEST_F(GridWindowTest, WritingColumnsEmptiesEveryCell) {
    Grid.Cells(2, 2)->Add()->Text = QStringLiteral("x");
    Grid.Cells(2, 2)->Color = grid::clFuchsia;
    // Cell (2, 2) exists both before and after the change and is emptied all the same, so a grid
    // must get its columns before its contents.
    Grid.SetColumns(9);
    EXPECT_EQ(Grid.Cells(2, 2)->ItemCount(), 0);
    EXPECT_EQ(Grid.Cells(2, 2)->Color, clWindow);
    EXPECT_EQ(Grid.Cells(8, 5)->Col(), 8);
    EXPECT_EQ(Grid.Cells(8, 5)->Row(), 5);
    EXPECT_EQ(Grid.Cells(9, 0), nullptr);
    EXPECT_EQ(Grid.ColWidth(8), Grid.DefaultColWidth());
    Grid.SetColWidth(20, 99);  // beyond the columns: ignored
    EXPECT_EQ(Grid.ColWidth(20), Grid.DefaultColWidth());
}

TEST_F(GridWindowTest, DraggingSelectsARectangleThatIsShaded) {
    Grid.SetMultiSelect(true);
    Grid.SetDrawSelection(true);
    QTest::mousePress(Grid.viewport(), Qt::LeftButton, {}, Centre(2, 3));
    // A move changes no button, so the first button argument is none; the second says that the
    // left one is held, which makes this a drag.
    QMouseEvent move(QEvent::MouseMove, Centre(5, 1), Grid.viewport()->mapToGlobal(Centre(5, 1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid.viewport(), &move);
    QTest::mouseRelease(Grid.viewport(), Qt::LeftButton, {}, Centre(5, 1));
    // The rectangle keeps the pressed cell first and the last cell second, unsorted: the drag went
    // upwards, so its first row, 3, is greater than its second, 1.
    EXPECT_EQ(Grid.Selection, (TGridRect{2, 3, 5, 1}));
    QImage picture(Grid.viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    Grid.PaintTo(painter);
    painter.end();
    SavePicture(picture, QStringLiteral("grid_selection.png"));
    // Inside the rectangle every other pixel is black; outside nothing is.
    const QRect inside = Grid.CellRect(4, 2);
    // Eight neighbouring pixels of an alternating pattern hold four black ones, whichever colour
    // comes first.
    int black = 0;
    for (int x = inside.left() + 2; x < inside.left() + 10; ++x)
        black += picture.pixelColor(x, inside.top() + 5) == QColor(0, 0, 0);
    EXPECT_EQ(black, 4);
    const QRect outside = Grid.CellRect(6, 4);
    EXPECT_NE(picture.pixelColor(outside.center()), QColor(0, 0, 0));
}

// A grid whose cells carry markers, frames and items, painted onto a picture.
class MarkedGrid : public TCustomOrvaneGrid {
public:
    // The test never calls this: the grid asks for each cell's look itself, and the pixels checked
    // below depend on it.
    void UpdateCellInformation(TOrvaneGridCell* cell) override {
        cell->FrameRight = cell->FrameBottom = true;
        if (cell->Col() == 2 && cell->Row() == 2) {
            cell->Indicator = cell->Indicator2 = cell->Indicator3 = true;
            cell->Color = grid::FromBGR(0xA0FFA0);
        }
        if (cell->Col() == 3 && cell->Row() == 2) {
            cell->ShowBottomRightColor = true;
            cell->BottomRightColor = grid::FromBGR(0x8080FF);
        }
    }
};

TEST(GridPainting, MarkersFramesAndTheCurrentCell) {
    MarkedGrid g;
    g.resize(300, 200);
    g.SetColumns(6);
    g.SetRows(5);
    // The current cell is kept away from the marked ones, as its highlight would change the
    // colours read there.
    g.SetCol(1);
    g.SetRow(1);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) {
            // Items are added after the columns and rows are set, since writing the columns would
            // empty the cells. The text is column then row, so column 3 of row 2 reads "32".
            TOrvaneGridCellItem* item = g.Cells(c, r)->Add();
            item->Text = QStringLiteral("%1%2").arg(c).arg(r);
            item->HorizontalAlignment = haCenter;
            item->VerticalAlignment = vaCenter;
        }
    g.show();
    QImage picture(g.viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    g.PaintTo(painter);
    painter.end();
    SavePicture(picture, QStringLiteral("grid_markers.png"));
    const QRect marked = g.CellRect(2, 2);
    // The markers sit in three corners of one cell, each in its own colour. The points read lie a
    // pixel or two inside, clear of the frame.
    EXPECT_EQ(picture.pixelColor(marked.right() - 2, marked.top() + 1), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(marked.left() + 1, marked.top() + 1), QColor(219, 135, 0));
    EXPECT_EQ(picture.pixelColor(marked.right() - 2, marked.bottom() - 2), QColor(255, 0, 255));
    // QRect's right and bottom are the last pixels inside it, so the frame is drawn within the
    // cell's own rectangle.
    EXPECT_EQ(picture.pixelColor(marked.right(), marked.center().y()), QColor(0xE0, 0xE0, 0xE0)) << "right frame";
    EXPECT_EQ(picture.pixelColor(marked.center().x(), marked.bottom()), QColor(0xE0, 0xE0, 0xE0)) << "bottom frame";
    const QRect half = g.CellRect(3, 2);
    EXPECT_EQ(picture.pixelColor(half.right() - 2, half.bottom() - 2), QColor(255, 128, 128));
    // The second colour fills only the bottom right part; the opposite corner keeps the window
    // colour.
    EXPECT_EQ(picture.pixelColor(half.left() + 2, half.top() + 2), clWindow);
    EXPECT_EQ(picture.pixelColor(g.CellRect(1, 1).topLeft() + QPoint(1, 1)), LightenColor(grid::clHighlight, 70));
}

// The grid and the views' cell table in one window: both libraries live in one program.
TEST(GridBesideTable, BothWindowsShowInOneProgram) {
    // The window is the parent of the layout and both widgets and deletes them when it goes out of
    // scope.
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* table = new TOrvaneTableWidget(std::make_unique<TCustomOrvaneTable>(), &window);
    auto* g = new TCustomOrvaneGrid(&window);
    g->SetColumns(4);
    g->SetRows(4);
    g->Cells(1, 1)->Add()->Text = QStringLiteral("grid");
    layout->addWidget(table);
    layout->addWidget(g);
    window.resize(400, 200);
    window.show();
    const THorizontalAlignment shared = haRightHalf;  // one enumeration for both
    // Pins the enumerator's number, so reordering the shared enumeration fails here.
    EXPECT_EQ(shared, static_cast<THorizontalAlignment>(4));
    SavePicture(window.grab().toImage(), QStringLiteral("grid_beside_table.png"));
}

}  // namespace
}  // namespace orvane
