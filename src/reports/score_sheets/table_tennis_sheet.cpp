// The table tennis sheet: a portrait match sheet under an optional picture banner (or the tournament
// and draw names), with date, time, table and match number, the players against a column a game and
// the result, the winner, signatures, the registration and equipment checks, and an optional footer
// picture.
#include "reports/score_sheets/score_sheet_component.h"
#include "reports/score_sheets/score_sheet_geometry.h"

#include "reports/report_tools.h"

#include "base/date_time.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace orvane::reports {

namespace {

// A picture across the full width at the given top; its height keeps its proportions. Nothing when
// the file is missing or cannot be read.
bool PrintSheetPicture(TSheetCanvas& c, const QString& file, double width, double top) {
    if (!QFileInfo::exists(file))
        return false;
    const QImage picture = LoadReportPicture(file);
    if (picture.isNull() || picture.width() <= 0)
        return false;
    const double height = std::round(picture.height() * width / picture.width());
    c.PictureFit(picture, 0, top, width, top + height);
    return true;
}

}  // namespace

void TQRTelFormulier::PrintTableTennis(TSheetCanvas& c) const {
    const int W = static_cast<int>(Width);
    const int Wh = static_cast<int>(Height);  // the body's right edge, as the sheet was laid out

    // The banner, or the names and the logo.
    if (!PrintSheetPicture(c, HeaderLogo, W, 0)) {
        c.SetFont(16, true);
        c.TextIn(0, 0, W, 100, TournamentName, kSheetCentred);
        c.TextIn(0, 100, W, 200, DrawName, kSheetCentred);
        PrintTournamentLogo(c);
    }
    c.SetFont(8);
    const auto text = [&c](double l, double t, double r, double b, const QString& s) {
        c.TextFit(l, t, r, b, s, (Qt::AlignHCenter | Qt::AlignVCenter));
    };

    // The match box in the right quarter, and the title left of it.
    const int boxLeft = Wh - Wh / 4, third = (Wh - boxLeft) / 3;
    c.SetPen(4);
    c.Rect(boxLeft, 400, Wh, 610);
    c.SetPen(2);
    c.Line(boxLeft, 470, Wh, 470);
    c.Line(boxLeft, 540, Wh, 540);
    c.Line(boxLeft + third, 400, boxLeft + third, 610);
    c.Line(boxLeft + 2 * third, 400, boxLeft + 2 * third, 540);
    text(boxLeft, 400, boxLeft + third, 470, QStringLiteral("Date"));
    text(boxLeft + third, 400, boxLeft + 2 * third, 470, QStringLiteral("Time"));
    text(boxLeft + 2 * third, 400, Wh, 470, QStringLiteral("Table"));
    const QString date = PlayDate > 0
        ? QLocale().toString(TDateTime(PlayDate).ToQDate(), QStringLiteral("dd MMM"))
        : QString();
    text(boxLeft, 480, boxLeft + third, 540, date);
    text(boxLeft + third, 480, boxLeft + 2 * third, 540, PlayTimeString);
    text(boxLeft + 2 * third, 480, Wh, 540, CourtName);
    if (MatchNr != 0)
        text(boxLeft + third, 560, Wh, 610, QStringLiteral("Match No: ") + QString::number(MatchNr));
    c.SetFont(16, true);
    c.TextIn(0, 400, Wh, 610, EventName + QStringLiteral(" - ") + RoundName,
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    c.SetFont(8);

    // The players box.
    const int mid = Wh / 2;
    c.SetPen(4);
    c.Rect(0, 640, Wh, 990);
    c.Line(mid, 640, mid, 990);
    text(0, 640, mid - 320, 710, QStringLiteral("Players"));
    const char* const marks[] = {"TO", "W", "1P", "2P"};
    for (int i = 0; i < 4; ++i)
        text(mid - 320 + 80 * i, 640, mid - 240 + 80 * i, 710, QString::fromLatin1(marks[i]));
    c.SetPen(1);
    for (int x : {mid - 320, mid - 240, mid - 160, mid - 80})
        c.Line(x, 640, x, 990);
    c.SetPen(2);
    c.Line(0, 710, Wh, 710);
    c.Line(0, 850, Wh, 850);
    const std::vector<int> lines = TableTennisGameLines(mid, Wh, BestOfSets);
    const int gamesEnd = lines.back();
    text(mid, 640, gamesEnd, 710, QStringLiteral("Games"));
    text(gamesEnd, 640, Wh, 710, QStringLiteral("Result"));
    for (int x : lines)
        c.Line(x, 710, x, 990);
    c.Line(gamesEnd, 640, gamesEnd, 990);
    const struct {
        const QString *BackNr, *Name, *Club;
    } doubles[] = {{&BackNr1, &T1P1, &Club1}, {&BackNr2, &T1P2, &Club2}, {&BackNr3, &T2P1, &Club3}, {&BackNr4, &T2P2, &Club4}},
      singles[] = {{&BackNr1, &T1P1, &Club1}, {&BackNr3, &T2P1, &Club3}};
    const auto rows = IsDoubles ? std::vector(std::begin(doubles), std::end(doubles))
                                : std::vector(std::begin(singles), std::end(singles));
    const double rowHeight = IsDoubles ? 70 : 140;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double top = 710 + rowHeight * i, bottom = top + rowHeight;
        c.TextFit(0, top, 90, bottom, *rows[i].BackNr, Qt::AlignRight | Qt::AlignVCenter);
        if (!rows[i].Name->isEmpty())
            c.TextFit(100, top, 400, bottom, QLatin1Char(' ') + *rows[i].Name, Qt::AlignLeft | Qt::AlignVCenter);
        if (!rows[i].Club->isEmpty())
            c.TextFit(400, top, 650, bottom, QLatin1Char(' ') + *rows[i].Club, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The lower boxes.
    const auto frame = [&c](double l, double t, double r, double b) {
        c.SetPen(4);
        c.Rect(l, t, r, b);
        c.SetPen(2);
    };
    frame(0, 1020, mid, 1230);
    c.Line(0, 1090, mid, 1090);
    text(0, 1020, mid, 1090, QStringLiteral("Winner"));

    frame(0, 1260, Wh, 1530);
    c.Line(0, 1330, Wh, 1330);
    c.Line(0, 1430, Wh, 1430);
    c.Line(mid, 1330, mid, 1530);
    text(0, 1260, Wh, 1330, QStringLiteral("Signature of Players/Coaches"));

    frame(0, 1560, Wh, 1830);
    c.Line(0, 1630, Wh, 1630);
    c.Line(0, 1730, Wh, 1730);
    c.Line(mid, 1560, mid, 1830);
    text(0, 1560, mid, 1630, QStringLiteral("Umpire(s)"));
    text(mid, 1560, Wh, 1630, QStringLiteral("Signature of Umpire(s)"));
    const int official = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (!Official1.isEmpty())
        c.TextIn(0, 1630, Wh, 1730, QStringLiteral("  ") + Official1, official);
    if (!Official2.isEmpty())
        c.TextIn(0, 1730, Wh, 1830, QStringLiteral("  ") + Official2, official);

    frame(0, 1860, mid, 2070);
    c.Line(0, 1930, mid, 1930);
    c.Line(mid / 3, 1860, mid / 3, 2070);
    c.Line(2 * mid / 3, 1860, 2 * mid / 3, 2070);
    text(0, 1860, mid / 3, 1930, QStringLiteral("1"));
    text(mid / 3, 1860, 2 * mid / 3, 1930, QStringLiteral("2"));
    text(2 * mid / 3, 1860, mid, 1930, QStringLiteral("3"));
    text(mid, 1860, Wh, 1930, QStringLiteral("Registration Check"));

    frame(0, 2100, Wh, 2310);
    c.Line(0, 2170, Wh, 2170);
    c.Line(0, 2240, Wh, 2240);
    const int columns[] = {0, 210, 420, 730, 1040, 1480, Wh};
    const char* const captions[] = {"Player", "Colour of shirts", "Racket Control before", "Racket Control after",
                                    "Name of the coach", "Ball Selection Y/N"};
    for (int i = 1; i < 7; ++i)
        c.Line(columns[i], 2100, columns[i], 2310);
    for (int i = 0; i < 6; ++i)
        text(columns[i], 2100, columns[i + 1], 2170, QString::fromLatin1(captions[i]));

    // The footer picture; one that cannot be read is left out, as the logo is.
    PrintSheetPicture(c, FooterLogo, W, 2410);
}

}  // namespace orvane::reports
