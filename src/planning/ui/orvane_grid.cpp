/*
 * Paints and drives a grid of cells with fixed leading columns and rows, scrolled by whole columns
 * and rows. The free functions at the top do the geometry on plain size vectors and serve columns
 * and rows alike; painting, hit testing and scrolling rest on them. FLeftCol and FTopRow hold the
 * scroll position and are matched to the bars, with FUpdatingBars stopping the echo. Keys, wheel
 * and clicks go through SetCol and SetRow, which scroll the cell into view and report the change.
 * Setting the number of columns or rows creates all cells anew, so contents have to be filled
 * afterwards.
 */
#include "planning/ui/orvane_grid.h"

#include "model/reference/date_display.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace orvane {

// Moves each channel the given part of the way to 255: a channel of 55 at 50 percent becomes 55 +
// 0.5 * 200 = 155. Percentages above 100 count as 100, which gives white.
QColor LightenColor(const QColor& color, int percent) {
    const int p = std::min(percent, 100);
    auto channel = [p](int c) { return c + static_cast<int>(std::nearbyint(p / 100.0 * (255 - c))); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

namespace {

// Indexes outside the vector are skipped and an empty or reversed range gives 0, so callers need
// not clamp.
int Sum(const std::vector<int>& v, int from, int to) {  // from .. to - 1
    int s = 0;
    for (int i = std::max(from, 0); i < std::min(to, static_cast<int>(v.size())); ++i)
        s += v[static_cast<std::size_t>(i)];
    return s;
}

}  // namespace

// The left edge of column c when column first follows the fixed ones. With widths 30, 40, 50, 60,
// one fixed column and first = 2, column 3 starts at 30 + 50 = 80, while column 1, scrolled out,
// gets 30 - 40 = -10.
int ColumnLeft(const std::vector<int>& widths, int fixed, int first, int c) {
    int left = Sum(widths, 0, std::min(c, fixed));
    if (c > first)
        left += Sum(widths, first, c);
    else if (c >= fixed && c < first)
        left -= Sum(widths, c, first);
    return left;
}

// A column counts as visible when its left edge lies inside the usable width, even if the rest is
// cut off. With widths 30, 40, 50, 60, one fixed column, first = 2 and 85 usable, column 3 starts
// at 80 and is still the last visible one.
TVisibleRange VisibleRange(const std::vector<int>& widths, int fixed, int first, int usable) {
    TVisibleRange r;
    // Makes a loop from first to Last run zero times when no scrolling column has room.
    r.Last = first - 1;
    int total = 0;
    for (int i = 0; i < fixed && i < static_cast<int>(widths.size()); ++i) {
        if (total < usable)
            r.LastFixed = i;
        total += widths[static_cast<std::size_t>(i)];
    }
    for (int i = first; i < static_cast<int>(widths.size()); ++i) {
        if (total < usable)
            r.Last = i;
        total += widths[static_cast<std::size_t>(i)];
    }
    return r;
}

// Gives the new first column, moved no further than needed for c to show whole. With widths 30,
// 40, 50, 60, one fixed column, first = 1, c = 3 and 120 usable, the right edge of c goes 180,
// 140, 90, so the result is 3. A c outside the vector leaves first unchanged.
int BringIntoView(const std::vector<int>& widths, int fixed, int first, int c, int usable) {
    if (c < 0 || c >= static_cast<int>(widths.size()))
        return first;
    const int count = static_cast<int>(widths.size());
    while (first < count && ColumnLeft(widths, fixed, first, c) + widths[static_cast<std::size_t>(c)] > usable)
        ++first;
    // Scrolls back to a column left of the view. It also catches a column too wide for the space:
    // the loop above steps past it, and this makes it the first one.
    if (c < first && c >= fixed)
        first = c;
    return first;
}

// Adds up widths from the right and gives the first column that no longer fits; the columns after
// it make up the last page. When all scrolling columns fit it gives fixed - 1, so the caller's
// subtraction counts every one of them.
int FirstHiddenFromRight(const std::vector<int>& widths, int fixed, int available) {
    int sum = 0;
    for (int k = static_cast<int>(widths.size()) - 1; k >= fixed; --k) {
        if (sum + widths[static_cast<std::size_t>(k)] > available)
            return k;
        sum += widths[static_cast<std::size_t>(k)];
    }
    return fixed - 1;
}

// --- TCustomOrvaneGrid

TCustomOrvaneGrid::TCustomOrvaneGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    FSelectionColor = LightenColor(grid::clHighlight, 70);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // Qt no longer clears the viewport before a paint, so PaintTo has to fill the whole background
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 100);
    // The sizes have to be in place before SetScrollBars, which works out the bar ranges from
    // them.
    FColWidths.assign(static_cast<std::size_t>(FColumns), FDefaultColWidth);
    FRowHeights.assign(static_cast<std::size_t>(FRows), FDefaultRowHeight);
    RebuildCells();
    SetScrollBars(3);
}

