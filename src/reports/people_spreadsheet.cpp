#include "reports/people_spreadsheet.h"

#include "archive/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>

namespace orvane::reports {

QString ProposedSpreadsheetName(const QString& title, const QString& tournamentName) {
    // A separator in the tournament's name would make a folder of it.
    QString name = title + QLatin1Char(' ') + tournamentName;
    name.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    return CleanFileName(name) + QStringLiteral(".xlsx");
}

namespace {

QByteArray Utf8(const QString& text) { return text.toUtf8(); }

}  // namespace

bool WritePeopleSpreadsheet(const TSpreadsheetHeading& heading, const std::vector<QStringList>& table,
                            const QString& fileName, QString* error) {
    const QFileInfo target(fileName);
    // A name in the target's folder that the workbook is written to first.
    QString temporary;
    {
        QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.xlsx-XXXXXX"));
        if (!reserve.open()) {
            if (error)
                *error = QStringLiteral("Cannot write to the folder %1").arg(QDir::toNativeSeparators(target.absolutePath()));
            return false;
        }
        temporary = reserve.fileName() + QStringLiteral(".part");
    }
    lxw_workbook* workbook = workbook_new(Utf8(temporary).constData());
    if (!workbook) {
        if (error)
            *error = QStringLiteral("The spreadsheet could not be started.");
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, Utf8(heading.Title.left(31)).constData());
    lxw_format* name = workbook_add_format(workbook);
    format_set_bold(name);
    format_set_font_size(name, 12);
    lxw_format* title = workbook_add_format(workbook);
    format_set_bold(title);
    format_set_font_size(title, 16);
    lxw_format* header = workbook_add_format(workbook);
    format_set_bold(header);
    format_set_bottom(header, LXW_BORDER_THIN);
    worksheet_write_string(sheet, 0, 0, Utf8(heading.TournamentName).constData(), name);
    worksheet_write_string(sheet, 1, 0, Utf8(heading.Title).constData(), title);
    worksheet_write_string(sheet, 2, 0, Utf8(heading.ProgramLine).constData(), nullptr);
    std::vector<int> widths;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const QStringList& row = table[r];
        for (int c = 0; c < row.size(); ++c) {
            worksheet_write_string(sheet, static_cast<lxw_row_t>(r + 3), static_cast<lxw_col_t>(c),
                                   Utf8(row[c]).constData(), r == 0 ? header : nullptr);
            if (static_cast<int>(widths.size()) <= c)
                widths.resize(static_cast<std::size_t>(c) + 1, 0);
            widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], static_cast<int>(row[c].size()));
        }
    }
    // The columns from the second to the forty-first are sized to their contents; the first keeps
    // its width, since the heading lines stand in it.
    for (std::size_t c = 1; c < widths.size() && c <= 40; ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c] + 2.0, nullptr);
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        QFile::remove(temporary);
        if (error)
            *error = QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    std::error_code renamed;
    std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                            std::filesystem::path(fileName.toStdU16String()), renamed);
    if (renamed) {
        QFile::remove(temporary);
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}

}  // namespace orvane::reports
