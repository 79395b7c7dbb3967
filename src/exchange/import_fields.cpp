/*
 * Supplies the fixed field tables of the team, player and official imports and the helpers that
 * work on them. PreselectMapping turns a table into a list of sheet columns, one per field in
 * table order, and the player and official readers then index table and list with the same enum
 * value. While a row is read, TCutTexts shortens its texts and gathers the labels that Line
 * reports.
 */
#include "exchange/import_fields.h"

#include "database/column_map.h"
#include "database/query_builder.h"
#include "exchange/sheet_import.h"

namespace orvane {

// The order must match TTeamImportField, because a field's enum value is its index: tifTeamID is
// 11, and the twelfth entry is the team ID.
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

void TCutTexts::Cut(QString& text, const TTableInfo& table, const char* column, const TImportField& field) {
    const TColumnInfo* info = table.FindColumn(QLatin1String(column));
    // A column the table does not know, or one without a positive size, sets no limit, so the text
    // stays whole.
    if (!info || info->Size <= 0)
        return;
    const QString cut = CutToColumnSize(text, info->Size);
    if (cut.size() == text.size())
        return;
    text = cut;
    QString label = QString::fromLatin1(field.Label);
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    // A label already noted for this row is not listed twice.
    if (!Fields.contains(label))
        Fields << label;
}

QString TCutTexts::Line() const {
    return QStringLiteral("Row %1: %2").arg(SheetRow).arg(Fields.join(QStringLiteral(", ")));
}

TColumnMapping PreselectMapping(const TSheetImport& sheet, const std::vector<TImportField>& fields,
                                bool firstTenCharacters) {
    TColumnMapping mapping;
    mapping.reserve(fields.size());
    // A sheet headed with the wizard's own labels ("E-mail", "Shirt Color") is matched too.
    for (const TImportField& f : fields) {
        QString label = QString::fromLatin1(f.Label);
        if (label.endsWith(QLatin1Char(':')))
            label.chop(1);
        // One entry is pushed for every field, found or not, which keeps the positions in step
        // with the enum.
        mapping.push_back(sheet.SearchField(QString::fromLatin1(f.SearchName), label, firstTenCharacters));
    }
    return mapping;
}

}  // namespace orvane
