// TListDelegate: how the page lists draw a row. The row's background is the highlight when selected
// (or a match's highlight colour), the sort column's cells are shaded while unselected, a cell's
// picture or flag is drawn 2 pixels into the cell with the text after it, and the text is drawn on
// one line within 4 pixels of the cell's edges, with an ellipsis when it does not fit; bold and
// search-marked (lime) cells as their model says.
#pragma once

#include <QStyledItemDelegate>

class QColor;

namespace orvane {

class TFlagImages;
class TOrvaneListview;

// The colour of a match's highlight value (1 to 3), darkened for a selected row; invalid for 0.
QColor HighlightColor(int highlight, bool darkened);

class TListDelegate : public QStyledItemDelegate {
public:
    TListDelegate(TOrvaneListview* view, const TFlagImages* flags);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TOrvaneListview* FView;
    const TFlagImages* FFlags;
};

}  // namespace orvane
