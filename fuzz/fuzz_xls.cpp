// What the program itself does with an .xls file: the check of a compound file's header, and the
// decoding of the .xls reader program's output (FreeXL runs in that program, outside the program's
// process), every sheet read with every cell as the sheet shows it. A reader program led astray may
// write anything: it is refused with a message, within the bounds a workbook may hold.
#include "platform/spreadsheet/xls_cells.h"
#include "read_workbook_input.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    orvane::CouldBeCompoundFile(bytes);
    // Smaller than the program's, so that the fuzzer meets them.
    orvane::TWorkbookLimits limits;
    limits.Text = 1 << 20;
    limits.Cells = 200'000;
    try {
        const orvane::TXlsCells cells(bytes);
        std::size_t cellsHeld = 0;
        qint64 textHeld = 0;
        for (int i = 0; i < cells.Names().size() && i < 16; ++i) {
            const orvane::TSheet sheet = cells.Sheet(i, limits, cellsHeld, textHeld);
            if (sheet.Name != cells.Names()[i])
                std::abort();
            ShowEveryCell(sheet);
        }
    } catch (const orvane::ESpreadsheetError& e) {
        CheckRefusal(e);
    }
    return 0;
}
