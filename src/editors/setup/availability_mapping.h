// The availability grid without its window: which quarter-hour bits each column of the grid stands
// for (one row a tournament day, columns from a start hour to midnight at 60, 30 or 15 minutes), the
// working copy of one object's bits per day, marking and clearing a selection, and writing a court's
// copy back as availability records.
#pragma once

#include "model/venues/availability.h"

#include <QString>

#include <vector>

namespace orvane {
class TCourt;
class TMatch;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

struct TAvailabilityLayout {
    int StartHour = 7;
    int ZoomFactor = 1;  // columns per hour: 1, 2 or 4

    int BitsPerColumn() const { return 4 / ZoomFactor; }
    // The day column plus one column per hour, half or quarter hour from the start hour to midnight.
    int ColumnCount() const { return (24 - StartHour) * ZoomFactor + 1; }
    int LastColumn() const { return ColumnCount() - 1; }
    // The first bit and the start minute of time column c (c >= 1).
    int FirstBit(int column) const { return BitsPerColumn() * (column - 1) + 4 * StartHour; }
    int ColumnStartMinute(int column) const { return (60 / ZoomFactor) * (column - 1) + 60 * StartHour; }
};

// A rectangle of grid cells: columns Left..Right and rows Top..Bottom, in any order.
struct TGridSelection {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The bits a selection covers in each of its rows: First..Last inclusive. WholeDay when the selection
// lies in the day column only (the whole shown day is meant). Columns are clamped to the time
// columns, so that a selection reaching into the day column never covers the hour before the start
// hour, nor a bit below 0.
struct TSelectionBits {
    int First = 0, Last = -1;
    int TopRow = 1, BottomRow = 0;
    bool WholeDay = false;
    bool Valid() const { return TopRow <= BottomRow && First <= Last; }
};
TSelectionBits SelectionBits(const TAvailabilityLayout& layout, const TGridSelection& selection);

// One tournament day's working bits.
struct TDayBits {
    TDateTime Date;
    TAvailabilityBits Bits{};
};

extern const char* const kMatchInUnavailableSlotMessage;

// The grid's working copy of an object's availability: one record per tournament day, in day order.
class TAvailabilityEdit {
public:
    // Copies, for every day of the tournament, the bits of the first record of the list with that
    // calendar date (all clear without one). Records of other dates are neither shown nor touched.
    void Load(TTournament& tournament, TAvailabilityList* list);
    const std::vector<TDayBits>& Days() const { return FDays; }
    std::vector<TDayBits>& Days() { return FDays; }
    // Matches whose start times are checked when slots are marked.
    std::vector<TMatch*> Matches;

    // Marks the selected slots not available. True when a newly set slot has a match starting from 6
    // minutes before to 8 minutes after it (slots set already are not checked).
    bool SetUnavailable(const TAvailabilityLayout& layout, const TGridSelection& selection);
    // Clears the selected slots; a whole-day selection clears all 96 bits of the day first.
    void SetAvailable(const TAvailabilityLayout& layout, const TGridSelection& selection);

private:
    std::vector<TDayBits> FDays;
};

// Writes a court's working copy back: a day with no bit set loses every record of the court of that
// date; any other day updates the court's records of that date, or gets a new court record.
void SaveCourtAvailability(TTournament& tournament, TCourt& court, const std::vector<TDayBits>& days);

}  // namespace orvane::editors
