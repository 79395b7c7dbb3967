#include "reports/report_export.h"

#include "platform/durable_file.h"
#include "platform/spreadsheet/xlsx_writer.h"
#include "reports/report_cells.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include <algorithm>

namespace orvane::reports {

std::vector<QStringList> ReportRows(const TReportDocument& doc) {
    std::vector<QStringList> rows;
    QStringList titles;
    bool columnHeaderDone = false;
    for (const TReportPage& page : doc.Pages) {
        std::vector<const TReportItem*> runs;
        bool columnHeaderHere = false;
        for (const TReportItem& item : page.Items) {
            // An empty cell of a row goes out as an empty cell; other empty runs draw nothing.
            if (item.Kind != TReportItemKind::Text || (!item.Cell && item.Text.trimmed().isEmpty()))
                continue;
            switch (item.Role) {
            case TReportItemRole::PageFurniture:
                continue;
            case TReportItemRole::Title:
                // Each title once: a report of several blocks (a team a block) keeps one title each.
                if (titles.contains(item.Text))
                    continue;
                titles << item.Text;
                break;
            case TReportItemRole::ColumnHeader:
                if (columnHeaderDone)
                    continue;
                columnHeaderHere = true;
                break;
            case TReportItemRole::Data:
                break;
            }
            runs.push_back(&item);
        }
        columnHeaderDone = columnHeaderDone || columnHeaderHere;
        std::stable_sort(runs.begin(), runs.end(), [](const TReportItem* a, const TReportItem* b) {
            if (std::abs(a->Rect.top() - b->Rect.top()) > 5)
                return a->Rect.top() < b->Rect.top();
            return a->Rect.left() < b->Rect.left();
        });
        double rowTop = -1e9;
        bool rowOpen = false, rowHasText = false;
        auto endRow = [&] {
            // A row of empty cells only (a line of a table left blank) is no row of the export.
            if (rowOpen && !rowHasText)
                rows.pop_back();
        };
        for (const TReportItem* run : runs) {
            if (!rowOpen || std::abs(run->Rect.top() - rowTop) > 5) {
                endRow();
                rows.emplace_back();
                rowTop = run->Rect.top();
                rowOpen = true;
                rowHasText = false;
            }
            const QString text = run->Text.trimmed();
            rowHasText = rowHasText || !text.isEmpty();
            rows.back() << text;
        }
        endRow();
    }
    return rows;
}

namespace {

QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The rows as one table, each as wide as the widest: a receiver that reads the file as a table
// (RFC 4180 asks the same number of fields in every record) finds each value under its heading.
std::vector<QStringList> TableRows(const TReportDocument& doc) {
    std::vector<QStringList> rows = ReportRows(doc);
    qsizetype width = 0;
    for (const QStringList& row : rows)
        width = std::max(width, row.size());
    for (QStringList& row : rows)
        while (row.size() < width)
            row << QString();
    return rows;
}

}  // namespace

QString ExportReport(const TReportDocument& doc, TExportFormat format) {
    const std::vector<QStringList> rows = format == TExportFormat::Text ? ReportRows(doc) : TableRows(doc);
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
                // A text of several lines keeps them (a browser joins lines of a cell otherwise).
                out += QLatin1String("<td>") + f.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")) +
                       QLatin1String("</td>");
            out += QLatin1String("</tr>\n");
        }
        out += QLatin1String("</table></body></html>\n");
        break;
    case TExportFormat::Excel:
    case TExportFormat::Word:
        break;
    }
    return out;
}

namespace {

// The report's own title: the first title run, else the document's title.
QString ExportTitle(const TReportDocument& doc) {
    for (const TReportPage& page : doc.Pages)
        for (const TReportItem& item : page.Items)
            if (item.Kind == TReportItemKind::Text && item.Role == TReportItemRole::Title && !item.Text.trimmed().isEmpty())
                return item.Text.trimmed();
    return doc.Title;
}

bool WriteWorkbook(const TReportDocument& doc, const QString& fileName, QString* error) {
    std::vector<QStringList> rows = ReportRows(doc);
    TSpreadsheetTable table;
    table.SheetName = ExportTitle(doc);
    if (!rows.empty()) {
        table.Headers = rows.front();
        rows.erase(rows.begin());
    }
    for (const QStringList& row : rows) {
        TSheetRow cells;
        for (const QString& text : row)
            cells.push_back(ReportTextCell(text));
        table.Rows.push_back(std::move(cells));
    }
    return WriteSpreadsheet(table, fileName, error);
}

bool WriteTextDocument(const TReportDocument& doc, const QString& fileName, QString* error) {
    std::vector<QStringList> rows = ReportRows(doc);
    const QString title = ExportTitle(doc);
    // The title run is the heading; it is not repeated in the table.
    if (!rows.empty() && rows.front().size() == 1 && rows.front().front() == title)
        rows.erase(rows.begin());
    QTextDocument text;
    QTextCursor cursor(&text);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(14);
    cursor.insertText(title, heading);
    std::size_t columns = 1;
    for (const QStringList& row : rows)
        columns = std::max<std::size_t>(columns, static_cast<std::size_t>(row.size()));
    if (!rows.empty()) {
        cursor.insertBlock();
        QTextTableFormat format;
        format.setBorder(0.5);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
        // A text of several lines (a match note) stays one paragraph of its cell, its lines joined by
        // line breaks: a new paragraph for each line would be split off the cell by the writer.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                QString text = rows[r][c];
                text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                table->cellAt(static_cast<int>(r), c).firstCursorPosition().insertText(text);
            }
    }
    // The writer closes its device when done, before the file could be synced: it writes to memory first.
    QBuffer odt;
    odt.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&odt, QByteArrayLiteral("odf"));
    if (!writer.write(&text)) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written.").arg(fileName);
        return false;
    }
    return WriteFileDurably(fileName, [&](QIODevice& file) { return file.write(odt.data()) == odt.data().size(); }, error);
}

}  // namespace

bool WriteReportExport(const TReportDocument& doc, TExportFormat format, const QString& fileName, QString* error) {
    if (format == TExportFormat::Excel)
        return WriteWorkbook(doc, fileName, error);
    if (format == TExportFormat::Word)
        return WriteTextDocument(doc, fileName, error);
    const QByteArray bytes = ExportReport(doc, format).toUtf8();
    return WriteFileDurably(fileName, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, error);
}

}  // namespace orvane::reports
