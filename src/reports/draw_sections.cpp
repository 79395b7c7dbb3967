/*
 * Cuts a draw view into page-sized sections and paints a section as report items. CutSections
 * works from plain numbers alone, and CutDrawView feeds it from a view and ties the results to
 * that view. Painting goes through a TSectionPainter made for one section: it lays the bracket out
 * again with its own designer, then walks the section's columns from left to right and their lines
 * from top to bottom. CrampedScores runs the same painting into a list it throws away, so its
 * count matches what PaintSection would draw in the same box.
 */
#include "reports/draw_sections.h"

#include "reports/draw_printer.h"
#include "reports/report_tools.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/official.h"
#include "views/draw/orvane_draw.h"

#include <algorithm>
#include <cmath>

namespace orvane::reports {

using ST = TOrvaneDrawSubType;

namespace {

// Rounds to the nearest power, so sizes between powers of two are accepted: 32 gives 5 and 48
// gives 6. Zero or less gives 0, which keeps an unset size from reaching the logarithm.
int RoundLog2(double v) { return v > 0 ? RoundToInt(std::log2(v)) : 0; }

// The width of the line-number column: a quarter inch.
constexpr double kNumberColumnWidth = 25 * 2.54;

const TReportFont kSectionFont{QStringLiteral("Tahoma"), 8, false, false};

}  // namespace

bool IsCompassView(ST subType) {
    switch (subType) {
    case ST::odCompassW: case ST::odCompassS: case ST::odCompassN: case ST::odCompassSW:
    case ST::odCompassSE: case ST::odCompassNW: case ST::odCompassNE: return true;
    default: return false;
    }
}

// Zero also stands for a view that is no sub-draw: Paint takes any other value as the sign of a
// consolation bracket. The playoff views for places 5 and below fall under the default and so
// count as standard brackets.
int SectionPlanningOffset(ST subType) {
    switch (subType) {
    case ST::odConsolation: case ST::odPlate: case ST::odCompassW: return 100000;
    case ST::odConsolationPlayoff: return 100002;
    case ST::odSpecialPlate: case ST::odCompassNE: return 200000;
    case ST::odConsolationPlate: case ST::odCompassSW: return 300000;
    case ST::odCompassN: return 400000;
    case ST::odCompassNW: return 500000;
    case ST::odCompassS: return 600000;
    case ST::odCompassSE: return 700000;
    default: return 0;
    }
}

int SectionSizeDivisor(ST subType) {
    switch (subType) {
    case ST::odConsolation: case ST::odPlate: case ST::odSpecialPlate: case ST::odCompassW: return 2;
    case ST::odConsolationPlate: case ST::odCompassS: case ST::odCompassN: return 4;
    case ST::odCompassSW: case ST::odCompassSE: case ST::odCompassNW: case ST::odCompassNE: return 8;
    default: return 1;
    }
}

// CutSections does not ask this itself and cuts whatever numbers it is given.
bool CanPrintInSections(int drawType, int drawSize) {
    switch (drawType) {
    case dtElimination: case dtMonrad: case dtQualifyingDraw: case dtAMT: case dtRankingSystem16_5: return true;
    case dtCompass: return drawSize == 32 || drawSize == 64;
    default: return false;
    }
}

// M is the lines a page holds and P the columns that fit beside them, since each column halves the
// lines: 32 lines run down to 1 in 6 columns. L is the lines of the first column, C the columns of
// the whole bracket, G the groups of columns and W the columns of a group. For an elimination draw
// of 128 at 32 lines, C is 8, P is 6, G is 2 and W is 4: columns 1 to 4 come in four parts, then
// columns 4 to 8 in one, five sections in all.
TDrawSectionList CutSections(const TSectionDrawInfo& d, int maxLines) {
    TDrawSectionList sections;
    int M = maxLines < 1 ? 32 : maxLines;
    // A consolation has half the draw's lines, and the page's count is halved with it: for a draw
    // of 32 at 32 lines a page, L and M are both 16 and the first column stays in one part.
    if (d.SubType == ST::odConsolation)
        M /= 2;
    M = std::max(M, 1);
    const int P = RoundLog2(M) + 1;
    switch (d.SubType) {
    case ST::odPlayOff: case ST::odConsolationPlayoff: case ST::odPlate65_128: case ST::odPlate69_80:
    case ST::odPlate81_96: case ST::odPlate97_100: case ST::odPlate101_112: case ST::odPlate113_128:
        return sections;
    // These views are not divided: one section holds the whole bracket, whatever the number of
    // lines a page.
    case ST::odPlate5_8: case ST::odPlate17_32: case ST::odPlate33_36: case ST::odPlate37_48: case ST::odPlate49_64: {
        TDrawSection s;
        s.X1 = 1;
        s.X2 = RoundLog2(d.DrawSize) + 1;
        sections.push_back(s);
        return sections;
    }
    default: break;
    }
    const int L = d.DrawSize / SectionSizeDivisor(d.SubType);
    if (L < 2)
        return sections;  // nothing to cut: no lines, or no bracket
    int C = RoundLog2(L) + 1;
    const bool consolationView = d.SubType == ST::odConsolation;
    // In this kind, the rounds between the first column and the feed-in size count two columns
    // each. With L = 16 and LastFeedInRound = 8, F is 4 and C is 3 + 2 * (4 - 2) = 7. The lower
    // bound of 1 keeps the logarithm defined when no last feed-in round is set.
    if (consolationView && d.Consolation == 3) {
        const int F = std::max(1, d.LastFeedInRound / 2);
        C = RoundLog2(F) + 1 + 2 * RoundToInt(std::log2(double(L)) - std::log2(double(F)));
    } else if (consolationView && d.Consolation == 2) {
        C = RoundLog2(L) + 2;
    }
    // A qualifying draw stops when its qualifiers are found: 32 lines down to 4 qualifiers need 6
    // - 2 = 4 columns.
    if (d.DrawType == dtQualifyingDraw)
        C -= RoundLog2(d.DrawEndSize);
    if (d.DrawType == dtAMT)
        C += 2;
    // An end size well above the number of lines leaves no column, and CeilDivide below would then
    // give no usable group count.
    if (C < 1)
        return sections;
    const int G = CeilDivide(C, P);
    const int W = CeilDivide(C, G);
    int s = 1;
    for (int g = 1; g <= G; ++g) {
        // The last of several groups starts from few enough lines to go on one page. A single
        // group keeps its parts: a qualifying draw of 64 with 8 qualifiers has only 4 columns, but
        // at 32 lines a page it still needs two parts.
        int Q = L > M ? L / M : 1;
        int e = s + W - 1;
        if (g == G) {
            e = C;
            if (G >= 2)
                Q = 1;
        }
        for (int q = 1; q <= Q; ++q) {
            TDrawSection section;
            section.X1 = s;
            section.X2 = e;
            section.Q1 = q;
            section.Q2 = Q;
            // Six columns or more make the last one share the place of the column before it, which
            // leaves wider columns for the names. A draw of 32 on one page (columns 1 to 6) is
            // wrapped, columns 4 to 8 of a draw of 128 are not.
            section.WrapLastColumn = e - s >= 5 && d.DrawType != dtMonrad;
            if (consolationView) {
                section.PlanningOffset = 100000;
                if (d.Consolation == 2)
                    section.BracketType = TBracketType::btFirstMatch;
                else if (d.Consolation == 3)
                    section.BracketType = TBracketType::btFullFeedin;
            }
            if (d.DrawType == dtAMT)
                section.BracketType = TBracketType::btAMT;
            if (IsCompassView(d.SubType))
                section.PlanningOffset = SectionPlanningOffset(d.SubType);
            sections.push_back(section);
        }
        // The next group begins with this group's last column, so the players who come through are
        // shown again where the next page takes over.
        s = e;
    }
    return sections;
}

// Adds nothing for a view without a draw. The sections keep the view's address, so the view must
// outlive the list's use.
void CutDrawView(TOrvaneDraw& view, int maxLines, TDrawSectionList& list) {
    TDraw* draw = view.Draw();
    if (!draw)
        return;
    TSectionDrawInfo info;
    info.DrawType = draw->DrawType();
    info.DrawSize = draw->DrawSize();
    info.DrawEndSize = draw->DrawEndSize();
    info.Consolation = draw->Consolation();
    info.LastFeedInRound = draw->LastFeedInRound();
    info.SubType = view.DrawSubType();
    for (TDrawSection s : CutSections(info, maxLines)) {
        s.OrvaneDraw = &view;
        list.push_back(s);
    }
}

// ---- Painting

namespace {

// Paints one section once: Paint adds to InfoColumns and Cramped without clearing them, so a
// second call on the same painter would count twice. The section, view, draw and item list are
// held by reference and must outlive it. The constructor dereferences the view and its draw, which
// is why PaintSection and CrampedScores test both first.
class TSectionPainter {
public:
    TSectionPainter(const TDrawSection& s, const QRectF& box, std::vector<TReportItem>& items)
        : S(s), V(*s.OrvaneDraw), D(*s.OrvaneDraw->Draw()), Items(items), Box(box) {
        h = TextHeight(QStringLiteral("123456789"), kSectionFont);
        const TEvent* event = D.Event();
        Doubles = event && event->IsDoubles();
        const TTournament* t = D.Tournament();
        SeedsBold = t && t->Settings.ShowSeedsBold;
        SubType = V.DrawSubType();
        WithEntryColumns = SubType == ST::odMain || IsCompassView(SubType);
    }

