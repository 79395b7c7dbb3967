// The benchmarks' own small generator (Mulberry32): fixed seeds give the same workloads on every
// run, apart from the program's random generator that the lotteries under measurement draw from;
// and the digest (FNV-1a, 32 bits) a workload prints over its result.
#pragma once

#include <cstdint>
#include <string>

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

inline uint32_t Fnv1a(const std::string& text) {
    uint32_t h = 0x811c9dc5u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x01000193u;
    }
    return h;
}
