/*
 * Keeps a table of rows and cells with one current cell, and does its zooming, scrolling, hit
 * testing and input without drawing anything itself. Row heights and cell widths are stored
 * unzoomed, while scroll positions and window sizes are in zoomed pixels, so geometry code
 * converts between the two. Changes to size, zoom or rows go through UpdateScrollRange, which
 * refits the scroll bars and tells the host. Moves of the current cell scroll it into view and
 * report through Change, which stays silent inside an update bracket. Derived views override the
 * hooks for selection, cursor moves and home positions.
 */
#include "views/table/orvane_table.h"

#include <QPainter>

#include <cstdlib>

namespace orvane {

// Divides and rounds to the nearest whole number, halves to the even one; den must be positive.
// For example 1250 / 100 gives 12 and 1350 / 100 gives 14.
int RoundHalfEvenDiv(long long num, long long den) {
    long long q = num / den;
    long long r = num % den;
    // C++ division cuts towards zero, so a negative remainder is turned into a floor division
    // first. For -50 / 100 this gives q = -1 and r = 50, a half with odd q, which rounds up to 0.
    if (r < 0) {
        r += den;
        --q;
    }
    if (2 * r > den || (2 * r == den && (q & 1) != 0))
        ++q;
    return static_cast<int>(q);
}

// ---- Cells and rows

TOrvaneTableCell::TOrvaneTableCell(TOrvaneTableRow* row) : FOwner(row), FItems(this) {}

TCustomOrvaneTable* TOrvaneTableCell::Table() const { return FOwner ? FOwner->Table() : nullptr; }

int TOrvaneTableCell::Row() const { return FOwner ? FOwner->Index() : 0; }

TOrvaneTableRow::TOrvaneTableRow(TCustomOrvaneTable* table) : FOwner(table), FOrvaneTableCells(this) {}

int TOrvaneTableRow::Width() const {
    int width = 0;
    for (const auto& cell : FOrvaneTableCells)
        width += cell->Width();
    return width;
}

// Unzoomed left edge of a column as seen in the window. Fixed columns ignore scrolling; the others
// are moved left by the scroll offset. A column past the end of the row gives the right edge of
// the last cell.
int TOrvaneTableRow::ColLeft(int aCol) const {
    const int fixedCols = FOwner->FixedCols();
    int left = 0;
    const int fixedEnd = std::min(aCol, fixedCols);
    for (int c = 0; c < fixedEnd && c < Cols(); ++c)
        left += FOrvaneTableCells.Items(c)->Width();
    if (aCol >= fixedCols) {
        left -= FOwner->HorizontalOffset();
        for (int c = fixedCols; c < aCol && c < Cols(); ++c)
            left += FOrvaneTableCells.Items(c)->Width();
    }
    return left;
}

// ---- Table

TCustomOrvaneTable::TCustomOrvaneTable() : FOrvaneTableRows(this) { FFont.setPointSize(8); }

// Does not detach from the host; a derived class has to call DetachFromHost in its own destructor,
// as TOrvaneDraw does.
TCustomOrvaneTable::~TCustomOrvaneTable() = default;

void TCustomOrvaneTable::DetachFromHost() {
    TOrvaneTableHost* host = FHost;
    // Cleared before the host is told, so a call back into the table from TableGone finds no host
    // to repaint or notify.
    FHost = nullptr;
    if (host)
        host->TableGone();
}

void TCustomOrvaneTable::Invalidate() {
    if (FHost)
        FHost->Invalidate();
}

void TCustomOrvaneTable::SetRows(int value) {
    FOrvaneTableRows.SetCount(value);
    UpdateScrollRange();
    Invalidate();
}

TOrvaneTableCell* TCustomOrvaneTable::GetCell(int c, int r) const {
    const TOrvaneTableRow* row = FOrvaneTableRows.Find(r);
    return row ? row->Cell(c) : nullptr;
}

// Rows may differ in width, so the widest one sets the horizontal range.
int TCustomOrvaneTable::TotalColWidth() const {
    int width = 0;
    for (const auto& row : FOrvaneTableRows)
        width = std::max(width, row->Width());
    return width;
}

int TCustomOrvaneTable::TotalRowHeight() const {
    int height = 0;
    for (const auto& row : FOrvaneTableRows)
        height += row->Height;
    return height;
}

// Printing and a table without a window start at the unscrolled origin. Otherwise the position,
// held in zoomed pixels, is converted to the unzoomed lengths that ColLeft adds up.
int TCustomOrvaneTable::HorizontalOffset() const {
    return FIsPrinting || !HasWindow() ? 0 : Unzoomed(FHorz.Position);
}

int TCustomOrvaneTable::VerticalOffset() const {
    return FIsPrinting || !HasWindow() ? 0 : Unzoomed(FVert.Position);
}

// Counterpart of ColLeft for rows: fixed rows stay put and the rest move up by the scroll offset,
// so a row scrolled out above has a top smaller than the fixed rows' height, possibly negative.
int TCustomOrvaneTable::RowTop(int row) const {
    int top = 0;
    for (int r = 0; r < std::min(row, FFixedRows) && r < Rows(); ++r)
        top += FOrvaneTableRows.Items(r)->Height;
    if (row >= FFixedRows) {
        top -= VerticalOffset();
        for (int r = FFixedRows; r < row && r < Rows(); ++r)
            top += FOrvaneTableRows.Items(r)->Height;
    }
    return top;
}

// The rectangle is unzoomed. A missing row gives an empty rectangle, a missing cell one of width 0
// at the place where it would start.
QRect TCustomOrvaneTable::CellRect(int r, int c) const {
    const TOrvaneTableRow* row = FOrvaneTableRows.Find(r);
    if (!row)
        return {};
    const TOrvaneTableCell* cell = row->Cell(c);
    const int left = row->ColLeft(c);
    const int top = RowTop(r);
    return QRect(left, top, cell ? cell->Width() : 0, row->Height);
}

// Takes window pixels and converts them once, since the row and column edges are unzoomed. Going
// from the first row and column on lets fixed cells win over scrolled cells lying beneath them.
TOrvaneTableCell* TCustomOrvaneTable::ItemAt(int x, int y) const {
    const int unzoomedX = Unzoomed(x);
    const int unzoomedY = Unzoomed(y);
    for (int r = 0; r < Rows(); ++r) {
        const TOrvaneTableRow* row = FOrvaneTableRows.Items(r);
        const int top = RowTop(r);
        // Both edges count as inside, so a point on the border of two rows belongs to the upper
        // one, provided that row has a cell there.
        if (unzoomedY < top || unzoomedY > top + row->Height)
            continue;
        for (int c = 0; c < row->Cols(); ++c) {
            TOrvaneTableCell* cell = row->Cell(c);
            const int left = row->ColLeft(c);
            if (left <= unzoomedX && unzoomedX <= left + cell->Width())
                return cell;
        }
    }
    return nullptr;
}

// A value equal to Rows() is accepted and fixes the whole table; anything outside 0 to Rows() is
// ignored, not clamped.
void TCustomOrvaneTable::SetFixedRows(int value) {
    if (value == FFixedRows || value < 0 || value > Rows())
        return;
    FFixedRows = value;
    UpdateScrollRange();
    Invalidate();
}

// ---- Zoom

int TCustomOrvaneTable::Zoomed(int length) const { return RoundHalfEvenDiv(static_cast<long long>(length) * FZoom, 100); }

int TCustomOrvaneTable::Unzoomed(int length) const {
    return RoundHalfEvenDiv(static_cast<long long>(length) * 100, FZoom);
}

void TCustomOrvaneTable::SetZoom(int value) {
    // The lower limit also keeps Unzoomed from dividing by zero.
    FZoom = std::clamp(value, 10, 100);
    UpdateScrollRange();
    Invalidate();
}

// ---- Window and scrolling

void TCustomOrvaneTable::AttachHost(TOrvaneTableHost* host, int scrollBarExtent) {
    FHost = host;
    FScrollBarExtent = scrollBarExtent;
}

// UpdateScrollRange does nothing while the table is hidden, so the range is brought up to date
// when it is shown.
void TCustomOrvaneTable::SetShowing(bool value) {
    FShowing = value;
    if (value)
        UpdateScrollRange();
}

void TCustomOrvaneTable::SetBounds(int width, int height) {
    FWidth = width;
    FHeight = height;
    Invalidate();
    UpdateScrollRange();
}

// Each width is rounded on its own before adding, which can differ from rounding the sum: three
// columns of 25 at 50 percent give 12 + 12 + 12 = 36, while 75 at 50 percent gives 38.
int TCustomOrvaneTable::FixedWidthOfRow(int r) const {
    const TOrvaneTableRow* row = FOrvaneTableRows.Find(r);
    int width = 0;
    if (row)
        for (int c = 0; c < FFixedCols && c < row->Cols(); ++c)
            width += Zoomed(row->Cell(c)->Width());
    return width;
}

int TCustomOrvaneTable::FixedRowsHeight() const {
    int height = 0;
    for (int r = 0; r < FFixedRows && r < Rows(); ++r)
        height += Zoomed(FOrvaneTableRows.Items(r)->Height);
    return height;
}

// Room for the scrolling columns, in zoomed pixels. It depends on whether the vertical bar is in
// use, and it can be negative in a very small window, which is why UpdateScrollRange limits the
// page to 0.
int TCustomOrvaneTable::VisibleWidth(int fixedWidth) const {
    int width = FWidth - 4;
    if (FVert.InUse())
        width -= FScrollBarExtent;
    return width - fixedWidth;
}

int TCustomOrvaneTable::VisibleHeight() const {
    int height = FHeight - 4;
    if (FHorz.InUse())
        height -= FScrollBarExtent;
    return height - FixedRowsHeight();
}

// Compares after clamping, so pushing against the end of the range does not notify the host.
void TCustomOrvaneTable::SetPosition(TTableScrollBar& bar, int value) {
    const int position = bar.Clamp(value);
    if (position == bar.Position)
        return;
    bar.Position = position;
    if (FHost)
        FHost->ScrollBarsChanged();
}

void TCustomOrvaneTable::SetScrollPosition(bool vertical, int position) {
    if (vertical)
        SetVertPosition(position);
    else
        SetHorzPosition(position);
    Invalidate();
}

void TCustomOrvaneTable::Scroll(bool vertical, TScrollCode code, int trackPosition) {
    const TTableScrollBar& bar = vertical ? FVert : FHorz;
    int position = bar.Position;
    switch (code) {
    case scLineUp: position -= 16; break;
    case scLineDown: position += 16; break;
    case scPageUp: position -= bar.Page; break;
    case scPageDown: position += bar.Page; break;
    // Thumb moves carry an absolute position, whereas the line and page codes step from the
    // present one.
    case scThumbPosition:
    case scThumbTrack: position = trackPosition; break;
    }
    SetScrollPosition(vertical, position);
}

void TCustomOrvaneTable::UpdateScrollRange() {
    // The host may call back into the table while its bars change, for instance with new bounds;
    // the flag stops such a call from starting this work again.
    if (FScrollBars == ssNone || !HasWindow() || !FShowing || FUpdatingScrollRange)
        return;
    FUpdatingScrollRange = true;
    // Clears the flag on every way out, including an exception. It goes out of scope only at the
    // end of the function, so the flag still holds during the closing ScrollBarsChanged.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{FUpdatingScrollRange};
    // A bar that comes or goes changes the room of the other: a second pass settles both.
    for (int pass = 0; pass < 3; ++pass) {
        const bool horzInUse = FHorz.InUse();
        const bool vertInUse = FVert.InUse();
        if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) {
            const int fixedWidth = FixedWidthOfRow(0);
            FHorz.Page = std::max(0, VisibleWidth(fixedWidth));
            FHorz.Min = 0;
            // Fixed columns do not scroll, so their width is taken off the range, just as it is
            // taken off the page.
            FHorz.Max = Zoomed(TotalColWidth()) - fixedWidth;
            FHorz.Position = FHorz.Clamp(FHorz.Position);
        }
        if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
            FVert.Page = std::max(0, VisibleHeight());
            FVert.Min = 0;
            FVert.Max = Zoomed(TotalRowHeight()) - FixedRowsHeight();
            FVert.Position = FVert.Clamp(FVert.Position);
        }
        // Stops as soon as neither bar came or went in this pass. The limit of three passes ends
        // the case where the two bars would keep switching each other.
        if (FHorz.InUse() == horzInUse && FVert.InUse() == vertInUse)
            break;
    }
    FHost->ScrollBarsChanged();
}

