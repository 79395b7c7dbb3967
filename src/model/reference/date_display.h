// Date, time and money texts in the style the user chose, and the time comparison that puts
// untimed matches last. Texts follow the default QLocale (the user's locale; tests pin it).
#pragma once

#include "base/date_time.h"
#include "base/money.h"

#include <QString>

#include <cstdint>

namespace orvane {

// The user's date display choice: 0 day and date, 1 day only, 2 date only, 3 long date; any other
// value acts as 0. The application shell copies the program setting in after the Options dialog.
int DateDisplaySetting();
void SetDateDisplaySetting(int value);

QString DateDisplayText(TDateTime value);      // empty for 0; by the display setting
QString TimeDisplayText(TDateTime value);      // empty at midnight; the locale's short time
QString DateTimeDisplayText(TDateTime value);  // date text, a blank, time text
QString DayDateText(TDateTime value);          // empty for 0; short day name and short date
QString LongDayDateText(TDateTime value);      // empty for 0; full day name and short date
QString HourMinuteText(TDateTime value);       // always "hh:nn" on the 24-hour clock
QString ModelDateText(TDateTime value);        // empty for 0; the short date
QString CurrencyText(TMoney amount);           // the locale's currency format and decimals

// What a date or time text read back holds.
enum class TDateTextKind { None, Date, DateTime, Time };
struct TDateTextValue {
    TDateTextKind Kind = TDateTextKind::None;
    TDateTime Value;
};
// A date, date and time, or time of day written as text: ISO 8601 (2026-05-01, 2026-05-01T10:30,
// 2026-05-01 10:30:15), the forms the texts above give (with or without the day's name, the short or
// the long date, the locale's short time or hh:nn), and the date cells of the program's workbooks
// as a spreadsheet writes them out ("01-05-2026"). Kind None for any other text.
TDateTextValue ReadDateTimeText(const QString& text);

// The text of a date range for report headers and the start page: "dd MMM yyyy" for one day; else the
// last date in full after the first date cut to what differs ("dd", "dd MMM" or "dd MMM yyyy"), joined
// by " - ".
QString FormatDateRange(TDateTime first, TDateTime last);

// The version numbers of a program file as its fixed version information holds them: the first and
// second in FileVersionMS, the third and fourth in FileVersionLS, each pair with the first number in
// the high 16 bits.
struct TFixedFileVersion {
    std::uint32_t FileVersionMS = 0;
    std::uint32_t FileVersionLS = 0;
};
// The build time the third number (days after 1 January 2000) and the fourth (two-second units after
// midnight) encode, as "dd-MMM-yyyy hh:nn".
QString VersionBuildDateToStr(const TFixedFileVersion& version);

// -1, 0 or 1. A time of 00:00 counts as 23:59:59 of its day, so untimed matches sort after the
// timed ones of that day; values equal to the millisecond are equal.
int CompareTimesMidnightLast(TDateTime a, TDateTime b);
// The key that comparison orders by: milliseconds since the day-count epoch, 00:00 taken as 23:59:59.
// Sorts compute it once per record.
qint64 MidnightLastMilliseconds(TDateTime value);

}  // namespace orvane
