/*
 * Turns painted draws into report pages. TDrawPrinter paints a view into pictures, owns the
 * resulting items and hands them to TqrDrawPrinter, where CalculatePages works out sizes in
 * printer pixels and PageToMetaFile places the pictures page by page. A single draw may spread
 * over a grid of pages, while several are stacked in one column. The rectangles, page counts and
 * each item's position carry the layout from one step to the next, so CalculatePages must run
 * before a page is made, and the items must outlive the layout that points to them.
 */
#include "reports/draw_printer.h"

#include "reports/report_tools.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPicture>

#include <algorithm>
#include <cmath>

namespace orvane::reports {

namespace {

// A missing picture counts as size 0, so callers need no null test of their own.
int PictureWidth(const std::shared_ptr<const QPicture>& p) { return p ? p->boundingRect().width() : 0; }
int PictureHeight(const std::shared_ptr<const QPicture>& p) { return p ? p->boundingRect().height() : 0; }
bool IsEmpty(const std::shared_ptr<const QPicture>& p) { return PictureWidth(p) <= 0 || PictureHeight(p) <= 0; }

// The height of a picture stretched to a width: width / w x h, 0 for an empty picture (so an empty
// header or footer takes no room and nothing divides by zero).
int ScaledHeight(int width, int w, int h) { return w <= 0 || h <= 0 ? 0 : RoundToInt(double(width) / w * h); }

// Pictures drawn on a page further than this outside the page picture are clipped away.
constexpr int kClipGrowth = 3;
// The gap between stacked draws.
constexpr int kStackGap = 12;

}  // namespace

// nearbyint follows the current rounding mode; the default one turns 2.5 into 2 and 3.5 into 4.
int RoundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }
// 13 / 5 gives 2 plus 1 for the remainder, 10 / 5 stays 2. A negative a is already rounded up by
// the division itself, so its negative remainder adds nothing.
int CeilDivide(int a, int b) { return b <= 0 ? 0 : a / b + (a % b > 0 ? 1 : 0); }

// At 96 screen and 600 printer dots to the inch, 100 screen pixels become 625.
int TPage::XPos(double value) const { return RoundToInt(value / FScreenDPI * FPrinterDPIX); }
int TPage::YPos(double value) const { return RoundToInt(value / FScreenDPI * FPrinterDPIY); }

// Only the part of a margin beyond the unprintable edge is taken off. With a width of 4800,
// margins of 300 and unprintable edges of 100, each side loses 200 and 4400 remain.
int TPage::PrintableWidth() const {
    return FWidth - std::max(0, FLeftMargin - FPhysicalLeftMargin) - std::max(0, FRightMargin - FPhysicalRightMargin);
}

int TPage::PrintableLength() const {
    return FLength - std::max(0, FTopMargin - FPhysicalTopMargin) - std::max(0, FBottomMargin - FPhysicalBottomMargin);
}

TPixelRect TPage::TargetRect() const {
    // This is the larger of the two margins: 100 unprintable and 300 wanted give 300, while 350
    // unprintable stays 350.
    const int left = FPhysicalLeftMargin + std::max(0, FLeftMargin - FPhysicalLeftMargin);
    const int top = FPhysicalTopMargin + std::max(0, FTopMargin - FPhysicalTopMargin);
    return {left, top, left + PrintableWidth(), top + PrintableLength()};
}

TPage PageMetricsOf(const QPageLayout& layout, int dpi, double screenDpi) {
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    TPage p;
    p.FPrinterDPIX = p.FPrinterDPIY = dpi;
    p.FScreenDPI = screenDpi;
    p.FPhysicalWidth = full.width();
    p.FPhysicalLength = full.height();
    p.FWidth = paint.width();
    p.FLength = paint.height();
    p.FPhysicalLeftMargin = paint.left();
    p.FPhysicalTopMargin = paint.top();
    // What the sheet has left after the printable area and the left offset, so that the three add
    // up to the sheet's width.
    p.FPhysicalRightMargin = p.FPhysicalWidth - p.FWidth - p.FPhysicalLeftMargin;
    p.FPhysicalBottomMargin = p.FPhysicalLength - p.FLength - p.FPhysicalTopMargin;
    p.FLeftMargin = p.FRightMargin = RoundToInt(dpi * 0.5);
    p.FTopMargin = p.FBottomMargin = RoundToInt(dpi * 0.5);
    p.FOrientation = layout.orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
    return p;
}

