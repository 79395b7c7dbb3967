// The program's side of the .xls reader program (xls_cells_format.h): its output decoded with every
// tag, length and cell position checked, since a reader that FreeXL led astray may write anything.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orvane {

// True when the bytes can begin a compound file (the container of every .xls FreeXL reads): its
// signature and a whole header. Other files are refused before a reader is started for them.
bool CouldBeCompoundFile(const QByteArray& head);
// Throws ESpreadsheetError with the message of a file that cannot be read.
[[noreturn]] void ThrowXlsUnreadable();

class TXlsCells {
public:
    // Throws ESpreadsheetError ("This file cannot be read.") unless the output is whole and well formed.
    explicit TXlsCells(QByteArray output);
    const QStringList& Names() const { return FNames; }
    // The NUL characters the reader program left out of the texts.
    qint64 NulCharacters() const { return FNulCharacters; }
    // The sheet of that index; its box and texts are counted into the held ones, and past the limits
    // the file is refused as the other readers refuse it.
    TSheet Sheet(int index, const TWorkbookLimits& limits, std::size_t& cellsHeld, qint64& textHeld) const;

private:
    struct TSheetPart {
        std::uint32_t Rows = 0;
        std::uint32_t Columns = 0;
        bool Kept = false;
        qsizetype Cells = 0; // where its first cell record starts
        qsizetype End = 0;   // where the record after its last cell starts
    };
    QByteArray FOutput;
    QStringList FNames;
    std::vector<TSheetPart> FSheets;
    qint64 FNulCharacters = 0;
};

} // namespace orvane
