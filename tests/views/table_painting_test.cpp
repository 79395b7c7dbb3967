/*
 * Paints tables into images and checks single pixels, areas and font sizes. Screen gives the
 * window's view through PaintOffScreen, while Printed records the table with PaintToMetaFile and
 * plays the picture onto white paper, so a test can hold one against the other. Cells mostly
 * measure 30 by 20 pixels, which lets a coordinate be traced to its cell by simple multiplication.
 * Text is judged by its dark pixels, its bounding box or the font left in the painter, not by
 * exact glyph shapes. Tests often keep a pointer to a cell item, change it and paint the same
 * table again. The demo bracket is also saved as image files and as a PDF.
 */
#include "views/table/orvane_table.h"

#include "table_fixture.h"
#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

namespace orvane {
namespace {

using testing::AddText;
using testing::BuildGrid;
using testing::BuildRows;
using testing::ShowIn;
using testing::TFakeHost;

// What the window shows for a table: its off-screen picture at the window's size.
QImage Screen(TCustomOrvaneTable& table, int width, int height) {
    // The new size stays with the table after the call and applies to later paintings as well. A
    // width of 0 yields a null image.
    table.SetBounds(width, height);
    return table.PaintOffScreen();
}

// The table as printed: its picture played onto white paper.
QImage Printed(TCustomOrvaneTable& table) {
    const std::unique_ptr<QPicture> picture = table.PaintToMetaFile();
    // At least one pixel each way, because a QImage with a zero side is null and cannot be painted
    // on. The fill below is needed since a new QImage holds undefined pixels.
    QImage paper(std::max(1, table.TotalColWidth()), std::max(1, table.TotalRowHeight()), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawPicture(0, 0, *picture);
    return paper;
}

// The match is exact, so the blended pixels at the edges of smoothed text do not count; coloured
// text needs strokes thick enough for a fully covered pixel. QRect's right() and bottom() are the
// last pixels inside, hence the inclusive loops. The area has to lie within the image.
bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Dark is judged by qGray, which weighs red, green and blue as 11, 16 and 5 parts of 32. Strong
// colours therefore count as well: pure blue gives 39 and pure red 87, both below 128, while
// silver and yellow stay above it. Choose areas without such fills when only text is to be
// counted.
int CountDark(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

// The box of a table's dark pixels.
QRect DarkBox(const QImage& image) {
    // A null rectangle united with another gives the other one, so the first dark pixel starts the
    // box. Without dark pixels the result stays empty, and callers should check that first.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Selects by row alone, so every cell in the current row counts as selected whatever its column.
// The base class, tested beside it, marks just the one cell.
class TLineTable : public TCustomOrvaneTable {
public:
    bool IsCellSelected(const TOrvaneTableCell* cell) const override { return cell->Row() == Row(); }
};

TEST(TablePainting, SelectedCellsAreFilledWithTheSelectionColour) {
    TLineTable lines;
    BuildGrid(lines, 4, 4);
    for (int c = 0; c < 4; ++c)
        lines.GetCell(c, 3)->Color = QColor(255, 255, 0);
    // Row 2 covers y 40 to 59, so y 50 probes the selection, 30 the row above and 70 the coloured
    // row below. The middle of column c is at x = 30 * c + 15.
    lines.SelectCell(2, 2);
    const QImage image = Screen(lines, 130, 90);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(image.pixelColor(30 * c + 15, 50), DefaultSelectionColor) << c;  // the whole line
        EXPECT_EQ(image.pixelColor(30 * c + 15, 70), QColor(255, 255, 0)) << c;
        EXPECT_EQ(image.pixelColor(30 * c + 15, 30), clWindow) << c;
    }
    // The grid is 4 * 30 = 120 pixels wide, which leaves x 120 to 129 of the image outside it.
    EXPECT_EQ(image.pixelColor(125, 50), clWindow);  // beside the table

    TCustomOrvaneTable one;
    BuildGrid(one, 4, 4);
    one.SelectCell(2, 2);
    one.SetSelectionColor(QColor(0, 0, 200));
    const QImage single = Screen(one, 130, 90);
    // Column 2 covers x 60 to 89. The point at x 45 lies in column 1 of the same row and must keep
    // the window colour.
    EXPECT_EQ(single.pixelColor(75, 50), QColor(0, 0, 200));
    EXPECT_EQ(single.pixelColor(45, 50), clWindow);
    // Printing shows no selection.
    EXPECT_EQ(Printed(one).pixelColor(75, 50), QColor(Qt::white));
}

TEST(TablePainting, ProgressDarkensTheUpperPartOfACell) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30, 30}});
    // Half of a 20-pixel row is 10 pixels, so y 0 to 9 are darkened and y 10 is the first
    // untouched one. The cell with 25 changes over between y 4 and 5.
    table.GetCell(0, 0)->Progress = 50;
    table.GetCell(1, 0)->Progress = 0;
    table.GetCell(2, 0)->Progress = 25;  // 5 pixels of 20
    const QImage image = Screen(table, 100, 30);
    const QColor dark = image.pixelColor(15, 2);
    // Black at 66 of 255 over white leaves 255 - 66 = 189; the bounds of 180 and 200 leave room
    // for rounding in the blend.
    EXPECT_LT(dark.red(), 200);
    EXPECT_GT(dark.red(), 180);  // white under 66 of 255 of black
    EXPECT_EQ(image.pixelColor(15, 9), dark);
    EXPECT_EQ(image.pixelColor(15, 10), clWindow);
    EXPECT_EQ(image.pixelColor(45, 2), clWindow);
    EXPECT_EQ(image.pixelColor(75, 4), dark);
    EXPECT_EQ(image.pixelColor(75, 5), clWindow);
}

