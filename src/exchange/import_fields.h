// The target fields of each import, described once: the label of its mapping combo and the header
// name that preselects a column. A mapping holds one sheet column (or -1) per field.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvane {

class TSheetImport;
class TTableInfo;

struct TImportField {
    const char* Label;       // "Team:"
    const char* SearchName;  // "Team"
};

enum TTeamImportField {
    tifTeam, tifContact, tifAddress, tifPostalCode, tifCity, tifState, tifPhoneHome, tifPhoneWork, tifMobile,
    tifEmail, tifCountry, tifTeamID, tifEvent, tifShirtColor, tifEntryDate, tifCount
};
enum TPlayerImportField {
    pifMemberID, pifName, pifFirstName, pifMiddleName, pifGender, pifClub, pifCountry, pifDateOfBirth, pifTeam,
    pifPosition, pifEmail, pifTeamID, pifClubID, pifCount
};
enum TOfficialImportField { oifName, oifPhone, oifOffice, oifMobile, oifEmail, oifCount };

const std::vector<TImportField>& TeamImportFields();
const std::vector<TImportField>& PlayerImportFields();
const std::vector<TImportField>& OfficialImportFields();

using TColumnMapping = std::vector<int>;  // a column a field, -1 for none

// The preselected mapping: each field's column found by its search name or else by its label without
// the colon (the team import by whole names only; the player and official imports also by a search
// name's first ten characters).
TColumnMapping PreselectMapping(const TSheetImport& sheet, const std::vector<TImportField>& fields,
                                bool firstTenCharacters);

// Progress of a running import: the row reached, the last row and the status text.
using TImportProgress = std::function<void(int position, int maximum, const QString& status)>;

// The texts of a row longer than their columns of the tournament file hold: each is cut to its
// column when the row is read (so that the result list shows what is stored), and its field noted.
struct TCutTexts {
    int SheetRow = 0;    // 1-based, as the spreadsheet shows it
    QStringList Fields;  // the fields' labels without the colon: "Name", "E-mail"
    // Cuts the text read for the field to its column of the table.
    void Cut(QString& text, const TTableInfo& table, const char* column, const TImportField& field);
    // "Row 7: Name, E-mail"
    QString Line() const;
};

struct TImportResult {
    int Added = 0;
    int Updated = 0;
    QString Error;       // why the import stopped; what it added is taken back
    QStringList CutRows;  // a TCutTexts line for every row imported whose texts were cut
};

}  // namespace orvane
