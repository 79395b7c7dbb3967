/*
 * Fills the dialog's values from a payment, checks what was typed or chosen, and writes the values
 * back. The amount travels as text and is parsed once by the check and again by the write. The
 * method list depends on the payment's current method, and the same list decides whether that
 * method counts as chosen.
 */
#include "editors/people/payment_properties.h"

#include "editors/people/typed_values.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/people/payment.h"
#include "model/people/player.h"

namespace orvane::editors {

const char* const kPaymentTypeMessage = "Please select a payment type";
const char* const kInvalidAmountMessage = "Invalid amount entered";

std::vector<std::pair<QString, int>> PaymentTypeItems(int currentType) {
    std::vector<std::pair<QString, int>> items{{QStringLiteral("Cash"), 1},
                                               {QStringLiteral("CreditCard"), 3},
                                               {QStringLiteral("Bank"), 4}};
    if (currentType == 2)
        items.emplace_back(QStringLiteral("Online"), 2);
    if (currentType == 5)
        items.emplace_back(QStringLiteral("Incasso CLIEOP (oud)"), 5);
    return items;
}

bool PaymentIsReadOnly(int paymentType) { return paymentType == 2 || paymentType == 5; }

TPaymentPropertiesValues PaymentPropertiesFrom(const TPayment& p) {
    TPaymentPropertiesValues v;
    v.PayerName = p.Player() ? p.Player()->FormatName() : QString();
    v.Amount = AmountText(p.Amount());
    v.PaymentType = -1;
    // A payment of type 7, say, matches no item and stays at -1, which the check refuses; type 2
    // matches because the list adds it for such a payment.
    for (const auto& item : PaymentTypeItems(p.PaymentType))
        if (item.second == p.PaymentType)
            v.PaymentType = p.PaymentType;
    // A zero date becomes a null QDate, which the write turns back into a default TDateTime.
    v.PaymentDate = p.PaymentDate().Value == 0 ? QDate() : p.PaymentDate().ToQDate();
    v.Code = p.Code;
    return v;
}

std::optional<TFieldError<TPaymentField>> ValidatePaymentProperties(const TPaymentPropertiesValues& v) {
    if (v.PaymentType < 0)
        return TFieldError<TPaymentField>{QString::fromLatin1(kPaymentTypeMessage), TPaymentField::PaymentType};
    const auto amount = ReadAmount(v.Amount);
    if (!amount || *amount == TMoney())
        return TFieldError<TPaymentField>{QString::fromLatin1(kInvalidAmountMessage), TPaymentField::Amount};
    return std::nullopt;
}

void ApplyPaymentProperties(const TPaymentPropertiesValues& v, TPayment& payment) {
    auto write = [&] {
        // Text that does not parse gives an empty optional, so the check must have passed on these
        // same values.
        payment.SetAmount(*ReadAmount(v.Amount));
        payment.PaymentType = v.PaymentType;
        payment.SetPaymentDate(v.PaymentDate.isValid() ? TDateTime::FromQDate(v.PaymentDate) : TDateTime());
        payment.Code = v.Code;
        payment.Save();
    };
    // A payment without a tournament has no transaction to run in, so it is written directly.
    if (TTournament* tournament = payment.Tournament())
        tournament->Transaction().Run(write);
    else
        write();
}

}  // namespace orvane::editors
