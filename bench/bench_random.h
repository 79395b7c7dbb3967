// The benchmarks' own small generator (Mulberry32): fixed seeds give the same workloads on every
// run, apart from the program's random generator that the lotteries under measurement draw from.
#pragma once

#include <cstdint>

struct TBenchRandom {
    uint32_t a;
    explicit TBenchRandom(uint32_t seed) : a(seed) {}
    // Uniform in [0, 1).
    double next() {
        a += 0x6D2B79F5u;
        uint32_t t = a;
        t = (t ^ (t >> 15)) * (t | 1u);
        t ^= t + (t ^ (t >> 7)) * (t | 61u);
        return double(t ^ (t >> 14)) / 4294967296.0;
    }
    // Uniform in 0 .. n-1.
    int below(int n) { return static_cast<int>(next() * n); }
};