TEST(TablePainting, PrintingCrossesReplacedCellsAndPrintsNoColoursUnlessAsked) {
    TCustomOrvaneTable table;
    BuildRows(table, {{40, 40, 40}});
    table.RowAt(0)->Height = 40;
    TOrvaneTableCell* crossed = table.GetCell(0, 0);
    crossed->Color = QColor(0, 200, 0);
    crossed->ReplaceColorWhenPrinting = true;
    TOrvaneTableCell* coloured = table.GetCell(1, 0);
    coloured->Color = QColor(0, 0, 255);
    coloured->Indicator = true;
    TOrvaneTableCellItem* red = AddText(coloured, QStringLiteral("WWWW"));
    red->FontColor = QColor(255, 0, 0);
    // Large bold letters give strokes with fully covered pixels, which the exact colour match in
    // HasColour needs.
    red->FontSize = 14;
    red->FontBold = true;
    TOrvaneTableCell* framed = table.GetCell(2, 0);
    framed->FrameTop = framed->FrameLeft = true;

    const QImage screen = Screen(table, 130, 50);
    EXPECT_EQ(screen.pixelColor(20, 30), QColor(0, 200, 0));
    EXPECT_EQ(screen.pixelColor(60, 35), QColor(0, 0, 255));
    // The area ends at x 73, short of the indicator in the cell's upper right corner, so red found
    // here can come only from the text.
    EXPECT_TRUE(HasColour(screen, QRect(40, 0, 34, 30), QColor(255, 0, 0)));  // the text
    EXPECT_EQ(screen.pixelColor(77, 1), clRed);                                // the indicator
    EXPECT_EQ(screen.pixelColor(90, 0), clSilver);                             // frames
    EXPECT_EQ(screen.pixelColor(80, 20), clSilver);

    // From here the same table is printed twice, first without and then with colours; the screen
    // image taken above stays as the reference.
    table.PrintColor = false;
    QImage paper = Printed(table);

    EXPECT_EQ(paper.pixelColor(20, 20), QColor(Qt::black));  // the cross through the middle
    EXPECT_EQ(paper.pixelColor(10, 10), QColor(Qt::black));
    // The rising diagonal of a 40-pixel square passes x 30 near y 10. Three rows are searched
    // because the exact pixel depends on how the line is rasterised.
    EXPECT_TRUE(HasColour(paper, QRect(30, 9, 1, 3), QColor(Qt::black)));  // the other diagonal
    // At x 20 both diagonals cross at y 20, so y 30 lies off the cross and shows the bare
    // background of the cell.
    EXPECT_EQ(paper.pixelColor(20, 30), QColor(Qt::white));  // no colour
    EXPECT_EQ(paper.pixelColor(60, 35), QColor(Qt::white));
    // This time the area is the full cell, so it covers the text and the indicator together. The
    // dark count after it proves that the text was still printed.
    EXPECT_FALSE(HasColour(paper, QRect(40, 0, 40, 40), QColor(255, 0, 0)));  // black text, no indicator
    EXPECT_GT(CountDark(paper, QRect(40, 0, 40, 30)), 10);
    // Frames in black, each moved back by one pixel along itself: the left line covers the cell's rows
    // exactly, the top line starts one pixel left of the cell.
    EXPECT_EQ(paper.pixelColor(90, 0), QColor(Qt::black));
    EXPECT_EQ(paper.pixelColor(80, 19), QColor(Qt::black));
    EXPECT_EQ(paper.pixelColor(80, 39), QColor(Qt::black));
    EXPECT_EQ(paper.pixelColor(79, 0), QColor(Qt::black));
    // The printed top line runs from x 79 to 118 where the screen's runs from 80 to 119, so its
    // last pixel is missing here and an extra one appears at 79, inside the neighbour.
    EXPECT_EQ(paper.pixelColor(119, 0), QColor(Qt::white));
    EXPECT_EQ(screen.pixelColor(119, 0), clSilver);
    EXPECT_EQ(screen.pixelColor(80, 0), clSilver);
    EXPECT_EQ(screen.pixelColor(79, 0), QColor(0, 0, 255));

    table.PrintColor = true;
    paper = Printed(table);
    // A cell with ReplaceColorWhenPrinting loses its background in both modes, whereas the blue
    // cell beside it gets its colour back once PrintColor is set.
    EXPECT_EQ(paper.pixelColor(20, 30), QColor(Qt::white));  // the cross, even with colours
    EXPECT_EQ(paper.pixelColor(60, 35), QColor(0, 0, 255));
    EXPECT_TRUE(HasColour(paper, QRect(40, 0, 34, 30), QColor(255, 0, 0)));
    EXPECT_FALSE(HasColour(paper, QRect(74, 0, 6, 6), clRed));
}

