// A player's validation flags, the international federation's account remarks, fees and prize money.
#include "base/ascii_text.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"

#include <QLocale>

#include <array>

namespace orvane {

namespace {

// Amounts of the account remarks: fixed notation with two decimals at any size (a floating-point
// format of five significant digits would write 100,000 and more in exponent notation).
QString AccountAmountText(TMoney amount) {
    return amount.ToString(2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Nets a debt against the running credit: what is left of the debt, the credit reduced by what it paid.
void AccountNet(TMoney& debt, TMoney& credit) {
    // Zero and negative debts leave both amounts alone, so a negative debt cannot raise the
    // credit. With a credit of 100, a debt of 70 becomes 0 and leaves 30; a following debt of 50
    // then becomes 20 and uses the credit up.
    if (debt <= TMoney())
        return;
    if (debt > credit) {
        debt -= credit;
        credit = TMoney();
    } else {
        credit -= debt;
        debt = TMoney();
    }
}

// What is left of an amount once the credit has paid for it, without using the credit up.
TMoney AccountLeftAfter(TMoney amount, TMoney credit) {
    // Zero and negative amounts come back unchanged rather than as zero, so a caller that tests
    // for non-zero still sees a negative one.
    if (amount <= TMoney())
        return amount;
    return amount > credit ? amount - credit : TMoney();
}

// Whether the concurrency names another tournament than the player's gender's tournament information.
bool AccountOtherTournament(const TPlayer& p) {
    const TTournament* t = p.Tournament();
    const TTournamentInformation* info = nullptr;
    // Only genders 1 and 2 select an information record. For another gender, or without a
    // tournament, info stays null and the concurrency is compared with an empty id; the callers
    // test for an empty concurrency before they get here.
    if (t)
        info = p.Gender() == 1 ? t->MensInformation : (p.Gender() == 2 ? t->WomensInformation : nullptr);
    return !SameTextAscii(p.Concurrency, info ? info->TournamentID() : QString());
}

// The wild-card counters of the entry's kind of event: main, qualifying, total.
std::array<int32_t, 3> AccountWildCards(const TPlayer& p, const TEntry* entry) {
    // An entry that has no event yet gets the singles counters.
    if (entry->Event() && entry->Event()->IsDoubles())
        return {p.WCDoublesMain, p.WCDoublesQual, p.WCUsageAllowanceDoubles};
    return {p.WCSinglesMain, p.WCSinglesQual, p.WCUsageAllowanceSingles};
}

}  // namespace

TMoney TPlayer::TotalFee() const {
    const TTournament* t = Tournament();
    return t ? t->CalculateFee(FEntries, FPlayerEntryFormItems) : TMoney();
}

TMoney TPlayer::TotalPaid() const {
    TMoney total;
    for (const TPayment* payment : FPayments)
        total += payment->Amount();
    return total;
}

// The result is not held at zero: a fee of 50 with 40 paid and a discount of 15 gives -5.
TMoney TPlayer::AmountDue() const { return TotalFee() - TotalPaid() - Discount; }

// Compares with the tournament's general information record, while AccountOtherTournament picks
// the record by the player's gender. An empty concurrency means no commitment.
bool TPlayer::HasCommittedTournament() const {
    if (Concurrency.isEmpty())
        return false;
    const TTournament* t = Tournament();
    const QString own = t && t->TournamentInformation ? t->TournamentInformation->TournamentID() : QString();
    return !SameTextAscii(Concurrency, own);
}

// Builds one line per remark, each ended by a carriage return, the last one included. For a QAV
// organization the text comes from QAVFlags instead, and only there does the entry matter.
QString TPlayer::Flags(const TEntry* entry) const {
    const TTournament* t = Tournament();
    if (t && IsQAVOrganization(t->Settings.Organization))
        return QAVFlags(entry);
    QString text;
    auto line = [&text](const QString& s) { text += s + QLatin1Char('\r'); };
    // Bit 4 is reported only when bit 2 is clear, so at most one membership remark appears.
    if (ValidationFlags & 2)
        line(QStringLiteral("No active membership"));
    else if (ValidationFlags & 4)
        line(QStringLiteral("Invalid membership type"));
    if (ValidationFlags & 0x20)
        line(QStringLiteral("Has age dispensation"));
    if (ValidationFlags & 1)
        line(QStringLiteral("Suspension active"));
    if (ValidationFlags & 0x10)
        line(QStringLiteral("Max tournaments reached"));
    if (ValidationFlags & 8)
        line(QStringLiteral("Medicial certificate not valid"));
    if (HasCommittedTournament())
        line(QStringLiteral("Accepted in other tournament(%1)").arg(Concurrency));
    if (!Validated)
        line(QStringLiteral("Not validated"));
    return text;
}

// Returns the gravest state that applies, from 3 down to 0, which is why the tests run from the
// highest down. A validated, uncommitted player with flags 0x24 misses the first mask, matches bit
// 4 and gets 2; with 0x20 alone the result is 1.
int TPlayer::FlagStatus(const TEntry* entry) const {
    const TTournament* t = Tournament();
    if (t && IsQAVOrganization(t->Settings.Organization))
        return QAVFlagStatus(entry);
    if (!Validated || HasCommittedTournament() || (ValidationFlags & (2 | 1 | 0x10 | 8)))
        return 3;
    if (ValidationFlags & 4)
        return 2;
    return (ValidationFlags & 0x20) ? 1 : 0;
}

QString TPlayer::QAVFlags(const TEntry* entry) const {
    const TMoney credit = PaidInCash + PrizeMoneyDeductionUSD + QAVRefundUSD;
    // The running copy is used up by the fines in turn, historic before current year, so the order
    // decides which fine remains. The full credit is kept for the total and the minimum, which are
    // each measured against all of it.
    TMoney running = credit;
    const TMoney fines;  // the code violations carry no fines
    const TMoney veko = VEKOFee;
    TMoney historic = HistoricFines;
    AccountNet(historic, running);
    TMoney currentYear = CurrentYearFines;
    AccountNet(currentYear, running);
    const TMoney onSite = AccountLeftAfter(fines, running);
    const TMoney totalDue = AccountLeftAfter(fines + TotalAmountDue, credit);
    const TMoney minimum = AccountLeftAfter(MinimumPayment, credit);

    QString text;
    auto line = [&text](const QString& s) { text += s + QLatin1Char('\r'); };
    if (!Concurrency.isEmpty() && AccountOtherTournament(*this))
        line(QStringLiteral("Concurrency") + QStringLiteral(": %1").arg(Concurrency));
    if (!MemberShipCompleted && !(QAVFlagsHandled & 0x80))
        line(QStringLiteral("VEKO not registered"));
    if (AgeFlag && !(QAVFlagsHandled & 0x400))
        line(QStringLiteral("Age Eligibility check"));
    const std::pair<const char*, TMoney> amounts[] = {{"VEKO Fee", veko},           {"Historic Fines", historic},
                                                      {"Current Year Fines", currentYear}, {"On-site Fines", onSite},
                                                      {"Total Amount Due", totalDue}, {"Minimum Payment", minimum}};
    // Only exact zeros are left out, so a negative amount still gets its line.
    for (const auto& amount : amounts)
        if (amount.second != TMoney())
            line(QString::fromLatin1(amount.first) + QStringLiteral(": ") + AccountAmountText(amount.second));
    // Wild-card remarks need an entry to choose between singles and doubles counters; without one
    // they are left out.
    if (entry) {
        const auto wildCards = AccountWildCards(*this, entry);
        const char* captions[] = {"Max Main Draw WC reached (%1)", "Max Qualifying WC reached (%1)",
                                  "Max total WC reached (%1)"};
        for (std::size_t i = 0; i < wildCards.size(); ++i)
            if (wildCards[i] > 0)
                line(QString::fromLatin1(captions[i]).arg(wildCards[i]));
    }
    return text;
}

// Mirrors the remarks of QAVFlags as a number from 0 to 3. The checks run in rising order of
// gravity and each overwrites the status, so moving a lower one behind a higher one would hide the
// graver result.
int TPlayer::QAVFlagStatus(const TEntry* entry) const {
    const TMoney credit = PaidInCash + PrizeMoneyDeductionUSD + QAVRefundUSD;
    TMoney running = credit;
    const TMoney fines;
    TMoney veko = VEKOFee;
    // The fee draws on the credit before the fines do, whereas QAVFlags lists it in full. With a
    // credit of 100 and a fee of 40, the fee counts as settled here and 60 is left for the fines.
    AccountNet(veko, running);
    TMoney historic = HistoricFines;
    AccountNet(historic, running);
    TMoney currentYear = CurrentYearFines;
    AccountNet(currentYear, running);
    const TMoney onSite = AccountLeftAfter(fines, running);
    TMoney totalDue = TotalAmountDue;
    // This may go below zero when the credit exceeds the total, which does no harm because only a
    // positive rest is tested below.
    if (totalDue > TMoney())
        totalDue -= credit;
    TMoney minimum = MinimumPayment;
    if (minimum > TMoney())
        minimum = minimum > PaidInCash ? minimum - credit : TMoney();

    const TMoney zero;
    int status = historic > zero || currentYear > zero || onSite > TMoney::FromInt(1) || totalDue > zero ? 1 : 0;
    if (entry)
        for (int32_t wc : AccountWildCards(*this, entry))
            if (wc > 0)
                status = 2;
    // Bit 0x400 of the handled flags silences the age check, as it does in the text.
    if (veko > zero || minimum > zero || (AgeFlag && !(QAVFlagsHandled & 0x400)))
        status = 2;
    if (!MemberShipCompleted && !(QAVFlagsHandled & 0x80))
        status = 3;
    // A concurrency of blanks only is ignored, and bit 0x01 of the handled flags silences this
    // check.
    if (!Concurrency.trimmed().isEmpty() && AccountOtherTournament(*this) && !(QAVFlagsHandled & 0x01))
        status = 3;
    return status;
}

// Derives the status from the first entry whose event is not a doubles event; without such an
// entry it is 0.
void TPlayer::CalculateSinglesStatus() {
    const TEntry* single = nullptr;
    for (const TEntry* e : FEntries)
        if (e->Event() && !e->Event()->IsDoubles()) {
            single = e;
            break;
        }
    int status = 0;
    if (single) {
        const TStageEntry* main = single->StageEntries().FindStageType(stMainDraw);
        const TStageEntry* qual = single->StageEntries().FindStageType(stQualifying);
        // A main draw entry with status 1 does not count as 1 but falls through to 2, the same as
        // a qualifying entry. The accept type is consulted only when neither stage entry exists.
        if (main && main->Status() != 1)
            status = 1;
        else if (qual || main)
            status = 2;
        else if (single->AcceptType == 1 || single->AcceptType == 2)
            status = 3;
    }
    // Saving only on a change lets this be called repeatedly without writing the player each time.
    if (status != QAVSinglesStatus) {
        QAVSinglesStatus = status;
        Save();
    }
}

// Derives the prize money fields from the inputs. The order matters: the converted total feeds the
// tax, and the tax and the deduction feed the totals at the end.
void TPlayer::CalculatePrizeMoney() {
    const TTournament* t = Tournament();
    const TTournamentInformation* info = t ? (FGender == 2 ? t->WomensInformation : t->MensInformation) : nullptr;
    // Without an information record the rate is 0, so the branch below sets all three prize
    // amounts to zero. The rate is read back from the money field, so the calculation uses the
    // value as stored there.
    ExchangeRate = TMoney::FromDouble(info ? info->ExchangeRate : 0);
    const double rate = ExchangeRate.ToDouble();
    TotalPrizeMoneyInput = PrizeMoneySinglesInput + PrizeMoneyDoublesInput;
    // For pmUSD an input of 1000 at a rate of 0.9 becomes 900; for another currency the inputs are
    // taken over unconverted.
    if (!info || info->PrizeMoneyCurrency() == pmUSD) {
        SinglesPrizeMoney = PrizeMoneySinglesInput * rate;
        DoublesPrizeMoney = PrizeMoneyDoublesInput * rate;
        TotalPrizeMoney = TotalPrizeMoneyInput * rate;
    } else {
        SinglesPrizeMoney = PrizeMoneySinglesInput;
        DoublesPrizeMoney = PrizeMoneyDoublesInput;
        TotalPrizeMoney = TotalPrizeMoneyInput;
    }
    // Rounds to a multiple of 100 raw units: raw 12,345 gives 123.45, then 123, then 12,300.
    auto cents = [](TMoney m) { return TMoney::FromRaw(RoundHalfEven(static_cast<double>(m.Raw()) / 100.0) * 100); };
    // The divisor 10000 combines the 100 of the percentage with the 100 raw units of the rounding
    // step. Raw 1,234,567 at 15 percent gives 1851.85, rounded to 1852, so the tax is raw 185,200.
    const TMoney percentageTax =
        TMoney::FromRaw(RoundHalfEven(static_cast<double>(TotalPrizeMoney.Raw()) * TaxPercentage / 10000.0) * 100);
    TotalTax = cents(percentageTax + TaxAmount);
    PrizeMoneyDeduction = cents(PrizeMoneyDeductionUSD * rate);
    TotalAfterTaxesAndFee = TotalPrizeMoney - percentageTax - TaxAmount - QAVEntryFee;
    TotalDeductions = PrizeMoneyDeduction + OtherItemsPaid - OtherItemsCollected;
    // Equals the amount after taxes and fee less TotalDeductions. With 800 after taxes, a
    // deduction of 50, 20 paid and 30 collected, the deductions are 40 and the grand total is 760.
    PrizeMoneyGrandTotal = TotalAfterTaxesAndFee - PrizeMoneyDeduction - OtherItemsPaid + OtherItemsCollected;
}

}  // namespace orvane
