/*
 * Stacks bands down the pages of a report document and breaks to the next column or page when one
 * does not fit. AddBand and AddBlock both end in PlaceBand, which opens a page on demand and moves
 * FY down, while PlaceItems copies the band's items at page coordinates. Group headers wait in
 * FPending until the next band or block, so that a header stays with what follows it. Finish
 * prints what still waits and returns the document.
 */
#include "reports/report_layout.h"

#include "reports/report_tools.h"

namespace orvane::reports {

TReportItem& TReportBand::AddText(const QRectF& rect, const QString& text, const TReportFont& font, int flags) {
    TReportItem item;
    item.Kind = TReportItemKind::Text;
    item.Rect = rect;
    item.Text = text;
    item.Font = font;
    item.Flags = flags;
    Items.push_back(item);
    return Items.back();
}

void TReportBand::AddFitText(const QRectF& rect, const QString& text, const TReportFont& font, int flags) {
    TextFitWidth(Items, text, font, rect, flags);
}

void TReportBand::AddLine(QPointF from, QPointF to, double penWidth) {
    TReportItem item;
    item.Kind = TReportItemKind::Line;
    item.Rect = QRectF(from, to);
    item.PenWidth = penWidth;
    Items.push_back(item);
}

void TReportBand::AddFrame(const QRectF& rect, double penWidth) {
    TReportItem item;
    item.Kind = TReportItemKind::Frame;
    item.Rect = rect;
    item.PenWidth = penWidth;
    Items.push_back(item);
}

void TReportBand::AddRuleAbove(double width, double penWidth) { AddLine({0, 0}, {width, 0}, penWidth); }

void TReportBand::AddRuleBelow(double width, double penWidth) { AddLine({0, Height}, {width, Height}, penWidth); }

// Height is not changed: a caller that stacks bands has to add the other's height itself.
void TReportBand::Append(const TReportBand& other, double dy) {
    for (TReportItem item : other.Items) {
        item.Rect.translate(0, dy);
        Items.push_back(item);
    }
}

TReportLayout::TReportLayout(TPageSetup setup, QString title) {
    FDoc.Setup = setup;
    FDoc.Title = std::move(title);
}

void TReportLayout::SetColumns(int count, double columnWidth) {
    FColumns = std::max(1, count);
    FColumnWidth = columnWidth;
}

double TReportLayout::Width() const {
    return FColumns > 1 ? FColumnWidth : FDoc.Setup.PrintableRect().width();
}

namespace {

void PlaceItems(TReportPage& page, const TReportBand& band, double x, double y, double bottom,
                std::optional<TReportItemRole> role = std::nullopt) {
    for (TReportItem item : band.Items) {
        item.Rect.translate(x, y);
        // Page bands keep the title their maker marked; everything else on them is furniture.
        if (role && item.Role == TReportItemRole::Data)
            item.Role = *role;
        // A line's rectangle runs from its first to its second point, so a line drawn upwards has
        // its bottom above its top.
        const double top = std::min(item.Rect.top(), item.Rect.bottom());
        if (top >= bottom)
            continue;  // cut at the page's end
        if (item.Kind == TReportItemKind::Text && item.Rect.bottom() > bottom) {
            item.Rect.setBottom(bottom);
            item.Clip = true;
        }
        page.Items.push_back(item);
    }
}

}  // namespace

// Measures the page to come: the header and footer are built for the next page number, since their
// heights may depend on it.
double TReportLayout::PageSpace() const {
    const QRectF area = FDoc.Setup.PrintableRect();
    double used = 0;
    if (FHeader)
        used += FHeader(PageCount() + 1, area.width()).Height;
    if (FFooter)
        used += FFooter(PageCount() + 1, area.width()).Height;
    if (FColumnHeader)
        used += FColumnHeader->Height;
    return area.height() - used;
}

double TReportLayout::SpaceLeft() const { return FPageOpen ? FBottom - FY : PageSpace(); }

void TReportLayout::StartPage() {
    FDoc.Pages.emplace_back();
    TReportPage& page = FDoc.Pages.back();
    const int pageNr = PageCount();
    const QRectF area = FDoc.Setup.PrintableRect();
    FTop = area.top();
    FBottom = area.bottom();
    if (FHeader) {
        const TReportBand header = FHeader(pageNr, area.width());
        PlaceItems(page, header, area.left(), FTop, area.bottom(), TReportItemRole::PageFurniture);
        FTop += header.Height;
    }
    if (FFooter) {
        const TReportBand footer = FFooter(pageNr, area.width());
        FBottom -= footer.Height;
        // The limit is one unit lower, or a rule along the footer's bottom edge, whose top equals
        // area.bottom(), would be dropped by PlaceItems.
        PlaceItems(page, footer, area.left(), FBottom, area.bottom() + 1, TReportItemRole::PageFurniture);
    }
    if (FColumnHeader) {
        PlaceItems(page, *FColumnHeader, area.left(), FTop, FBottom, TReportItemRole::ColumnHeader);
        FTop += FColumnHeader->Height;
    }
    FY = FTop;
    FColumn = 0;
    FPageOpen = true;
    FPlacedOnPage = false;
}

void TReportLayout::EnsurePage() {
    if (!FPageOpen)
        StartPage();
}

void TReportLayout::NewPage() {
    if (FPageOpen)
        FPageOpen = false;
    else if (FDoc.Pages.empty())
        return;  // nothing printed yet: the first page is still to come
}

void TReportLayout::NextColumnOrPage() {
    if (FColumn + 1 < FColumns) {
        ++FColumn;
        // FTop lies below the page and column headers, which are placed once a page and not again
        // for each column.
        FY = FTop;
        FPlacedOnPage = false;
    } else {
        FPageOpen = false;
        StartPage();
    }
}

// The small tolerance keeps rounding in summed heights from pushing out a band that fills the page
// exactly.
bool TReportLayout::Fits(double height) const { return FY + height <= FBottom + 1e-6; }

void TReportLayout::PlaceBand(const TReportBand& band) {
    EnsurePage();
    // On a fresh column or page a band that is too tall is placed all the same and cut at the
    // bottom; breaking again would only leave an empty page.
    if (!Fits(band.Height) && FPlacedOnPage)
        NextColumnOrPage();
    const QRectF area = FDoc.Setup.PrintableRect();
    const double x = area.left() + FColumn * FColumnWidth;
    PlaceItems(FDoc.Pages.back(), band, x, FY, FBottom);
    FY += band.Height;
    FPlacedOnPage = true;
}

void TReportLayout::FlushPending() {
    std::vector<TReportBand> pending;
    pending.swap(FPending);
    for (const TReportBand& band : pending)
        PlaceBand(band);
}

void TReportLayout::AddBand(const TReportBand& band) {
    if (!FPending.empty()) {
        std::vector<TReportBand> block;
        block.swap(FPending);
        block.push_back(band);
        AddBlock(block);
        return;
    }
    PlaceBand(band);
}

void TReportLayout::AddBlock(const std::vector<TReportBand>& bands) {
    std::vector<TReportBand> block;
    block.swap(FPending);
    block.insert(block.end(), bands.begin(), bands.end());
    double height = 0;
    for (const TReportBand& band : block)
        height += band.Height;
    EnsurePage();
    // The block moves as a whole when it does not fit. One taller than a page still starts on a
    // fresh column or page, and PlaceBand then breaks it between bands.
    if (!Fits(height) && FPlacedOnPage)
        NextColumnOrPage();
    for (const TReportBand& band : block)
        PlaceBand(band);
}

bool TReportLayout::Group(int level, const QString& key, const TReportBand& header, bool newPage) {
    if (level < static_cast<int>(FGroupKeys.size()) && FGroupKeys[level] == key)
        return false;
    const bool first = FGroupKeys.empty() || level >= static_cast<int>(FGroupKeys.size());
    const bool hadAny = !FGroupKeys.empty() && level < static_cast<int>(FGroupKeys.size());
    // Drops the keys of the levels below: when the outer key goes from A to B, an inner key 1
    // counts as new again and gets its header.
    FGroupKeys.resize(level + 1);
    FGroupKeys[level] = key;
    // The first group of a level starts no page, nor does an inner group just after its outer one
    // changed, as its key was dropped.
    if (newPage && hadAny && !first) {
        FlushPending();
        NewPage();
    }
    if (header.Height > 0 || !header.Items.empty())
        FPending.push_back(header);
    return true;
}

TReportDocument TReportLayout::Finish() {
    FlushPending();
    // A report without bands still gets one page with its header and footer.
    if (FDoc.Pages.empty())
        StartPage();
    FPageOpen = false;
    return FDoc;
}

}  // namespace orvane::reports
