// Small pieces the draw view's layouts share: adding items to cells that may not exist, frames over
// runs of rows, and the integer logarithm of the bracket sizes. Internal to the views library.
#pragma once

#include "views/table/orvane_table.h"

#include <QString>

namespace orvane::draw_layout {

// The whole part of log2(n); 0 for n below 2.
inline int IntLog2(int n) {
    int l = 0;
    while (n >= 2) {
        n /= 2;
        ++l;
    }
    return l;
}

// The title of round column col of numCols in a knock-out: "Winner", "Final", "Semifinals",
// "Quarterfinals" from the right, else "Round %d".
inline QString KnockoutTitle(int col, int numCols) {
    if (col == numCols)
        return QStringLiteral("Winner");
    if (col == numCols - 1)
        return QStringLiteral("Final");
    if (col == numCols - 2)
        return QStringLiteral("Semifinals");
    if (col == numCols - 3)
        return QStringLiteral("Quarterfinals");
    return QStringLiteral("Round %1").arg(col);
}

inline const QColor LayoutBlue{0, 0, 255};
inline const QColor LayoutRed{255, 0, 0};

// A new item in the cell, or nullptr when the cell does not exist.
inline TOrvaneTableCellItem* AddItem(TOrvaneTableCell* cell, int itemType, TVerticalAlignment va = vaBottom) {
    if (!cell)
        return nullptr;
    TOrvaneTableCellItem* item = cell->Items().Add();
    item->ItemType = itemType;
    item->VerticalAlignment = va;
    return item;
}

// A fixed bold text, bottom and left aligned (titles, captions, place labels).
inline TOrvaneTableCellItem* AddCaption(TOrvaneTableCell* cell, const QString& text) {
    TOrvaneTableCellItem* item = AddItem(cell, 0);
    if (item) {
        item->Text = text;
        item->FontBold = true;
        item->HorizontalAlignment = haLeft;
    }
    return item;
}

inline void SetTag(TOrvaneTableCell* cell, int tag) {
    if (cell)
        cell->Tag = tag;
}

inline void FrameBottom(TOrvaneTableCell* cell) {
    if (cell)
        cell->FrameBottom = true;
}

inline void FrameRight(TOrvaneTableCell* cell) {
    if (cell)
        cell->FrameRight = true;
}

}  // namespace orvane::draw_layout
