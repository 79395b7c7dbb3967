/*
 * Checks the export of a people list to an .xlsx workbook. WritePeopleSpreadsheet takes three
 * heading lines and a table whose first row holds the column headers, and writes them to one
 * sheet. The result is examined twice: first in the raw XML members of the zip file, then through
 * OpenWorkbook, the reader used for imports.
 */
#include "reports/people_spreadsheet.h"

#include "platform/spreadsheet/sheet_reader.h"
#include "test_support/file_bytes.h"
#include "test_support/unzipped_member.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

TEST(PeopleSpreadsheet, HeadingHeadersAndRowsInTheirCells) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Teams Spring.xlsx");
    ASSERT_TRUE(test_support::WriteFileBytes(file, "old"));  // an older file is replaced
    TSpreadsheetHeading heading{"Spring Open", "Teams", "Orvane - www.example.org"};
    // The last record has an empty country, to see that an empty text reads back as empty and does
    // not shift anything.
    const std::vector<QStringList> table = {{"Team", "Country"}, {"Adams, Alan", "Netherlands"}, {"Brown, Bob", ""}};
    QString error;
    ASSERT_TRUE(WritePeopleSpreadsheet(heading, table, file, &error)) << error.toStdString();
    const QString workbook = test_support::UnzippedMember(file, "xl/workbook.xml");
    // The raw checks depend on an unzip tool. Without one the rest of the test is skipped, the
    // reading back included; only the success of the writing has been checked by then.
    if (workbook.isNull())
        GTEST_SKIP() << "no unzip to read the workbook back";
    EXPECT_TRUE(workbook.contains("name=\"Teams\""));
    // A workbook keeps its texts in this shared table, and the cells refer to them by number, so
    // texts and cell positions are checked in separate members.
    const QString strings = test_support::UnzippedMember(file, "xl/sharedStrings.xml");
    for (const char* text : {"Spring Open", "Teams", "Orvane - www.example.org", "Team", "Country", "Adams, Alan"})
        EXPECT_TRUE(strings.contains(text)) << text;
    const QString sheet = test_support::UnzippedMember(file, "xl/worksheets/sheet1.xml");
    // The heading in A1 to A3, the headers in row 4, the first record in row 5.
    for (const char* cell : {"r=\"A1\"", "r=\"A2\"", "r=\"A3\"", "r=\"A4\"", "r=\"B4\"", "r=\"A5\"", "r=\"B5\""})
        EXPECT_TRUE(sheet.contains(cell)) << cell;
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"2\""));  // the second column sized to its contents
    // The tournament's name and the title in their own sizes.
    const QString styles = test_support::UnzippedMember(file, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("<sz val=\"12\"/>"));
    EXPECT_TRUE(styles.contains("<sz val=\"16\"/>"));
    // The first column, which also holds the heading lines, gets no width of its own.
    EXPECT_FALSE(sheet.contains("<col min=\"1\" max=\"1\""));
    // Hidden files are counted too, so a temporary file left beside the workbook would make this
    // 2.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left

    // Read back as the program's import reads a workbook: every text in its cell.
    const TSheet read = OpenWorkbook(file)->ReadSheet(0);
    const std::vector<std::vector<QString>> cells = {{"Spring Open"}, {"Teams"}, {"Orvane - www.example.org"},
                                                     {"Team", "Country"}, {"Adams, Alan", "Netherlands"}, {"Brown, Bob"}};
    EXPECT_EQ(read.Name, "Teams");
    // Rows and columns count from 0 here: three heading lines, the headers and two records end at
    // row 5, and column 1 is B.
    EXPECT_EQ(read.LastRow(), 5);
    EXPECT_EQ(read.LastColumn(), 1);
    for (int r = 0; r < static_cast<int>(cells.size()); ++r)
        for (int c = 0; c < 2; ++c) {
            // Rows shorter than two cells are filled up with empty texts, so the cells beside the
            // heading lines are checked to be empty as well.
            const QString expected = c < static_cast<int>(cells[r].size()) ? cells[r][c] : QString();
            EXPECT_EQ(read.Cell(c, r).AsText(), expected) << r << "," << c;
        }
    // A slash would split the name into a folder and a file, so it is dropped from the
    // tournament's name.
    EXPECT_EQ(ProposedSpreadsheetName("Teams", "Spring/Open"), "Teams SpringOpen.xlsx");
}

TEST(PeopleSpreadsheet, AFolderThatCannotBeWrittenIsReported) {
    QString error;
    // The heading and table are empty because only the failure matters: the folder does not exist,
    // and the caller must get false together with a text to show.
    EXPECT_FALSE(WritePeopleSpreadsheet({}, {}, "/nonexistent-folder/x.xlsx", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace orvane::reports
