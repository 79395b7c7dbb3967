// TDrawColumns: the fixed catalogue of a draw view's information columns (member ID, level, date of
// birth, ... other events) with their captions, widths, alignments and the item types that tie the
// view's cells to them, and the set of visible columns that decides which of them take up space.
// A draw view owns one; the draw dialogs make their own, without a view, to list the columns.
#pragma once

#include "views/table/orvane_table.h"

#include <QString>

#include <functional>
#include <vector>

namespace orvane {

class TDraw;

struct TDrawColumn {
    bool Visible = true;  // takes up space in the view
    int ID = 0;           // the column's bit in the visible set
    QString Title;        // long caption, for lists in dialogs
    QString Caption;      // short caption, the view's column heading
    int Width = 0;        // of the column's cells, pixels
    THorizontalAlignment HorizontalAlignment = haCenter;
    int Type1 = 0;  // item type of the column's cell on a player-1 line
    int Type2 = 0;  // item type on a player-2 line
    int Type0 = 0;  // item type of the column's other cells (the heading and the rest)

    // The width in characters of six pixels, rounded half to even.
    int NumChars() const { return RoundHalfEvenDiv(Width, 6); }
};

class TDrawColumns {
public:
    // aOrvaneDraw: the view whose cells the visible set shows and hides, or nullptr. drawOf answers the
    // draw the view shows; it is asked when a set is applied to a view with rows.
    explicit TDrawColumns(TCustomOrvaneTable* aOrvaneDraw = nullptr, std::function<const TDraw*()> drawOf = {});

    TDrawColumn* Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    // EListError outside the catalogue.
    TDrawColumn* Items(int index);
    const TDrawColumn* Items(int index) const;
    void SetItem(int index, const TDrawColumn& value) { *Items(index) = value; }
    // The column with that id, or nullptr.
    const TDrawColumn* FindID(int id) const;

    // Empties the catalogue and fills the fourteen columns, all hidden. Organisation code 17 makes the
    // rating column narrower and calls the state column "County".
    void Init(int organization);

    int VisibleColumns() const { return FVisibleColumns; }
    // Marks each column visible when its bit is in value, and shows or hides its cells in the owning
    // view (found through row 1, or row 2 for a progressive knockout). Repaints nothing.
    // std::logic_error when the view has rows but no draw.
    void SetVisibleColumns(int value);

private:
    TCustomOrvaneTable* FOrvaneDraw;
    std::function<const TDraw*()> FDrawOf;
    int FVisibleColumns = 0;
    std::vector<TDrawColumn> FItems;
};

}  // namespace orvane
