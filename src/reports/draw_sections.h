// Draw printing in sections: an elimination-type draw view is cut into page-sized sections (a run of
// round columns and a vertical part of their lines that fits one page at the chosen number of lines
// per page), and each section is painted freshly from the draw's bracket layout as report items: the
// round titles, the line numbers and information columns, the names, scores, sources and officials.
//
//     TDrawSectionList sections;
//     CutDrawView(view, 32, sections);                    // appends the view's sections
//     PaintSection(sections[0], box, page.Items);          // box: the page's detail area, report units
#pragma once

#include "model/core/enumerations.h"
#include "reports/report_document.h"
#include "views/designer/draw_designer.h"

#include <vector>

namespace orvane {
class TOrvaneDraw;
}

namespace orvane::reports {

struct TDrawSection {
    int X1 = 1, X2 = 1;            // first and last round column, from 1, inclusive
    int Q1 = 1, Q2 = 1;            // vertical part Q1 of Q2 equal parts of the columns' lines
    int PlanningOffset = 0;        // of the sub-draw
    bool WrapLastColumn = false;   // the winner is drawn over the column before it
    TBracketType BracketType = TBracketType::btStandard;
    TOrvaneDraw* OrvaneDraw = nullptr;  // the view the section belongs to; not owned
    bool operator==(const TDrawSection&) const = default;
};

using TDrawSectionList = std::vector<TDrawSection>;

// What the cutting reads of a draw and its view.
struct TSectionDrawInfo {
    int DrawType = dtElimination;
    int DrawSize = 0;
    int DrawEndSize = 0;
    int Consolation = 0;      // consolation kind of the draw
    int LastFeedInRound = 0;  // of a full feed-in consolation
    TOrvaneDrawSubType SubType = TOrvaneDrawSubType::odMain;
};

// Planning-code offset and the size divisor (lines of the first round = draw size / divisor) of a view
// sub-type.
int SectionPlanningOffset(TOrvaneDrawSubType subType);
int SectionSizeDivisor(TOrvaneDrawSubType subType);
bool IsCompassView(TOrvaneDrawSubType subType);
// Elimination, Monrad, qualifying, AMT, ranking system 16/5, and compass draws of 32 or 64.
bool CanPrintInSections(int drawType, int drawSize);

// The sections of one view at maxLines lines a page (16, 32 or 64; anything below 1 counts as 32), in
// print order: group by group, part by part. OrvaneDraw is left empty.
TDrawSectionList CutSections(const TSectionDrawInfo& draw, int maxLines);
// The same for a view, appended to the list with the view set.
void CutDrawView(TOrvaneDraw& view, int maxLines, TDrawSectionList& list);

// The section painted into the box (report units): header band with the round titles, then the lines.
// A section whose layout cannot be made paints only its header rules.
void PaintSection(const TDrawSection& section, const QRectF& box, std::vector<TReportItem>& items);
// How many scores the section painted into the box draws below the names' size because the room
// under their lines is too low for the lines they take at that size.
int CrampedScores(const TDrawSection& section, const QRectF& box);

}  // namespace orvane::reports
