// The pictures of the start page's dashboard: a progress ring with its percentage and caption, and a
// count tile with a coloured bar. Colours are platform colour values (red in the lowest byte, then
// green, then blue) and are painted opaque. Angles are degrees clockwise from the positive x axis in
// screen coordinates, so 270 points straight up.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

class QImage;
class QPaintDevice;
class QPainter;

namespace orvane {

struct TProgressCircleStyle {
    std::uint32_t Colour = 0;
    QString Caption;
    int RingWidth = 0;
    int Radius = 0;
};

// The ring's coloured angle and the percentage shown, both rounded half to even; 0 and 0 for a total
// of 0. A part below the total never shows 100: it shows 99.
struct TProgressFigures {
    int Angle = 0;
    int Percentage = 0;
};
TProgressFigures ProgressFigures(int part, int total);

// Fills the segment of the ring between the two radii from startAngle over sweepAngle, then draws white
// separators along the radius at both ends.
void DrawRingSegment(QPainter& canvas, int centreX, int centreY, std::uint32_t colour, double sweepAngle,
                     double startAngle, int radius1, int radius2);

// The ring centred horizontally with its top at the image's top, the percentage inside it and the
// caption below it.
void DrawProgressCircle(QImage& bitmap, int part, int total, const TProgressCircleStyle& style);

// Where a count tile's texts go: both in the box beside the bar, the caption at its foot and the number
// from its top, in a size whose figures end above the caption's letters and inside the tile; the
// rectangles are where the letters of each are painted.
struct TCountTileText {
    QRect Box;
    QFont CountFont, CaptionFont;
    QRect CountInk, CaptionInk;
};
TCountTileText CountTileText(const QPaintDevice* device, const QRect& rect, const QString& caption,
                             const QString& countText);

// A tile with its corner at the canvas origin: only the rectangle's width and height are used.
void DrawCountTile(QPainter& canvas, const QRect& rect, const QString& caption, std::uint32_t colour,
                   const QString& countText);

// The sizes the start page draws: rings into 150 by 150 images, tiles into 150 by 70.
constexpr int DashboardPictureWidth = 150;
constexpr int DashboardRingHeight = 150;
constexpr int DashboardTileHeight = 70;
constexpr int DashboardRingWidth = 8;
constexpr int DashboardRingRadius = (150 - 65) / 2;
constexpr std::uint32_t DashboardColour = 20u | (146u << 8) | (242u << 16);

}  // namespace orvane
