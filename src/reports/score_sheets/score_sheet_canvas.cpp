/*
 * Turns drawing calls in sheet coordinates into report items appended to the caller's list;
 * nothing is painted here. Shapes and placed texts are built by Item, which stamps the pen and
 * font current at that moment, so both must be set before the call they are meant for. Shrunk
 * texts and pictures go to the shared report tools instead, which add their own items without the
 * pen.
 */
#include "reports/score_sheets/score_sheet_canvas.h"

#include "reports/report_tools.h"

namespace orvane::reports {

TSheetCanvas::TSheetCanvas(std::vector<TReportItem>& items, QPointF origin) : FItems(items), FOrigin(origin) {
    FFont.PointSize = 10;
}

// Origins add up: from (100, 50), an offset of (20, 0) gives (120, 50). Both canvases append to
// the same list, which must outlive them.
TSheetCanvas TSheetCanvas::Offset(double dx, double dy) const {
    TSheetCanvas c(FItems, FOrigin + QPointF(dx, dy));
    c.FPenWidth = FPenWidth;
    c.FPenInPoints = FPenInPoints;
    c.FFont = FFont;
    return c;
}

// Also ends dotting, so SetDotted(true) has to come after the pen is chosen.
void TSheetCanvas::SetPen(double widthUnits) {
    FPenWidth = widthUnits;
    FPenInPoints = false;
    FDotted = false;
}

void TSheetCanvas::SetPointPen(double points) {
    FPenWidth = points;
    FPenInPoints = true;
    FDotted = false;
}

void TSheetCanvas::SetFont(double pointSize, bool bold) {
    FFont.PointSize = pointSize;
    FFont.Bold = bold;
    FFont.Italic = false;
}

TReportItem TSheetCanvas::Item(TReportItemKind kind, const QRectF& rect) const {
    TReportItem item;
    item.Kind = kind;
    item.Rect = rect.translated(FOrigin);
    item.PenWidth = FPenWidth;
    item.PenInPoints = FPenInPoints;
    item.Dotted = FDotted;
    item.Font = FFont;
    return item;
}

void TSheetCanvas::Line(double x1, double y1, double x2, double y2) {
    // The rectangle is not normalised: a line drawn leftwards or upwards keeps its end points as a
    // negative width or height.
    FItems.push_back(Item(TReportItemKind::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2))));
}

void TSheetCanvas::Rect(double left, double top, double right, double bottom) {
    FItems.push_back(Item(TReportItemKind::Frame, QRectF(QPointF(left, top), QPointF(right, bottom))));
}

void TSheetCanvas::Fill(double left, double top, double right, double bottom, const QColor& colour) {
    TReportItem item = Item(TReportItemKind::Fill, QRectF(QPointF(left, top), QPointF(right, bottom)));
    item.Color = colour;
    FItems.push_back(item);
}

void TSheetCanvas::Ellipse(double left, double top, double right, double bottom, const QColor& fill) {
    TReportItem item = Item(TReportItemKind::Ellipse, QRectF(QPointF(left, top), QPointF(right, bottom)));
    item.FillColor = fill;
    FItems.push_back(item);
}

void TSheetCanvas::TextAt(double x, double y, const QString& text) {
    if (text.isEmpty())
        return;
    TReportItem item = Item(TReportItemKind::Text, QRectF(x, y, TextWidth(text), TextHeight()));
    item.Text = text;
    item.Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    FItems.push_back(item);
}

// With a text 35 high, a line at 175 puts the top at 140.
void TSheetCanvas::TextOnLine(double x, double line, const QString& text) { TextAt(x, line - TextHeight(), text); }

void TSheetCanvas::TextIn(double left, double top, double right, double bottom, const QString& text, int flags,
                          bool clip) {
    if (text.isEmpty())
        return;
    TReportItem item = Item(TReportItemKind::Text, QRectF(QPointF(left, top), QPointF(right, bottom)));
    item.Text = text;
    // Taken as given: without Qt::TextSingleLine from the caller the text is not held to one line.
    item.Flags = flags;
    item.Clip = clip;
    FItems.push_back(item);
}

void TSheetCanvas::TextFit(double left, double top, double right, double bottom, const QString& text, int flags,
                           double floor) {
    // Shifted here because TextFitWidth appends its item directly, bypassing the shift in Item.
    const QRectF rect = QRectF(QPointF(left, top), QPointF(right, bottom)).translated(FOrigin);
    TextFitWidth(FItems, text, FFont, rect, flags, floor);
}

void TSheetCanvas::PictureFit(const QImage& picture, double left, double top, double right, double bottom) {
    PrintPictureFit(FItems, picture, QRectF(QPointF(left, top), QPointF(right, bottom)).translated(FOrigin));
}

double TSheetCanvas::TextWidth(const QString& text) const { return reports::TextWidth(text, FFont); }

// The height comes from the font's metrics alone, so the "0" stands for any text.
double TSheetCanvas::TextHeight() const { return reports::TextHeight(QStringLiteral("0"), FFont); }

}  // namespace orvane::reports