TEST(TablePainting, InvisibleAndEmptyCellsAreNotPaintedAtAll) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30, 0, 30}});
    TOrvaneTableCell* hidden = table.GetCell(1, 0);
    TOrvaneTableCell* empty = table.GetCell(2, 0);
    for (TOrvaneTableCell* cell : {hidden, empty}) {
        // The cell of width 0 stays visible, so its width alone must keep it from being painted;
        // the other has a width of 30 and depends on the flag.
        cell->Visible = cell != hidden;
        cell->Color = QColor(255, 0, 255);
        cell->FrameTop = cell->FrameBottom = cell->FrameLeft = cell->FrameRight = true;
        cell->HeaderStatus = hsVisible;
        cell->HeaderColor = QColor(255, 0, 255);
        AddText(cell, QStringLiteral("XXXXXXXX"));
    }
    table.GetCell(3, 0)->Color = QColor(200, 255, 200);
    const QImage image = Screen(table, 100, 30);
    EXPECT_FALSE(HasColour(image, image.rect(), QColor(255, 0, 255)));
    EXPECT_FALSE(HasColour(image, image.rect(), clSilver));
    // A hidden cell takes up no width. With 30 pixels before it and 0 for the two cells between,
    // the last cell covers x 30 to 59.
    EXPECT_EQ(image.pixelColor(45, 10), QColor(200, 255, 200));  // the next cell moved into its place
    EXPECT_EQ(CountDark(image, image.rect()), 0);
    const QImage paper = Printed(table);
    EXPECT_EQ(CountDark(paper, paper.rect()), 0);
}

TEST(TablePainting, FrameStylesAndTheHeaderBand) {
    TCustomOrvaneTable table;
    BuildRows(table, {{60, 60, 60}});
    table.RowAt(0)->Height = 30;
    TOrvaneTableCell* dotted = table.GetCell(0, 0);
    dotted->FrameBottom = true;
    dotted->BottomPenStyle = psUserStyle;
    TOrvaneTableCell* clear = table.GetCell(1, 0);
    clear->FrameBottom = true;
    // The frame flag is on, but the clear pen must still leave the bottom line unpainted.
    clear->BottomPenStyle = psClear;
    clear->HeaderStatus = hsProgress;
    TOrvaneTableCell* band = table.GetCell(2, 0);
    band->HeaderStatus = hsVisible;
    band->HeaderColor = QColor(0, 128, 0);
    const QImage image = Screen(table, 200, 40);

    // A row of dots: silver pixels along the bottom line with gaps between them.
    int dots = 0, gaps = 0;
    // The row is 30 high, so its bottom line is at y 29. The loop looks at 56 pixels, leaving out
    // the cell's ends; a solid line would give no gaps and a missing one no dots. The limits are
    // loose so that the exact spacing of the dots does not matter.
    for (int x = 2; x < 58; ++x)
        (image.pixelColor(x, 29) == clWindow ? gaps : dots) += 1;
    EXPECT_GT(dots, 8);
    EXPECT_GT(gaps, 20);
    EXPECT_FALSE(HasColour(image, QRect(60, 29, 60, 1), clSilver));
    EXPECT_FALSE(HasColour(image, QRect(60, 0, 60, 5), QColor(0, 128, 0)));  // hsProgress: no band

    // The band: from the second to the fourth pixel row, one pixel short on the right.
    for (int y : {1, 2, 3})
        EXPECT_EQ(image.pixelColor(150, y), QColor(0, 128, 0)) << y;
    EXPECT_EQ(image.pixelColor(150, 0), clWindow);
    EXPECT_EQ(image.pixelColor(150, 4), clWindow);
    // The cell covers x 120 to 179. The band begins at its first pixel and ends at 178.
    EXPECT_EQ(image.pixelColor(120, 2), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(178, 2), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(179, 2), clWindow);
}

