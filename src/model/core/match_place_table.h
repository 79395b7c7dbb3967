// The places of matches by their address: one flat array probed linearly, so that a pass over a list
// finds a match without touching its record. Removal shifts back the entries behind the hole, so that
// no tombstones pile up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

class TMatch;

class TMatchPlaceTable {
public:
    // Empties the table, sized for count matches.
    void Reset(std::size_t count) {
        FBits = 4;
        while ((std::size_t{1} << FBits) < count + count / 2 + 2)
            ++FBits;
        FSlots.assign(std::size_t{1} << FBits, TSlot{});
        FCount = 0;
    }
    std::size_t Count() const { return FCount; }
    // Whether one more match keeps the table at most two thirds full.
    bool HasRoomForOneMore() const { return 3 * (FCount + 1) <= 2 * FSlots.size(); }
    // False when the match is in already (its place is left as it was).
    bool Insert(const TMatch* match, std::size_t place) {
        for (std::size_t h = Home(match);; h = Next(h)) {
            TSlot& slot = FSlots[h];
            if (!slot.Match) {
                slot = {match, place};
                ++FCount;
                return true;
            }
            if (slot.Match == match)
                return false;
        }
    }
    // The place of the match; none for a match not in the table.
    const std::size_t* Find(const TMatch* match) const { return const_cast<TMatchPlaceTable*>(this)->Find(match); }
    std::size_t* Find(const TMatch* match) {
        if (FSlots.empty())
            return nullptr;
        for (std::size_t h = Home(match);; h = Next(h)) {
            TSlot& slot = FSlots[h];
            if (slot.Match == match)
                return &slot.Place;
            if (!slot.Match)
                return nullptr;
        }
    }
    // The place when the match sits in its home slot; asks for that slot's memory either way.
    const std::size_t* PrefetchHome(const TMatch* match) const {
        if (FSlots.empty())
            return nullptr;
        const TSlot& slot = FSlots[Home(match)];
        __builtin_prefetch(&slot);
        return slot.Match == match ? &slot.Place : nullptr;
    }
    // Takes the match out; false when it was not in.
    bool Erase(const TMatch* match) {
        if (FSlots.empty())
            return false;
        std::size_t hole = Home(match);
        while (FSlots[hole].Match != match) {
            if (!FSlots[hole].Match)
                return false;
            hole = Next(hole);
        }
        for (std::size_t j = Next(hole);; j = Next(j)) {
            const TSlot& slot = FSlots[j];
            if (!slot.Match)
                break;
            // An entry may fill the hole when its home does not lie in (hole, j], cyclically.
            const std::size_t home = Home(slot.Match);
            const bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
            if (!between) {
                FSlots[hole] = slot;
                hole = j;
            }
        }
        FSlots[hole] = TSlot{};
        --FCount;
        return true;
    }

private:
    struct TSlot {
        const TMatch* Match = nullptr;
        std::size_t Place = 0;
    };
    std::size_t Home(const TMatch* match) const {
        const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(match));
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - FBits));
    }
    std::size_t Next(std::size_t h) const { return (h + 1) & (FSlots.size() - 1); }
    unsigned FBits = 4;
    std::vector<TSlot> FSlots;
    std::size_t FCount = 0;
};

}  // namespace orvane
