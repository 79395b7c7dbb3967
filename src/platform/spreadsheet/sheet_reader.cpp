/*
 * Turns typed cells into text, measures the used part of a sheet, and picks the reader for a
 * workbook file. OpenWorkbook chooses by file extension and passes the limits on; ParseCsv, for
 * one, reports breaches through the Throw functions and HoldWorkbookText here, which gives them a
 * common wording. Cell coordinates start at 0, and rows may differ in length, so LastRow,
 * LastColumn and Cell work from each row's own size.
 */
#include "platform/spreadsheet/sheet_reader.h"

#include "base/date_time.h"
#include "platform/spreadsheet/csv_reader.h"
#include "platform/spreadsheet/xls_reader.h"
#include "platform/spreadsheet/xlsx_reader.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace orvane {

QString TSheetCell::AsText() const {
    switch (Type) {
    case TCellType::Empty:
        return {};
    case TCellType::Text:
    case TCellType::Error:
        return Text;
    case TCellType::Boolean:
        return Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TCellType::Number:
    case TCellType::NumberFormula:
        break;
    }
    // A formula can carry a text result, which wins over Number; without one it is formatted like
    // a plain number.
    if (Type == TCellType::NumberFormula && !Text.isEmpty())
        return Text;
    if (IsDate) {
        const TDateTime value(Number);
        const QDateTime dt = value.ToQDateTime();
        // This test comes before the one on size, so a value without a time part is written as a
        // date alone. Below 1 in size there are no whole days, and only the time is written;
        // anything else gets both.
        if (value.TimePart() == 0)
            return dt.date().toString(Qt::ISODate);
        if (std::fabs(Number) < 1)
            return dt.time().toString(QStringLiteral("hh:mm:ss"));
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    // Whole numbers are written without decimals or exponent: 42.0 gives "42". The bound keeps the
    // cast well inside the range of qint64.
    if (std::isfinite(Number) && Number == std::trunc(Number) && std::fabs(Number) < 1e15)
        return QString::number(static_cast<qint64>(Number));
    // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 is written as 0.3,
    // not 0.30000000000000004.
    return QString::number(Number, 'g', 15);
}

int TSheet::LastRow() const {
    for (int r = static_cast<int>(Rows.size()) - 1; r >= 0; --r)
        for (const TSheetCell& c : Rows[static_cast<std::size_t>(r)])
            if (c.Type != TCellType::Empty)
                return r;
    // With no filled cell the result is -1, so a loop from 0 up to the last row runs zero times.
    return -1;
}

int TSheet::LastColumn() const {
    int last = -1;
    // Each row is searched from its right end, and only beyond the best column so far. If one row
    // ends at column 2 and the next at 5, the result is 5; later rows of up to six cells are then
    // skipped.
    for (const TSheetRow& row : Rows)
        for (int c = static_cast<int>(row.size()) - 1; c > last; --c)
            if (row[static_cast<std::size_t>(c)].Type != TCellType::Empty) {
                last = c;
                break;
            }
    return last;
}

const TSheetCell& TSheet::Cell(int column, int row) const {
    // Positions outside the sheet share this one static cell, so the returned reference stays
    // valid. A reference to a real cell lasts only as long as the sheet's rows are unchanged.
    static const TSheetCell empty;
    if (row < 0 || column < 0 || row >= static_cast<int>(Rows.size()))
        return empty;
    const TSheetRow& cells = Rows[static_cast<std::size_t>(row)];
    return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : empty;
}

namespace {

[[noreturn]] void ThrowTooLarge(const QString& what) {
    throw ESpreadsheetError(
        QStringLiteral("This file is too large to be imported: %1. Save the people to import in a smaller file.")
            .arg(what)
            .toStdString());
}

}  // namespace

void ThrowPartTooLarge(const TWorkbookLimits& limits) {
    ThrowTooLarge(QStringLiteral("it holds or unpacks to more than %1")
                      .arg(QLocale().formattedDataSize(limits.PartBytes, 0, QLocale::DataSizeTraditionalFormat)));
}

void ThrowTooManyCells(const TWorkbookLimits& limits) {
    ThrowTooLarge(QStringLiteral("its sheets hold more than %1 cells").arg(QLocale().toString(qulonglong(limits.Cells))));
}

void HoldWorkbookText(qint64& held, const QString& text, const TWorkbookLimits& limits) {
    // The caller keeps held across calls, starting from 0. Each text costs its length plus a fixed
    // 16, so five characters add 21, and a great many short texts reach the limit too.
    held += text.size() + 16;
    if (held > limits.Text)
        ThrowTooLarge(QStringLiteral("its texts take more than %1 characters").arg(QLocale().toString(limits.Text)));
}

bool IsSpreadsheetExtension(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    return ext == QLatin1String("xlsx") || ext == QLatin1String("xls") || ext == QLatin1String("csv");
}

std::unique_ptr<TWorkbookReader> OpenWorkbook(const QString& fileName, const TCsvOptions& csv,
                                              const TProgressUpdate& progress, const TWorkbookLimits& limits) {
    // The contents are not looked at here. Lower-casing makes "LIST.CSV" match, and only the part
    // after the last dot counts.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("xlsx"))
        return std::make_unique<TXlsxReader>(fileName, progress, limits);
    if (ext == QLatin1String("xls"))
        return std::make_unique<TXlsReader>(fileName, limits, progress);
    if (ext == QLatin1String("csv"))
        return std::make_unique<TCsvReader>(fileName, csv, limits);
    throw ESpreadsheetError("This file has an unknown file extension and can not be read.");
}

QStringList NulCharacterNotes(qint64 count) {
    // Returning an empty list lets readers pass their count on without testing it for zero.
    if (count <= 0)
        return {};
    return {count == 1 ? QStringLiteral("The file holds a NUL character; it is left out of the imported texts.")
                       : QStringLiteral("The file holds %1 NUL characters; they are left out of the imported texts.")
                             .arg(count)};
}

}  // namespace orvane
