// The sheet an import reads (TExcelImport): a workbook opened by its extension, the sheet chosen by the
// rules below, its first row as the field names, and cell readers that never fail.
#pragma once

#include "base/date_time.h"
#include "platform/spreadsheet/sheet_reader.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orvane {

struct TFieldName {
    QString Name;  // the trimmed header text
    int Column = -1;
};

class TSheetImport {
public:
    // Asks the user for one of the sheets; -1 for Cancel.
    using TChooseSheet = std::function<int(const QStringList& sheetNames)>;

    // Opens the file and chooses the sheet: the only sheet, else the only sheet with cells, else the
    // user's choice. False with the message to show ("This file cannot be read.", why a file is too
    // large or no text in the chosen encoding, or empty when the user cancelled the choice); the
    // previous sheet stays when it fails. The reading reports its progress to progress.
    bool OpenFile(const QString& fileName, const TChooseSheet& chooseSheet, QString* message,
                  const TCsvOptions& csv = {}, const TProgressUpdate& progress = {});
    // Uses a sheet read elsewhere (tests, benchmarks).
    void SetSheet(TSheet sheet);

    bool HasSheet() const { return FHasSheet; }
    // What the reader of the last file opened changed in its texts (NUL characters left out), for the user.
    const QStringList& ReadNotes() const { return FReadNotes; }
    const TSheet& Sheet() const { return FSheet; }
    int HeaderRow() const { return FHeaderRow; }
    // The first and last data rows (HeaderRow + 1 to the last used row).
    int FirstRow() const { return FHeaderRow + 1; }
    int LastRow() const { return FLastRow; }
    // One entry a non-empty header cell, in column order.
    const std::vector<TFieldName>& FieldNames() const { return FFieldNames; }

    // The column of the first field name equal to the name, case ignored; -1 for none.
    int ColByName(const QString& name) const;
    // The column for a mapping preselected by name: the name, else the alternative; with
    // firstTenCharacters a name no column carries whole also finds a column headed with its first ten
    // characters. -1 for none.
    int SearchField(const QString& name, const QString& alternative = QString(), bool firstTenCharacters = false) const;

    // Cell readers; column -1 (no mapping) and cells outside the sheet give the empty text or 0.
    QString CellAsString(int column, int row) const;
    // A number cell's day number; a text cell's date or date and time (ISO 8601 or a form the program
    // writes, model/reference/date_display.h); any other cell 0.
    TDateTime CellAsDateTime(int column, int row) const;
    // A number, or a text converted in the user's number format; 0 otherwise.
    double CellAsFloat(int column, int row) const;
    int CellAsInteger(int column, int row) const;
    const TSheetCell& Cell(int column, int row) const { return FSheet.Cell(column, row); }

private:
    void ReadFieldNames();
    TSheet FSheet;
    bool FHasSheet = false;
    QStringList FReadNotes;
    int FHeaderRow = 0;
    // The sheet's, found once: the imports ask for it every row, and finding it walks the sheet's empty
    // rows at its end.
    int FLastRow = -1;
    std::vector<TFieldName> FFieldNames;
};

}  // namespace orvane
