/*
 * Turns a selection in the availability grid into quarter-hour bits, edits those bits day by day
 * and writes them to a court's records. A set bit means not available. Load must run first, since
 * it creates one item per tournament day and grid row r edits item r - 1. SetUnavailable and
 * SetAvailable change only these items; nothing reaches the records until SaveCourtAvailability is
 * given the days.
 */
#include "editors/setup/availability_mapping.h"

#include "model/core/tournament.h"
#include "model/draws/match.h"
#include "model/venues/court.h"

#include <algorithm>
#include <cmath>

namespace orvane::editors {

const char* const kMatchInUnavailableSlotMessage =
    "Please note a match is scheduled at a time you have set to not available.";

// The corners may come in any order, as a selection can be dragged either way. One that touches
// the header row (0) gives a default result, and callers test Valid() before using the bits.
TSelectionBits SelectionBits(const TAvailabilityLayout& layout, const TGridSelection& s) {
    TSelectionBits bits;
    int left = std::min(s.Left, s.Right), right = std::max(s.Left, s.Right);
    bits.TopRow = std::min(s.Top, s.Bottom);
    bits.BottomRow = std::max(s.Top, s.Bottom);
    if (bits.TopRow < 1)
        return TSelectionBits{};
    if (left == 0 && right == 0) {
        bits.WholeDay = true;
        left = 1;
        right = layout.LastColumn();
    }
    // A selection that starts in the day column counts from the first time column: the day column
    // holds no time, and column 0 would stand for the hour before the start hour (or bit -4).
    left = std::clamp(left, 1, layout.LastColumn());
    right = std::clamp(right, 1, layout.LastColumn());
    bits.First = layout.FirstBit(left);
    // Last is inclusive, so it is the last bit of the right column: with 4 bits per column and a
    // first bit of 40 it is 43.
    bits.Last = layout.FirstBit(right) + layout.BitsPerColumn() - 1;
    return bits;
}

void TAvailabilityEdit::Load(TTournament& tournament, TAvailabilityList* list) {
    FDays.clear();
    for (TTournamentDay* day : tournament.TournamentDays()) {
        TDayBits d;
        d.Date = day->Date();
        // Without a list each day starts with no bits set, that is, fully available.
        if (list)
            for (TAvailability* a : *list)
                if (a->Date().DatePart() == day->Date().DatePart()) {
                    d.Bits = a->AvailabilityBits;
                    break;
                }
        FDays.push_back(d);
    }
}

namespace {

// Rounds because a time is stored as a fraction of a day, and a product just under a whole minute
// would otherwise lose that minute.
int MatchStartMinute(TDateTime time) { return static_cast<int>(std::lround(time.TimePart() * 1440.0)); }

}  // namespace

// Returns true when a newly blocked quarter has a match; quarters that were blocked before don't
// warn again.
bool TAvailabilityEdit::SetUnavailable(const TAvailabilityLayout& layout, const TGridSelection& selection) {
    const TSelectionBits s = SelectionBits(layout, selection);
    bool warn = false;
    if (!s.Valid())
        return false;
    for (int row = s.TopRow; row <= s.BottomRow && row <= static_cast<int>(FDays.size()); ++row) {
        TDayBits& day = FDays[static_cast<std::size_t>(row - 1)];
        for (int q = s.First; q <= s.Last; ++q) {
            if (IsAvailabilityBitSet(day.Bits, q))
                continue;
            SetAvailabilityBit(day.Bits, q);
            for (TMatch* m : Matches) {
                if (m->PlayTime().DatePart() != day.Date.DatePart())
                    continue;
                // Bit q starts 15 * q minutes after midnight. For q = 40 (10:00) matches from 9:54
                // to 10:08 warn. The window is 15 minutes wide, so neighbouring quarters neither
                // overlap nor leave a gap.
                const int d = MatchStartMinute(m->PlayTime()) - 15 * q;
                if (d >= -6 && d <= 8)
                    warn = true;
            }
        }
    }
    return warn;
}

void TAvailabilityEdit::SetAvailable(const TAvailabilityLayout& layout, const TGridSelection& selection) {
    const TSelectionBits s = SelectionBits(layout, selection);
    if (!s.Valid())
        return;
    for (int row = s.TopRow; row <= s.BottomRow && row <= static_cast<int>(FDays.size()); ++row) {
        TDayBits& day = FDays[static_cast<std::size_t>(row - 1)];
        // Clears the day's bits outside the shown columns too, which the loop below would not
        // reach.
        if (s.WholeDay)
            ClearAvailabilityBits(day.Bits);
        for (int q = s.First; q <= s.Last; ++q)
            ClearAvailabilityBit(day.Bits, q);
    }
}

void SaveCourtAvailability(TTournament& tournament, TCourt& court, const std::vector<TDayBits>& days) {
    TAvailabilityList& list = court.Availability();
    for (const TDayBits& day : days) {
        const double date = day.Date.DatePart();
        if (AvailabilityBitsEmpty(day.Bits)) {
            // Runs backwards because deleting an item shifts those after it. The pointer is taken
            // first, as the record is still needed once it has left the list.
            for (int i = list.Count() - 1; i >= 0; --i) {
                TAvailability* a = list[i];
                if (a->Date().DatePart() != date)
                    continue;
                list.Delete(i);
                a->Delete();
            }
            continue;
        }
        bool found = false;
        // Goes on after a hit, so several records of one date all get the same bits.
        for (TAvailability* a : list)
            if (a->Date().DatePart() == date) {
                a->AvailabilityBits = day.Bits;
                a->Save();
                found = true;
            }
        if (found)
            continue;
        TAvailability* a = tournament.Availabilities().Add();
        a->SetObjectType(aotCourt);
        a->SetObjectID(court.ID());
        a->SetDate(TDateTime(date));
        a->AvailabilityBits = day.Bits;
        a->Save();
        a->LinkToObject();
    }
}

}  // namespace orvane::editors