void TCustomOrvaneTable::PageUp() {
    if (!HasWindow())
        return;
    SetVertPosition(std::max(FVert.Min, FVert.Position - FVert.Page));
}

void TCustomOrvaneTable::PageDown() {
    if (!HasWindow())
        return;
    SetVertPosition(std::min(FVert.Max, FVert.Position + FVert.Page));
}

// ---- Current cell

void TCustomOrvaneTable::SetCol(int value) {
    const TOrvaneTableRow* row = FOrvaneTableRows.Find(FRow);
    const int cols = row ? row->Cols() : 0;
    FCol = value;
    // The upper limit comes first so that the lower one wins: in a row without cells the column
    // goes to -1 and then to FFixedCols, where no cell need exist. The cell looked up below may
    // therefore be null.
    if (FCol > cols - 1)
        FCol = cols - 1;
    if (FCol < FFixedCols)
        FCol = FFixedCols;

    // Positions are counted from the first scrolling column, matching FHorz.Position. With 100
    // pixels visible at position 0, a cell from 80 to 140 moves the position to 40.
    const int visible = VisibleWidth(FixedWidthOfRow(FRow));
    int left = 0;
    for (int c = FFixedCols; c < FCol && c < cols; ++c)
        left += Zoomed(row->Cell(c)->Width());
    const TOrvaneTableCell* cell = row ? row->Cell(FCol) : nullptr;
    const int right = left + (cell ? Zoomed(cell->Width()) : 0);
    if (FHorz.Position + visible < right)
        SetHorzPosition(right - visible);
    // Checked after the right edge, so a cell wider than the visible part shows its beginning.
    if (left < FHorz.Position)
        SetHorzPosition(left);
    Change();
    Invalidate();
}

