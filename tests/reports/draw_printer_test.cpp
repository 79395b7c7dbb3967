// The scaled draw layout over fake page metrics: one printer pixel a screen pixel, a printable area of
// 1000 by 1400 and pictures of chosen sizes.
#include "reports/draw_printer.h"

#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace draw_printer_test {

TPage FakePage(TPrinterOrientation orientation) {
    TPage p;
    p.FWidth = p.FPhysicalWidth = orientation == poLandscape ? 1400 : 1000;
    p.FLength = p.FPhysicalLength = orientation == poLandscape ? 1000 : 1400;
    p.FPrinterDPIX = p.FPrinterDPIY = 96;
    p.FScreenDPI = 96;
    p.FOrientation = orientation;
    return p;
}

std::shared_ptr<const QPicture> Picture(int w, int h) {
    auto p = std::make_shared<QPicture>();
    {
        QPainter painter(p.get());
        painter.drawRect(0, 0, w - 1, h - 1);
    }
    p->setBoundingRect(QRect(0, 0, w, h));
    return p;
}

// A draw with a table of w by h, the standard 690 by 100 header and, when asked, a footer.
std::unique_ptr<TPrintDraw> Draw(int w, int h, int footerHeight = 0) {
    auto d = std::make_unique<TPrintDraw>();
    d->FMetaFile = Picture(w, h);
    d->FHeaderMetaFile = Picture(690, 100);
    if (footerHeight > 0)
        d->FFooterMetaFile = Picture(690, footerHeight);
    return d;
}

constexpr int kHeader = 145;  // Round(1000 / 690 x 100)

// How many drawings page n shows, and whether one of them is the picture.
int DrawingsOn(const TqrDrawPrinter& printer, int page, const std::shared_ptr<const QPicture>& picture = {}) {
    int n = 0;
    for (const TReportItem& item : printer.PageToMetaFile(page).Items)
        if (item.Kind == TReportItemKind::Drawing && (!picture || item.Drawing == picture))
            ++n;
    return n;
}

TEST(PrintDraw, ZoomIsTakenOnlyBetweenTwoAndTwoThousand) {
    struct Case { int start, value, expected; } cases[] = {{100, 1, 100}, {100, 2, 2}, {100, 2000, 2000}, {100, 2001, 100},
                                                           {100, 0, 100}, {100, -5, 100}};
    for (const Case& c : cases) {
        TPrintDraw d;
        d.SetZoom(c.start);
        d.SetZoom(c.value);
        EXPECT_EQ(d.Zoom(), c.expected) << c.value;
    }
    TPrintDraw d;
    d.SetZoom(10);
    d.ZoomOut();
    EXPECT_EQ(d.Zoom(), 10);
    d.ZoomIn();
    EXPECT_EQ(d.Zoom(), 20);
}

TEST(PrintDraw, AssignSharesPicturesAndCopiesSettings) {
    auto a = Draw(100, 100);
    a->SetZoom(150);
    a->FFitToPage = true;
    a->FCenter = true;
    a->FPaperOrientation = poLandscape;
    TPrintDraw b;
    b.Assign(*a);
    EXPECT_EQ(b.Zoom(), 150);
    EXPECT_TRUE(b.FFitToPage && b.FCenter);
    EXPECT_EQ(b.FPaperOrientation, poLandscape);
    EXPECT_EQ(b.FMetaFile, a->FMetaFile);
    b.ReleaseMetaFiles();
    EXPECT_FALSE(b.FMetaFile);
    EXPECT_TRUE(a->FMetaFile);
}

TEST(DrawPrinterLayout, ADrawTwiceThePageWidthTakesTwoPageColumnsWithTheHeaderOnPageOne) {
    auto d = Draw(2000, 1400, 50);
    TqrDrawPrinter p(FakePage);
    p.AddDraw(d.get());
    p.CalculatePages();
    EXPECT_EQ(p.FNrXPages, 2);
    EXPECT_EQ(p.FNrYPages, 2);  // 1400 + header + footer exceed one page length
    EXPECT_EQ(p.FNrPages, 4);
    EXPECT_EQ(p.HeaderRect, (TPixelRect{0, 0, 1000, kHeader}));
    EXPECT_EQ(p.FooterRect.Height(), 72);  // Round(1000 / 690 x 50)
    EXPECT_EQ(DrawingsOn(p, 1, d->FHeaderMetaFile), 1);
    for (int page : {2, 3, 4})
        EXPECT_EQ(DrawingsOn(p, page, d->FHeaderMetaFile), 0) << page;
    for (int page : {1, 2, 3, 4})
        EXPECT_EQ(DrawingsOn(p, page, d->FMetaFile), 1) << page;
    // The footer lies under the table, in the first page column of the last page row.
    EXPECT_EQ(DrawingsOn(p, 3, d->FFooterMetaFile), 1);
    for (int page : {1, 2, 4})
        EXPECT_EQ(DrawingsOn(p, page, d->FFooterMetaFile), 0) << page;
}

