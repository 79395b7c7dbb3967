// Match cards: one framed form a match naming the tournament, the draw and match number, the sides,
// time and field, with room for the score, the official's signature, cards, fair play and shirt
// colours; four to a landscape page or two to a portrait page.
#pragma once

#include "reports/list_report.h"
#include "reports/report_document.h"

namespace orvane {
class TDraw;
class TMatch;
class TMatchList;
class TTournament;
}  // namespace orvane

namespace orvane::reports {

enum class TMatchCardLayout { TwoPerPage, FourPerPage };

// What one card shows.
struct TMatchCardTexts {
    QString Tournament;
    QString DrawLine;  // draw name - match number
    QString Side1, Side2;
    QString When;
    QString Field;     // "Field:", the court and its location
    QString Officials;
    QString Color1, Color2;  // shirt colours of the first players of side 1 and side 2
    bool SetColumns = false;  // volleyball: five set columns across the score area
    bool CardLines = false;   // soccer, hockey and handball: the yellow and red card lines
};
TMatchCardTexts MatchCardTexts(TTournament& tournament, TMatch* match);

// The set columns' distances from the card's left edge, in millimetres.
std::vector<double> SetColumnPositions(TMatchCardLayout layout);

// One card a match of the list, in list order.
TReportDocument MatchCardsReport(TTournament& tournament, const TMatchList& matches, TMatchCardLayout layout);

// The draw's real matches without a winner yet, in the draw's match order.
void GatherOpenDrawMatches(TDraw* draw, TMatchList& matches);

}  // namespace orvane::reports
