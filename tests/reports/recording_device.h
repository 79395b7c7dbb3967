// A paint device that records what is painted on it instead of drawing: lines, rectangles, ellipses,
// texts and images, each with the pen width and fill it was painted with, in device pixels. At 254
// dots to the inch one pixel is one report unit, so that a page's geometry reads back in the units it
// was laid out in.
#pragma once

#include "reports/report_document.h"

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace orvane::reports {

struct TRecordedLine {
    QLineF Line;
    double PenWidth;
};
struct TRecordedRect {
    QRectF Rect;
    double PenWidth;      // 0 for no pen
    QColor Fill;          // invalid for no fill
};
struct TRecordedText {
    QString Text;
    QPointF Baseline;
    double PointSize;
    bool Bold;
};

struct TRecording {
    std::vector<TRecordedLine> Lines;
    std::vector<TRecordedRect> Rects;
    std::vector<TRecordedRect> Ellipses;
    std::vector<TRecordedText> Texts;
    int Images = 0;
    // The recorded lines lying on that segment (either direction, within a pixel).
    std::vector<TRecordedLine> LinesOn(QLineF line, double tolerance = 0.6) const;
    bool HasText(const QString& text) const;
    const TRecordedText* FindText(const QString& text) const;
};

class TRecordingDevice : public QPaintDevice {
public:
    TRecordingDevice(QSizeF pageUnits, int dpi = 254);
    ~TRecordingDevice() override;
    QPaintEngine* paintEngine() const override;
    TRecording Recording;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> FEngine;
    QSizeF FPage;
    int FDpi;
};

// Paints the page on a recording device of that resolution and gives what was recorded.
TRecording RecordPage(const TReportPage& page, QSizeF pageUnits, int dpi = 254);

}  // namespace orvane::reports
