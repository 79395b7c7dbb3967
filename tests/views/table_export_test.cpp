/*
 * Checks the text a table exports as HTML and as an XSL template. Each test builds a small table
 * with BuildRows, sets texts, frames, tags or visibility on cells and then compares the string
 * list that AsHTML or AsXSL has filled, usually in full, so spaces and attribute order count too.
 * Cells are addressed as column first, row second. Lists that already hold a line show that the
 * exports append and do not clear. The last cases cover a null list and a table on which the XSL
 * export throws.
 */
#include "views/table/orvane_table.h"

#include "table_fixture.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::AddText;
using testing::BuildRows;

// The join makes a line break inside one entry look the same as the boundary between two entries,
// so a test using it compares the text and not the split into entries.
QString Joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

TEST(TableExport, HtmlStartsATableWhereverTheRowWidthsChange) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30}, {30, 30}, {50}});
    TOrvaneTableCell* bold = table.GetCell(0, 0);
    // Only the first of the two line breaks is expected to become a BR element; the second stays
    // in the text as it is.
    TOrvaneTableCellItem* item = AddText(bold, QStringLiteral("a\r\nb\r\nc"));
    item->FontBold = true;
    TOrvaneTableCell* framed = table.GetCell(1, 0);
    framed->FrameLeft = framed->FrameBottom = true;
    AddText(framed, QStringLiteral("x"));
    // An empty second item still exports a line of its own: a non-breaking space after the br that
    // separates the items.
    AddText(framed, QString());
    TOrvaneTableCell* all = table.GetCell(0, 1);
    // The letters of the border class come out in the fixed order t, b, l, r, so four frames give
    // bordertblr and the left and bottom frames above give borderbl.
    all->FrameTop = all->FrameRight = all->FrameBottom = all->FrameLeft = true;
    AddText(table.GetCell(0, 2), QStringLiteral("Smith & <Sons> \"Ltd\" O'Neil"));

    QStringList html{QStringLiteral("<p>before</p>")};
    table.AsHTML(&html);
    // Rows 0 and 1 have equal widths and share one table; row 2, with its single cell of 50, opens
    // another. The width attribute is 20 for cells 30 and 50 wide alike, so it does not follow the
    // cell's width.
    const QString expected = QStringLiteral(
        "<p>before</p>\n"
        "<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">\n"
        " <TR>\n"
        "  <TD width = \"20\" ><NOBR><B>a<BR>b\r\nc</B></NOBR></TD>\n"
        "  <TD width = \"20\" class=\"borderbl\"><NOBR>x</NOBR><br><NOBR>&nbsp;</NOBR></TD>\n"
        " </TR>\n"
        " <TR>\n"
        "  <TD width = \"20\" class=\"bordertblr\">&nbsp;</TD>\n"
        "  <TD width = \"20\" >&nbsp;</TD>\n"
        " </TR>\n"
        "</table><BR>\n"
        "<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">\n"
        " <TR>\n"
        "  <TD width = \"20\" ><NOBR>Smith &amp; &lt;Sons&gt; &quot;Ltd&quot; O&#39;Neil</NOBR></TD>\n"
        " </TR>\n"
        "</table><BR>");
    EXPECT_EQ(Joined(html), expected);
}

