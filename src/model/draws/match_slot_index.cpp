#include "model/draws/match_slot_index.h"

#include "model/draws/match.h"

#include <algorithm>
#include <cmath>

namespace orvane {

long long TMatchSlotIndex::SlotKey(TDateTime playTime) { return MomentMs(playTime); }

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
