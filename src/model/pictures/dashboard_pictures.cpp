#include "model_pictures/dashboard_pictures.h"

#include <QColor>
#include <QFont>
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

QColor PictureColour(std::uint32_t colour) {
    return QColor(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

const QColor PictureTextColour(80, 80, 80);

// The point at that radius and angle, rounded to whole pixels.
QPoint PicturePoint(int cx, int cy, double radius, double degrees) {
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

int PictureRoundHalfEven(double value) { return int(std::nearbyint(value)); }

}  // namespace

TProgressFigures ProgressFigures(int Part, int Total) {
    TProgressFigures f;
    if (Total == 0)
        return f;
    f.Angle = PictureRoundHalfEven(double(Part) * 360.0 / Total);
    f.Percentage = PictureRoundHalfEven(double(Part) * 100.0 / Total);
    if (f.Percentage == 100 && Part < Total)
        f.Percentage = 99;
    return f;
}

void DrawRingSegment(QPainter& Canvas, int CentreX, int CentreY, std::uint32_t Colour, double SweepAngle,
                     double StartAngle, int Radius1, int Radius2) {
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing, true);
    const double end = StartAngle + SweepAngle;
    const QRectF circle1(CentreX - Radius1, CentreY - Radius1, 2.0 * Radius1, 2.0 * Radius1);
    const QRectF circle2(CentreX - Radius2, CentreY - Radius2, 2.0 * Radius2, 2.0 * Radius2);
    // Qt counts angles counter-clockwise: a clockwise angle on the screen is its negative.
    QPainterPath path;
    path.moveTo(PicturePoint(CentreX, CentreY, Radius2, StartAngle));
    path.lineTo(PicturePoint(CentreX, CentreY, Radius1, StartAngle));
    path.arcTo(circle1, -StartAngle, -SweepAngle);
    path.lineTo(PicturePoint(CentreX, CentreY, Radius2, end));
    path.arcTo(circle2, -end, SweepAngle);
    path.closeSubpath();
    Canvas.fillPath(path, PictureColour(Colour));
    QPen separator(Qt::white, 3);
    Canvas.setPen(separator);
    for (double angle : {StartAngle, end})
        Canvas.drawLine(PicturePoint(CentreX, CentreY, Radius1 - 2, angle),
                        PicturePoint(CentreX, CentreY, Radius2 + 3, angle));
    Canvas.restore();
}

void DrawProgressCircle(QImage& Bitmap, int Part, int Total, const TProgressCircleStyle& Style) {
    const TProgressFigures f = ProgressFigures(Part, Total);
    const int cx = Bitmap.width() / 2;
    const int cy = Style.Radius;
    const int radius1 = Style.Radius - Style.RingWidth;
    QPainter canvas(&Bitmap);
    DrawRingSegment(canvas, cx, cy, Style.Colour, f.Angle, 270, radius1, Style.Radius);
    const std::uint32_t grey = 233u | (233u << 8) | (233u << 16);
    DrawRingSegment(canvas, cx, cy, grey, 360 - f.Angle, 270 + f.Angle, radius1, Style.Radius);
    canvas.setRenderHint(QPainter::TextAntialiasing, true);
    canvas.setPen(PictureTextColour);
    canvas.setFont(PictureFont(18, true));
    const QRect ring(0, 0, Bitmap.width(), 2 * Style.Radius);
    canvas.drawText(ring, Qt::AlignCenter, QString::asprintf("%d%%", f.Percentage));
    canvas.setFont(PictureFont(12, false));
    canvas.drawText(QRect(0, ring.bottom() + 1, Bitmap.width(), Bitmap.height() - ring.height()), Qt::AlignCenter,
                    Style.Caption);
}

void DrawCountTile(QPainter& Canvas, const QRect& Rect, const QString& Caption, std::uint32_t Colour,
                   const QString& CountText) {
    const int w = Rect.width();
    const int h = Rect.height();
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing, true);
    Canvas.setRenderHint(QPainter::TextAntialiasing, true);
    Canvas.setPen(QPen(PictureColour(Colour), 5, Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(QPointF(5, 0), QPointF(5, h));
    const QRect text(17, 2, w - 10, h - 9);
    Canvas.setPen(PictureTextColour);
    Canvas.setFont(PictureFont(32, true));
    Canvas.drawText(text, Qt::AlignLeft | Qt::AlignTop, CountText);
    Canvas.setFont(PictureFont(12, false));
    Canvas.drawText(text, Qt::AlignLeft | Qt::AlignBottom, Caption);
    Canvas.restore();
}

}  // namespace orvane
