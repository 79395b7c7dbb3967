// The tennis sheet: a chair umpire's scorecard on two landscape pages a match. Page A holds set block 3
// and the scorecard, page B set blocks 1 and 2, left and right of the page's centre line. Lines are
// 2 points (thick) or 1 point (thin) wide.
#include "reports/score_sheets/score_sheet_component.h"
#include "reports/score_sheets/score_sheet_geometry.h"

namespace orvane::reports {

namespace {

constexpr double kTennisThick = 2, kTennisThin = 1;
constexpr int kCentredTop = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;

// The pen set here stays on the canvas until something changes it, so plain Line and Rect calls
// draw in whatever width was chosen last.
void Thick(TSheetCanvas& c) { c.SetPointPen(kTennisThick); }
void Thin(TSheetCanvas& c) { c.SetPointPen(kTennisThin); }

// Leaves the thick pen set afterwards, as ThinLine leaves the thin one; some callers go straight
// on with c.Line and rely on that width.
void ThickLine(TSheetCanvas& c, double x1, double y1, double x2, double y2) {
    Thick(c);
    c.Line(x1, y1, x2, y2);
}
void ThinLine(TSheetCanvas& c, double x1, double y1, double x2, double y2) {
    Thin(c);
    c.Line(x1, y1, x2, y2);
}

// A tick box: a one-pixel outline.
void TickBox(TSheetCanvas& c, double l, double t, double r, double b) {
    // This replaces the point pen, so a caller has to choose Thick or Thin again before it draws
    // its next line.
    c.SetPen(0);
    c.Rect(l, t, r, b);
}

// "player 1/player 2", or player 1 alone.
QString SideNames(const QString& p1, const QString& p2) { return p2.isEmpty() ? p1 : p1 + QLatin1Char('/') + p2; }

}  // namespace

// Draws one page a call: TennisPage 1 gives set 3 and the scorecard, and any other value gives
// sets 1 and 2. Each block is drawn in its own coordinates, with 0, 0 at its top left corner.
void TQRTelFormulier::PrintTennis(TSheetCanvas& c) const {
    // Integer division keeps the centre on a whole unit: a width of 2701 gives 1350, not 1350.5.
    const double cx = static_cast<int>(Width) / 2;
    // A set block is 1040 wide, so the left one ends at cx - 130, as far from the centre line as
    // the right one starts. The scorecard is 1110 wide and reaches cx + 1240.
    const double left = cx - 1170, right = cx + 130, top = 50;
    // The centre line of the page, one pixel wide, from the sheet's top to its bottom.
    c.SetPen(0);
    c.Line(cx, 0, cx, Height);
    TSheetCanvas leftBlock = c.Offset(left, top), rightBlock = c.Offset(right, top);
    if (TennisPage == 1) {
        PrintTennisSet(leftBlock, 3);
        PrintTennisScorecard(rightBlock);
    } else {
        PrintTennisSet(leftBlock, 1);
        PrintTennisSet(rightBlock, 2);
    }
}

// Draws the block of set n, which is 1, 2 or 3. The fills come first because they would cover
// lines and text already drawn. Set 3 differs in its row count, its format choices and the heights
// G and B, and it has no separate tie-break row or extended games box.
void TQRTelFormulier::PrintTennisSet(TSheetCanvas& c, int n) const {
    const int rows = TennisGameRows(n);
    const double G = TennisGridBottom(n), B = TennisBlockBottom(n);

    // 1. Fills.
    c.Fill(0, 120, 100, 165, kSilver);
    c.Fill(0, B - 45, 100, B, kSilver);
    c.Fill(950, 0, 1040, B, kLightGrey);
    // Rows are 90 high and start at 120, so g = 1 tints 210 to 300, the second game, and from
    // there every other game is tinted.
    for (int g = 1; g < rows; g += 2)
        c.Fill(0, 120 + 90 * g, 950, 210 + 90 * g, kLightGrey);

    // 2. Frame, header lines and the column lines.
    Thick(c);
    c.Rect(0, 0, 1040, B);
    c.Line(0, 120, 1040, 120);
    for (double x : {100, 200, 250, 850, 950})
        c.Line(x, 0, x, B);
    Thin(c);
    // This line stops 45 short at both ends of the column, which leaves the two silver cells
    // undivided.
    c.Line(50, 165, 50, B - 45);
    c.Line(150, 120, 150, G);
    c.Line(900, 30, 900, B);
    c.Line(0, 30, 100, 30);
    c.Line(50, 30, 50, 120);
    c.Line(450, 0, 450, 120);
    // With the next line this makes a cross centred on 550, 60 in the doubles receivers cell.
    c.Line(550, 30, 550, 90);
    c.Line(480, 60, 620, 60);
    c.Line(650, 0, 650, 120);
    c.Line(850, 30, 950, 30);

    // 3. The 18 point columns.
    for (int k = 1; k <= 17; ++k) {
        // Seventeen inner lines make eighteen columns; the outer edges at 250 and 850 are already
        // there from step 2. The conditional only chooses the pen for the line below.
        TennisPointLineThick(k) ? Thick(c) : Thin(c);
        c.Line(TennisPointLineX(k), 120, TennisPointLineX(k), G);
    }

    // 4. The game rows.
    for (int g = 0; g < rows; ++g) {
        // For g = 0 these are 120, 165 and 210; for g = 12 they are 1200, 1245 and 1290.
        const double rowTop = 120 + 90 * g, rowMid = 165 + 90 * g, rowBottom = 210 + 90 * g;
        // The first column is divided at the middle of each game row, half a row out of step with
        // the games beside it.
        ThinLine(c, 0, rowMid, 100, rowMid);
        // Every third division is drawn again in thick over the thin one, starting with g = 3 at
        // 165 + 270 = 435; g > 2 keeps row 0 out.
        if (g > 2 && g % 3 == 0)
            ThickLine(c, 0, rowMid, 100, rowMid);
        ThinLine(c, 0, rowTop, 950, rowTop);
        // 1200 is the top of the thirteenth row, 120 + 90 * 12, so the thick line parts the first
        // twelve games of set 3 from those after them. It has to follow the thin row line it
        // covers.
        if (n == 3 && g == 12)
            ThickLine(c, 100, 1200, 950, 1200);
        ThinLine(c, 250, rowMid, 850, rowMid);
        c.SetFont(8, true);
        c.TextIn(200, rowTop, 250, rowBottom, QString::number(g + 1), kSheetCentred);
    }

    // 5.
    ThickLine(c, 950, 120, 1040, 120);

    // 6. Ball-change marks.
    const auto mark = [&c](double y, bool withLine) {
        // The line goes first because the white circle hides its end: it runs from 950 to the
        // circle's centre at 1000, and only the piece up to 970 stays visible.
        if (withLine)
            ThickLine(c, 950, y, 1000, y);
        Thin(c);
        c.Ellipse(970, y - 30, 1030, y + 30, Qt::white);
    };
    for (double y : TennisBallChangeMarks(n))
        mark(y, true);
    // Set 1 has one more circle, without a line, at the foot of the tie-break row: 120 + 90 * 13 =
    // 1290.
    if (n == 1)
        mark(1290, false);

    // Header captions.
    c.SetFont(6);
    c.TextIn(0, 0, 100, 120, QStringLiteral(" Tie-break"), kSheetCaption);
    c.TextIn(100, 30, 200, 60, QStringLiteral("Server"), kCentredTop);
    c.TextIn(100, 60, 200, 90, QStringLiteral("Side"), kCentredTop);
    // TextSingleLine is left out here on purpose of the line breaks: with that flag Qt treats them
    // as spaces and the letters would not stack.
    c.TextIn(200, 10, 250, 120, QStringLiteral("G\nA\nM\nE"), Qt::AlignHCenter | Qt::AlignTop);
    c.TextIn(250, 0, 450, 120, QStringLiteral(" Format"), kSheetCaption);
    c.TextIn(450, 0, 650, 120, QStringLiteral(" Doubles receivers"), kSheetCaption);
    c.TextIn(650, 0, 850, 120, QStringLiteral(" Time started"), kSheetCaption);
    c.TextIn(850, 0, 950, 30, QStringLiteral(" Games"), kCentredTop);
    c.TextIn(950, 30, 1040, 60, QStringLiteral("Ball"), kCentredTop);
    c.TextIn(950, 60, 1040, 90, QStringLiteral("change"), kCentredTop);

    // 7. The format column's tick boxes.
    c.TextIn(290, 30, 450, 120, QStringLiteral(" Tie-break"), kSheetCaption);
    TickBox(c, 260, 30, 290, 60);
    // The choices are stacked 30 apart under the first tick box. Set 3 has three and fills the
    // cell down to 120; sets 1 and 2 have two.
    if (n == 3) {
        c.TextIn(290, 60, 450, 90, QStringLiteral(" Adv. Set"), kSheetCaption);
        TickBox(c, 260, 60, 290, 90);
        c.TextIn(290, 90, 450, 120, QStringLiteral(" Match Tie-Break"), kSheetCaption);
        TickBox(c, 260, 90, 290, 120);
    } else {
        c.TextIn(290, 60, 450, 90, QStringLiteral(" No Ad"), kSheetCaption);
        TickBox(c, 260, 60, 290, 90);
    }
    c.SetFont(4);
    c.TextIn(450, 90, 650, 120, QStringLiteral(" cu"), kSheetCentred);

    // 8. Sets 1 and 2: the tie-break and the extended games.
    if (n != 3) {
        // The tie-break stands where a thirteenth game row would be, from 120 + 90 * 12 = 1200 to
        // 1290, and 1245 is its middle.
        ThickLine(c, 0, 1245, 100, 1245);
        ThinLine(c, 0, 1200, 950, 1200);
        c.SetFont(8, true);
        c.TextIn(200, 1200, 250, 1290, QStringLiteral("13"), kSheetCentred);
        c.SetFont(8);
        c.TextIn(250, 1200, 850, 1290, QStringLiteral(" TIE-BREAK"), kSheetCentred);
        c.TextOnLine(0, 1335, QStringLiteral(" EXTENDED GAMES"));
        // Tints before lines again, as for the whole block. The two rows below the heading are
        // 1380 to 1470 and 1470 to 1560, and only the upper one is tinted across the points.
        c.Fill(0, 1335, 100, 1560, kLightGrey);
        c.Fill(850, 1335, 1040, 1560, kLightGrey);
        c.Fill(100, 1380, 850, 1470, kLightGrey);
        Thick(c);
        c.Rect(0, 1335, 1040, 1560);
        c.Line(100, 1380, 850, 1380);
        // The thin pen left by this call also draws the two half-row lines that follow.
        ThinLine(c, 100, 1470, 850, 1470);
        c.Line(250, 1425, 850, 1425);
        c.Line(250, 1515, 850, 1515);
        Thick(c);
        for (double x : {100, 200, 250, 850})
            c.Line(x, 1335, x, 1560);
        ThinLine(c, 150, 1380, 150, 1560);
        for (int k = 1; k <= 17; ++k) {
            // Here every even line is thick, which groups the eighteen columns in nine pairs; the
            // main grid asks TennisPointLineThick instead.
            k % 2 == 0 ? Thick(c) : Thin(c);
            c.Line(TennisPointLineX(k), 1380, TennisPointLineX(k), 1560);
        }
        c.SetFont(6);
        c.TextIn(100, 1335, 200, 1380, QStringLiteral(" Server"), kSheetCentred);
        c.SetFont(4);
        c.TextIn(200, 1335, 250, 1380, QStringLiteral(" Game"), kSheetCentred);
        c.SetFont(6);
        c.TextIn(250, 1335, 850, 1380, QStringLiteral(" Additional advantage points"), kSheetCentred);
    }

    // 9. The score box.
    Thick(c);
    c.Rect(0, 1600, 1040, 1740);
    Thin(c);
    c.Line(850, 1600, 850, 1740);
    // The score box has one 70 wide column for each set up to this one, set against the line at
    // 850: set 1 starts at 780, set 3 at 640.
    const double firstColumn = 850 - 70 * n;
    for (int k = 1; k <= n; ++k)
        c.Line(firstColumn + 70 * (k - 1), 1600, firstColumn + 70 * (k - 1), 1740);
    c.Line(0, 1670, 850, 1670);
    c.SetFont(8);
    c.TextOnLine(0, 0, QStringLiteral(" SET No. ") + QString::number(n));
    c.TextOnLine(0, 1600, QStringLiteral(" SCORE"));
    for (int k = 1; k <= n; ++k) {
        const double x = firstColumn + 70 * (k - 1);
        // TextHeight and TextWidth are measured here for the size 8 font, so SetFont(8) has to
        // come before them. The numbers stand on the box's top edge at 1600.
        c.TextIn(x, 1600 - c.TextHeight(), x + 70, 1600, QString::number(k),
                 Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine);
    }
    const QString setNo = QStringLiteral(" Set No.");
    // The caption's box is its measured width plus 10 and ends at the first column, so it moves
    // left with the numbers as n grows.
    c.TextIn(firstColumn - c.TextWidth(setNo) - 10, 1600 - c.TextHeight(), firstColumn, 1600, setNo,
             Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine);
    c.SetFont(6);
    c.TextIn(0, 1600, 1040, 1670, QStringLiteral(" Team/Player(s)"), kSheetCaption);
    c.TextIn(0, 1670, 1040, 1740, QStringLiteral(" Team/Player(s)"), kSheetCaption);
    c.TextIn(850, 1600, 1040, 1670, QStringLiteral(" Time finished"), kSheetCaption);

    // 10. The names, made smaller until they fit.
    c.SetFont(8, true);
    // 640 is where the score columns of set 3 begin, the widest case, so the names stay clear of
    // the columns in all three sets.
    c.TextFit(0, 1630, 640, 1670, SideNames(T1P1, T1P2), kSheetCentred);
    c.TextFit(0, 1700, 640, 1740, SideNames(T2P1, T2P2), kSheetCentred);
}

// Draws the match's summary form, 1110 wide. Tournament, players and officials are filled in from
// the sheet's fields; the cells for times, result and signature get captions only.
void TQRTelFormulier::PrintTennisScorecard(TSheetCanvas& c) const {
    c.SetFont(10, true);
    c.TextIn(0, 0, 1110, 80, QStringLiteral("SCORECARD"), kSheetCentred);
    c.SetFont(8, true);
    c.TextIn(0, 200, 1110, 280, Website, kSheetCentred);
    c.SetFont(8);
    c.TextIn(0, 240, 1110, 280, ReportAppTitle, kSheetCentred);

    // Section titles.
    c.TextOnLine(0, 390, QStringLiteral(" EVENT"));
    // The heights of these titles repeat the top edges of the boxes drawn below, so a box that
    // moves needs its title moved too.
    c.TextOnLine(0, 840, QStringLiteral(" MATCH"));
    c.TextOnLine(0, 1110, QStringLiteral(" vs."));
    c.TextOnLine(0, 1380, QStringLiteral(" RESULT"));
    c.TextOnLine(0, 1670, QStringLiteral(" CHAIR UMPIRE"));
    c.TextOnLine(870, 840, QStringLiteral(" FLIP"));
    c.TextOnLine(870, 1110, QStringLiteral(" FLIP"));

    // The event box.
    Thick(c);
    c.Rect(0, 390, 1110, 750);
    Thin(c);
    // The column lines have different lengths because the four rows are divided differently: 720
    // serves the top row only, and 580 stops at 660 so that the chair umpire's cell can run from
    // 430 to 930.
    c.Line(430, 390, 430, 750);
    c.Line(580, 390, 580, 660);
    c.Line(720, 390, 720, 480);
    c.Line(930, 480, 930, 750);
    for (double y : {480, 570, 660})
        c.Line(0, y, 1110, y);
    c.SetFont(6);
    // One rectangle and text for each caption. The entries from " TB all sets" to " No Ad" label
    // tick boxes and start at the box's right edge, such as 620 for the box from 590 to 620. The
    // texts go through fromLatin1 and must stay within Latin-1.
    const struct {
        double L, T, R, B;
        const char* Text;
    } captions[] = {
        {0, 390, 430, 480, " Tournament"}, {430, 390, 580, 480, " Round"},       {580, 390, 720, 480, " Court No."},
        {720, 390, 1110, 480, " Date"},    {0, 480, 430, 570, " Event"},        {430, 480, 580, 570, " No. of sets"},
        {580, 480, 930, 570, " Format"},   {930, 480, 1110, 570, " Scoring"},   {0, 570, 430, 660, " Supervisor"},
        {430, 570, 580, 660, " Rest"},     {580, 570, 930, 660, " Ball change"}, {930, 570, 1110, 660, " Line umpires"},
        {0, 660, 430, 750, " Referee"},    {430, 660, 930, 750, " Chair Umpire"}, {930, 660, 1110, 750, " Net umpire"},
        {620, 510, 930, 540, " TB all sets"}, {620, 540, 930, 570, " Final set MTB"}, {970, 510, 1110, 540, " Trad."},
        {970, 540, 1110, 570, " No Ad"},   {780, 570, 930, 660, " (number)"},
    };
    for (const auto& t : captions)
        c.TextIn(t.L, t.T, t.R, t.B, QString::fromLatin1(t.Text), kSheetCaption);
    // QRectF gives back the corners it was made from, so right() is 620 for 590 to 620; an integer
    // QRect would report one less than left plus width.
    for (const auto& box : {QRectF(QPointF(590, 510), QPointF(620, 540)), QRectF(QPointF(590, 540), QPointF(620, 570)),
                            QRectF(QPointF(940, 510), QPointF(970, 540)), QRectF(QPointF(940, 540), QPointF(970, 570)),
                            QRectF(QPointF(440, 610), QPointF(470, 640))})
        TickBox(c, box.left(), box.top(), box.right(), box.bottom());
    c.SetFont(8);
    c.TextIn(470, 610, 580, 640, QStringLiteral(" Yes"), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);

    // The values.
    c.SetFont(8, true);
    // The values take the lower part of each cell, such as 430 to 480 in a cell from 390, to leave
    // room for the small caption above.
    c.TextFit(10, 430, 420, 480, TournamentName, kSheetCentred);
    c.TextFit(10, 510, 420, 570, EventName, kSheetCentred);
    c.TextIn(430, 430, 580, 480, NoString, kSheetCentred);
    c.TextIn(580, 430, 720, 480, CourtName, kSheetCentred);
    c.TextAt(770, 430, PlayDateString);
    c.TextAt(50, 700, Referee);
    c.TextAt(480, 700, Official1);

    // The match and vs. boxes: the players with their locations.
    const struct {
        double Top;
        // Pointers to this object's own strings, which outlive the loop. Club1 and Club2 belong to
        // the players of side 1, Club3 and Club4 to those of side 2.
        const QString *Player1, *Player2, *Club1, *Club2;
    } sides[] = {{840, &T1P1, &T1P2, &Club1, &Club2}, {1110, &T2P1, &T2P2, &Club3, &Club4}};
    for (const auto& s : sides) {
        const double top = s.Top, mid = top + 90, bottom = top + 180;
        Thick(c);
        c.Rect(0, top, 1110, bottom);
        Thin(c);
        for (double x : {580, 870, 990})
            c.Line(x, top, x, bottom);
        // The line stops at 870 because the Won and Elect cells serve both players of the side.
        c.Line(0, mid, 870, mid);
        c.SetFont(6);
        c.TextIn(0, top, 430, mid, QStringLiteral(" Player(s)"), kSheetCaption);
        c.TextIn(580, top, 870, mid, LocationCaption(ScoreSheetInfo), kSheetCaption);
        c.TextIn(870, top, 1110, mid, QStringLiteral(" Won"), kSheetCaption);
        c.TextIn(990, top, 1110, mid, QStringLiteral(" Elect"), kSheetCaption);
        c.SetFont(8, true);
        c.TextAt(50, top + 40, *s.Player1);
        c.TextAt(50, mid + 40, *s.Player2);
        c.TextIn(630, top + 40, 870, mid, *s.Club1, kSheetCaption, true);
        c.TextIn(630, mid + 40, 870, bottom, *s.Club2, kSheetCaption, true);
    }

    // The result area.
    c.Fill(720, 1470, 930, 1600, kLightGrey);
    Thick(c);
    // The outline has a step: left of 720 it ends at 1560, right of it at 1600 for the tie-break
    // row. The first point is repeated at the end, so seven points give six lines and a closed
    // shape.
    const QPointF outline[] = {{0, 1380}, {0, 1560}, {720, 1560}, {720, 1600}, {1110, 1600}, {1110, 1380}, {0, 1380}};
    for (std::size_t i = 1; i < std::size(outline); ++i)
        c.Line(outline[i - 1].x(), outline[i - 1].y(), outline[i].x(), outline[i].y());
    Thin(c);
    for (double x : {290, 580, 870})
        c.Line(x, 1380, x, 1470);
    ThickLine(c, 0, 1470, 1110, 1470);
    Thin(c);
    c.Line(930, 1515, 1110, 1515);
    // From 930 on, this leaves three score columns, each 60 wide.
    for (double x : {720, 930, 990, 1050, 1110})
        c.Line(x, 1470, x, 1600);
    c.Line(720, 1560, 1110, 1560);
    c.Line(720, 1600, 1110, 1600);
    c.SetFont(6);
    c.TextIn(0, 1380, 430, 1470, QStringLiteral(" Time called"), kSheetCaption);
    c.TextIn(290, 1380, 580, 1470, QStringLiteral(" Time started"), kSheetCaption);
    c.TextIn(580, 1380, 870, 1470, QStringLiteral(" Time finished"), kSheetCaption);
    c.TextIn(870, 1380, 1110, 1470, QStringLiteral(" Duration"), kSheetCaption);
    c.TextIn(0, 1470, 430, 1560, QStringLiteral(" Winner(s)"), kSheetCaption);
    c.SetFont(8);
    c.TextIn(720, 1470, 930, 1515, QStringLiteral(" MATCH"), kSheetCentred);
    c.TextIn(720, 1515, 930, 1560, QStringLiteral(" SCORE"), kSheetCentred);
    c.TextIn(720, 1560, 930, 1600, QStringLiteral(" TIE-BREAK"), kSheetCentred);

    // The chair umpire's box.
    Thick(c);
    // The bottom edge at 1740 is level with the score box of the set block on the same page, as
    // both blocks start at the same top.
    c.Rect(0, 1670, 1110, 1740);
    Thin(c);
    c.Line(870, 1670, 870, 1740);
    c.SetFont(6);
    c.TextIn(0, 1670, 430, 1740, QStringLiteral(" Signature"), kSheetCaption);
    c.TextIn(870, 1670, 1110, 1740, QStringLiteral(" Certification"), kSheetCaption);
}

}  // namespace orvane::reports