TCustomOrvaneGrid::~TCustomOrvaneGrid() = default;

// Cells lie row by row, so column c of row r has index r * FColumns + c. The old cells are
// destroyed with their contents, and pointers got from Cells or ItemAt before this are no longer
// valid.
void TCustomOrvaneGrid::RebuildCells() {
    FCells.clear();
    const int n = FColumns * FRows;
    FCells.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        FCells.push_back(std::make_unique<TOrvaneGridCell>(i, FColumns));
}

QString DayLabel(TDateTime date) { return QStringLiteral(" ") + DayDateText(date); }

void TCustomOrvaneGrid::Repaint() { viewport()->update(); }

// Adds one item to each cell, so it belongs once after the size is set; a second call without a
// rebuild would add a second item. A fontSize of 0 or less keeps the item's own size.
void TCustomOrvaneGrid::PrepareDayGrid(int fontSize) {
    for (int r = 0; r < FRows; ++r)
        for (int c = 0; c < FColumns; ++c) {
            TOrvaneGridCell* cell = Cells(c, r);
            TOrvaneGridCellItem* item = cell->Add();
            cell->FrameRight = true;
            cell->FrameBottom = true;
            // The angle is in tenths of a degree: DrawCell turns by 360 - 270 = 90 degrees
            // clockwise, so the heading reads downwards. The corner cell stays level.
            if (r == 0 && c >= 1)
                item->FontRotation = 2700;
            if (r >= 1 && c >= 1) {
                item->HorizontalAlignment = haCenter;
                item->VerticalAlignment = vaCenter;
                if (fontSize > 0)
                    item->FontSize = fontSize;
            }
        }
}

// The width list only grows. Columns dropped by a smaller value keep their widths in it and get
// them back when the grid grows again; Widths cuts the list to the current number.
void TCustomOrvaneGrid::SetColumns(int value) {
    FColumns = std::max(value, 0);
    while (static_cast<int>(FColWidths.size()) < FColumns)
        FColWidths.push_back(FDefaultColWidth);
    UpdateScrollBars();
    RebuildCells();
    if (FLeftCol > FColumns - 1)
        FLeftCol = FColumns - 1;
    Repaint();
}

void TCustomOrvaneGrid::SetRows(int value) {
    FRows = std::max(value, 0);
    while (static_cast<int>(FRowHeights.size()) < FRows)
        FRowHeights.push_back(FDefaultRowHeight);
    UpdateScrollBars();
    RebuildCells();
    if (FTopRow > FRows - 1)
        FTopRow = FRows - 1;
    Repaint();
}

void TCustomOrvaneGrid::SetFixedCols(int value) {
    // A value outside 0 to FColumns is ignored without notice.
    if (value == FFixedCols || value < 0 || value > FColumns)
        return;
    FFixedCols = value;
    UpdateScrollBars();
    Repaint();
}

