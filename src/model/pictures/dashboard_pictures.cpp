/*
 * Paints the two dashboard pictures with QPainter. For the ring, a part and a total become whole
 * degrees and a whole percentage, and two segments that together make a full turn are filled, with
 * the texts drawn over and under them. For the tile, the layout is measured first and then painted
 * with the same box and fonts, so the measured letter rectangles match what appears. Both painting
 * helpers that take a painter save and restore its state.
 */
#include "model_pictures/dashboard_pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <cmath>
#include <numbers>

namespace orvane {

namespace {

// The lowest byte is red and the top byte is ignored: 20 | 146 << 8 | 242 << 16 gives QColor(20,
// 146, 242).
QColor PictureColour(std::uint32_t colour) {
    return QColor(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

const QColor PictureTextColour(80, 80, 80);

// The point at that radius and angle, rounded to whole pixels.
QPoint PicturePoint(int cx, int cy, double radius, double degrees) {
    // Screen y grows downwards, so adding the sine makes angles run clockwise: centre (75, 42),
    // radius 42 and 270 degrees give (75, 0).
    const double a = degrees * std::numbers::pi / 180.0;
    return QPoint(int(std::lround(cx + radius * std::cos(a))), int(std::lround(cy + radius * std::sin(a))));
}

// Sharp text on the grid, as the start page shows it.
QFont PictureFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Helvetica"), pointSize, bold ? QFont::Bold : QFont::Normal);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Under the default rounding mode nearbyint takes halves to the even neighbour: 12.5 gives 12 and
// 99.5 gives 100.
int PictureRoundHalfEven(double value) { return int(std::nearbyint(value)); }

}  // namespace

TProgressFigures ProgressFigures(int part, int total) {
    TProgressFigures f;
    // Leaves both figures at 0 and avoids dividing by zero.
    if (total == 0)
        return f;
    f.Angle = PictureRoundHalfEven(double(part) * 360.0 / total);
    f.Percentage = PictureRoundHalfEven(double(part) * 100.0 / total);
    // 199 of 200 is 99.5, which rounds to 100 and is set back to 99, so 100 stays reserved for a
    // finished count.
    if (f.Percentage == 100 && part < total)
        f.Percentage = 99;
    return f;
}

void DrawRingSegment(QPainter& canvas, int centreX, int centreY, std::uint32_t colour, double sweepAngle,
                     double startAngle, int radius1, int radius2) {
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, true);
    const double end = startAngle + sweepAngle;
    const QRectF circle1(centreX - radius1, centreY - radius1, 2.0 * radius1, 2.0 * radius1);
    const QRectF circle2(centreX - radius2, centreY - radius2, 2.0 * radius2, 2.0 * radius2);
    // Qt counts angles counter-clockwise: a clockwise angle on the screen is its negative.
    QPainterPath path;
    // The outline runs from the outer to the inner edge at the start angle, along the inner arc,
    // out again at the end angle and back along the outer arc. The second arc therefore sweeps the
    // opposite way.
    path.moveTo(PicturePoint(centreX, centreY, radius2, startAngle));
    path.lineTo(PicturePoint(centreX, centreY, radius1, startAngle));
    path.arcTo(circle1, -startAngle, -sweepAngle);
    path.lineTo(PicturePoint(centreX, centreY, radius2, end));
    path.arcTo(circle2, -end, sweepAngle);
    path.closeSubpath();
    canvas.fillPath(path, PictureColour(colour));
    QPen separator(Qt::white, 3);
    canvas.setPen(separator);
    // The lines overshoot the ring by 2 pixels inside and 3 outside, so they cut it fully. They
    // are drawn even for a sweep of 0.
    for (double angle : {startAngle, end})
        canvas.drawLine(PicturePoint(centreX, centreY, radius1 - 2, angle),
                        PicturePoint(centreX, centreY, radius2 + 3, angle));
    canvas.restore();
}

void DrawProgressCircle(QImage& bitmap, int part, int total, const TProgressCircleStyle& style) {
    const TProgressFigures f = ProgressFigures(part, total);
    const int cx = bitmap.width() / 2;
    const int cy = style.Radius;
    const int radius1 = style.Radius - style.RingWidth;
    QPainter canvas(&bitmap);
    DrawRingSegment(canvas, cx, cy, style.Colour, f.Angle, 270, radius1, style.Radius);
    const std::uint32_t grey = 233u | (233u << 8) | (233u << 16);
    // Starts where the coloured part ends and closes the turn at 630, the same direction as 270.
    // It is drawn second and repeats both separators, so its fill does not cover half of them.
    DrawRingSegment(canvas, cx, cy, grey, 360 - f.Angle, 270 + f.Angle, radius1, style.Radius);
    canvas.setRenderHint(QPainter::TextAntialiasing, true);
    canvas.setPen(PictureTextColour);
    canvas.setFont(PictureFont(18, true));
    const QRect ring(0, 0, bitmap.width(), 2 * style.Radius);
    canvas.drawText(ring, Qt::AlignCenter, QString::asprintf("%d%%", f.Percentage));
    canvas.setFont(PictureFont(12, false));
    // QRect::bottom() is the last row inside, hence the + 1: radius 42 gives a ring of rows 0 to
    // 83 and a caption area from row 84.
    canvas.drawText(QRect(0, ring.bottom() + 1, bitmap.width(), bitmap.height() - ring.height()), Qt::AlignCenter,
                    style.Caption);
}

TCountTileText CountTileText(const QPaintDevice* device, const QRect& rect, const QString& caption,
                             const QString& countText) {
    TCountTileText t;
    t.Box = QRect(17, 2, rect.width() - 10, rect.height() - 9);
    t.CaptionFont = PictureFont(12, false);
    const QFontMetrics captionMetrics(t.CaptionFont, device);
    // The caption sits on the box's foot; its letters reach up to its tight top.
    const QRect captionInk = captionMetrics.tightBoundingRect(caption);
    // tightBoundingRect is relative to the baseline, so the baseline is worked out here just as
    // bottom-aligned drawing places it.
    const int captionBaseline = t.Box.bottom() + 1 - captionMetrics.descent();
    t.CaptionInk = captionInk.translated(t.Box.left(), captionBaseline);
    // The number hangs from the box's top in the largest size up to 32 points whose figures end above
    // the caption and inside the tile, so that a large count is never drawn over its caption.
    for (int size = 32; size >= 6; --size) {
        t.CountFont = PictureFont(size, true);
        const QFontMetrics countMetrics(t.CountFont, device);
        t.CountInk = countMetrics.tightBoundingRect(countText).translated(t.Box.left(), t.Box.top() + countMetrics.ascent());
        // The + 2 keeps at least two clear rows between number and caption: figures ending at row
        // 40 need a caption starting at row 43 or lower. If no size fits, the 6 point layout stays
        // in the result.
        if ((caption.isEmpty() || t.CountInk.bottom() + 2 < t.CaptionInk.top()) && t.CountInk.right() < rect.width())
            break;
    }
    return t;
}

void DrawCountTile(QPainter& canvas, const QRect& rect, const QString& caption, std::uint32_t colour,
                   const QString& countText) {
    const int h = rect.height();
    // Measured for the device being painted, since point sizes turn into pixels by its resolution.
    const TCountTileText t = CountTileText(canvas.device(), rect, caption, countText);
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setRenderHint(QPainter::TextAntialiasing, true);
    canvas.setPen(QPen(PictureColour(colour), 5, Qt::SolidLine, Qt::FlatCap));
    // A pen 5 wide centred on x = 5 covers 2.5 to 7.5, clear of the texts at 17. The flat cap ends
    // the bar exactly at the tile's edges.
    canvas.drawLine(QPointF(5, 0), QPointF(5, h));
    canvas.setPen(PictureTextColour);
    canvas.setFont(t.CountFont);
    canvas.drawText(t.Box, Qt::AlignLeft | Qt::AlignTop, countText);
    canvas.setFont(t.CaptionFont);
    canvas.drawText(t.Box, Qt::AlignLeft | Qt::AlignBottom, caption);
    canvas.restore();
}

}  // namespace orvane
