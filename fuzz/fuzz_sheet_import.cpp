// The sheet import's mapping of rows to people: a sheet made from the input, its field names and
// preselected mappings, the rows read for teams, players and officials under a mapping the input
// chooses, and each import into a tournament in memory. The first byte chooses the mapping's
// columns; the rest is CSV text (UTF-8) whose fields starting with '#' are number cells ("#d" a
// date), so that texts, numbers and dates reach every reader of cells.
#include "exchange/official_import.h"
#include "exchange/player_import.h"
#include "exchange/sheet_import.h"
#include "exchange/team_import.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "platform/spreadsheet/csv_reader.h"

#include <cstddef>
#include <cstdint>

namespace {

orvane::TSheet SheetOf(const uint8_t* data, size_t size) {
    orvane::TSheet sheet = orvane::ParseCsv(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), QLatin1Char(','));
    for (orvane::TSheetRow& row : sheet.Rows)
        for (orvane::TSheetCell& cell : row) {
            if (cell.Type != orvane::TCellType::Text || !cell.Text.startsWith(QLatin1Char('#')))
                continue;
            cell.IsDate = cell.Text.startsWith(QLatin1String("#d"));
            cell.Number = cell.Text.mid(cell.IsDate ? 2 : 1).toDouble();
            cell.Type = orvane::TCellType::Number;
        }
    return sheet;
}

// The preselected mapping, with the fields the first byte picks moved to other columns.
orvane::TColumnMapping Mapping(const orvane::TSheetImport& sheet, const std::vector<orvane::TImportField>& fields,
                               bool firstTen, uint8_t choice) {
    orvane::TColumnMapping m = orvane::PreselectMapping(sheet, fields, firstTen);
    for (std::size_t f = 0; f < m.size(); ++f)
        if (choice & (1u << (f % 8)))
            m[f] = static_cast<int>((f + choice) % 6) - 1;
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvane;
    if (size < 1 || size > 8192)
        return 0;
    TSheetImport sheet;
    try {
        sheet.SetSheet(SheetOf(data + 1, size - 1));
    } catch (const ESpreadsheetError&) {
        return 0;
    }
    for (const TFieldName& f : sheet.FieldNames())
        sheet.SearchField(f.Name, f.Name.left(3), true);
    for (int r = 0; r <= sheet.LastRow() && r < 64; ++r)
        for (int c = -1; c < 8; ++c) {
            sheet.CellAsDateTime(c, r);
            sheet.CellAsFloat(c, r);
            sheet.CellAsInteger(c, r);
            DateOfBirthFromCell(sheet.Cell(c, r));
            GenderFromCell(sheet.Cell(c, r));
        }

    TTournament t;
    TEvent* event = t.Events().Add();
    event->SetName(QStringLiteral("Men"));
    event->SetID(1);
    const TDateTime now = TDateTime::Encode(2026, 5, 4, 9, 30);
    const TColumnMapping teamMapping = Mapping(sheet, TeamImportFields(), false, data[0]);
    const std::vector<TImportTeam> teams = ReadImportTeams(sheet, teamMapping);
    ImportTeams(t, teams, std::vector<bool>(teams.size(), true), teamMapping, {event}, now);
    // The same rows again find the teams they made.
    ImportTeams(t, teams, std::vector<bool>(teams.size(), true), teamMapping, {}, now);
    const std::vector<TImportPlayer> players = ReadImportPlayers(sheet, Mapping(sheet, PlayerImportFields(), true, data[0]));
    ImportPlayers(t, players);
    std::vector<TImportOfficial> officials = ReadImportOfficials(sheet, Mapping(sheet, OfficialImportFields(), true, data[0]));
    SortImportOfficials(officials);
    ImportOfficials(t, officials, std::vector<bool>(officials.size(), true));
    return 0;
}
