// The tournament's scheduled matches by time slot (date and time of day to the millisecond), so that
// the order within a slot is found without walking every match. The matches keep it themselves:
// setting a play time moves the match to its new slot, and a freed match leaves its slot.
#pragma once

#include "base/date_time.h"
#include "model/core/keyed_index.h"

#include <vector>

namespace orvane {

class TMatch;

class TMatchSlotIndex {
public:
    // The slot of a play time: the whole days and the time of day in milliseconds.
    static long long SlotKey(TDateTime playTime);
    // Moves the match from the slot of oldTime to the slot of newTime; a zero time has no slot.
    void Move(TMatch* match, TDateTime oldTime, TDateTime newTime);
    void Remove(TMatch* match, TDateTime playTime) { Move(match, playTime, TDateTime()); }
    // The matches of the slot of that play time, in collection order; none for a zero time.
    std::vector<TMatch*> Slot(TDateTime playTime) const;
    // The same matches in no particular order, without a copy; none for a zero time or an empty slot.
    const std::vector<TMatch*>* Find(TDateTime playTime) const {
        return playTime.IsZero() ? nullptr : FSlots.Find(SlotKey(playTime));
    }
    // The number of slots that hold a match.
    int SlotCount() const { return FSlots.KeyCount(); }

private:
    TKeyedIndex<long long, TMatch> FSlots;
};

}  // namespace orvane
