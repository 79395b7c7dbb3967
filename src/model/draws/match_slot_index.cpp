#include "model/draws/match_slot_index.h"

#include "model/draws/match.h"

#include <algorithm>
#include <cmath>

namespace orvane {

long long TMatchSlotIndex::SlotKey(TDateTime playTime) {
    constexpr long long msPerDay = 86400000;
    // A time outside the calendar (the file refuses them; a NaN among them) is kept to its edge, so that
    // the key stays within its integer.
    constexpr double lastDay = 2958466.0;
    const double value = std::isnan(playTime.Value) ? 0.0 : std::clamp(playTime.Value, -lastDay, lastDay);
    // The time of day as a displayed time has it: rounded to the millisecond, a time that rounds up to
    // midnight being the next day's.
    const double whole = std::trunc(value);
    long long ms = std::llround(std::fabs(value - whole) * msPerDay);
    const long long days = static_cast<long long>(whole);
    return days * msPerDay + (value < 0 ? -ms : ms);
}

void TMatchSlotIndex::Move(TMatch* match, TDateTime oldTime, TDateTime newTime) {
    auto key = [](TDateTime time) { return time.IsZero() ? std::nullopt : std::optional<long long>(SlotKey(time)); };
    FSlots.Move(match, key(oldTime), key(newTime));
}

std::vector<TMatch*> TMatchSlotIndex::Slot(TDateTime playTime) const {
    const std::vector<TMatch*>* found = playTime.IsZero() ? nullptr : FSlots.Find(SlotKey(playTime));
    if (!found)
        return {};
    std::vector<TMatch*> slot = *found;
    // The order of a slot's ties must not depend on when each match arrived in it.
    std::sort(slot.begin(), slot.end(),
              [](const TMatch* a, const TMatch* b) { return a->CollectionOrder() < b->CollectionOrder(); });
    return slot;
}

}  // namespace orvane
