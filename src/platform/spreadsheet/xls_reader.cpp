#include "platform/spreadsheet/xls_reader.h"

#include "base/date_time.h"

#include <freexl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace orvane {

namespace {

const char* const kXlsUnreadable = "This file cannot be read.";

// FreeXL gives dates and times as text; the sheet gives them as day numbers like .xlsx does.
TSheetCell DateCell(const char* text, unsigned char type) {
    const QString t = QString::fromUtf8(text);
    TSheetCell cell;
    cell.Type = TCellType::Number;
    cell.IsDate = true;
    if (type == FREEXL_CELL_TIME) {
        const QTime time = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
        cell.Number = time.isValid() ? TDateTime::FromQTime(time).Value : 0;
    } else if (type == FREEXL_CELL_DATETIME) {
        const QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        cell.Number = dt.isValid() ? TDateTime::FromQDateTime(dt).Value : 0;
    } else {
        const QDate date = QDate::fromString(t, Qt::ISODate);
        cell.Number = date.isValid() ? TDateTime::FromQDate(date).Value : 0;
    }
    return cell;
}

}  // namespace

TXlsReader::TXlsReader(const QString& fileName, const TWorkbookLimits& limits) : FLimits(limits) {
    // FreeXL reads the whole file and its texts at once.
    if (QFileInfo(fileName).size() > FLimits.PartBytes)
        ThrowPartTooLarge(FLimits);
    if (freexl_open(QFile::encodeName(fileName).constData(), &FHandle) != FREEXL_OK) {
        if (FHandle)
            freexl_close(FHandle);
        FHandle = nullptr;
        throw ESpreadsheetError(kXlsUnreadable);
    }
    unsigned int count = 0;
    if (freexl_get_info(FHandle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        count = 0;
    for (unsigned int i = 0; i < count && i < 65535; ++i) {
        const char* name = nullptr;
        FNames << (freexl_get_worksheet_name(FHandle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
                       ? QString::fromUtf8(name)
                       : QStringLiteral("Sheet%1").arg(i + 1));
    }
}

TXlsReader::~TXlsReader() {
    if (FHandle)
        freexl_close(FHandle);
}

TSheet TXlsReader::ReadSheet(int index) {
    if (index < 0 || index >= SheetCount() ||
        freexl_select_active_worksheet(FHandle, static_cast<unsigned short>(index)) != FREEXL_OK)
        throw ESpreadsheetError(kXlsUnreadable);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(FHandle, &rows, &columns) != FREEXL_OK)
        throw ESpreadsheetError(kXlsUnreadable);
    // The sheet's box holds at most that many cells, the empty ones before a cell included.
    if (static_cast<quint64>(rows) * columns > FLimits.Cells - std::min(FCellsHeld, FLimits.Cells))
        ThrowTooManyCells(FLimits);
    FCellsHeld += static_cast<std::size_t>(rows) * columns;
    TSheet sheet;
    sheet.Name = FNames.value(index);
    sheet.Rows.resize(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        TSheetRow& cells = sheet.Rows[r];
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(FHandle, r, c, &value) != FREEXL_OK)
                continue;
            TSheetCell cell;
            switch (value.type) {
            case FREEXL_CELL_INT:
                cell.Type = TCellType::Number;
                cell.Number = value.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell.Type = TCellType::Number;
                cell.Number = value.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                cell.Type = TCellType::Text;
                cell.Text = QString::fromUtf8(value.value.text_value);
                HoldWorkbookText(FTextHeld, cell.Text, FLimits);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cell = DateCell(value.value.text_value, value.type);
                break;
            default:
                continue;
            }
            if (cells.size() <= c)
                cells.resize(static_cast<std::size_t>(c) + 1);
            cells[c] = std::move(cell);
        }
    }
    return sheet;
}

}  // namespace orvane
