/*
 * Shows a tournament as a grid with a row per day and a column per time slot, coloured by what the
 * planning engine finds for each slot. Row 0 and column 0 are headers, so grid cell (c, r) is
 * engine point X = c - 1, Y = r - 1. SetTournament sizes the grid and passes the tournament on;
 * the rule setters hand their value to the engine and repaint, and painting reads the engine's
 * availability bits and marked points through UpdateCellInformation. The grid's cursor and the
 * engine's Selection are separate and are copied across where one needs the other.
 */
#include "planning/ui/plan_grid.h"

#include "model/reference/date_display.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// (slot, day) a at or before b: an earlier day, or b's day at a slot not above b's.
bool AtOrBefore(TSlotPoint a, TSlotPoint b) { return a.Y < b.Y || (a.Y == b.Y && a.X <= b.X); }
// A negative coordinate means there is no such point. Without this test a point like {-1, -1}
// would lie before every slot, and the end date would colour the whole grid.
bool IsSet(TSlotPoint p) { return p.X >= 0 && p.Y >= 0; }

}  // namespace

TPlanGrid::TPlanGrid(QWidget* parent) : TCustomOrvaneGrid(parent) {
    SetRows(11);
    SetColumns(11);
}

void TPlanGrid::SetTournament(TTournament* value) {
    FTournament = value;
    if (value) {
        const int days = value->TournamentDays().Count();
        const int slotCount = value->TournamentDays().NrOfTimesPerDay();
        SetRows(days + 1);
        SetColumns(slotCount + 1);
        // The day column is as wide as its longest date (with room for the day's picture), so that
        // a locale's long short date is never cut.
        QStringList labels;
        for (TTournamentDay* day : value->TournamentDays())
            labels << DayLabel(day->Date());
        // Room for the day's picture: its width, or 16 while there are no images, plus 4 pixels.
        // Without images the reserve is 20, and a total below 100 is raised to 100.
        const int picture = Images().empty() ? 16 : Images().front().width();
        SetColWidth(0, std::max(100, TextColumnWidth(labels, picture + 4)));
        SetRowHeight(0, 55);
        for (int c = 1; c < Columns(); ++c)
            SetColWidth(c, 17);
        for (int r = 1; r < Rows(); ++r)
            SetRowHeight(r, 17);
        // Must follow SetRows and SetColumns: UpdateCellInformation uses Items(0) without
        // checking, so every cell of the new size needs its item first.
        PrepareDayGrid(7);
        PlanEngine.SetTournament(value);
    }
    Repaint();
}

// Like the other rule setters, repaints after the engine has the value, because the cell colours
// are read from the engine during painting.
void TPlanGrid::SetRestTime(int value) {
    PlanEngine.SetRestTime(value);
    Repaint();
}

void TPlanGrid::SetMaxMatchesPerDay(int value) {
    PlanEngine.SetMaxMatchesPerDay(value);
    Repaint();
}

void TPlanGrid::SetMaxMatchesPerEvent(int value) {
    PlanEngine.SetMaxMatchesPerEvent(value);
    Repaint();
}

void TPlanGrid::SetEventMaxMatchesPeriod(int value) {
    PlanEngine.SetEventMaxMatchesPeriod(value);
    Repaint();
}

void TPlanGrid::SetMaxSinglesPerDay(int value) {
    PlanEngine.SetMaxSinglesPerDay(value);
    Repaint();
}

void TPlanGrid::SetSinglesBeforeDoubles(bool value) {
    PlanEngine.SetSinglesBeforeDoubles(value);
    Repaint();
}

// Besides its effect in the engine, forcing removes the fuchsia date limits and the no-courts
// colour from the cells.
void TPlanGrid::SetForcePlanning(bool value) {
    PlanEngine.SetForcePlanning(value);
    Repaint();
}

TDateTime TPlanGrid::Day() const {
    if (!FTournament || Row() - 1 < 0 || Row() - 1 >= FTournament->TournamentDays().Count())
        return TDateTime();
    return FTournament->TournamentDays()[Row() - 1]->Date();
}

