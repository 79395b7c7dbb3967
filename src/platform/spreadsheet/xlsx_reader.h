// Reads .xlsx workbooks: the zip through our zlib reader, each part streamed through QXmlStreamReader (the
// workbook with its sheets and date system, the shared strings, the number formats that make a number
// a date, and one sheet at a time), so that a large sheet's XML is never held whole.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace orvane {

class TZipReader;

class TXlsxReader : public TWorkbookReader {
public:
    // Reads the workbook's sheet list, shared strings and styles; throws ESpreadsheetError when the
    // file is no readable workbook or one past the bounds of sheet_reader.h (the sheets read count
    // together). The shared strings and each sheet report their progress.
    explicit TXlsxReader(const QString& fileName, TProgressUpdate progress = {}, const TWorkbookLimits& limits = {});
    ~TXlsxReader() override;
    int SheetCount() const override { return static_cast<int>(FSheets.size()); }
    QString SheetName(int index) const override;
    TSheet ReadSheet(int index) override;

private:
    struct TSheetPart {
        QString Name;
        QString Path;  // inside the zip
    };
    void ReadWorkbook();
    void ReadSharedStrings();
    void ReadStyles();
    std::unique_ptr<TZipReader> FZip;
    TProgressUpdate FProgress;
    std::vector<TSheetPart> FSheets;
    QStringList FSharedStrings;
    std::vector<bool> FDateStyles;  // by cell format index
    // What the reader holds, over every sheet read, within the limits.
    TWorkbookLimits FLimits;
    qint64 FTextHeld = 0;
    std::size_t FCellsHeld = 0;
    bool FDate1904 = false;
};

// The 0-based column of a cell reference such as "AB12"; -1 when it has no letters.
int XlsxColumnOfReference(const QString& reference);
// The 0-based row of a cell reference such as "AB12"; -1 when it has no digits.
int XlsxRowOfReference(const QString& reference);
// Whether a number format shows a date or time: the built-in formats 14-22, 27-36, 45-47 and 50-58,
// and format codes with date or time letters outside quotes and brackets.
bool XlsxIsDateFormat(int numFmtId, const QString& formatCode);

}  // namespace orvane