TEST(DrawPrinterLayout, FitToPageReducesATallDrawToTheRoomBetweenHeaderAndFooter) {
    auto d = Draw(500, 3000, 50);
    d->FFitToPage = true;
    TqrDrawPrinter p(FakePage);
    p.AddDraw(d.get());
    p.CalculatePages();
    EXPECT_EQ(p.FNrPages, 1);
    const int room = 1400 - kHeader - 72;
    EXPECT_EQ(p.SrcRect, (TPixelRect{0, 0, static_cast<int>(std::nearbyint(room / 3000.0 * 500)), room}));
}

TEST(DrawPrinterLayout, FitToPageWidensANarrowDrawToThePageWidth) {
    auto d = Draw(500, 200);
    d->FFitToPage = true;
    d->SetZoom(40);  // has no effect when fitting
    TqrDrawPrinter p(FakePage);
    p.AddDraw(d.get());
    p.CalculatePages();
    EXPECT_EQ(p.SrcRect, (TPixelRect{0, 0, 1000, 400}));
    EXPECT_EQ(p.FNrPages, 1);
}

TEST(DrawPrinterLayout, CentreMovesANarrowDrawDownOnlyAndAWideDrawAcrossItsPageColumns) {
    auto narrow = Draw(500, 400);
    narrow->FCenter = true;
    TqrDrawPrinter p(FakePage);
    p.AddDraw(narrow.get());
    p.CalculatePages();
    EXPECT_EQ(p.SrcRect, (TPixelRect{0, (1400 - kHeader - 400) / 2, 500, (1400 - kHeader - 400) / 2 + 400}));

    auto wide = Draw(1500, 400);
    wide->FCenter = true;
    TqrDrawPrinter q(FakePage);
    q.AddDraw(wide.get());
    q.CalculatePages();
    EXPECT_EQ(q.FNrXPages, 2);
    EXPECT_EQ(q.SrcRect.Left, 250);
    EXPECT_EQ(q.SrcRect.Width(), 1500);
}

TEST(DrawPrinterLayout, ZoomScalesTheTableAndTheLandscapeDrawTakesLandscapeMetrics) {
    auto d = Draw(800, 600);
    d->SetZoom(200);
    d->FPaperOrientation = poLandscape;
    TqrDrawPrinter p(FakePage);
    p.AddDraw(d.get());
    p.CalculatePages();
    EXPECT_EQ(p.FPage.FOrientation, poLandscape);
    EXPECT_EQ(p.SrcRect, (TPixelRect{0, 0, 1600, 1200}));
    EXPECT_EQ(p.FNrXPages, 2);  // 1600 over a width of 1400
    EXPECT_EQ(p.FNrYPages, 2);
}