TPage PdfPageMetrics(TPrinterOrientation orientation) {
    return PageMetricsOf(QPageLayout(QPageSize(QPageSize::A4),
                                     orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)),
                         600);
}

// ---- TPrintDraw

void TPrintDraw::SetZoom(int value) {
    // Other values leave the zoom alone, so ZoomOut at 10 asks for 0 and stays at 10.
    if (value > 1 && value <= 2000)
        FZoom = value;
}

// The printer, the table and the computed print positions are not taken over, so this item needs a
// layout of its own.
void TPrintDraw::Assign(const TPrintDraw& other) {
    FZoom = other.FZoom;
    FFitToPage = other.FFitToPage;
    FCenter = other.FCenter;
    FPaperOrientation = other.FPaperOrientation;
    FMetaFile = other.FMetaFile;
    FHeaderMetaFile = other.FHeaderMetaFile;
    FFooterMetaFile = other.FFooterMetaFile;
}

// Afterwards Printable leaves this item out; copies made by Assign hold their own references and
// can still print.
void TPrintDraw::ReleaseMetaFiles() {
    FMetaFile.reset();
    FHeaderMetaFile.reset();
    FFooterMetaFile.reset();
}

bool TPrintDraw::HasTable() const { return !IsEmpty(FMetaFile); }

// ---- TqrDrawPrinter

TqrDrawPrinter::TqrDrawPrinter(TPageSource pages) : FPages(std::move(pages)) {
    FTitle = QCoreApplication::applicationName();
}

// Layout and page making both filter through here and so work on the same draws, as long as no
// pictures are released in between.
std::vector<TPrintDraw*> TqrDrawPrinter::Printable() const {
    std::vector<TPrintDraw*> list;
    for (TPrintDraw* d : DrawList)
        if (d && d->HasTable())
            list.push_back(d);
    return list;
}

