#include "model/draws/match_slot_index.h"

#include "model/draws/match.h"

#include <algorithm>
#include <cmath>

namespace orvane {

long long TMatchSlotIndex::SlotKey(TDateTime playTime) {
    constexpr long long msPerDay = 86400000;
    // The time of day as a displayed time has it: rounded to the millisecond, never the next day.
    const long long ms = std::min(std::llround(playTime.TimePart() * msPerDay), msPerDay - 1);
    const long long days = std::llround(playTime.DatePart());
    return days * msPerDay + (playTime.Value < 0 ? -ms : ms);
}

void TMatchSlotIndex::Move(TMatch* match, TDateTime oldTime, TDateTime newTime) {
    if (!oldTime.IsZero()) {
        auto it = FSlots.find(SlotKey(oldTime));
        if (it != FSlots.end()) {
            std::erase(it->second, match);
            if (it->second.empty())
                FSlots.erase(it);
        }
    }
    if (!newTime.IsZero())
        FSlots[SlotKey(newTime)].push_back(match);
}

std::vector<TMatch*> TMatchSlotIndex::Slot(TDateTime playTime) const {
    if (playTime.IsZero())
        return {};
    auto it = FSlots.find(SlotKey(playTime));
    if (it == FSlots.end())
        return {};
    std::vector<TMatch*> slot = it->second;
    // The order of a slot's ties must not depend on when each match arrived in it.
    std::sort(slot.begin(), slot.end(),
              [](const TMatch* a, const TMatch* b) { return a->CollectionOrder() < b->CollectionOrder(); });
    return slot;
}

}  // namespace orvane
