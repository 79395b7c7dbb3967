/*
 * Draws integers from one Mersenne Twister shared by the whole program; both ways of seeding end
 * in Seed, which keeps FSeed in step with the engine.
 */
#include "base/program_random.h"

#include "base/checked_int.h"

#include <chrono>

namespace orvane {

TProgramRandom::TProgramRandom() { SeedFromClock(); }

TProgramRandom& TProgramRandom::Instance() {
    static TProgramRandom instance;
    return instance;
}

void TProgramRandom::Seed(std::uint32_t value) {
    FSeed = value;
    FEngine.seed(value);
}

std::uint32_t TProgramRandom::SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the low half, so that both affect the seed.
    const auto seed = std::uint32_t(std::uint64_t(ticks) ^ (std::uint64_t(ticks) >> 32));
    Seed(seed);
    return seed;
}

std::uint32_t TProgramRandom::Below(std::uint32_t range) {
    // Rejection sampling keeps every value equally likely and the sequence the same on every
    // platform for a given seed.
    const std::uint32_t limit = std::uint32_t(0x100000000ull - (0x100000000ull % range));
    for (;;) {
        const std::uint32_t value = FEngine();
        // A limit of 0 is 2^32 wrapped round: range divides it exactly and every draw counts. For
        // range 10 the limit is 4294967290, so the six values from there up are drawn again.
        if (limit == 0 || value < limit) return value % range;
    }
}

int RandomInRange(int low, int high) {
    const int range = CheckedAdd(CheckedSub(high, low), 1);
    // For low 5 and high 3 the range is -1: low comes back and the sequence does not advance.
    if (range <= 0) return low;
    return low + int(TProgramRandom::Instance().Below(std::uint32_t(range)));
}

}  // namespace orvane
