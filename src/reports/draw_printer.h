// Scaled draw printing: a draw view paints itself into three pictures (header, table, footer) and the
// draw printer lays them out on pages: one draw zoomed, fitted or centred and tiled over as many
// pages as it needs, or several draws stacked down the pages. The layout is plain arithmetic over
// page metrics in printer pixels (TPage), so tests give metrics of their own; the pages come out as a
// report document whose items replay the pictures, for the preview, the printer and PDF alike.
//
//     TDrawPrinter printer(PdfPageMetrics);        // or the metrics of a QPrinter (reports_ui)
//     TPrintDraw* item = printer.Add(view);        // nullptr: the view has nothing to print
//     item->SetZoom(view.PrintZoom); ...
//     TReportDocument doc = printer.Document();    // PaintReportDocument / WriteReportPdf
#pragma once

#include "reports/report_document.h"
#include "views/table/orvane_table.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPicture;

namespace orvane::reports {

// v rounded to the nearest integer, halves to even; a / b rounded up for positive b (0 for b <= 0).
int RoundToInt(double v);
int CeilDivide(int a, int b);

// A rectangle as left, top, right and bottom edges (the right and bottom edges are outside it).
struct TPixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    void Offset(int dx, int dy) { Left += dx, Right += dx, Top += dy, Bottom += dy; }
    bool operator==(const TPixelRect&) const = default;
};

// The metrics of one printer page in printer pixels: the printable area of the device, the sheet, the
// device's unprintable offsets, the wanted margins (half an inch from the sheet's edge), the
// resolutions.
struct TPage {
    int FLength = 0, FWidth = 0;                  // printable area of the device
    int FPhysicalLength = 0, FPhysicalWidth = 0;  // the whole sheet
    int FPhysicalLeftMargin = 0, FPhysicalTopMargin = 0, FPhysicalRightMargin = 0, FPhysicalBottomMargin = 0;
    int FLeftMargin = 0, FTopMargin = 0, FRightMargin = 0, FBottomMargin = 0;
    int FPrinterDPIX = 600, FPrinterDPIY = 600;
    double FScreenDPI = 96;
    TPrinterOrientation FOrientation = poPortrait;

    // Screen pixels to printer pixels on each axis, rounded.
    int XPos(double value) const;
    int YPos(double value) const;
    // The size of every page picture (PW and PL): the device's printable area less the margins that
    // reach into it.
    int PrintableWidth() const;
    int PrintableLength() const;
    // Where a page picture lands on the sheet, in printer pixels from the sheet's corner.
    TPixelRect TargetRect() const;
};

// The metrics of a page of that layout at that resolution: the layout's paint rectangle is the
// device's printable area, its full rectangle the sheet, and the margins are half an inch.
TPage PageMetricsOf(const QPageLayout& layout, int dpi, double screenDpi = 96);
// A4 in the orientation at 600 dots to the inch, printable to the edge: PDF and preview pages.
TPage PdfPageMetrics(TPrinterOrientation orientation);

class TDrawPrinter;

// One draw to print: its three pictures (shared with copies made by Assign) and its print settings.
class TPrintDraw {
public:
    std::shared_ptr<const QPicture> FMetaFile, FHeaderMetaFile, FFooterMetaFile;
    bool FFitToPage = false;
    bool FCenter = false;
    TPrinterOrientation FPaperOrientation = poPortrait;
    TDrawPrinter* FDrawPrinter = nullptr;
    TCustomOrvaneTable* FOrvaneTable = nullptr;
    // With several draws: the draw's printed rectangle, its page (from 1), its top on the printout and
    // the heights of its header and footer.
    TPixelRect PrintSizeRect;
    int PrintPage = 0;
    int PrintTop = 0;
    int PrintHeaderHeight = 0, PrintFooterHeight = 0;

    int Zoom() const { return FZoom; }
    // Taken only above 1 and at most 2000.
    void SetZoom(int value);
    void ZoomIn() { SetZoom(FZoom + 10); }
    void ZoomOut() { SetZoom(FZoom - 10); }
    // The settings and the picture references of another item.
    void Assign(const TPrintDraw& other);
    void ReleaseMetaFiles();
    // Whether the table picture has anything to print.
    bool HasTable() const;

private:
    int FZoom = 100;
};

// The page layout of a list of draws.
class TqrDrawPrinter {
public:
    // The metrics of a page in an orientation (a printer's or PDF's).
    using TPageSource = std::function<TPage(TPrinterOrientation)>;
    explicit TqrDrawPrinter(TPageSource pages);

    TPage FPage;
    QString FTitle;
    TPixelRect SrcRect, HeaderRect, FooterRect;
    int FNrXPages = 0, FNrYPages = 0, FNrPages = 0;
    std::vector<TPrintDraw*> DrawList;  // not owned

    void AddDraw(TPrintDraw* aDraw) { DrawList.push_back(aDraw); }
    // Takes the metrics for the first draw's orientation and lays the draws out; nothing for an empty
    // list. Draws without a table picture are left out.
    void CalculatePages();
    // The items of page pageIndex (from 1) on the sheet; an empty page for an empty list.
    TReportPage PageToMetaFile(int pageIndex) const;
    // CalculatePages, then every page: the printout of the list.
    TReportDocument Document();

private:
    std::vector<TPrintDraw*> Printable() const;
    TPageSource FPages;
};

// The draws of one print command: items made from table views, laid out and printed together.
class TDrawPrinter {
public:
    explicit TDrawPrinter(TqrDrawPrinter::TPageSource pages);

    // An item with the view's three pictures painted now; nullptr, and nothing added, when the view's
    // table picture is empty (a hidden view, or one without rows). The caller copies the settings.
    TPrintDraw* Add(TCustomOrvaneTable& table);
    void Clear() { FDraws.clear(); }
    const std::vector<std::unique_ptr<TPrintDraw>>& Draws() const { return FDraws; }
    TqrDrawPrinter& Printer() { return FPrinter; }
    // Every item laid out together, on the printer's pages or on pages of other metrics (PDF).
    TReportDocument Document();
    TReportDocument Document(const TqrDrawPrinter::TPageSource& pages) const;

private:
    std::vector<std::unique_ptr<TPrintDraw>> FDraws;
    TqrDrawPrinter FPrinter;
};

}  // namespace orvane::reports
