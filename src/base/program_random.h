// The one program-wide pseudo-random generator (lotteries, random tags). Seeded from the clock at
// start; tests and reproducible lotteries seed it explicitly.
#pragma once

#include <cstdint>
#include <random>

namespace orvane {

class TProgramRandom {
public:
    static TProgramRandom& Instance();

    void Seed(std::uint32_t value);
    // Seeds from the clock and returns the seed used, so that a lottery can record it.
    std::uint32_t SeedFromClock();
    std::uint32_t LastSeed() const { return FSeed; }
    // Uniform in 0 .. range-1; range must be positive.
    std::uint32_t Below(std::uint32_t range);

private:
    TProgramRandom();
    std::mt19937 FEngine;
    std::uint32_t FSeed = 0;
};

// low + r with r uniform in 0 .. high-low (low when high < low). Raises EIntOverflow when
// high - low + 1 leaves the signed 32-bit range.
int RandomInRange(int low, int high);

}  // namespace orvane
