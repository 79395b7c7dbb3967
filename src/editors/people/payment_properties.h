// The payment dialog without its window: amount, method, date and code of one payment. Online
// payments and direct debits come from outside and are shown read-only.
#pragma once

#include "editors/people/field_error.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace orvane {
class TPayment;
}

namespace orvane::editors {

struct TPaymentPropertiesValues {
    QString PayerName;  // shown only
    QString Amount;     // as typed, two decimals in the user's number format
    int PaymentType = -1;  // the method; -1 when none is chosen
    QDate PaymentDate;
    QString Code;
};

enum class TPaymentField { PaymentType, Amount };

// The methods the dialog offers for a payment of that method, in order: "Cash" (1), "CreditCard"
// (3), "Bank" (4), and "Online" (2) or "Incasso CLIEOP (oud)" (5) for a payment of those methods.
std::vector<std::pair<QString, int>> PaymentTypeItems(int currentType);
// Online payments (2) and direct debits (5) cannot be changed.
bool PaymentIsReadOnly(int paymentType);

// A method the list does not offer shows none chosen.
TPaymentPropertiesValues PaymentPropertiesFrom(const TPayment& payment);
// A method first, then an amount that reads as a number other than zero (negative amounts are refunds).
std::optional<TFieldError<TPaymentField>> ValidatePaymentProperties(const TPaymentPropertiesValues& values);
// Writes checked values and saves the payment.
void ApplyPaymentProperties(const TPaymentPropertiesValues& values, TPayment& payment);

extern const char* const kPaymentTypeMessage;    // "Please select a payment type"
extern const char* const kInvalidAmountMessage;  // "Invalid amount entered"

}  // namespace orvane::editors
