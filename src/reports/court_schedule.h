// The court schedule ("Field Schedule"): for each chosen day a grid with the courts as columns and the
// day's time slots as rows, one cell a match, cut into equal page sections when the day has more
// courts or slots than a page takes. Matches that find no cell in their slot are not dropped: the
// result names them and the report lists them on a page of their own.
#pragma once

#include "reports/list_report.h"
#include "reports/report_document.h"
#include "base/file_settings.h"

#include <vector>

namespace orvane {
class TCourt;
class TMatch;
class TTournament;
class TTournamentDay;
}  // namespace orvane

namespace orvane::reports {

struct TCourtScheduleOptions {
    int CourtsPerPage = 5;   // 1 to 20
    int RoundsPerPage = 6;   // 1 to 20
    bool Landscape = true;
};
// "CourtScheduleCourts", "CourtScheduleRounds" and "CourtScheduleLandscape" of the tournament's settings.
TCourtScheduleOptions LoadCourtScheduleOptions(TFileSettings& settings);
void SaveCourtScheduleOptions(TFileSettings& settings, const TCourtScheduleOptions& options);

// One page: courts X1 to X2 and slots Y1 to Y2 of the day, 1-based and inclusive; they may reach past
// the last court or slot, which then print empty.
struct TCourtScheduleSection {
    TTournamentDay* Day = nullptr;
    int X1 = 1, X2 = 1, Y1 = 1, Y2 = 1;
    bool operator==(const TCourtScheduleSection&) const = default;
};

// Cuts a day of that many courts and timed slots into pages of equal size, row pages outside, column
// pages inside.
std::vector<TCourtScheduleSection> CutCourtScheduleDay(TTournamentDay* day, int courtCount, int slotCount,
                                                       int courtsPerPage, int roundsPerPage);
// The day's slots that have a time, in the day's order.
int TimedSlotCount(TTournamentDay* day);

// Places a slot's matches on the courts' columns: first each match on its own court's column while
// that is free, then the rest (no court, a court not listed, a second match on a court) into the free
// columns from the left. Matches left over go to unplaced.
std::vector<TMatch*> ArrangeSlotMatches(const std::vector<TMatch*>& matches, const std::vector<TCourt*>& courts,
                                        std::vector<TMatch*>& unplaced);

// The eight lines of a match's cell: time, draw with round and number, the two sides' order-of-play
// lines around "vs.", and the result or "To finish".
struct TCellLine {
    QString Text;
    bool Bold = false, Italic = false;
};
std::vector<TCellLine> CourtCellLines(TMatch* match);

// The size at which "0" is at most an eighth of the cell's height: from 40 points down, 5 at least.
double CellFontSize(double cellHeight);

struct TCourtSchedule {
    TReportDocument Document;
    std::vector<TMatch*> Unplaced;  // matches at no slot time of their day, and matches of the printed slots that found no cell
    int SectionCount = 0;
};

// The sections of the checked days, one page each; the matches without a cell on a last page.
TCourtSchedule CourtScheduleReport(TTournament& tournament, const std::vector<TTournamentDay*>& days,
                                   const TCourtScheduleOptions& options, const TReportContext& context = {});

// The warning shown when matches found no cell, naming each of them.
QString UnplacedMatchesWarning(const std::vector<TMatch*>& unplaced);

}  // namespace orvane::reports
