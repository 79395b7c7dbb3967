// The table as an HTML fragment of its rows, and as the row part of an XSL template whose match cells
// refer to the match elements of a draw document. Texts come from names typed or imported by users,
// so they are escaped; plain names come out as they are.
#include "views/table/orvane_table.h"

#include "views/table/flag_scope.h"

namespace orvane {

namespace {

// Works character by character, so the ampersand of an entity already written is not escaped
// again: a<b becomes a&lt;b in one pass.
QString Escaped(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        case '"': result += QLatin1String("&quot;"); break;
        case '\'': result += QLatin1String("&#39;"); break;
        default: result += ch;
        }
    }
    return result;
}

// The widths of a row's cells, each followed by "-": rows with the same signature share a table.
QString Signature(const TOrvaneTableRow* row) {
    QString signature;
    // A null row gives an empty signature, which differs from that of a row with cells. AsHTML
    // relies on this at both ends of the table, where Find returns nullptr. The dash keeps widths
    // 1 and 23 ("1-23-") apart from 12 and 3 ("12-3-").
    if (row)
        for (const auto& cell : row->OrvaneTableCells())
            signature += QString::number(cell->Width()) + QLatin1Char('-');
    return signature;
}

QString CellContent(const TOrvaneTableCell& cell) {
    if (cell.Items().Count() == 0)
        return QStringLiteral("&nbsp;");
    QString content;
    for (const auto& item : cell.Items()) {
        if (item->Index() > 0)
            content += QLatin1String("<br>");
        // Escaping has to come before the tags are added below, or the tags themselves would be
        // escaped and show up as text.
        QString text = Escaped(item->Text);
        const qsizetype lineBreak = text.indexOf(QLatin1String("\r\n"));
        if (lineBreak >= 0)
            text.replace(lineBreak, 2, QStringLiteral("<BR>"));
        if (text.isEmpty())
            text = QStringLiteral("&nbsp;");
        if (item->FontBold)
            text = QLatin1String("<B>") + text + QLatin1String("</B>");
        content += QLatin1String("<NOBR>") + text + QLatin1String("</NOBR>");
    }
    return content;
}

// The letters come in the fixed order t, b, l, r, so one set of frames gives one class name: top
// and right frames give "tr", which AsHTML turns into the class "bordertr".
QString FrameCode(const TOrvaneTableCell& cell) {
    QString code;
    if (cell.FrameTop)
        code += QLatin1Char('t');
    if (cell.FrameBottom)
        code += QLatin1Char('b');
    if (cell.FrameLeft)
        code += QLatin1Char('l');
    if (cell.FrameRight)
        code += QLatin1Char('r');
    return code;
}

enum TXSLCellType { xslNone, xslLine1, xslLine2, xslFields, xslEmpty };

// One visible cell of the grid that AsXSL builds. Tag is the item number for the two line types
// and for the fields; Text is written for xslNone cells alone.
struct TXSLCell {
    int Tag = 0;
    TXSLCellType CellType = xslNone;
    bool FrameRight = false;
    bool FrameBottom = false;
    QString Text;
};

using TXSLCellRow = std::vector<TXSLCell>;
using TXSLRows = std::vector<TXSLCellRow>;

// Checks the position, because rows can differ in their number of visible cells; the row itself
// must exist. A row too short for a match raises EListError instead of being written past its end.
TXSLCell& CellAt(TXSLRows& rows, std::size_t row, std::size_t position) {
    if (position >= rows[row].size())
        throw EListError(static_cast<int>(position));
    return rows[row][position];
}

QString XslLine(const TXSLCell& cell, std::size_t position) {
    QString classCode;
    if (cell.FrameBottom)
        classCode += QLatin1Char('b');
    // The right frame is left out in the first two positions, whatever the cell says.
    if (cell.FrameRight && position > 1)
        classCode += QLatin1Char('r');
    const QString classPart = classCode.isEmpty() ? QString() : QStringLiteral(" class=\"line_%1\"").arg(classCode);
    const QString tag = QString::number(cell.Tag);
    switch (cell.CellType) {
    case xslLine1:
        return QStringLiteral("      <td%1>&#160;<xsl:apply-templates select=\"draw/items/item%2/line1\"/>&#160;</td>")
            .arg(classPart, tag);
    case xslLine2:
        return QStringLiteral("      <td%1>&#160;<xsl:apply-templates select=\"draw/items/item%2/line2\"/>&#160;</td>")
            .arg(classPart, tag);
    // Fields and empty fields are written without a td of their own, so the frame classes worked
    // out above do not reach them.
    case xslFields: return QStringLiteral("      <xsl:apply-templates select=\"draw/items/item%1/fields\"/>").arg(tag);
    case xslEmpty: return QStringLiteral("      <xsl:apply-templates select=\"draw/fields/empty\"/>");
    case xslNone: break;
    }
    // Both values go into one arg call: a "%1" typed in the text is then not taken for a place to
    // fill.
    return QStringLiteral("      <td%1>%2&#160;</td>").arg(classPart, Escaped(cell.Text));
}

}  // namespace

