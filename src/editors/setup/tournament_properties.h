// The tournament properties dialog without its window: the values of its Info, Address, Times,
// Locations/Fields, Round Robins, Draws and Score pages as the settings rows and the model hold them,
// their checks, and the store that writes them with the days and time slots. The reduced variant of
// the dialog stores the same way without the sponsor banner, the sets-difference points and the
// score option.
#pragma once

#include "editors/people/field_error.h"
#include "editors/setup/day_time_grid.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {
class TTournament;
}

namespace orvane::editors {

class TSetupStore;

struct TStandingRuleRow {
    int RuleID = 0;
    QString Caption;
    bool Checked = false;
};

struct TTournamentPropertiesValues {
    // Info
    QString Name, Director, DirectorPhone, DirectorEmail, Referee, Logo, DrawBanner;
    // Address
    QString Venue, Address1, Address2, Address3, PostalCode, City, State, Country, Website, Phone, Fax, Email,
        Twitter;
    QString TimeZone;  // the zone's Windows key name; empty for none chosen
    // Times and Locations/Fields
    int TimesPerDay = 10;
    int CourtAvailability = 0;  // -1 for none chosen
    // Round Robins
    int PointsType = 0;  // -1 for none chosen
    int MatchWon = 3, MatchDraw = 1, MatchLost = 0, SetWon = 2, SetDraw = 1, SetLost = 0;
    std::array<int, 7> SetsDifference{3, 2, 1, 0, 0, 0, 0};  // +3, +2, +1, draw, -1, -2, -3
    std::vector<TStandingRuleRow> Rules;                      // in list order
    // Draws and Score
    bool ShowMatchNrsInDraws = false, ShowRoundRobinRounds = true, BalanceHomeAway = true,
         ShowLocationInDraws = false, ShowCourtInDraws = false, AutoCompleteScore = true;
};

enum class TTournamentField { Name, TimeZone, Twitter, DirectorEmail, Email, Logo, DrawBanner };

// The settings keys of the seven sets-difference rows, in row order.
extern const char* const kSetsDifferenceKeys[7];
// The rows' captions: "Difference +3" ... "Difference Draw" ... "Difference -3".
QString SetsDifferenceCaption(int row);

TTournamentPropertiesValues TournamentPropertiesFrom(TSetupStore& store, TTournament& tournament);
// The name, the time zone, the Twitter text, the director's and the venue's e-mail, in that order.
std::optional<TFieldError<TTournamentField>> ValidateTournamentProperties(const TTournamentPropertiesValues& values);
// A picture's file name is kept as the first line of its memo, which has no length of its own: the
// edits take the longest path the system opens, and a name the memo would not give back whole (one
// with a line break) is refused.
inline constexpr int kPicturePathLength = 4096;
// Why the picture's file name cannot be stored; none when it can.
std::optional<QString> PicturePathRefusal(const QString& path);
// Empty or blank; else starting with "#" or "@", holding one of them only once and none of " ' : ; < >.
bool IsValidTwitter(const QString& text);

// Writes checked values: the settings, the days' number of slots, the field availability, the days and
// the time slots of the grid, all in one transaction of the store. When the file refuses any of it, it
// keeps none, the model's days, slots and field availability are put back as they were, and the error
// is raised. Days the grid no longer holds are deleted before, each at once. Progress goes 0 to 100
// (in percent) while the slots are set.
void ApplyTournamentProperties(const TTournamentPropertiesValues& values, const TDayTimeGrid& grid,
                               TSetupStore& store, TTournament& tournament, bool reduced,
                               const TProgressUpdate& progress = {});
// The field availability alone (also before a location is added or edited): the model takes the code;
// a chosen code is written and read back. -1 for none chosen.
void StoreCourtAvailability(int code, TSetupStore& store, TTournament& tournament);

// The standings "StandingRules" text: the ids of the checked rules in list order.
QString StandingRulesText(const std::vector<TStandingRuleRow>& rules);

// The points types offered by "Scoring:" for a sport; the reduced dialog offers no sets-difference and
// no sum of points.
struct TPointsTypeChoice {
    QString Caption;
    int Code = 0;
};
bool SportUsesSets(int sport);
std::vector<TPointsTypeChoice> PointsTypeChoices(int sport, bool reduced);
// Which groups of the Round Robins page a points type shows.
struct TPointsGroups {
    bool PerMatch = false, PerSet = false, SetsDifference = false, Standings = false;
};
TPointsGroups PointsGroupsShown(int code, bool reduced);

// The field availability modes, in list order (codes 0, 1, 2).
extern const char* const kCourtAvailabilityCaptions[3];

// The system's time zones by their Windows key names, west to east then by name, and the key of the
// computer's own zone (empty when the system has none to offer).
struct TTimeZoneChoice {
    QString KeyName;
    QString DisplayName;
};
std::vector<TTimeZoneChoice> TimeZoneChoices();
QString SystemTimeZoneKey();

// The refusal of a sets-difference value typed that is no whole number, naming what was typed.
QString InvalidPointsMessage(const QString& typed);

}  // namespace orvane::editors
