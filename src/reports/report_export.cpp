#include "reports/report_export.h"

#include <QSaveFile>

#include <algorithm>

namespace orvane::reports {

std::vector<QStringList> ReportRows(const TReportDocument& doc) {
    std::vector<QStringList> rows;
    for (const TReportPage& page : doc.Pages) {
        std::vector<const TReportItem*> runs;
        for (const TReportItem& item : page.Items)
            if (item.Kind == TReportItemKind::Text && !item.Text.trimmed().isEmpty())
                runs.push_back(&item);
        std::stable_sort(runs.begin(), runs.end(), [](const TReportItem* a, const TReportItem* b) {
            if (std::abs(a->Rect.top() - b->Rect.top()) > 5)
                return a->Rect.top() < b->Rect.top();
            return a->Rect.left() < b->Rect.left();
        });
        double rowTop = -1e9;
        for (const TReportItem* run : runs) {
            if (rows.empty() || std::abs(run->Rect.top() - rowTop) > 5) {
                rows.emplace_back();
                rowTop = run->Rect.top();
            }
            rows.back() << run->Text.trimmed();
        }
    }
    return rows;
}

namespace {

QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString ExportReport(const TReportDocument& doc, TExportFormat format) {
    const std::vector<QStringList> rows = ReportRows(doc);
    QString out;
    switch (format) {
    case TExportFormat::Text:
        for (const QStringList& row : rows)
            out += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
        break;
    case TExportFormat::Csv:
        for (const QStringList& row : rows) {
            QStringList fields;
            for (const QString& f : row)
                fields << CsvField(f);
            out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
        break;
    case TExportFormat::Html:
        out += QLatin1String("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + doc.Title.toHtmlEscaped() +
               QLatin1String("</title></head><body><table>\n");
        for (const QStringList& row : rows) {
            out += QLatin1String("<tr>");
            for (const QString& f : row)
                out += QLatin1String("<td>") + f.toHtmlEscaped() + QLatin1String("</td>");
            out += QLatin1String("</tr>\n");
        }
        out += QLatin1String("</table></body></html>\n");
        break;
    }
    return out;
}

bool WriteReportExport(const TReportDocument& doc, TExportFormat format, const QString& fileName, QString* error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(ExportReport(doc, format).toUtf8());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace orvane::reports
