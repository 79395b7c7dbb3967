/*
 * Tests the logic of the team dialog without its window: filling and applying its values, entering
 * the team in events, and adding up what it owes. Teams are handled as players, so the fixture for
 * the people dialogs serves here too. Entering and leaving an event goes through a message sink,
 * which here records messages and questions and gives a preset answer. Where a change must last,
 * it is checked after Reopen on records fetched anew.
 */
#include "people_fixture.h"

#include "base/message_sink.h"
#include "editors/people/team_properties.h"
#include "model/draws/match.h"
#include "model/people/entry.h"
#include "model/people/payment.h"

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

class TeamDialogFile : public PeopleFile {
protected:
    // Stands in for the user: Answer is the reply to the next question, and Questions and Messages
    // collect what would have been shown.
    TRecordingMessageSink FMessages;
};

// The name is checked first, and a name of blanks counts as empty. Once it is filled in, the same
// values fail on the address; an empty address is fine.
TEST(TeamDialog, ChecksRefuseAnEmptyNameBeforeABadAddress) {
    TTeamPropertiesValues v;
    v.Name = "  ";
    v.Email = "nope";
    auto error = ValidateTeamProperties(v);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text, "Please give this team a name");
    EXPECT_EQ(error->Field, TTeamField::Name);
    v.Name = "Eagles";
    error = ValidateTeamProperties(v);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text, "nope is not a valid email address.");
    EXPECT_EQ(error->Field, TTeamField::Email);
    v.Email.clear();
    EXPECT_FALSE(ValidateTeamProperties(v));
}

TEST_F(TeamDialogFile, ATeamWithoutEntryDateShowsNowAndStoresIt) {
    TPlayer* team = AddTeam("Eagles");
    // The current time is passed in rather than read from the clock, so the shown date and time
    // are fixed.
    const TDateTime now = TDateTime::Encode(2026, 5, 4, 9, 30);
    TTeamPropertiesValues v = TeamPropertiesFrom(*team, now);
    EXPECT_EQ(v.EntryDate, QDate(2026, 5, 4));
    EXPECT_EQ(v.EntryTime, "09:30");
    EXPECT_EQ(team->EntryDate.Value, 0) << "filling the dialog changes nothing";
    ApplyTeamProperties(v, *team);
    Reopen();
    EXPECT_EQ(TeamNamed("Eagles")->EntryDate.ToQDateTime(), QDateTime(QDate(2026, 5, 4), QTime(9, 30)));
}