// The font the painter is left with is the one the last item was drawn with.
int FontSizeAfterPainting(TCustomOrvaneTable& table) {
    QImage image(table.TotalColWidth() + 10, table.TotalRowHeight() + 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The painter starts with the table's font, so a table without items would report that font's
    // size. The helper suits tables whose last painted item is the one under test.
    painter.setFont(table.Font());
    table.PaintCells(painter, 0, 0, image.width(), image.height());
    return painter.font().pointSize();
}

TEST(TablePainting, ShrinkToFitLowersTheFontButNeverBelowFourPoints) {
    struct Case {
        const char* Name;
        int Width, Height;
        bool MultiLine;
        const char* Text;
        int Size;  // 0: somewhere between 5 and 7
    };
    // Cases with a fixed size sit at the ends of the range, 8 when the text fits and 4 at the
    // floor. The one in between depends on the metrics of the installed font, so its 0 selects a
    // range check instead.
    const Case cases[] = {
        {"fits single", 200, 20, false, "Ann", 8},
        {"far too long single", 30, 20, false, "A name far too long for any cell of this width", 4},
        {"somewhat long single", 60, 20, false, "Anna Bergmann", 0},
        {"fits multi", 200, 40, true, "Ann", 8},
        // A cell too small for any font: the loop stops at the floor instead of running on.
        {"tiny multi", 8, 3, true, "Anna Bergmann and Clara Diaz", 4},
        {"narrow multi", 14, 20, true, "A B C D E F G H", 4},
    };
    for (const Case& c : cases) {
        TCustomOrvaneTable table;
        BuildRows(table, {{c.Width}});
        table.RowAt(0)->Height = c.Height;
        // Every case gets a new table with one cell and one item, so the font read back belongs to
        // that item.
        TOrvaneTableCellItem* item = AddText(table.GetCell(0, 0), QString::fromUtf8(c.Text));
        item->ShrinkToFit = true;
        item->MultiLine = c.MultiLine;
        const int size = FontSizeAfterPainting(table);
        if (c.Size)
            EXPECT_EQ(size, c.Size) << c.Name;
        else
            EXPECT_TRUE(size > 4 && size < 8) << c.Name << ": " << size;
    }
    // Without ShrinkToFit the size stays as the item says.
    TCustomOrvaneTable table;
    BuildRows(table, {{30}});
    // The text is as wide as in the shrinking cases and the cell just as narrow, yet size 11 must
    // survive.
    AddText(table.GetCell(0, 0), QStringLiteral("A name far too long"))->FontSize = 11;
    EXPECT_EQ(FontSizeAfterPainting(table), 11);
}

TEST(TablePainting, TextIsPlacedByItsAlignmentsAndItemHalves) {
    struct Case {
        THorizontalAlignment Horizontal;
        TVerticalAlignment Vertical;
        TItemAlignment Part;
        QRect Inside;   // the text's dark pixels lie inside
    };
    // The cell is 200 by 80 and the boxes are generous, as glyph sizes differ between fonts. The
    // half alignments centre the text on a quarter point: haLeftHalf on x 50, hence 25 to 74, and
    // haRightHalf on x 150. An item half moves the vertical reference to the middle: vaTop in the
    // bottom half starts at y 40, and vaBottom in the top half ends there.
    const Case cases[] = {
        {haLeft, vaTop, iaFull, QRect(0, 0, 60, 30)},
        {haRight, vaTop, iaFull, QRect(140, 0, 60, 30)},
        {haCenter, vaCenter, iaFull, QRect(70, 20, 60, 40)},
        {haLeft, vaBottom, iaFull, QRect(0, 55, 60, 25)},
        {haLeftHalf, vaTop, iaFull, QRect(25, 0, 50, 30)},
        {haRightHalf, vaTop, iaFull, QRect(125, 0, 50, 30)},
        {haLeft, vaTop, iaBottomHalf, QRect(0, 40, 60, 30)},
        {haLeft, vaBottom, iaTopHalf, QRect(0, 15, 60, 25)},
    };
    for (const Case& c : cases) {
        TCustomOrvaneTable table;
        BuildRows(table, {{200}});
        table.RowAt(0)->Height = 80;
        TOrvaneTableCellItem* item = AddText(table.GetCell(0, 0), QStringLiteral("Ab"));
        item->HorizontalAlignment = c.Horizontal;
        item->VerticalAlignment = c.Vertical;
        item->ItemAlignment = c.Part;
        const QImage image = Screen(table, 210, 90);
        const QRect box = DarkBox(image);
        // An empty box means that no text was painted at all. The assertion then leaves the whole
        // test, remaining cases included.
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(c.Inside.contains(box)) << c.Horizontal << "/" << c.Vertical << "/" << c.Part << ": "
                                            << box.x() << "," << box.y() << " " << box.width() << "x"
                                            << box.height();
    }
}

TEST(TablePainting, RotatedTextRunsDownwardAndIsNotBold) {
    TCustomOrvaneTable table;
    BuildRows(table, {{40}});
    table.RowAt(0)->Height = 200;
    TOrvaneTableCellItem* item = AddText(table.GetCell(0, 0), QStringLiteral("Semi-finals"));
    item->FontRotation = 2700;
    item->FontBold = true;
    item->FontSize = 12;
    const QImage rotated = Screen(table, 50, 210);
    const QRect box = DarkBox(rotated);
    // Upright text would be wider than high, so a box over three times as high as wide proves the
    // rotation without fixing the glyph sizes.
    EXPECT_GT(box.height(), 3 * box.width());
    EXPECT_GE(box.top(), 2);
    EXPECT_LT(box.right(), 40);

    // The item still belongs to the table, so switching bold off and painting again changes
    // nothing else. Equal dark counts mean that bold had no effect on the rotated text.
    item->FontBold = false;
    const QImage plain = Screen(table, 50, 210);
    EXPECT_EQ(CountDark(plain, plain.rect()), CountDark(rotated, rotated.rect()));
}

TEST(TablePainting, TextBackgroundAndFontColour) {
    TCustomOrvaneTable table;
    BuildRows(table, {{120}});
    TOrvaneTableCellItem* item = AddText(table.GetCell(0, 0), QStringLiteral("Court"));
    item->BackColor = QColor(255, 255, 0);
    item->FontColor = QColor(0, 0, 255);
    const QImage image = Screen(table, 130, 30);
    EXPECT_TRUE(HasColour(image, QRect(0, 0, 60, 20), QColor(255, 255, 0)));
    // Small blue letters blend into the yellow behind them, so an exact match might find nothing.
    // Limits on the three channels accept pixels that are mostly blue.
    bool blue = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const QColor c = image.pixelColor(x, y);
            blue = blue || (c.blue() > 150 && c.red() < 100 && c.green() < 100);
        }
    EXPECT_TRUE(blue);
    EXPECT_EQ(image.pixelColor(110, 10), clWindow);  // only behind the text
}

