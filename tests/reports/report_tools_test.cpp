#include "reports/report_tools.h"

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

TEST(ReportTools, LengthConversions) {
    EXPECT_NEAR(PixelsToMM(76), 20.108333, 1e-6);
    EXPECT_DOUBLE_EQ(PixelsToMM(96), 25.4);
    EXPECT_NEAR(PixelsToUnits(48), 127.0, 1e-9);
    EXPECT_EQ(ScreenScaled(100, 120), 125);
    EXPECT_EQ(ScreenScaled(100, 96), 100);
    // Halves go to the even neighbour: 2 px at 120 ppi is 2.5, 6 px is 7.5.
    EXPECT_EQ(ScreenScaled(2, 120), 2);
    EXPECT_EQ(ScreenScaled(6, 120), 8);  // 7.5
}

struct FitCase {
    QSize Picture;
    QRect Box;
    QRect Expected;
};

TEST(ReportTools, PicturesKeepTheirAspectRatioAndAreCentred) {
    const FitCase cases[] = {
        {{200, 100}, {0, 0, 100, 100}, {0, 25, 100, 50}},
        {{100, 200}, {0, 0, 100, 100}, {25, 0, 50, 100}},
        {{300, 100}, {0, 0, 90, 20}, {15, 0, 60, 20}},     // width-led fit too high: height-led
        {{100, 100}, {10, 10, 40, 80}, {10, 30, 40, 40}},  // square in a tall box
        {{50, 10}, {5, 5, 500, 500}, {5, 205, 500, 100}},  // a small picture is enlarged
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitPictureRect(c.Picture, c.Box), c.Expected) << c.Picture.width() << "x" << c.Picture.height();
    EXPECT_TRUE(FitPictureRect({0, 10}, {0, 0, 10, 10}).isNull());
    EXPECT_TRUE(FitPictureRect({10, 0}, {0, 0, 10, 10}).isNull());
}

TEST(ReportTools, PrintPictureFitDrawsNothingForAnEmptyPicture) {
    std::vector<TReportItem> items;
    PrintPictureFit(items, QImage(), QRectF(0, 0, 100, 100));
    EXPECT_TRUE(items.empty());
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    PrintPictureFit(items, picture, QRectF(0, 0, 100, 100));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Rect, QRectF(0, 25, 100, 50));
}

TEST(ReportTools, ShrinkToFitStopsAtTheFloorAndClips) {
    TReportFont font;
    font.PointSize = 12;
    std::vector<TReportItem> items;
    // A narrow text keeps its size.
    ASSERT_TRUE(TextFitWidth(items, "ab", font, QRectF(0, 0, 500, 50), Qt::AlignLeft));
    EXPECT_EQ(items.back().Font.PointSize, 12);
    EXPECT_FALSE(items.back().Clip);
    // A wide one shrinks until it fits.
    const QString text = "A long text to fit";
    const double width = TextWidth(text, font) * 0.7;
    TextFitWidth(items, text, font, QRectF(0, 0, width, 50), Qt::AlignLeft);
    EXPECT_LT(items.back().Font.PointSize, 12);
    TReportFont fitted = font;
    fitted.PointSize = items.back().Font.PointSize;
    EXPECT_LE(TextWidth(text, fitted), width);
    EXPECT_GT(fitted.PointSize, kMinFitPointSize);
    // An empty or tiny rectangle ends at the floor, clipped, instead of shrinking on and on.
    for (double w : {0.0, 1.0, -5.0}) {
        TextFitWidth(items, text, font, QRectF(0, 0, w, 50), Qt::AlignLeft);
        EXPECT_EQ(items.back().Font.PointSize, kMinFitPointSize);
        EXPECT_TRUE(items.back().Clip);
    }
    EXPECT_FALSE(TextFitWidth(items, "", font, QRectF(0, 0, 10, 10), Qt::AlignLeft));
}

TEST(ReportTools, PrintPens) {
    QPen red(Qt::red);
    const QPen solid = PrintPen(red, 0, 5, 2.0);
    EXPECT_EQ(solid.color(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(solid.widthF(), 10);
    EXPECT_EQ(solid.capStyle(), Qt::SquareCap);
    EXPECT_EQ(solid.joinStyle(), Qt::MiterJoin);
    const QPen dotted = PrintPen(red, 1, -1, 2.0);
    EXPECT_DOUBLE_EQ(dotted.widthF(), 2);  // a negative width is made positive
    EXPECT_EQ(dotted.capStyle(), Qt::FlatCap);
    ASSERT_EQ(dotted.dashPattern().size(), 2);
    // Dash and gap of 2 report units each, in pen widths.
    EXPECT_DOUBLE_EQ(dotted.dashPattern()[0] * dotted.widthF(), 4);
    const QPen other = PrintPen(red, 7, 5, 2.0);
    EXPECT_EQ(other, red);
}

}  // namespace
}  // namespace orvane::reports
