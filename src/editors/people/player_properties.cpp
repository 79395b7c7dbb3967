/*
 * Reads a player into dialog values, checks the typed e-mail address and birth date, and writes
 * the values back in one transaction run. The date stays text until the write parses it again, so
 * the values written must be the ones that passed the check. Memberships take another path: adding
 * one saves it directly, while removing one is only judged and worded here.
 */
#include "editors/people/player_properties.h"

#include "editors/people/typed_values.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/reference/email_address.h"

namespace orvane::editors {

const char* const kInvalidEmailMessage = "%1 is not a valid email address.";
const char* const kInvalidDateOfBirthMessage = "Please enter a valid date of birth.";

TPlayerPropertiesValues PlayerPropertiesFrom(const TPlayer& p) {
    TPlayerPropertiesValues v;
    v.Name = p.Name();
    v.FirstName = p.FirstName();
    v.MiddleName = p.MiddleName();
    v.MemberID = p.MemberID();
    // A gender outside 0 to 2 is shown as 0, and applying the unchanged values then stores 0.
    v.Gender = p.Gender() >= 0 && p.Gender() <= 2 ? p.Gender() : 0;
    v.DateOfBirth = ShortDateText(p.DateOfBirth());
    v.Club = p.Club();
    v.Country = p.Country();
    v.Email = p.Email;
    v.Mobile = p.Mobile;
    return v;
}

std::optional<TFieldError<TPlayerField>> ValidatePlayerProperties(const TPlayerPropertiesValues& v) {
    // An empty address is allowed, but the text is not trimmed, so a single blank still goes to
    // the address check.
    if (!v.Email.isEmpty() && !IsValidEmail(v.Email))
        return TFieldError<TPlayerField>{QString::fromLatin1(kInvalidEmailMessage).arg(v.Email), TPlayerField::Email};
    // An unreadable date refuses the whole store: storing the other fields and keeping the old date
    // would save a player the user did not see on screen.
    if (!v.DateOfBirth.trimmed().isEmpty() && !ReadShortDate(v.DateOfBirth))
        return TFieldError<TPlayerField>{QString::fromLatin1(kInvalidDateOfBirthMessage), TPlayerField::DateOfBirth};
    return std::nullopt;
}

void ApplyPlayerProperties(const TPlayerPropertiesValues& v, TPlayer& player) {
    TTournament* tournament = player.Tournament();
    auto write = [&] {
        player.SetName(v.Name);
        player.SetFirstName(v.FirstName);
        player.SetMiddleName(v.MiddleName);
        player.SetMemberID(v.MemberID);
        player.SetGender(v.Gender);
        // Blank text clears the date, as the check lets it through; for other text the dereference
        // relies on ReadShortDate having succeeded in the check.
        player.SetDateOfBirth(v.DateOfBirth.trimmed().isEmpty() ? TDateTime() : *ReadShortDate(v.DateOfBirth));
        // The setter runs only for a changed club, so saving other edits leaves the club link
        // alone.
        if (player.Club() != v.Club)
            player.SetClub(v.Club);
        player.SetCountry(v.Country);
        player.Email = v.Email;
        player.Mobile = v.Mobile;
        player.Save();
    };
    if (tournament)
        tournament->Transaction().Run(write);
    else
        write();
}

std::optional<QString> AddTeamMembership(TTournament& tournament, TPlayer& player, TPlayer& team) {
    // Refusing before Add leaves no half-filled membership in the tournament's list.
    if (player.TeamPlayers().FindTeam(&team))
        return QStringLiteral("%1 is already in team %2").arg(player.FLName(), team.Name());
    TTeamPlayer* membership = tournament.TeamPlayers().Add();
    membership->SetTeam(&team);
    membership->SetPlayer(&player);
    membership->Save();
    return std::nullopt;
}

std::optional<QString> MembershipRemovalRefusal(const TTeamPlayer& m) {
    if (m.CanDelete())
        return std::nullopt;
    // Both names go into one arg call, so a "%2" inside the player's name is not taken for the
    // team's placeholder.
    return QStringLiteral("%1 has played one of the matches for team %2 and can not be deleted")
        .arg(m.Player() ? m.Player()->FLName() : QString(), m.Team() ? m.Team()->Name() : QString());
}

QString MembershipRemovalQuestion(const TTeamPlayer& m) {
    return QStringLiteral("Remove %1 from team %2?")
        .arg(m.Player() ? m.Player()->FLName() : QString(), m.Team() ? m.Team()->Name() : QString());
}

}  // namespace orvane::editors