void TqrDrawPrinter::CalculatePages() {
    // Reset first, so that an empty list does not keep the pages of an earlier layout.
    SrcRect = HeaderRect = FooterRect = {};
    FNrXPages = FNrYPages = FNrPages = 0;
    const std::vector<TPrintDraw*> list = Printable();
    if (list.empty())
        return;
    // One orientation serves the whole printout: the first printable draw decides, whatever the
    // others ask for.
    FPage = FPages(list.front()->FPaperOrientation);
    const TPage& p = FPage;
    // At least 1, because both are divisors further down.
    const int PW = std::max(1, p.PrintableWidth());
    const int PL = std::max(1, p.PrintableLength());
    const auto S = [&p](int v) { return ScreenScaled(v, p.FScreenDPI); };

    if (list.size() == 1) {
        TPrintDraw& d = *list.front();
        const double Z = d.Zoom() / 100.0;
        const int tw = PictureWidth(d.FMetaFile), th = PictureHeight(d.FMetaFile);
        SrcRect = {0, 0, RoundToInt(p.XPos(S(tw)) * Z), RoundToInt(p.YPos(S(th)) * Z)};
        // The zoom applies to the table alone; header and footer are stretched to the page width.
        HeaderRect = {0, 0, PW,
                      IsEmpty(d.FHeaderMetaFile)
                          ? 0
                          : ScaledHeight(PW, p.XPos(S(PictureWidth(d.FHeaderMetaFile))),
                                         p.YPos(S(PictureHeight(d.FHeaderMetaFile))))};
        if (!IsEmpty(d.FFooterMetaFile))
            FooterRect = {0, 0, PW,
                          ScaledHeight(PW, p.XPos(PictureWidth(d.FFooterMetaFile)),
                                       p.YPos(PictureHeight(d.FFooterMetaFile)))};
        const int hh = HeaderRect.Height(), fh = FooterRect.Height();
        // Fitting replaces the zoomed size: the table takes the full width first and is limited by
        // height only if it is then too tall. With PW 4000, room for 5000 and a table of 2000 by
        // 3000, full width would need 6000, so the height becomes 5000 and the width 3333. A small
        // table is enlarged in the same way.
        if (d.FFitToPage) {
            const int xw = std::max(1, p.XPos(tw)), yh = std::max(1, p.YPos(th));
            SrcRect.Right = PW;
            SrcRect.Bottom = RoundToInt(double(PW) / xw * yh);
            const int room = std::max(1, PL - hh - fh);
            if (room < SrcRect.Bottom) {
                SrcRect.Bottom = room;
                SrcRect.Right = RoundToInt(double(room) / yh * xw);
            }
        }
        // A table 9000 wide on pages of 4400 takes 3 columns. Header and footer count once in the
        // height, because they stand at the start and end of the whole printout and not on each
        // page.
        FNrXPages = std::max(1, CeilDivide(SrcRect.Width(), PW));
        FNrYPages = std::max(1, CeilDivide(SrcRect.Height() + hh + fh, PL));
        FNrPages = FNrXPages * FNrYPages;
        if (d.FCenter) {
            const int dy = ((PL - hh) * FNrYPages - SrcRect.Bottom) / 2;
            const int dx = SrcRect.Right < HeaderRect.Width() ? (PW * FNrXPages - HeaderRect.Width()) / 2
                                                              : (PW * FNrXPages - SrcRect.Right) / 2;
            // From here on Left and Top hold the shift, which PageToMetaFile applies to the header
            // and footer too.
            SrcRect.Offset(dx, dy);
        }
        return;
    }

    // Several draws: stacked down the pages at their zoom, each at most as wide as the page.
    int page = 1;
    for (size_t i = 0; i < list.size(); ++i) {
        TPrintDraw& d = *list[i];
        const double Z = d.Zoom() / 100.0;
        const int xw = p.XPos(PictureWidth(d.FMetaFile)), yh = p.YPos(PictureHeight(d.FMetaFile));
        HeaderRect = {0, 0, PW,
                      ScaledHeight(PW, p.XPos(PictureWidth(d.FHeaderMetaFile)), p.YPos(PictureHeight(d.FHeaderMetaFile)))};
        FooterRect = {0, 0, PW,
                      ScaledHeight(PW, p.XPos(PictureWidth(d.FFooterMetaFile)), p.YPos(PictureHeight(d.FFooterMetaFile)))};
        // Kept in the item, since the next draw overwrites HeaderRect and FooterRect.
        d.PrintHeaderHeight = HeaderRect.Height();
        d.PrintFooterHeight = FooterRect.Height();
        // The zoomed width is capped first and the height follows from the result, which keeps the
        // proportions: 5000 by 3000 at zoom 100 on a page 4000 wide becomes 4000 by 2400.
        int drawWidth = std::min(RoundToInt(xw * Z), PW);
        int drawHeight = ScaledHeight(drawWidth, xw, yh);
        // A draw taller than a page on its own is scaled down to the page: the part below the page's
        // end would not be printed.
        const int roomOfPage = PL - d.PrintHeaderHeight - d.PrintFooterHeight;
        // If header and footer leave no room, the size stays as it is; a height of 0 must not
        // reach the division.
        if (drawHeight > roomOfPage && roomOfPage > 0 && drawHeight > 0) {
            drawWidth = RoundToInt(double(drawWidth) * roomOfPage / drawHeight);
            drawHeight = roomOfPage;
        }
        // With several draws SrcRect is no position: Right holds the widest draw and Bottom the
        // length used so far, gaps included.
        SrcRect.Right = std::max(SrcRect.Right, drawWidth);
        d.PrintSizeRect = {0, 0, drawWidth, drawHeight};
        const int block = d.PrintHeaderHeight + drawHeight + d.PrintFooterHeight;
        const int used = SrcRect.Bottom;
        int top = used;
        // Compares the page of the block's last pixel row with the page it starts on. With PL 1000
        // and 700 used, a block of 400 ends at row 1099 and moves to 1000, while one of 300 ends
        // at 999 and stays. A block already at a page top is not moved, as that would leave an
        // empty page.
        if ((used + block - 1) / PL > used / PL && used % PL != 0)
            top = PL * (used / PL + 1);  // it would cross a page end: to the top of the next page
        // No gap after the last draw, since it could add an empty page at the end.
        SrcRect.Bottom = top + block + (i + 1 < list.size() ? kStackGap : 0);
        page = top / PL + 1;
        d.PrintTop = top;
        d.PrintPage = page;
    }
    FNrXPages = 1;
    // The last draw's page is only where it starts; a block longer than a page makes the count
    // larger.
    FNrYPages = std::max(page, CeilDivide(SrcRect.Bottom, PL));
    FNrPages = FNrYPages;
}

