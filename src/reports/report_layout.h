// The band layout: bands (strips of items with a height) are placed top-down inside the margins,
// with a page header, a column header and a page footer on every page, group headers printed when
// their key changes and kept with the band after them, blocks kept together, forced page breaks and
// an optional layout in several columns. It computes pages only; painting is report_document.h's.
//
//     TReportLayout layout(TPageSetup::A4(QPageLayout::Portrait), "Program title");
//     layout.SetPageHeader([&](int page, double width) { return header.Band(width); });
//     layout.SetPageFooter([&](int page, double width) { return footer.Band(page, width); });
//     for (row : rows) {
//         layout.Group(0, key(row), groupHeader(row));     // printed when the key changes
//         layout.AddBand(detail(row));                     // goes to the next page when full
//     }
//     TReportDocument doc = layout.Finish();
#pragma once

#include "reports/report_document.h"

#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

namespace orvane::reports {

// A strip of a page: items relative to the band's top-left corner and a height, all in report units.
struct TReportBand {
    double Height = 0;
    std::vector<TReportItem> Items;

    // A text run; flags as Qt alignment and text flags (one line, left and vertically centred unless given).
    TReportItem& AddText(const QRectF& rect, const QString& text, const TReportFont& font,
                         int flags = Qt::AlignLeft | Qt::AlignVCenter);
    // A text on one line shrunk to fit the width (floor 4 points, then clipped).
    void AddFitText(const QRectF& rect, const QString& text, const TReportFont& font,
                    int flags = Qt::AlignLeft | Qt::AlignVCenter);
    void AddLine(QPointF from, QPointF to, double penWidth = 1);
    void AddFrame(const QRectF& rect, double penWidth = 1);
    // A rule along the band's top or bottom edge, the width given.
    void AddRuleAbove(double width, double penWidth = 1);
    void AddRuleBelow(double width, double penWidth = 1);
    // Moves every item down by dy (to stack parts of a band).
    void Append(const TReportBand& other, double dy);
};

class TReportLayout {
public:
    using TPageBand = std::function<TReportBand(int pageNr, double width)>;

    TReportLayout(TPageSetup setup, QString title);

    void SetPageHeader(TPageBand header) { FHeader = std::move(header); }
    void SetPageFooter(TPageBand footer) { FFooter = std::move(footer); }
    // Printed under the page header on every page from the next page on (and on the current one
    // when nothing of it is placed yet).
    void SetColumnHeader(std::optional<TReportBand> band) { FColumnHeader = std::move(band); }
    // Detail bands run down the first column, then the next; each column this wide.
    void SetColumns(int count, double columnWidth);

    // The width of a band: the column's, or the printable width.
    double Width() const;
    // The height left on the current page (column) below what is placed; a fresh page's when none.
    double SpaceLeft() const;
    // The height a fresh page offers to bands.
    double PageSpace() const;
    int PageCount() const { return static_cast<int>(FDoc.Pages.size()); }

    // Places a band; one that does not fit into what is left goes to the next column or page (with
    // any pending group headers). A band higher than a fresh page is cut at the page's end.
    void AddBand(const TReportBand& band);
    // Places the bands together: when they do not fit into what is left but the page holds something,
    // they start on a new page; a block higher than a page starts on a fresh page and runs on.
    void AddBlock(const std::vector<TReportBand>& bands);
    // Group header of a level (0 outermost): when the key differs from the level's last key, the
    // header is printed before the next band and kept with it; inner levels restart. With newPage the
    // change also starts a new page (not before the first group).
    bool Group(int level, const QString& key, const TReportBand& header, bool newPage = false);
    // Forgets the group keys, so that the next Group call prints its header.
    void ResetGroups() { FGroupKeys.clear(); }
    // Ends the current page; the next band starts a new one.
    void NewPage();

    // The pages; a report without bands has one page with its header and footer.
    TReportDocument Finish();

private:
    void StartPage();
    void EnsurePage();
    void PlaceBand(const TReportBand& band);
    bool Fits(double height) const;
    void NextColumnOrPage();
    void FlushPending();

    TReportDocument FDoc;
    TPageBand FHeader, FFooter;
    std::optional<TReportBand> FColumnHeader;
    int FColumns = 1;
    double FColumnWidth = 0;
    bool FPageOpen = false;
    int FColumn = 0;
    double FTop = 0, FY = 0, FBottom = 0;  // content area of the open page and the next band's top
    bool FPlacedOnPage = false;            // a detail band is on the page (column)
    std::vector<QString> FGroupKeys;
    std::vector<TReportBand> FPending;     // group headers waiting for their first band
};

}  // namespace orvane::reports