QImage Solid(int w, int h, const QColor& colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(TablePainting, ImagesAndPictureHalves) {
    // The table and its items are given the addresses of this list and of the picture below, and
    // both are declared before the table so that they outlive it.
    TTableImageList images;
    images.Width = images.Height = 8;
    images.Images = {Solid(8, 8, QColor(255, 0, 0)), Solid(8, 8, QColor(0, 0, 255))};
    const QImage picture = [] {
        // The picture is green in its upper 20 rows and purple in its lower 20, so the colour seen
        // in a cell tells which half was drawn.
        QImage p(20, 40, QImage::Format_ARGB32);
        p.fill(QColor(0, 160, 0));
        QPainter painter(&p);
        painter.fillRect(QRect(0, 20, 20, 20), QColor(160, 0, 160));
        return p;
    }();

    TCustomOrvaneTable table;
    table.SetImages(&images);
    table.SetStateImages(&images);
    BuildRows(table, {{40, 40, 40, 40}});
    // One item carries both an image and a state image, and their places must not depend on each
    // other: the image follows the alignments, the state image goes to the top right.
    TOrvaneTableCellItem* image = table.GetCell(0, 0)->Items().Add();
    image->ImageIndex = 0;
    image->HorizontalImageAlignment = haRight;
    image->VerticalAlignment = vaBottom;
    image->StateIndex = 1;
    TOrvaneTableCellItem* upper = table.GetCell(1, 0)->Items().Add();
    upper->Picture = &picture;
    upper->VerticalAlignment = vaTopHalf;
    TOrvaneTableCellItem* lower = table.GetCell(2, 0)->Items().Add();
    lower->Picture = &picture;
    lower->VerticalAlignment = vaBottomHalf;
    TOrvaneTableCellItem* none = table.GetCell(3, 0)->Items().Add();
    none->Picture = &picture;
    none->VerticalAlignment = vaTop;

    const QImage screen = Screen(table, 170, 30);
    // The image at the right (40 - 8 - 2) and the bottom (20 - 8 - 1); the state image top right.
    EXPECT_EQ(screen.pixelColor(30, 11), QColor(255, 0, 0));
    EXPECT_EQ(screen.pixelColor(37, 18), QColor(255, 0, 0));
    EXPECT_EQ(screen.pixelColor(29, 15), clWindow);
    // The state image sits one pixel from the top and right edges: 40 - 8 - 1 = 31, so it covers x
    // 31 to 38 and y 1 to 8.
    EXPECT_EQ(screen.pixelColor(31, 1), QColor(0, 0, 255));
    EXPECT_EQ(screen.pixelColor(38, 8), QColor(0, 0, 255));
    // The upper half of a picture in one cell, the lower half in the other, none for vaTop.
    EXPECT_EQ(screen.pixelColor(50, 5), QColor(0, 160, 0));
    EXPECT_EQ(screen.pixelColor(90, 15), QColor(160, 0, 160));
    // The last cell starts at x 120. Both picture colours have a gray value below 128, so a count
    // of 0 excludes either half.
    EXPECT_EQ(CountDark(screen, QRect(120, 0, 40, 20)), 0);
    EXPECT_FALSE(HasColour(screen, QRect(120, 0, 40, 20), QColor(0, 160, 0)));

    const QImage paper = Printed(table);
    EXPECT_EQ(paper.pixelColor(50, 5), QColor(0, 160, 0));
    EXPECT_EQ(paper.pixelColor(90, 15), QColor(160, 0, 160));
    EXPECT_EQ(paper.pixelColor(79, 10), QColor(Qt::white));  // one pixel short on the right
    EXPECT_EQ(paper.pixelColor(30, 11), QColor(255, 0, 0));  // images keep their colours
}

TEST(TablePainting, DrawPictureFitKeepsTheAspectRatioAndCentres) {
    const QImage wide = Solid(40, 20, QColor(200, 0, 0));
    const QImage tall = Solid(10, 40, QColor(0, 0, 200));
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // A box of 60 by 60 allows a factor of 1.5 for a picture of 40 by 20. The 30 rows left
        // over are split evenly, which puts it at y 15 to 44.
        TCustomOrvaneTable::DrawPictureFit(painter, wide, 0, 0, 60, 60);    // 60 x 30 at (0, 15)
        // The height decides here: the factor 2.5 gives 25 by 100. Half of the spare 15 columns is
        // 7.5, taken as 7, so the picture covers x 67 to 91.
        TCustomOrvaneTable::DrawPictureFit(painter, tall, 60, 0, 40, 100);  // 25 x 100 at (67, 0)
    }
    EXPECT_EQ(canvas.pixelColor(30, 14), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(30, 15), QColor(200, 0, 0));
    EXPECT_EQ(canvas.pixelColor(59, 44), QColor(200, 0, 0));
    EXPECT_EQ(canvas.pixelColor(30, 45), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(66, 50), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(67, 50), QColor(0, 0, 200));
    EXPECT_EQ(canvas.pixelColor(91, 99), QColor(0, 0, 200));
    EXPECT_EQ(canvas.pixelColor(92, 50), QColor(Qt::white));
}

