/*
 * Prints match cards, two or four to an A4 page, and gathers the undecided matches of a draw for
 * them. MatchCardTexts turns a match into plain texts and two switches that depend on the sport;
 * CardBand draws these as one framed band and never touches the match. Form supplies the sizes for
 * both the card and the page columns, so the two agree. Inside a card, a running height goes down
 * through the lines, while the score area takes what the lines below it leave over.
 */
#include "reports/match_cards.h"

#include "archive/program_folder.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "reports/report_tools.h"

namespace orvane::reports {

TMatchCardTexts MatchCardTexts(TTournament& tournament, TMatch* m) {
    TMatchCardTexts t;
    if (tournament.TournamentInformation)
        t.Tournament = tournament.TournamentInformation->TournamentName();
    t.DrawLine = m->DrawName() + QStringLiteral(" - ") + m->MatchNrStr();
    t.Side1 = m->Team1(false, false, true);
    t.Side2 = m->Team2(false, false, true);
    t.When = DateTimeDisplayText(m->PlayTime());
    t.Field = QStringLiteral("Field:");
    if (TCourt* court = m->Court()) {
        t.Field += QLatin1Char(' ') + court->Name();
        if (court->Location())
            t.Field += QStringLiteral(" - ") + court->Location()->Name();
    }
    t.Officials = QStringLiteral(" Official: ") + MatchOfficialNames(m);
    // The colours are read straight from the first player of each side, so home and away have to
    // be swapped here. Either player may be missing, and the colour then stays open.
    TPlayer* first1 = m->Player1();
    TPlayer* first2 = m->Player3();
    if (m->ReverseHomeAway())
        std::swap(first1, first2);
    t.Color1 = QStringLiteral(" Color:") + (first1 ? QLatin1Char(' ') + first1->ShirtColor : QString());
    t.Color2 = QStringLiteral(" Color:") + (first2 ? QLatin1Char(' ') + first2->ShirtColor : QString());
    const int sport = tournament.Settings.Sport;
    t.SetColumns = sport == spVolleyball;
    t.CardLines = sport == spSoccer || sport == spHockey || sport == spHandball;
    return t;
}

// Millimetres from the card's left edge, in ascending order. CardBand reads the indexes 0 to 4, so
// both lists need five values.
std::vector<double> SetColumnPositions(TMatchCardLayout layout) {
    if (layout == TMatchCardLayout::FourPerPage)
        return {20.6, 43.4, 66.1, 88.9, 111.7};
    return {30.2, 60.3, 90.5, 120.7, 150.8};
}

namespace {

struct TCardForm {
    double Width, Height;  // report units
    double Tournament, DrawAndSides, TimeAndField, Score, Official, Lower, Signature, SetCaption;  // points
    bool SignatureAtRightEdge;
};

// The values are matched to the fields of TCardForm by position. Two cards of 1357 units side by
// side fill 271.4 mm of a landscape page; in portrait the same 1357 is the height, and two cards
// stand one above the other.
TCardForm Form(TMatchCardLayout layout) {
    if (layout == TMatchCardLayout::FourPerPage)
        return {1357, 921, 20, 15, 12, 15, 15, 15, 8, 6, true};
    return {1847, 1357, 24, 20, 16, 15, 20, 20, 8, 6, false};
}

// Report units for a line of the given point size, with some air around the text: 20 points give
// 98 units, or 9.8 mm.
double LineHeight(double points) { return points * 4.9; }

// The room kept between a text and a rule beside it (1 mm).
constexpr double kRuleGap = 10;

TReportBand CardBand(const TMatchCardTexts& t, TMatchCardLayout layout) {
    const TCardForm f = Form(layout);
    TReportBand band;
    band.Height = f.Height;
    const double W = f.Width, mid = W / 2;
    auto font = [](double size, bool bold = false) {
        TReportFont r;
        r.PointSize = size;
        r.Bold = bold;
        return r;
    };
    band.AddFrame(QRectF(0, 0, W, f.Height), 4);
    double y = 0;
    // Used as rule(y += h): the height moves on first, so the rule closes the line just printed
    // and the next one starts on it.
    auto rule = [&](double at) { band.AddLine({0, at}, {W, at}); };
    const int center = Qt::AlignHCenter | Qt::AlignVCenter;
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;

    double h = LineHeight(f.Tournament);
    band.AddFitText(QRectF(0, y, W, h), t.Tournament, font(f.Tournament, true), center);
    rule(y += h);
    h = LineHeight(f.DrawAndSides);
    band.AddFitText(QRectF(0, y, W, h), t.DrawLine, font(f.DrawAndSides), center);
    rule(y += h);
    // The sides leave 30 units free on either side of the middle, which makes the 60 for the dash.
    band.AddFitText(QRectF(0, y, mid - 30, h), t.Side1, font(f.DrawAndSides), right);
    band.AddText(QRectF(mid - 30, y, 60, h), QStringLiteral("-"), font(f.DrawAndSides), center);
    band.AddFitText(QRectF(mid + 30, y, mid - 30, h), t.Side2, font(f.DrawAndSides), left);
    rule(y += h);
    h = LineHeight(f.TimeAndField);
    band.AddFitText(QRectF(0, y, mid, h), t.When, font(f.TimeAndField), center);
    band.AddLine({mid, y}, {mid, y + h});
    band.AddFitText(QRectF(mid, y, mid, h), t.Field, font(f.TimeAndField), left);
    rule(y += h);

    // The lines below the score area, from the bottom up.
    const double lower = LineHeight(f.Lower), official = LineHeight(f.Official), score = LineHeight(f.Score);
    const double bottomLines = 4 * lower;
    const double scoreTop = y;
    // In the two-per-page form the lines above end at 392, and 1357 - 392 - 98 - 73.5 puts the
    // bottom of the score area at 793.5. Larger fonts in any line therefore shrink this area, not
    // the card.
    const double scoreBottom = f.Height - bottomLines - official - score;
    // Set columns across the score area: captions and left rules for volleyball only.
    for (std::size_t i = 0; i < 5; ++i) {
        const double x = SetColumnPositions(layout)[i] * kUnitsPerMM;
        if (t.SetColumns) {
            band.AddText(QRectF(x, scoreTop, 200, LineHeight(f.SetCaption)), QStringLiteral(" Set %1").arg(i + 1),
                         font(f.SetCaption), Qt::AlignLeft | Qt::AlignTop);
            band.AddLine({x, scoreTop}, {x, scoreBottom + score});
        }
    }
    y = scoreBottom;
    band.AddText(QRectF(0, y, W, score), QStringLiteral(" Score:"), font(f.Score), left);
    rule(y += score);
    // The small "Signature" label stands above the officials' line, at the bottom of the score line,
    // so that the names below it are never printed over.
    const double sig = LineHeight(f.Signature);
    const QString signature = QStringLiteral("Signature");
    double sigRight = f.SignatureAtRightEdge ? W - 5 : mid - 5;
    // The set columns' rules run down through the score line: the label ends before the rule it
    // would otherwise be crossed by.
    if (t.SetColumns) {
        const double sigWidth = TextWidth(signature, font(f.Signature));
        // In the two-per-page form the label would end at 918.5 and the third set rule stands at
        // 905, within its reach, so the label moves to end at 895.
        for (const double at : SetColumnPositions(layout)) {
            const double x = at * kUnitsPerMM;
            if (x > sigRight - sigWidth - kRuleGap && x < sigRight + kRuleGap)
                sigRight = x - kRuleGap;
        }
    }
    band.AddText(QRectF(sigRight - 395, y - sig, 395, sig), signature, font(f.Signature),
                 Qt::AlignRight | Qt::AlignBottom);
    band.AddFitText(QRectF(0, y, W, official), t.Officials, font(f.Official), left);
    rule(y += official);
    const struct {
        const char* Caption;
        bool Shown;
    } pairs[] = {{" Yellow:", t.CardLines}, {" Red:", t.CardLines}, {" Fairplay:", true}};
    // The height moves on even when a line is not shown, so Fairplay and the colours keep their
    // places. For a sport without cards two blank lines remain under the officials.
    for (const auto& p : pairs) {
        if (p.Shown) {
            band.AddText(QRectF(0, y, mid, lower), QString::fromLatin1(p.Caption), font(f.Lower), left);
            band.AddText(QRectF(mid, y, mid, lower), QString::fromLatin1(p.Caption), font(f.Lower), left);
            band.AddLine({mid, y}, {mid, y + lower});
            rule(y + lower);
        }
        y += lower;
    }
    // The fourth and last of the lower lines ends exactly at the card's height, where the frame
    // closes it, so it needs no rule.
    band.AddFitText(QRectF(0, y, mid, lower), t.Color1, font(f.Lower), left);
    band.AddFitText(QRectF(mid, y, mid, lower), t.Color2, font(f.Lower), left);
    band.AddLine({mid, y}, {mid, y + lower});
    return band;
}

}  // namespace

TReportDocument MatchCardsReport(TTournament& tournament, const TMatchList& matches, TMatchCardLayout layout) {
    const bool four = layout == TMatchCardLayout::FourPerPage;
    // Sets up a bare layout without the page header of the list reports, which leaves the page to
    // the cards.
    TReportLayout report(TPageSetup::A4(four ? QPageLayout::Landscape : QPageLayout::Portrait), GetApplicationTitle());
    if (four)
        report.SetColumns(2, Form(layout).Width);
    for (TMatch* m : matches)
        report.AddBand(CardBand(MatchCardTexts(tournament, m), layout));
    return report.Finish();
}

// Unlike the gather functions of the list reports, this one empties the list first, so a null draw
// yields an empty list and not the previous matches. A winner of 0 marks a match as undecided.
void GatherOpenDrawMatches(TDraw* draw, TMatchList& matches) {
    matches.Clear();
    if (!draw)
        return;
    for (TMatch* m : draw->Matches())
        if (m->IsMatch() && m->Winner() == 0)
            matches.Add(m);
}

}  // namespace orvane::reports
