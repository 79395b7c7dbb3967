// The target fields of each import, described once: the label of its mapping combo and the header
// name that preselects a column. A mapping holds one sheet column (or -1) per field.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace orvane {

class TSheetImport;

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

// The preselected mapping: each field's column found by its search name (the team import by the whole
// name only; the player and official imports also by a name's first ten characters).
TColumnMapping PreselectMapping(const TSheetImport& sheet, const std::vector<TImportField>& fields,
                                bool firstTenCharacters);

// Progress of a running import: the row reached, the last row and the status text.
using TImportProgress = std::function<void(int position, int maximum, const QString& status)>;

struct TImportResult {
    int Added = 0;
    int Updated = 0;
    QString Error;  // why the import stopped; what it added is taken back
};

}  // namespace orvane