TEST(TablePainting, ZoomShowsTheWholeTableScaledOnWhite) {
    TCustomOrvaneTable table;
    BuildGrid(table, 3, 4, 100, 100);  // 400 by 300
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            table.GetCell(c, r)->Color = QColor(0, 0, 255);
    // At 50 percent the table of 400 by 300 shrinks to 200 by 150. The window is larger than that,
    // so x 250 and y 170 lie outside the table and must be white.
    table.SetZoom(50);
    const QImage image = Screen(table, 300, 200);
    ASSERT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(image.pixelColor(100, 75), QColor(0, 0, 255));
    // Two pixels inside the scaled corner, where blending at the edge cannot reach.
    EXPECT_EQ(image.pixelColor(198, 148), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(250, 100), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 170), QColor(Qt::white));

    TCustomOrvaneTable empty;
    // An unzoomed table without cells shows the window colour, but a zoomed one is laid on white
    // even when there is nothing to scale.
    EXPECT_EQ(Screen(empty, 50, 50).pixelColor(10, 10), clWindow);
    empty.SetZoom(30);
    EXPECT_EQ(Screen(empty, 50, 50).pixelColor(10, 10), QColor(Qt::white));
    EXPECT_TRUE(Screen(empty, 0, 50).isNull());
}

TEST(TablePainting, FixedRowsAndColumnsLieOnTopOfScrolledCells) {
    TCustomOrvaneTable table;
    TFakeHost host;
    BuildGrid(table, 10, 10);
    table.GetCell(0, 0)->Color = QColor(255, 0, 0);
    table.GetCell(1, 1)->Color = QColor(0, 0, 255);
    table.GetCell(2, 2)->Color = QColor(0, 255, 0);
    ShowIn(table, host, 100, 100);
    // The flag picks the direction: false moves the cells 30 to the left, true moves them 20 up.
    // Cell (2, 2) goes from (60, 40) to (30, 20), and cell (1, 1) from (30, 20) to the origin,
    // where the fixed corner hides it.
    table.SetScrollPosition(false, 30);
    table.SetScrollPosition(true, 20);
    const QImage image = table.PaintOffScreen();
    EXPECT_EQ(image.pixelColor(15, 10), QColor(255, 0, 0));  // the fixed corner
    EXPECT_EQ(image.pixelColor(45, 30), QColor(0, 255, 0));  // cell (2, 2) moved by (30, 20)
    EXPECT_FALSE(HasColour(image, image.rect(), QColor(0, 0, 255)));  // (1, 1) under the fixed parts

    // The printed table starts at its first row and column, whatever the scroll positions.
    const QImage paper = Printed(table);
    EXPECT_EQ(paper.size(), QSize(300, 200));
    // Without this the printed cells would have no background and their places could not be
    // checked. Blue now appears at (45, 30), where the scrolled window showed green.
    table.PrintColor = true;
    const QImage coloured = Printed(table);
    EXPECT_EQ(coloured.pixelColor(45, 30), QColor(0, 0, 255));
    EXPECT_EQ(coloured.pixelColor(75, 50), QColor(0, 255, 0));
    // Printing sets a state on the table that has to be cleared once the picture is done.
    EXPECT_FALSE(table.IsPrinting());
}

