/*
 * Supplies the building blocks of table-like reports: bands of cells and captions, a layout with
 * the standard page header and footer, and the short texts that go into the cells. TListReport
 * prepares the header and footer values once and hands them to its layout as callbacks, which are
 * given the width and, for the footer, the page number.
 */
#include "reports/list_report.h"

#include "archive/program_folder.h"
#include "model/core/tournament.h"
#include "reports/report_tools.h"

namespace orvane::reports {

// Columns are given in millimetres and converted to report units here. Cells and columns are
// paired by position, and whichever list is longer has its surplus ignored.
TReportBand CellsBand(const std::vector<TReportColumn>& columns, const QStringList& cells, bool bold, double height,
                      double pointSize) {
    TReportBand band;
    band.Height = height;
    TReportFont font;
    font.PointSize = pointSize;
    font.Bold = bold;
    for (std::size_t i = 0; i < columns.size() && i < static_cast<std::size_t>(cells.size()); ++i) {
        const TReportColumn& c = columns[i];
        // A text wider than its column is shrunk (a five-set score stays whole), and clipped only
        // below the smallest size, so that it never runs into the next column.
        const QRectF rect(c.X * kUnitsPerMM, 0, c.Width * kUnitsPerMM, height);
        TReportFont fitted = font;
        fitted.PointSize = FitPointSize(cells[int(i)], font, rect.width());
        TReportItem& item = band.AddText(rect, cells[int(i)], fitted, c.Align | Qt::AlignVCenter | Qt::TextSingleLine);
        item.Clip = true;
        item.Cell = true;
    }
    return band;
}

TReportBand CaptionBand(const QString& text, double width, double pointSize, bool ruleBelow, bool bold) {
    TReportFont font;
    font.PointSize = pointSize;
    font.Bold = bold;
    TReportBand band;
    // Large captions outgrow the normal row: 20 points ask for 106 units, and kRowHeight is the
    // least.
    band.Height = std::max(kRowHeight, pointSize * 5.3);
    band.AddText(QRectF(0, 0, width, band.Height), text, font, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    if (ruleBelow)
        band.AddRuleBelow(width);
    return band;
}

TListReport::TListReport(TTournament& tournament, QPageLayout::Orientation orientation, const QString& title,
                         const TReportContext& context)
    : FHeader(std::make_shared<TPageHeaderValues>(HeaderValuesFrom(tournament, title))),
      FLayout(TPageSetup::A4(orientation), GetApplicationTitle()) {
    const TPageFooterValues footer = FooterValuesFrom(tournament, context.Now);
    // The callbacks capture values, not the report object. The header is shared, so a later change
    // to FHeader's values shows in the bands made after it, while the footer is a copy fixed with
    // the time given here.
    std::shared_ptr<TPageHeaderValues> header = FHeader;
    FLayout.SetPageHeader([header](int, double width) { return PageHeaderBand(*header, width); });
    FLayout.SetPageFooter([footer](int page, double width) { return PageFooterBand(footer, page, width); });
}

// A match without a winner gives an empty text, even if it already holds a score.
QString ReportScoreText(TMatch* match) {
    if (!match || match->Winner() == 0)
        return QString();
    return match->ReverseHomeAway() ? match->ReverseScore() : match->Score();
}

QString MatchOfficialNames(TMatch* match) {
    QStringList names;
    // Entries without an official are skipped, so the list has no empty names between commas.
    if (match)
        for (TMatchOfficial* mo : match->MatchOfficials())
            if (mo->Official())
                names << mo->Official()->FLName();
    return names.join(QStringLiteral(", "));
}

QString PlayerCountryName(const TPlayer* player) {
    return player && player->Country() ? player->Country()->Name() : QString();
}

// The remainder wraps a time that rounds up to midnight: 23:59:40 is 1439.67 minutes, rounds to
// 1440 and gives 0.
int MinuteOfDay(TDateTime time) { return static_cast<int>(std::lround(time.TimePart() * 1440.0)) % 1440; }

// A shared place shows its range, so 5 and 8 give "5/8", while 3 and 3 give "3".
QString FinalPositionText(int position1, int position2) {
    if (position1 == position2)
        return QString::number(position1);
    return QStringLiteral("%1/%2").arg(position1).arg(position2);
}

}  // namespace orvane::reports
