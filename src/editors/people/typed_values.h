// Dates, times and amounts as the user types them into the dialogs: in the user's short date, time
// and number formats. A date is shown with a four-digit year; two-digit years are read too.
#pragma once

#include "base/date_time.h"
#include "base/money.h"

#include <QString>

#include <optional>

namespace orvane::editors {

// Empty for 0; else the date in the user's short format with a four-digit year.
QString ShortDateText(TDateTime value);
// The date of a text in the user's short date format (four- or two-digit year; a two-digit year is
// taken in this century) or as yyyy-MM-dd; nothing for a text that is no date.
std::optional<TDateTime> ReadShortDate(const QString& text);
// The time of day of a text "hh:nn" or in the user's short time format; nothing for a text that is no
// time.
std::optional<TDateTime> ReadTime(const QString& text);
// An amount with two decimals in the user's number format (no currency sign).
QString AmountText(TMoney amount);
// An amount typed in the user's number format (or with a '.' separator); nothing when it is no number.
std::optional<TMoney> ReadAmount(const QString& text);

}  // namespace orvane::editors