    void Paint();
    int CrampedScores() const { return Cramped; }

private:
    void Line(double x1, double y1, double x2, double y2, double pen = 2) {
        TReportItem item;
        item.Kind = TReportItemKind::Line;
        item.Rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        item.PenWidth = pen;
        Items.push_back(std::move(item));
    }
    void Text(const QRectF& r, const QString& text, const TReportFont& font, int flags) {
        TextFitWidth(Items, text, font, r, flags);
    }
    // Valid only after Paint has set H and LinesTop and the designer has laid out the section. The
    // designer gives the line's place as a share of H, so 0.5 lies halfway between the title band
    // and the box's bottom.
    double LineY(int col, int line) const {
        return LinesTop + RoundToInt(H * Designer.SectionPercentage(col, line));
    }
    void PaintEntryColumns(const TDrawLine& line, double y);
    // The font of the match's names and their texts for a column of width u (the second empty in
    // singles).
    TReportFont NamesFont(TMatch& match) const;
    std::pair<QString, QString> NameTexts(TMatch& match, double u) const;
    // Whether the line shows a name: the name row of a line still without one is room for the
    // score of the line above it.
    bool ShowsName(const TDrawLine& line, double u) const;
    // room: the height below the line free for its score, down to the names of the column's next line.
    void PaintLine(double x, double u, double y, double room, const TDrawLine& line);