// Follows the same steps as SetCol: limit the value, with the fixed rows having the last word,
// then scroll down and finally up, so that the top of a row too high for the window stays visible.
void TCustomOrvaneTable::SetRow(int value) {
    FRow = value;
    if (FRow > Rows() - 1)
        FRow = Rows() - 1;
    if (FRow < FFixedRows)
        FRow = FFixedRows;

    const int visible = VisibleHeight();
    int top = 0;
    for (int r = FFixedRows; r < FRow && r < Rows(); ++r)
        top += Zoomed(FOrvaneTableRows.Items(r)->Height);
    const TOrvaneTableRow* row = FOrvaneTableRows.Find(FRow);
    const int bottom = top + (row ? Zoomed(row->Height) : 0);
    if (FVert.Position + visible < bottom)
        SetVertPosition(bottom - visible);
    if (top < FVert.Position)
        SetVertPosition(top);
    Change();
    Invalidate();
}

// The bracket turns both moves into one change report. EndUpdate must also run on an exception, or
// the count would stay above zero and later changes would never be reported.
void TCustomOrvaneTable::SelectCell(int aCol, int aRow) {
    BeginUpdate();
    try {
        SetCol(aCol);
        SetRow(aRow);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCustomOrvaneTable::SelectCellIfAllowed(TOrvaneTableCell* cell) {
    if (!cell || !CanSelectCell(cell))
        return;
    // An outer bracket around SelectCell's own one; only the closing of the outermost reports the
    // change.
    BeginUpdate();
    try {
        SelectCell(cell->Col(), cell->Row());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Selects without asking CanSelectCell, unlike SelectCellIfAllowed, which MouseDown uses.
bool TCustomOrvaneTable::SelectCellAt(int x, int y) {
    const TOrvaneTableCell* cell = ItemAt(x, y);
    if (!cell)
        return false;
    SelectCell(cell->Col(), cell->Row());
    Invalidate();
    return true;
}

void TCustomOrvaneTable::DoHome() {
    const QPoint home = GetHomePos();
    SetCol(home.x());
    SetRow(home.y());
}

void TCustomOrvaneTable::DoEnd() {
    const QPoint end = GetEndPos();
    SetCol(end.x());
    SetRow(end.y());
}

// Puts the cursor at the home position directly: no limits, no scrolling and no change report,
// unlike DoHome.
void TCustomOrvaneTable::InitCursor() {
    const QPoint home = GetHomePos();
    FCol = home.x();
    FRow = home.y();
}

void TCustomOrvaneTable::ResetRowCol() {
    FCol = 0;
    FRow = 0;
}

// Scrolls so that the whole block around the current cell shows, not just that cell. The block is
// the unbroken run of cells with the same tag, up and down in the current column and left and
// right in the current row. Tag 0 marks a cell without a node and has no block.
void TCustomOrvaneTable::ScrollBlockIntoView() {
    const TOrvaneTableCell* current = GetCell(FCol, FRow);
    if (!current || current->Tag == 0)
        return;
    const int tag = current->Tag;
    int top = FRow, bottom = FRow, left = FCol, right = FCol;
    auto sameTag = [&](int c, int r) {
        const TOrvaneTableCell* cell = GetCell(c, r);
        // A missing cell counts as different, which ends the four searches at the table's edges.
        return cell && cell->Tag == tag;
    };
    while (sameTag(FCol, top - 1))
        --top;
    while (sameTag(FCol, bottom + 1))
        ++bottom;
    while (sameTag(left - 1, FRow))
        --left;
    while (sameTag(right + 1, FRow))
        ++right;

    // Horizontal: the block's left from row top, its width from the current row.
    const int fixedWidth = FixedWidthOfRow(top);
    const int visibleWidth = VisibleWidth(fixedWidth);
    int blockLeft = 0;
    for (int c = FFixedCols; c <= left - 1; ++c)
        if (const TOrvaneTableCell* cell = GetCell(c, top))
            blockLeft += Zoomed(cell->Width());
    int blockRight = blockLeft;
    for (int c = left; c <= right; ++c)
        if (const TOrvaneTableCell* cell = GetCell(c, FRow))
            blockRight += Zoomed(cell->Width());
    if (FHorz.Position + visibleWidth < blockRight)
        SetHorzPosition(blockRight - visibleWidth);
    if (blockLeft < fixedWidth + FHorz.Position)
        SetHorzPosition(blockLeft);

    const int fixedHeight = FixedRowsHeight();
    const int visibleHeight = VisibleHeight();
    int blockTop = 0;
    for (int r = FFixedRows; r <= top - 1; ++r)
        blockTop += Zoomed(FOrvaneTableRows.Items(r)->Height);
    int blockBottom = blockTop;
    for (int r = top; r <= bottom; ++r)
        blockBottom += Zoomed(FOrvaneTableRows.Items(r)->Height);
    if (FVert.Position + visibleHeight < blockBottom)
        SetVertPosition(blockBottom - visibleHeight);
    if (blockTop < fixedHeight + FVert.Position)
        SetVertPosition(blockTop);
    Invalidate();
}

// ---- Hooks

bool TCustomOrvaneTable::CanSelectCell(TOrvaneTableCell*) { return true; }

bool TCustomOrvaneTable::IsCellSelected(const TOrvaneTableCell* cell) const {
    return cell->Row() == FRow && cell->Col() == FCol;
}

void TCustomOrvaneTable::UpdateCellInformation(TOrvaneTableCell*, QPainter*) {}

// Moves by way of the virtual SetRow, so a derived view's scrolling takes part; the cursor stops
// at the first row below the fixed ones.
void TCustomOrvaneTable::CursorUp() {
    if (FRow > FFixedRows)
        SetRow(FRow - 1);
}

void TCustomOrvaneTable::CursorDown() {
    if (FRow < Rows() - 1)
        SetRow(FRow + 1);
}

void TCustomOrvaneTable::CursorLeft() {
    if (FCol > FFixedCols)
        SetCol(FCol - 1);
}

void TCustomOrvaneTable::CursorRight() {
    const TOrvaneTableRow* row = FOrvaneTableRows.Find(FRow);
    if (row && FCol < row->Cols() - 1)
        SetCol(FCol + 1);
}

QPoint TCustomOrvaneTable::GetEndPos() { return QPoint(Rows() - 1, 0); }

QPoint TCustomOrvaneTable::GetHomePos() { return QPoint(1, 1); }

// ---- Update brackets and input

void TCustomOrvaneTable::EndUpdate() {
    --FUpdateCount;
    if (FUpdateCount == 0)
        Change();
}

// The one place that calls FOnChange. Inside a bracket nothing is remembered: EndUpdate calls it
// when the count reaches 0, even if the cell did not move.
void TCustomOrvaneTable::Change() {
    if (FUpdateCount <= 0 && FOnChange)
        FOnChange(this);
}

void TCustomOrvaneTable::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_PageUp: PageUp(); return;
    case Qt::Key_PageDown: PageDown(); return;
    case Qt::Key_End: DoEnd(); return;
    case Qt::Key_Home: DoHome(); return;
    case Qt::Key_Left: CursorLeft(); return;
    case Qt::Key_Up: CursorUp(); return;
    case Qt::Key_Right: CursorRight(); return;
    case Qt::Key_Down: CursorDown(); return;
    // The main keyboard's plus key gives "=" unshifted and "+" shifted; the minus key "-" and "_".
    case Qt::Key_Plus: ZoomIn(); return;
    case Qt::Key_Equal:
        if (!keypad)
            ZoomIn();
        return;
    case Qt::Key_Minus: ZoomOut(); return;
    case Qt::Key_Underscore:
        if (!keypad)
            ZoomOut();
        return;
    default: break;
    }
    // Digit 5 sets 50 percent and 9 sets 90, with 0 calling ZoomReset. Keypad digits are left out.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !keypad) {
        const int digit = key - Qt::Key_0;
        if (digit == 0)
            ZoomReset();
        else
            SetZoom(10 * digit);
    }
}

// Returns false when no cell lies under the pointer. A cell that may not be selected still reaches
// FOnMouseDown, with the current cell unchanged, so a handler cannot take the current cell for the
// one pressed.
bool TCustomOrvaneTable::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
    TOrvaneTableCell* cell = ItemAt(x, y);
    if (!cell)
        return false;
    SelectCellIfAllowed(cell);
    Invalidate();
    if (FOnMouseDown)
        FOnMouseDown(this, button, modifiers, x, y);
    return true;
}

