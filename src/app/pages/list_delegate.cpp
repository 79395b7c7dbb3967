/*
 * Paints one list cell from the roles its model answers and keeps rows at least 20 pixels high.
 * The background and text colours are settled first, then the cell is filled and its grid lines
 * drawn, and last come picture, flag and text. The variable left carries the end of the picture or
 * flag on to the text.
 */
#include "app/pages/list_delegate.h"

#include "controls/flag_images.h"
#include "controls/icon_registry.h"
#include "controls/orvane_listview.h"
#include "lists/list_column.h"

#include <QApplication>
#include <QPainter>

namespace orvane {

QColor HighlightColor(int highlight, bool darkened) {
    static const QColor colours[] = {QColor(255, 255, 160), QColor(190, 240, 190), QColor(190, 215, 255)};
    // Values outside 1 to 3 give an invalid colour, which also keeps the index highlight - 1
    // within the three entries.
    if (highlight < 1 || highlight > 3)
        return QColor();
    const QColor c = colours[highlight - 1];
    // A factor of 160 divides the brightness by 1.6: the yellow's 255 becomes about 159, dark
    // enough for the white text of a selected row.
    return darkened ? c.darker(160) : c;
}

TListDelegate::TListDelegate(TOrvaneListview* view, const TFlagImages* flags)
    : QStyledItemDelegate(view), FView(view), FFlags(flags) {}

QSize TListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), 20));
    return size;
}

void TListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    const int highlight = index.data(HighlightRole).toInt();
    QColor background = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    if (selected) {
        background = highlight ? HighlightColor(highlight, true) : palette.color(QPalette::Highlight);
        text = highlight ? QColor(Qt::white) : palette.color(QPalette::HighlightedText);
    } else if (highlight) {
        background = HighlightColor(highlight, false);
        text = Qt::black;
    } else if (FView && FView->SortColumn() > 0 && index.column() == FView->SortColumn())
        background = TOrvaneListview::SortColumnColor();
    // Tested last, so that a search mark overrides the selection, the highlight and the sort
    // column's shade.
    if (index.data(MarkRole).toBool()) {
        background = QColor(0, 255, 0);
        text = Qt::black;
    }
    const QRect cell = option.rect;
    painter->fillRect(cell, background);
    // The grid lines of a report list.
    painter->setPen(QColor(0xE0, 0xE0, 0xE0));
    // Drawn after the fill, which would cover them.
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->drawLine(cell.topRight(), cell.bottomRight());

    int left = cell.left();
    const QVariant picture = index.data(PictureRole);
    if (picture.isValid()) {
        const QIcon icon = PictureIcon(picture.toInt());
        // In a cell 20 pixels high the 16 pixel box starts 2 pixels down. It ends at cell.left() +
        // 17, so left becomes cell.left() + 18 and the text starts 4 pixels further, at 22.
        const QRect box(cell.left() + 2, cell.top() + (cell.height() - 16) / 2, 16, 16);
        if (!icon.isNull())
            icon.paint(painter, box);
        left = box.right() + 1;
    }
    const QVariant flag = index.data(FlagRole);
    if (flag.isValid() && FFlags) {
        const QPixmap pixmap = FFlags->Picture(flag.toInt());
        if (!pixmap.isNull()) {
            painter->drawPixmap(cell.left() + 2, cell.top() + (cell.height() - pixmap.height()) / 2, pixmap);
            // Replaces the start set by a picture, since the flag is drawn at the same place.
            // Without a usable pixmap the earlier start stays.
            left = cell.left() + 2 + pixmap.width() + 1;
        }
    }
    const QString value = index.data(Qt::DisplayRole).toString();
    if (!value.isEmpty()) {
        QFont font = option.font;
        font.setBold(index.data(BoldRole).toBool());
        painter->setFont(font);
        painter->setPen(text);
        // For a cell from 0 to 99 without picture or flag, the area starts at 4 and is 99 - 4 - 4
        // = 91 pixels wide.
        const QRect area(std::max(left, cell.left()) + 4, cell.top(), cell.right() - 4 - (std::max(left, cell.left()) + 4),
                         cell.height());
        const QString shown = QFontMetrics(font).elidedText(value, Qt::ElideRight, area.width());
        const QVariant align = index.data(Qt::TextAlignmentRole);
        // Only the horizontal part of the model's alignment is used; the text is centred
        // vertically whatever the model says.
        const Qt::Alignment horizontal =
            align.isValid() ? Qt::Alignment(align.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        painter->drawText(area, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }
    // The current row keeps its focus frame.
    if ((option.state & QStyle::State_HasFocus) && index.column() == 0) {
        QStyleOptionFocusRect focus;
        focus.rect = cell;
        focus.state = option.state;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
    }
    painter->restore();
}

}  // namespace orvane