TEST(DrawPrinterLayout, StackedDrawsMoveToTheNextPageWithoutTheGapAndWideOnesAreNarrowed) {
    auto a = Draw(1000, 600), b = Draw(1000, 600), c = Draw(2000, 600);
    for (TPrintDraw* d : {a.get(), b.get(), c.get()}) {
        d->FFitToPage = true;  // no effect with several draws
        d->FCenter = true;
    }
    TqrDrawPrinter p(FakePage);
    p.AddDraw(a.get());
    p.AddDraw(b.get());
    p.AddDraw(c.get());
    p.CalculatePages();
    EXPECT_EQ(a->PrintPage, 1);
    EXPECT_EQ(a->PrintTop, 0);
    EXPECT_EQ(a->PrintSizeRect, (TPixelRect{0, 0, 1000, 600}));
    // 757 + 745 would cross the end of page 1: the second draw starts at the top of page 2.
    EXPECT_EQ(b->PrintPage, 2);
    EXPECT_EQ(b->PrintTop, 1400);
    // The wide draw is cut to the page width in proportion and fits under the second one.
    EXPECT_EQ(c->PrintSizeRect, (TPixelRect{0, 0, 1000, 300}));
    EXPECT_EQ(c->PrintPage, 2);
    EXPECT_EQ(c->PrintTop, 1400 + kHeader + 600 + 12);
    EXPECT_EQ(p.FNrXPages, 1);
    EXPECT_EQ(p.FNrPages, 2);
    EXPECT_EQ(DrawingsOn(p, 1), 2);  // header and table of the first draw
    EXPECT_EQ(DrawingsOn(p, 2), 4);
    // On page 2 the third table lies below the second draw's header and table and the gap.
    for (const TReportItem& item : p.PageToMetaFile(2).Items)
        if (item.Drawing == c->FMetaFile) {
            EXPECT_NEAR(item.Rect.top(), (kHeader + 600 + 12 + kHeader) * 254.0 / 96, 1e-6);
        }
}

TEST(DrawPrinterLayout, AStackedDrawTallerThanAPageIsScaledDownToThePage) {
    auto a = Draw(500, 200), b = Draw(1000, 3000);
    TqrDrawPrinter p(FakePage);
    p.AddDraw(a.get());
    p.AddDraw(b.get());
    p.CalculatePages();
    EXPECT_EQ(b->PrintPage, 2);
    EXPECT_EQ(b->PrintSizeRect.Height(), 1400 - kHeader);
    EXPECT_EQ(p.FNrPages, 2);
}

TEST(DrawPrinterLayout, EmptyPicturesAreLeftOutAndNothingDividesByZero) {
    TqrDrawPrinter none(FakePage);
    TPrintDraw empty;  // no pictures at all
    none.AddDraw(&empty);
    none.CalculatePages();
    EXPECT_EQ(none.FNrPages, 0);
    EXPECT_TRUE(none.Document().Pages.empty());

    // A draw without header and footer pictures: both take no room.
    auto d = std::make_unique<TPrintDraw>();
    d->FMetaFile = Picture(400, 1400);
    d->FHeaderMetaFile = std::make_shared<QPicture>();
    TqrDrawPrinter p(FakePage);
    p.AddDraw(&empty);
    p.AddDraw(d.get());
    p.CalculatePages();
    EXPECT_EQ(p.HeaderRect.Height(), 0);
    EXPECT_EQ(p.FooterRect.Height(), 0);
    EXPECT_EQ(p.FNrPages, 1);
    d->FFitToPage = true;
    p.CalculatePages();
    EXPECT_EQ(p.SrcRect.Height(), 1400);
}

TEST(DrawPrinterLayout, AHiddenTableGivesNoItem) {
    TCustomOrvaneTable table;
    table.SetRows(3);
    for (int r = 0; r < 3; ++r)
        table.RowAt(r)->SetCols(2);
    table.SetVisible(false);
    TDrawPrinter printer(FakePage);
    EXPECT_EQ(printer.Add(table), nullptr);
    EXPECT_TRUE(printer.Draws().empty());
    table.SetVisible(true);
    ASSERT_NE(printer.Add(table), nullptr);
    EXPECT_EQ(printer.Document().PageCount(), 1);
}

TEST(DrawPrinterLayout, PagesAreStretchedIntoTheHalfInchMargins) {
    const TPage page = PdfPageMetrics(poPortrait);
    EXPECT_EQ(page.FPrinterDPIX, 600);
    EXPECT_EQ(page.PrintableWidth(), page.FPhysicalWidth - 600);
    const TPixelRect target = page.TargetRect();
    EXPECT_EQ(target.Left, 300);
    EXPECT_EQ(target.Top, 300);
    // A printer that cannot print the outer 0.2 inch keeps the half-inch margin from the sheet's edge.
    TPage printer = page;
    printer.FPhysicalLeftMargin = printer.FPhysicalTopMargin = 120;
    printer.FWidth -= 240;
    printer.FLength -= 240;
    printer.FPhysicalRightMargin = printer.FPhysicalBottomMargin = 120;
    EXPECT_EQ(printer.TargetRect().Left, 300);
    EXPECT_EQ(printer.PrintableWidth(), page.PrintableWidth());
}

}  // namespace draw_printer_test
}  // namespace orvane::reports
