// Writes a table of typed cells as an .xlsx workbook of one sheet: row 1 the headers, bold with a thin
// bottom border; dates as date cells; the columns sized to their contents. The workbook is written
// beside the target and renamed over it when complete, so that a failed write leaves the old file.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orvane {

struct TSpreadsheetTable {
    QString SheetName;
    QStringList Headers;
    std::vector<TSheetRow> Rows;  // Text cells, Number cells, and Number cells with IsDate
};

// Called after each row with its 0-based index.
using TRowWritten = std::function<void(int row)>;

// False with a message when the file cannot be written.
bool WriteSpreadsheet(const TSpreadsheetTable& table, const QString& fileName, QString* error,
                      const TRowWritten& onRow = {});

}  // namespace orvane