    const TDrawSection& S;
    TOrvaneDraw& V;
    TDraw& D;
    std::vector<TReportItem>& Items;
    QRectF Box;
    TDrawDesigner Designer;
    // h is the height of one text row, H the height left for the lines under the title band, and
    // LinesTop the y where that height begins.
    double h = 0, H = 0, LinesTop = 0;
    bool Doubles = false, SeedsBold = false, WithEntryColumns = false;
    ST SubType = ST::odMain;
    std::vector<const TDrawColumn*> InfoColumns;
    double InfoRight = 0;  // right edge of the number and information columns
    int Cramped = 0;       // scores drawn below the names' size for want of room under their lines
};

void TSectionPainter::Paint() {
    const double x0 = Box.left(), y0 = Box.top(), W0 = Box.width();
    H = Box.height() - h;
    Line(x0, y0, x0 + W0, y0, 4);
    Line(x0, y0 + h, x0 + W0, y0 + h, 2);
    LinesTop = y0 + h;

    // The bracket is worked out again from the view and the draw, not from the section's
    // PlanningOffset and BracketType. The AMT test comes last because it overrides the consolation
    // kinds.
    const int planningOffset = SectionPlanningOffset(SubType);
    TBracketType bracketType = TBracketType::btStandard;
    if (planningOffset != 0 && D.Consolation() == 2)
        bracketType = TBracketType::btFirstMatch;
    if (planningOffset != 0 && D.Consolation() == 3)
        bracketType = TBracketType::btFullFeedin;
    if (D.DrawType() == dtAMT)
        bracketType = TBracketType::btAMT;
    const bool consolation = planningOffset != 0;
    const int L = D.DrawSize() / SectionSizeDivisor(SubType);

    Designer.X1 = S.X1;
    Designer.X2 = S.X2;
    Designer.Q1 = S.Q1;
    // The parts divide the line counts further down, so a section with Q2 = 0 is treated as one
    // undivided part.
    Designer.Q2 = std::max(1, S.Q2);
    Designer.WrapLastColumn = S.WrapLastColumn;
    try {
        // These types are laid out from the draw and the view's sub-type. The others get a bracket
        // built from the numbers worked out above.
        const int type = D.DrawType();
        if (type == dtElimination || type == dtMonrad || type == dtQualifyingDraw ||
            type == dtContinuousFeedIn || type == dtRankingSystem16_5 || type == dtProgressiveKnockout ||
            type == dtDoubleElimination || (type == dtCompass && (D.DrawSize() == 32 || D.DrawSize() == 64)))
            Designer.RenderDraw(D, SubType, 1);
        else
            Designer.DrawBracket(planningOffset, false, L, D.DrawEndSize(), bracketType, true, D.Position(),
                                 D.ShowAsQualification(), consolation, D.LastFeedInRound(), QString());
        Designer.CalculatePrintRows();
    } catch (const EDesignerError&) {
        return;
    }
    if (Designer.ColumnCount() == 0)
        return;

    // Line numbers and information columns start the first section of a draw.
    double infoWidth = 0;
    // Later groups of columns have no number column, so their round columns share the full width
    // of the box.
    if (S.X1 == 1) {
        infoWidth = kNumberColumnWidth;
        if (WithEntryColumns)
            for (int i = 0; i < V.DrawColumns.Count(); ++i)
                if (const TDrawColumn* c = V.DrawColumns.Items(i); c->Visible) {
                    InfoColumns.push_back(c);
                    infoWidth += PixelsToUnits(c->Width);
                }
    }
    InfoRight = x0 + infoWidth;
    if (S.X1 == 1 && WithEntryColumns) {
        const TDrawDesignerColumn& first = Designer.Column(0);
        // n is the lines in one part, and the vertical rules end at the part's last line: with 64
        // lines in two parts, part 2 ends at index 63.
        const int n = first.NumLinesInColumn() / Designer.Q2;
        const double bottom = n > 0 ? LineY(0, n * S.Q1 - 1) : LinesTop;
        double x = x0 + kNumberColumnWidth;
        Line(x, LinesTop, x, bottom);
        for (const TDrawColumn* c : InfoColumns) {
            const double w = PixelsToUnits(c->Width);
            Text(QRectF(x, y0, w, h), c->Caption, kSectionFont, Qt::AlignHCenter | Qt::AlignVCenter);
            x += w;
            Line(x, LinesTop, x, bottom);
        }
    }

    // Room for the captions right of the last column.
    double captionRoom = 0;
    // The right captions are painted bold, so their width is measured in bold too. A narrower
    // measure would let them run past the box.
    TReportFont bold = kSectionFont;
    bold.Bold = true;
    // Turns the section's inclusive column, counted from 1, into an index and keeps it within the
    // columns the designer made.
    const int lastCol = std::min(S.X2, Designer.ColumnCount()) - 1;
    if (lastCol >= 0)
        for (const TDrawLine& line : Designer.Column(lastCol).DrawLines())
            captionRoom = std::max(captionRoom, TextWidth(line.CaptionRight, bold));
    // A wrapped last column takes no width of its own: columns 1 to 6 share the width as 5. The
    // lower bounds here and on U keep the division defined and the columns at least one unit wide
    // in a narrow box.
    const int N = std::max(1, S.WrapLastColumn ? S.X2 - S.X1 : S.X2 - S.X1 + 1);
    const double U = std::max(1.0, double(RoundToInt((W0 - infoWidth - captionRoom) / N)));
    double x = x0 + infoWidth;
    for (int c = S.X1 - 1; c <= lastCol; ++c) {
        if (c < 0)
            continue;
        // The wrapped column stands over the one before it, whose title is already in that place
        // of the band.
        const bool wrappedLast = S.WrapLastColumn && c == S.X2 - 1;
        if (!wrappedLast)
            Text(QRectF(x, y0, U, h), TOrvaneDraw::ColumnTitle(c + 1, Designer.ColumnCount(), &D, SubType), bold,
                 Qt::AlignHCenter | Qt::AlignVCenter);
        const std::vector<TDrawLine>& lines = Designer.Column(c).DrawLines();
        const int n = static_cast<int>(lines.size()) / Designer.Q2;
        // Indexes of the section's own lines: 32 lines in 4 parts make n = 8, and part 2 runs from
        // 8 to 15.
        const int from = n * (S.Q1 - 1), to = n * S.Q1 - 1;
        for (int i = from; i <= to && i < static_cast<int>(lines.size()); ++i) {
            const TDrawLine& line = lines[static_cast<size_t>(i)];
            const double y = LineY(c, i);
            if (c == 0 && WithEntryColumns && S.X1 == 1)
                PaintEntryColumns(line, y);
            // The bracket's vertical joins this line to the next one, so it is drawn only when
            // that line belongs to the same part.
            if (line.FrameRight && i + 1 <= to && i + 1 < static_cast<int>(lines.size()))
                Line(x + U, y, x + U, LineY(c, i + 1));
            const bool nextInSection = i + 1 <= to && i + 1 < static_cast<int>(lines.size());
            const double nextNames = nextInSection && ShowsName(lines[static_cast<size_t>(i + 1)], U) ? (Doubles ? 2 * h : h) : 0;
            const double room = nextInSection ? LineY(c, i + 1) - y - nextNames : 2 * h;
            PaintLine(x, U, y, room, line);
            if (!line.CaptionLeft.isEmpty())
                Text(QRectF(x - U, y - h, U, h), line.CaptionLeft, bold, Qt::AlignLeft | Qt::AlignBottom);
            if (!line.CaptionRight.isEmpty())
                Text(QRectF(x + U, y - h, U, h), line.CaptionRight, bold, Qt::AlignLeft | Qt::AlignBottom);
        }
        // Standing still after the last but one column puts the wrapped column at the same x. For
        // columns 1 to 6 this happens at c = 4, and c = 5 is then painted over it.
        if (!(S.WrapLastColumn && c == S.X2 - 2))
            x += U;
    }
}

// Fills the part left of the first round column for one line. A place without a match gets only a
// short rule under the number column.
void TSectionPainter::PaintEntryColumns(const TDrawLine& line, double y) {
    const double x0 = Box.left();
    TMatch* match = D.MatchByPlanning(line.Planning);
    if (!match) {
        Line(x0, y, x0 + kNumberColumnWidth, y);
        return;
    }
    // The remainder drops the sub-draw's offset and the round, so planning 100005 prints as 5.
    Text(QRectF(x0, y - h, kNumberColumnWidth, h), QString::number(line.Planning % 1000) + QLatin1Char(' '),
         kSectionFont, Qt::AlignRight | Qt::AlignBottom);
    double x = x0 + kNumberColumnWidth;
    const TTableImageList* images = V.Images();
    for (const TDrawColumn* c : InfoColumns) {
        const double w = PixelsToUnits(c->Width);
        // The rows follow the names in PaintLine. In doubles the first player stands in the upper
        // row, so Type1 goes there and Type2 beside the partner; in singles the only name is in
        // the lower row, and Type1 goes beside it.
        const int lowerType = Doubles ? c->Type2 : c->Type1;
        const int upperType = Doubles ? c->Type1 : c->Type2;
        for (int row = 0; row < 2; ++row) {
            QString text;
            int image = -1, state = -1;
            V.UpdateExtraColumnInformation(match, row == 0 ? lowerType : upperType, text, image, state);
            const QRectF cell(x, row == 0 ? y - h : y - 2 * h, w, h);
            Text(cell, text, kSectionFont, Qt::AlignHCenter | Qt::AlignBottom);
            if (images && image >= 0 && image < images->Count())
                PrintPictureFit(Items, images->Images[static_cast<size_t>(image)], cell.adjusted(0, 1, 0, -1));
        }
        x += w;
    }
    // Ends where the first round column begins, so this rule and the line from PaintLine read as
    // one.
    Line(x0, y, InfoRight, y);
}

TReportFont TSectionPainter::NamesFont(TMatch& match) const {
    TReportFont names = kSectionFont;
    names.Bold = SeedsBold && match.HasSeed();
    return names;
}

// The names are fitted to the column with the same font PaintLine draws them in. A seed's bold
// type is wider, so measuring in the plain font would let too long a text through.
std::pair<QString, QString> TSectionPainter::NameTexts(TMatch& match, double u) const {
    const TReportFont names = NamesFont(match);
    const TMatch::TTextWidth measure = [names](const QString& s) { return RoundToInt(TextWidth(s, names)); };
    const int width = RoundToInt(u);
    return {match.Player1Line(measure, width, V.PrintScheduledMatches, V.PrintScheduledDate),
            Doubles ? match.Player2Line(measure, width, V.PrintScheduledMatches, V.PrintScheduledDate) : QString()};
}

bool TSectionPainter::ShowsName(const TDrawLine& line, double u) const {
    TMatch* match = D.MatchByPlanning(line.Planning);
    if (!match)
        return false;
    const auto [first, second] = NameTexts(*match, u);
    return !first.trimmed().isEmpty() || !second.trimmed().isEmpty();
}

// Names go above the line, and score, source and official below it. The line itself is drawn even
// when no match is found for its planning code.
void TSectionPainter::PaintLine(double x, double u, double y, double room, const TDrawLine& line) {
    Line(x, y, x + u, y);
    TMatch* match = D.MatchByPlanning(line.Planning);
    if (!match)
        return;
    const TReportFont names = NamesFont(*match);
    const auto [first, second] = NameTexts(*match, u);
    if (Doubles) {
        Text(QRectF(x, y - 2 * h, u, h), QLatin1Char(' ') + first, names, Qt::AlignLeft | Qt::AlignBottom);
        Text(QRectF(x, y - h, u, h), QLatin1Char(' ') + second, names, Qt::AlignLeft | Qt::AlignBottom);
    } else {
        Text(QRectF(x, y - h, u, h), QLatin1Char(' ') + first, names, Qt::AlignLeft | Qt::AlignBottom);
    }
    // The official's initials stand under the score, which a long score pushes down by a line.
    double belowScore = h;
    if (line.ShowScore) {
        // As the draw view shows it: a position reached over a bye has no score, not a played "0-0".
        const QString score = V.ByeScoreLine(match);
        if (!score.trimmed().isEmpty()) {
            bool cramped = false;
            // The score gets at least one row even where the room is smaller or negative. The
            // height it takes comes back and moves the official down, and the flag reports a score
            // set below the names' size.
            belowScore = std::max(belowScore, ScoreFitWidth(Items, QLatin1Char(' ') + score, kSectionFont,
                                                            QRectF(x, y, u, std::max(h, room)), Qt::AlignLeft | Qt::AlignTop,
                                                            &cramped));
            Cramped += cramped ? 1 : 0;
        }
    }
    if (line.ShowSource && SubType != ST::odPlate && SubType != ST::odSpecialPlate && SubType != ST::odConsolationPlate) {
        const QString source = match->SourceName(false);
        if (!source.isEmpty())
            Text(QRectF(x, y, u, h), QLatin1Char(' ') + source, kSectionFont, Qt::AlignLeft | Qt::AlignTop);
    }
    // Draws of 64 and more leave out the officials of round 1; smaller draws show them in every
    // round.
    if (V.PrintOfficials && (D.DrawSize() < 64 || match->RoundNr() > 1) && match->Official1()) {
        TReportFont italic = kSectionFont;
        italic.Italic = true;
        Text(QRectF(x, y + belowScore, u, h), QLatin1Char(' ') + match->Official1()->InitialName(), italic,
             Qt::AlignLeft | Qt::AlignTop);
    }
}

}  // namespace

void PaintSection(const TDrawSection& section, const QRectF& box, std::vector<TReportItem>& items) {
    if (!section.OrvaneDraw || !section.OrvaneDraw->Draw())
        return;
    TSectionPainter(section, box, items).Paint();
}

int CrampedScores(const TDrawSection& section, const QRectF& box) {
    if (!section.OrvaneDraw || !section.OrvaneDraw->Draw())
        return 0;
    std::vector<TReportItem> scratch;
    TSectionPainter painter(section, box, scratch);
    painter.Paint();
    return painter.CrampedScores();
}

}  // namespace orvane::reports