TEST(TableExport, HtmlLeavesOutInvisibleCellsButTheirWidthZeroSplitsTables) {
    TCustomOrvaneTable table;
    BuildRows(table, {{30, 30}, {30, 30}});
    // Row 1 now counts as widths 30 and 0 against 30 and 30 in row 0. That difference ends the
    // first table, and the second one gets a single TD.
    table.GetCell(1, 1)->Visible = false;
    QStringList html;
    table.AsHTML(&html);
    const QStringList expected{
        QStringLiteral("<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">"),
        QStringLiteral(" <TR>"),
        QStringLiteral("  <TD width = \"20\" >&nbsp;</TD>"),
        QStringLiteral("  <TD width = \"20\" >&nbsp;</TD>"),
        QStringLiteral(" </TR>"),
        QStringLiteral("</table><BR>"),
        QStringLiteral("<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">"),
        QStringLiteral(" <TR>"),
        QStringLiteral("  <TD width = \"20\" >&nbsp;</TD>"),
        QStringLiteral(" </TR>"),
        QStringLiteral("</table><BR>"),
    };
    EXPECT_EQ(html, expected);
    table.AsHTML(nullptr);  // nothing to write to: nothing happens
}

// A table whose cells are filled when exported, as the draw views fill theirs.
class TFillingTable : public TCustomOrvaneTable {
public:
    void UpdateCellInformation(TOrvaneTableCell* cell, QPainter* painter) override {
        EXPECT_EQ(painter, nullptr);
        EXPECT_TRUE(Exporting());
        // The check for existing items keeps a repeated call for the same cell from adding its
        // text twice.
        if (cell->Items().Count() == 0)
            AddText(cell, QStringLiteral("R%1C%2").arg(cell->Row()).arg(cell->Col()));
    }
};

TEST(TableExport, HtmlCellsAreFilledByTheDescendantWithoutAPainter) {
    TFillingTable table;
    BuildRows(table, {{30, 30}});
    QStringList html;
    table.AsHTML(&html);
    // Entries 0 and 1 are the table and TR tags, so the cells start at 2. A list that is too short
    // makes value() return an empty string, which fails the comparison without an out-of-range
    // access.
    EXPECT_EQ(html.value(2), QStringLiteral("  <TD width = \"20\" ><NOBR>R0C0</NOBR></TD>"));
    EXPECT_EQ(html.value(3), QStringLiteral("  <TD width = \"20\" ><NOBR>R0C1</NOBR></TD>"));
    EXPECT_FALSE(table.Exporting());
}

// Marks a cell as the first line of a match with its planning code.
void MatchCell(TCustomOrvaneTable& table, int col, int row, int tag) {
    // The tag is the number that returns in the exported path: 1001 leads to draw/items/item1001.
    TOrvaneTableCell* cell = table.GetCell(col, row);
    cell->Tag = tag;
    AddText(cell, QStringLiteral("match"))->ItemType = 1;
}

TEST(TableExport, XslRowsReferToTheMatchesAndExpandTheirLines) {
    TCustomOrvaneTable table;
    BuildRows(table, {{20, 20, 20}, {20, 20, 20}, {20, 20, 20}, {20, 20, 20}, {20, 20, 20}, {20, 20, 20},
                      {20, 20, 20}});
    AddText(table.GetCell(0, 0), QStringLiteral("Main <Draw>"));
    AddText(table.GetCell(1, 0), QStringLiteral("not exported"));
    table.GetCell(2, 0)->FrameRight = true;
    table.GetCell(1, 0)->FrameRight = true;  // right frames only from the third position
    table.GetCell(1, 0)->FrameBottom = true;
    // The match at column 2, row 4 puts line1 there and line2 in row 5. In the position to its
    // left come its fields in row 4 and the empty fields in rows 5 and 6. The match in column 1
    // below gets its two lines but no fields cell.
    MatchCell(table, 2, 4, 1001);
    MatchCell(table, 1, 1, 2001);
    table.GetCell(1, 1)->FrameBottom = true;
    table.GetCell(1, 2)->FrameBottom = true;  // the second line keeps the frame of its own cell
    table.GetCell(1, 2)->FrameRight = true;

    QStringList xsl{QStringLiteral("<xsl:template>")};
    table.AsXSL(&xsl);
    // The class text brings its own leading space, so an empty one gives a bare td. It must hold
    // no percent marker, because the second arg() call would replace that too.
    const auto line1 = [](const char* cls, int tag) {
        return QStringLiteral("      <td%1>&#160;<xsl:apply-templates select=\"draw/items/item%2/line1\"/>&#160;</td>")
            .arg(QString::fromLatin1(cls))
            .arg(tag);
    };
    const auto line2 = [](const char* cls, int tag) {
        return QStringLiteral("      <td%1>&#160;<xsl:apply-templates select=\"draw/items/item%2/line2\"/>&#160;</td>")
            .arg(QString::fromLatin1(cls))
            .arg(tag);
    };
    const QString plain = QStringLiteral("      <td>&#160;</td>");
    const QString fields1001 = QStringLiteral("      <xsl:apply-templates select=\"draw/items/item1001/fields\"/>");
    const QString empty = QStringLiteral("      <xsl:apply-templates select=\"draw/fields/empty\"/>");
    const QString tr = QStringLiteral("    <tr>"), endTr = QStringLiteral("    </tr>");
    const QStringList expected{
        QStringLiteral("<xsl:template>"),
        tr, QStringLiteral("      <td>Main &lt;Draw&gt;&#160;</td>"), QStringLiteral("      <td class=\"line_b\">&#160;</td>"),
        QStringLiteral("      <td class=\"line_r\">&#160;</td>"), endTr,
        tr, plain, line1(" class=\"line_b\"", 2001), plain, endTr,
        tr, plain, line2(" class=\"line_b\"", 2001), plain, endTr,
        tr, plain, plain, plain, endTr,
        tr, plain, fields1001, line1("", 1001), endTr,
        tr, plain, empty, line2("", 1001), endTr,
        tr, plain, empty, plain, endTr,
    };
    EXPECT_EQ(Joined(xsl), Joined(expected));
}

TEST(TableExport, XslSkipsInvisibleCellsAndALaterMatchReplacesEmptyFields) {
    TCustomOrvaneTable table;
    BuildRows(table, {{20, 20, 20, 20}, {20, 20, 20, 20}, {20, 20, 20, 20}, {20, 20, 20, 20}});
    // Hidden cells move the match of table column 3 to grid position 2 in rows 0 and 1.
    table.GetCell(1, 0)->Visible = false;
    table.GetCell(1, 1)->Visible = false;
    // With column 1 hidden, table columns 0, 2 and 3 become positions 0, 1 and 2, so the fields of
    // this match land in position 1.
    MatchCell(table, 3, 0, 1001);
    // Row 2 is the third row of match 1001, whose position 1 would hold empty fields; the fields
    // of 1002 take that place.
    MatchCell(table, 2, 2, 1002);
    AddText(table.GetCell(0, 3), QString());  // an empty first-column text exports nothing

    QStringList xsl;
    table.AsXSL(&xsl);
    const QStringList expected{
        QStringLiteral("    <tr>"),
        QStringLiteral("      <td>&#160;</td>"),
        QStringLiteral("      <xsl:apply-templates select=\"draw/items/item1001/fields\"/>"),
        QStringLiteral("      <td>&#160;<xsl:apply-templates select=\"draw/items/item1001/line1\"/>&#160;</td>"),
        QStringLiteral("    </tr>"),
        QStringLiteral("    <tr>"),
        QStringLiteral("      <td>&#160;</td>"),
        QStringLiteral("      <xsl:apply-templates select=\"draw/fields/empty\"/>"),
        QStringLiteral("      <td>&#160;<xsl:apply-templates select=\"draw/items/item1001/line2\"/>&#160;</td>"),
        QStringLiteral("    </tr>"),
        QStringLiteral("    <tr>"),
        QStringLiteral("      <td>&#160;</td>"),
        QStringLiteral("      <xsl:apply-templates select=\"draw/items/item1002/fields\"/>"),
        QStringLiteral("      <td>&#160;<xsl:apply-templates select=\"draw/items/item1002/line1\"/>&#160;</td>"),
        QStringLiteral("      <td>&#160;</td>"),
        QStringLiteral("    </tr>"),
        QStringLiteral("    <tr>"),
        QStringLiteral("      <td>&#160;</td>"),
        QStringLiteral("      <xsl:apply-templates select=\"draw/fields/empty\"/>"),
        QStringLiteral("      <td>&#160;<xsl:apply-templates select=\"draw/items/item1002/line2\"/>&#160;</td>"),
        QStringLiteral("      <td>&#160;</td>"),
        QStringLiteral("    </tr>"),
    };
    EXPECT_EQ(xsl, expected);
}

// The match in column 2 needs a cell at the same position in row 1 for its second line, but that
// row has only two cells.
TEST(TableExport, XslFailsBeforeWritingWhenTheRowBelowAMatchIsTooShort) {
    TCustomOrvaneTable table;
    BuildRows(table, {{20, 20, 20}, {20, 20}});
    MatchCell(table, 2, 0, 1001);
    QStringList xsl{QStringLiteral("kept")};
    EXPECT_THROW(table.AsXSL(&xsl), EListError);
    // The unchanged list shows that the whole grid is worked out before the first line is
    // appended.
    EXPECT_EQ(xsl, QStringList{QStringLiteral("kept")});
    // The same table raises nothing here, so a null list is turned away before the step that
    // throws.
    table.AsXSL(nullptr);
}

}  // namespace
}  // namespace orvane