void TCustomOrvaneTable::AsHTML(QStringList* html) {
    if (!html)
        return;
    TFlagScope exporting(FExporting);
    for (int r = 0; r < Rows(); ++r) {
        TOrvaneTableRow* row = FOrvaneTableRows.Items(r);
        const QString signature = Signature(row);
        // Tables open and close where the signature changes. With rows "20-30-", "20-30-" and
        // "50-", row 0 opens a table, row 1 closes it, and row 2 opens and closes its own. Hidden
        // cells are skipped below but still count in the signature.
        if (signature != Signature(FOrvaneTableRows.Find(r - 1)))
            html->append(QStringLiteral("<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">"));
        html->append(QStringLiteral(" <TR>"));
        for (const auto& cell : row->OrvaneTableCells()) {
            if (!cell->Visible)
                continue;
            // Must run before the frames and the content are read, since it may update the cell;
            // there is no painter to pass during an export.
            UpdateCellInformation(cell.get(), nullptr);
            const QString code = FrameCode(*cell);
            const QString attribute = code.isEmpty() ? QString() : QStringLiteral("class=\"border%1\"").arg(code);
            html->append(QStringLiteral("  <TD width = \"20\" %1>%2</TD>").arg(attribute, CellContent(*cell)));
        }
        html->append(QStringLiteral(" </TR>"));
        if (signature != Signature(FOrvaneTableRows.Find(r + 1)))
            html->append(QStringLiteral("</table><BR>"));
    }
}

// Builds a grid of the visible cells first and writes the lines afterwards, because a match also
// changes cells to its left and in the rows below.
void TCustomOrvaneTable::AsXSL(QStringList* html) {
    if (!html)
        return;
    TXSLRows grid;
    for (const auto& row : FOrvaneTableRows) {
        TXSLCellRow& cells = grid.emplace_back();
        for (const auto& cell : row->OrvaneTableCells()) {
            if (!cell->Visible)
                continue;
            // Positions in the grid count visible cells, so behind a hidden cell they are smaller
            // than Col().
            TXSLCell& x = cells.emplace_back();
            const TOrvaneTableCellItem* first = cell->FirstItem();
            if (first && first->ItemType == 1) {
                x.CellType = xslLine1;
                x.Tag = cell->Tag;
            }
            if (first && cell->Col() == 0 && !first->Text.isEmpty())
                x.Text = first->Text;
            x.FrameRight = cell->FrameRight;
            x.FrameBottom = cell->FrameBottom;
        }
    }

    // A match's first line makes the cell below its second line; a match in the third position also
    // puts the match's fields in the second position, and empty fields there in every row below.
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const bool last = i + 1 == grid.size();
        for (std::size_t j = 0; j < grid[i].size(); ++j) {
            // Rows are walked from the top, so a first line directly below another has already
            // become a second line here and is passed over.
            if (grid[i][j].CellType != xslLine1)
                continue;
            const int tag = grid[i][j].Tag;
            if (!last) {
                TXSLCell& below = CellAt(grid, i + 1, j);
                below.Tag = tag;
                below.CellType = xslLine2;
            }
            // A later match overrides what an earlier one set. With matches in the third position
            // of rows 0 and 2 of four, row 0 first makes position 1 empty in rows 1 to 3, then row
            // 2 puts its own fields there: fields, empty, fields, empty.
            if (j == 2 && !last)
                for (std::size_t k = i + 1; k < grid.size(); ++k) {
                    TXSLCell& empty = CellAt(grid, k, 1);
                    empty.Tag = 0;
                    empty.CellType = xslEmpty;
                }
            if (j == 2) {
                TXSLCell& fields = CellAt(grid, i, 1);
                fields.Tag = tag;
                fields.CellType = xslFields;
            }
        }
    }

    QStringList lines;
    for (const TXSLCellRow& row : grid) {
        lines.append(QStringLiteral("    <tr>"));
        for (std::size_t j = 0; j < row.size(); ++j)
            lines.append(XslLine(row[j], j));
        lines.append(QStringLiteral("    </tr>"));
    }
    // The caller's list is extended at the very end, so an EListError raised by CellAt leaves it
    // as it was.
    html->append(lines);
}

}  // namespace orvane
