// The fuzz targets of the spreadsheet readers: the input written as a file of the given extension,
// opened as the imports open it and every sheet read with every cell as the sheet shows it. A
// damaged or crafted file is refused with a message, within the bounds a workbook may unpack to and
// hold; the progress stays between 0 and 100.
#pragma once

#include "platform/spreadsheet/sheet_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Every cell of the sheet as the sheet shows it.
inline void ShowEveryCell(const orvane::TSheet& sheet) {
    // (each walks the sheet: asked once, as the imports ask)
    const int lastRow = sheet.LastRow();
    const int lastColumn = std::min(sheet.LastColumn(), 63);
    for (int r = 0; r <= lastRow; ++r)
        for (int c = 0; c <= lastColumn; ++c)
            sheet.Cell(c, r).AsText();
}

// Every refusal says why.
inline void CheckRefusal(const orvane::ESpreadsheetError& e) {
    if (!*e.what())
        std::abort();
}

inline int ReadWorkbookInput(const uint8_t* data, size_t size, const char* extension, const orvane::TCsvOptions& csv = {}) {
    static QTemporaryDir root;
    const QString name = root.filePath(QStringLiteral("fuzz.") + QLatin1String(extension));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
            std::abort();
    }
    try {
        std::unique_ptr<orvane::TWorkbookReader> reader = orvane::OpenWorkbook(name, csv, [](int percent, int max) {
            if (max != 100 || percent < 0 || percent > 100)
                std::abort();
        });
        reader->Notes();
        for (int i = 0; i < reader->SheetCount() && i < 16; ++i) {
            reader->SheetName(i);
            ShowEveryCell(reader->ReadSheet(i));
        }
    } catch (const orvane::ESpreadsheetError& e) {
        CheckRefusal(e);
    }
    return 0;
}
