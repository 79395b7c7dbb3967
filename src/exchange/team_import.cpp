/*
 * Reads teams from a sheet, tells which of them the tournament already has, and adds or updates
 * them with their event entries. ReadImportTeams makes the rows, and ImportTeamsFound and
 * ImportTeamUpdates predict for a preview what ImportTeams will do with them. Preview and import
 * share the lookup rule of FindImportedTeam, so a change to its keys must be made in
 * ImportTeamUpdates too. The vectors for checked and found rows run parallel to the rows: they go
 * by index and must follow any reordering.
 */
#include "exchange/team_import.h"

#include "database/tournament_tables.h"
#include "exchange/sheet_import.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

#include <QSet>

#include <tuple>

namespace orvane {

namespace {

// Compares event pointers, not names, and gives the first entry that matches.
TEntry* EntryInEvent(const TPlayer& team, const TEvent* event) {
    for (int i = 0; i < team.Entries().Count(); ++i)
        if (team.Entries().Get(i)->Event() == event)
            return team.Entries().Get(i);
    return nullptr;
}

// Does nothing for a null event or one the team is already in. ImportTeams relies on both: an
// event name that matches nothing is passed on as it comes, and an event both named in the row and
// chosen in the list gives one entry.
void Enter(TTournament& tournament, TPlayer& team, TEvent* event) {
    if (!event || EntryInEvent(team, event))
        return;
    TEntry* entry = tournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(&team);
    entry->Save();
    entry->AddToStageType(stMainDraw);
}

}  // namespace

std::vector<TImportTeam> ReadImportTeams(const TSheetImport& sheet, const TColumnMapping& m) {
    std::vector<TImportTeam> rows;
    // The mapping is indexed by the tif constants below without further checks, so a shorter one
    // gives no rows. Neither does one without a team column, as no row could then be named.
    if (m.size() < tifCount || m[tifTeam] < 0)
        return rows;
    for (int r = sheet.FirstRow(); r <= sheet.LastRow(); ++r) {
        // The trimmed name only decides whether the row counts; t.Name keeps the text as read, and
        // FindImportedTeam trims it again for its lookup.
        const QString name = sheet.CellAsString(m[tifTeam], r).trimmed();
        if (name.isEmpty())
            continue;
        auto text = [&](int field) { return sheet.CellAsString(m[static_cast<std::size_t>(field)], r); };
        TImportTeam t;
        t.Name = text(tifTeam);
        t.TeamID = text(tifTeamID);
        t.Contact = text(tifContact);
        t.Address = text(tifAddress);
        t.PostalCode = text(tifPostalCode);
        t.City = text(tifCity);
        t.State = text(tifState);
        t.Country = text(tifCountry);
        t.ShirtColor = text(tifShirtColor);
        t.PhoneHome = text(tifPhoneHome);
        t.PhoneWork = text(tifPhoneWork);
        t.Mobile = text(tifMobile);
        t.Email = text(tifEmail);
        t.Event = text(tifEvent);
        t.EntryDate = sheet.CellAsDateTime(m[tifEntryDate], r);
        // Sheet rows count from 0 here and from 1 for the user: the first data row, r = 1, is
        // reported as row 2.
        t.Cut.SheetRow = r + 1;
        const TTableInfo& table = TeamTable();
        const auto& fields = TeamImportFields();
        // Each entry pairs a text of t with its table column and its import field, and the text is
        // cut in place. Country and Event are left out because ImportTeams only looks records up
        // by them.
        for (auto [value, column, field] : {std::tuple{&t.Name, "name", tifTeam}, {&t.TeamID, "teamid", tifTeamID},
                                            {&t.Contact, "contact", tifContact}, {&t.Address, "address", tifAddress},
                                            {&t.PostalCode, "PostalCode", tifPostalCode}, {&t.City, "City", tifCity},
                                            {&t.State, "state", tifState}, {&t.ShirtColor, "shirtcolor", tifShirtColor},
                                            {&t.PhoneHome, "phone", tifPhoneHome}, {&t.PhoneWork, "office", tifPhoneWork},
                                            {&t.Mobile, "mobile", tifMobile}, {&t.Email, "email", tifEmail}})
            t.Cut.Cut(*value, table, column, fields[field]);
        rows.push_back(std::move(t));
    }
    return rows;
}

// A row with an ID that no team has gives none, even when a team of the same name exists, so such
// a row adds a second team of that name.
TPlayer* FindImportedTeam(TTournament& tournament, const TImportTeam& row) {
    // Trimmed as the team stores them, so that a re-import with a stray blank finds its team.
    const QString id = row.TeamID.trimmed();
    if (!id.isEmpty())
        return tournament.Teams().ItemByMemberID(id);
    return tournament.Teams().ItemByName(row.Name.trimmed(), QString());
}

std::vector<bool> ImportTeamsFound(TTournament& tournament, const std::vector<TImportTeam>& rows) {
    std::vector<bool> found;
    found.reserve(rows.size());
    for (const TImportTeam& row : rows)
        found.push_back(FindImportedTeam(tournament, row) != nullptr);
    return found;
}

// Replays the import without touching the tournament. Two checked rows with the new ID 12 give
// false, true; with the first unchecked they give false, false, because the second then does the
// adding.
std::vector<bool> ImportTeamUpdates(const std::vector<TImportTeam>& rows, const std::vector<bool>& checked,
                                    const std::vector<bool>& found) {
    std::vector<bool> updates(rows.size(), false);
    // The teams the rows before add, by the keys FindImportedTeam looks them up by (case ignored).
    QSet<QString> addedIDs, addedNames;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= checked.size() || !checked[i])
            continue;
        const QString id = rows[i].TeamID.trimmed().toCaseFolded();
        const QString name = rows[i].Name.trimmed().toCaseFolded();
        const bool update = (i < found.size() && found[i]) || (id.isEmpty() ? addedNames.contains(name) : addedIDs.contains(id));
        updates[i] = update;
        // A new team is remembered by its name even when it has an ID, since a later row without
        // an ID looks for the name alone. Rows that update add no keys.
        if (!update) {
            if (!id.isEmpty())
                addedIDs.insert(id);
            addedNames.insert(name);
        }
    }
    return updates;
}

