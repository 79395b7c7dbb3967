// The import of teams and their entries (TImportTeam): one row a team read from the sheet, the teams
// found again by their team ID or name, created or updated, and entered into the row's event and the
// chosen events.
#pragma once

#include "base/date_time.h"
#include "exchange/import_fields.h"

#include <QString>

#include <vector>

namespace orvane {

class TEvent;
class TPlayer;
class TSheetImport;
class TTournament;

struct TImportTeam {
    QString Name, TeamID, Contact, Address, PostalCode, City, State, Country, ShirtColor;
    QString PhoneHome, PhoneWork, Mobile, Email, Event;
    TDateTime EntryDate;  // 0 when unmapped or no readable date
    TCutTexts Cut;
};

// The data rows with a team name (trimmed); the texts as read, cut to their columns.
std::vector<TImportTeam> ReadImportTeams(const TSheetImport& sheet, const TColumnMapping& mapping);

// The team a row updates: by its team ID when it has one (trimmed; no fall-back to the name), else by
// its trimmed name; none when the row adds a team.
TPlayer* FindImportedTeam(TTournament& tournament, const TImportTeam& row);

// For each row, whether the tournament has the team it updates (FindImportedTeam).
std::vector<bool> ImportTeamsFound(TTournament& tournament, const std::vector<TImportTeam>& rows);
// For each row, whether the import updates a team with it: one the tournament has (found), or one
// that an earlier checked row adds (a Team-ID or, without one, a name twice in the sheet). Unchecked
// rows false. Linear in the rows, so that a preview of thousands follows every check mark.
std::vector<bool> ImportTeamUpdates(const std::vector<TImportTeam>& rows, const std::vector<bool>& checked,
                                    const std::vector<bool>& found);

// Imports the checked rows in the given order inside one save batch. A new team gets every mapped
// field; an existing team only the mapped columns, the others keep their values; an entry date that
// cannot be read leaves an existing team's date as it was and gives a new team the import's time.
// Each team is entered into the event its row names (when one of that name exists) and into each of
// the events given, once an event, in the event's main draw stage. On a failure the teams added are taken away again.
TImportResult ImportTeams(TTournament& tournament, const std::vector<TImportTeam>& rows,
                          const std::vector<bool>& checked, const TColumnMapping& mapping,
                          const std::vector<TEvent*>& events, TDateTime now, const TImportProgress& progress = {});

// "Status: %d teams added, %d teams updated."
QString TeamImportStatus(int added, int updated);

}  // namespace orvane
