// Money as a 64-bit fixed-point value with four decimals. Conversions from floating point and
// products round half to even, as the stored currency columns do.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>

namespace orvane {

class TMoney {
public:
    static constexpr int64_t kScale = 10000;

    constexpr TMoney() = default;
    static constexpr TMoney FromRaw(int64_t raw) { return TMoney(raw); }
    static TMoney FromDouble(double value);  // half to even at the fourth decimal; throws on overflow
    static constexpr TMoney FromInt(int64_t units) { return TMoney(units * kScale); }

    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return static_cast<double>(FRaw) / kScale; }
    // Plain text with the given number of decimals (0 to 4), '.' as separator, half to even.
    QString ToString(int decimals = 2) const;

    TMoney operator+(TMoney other) const;
    TMoney operator-(TMoney other) const;
    TMoney operator-() const;
    TMoney operator*(int64_t factor) const;
    TMoney operator*(double factor) const;
    TMoney& operator+=(TMoney other) { return *this = *this + other; }
    TMoney& operator-=(TMoney other) { return *this = *this - other; }

    constexpr auto operator<=>(const TMoney&) const = default;
    constexpr bool operator==(const TMoney&) const = default;

private:
    constexpr explicit TMoney(int64_t raw) : FRaw(raw) {}
    int64_t FRaw = 0;
};

// Rounds value to the nearest integer, halves to even.
int64_t RoundHalfEven(double value);

}  // namespace orvane