TReportPage TqrDrawPrinter::PageToMetaFile(int pageIndex) const {
    TReportPage result;
    const std::vector<TPrintDraw*> list = Printable();
    // Before CalculatePages has run FNrXPages is 0, and this test also guards the divisions by it
    // below.
    if (list.empty() || FNrXPages <= 0)
        return result;
    const TPage& p = FPage;
    const int PW = std::max(1, p.PrintableWidth());
    const int PL = std::max(1, p.PrintableLength());
    const TPixelRect target = p.TargetRect();
    // There are 254 report units to the inch, tenths of a millimetre, so 600 pixels at 600 dots to
    // the inch become 254 units.
    const double ux = 254.0 / p.FPrinterDPIX, uy = 254.0 / p.FPrinterDPIY;
    // Page-picture pixels to report units on the sheet.
    const auto onSheet = [&](const TPixelRect& r) {
        return QRectF((target.Left + r.Left) * ux, (target.Top + r.Top) * uy, r.Width() * ux, r.Height() * uy);
    };
    const QRectF clip = onSheet({-kClipGrowth, -kClipGrowth, PW + kClipGrowth, PL + kClipGrowth});
    const auto place = [&](const std::shared_ptr<const QPicture>& picture, TPixelRect r) {
        if (IsEmpty(picture) || r.Width() <= 0 || r.Height() <= 0)
            return;
        // Only what reaches into the page picture is on the page.
        if (r.Right <= 0 || r.Bottom <= 0 || r.Left >= PW || r.Top >= PL)
            return;
        // Every page a picture reaches gets an item with the whole picture; the clip hides what
        // belongs to neighbouring pages.
        TReportItem item;
        item.Kind = TReportItemKind::Drawing;
        item.Rect = onSheet(r);
        item.Drawing = picture;
        item.DrawingClip = clip;
        result.Items.push_back(std::move(item));
    };

    // Pages run from left to right and then down: with 3 columns, page 5 is column 1 of row 1,
    // both counted from 0.
    const int column = (pageIndex - 1) % FNrXPages;
    const int row = (pageIndex - 1) / FNrXPages;
    if (list.size() == 1) {
        const TPrintDraw& d = *list.front();
        const int hh = HeaderRect.Height();
        // The page shows its window of the whole printout.
        const int ox = PW * column, oy = PL * row;
        const int shiftX = d.FCenter ? SrcRect.Left : 0;
        TPixelRect header = HeaderRect;
        header.Offset(shiftX - ox, SrcRect.Top - oy);
        place(d.FHeaderMetaFile, header);
        TPixelRect table = SrcRect;
        // Any centring shift is already in SrcRect, so only the header's height is added. On later
        // rows the top is usually negative, which brings the continuation of the table into view.
        table.Offset(-ox, hh - oy);
        place(d.FMetaFile, table);
        TPixelRect footer = FooterRect;
        // The footer hangs on the table's lower edge and so appears where the table ends.
        footer.Offset(shiftX - ox, SrcRect.Top + hh + SrcRect.Height() - oy);
        place(d.FFooterMetaFile, footer);
        return result;
    }
    for (const TPrintDraw* d : list) {
        // A stacked draw is placed only on the page it was given and is never continued on the
        // next.
        if (d->PrintPage != pageIndex)
            continue;
        // From the printout to this page: a top of 1300 with PL 1000 lies at 300 on page 2.
        int y = d->PrintTop - PL * (pageIndex - 1);
        place(d->FHeaderMetaFile, {0, y, PW, y + d->PrintHeaderHeight});
        y += d->PrintHeaderHeight;
        place(d->FMetaFile, {0, y, d->PrintSizeRect.Width(), y + d->PrintSizeRect.Height()});
        y += d->PrintSizeRect.Height();
        place(d->FFooterMetaFile, {0, y, PW, y + d->PrintFooterHeight});
    }
    return result;
}

