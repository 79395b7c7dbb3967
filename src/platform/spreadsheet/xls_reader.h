// Reads .xls workbooks (Excel 97 and later) through FreeXL, in a process of its own: the reader
// program (orvane-xls, beside the program) opens the file and writes its cells, which are decoded here
// with every length checked. A crafted file that makes FreeXL crash, hang or write nonsense is refused
// as any unreadable file is, and the program goes on.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"
#include "platform/spreadsheet/xls_cells.h"

#include <QStringList>

#include <memory>

namespace orvane {

class TXlsReader : public TWorkbookReader {
public:
    // Throws ESpreadsheetError when the file cannot be read or it is larger than a workbook may be;
    // ReadSheet also past the limits' cells or texts, the sheets read counted together. While the reader
    // program runs, progress is called every tenth of a second (at 0) so that the caller's window stays
    // painted.
    explicit TXlsReader(const QString& fileName, const TWorkbookLimits& limits = {},
                        const TProgressUpdate& progress = {});
    ~TXlsReader() override;
    TXlsReader(const TXlsReader&) = delete;
    TXlsReader& operator=(const TXlsReader&) = delete;
    int SheetCount() const override { return static_cast<int>(FCells->Names().size()); }
    QString SheetName(int index) const override { return FCells->Names().value(index); }
    TSheet ReadSheet(int index) override;
    QStringList Notes() const override { return NulCharacterNotes(FCells->NulCharacters()); }

private:
    std::unique_ptr<TXlsCells> FCells;
    TWorkbookLimits FLimits;
    std::size_t FCellsHeld = 0; // the sheets' boxes read
    qint64 FTextHeld = 0;       // their texts
};

// The reader program: the one ORVANE_XLS_READER names, else the one beside the program, else the one
// of the build tree (for the tests and the fuzz targets); empty when there is none.
QString XlsReaderProgram();
// The reader program's output for the file (xls_cells_format.h), not yet decoded. Throws
// ESpreadsheetError when the program cannot start, fails or crashes, runs past the limits' time or
// writes more than a workbook within the limits can.
QByteArray RunXlsReader(const QString& fileName, const TWorkbookLimits& limits,
                        const TProgressUpdate& progress = {});

} // namespace orvane