TEST(TablePainting, MetafilesHaveTheirSizesAndAreEmptyForAHiddenTable) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 50}, {20}});
    table.RowAt(1)->Height = 35;
    // The widest row sets the width, 30 + 50 = 80, and the row heights add up to 20 + 35 = 55.
    EXPECT_EQ(table.PaintToMetaFile()->boundingRect(), QRect(0, 0, 80, 55));
    EXPECT_EQ(table.PaintHeaderToMetaFile()->boundingRect(), QRect(0, 0, 690, 100));
    const std::unique_ptr<QPicture> footer = table.PaintFooterToMetaFile();
    EXPECT_EQ(footer->boundingRect(), QRect(0, 0, 690, 1));

    // The base header is a frame round the header's box.
    QImage header(690, 100, QImage::Format_RGB32);
    header.fill(Qt::white);
    {
        QPainter painter(&header);
        painter.drawPicture(0, 0, *table.PaintHeaderToMetaFile());
    }
    // The probes take the left, right and bottom edges, the last two at 690 - 1 and 100 - 1; the
    // middle must stay white because the frame is not filled.
    EXPECT_EQ(header.pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(header.pixelColor(689, 50), QColor(Qt::black));
    EXPECT_EQ(header.pixelColor(300, 99), QColor(Qt::black));
    EXPECT_EQ(header.pixelColor(300, 50), QColor(Qt::white));

    // Stretched onto a page of twice the resolution, the table keeps its layout, its text included.
    table.PrintColor = true;
    table.GetCell(0, 1)->Color = QColor(0, 0, 255);
    table.GetCell(0, 0)->FrameRight = true;
    TOrvaneTableCellItem* text = AddText(table.GetCell(1, 0), QStringLiteral("MM"));
    text->FontSize = 14;  // taller than its row: clipped, and what is recorded after it still shows
    const std::unique_ptr<QPicture> picture = table.PaintToMetaFile();
    // Twice the table's 80 by 55. Every probe below is a table coordinate multiplied by 2.
    QImage page(160, 110, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.scale(2, 2);
        painter.drawPicture(0, 0, *picture);
    }
    // Row 1 starts at y 20, so its blue cell covers x 0 to 39 and y 40 to 109 on the page.
    EXPECT_EQ(page.pixelColor(20, 70), QColor(0, 0, 255));  // row 1's cell of 20 by 35
    EXPECT_EQ(page.pixelColor(39, 108), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(42, 70), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(58, 10), QColor(Qt::black));  // the right frame of cell (0, 0) at 29
    EXPECT_GT(CountDark(page, QRect(60, 0, 100, 40)), 30);  // the text
    // The area starts to the right of the blue cell, which CountDark would count as dark, and
    // below row 0, which ends at y 39.
    EXPECT_EQ(CountDark(page, QRect(44, 42, 116, 68)), 0);  // clipped to its row
    table.PrintColor = false;

    table.SetVisible(false);
    // A hidden table still returns a picture object that can be dereferenced; it is the QPicture
    // inside that is null.
    EXPECT_TRUE(table.PaintToMetaFile()->isNull());
    EXPECT_TRUE(table.PaintHeaderToMetaFile()->isNull());
    EXPECT_TRUE(table.PaintFooterToMetaFile()->isNull());
    table.SetVisible(true);
    // The table is visible again and still has its cells, so the width of 0 alone must be what
    // empties the picture.
    table.SetBounds(0, 100);
    EXPECT_TRUE(table.PaintToMetaFile()->isNull());
}

