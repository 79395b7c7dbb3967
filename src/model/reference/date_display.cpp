#include "model/reference/date_display.h"

#include "model/reference/small_utilities.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace orvane {

namespace {

int GDateDisplaySetting = 0;

QString ShortDayName(const QDate& date) { return QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat); }
QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

}  // namespace

qint64 MidnightLastMilliseconds(TDateTime value) {
    constexpr qint64 kDayMs = 86400000;
    // Within any calendar date the value's day number is its whole part and its time the rounded
    // milliseconds of the fraction, as the dates and times below give them, without building either.
    if (std::fabs(value.Value) < 1e9) {
        qint64 ms = std::llround(value.TimePart() * static_cast<double>(kDayMs));
        qint64 day = static_cast<qint64>(value.DatePart());
        if (ms >= kDayMs) {  // rounds up to the next midnight, which is the next day's
            ms -= kDayMs;
            ++day;
        }
        if (ms < 60000)  // the first minute of the day counts as its last second
            ms = kDayMs - 1000 + ms % 1000;
        return day * kDayMs + ms;
    }
    const QDate date = value.ToQDate();
    QTime time = value.ToQTime();
    if (time.hour() == 0 && time.minute() == 0) time = QTime(23, 59, 59, time.msec());
    return qint64(TDateTime::FromQDate(date).Value) * 86400000 + time.msecsSinceStartOfDay();
}

namespace {

// The number of decimals the locale writes for its currency (2 for the pound, 0 for the yen),
// read from the locale's own currency text of 1.
int CurrencyDecimals(const QLocale& locale) {
    const QString probe = locale.toCurrencyString(1.0, QStringLiteral("#"));
    const qsizetype point = probe.indexOf(locale.decimalPoint());
    if (point < 0) return 0;
    int decimals = 0;
    while (point + 1 + decimals < probe.size() && probe[point + 1 + decimals].isDigit()) ++decimals;
    return decimals;
}

}  // namespace

int DateDisplaySetting() { return GDateDisplaySetting; }
void SetDateDisplaySetting(int value) { GDateDisplaySetting = value; }

QString DateDisplayText(TDateTime value) {
    if (value.IsZero()) return {};
    const QDate date = value.ToQDate();
    switch (GDateDisplaySetting) {
    case 1:
        return ShortDayName(date);
    case 2:
        return ShortDate(date);
    case 3:
        return QLocale().toString(date, QStringLiteral("dd MMM yyyy"));
    default:
        return ShortDayName(date) + QLatin1Char(' ') + ShortDate(date);
    }
}

// The locale's short time format without seconds: some locales (the C locale among them) put seconds
// into their short format, and match times are whole minutes.
QString ShortTimeFormat() {
    static const QRegularExpression seconds(QStringLiteral("[:.]s{1,2}(\\.z+)?"));
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(seconds);
    format.remove(QStringLiteral(" t"));  // no time zone either
    return format.trimmed();
}

QString TimeDisplayText(TDateTime value) {
    if (value.TimePart() == 0.0) return {};
    return QLocale().toString(value.ToQTime(), ShortTimeFormat());
}

QString DateTimeDisplayText(TDateTime value) {
    return DateDisplayText(value) + QLatin1Char(' ') + TimeDisplayText(value);
}

namespace {

// A date in one of the date formats; a two-digit year is taken in 1950..2049.
QDate ReadDate(const QString& text, const QString& format) {
    QDate date = QLocale().toDate(text, format);
    if (!date.isValid() && QLocale() != QLocale::c())
        date = QLocale::c().toDate(text, format);
    if (date.isValid() && !format.contains(QLatin1String("yyyy")) && format.contains(QLatin1String("yy")) &&
        date.year() < 1950)
        date = date.addYears(100);
    return date;
}

QTime ReadTime(const QString& text, const QString& format) {
    QTime time = QLocale().toTime(text, format);
    if (!time.isValid() && QLocale() != QLocale::c())
        time = QLocale::c().toTime(text, format);
    return time;
}

}  // namespace

