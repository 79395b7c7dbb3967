#include "platform/spreadsheet/csv_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace orvane {

TSheet ParseCsv(const QString& text, QChar delimiter) {
    TSheet sheet;
    TSheetRow row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    auto endField = [&] {
        TSheetCell cell;
        if (!field.isEmpty()) {
            cell.Type = TCellType::Text;
            cell.Text = field;
        }
        row.push_back(std::move(cell));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        // A line without any text is a row without cells.
        bool any = false;
        for (const TSheetCell& c : row)
            any = any || c.Type != TCellType::Empty;
        if (!any)
            row.clear();
        sheet.Rows.push_back(std::move(row));
        row.clear();
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !field.isEmpty() || !row.empty())
        endRow();
    while (!sheet.Rows.empty() && sheet.Rows.back().empty())
        sheet.Rows.pop_back();
    return sheet;
}

TCsvReader::TCsvReader(const QString& fileName, const TCsvOptions& options) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ESpreadsheetError("This file cannot be read.");
    QStringDecoder decoder(options.Encoding.constData());
    if (!decoder.isValid())
        throw ESpreadsheetError("This file cannot be read.");
    const QString text = decoder.decode(file.readAll());
    FSheet = ParseCsv(text, options.Delimiter);
    FSheet.Name = QFileInfo(fileName).completeBaseName();
}

TSheet TCsvReader::ReadSheet(int index) {
    if (index != 0)
        throw ESpreadsheetError("This file cannot be read.");
    return FSheet;
}

}  // namespace orvane
