// Date, time and money texts in the style the user chose, and the time comparison that puts
// untimed matches last. Texts follow the default QLocale (the user's locale; tests pin it).
#pragma once

#include "base/date_time.h"
#include "base/money.h"

#include <QString>

namespace orvane {

// The user's date display choice: 0 day and date, 1 day only, 2 date only, 3 long date; any other
// value acts as 0. The application shell copies the program setting in after the Options dialog.
int DateDisplaySetting();
void SetDateDisplaySetting(int Value);

QString DateDisplayText(TDateTime Value);      // empty for 0; by the display setting
QString TimeDisplayText(TDateTime Value);      // empty at midnight; the locale's short time
QString DateTimeDisplayText(TDateTime Value);  // date text, a blank, time text
QString DayDateText(TDateTime Value);          // empty for 0; short day name and short date
QString LongDayDateText(TDateTime Value);      // empty for 0; full day name and short date
QString HourMinuteText(TDateTime Value);       // always "hh:nn" on the 24-hour clock
QString ModelDateText(TDateTime Value);        // empty for 0; the short date
QString CurrencyText(TMoney Amount);           // the locale's currency format and decimals

// -1, 0 or 1. A time of 00:00 counts as 23:59:59 of its day, so untimed matches sort after the
// timed ones of that day; values equal to the millisecond are equal.
int CompareTimesMidnightLast(TDateTime A, TDateTime B);
// The key that comparison orders by: milliseconds since the day-count epoch, 00:00 taken as 23:59:59.
// Sorts compute it once per record.
qint64 MidnightLastMilliseconds(TDateTime Value);

}  // namespace orvane
