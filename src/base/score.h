// A match score: seven sets (1..7) of three signed values (1 side 1, 2 side 2, 3 tie-break, -1 = none).
// Indexed access outside those ranges raises ERangeError.
#pragma once

#include "base/checked_int.h"

#include <array>
#include <cstdint>

namespace orvane {

struct TScore {
    static constexpr int kSets = 7;
    static constexpr int kValues = 3;

    TScore() { Clear(); }

    void Clear() {
        for (auto& set : FValues)
            set = {0, 0, -1};
    }

    int32_t& operator()(int set, int side) { return FValues[Index(set)][Side(side)]; }
    int32_t operator()(int set, int side) const { return FValues[Index(set)][Side(side)]; }

    // A set is played when at least one of its two side values is non-zero.
    bool SetPlayed(int set) const { return (*this)(set, 1) != 0 || (*this)(set, 2) != 0; }
    bool IsEmpty() const {
        for (int s = 1; s <= kSets; ++s)
            if (SetPlayed(s))
                return false;
        return true;
    }

    bool operator==(const TScore&) const = default;

private:
    static int Index(int set) {
        if (set < 1 || set > kSets)
            throw ERangeError("Range check error");
        return set - 1;
    }
    static int Side(int side) {
        if (side < 1 || side > kValues)
            throw ERangeError("Range check error");
        return side - 1;
    }
    std::array<std::array<int32_t, kValues>, kSets> FValues{};
};

}  // namespace orvane
