// TfrmOfficialProperties: "Official Properties", an official's name, phone numbers and e-mail address.
#pragma once

#include "editors/people/official_properties.h"
#include "editors/ui/people/properties_frame.h"

class QLineEdit;

namespace orvane::editors {

// Holds a plain pointer to the official being edited; SetOfficial sets it.
class TfrmOfficialProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    explicit TfrmOfficialProperties(TMessageSink& messages, QWidget* parent = nullptr);
    void SetOfficial(TOfficial* official);
    TOfficial* Official() const { return FOfficial; }
    // Returns true only when the values were written; false means that no official is set or that
    // validation failed.
    bool Store() override;

    // These pointers have no initializer; the constructor creates the edits.
    QLineEdit* edtName;
    QLineEdit* edtPhone;
    QLineEdit* edtOffice;
    QLineEdit* edtMobile;
    QLineEdit* edtEmail;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TOfficial* FOfficial = nullptr;
};

}  // namespace orvane::editors
