// TCustomOrvaneTable: the cell table behind the draw views and the order-of-play view. A table of rows,
// each with its own cells and cell widths (rows need not line up column by column), a current cell
// moved by keys, mouse and wheel, a zoom, scroll positions, and one painting routine that serves the
// screen, pictures, printers and PDF. The table itself knows nothing of draws or matches and needs no
// window: a widget (views_ui's TOrvaneTableWidget) shows it and forwards input; without one it is
// laid out, navigated, painted and exported all the same.
//
// How a descendant uses it (the draw view, the order-of-play view):
// - Build the layout once: SetRows(n), then for each row Height and SetCols(n) (or Cells().Add()),
//   and for each cell its widths, frames, colour, Tag, Data and items (Items().Add()).
// - Fill the cells' item texts late, in UpdateCellInformation, which runs for every cell just before
//   it is painted (painter given) or exported to HTML (painter nullptr, Exporting() true). Read
//   IsPrinting() there to choose print texts.
// - Override CanSelectCell to refuse cells as current, IsCellSelected to paint more than the current
//   cell as selected (a whole line), the four Cursor moves and GetHomePos / GetEndPos to move along
//   its own structure, KeyDown to add keys (call the base for the table's own), PaintHeaderToCanvas and
//   PaintFooterToCanvas for the printed header and footer, DrawCell or PaintCells to paint more.
// - Listen to FOnChange (the current cell changed), FOnMouseDown, FOnDblClick, FOnDragOver and
//   FOnDragDrop.
#pragma once

#include "base/text_alignment.h"
#include "views/table/table_collection.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMimeData;
class QPainter;
class QPicture;

namespace orvane {

enum THeaderStatus { hsNotVisible, hsVisible, hsProgress };
enum TItemAlignment { iaFull, iaTopHalf, iaBottomHalf };
// Styles of a frame line; psUserStyle on a bottom line draws a row of round dots.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle };
// The Qt pen of a frame style (a row of dots is painted apart).
Qt::PenStyle QtPenStyle(TPenStyle style);
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TBorderStyle { bsNone, bsSingle };
enum TPrinterOrientation { poPortrait, poLandscape };

// The colours the table paints with: window background and text, the selection default, the frames.
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clBlack{0, 0, 0};
inline const QColor clSilver{192, 192, 192};
inline const QColor clRed{255, 0, 0};
inline const QColor clNone{};  // invalid: no colour (a transparent text background)
inline const QColor DefaultSelectionColor{0xB7, 0xD3, 0xEF};

// num / den rounded to the nearest integer, halves to even (den > 0).
int RoundHalfEvenDiv(long long num, long long den);

// Images of one size, addressed by index (the cell items' ImageIndex and StateIndex).
struct TTableImageList {
    int Width = 16;
    int Height = 16;
    std::vector<QImage> Images;
    int Count() const { return static_cast<int>(Images.size()); }
};

class TCustomOrvaneTable;
class TOrvaneTableRow;
class TOrvaneTableCell;

// One text, image or picture of a cell. Plain values; the painting reads them (see DrawCell).
class TOrvaneTableCellItem {
public:
    explicit TOrvaneTableCellItem(TOrvaneTableCell* cell) : FOrvaneTableCell(cell) {}
    TOrvaneTableCell* Cell() const { return FOrvaneTableCell; }
    int Index() const { return FIndex; }

