/*
 * Edits one payment on a single page. SetPayment loads it and decides whether its fields can be
 * changed, Values gathers what the widgets show, and Store validates that set before writing it to
 * the payment.
 */
#include "editors/ui/people/payment_properties_dialog.h"

#include "editors/ui/column_limits.h"
#include "model/people/payment.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace orvane::editors {

TfrmPaymentProperties::TfrmPaymentProperties(TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Payment Properties"), messages, false, parent) {
    setObjectName(QStringLiteral("TfrmPaymentProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    lblPayer = new QLabel(general);
    edtAmount = new QLineEdit(general);
    edtAmount->setAlignment(Qt::AlignRight);
    cbPaymentType = new QComboBox(general);
    dtPaymentDate = new QDateEdit(general);
    dtPaymentDate->setCalendarPopup(true);
    edtCode = new QLineEdit(general);
    LimitToColumns("payment", {{edtCode, "code"}});
    form->addRow(lblPayer);
    form->addRow(QStringLiteral("Amount:"), edtAmount);
    form->addRow(QStringLiteral("Type:"), cbPaymentType);
    form->addRow(QStringLiteral("Date:"), dtPaymentDate);
    form->addRow(QStringLiteral("Code:"), edtCode);
}

// The payment must not be null. The type list is built for the payment's current type and refilled
// on every call, so it has to be cleared first.
void TfrmPaymentProperties::SetPayment(TPayment* payment) {
    FPayment = payment;
    const TPaymentPropertiesValues v = PaymentPropertiesFrom(*payment);
    lblPayer->setText(v.PayerName);
    edtAmount->setText(v.Amount);
    edtCode->setText(v.Code);
    cbPaymentType->clear();
    for (const auto& [text, value] : PaymentTypeItems(payment->PaymentType))
        cbPaymentType->addItem(text, value);
    // A type that is not in the list leaves nothing selected, which Values reports as -1.
    cbPaymentType->setCurrentIndex(cbPaymentType->findData(v.PaymentType));
    // A payment without a valid date shows today, and Values then returns that day as its date.
    dtPaymentDate->setDate(v.PaymentDate.isValid() ? v.PaymentDate : QDate::currentDate());
    // Depends on the type the payment has when it is loaded; picking another type in the list does
    // not change which fields are enabled.
    const bool editable = !PaymentIsReadOnly(payment->PaymentType);
    for (QWidget* w : std::initializer_list<QWidget*>{cbPaymentType, dtPaymentDate, edtAmount, edtCode})
        w->setEnabled(editable);
}

// Starts from the payment so that values without an input, such as the payer's name, are kept;
// without a payment it starts from defaults.
TPaymentPropertiesValues TfrmPaymentProperties::Values() const {
    TPaymentPropertiesValues v = FPayment ? PaymentPropertiesFrom(*FPayment) : TPaymentPropertiesValues();
    v.Amount = edtAmount->text();
    v.PaymentType = cbPaymentType->currentIndex() < 0 ? -1 : cbPaymentType->currentData().toInt();
    v.PaymentDate = dtPaymentDate->date();
    v.Code = edtCode->text();
    return v;
}

bool TfrmPaymentProperties::Store() {
    if (!FPayment)
        return false;
    const TPaymentPropertiesValues v = Values();
    if (const auto error = ValidatePaymentProperties(v)) {
        // An error in the type points at the type list, any other at the amount. The cast gives
        // both branches the common type QWidget*.
        ShowFieldError(error->Text, error->Field == TPaymentField::PaymentType ? static_cast<QWidget*>(cbPaymentType)
                                                                               : edtAmount);
        return false;
    }
    ApplyPaymentProperties(v, *FPayment);
    return true;
}

}  // namespace orvane::editors
