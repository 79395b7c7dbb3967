// The team dialog without its window: the values of one team (a TPlayer of player type 2), their
// checks and writing, the entries made and removed from its event list, its payments and totals.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "editors/people/field_error.h"

#include <QDate>
#include <QString>

#include <optional>

namespace orvane {
class TCountry;
class TEntry;
class TEvent;
class TMessageSink;
class TPayment;
class TPlayer;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

struct TTeamPropertiesValues {
    QString Name;
    QString TeamID;
    TCountry* Country = nullptr;
    QDate EntryDate;    // the date picker
    QString EntryTime;  // "hh:nn" as typed
    QString ShirtColor;
    QString Contact, Address, PostalCode, City, State;
    QString Phone, Office, Mobile, Fax, Email;
    QString Note;
};

enum class TTeamField { Name, Email };

// A team without an entry date shows now.
TTeamPropertiesValues TeamPropertiesFrom(const TPlayer& team, TDateTime now);
// A name first, then the e-mail address. A refused value writes nothing.
std::optional<TFieldError<TTeamField>> ValidateTeamProperties(const TTeamPropertiesValues& values);
// Writes checked values (name and team ID trimmed; a time that is no time counts as 00:00) and saves
// the team, in one save batch.
void ApplyTeamProperties(const TTeamPropertiesValues& values, TPlayer& team);

extern const char* const kTeamNameMessage;  // "Please give this team a name"

// The last of the team's entries in the event; none when the team has no entry there.
TEntry* TeamEntryInEvent(const TPlayer& team, const TEvent& event);
// Checking or unchecking an event in the team's event list, at once. Checking enters the team (into
// the event's main draw stage when there is one) unless it already is entered; unchecking asks and
// removes the entry, or refuses with a warning when the entry has matches. The result is whether the
// event is to show checked.
bool SetTeamInEvent(TTournament& tournament, TPlayer& team, TEvent& event, bool checked, TMessageSink& messages);

struct TTeamTotals {
    TMoney EntryFee;    // the tournament's fee for the team's entries
    TMoney Paid;        // the team's payments
    TMoney BalanceDue;  // the fee less the payments and the discount
};
TTeamTotals TeamTotals(const TTournament& tournament, TPlayer& team);

// A new payment of the team: now, the amount due, by cash; saved by the payment dialog or deleted
// when that does not end with OK.
TPayment* NewTeamPayment(TTournament& tournament, TPlayer& team, TDateTime now);

}  // namespace orvane::editors
