// The badminton sheet: a landscape form whose header positions follow the sheet's width (scaled from
// the width it was laid out for) and whose point grid divides the width into columns: the match data,
// the two sides with a score column between them and the officials, six game blocks of four player
// rows, and the umpire's and referee's signatures.
#include "reports/score_sheets/score_sheet_component.h"
#include "reports/score_sheets/score_sheet_geometry.h"

namespace orvane::reports {

namespace {

// The room kept between a value and the label that follows it on the same line (1 mm).
constexpr double kLabelGap = 10;

}  // namespace

void TQRTelFormulier::PrintBadminton(TSheetCanvas& c) const {
    const TBadmintonGeometry g = BadmintonGeometryFor(Width);
    const auto X = [&g](double x) { return BadmintonX(g, x); };
    const QColor F = ShadingColor(Shading);
    const double E = g.E;

    // The header's left part: labels with their bottom on a line, values beside them.
    c.SetFont(12, true);
    c.TextAt(0, 0, TournamentName);
    const auto labelled = [&](double labelX, double labelBottom, const QString& label, double valueX, double valueBottom,
                              const QString& value, double clipRight, bool shrink = false) {
        c.SetFont(8);
        c.TextOnLine(labelX, labelBottom, label + QLatin1Char(':'));
        c.SetFont(10, true);
        if (clipRight > 0 && shrink)
            c.TextFit(valueX, valueBottom - 180, clipRight, valueBottom, value, Qt::AlignLeft | Qt::AlignBottom);
        else if (clipRight > 0)
            c.TextIn(valueX, valueBottom - 180, clipRight, valueBottom, value,
                     Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, true);
        else
            c.TextOnLine(valueX, valueBottom, value);
    };
    labelled(0, 175, QStringLiteral("Event"), X(110), 180, EventName, X(650));
    labelled(0, 235, QStringLiteral("No"), X(110), 240, NoString, 0);
    // A long date ("Wed 10 Jun 2026") shrinks to end before the "Time:" label rather than run into it.
    labelled(0, 305, QStringLiteral("Date"), X(110), 310, PlayDateString, X(430) - kLabelGap, true);
    labelled(X(430), 305, QStringLiteral("Time"), X(520), 310, PlayTimeString, 0);

    // The header's right part: an empty value is a dotted blank.
    const auto official = [](const QString& name, const QString& country) {
        return country.isEmpty() || name.isEmpty() ? name : name + QStringLiteral(" (%1)").arg(country);
    };
    const struct {
        double Y;
        QString Label, Value;
        bool Fit;
    } rows[] = {
        {0, QStringLiteral("Court :"), CourtName, false},
        {75, QStringLiteral("Umpire:"), official(Official1, Official1Country), true},
        {150, QStringLiteral("Service Judge:"), official(Official2, Official2Country), true},
        {225, QStringLiteral("Start Match:"), StartTime, false},
        {300, QStringLiteral("End Match:"), EndTime, false},
        {375, QStringLiteral("Duration:"), Duration, false},
    };
    for (const auto& r : rows) {
        c.SetFont(8);
        // "Service Judge:" is wider than its room in a wide font: it shrinks rather than run into the name.
        c.TextFit(X(2100), r.Y, X(2300) - kLabelGap, r.Y + 80, r.Label, Qt::AlignLeft | Qt::AlignTop);
        if (r.Value.isEmpty()) {
            DrawDots(c, QString(), r.Y, X(2620), X(2300));
            continue;
        }
        c.SetFont(10, true);
        if (r.Fit)
            c.TextFit(X(2300), r.Y, E + 1, r.Y + 80, r.Value, Qt::AlignLeft | Qt::AlignTop);
        else
            c.TextAt(X(2300), r.Y, r.Value);
    }
    c.SetFont(8);
    c.TextAt(X(1750), 375, QStringLiteral("Shuttles:"));
    c.SetFont(10, true);
    c.TextAt(X(1900), 375, Shuttles);

    // The side boxes; side 2's is shaded.
    c.SetPen(4);
    c.Rect(X(700), 110, X(1180), 320);
    c.Rect(X(650), 110, X(700), 180);
    c.SetPen(1);
    c.SetDotted(true);
    c.Line(X(700), 180, X(1180), 180);
    c.SetDotted(false);
    c.Line(X(700), 250, X(1180), 250);
    c.SetPen(4);
    c.Fill(X(1550), 110, X(2030), 320, F);
    c.Rect(X(1550), 110, X(2030), 320);
    c.Fill(X(2030), 110, X(2080), 180, F);
    c.Rect(X(2030), 110, X(2080), 180);
    c.SetPen(1);
    c.SetDotted(true);
    c.Line(X(1550), 180, X(2030), 180);
    c.SetDotted(false);
    c.Line(X(1550), 250, X(2030), 250);

    // The score column: a row a set.
    const int H = BadmintonScoreRowHeight(BestOfSets);
    c.SetPen(4);
    c.Rect(X(1230), 110, X(1500), 110 + H * BestOfSets);
    c.SetPen(1);
    c.SetFont(8);
    c.TextIn(X(1230), 70, X(1500), 180, QStringLiteral("Score"), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine);
    for (int k = 1; k <= BestOfSets; ++k) {
        c.Line(X(1230), 110 + H * k, X(1500), 110 + H * k);
        c.TextIn(X(1230), 110 + H * (k - 1), X(1500), 110 + H * k, QStringLiteral(":"),
                 Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine);
    }

    // Names and locations.
    c.SetFont(10);
    const int topLeft = Qt::AlignLeft | Qt::AlignTop;
    c.TextFit(X(750), 130, X(1180), 320, T1P1, topLeft);
    c.TextFit(X(750), 200, X(1180), 320, T1P2, topLeft);
    c.TextFit(X(1590), 130, X(2030), 320, T2P1, topLeft);
    c.TextFit(X(1590), 200, X(2030), 320, T2P2, topLeft);
    c.SetFont(8);
    const auto locations = [&](double x, const QString& first, const QString& second) {
        if (!second.isEmpty() && second != first) {
            c.TextAt(x, 251, first);
            c.TextAt(x, 286, second);
        } else {
            c.TextAt(x, 270, first);
        }
    };
    locations(X(750), Club1, Club2);
    locations(X(1590), Club3, Club4);
    c.SetFont(8, true);
    c.TextAt(X(40), 400, ReportAppTitle + QStringLiteral("  ") + Website);

    // Six game blocks of four rows, each a strip of point columns.
    const QString* names[] = {&T1P1, &T1P2, &T2P1, &T2P2};
    for (int b = 0; b < 6; ++b) {
        const double y0 = 450 + 210 * b;
        c.Fill(0, y0 + 100, E + 1, y0 + 200, F);
        c.SetPen(4);
        c.Rect(0, y0, E + 1, y0 + 200);
        c.Line(0, y0 + 100, E + 1, y0 + 100);
        c.SetPen(1);
        c.Line(0, y0 + 50, E + 1, y0 + 50);
        c.Line(0, y0 + 150, E + 1, y0 + 150);
        c.SetFont(8);
        for (int row = 0; row < 4; ++row)
            c.TextFit(20, y0 + 50 * row, g.N + 300, y0 + 50 * (row + 1), *names[row],
                      Qt::AlignLeft | Qt::AlignVCenter);
        for (int j = 1; j <= 36; ++j) {
            const double x = 300 + j * g.N;
            c.SetPen(1);
            c.Line(x, y0, x, y0 + 200);
            if (j == 2) {
                c.SetPen(4);
                c.Line(x, y0, x, y0 + 200);
            }
        }
    }

    // The signatures.
    c.SetPen(1);
    c.Line(0, 1810, E + 1, 1810);
    c.SetPen(0);
    c.SetFont(8, true);
    c.TextAt(X(1200), 1775, QStringLiteral("Umpire:"));
    c.TextAt(X(2000), 1775, QStringLiteral("Referee:"));
}

}  // namespace orvane::reports