// Text is laid out with the metrics of the device painted on: at twice the resolution a cell of twice
// the size holds the same text at the same point size.
TEST(TablePainting, TextIsMeasuredOnTheDevicePaintedOn) {
    auto sizeOn = [](int dotsPerInch, int scale) {
        TCustomOrvaneTable table;
        BuildRows(table, {{60 * scale}});
        table.RowAt(0)->Height = 20 * scale;
        TOrvaneTableCellItem* item = AddText(table.GetCell(0, 0), QStringLiteral("Anna Bergmann"));
        item->ShrinkToFit = true;
        item->MultiLine = false;
        QImage image(70 * scale, 30 * scale, QImage::Format_ARGB32_Premultiplied);
        // Qt keeps resolution in dots per metre, and an inch is 0.0254 metres: 96 per inch becomes
        // 3780. It has to be set before the painter opens, so that point sizes are turned into
        // pixels with it.
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        table.PaintForPrint(painter);
        return painter.font().pointSize();
    };
    const int screen = sizeOn(96, 1);
    // The size has to be below the default 8; otherwise nothing was shrunk and the comparisons
    // below would prove little.
    EXPECT_LT(screen, 8);
    EXPECT_EQ(sizeOn(192, 2), screen);
    // At 192 dots per inch the letters take twice the pixels while the cell keeps its 60 by 20, so
    // the text must shrink further than on the 96-dot image.
    EXPECT_LT(sizeOn(192, 1), screen);
}

TEST(TablePainting, DemoBracketPictures) {
    TLineTable table;
    testing::BuildDemoBracket(table);
    // Row 3 holds the second entry. TLineTable marks the whole row, and the probe at (100, 70)
    // lies in column 1 to the right of the name.
    table.SelectCell(1, 3);
    const QImage screen = Screen(table, table.TotalColWidth() + 4, table.TotalRowHeight() + 4);
    ASSERT_TRUE(screen.save(testing::PictureDir() + QStringLiteral("demo_bracket.png")));
    EXPECT_EQ(screen.pixelColor(100, 70), DefaultSelectionColor);
    // The table is 24 + 130 + 110 + 110 = 374 pixels wide, about 224 at 60 percent, so all of it
    // fits into 260. The zoom is put back to 100 before printing.
    table.SetZoom(60);
    ASSERT_TRUE(Screen(table, 260, 130).save(testing::PictureDir() + QStringLiteral("demo_bracket_zoom60.png")));
    table.SetZoom(100);
    ASSERT_TRUE(Printed(table).save(testing::PictureDir() + QStringLiteral("demo_bracket_printed.png")));

    // The same routine prints onto a PDF page.
    const QString pdf = testing::PictureDir() + QStringLiteral("demo_bracket.pdf");
    {
        QPdfWriter writer(pdf);
        // The resolution is set before the painter opens on the writer, so one table pixel
        // corresponds to 1/96 inch on the page.
        writer.setResolution(96);
        QPainter painter(&writer);
        painter.translate(40, 40);
        table.PaintForPrint(painter);
    }
    // The file is read only after the block has ended the painter and then the writer, since the
    // PDF is not complete until painting ends.
    EXPECT_TRUE(test_support::FileBytes(pdf).startsWith("%PDF"));
}

}  // namespace
}  // namespace orvane
