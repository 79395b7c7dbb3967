// A laid-out report: pages of positioned items (text runs, lines, frames, pictures) in report units
// of a tenth of a millimetre, measured from the paper's top-left corner. A document is built by the
// band layout (report_layout.h) without painting, checked by tests as plain data, and painted onto
// any QPagedPaintDevice: the preview's QPrinter, a QPrinter for paper, or QPdfWriter for PDF.
//
// Typical use, for a report of one's own:
//     TReportLayout layout(TPageSetup::A4(QPageLayout::Landscape));
//     ... layout.AddBand(...) ...
//     TReportDocument doc = layout.Finish();
//     WriteReportPdf(doc, "out.pdf", &error);   // or PrintReport(doc, printer) of reports_ui
#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QFont;
class QPicture;
class QPainter;
class QPagedPaintDevice;

namespace orvane::reports {

// Report units a millimetre.
constexpr double kUnitsPerMM = 10.0;
// The margin of every report form: half an inch.
constexpr double kReportMarginMM = 12.7;

// A font as the report asks for it; the face falls back to what the system has.
struct TReportFont {
    QString Family = QStringLiteral("Tahoma");
    double PointSize = 8;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const TReportFont&) const = default;
};

// The Qt font of a report font. Text is shaped without ligatures, so that a PDF's text reads back
// letter by letter ("Office", not a ligature glyph).
QFont ReportQFont(const TReportFont& font);

enum class TReportItemKind { Text, Line, Frame, Picture, Drawing, Fill, Ellipse };

// What a text run is to an export: data rows go out, the report's title goes out once, the column
// header once, and the page's furniture (tournament name, header fields, page numbers, club line) not
// at all. The band layout marks the page header's and footer's runs; the header marks its title.
enum class TReportItemRole { Data, Title, ColumnHeader, PageFurniture };

// One thing on a page. Rect is in report units on the page. A text run is drawn on one line
// (or word-wrapped with Qt::TextWordWrap in Flags) with Qt alignment flags, clipped to its rectangle
// when Clip is set; a line runs from the rectangle's top-left to its bottom-right; a frame is the
// rectangle's outline; a picture is drawn scaled into the rectangle (callers fit it first); a drawing
// (a recorded painting, such as a draw view's table) is replayed with its bounding rectangle stretched
// onto the rectangle, clipped to DrawingClip when that is not empty, its texts staying text on paper
// and in PDF; a fill covers the rectangle in Color without outline; an ellipse is drawn inside the
// rectangle, filled with FillColor when that is valid. With PenInPoints the pen width is in printer
// points: on a device of d dots to the inch a point is Round(d / 72) device pixels (at least one), so
// that thin and thick lines keep whole pixel widths on every printer.
struct TReportItem {
    TReportItemKind Kind = TReportItemKind::Text;
    QRectF Rect;
    QString Text;
    TReportFont Font;
    int Flags = 0;           // Qt::AlignmentFlag | Qt::TextFlag
    bool Clip = false;
    double PenWidth = 1;     // report units
    bool Dotted = false;
    bool PenInPoints = false;
    QColor Color = Qt::black;
    QColor FillColor;        // ellipses only; invalid for none
    QImage Picture;
    std::shared_ptr<const QPicture> Drawing;
    QRectF DrawingClip;
    TReportItemRole Role = TReportItemRole::Data;
    // A cell of a row of columns: an export writes it even when it is empty, so that the cells after
    // it stay under their headings.
    bool Cell = false;
};

struct TReportPage {
    std::vector<TReportItem> Items;
    // A page that lies otherwise than the document (a report of mixed sheets); none for the document's.
    std::optional<QPageLayout::Orientation> Orientation;
    // The texts of the page's text runs in the order they were added.
    QStringList Texts() const;
    // The text runs whose text equals the given text.
    std::vector<const TReportItem*> FindText(const QString& text) const;
};

// The paper: A4 unless said, portrait or landscape, margins of 12.7 mm.
struct TPageSetup {
    QSizeF PaperMM{210, 297};  // portrait width and height
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    double MarginMM = kReportMarginMM;
    static TPageSetup A4(QPageLayout::Orientation orientation) {
        TPageSetup s;
        s.Orientation = orientation;
        return s;
    }
    // The paper as it lies, in report units.
    QSizeF PageSize() const;
    // The printable area inside the margins, in report units.
    QRectF PrintableRect() const;
};

struct TReportDocument {
    QString Title;  // print job name and PDF title
    TPageSetup Setup;
    std::vector<TReportPage> Pages;
    int PageCount() const { return static_cast<int>(Pages.size()); }
};

// Paints one page onto a painter whose device has the given resolution (dots per inch); the report's
// coordinates are relative to the paper's corner, so a printer must be in full-page mode.
void PaintReportPage(QPainter& painter, const TReportPage& page, double dpiX, double dpiY);

// Paints every page (a new device page between them) onto a painter that is active on the device.
void PaintReportDocument(QPainter& painter, QPagedPaintDevice& device, const TReportDocument& doc);

// Writes the document as an A4 PDF (landscape exactly when the document is) through a temporary file
// renamed over the target; the text stays text. False with a message when the file cannot be written.
bool WriteReportPdf(const TReportDocument& doc, const QString& fileName, QString* error);

}  // namespace orvane::reports
