// Reads a .csv file as a workbook of one sheet named after the file: fields split at the chosen
// delimiter, quoted fields with doubled quotes and line breaks inside, in the chosen encoding. Every
// field is a text cell; empty fields are empty cells. Bytes that are no text of the chosen encoding
// refuse the file with a message that says so (a Latin-1 file read as UTF-8 would be garbled); NUL
// characters are left out of the texts, and a note says how many.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

namespace orvane {

class TCsvReader : public TWorkbookReader {
public:
    // Throws ESpreadsheetError when the file cannot be opened, is larger than a workbook may be, the
    // encoding is unknown or the file's bytes are no text in it.
    TCsvReader(const QString& fileName, const TCsvOptions& options, const TWorkbookLimits& limits = {});
    int SheetCount() const override { return 1; }
    QString SheetName(int) const override { return FSheet.Name; }
    TSheet ReadSheet(int index) override;
    QStringList Notes() const override;
    qsizetype NulCharacters() const { return FNulCharacters; }

private:
    TSheet FSheet;
    qsizetype FNulCharacters = 0;
};

// The text of a .csv file's bytes in the encoding (a name QStringDecoder knows), without a byte order
// mark and without NUL characters; nulCharacters gets how many were left out. Throws ESpreadsheetError
// for an unknown encoding or bytes that are no text in it.
QString DecodeCsv(const QByteArray& bytes, const QByteArray& encoding, qsizetype* nulCharacters);

// Splits CSV text into rows of fields. Throws ESpreadsheetError past the limits' cells or texts.
TSheet ParseCsv(const QString& text, QChar delimiter, const TWorkbookLimits& limits = {});

}  // namespace orvane
