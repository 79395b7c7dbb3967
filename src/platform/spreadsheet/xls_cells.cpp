/*
 * Turns the output of the .xls reader program into sheets, in two passes over the same bytes. The
 * constructor of TXlsCells walks the records once, checks them, and keeps the names and, for each
 * sheet, its box and the byte range of its cells. Sheet later walks one such range again and
 * builds the cells, charging them to totals that the caller owns. Both passes go through TCursor
 * and ReadCell, so the same checks hold in each.
 */
#include "platform/spreadsheet/xls_cells.h"

#include "base/date_time.h"
#include "platform/spreadsheet/xls_cells_format.h"

#include <QDateTime>

#include <cstring>

namespace orvane {

namespace {

// Reads the output from a position on, refusing whatever runs past its end.
class TCursor {
public:
    // Holds a reference, so the bytes must outlive the cursor and stay unchanged.
    TCursor(const QByteArray& bytes, qsizetype at) : FBytes(bytes), FAt(at) {}
    qsizetype At() const { return FAt; }
    bool AtEnd() const { return FAt >= FBytes.size(); }
    // Past the last byte this gives kEnd, which stops the tag loops; whoever needs a real end
    // record must test AtEnd as well.
    char Tag() const { return AtEnd() ? xls_cells::kEnd : FBytes[FAt]; }
    const char* Take(qsizetype count) {
        // Compared with what is left, not as FAt + count, so that a huge length cannot overflow
        // the sum.
        if (count < 0 || count > FBytes.size() - FAt)
            ThrowXlsUnreadable();
        const char* data = FBytes.constData() + FAt;
        FAt += count;
        return data;
    }
    std::uint32_t U32() {
        const auto* b = reinterpret_cast<const unsigned char*>(Take(4));
        // Read as unsigned bytes, since a char above 7F could extend its sign into the higher
        // bits; 2C 01 00 00 gives 300.
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
               std::uint32_t(b[3]) << 24;
    }
    QString Text() {
        const std::uint32_t length = U32();
        return QString::fromUtf8(Take(static_cast<qsizetype>(length)), static_cast<qsizetype>(length));
    }

private:
    const QByteArray& FBytes;
    qsizetype FAt;
};

// A tag missing here ends the sheet's run of cells, and the constructor then refuses the output.
bool IsCellTag(char tag) {
    return tag == xls_cells::kInt || tag == xls_cells::kDouble || tag == xls_cells::kText ||
           tag == xls_cells::kDate || tag == xls_cells::kDateTime || tag == xls_cells::kTime;
}

struct TCellRecord {
    char Tag = 0;
    std::uint32_t Row = 0;
    std::uint32_t Column = 0;
    double Number = 0;
    QString Text;
};

// The cell record at the cursor, its position checked against the sheet's box.
TCellRecord ReadCell(TCursor& at, std::uint32_t rows, std::uint32_t columns) {
    TCellRecord cell;
    cell.Tag = *at.Take(1);
    cell.Row = at.U32();
    cell.Column = at.U32();
    // Sheet indexes its rows by this position without a further test; in a box of 5 rows, row 4 is
    // the last accepted.
    if (cell.Row >= rows || cell.Column >= columns)
        ThrowXlsUnreadable();
    if (cell.Tag == xls_cells::kInt) {
        // Through int32, so that FFFFFFFF becomes -1 and not 4294967295.
        cell.Number = static_cast<std::int32_t>(at.U32());
    } else if (cell.Tag == xls_cells::kDouble) {
        // The low half has a statement of its own: the operands of | may be evaluated in either
        // order, and the halves must be read low first.
        const std::uint64_t low = at.U32();
        const std::uint64_t bits = low | std::uint64_t(at.U32()) << 32;
        std::memcpy(&cell.Number, &bits, sizeof bits);
    } else {
        cell.Text = at.Text();
    }
    return cell;
}

// FreeXL gives dates and times as text; the sheet gives them as day numbers like .xlsx does.
TSheetCell DateCell(const QString& text, char tag) {
    TSheetCell cell;
    cell.Type = TCellType::Number;
    cell.IsDate = true;
    if (tag == xls_cells::kTime) {
        const QTime time = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
        // A text that does not parse gives day number 0 and still a date cell, not an error.
        cell.Number = time.isValid() ? TDateTime::FromQTime(time).Value : 0;
    } else if (tag == xls_cells::kDateTime) {
        const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        cell.Number = dt.isValid() ? TDateTime::FromQDateTime(dt).Value : 0;
    } else {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        cell.Number = date.isValid() ? TDateTime::FromQDate(date).Value : 0;
    }
    return cell;
}

} // namespace

void ThrowXlsUnreadable() {
    throw ESpreadsheetError("This file cannot be read.");
}

bool CouldBeCompoundFile(const QByteArray& head) {
    static const char signature[] = "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1";
    // Needs the first 512 bytes of the file; a shorter head is refused even when its signature
    // matches.
    return head.size() >= 512 && std::memcmp(head.constData(), signature, 8) == 0;
}

TXlsCells::TXlsCells(QByteArray output) : FOutput(std::move(output)) {
    if (FOutput.size() < xls_cells::kMagicSize ||
        std::memcmp(FOutput.constData(), xls_cells::kMagic, xls_cells::kMagicSize) != 0)
        ThrowXlsUnreadable();
    TCursor at(FOutput, xls_cells::kMagicSize);
    while (at.Tag() == xls_cells::kName) {
        at.Take(1);
        FNames << at.Text();
    }
    while (at.Tag() == xls_cells::kSheet) {
        at.Take(1);
        TSheetPart sheet;
        sheet.Rows = at.U32();
        sheet.Columns = at.U32();
        sheet.Kept = *at.Take(1) != 0;
        sheet.Cells = at.At();
        while (IsCellTag(at.Tag())) {
            // A sheet marked as left out must have no cell records.
            if (!sheet.Kept)
                ThrowXlsUnreadable();
            // The result is dropped: this call checks the record and moves the cursor to the next
            // tag.
            ReadCell(at, sheet.Rows, sheet.Columns);
        }
        sheet.End = at.At();
        FSheets.push_back(sheet);
    }
    if (at.Tag() == xls_cells::kNulCharacters) {
        at.Take(1);
        FNulCharacters = at.U32();
    }
    // The end, and nothing after it; a box for every name.
    if (at.AtEnd() || *at.Take(1) != xls_cells::kEnd || !at.AtEnd() ||
        FSheets.size() != static_cast<std::size_t>(FNames.size()))
        ThrowXlsUnreadable();
}

TSheet TXlsCells::Sheet(int index, const TWorkbookLimits& limits, std::size_t& cellsHeld,
                        qint64& textHeld) const {
    if (index < 0 || static_cast<std::size_t>(index) >= FSheets.size())
        ThrowXlsUnreadable();
    const TSheetPart& part = FSheets[static_cast<std::size_t>(index)];
    // The sheet's box holds at most that many cells, the empty ones before a cell included.
    const quint64 box = static_cast<quint64>(part.Rows) * part.Columns;
    // The min keeps the unsigned subtraction from wrapping once more is held than allowed. With a
    // limit of 4,000,000 and 3,000,000 held, a box of 1,000 by 1,000 passes and one of 1,001 by
    // 1,000 is refused.
    if (!part.Kept || box > limits.Cells - std::min(cellsHeld, limits.Cells))
        ThrowTooManyCells(limits);
    // Counted before any row is allocated, and counted again if the same sheet is read twice.
    cellsHeld += static_cast<std::size_t>(box);
    TSheet sheet;
    sheet.Name = FNames.value(index);
    // (a box without columns holds no cell, whatever its rows)
    sheet.Rows.resize(part.Columns ? part.Rows : 0);
    // These offsets come from the constructor's pass and hold because FOutput is not changed after
    // it.
    TCursor at(FOutput, part.Cells);
    while (at.At() < part.End) {
        TCellRecord record = ReadCell(at, part.Rows, part.Columns);
        TSheetCell cell;
        if (record.Tag == xls_cells::kInt || record.Tag == xls_cells::kDouble) {
            cell.Type = TCellType::Number;
            cell.Number = record.Number;
        } else if (record.Tag == xls_cells::kText) {
            cell.Type = TCellType::Text;
            cell.Text = std::move(record.Text);
            HoldWorkbookText(textHeld, cell.Text, limits);
        } else {
            cell = DateCell(record.Text, record.Tag);
        }
        TSheetRow& cells = sheet.Rows[record.Row];
        // A row grows only to its furthest cell, and records may come in any column order; a
        // second record for one position replaces the first.
        if (cells.size() <= record.Column)
            cells.resize(static_cast<std::size_t>(record.Column) + 1);
        cells[record.Column] = std::move(cell);
    }
    return sheet;
}

} // namespace orvane
