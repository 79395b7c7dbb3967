// TfrmPaymentProperties: "Payment Properties", the amount, method, date and code of one payment of a
// player or team; online payments and direct debits are shown read-only.
#pragma once

#include "editors/people/payment_properties.h"
#include "editors/ui/people/properties_frame.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace orvane::editors {

class TfrmPaymentProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    explicit TfrmPaymentProperties(TMessageSink& messages, QWidget* parent = nullptr);
    void SetPayment(TPayment* payment);
    TPayment* Payment() const { return FPayment; }
    bool Store() override;
    TPaymentPropertiesValues Values() const;

    QLabel* lblPayer;
    QLineEdit* edtAmount;
    QComboBox* cbPaymentType;
    QDateEdit* dtPaymentDate;
    QLineEdit* edtCode;

private:
    TPayment* FPayment = nullptr;
};

}  // namespace orvane::editors
