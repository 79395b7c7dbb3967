/*
 * Records painting as data that tests can query. QPainter reports state changes to the engine,
 * which keeps the latest pen, brush, font and transform; each draw call then maps its geometry
 * with that transform and appends it to the TRecording owned by the device. RecordPage runs one
 * report page along this path and returns a copy of the recording, whose query functions search
 * the lines by position and the texts by content.
 */
#include "recording_device.h"

#include <QPainter>
#include <QTextItem>

#include <cmath>

namespace orvane::reports {

namespace {

class TRecordingEngine : public QPaintEngine {
public:
    explicit TRecordingEngine(TRecording& recording) : QPaintEngine(QPaintEngine::AllFeatures), FRecording(recording) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        // Only the parts flagged dirty are read; the others keep their last value, so a pen set
        // earlier still goes with a transform set later.
        if (state.state() & QPaintEngine::DirtyPen)
            FPen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            FBrush = state.brush();
        if (state.state() & QPaintEngine::DirtyFont)
            FFont = state.font();
        if (state.state() & QPaintEngine::DirtyTransform)
            FTransform = state.transform();
    }
    // A pen without style counts as width 0 whatever width it holds, so a shape without outline
    // can be told from an outlined one.
    double PenWidth() const { return FPen.style() == Qt::NoPen ? 0 : FPen.widthF(); }
    QColor Fill() const { return FBrush.style() == Qt::NoBrush ? QColor() : FBrush.color(); }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            FRecording.Lines.push_back({FTransform.map(lines[i]), PenWidth()});
    }
    // Under a rotation mapRect gives the bounding rectangle, not the turned shape.
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            FRecording.Rects.push_back({FTransform.mapRect(rects[i]), PenWidth(), Fill()});
    }
    void drawEllipse(const QRectF& rect) override {
        FRecording.Ellipses.push_back({FTransform.mapRect(rect), PenWidth(), Fill()});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        FRecording.Texts.push_back({item.text(), FTransform.map(p), item.font().pointSizeF(), item.font().bold()});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++FRecording.Images; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++FRecording.Images;
    }

private:
    TRecording& FRecording;
    QPen FPen;
    QBrush FBrush;
    QFont FFont;
    QTransform FTransform;
};

bool Near(QPointF a, QPointF b, double tolerance) {
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

}  // namespace

// Both ends must match, so a shorter piece of the segment is not found. With tolerance 0.6, asking
// for (0,0)-(100,0) finds a line recorded as (100.5,0)-(0,0.4) but not (0,0)-(50,0).
std::vector<TRecordedLine> TRecording::LinesOn(QLineF line, double tolerance) const {
    std::vector<TRecordedLine> found;
    for (const TRecordedLine& l : Lines)
        if ((Near(l.Line.p1(), line.p1(), tolerance) && Near(l.Line.p2(), line.p2(), tolerance)) ||
            (Near(l.Line.p1(), line.p2(), tolerance) && Near(l.Line.p2(), line.p1(), tolerance)))
            found.push_back(l);
    return found;
}

// The pointer leads into Texts, so it must not be used after the recording is gone or its texts
// change.
const TRecordedText* TRecording::FindText(const QString& text) const {
    for (const TRecordedText& t : Texts)
        if (t.Text == text)
            return &t;
    return nullptr;
}

bool TRecording::HasText(const QString& text) const { return FindText(text) != nullptr; }

// Recording is declared before FEngine, so it exists when the engine takes its reference and is
// destroyed after the engine.
TRecordingDevice::TRecordingDevice(QSizeF pageUnits, int dpi)
    : FEngine(std::make_unique<TRecordingEngine>(Recording)), FPage(pageUnits), FDpi(dpi) {}

TRecordingDevice::~TRecordingDevice() = default;

QPaintEngine* TRecordingDevice::paintEngine() const { return FEngine.get(); }

int TRecordingDevice::metric(PaintDeviceMetric metric) const {
    // A unit is a tenth of a millimetre, 254 to the inch: a page 2100 units wide is 210 mm, 2100
    // pixels at 254 dpi and 1050 at 127.
    const double scale = FDpi / 254.0;
    switch (metric) {
    case PdmWidth: return static_cast<int>(FPage.width() * scale);
    case PdmHeight: return static_cast<int>(FPage.height() * scale);
    case PdmWidthMM: return static_cast<int>(FPage.width() / 10);
    case PdmHeightMM: return static_cast<int>(FPage.height() / 10);
    case PdmNumColors: return 1 << 24;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return FDpi;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
    }
}

TRecording RecordPage(const TReportPage& page, QSizeF pageUnits, int dpi) {
    TRecordingDevice device(pageUnits, dpi);
    QPainter painter(&device);
    PaintReportPage(painter, page, dpi, dpi);
    // Painting ends before the recording is copied; the painter's destructor would run only after
    // the return value is made.
    painter.end();
    return device.Recording;
}

}  // namespace orvane::reports
