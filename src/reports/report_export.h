// Plain exports of a laid-out report: its text runs read row by row (runs whose tops lie within
// half a millimetre form one row, left to right), written as text, comma-separated values or an HTML
// table. The page header passes only its title on: callers lay out the document for export with
// TReportExportOptions, the runs themselves carry no band kinds.
#pragma once

#include "reports/report_document.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::reports {

enum class TExportFormat { Text, Csv, Html };

// The rows of texts of every page, in page order.
std::vector<QStringList> ReportRows(const TReportDocument& doc);
// One format's file contents.
QString ExportReport(const TReportDocument& doc, TExportFormat format);
// Writes the export through a temporary file renamed over the target (UTF-8); false with a message.
bool WriteReportExport(const TReportDocument& doc, TExportFormat format, const QString& fileName, QString* error);

}  // namespace orvane::reports
