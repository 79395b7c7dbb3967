// One interface over the spreadsheet files the imports read: a workbook of named sheets, each read as
// rows of typed cells. Readers for .xlsx, .xls and .csv sit behind it; OpenWorkbook picks one by the
// file's extension.
#pragma once

#include "base/progress_update.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orvane {

// A file that cannot be opened or read as a workbook.
class ESpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TCellType { Empty, Number, NumberFormula, Text, Boolean, Error };

struct TSheetCell {
    TCellType Type = TCellType::Empty;
    double Number = 0;   // Number, NumberFormula and Boolean cells
    QString Text;        // Text cells; the text of an error or of a formula's text result
    bool IsDate = false;  // a number shown as a date or time: days since 30 December 1899
    QString Format;       // written only: a Number cell's number format ("0.000", "hh:mm"); empty for the default

    bool IsNumber() const { return Type == TCellType::Number || Type == TCellType::NumberFormula; }
    // The cell as the sheet shows it: a number without needless decimals, a date as yyyy-MM-dd (with
    // hh:mm:ss when it has a time).
    QString AsText() const;
};

using TSheetRow = std::vector<TSheetCell>;  // by 0-based column; may be shorter than the sheet

struct TSheet {
    QString Name;
    std::vector<TSheetRow> Rows;  // by 0-based row; rows without cells are empty

    // The last row and column holding a cell; -1 for none.
    int LastRow() const;
    int LastColumn() const;
    bool IsEmpty() const { return LastRow() < 0; }
    // The cell, or an empty one outside the sheet.
    const TSheetCell& Cell(int column, int row) const;
};

// What a workbook may unpack to and hold while it is read. An import of people needs a small part
// of this (a sheet of a hundred thousand people with twenty columns is 2 million cells); a crafted file
// can claim far more, and is refused before it takes the machine's memory.
struct TWorkbookLimits {
    qint64 PartBytes = 128LL << 20;  // a .csv or .xls file, or a part of an .xlsx unpacked
    qint64 Text = 32LL << 20;        // characters of the texts held (the shared strings included), 16 more a text
    std::size_t Cells = 4'000'000;   // cells of the sheets read, the empty ones before a cell included
    int ReaderMilliseconds = 60'000; // the .xls reader program's run, after which it is stopped
};

// Throws ESpreadsheetError with the message of a file past one of those bounds.
[[noreturn]] void ThrowPartTooLarge(const TWorkbookLimits& limits);
[[noreturn]] void ThrowTooManyCells(const TWorkbookLimits& limits);
// Counts a text the reader holds into held (its characters and 16 more); past the limit the file is
// refused.
void HoldWorkbookText(qint64& held, const QString& text, const TWorkbookLimits& limits);

// Reading a large part reports how far it got, 0 to 100, every few thousand elements, so that the
// caller can keep its window painted.

class TWorkbookReader {
public:
    virtual ~TWorkbookReader() = default;
    virtual int SheetCount() const = 0;
    virtual QString SheetName(int index) const = 0;
    // Throws ESpreadsheetError when the sheet cannot be read.
    virtual TSheet ReadSheet(int index) = 0;
    // What the reader changed in the file's texts to read them, for the user (NUL characters left out).
    virtual QStringList Notes() const { return {}; }
};

// The note of a file whose texts held NUL characters that the reader left out; none for 0.
QStringList NulCharacterNotes(qint64 count);

// How a .csv file is read: its delimiter and its encoding (a name QStringDecoder knows).
struct TCsvOptions {
    QChar Delimiter = QLatin1Char(',');
    QByteArray Encoding = "UTF-8";
};

// A reader for ".xlsx", ".xls" or ".csv" (extension compared without case). Throws ESpreadsheetError
// for another extension, a file that cannot be opened or one past the bounds above.
std::unique_ptr<TWorkbookReader> OpenWorkbook(const QString& fileName, const TCsvOptions& csv = {},
                                              const TProgressUpdate& progress = {}, const TWorkbookLimits& limits = {});
bool IsSpreadsheetExtension(const QString& fileName);

}  // namespace orvane