void TCustomOrvaneGrid::SetFixedRows(int value) {
    if (value == FFixedRows || value < 0 || value > FRows)
        return;
    FFixedRows = value;
    UpdateScrollBars();
    Repaint();
}

int TCustomOrvaneGrid::ColWidth(int i) const {
    return i >= 0 && i < static_cast<int>(FColWidths.size()) ? FColWidths[static_cast<std::size_t>(i)] : FDefaultColWidth;
}

int TCustomOrvaneGrid::RowHeight(int i) const {
    return i >= 0 && i < static_cast<int>(FRowHeights.size()) ? FRowHeights[static_cast<std::size_t>(i)]
                                                             : FDefaultRowHeight;
}

void TCustomOrvaneGrid::SetColWidth(int i, int value) {
    if (i < 0 || i >= FColumns || FColWidths[static_cast<std::size_t>(i)] == value)
        return;
    FColWidths[static_cast<std::size_t>(i)] = value;
    Repaint();
}

void TCustomOrvaneGrid::SetRowHeight(int i, int value) {
    if (i < 0 || i >= FRows || FRowHeights[static_cast<std::size_t>(i)] == value)
        return;
    FRowHeights[static_cast<std::size_t>(i)] = value;
    Repaint();
}

// Applies to columns added later and to indexes without a stored width; columns that already have
// one keep it.
void TCustomOrvaneGrid::SetDefaultColWidth(int value) {
    FDefaultColWidth = value;
    Repaint();
}

void TCustomOrvaneGrid::SetBorderWidth(int value) {
    FBorderWidth = value;
    Repaint();
}

void TCustomOrvaneGrid::SetDrawSelection(bool value) {
    FDrawSelection = value;
    Repaint();
}

void TCustomOrvaneGrid::SetSelectionColor(const QColor& value) {
    FSelectionColor = value;
    Repaint();
}

void TCustomOrvaneGrid::SetImages(std::vector<QImage> value) {
    FImages = std::move(value);
    Repaint();
}