    int ImageIndex = -1;  // image of the table's Images; -1 none
    QString Text;         // line breaks as "\r\n"
    int Tag = 0;          // owner's key of the item
    THorizontalAlignment HorizontalAlignment = haLeft;
    // Of the text and the image; vaTopHalf and vaBottomHalf choose which half of Picture is drawn.
    TVerticalAlignment VerticalAlignment = vaTop;
    int FontRotation = 0;  // tenths of a degree, counter-clockwise; 2700 runs downward
    bool FontBold = false;
    int FontSize = 8;      // points
    int ItemType = 0;      // owner's kind of content; 1 marks the first line of a match (XSL output)
    TItemAlignment ItemAlignment = iaFull;
    QColor FontColor = clBlack;
    bool MultiLine = true;       // word-wrapped
    QColor BackColor = clNone;   // behind the text; clNone transparent
    bool FontItalic = false;
    bool ShrinkToFit = false;    // lower the font size (not below 4 points) until the text fits
    int StateIndex = -1;         // image of the table's StateImages; -1 none
    THorizontalAlignment HorizontalImageAlignment = haCenter;
    const QImage* Picture = nullptr;  // referred to, never owned

private:
    template <class, class>
    friend class TTableCollection;
    TOrvaneTableCell* FOrvaneTableCell;
    int FIndex = 0;
};

class TOrvaneTableCellItems : public TTableCollection<TOrvaneTableCellItem, TOrvaneTableCell> {
    using TTableCollection::TTableCollection;
};

// One cell of a row: background, frames with their pen styles, marks, the owner's key and object,
// and its items.
class TOrvaneTableCell {
public:
    explicit TOrvaneTableCell(TOrvaneTableRow* row);
    TOrvaneTableCell(const TOrvaneTableCell&) = delete;
    TOrvaneTableCell& operator=(const TOrvaneTableCell&) = delete;

    TOrvaneTableRow* OwnerRow() const { return FOwner; }
    TCustomOrvaneTable* Table() const;
    int Col() const { return FIndex; }  // index in its row
    int Row() const;                    // index of its row

    // The effective width: 0 while the cell is not visible.
    int Width() const { return Visible ? FWidth : 0; }
    int StoredWidth() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }

    TOrvaneTableCellItems& Items() { return FItems; }
    const TOrvaneTableCellItems& Items() const { return FItems; }
    // The first item, or nullptr for a cell without items.
    TOrvaneTableCellItem* FirstItem() const { return FItems.Find(0); }

    bool FrameTop = false;
    bool FrameBottom = false;
    bool FrameRight = false;
    bool FrameLeft = false;
    QColor Color = clWindow;
    void* Data = nullptr;  // the object the cell shows (a match node, an order-of-play item); not owned
    int Tag = 0;           // owner's key; cells of one logical block share it
    TPenStyle LeftPenStyle = psSolid;
    TPenStyle TopPenStyle = psSolid;
    TPenStyle BottomPenStyle = psSolid;
    TPenStyle RightPenStyle = psSolid;
    bool Visible = true;  // an invisible cell has width 0 and is not painted
    bool ReplaceColorWhenPrinting = false;  // printed as a cross instead of its colour
    bool Indicator = false;                 // on screen: a small red triangle in the top right corner
    QColor HeaderColor = clBlack;
    THeaderStatus HeaderStatus = hsNotVisible;  // hsVisible draws the header band
    int Progress = 0;  // percent; a dark overlay over that part of the cell's height, from the top

private:
    template <class, class>
    friend class TTableCollection;
    TOrvaneTableRow* FOwner;
    int FIndex = 0;
    int FWidth = 30;
    TOrvaneTableCellItems FItems;
};

class TOrvaneTableCells : public TTableCollection<TOrvaneTableCell, TOrvaneTableRow> {
    using TTableCollection::TTableCollection;
};

// One row: its height and its own list of cells.
class TOrvaneTableRow {
public:
    explicit TOrvaneTableRow(TCustomOrvaneTable* table);
    TOrvaneTableRow(const TOrvaneTableRow&) = delete;
    TOrvaneTableRow& operator=(const TOrvaneTableRow&) = delete;

    TCustomOrvaneTable* Table() const { return FOwner; }
    int Index() const { return FIndex; }
    TOrvaneTableCells& OrvaneTableCells() { return FOrvaneTableCells; }
    const TOrvaneTableCells& OrvaneTableCells() const { return FOrvaneTableCells; }
    TOrvaneTableCell* Cell(int col) const { return FOrvaneTableCells.Find(col); }

    // The sum of the effective widths of the row's cells.
    int Width() const;
    int Cols() const { return FOrvaneTableCells.Count(); }
    // Deletes cells from the end or appends default cells; repaints nothing.
    void SetCols(int value) { FOrvaneTableCells.SetCount(value); }
    // The left edge of cell aCol in table coordinates: the fixed cells before it, then, for a scrolling
    // cell, minus the horizontal offset, the scrolling cells before it.
    int ColLeft(int aCol) const;

