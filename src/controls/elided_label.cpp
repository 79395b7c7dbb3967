#include "controls/elided_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvane {

namespace {

// Line breaks and tabs of a stored text are shown as blanks: the label has one line.
QString OneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return line;
}

}  // namespace

TElidedLabel::TElidedLabel(QWidget* parent) : QFrame(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TElidedLabel::setText(const QString& text) {
    if (text == FText)
        return;
    FText = text;
    setToolTip(FText);
    updateGeometry();
    update();
}

QString TElidedLabel::ShownText() const {
    return fontMetrics().elidedText(OneLine(FText), Qt::ElideRight, contentsRect().width());
}

QSize TElidedLabel::sizeHint() const {
    // As wide as a short text; the layout gives it whatever room the window has.
    const QFontMetrics metrics = fontMetrics();
    const QMargins m = contentsMargins();
    return {metrics.horizontalAdvance(QLatin1Char('x')) * 20 + m.left() + m.right(), metrics.height() + m.top() + m.bottom()};
}

QSize TElidedLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QMargins m = contentsMargins();
    return {metrics.horizontalAdvance(QStringLiteral("...")) + m.left() + m.right(), metrics.height() + m.top() + m.bottom()};
}

void TElidedLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, ShownText());
}

}  // namespace orvane
