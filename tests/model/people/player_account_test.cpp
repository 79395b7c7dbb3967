// A player's validation flags, the federation's account remarks with their amounts, fees and prize money.
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace orvane;

namespace {

// Sets up players with flags, fees, wild cards and prize money, then compares the remark texts,
// status numbers and amounts that the model works out. Amounts in the remarks are written in the
// default locale, which is global to the program. The fixture therefore switches to the C locale
// before each test and puts the old one back afterwards. The saved locale is a member initialised
// at construction, before SetUp changes the default.
class PlayerAccountTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(FSavedLocale); }
    QLocale FSavedLocale;
    TTournament T;
};

}  // namespace

TEST_F(PlayerAccountTest, ValidationFlagsAndTheirStatus) {
    // Each remark ends in a carriage return. Some remarks hide others: flags 2 and 4 together give
    // just the missing membership, while 4 alone gives the invalid type. With several remarks
    // there is still one status, here 3.
    const struct {
        bool Validated;
        int Flags;
        const char* Text;
        int Status;
    } cases[] = {
        {false, 0, "Not validated\r", 3},
        {true, 2 | 4, "No active membership\r", 3},
        {true, 4, "Invalid membership type\r", 2},
        {true, 0x20, "Has age dispensation\r", 1},
        {true, 0, "", 0},
        {true, 1 | 8 | 0x10, "Suspension active\rMax tournaments reached\rMedicial certificate not valid\r", 3},
    };
    for (const auto& c : cases) {
        TPlayer* p = T.Players().Add();
        p->Validated = c.Validated;
        p->ValidationFlags = c.Flags;
        EXPECT_EQ(p->Flags(nullptr), QString::fromLatin1(c.Text)) << c.Flags;
        EXPECT_EQ(p->FlagStatus(nullptr), c.Status) << c.Flags;
    }
    TTournamentInformation* info = T.TournamentInformations().Add();
    info->SetTournamentID("T1");
    T.TournamentInformation = info;
    TPlayer* p = T.Players().Add();
    p->Validated = true;
    // The name of this same tournament, compared without case, is no commitment elsewhere. Another
    // name gives the remark and status 3.
    p->Concurrency = "t1";
    EXPECT_FALSE(p->HasCommittedTournament());
    p->Concurrency = "T2";
    EXPECT_EQ(p->Flags(nullptr), "Accepted in other tournament(T2)\r");
    EXPECT_EQ(p->FlagStatus(nullptr), 3);
}

TEST_F(PlayerAccountTest, AccountAmountsAreNettedAgainstTheCredit) {
    // Flags is asked for the account remarks here under this organization setting; the tests below
    // call QAVFlags directly and do without it.
    T.Settings.Organization = 83;
    TPlayer* p = T.Players().Add();
    p->MemberShipCompleted = true;
    // The credit of 50 first covers the older fines of 30, and the 20 left over comes off this
    // year's 40. The remark shows the remaining 20.00, and the older fines have no line.
    p->PaidInCash = TMoney::FromInt(50);
    p->HistoricFines = TMoney::FromInt(30);
    p->CurrentYearFines = TMoney::FromInt(40);
    EXPECT_EQ(p->Flags(nullptr), "Current Year Fines: 20.00\r");
    EXPECT_EQ(p->FlagStatus(nullptr), 1);
    // Without a completed membership the status rises from 1 to 3.
    p->MemberShipCompleted = false;
    EXPECT_EQ(p->QAVFlagStatus(nullptr), 3);
}

TEST_F(PlayerAccountTest, AccountAmountsAreWrittenInFixedNotationAtAnySize) {
    TPlayer* p = T.Players().Add();
    p->MemberShipCompleted = true;
    p->VEKOFee = TMoney::FromInt(100000);
    // The amount lies exactly between two cents and is written as .12, not .13.
    p->TotalAmountDue = TMoney::FromDouble(123456789.125);
    EXPECT_EQ(p->QAVFlags(nullptr), "VEKO Fee: 100000.00\rTotal Amount Due: 123456789.12\r");
    EXPECT_EQ(p->QAVFlagStatus(nullptr), 2);
    // The text is built on each call, so changing the default locale changes the decimal sign at
    // once. No group separators appear in either locale.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(p->QAVFlags(nullptr), "VEKO Fee: 100000,00\rTotal Amount Due: 123456789,12\r");
    EXPECT_FALSE(CurrencyText(TMoney::FromInt(2500000)).contains(QLatin1Char('e'), Qt::CaseInsensitive));
}

