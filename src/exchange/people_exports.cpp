/*
 * Builds the sheets for exporting players, teams and officials, and proposes their file names.
 * Each table function walks one collection of the tournament and turns every record into a row
 * through the small cell helpers, so cells must stand in the same order as the headers. The
 * headers equal search names in the import field tables, which lets an exported sheet preselect
 * its columns when it is imported again.
 */
#include "exchange/people_exports.h"

#include "model/core/tournament.h"
#include "model/people/club.h"
#include "model/people/official.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

#include <QLocale>

namespace orvane {

namespace {

// An empty text leaves the cell at its default type rather than making it a text cell of no
// length.
TSheetCell Text(const QString& text) {
    TSheetCell cell;
    if (!text.isEmpty()) {
        cell.Type = TCellType::Text;
        cell.Text = text;
    }
    return cell;
}

TSheetCell Date(TDateTime value) {
    TSheetCell cell;
    // A value of 0 stands for no date and leaves the cell at its default.
    if (value.Value != 0) {
        cell.Type = TCellType::Number;
        cell.Number = value.DatePart();
        // The day is stored as a number; DateOfBirthFromCell accepts a number only with this flag
        // set.
        cell.IsDate = true;
    }
    return cell;
}

QString CountryName(const TCountry* country) { return country ? country->Name() : QString(); }

}  // namespace

TSpreadsheetTable PlayersExportTable(TTournament& t) {
    TSpreadsheetTable table;
    table.SheetName = QStringLiteral("Players");
    table.Headers = {"MemberID", "Name", "Firstname", "Middlename", "Gender", "DOB", "Country", "Club-ID", "Club"};
    for (int i = 0; i < t.Players().Count(); ++i) {
        TPlayer* p = t.Players()[i];
        // Gender codes other than 1 and 2 give an empty cell. The letters are ones GenderFromCell
        // reads back.
        const QString gender = p->Gender() == 1 ? QStringLiteral("M") : p->Gender() == 2 ? QStringLiteral("F") : QString();
        table.Rows.push_back({Text(p->MemberID()), Text(p->Name()), Text(p->FirstName()), Text(p->MiddleName()),
                              Text(gender), Date(p->DateOfBirth()), Text(CountryName(p->Country())),
                              Text(p->Club() ? p->Club()->ClubID : QString()),
                              Text(p->Club() ? p->Club()->Name() : QString())});
    }
    return table;
}

TSpreadsheetTable TeamsExportTable(TTournament& t) {
    TSpreadsheetTable table;
    table.SheetName = QStringLiteral("Teams");
    table.Headers = {"Team",    "TeamID",    "Contact",   "Address", "Postalcode", "City",      "State",
                     "Country", "PhoneHome", "PhoneWork", "Mobile",  "Email",      "ShirtColor"};
    for (int i = 0; i < t.Teams().Count(); ++i) {
        TPlayer* p = t.Teams()[i];
        // Teams are TPlayer objects too, so the TeamID column holds the team's member ID, the same
        // value the player import looks teams up by.
        table.Rows.push_back({Text(p->Name()), Text(p->MemberID()), Text(p->Contact), Text(p->Address),
                              Text(p->PostalCode), Text(p->City()), Text(p->State()), Text(CountryName(p->Country())),
                              Text(p->PhoneHome), Text(p->PhoneOffice), Text(p->Mobile), Text(p->Email),
                              Text(p->ShirtColor)});
    }
    return table;
}

TSpreadsheetTable OfficialsExportTable(TTournament& t) {
    TSpreadsheetTable table;
    table.SheetName = QStringLiteral("Officials");
    table.Headers = {"Name", "Phone", "PhoneWork", "Mobile", "Email"};
    for (int i = 0; i < t.Officials().Count(); ++i) {
        TOfficial* o = t.Officials()[i];
        table.Rows.push_back({Text(o->Name()), Text(o->PhoneHome), Text(o->PhoneOffice), Text(o->Mobile), Text(o->Email)});
    }
    return table;
}

QString CleanExportFileName(const QString& name) {
    QString clean;
    // Forbidden characters are dropped, not replaced: "Players A/B: Cup" becomes "Players AB Cup".
    for (const QChar c : name)
        if (c.unicode() >= 32 && !QStringLiteral("/\\:*?\"<>|").contains(c))
            clean += c;
    return clean.trimmed();
}

QString PlayersExportName(const QString& tournamentName) {
    // The extension is added after cleaning, so an empty tournament name gives "Players.xlsx"
    // without a space before the dot.
    return CleanExportFileName(QStringLiteral("Players ") + tournamentName) + QStringLiteral(".xlsx");
}

QString TeamsExportName(const QDate& today) {
    // The short date follows the user's locale; 12/31/2024 gives "Teams 12312024.xlsx".
    return CleanExportFileName(QStringLiteral("Teams ") + QLocale().toString(today, QLocale::ShortFormat)) +
           QStringLiteral(".xlsx");
}

QString OfficialsExportName(const QDate& today) {
    return CleanExportFileName(QStringLiteral("Officials ") + QLocale().toString(today, QLocale::ShortFormat)) +
           QStringLiteral(".xlsx");
}

}  // namespace orvane
