// The import of players (TImportPlayer): one row a new player with gender, date of birth, club and
// country resolved, and a membership of the team the row names.
#pragma once

#include "base/date_time.h"
#include "exchange/import_fields.h"

#include <QString>

#include <vector>

namespace orvane {

struct TSheetCell;
class TSheetImport;
class TTournament;

struct TImportPlayer {
    QString MemberID, Name, FirstName, MiddleName;
    QString Gender;  // "M", "F" or empty
    TDateTime DOB;   // 0 when none
    QString Club, ClubID, Country, Email, Team, TeamID;
    int Position = 0;
    QString Level1, Level2;  // shown in the result list, never filled
    TCutTexts Cut;
};

// The data rows that hold any mapped value; the texts cut to their columns.
std::vector<TImportPlayer> ReadImportPlayers(const TSheetImport& sheet, const TColumnMapping& mapping);

// A date of birth from a cell: a date cell gives its date; a text of six digits is day, month and a
// year of the 1900s, of eight digits day, month and year; other texts are read as yyyy-MM-dd or in the
// user's short date format. 0 for anything else.
TDateTime DateOfBirthFromCell(const TSheetCell& cell);
// "M" for a text M, "F" for V or F (one letter, case and blanks ignored), else empty.
QString GenderFromCell(const TSheetCell& cell);

// Adds every row as a new player inside save batches: the clubs first (found by club ID, else by name,
// else created when the row gives both), then the players, then the team memberships (the team found
// by its team ID, else by its name; joined once, in the row's position). On a failure the players and
// clubs added are taken away again.
TImportResult ImportPlayers(TTournament& tournament, const std::vector<TImportPlayer>& rows,
                            const TImportProgress& progress = {});

// "Status: %d players added, %d players updated."
QString PlayerImportStatus(int added, int updated);

}  // namespace orvane