    int Height = 20;

private:
    template <class, class>
    friend class TTableCollection;
    TCustomOrvaneTable* FOwner;
    int FIndex = 0;
    TOrvaneTableCells FOrvaneTableCells;
};

class TOrvaneTableRows : public TTableCollection<TOrvaneTableRow, TCustomOrvaneTable> {
    using TTableCollection::TTableCollection;
};

// A scroll bar's state with the window's semantics kept in one place: positions run from Min to
// Max - Page (the last page ends at Max); the bar is in use while Max exceeds Page.
struct TTableScrollBar {
    int Min = 0;
    int Max = 0;
    int Page = 0;
    int Position = 0;
    int MaxPosition() const { return Max - Page > Min ? Max - Page : Min; }
    bool InUse() const { return Max > Page; }
    int Clamp(int value) const { return value < Min ? Min : value > MaxPosition() ? MaxPosition() : value; }
};

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scThumbPosition, scThumbTrack };

// The window that shows a table: it repaints, mirrors the scroll bars and rebuilds its frame when asked.
class TOrvaneTableHost {
public:
    virtual ~TOrvaneTableHost() = default;
    virtual void Invalidate() = 0;
    virtual void ScrollBarsChanged() = 0;
    virtual void WindowStyleChanged() = 0;  // ScrollBars or BorderStyle changed
    // The table is being freed while the window still shows it (a window that does not own its table).
    virtual void TableGone() {}
};

class TCustomOrvaneTable {
public:
    TCustomOrvaneTable();
    virtual ~TCustomOrvaneTable();
    TCustomOrvaneTable(const TCustomOrvaneTable&) = delete;
    TCustomOrvaneTable& operator=(const TCustomOrvaneTable&) = delete;

