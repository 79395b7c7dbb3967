// TqrScoreSheet: the report that prints score sheets, one page a match (tennis: pages A and B a
// match) or a rubber, each page one sheet of the score-sheet component filled from the model. Squash,
// table tennis and volleyball print portrait, every other sport landscape.
//
//     TqrScoreSheet report(tournament);
//     report.SetMatchList(matches);
//     TReportDocument doc = report.Report();
//     ... print doc; with the pages that were sent, after the job succeeded:
//     report.MarkPrinted(pagesSent);
//
// Only a match (rubber) whose every page went to the printer in a job that succeeded is marked as
// printed, so that "Skip if already printed" never hides a sheet that did not come out.
#pragma once

#include "reports/report_document.h"
#include "reports/score_sheets/score_sheet_component.h"

#include <QSizeF>

#include <vector>

namespace orvane {
class TMatch;
class TMatchList;
class TSubMatch;
class TSubMatchList;
class TTournament;
}  // namespace orvane

namespace orvane::reports {

// The component's fields of one match or one rubber, as the report fills them before each sheet.
TQRTelFormulier ScoreSheetFields(TTournament& tournament, TMatch* match);
TQRTelFormulier ScoreSheetFields(TTournament& tournament, TSubMatch* subMatch);

// The height of the detail band every sheet is sized to (697 form pixels), in report units.
double ScoreSheetBandHeight();

class TqrScoreSheet {
public:
    explicit TqrScoreSheet(TTournament& tournament);

    // Prints these matches; clears the rubber list.
    void SetMatchList(const TMatchList& matches);
    // Prints these rubbers; clears the match list.
    void SetSubMatchList(const TSubMatchList& subMatches);
    // The paper in portrait millimetres (the printer's; A4 unless set).
    void SetPaper(QSizeF paperMM) { FPaperMM = paperMM; }

    // Portrait for squash, table tennis and volleyball, landscape for every other sport.
    static QPageLayout::Orientation OrientationFor(int sport);
    TPageSetup PageSetup() const;

    // Lays out one page a sheet, in list order; an empty list gives a document without pages.
    TReportDocument Report();
    // The item (index in the list) printed on each page of the last report.
    const std::vector<int>& PageItems() const { return FPageItems; }

    // Marks and saves every listed match (rubber) whose pages are all among those sent and that was
    // not marked yet; gives the number marked.
    int MarkPrinted(const std::vector<int>& pagesSent);

private:
    TTournament& FTournament;
    std::vector<TMatch*> FMatches;
    std::vector<TSubMatch*> FSubMatches;
    QSizeF FPaperMM{210, 297};
    std::vector<int> FPageItems;
};

}  // namespace orvane::reports
