// The page header and page footer of every list report, the match-day report and the court schedule.
// The values come from the open tournament (HeaderValuesFrom, FooterValuesFrom); the bands are built
// from the values alone, so tests give values directly.
//
//     TPageHeaderValues header = HeaderValuesFrom(tournament, "Entries");
//     TPageFooterValues footer = FooterValuesFrom(tournament, QDateTime::currentDateTime());
//     layout.SetPageHeader([=](int, double w) { return PageHeaderBand(header, w); });
//     layout.SetPageFooter([=](int page, double w) { return PageFooterBand(footer, page, w); });
#pragma once

#include "reports/report_layout.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace orvane {
class TTournament;
}

namespace orvane::reports {

// The header's height in form pixels and in millimetres (20.1083 mm).
constexpr int kHeaderHeightPixels = 76;
double HeaderHeightMM();

struct TPageHeaderValues {
    QString TournamentName;
    QString ReportTitle;
    QString DateRange;    // first to last tournament day; empty without days
    QString CityCountry;  // CityCountryText
    QString Website;
    QImage LogoFile;      // the tournament's logo file, loaded; null when none or missing
    bool HasLogoFileName = false;  // a logo file is named: no fall-back to the stored picture
    QImage LogoPicture;   // the picture stored in the tournament
};

enum class TFooterType { ftStandard = 0, ftQAVSignature = 1 };

struct TPageFooterValues {
    TFooterType FooterType = TFooterType::ftStandard;
    QString ClubName;
    QString Website;
    QString ProgramTitle;
    QString PrintedAt;  // the date and time of printing, short date and long time
    QString Caption;    // the signature footer's caption cell
    QString Referee;
};

// "City, Country", the city alone or the country alone; the comma only when both are there.
QString CityCountryText(const QString& city, const QString& country);
// Short date and long time, as the footer shows the moment of printing.
QString PrintedAtText(const QDateTime& moment);

TPageHeaderValues HeaderValuesFrom(TTournament& tournament, const QString& reportTitle);
TPageFooterValues FooterValuesFrom(TTournament& tournament, const QDateTime& now);

// The standard header: logo at the right, a 0.5 mm rule above the bottom, the tournament name at
// 16 points (shrunk down to 7 points to fit the width, running on past it below that), the title,
// and the fields "Date", "City, Country" and "Website" at 0, 40 and 80 mm.
TReportBand PageHeaderBand(const TPageHeaderValues& values, double width);
// The footer's height in report units.
double PageFooterHeight();
// The standard footer (a rule; club and website; "Page N", ten blanks and the date at the left, the
// program title at the right) or the signature footer (a box with the caption, "Signature" and the
// referee).
TReportBand PageFooterBand(const TPageFooterValues& values, int pageNr, double width);

// Puts the header and footer on every page of the layout.
void SetStandardHeaderFooter(TReportLayout& layout, const TPageHeaderValues& header, const TPageFooterValues& footer);

}  // namespace orvane::reports
