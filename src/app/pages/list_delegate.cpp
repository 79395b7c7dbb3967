#include "app/pages/list_delegate.h"

#include "controls/flag_images.h"
#include "controls/icon_registry.h"
#include "controls/orvane_listview.h"
#include "lists/list_column.h"

#include <QApplication>
#include <QPainter>

namespace orvane {

QColor HighlightColor(int Highlight, bool Darkened) {
    static const QColor colours[] = {QColor(255, 255, 160), QColor(190, 240, 190), QColor(190, 215, 255)};
    if (Highlight < 1 || Highlight > 3)
        return QColor();
    const QColor c = colours[Highlight - 1];
    return Darkened ? c.darker(160) : c;
}

TListDelegate::TListDelegate(TOrvaneListview* View, const TFlagImages* Flags)
    : QStyledItemDelegate(View), FView(View), FFlags(Flags) {}

QSize TListDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    size.setHeight(std::max(size.height(), 20));
    return size;
}

void TListDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
    Painter->save();
    const bool selected = Option.state & QStyle::State_Selected;
    const QPalette& palette = Option.palette;
    const int highlight = Index.data(HighlightRole).toInt();
    QColor background = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    if (selected) {
        background = highlight ? HighlightColor(highlight, true) : palette.color(QPalette::Highlight);
        text = highlight ? QColor(Qt::white) : palette.color(QPalette::HighlightedText);
    } else if (highlight) {
        background = HighlightColor(highlight, false);
        text = Qt::black;
    } else if (FView && FView->SortColumn() > 0 && Index.column() == FView->SortColumn())
        background = TOrvaneListview::SortColumnColor();
    if (Index.data(MarkRole).toBool()) {
        background = QColor(0, 255, 0);
        text = Qt::black;
    }
    const QRect cell = Option.rect;
    Painter->fillRect(cell, background);
    // The grid lines of a report list.
    Painter->setPen(QColor(0xE0, 0xE0, 0xE0));
    Painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    Painter->drawLine(cell.topRight(), cell.bottomRight());

    int left = cell.left();
    const QVariant picture = Index.data(PictureRole);
    if (picture.isValid()) {
        const QIcon icon = PictureIcon(picture.toInt());
        const QRect box(cell.left() + 2, cell.top() + (cell.height() - 16) / 2, 16, 16);
        if (!icon.isNull())
            icon.paint(Painter, box);
        left = box.right() + 1;
    }
    const QVariant flag = Index.data(FlagRole);
    if (flag.isValid() && FFlags) {
        const QPixmap pixmap = FFlags->Picture(flag.toInt());
        if (!pixmap.isNull()) {
            Painter->drawPixmap(cell.left() + 2, cell.top() + (cell.height() - pixmap.height()) / 2, pixmap);
            left = cell.left() + 2 + pixmap.width() + 1;
        }
    }
    const QString value = Index.data(Qt::DisplayRole).toString();
    if (!value.isEmpty()) {
        QFont font = Option.font;
        font.setBold(Index.data(BoldRole).toBool());
        Painter->setFont(font);
        Painter->setPen(text);
        const QRect area(std::max(left, cell.left()) + 4, cell.top(), cell.right() - 4 - (std::max(left, cell.left()) + 4),
                         cell.height());
        const QString shown = QFontMetrics(font).elidedText(value, Qt::ElideRight, area.width());
        const QVariant align = Index.data(Qt::TextAlignmentRole);
        const Qt::Alignment horizontal =
            align.isValid() ? Qt::Alignment(align.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        Painter->drawText(area, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }
    // The current row keeps its focus frame.
    if ((Option.state & QStyle::State_HasFocus) && Index.column() == 0) {
        QStyleOptionFocusRect focus;
        focus.rect = cell;
        focus.state = Option.state;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, Painter);
    }
    Painter->restore();
}

}  // namespace orvane
