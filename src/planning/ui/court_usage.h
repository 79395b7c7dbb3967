// TCourtUsage: a grid of tournament days by time slots showing for each slot how many courts are free
// (or used) for planning, coloured by state: no courts, none left, overbooked, a slot of a match being
// planned. It is also the day-and-slot picker of the plan-round dialog.
//
// Use: construct, SetTournament (lays the grid out for the days and slots, counts over all courts),
// then UpdatePlanCourts / SetLocation to count other courts, SetCourtUsageType to show used courts;
// FOnChange follows the current cell, GetTournamentDay / GetTournamentTime read it.
#pragma once

#include "model/core/tournament.h"
#include "planning/ui/orvane_grid.h"

namespace orvane {

enum TCourtUsageType { cuFree, cuUsed };

class TCourtUsage : public TCustomOrvaneGrid {
    Q_OBJECT
public:
    explicit TCourtUsage(QWidget* parent = nullptr);

    TTournament* Tournament() const { return FTournament; }
    void SetTournament(TTournament* value);
    // The plan courts become the court alone, else the location's courts, else every court.
    void UpdatePlanCourts(TLocation* location, TCourt* court);
    TLocation* Location() const { return FLocation; }
    void SetLocation(TLocation* value);
    TCourtUsageType CourtUsageType() const { return FCourtUsageType; }
    void SetCourtUsageType(TCourtUsageType value);
    // Counts the courts again and repaints.
    void Recalculate();
    // The day of the current row and the slot of the current cell; none on the header row and columns.
    TTournamentDay* GetTournamentDay() const;
    TTournamentTime* GetTournamentTime() const;
    // Makes the first slot with a free plan court the current cell; false when there is none.
    bool GotoFirstAvailableTime();

    void UpdateCellInformation(TOrvaneGridCell* cell) override;

    TCourtList& PlanCourts() { return FPlanCourts; }
    // Finished matches count as using their court (the tournament's field usage); the planning
    // dialogs count the courts still to plan on, without them.
    bool FinishedUsed = false;
    int Capacity = 0;
    int UsedCourts = 0;
    TMatchList ScheduledMatches;
    QColor ColorNoCourts = grid::FromBGR(0x404040);
    QColor ColorCourtsBusy = grid::FromBGR(0xA0FFA0);
    QColor ColorCourtsTooBusy = grid::FromBGR(0x8080FF);
    QColor ColorCurrentSchedule = grid::FromBGR(0xFF8080);

private:
    TTournament* FTournament = nullptr;
    TCourtUsageType FCourtUsageType = cuFree;
    TCourtList FPlanCourts;
    TLocation* FLocation = nullptr;
};

}  // namespace orvane
