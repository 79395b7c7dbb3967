// Reads .xls workbooks (Excel 97 and later) through FreeXL.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

#include <QStringList>

namespace orvane {

class TXlsReader : public TWorkbookReader {
public:
    // Throws ESpreadsheetError when FreeXL cannot open the file or it is larger than a workbook may be;
    // ReadSheet also past the limits' cells or texts, the sheets read counted together.
    explicit TXlsReader(const QString& fileName, const TWorkbookLimits& limits = {});
    ~TXlsReader() override;
    TXlsReader(const TXlsReader&) = delete;
    TXlsReader& operator=(const TXlsReader&) = delete;
    int SheetCount() const override { return static_cast<int>(FNames.size()); }
    QString SheetName(int index) const override { return FNames.value(index); }
    TSheet ReadSheet(int index) override;

private:
    const void* FHandle = nullptr;
    QStringList FNames;
    TWorkbookLimits FLimits;
    std::size_t FCellsHeld = 0;  // the sheets' boxes read
    qint64 FTextHeld = 0;        // their texts
};

}  // namespace orvane
