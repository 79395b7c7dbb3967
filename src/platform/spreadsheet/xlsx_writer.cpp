/*
 * Fills a one-sheet workbook from a table in memory through libxlsxwriter. Titles, headers and
 * rows go in from the top down, and each header or cell written also widens the record of its
 * column, from which the columns are sized at the end. The steps keep a fixed order: take a name
 * beside the target, fill the workbook, close it so that the file is written, then move that file
 * into place. Failing to create, close or move it gives false with the same message.
 */
#include "platform/spreadsheet/xlsx_writer.h"

#include "base/date_time.h"
#include "platform/durable_file.h"

#include <xlsxwriter.h>

#include <QFile>

#include <algorithm>
#include <map>
#include <optional>

namespace orvane {

namespace {

// The sheet names a workbook accepts: at most 31 characters, none of []:*?/\.
QString SafeSheetName(const QString& name) {
    // Forbidden characters go before the cut so that they use up none of the 31 places; the trim
    // comes last because the cut can leave a space at the end. "Round 1/2" becomes "Round 12".
    QString s = name;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        s.remove(c);
    s = s.left(31).trimmed();
    return s.isEmpty() ? QStringLiteral("Sheet1") : s;
}

}  // namespace

bool WriteSpreadsheet(const TSpreadsheetTable& table, const QString& fileName, QString* error,
                      const TProgressUpdate& progress) {
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString cannotWrite = QStringLiteral("The file %1 cannot be written.").arg(fileName);
    // libxlsxwriter writes the whole workbook on close: it goes to a name beside the target first.
    std::optional<TFileBeside> temp;
    try {
        temp.emplace(fileName, "xlsx");
    } catch (const EDurableWriteError&) {
        return fail(cannotWrite);
    }
    lxw_workbook* workbook = workbook_new(QFile::encodeName(temp->Name()).constData());
    if (!workbook)
        return fail(cannotWrite);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, SafeSheetName(table.SheetName).toUtf8().constData());
    lxw_format* header = workbook_add_format(workbook);
    format_set_bold(header);
    format_set_bottom(header, LXW_BORDER_THIN);
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "dd-mm-yyyy");
    std::map<QString, lxw_format*> numberFormats;
    auto numberFormat = [&](const QString& code) -> lxw_format* {
        if (code.isEmpty())
            return nullptr;
        // A reference to the map's own entry: a code met for the first time gets its format stored
        // here, and later cells with that code share it.
        lxw_format*& format = numberFormats[code];
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_num_format(format, code.toUtf8().constData());
        }
        return format;
    };

    // Counts the title rows and so ends as the header row's index: two title lines take rows 0 and
    // 1, the headers row 2, the first table row 3.
    lxw_row_t first = 0;
    for (const TSpreadsheetTitleLine& line : table.TitleLines) {
        lxw_format* format = nullptr;
        if (line.Bold || line.FontSize > 0) {
            format = workbook_add_format(workbook);
            if (line.Bold)
                format_set_bold(format);
            if (line.FontSize > 0)
                format_set_font_size(format, line.FontSize);
        }
        worksheet_write_string(sheet, first++, 0, line.Text.toUtf8().constData(), format);
    }

    std::vector<int> widths(static_cast<std::size_t>(table.Headers.size()), 0);
    auto widen = [&](int column, int chars) {
        // A row may have more cells than there are headers.
        if (column >= static_cast<int>(widths.size()))
            widths.resize(static_cast<std::size_t>(column) + 1, 0);
        widths[static_cast<std::size_t>(column)] = std::max(widths[static_cast<std::size_t>(column)], chars);
    };
    for (int c = 0; c < table.Headers.size(); ++c) {
        worksheet_write_string(sheet, first, static_cast<lxw_col_t>(c), table.Headers[c].toUtf8().constData(), header);
        widen(c, static_cast<int>(table.Headers[c].size()));
    }
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(first + r + 1);
        const TSheetRow& cells = table.Rows[r];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const TSheetCell& cell = cells[c];
            const auto col = static_cast<lxw_col_t>(c);
            // Must come before the plain date case: the number is written as it is, so 0 is kept,
            // and 0.5 shows as 12:00. The format's length stands in for the width of the shown
            // text.
            if (cell.IsNumber() && cell.IsDate && !cell.Format.isEmpty()) {
                // Days since 30 December 1899 are the sheet's own date numbers (a time of day alone
                // is its fraction).
                worksheet_write_number(sheet, row, col, cell.Number, numberFormat(cell.Format));
                widen(static_cast<int>(c), static_cast<int>(cell.Format.size()));
            } else if (cell.IsNumber() && cell.IsDate) {
                // Without a format of its own, a date of 0 counts as no date and its cell stays
                // blank.
                if (cell.Number == 0)
                    continue;
                const QDateTime dt = TDateTime(cell.Number).ToQDateTime();
                lxw_datetime value{dt.date().year(), dt.date().month(), dt.date().day(),
                                   dt.time().hour(), dt.time().minute(), static_cast<double>(dt.time().second())};
                worksheet_write_datetime(sheet, row, col, &value, date);
                widen(static_cast<int>(c), 10);
            } else if (cell.IsNumber()) {
                worksheet_write_number(sheet, row, col, cell.Number, numberFormat(cell.Format));
                widen(static_cast<int>(c), static_cast<int>(cell.AsText().size()));
            } else if (cell.Type == TCellType::Text && !cell.Text.isEmpty()) {
                worksheet_write_string(sheet, row, col, cell.Text.toUtf8().constData(), nullptr);
                widen(static_cast<int>(c), static_cast<int>(cell.Text.size()));
            }
        }
        ReportProgress(progress, static_cast<int>(r), static_cast<int>(table.Rows.size()));
    }
    // One past the last column to size: 2 gives 3, and -1 takes in every recorded column. The cap
    // applies before the margin of 2, so 120 characters under a cap of 80 give a width of 82.
    const std::size_t last = table.LastSizedColumn < 0 ? widths.size() : static_cast<std::size_t>(table.LastSizedColumn) + 1;
    for (std::size_t c = static_cast<std::size_t>(table.FirstSizedColumn); c < std::min(widths.size(), last); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::min(widths[c], table.MaxColumnWidth) + 2.0, nullptr);
    // Closing also frees the workbook with its sheet and formats, even when it fails, so none of
    // them may be used after this.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return fail(cannotWrite);
    try {
        temp->PutInPlace();
    } catch (const EDurableWriteError&) {
        return fail(cannotWrite);
    }
    return true;
}

}  // namespace orvane