// The values are 0 for no bars, 1 for horizontal, 2 for vertical and 3 for both.
void TCustomOrvaneGrid::SetScrollBars(int value) {
    FScrollBars = value;
    setHorizontalScrollBarPolicy(value == 1 || value == 3 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(value == 2 || value == 3 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    UpdateScrollBars();
}

// A negative value is ignored, and the first scrolling column cannot be a fixed one: with one
// fixed column, 0 becomes 1. The bar is not moved here, so a caller follows up with
// UpdateScrollPos, as mouseMoveEvent does.
void TCustomOrvaneGrid::SetLeftCol(int value) {
    if (value >= 0)
        FLeftCol = value;
    if (FLeftCol <= FFixedCols)
        FLeftCol = FFixedCols;
    Repaint();
}

void TCustomOrvaneGrid::SetTopRow(int value) {
    if (value > 0)
        FTopRow = value;
    if (FTopRow <= FFixedRows)
        FTopRow = FFixedRows;
    Repaint();
}

std::vector<int> TCustomOrvaneGrid::Widths() const {
    return std::vector<int>(FColWidths.begin(), FColWidths.begin() + std::min<std::ptrdiff_t>(FColumns, FColWidths.size()));
}

std::vector<int> TCustomOrvaneGrid::Heights() const {
    return std::vector<int>(FRowHeights.begin(), FRowHeights.begin() + std::min<std::ptrdiff_t>(FRows, FRowHeights.size()));
}

// Starts from the width of the whole widget, not the viewport, so the scroll bar has to be taken
// off while it shows.
int TCustomOrvaneGrid::UsableWidth(int less) const {
    const int bar = verticalScrollBar()->isVisible() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return width() - less - bar;
}

int TCustomOrvaneGrid::UsableHeight(int less) const {
    const int bar = horizontalScrollBar()->isVisible() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return height() - less - bar;
}

TVisibleRange TCustomOrvaneGrid::VisibleCols() const { return VisibleRange(Widths(), FFixedCols, FLeftCol, UsableWidth(4)); }

// Rows are walked against the whole height.
TVisibleRange TCustomOrvaneGrid::VisibleRows() const { return VisibleRange(Heights(), FFixedRows, FTopRow, height()); }

// Caps the value at the last column, scrolls it into view and shrinks the selection to the one
// cell. FCol has to be set first, since the scrolling and the selection both use it.
void TCustomOrvaneGrid::SetCol(int value) {
    FCol = std::min(value, FColumns - 1);
    FLeftCol = BringIntoView(Widths(), FFixedCols, FLeftCol, FCol, UsableWidth(2));
    Selection = {FCol, FRow, FCol, FRow};
    Change();
    Repaint();
    UpdateScrollPos();
}

void TCustomOrvaneGrid::SetRow(int value) {
    // Row 0 cannot become the current row: with 10 rows, 0 gives 1 and 12 gives 9.
    FRow = std::max(std::min(value, FRows - 1), 1);
    FTopRow = std::max(BringIntoView(Heights(), FFixedRows, FTopRow, FRow, UsableHeight(2)), 1);
    Selection = {FCol, FRow, FCol, FRow};
    Change();
    Repaint();
    UpdateScrollPos();
}

// Gives null outside the grid. The grid keeps ownership of the cell.
TOrvaneGridCell* TCustomOrvaneGrid::Cells(int c, int r) const {
    if (c < 0 || r < 0 || c > FColumns - 1 || r > FRows - 1)
        return nullptr;
    return FCells[static_cast<std::size_t>(r * FColumns + c)].get();
}

// Also answers for cells scrolled out of view; their rectangle lies under the fixed cells or has a
// negative position, so callers choose which cells to ask for.
QRect TCustomOrvaneGrid::CellRect(int c, int r) const {
    const int left = ColumnLeft(Widths(), FFixedCols, FLeftCol, c);
    const int top = ColumnLeft(Heights(), FFixedRows, FTopRow, r);
    return QRect(left, top, ColWidth(c), RowHeight(r));
}

int TCustomOrvaneGrid::TotalColWidth() const { return Sum(Widths(), 0, FColumns); }

int TCustomOrvaneGrid::TotalRowHeight() const { return Sum(Heights(), 0, FRows); }

// Looks through the fixed rows, the fixed columns and then the body, starting at the scroll
// position so that hidden cells are not hit. The corner where fixed rows and columns meet is not
// searched, so a point there gives null.
TOrvaneGridCell* TCustomOrvaneGrid::ItemAt(int x, int y) {
    const TVisibleRange cols = VisibleCols(), rows = VisibleRows();
    auto hit = [&](int c, int r) -> TOrvaneGridCell* {
        return CellRect(c, r).contains(x, y) ? Cells(c, r) : nullptr;
    };
    for (int r = 0; r <= rows.LastFixed; ++r)
        for (int c = FLeftCol; c <= cols.Last; ++c)
            if (TOrvaneGridCell* cell = hit(c, r))
                return cell;
    for (int r = FTopRow; r <= rows.Last; ++r)
        for (int c = 0; c <= cols.LastFixed; ++c)
            if (TOrvaneGridCell* cell = hit(c, r))
                return cell;
    for (int c = FLeftCol; c <= cols.Last; ++c)
        for (int r = FTopRow; r <= rows.Last; ++r)
            if (TOrvaneGridCell* cell = hit(c, r))
                return cell;
    return nullptr;
}

void TCustomOrvaneGrid::SelectCell(TOrvaneGridCell* cell) {
    if (!cell || !CanSelectCell(cell) || (cell->Col() == FCol && cell->Row() == FRow))
        return;
    // SetCol and SetRow each report a change; held together like this, listeners hear of one move
    // and see column and row both updated.
    BeginUpdate();
    SetCol(cell->Col());
    SetRow(cell->Row());
    EndUpdate();
}

// Reports once when the count is back at 0, whether or not something changed in between.
void TCustomOrvaneGrid::EndUpdate() {
    if (--FUpdateCount == 0)
        Change();
}

void TCustomOrvaneGrid::Change() {
    if (FUpdateCount <= 0 && FOnChange)
        FOnChange();
}

// --- Painting

void TCustomOrvaneGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintTo(painter);
}

void TCustomOrvaneGrid::PaintTo(QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), viewport()->size()), clWindow);
    painter.setFont(font());
    if (width() >= 2 * FBorderWidth && height() >= 2 * FBorderWidth)
        PaintCells(painter);
}

