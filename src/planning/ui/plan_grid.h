// TPlanGrid: one match's planning situation as a grid of tournament days (rows) by time slots
// (columns), coloured by the sets of its own scheduling engine: which slots the players or the event
// cannot use, which are blocked by rest and limits, which have no free court, where the matches before
// and after lie and where the match is planned now. Picking a cell chooses day and time. The plan
// dialogs show it, or use an invisible one for its engine.
#pragma once

#include "planning/plan_engine.h"
#include "planning/ui/orvane_grid.h"

namespace orvane {

class TPlanGrid : public TCustomOrvaneGrid {
    Q_OBJECT
public:
    explicit TPlanGrid(QWidget* parent = nullptr);

    TTournament* Tournament() const { return FTournament; }
    // Lays the grid out for the tournament's days and slots and hands the tournament to the engine.
    void SetTournament(TTournament* value);
    // The limits and options go to the engine, which recomputes what depends on them.
    void SetRestTime(int value);
    void SetMaxMatchesPerDay(int value);
    void SetMaxMatchesPerEvent(int value);
    void SetEventMaxMatchesPeriod(int value);
    void SetMaxSinglesPerDay(int value);
    void SetSinglesBeforeDoubles(bool value);
    void SetForcePlanning(bool value);

    // The date of the current row's day and the time of the current column's slot; 0 for none.
    TDateTime Day() const;
    TDateTime Time() const;
    void SetDay(TDateTime value);
    void SetTime(TDateTime value);

    bool GotoFirstAvailableTime();
    void GotoExistingTime();
    // Judges the current cell: column - 1 is the slot, row - 1 the day.
    bool PlanningValid();

    // Fills the cell's texts and colour from the engine's sets just before it is painted.
    void UpdateCellInformation(TOrvaneGridCell* cell) override;

    TPlanEngine PlanEngine;
    int PlanImageIndex = -1;
    QColor ColorPreviousMatch = grid::clGray;
    QColor ColorCurrentSchedule = grid::FromBGR(0xFF8080);
    QColor ColorNoCourts = clBlack;
    QColor ColorPlayerNotAvailable = grid::FromBGR(0x8080FF);
    QColor ColorRestPeriod = grid::FromBGR(0x80C0FF);
    QColor ColorCourtsBusy = grid::FromBGR(0xA0FFA0);
    QColor ColorSinglesBeforeDoubles = grid::FromBGR(0x80FFFF);

private:
    TTournament* FTournament = nullptr;
};

}  // namespace orvane
