#include "reports/people_spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

QString Member(const QString& file, const QString& member) {
    QProcess unzip;
    unzip.start("unzip", {"-p", file, member});
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(PeopleSpreadsheet, HeadingHeadersAndRowsInTheirCells) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Teams Spring.xlsx");
    {
        QFile old(file);  // an older file is replaced
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    TSpreadsheetHeading heading{"Spring Open", "Teams", "Orvane - www.example.org"};
    const std::vector<QStringList> table = {{"Team", "Country"}, {"Adams, Alan", "Netherlands"}, {"Brown, Bob", ""}};
    QString error;
    ASSERT_TRUE(WritePeopleSpreadsheet(heading, table, file, &error)) << error.toStdString();
    const QString workbook = Member(file, "xl/workbook.xml");
    if (workbook.isNull())
        GTEST_SKIP() << "no unzip to read the workbook back";
    EXPECT_TRUE(workbook.contains("name=\"Teams\""));
    const QString strings = Member(file, "xl/sharedStrings.xml");
    for (const char* text : {"Spring Open", "Teams", "Orvane - www.example.org", "Team", "Country", "Adams, Alan"})
        EXPECT_TRUE(strings.contains(text)) << text;
    const QString sheet = Member(file, "xl/worksheets/sheet1.xml");
    // The heading in A1 to A3, the headers in row 4, the first record in row 5.
    for (const char* cell : {"r=\"A1\"", "r=\"A2\"", "r=\"A3\"", "r=\"A4\"", "r=\"B4\"", "r=\"A5\"", "r=\"B5\""})
        EXPECT_TRUE(sheet.contains(cell)) << cell;
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"2\""));  // the second column sized to its contents
    EXPECT_FALSE(sheet.contains("<col min=\"1\" max=\"1\""));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
    EXPECT_EQ(ProposedSpreadsheetName("Teams", "Spring/Open"), "Teams SpringOpen.xlsx");
}

TEST(PeopleSpreadsheet, AFolderThatCannotBeWrittenIsReported) {
    QString error;
    EXPECT_FALSE(WritePeopleSpreadsheet({}, {}, "/nonexistent-folder/x.xlsx", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace orvane::reports
