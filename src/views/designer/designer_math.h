// The number rules of the bracket layouts: base-2 logarithms in single precision, rounded up (Ceil2)
// or to the nearest whole number with halves to the even one.
#pragma once

#include <cfenv>
#include <cmath>

namespace orvane {

inline float Log2Single(float x) { return std::log2(x); }
inline float Log2Single(int x) { return std::log2(static_cast<float>(x)); }
// Halves go to the even neighbour (the default rounding mode).
inline int RoundSingle(float x) { return static_cast<int>(std::nearbyint(x)); }
// Ceil2(16) = 4, Ceil2(12) = 4; defined for arguments of 1 and more.
inline int Ceil2(float x) { return static_cast<int>(std::ceil(Log2Single(x))); }
inline int Ceil2(int x) { return Ceil2(static_cast<float>(x)); }
inline int RoundLog2Single(int x) { return RoundSingle(Log2Single(x)); }

}  // namespace orvane
