#include "exchange/import_fields.h"

#include "exchange/sheet_import.h"

namespace orvane {

const std::vector<TImportField>& TeamImportFields() {
    static const std::vector<TImportField> fields{
        {"Team:", "Team"},         {"Contact:", "Contact"},     {"Address:", "Address"},
        {"Postal code:", "Postalcode"}, {"City:", "City"},      {"State:", "State"},
        {"Phone Home:", "PhoneHome"}, {"Phone Work:", "PhoneWork"}, {"Mobile:", "Mobile"},
        {"E-mail:", "Email"},      {"Country:", "Country"},     {"Team-ID:", "TeamID"},
        {"Event:", "Event"},       {"Shirt Color:", "ShirtColor"}, {"Entry date:", "EntryDate"}};
    return fields;
}

const std::vector<TImportField>& PlayerImportFields() {
    static const std::vector<TImportField> fields{
        {"Member ID:", "MemberID"}, {"Name:", "Name"},         {"First name:", "Firstname"},
        {"Middle name:", "Middlename"}, {"Gender:", "Gender"}, {"Club:", "Club"},
        {"Country:", "Country"},   {"Date of birth:", "DOB"},  {"Team:", "Team"},
        {"Position:", "Position"}, {"Email:", "Email"},        {"Team ID:", "TeamID"},
        {"Club-ID:", "Club-ID"}};
    return fields;
}

const std::vector<TImportField>& OfficialImportFields() {
    static const std::vector<TImportField> fields{
        {"Name:", "Name"}, {"Phone:", "Phone"}, {"Office:", "PhoneWork"}, {"Mobile:", "Mobile"}, {"E-mail:", "Email"}};
    return fields;
}

TColumnMapping PreselectMapping(const TSheetImport& sheet, const std::vector<TImportField>& fields,
                                bool firstTenCharacters) {
    TColumnMapping mapping;
    mapping.reserve(fields.size());
    for (const TImportField& f : fields)
        mapping.push_back(sheet.SearchField(QString::fromLatin1(f.SearchName), QString(), firstTenCharacters));
    return mapping;
}

}  // namespace orvane
