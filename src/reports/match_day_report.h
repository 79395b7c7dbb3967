// The matches of chosen days: the selection (days with a time window on the first and last of them,
// locations, events, an order) and the match-day report that prints it as a list grouped on two
// levels. The selection dialog maps its controls onto TMatchSelection and calls SelectMatches.
#pragma once

#include "reports/list_report.h"
#include "reports/report_document.h"

#include <QString>

#include <set>
#include <vector>

namespace orvane {
class TEvent;
class TLocation;
class TMatch;
class TMatchList;
class TTournament;
class TTournamentDay;
}  // namespace orvane

namespace orvane::reports {

enum TMatchOrder { moTime = 0, moLocation = 1, moEvent = 2 };

struct TMatchSelection {
    std::vector<TTournamentDay*> CheckedDays;  // in the dialog's list order
    QString Time1 = QStringLiteral("08:00");
    QString Time2 = QStringLiteral("23:59");
    // Rows left unchecked; a match without location counts as the "<None>" row.
    bool NoLocationUnchecked = false;
    std::set<const TLocation*> UncheckedLocations;
    std::set<const TEvent*> UncheckedEvents;
    int SortOrder = moTime;
    bool NewPage = true;
};

enum class TSelectionError { None, Time1, Time2 };

// "Not a valid time".
QString InvalidTimeMessage();
// "You have not selected any matches".
QString NoMatchesSelectedMessage();
// A time typed as hh:mm; false when it is none.
bool ParseSelectionTime(const QString& text, double& dayFraction);

// Rebuilds the selection: each checked day's matches, from Time1 on the first checked day and up to
// Time2 (inclusive) on the last, without the unchecked locations and events, each day by time and
// match order. An invalid time leaves the list empty and names the time.
TSelectionError SelectMatches(TTournament& tournament, const TMatchSelection& selection, TMatchList& matches);
// The order chosen: time and match order, location, or event, draw and time.
void SortSelection(TMatchList& matches, int sortOrder);

// The texts of one row of the match-day report for the grouping.
struct TMatchDayTexts {
    QString GroupValue;   // inner group key and its header
    QString GroupLevel;   // outer group key
    QString OuterHeader;
    QString InnerHeader;
    QString FirstColumn;
    QString PageKey;      // with a page per group: a change starts a new page
    QString PageTitle;    // with a page per group: the header's title
};
TMatchDayTexts MatchDayTexts(TMatch* match, int groupType, bool newPageAfterGroup);

// "Matches" (or "Matches of" the group's day, location or event with a page per group), landscape.
// A draw banner file of the tournament that exists is printed 12.7 mm high under every page's footer.
TReportDocument MatchesPerDayReport(TTournament& tournament, const TMatchList& matches, int groupType,
                                    bool newPageAfterGroup, const TReportContext& context = {});

}  // namespace orvane::reports