QFont TCustomOrvaneGrid::ItemFont(const TOrvaneGridCellItem& item) const {
    QFont f = font();
    f.setPointSize(item.FontSize);
    f.setBold(item.FontBold && item.FontRotation == 0);  // rotated text is never bold
    return f;
}

// Measures with the font of a default cell item, so texts shown larger or bold need more room than
// this gives.
int TCustomOrvaneGrid::TextColumnWidth(const QStringList& texts, int reserve) const {
    const QFontMetrics fm(ItemFont(TOrvaneGridCellItem()));
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, fm.horizontalAdvance(text));
    // The text box leaves a pixel left and two right of the cell, and the grid line takes one.
    return widest + 4 + reserve;
}

void TCustomOrvaneGrid::PaintCells(QPainter& painter) {
    // A drag may run left or up, which leaves Right below Left: from column 5 to column 2 the low
    // and high columns are 2 and 5.
    const int lowCol = std::min(Selection.Left, Selection.Right), highCol = std::max(Selection.Left, Selection.Right);
    const int lowRow = std::min(Selection.Top, Selection.Bottom), highRow = std::max(Selection.Top, Selection.Bottom);
    const TVisibleRange cols = VisibleCols(), rows = VisibleRows();
    auto paint = [&](int c, int r) { DrawCell(painter, CellRect(c, r), c, r); };
    for (int r = 0; r <= rows.LastFixed; ++r) {
        for (int c = 0; c <= cols.LastFixed; ++c)
            paint(c, r);
        for (int c = FLeftCol; c <= cols.Last; ++c)
            paint(c, r);
    }
    for (int r = FTopRow; r <= rows.Last; ++r)
        for (int c = 0; c <= cols.LastFixed; ++c)
            paint(c, r);
    // The body comes last: its cells fill their own rectangles and so cover long rotated text that
    // runs out of a fixed row above.
    for (int r = FTopRow; r <= rows.Last; ++r)
        for (int c = FLeftCol; c <= cols.Last; ++c)
            paint(c, r);
    if (!FDrawSelection)
        return;
    // The selection darkens every other pixel, as a checker pattern ANDed onto the cells.
    const QRect low = CellRect(lowCol, lowRow), high = CellRect(highCol, highRow);
    // The selection may start in a column or row that is scrolled out. Starting no earlier than
    // the scrolling area keeps the pattern off the fixed cells.
    const int left = std::max(low.left(), CellRect(FLeftCol, 0).left());
    const int top = std::max(low.top(), CellRect(0, FTopRow).top());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::Dense4Pattern));
    painter.drawRect(QRect(QPoint(left, top), QPoint(high.right(), high.bottom())));
    painter.restore();
}

