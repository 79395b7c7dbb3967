// The frame every list report shares: A4 portrait or landscape with the standard page header (whose
// title may change from page to page) and footer, rows of cells at fixed columns, and the texts of
// matches that several reports print alike.
#pragma once

#include "base/date_time.h"
#include "reports/page_header.h"
#include "reports/report_layout.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvane {
class TMatch;
class TPlayer;
class TTournament;
}  // namespace orvane

namespace orvane::reports {

// What a report reads apart from the tournament: the moment of printing for the footer.
struct TReportContext {
    QDateTime Now = QDateTime::currentDateTime();
};

// A column of a row: left edge and width in millimetres, Qt alignment.
struct TReportColumn {
    double X = 0;
    double Width = 0;
    int Align = Qt::AlignLeft;
};

// The height of a row of 8-point text, in report units.
constexpr double kRowHeight = 42;

// A row of cells on one line each, clipped to their columns.
TReportBand CellsBand(const std::vector<TReportColumn>& columns, const QStringList& cells, bool bold = false,
                      double height = kRowHeight, double pointSize = 8);
// One text across the band, bold unless said, with an optional rule below.
TReportBand CaptionBand(const QString& text, double width, double pointSize = 8, bool ruleBelow = false,
                        bool bold = true);

class TListReport {
public:
    TListReport(TTournament& tournament, QPageLayout::Orientation orientation, const QString& title,
                const TReportContext& context);
    TReportLayout& Layout() { return FLayout; }
    double Width() const { return FLayout.Width(); }
    // The header title of the pages that start from now on.
    void SetTitle(const QString& title) { FHeader->ReportTitle = title; }
    TReportDocument Finish() { return FLayout.Finish(); }

private:
    std::shared_ptr<TPageHeaderValues> FHeader;
    TReportLayout FLayout;
};

// The score as the lists print it: empty without a winner, from side 2's view when home and away are
// reversed.
QString ReportScoreText(TMatch* match);
// The names of the match's officials joined by ", ".
QString MatchOfficialNames(TMatch* match);
// The country name of a player; empty without player or country.
QString PlayerCountryName(const TPlayer* player);
// The minute of the day of a time, so that times of day compare without rounding noise.
int MinuteOfDay(TDateTime time);
// "5" for a place of its own, "5/8" for places shared.
QString FinalPositionText(int position1, int position2);

}  // namespace orvane::reports