TEST_F(PlayerAccountTest, WildCardRemarksFollowTheEventKind) {
    TPlayer* p = T.Players().Add();
    p->MemberShipCompleted = true;
    // Both counts are set, but the entry is for a doubles event, so the singles one gives no
    // remark. Without an entry there is no event kind to go by and the status is 0.
    p->WCDoublesMain = 1;
    p->WCSinglesQual = 2;
    TEvent* doubles = T.Events().Add();
    doubles->SetEventType(2);
    TEntry* pair = T.Entries().Add();
    pair->SetEvent(doubles);
    pair->SetPlayer1(p);
    EXPECT_EQ(p->QAVFlags(pair), "Max Main Draw WC reached (1)\r");
    EXPECT_EQ(p->QAVFlagStatus(pair), 2);
    EXPECT_EQ(p->QAVFlagStatus(nullptr), 0);
}

TEST_F(PlayerAccountTest, FeesLessPaymentsAndDiscount) {
    TPlayer* p = T.Players().Add();
    TPayment* pay = T.Payments().Add();
    pay->SetAmount(TMoney::FromInt(15));
    // The payment is put straight into the player's list, which is what the total paid reads.
    p->Payments().Add(pay);
    p->Discount = TMoney::FromInt(5);
    EXPECT_EQ(p->TotalPaid(), TMoney::FromInt(15));
    // The 20 is the payment of 15 plus the discount of 5. The fee itself is asked from the player,
    // so the check does not depend on its amount.
    EXPECT_EQ(p->AmountDue(), p->TotalFee() - TMoney::FromInt(20));
}

TEST_F(PlayerAccountTest, PrizeMoneyInEurosIgnoresTheRateExceptForTheDeduction) {
    TTournamentInformation* men = T.TournamentInformations().Add();
    men->ExchangeRate = 0.9;
    men->SetPrizeMoneyCurrency(pmEUR);
    T.MensInformation = men;
    TPlayer* p = T.Players().Add();
    // The player's gender selects the tournament information whose currency and rate apply.
    p->SetGender(1);
    p->PrizeMoneySinglesInput = TMoney::FromInt(1000);
    p->PrizeMoneyDoublesInput = TMoney::FromInt(250);
    p->TaxPercentage = 12.5;
    p->TaxAmount = TMoney::FromInt(10);
    p->QAVEntryFee = TMoney::FromInt(40);
    p->PrizeMoneyDeductionUSD = TMoney::FromInt(100);
    p->OtherItemsCollected = TMoney::FromInt(5);
    p->CalculatePrizeMoney();
    // Prize money in euros is added as entered: 1000 + 250. The deduction is in dollars and is
    // converted: 100 x 0.9 = 90. After tax and entry fee, 1250 - 166.25 - 40 leaves 1043.75.
    EXPECT_EQ(p->TotalPrizeMoney, TMoney::FromInt(1250));
    EXPECT_EQ(p->TotalTax.ToString(2), "166.25");            // 156.25 + 10
    EXPECT_EQ(p->PrizeMoneyDeduction, TMoney::FromInt(90));
    EXPECT_EQ(p->TotalAfterTaxesAndFee.ToString(2), "1043.75");
    EXPECT_EQ(p->PrizeMoneyGrandTotal.ToString(2), "958.75");  // 1043.75 - 90 + 5
    men->SetPrizeMoneyCurrency(pmUSD);
    // The second run starts again from the input fields, so nothing is converted twice. In dollars
    // the inputs take the rate: 1000 gives 900, 250 gives 225, together 1125.
    p->CalculatePrizeMoney();
    EXPECT_EQ(p->SinglesPrizeMoney, TMoney::FromInt(900));
    EXPECT_EQ(p->TotalPrizeMoney, TMoney::FromInt(1125));
}

TEST_F(PlayerAccountTest, SinglesStatusOfADoublesOnlyPlayerIsZero) {
    TPlayer* p = T.Players().Add();
    // A status other than 0 to begin with makes the reset visible, and the player is saved once
    // for it.
    p->QAVSinglesStatus = 2;
    int saves = 0;
    T.FOnSavePlayer = [&](TPlayer*) { ++saves; };
    TEvent* doubles = T.Events().Add();
    doubles->SetEventType(2);
    TEntry* pair = T.Entries().Add();
    pair->SetEvent(doubles);
    pair->SetPlayer1(p);
    p->CalculateSinglesStatus();
    EXPECT_EQ(p->QAVSinglesStatus, 0);
    EXPECT_EQ(saves, 1);
    TEvent* singles = T.Events().Add();
    TEntry* single = T.Entries().Add();
    single->SetEvent(singles);
    single->SetPlayer1(p);
    single->AcceptType = 2;
    p->CalculateSinglesStatus();
    EXPECT_EQ(p->QAVSinglesStatus, 3);
}