void TCustomOrvaneGrid::DrawCell(QPainter& painter, const QRect& rect, int aCol, int aRow) {
    TOrvaneGridCell* cell = Cells(aCol, aRow);
    if (!cell)
        return;
    // Runs on each paint of the cell before its fields are read, so whatever it changes shows in
    // this same paint.
    UpdateCellInformation(cell);
    // r and b lie one past the cell, unlike QRect::right(): a cell at 10 with width 20 has r = 30,
    // and its last pixel is r - 1 = 29.
    const int l = rect.left(), t = rect.top(), r = rect.left() + rect.width(), b = rect.top() + rect.height();
    painter.fillRect(rect, IsCellSelected(cell) ? LightenColor(grid::clHighlight, 70) : cell->Color);
    auto triangle = [&](const QColor& color, QPoint p1, QPoint p2, QPoint p3) {
        painter.setPen(color);
        painter.setBrush(color);
        const QPoint points[3] = {p1, p2, p3};
        painter.drawPolygon(points, 3);
    };
    // The colour triangles come before the items, so text and images lie over them.
    if (cell->ShowBottomRightColor)
        triangle(cell->BottomRightColor, {r - 1, t}, {l, b - 1}, {r - 1, b - 1});
    if (cell->Indicator)
        triangle(clRed, {r - 6, t}, {r - 2, t}, {r - 2, t + 4});
    if (cell->Indicator2)
        triangle(grid::Indicator2Color, {l, t}, {l + 4, t}, {l, t + 4});
    if (cell->Indicator3)
        triangle(grid::clFuchsia, {r - 6, b - 2}, {r - 2, b - 2}, {r - 2, b - 6});
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < cell->ItemCount(); ++i) {
        const TOrvaneGridCellItem* item = cell->Items(i);
        if (!item->Text.isEmpty()) {
            const QFont f = ItemFont(*item);
            painter.setFont(f);
            painter.setPen(item->FontColor);
            const QFontMetrics fm(f);
            if (item->FontRotation != 0) {
                painter.save();
                // After a quarter turn clockwise the text's own downward axis points left, so the
                // origin moves right by one text height first. With height 15 and ascent 12 the
                // baseline stands at l + 3. Rotated text takes no notice of the alignments.
                painter.translate(l + fm.height(), t + 2);
                painter.rotate(360.0 - item->FontRotation / 10.0);
                painter.drawText(0, fm.ascent(), item->Text);
                painter.restore();
            } else {
                QRect box(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2));
                const int flags = item->MultiLine ? Qt::TextWordWrap : Qt::TextSingleLine;
                const int h = fm.boundingRect(box, flags, item->Text).height();
                // Only the top edge is moved, as the text is drawn from the top. For bottom
                // alignment the + 1 is there because QRect includes its bottom line: bottom 20 and
                // height 12 give top 9, and 9 to 20 are 12 lines.
                if (item->VerticalAlignment == vaBottom)
                    box.setTop(box.bottom() + 1 - h);
                else if (item->VerticalAlignment == vaCenter)
                    box.setTop(box.top() + (box.height() - h) / 2);
                int align = Qt::AlignTop | Qt::AlignLeft;
                switch (item->HorizontalAlignment) {
                case haRight: align = Qt::AlignTop | Qt::AlignRight; break;
                case haCenter: align = Qt::AlignTop | Qt::AlignHCenter; break;
                // The two half alignments centre the text within one half of the cell, so two
                // items can stand side by side in it.
                case haLeftHalf:
                    box.setRight(box.left() + box.width() / 2);
                    align = Qt::AlignTop | Qt::AlignHCenter;
                    break;
                case haRightHalf:
                    box.setLeft(box.right() - box.width() / 2);
                    align = Qt::AlignTop | Qt::AlignHCenter;
                    break;
                default: break;
                }
                painter.drawText(box, align | flags, item->Text);
            }
        }
        // An index outside the image list, such as -1, draws no image. Images are placed against
        // the cell's edges, not the inset text box.
        if (!FImages.empty() && item->ImageIndex >= 0 && item->ImageIndex < static_cast<int>(FImages.size())) {
            const QImage& image = FImages[static_cast<std::size_t>(item->ImageIndex)];
            int x = l, y = t;
            if (item->HorizontalAlignment == haRight)
                x = r - image.width() - 1;
            else if (item->HorizontalAlignment == haCenter)
                x = l + (r - l - image.width()) / 2;
            if (item->VerticalAlignment == vaBottom)
                y = b - image.height();
            else if (item->VerticalAlignment == vaCenter)
                y = t + (b - t - image.height()) / 2;
            painter.drawImage(x, y, image);
        }
    }
    // Frame lines come after the items and so stay visible over them. The right and bottom ones
    // run at r - 1 and b - 1, inside the cell, where the next cell's fill does not reach.
    auto line = [&](bool show, TPenStyle style, QPoint a, QPoint z) {
        if (!show)
            return;
        QPen pen(grid::FrameColor, 1, QtPenStyle(style));
        painter.setPen(pen);
        painter.drawLine(a, z);
    };
    line(cell->FrameLeft, cell->LeftPenStyle, {l, t}, {l, b});
    line(cell->FrameRight, cell->RightPenStyle, {r - 1, t}, {r - 1, b});
    line(cell->FrameTop, cell->TopPenStyle, {l, t}, {r, t});
    line(cell->FrameBottom, cell->BottomPenStyle, {l, b - 1}, {r, b - 1});
}

