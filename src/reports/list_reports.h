// The list reports of the tournament, each laid out from the rows its opener hands over (or gathers
// itself where the report always lists the same records), ready for the preview or a PDF:
//
//     TEntryList rows;
//     GatherEntries({menSingles, womenSingles}, rows);
//     PreviewReportModal(EntriesReport(*Tournament, rows), this, Messages);
//
// Every report has the standard page header and footer; its document title is the program title.
#pragma once

#include "reports/list_report.h"
#include "reports/report_document.h"

#include <vector>

namespace orvane {
class TDraw;
class TDrawList;
class TEntryList;
class TEvent;
class TMatchList;
class TOfficial;
class TPlayer;
class TPlayerList;
class TTournament;
}  // namespace orvane

namespace orvane::reports {

// The entries of the events, event by event, each event's entries sorted by name.
void GatherEntries(const std::vector<TEvent*>& events, TEntryList& rows);
// "Entries": grouped by event (the event's name and the captions "Team" and "Country").
TReportDocument EntriesReport(TTournament& tournament, const TEntryList& rows, const TReportContext& context = {});

// The entry positions of the draws, draw by draw.
void GatherRosterPositions(const std::vector<TDraw*>& draws, TMatchList& rows);
// "Draw Roster": two columns, grouped by draw.
TReportDocument DrawRosterReport(TTournament& tournament, const TMatchList& rows, const TReportContext& context = {});

// "Draws": every draw of every event, grouped by event, with the draw's size, stage, type and play-offs.
TReportDocument DrawsReport(TTournament& tournament, const TReportContext& context = {});

// "Final Positions of" each event, one event a page at the least.
TReportDocument FinalPositionsReport(TTournament& tournament, const std::vector<TEvent*>& events,
                                     const TReportContext& context = {});

// "Matches of" the event: its playable matches grouped by draw, landscape.
TReportDocument MatchesPerEventReport(TTournament& tournament, TEvent* event, const TReportContext& context = {});

// "First Matches": every team's first match per event, grouped by team.
TReportDocument FirstMatchesReport(TTournament& tournament, const TReportContext& context = {});

// "Payments": every team's amount due.
TReportDocument PaymentsReport(TTournament& tournament, const TReportContext& context = {});

// The officials with their telephone numbers and e-mail.
TReportDocument OfficialsReport(TTournament& tournament, const TReportContext& context = {});

// "Match Notes": the matches with a note, by event, draw and time; the note word-wrapped.
TReportDocument MatchNotesReport(TTournament& tournament, const TReportContext& context = {});

// "Tournament Overview": per event the entries, matches and games, and the total.
TReportDocument OverviewReport(TTournament& tournament, const TReportContext& context = {});

// The round-robin draws of every event, in event and draw order, sorted as draw lists sort.
void GatherRoundRobinDraws(TTournament& tournament, TDrawList& draws);
// "Draw Standings": per event (a new page each) a table per draw, never split over pages: the ranking,
// the entry and one column per statistic of the tournament; lines without a ranked position empty.
TReportDocument DrawStandingsReport(TTournament& tournament, const TDrawList& draws, const TReportContext& context = {});

// "Round Robin Overview": a page per draw with its entries (name, contact, mobile) and its scheduled
// matches by time, a rule where the date changes.
TReportDocument RoundRobinOverviewReport(TTournament& tournament, const std::vector<TDraw*>& draws,
                                         const TReportContext& context = {});

// "Matches of" each team: a block per team (with its own page header, a new page per team when
// asked) listing the scheduled, unfinished matches of its entries.
TReportDocument TeamMatchesReport(TTournament& tournament, const std::vector<TPlayer*>& teams, bool pagePerTeam,
                                  const TReportContext& context = {});

// "Matches of" the official: the matches the official is assigned to, landscape.
TReportDocument OfficialMatchesReport(TTournament& tournament, TOfficial* official, const TReportContext& context = {});

}  // namespace orvane::reports
