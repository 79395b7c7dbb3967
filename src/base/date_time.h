// The model's date-time value: days since 30 December 1899, the fraction is the time of day,
// and 0 means "not given". Stored files and every date field of the model use this form.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <compare>

namespace orvane {

struct TDateTime {
    double Value = 0.0;

    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double v) : Value(v) {}

    static TDateTime FromDate(int year, int month, int day);
    static TDateTime FromQDate(const QDate& date);
    static TDateTime FromQTime(const QTime& time);
    static TDateTime FromQDateTime(const QDateTime& dateTime);
    static TDateTime Encode(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int msec = 0);

    constexpr bool IsZero() const { return Value == 0.0; }
    // Whole days (the date part) and the time of day as a fraction of a day.
    double DatePart() const { return std::trunc(Value); }
    double TimePart() const { return std::fabs(Value - std::trunc(Value)); }
    bool HasTime() const { return TimePart() != 0.0; }

    // The date and the time of day, the time rounded to the nearest millisecond: a value within half a
    // millisecond of the next midnight is that midnight, of the next day. Invalid outside the years 1
    // to 9999.
    QDate ToQDate() const;
    QTime ToQTime() const;
    QDateTime ToQDateTime() const;

    constexpr auto operator<=>(const TDateTime&) const = default;
    constexpr bool operator==(const TDateTime&) const = default;
};

// std::llround of a value that is never negative nor past 2^52, without the library call: the
// fraction x - trunc(x) is exact there, so a half rounds up as llround rounds it.
inline long long RoundNonNegative(double x) {
    const auto whole = static_cast<long long>(x);
    return whole + (x - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// A moment to the millisecond, as a displayed time has it: the whole days and the time of day rounded
// to the millisecond, a time that rounds up to midnight being the next day's. Values outside the
// calendar (and NaN) are kept to its edge. Play times, slots and starts are compared through it, so
// that two values within half a millisecond are the same moment however they were computed.
// Defined here, as the planning engine compares moments in its innermost loops.
inline long long MomentMs(TDateTime value) {
    constexpr double lastDay = 2958466.0;
    constexpr double msecPerDay = 86400000.0;
    const double v = std::isnan(value.Value) ? 0.0 : std::clamp(value.Value, -lastDay, lastDay);
    const double whole = std::trunc(v);
    const long long ms = RoundNonNegative(std::fabs(v - whole) * msecPerDay);
    const long long days = static_cast<long long>(whole);
    return days * static_cast<long long>(msecPerDay) + (v < 0 ? -ms : ms);
}
// The time of day alone, in milliseconds from midnight (0 to 86,400,000).
inline long long TimeOfDayMs(TDateTime value) { return RoundNonNegative(value.TimePart() * 86400000.0); }
// Two moments compared to the millisecond.
inline std::strong_ordering CompareMoments(TDateTime a, TDateTime b) { return MomentMs(a) <=> MomentMs(b); }
inline bool SameMoment(TDateTime a, TDateTime b) { return MomentMs(a) == MomentMs(b); }

}  // namespace orvane