TEST_F(TeamDialogFile, EveryFieldIsStoredAndATimeThatIsNoTimeCountsAsMidnight) {
    TPlayer* team = AddTeam("Old");
    TTeamPropertiesValues v = TeamPropertiesFrom(*team, TDateTime::Encode(2026, 1, 1));
    v.Name = " Eagles ";
    v.TeamID = " T-7 ";
    v.EntryDate = QDate(2026, 3, 2);
    // Not a time, but the validation lets it pass; applying then stores midnight of the chosen
    // date.
    v.EntryTime = "half past";
    v.ShirtColor = "Blue";
    v.Contact = "J. Smith";
    v.Address = "Main Street 1";
    v.PostalCode = "1234 AB";
    v.City = "Utrecht";
    v.State = "UT";
    v.Phone = "030-1";
    v.Office = "030-2";
    v.Mobile = "06-3";
    v.Fax = "030-4";
    v.Email = "eagles@example.org";
    v.Note = "line 1\nline 2";
    ASSERT_FALSE(ValidateTeamProperties(v));
    ApplyTeamProperties(v, *team);

    Reopen();
    // The name was typed with blanks around it and is looked up without them, as it must be stored
    // trimmed.
    TPlayer* back = TeamNamed("Eagles");
    ASSERT_TRUE(back);
    const TTeamPropertiesValues r = TeamPropertiesFrom(*back, TDateTime());
    EXPECT_EQ(r.TeamID, "T-7");
    EXPECT_EQ(back->EntryDate.ToQDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    EXPECT_EQ(r.ShirtColor, "Blue");
    EXPECT_EQ(r.Contact, "J. Smith");
    EXPECT_EQ(r.Address, "Main Street 1");
    EXPECT_EQ(r.PostalCode, "1234 AB");
    EXPECT_EQ(r.City, "Utrecht");
    EXPECT_EQ(r.State, "UT");
    EXPECT_EQ(r.Phone, "030-1");
    EXPECT_EQ(r.Office, "030-2");
    EXPECT_EQ(r.Mobile, "06-3");
    EXPECT_EQ(r.Fax, "030-4");
    EXPECT_EQ(r.Email, "eagles@example.org");
    EXPECT_EQ(r.Note, "line 1\nline 2");
}

// SetTeamInEvent returns whether the team is in the event afterwards, not whether something
// changed. The second call therefore returns true as well, yet adds no second entry and asks
// nothing.
TEST_F(TeamDialogFile, CheckingAnEventEntersTheTeamOnceIntoTheMainDraw) {
    TPlayer* team = AddTeam("Eagles");
    TEvent* event = AddEvent("Men");
    EXPECT_TRUE(SetTeamInEvent(FT, *team, *event, true, FMessages));
    EXPECT_TRUE(SetTeamInEvent(FT, *team, *event, true, FMessages));
    ASSERT_EQ(team->Entries().Count(), 1);
    EXPECT_TRUE(team->Entries().Get(0)->IsOnMainList());
    EXPECT_TRUE(FMessages.Questions.isEmpty());

    Reopen();
    TPlayer* back = TeamNamed("Eagles");
    ASSERT_EQ(back->Entries().Count(), 1);
    EXPECT_EQ(back->Entries().Get(0)->Event()->Name(), "Men");
    EXPECT_TRUE(back->Entries().Get(0)->IsOnMainList());
}

TEST_F(TeamDialogFile, UncheckingAsksAndKeepsTheEntryOnNo) {
    TPlayer* team = AddTeam("Eagles");
    TEvent* event = AddEvent("Men");
    SetTeamInEvent(FT, *team, *event, true, FMessages);
    FMessages.Answer = false;
    // The answer is no: the entry stays, and true reports that the team is still in the event.
    EXPECT_TRUE(SetTeamInEvent(FT, *team, *event, false, FMessages));
    EXPECT_EQ(FMessages.Questions, QStringList{"Are you sure you want to remove Eagles from the event Men?"});
    EXPECT_EQ(team->Entries().Count(), 1);
    FMessages.Answer = true;
    EXPECT_FALSE(SetTeamInEvent(FT, *team, *event, false, FMessages));
    EXPECT_EQ(team->Entries().Count(), 0);
    Reopen();
    EXPECT_EQ(TeamNamed("Eagles")->Entries().Count(), 0);
}

TEST_F(TeamDialogFile, AnEntryWithMatchesIsNotRemoved) {
    TPlayer* team = AddTeam("Eagles");
    TEvent* event = AddEvent("Men");
    SetTeamInEvent(FT, *team, *event, true, FMessages);
    TEntry* entry = team->Entries().Get(0);
    TMatch* match = FT.Matches().Add();
    // Linking a match to the entry is enough to block the removal. That check comes before the
    // question, so the user gets a message and is not asked.
    entry->Matches().Add(match);
    EXPECT_TRUE(SetTeamInEvent(FT, *team, *event, false, FMessages));
    EXPECT_TRUE(FMessages.Questions.isEmpty());
    EXPECT_EQ(FMessages.Messages, QStringList{"Eagles cannot be deleted. This entry is still in 1 or more matches"});
    EXPECT_EQ(team->Entries().Count(), 1);
    entry->Matches().Remove(match);
}

TEST_F(TeamDialogFile, TotalsFollowEntriesPaymentsAndDiscount) {
    TPlayer* team = AddTeam("Eagles");
    TEvent* men = AddEvent("Men");
    men->SetFee(TMoney::FromInt(40));
    men->Save();
    TEvent* women = AddEvent("Women");
    women->SetFee(TMoney::FromInt(25));
    women->Save();
    team->Discount = TMoney::FromInt(5);

    TTeamTotals totals = TeamTotals(FT, *team);
    EXPECT_EQ(totals.EntryFee, TMoney());
    EXPECT_EQ(totals.Paid, TMoney());
    // The balance is fees less discount less payments: 0 - 5 - 0 gives -5 before the first entry
    // exists.
    EXPECT_EQ(totals.BalanceDue, TMoney::FromInt(-5));

    SetTeamInEvent(FT, *team, *men, true, FMessages);
    SetTeamInEvent(FT, *team, *women, true, FMessages);
    totals = TeamTotals(FT, *team);
    EXPECT_EQ(totals.EntryFee, TMoney::FromInt(65));
    EXPECT_EQ(totals.Paid, TMoney());
    EXPECT_EQ(totals.BalanceDue, TMoney::FromInt(60)) << "the fee less the discount";

    // A new payment is preset with the balance still open, 65 - 5 = 60, and with type 1. Lowering
    // it to 20 leaves 40 due.
    TPayment* payment = NewTeamPayment(FT, *team, TDateTime::Encode(2026, 5, 4, 10, 0));
    EXPECT_EQ(payment->Amount(), TMoney::FromInt(60));
    EXPECT_EQ(payment->PaymentType, 1);
    payment->SetAmount(TMoney::FromInt(20));
    payment->Save();
    totals = TeamTotals(FT, *team);
    EXPECT_EQ(totals.Paid, TMoney::FromInt(20));
    EXPECT_EQ(totals.BalanceDue, TMoney::FromInt(40));

    // a payment the dialog did not confirm is taken away again
    TPayment* cancelled = NewTeamPayment(FT, *team, TDateTime::Encode(2026, 5, 4, 11, 0));
    cancelled->Delete();
    // Back to 20: the deleted payment no longer counts.
    EXPECT_EQ(TeamTotals(FT, *team).Paid, TMoney::FromInt(20));

    Reopen();
    TPlayer* back = TeamNamed("Eagles");
    ASSERT_EQ(back->Payments().Count(), 1);
    EXPECT_EQ(back->Payments().Get(0)->Amount(), TMoney::FromInt(20));
    EXPECT_EQ(TeamTotals(FT, *back).EntryFee, TMoney::FromInt(65));
}

}  // namespace
}  // namespace orvane::test_support