TReportDocument TqrDrawPrinter::Document() {
    // Laid out again on every call, so settings changed on the items since the last call take
    // effect.
    CalculatePages();
    TReportDocument doc;
    doc.Title = FTitle;
    // Without a printable draw FPage keeps its earlier or default metrics, and the document has a
    // title and a setup but no pages.
    const double mmX = 25.4 / FPage.FPrinterDPIX, mmY = 25.4 / FPage.FPrinterDPIY;
    const bool landscape = FPage.FOrientation == poLandscape;
    doc.Setup.Orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (FPage.FPhysicalWidth > 0 && FPage.FPhysicalLength > 0) {
        const QSizeF sheet(FPage.FPhysicalWidth * mmX, FPage.FPhysicalLength * mmY);
        // The paper size is given upright while landscape metrics describe the turned sheet, so
        // 297 by 210 becomes 210 by 297.
        doc.Setup.PaperMM = landscape ? QSizeF(sheet.height(), sheet.width()) : sheet;
    }
    for (int i = 1; i <= FNrPages; ++i)
        doc.Pages.push_back(PageToMetaFile(i));
    return doc;
}

// ---- TDrawPrinter

TDrawPrinter::TDrawPrinter(TqrDrawPrinter::TPageSource pages) : FPrinter(std::move(pages)) {}

TPrintDraw* TDrawPrinter::Add(TCustomOrvaneTable& table) {
    auto item = std::make_unique<TPrintDraw>();
    item->FDrawPrinter = this;
    item->FOrvaneTable = &table;
    item->FMetaFile = table.PaintToMetaFile();
    item->FHeaderMetaFile = table.PaintHeaderToMetaFile();
    item->FFooterMetaFile = table.PaintFooterToMetaFile();
    // A header or footer alone is not enough; the item goes with its pictures and the list is
    // unchanged.
    if (!item->HasTable())
        return nullptr;
    // The printer owns the item. The returned pointer stays valid while more are added, because
    // only the unique_ptr moves, and ends with Clear or the printer.
    FDraws.push_back(std::move(item));
    return FDraws.back().get();
}

TReportDocument TDrawPrinter::Document() {
    // The layout only borrows the items, so its list is rebuilt each time. Without this a second
    // call would print every draw twice, and pointers from before a Clear would dangle.
    FPrinter.DrawList.clear();
    for (const auto& d : FDraws)
        FPrinter.AddDraw(d.get());
    return FPrinter.Document();
}

// A separate layout leaves FPrinter's metrics and rectangles alone. The items are shared, though:
// with several draws their print positions are overwritten even though the method is const.
TReportDocument TDrawPrinter::Document(const TqrDrawPrinter::TPageSource& pages) const {
    TqrDrawPrinter printer(pages);
    printer.FTitle = FPrinter.FTitle;
    for (const auto& d : FDraws)
        printer.AddDraw(d.get());
    return printer.Document();
}

}  // namespace orvane::reports
