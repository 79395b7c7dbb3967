// TCustomOrvaneGrid: the owner-drawn grid of the planning views. Columns x Rows cells with a width per
// column and a height per row, fixed header columns and rows at the top and left, a current cell, an
// optional rectangular selection, scroll bars that scroll by whole columns and rows, and cells that
// carry a colour, frame lines, corner markers and any number of text or image items. The grid holds no
// model data: just before a cell is painted it asks the descendant to fill it (UpdateCellInformation).
//
// The geometry (where a column starts, which columns show, how Col brings a column into view) and the
// colour helpers are plain functions below, so that tests and descendants call them directly.
#pragma once

#include "base/date_time.h"
#include "base/text_alignment.h"
#include "views/table/orvane_table.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace orvane {

// The colours the grid and its descendants paint with, beside the views' clWindow, clBlack and clRed.
namespace grid {
inline const QColor clHighlight{0, 120, 215};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clGray{128, 128, 128};
inline const QColor clWhite{255, 255, 255};
inline const QColor FrameColor{0xE0, 0xE0, 0xE0};
inline const QColor Indicator2Color{219, 135, 0};
// A colour given as a Windows colour value $BBGGRR (red in the low byte).
inline QColor FromBGR(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }
}  // namespace grid

// Each channel c becomes c + Round(Percent / 100 x (255 - c)), halves to even; Percent at most 100.
QColor LightenColor(const QColor& color, int percent);

// --- Geometry: widths (heights) of every column (row), the fixed count and the first scrolling one.
// The left edge of column c in client coordinates.
int ColumnLeft(const std::vector<int>& widths, int fixed, int first, int c);
// The last visible fixed column (-1 for none) and the last visible scrolling column (first - 1 for
// none) within the usable width.
struct TVisibleRange {
    int LastFixed = -1;
    int Last = -1;
};
TVisibleRange VisibleRange(const std::vector<int>& widths, int fixed, int first, int usable);
// The first scrolling column after bringing column c into view within the usable width.
int BringIntoView(const std::vector<int>& widths, int fixed, int first, int c, int usable);
// The first column, walking back from the last, that no longer fits the width left beside the fixed
// columns; fixed - 1 when all fit. The scroll bar's page is count - that - 1.
int FirstHiddenFromRight(const std::vector<int>& widths, int fixed, int available);

struct TGridRect {
    int Left = 1, Top = 1, Right = 1, Bottom = 1;
    bool operator==(const TGridRect&) const = default;
};

class TOrvaneGridCell;

// One text or image inside a cell.
class TOrvaneGridCellItem {
public:
    int ImageIndex = -1;
    QString Text;
    int Tag = 0;
    THorizontalAlignment HorizontalAlignment = haLeft;
    TVerticalAlignment VerticalAlignment = vaTop;
    int FontRotation = 0;  // tenths of a degree; 2700 runs the text downwards
    bool FontBold = false;
    int FontSize = 8;
    QColor FontColor = clBlack;
    bool MultiLine = true;
};

class TOrvaneGridCell {
public:
    TOrvaneGridCell(int index, int columns) : FIndex(index), FColumns(columns) {}
    bool FrameTop = false, FrameBottom = false, FrameRight = false, FrameLeft = false;
    QColor Color = clWindow;
    void* Data = nullptr;
    int Tag = 0, UserData1 = 0, UserData2 = 0;
    TPenStyle LeftPenStyle = psSolid, TopPenStyle = psSolid, BottomPenStyle = psSolid, RightPenStyle = psSolid;
    bool Indicator = false, Indicator2 = false, Indicator3 = false;
    bool ShowBottomRightColor = false;
    QColor BottomRightColor = clWindow;

    int Col() const { return FIndex % FColumns; }
    int Row() const { return FIndex / FColumns; }
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    TOrvaneGridCellItem* Items(int i) const { return FItems[static_cast<std::size_t>(i)].get(); }
    TOrvaneGridCellItem* Add() {
        FItems.push_back(std::make_unique<TOrvaneGridCellItem>());
        return FItems.back().get();
    }

private:
    int FIndex;
    int FColumns;
    std::vector<std::unique_ptr<TOrvaneGridCellItem>> FItems;
};

// The label of a day's row in the day-by-slot grids: a blank, the short day name and the date.
QString DayLabel(TDateTime date);

class TCustomOrvaneGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TCustomOrvaneGrid(QWidget* parent = nullptr);
    ~TCustomOrvaneGrid() override;

    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int Rows() const { return FRows; }
    void SetRows(int value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    int Col() const { return FCol; }
    void SetCol(int value);
    int Row() const { return FRow; }
    void SetRow(int value);
    int LeftCol() const { return FLeftCol; }
    void SetLeftCol(int value);
    int TopRow() const { return FTopRow; }
    void SetTopRow(int value);
    int ColWidth(int i) const;
    void SetColWidth(int i, int value);
    int RowHeight(int i) const;
    void SetRowHeight(int i, int value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int value) { FDefaultRowHeight = value; }
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return FScrollBars; }
    void SetScrollBars(int value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value) { FMultiSelect = value; }
    bool DrawSelection() const { return FDrawSelection; }
    void SetDrawSelection(bool value);
    QColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(const QColor& value);
    bool RightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool value) { FRightClickSelect = value; }
    // Pictures of one size for the items' ImageIndex.
    const std::vector<QImage>& Images() const { return FImages; }
    void SetImages(std::vector<QImage> value);
    TGridRect Selection;

    // The cell at column c, row r; none beyond the last column or row.
    TOrvaneGridCell* Cells(int c, int r) const;
    // The first cell whose rectangle holds the point, never a corner cell; none when no cell does.
    TOrvaneGridCell* ItemAt(int x, int y);
    // The cell's rectangle in client coordinates.
    QRect CellRect(int c, int r) const;
    int TotalColWidth() const;
    int TotalRowHeight() const;

    void SelectCell(TOrvaneGridCell* cell);
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // Fires FOnChange unless an update is open.
    void Change();

    std::function<void()> FOnChange;
    std::function<void(Qt::MouseButton, int x, int y)> FOnMouseDown;
    std::function<void()> FOnDblClick;

    // Paints the grid onto any device of the client's size (the window, pictures in tests).
    void PaintTo(QPainter& painter);
    // The font an item's text is painted in.
    QFont ItemFont(const TOrvaneGridCellItem& item) const;
    // The width a column needs for the single-line texts in the default item's font: the widest text,
    // the cell's inner margins and reserve pixels more (for a picture beside the text).
    int TextColumnWidth(const QStringList& texts, int reserve = 0) const;

protected:
    virtual void DrawCell(QPainter& painter, const QRect& rect, int aCol, int aRow);
    virtual bool CanSelectCell(TOrvaneGridCell* cell) { return true; }
    virtual void PaintCells(QPainter& painter);
    virtual void UpdateCellInformation(TOrvaneGridCell* cell) {}
    virtual bool IsCellSelected(TOrvaneGridCell* cell) { return cell->Col() == FCol && cell->Row() == FRow; }
    virtual void SelectUp();
    virtual void SelectDown();
    virtual void SelectLeft();
    virtual void SelectRight();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    void Repaint();
    // Gives every cell one item and its right and bottom frame lines; the header row's items from
    // column 1 on run downwards, the other items from column 1 on are centred (in that font size when
    // given). The layout of the day-by-slot grids.
    void PrepareDayGrid(int fontSize);
    void UpdateScrollBars();
    void UpdateScrollPos();

private:
    void RebuildCells();
    std::vector<int> Widths() const;
    std::vector<int> Heights() const;
    int UsableWidth(int less) const;
    int UsableHeight(int less) const;
    TVisibleRange VisibleCols() const;
    TVisibleRange VisibleRows() const;

    std::vector<std::unique_ptr<TOrvaneGridCell>> FCells;
    int FScrollBars = 3;
    int FUpdateCount = 0;
    int FBorderWidth = 5;
    int FColumns = 10, FRows = 10;
    int FRow = 1, FCol = 1;
    int FTopRow = 1, FLeftCol = 1;
    bool FMultiSelect = false;
    std::vector<QImage> FImages;
    bool FMouseIsDown = false;
    bool FDrawSelection = false;
    std::vector<int> FColWidths, FRowHeights;
    int FDefaultColWidth = 30, FDefaultRowHeight = 20;
    int FFixedCols = 1, FFixedRows = 1;
    QColor FSelectionColor;
    bool FRightClickSelect = true;
    bool FUpdatingBars = false;
};

}  // namespace orvane