TDateTextValue ReadDateTimeText(const QString& input) {
    QString text = input.simplified();
    if (text.isEmpty())
        return {};
    const QDateTime iso = QDateTime::fromString(QString(text).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
    if (iso.isValid()) {
        const bool hasTime = text.size() > 10;
        return {hasTime ? TDateTextKind::DateTime : TDateTextKind::Date, TDateTime::FromQDateTime(iso)};
    }
    const QStringList timeFormats = {ShortTimeFormat(), QStringLiteral("HH:mm"), QStringLiteral("HH:mm:ss")};
    for (const QString& format : timeFormats) {
        const QTime time = ReadTime(text, format);
        if (time.isValid())
            return {TDateTextKind::Time, TDateTime::FromQTime(time)};
    }
    // The day's name in front of the date ("Sat 19/12/2026", "Saturday 19/12/2026") says nothing more.
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() > 1 && !words.front().front().isDigit()) {
        for (int day = 1; day <= 7; ++day) {
            const QString& first = words.front();
            if (first.compare(QLocale().dayName(day, QLocale::ShortFormat), Qt::CaseInsensitive) == 0 ||
                first.compare(QLocale().dayName(day, QLocale::LongFormat), Qt::CaseInsensitive) == 0) {
                text = text.mid(first.size() + 1);
                break;
            }
        }
    }
    const QStringList dateFormats = {QLocale().dateFormat(QLocale::ShortFormat), QStringLiteral("dd MMM yyyy"),
                                     QStringLiteral("dd-MM-yyyy"), QStringLiteral("yyyy-MM-dd")};
    for (const QString& format : dateFormats) {
        const int dateWords = static_cast<int>(QString(format).simplified().count(QLatin1Char(' '))) + 1;
        const QStringList parts = text.split(QLatin1Char(' '));
        if (parts.size() < dateWords)
            continue;
        const QDate date = ReadDate(parts.mid(0, dateWords).join(QLatin1Char(' ')), format);
        if (!date.isValid())
            continue;
        const QString rest = parts.mid(dateWords).join(QLatin1Char(' '));
        if (rest.isEmpty())
            return {TDateTextKind::Date, TDateTime::FromQDate(date)};
        for (const QString& timeFormat : timeFormats) {
            const QTime time = ReadTime(rest, timeFormat);
            if (time.isValid())
                return {TDateTextKind::DateTime, TDateTime::FromQDateTime(QDateTime(date, time))};
        }
    }
    return {};
}

QString DayDateText(TDateTime value) {
    if (value.IsZero()) return {};
    const QDate date = value.ToQDate();
    return ShortDayName(date) + QLatin1Char(' ') + ShortDate(date);
}

QString LongDayDateText(TDateTime value) {
    if (value.IsZero()) return {};
    const QDate date = value.ToQDate();
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ') + ShortDate(date);
}

QString HourMinuteText(TDateTime value) { return value.ToQTime().toString(QStringLiteral("HH:mm")); }

QString ModelDateText(TDateTime value) {
    if (value.IsZero()) return {};
    return ShortDate(value.ToQDate());
}

QString CurrencyText(TMoney amount) {
    // Round exactly (halves to even) to the locale's currency decimals before it formats the value.
    const QLocale locale;
    const int decimals = CurrencyDecimals(locale);
    const double rounded = amount.ToString(decimals).toDouble();
    return locale.toCurrencyString(rounded, locale.currencySymbol(), decimals);
}

int CompareTimesMidnightLast(TDateTime a, TDateTime b) {
    const qint64 aMs = MidnightLastMilliseconds(a), bMs = MidnightLastMilliseconds(b);
    return aMs < bMs ? -1 : (aMs > bMs ? 1 : 0);
}

}  // namespace orvane

namespace orvane {

QString FormatDateRange(TDateTime first, TDateTime last) {
    const QDate firstDay = first.ToQDate();
    const QDate lastDay = last.ToQDate();
    const QLocale locale;
    const QString full = QStringLiteral("dd MMM yyyy");
    if (firstDay == lastDay)
        return locale.toString(firstDay, full);
    QString start;
    if (firstDay.year() != lastDay.year())
        start = locale.toString(firstDay, full);
    else if (firstDay.month() != lastDay.month())
        start = locale.toString(firstDay, QStringLiteral("dd MMM"));
    else
        start = locale.toString(firstDay, QStringLiteral("dd"));
    return start + QStringLiteral(" - ") + locale.toString(lastDay, full);
}

QString VersionBuildDateToStr(const TFixedFileVersion& version) {
    const int days = HiWord(version.FileVersionLS);
    const int seconds = LoWord(version.FileVersionLS) * 2;  // up to a day and a half
    const QDate date = QDate(2000, 1, 1).addDays(days + seconds / 86400);
    const QTime time = QTime(0, 0).addSecs(seconds % 86400);
    const QLocale locale;
    return locale.toString(date, QStringLiteral("dd-MMM-yyyy")) + QLatin1Char(' ') +
           locale.toString(time, QStringLiteral("HH:mm"));
}

}  // namespace orvane