// Looks the column up in the cursor row's own day, so one column can mean different times on
// different days. A header cell, or a column past that day's last slot, gives a default TDateTime.
TDateTime TPlanGrid::Time() const {
    if (!FTournament || Row() - 1 < 0 || Row() - 1 >= FTournament->TournamentDays().Count())
        return TDateTime();
    TTournamentTimes& times = FTournament->TournamentDays()[Row() - 1]->TournamentTimes();
    if (Col() - 1 < 0 || Col() - 1 >= times.Count())
        return TDateTime();
    return times[Col() - 1]->Time();
}

void TPlanGrid::SetDay(TDateTime value) {
    if (!FTournament)
        return;
    // Only the date parts are compared; when no day matches, the cursor stays where it is.
    for (int d = 0; d < FTournament->TournamentDays().Count(); ++d)
        if (FTournament->TournamentDays()[d]->Date().DatePart() == value.DatePart()) {
            SetRow(d + 1);
            return;
        }
}

void TPlanGrid::SetTime(TDateTime value) {
    // The slots searched are those of the engine's day, not of the cursor's row. Without an exact
    // match the column is left alone.
    TTournamentDay* day = PlanEngine.TournamentDay();
    if (!day)
        return;
    const long long wanted = TimeOfDayMs(value);
    for (int s = 0; s < day->TournamentTimes().Count(); ++s)
        if (TimeOfDayMs(day->TournamentTimes()[s]->Time()) == wanted) {
            SetCol(s + 1);
            return;
        }
}

bool TPlanGrid::GotoFirstAvailableTime() {
    const bool found = PlanEngine.GotoFirstAvailableTime();
    if (found) {
        // The open update holds back FOnChange, so no listener sees the new row with the old
        // column. Engine point {3, 1} becomes row 2, column 4.
        BeginUpdate();
        SetRow(PlanEngine.Selection.Y + 1);
        SetCol(PlanEngine.Selection.X + 1);
        EndUpdate();
    }
    return found;
}

void TPlanGrid::GotoExistingTime() {
    const TSlotPoint at = PlanEngine.MatchCurrentXY;
    if (PlanEngine.MatchCurrent().IsZero() || !IsSet(at))
        return;
    BeginUpdate();
    SetRow(at.Y + 1);
    SetCol(at.X + 1);
    EndUpdate();
}

bool TPlanGrid::PlanningValid() {
    // The engine judges its own Selection, so the cursor is copied there first and stays there
    // afterwards: column 4, row 2 becomes {3, 1}.
    PlanEngine.Selection = {Col() - 1, Row() - 1};
    return PlanEngine.PlanningValid();
}

