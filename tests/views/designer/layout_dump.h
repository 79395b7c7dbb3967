// A designer's layout as text, one line a draw line, and the comparison with a golden file under
// tests/views/data/<case>/ (see test_support/golden_file.h for rewriting them).
#pragma once

#include "views/designer/draw_designer.h"

#include "qt_printers.h"
#include "test_support/golden_file.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::test {

// One field of every line of a column (counted from 1): ColumnValues(d, 2, &TDrawLine::Row).
inline std::vector<int> ColumnValues(const TDrawDesigner& d, int column, int TDrawLine::*field) {
    std::vector<int> v;
    for (const TDrawLine& l : d.Column(column - 1).DrawLines())
        v.push_back(l.*field);
    return v;
}

// The plain 8-draw of the worked examples: codes 4001.. in column 1, rows 2 to 16.
inline void DrawEightBracket(TDrawDesigner& d) {
    d.DrawBracket(0, false, 8, 0, TBracketType::btStandard, true, 1, false, false, 0, {});
}

// "col 3  2003 row 18 frame left=\"Position 3-4\" bracket 2": column counted from 1, the flags that
// are set, the captions that are not empty; the print row when asked for.
inline QString DrawLineText(int column, const TDrawLine& l, bool withPrintRow = false) {
    QString s = QStringLiteral("col %1  %2 row %3").arg(column).arg(l.Planning).arg(l.Row);
    if (withPrintRow)
        s += QStringLiteral(" print %1").arg(l.PrintRow);
    if (l.ShowScore)
        s += QStringLiteral(" score");
    if (l.ShowSource)
        s += QStringLiteral(" source");
    if (l.FrameRight)
        s += QStringLiteral(" frame");
    if (l.FrameLeft)
        s += QStringLiteral(" frame-left");
    if (!l.CaptionLeft.isEmpty())
        s += QStringLiteral(" left=\"%1\"").arg(l.CaptionLeft);
    if (!l.CaptionRight.isEmpty())
        s += QStringLiteral(" right=\"%1\"").arg(l.CaptionRight);
    s += QStringLiteral(" bracket %1").arg(l.BracketID);
    return s;
}

inline QStringList LayoutText(const TDrawDesigner& d, bool withPrintRows = false) {
    QStringList out;
    for (int c = 0; c < d.ColumnCount(); ++c) {
        const TDrawDesignerColumn& column = d.Column(c);
        out << QStringLiteral("column %1 width %2 lines %3").arg(c + 1).arg(column.Width()).arg(column.NumLinesInColumn());
        for (const TDrawLine& l : column.DrawLines())
            out << DrawLineText(c + 1, l, withPrintRows);
    }
    return out;
}

// Compares the lines with tests/views/data/<name>/<file>, one a line.
inline void ExpectGoldenFile(const std::string& name, const QString& file, const QStringList& actual) {
    SCOPED_TRACE(name);
    test_support::ExpectGoldenFile(QStringLiteral(BKW_VIEWS_DATA_DIR "/%1/%2").arg(QString::fromStdString(name), file),
                                   actual.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Compares the layout with tests/views/data/<name>/layout.txt.
inline void ExpectGolden(const std::string& name, const QStringList& actual) {
    ExpectGoldenFile(name, QStringLiteral("layout.txt"), actual);
}

}  // namespace orvane::test
