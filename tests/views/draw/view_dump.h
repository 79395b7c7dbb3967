// A draw view's table as text, one line a row and one a cell that carries anything (tag, node, frames,
// colour, items), and the comparison with tests/views/data/<case>/cells.txt (see
// test_support/golden_file.h for rewriting them).
#pragma once

#include "designer/layout_dump.h"
#include "views/table/orvane_table.h"

#include <QStringList>

namespace orvane::test {

// "  1 w160 tag 4001 node B R | 1 2 3b"Final"": frames as letters, items as their type with the fixed
// text quoted, b for bold.
inline QString CellText(const TOrvaneTableCell& c) {
    QString s = QStringLiteral("  %1 w%2").arg(c.Col()).arg(c.StoredWidth());
    if (!c.Visible)
        s += QStringLiteral(" hidden");
    if (c.Tag != 0)
        s += QStringLiteral(" tag %1").arg(c.Tag);
    if (c.Data)
        s += QStringLiteral(" node");
    QString frames;
    if (c.FrameTop)
        frames += QLatin1Char('T');
    if (c.FrameBottom)
        frames += c.BottomPenStyle == psDot ? QStringLiteral("b.") : QStringLiteral("B");
    if (c.FrameLeft)
        frames += QLatin1Char('L');
    if (c.FrameRight)
        frames += QLatin1Char('R');
    if (!frames.isEmpty())
        s += QLatin1Char(' ') + frames;
    if (c.Color != clWindow)
        s += QLatin1Char(' ') + c.Color.name();
    if (c.Items().Count() > 0) {
        s += QStringLiteral(" |");
        for (const auto& item : c.Items()) {
            s += QLatin1Char(' ') + QString::number(item->ItemType);
            if (item->FontBold)
                s += QLatin1Char('b');
            if (item->Tag != 0)
                s += QStringLiteral("#%1").arg(item->Tag);
            if (!item->Text.isEmpty())
                s += QLatin1Char('"') + item->Text + QLatin1Char('"');
        }
    }
    return s;
}

inline QStringList TableText(const TCustomOrvaneTable& t) {
    QStringList out;
    out << QStringLiteral("rows %1").arg(t.Rows());
    for (int r = 0; r < t.Rows(); ++r) {
        const TOrvaneTableRow* row = t.RowAt(r);
        out << QStringLiteral("row %1 h%2 cells %3").arg(r).arg(row->Height).arg(row->Cols());
        for (const auto& cell : row->OrvaneTableCells()) {
            const TOrvaneTableCell& c = *cell;
            if (c.Tag != 0 || c.Data || c.FrameTop || c.FrameBottom || c.FrameLeft || c.FrameRight || c.Color != clWindow ||
                c.Items().Count() > 0 || !c.Visible)
                out << CellText(c);
        }
    }
    return out;
}

// Compares the table with tests/views/data/<name>/cells.txt.
inline void ExpectTableGolden(const std::string& name, const TCustomOrvaneTable& t) {
    ExpectGoldenFile(name, QStringLiteral("cells.txt"), TableText(t));
}

}  // namespace orvane::test
