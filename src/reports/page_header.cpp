/*
 * Builds the bands at the top and bottom of report pages in two stages. HeaderValuesFrom and
 * FooterValuesFrom read the tournament into plain value structs; PageHeaderBand and PageFooterBand
 * turn such a struct and a width into placed texts, lines and pictures without touching the
 * tournament again. SetStandardHeaderFooter ties both to a layout through functions that take the
 * page number and width. Positions are in report units, ten to the millimetre, from the band's top
 * left corner. Both bands pass through Furniture last, so that an export can tell them from data.
 */
#include "reports/page_header.h"

#include "archive/program_folder.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "reports/report_tools.h"

#include <QLocale>

#include <cmath>

namespace orvane::reports {

double HeaderHeightMM() { return PixelsToMM(kHeaderHeightPixels); }

QString CityCountryText(const QString& city, const QString& country) {
    QString text = city;
    if (!country.isEmpty()) {
        if (!city.isEmpty())
            text += QStringLiteral(", ");
        text += country;
    }
    return text;
}

QString PrintedAtText(const QDateTime& moment) {
    const QLocale locale;
    // The long time format without its time zone.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // A format such as "HH:mm:ss t" becomes "HH:mm:ss " here; the blank left over is trimmed where
    // the time is written.
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), timeFormat.trimmed());
}

TPageHeaderValues HeaderValuesFrom(TTournament& tournament, const QString& reportTitle) {
    TPageHeaderValues v;
    if (tournament.TournamentInformation)
        v.TournamentName = tournament.TournamentInformation->TournamentName();
    v.ReportTitle = reportTitle;
    TTournamentDays& days = tournament.TournamentDays();
    if (days.Count() > 0) {
        // The days are not assumed to be in date order: both ends start at item 0, which the count
        // test guarantees, and the loop widens them, so days 5, 3 and 8 give 3 to 8.
        TDateTime first = days.GetItem(0)->Date(), last = first;
        for (TTournamentDay* day : days) {
            if (day->Date().Value < first.Value)
                first = day->Date();
            if (day->Date().Value > last.Value)
                last = day->Date();
        }
        v.DateRange = FormatDateRange(first, last);
    }
    v.CityCountry = CityCountryText(tournament.Settings.City, tournament.Settings.Country);
    v.Website = tournament.Settings.TournamentWebsite;
    const QString logo = tournament.Settings.Logo.trimmed();
    // A name of blanks alone counts as none. Once a name is given the stored picture is not read,
    // even if the file yields no image, and PageHeaderBand follows the same flag.
    v.HasLogoFileName = !logo.isEmpty();
    if (v.HasLogoFileName)
        v.LogoFile = LoadReportPicture(logo);
    else if (!tournament.LogoPicture().isEmpty())
        v.LogoPicture = QImage::fromData(tournament.LogoPicture());
    return v;
}

// FooterType and Caption keep their defaults, so the result draws the standard footer; a caller
// that wants the signature footer sets both itself.
TPageFooterValues FooterValuesFrom(TTournament& tournament, const QDateTime& now) {
    TPageFooterValues v;
    v.ClubName = tournament.ClubName;
    v.Website = tournament.Settings.Website;
    v.ProgramTitle = GetApplicationTitle();
    v.PrintedAt = PrintedAtText(now);
    if (tournament.TournamentInformation)
        v.Referee = tournament.TournamentInformation->Referee;
    return v;
}

namespace {

TReportFont Font(double size, bool bold = false, bool italic = false) {
    TReportFont f;
    f.PointSize = size;
    f.Bold = bold;
    f.Italic = italic;
    return f;
}

// The line height is measured on one digit, so it depends on the font alone and an empty text
// takes the same room as a full one.
double ZeroHeight(const TReportFont& font) { return TextHeight(QStringLiteral("0"), font); }

// Wherever the header and footer bands are placed (on every page or in a block), an export keeps
// only the title of them.
TReportBand Furniture(TReportBand band) {
    // Only items still marked as data change, which is why the title role set in PageHeaderBand
    // survives.
    for (TReportItem& item : band.Items)
        if (item.Role == TReportItemRole::Data)
            item.Role = TReportItemRole::PageFurniture;
    return band;
}

}  // namespace

