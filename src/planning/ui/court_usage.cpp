/*
 * Fills a grid with court counts, one row per day and one column per time slot. Choosing a
 * tournament, location or court selects the plan courts and leads to Recalculate, which has the
 * tournament count them, adds up the totals and repaints; UpdateCellInformation then reads the
 * slots' counts as cells are drawn. Row 0 and columns 0 and 1 hold headings and day totals, so day
 * d stands in row d + 1 and slot s in column s + 2, an offset that reading, drawing and moving the
 * current cell share.
 */
#include "planning/ui/court_usage.h"

#include "model/reference/date_display.h"
#include "planning/court_use_pass.h"

#include <cmath>

namespace orvane {

namespace {

constexpr int kUnlimited = 999999;

}  // namespace

TCourtUsage::TCourtUsage(QWidget* parent) : TCustomOrvaneGrid(parent) {}

void TCourtUsage::SetTournament(TTournament* value) {
    FTournament = value;
    if (!value) {
        Recalculate();
        return;
    }
    // Rows and columns come first, as the loops below run over them: 3 days of 10 slots give 4
    // rows and 12 columns.
    SetRows(value->TournamentDays().Count() + 1);
    SetColumns(value->TournamentDays().NrOfTimesPerDay() + 2);
    // The day column is as wide as its longest day label, never cut whatever the locale's dates
    // (and its heading's "Capacity: Unlimited").
    QStringList labels{QStringLiteral(" Capacity: Unlimited")};
    for (TTournamentDay* day : value->TournamentDays())
        labels << DayLabel(day->Date());
    SetColWidth(0, std::max(85, TextColumnWidth(labels)));
    SetColWidth(1, 24);
    for (int c = 2; c < Columns(); ++c)
        SetColWidth(c, 17);
    SetRowHeight(0, 50);
    for (int r = 1; r < Rows(); ++r)
        SetRowHeight(r, 17);
    PrepareDayGrid(0);
    UpdatePlanCourts(nullptr, nullptr);
}

void TCourtUsage::UpdatePlanCourts(TLocation* location, TCourt* court) {
    SelectPlanCourts(FPlanCourts, FTournament, location, court);
    Recalculate();
}

// The location is stored before the update, because Recalculate passes it on to the count.
void TCourtUsage::SetLocation(TLocation* value) {
    FLocation = value;
    UpdatePlanCourts(value, nullptr);
}

// A repaint is enough: the free and used figures are both read from the slots when a cell is
// drawn.
void TCourtUsage::SetCourtUsageType(TCourtUsageType value) {
    FCourtUsageType = value;
    Repaint();
}

void TCourtUsage::Recalculate() {
    if (FTournament) {
        FTournament->CalculateCourtAvailability(FPlanCourts, FLocation, FinishedUsed);
        const int mode = FTournament->Settings.CourtAvailability;
        Capacity = 0;
        UsedCourts = 0;
        // Modes outside 0 to 2 leave both totals at zero. The sums run over slots, so a court
        // counts once for each slot it is available in: 4 courts in 10 slots make a capacity of
        // 40. In mode 2 nothing is summed for the capacity, and the heading shows a word instead
        // of the number.
        if (mode >= 0 && mode <= 2) {
            for (TTournamentDay* day : FTournament->TournamentDays())
                for (TTournamentTime* slot : day->TournamentTimes()) {
                    if (mode != 2)
                        Capacity += slot->PlanCourtsAvailable();
                    UsedCourts += slot->PlanCourtsUsed();
                }
            if (mode == 2)
                Capacity = kUnlimited;
        }
    }
    Repaint();
}

TTournamentDay* TCourtUsage::GetTournamentDay() const {
    if (!FTournament || Row() < 1 || Row() - 1 >= FTournament->TournamentDays().Count())
        return nullptr;
    return FTournament->TournamentDays()[Row() - 1];
}

TTournamentTime* TCourtUsage::GetTournamentTime() const {
    TTournamentDay* day = GetTournamentDay();
    // The columns are laid out for the tournament's slots per day, so the index is checked against
    // this day's own list.
    if (!day || Col() < 2 || Col() - 2 >= day->TournamentTimes().Count())
        return nullptr;
    return day->TournamentTimes()[Col() - 2];
}

bool TCourtUsage::GotoFirstAvailableTime() {
    if (!FTournament)
        return false;
    int d = 0;
    // Searches day by day and, within a day, in slot order. A hit in the first slot of the second
    // day makes row 2, column 2 current.
    for (TTournamentDay* day : FTournament->TournamentDays()) {
        int s = 0;
        for (TTournamentTime* slot : day->TournamentTimes()) {
            if (slot->PlanCourtsFree() > 0) {
                BeginUpdate();
                SetRow(d + 1);
                SetCol(s + 2);
                EndUpdate();
                return true;
            }
            ++s;
        }
        ++d;
    }
    return false;
}

void TCourtUsage::UpdateCellInformation(TOrvaneGridCell* cell) {
    if (!FTournament)
        return;
    const int c = cell->Col(), r = cell->Row();
    TTournamentDays& days = FTournament->TournamentDays();
    const int mode = FTournament->Settings.CourtAvailability;
    TOrvaneGridCellItem* item = cell->Items(0);
    if (c == 0 && r == 0) {
        const QString capacity = mode == 2 ? QStringLiteral("Unlimited") : QString::number(Capacity);
        item->Text = QStringLiteral(" ") + QStringLiteral("Capacity: %1").arg(capacity) + QStringLiteral("\n ") +
                     QStringLiteral("Used: %1").arg(UsedCourts);
        return;
    }
    if (r >= 1 && r - 1 >= days.Count())
        return;
    // Null on the heading row alone. Column 0 may use it because the corner cell has returned by
    // now, and the heading row returns before the slot part below.
    TTournamentDay* day = r >= 1 ? days[r - 1] : nullptr;
    if (c == 0) {
        item->Text = DayLabel(day->Date());
        item->MultiLine = false;
        return;
    }
    if (c == 1 && r >= 1) {
        if (mode == 2)
            item->Text = FCourtUsageType == cuFree ? QStringLiteral("*") : QString::number(day->UsedCourts());
        else
            item->Text = QString::number(FCourtUsageType == cuFree ? day->FreeCourts() : day->UsedCourts());
        return;
    }
    if (r == 0) {
        if (c == 1) {
            item->Text = QStringLiteral(" Total");
            return;
        }
        // The time headings are those of the current row's day, so they depend on which row is
        // selected; a day with fewer slots leaves the rest blank.
        TTournamentDay* current = Row() >= 1 && Row() - 1 < days.Count() ? days[Row() - 1] : nullptr;
        if (current && c - 2 < current->TournamentTimes().Count())
            item->Text = QStringLiteral(" ") + current->TournamentTimes()[c - 2]->AsString();
        return;
    }
    if (c - 2 >= day->TournamentTimes().Count())
        return;
    TTournamentTime* slot = day->TournamentTimes()[c - 2];
    if (mode == 2)
        item->Text = FCourtUsageType == cuFree ? QStringLiteral("*") : QString::number(slot->TotalCourtsUsed());
    else
        item->Text = QString::number(FCourtUsageType == cuFree ? slot->PlanCourtsFree() : slot->PlanCourtsUsed());
    // Later rules win over earlier ones: none left, overbooked, no courts, and last the match
    // being planned. A slot without available courts therefore goes dark even if it was just
    // marked overbooked.
    cell->Color = grid::clWhite;
    if (slot->PlanCourtsFree() == 0)
        cell->Color = ColorCourtsBusy;
    if (slot->PlanCourtsFree() < 0)
        cell->Color = ColorCourtsTooBusy;
    if (slot->PlanCourtsAvailable() > 0) {
        item->FontColor = clBlack;
    } else {
        cell->Color = ColorNoCourts;
        item->FontColor = grid::clWhite;
        // A zero would say nothing where there are no courts; other figures stay, in white on the
        // dark cell.
        if (item->Text == QStringLiteral("0"))
            item->Text.clear();
    }
    // The day gives the date and the slot gives the time of day, joined into one moment to compare
    // with the matches' play times.
    const TDateTime at(day->Date().DatePart() + slot->Time().TimePart());
    for (TMatch* m : ScheduledMatches)
        if (SameMoment(m->PlayTime(), at)) {
            cell->Color = ColorCurrentSchedule;
            break;
        }
}

}  // namespace orvane
