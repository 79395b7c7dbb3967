// TReportDialogs: the dialogs of the Report menu and of draw printing, one group of the dialog factory,
// and the report preview they end in. The selection dialogs that take only the tournament lay out and
// preview their report themselves; the others hand back what was chosen.
#pragma once

#include <functional>
#include <vector>

class QTextDocument;

namespace orvane {

class TDraw;
class TMatchList;
class TOrvaneDraw;
class TPlayer;

namespace reports {
struct TReportDocument;
}

class TReportDialogs {
public:
    virtual ~TReportDialogs() = default;

    // The report preview of a laid-out report, modal.
    virtual bool Preview(const reports::TReportDocument& document) { return false; }
    // The score sheets of the matches in their preview; printed runs after a print job sent them.
    virtual bool PreviewScoreSheets(const TMatchList& matches, const std::function<void()>& printed) { return false; }

    // The selection dialogs that show their report themselves.
    virtual bool MatchesPerDay() { return false; }
    virtual bool MatchesPerEvent() { return false; }
    virtual bool MatchCards() { return false; }
    virtual bool MatchCardsPerDraw() { return false; }
    virtual bool PrintEntries() { return false; }
    virtual bool PrintRoster() { return false; }
    virtual bool PrintTeamMatches() { return false; }
    virtual bool CourtSchedule() { return false; }
    virtual bool PrintScoreSheets() { return false; }
    virtual bool PrintFinalPositions() { return false; }

    // "Select Teams" (teams) or "Select Players": true on OK, with the chosen ones.
    virtual bool SelectPeople(bool teams, std::vector<TPlayer*>& chosen) { return false; }
    // The print dialog of the teams' or players' list for the people chosen.
    virtual bool PrintPeople(bool teams, const std::vector<TPlayer*>& people) { return false; }
    // The round-robin draws to show, several at a time: true on OK with at least one.
    virtual bool SelectRoundRobins(std::vector<TDraw*>& draws) { return false; }

    // "Print Draws" over the views of each draw that have a sheet.
    virtual bool PrintDraws(const std::function<std::vector<TOrvaneDraw*>(TDraw&)>& viewsOf) { return false; }
    // The layout of the printed draws: true on OK (the draw in view is then painted again).
    virtual bool DrawLayout() { return false; }
    // The printer chooser for a document of its own (the start page), pages 1 to lastPage chosen at
    // first; OK prints it. True when it was sent to the printer.
    virtual bool PrintDocument(const QTextDocument& document, int lastPage) { return false; }
};

}  // namespace orvane
