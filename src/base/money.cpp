/*
 * Does money arithmetic on a scaled integer, FRaw, which ToString reads as ten-thousandths.
 * Doubles enter through RoundHalfEven and integer operations go through the checked functions, so
 * an overflow raises EIntOverflow instead of wrapping.
 */
#include "base/money.h"

#include "base/checked_int.h"

#include <cmath>

namespace orvane {

int64_t RoundHalfEven(double value) {
    // The limits are 2^63 and -2^63; the upper one is refused because int64_t ends just below it.
    // The test must precede the cast, which is undefined for values out of range.
    if (!std::isfinite(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18)
        throw EIntOverflow("Integer overflow");
    const double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
    return static_cast<int64_t>(r);
}

TMoney TMoney::FromDouble(double value) {
    // Round the scaled value, correcting for the binary error of values such as 0.00005.
    const double scaled = value * kScale;
    const double rounded = std::nearbyint(scaled);
    // A value within 1e-7 of a half, but not on it, is moved onto the half so that it rounds as a
    // tie: scaled 2.5000000001 gives 2, not 3.
    if (std::fabs(scaled - rounded) != 0.5 && std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) < 1e-7) {
        const double halfway = std::trunc(scaled) + (scaled < 0 ? -0.5 : 0.5);
        return TMoney(RoundHalfEven(halfway));
    }
    return TMoney(RoundHalfEven(scaled));
}

QString TMoney::ToString(int decimals) const {
    if (decimals < 0)
        decimals = 0;
    if (decimals > 4)
        decimals = 4;
    int64_t divisor = 1;
    for (int i = decimals; i < 4; ++i)
        divisor *= 10;
    int64_t q = FRaw / divisor;
    const int64_t rem = FRaw % divisor;
    const int64_t twice = 2 * (rem < 0 ? -rem : rem);
    // FRaw 12350 at two decimals has q 123 and rem 50, a tie with an odd q, so it prints 1.24;
    // 12450 has q 124 and also prints 1.24.
    if (twice > divisor || (twice == divisor && (q % 2 != 0)))
        q += (FRaw < 0 ? -1 : 1);
    // Taken after rounding, so -30 at two decimals prints 0.00 without a minus.
    const bool negative = q < 0;
    // Adding 1 before negating keeps the smallest int64_t from overflowing.
    const uint64_t mag = negative ? static_cast<uint64_t>(-(q + 1)) + 1 : static_cast<uint64_t>(q);
    uint64_t pow10 = 1;
    for (int i = 0; i < decimals; ++i)
        pow10 *= 10;
    QString text = QString::number(mag / pow10);
    if (decimals > 0)
        text += QLatin1Char('.') + QString::number(mag % pow10).rightJustified(decimals, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

TMoney TMoney::operator+(TMoney other) const { return TMoney(CheckedAdd(FRaw, other.FRaw)); }
TMoney TMoney::operator-(TMoney other) const { return TMoney(CheckedSub(FRaw, other.FRaw)); }
TMoney TMoney::operator-() const { return TMoney(CheckedSub<int64_t>(0, FRaw)); }
TMoney TMoney::operator*(int64_t factor) const { return TMoney(CheckedMul(FRaw, factor)); }
TMoney TMoney::operator*(double factor) const { return TMoney(RoundHalfEven(static_cast<double>(FRaw) * factor)); }

}  // namespace orvane
