/*
 * Paints and measures the cells of a result list whose rows are either headers or numbered lines.
 * Both facts are stored on column 0 of the row, and paint and sizeHint look them up there for
 * whichever column they handle. The two share the font and indent rules, so that a column sized
 * from the hint has room for the text as painted.
 */
#include "editors/ui/draws/lottery_result_delegate.h"

#include "controls/icon_registry.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orvane::editors {

namespace {

constexpr int kPictureSide = 16;

QFont RowFont(const QStyleOptionViewItem& option, bool header) {
    QFont font = option.font;
    font.setBold(header);
    return font;
}

}  // namespace

bool TLotteryResultDelegate::IsHeader(const QModelIndex& index) {
    return index.siblingAtColumn(0).data(kHeaderRole).toBool();
}

int TLotteryResultDelegate::Indent(const QModelIndex& index) {
    if (IsHeader(index))
        return kHeaderTextIndent;
    return index.column() == 0 ? kCounterIndent : kColumnIndent;
}

void TLotteryResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const bool header = IsHeader(index);
    const QPalette& palette = option.palette;
    const QRect cell = option.rect;
    painter->save();
    painter->fillRect(cell, selected ? palette.highlight() : palette.base());
    if (header) {
        const QIcon picture = PictureIcon(kDrawPicture);
        if (!picture.isNull()) {
            // Centred in height: in a row 20 pixels high the 16-pixel picture starts (20 - 16) / 2
            // = 2 pixels down.
            const QRect place(cell.left() + 2, cell.top() + (cell.height() - kPictureSide) / 2, kPictureSide, kPictureSide);
            picture.paint(painter, place);
        }
    }
    const QFont font = RowFont(option, header);
    painter->setFont(font);
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    const QRect text = cell.adjusted(Indent(index), 0, -2, 0);
    const QString shown = QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    // A row without a counter gives 0, which the test below keeps from passing as even.
    const int counter = index.siblingAtColumn(0).data(kCounterRole).toInt();
    if (PairLines && !header && counter > 0 && counter % 2 == 0) {
        painter->setPen(QColor(192, 192, 192));
        painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    }
    painter->restore();
}

QSize TLotteryResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool header = IsHeader(index);
    const QFontMetrics metrics(RowFont(option, header));
    // Paint takes the indent and 2 pixels at the right from this width: a counter 40 pixels wide
    // asks for 30 + 40 + 2 + 4 = 76 and gets 44 to draw in.
    const int width = Indent(index) + metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 + kColumnIndent;
    return {width, std::max(metrics.height() + 4, kPictureSide + 2)};
}

}  // namespace orvane::editors
