// TQRTelFormulier: the score sheet of one match (or one rubber of a team match), drawn for the sport of
// the open tournament: tennis, squash, badminton, table tennis and volleyball each have a sheet of their
// own; every other sport gets an empty page. The component holds everything it prints in public
// fields, which the score-sheet report fills from the model before each sheet; Print draws the sheet
// into a report page at the sheet's origin. All coordinates are design units of a tenth of a
// millimetre from the sheet's top-left corner, which are the report's own units.
#pragma once

#include "model/core/enumerations.h"
#include "reports/report_document.h"
#include "reports/score_sheets/score_sheet_canvas.h"

#include <QString>

#include <cstdint>

namespace orvane::reports {

class TQRTelFormulier {
public:
    TQRTelFormulier();

    // The sheet's size in design units (the report sizes it to its band before every run).
    double Width = 2716;
    double Height = 1844;

    int TennisPage = 0;  // tennis: 1 draws page A (set 3 and scorecard), 0 page B (sets 1 and 2)
    QString Club1, Club2, Club3, Club4;  // locations of side 1 players 1 and 2, side 2 players 1 and 2
    QString T1P1, T1P2, T1P3;
    QString T2P1, T2P2, T2P3;
    QString BackNr1, BackNr2, BackNr3, BackNr4;
    QString EventName, DrawName, RoundName, CourtName;
    QString NoString;
    QString PlayTimeString, PlayDateString;
    QString SubMatchNrString;
    double PlayDate = 0;
    QString ReportAppTitle;
    QString StartTime, EndTime, Duration, Shuttles;
    QString Official1, Official1Country, Official2, Official2Country;
    QString Referee;
    int BestOfSets = 5;
    uint32_t MatchNr = 0;
    QString Team1, Team2;
    QString TournamentName, Website, TournamentLogo;
    int Shading = 2;  // 0 white, 1 light grey, 2 silver, 3 grey
    int Sport = 0;
    bool IsDoubles = false;
    bool IsTriples = false;
    int ScoreSheetInfo = 0;  // location beside players: 0 none, 1 country code, 2 county, 3 state, 4 club
    QString HeaderLogo, FooterLogo;  // full paths of the optional banner and footer pictures

    // Draws the sheet of the sport with its top-left corner at the origin (report units on the page);
    // a sport without a sheet draws nothing.
    void Print(std::vector<TReportItem>& items, QPointF origin) const;

    // Whether the sport has a sheet: 0 tennis, 1 squash, 2 badminton, 3 table tennis, 4 volleyball.
    static bool HasSheet(int sport) { return sport >= spTennis && sport <= spVolleyball; }

    // The routines of the sheets, one a sport.
    void PrintTennis(TSheetCanvas& c) const;
    void PrintSquash(TSheetCanvas& c) const;
    void PrintBadminton(TSheetCanvas& c) const;
    void PrintTableTennis(TSheetCanvas& c) const;
    void PrintVolleyball(TSheetCanvas& c) const;

    // The colour of a Shading value.
    static QColor ShadingColor(int shading);
    // The side's names as the squash and volleyball sheets show them: the first player, and the second
    // on a line of its own when there is one.
    static QString SideText(const QString& player1, const QString& player2);

    // Writes the text, then dots right after it while the pen is left of xEnd.
    static void DrawDots(TSheetCanvas& c, const QString& text, double y, double xEnd, double xStart);
    // The tournament logo in the box (0, 0)-(300, 270), when its file can be read.
    void PrintTournamentLogo(TSheetCanvas& c) const;

private:
    // A set block and the scorecard, on canvases whose origin is the block's top-left corner.
    void PrintTennisSet(TSheetCanvas& c, int n) const;
    void PrintTennisScorecard(TSheetCanvas& c) const;
    // The header of labelled boxes that squash and volleyball share.
    void PrintSquashHeader(TSheetCanvas& c, bool volleyball) const;
};

// The caption of the tennis scorecard's location column, naming the kind of location the values are.
QString LocationCaption(int scoreSheetInfo);

}  // namespace orvane::reports