TReportBand PageHeaderBand(const TPageHeaderValues& values, double width) {
    TReportBand band;
    band.Height = HeaderHeightMM() * kUnitsPerMM;
    const double L = 0, T = 0, R = width, B = band.Height;

    // Logo at the right: the named file (none when it is missing) or the stored picture, 13 mm high.
    const double bl = B - 10;
    if (values.HasLogoFileName) {
        const QImage& pic = values.LogoFile;
        if (!pic.isNull() && pic.height() > 0) {
            // Keeps the proportions: the logo is B - 10, about 191 units, high, so a picture of
            // 200 by 100 pixels becomes 382 wide and ends at the right edge.
            const double w = std::round(pic.width() * (bl - T) / pic.height());
            PrintPictureFit(band.Items, pic, QRectF(R - w, T, w, bl - T));
        }
    } else if (!values.LogoPicture.isNull()) {
        const QImage& pic = values.LogoPicture;
        const double h = 130;
        // A stored picture of 300 by 150 pixels becomes 260 by 130 units. The height test avoids a
        // division by zero.
        const double w = pic.height() > 0 ? std::round(h / pic.height() * pic.width()) : 0;
        PrintPictureFit(band.Items, pic, QRectF(R - w, T, w, h));
    }
    band.AddLine({L, B - 3}, {R, B - 3}, 5);

    double y = T;
    // The loop below still runs at 8 points, so its last step goes from 8 to 7.
    TReportFont name = Font(16, true);
    // Shrinks to 7 points at the least; a longer name then runs on past the edge.
    while (TextWidth(values.TournamentName, name) > R - L && name.PointSize >= 8)
        name.PointSize -= 1;
    band.AddText(QRectF(L, y, R - L, ZeroHeight(name)), values.TournamentName, name,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
    // Uses the font after shrinking, so a smaller name moves everything below it up.
    y += ZeroHeight(name);
    const TReportFont title = Font(10, true, true);
    band.AddText(QRectF(L, y, R - L, ZeroHeight(title)), values.ReportTitle, title,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine)
        .Role = TReportItemRole::Title;
    y += ZeroHeight(title);
    const TReportFont label = Font(6, true), value = Font(8, true);
    // Leaves one label height free between the title and the fields.
    y += ZeroHeight(label);
    const double y0 = y;
    // Each field is 400 wide and starts 400 after the one before, so the three take 1200 units
    // whatever width is given.
    const struct {
        double X;
        const char* Label;
        QString Value;
    } fields[] = {{0, "Date", values.DateRange}, {400, "City, Country", values.CityCountry}, {800, "Website", values.Website}};
    for (const auto& f : fields) {
        band.AddText(QRectF(L + f.X, y0, 400, ZeroHeight(label)), QString::fromLatin1(f.Label), label,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
        // The value starts 3 units above the label's lower edge, to sit close beneath it.
        band.AddText(QRectF(L + f.X, y0 + ZeroHeight(label) - 3, 400, ZeroHeight(value)), f.Value, value,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
    }
    return Furniture(std::move(band));
}

// Two lines of 8 point text and 10 units to spare. PageFooterBand takes its height from here for
// both footer types.
double PageFooterHeight() { return 2 * ZeroHeight(Font(8, true)) + 10; }

TReportBand PageFooterBand(const TPageFooterValues& values, int pageNr, double width) {
    TReportBand band;
    band.Height = PageFooterHeight();
    const double L = 0, T = 0, R = width, B = band.Height;
    const int single = Qt::AlignTop | Qt::TextSingleLine;
    // The cells are measured from the right edge: the caption from R - 900 to R - 500, the
    // signature from there to R, under a top row of 40. The width must be at least 900 for them to
    // stay in the frame. This branch returns early and prints no page number, club or program
    // title.
    if (values.FooterType == TFooterType::ftQAVSignature) {
        band.AddFrame(QRectF(L, T, R - L, B - T), 4);
        band.AddLine({L, T + 40}, {R, T + 40}, 3);
        const TReportFont f = Font(6);
        band.AddLine({R - 900, T}, {R - 900, B}, 1);
        band.AddLine({R - 500, T}, {R - 500, B}, 1);
        band.AddText(QRectF(R - 900, T, 400, 40), QLatin1Char(' ') + values.Caption, f, Qt::AlignLeft | Qt::AlignVCenter);
        band.AddText(QRectF(R - 500, T, 500, 40), QStringLiteral(" Signature"), f, Qt::AlignLeft | Qt::AlignVCenter);
        band.AddText(QRectF(R - 500, T + 40, 500, B - T - 40), QLatin1Char(' ') + values.Referee, f,
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine);
        return Furniture(std::move(band));
    }
    band.AddLine({L, T}, {R, T}, 2);
    const TReportFont bold = Font(8, true), plain = Font(8);
    const double h = ZeroHeight(bold);
    // Club and website share the first line's rectangle from opposite sides; the page text and the
    // program title do the same one line lower.
    if (!values.ClubName.isEmpty())
        band.AddText(QRectF(L, T, R - L, h), values.ClubName, bold, Qt::AlignLeft | single);
    if (!values.Website.isEmpty())
        band.AddText(QRectF(L, T, R - L, h), values.Website, bold, Qt::AlignRight | single);
    const QString page = QStringLiteral("Page ") + QString::number(pageNr) + QString(10, QLatin1Char(' ')) + values.PrintedAt;
    band.AddText(QRectF(L, T + h, R - L, h), page, plain, Qt::AlignLeft | single);
    band.AddText(QRectF(L, T + h, R - L, h), values.ProgramTitle, plain, Qt::AlignRight | single);
    return Furniture(std::move(band));
}

// The functions hold copies of the values, so changing the structs afterwards does not alter the
// pages. Only the footer uses the page number.
void SetStandardHeaderFooter(TReportLayout& layout, const TPageHeaderValues& header, const TPageFooterValues& footer) {
    layout.SetPageHeader([header](int, double width) { return PageHeaderBand(header, width); });
    layout.SetPageFooter([footer](int page, double width) { return PageFooterBand(footer, page, width); });
}

}  // namespace orvane::reports
