// TLotteryResultDelegate: paints the make-draws wizard's result list by hand. A header row names its
// draw in bold behind the draw's picture; a line row shows its counter a step further in than the
// header's text, its other columns just inside their edges, and, when the draws play in pairs, a
// silver line under the second line of every first-round pair.
#pragma once

#include <QStyledItemDelegate>

namespace orvane::editors {

class TLotteryResultDelegate : public QStyledItemDelegate {
public:
    // On column 0 of a row: whether it is a draw's header, and a line row's counter.
    static constexpr int kHeaderRole = Qt::UserRole + 10;
    static constexpr int kCounterRole = Qt::UserRole + 11;
    // Where the texts begin, from the left edge of their cell.
    static constexpr int kHeaderTextIndent = 20;
    static constexpr int kCounterIndent = 30;
    static constexpr int kColumnIndent = 4;
    // The picture of a draw.
    static constexpr int kDrawPicture = 57;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Marks the end of each first-round pair (rows whose counter is even).
    bool PairLines = false;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static bool IsHeader(const QModelIndex& index);
    static int Indent(const QModelIndex& index);
};

}  // namespace orvane::editors
