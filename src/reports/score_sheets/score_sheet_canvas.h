// The drawing surface of a score sheet: lines, boxes, fills, circles, texts and pictures placed in
// design units (tenths of a millimetre) from the sheet's top-left corner, recorded as items of a report
// page. It keeps a current pen (a width in design units, or in printer points for the tennis sheet)
// and a current font, as a canvas does, so that each sheet reads as a sequence of drawing steps.
#pragma once

#include "reports/report_document.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <vector>

namespace orvane::reports {

// The text placements the sheets use most: a caption on one line at a box's top-left corner, and a
// value on one line centred both ways or left and vertically centred.
inline constexpr int kSheetCaption = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
inline constexpr int kSheetCentred = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
inline constexpr int kSheetLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// The fill colours of the sheets.
inline const QColor kSilver(0xC0, 0xC0, 0xC0);
inline const QColor kLightGrey(0xE0, 0xE0, 0xE0);

class TSheetCanvas {
public:
    // Items go to the list, shifted by the sheet's origin on the page (report units).
    TSheetCanvas(std::vector<TReportItem>& items, QPointF origin);

    // A canvas on the same page whose origin lies (dx, dy) further, with this one's pen and font.
    TSheetCanvas Offset(double dx, double dy) const;

    // A solid pen of that width in design units (0 for the thinnest line the device draws).
    void SetPen(double widthUnits);
    // A solid pen of that width in printer points.
    void SetPointPen(double points);
    // The next lines dotted (or solid again).
    void SetDotted(bool dotted) { FDotted = dotted; }
    // The font: the report font (Tahoma) in that size and weight.
    void SetFont(double pointSize, bool bold = false);
    const TReportFont& Font() const { return FFont; }

    void Line(double x1, double y1, double x2, double y2);
    // A rectangle's outline with the current pen.
    void Rect(double left, double top, double right, double bottom);
    // A rectangle filled without outline.
    void Fill(double left, double top, double right, double bottom, const QColor& colour);
    // An ellipse's outline with the current pen, filled with the colour.
    void Ellipse(double left, double top, double right, double bottom, const QColor& fill);

    // A text with its top-left corner at the point, on one line.
    void TextAt(double x, double y, const QString& text);
    // A text whose bottom edge lies on the line: its top is the line minus the text's height.
    void TextOnLine(double x, double line, const QString& text);
    // A text inside a box with Qt alignment and text flags; clipped to the box when asked.
    void TextIn(double left, double top, double right, double bottom, const QString& text, int flags,
                bool clip = false);
    // A text on one line in the box, its font made one point smaller until it fits the box's width
    // (never below the floor; at the floor it is clipped).
    void TextFit(double left, double top, double right, double bottom, const QString& text, int flags,
                 double floor = 4);
    // A picture fitted into the box with its proportions kept, centred; nothing for a null picture.
    void PictureFit(const QImage& picture, double left, double top, double right, double bottom);

    // The width and height of a text in the current font, in design units.
    double TextWidth(const QString& text) const;
    double TextHeight() const;

private:
    TReportItem Item(TReportItemKind kind, const QRectF& rect) const;

    std::vector<TReportItem>& FItems;
    QPointF FOrigin;
    double FPenWidth = 1;
    bool FPenInPoints = false;
    bool FDotted = false;
    TReportFont FFont;
};

}  // namespace orvane::reports
