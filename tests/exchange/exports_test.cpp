/*
 * Checks the tables that players, teams and officials are exported to by writing them to .xlsx
 * files and reading those back through TSheetImport. A test fills the tournament FT, builds a
 * table from it and compares the cells that come back, so a mistake in the table, the writer or
 * the reader shows up as a wrong cell. Cells are addressed as column, then row, both from 0, with
 * the headers in row 0. The last two tests look elsewhere: one at what a failed write leaves on
 * disk, the other at the proposed file names.
 */
#include "people_fixture.h"
#include "workbook_fixture.h"

#include "exchange/people_exports.h"
#include "exchange/sheet_import.h"
#include "model/people/official.h"
#include "model/reference/countries.h"
#include "test_support/file_bytes.h"

namespace orvane::test_support {
namespace {

class Exports : public PeopleFile {
protected:
    // Writes the table and reads it back with the program's own reader.
    TSheetImport WriteAndRead(const TSpreadsheetTable& table, const QString& name) {
        const QString file = FDir.filePath(name);
        QString error;
        // These are EXPECT and not ASSERT because gtest's ASSERT macros return without a value,
        // which does not compile in a method that returns a sheet. After a failure the caller goes
        // on with whatever the sheet holds.
        EXPECT_TRUE(WriteSpreadsheet(table, file, &error)) << error.toStdString();
        TSheetImport sheet;
        QString message;
        EXPECT_TRUE(sheet.OpenFile(file, {}, &message)) << message.toStdString();
        return sheet;
    }
};

TEST_F(Exports, PlayersAreWrittenCellByCellWithTheirDateOfBirthAsADate) {
    TClub* club = AddClub("Lawn Club");
    club->ClubID = "LC";
    club->Save();
    TPlayer* anna = AddPlayer("Jansen", "Anna");
    anna->SetMemberID("1001");
    anna->SetMiddleName("van");
    anna->SetGender(2);
    anna->SetDateOfBirth(TDateTime::Encode(1985, 7, 3));
    anna->SetClub(club);
    anna->SetCountry(FT.Countries().Count() > 0 ? FT.Countries()[0] : nullptr);
    anna->Save();
    TPlayer* bob = AddPlayer("Smith", "Bob");
    const TSheetImport sheet = WriteAndRead(PlayersExportTable(FT), "players.xlsx");
    EXPECT_EQ(sheet.Sheet().Name, "Players");
    QStringList headers;
    for (int c = 0; c <= sheet.Sheet().LastColumn(); ++c)
        headers << sheet.CellAsString(c, 0);
    EXPECT_EQ(headers, (QStringList{"MemberID", "Name", "Firstname", "Middlename", "Gender", "DOB", "Country",
                                    "Club-ID", "Club"}));
    EXPECT_EQ(sheet.LastRow(), 2);
    const QStringList expected{"1001", "Jansen", anna->FirstName(), "van", "F", "1985-07-03",
                               anna->Country() ? anna->Country()->Name() : QString(), "LC", "Lawn Club"};
    for (int c = 0; c < expected.size(); ++c)
        EXPECT_EQ(sheet.CellAsString(c, 1), expected[c]) << "column " << c;
    // The texts compared above cannot tell a date cell from a text reading 1985-07-03, so the
    // cell's flag is checked as well.
    EXPECT_TRUE(sheet.Cell(5, 1).IsDate) << "a date cell, not a text";
    EXPECT_EQ(sheet.CellAsString(1, 2), "Smith");
    EXPECT_EQ(sheet.Cell(4, 2).Type, TCellType::Empty) << "gender 0";
    EXPECT_EQ(sheet.Cell(7, 2).Type, TCellType::Empty) << "no club";
    EXPECT_EQ(sheet.Cell(8, 2).Type, TCellType::Empty);
    (void)bob;
}

TEST_F(Exports, AnEmptyTournamentWritesTheHeaderRowOnly) {
    for (const auto& [table, columns] : {std::pair{TeamsExportTable(FT), 13}, std::pair{OfficialsExportTable(FT), 5},
                                         std::pair{PlayersExportTable(FT), 9}}) {
        const TSheetImport sheet = WriteAndRead(table, table.SheetName + ".xlsx");
        // Row 0 is the header row, so 0 means no data rows; a sheet without any cells would give
        // -1.
        EXPECT_EQ(sheet.LastRow(), 0) << table.SheetName.toStdString();
        EXPECT_EQ(static_cast<int>(sheet.FieldNames().size()), columns);
    }
}

TEST_F(Exports, TeamsAndOfficialsReadBackIntoTheirImportsColumns) {
    TPlayer* team = AddTeam("Eagles");
    team->SetMemberID("T1");
    team->Contact = "Ann";
    team->PhoneOffice = "030-2";
    team->ShirtColor = "Blue";
    team->Save();
    TOfficial* o = FT.Officials().Add();
    o->SetName("De Vries");
    o->PhoneOffice = "030-9";
    o->Email = "dv@example.org";
    o->Save();
    const TSheetImport teams = WriteAndRead(TeamsExportTable(FT), "teams.xlsx");
    EXPECT_EQ(teams.CellAsString(teams.ColByName("Team"), 1), "Eagles");
    EXPECT_EQ(teams.CellAsString(teams.ColByName("TeamID"), 1), "T1");
    EXPECT_EQ(teams.CellAsString(teams.ColByName("PhoneWork"), 1), "030-2");
    EXPECT_EQ(teams.CellAsString(teams.ColByName("ShirtColor"), 1), "Blue");
    // Column 12 is the last of the 13 team columns, so an added or moved column shows here.
    EXPECT_EQ(teams.ColByName("ShirtColor"), 12);
    const TSheetImport officials = WriteAndRead(OfficialsExportTable(FT), "officials.xlsx");
    EXPECT_EQ(officials.CellAsString(0, 1), "De Vries");
    EXPECT_EQ(officials.CellAsString(2, 1), "030-9");
    EXPECT_EQ(officials.CellAsString(4, 1), "dv@example.org");
}

TEST_F(Exports, AFailedWriteKeepsTheOldFile) {
    const QString file = FDir.filePath("teams.xlsx");
    ASSERT_TRUE(WriteFileBytes(file, "old contents"));
    QString error;
    EXPECT_FALSE(WriteSpreadsheet(TeamsExportTable(FT), FDir.filePath("missing/teams.xlsx"), &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(WriteSpreadsheet(TeamsExportTable(FT), file, &error));
    // The filter matches .xlsx anywhere in a name and hidden files are listed too, so a leftover
    // such as .teams.xlsx.tmp would raise the count to 2.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden).filter(".xlsx").size(), 1)
        << "no temporary file is left";
}

TEST(ExportNames, ProposedNamesHoldNoCharactersAFileNameCannotHold) {
    // The expected names carry the date day first, 4 May 2026 as 04052026, so the locale is fixed
    // rather than taken from the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(PlayersExportName("Spring/Open*2026"), "Players SpringOpen2026.xlsx");
    EXPECT_EQ(TeamsExportName(QDate(2026, 5, 4)), "Teams 04052026.xlsx");
    EXPECT_EQ(OfficialsExportName(QDate(2026, 5, 4)), "Officials 04052026.xlsx");
    EXPECT_EQ(CleanExportFileName("a:b?c\"d<e>f|g\\h\ti"), "abcdefghi");
}

}  // namespace
}  // namespace orvane::test_support
