// Layouts read from text templates: records, fields, widths, and the templates that are refused.
#include "designer/layout_dump.h"

#include "test_support/file_bytes.h"
#include "views/designer/draw_designer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The first line is skipped as the header whatever it holds, so a template of just a header lays
// out no column and is not refused.
TEST(RenderFromStrings, HeaderOnlyRendersNothing) {
    TDrawDesigner d;
    d.RenderFromStrings({"Kind;Planning;Source1;Source2;WinnerTo;LoserTo;Column;Row;Spare;Caption;Width"});
    EXPECT_EQ(d.ColumnCount(), 0);
    // An empty list lacks even the header line and must be accepted the same way.
    d.RenderFromStrings({});
    EXPECT_EQ(d.ColumnCount(), 0);
}

TEST(RenderFromStrings, EntriesAndWidthsBuildTheLayout) {
    TDrawDesigner d;
    // The seventh field is the column, counted from 0, and the eighth the row. Column 3 is the
    // highest named, so columns 0 to 3 are made, and a column without a width record keeps 160.
    // The width "wide" is no number, so column 0 gets 0.
    d.RenderFromStrings({
        "header",
        "entry;2001;x;x;x;x;3;5;x;\"Final; A\"",  // any letter case; a quoted field keeps its ";"
        "ENTRY; 3001 ;;;;;2; 4 ;;",               // blanks around a number are allowed
        "Entry;3002;;;;;2;six;;Round 2",          // a row that is no number counts as 0
        "Colwidth;;;;;;2;;;;80",
        "COLWIDTH;;;;;;0;;;;wide",
        "Note;this record is skipped",
        "",
    });
    // LayoutText counts columns from 1, so template column 2 appears as "col 3". Lines keep the
    // order of the template: 3001 on row 4 stays ahead of 3002 on row 0.
    EXPECT_EQ(test::LayoutText(d),
              (QStringList{"column 1 width 0 lines 0", "column 2 width 160 lines 0", "column 3 width 80 lines 2",
                           "col 3  3001 row 4 frame bracket 0", "col 3  3002 row 0 left=\"Round 2\" bracket 0",
                           "column 4 width 160 lines 1", "col 4  2001 row 5 frame left=\"Final; A\" bracket 0"}));
    EXPECT_EQ(d.BracketID, 0);
    EXPECT_EQ(d.DrawType(), 0);
}

TEST(RenderFromStrings, RecordsWithoutTheirFieldsAreRefusedNamingTheLine) {
    struct Case {
        const char* name;
        QStringList lines;
        const char* message;
    };
    const Case cases[] = {
        {"entry with 9 fields", {"h", "Entry;4001;;;;;0;2;;", "Entry;4002;;;;;0;4;"},
         "Line 3 of the draw template: a \"Entry\" record needs 10 fields, this one has 9."},
        {"width with 10 fields", {"h", "Entry;4001;;;;;0;2;;", "Colwidth;;;;;;0;;;"},
         "Line 3 of the draw template: a \"Colwidth\" record needs 11 fields, this one has 10."},
        {"width of a column not laid out", {"h", "Entry;4001;;;;;0;2;;", "Colwidth;;;;;;1;;;;90"},
         "Line 3 of the draw template: the width is for column 1, which the layout does not hold."},
        {"column beyond the layout", {"h", "Entry;4001;;;;;20;2;;"},
         "Line 2 of the draw template: column 20 is outside the layout's columns 0 to 19."},
        {"negative column", {"h", "Entry;4001;;;;;-1;2;;"},
         "Line 2 of the draw template: column -1 is outside the layout's columns 0 to 19."},
    };
    for (const Case& c : cases) {
        TDrawDesigner d;
        d.RenderFromStrings({"h", "Entry;9001;;;;;0;1;;"});
        const QStringList before = test::LayoutText(d);
        try {
            d.RenderFromStrings(c.lines);
            ADD_FAILURE() << c.name << " was not refused";
        } catch (const EDesignerError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        EXPECT_EQ(test::LayoutText(d), before) << c.name << ": nothing of the refused template may stay";
    }
}

TEST(RenderFromFile, ReadsTheFileAndReportsOneThatCannotBeRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("knockout.txt");
    // The lines end in CR LF, and the carriage return after 120 must not spoil the number.
    ASSERT_TRUE(test_support::WriteFileBytes(path, "Kind;Planning\r\nEntry;2001;;;;;3;7;;\r\nColwidth;;;;;;3;;;;120\r\n"));
    TDrawDesigner d;
    d.RenderFromFile(path);
    ASSERT_EQ(d.ColumnCount(), 4);
    EXPECT_EQ(d.Column(3).Width(), 120);
    EXPECT_EQ(d.Column(3).DrawLines().at(0).Row, 7);
    EXPECT_TRUE(d.Column(3).DrawLines().at(0).FrameRight);

    // A fresh designer is used so that the column count of 0 below shows the failed read added
    // nothing.
    TDrawDesigner e;
    try {
        e.RenderFromFile(dir.filePath("missing.txt"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const EDesignerError& err) {
        EXPECT_NE(std::string(err.what()).find("missing.txt"), std::string::npos) << err.what();
    }
    EXPECT_EQ(e.ColumnCount(), 0);
}

}  // namespace
}  // namespace orvane