    // ---- Structure
    TOrvaneTableRows& OrvaneTableRows() { return FOrvaneTableRows; }
    const TOrvaneTableRows& OrvaneTableRows() const { return FOrvaneTableRows; }
    int Rows() const { return FOrvaneTableRows.Count(); }
    // A negative count counts as 0; rows are appended or deleted from the end; then the scroll ranges
    // are recomputed and the table repaints.
    void SetRows(int value);
    TOrvaneTableRow* RowAt(int r) const { return FOrvaneTableRows.Find(r); }
    // The cell at column c of row r, or nullptr outside the table.
    TOrvaneTableCell* GetCell(int c, int r) const;
    int TotalColWidth() const;   // the widest row
    int TotalRowHeight() const;  // all rows
    // The top edge of row r: the fixed rows above it, then, for a scrolling row, minus the vertical
    // offset, the scrolling rows above it.
    int RowTop(int r) const;
    // The rectangle of cell (r, c) in table coordinates (unzoomed).
    QRect CellRect(int r, int c) const;
    // The cell under a point of the window, or nullptr. On a shared edge the upper row and the left
    // cell win; a cell of width 0 matches only at its left edge.
    TOrvaneTableCell* ItemAt(int x, int y) const;

    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int) {}  // every table keeps one fixed column
    int FixedRows() const { return FFixedRows; }
    // Ignored when unchanged, negative or above the row count.
    void SetFixedRows(int value);

    // ---- Current cell
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    // Clamp to the current row's cells (not below FixedCols), scroll the cell into view, Change,
    // repaint.
    virtual void SetCol(int value);
    // Clamp to the rows (not below FixedRows), scroll the row into view, Change, repaint.
    virtual void SetRow(int value);
    // Both inside one update bracket: FOnChange fires once.
    virtual void SelectCell(int aCol, int aRow);
    // Nothing for nullptr or a cell CanSelectCell refuses; else SelectCell inside an update bracket.
    void SelectCellIfAllowed(TOrvaneTableCell* cell);
    // The cell under the point becomes current without asking CanSelectCell; false when there is none.
    bool SelectCellAt(int x, int y);
    void DoHome();  // SetCol, then SetRow, to GetHomePos
    void DoEnd();   // the same to GetEndPos
    // Col and Row become the home position directly: no clamping, scrolling or FOnChange.
    void InitCursor();
    void ResetRowCol();  // Col and Row become 0 directly
    // Scrolls the run of cells around the current cell that share its tag into view.
    void ScrollBlockIntoView();

    // ---- Hooks for descendants
    // Whether the cell may become current by mouse; true in the base.
    virtual bool CanSelectCell(TOrvaneTableCell* cell);
    // Whether the cell is painted as selected; the base answers true for the current cell only.
    virtual bool IsCellSelected(const TOrvaneTableCell* cell) const;
    // Fills a cell just before it is painted (painter given) or exported (painter nullptr); empty here.
    virtual void UpdateCellInformation(TOrvaneTableCell* cell, QPainter* painter);
    virtual void CursorUp();
    virtual void CursorDown();
    virtual void CursorLeft();
    virtual void CursorRight();
    // Positions as (column, row). Home is (1, 1); the base's end is (number of rows - 1, 0).
    virtual QPoint GetEndPos();
    virtual QPoint GetHomePos();

    // ---- Update brackets and events
    void BeginUpdate() { ++FUpdateCount; }
    virtual void EndUpdate();
    // Fires FOnChange while no update bracket is open.
    void Change();
    int UpdateCount() const { return FUpdateCount; }

    std::function<void(TCustomOrvaneTable*)> FOnChange;
    std::function<void(TCustomOrvaneTable*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>
        FOnMouseDown;
    std::function<void(TCustomOrvaneTable*)> FOnDblClick;
    // Something dragged over the window at (x, y): answers whether it may be dropped there.
    std::function<bool(TCustomOrvaneTable*, const QMimeData*, int x, int y)> FOnDragOver;
    std::function<void(TCustomOrvaneTable*, const QMimeData*, int x, int y)> FOnDragDrop;

    // ---- Input, as the window forwards it (X, Y in window coordinates)
    // The table's keys: page keys, Home, End, arrows, 0..9 for the zoom, plus and minus.
    virtual void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Nothing when no cell is under the point; else the cell becomes current if allowed, the table
    // repaints and FOnMouseDown fires. Answers whether a cell was hit.
    virtual bool MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void DblClick();
    // A positive delta moves the cursor up, any other down.
    void MouseWheel(int delta);

    // ---- Zoom (percent, 10 to 100)
    int Zoom() const { return FZoom; }
    void SetZoom(int value);
    void ZoomIn() { SetZoom(FZoom + 10); }
    void ZoomOut() { SetZoom(FZoom - 10); }
    void ZoomReset() { SetZoom(100); }
    int Zoomed(int length) const;    // length * Zoom / 100, rounded half to even
    int Unzoomed(int length) const;  // length * 100 / Zoom, rounded half to even

    // ---- Window and scrolling
    // Attaches the window that shows the table (nullptr detaches); scrollBarExtent is the width of a
    // vertical and the height of a horizontal scroll bar.
    void AttachHost(TOrvaneTableHost* host, int scrollBarExtent);
    // Tells the window, when there is one, that the table goes away, and detaches it. A table shown
    // by a window that does not own it calls this when it is freed.
    void DetachFromHost();
    bool HasWindow() const { return FHost != nullptr; }
    bool Showing() const { return FShowing; }
    void SetShowing(bool value);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // The window's outer size; recomputes the scroll ranges and repaints.
    void SetBounds(int width, int height);
    // Asks the window, when there is one, to repaint (after a change of the cells' contents).
    void Invalidate();
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    const TTableScrollBar& HorzScrollBar() const { return FHorz; }
    const TTableScrollBar& VertScrollBar() const { return FVert; }
    void SetScrollPosition(bool vertical, int position);  // clamped, then repaint
    // The unzoomed scroll positions that shift the scrolling rows and cells; 0 while printing or
    // without a window.
    int HorizontalOffset() const;
    int VerticalOffset() const;
    // A scroll-bar action: lines of 16 pixels, pages, or the thumb's track position.
    void Scroll(bool vertical, TScrollCode code, int trackPosition = 0);
    void UpdateScrollRange();
    void PageUp();
    void PageDown();

    // ---- Appearance
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    const TTableImageList* Images() const { return FImageList; }
    void SetImages(const TTableImageList* value);
    const TTableImageList* StateImages() const { return FStateImages; }
    void SetStateImages(const TTableImageList* value);
    QColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(const QColor& value);
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& value);
    // Print settings kept for the printing subsystem.
    int PrintZoom = 100;
    bool Center = false;
    bool FitToPage = false;
    TPrinterOrientation PaperOrientation = poPortrait;
    bool PrintColor = false;  // print cell and font colours

    bool IsPrinting() const { return FIsPrinting; }  // while painting for print
    bool Exporting() const { return FExporting; }    // while exporting HTML

    // ---- Painting
    // The picture the window shows: the visible part at zoom 100; at another zoom the whole unzoomed
    // table scaled smoothly onto white. Null while the window is narrower than 1 or not higher than 0.
    QImage PaintOffScreen();
    // Paints all cells, scrolling rows first and fixed rows on top; the base ignores the four numbers.
    virtual void PaintCells(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight);
    // Paints one cell into a rectangle.
    virtual void DrawCell(QPainter& painter, const QRect& aRect, int aRow, int aCol);
    // The whole table at zoom 100 in print mode (no scroll offsets, black frames, PrintColor), from
    // (0, 0) of the painter: for a printer, a PDF writer or a picture.
    void PaintForPrint(QPainter& painter);
    virtual void PaintHeaderToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight);
    virtual void PaintFooterToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight);
    // Pictures owned by the caller: the table (TotalColWidth by TotalRowHeight, print mode), the printed
    // header (690 by 100) and the footer (690 by 1, blank). Empty for a hidden or empty-sized table.
    std::unique_ptr<QPicture> PaintToMetaFile();
    std::unique_ptr<QPicture> PaintHeaderToMetaFile();
    std::unique_ptr<QPicture> PaintFooterToMetaFile();

    // Draws the picture scaled to fit the box, aspect ratio kept, centred.
    static void DrawPictureFit(QPainter& painter, const QImage& picture, int left, int top, int width,
                               int height);
    // Copies the source rectangle of an image, stretched, into the destination rectangle.
    static void StretchDrawDIB(QPainter& painter, const QRect& destRect, const QImage& image,
                               const QRect& sourceRect);

    // ---- Export
    // Appends the HTML lines of the table; nothing for nullptr.
    void AsHTML(QStringList* html);
    // Appends the XSL row lines of the table; nothing for nullptr. EListError, before any line is
    // added, when a row below a match cell is too short for it.
    void AsXSL(QStringList* html);

