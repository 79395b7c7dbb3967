#include "reports/people_spreadsheet.h"

#include "archive/file_names.h"
#include "platform/spreadsheet/xlsx_writer.h"
#include "reports/report_cells.h"

namespace orvane::reports {

QString ProposedSpreadsheetName(const QString& title, const QString& tournamentName) {
    // A separator in the tournament's name would make a folder of it.
    QString name = title + QLatin1Char(' ') + tournamentName;
    name.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    return CleanFileName(name) + QStringLiteral(".xlsx");
}

bool WritePeopleSpreadsheet(const TSpreadsheetHeading& heading, const std::vector<QStringList>& table,
                            const QString& fileName, QString* error) {
    TSpreadsheetTable sheet;
    sheet.SheetName = heading.Title.left(31);
    sheet.TitleLines = {{heading.TournamentName, true, 12}, {heading.Title, true, 16}, {heading.ProgramLine}};
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (r == 0) {
            sheet.Headers = table[0];
            continue;
        }
        TSheetRow& row = sheet.Rows.emplace_back();
        for (const QString& text : table[r])
            row.push_back(ReportTextCell(text));
    }
    // The columns from the second to the forty-first are sized to their contents; the first keeps
    // its width, since the heading lines stand in it.
    sheet.FirstSizedColumn = 1;
    sheet.LastSizedColumn = 40;
    sheet.MaxColumnWidth = 253;
    return WriteSpreadsheet(sheet, fileName, error);
}

}  // namespace orvane::reports
