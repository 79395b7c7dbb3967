// The player dialog without its window: the values of one player (a TPlayer of player type 1), their
// checks, their writing in one save batch, and the player's team memberships.
#pragma once

#include "editors/people/field_error.h"

#include <QString>

#include <optional>

namespace orvane {
class TClub;
class TCountry;
class TPlayer;
class TTeamPlayer;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

struct TPlayerPropertiesValues {
    QString Name;  // last name
    QString FirstName;
    QString MiddleName;
    QString MemberID;
    int Gender = 0;       // 0 "<None>", 1 "Male", 2 "Female"
    QString DateOfBirth;  // as typed, in the user's short date format; empty for none
    TClub* Club = nullptr;
    TCountry* Country = nullptr;
    QString Email;
    QString Mobile;
};

enum class TPlayerField { Email, DateOfBirth };

TPlayerPropertiesValues PlayerPropertiesFrom(const TPlayer& player);
// The e-mail address first, then the date of birth. A refused value writes nothing.
std::optional<TFieldError<TPlayerField>> ValidatePlayerProperties(const TPlayerPropertiesValues& values);
// Writes checked values through the player's writers (names trimmed, the first name formatted, a
// birth year ahead of this year taken a hundred years earlier, the club's lists kept) and saves the
// player, in one save batch.
void ApplyPlayerProperties(const TPlayerPropertiesValues& values, TPlayer& player);

extern const char* const kInvalidEmailMessage;        // "%s is not a valid email address."
extern const char* const kInvalidDateOfBirthMessage;  // "Please enter a valid date of birth."

// Team memberships of the dialog's "Teams" page; each takes effect at once.
// Adds and saves a membership of the team; the refusal text when the player already is a member.
std::optional<QString> AddTeamMembership(TTournament& tournament, TPlayer& player, TPlayer& team);
// The refusal text when the player played one of the team's rubbers, else nothing.
std::optional<QString> MembershipRemovalRefusal(const TTeamPlayer& membership);
// "Remove %s from team %s?" for the membership.
QString MembershipRemovalQuestion(const TTeamPlayer& membership);

}  // namespace orvane::editors
