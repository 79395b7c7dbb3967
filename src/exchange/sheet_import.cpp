/*
 * Turns a spreadsheet file into one chosen sheet with a list of its header names, and reads its
 * cells for the imports. OpenFile reads the workbook and picks the sheet, SetSheet stores it, and
 * ReadFieldNames collects the header cells. ColByName and SearchField turn names into column
 * numbers, which the cell readers take together with a row. Cell contents that cannot be converted
 * give 0 or an empty date rather than an error.
 */
#include "exchange/sheet_import.h"

#include "model/reference/date_display.h"

#include <QLocale>

#include <cmath>

namespace orvane {

bool TSheetImport::OpenFile(const QString& fileName, const TChooseSheet& chooseSheet, QString* message,
                            const TCsvOptions& csv, const TProgressUpdate& progress) {
    // message may be null, so each failure goes through here. Only ESpreadsheetError is turned
    // into a message below; other exceptions pass on to the caller.
    auto fail = [&](const QString& text) {
        if (message)
            *message = text;
        return false;
    };
    try {
        std::unique_ptr<TWorkbookReader> reader = OpenWorkbook(fileName, csv, progress);
        FReadNotes = reader->Notes();
        const int count = reader->SheetCount();
        if (count == 0)
            return fail(QStringLiteral("This file cannot be read."));
        if (count == 1) {
            SetSheet(reader->ReadSheet(0));
            return true;
        }
        std::vector<TSheet> sheets;
        int filled = 0;
        int firstFilled = -1;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            sheets.push_back(reader->ReadSheet(i));
            names << reader->SheetName(i);
            if (!sheets.back().IsEmpty()) {
                ++filled;
                if (firstFilled < 0)
                    firstFilled = i;
            }
        }
        // A single filled sheet is taken without asking: of three sheets with cells only in the
        // second, filled is 1 and chosen is 1. With none or several filled the user is asked;
        // without a chooser the answer is -1, as for Cancel.
        int chosen = filled == 1 ? firstFilled : (chooseSheet ? chooseSheet(names) : -1);
        if (chosen < 0 || chosen >= count) {
            FHasSheet = false;
            return fail(QString());
        }
        SetSheet(std::move(sheets[static_cast<std::size_t>(chosen)]));
        return true;
    } catch (const ESpreadsheetError& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}

void TSheetImport::SetSheet(TSheet sheet) {
    FSheet = std::move(sheet);
    FLastRow = FSheet.LastRow();
    FHasSheet = true;
    FHeaderRow = 0;
    // Reads FSheet at FHeaderRow, so both must be set before this call.
    ReadFieldNames();
}

void TSheetImport::ReadFieldNames() {
    FFieldNames.clear();
    const int last = FSheet.LastColumn();
    for (int c = 0; c <= last; ++c) {
        const QString name = FSheet.Cell(c, FHeaderRow).AsText().trimmed();
        // Blank headers are skipped, so the column is kept beside the name: Name, blank, City
        // gives the columns 0 and 2.
        if (!name.isEmpty())
            FFieldNames.push_back({name, c});
    }
}

int TSheetImport::ColByName(const QString& name) const {
    for (const TFieldName& f : FFieldNames)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
            return f.Column;
    return -1;
}

int TSheetImport::SearchField(const QString& name, const QString& alternative, bool firstTenCharacters) const {
    int column = ColByName(name);
    if (column < 0 && !alternative.isEmpty())
        column = ColByName(alternative);
    // Tried last, so a whole name wins: "Postal Code" has 11 characters and is then looked for as
    // "Postal Cod".
    if (column < 0 && firstTenCharacters && name.size() > 10)
        column = ColByName(name.left(10));
    return column;
}

QString TSheetImport::CellAsString(int column, int row) const {
    if (column < 0)
        return {};
    return FSheet.Cell(column, row).AsText();
}

TDateTime TSheetImport::CellAsDateTime(int column, int row) const {
    const TSheetCell& cell = FSheet.Cell(column, row);
    if (cell.IsNumber())
        return std::isfinite(cell.Number) ? TDateTime(cell.Number) : TDateTime();
    // A .csv holds only texts, and a date typed into a sheet as text is a date all the same.
    if (cell.Type == TCellType::Text) {
        const TDateTextValue date = ReadDateTimeText(cell.Text);
        if (date.Kind == TDateTextKind::Date || date.Kind == TDateTextKind::DateTime)
            return date.Value;
    }
    return TDateTime();
}

double TSheetImport::CellAsFloat(int column, int row) const {
    const TSheetCell& cell = FSheet.Cell(column, row);
    if (cell.IsNumber())
        return std::isfinite(cell.Number) ? cell.Number : 0;
    if (cell.Type != TCellType::Text)
        return 0;
    bool ok = false;
    const double value = QLocale().toDouble(cell.Text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0;
}

int TSheetImport::CellAsInteger(int column, int row) const {
    const TSheetCell& cell = FSheet.Cell(column, row);
    // The limit of 2e9 keeps the rounded number inside a 32-bit int. The number 2.5 rounds to 3,
    // while the text "2.5" fails toInt below and gives 0.
    if (cell.IsNumber())
        return std::isfinite(cell.Number) && std::fabs(cell.Number) < 2e9 ? static_cast<int>(std::lround(cell.Number)) : 0;
    if (cell.Type != TCellType::Text)
        return 0;
    bool ok = false;
    const int value = cell.Text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

}  // namespace orvane
