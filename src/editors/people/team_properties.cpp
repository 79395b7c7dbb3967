/*
 * Covers a team's own fields, its entries in events, and its payments. Field values are read,
 * checked and then written in one transaction run, while a change in the event list acts at once
 * on the entry records and answers with the state its box should show. Totals are read from the
 * tournament and the team. A new payment is prefilled but not saved, so the caller must finish or
 * discard it.
 */
#include "editors/people/team_properties.h"

#include "base/message_sink.h"
#include "editors/people/player_properties.h"
#include "editors/people/typed_values.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/payment.h"
#include "model/people/player.h"
#include "model/reference/email_address.h"

namespace orvane::editors {

const char* const kTeamNameMessage = "Please give this team a name";

TTeamPropertiesValues TeamPropertiesFrom(const TPlayer& t, TDateTime now) {
    TTeamPropertiesValues v;
    v.Name = t.Name();
    v.TeamID = t.MemberID();
    v.Country = t.Country();
    // Day and time both come from this one value, so applying the values of a team that had no
    // entry date gives it the moment passed as now.
    const TDateTime entry = t.EntryDate.Value == 0 ? now : t.EntryDate;
    v.EntryDate = entry.ToQDate();
    // Seconds are dropped: 14:35:50 shows as 14:35, and saving it unedited stores 14:35 sharp.
    v.EntryTime = entry.ToQTime().toString(QStringLiteral("hh:mm"));
    v.ShirtColor = t.ShirtColor;
    v.Contact = t.Contact;
    v.Address = t.Address;
    v.PostalCode = t.PostalCode;
    v.City = t.City();
    v.State = t.State();
    v.Phone = t.PhoneHome;
    v.Office = t.PhoneOffice;
    v.Mobile = t.Mobile;
    v.Fax = t.Fax;
    v.Email = t.Email;
    v.Note = t.Memo;
    return v;
}

std::optional<TFieldError<TTeamField>> ValidateTeamProperties(const TTeamPropertiesValues& v) {
    if (v.Name.trimmed().isEmpty())
        return TFieldError<TTeamField>{QString::fromLatin1(kTeamNameMessage), TTeamField::Name};
    if (!v.Email.isEmpty() && !IsValidEmail(v.Email))
        return TFieldError<TTeamField>{QString::fromLatin1(kInvalidEmailMessage).arg(v.Email), TTeamField::Email};
    return std::nullopt;
}

void ApplyTeamProperties(const TTeamPropertiesValues& v, TPlayer& team) {
    auto write = [&] {
        team.SetName(v.Name);
        team.SetMemberID(v.TeamID);
        const TDateTime day = v.EntryDate.isValid() ? TDateTime::FromQDate(v.EntryDate) : TDateTime();
        const TDateTime time = ReadTime(v.EntryTime).value_or(TDateTime());
        // TimePart takes only the time of day from the parsed text, so the sum keeps the chosen
        // day.
        team.EntryDate = TDateTime(day.Value + time.TimePart());
        team.SetCountry(v.Country);
        team.ShirtColor = v.ShirtColor;
        team.Contact = v.Contact;
        team.Address = v.Address;
        team.PostalCode = v.PostalCode;
        team.SetCity(v.City);
        team.SetState(v.State);
        team.PhoneHome = v.Phone;
        team.PhoneOffice = v.Office;
        team.Mobile = v.Mobile;
        team.Fax = v.Fax;
        team.Email = v.Email;
        team.Memo = v.Note;
        team.Save();
    };
    if (TTournament* tournament = team.Tournament())
        tournament->Transaction().Run(write);
    else
        write();
}

TEntry* TeamEntryInEvent(const TPlayer& team, const TEvent& event) {
    TEntry* found = nullptr;
    // There is no early exit, so with two entries in the same event the later one wins. Events are
    // compared by address: the caller must pass the very object the entries point to.
    for (int i = 0; i < team.Entries().Count(); ++i)
        if (team.Entries().Get(i)->Event() == &event)
            found = team.Entries().Get(i);
    return found;
}

bool SetTeamInEvent(TTournament& tournament, TPlayer& team, TEvent& event, bool checked, TMessageSink& messages) {
    TEntry* entry = TeamEntryInEvent(team, event);
    if (checked) {
        // An existing entry is kept, so checking the event twice makes no second entry.
        if (!entry) {
            entry = tournament.Entries().Add();
            entry->SetEvent(&event);
            entry->SetPlayer1(&team);
            entry->Save();
            entry->AddToStageType(stMainDraw);
        }
        return true;
    }
    if (!entry)
        return false;
    // Asked before the confirmation, so the user does not confirm a removal that is then refused.
    // Returning true keeps the box checked.
    if (!entry->CanDelete()) {
        messages.ShowMessage(
            QStringLiteral("%1 cannot be deleted. This entry is still in 1 or more matches").arg(team.FormatName()),
            TMessageKind::Warning);
        return true;
    }
    if (!messages.Confirm(QStringLiteral("Are you sure you want to remove %1 from the event %2?")
                              .arg(team.FormatName(), event.Name())))
        return true;
    entry->Delete();
    return false;
}

TTeamTotals TeamTotals(const TTournament& tournament, TPlayer& team) {
    TTeamTotals totals;
    totals.EntryFee = tournament.CalculateEntryFee(team.Entries());
    totals.Paid = team.Payments().Total();
    // Taken from the team rather than computed as EntryFee less Paid, because a discount counts
    // here too.
    totals.BalanceDue = team.AmountDue();
    return totals;
}

TPayment* NewTeamPayment(TTournament& tournament, TPlayer& team, TDateTime now) {
    TPayment* payment = tournament.Payments().Add();
    payment->SetPlayer(&team);
    payment->SetPaymentDate(now);
    // AmountDue is read before this payment has its own amount, so the payment does not lower its
    // own proposal. A team that owes nothing gets zero, which ValidatePaymentProperties refuses
    // until another amount is typed.
    payment->SetAmount(team.AmountDue());
    payment->PaymentType = 1;
    return payment;
}

}  // namespace orvane::editors
