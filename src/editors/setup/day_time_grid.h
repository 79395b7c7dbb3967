// The days and their time slotCount as the tournament properties dialog edits them: one row a playing
// day in date order, one text a slot ("hh:nn", empty for none), added and removed with their days
// and written into the model's days and slotCount when the dialog stores. The court numbers of a
// location per day and slot (the location dialog) are a grid of the same shape.
#pragma once

#include "base/date_time.h"
#include "base/progress_update.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace orvane {
class TLocation;
class TTournament;
class TTournamentTime;
}  // namespace orvane

namespace orvane::editors {

struct TDayRow {
    TDateTime Date;
    QStringList Cells;  // one a slot
};

class TDayGrid {
public:
    const std::vector<TDayRow>& Rows() const { return FRows; }
    int RowCount() const { return static_cast<int>(FRows.size()); }
    int SlotCount() const { return FSlots; }
    // Gives every row that many cells: new ones empty, cut-off ones gone.
    void SetSlotCount(int slotCount);
    QString Cell(int row, int slot) const;
    void SetCell(int row, int slot, const QString& text);
    int RowOfDate(TDateTime date) const;
    // Inserts an empty row for the date after the last row with an earlier date; false (and nothing
    // changed) when the grid has that date already.
    bool AddDay(TDateTime date);
    void RemoveDay(TDateTime date);
    // Copies the source row's cells into every row whose flag is set.
    void CopyRow(int source, const std::vector<bool>& targets);

protected:
    // One row a day of the tournament by date, each slot's cell from its slot.
    void LoadDays(TTournament& tournament, const std::function<QString(TTournamentTime&)>& cell);

    std::vector<TDayRow> FRows;
    int FSlots = 0;
};

// The playing times of the tournament properties dialog.
class TDayTimeGrid : public TDayGrid {
public:
    // The tournament's days by date, with the times of their slotCount.
    void Load(TTournament& tournament);
    // Cells 1..n of one row (all rows for -1) from a start minute and an interval.
    void FillTimes(int row, int startMinute, int interval);
};

// The court numbers a location offers per day and slot: empty for none.
class TCapacityGrid : public TDayGrid {
public:
    void Load(TTournament& tournament, TLocation& location);
    // Every cell of one row (all rows for -1) gets the number.
    void Fill(int row, int courts);
    // The cell's trimmed text as a number, 0 when it is none.
    int Courts(int row, int slot) const;
};

// "hh:nn" of slot c (from 1) of a day that starts at minute s with interval v: the hour reduced by 24
// while above 23.
QString GeneratedTime(int startMinute, int interval, int slot);
// The time of day of a time cell: nothing for an empty cell or the empty mask; no value when the text
// is no time.
bool IsEmptyTimeCell(const QString& text);
std::optional<TDateTime> ReadTimeCell(const QString& text);
// ""%s" is not a valid time." for a cell the cursor may not leave; nothing when it may.
std::optional<QString> TimeCellRefusal(const QString& text);

extern const char* const kDayAlreadyUsedMessage;     // "This day is already used in your tournament."
extern const char* const kDayInUseMessage;           // "This day cannot be deleted. It is assigned to ..."
extern const char* const kNoDaysForTimesMessage;     // "Please add some days to your tournament before ..."

// The refusal text when matches are planned on the tournament's day of that date; nothing when the
// day may go (also when the tournament has no such day yet).
std::optional<QString> DayDeletionRefusal(TTournament& tournament, TDateTime date);
QString DayDeletionQuestion(TDateTime date);
// Deletes the tournament's day of that date at once, when there is one.
void DeleteTournamentDay(TTournament& tournament, TDateTime date);

// Adds and saves a day for every grid date the tournament lacks, deletes the days whose dates the
// grid does not hold (from the last), and sorts the days by date.
void StoreDays(TTournament& tournament, const TDayGrid& grid);
// The deleting part of StoreDays alone.
void DeleteDaysOffGrid(TTournament& tournament, const TDayGrid& grid);
// Sets every slot's time from the grid row of its day's date (an unreadable or empty cell gives no
// time) and sorts each day's slotCount. Progress is told in percent.
void StoreTimeSlots(TTournament& tournament, const TDayTimeGrid& grid, const TProgressUpdate& progress = {});
// Sets the location's courts in every slot from the grid and sorts each day's slotCount.
void StoreCapacities(TTournament& tournament, TLocation& location, const TCapacityGrid& grid);

}  // namespace orvane::editors