void TCustomOrvaneTable::DblClick() {
    if (FOnDblClick)
        FOnDblClick(this);
}

// Moves the current cell by one row per call, however large delta is; the view scrolls only as far
// as the move requires.
void TCustomOrvaneTable::MouseWheel(int delta) {
    if (delta > 0)
        CursorUp();
    else
        CursorDown();
}

// ---- Appearance

void TCustomOrvaneTable::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars)
        return;
    FScrollBars = value;
    // A bar the new style lacks is reset, because a leftover position would go on shifting the
    // cells with no bar to move them back.
    if (value != ssBoth && value != ssHorizontal)
        FHorz = {};
    if (value != ssBoth && value != ssVertical)
        FVert = {};
    // The host hears of the new style before the range is worked out again for the remaining bars.
    if (FHost)
        FHost->WindowStyleChanged();
    UpdateScrollRange();
}

void TCustomOrvaneTable::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    if (FHost)
        FHost->WindowStyleChanged();
}

void TCustomOrvaneTable::SetBorderWidth(int value) {
    FBorderWidth = value;
    Invalidate();
}

void TCustomOrvaneTable::SetImages(const TTableImageList* value) {
    FImageList = value;
    Invalidate();
}

void TCustomOrvaneTable::SetStateImages(const TTableImageList* value) {
    FStateImages = value;
    Invalidate();
}

void TCustomOrvaneTable::SetSelectionColor(const QColor& value) {
    FSelectionColor = value;
    Invalidate();
}

void TCustomOrvaneTable::SetFont(const QFont& value) {
    FFont = value;
    Invalidate();
}

}  // namespace orvane
