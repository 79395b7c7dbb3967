/*
 * Keeps an editable text copy of the playing days, one row a date and one cell a slot, between the
 * model and a dialog. LoadDays builds the rows through a callback that turns a slot into text;
 * edits of the grid then change only its rows, and the store functions turn the texts back into
 * times or court counts. Rows and model days are matched by calendar date, not by index, so the
 * two may differ in order. StoreDays has to run before StoreTimeSlots or StoreCapacities if added
 * dates are to get their values, because those two walk only the days the model has.
 */
#include "editors/setup/day_time_grid.h"

#include "editors/people/typed_values.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <cmath>

namespace orvane::editors {

const char* const kDayAlreadyUsedMessage = "This day is already used in your tournament.";
const char* const kDayInUseMessage = "This day cannot be deleted. It is assigned to one or more matches";
const char* const kNoDaysForTimesMessage = "Please add some days to your tournament before defining playing times.";

// --- TDayGrid

void TDayGrid::SetSlotCount(int slotCount) {
    // With a negative count the trimming loop below would go on removing from an empty row.
    FSlots = std::max(0, slotCount);
    for (TDayRow& row : FRows) {
        while (row.Cells.size() < FSlots)
            row.Cells.append(QString());
        while (row.Cells.size() > FSlots)
            row.Cells.removeLast();
    }
}

QString TDayGrid::Cell(int row, int slot) const {
    // An index out of range reads as an empty cell. StoreTimeSlots relies on this when it passes
    // row -1 for a day whose date is not on the grid.
    if (row < 0 || row >= RowCount() || slot < 0 || slot >= FSlots)
        return {};
    return FRows[static_cast<std::size_t>(row)].Cells[slot];
}

void TDayGrid::SetCell(int row, int slot, const QString& text) {
    if (row >= 0 && row < RowCount() && slot >= 0 && slot < FSlots)
        FRows[static_cast<std::size_t>(row)].Cells[slot] = text;
}

int TDayGrid::RowOfDate(TDateTime date) const {
    // Both sides are cut to the date, so a time of day in either does not hide a match.
    for (int i = 0; i < RowCount(); ++i)
        if (FRows[static_cast<std::size_t>(i)].Date.DatePart() == date.DatePart())
            return i;
    return -1;
}

bool TDayGrid::AddDay(TDateTime date) {
    if (RowOfDate(date) >= 0)
        return false;
    TDayRow row{TDateTime(date.DatePart()), {}};
    for (int i = 0; i < FSlots; ++i)
        row.Cells.append(QString());
    std::size_t at = 0;
    // Needs the rows in date order, which LoadDays sets up and this insertion keeps. With rows for
    // the 1st and the 3rd, the 2nd stops at index 1 and goes between them.
    while (at < FRows.size() && FRows[at].Date.DatePart() < date.DatePart())
        ++at;
    FRows.insert(FRows.begin() + static_cast<std::ptrdiff_t>(at), row);
    return true;
}

void TDayGrid::RemoveDay(TDateTime date) {
    const int row = RowOfDate(date);
    if (row >= 0)
        FRows.erase(FRows.begin() + row);
}

void TDayGrid::CopyRow(int source, const std::vector<bool>& targets) {
    if (source < 0 || source >= RowCount())
        return;
    const QStringList cells = FRows[static_cast<std::size_t>(source)].Cells;
    // Rows beyond the end of targets count as not flagged.
    for (int i = 0; i < RowCount() && i < static_cast<int>(targets.size()); ++i)
        if (targets[static_cast<std::size_t>(i)])
            FRows[static_cast<std::size_t>(i)].Cells = cells;
}

namespace {

QString SlotTimeText(TDateTime time) {
    if (time.IsZero())
        return {};
    // The time is a fraction of a day, so a product may fall just under the whole minute; rounding
    // keeps 09:30 from showing as 09:29. The remainder turns a time that rounds up to 1440
    // minutes, such as 23:59:40, into 00:00.
    const int minutes = static_cast<int>(std::lround(time.TimePart() * 1440.0)) % 1440;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The tournament's days by date, without changing the collection's order.
std::vector<TTournamentDay*> DaysByDate(TTournament& tournament) {
    std::vector<TTournamentDay*> days;
    for (TTournamentDay* day : tournament.TournamentDays())
        days.push_back(day);
    // The stable sort leaves days of equal date in collection order, so LoadDays takes the first
    // of them for its row.
    std::stable_sort(days.begin(), days.end(),
                     [](TTournamentDay* a, TTournamentDay* b) { return a->Date().DatePart() < b->Date().DatePart(); });
    return days;
}

}  // namespace

// --- TDayTimeGrid

void TDayGrid::LoadDays(TTournament& tournament, const std::function<QString(TTournamentTime&)>& cell) {
    FRows.clear();
    FSlots = tournament.TournamentDays().NrOfTimesPerDay();
    for (TTournamentDay* day : DaysByDate(tournament)) {
        // A date gets one row only, since RowOfDate could never reach a second one.
        if (RowOfDate(day->Date()) >= 0)
            continue;
        TDayRow row{TDateTime(day->Date().DatePart()), {}};
        TTournamentTimes& times = day->TournamentTimes();
        // A day with fewer slots than the grid has columns is filled up with empty cells, so that
        // each row has FSlots of them.
        for (int s = 0; s < FSlots; ++s)
            row.Cells.append(s < times.Count() ? cell(*times.GetItem(s)) : QString());
        FRows.push_back(row);
    }
}

void TDayTimeGrid::Load(TTournament& tournament) {
    LoadDays(tournament, [](TTournamentTime& slot) { return SlotTimeText(slot.Time()); });
}

void TDayTimeGrid::FillTimes(int row, int startMinute, int interval) {
    // A negative row selects all rows. Slots count from 1 in GeneratedTime but cells from 0, hence
    // c - 1: start 540 and interval 45 give 09:00, 09:45 and 10:30 in cells 0, 1 and 2.
    for (int r = 0; r < RowCount(); ++r)
        if (row < 0 || r == row)
            for (int c = 1; c <= FSlots; ++c)
                SetCell(r, c - 1, GeneratedTime(startMinute, interval, c));
}

// --- TCapacityGrid

void TCapacityGrid::Load(TTournament& tournament, TLocation& location) {
    LoadDays(tournament, [&location](TTournamentTime& slot) {
        const int courts = slot.GetLocationCapacity(&location);
        // No courts shows as an empty cell, which Courts reads back as 0.
        return courts > 0 ? QString::number(courts) : QString();
    });
}

void TCapacityGrid::Fill(int row, int courts) {
    for (int r = 0; r < RowCount(); ++r)
        if (row < 0 || r == row)
            for (int s = 0; s < FSlots; ++s)
                SetCell(r, s, QString::number(courts));
}

int TCapacityGrid::Courts(int row, int slot) const {
    bool ok = false;
    const int n = Cell(row, slot).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// --- Cells

QString GeneratedTime(int startMinute, int interval, int slot) {
    // Start 1380, interval 45 and slot 3 make 1470 minutes: hour 24 becomes 0 and the remainder is
    // 30, so the text is "00:30".
    const int minutes = startMinute + interval * (slot - 1);
    int hour = minutes / 60;
    while (hour > 23)
        hour -= 24;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool IsEmptyTimeCell(const QString& text) {
    return text.isEmpty() || text.compare(QLatin1String("  :  "), Qt::CaseInsensitive) == 0 ||
           text.trimmed().isEmpty() || text.trimmed() == QLatin1String(":");
}

std::optional<TDateTime> ReadTimeCell(const QString& text) {
    // An empty cell yields a filled optional holding a default TDateTime, which keeps it apart
    // from text that cannot be read.
    if (IsEmptyTimeCell(text))
        return TDateTime();
    return ReadTime(text);
}

std::optional<QString> TimeCellRefusal(const QString& text) {
    // Tests whether there is a value, not which time it is, so an empty cell is accepted.
    if (ReadTimeCell(text))
        return std::nullopt;
    return QStringLiteral("\"%1\" is not a valid time.").arg(text);
}

// --- Days

std::optional<QString> DayDeletionRefusal(TTournament& tournament, TDateTime date) {
    TTournamentDay* day = tournament.TournamentDays().ItemByDate(date);
    if (day && !day->CanDelete())
        return QString::fromLatin1(kDayInUseMessage);
    return std::nullopt;
}

QString DayDeletionQuestion(TDateTime date) {
    return QStringLiteral("Are you sure you want to delete day %1?").arg(DateDisplayText(date));
}

void DeleteTournamentDay(TTournament& tournament, TDateTime date) {
    if (TTournamentDay* day = tournament.TournamentDays().ItemByDate(date))
        day->Delete();
}

void DeleteDaysOffGrid(TTournament& tournament, const TDayGrid& grid) {
    TTournamentDays& days = tournament.TournamentDays();
    // Going down from the last index keeps the indexes still to visit valid when a deletion
    // shortens the collection.
    for (int i = days.Count() - 1; i >= 0; --i)
        if (grid.RowOfDate(days.GetItem(i)->Date()) < 0)
            days.GetItem(i)->Delete();
}

void StoreDays(TTournament& tournament, const TDayGrid& grid) {
    TTournamentDays& days = tournament.TournamentDays();
    // Only missing dates are added; a day the model already has keeps its object and its slots.
    for (const TDayRow& row : grid.Rows())
        if (!days.ItemByDate(row.Date)) {
            TTournamentDay* day = days.Add();
            day->SetDate(row.Date);
            day->Save();
        }
    DeleteDaysOffGrid(tournament, grid);
    days.Sort();
}

void StoreTimeSlots(TTournament& tournament, const TDayTimeGrid& grid, const TProgressUpdate& progress) {
    TTournamentDays& days = tournament.TournamentDays();
    days.Sort();
    const int slotCount = days.NrOfTimesPerDay();
    const int total = days.Count() * slotCount;
    for (int i = 0; i < days.Count(); ++i) {
        TTournamentDay* day = days.GetItem(i);
        const int row = grid.RowOfDate(day->Date());
        TTournamentTimes& times = day->TournamentTimes();
        for (int j = 0; j < slotCount && j < times.Count(); ++j) {
            // Counts the slots done before this one: with 3 days of 4 slots, day index 1 and slot
            // index 2 give 6 of 12, so 50. The test of total also keeps the division from a zero
            // divisor.
            if (progress && total > 0)
                progress(static_cast<int>(std::lround((i * slotCount + j) * 100.0 / total)), 100);
            const std::optional<TDateTime> time = ReadTimeCell(grid.Cell(row, j));
            times.GetItem(j)->SetTime(time ? *time : TDateTime());
        }
        // Sorting waits until the whole day is written, because cell j belongs to the slot at
        // index j and an earlier sort would move slots under the loop.
        times.Sort();
    }
}

void StoreCapacities(TTournament& tournament, TLocation& location, const TCapacityGrid& grid) {
    TTournamentDays& days = tournament.TournamentDays();
    for (TTournamentDay* day : days) {
        const int row = grid.RowOfDate(day->Date());
        TTournamentTimes& times = day->TournamentTimes();
        // Walks all slots of the day, also those beyond the grid's columns; these read as empty
        // and get 0 courts, as does a whole day without a row.
        for (int s = 0; s < times.Count(); ++s)
            times.GetItem(s)->SetLocationCapacity(&location, row >= 0 ? grid.Courts(row, s) : 0);
        times.Sort();
    }
}

}  // namespace orvane::editors
