// Writes a table of typed cells as an .xlsx workbook of one sheet: any title lines in the first
// column, then the headers, bold with a thin bottom border, then the rows; dates as date cells; the
// columns sized to their contents. The workbook is written beside the target and put in its place
// durably when complete (platform/durable_file.h), so that a failed write leaves the old file.
#pragma once

#include "base/progress_update.h"
#include "platform/spreadsheet/sheet_reader.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orvane {

// A line above the headers, in the first column.
struct TSpreadsheetTitleLine {
    QString Text;
    bool Bold = false;
    double FontSize = 0;  // points; 0 for the sheet's own
};

struct TSpreadsheetTable {
    QString SheetName;
    std::vector<TSpreadsheetTitleLine> TitleLines;
    QStringList Headers;
    std::vector<TSheetRow> Rows;  // Text cells, Number cells, and Number cells with IsDate
    // The 0-based columns sized to their contents (-1: to the last), in characters at most.
    int FirstSizedColumn = 0;
    int LastSizedColumn = -1;
    int MaxColumnWidth = 80;
};

// False with a message when the file cannot be written. The progress is told after each row: the
// row's 0-based index of the number of rows.
bool WriteSpreadsheet(const TSpreadsheetTable& table, const QString& fileName, QString* error,
                      const TProgressUpdate& progress = {});

}  // namespace orvane
