// The cell a report's text becomes in a workbook: a whole or decimal number, a date, a date and time,
// or a time of day as what it is (so that the sheet sums and sorts them), in a number format that
// shows it as the report did; anything else as text. Texts whose digits matter as written (a leading
// zero, more digits than a number keeps) stay text.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

#include <QString>

namespace orvane::reports {

TSheetCell ReportTextCell(const QString& text);

}  // namespace orvane::reports
