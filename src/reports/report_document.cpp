/*
 * Paints laid-out pages through a QPainter and writes them as PDF. WriteReportPdf sets up the
 * writer inside the durable file's callback and hands it to PaintReportDocument, which turns the
 * device pages and calls PaintReportPage for each one. Positions stay in report units until
 * PaintReportPage scales them by the device's resolution. Items are painted in stored order, so
 * later ones cover earlier ones.
 */
#include "reports/report_document.h"

#include "platform/durable_file.h"

#include <QFileInfo>
#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPicture>

#include <cmath>

namespace orvane::reports {

QStringList TReportPage::Texts() const {
    QStringList texts;
    for (const TReportItem& item : Items)
        if (item.Kind == TReportItemKind::Text)
            texts << item.Text;
    return texts;
}

// The pointers lead into Items and stay valid only until that vector is changed or destroyed.
std::vector<const TReportItem*> TReportPage::FindText(const QString& text) const {
    std::vector<const TReportItem*> found;
    for (const TReportItem& item : Items)
        if (item.Kind == TReportItemKind::Text && item.Text == text)
            found.push_back(&item);
    return found;
}

QSizeF TPageSetup::PageSize() const {
    QSizeF mm = Orientation == QPageLayout::Landscape ? QSizeF(PaperMM.height(), PaperMM.width()) : PaperMM;
    return mm * kUnitsPerMM;
}

QRectF TPageSetup::PrintableRect() const {
    const double m = MarginMM * kUnitsPerMM;
    const QSizeF size = PageSize();
    // A4 portrait is 2100 by 2970 units; margins of 127 leave 1846 by 2716.
    return QRectF(m, m, size.width() - 2 * m, size.height() - 2 * m);
}

QFont ReportQFont(const TReportFont& f) {
    QFont font(f.Family);
    font.setPointSizeF(f.PointSize);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void PaintReportPage(QPainter& painter, const TReportPage& page, double dpiX, double dpiY) {
    const double sx = dpiX / 254.0, sy = dpiY / 254.0;
    auto toDevice = [&](const QRectF& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    for (const TReportItem& item : page.Items) {
        // Saved for each item, so that its clip, translation and scale cannot reach the next one;
        // the early breaks below leave only the switch and still come to restore.
        painter.save();
        QPen pen(item.Color);
        // At 600 dpi a point is Round(8.33) = 8 pixels, so a width of 0.5 gives 4; in report units
        // a width of 1 gives about 2.4 pixels.
        if (item.PenInPoints)
            pen.setWidthF(std::max(1.0, item.PenWidth * std::max(1.0, std::round(dpiX / 72.0))));
        else
            pen.setWidthF(std::max(0.5, item.PenWidth * sx));
        if (item.Dotted) {
            // Dash lengths count in pen widths. Square caps would lengthen each dash by half a
            // width at both ends and so halve the gaps.
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({2.0, 2.0});
        } else {
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::MiterJoin);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF r = toDevice(item.Rect);
        switch (item.Kind) {
        case TReportItemKind::Text:
            if (item.Text.isEmpty())
                break;
            painter.setFont(ReportQFont(item.Font));
            if (item.Clip)
                painter.setClipRect(r);
            painter.drawText(r, item.Flags | (item.Clip ? 0 : Qt::TextDontClip), item.Text);
            break;
        case TReportItemKind::Line:
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case TReportItemKind::Frame:
            painter.drawRect(r);
            break;
        case TReportItemKind::Picture:
            if (!item.Picture.isNull())
                painter.drawImage(r, item.Picture);
            break;
        case TReportItemKind::Drawing: {
            if (!item.Drawing)
                break;
            const QRect bounds = item.Drawing->boundingRect();
            if (bounds.width() <= 0 || bounds.height() <= 0 || r.width() <= 0 || r.height() <= 0)
                break;
            // The clip is in page coordinates, so it has to be set before the painter is moved to
            // the item's corner.
            if (!item.DrawingClip.isEmpty())
                painter.setClipRect(toDevice(item.DrawingClip));
            painter.translate(r.topLeft());
            // A picture replays scaled by the device's resolution over its own: undo that here.
            const QPaintDevice* device = painter.device();
            // A 96 dpi picture on a 600 dpi device replays 6.25 times larger; the factor 0.16
            // cancels that, leaving only the stretch from bounds to r.
            const double fx = device ? double(item.Drawing->logicalDpiX()) / device->logicalDpiX() : 1.0;
            const double fy = device ? double(item.Drawing->logicalDpiY()) / device->logicalDpiY() : 1.0;
            painter.scale(r.width() / bounds.width() * fx, r.height() / bounds.height() * fy);
            painter.drawPicture(-bounds.topLeft(), *item.Drawing);
            break;
        }
        case TReportItemKind::Fill:
            painter.fillRect(r, item.Color);
            break;
        case TReportItemKind::Ellipse:
            if (item.FillColor.isValid())
                painter.setBrush(item.FillColor);
            painter.drawEllipse(r);
            break;
        }
        painter.restore();
    }
}

void PaintReportDocument(QPainter& painter, QPagedPaintDevice& device, const TReportDocument& doc) {
    for (int i = 0; i < doc.PageCount(); ++i) {
        if (i > 0) {
            // A new orientation applies from the next page, so it is set before newPage. The first
            // page already exists when painting starts: the caller sets its orientation.
            device.setPageOrientation(doc.Pages[i].Orientation.value_or(doc.Setup.Orientation));
            device.newPage();
        }
        PaintReportPage(painter, doc.Pages[i], device.logicalDpiX(), device.logicalDpiY());
    }
}

bool WriteReportPdf(const TReportDocument& doc, const QString& fileName, QString* error) {
    QString started;
    const bool written = WriteFileDurably(fileName, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(doc.Title);
        writer.setCreator(doc.Title);
        // Report PDFs are A4 whatever paper the printer holds.
        const QPageLayout::Orientation first =
            doc.Pages.empty() ? doc.Setup.Orientation : doc.Pages[0].Orientation.value_or(doc.Setup.Orientation);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), first, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            started = QStringLiteral("The PDF file could not be started.");
            return false;
        }
        PaintReportDocument(painter, writer, doc);
        // Ending the painter completes the PDF, and its result decides whether the callback
        // reports success.
        return painter.end();
    }, error);
    // WriteFileDurably also receives error, so the more precise message is stored after it
    // returns.
    if (!written && !started.isEmpty() && error)
        *error = started;
    return written;
}

}  // namespace orvane::reports
