// The official draw footer at the bottom of a draw printed in sections: a framed strip 28 mm high with
// the tournament logo, the seeded players, the alternates or lucky losers with the players they
// replaced, the draw date and time, the last direct acceptance, the player representatives and the
// signature field with the referee's name. Every box holds only the rows that fit it: a doubles pair
// is never split over two columns, and replacements beyond the box end in a "+n more" row.
#pragma once

#include "reports/report_document.h"

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {
class TDraw;
}

namespace orvane::reports {

// The footer's height: 28 mm.
double DrawFooterHeight();

// The seeded entries of a draw shown in its footer: those with a seed in the draw's stage that occupy
// one of its matches, by seed ranking, at most 16.
class TDrawFooterInfo {
public:
    TDrawFooterInfo(TDraw* draw, bool isConsolation);
    TEntryList Seeds;
};

// "Lucky Losers" for a main-draw stage of an event that also has draws of other stages; else
// "Alternates".
QString ReplacementListTitle(TDraw& draw);
// The draw date as the footer prints it: "05 MAR 2024 " and the time text and a blank; " " for none.
QString FooterDrawDateText(TDateTime drawDate);

// The footer of the draw painted into the box (report units).
void PaintDrawFooter(TDraw& draw, const QRectF& box, std::vector<TReportItem>& items);

}  // namespace orvane::reports
