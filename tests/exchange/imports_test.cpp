/*
 * Checks the import of teams, players and officials from a sheet into the tournament file. The
 * three share one path: OpenFile loads a sheet, PreselectMapping pairs the import fields with
 * columns, a ReadImport function turns sheet rows into import rows, and ImportTeams, ImportPlayers
 * or ImportOfficials stores them and returns counts, an error and the rows that were cut. Tests
 * that store something call Reopen before they look at FT, so what they check has been through the
 * file and is not just left in memory. Teams and players are looked up afresh after that call.
 */
#include "people_fixture.h"
#include "workbook_fixture.h"

#include "exchange/official_import.h"
#include "exchange/player_import.h"
#include "exchange/sheet_import.h"
#include "exchange/team_import.h"
#include "model/people/entry.h"
#include "model/people/official.h"
#include "model/reference/countries.h"
#include "platform/tournament_file_messages.h"
#include "test_support/full_disk.h"

namespace orvane::test_support {
namespace {

class Imports : public PeopleFile {
protected:
    // Writes the rows as the one sheet of a new workbook in the test's folder and opens it, so a
    // test goes through the real .xlsx reader and not through cells made in memory. No sheet
    // chooser is passed, because there is just one sheet to take.
    TSheetImport Sheet(const TFixtureRows& rows) {
        const QString file = FDir.filePath(QStringLiteral("sheet%1.xlsx").arg(++FFiles));
        WriteXlsx(file, {{"Sheet1", rows}});
        TSheetImport sheet;
        QString message;
        EXPECT_TRUE(sheet.OpenFile(file, {}, &message)) << message.toStdString();
        return sheet;
    }
    // Numbers the files sheet1.xlsx, sheet2.xlsx and so on, so a test that needs several sheets
    // does not overwrite an earlier one.
    int FFiles = 0;
};

// The time handed to the imports as the present. Being fixed, it can be compared exactly with the
// entry date of a new team whose sheet gives none.
const TDateTime kNow = TDateTime::Encode(2026, 5, 4, 9, 30);

// Two rows name Eagles: the first adds the team, the second finds it and updates it. Hawks is
// added, which gives 2 added and 1 updated.
TEST_F(Imports, TeamsAreAddedThenFoundByNameAndEnteredOnce) {
    AddEvent("Men");
    TEvent* women = AddEvent("Women");
    const TSheetImport sheet = Sheet({{QString("Team"), QString("Contact"), QString("Event"), QString("Country")},
                                      {QString("Eagles"), QString("Ann"), QString("men"), QString("Atlantis")},
                                      {QString("  "), QString("skipped")},
                                      {QString("Eagles"), QString("Bob"), QString("Men")},
                                      {QString("Hawks"), QString("Cy"), QString("Chess")}});
    // A mapping holds a column index for each field, or -1 for a field the sheet has no column
    // for, as with the team ID here.
    const TColumnMapping mapping = PreselectMapping(sheet, TeamImportFields(), false);
    EXPECT_EQ(mapping[tifTeam], 0);
    EXPECT_EQ(mapping[tifTeamID], -1);
    const auto rows = ReadImportTeams(sheet, mapping);
    ASSERT_EQ(rows.size(), 3u) << "a blank team cell gives no row";
    QStringList statuses;
    // The flags are the check marks, one for each row that was read and not for each sheet row:
    // three for Eagles, Eagles and Hawks. The events in braces are entered for the imported teams
    // in addition to the one their Event cell names.
    const TImportResult result = ImportTeams(FT, rows, {true, true, true}, mapping, {women}, kNow,
                                             [&](int, int, const QString& s) { statuses << s; });
    EXPECT_EQ(result.Error, "");
    EXPECT_EQ(result.Added, 2);
    EXPECT_EQ(result.Updated, 1);
    EXPECT_EQ(statuses.last(), "Status: 2 teams added, 1 teams updated.");

    Reopen();
    ASSERT_EQ(FT.Teams().Count(), 2);
    TPlayer* eagles = TeamNamed("Eagles");
    EXPECT_EQ(eagles->Contact, "Bob") << "the second row overwrote the first";
    // Eagles asks for Men twice, once written as men, and for Women twice through the chosen list;
    // the four requests end as two entries.
    EXPECT_EQ(eagles->Entries().Count(), 2) << "one entry in Men, one in Women";
    EXPECT_EQ(eagles->Country(), nullptr);
    EXPECT_EQ(eagles->EntryDate.ToQDateTime(), kNow.ToQDateTime()) << "no entry date column: now";
    TPlayer* hawks = TeamNamed("Hawks");
    ASSERT_EQ(hawks->Entries().Count(), 1) << "an unknown event enters nothing";
    EXPECT_EQ(hawks->Entries().Get(0)->Event()->Name(), "Women");
    EXPECT_TRUE(hawks->Entries().Get(0)->IsOnMainList());
}

// An import on a full disk says so, naming the tournament file, rather than SQLite's bare "database or
// disk is full"; nothing of it is kept.
TEST_F(Imports, AnImportOnAFullDiskIsToldAsAFullDisk) {
    const TSheetImport sheet = Sheet({{QString("Team")}, {QString("Eagles")}, {QString("Hawks")}});
    const TColumnMapping mapping = PreselectMapping(sheet, TeamImportFields(), false);
    const auto rows = ReadImportTeams(sheet, mapping);
    TImportResult result;
    {
        // The block ends the life of this object before Reopen runs, so that the import is what
        // meets the full disk and not the check after it.
        TFullDisk full;
        ASSERT_TRUE(full.Full());
        result = ImportTeams(FT, rows, {true, true, true}, mapping, {}, kNow, {});
    }
    EXPECT_EQ(result.Error.toStdString(), DiskFullMessage(FFile).toStdString());
    EXPECT_EQ(result.Added, 0);
    Reopen();
    EXPECT_EQ(FT.Teams().Count(), 0);
}

TEST_F(Imports, ASheetHeadedWithTheWizardsLabelsIsMatched) {
    // The wizard's labels without their colons, beside the search names: both preselect.
    const TSheetImport sheet = Sheet({{QString("Team"), QString("E-mail"), QString("Shirt Color"), QString("Postal code"),
                                       QString("PhoneHome"), QString("Mobile:")},
                                      {QString("Eagles"), QString("a@b.example"), QString("Red"), QString("1234"),
                                       QString("1"), QString("2")}});
    const TColumnMapping mapping = PreselectMapping(sheet, TeamImportFields(), false);
    EXPECT_EQ(mapping[tifEmail], 1);
    EXPECT_EQ(mapping[tifShirtColor], 2);
    EXPECT_EQ(mapping[tifPostalCode], 3);
    EXPECT_EQ(mapping[tifPhoneHome], 4);
    EXPECT_EQ(mapping[tifMobile], -1) << "a header with a colon is not a label";
    const auto rows = ReadImportTeams(sheet, mapping);
    ASSERT_EQ(rows.size(), 1u);
    const TImportResult result = ImportTeams(FT, rows, {true, true, true}, mapping, {}, kNow, {});
    EXPECT_EQ(result.Error, "");
    Reopen();
    TPlayer* eagles = TeamNamed("Eagles");
    ASSERT_NE(eagles, nullptr);
    EXPECT_EQ(eagles->ShirtColor, "Red");
    EXPECT_EQ(eagles->Email, "a@b.example");
}

TEST_F(Imports, AReimportWithATrailingBlankUpdatesTheSameTeamAndKeepsUnmappedFields) {
    TPlayer* eagles = AddTeam("Eagles");
    eagles->Contact = "Ann";
    eagles->ShirtColor = "Blue";
    eagles->Save();
    // The blank after Eagles must not count when the name is looked up, or this would add a second
    // team. The sheet has no column for the contact or the shirt color, so the import must not
    // blank those fields.
    const TSheetImport sheet = Sheet({{QString("Team"), QString("Mobile")}, {QString("Eagles "), QString("06-1")}});
    const TColumnMapping mapping = PreselectMapping(sheet, TeamImportFields(), false);
    const auto rows = ReadImportTeams(sheet, mapping);
    const TImportResult result = ImportTeams(FT, rows, {true}, mapping, {}, kNow);
    EXPECT_EQ(result.Added, 0);
    EXPECT_EQ(result.Updated, 1);
    Reopen();
    ASSERT_EQ(FT.Teams().Count(), 1);
    TPlayer* back = TeamNamed("Eagles");
    EXPECT_EQ(back->Mobile, "06-1");
    EXPECT_EQ(back->Contact, "Ann") << "an unmapped column keeps the field";
    EXPECT_EQ(back->ShirtColor, "Blue");
}

TEST_F(Imports, ATeamIdThatMatchesNothingMakesANewTeamAndUncheckedRowsStillCount) {
    TPlayer* old = AddTeam("Eagles");
    old->SetMemberID("T1");
    old->EntryDate = TDateTime::Encode(2025, 11, 3, 10, 15);
    old->Save();
    // The stored team is Eagles with ID T1. The first row has its name but the ID T2, and the ID
    // decides, so a new team is made. The second has its ID with blanks around it, so that team is
    // found and renamed to Owls. The third is left unchecked below and stores nothing.
    const TSheetImport sheet = Sheet({{QString("Team"), QString("TeamID"), QString("EntryDate")},
                                      {QString("Eagles"), QString("T2"), QDate(2026, 1, 2)},
                                      {QString("Owls"), QString(" T1 "), QString("not a date")},
                                      {QString("Crows"), QString("T3")}});
    const TColumnMapping mapping = PreselectMapping(sheet, TeamImportFields(), false);
    const auto rows = ReadImportTeams(sheet, mapping);
    int progressCalls = 0;
    const TImportResult result =
        ImportTeams(FT, rows, {true, true, false}, mapping, {}, kNow, [&](int, int, const QString&) { ++progressCalls; });
    EXPECT_EQ(result.Added, 1);
    EXPECT_EQ(result.Updated, 1);
    EXPECT_EQ(progressCalls, 3) << "unchecked rows advance the progress too";
    Reopen();
    ASSERT_EQ(FT.Teams().Count(), 2);
    EXPECT_EQ(FT.Teams().ItemByMemberID("T2")->EntryDate.ToQDate(), QDate(2026, 1, 2));
    TPlayer* renamed = FT.Teams().ItemByMemberID("T1");
    EXPECT_EQ(renamed->Name(), "Owls") << "found by its team ID";
    EXPECT_EQ(renamed->EntryDate.ToQDateTime(), QDateTime(QDate(2025, 11, 3), QTime(10, 15)))
        << "an update whose cell holds no date keeps the stored date";
    EXPECT_EQ(FT.Teams().ItemByMemberID("T3"), nullptr);
}

// A .csv holds only texts: its dates are read from them, in ISO 8601 and in the forms the program
// writes; a re-import keeps the entry dates its cells do not give, rather than moving them to today.
TEST_F(Imports, ACsvReimportReadsTextDatesAndKeepsTheStoredOnesItCannotRead) {
    // With the British locale 03/01/2026 is 3 January; a month-first locale would make it 1 March,
    // so the locale is part of the test's input.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const TDateTime stored = TDateTime::Encode(2025, 11, 3, 10, 15);
    for (const char* name : {"Eagles", "Hawks", "Kites"}) {
        TPlayer* team = AddTeam(name);
        team->EntryDate = stored;
        team->Save();
    }
    const QString file = FDir.filePath("teams.csv");
    WriteCsv(file,
             "Team,EntryDate\n"
             "Eagles,\n"
             "Hawks,2026-01-02\n"
             "Kites,not a date\n"
             "Owls,03/01/2026 14:30\n"
             "Crows,Mon 05/01/2026\n"
             "Finches,2026-01-06T08:00:00\n"
             "Robins,07-01-2026\n"
             "Doves,31/02/2026\n",
             QStringConverter::Utf8);
    TSheetImport sheet;
    QString message;
    ASSERT_TRUE(sheet.OpenFile(file, {}, &message)) << message.toStdString();
    const TColumnMapping mapping = PreselectMapping(sheet, TeamImportFields(), false);
    const auto rows = ReadImportTeams(sheet, mapping);
    // Eagles, Hawks and Kites exist already and are the 3 updated; the other 5 names are new. Of
    // the three, Hawks alone has a readable date, so it is the one whose entry date changes.
    const TImportResult result = ImportTeams(FT, rows, std::vector<bool>(rows.size(), true), mapping, {}, kNow);
    EXPECT_EQ(result.Added, 5);
    EXPECT_EQ(result.Updated, 3);
    Reopen();
    // Doves has 31/02/2026, which has the form of a date but is no day of the calendar, so it
    // counts as unreadable. A date that fails thus ends in one of two ways: an existing team keeps
    // what it has, a new one gets kNow.
    const struct {
        const char* Team;
        QDateTime Expected;
    } cases[] = {
        {"Eagles", stored.ToQDateTime()},  // an empty cell
        {"Hawks", QDateTime(QDate(2026, 1, 2), QTime(0, 0))},
        {"Kites", stored.ToQDateTime()},  // no readable date
        {"Owls", QDateTime(QDate(2026, 1, 3), QTime(14, 30))},
        {"Crows", QDateTime(QDate(2026, 1, 5), QTime(0, 0))},
        {"Finches", QDateTime(QDate(2026, 1, 6), QTime(8, 0))},
        {"Robins", QDateTime(QDate(2026, 1, 7), QTime(0, 0))},
        {"Doves", kNow.ToQDateTime()},  // a new team without a readable date: the import's time
    };
    for (const auto& c : cases) {
        TPlayer* team = TeamNamed(c.Team);
        ASSERT_NE(team, nullptr) << c.Team;
        EXPECT_EQ(team->EntryDate.ToQDateTime(), c.Expected) << c.Team;
    }
}

TEST_F(Imports, PlayersGetDatesGendersClubsAndMemberships) {
    TPlayer* eagles = AddTeam("Eagles");
    eagles->SetMemberID("T9");
    eagles->Save();
    TSheetImport sheet;
    QString message;
    ASSERT_TRUE(sheet.OpenFile(DataFile("players.xls"), {}, &message));
    const TColumnMapping mapping = PreselectMapping(sheet, PlayerImportFields(), true);
    EXPECT_EQ(mapping[pifDateOfBirth], 4);
    EXPECT_EQ(mapping[pifClubID], 6);
    const auto rows = ReadImportPlayers(sheet, mapping);
    ASSERT_EQ(rows.size(), 3u);
    // A row holds F, M or an empty text; the import turns these into the stored numbers 2, 1 and
    // 0, which are checked after the reopening.
    EXPECT_EQ(rows[0].Gender, "F") << "v";
    EXPECT_EQ(rows[1].Gender, "M");
    EXPECT_EQ(rows[2].Gender, "") << "man";
    const TImportResult result = ImportPlayers(FT, rows);
    EXPECT_EQ(result.Error, "");
    EXPECT_EQ(result.Added, 3);

    Reopen();
    ASSERT_EQ(FT.Players().Count(), 3);
    ASSERT_EQ(FT.Clubs().Count(), 1) << "made once and reused by its club ID";
    TPlayer* anna = PlayerNamed("Jansen");
    EXPECT_EQ(anna->Gender(), 2);
    EXPECT_EQ(anna->DateOfBirth().ToQDate(), QDate(1985, 7, 3));
    ASSERT_TRUE(anna->Club());
    EXPECT_EQ(anna->Club()->ClubID, "LC");
    EXPECT_EQ(anna->Country(), FT.Countries().FindCode("NED"));
    ASSERT_EQ(anna->TeamPlayers().Count(), 1);
    EXPECT_EQ(anna->TeamPlayers().Get(0)->PlayerOrder(), 1);
    TPlayer* bob = PlayerNamed("Smith");
    EXPECT_EQ(bob->Gender(), 1);
    EXPECT_EQ(bob->DateOfBirth().ToQDate(), QDate(1985, 7, 3)) << "six digits";
    EXPECT_EQ(bob->TeamPlayers().Count(), 0);
    TPlayer* carl = PlayerNamed("Brown");
    EXPECT_EQ(carl->Gender(), 0);
    EXPECT_EQ(carl->DateOfBirth().ToQDate(), QDate(1985, 7, 3)) << "eight digits";
    EXPECT_EQ(carl->Club(), nullptr);
    EXPECT_EQ(carl->Country(), nullptr);
    ASSERT_EQ(carl->TeamPlayers().Count(), 1) << "joined by the team's name";
    EXPECT_EQ(carl->TeamPlayers().Get(0)->Team()->Name(), "Eagles");
}

TEST(PlayerImportCells, DatesOfBirthAndGenders) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto text = [](const char* t) {
        TSheetCell c;
        c.Type = TCellType::Text;
        c.Text = QString::fromUtf8(t);
        return c;
    };
    TSheetCell date;
    date.Type = TCellType::Number;
    date.IsDate = true;
    // Noon is added to see that a time of day does not move the date.
    date.Number = TDateTime::Encode(1985, 7, 3, 12, 0).Value;
    TSheetCell number;
    number.Type = TCellType::Number;
    // The digits of 03071985 as a number have lost their leading zero. Such a cell gives no date,
    // while the same digits as text are read; the number cell above is accepted because it is
    // marked as a date.
    number.Number = 3071985;
    struct Case {
        TSheetCell Cell;
        QDate Date;
    };
    // Six digits are day, month and a two-digit year placed in the 1900s: 030785 is 3 July 1985
    // and 030705 is 3 July 1905, not 2005. 310285 has the right length but names 31 February, so
    // it gives no date. An invalid QDate in the table stands for that outcome, which the loop
    // checks as a Value of 0.
    for (const Case& c : std::vector<Case>{{date, QDate(1985, 7, 3)},
                                           {number, QDate()},
                                           {text("030785"), QDate(1985, 7, 3)},
                                           {text("030705"), QDate(1905, 7, 3)},
                                           {text("03071985"), QDate(1985, 7, 3)},
                                           {text("1985-07-03"), QDate(1985, 7, 3)},
                                           {text("03/07/1985"), QDate(1985, 7, 3)},
                                           {text("310285"), QDate()},
                                           {text("3.7"), QDate()},
                                           {TSheetCell(), QDate()}}) {
        const TDateTime value = DateOfBirthFromCell(c.Cell);
        if (c.Date.isValid())
            EXPECT_EQ(value.ToQDate(), c.Date) << c.Cell.AsText().toStdString();
        else
            EXPECT_EQ(value.Value, 0) << c.Cell.AsText().toStdString();
    }
    // Both v and f give F, in either case the one capital letter, and blanks around the text are
    // ignored. A word such as Man is not shortened to its first letter.
    EXPECT_EQ(GenderFromCell(text(" v ")), "F");
    EXPECT_EQ(GenderFromCell(text("f")), "F");
    EXPECT_EQ(GenderFromCell(text("m")), "M");
    EXPECT_EQ(GenderFromCell(text("Man")), "");
    EXPECT_EQ(GenderFromCell(number), "") << "a number gives no gender";
}

// Players are not matched against the stored ones, so the second import adds 2 more and 4 are
// stored. Each of the two Jansens then has one membership in Eagles, which makes 2; Smith names no
// team.
TEST_F(Imports, ImportingPlayersTwiceGivesThemTwiceEachAMemberOnce) {
    AddTeam("Eagles");
    const TSheetImport sheet =
        Sheet({{QString("Name"), QString("Team")}, {QString("Jansen"), QString("Eagles")}, {}, {QString("Smith")}});
    const TColumnMapping mapping = PreselectMapping(sheet, PlayerImportFields(), true);
    const auto rows = ReadImportPlayers(sheet, mapping);
    ASSERT_EQ(rows.size(), 2u) << "an empty row gives no player";
    ImportPlayers(FT, rows);
    const TImportResult again = ImportPlayers(FT, rows);
    EXPECT_EQ(again.Added, 2);
    Reopen();
    EXPECT_EQ(FT.Players().Count(), 4);
    EXPECT_EQ(TeamNamed("Eagles")->TeamPlayers().Count(), 2);
}

TEST_F(Imports, OfficialsComeInTheListsOrderAndOnlyWhenChecked) {
    const TSheetImport sheet = Sheet({{QString("Name"), QString("Phone"), QString("PhoneWork"), QString("Email")},
                                      {QString("Zwart"), QString("1")},
                                      {},
                                      {QString("Appel"), QString("2"), QString("3"), QString("appel@example.org")},
                                      {QString("Mol"), QString("4")}});
    const TColumnMapping mapping = PreselectMapping(sheet, OfficialImportFields(), true);
    auto rows = ReadImportOfficials(sheet, mapping);
    ASSERT_EQ(rows.size(), 3u) << "a row without a name gives no official";
    // Sorting comes before the check marks are applied, because the marks go by position in the
    // list. Sorted, the rows are Appel, Mol, Zwart, so the flags true, false, true leave out Mol;
    // in sheet order they would leave out Appel.
    SortImportOfficials(rows);
    EXPECT_EQ(rows[0].Name, "Appel");
    int progressCalls = 0;
    const TImportResult result =
        ImportOfficials(FT, rows, {true, false, true}, [&](int, int, const QString&) { ++progressCalls; });
    EXPECT_EQ(result.Added, 2);
    EXPECT_EQ(progressCalls, 3);
    EXPECT_EQ(OfficialImportStatus(2, 0), "Status: 2 officials added, 0 officials updated.");
    Reopen();
    ASSERT_EQ(FT.Officials().Count(), 2);
    EXPECT_EQ(FT.Officials()[0]->Name(), "Appel");
    EXPECT_EQ(FT.Officials()[0]->PhoneOffice, "3");
    EXPECT_EQ(FT.Officials()[0]->Email, "appel@example.org");
    EXPECT_EQ(FT.Officials()[1]->Name(), "Zwart");
}

// A team name holds 100 characters, a player's name 50, an e-mail 100, an official's name 50: a
// longer text is cut when the row is read, and the import lists the rows.
TEST_F(Imports, OverlongTextsAreCutToTheirColumnsAndTheirRowsListed) {
    const QString longName = QString(60, QLatin1Char('n'));
    // 101 letters and the 12 characters of @example.org make 113, past the 100 an e-mail may have.
    const QString longMail = QString(101, QLatin1Char('m')) + QStringLiteral("@example.org");
    // As a QString this has 52 units: 49 letters, two for the emoji and one for the x. It tells a
    // limit counted in characters from one counted in units, which would split the emoji at 50.
    const QString emoji = QString(49, QLatin1Char('e')) + QStringLiteral("\U0001F600x");  // 51 characters
    const TSheetImport teams = Sheet({{QString("Team"), QString("Email"), QString("PostalCode")},
                                      {QString(120, QLatin1Char('t')), QString("a@example.org"), QString("1234 AB")},
                                      {QString("Hawks"), longMail, QString(21, QLatin1Char('9'))},
                                      {QString("Owls")}});
    const TColumnMapping teamMapping = PreselectMapping(teams, TeamImportFields(), false);
    const auto teamRows = ReadImportTeams(teams, teamMapping);
    ASSERT_EQ(teamRows.size(), 3u);
    EXPECT_EQ(teamRows[0].Name.size(), 100) << "the result list shows what is stored";
    const TImportResult teamResult = ImportTeams(FT, teamRows, {true, true, true}, teamMapping, {}, kNow);
    // The row number is the one a spreadsheet shows, where the header is row 1. The labels do not
    // follow the order of the columns: Email stands before PostalCode in the sheet but after it
    // here. The postal code of 21 characters is cut too, while 1234 AB fits.
    EXPECT_EQ(teamResult.CutRows, (QStringList{"Row 2: Team", "Row 3: Postal code, E-mail"}));

    const TSheetImport players = Sheet({{QString("Name"), QString("Firstname"), QString("Email"), QString("Club"), QString("Club-ID")},
                                        {QString("Short"), emoji, QString("p@example.org")},
                                        {longName, QString("Ann"), longMail, longName, QString("C1")}});
    const TImportResult playerResult = ImportPlayers(FT, ReadImportPlayers(players, PreselectMapping(players, PlayerImportFields(), true)));
    EXPECT_EQ(playerResult.CutRows, (QStringList{"Row 2: First name", "Row 3: Name, Email, Club"}));

    const TSheetImport officials = Sheet({{QString("Name")}, {longName}, {QString("Mol")}});
    const auto officialRows = ReadImportOfficials(officials, PreselectMapping(officials, OfficialImportFields(), true));
    // The same rows are imported twice with opposite marks, so the long name is listed when its
    // row is the checked one and not otherwise.
    EXPECT_EQ(ImportOfficials(FT, officialRows, {false, true}).CutRows, QStringList{}) << "a row left unchecked is not listed";
    EXPECT_EQ(ImportOfficials(FT, officialRows, {true, false}).CutRows, QStringList{"Row 2: Name"});

    Reopen();
    EXPECT_EQ(FT.Teams().ItemByName(QString(100, QLatin1Char('t')), QString())->Email, "a@example.org");
    EXPECT_EQ(TeamNamed("Hawks")->Email.size(), 100);
    TPlayer* ann = PlayerNamed(longName.left(50));
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->Club()->Name(), longName.left(50));
    // the first name is cut before the emoji, never inside it
    const QString first = PlayerNamed("Short")->FirstName();
    // 49 letters and the two units of the emoji make 51, which is 50 characters: the emoji is kept
    // whole and the x is what falls away.
    EXPECT_EQ(first.size(), 51);
    EXPECT_TRUE(first.endsWith(QStringLiteral("\U0001F600")));
}

}  // namespace
}  // namespace orvane::test_support