private:
    int FixedWidthOfRow(int r) const;  // zoomed widths of the row's fixed cells
    int FixedRowsHeight() const;       // zoomed heights of the fixed rows
    int VisibleWidth(int fixedWidth) const;
    int VisibleHeight() const;
    void SetHorzPosition(int value) { SetPosition(FHorz, value); }
    void SetVertPosition(int value) { SetPosition(FVert, value); }
    // A new picture of that size painted by paint; empty for a hidden or empty-sized table.
    std::unique_ptr<QPicture> RecordPicture(const QRect& bounds, const std::function<void(QPainter&)>& paint);
    void SetPosition(TTableScrollBar& bar, int value);
    void DrawItem(QPainter& painter, const TOrvaneTableCell& cell, const TOrvaneTableCellItem& item,
                  const QRect& cellRect);

    TOrvaneTableRows FOrvaneTableRows;
    TScrollStyle FScrollBars = ssBoth;
    TBorderStyle FBorderStyle = bsSingle;
    int FBorderWidth = 5;
    int FRow = 1;
    int FCol = 1;
    const TTableImageList* FImageList = nullptr;
    const TTableImageList* FStateImages = nullptr;
    int FFixedCols = 1;
    int FFixedRows = 1;
    QColor FSelectionColor = DefaultSelectionColor;
    int FZoom = 100;
    int FUpdateCount = 0;
    bool FExporting = false;
    bool FIsPrinting = false;
    QFont FFont;

    TOrvaneTableHost* FHost = nullptr;
    int FScrollBarExtent = 0;
    bool FShowing = false;
    bool FVisible = true;
    int FWidth = 100;
    int FHeight = 100;
    TTableScrollBar FHorz, FVert;
    bool FUpdatingScrollRange = false;
};

}  // namespace orvane