void TPlanGrid::UpdateCellInformation(TOrvaneGridCell* cell) {
    const int c = cell->Col(), r = cell->Row();
    TTournamentDays* days = FTournament ? &FTournament->TournamentDays() : nullptr;
    const int dayCount = days ? days->Count() : 0;
    if (c == 0 && r >= 1) {
        if (!FTournament || r - 1 >= dayCount)
            return;
        TOrvaneGridCellItem* item = cell->Items(0);
        item->Text = DayLabel((*days)[r - 1]->Date());
        item->MultiLine = false;
        // Cells live on between paintings, so the picture's item is added only once; otherwise
        // every repaint would add another.
        if (cell->ItemCount() < 2)
            cell->Add()->HorizontalAlignment = haRight;
        const std::vector<char>& unknown = PlanEngine.MatchUnknownTime;
        const std::size_t d = static_cast<std::size_t>(r - 1);
        cell->Items(1)->ImageIndex = d < unknown.size() && unknown[d] ? PlanImageIndex : -1;
        return;
    }
    if (r == 0 && c >= 1) {
        if (!FTournament || Row() - 1 < 0 || Row() - 1 >= dayCount)
            return;
        // The header shows the slot times of the cursor's day, so its texts depend on the current
        // row.
        TTournamentTimes& times = (*days)[Row() - 1]->TournamentTimes();
        if (c - 1 < times.Count())
            cell->Items(0)->Text = QStringLiteral(" ") + times[c - 1]->AsString();
        return;
    }
    if (c == 0 || r == 0)
        return;
    // Clears what the last painting left. From here on each later assignment overrides the earlier
    // ones, so the order of the tests is the colours' priority.
    cell->Color = grid::clWhite;
    cell->ShowBottomRightColor = false;
    if (FTournament) {
        const int d = r - 1, s = c - 1;
        const TSlotPoint at{s, d};
        const TPlanEngine& e = PlanEngine;
        // Only RestAvailability's size is tested, yet the other availability lists are indexed by
        // the same day, so the engine must keep them all at least as long.
        const bool dayExists = d < dayCount && static_cast<std::size_t>(d) < e.RestAvailability.size() && s < MaxTimesPerDay;
        if (dayExists) {
            const std::size_t i = static_cast<std::size_t>(d);
            const bool player = IsAvailabilityBitSet(e.PlayerAvailability[i], s);
            if (IsAvailabilityBitSet(e.RestAvailability[i], s))
                cell->Color = ColorRestPeriod;
            if (IsAvailabilityBitSet(e.SinglesDoublesAvailability[i], s))
                cell->Color = ColorSinglesBeforeDoubles;
            if (player)
                cell->Color = ColorPlayerNotAvailable;
            if (IsAvailabilityBitSet(e.EventAvailability[i], s))
                cell->Color = ColorPlayerNotAvailable;
            // Busy courts cover the player's colour, which then moves to the bottom right corner.
            // A slot with the rest, player and court bits goes from ColorRestPeriod through
            // ColorPlayerNotAvailable to ColorCourtsBusy with that corner.
            if (IsAvailabilityBitSet(e.CourtAvailability[i], s)) {
                cell->Color = ColorCourtsBusy;
                if (player) {
                    cell->ShowBottomRightColor = true;
                    cell->BottomRightColor = ColorPlayerNotAvailable;
                }
            }
            if (IsAvailabilityBitSet(e.MatchAvailability[i], s))
                cell->Color = ColorPlayerNotAvailable;
        }
        // Both limits include their own slot. With StartDateXY at {3, 1}, all of day 0 and slots 0
        // to 3 of day 1 turn fuchsia, while slot 4 keeps its colour.
        if (!e.ForcePlanning()) {
            if (IsSet(e.StartDateXY) && AtOrBefore(at, e.StartDateXY))
                cell->Color = grid::clFuchsia;
            if (IsSet(e.EndDateXY) && AtOrBefore(e.EndDateXY, at))
                cell->Color = grid::clFuchsia;
        }
        if ((IsSet(e.MatchBeforeXY) && AtOrBefore(at, e.MatchBeforeXY)) ||
            (IsSet(e.MatchAfterXY) && AtOrBefore(e.MatchAfterXY, at)))
            cell->Color = ColorPreviousMatch;
        if (IsSet(e.MatchCurrentXY) && at == e.MatchCurrentXY)
            cell->Color = ColorCurrentSchedule;
        // Being last, this wins even over the current schedule's colour. A CourtAvailability
        // setting of 2 switches it off.
        if (d < dayCount && !e.ForcePlanning() && FTournament->Settings.CourtAvailability != 2) {
            TTournamentTimes& times = (*days)[d]->TournamentTimes();
            if (s < times.Count() && times[s]->PlanCourtsAvailable() == 0)
                cell->Color = ColorNoCourts;
        }
        TOrvaneGridCellItem* item = cell->Items(0);
        item->Text.clear();
        item->FontBold = false;
        // dayExists is tested first because it keeps the day index within the list.
        if (!Images().empty())
            item->ImageIndex =
                dayExists && IsAvailabilityBitSet(e.MatchAvailability[static_cast<std::size_t>(d)], s) ? PlanImageIndex : -1;
    }
}

}  // namespace orvane