// --- Scroll bars

void TCustomOrvaneGrid::UpdateScrollBars() {
    if (FScrollBars == 0 || FUpdatingBars)
        return;
    // Changing a range can move a bar's value or show a bar and resize the viewport; the flag
    // keeps scrollContentsBy and a nested call here from acting on half-set bars.
    FUpdatingBars = true;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (FScrollBars == 1 || FScrollBars == 3) {
        const std::vector<int> w = Widths();
        const int available = width() - 4 - (verticalScrollBar()->isVisible() ? extent : 0) - Sum(w, 0, FFixedCols);
        const int k = FirstHiddenFromRight(w, FFixedCols, available);
        const int page = FColumns - k - 1;
        // The bar counts columns. With 10 columns, one fixed and the last four fitting, k is 5,
        // page is 4 and the range is 1 to 6; at 6 the columns 6 to 9 show. When all fit, both ends
        // are FFixedCols and Qt hides the bar.
        horizontalScrollBar()->setRange(FFixedCols, std::max(FFixedCols, FColumns - page));
        horizontalScrollBar()->setPageStep(std::max(page, 1));
    }
    if (FScrollBars == 2 || FScrollBars == 3) {
        const std::vector<int> h = Heights();
        const int available = height() - 4 - (horizontalScrollBar()->isVisible() ? extent : 0) - Sum(h, 0, FFixedRows);
        const int k = FirstHiddenFromRight(h, FFixedRows, available);
        const int page = FRows - k - 1;
        verticalScrollBar()->setRange(FFixedRows, std::max(FFixedRows, FRows - page));
        verticalScrollBar()->setPageStep(std::max(page, 1));
    }
    FUpdatingBars = false;
    UpdateScrollPos();
}

void TCustomOrvaneGrid::UpdateScrollPos() {
    // Without the flag, moving the horizontal bar would call scrollContentsBy, which would
    // overwrite FTopRow with the vertical bar's old value before that bar is set.
    FUpdatingBars = true;
    if ((FScrollBars == 1 || FScrollBars == 3) && horizontalScrollBar()->value() != FLeftCol)
        horizontalScrollBar()->setValue(FLeftCol);
    if ((FScrollBars == 2 || FScrollBars == 3) && verticalScrollBar()->value() != FTopRow)
        verticalScrollBar()->setValue(FTopRow);
    FUpdatingBars = false;
}

// The bar values are column and row numbers, so the pixel distances passed in are not used and the
// whole viewport is repainted.
void TCustomOrvaneGrid::scrollContentsBy(int, int) {
    if (FUpdatingBars)
        return;
    FLeftCol = std::max(horizontalScrollBar()->value(), FFixedCols);
    FTopRow = std::max(verticalScrollBar()->value(), FFixedRows);
    Repaint();
}

void TCustomOrvaneGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TCustomOrvaneGrid::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // The scroll bars do not count as visible until the widget is shown, so the ranges worked out
    // earlier may be off.
    UpdateScrollBars();
}

// --- Keys, mouse and focus

void TCustomOrvaneGrid::SelectUp() {
    if (FRow > FFixedRows)
        SetRow(FRow - 1);
}

void TCustomOrvaneGrid::SelectDown() {
    if (FRow < FRows - 1)
        SetRow(FRow + 1);
}

void TCustomOrvaneGrid::SelectLeft() {
    if (FCol > FFixedCols)
        SetCol(FCol - 1);
}

void TCustomOrvaneGrid::SelectRight() {
    if (FCol < FColumns)
        SetCol(FCol + 1);
}

void TCustomOrvaneGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // The page keys do nothing but are still accepted, so they do not reach the base class or a
    // parent. Home goes to column 1 and leaves the row alone.
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: break;
    case Qt::Key_Home: SetCol(1); break;
    case Qt::Key_Left: SelectLeft(); break;
    case Qt::Key_Up: SelectUp(); break;
    case Qt::Key_Right: SelectRight(); break;
    case Qt::Key_Down: SelectDown(); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void TCustomOrvaneGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // The focus is taken before this test, so an ignored button still focuses the grid. With
    // FRightClickSelect set, any button selects.
    if (!FRightClickSelect && event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    TOrvaneGridCell* cell = ItemAt(at.x(), at.y());
    if (!cell)
        return;
    SelectCell(cell);
    if (FMultiSelect)
        FMouseIsDown = true;
    // Set here as well because SelectCell returns early for the current cell, whose selection may
    // still span an earlier drag.
    Selection = {cell->Col(), cell->Row(), cell->Col(), cell->Row()};
    Repaint();
    // Runs last, so the handler finds the current cell and the selection already updated.
    if (FOnMouseDown)
        FOnMouseDown(event->button(), at.x(), at.y());
}

void TCustomOrvaneGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!FMouseIsDown)
        return;
    const QPoint at = event->position().toPoint();
    TOrvaneGridCell* cell = ItemAt(at.x(), at.y());
    // Over fixed cells or outside the grid the selection stays as the last move left it.
    if (!cell || cell->Col() < FFixedCols || cell->Row() < FFixedRows)
        return;
    // One move scrolls by at most one column or row. The last visible column may be cut off, so
    // reaching it is enough: with columns 3 to 7 showing and more to follow, the pointer on 7
    // makes 4 the first.
    const TVisibleRange cols = VisibleCols(), rows = VisibleRows();
    if (cell->Col() < FLeftCol)
        SetLeftCol(FLeftCol - 1);
    else if (cell->Row() < FTopRow)
        SetTopRow(FTopRow - 1);
    else if (cell->Col() >= cols.Last && cols.Last < FColumns - 1)
        SetLeftCol(FLeftCol + 1);
    else if (cell->Row() > rows.Last)
        SetTopRow(FTopRow + 1);
    // The current cell stays the anchor; only the opposite corner follows the pointer, and
    // FOnChange is not called.
    Selection = {FCol, FRow, cell->Col(), cell->Row()};
    UpdateScrollPos();
    Repaint();
}

void TCustomOrvaneGrid::mouseReleaseEvent(QMouseEvent*) { FMouseIsDown = false; }

void TCustomOrvaneGrid::mouseDoubleClickEvent(QMouseEvent*) {
    if (FOnDblClick)
        FOnDblClick();
}

// The wheel moves the current row by one an event, whatever the distance turned, and the view
// follows through SetRow.
void TCustomOrvaneGrid::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() <= 0)
        SelectDown();
    else
        SelectUp();
    event->accept();
}

void TCustomOrvaneGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    Repaint();
}

void TCustomOrvaneGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    Repaint();
}

}  // namespace orvane
