/*
 * Tests the logic of four small dialogs without their windows: payments, officials, team members
 * and the list of a player's matches. The editable ones follow one path: a function fills a values
 * struct from the record, the struct is edited, a validation may refuse it where there is one, and
 * an apply function writes it back. Changes meant to last are checked after Reopen on records
 * fetched anew, because applying is expected to store them without a separate Save.
 */
#include "people_fixture.h"

#include "editors/people/official_properties.h"
#include "editors/people/payment_properties.h"
#include "editors/people/player_matches.h"
#include "editors/people/team_player_properties.h"
#include "model/draws/match.h"
#include "model/people/official.h"
#include "model/people/payment.h"

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

struct PaymentCheckCase {
    int Type;
    const char* Amount;
    const char* Message;  // nullptr: accepted
};

class PaymentChecks : public ::testing::TestWithParam<PaymentCheckCase> {
protected:
    // The amounts are read with this locale, where the comma groups thousands and the point marks
    // decimals.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

TEST_P(PaymentChecks, RefuseAMissingMethodThenABadOrZeroAmount) {
    const auto& c = GetParam();
    TPaymentPropertiesValues v;
    v.PaymentType = c.Type;
    v.Amount = c.Amount;
    const auto error = ValidatePaymentProperties(v);
    if (!c.Message) {
        EXPECT_FALSE(error) << c.Amount;
        return;
    }
    ASSERT_TRUE(error) << c.Amount;
    EXPECT_EQ(error->Text, QString::fromUtf8(c.Message));
    // The method is checked before the amount, so a row with type -1 points at the method even
    // when its amount is 0 as well.
    EXPECT_EQ(error->Field, c.Type < 0 ? TPaymentField::PaymentType : TPaymentField::Amount);
}

// Zero is refused but a negative amount is accepted: -5.00 passes, while 0, 0.00, an empty text
// and a word share one message.
INSTANTIATE_TEST_SUITE_P(PaymentDialog, PaymentChecks,
                         ::testing::Values(PaymentCheckCase{-1, "10.00", "Please select a payment type"},
                                           PaymentCheckCase{-1, "0", "Please select a payment type"},
                                           PaymentCheckCase{1, "0", "Invalid amount entered"},
                                           PaymentCheckCase{1, "0.00", "Invalid amount entered"},
                                           PaymentCheckCase{1, "", "Invalid amount entered"},
                                           PaymentCheckCase{1, "ten", "Invalid amount entered"},
                                           PaymentCheckCase{3, "12.50", nullptr},
                                           PaymentCheckCase{4, "1,250.00", nullptr},
                                           PaymentCheckCase{1, "-5.00", nullptr}));

// Types 1, 3 and 4 are offered in each case; 2 and 5 join the end of the list only when the
// payment itself has that type.
TEST(PaymentDialog, OffersTheThreeMethodsAndShowsOnlineAndDirectDebitReadOnly) {
    auto texts = [](int type) {
        QStringList t;
        for (const auto& [text, value] : PaymentTypeItems(type))
            t << QStringLiteral("%1=%2").arg(text).arg(value);
        return t;
    };
    EXPECT_EQ(texts(1), (QStringList{"Cash=1", "CreditCard=3", "Bank=4"}));
    EXPECT_EQ(texts(2), (QStringList{"Cash=1", "CreditCard=3", "Bank=4", "Online=2"}));
    EXPECT_EQ(texts(5), (QStringList{"Cash=1", "CreditCard=3", "Bank=4", "Incasso CLIEOP (oud)=5"}));
    EXPECT_TRUE(PaymentIsReadOnly(2));
    EXPECT_TRUE(PaymentIsReadOnly(5));
    EXPECT_FALSE(PaymentIsReadOnly(1));
    EXPECT_FALSE(PaymentIsReadOnly(7));
}

class SmallDialogsFile : public PeopleFile {};

TEST_F(SmallDialogsFile, APaymentIsStoredAndAnUnlistedMethodMustBeChosenFirst) {
    TPlayer* team = AddTeam("Eagles");
    TPayment* p = FT.Payments().Add();
    p->SetPlayer(team);
    p->PaymentType = 7;
    p->SetAmount(TMoney::FromInt(15));
    p->SetPaymentDate(TDateTime::Encode(2026, 2, 1, 14, 0));
    p->Save();

    TPaymentPropertiesValues v = PaymentPropertiesFrom(*p);
    EXPECT_EQ(v.PayerName, "Eagles");
    EXPECT_EQ(v.Amount, "15.00");
    // Type 7 is not among the offered methods, so the dialog starts with none chosen and the
    // validation refuses until one is picked.
    EXPECT_EQ(v.PaymentType, -1);
    EXPECT_EQ(v.PaymentDate, QDate(2026, 2, 1));
    ASSERT_TRUE(ValidatePaymentProperties(v));
    v.PaymentType = 4;
    v.Amount = "-2.5";
    v.PaymentDate = QDate(2026, 2, 3);
    v.Code = "R-1";
    ASSERT_FALSE(ValidatePaymentProperties(v));
    ApplyPaymentProperties(v, *p);

    Reopen();
    TPlayer* back = TeamNamed("Eagles");
    ASSERT_EQ(back->Payments().Count(), 1);
    TPayment* stored = back->Payments().Get(0);
    EXPECT_EQ(stored->Amount(), TMoney::FromDouble(-2.5));
    EXPECT_EQ(stored->PaymentType, 4);
    // The dialog holds a date without a time, so the stored time becomes midnight although the
    // payment began at 14:00.
    EXPECT_EQ(stored->PaymentDate().ToQDateTime(), QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    EXPECT_EQ(stored->Code, "R-1");
}

TEST_F(SmallDialogsFile, AnOnlinePaymentIsStoredUnchanged) {
    TPlayer* team = AddTeam("Eagles");
    TPayment* p = FT.Payments().Add();
    p->SetPlayer(team);
    p->PaymentType = 2;
    p->SetAmount(TMoney::FromDouble(33.75));
    p->SetPaymentDate(TDateTime::Encode(2026, 2, 1));
    p->Code = "ONL";
    p->Save();
    // Unlike type 7 above, type 2 comes through as itself, so the untouched values validate and
    // applying them leaves amount, type and code as they were.
    const TPaymentPropertiesValues v = PaymentPropertiesFrom(*p);
    EXPECT_EQ(v.PaymentType, 2);
    ASSERT_FALSE(ValidatePaymentProperties(v));
    ApplyPaymentProperties(v, *p);
    EXPECT_EQ(p->Amount(), TMoney::FromDouble(33.75));
    EXPECT_EQ(p->PaymentType, 2);
    EXPECT_EQ(p->Code, "ONL");
}

TEST_F(SmallDialogsFile, AnOfficialNeedsANameAndKeepsItsAddressAsTyped) {
    TOfficial* o = FT.Officials().Add();
    o->SetName("Umpire");
    o->Save();
    TOfficialPropertiesValues v = OfficialPropertiesFrom(*o);
    EXPECT_EQ(v.Name, "Umpire");
    // A name of blanks counts as no name.
    v.Name = "   ";
    auto error = ValidateOfficialProperties(v);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text, "Please enter a name for this official.");
    // Filled by position: name, home phone, office phone, mobile, e-mail. The last is no address
    // at all and must still be accepted, since officials get no e-mail check.
    v = {"De Vries", "030-1", "030-2", "06-3", "not an address"};
    ASSERT_FALSE(ValidateOfficialProperties(v));
    ApplyOfficialProperties(v, *o);

    Reopen();
    ASSERT_EQ(FT.Officials().Count(), 1);
    const TOfficialPropertiesValues back = OfficialPropertiesFrom(*FT.Officials()[0]);
    EXPECT_EQ(back.Name, "De Vries");
    EXPECT_EQ(back.PhoneHome, "030-1");
    EXPECT_EQ(back.PhoneOffice, "030-2");
    EXPECT_EQ(back.Mobile, "06-3");
    EXPECT_EQ(back.Email, "not an address");
}

TEST_F(SmallDialogsFile, AMemberWhoIsNoCaptainIsStoredAsAPlainMember) {
    TPlayer* team = AddTeam("Eagles");
    TPlayer* p = AddPlayer("Jansen", "Anna");
    TTeamPlayer* m = FT.TeamPlayers().Add();
    m->SetTeam(team);
    m->SetPlayer(p);
    // Role 4 is the captain; clearing the Captain flag below turns it into role 1.
    m->SetRole(4);
    m->Save();
    TTeamPlayerPropertiesValues v = TeamPlayerPropertiesFrom(*m);
    EXPECT_TRUE(v.Captain);
    EXPECT_EQ(v.TeamName, "Eagles");
    EXPECT_EQ(v.PlayerName, p->FormatName());
    v.Captain = false;
    // Above the highest order kept: 250 is stored as 100.
    v.PlayerOrder = 250;
    ApplyTeamPlayerProperties(v, *m);
    EXPECT_EQ(m->Role(), 1);
    EXPECT_EQ(m->PlayerOrder(), 100);
    // Setting the flag again brings back role 4, and an order within the range is kept as given.
    v.Captain = true;
    v.PlayerOrder = 3;
    ApplyTeamPlayerProperties(v, *m);

    Reopen();
    TTeamPlayer* back = TeamNamed("Eagles")->TeamPlayers().Get(0);
    EXPECT_EQ(back->Role(), 4);
    EXPECT_EQ(back->PlayerOrder(), 3);
}

TEST(PlayerMatches, RowsFollowTheListAndTheCaptionNamesTheTeam) {
    EXPECT_EQ(PlayerMatchesCaption("Eagles"), "Matches of Eagles");
    // An empty list is valid input and gives no rows.
    TMatchList none;
    EXPECT_TRUE(PlayerMatchRows(none).empty());
}

}  // namespace
}  // namespace orvane::test_support
