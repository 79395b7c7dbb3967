/*
 * Turns draw views into a paged report in two steps. CutDrawViewForReport tries one view at
 * several line counts and appends the sections of the best try to a list, which may gather several
 * views. DrawSectionsReport then makes one page for each section that has a view with a draw. Both
 * steps take the section's rectangle from DrawSectionBox and decide on the banner through
 * HasBanner, so the room measured while cutting is the room painted into. The sections only point
 * to their views, which must stay alive until the report is built.
 */
#include "reports/draw_report.h"

#include "reports/draw_footer.h"
#include "reports/page_header.h"
#include "reports/report_tools.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "views/draw/orvane_draw.h"

#include <QFileInfo>
#include <QPicture>

namespace orvane::reports {

namespace {

bool HasBanner(const TTournament& t) {
    return !t.Settings.DrawBanner.isEmpty() && QFileInfo::exists(t.Settings.DrawBanner);
}

// The band is laid out from its own origin. Its items are copied and the copies moved by the
// offset, so the band itself stays as it was.
void Shift(std::vector<TReportItem>& items, const std::vector<TReportItem>& band, QPointF by) {
    for (TReportItem item : band) {
        item.Rect.translate(by);
        items.push_back(std::move(item));
    }
}

}  // namespace

double DrawReportHeaderHeight() { return PixelsToUnits(96); }
double DrawReportBannerHeight() { return PixelsToUnits(48); }

double DrawReportFooterHeight(const TDrawSection& section) {
    const TDraw* draw = section.OrvaneDraw ? section.OrvaneDraw->Draw() : nullptr;
    return draw && draw->Footer() == 1 ? PixelsToUnits(ScreenScaled(106, 96)) : 0.0;
}

// Header, box, footer and banner stack without gaps: the box's bottom is where DrawSectionsReport
// starts the footer, and the footer ends where the banner's band begins. A page too low for them
// gives a box of height 0, not a negative one.
QRectF DrawSectionBox(const TPageSetup& setup, const TDrawSection& section, bool withBanner) {
    const QRectF area = setup.PrintableRect();
    const double top = area.top() + DrawReportHeaderHeight();
    const double height =
        area.height() - DrawReportHeaderHeight() - DrawReportFooterHeight(section) - (withBanner ? DrawReportBannerHeight() : 0);
    return QRectF(area.left(), top, area.width(), std::max(0.0, height));
}

TPageSetup DrawReportSetup() { return TPageSetup::A4(QPageLayout::Portrait); }

void CutDrawViewForReport(const TTournament& tournament, TOrvaneDraw& view, int maxLines, TDrawSectionList& list) {
    const TPageSetup setup = DrawReportSetup();
    const bool banner = HasBanner(tournament);
    TDrawSectionList best;
    int fewest = -1;
    // The chosen number is the most a page holds: from it down to the fewest offered, halved, the
    // first at which the fewest scores are cramped. A score that is cramped whatever the number (under
    // a section's last line) does not take lines from the pages.
    for (int lines = maxLines < 1 ? 32 : maxLines;; lines /= 2) {
        // CutDrawView appends, so each try needs an empty list of its own.
        TDrawSectionList sections;
        CutDrawView(view, lines, sections);
        int cramped = 0;
        for (const TDrawSection& section : sections)
            cramped += CrampedScores(section, DrawSectionBox(setup, section, banner));
        // Only a strictly lower count replaces the best try, so a tie keeps the one with more
        // lines a page: with 3 cramped scores at 64 lines, 1 at 32 and 1 at 16, the sections at 32
        // stay.
        if (fewest < 0 || cramped < fewest) {
            fewest = cramped;
            best = std::move(sections);
        }
        if (fewest == 0 || lines <= kFewestLinesAPage)
            break;
    }
    list.insert(list.end(), best.begin(), best.end());
}

TReportDocument DrawSectionsReport(TTournament& tournament, const TDrawSectionList& sections, const QString& title) {
    TReportDocument doc;
    doc.Title = title;
    doc.Setup = DrawReportSetup();
    const bool banner = HasBanner(tournament);
    // A banner that cannot be loaded leaves its band empty.
    const QImage bannerPicture = banner ? LoadReportPicture(tournament.Settings.DrawBanner) : QImage();
    const QRectF area = doc.Setup.PrintableRect();
    for (const TDrawSection& section : sections) {
        // Such a section is left out, so the report can have fewer pages than the list has
        // sections.
        if (!section.OrvaneDraw || !section.OrvaneDraw->Draw())
            continue;
        TOrvaneDraw& view = *section.OrvaneDraw;
        TReportPage page;
        const QRectF header(area.left(), area.top(), area.width(), DrawReportHeaderHeight());
        const int headerType = view.HeaderType();
        if (headerType >= 1 && headerType <= 3) {
            TReportItem item;
            item.Kind = TReportItemKind::Drawing;
            item.Rect = header;
            item.Drawing = view.PaintHeaderToMetaFile();
            page.Items.push_back(std::move(item));
        } else {
            const TPageHeaderValues values = HeaderValuesFrom(tournament, view.DrawName().toUpper());
            Shift(page.Items, PageHeaderBand(values, area.width()).Items, header.topLeft());
        }
        const QRectF box = DrawSectionBox(doc.Setup, section, banner);
        PaintSection(section, box, page.Items);
        const double footerHeight = DrawReportFooterHeight(section);
        if (footerHeight > 0)
            PaintDrawFooter(*view.Draw(), QRectF(area.left(), box.bottom(), area.width(), footerHeight), page.Items);
        if (banner && !bannerPicture.isNull())
            PrintPictureFit(page.Items, bannerPicture,
                            QRectF(area.left(), area.bottom() - DrawReportBannerHeight(), area.width(),
                                   DrawReportBannerHeight()));
        doc.Pages.push_back(std::move(page));
    }
    return doc;
}

}  // namespace orvane::reports
