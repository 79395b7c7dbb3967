#include "base/date_time.h"

namespace orvane {

namespace {
const QDate kEpoch(1899, 12, 30);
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

QDate TDateTime::ToQDate() const { return kEpoch.addDays(static_cast<qint64>(DatePart())); }

QTime TDateTime::ToQTime() const {
    qint64 ms = std::llround(TimePart() * kMsecPerDay);
    if (ms >= static_cast<qint64>(kMsecPerDay))
        ms = static_cast<qint64>(kMsecPerDay) - 1;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime TDateTime::ToQDateTime() const { return QDateTime(ToQDate(), ToQTime()); }

}  // namespace orvane
