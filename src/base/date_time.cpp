#include "base/date_time.h"

namespace orvane {

namespace {
// 1899-12-30, day 0 of the stored date values. A compile-time constant, so that a date encoded by
// another file's namespace-scope constant during start-up counts from it, whatever the order in
// which the files are initialised.
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);
constexpr double kMsecPerDay = 86400000.0;
}  // namespace

TDateTime TDateTime::FromDate(int year, int month, int day) { return FromQDate(QDate(year, month, day)); }

TDateTime TDateTime::FromQDate(const QDate& date) {
    if (!date.isValid())
        return TDateTime();
    return TDateTime(static_cast<double>(kEpoch.daysTo(date)));
}

TDateTime TDateTime::FromQTime(const QTime& time) {
    if (!time.isValid())
        return TDateTime();
    return TDateTime(time.msecsSinceStartOfDay() / kMsecPerDay);
}

TDateTime TDateTime::FromQDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return TDateTime();
    const double days = FromQDate(dateTime.date()).Value;
    const double frac = FromQTime(dateTime.time()).Value;
    // Before the epoch the fraction is still the time of day, counted away from zero.
    return TDateTime(days < 0 ? days - frac : days + frac);
}

TDateTime TDateTime::Encode(int year, int month, int day, int hour, int minute, int second, int msec) {
    return FromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec)));
}

namespace {

// Days beyond the years 1 to 9999 have no calendar date here.
constexpr double kLastDay = 2958466.0;
constexpr double kFirstDay = -693594.0;

// The day and the millisecond of the day a value decodes to: the fraction's magnitude rounded to the
// nearest millisecond, a time that rounds up to 24:00 carrying into the next day. False for a value
// outside the calendar (or not a number).
bool Decode(double value, qint64& day, qint64& ms) {
    if (!(value >= kFirstDay && value <= kLastDay))
        return false;
    const double whole = std::trunc(value);
    day = static_cast<qint64>(whole);
    ms = std::llround(std::fabs(value - whole) * kMsecPerDay);
    if (ms >= static_cast<qint64>(kMsecPerDay)) {
        ms -= static_cast<qint64>(kMsecPerDay);
        ++day;
    }
    return true;
}

}  // namespace

QDate TDateTime::ToQDate() const {
    qint64 day = 0, ms = 0;
    return Decode(Value, day, ms) ? kEpoch.addDays(day) : QDate();
}

QTime TDateTime::ToQTime() const {
    qint64 day = 0, ms = 0;
    return Decode(Value, day, ms) ? QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)) : QTime();
}

QDateTime TDateTime::ToQDateTime() const { return QDateTime(ToQDate(), ToQTime()); }

}  // namespace orvane
