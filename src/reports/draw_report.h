// The draw report: a list of draw sections printed one a page, each page with the page header (the
// standard header titled with the view's name in capitals, or the view's own header picture), the
// section, the official draw footer for a draw whose footer kind is 1, and the tournament's draw
// banner at the bottom when it has one. Every section gets the room its own page leaves: the page
// less the header, the banner and that page's footer.
#pragma once

#include "reports/draw_sections.h"
#include "reports/report_document.h"

namespace orvane {
class TTournament;
}

namespace orvane::reports {

// The page header's, the banner's and a page's footer's heights in report units.
double DrawReportHeaderHeight();
double DrawReportBannerHeight();
// 28 mm for a draw whose footer kind is 1, else 0.
double DrawReportFooterHeight(const TDrawSection& section);

// The rectangle a section is painted into on its page (report units), with or without the banner.
QRectF DrawSectionBox(const TPageSetup& setup, const TDrawSection& section, bool withBanner);

// The draw report's pages: A4 portrait.
TPageSetup DrawReportSetup();

// The fewest lines a page the draw report offers.
inline constexpr int kFewestLinesAPage = 16;

// The view's sections for the draw report, appended to the list: at maxLines lines a page (16, 32 or
// 64), unless a score would there be drawn below the names' size for want of room under its line;
// then at half as many, down to 16, the most lines at which the fewest scores are so cramped.
void CutDrawViewForReport(const TTournament& tournament, TOrvaneDraw& view, int maxLines, TDrawSectionList& list);

// The report of the sections, A4 portrait; no page for an empty list.
TReportDocument DrawSectionsReport(TTournament& tournament, const TDrawSectionList& sections,
                                   const QString& title);

}  // namespace orvane::reports
