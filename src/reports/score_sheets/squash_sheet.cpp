// The squash sheet: a portrait form with a header of labelled boxes (match data and the two sides) and
// five game columns for the marker. The volleyball sheet shares the header.
#include "reports/score_sheets/score_sheet_component.h"
#include "reports/score_sheets/score_sheet_geometry.h"

namespace orvane::reports {

namespace {


// A rectangle with its caption at the top-left corner and its value in the area below y + 20: from
// valueX on, or centred over the whole width when valueX is negative.
void LabelledBox(TSheetCanvas& c, double l, double t, double r, double b, const QString& caption,
                 const QString& value, double valueX) {
    // The caption and value overlap in height, so the value's area starts 20 lower to keep clear
    // of the caption. The font of the value stays set on return, and callers must choose their own
    // before writing more.
    c.Rect(l, t, r, b);
    c.SetFont(6);
    c.TextIn(l, t, r, b, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
    c.SetFont(8, true);
    if (valueX < 0)
        c.TextIn(l, t + 20, r, b, value, kSheetCentred);
    else
        c.TextIn(valueX, t + 20, r, b, value, kSheetLeftMiddle);
}

// PrintSquash indexes this by column, so it needs an entry for each of its five columns.
const char* const kGameCaptions[] = {"1st game", "2nd game", "3rd game", "4th game", "5th game"};

}  // namespace

// Draws the part from the title down to y 510, which leaves the space below to the sheet of the
// sport. Frames and values are placed at fixed positions, so boxes that touch share the same edge
// values and have to be moved together.
void TQRTelFormulier::PrintSquashHeader(TSheetCanvas& c, bool volleyball) const {
    c.SetFont(16);
    c.TextIn(0, 0, 1850, 100, TournamentName, kSheetCentred);
    PrintTournamentLogo(c);

    c.SetPen(4);
    // Volleyball has this row 30 higher, which leaves a gap between 220 and the boxes that start
    // at 250; for squash the row ends right at them.
    const double rowTop = volleyball ? 150 : 180, rowBottom = volleyball ? 220 : 250;
    LabelledBox(c, 300, rowTop, 1000, rowBottom, QStringLiteral(" Event"), EventName, 350);
    LabelledBox(c, 1000, rowTop, 1500, rowBottom, QStringLiteral(" Draw"), DrawName, 1050);
    LabelledBox(c, 1500, rowTop, 1750, rowBottom, QStringLiteral(" Match Nr"), NoString, -1);
    LabelledBox(c, 0, 250, 300, 345, QStringLiteral(" Date"), PlayDateString, -1);
    LabelledBox(c, 0, 345, 300, 440, QStringLiteral(" Time"), PlayTimeString, -1);
    LabelledBox(c, 0, 440, 300, 510, QStringLiteral(" Court"), CourtName, -1);
    if (volleyball) {
        c.Rect(300, 440, 1750, 510);
        c.SetFont(6);
        c.TextIn(300, 440, 1750, 510, QStringLiteral(" Referee"), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
        c.SetFont(8, true);
        // The box runs to 1750, but the name is centred in its left part up to 1000.
        c.TextIn(300, 460, 1000, 510, Official1, kSheetCentred);
    } else {
        LabelledBox(c, 300, 440, 1000, 510, QStringLiteral(" Referee"), Official1, -1);
        LabelledBox(c, 1000, 440, 1500, 510, QStringLiteral(" Marker"), Official2, -1);
        LabelledBox(c, 1500, 440, 1750, 510, QStringLiteral(" Duration"), QString(), -1);
    }

    // The sides box: A above B, names left, the first player's location right.
    c.SetPen(4);
    c.Rect(300, 250, 1000, 440);
    c.SetPen(2);
    c.Line(300, 345, 1000, 345);
    c.Rect(300, 345, 1000, 440);
    c.SetFont(6);
    c.TextIn(310, 250, 1000, 345, QStringLiteral("A:"), kSheetLeftMiddle);
    c.TextIn(310, 345, 1000, 440, QStringLiteral("B:"), kSheetLeftMiddle);
    c.SetFont(8, true);
    // For doubles the single-line flag is left out, since it would keep the line break from
    // SideText from putting the second player on a line of its own.
    const int names = Qt::AlignLeft | Qt::AlignVCenter | (IsDoubles ? 0 : Qt::TextSingleLine);
    c.TextIn(350, 250, 1000, 345, SideText(T1P1, T1P2), names);
    c.TextIn(350, 345, 1000, 440, SideText(T2P1, T2P2), names);
    const int location = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
    // The added space keeps the right-aligned text off the frame. For a side without an entry this
    // field holds the text that stands for it, and for a rubber the team's name, so those appear
    // here too.
    if (!Club1.isEmpty())
        c.TextIn(350, 250, 1000, 345, Club1 + QLatin1Char(' '), location);
    if (!Club3.isEmpty())
        c.TextIn(350, 345, 1000, 440, Club3 + QLatin1Char(' '), location);

    // The games (sets) box: five cells a side.
    c.SetPen(4);
    c.Rect(1000, 250, 1500, 440);
    c.SetPen(2);
    c.Line(1000, 345, 1500, 345);
    // Four lines divide the width of 500 into five cells of 100.
    for (double x : {1100, 1200, 1300, 1400})
        c.Line(x, 250, x, 440);

    // The rubber box.
    c.SetPen(4);
    c.Rect(1500, 250, 1750, 440);
    c.SetPen(2);
    c.Line(1500, 345, 1750, 345);
    c.SetFont(8, true);
    // The same text goes into both halves, one for each side. ScoreSheetFields sets it for rubbers
    // only, so on the sheet of a match both stay blank.
    c.TextIn(1500, 250, 1750, 345, SubMatchNrString, kSheetCentred);
    c.TextIn(1500, 345, 1750, 440, SubMatchNrString, kSheetCentred);
}

// Draws the shared header and then five game columns from y 550 to 2400. The number of columns is
// fixed and does not follow BestOfSets. Lines that cross all columns are drawn once at the end.
void TQRTelFormulier::PrintSquash(TSheetCanvas& c) const {
    PrintSquashHeader(c, false);

    c.SetPen(1);
    // The header leaves its larger font set, so it is changed here once for all texts in the
    // columns.
    c.SetFont(6);
    const QString side1 = SideText(T1P1, T1P2), side2 = SideText(T2P1, T2P2);
    // Doubles need room for two lines of names, so the name row ends at 760 instead of 750.
    const double h = IsDoubles ? 60 : 50;
    const int sideFlags = Qt::AlignHCenter | Qt::AlignVCenter | (IsDoubles ? 0 : Qt::TextSingleLine);
    for (int k = 0; k < 5; ++k) {
        // Columns are 370 wide, so they start at 0, 370, 740, 1110 and 1480, and the last ends at
        // 1850, the right end of the title area.
        const double x0 = 370 * k;
        c.SetPen(6);
        c.Rect(x0, 600, x0 + 370, 2400);
        c.SetPen(3);
        // The middle line is drawn in two pieces to leave 650 to 700 free for the game caption,
        // which is centred over both halves.
        c.Line(x0 + 185, 600, x0 + 185, 650);
        c.Line(x0 + 185, 700, x0 + 185, 2300);
        c.TextIn(x0, 550, x0 + 185, 600, QStringLiteral(" Start"), Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine);
        c.TextIn(x0 + 185, 550, x0 + 370, 600, QStringLiteral(" Finish"), Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine);
        c.TextIn(x0, 650, x0 + 370, 700, QString::fromLatin1(kGameCaptions[k]), kSheetCentred);
        c.TextIn(x0, 650, x0 + 185, 700, QStringLiteral("   A   "), kSheetLeftMiddle);
        c.TextIn(x0 + 185, 650, x0 + 370, 700, QStringLiteral("   B   "), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine);
        c.TextIn(x0, 700, x0 + 185, 700 + h, side1, sideFlags);
        c.TextIn(x0 + 185, 700, x0 + 370, 700 + h, side2, sideFlags);
        c.TextIn(x0 + 10, 2300, x0 + 370, 2350, QStringLiteral("Winner:"), kSheetLeftMiddle);
        c.TextIn(x0 + 10, 2350, x0 + 370, 2400, QStringLiteral("Result:"), kSheetLeftMiddle);
    }
    c.SetPen(4);
    // The third line closes the name row and therefore moves with h; the last two frame the rows
    // for winner and result.
    for (double y : {650.0, 700.0, 700 + h, 2300.0, 2350.0})
        c.Line(0, y, 1850, y);
}

}  // namespace orvane::reports
