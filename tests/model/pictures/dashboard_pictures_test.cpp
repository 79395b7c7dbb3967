#include "model_pictures/dashboard_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <string>

#include <cmath>
#include <numbers>

namespace orvane {
namespace {

const QColor RingBlue(20, 146, 242);
const QColor RingGrey(233, 233, 233);

QImage WhiteImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The start page's ring for part of total.
QImage Ring(int part, int total) {
    QImage image = WhiteImage(DashboardPictureWidth, DashboardRingHeight);
    TProgressCircleStyle style;
    style.Colour = DashboardColour;
    style.Caption = QStringLiteral("Matches played");
    style.RingWidth = DashboardRingWidth;
    style.Radius = DashboardRingRadius;
    DrawProgressCircle(image, part, total, style);
    return image;
}

// The colour halfway through the ring at that angle (clockwise from the x axis, 270 straight up).
QColor RingColourAt(const QImage& image, double degrees) {
    const double r = DashboardRingRadius - DashboardRingWidth / 2.0;
    const double a = degrees * std::numbers::pi / 180.0;
    const int x = int(std::lround(DashboardPictureWidth / 2 + r * std::cos(a)));
    const int y = int(std::lround(DashboardRingRadius + r * std::sin(a)));
    return image.pixelColor(x, y);
}

TEST(DashboardPictures, PercentageRoundsHalfToEvenAndShowsNinetyNineUntilDone) {
    struct Case {
        int part, total, angle, percentage;
    };
    const Case cases[] = {
        {199, 200, 358, 99},  // 99.5 rounds to 100, shown as 99
        {200, 200, 360, 100},
        {0, 0, 0, 0},
        {1, 8, 45, 12},      // 12.5 to the even neighbour
        {3, 8, 135, 38},     // 37.5 likewise
        {1, 720, 0, 0},      // 0.5 degrees
        {3, 720, 2, 0},      // 1.5 degrees
    };
    for (const Case& c : cases) {
        const TProgressFigures f = ProgressFigures(c.part, c.total);
        EXPECT_EQ(f.Angle, c.angle) << c.part << "/" << c.total;
        EXPECT_EQ(f.Percentage, c.percentage) << c.part << "/" << c.total;
    }
}

TEST(DashboardPictures, RingFillsClockwiseFromTheTopInTheStyleColour) {
    const QImage quarter = Ring(1, 4);
    ASSERT_EQ(quarter.size(), QSize(150, 150));
    EXPECT_EQ(RingColourAt(quarter, 315), RingBlue);   // upper right: the first quarter
    EXPECT_EQ(RingColourAt(quarter, 45), RingGrey);    // lower right: the rest
    EXPECT_EQ(RingColourAt(quarter, 135), RingGrey);
    EXPECT_EQ(RingColourAt(quarter, 270), QColor(Qt::white));  // the separator at the start
    EXPECT_EQ(RingColourAt(quarter, 0), QColor(Qt::white));    // and at the end of the quarter
    EXPECT_EQ(quarter.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(quarter.pixelColor(75, 14), QColor(Qt::white));  // inside the ring, above the text

    const QImage none = Ring(0, 0);
    for (double a : {300.0, 30.0, 120.0, 210.0})
        EXPECT_EQ(RingColourAt(none, a), RingGrey) << a;
    const QImage full = Ring(200, 200);
    for (double a : {300.0, 30.0, 120.0, 210.0})
        EXPECT_EQ(RingColourAt(full, a), RingBlue) << a;
}

// Whether any pixel of the area is darker than the light grey of the ring.
bool HasText(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 200)
                return true;
    return false;
}

TEST(DashboardPictures, RingShowsThePercentageInsideAndTheCaptionBelow) {
    const QImage image = Ring(1, 4);
    EXPECT_TRUE(HasText(image, QRect(45, 30, 60, 25)));
    EXPECT_TRUE(HasText(image, QRect(0, 2 * DashboardRingRadius, 150, 150 - 2 * DashboardRingRadius)));
}

TEST(DashboardPictures, CountTileHasItsBarOnTheLeftAndTheCountBeside) {
    QImage image = WhiteImage(DashboardPictureWidth, DashboardTileHeight);
    {
        QPainter canvas(&image);
        DrawCountTile(canvas, QRect(40, 40, 150, 70), QStringLiteral("Players"), DashboardColour,
                      QStringLiteral("128"));
    }
    for (int y : {0, 35, 69})
        EXPECT_EQ(image.pixelColor(5, y), RingBlue) << y;
    EXPECT_EQ(image.pixelColor(10, 35), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, 35), QColor(Qt::white));
    EXPECT_TRUE(HasText(image, QRect(17, 2, 60, 30)));   // the count at the top
    EXPECT_TRUE(HasText(image, QRect(17, 45, 100, 16)));  // the caption at the bottom
}

// A large count is never drawn over its caption: between the figures and the caption's letters a
// row of the tile stays blank, and both stay inside the tile.
TEST(DashboardPictures, ACountTilesNumberEndsAboveItsCaption) {
    for (const char* caption : {"Teams", "Matches", "Fields", "Days"})
        for (const char* count : {"0", "7", "128", "5010", "99999"}) {
            QImage image = WhiteImage(DashboardPictureWidth, DashboardTileHeight);
            const QRect tile(0, 0, DashboardPictureWidth, DashboardTileHeight);
            const TCountTileText text = CountTileText(&image, tile, QString::fromLatin1(caption), QString::fromLatin1(count));
            {
                QPainter canvas(&image);
                DrawCountTile(canvas, tile, QString::fromLatin1(caption), DashboardColour, QString::fromLatin1(count));
            }
            const std::string what = std::string(caption) + " " + count;
            EXPECT_FALSE(text.CountInk.intersects(text.CaptionInk)) << what;
            EXPECT_TRUE(tile.contains(text.CountInk)) << what;
            EXPECT_TRUE(tile.contains(text.CaptionInk)) << what;
            const auto inkInRow = [&image](int y) { return HasText(image, QRect(12, y, DashboardPictureWidth - 12, 1)); };
            EXPECT_TRUE(inkInRow(text.CountInk.center().y())) << what;
            EXPECT_TRUE(inkInRow(text.CaptionInk.center().y())) << what;
            bool gap = false;
            for (int y = text.CountInk.center().y(); y < text.CaptionInk.center().y(); ++y)
                gap = gap || !inkInRow(y);
            EXPECT_TRUE(gap) << what << ": the number runs into the caption";
        }
}

}  // namespace
}  // namespace orvane
