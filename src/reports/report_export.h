// Plain exports of a laid-out report: its text runs read row by row (runs whose tops lie within
// half a millimetre form one row, left to right), written as text, comma-separated values or an HTML
// table. Only the report's title (once) and its rows go out: the runs' roles leave out the page
// header's fields, the footer's page number and club line, and the column header after its first page.
#pragma once

#include "reports/report_document.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::reports {

// Excel is an .xlsx workbook (the title row first, then the rows); Word an OpenDocument text (.odt),
// which desktop word processors open: the title as a heading over a table of the rows.
enum class TExportFormat { Text, Csv, Html, Excel, Word };

// The rows of texts of every page, in page order.
std::vector<QStringList> ReportRows(const TReportDocument& doc);
// One text format's file contents (Text, Csv or Html; empty for the others).
QString ExportReport(const TReportDocument& doc, TExportFormat format);
// Writes the export through a temporary file renamed over the target (text formats as UTF-8);
// false with a message.
bool WriteReportExport(const TReportDocument& doc, TExportFormat format, const QString& fileName, QString* error);

}  // namespace orvane::reports