QString TeamImportStatus(int added, int updated) {
    return QStringLiteral("Status: %1 teams added, %2 teams updated.").arg(added).arg(updated);
}

TImportResult ImportTeams(TTournament& tournament, const std::vector<TImportTeam>& rows,
                          const std::vector<bool>& checked, const TColumnMapping& m,
                          const std::vector<TEvent*>& events, TDateTime now, const TImportProgress& progress) {
    TImportResult result;
    // The teams created so far, kept outside the transaction so that the handler below can delete
    // them.
    std::vector<TPlayer*> added;
    // The last row index, matching the index passed to progress: 40 rows report 0 to 39 of 39.
    const int maximum = static_cast<int>(rows.size()) - 1;
    auto mapped = [&](int field) { return m.size() > static_cast<std::size_t>(field) && m[static_cast<std::size_t>(field)] >= 0; };
    try {
        tournament.Transaction().Run([&] {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (i < checked.size() && checked[i]) {
                    const TImportTeam& row = rows[i];
                    // Looked up row by row rather than taken from the preview, so a team added by
                    // an earlier row is found and updated by a later one.
                    TPlayer* team = FindImportedTeam(tournament, row);
                    const bool isNew = team == nullptr;
                    if (isNew) {
                        team = tournament.Teams().Add();
                        team->SetPlayerType(2);
                        team->CopyToTeamsList();
                        // Noted before the fields are set and saved, so an exception from those
                        // steps still finds the team on the list.
                        added.push_back(team);
                        ++result.Added;
                    } else {
                        ++result.Updated;
                    }
                    // An existing team keeps what the sheet does not map.
                    auto take = [&](int field) { return isNew || mapped(field); };
                    // Taken without asking take: rows exist only when the team column is mapped. A
                    // team found by its ID is thus renamed to the sheet's name.
                    team->SetName(row.Name);
                    if (take(tifTeamID))
                        team->SetMemberID(row.TeamID);
                    if (take(tifContact))
                        team->Contact = row.Contact;
                    if (take(tifAddress))
                        team->Address = row.Address;
                    if (take(tifPostalCode))
                        team->PostalCode = row.PostalCode;
                    if (take(tifCity))
                        team->SetCity(row.City);
                    if (take(tifState))
                        team->SetState(row.State);
                    if (take(tifCountry)) {
                        // The text is tried as a country code first, and as a name only when no
                        // code matches.
                        TCountry* country = tournament.Countries().FindCode(row.Country);
                        team->SetCountry(country ? country : tournament.Countries().FindName(row.Country));
                    }
                    if (take(tifShirtColor))
                        team->ShirtColor = row.ShirtColor;
                    if (take(tifPhoneHome))
                        team->PhoneHome = row.PhoneHome;
                    if (take(tifPhoneWork))
                        team->PhoneOffice = row.PhoneWork;
                    if (take(tifMobile))
                        team->Mobile = row.Mobile;
                    if (take(tifEmail))
                        team->Email = row.Email;
                    // A row without a readable date gives a new team the time of the import; an
                    // existing team keeps its entry date rather than losing it to the import's time.
                    if (row.EntryDate.Value != 0 && take(tifEntryDate))
                        team->EntryDate = row.EntryDate;
                    else if (isNew)
                        team->EntryDate = now;
                    team->Save();
                    if (!row.Cut.Fields.isEmpty())
                        result.CutRows << row.Cut.Line();
                    const QString eventName = row.Event.trimmed();
                    if (!eventName.isEmpty())
                        Enter(tournament, *team, tournament.Events().ItemByName(eventName));
                    for (TEvent* event : events)
                        Enter(tournament, *team, event);
                }
                // Unchecked rows are reported too, so the position reaches maximum whichever rows
                // are chosen.
                if (progress)
                    progress(static_cast<int>(i), maximum, TeamImportStatus(result.Added, result.Updated));
            }
        });
    } catch (const std::exception& e) {
        // The exception has left Run by now. The teams created are deleted, and their count and
        // the cut notes are cleared with them, so that the result does not report rows that are
        // gone.
        for (TPlayer* team : added)
            team->Delete();
        result.Error = QString::fromUtf8(e.what());
        result.Added = 0;
        result.CutRows.clear();
    }
    return result;
}

}  // namespace orvane
