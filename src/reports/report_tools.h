// The small drawing tools every report shares: length conversions, text measuring in report units,
// shrink-to-fit font sizes with a floor, print pens, and pictures fitted into a box with their aspect
// ratio kept. All are free functions without state.
#pragma once

#include "reports/report_document.h"

#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

namespace orvane::reports {

// Millimetres of a length in form pixels at 96 to the inch (no rounding): 76 px = 20.108333 mm.
double PixelsToMM(int pixels);
// Report units (0.1 mm) of a length in form pixels.
double PixelsToUnits(int pixels);
// A form length for a screen of that resolution, rounded to the nearest integer, halves to even.
int ScreenScaled(int pixels, double screenDpi);

// Width and height of a text in report units, in that font.
double TextWidth(const QString& text, const TReportFont& font);
double TextHeight(const QString& text, const TReportFont& font);
// The height of a text word-wrapped into that width (at least one line).
double TextBlockHeight(const QString& text, const TReportFont& font, double width);

// The smallest font size a shrinking text goes down to; below it a text is clipped instead.
constexpr double kMinFitPointSize = 4;

// The font size at which the text fits the width: lowered one point at a time from the font's size
// while the text is wider, never below the floor (at the floor the text is drawn clipped).
double FitPointSize(const QString& text, const TReportFont& font, double width, double floor = kMinFitPointSize);

// A text run drawn into the rectangle on one line with the given alignment, its font shrunk by
// FitPointSize; clipped when it still does not fit at the floor. None for an empty text.
bool TextFitWidth(std::vector<TReportItem>& items, const QString& text, const TReportFont& font, const QRectF& rect,
                  int flags, double floor = kMinFitPointSize);

// A score drawn on one line at the top of its cell when it fits the cell's width at the font's size
// (the names' size); else split at its blanks into as many lines as the width needs at that size,
// drawn from the cell's top, wherever the cell's height holds them. Only in a cell too low for that
// is it split at the blank that balances the two halves best, both halves in one size that fits the
// cell's width and height. A text without a blank to split at, or a low cell where two lines gain
// nothing over one, keeps one line, its font shrunk as TextFitWidth shrinks it. Gives the height the
// text takes from the cell's top; 0 for an empty text. cramped, when given, is set when the score is
// drawn below the font's size for want of height: it would keep that size on more lines than the cell holds.
double ScoreFitWidth(std::vector<TReportItem>& items, const QString& text, const TReportFont& font, const QRectF& cell,
                     int flags, bool* cramped = nullptr);

// A pen for paper: kind 0 solid with square caps and mitred joins, kind 1 dotted (dash 2, gap 2 in
// report units) with flat caps; width in report units converted with the given device scale
// (device pixels a report unit), made positive. Another kind gives the unchanged pen.
QPen PrintPen(const QPen& current, int kind, double widthUnits, double deviceScale);

// Where a picture of that size lands in the box, scaled with its aspect ratio kept and centred
// (integer arithmetic as the forms do); an empty rectangle when the picture has no width or height.
QRect FitPictureRect(QSize picture, const QRect& box);

// A picture fitted into a box of report units; nothing for a null picture. Loading or reading errors
// leave the page without the picture.
void PrintPictureFit(std::vector<TReportItem>& items, const QImage& picture, const QRectF& box);

// Loads a picture file for a report; a null image when it is missing or unreadable.
QImage LoadReportPicture(const QString& fileName);

}  // namespace orvane::reports
