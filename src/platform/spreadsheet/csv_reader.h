// Reads a .csv file as a workbook of one sheet named after the file: fields split at the chosen
// delimiter, quoted fields with doubled quotes and line breaks inside, in the chosen encoding. Every
// field is a text cell; empty fields are empty cells.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

namespace orvane {

class TCsvReader : public TWorkbookReader {
public:
    // Throws ESpreadsheetError when the file cannot be opened or the encoding is unknown.
    TCsvReader(const QString& fileName, const TCsvOptions& options);
    int SheetCount() const override { return 1; }
    QString SheetName(int) const override { return FSheet.Name; }
    TSheet ReadSheet(int index) override;

private:
    TSheet FSheet;
};

// Splits CSV text into rows of fields.
TSheet ParseCsv(const QString& text, QChar delimiter);

}  // namespace orvane
