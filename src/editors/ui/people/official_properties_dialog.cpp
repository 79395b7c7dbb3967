/*
 * Shows an official's contact data in five edits on one page. SetOfficial copies the values in,
 * and Store validates the edits before it writes them back, so a refused entry leaves the official
 * untouched.
 */
#include "editors/ui/people/official_properties_dialog.h"

#include "editors/ui/column_limits.h"

#include <QFormLayout>
#include <QLineEdit>

namespace orvane::editors {

TfrmOfficialProperties::TfrmOfficialProperties(TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Official Properties"), messages, false, parent) {
    setObjectName(QStringLiteral("TfrmOfficialProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    // Relies on AddPage giving the page a QFormLayout; the static_cast does not check it.
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    edtPhone = new QLineEdit(general);
    edtOffice = new QLineEdit(general);
    edtMobile = new QLineEdit(general);
    edtEmail = new QLineEdit(general);
    LimitToColumns("official", {{edtName, "name"}, {edtPhone, "phone"}, {edtOffice, "office"},
                                {edtMobile, "mobile"}, {edtEmail, "email"}});
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Phone:"), edtPhone);
    form->addRow(QStringLiteral("Office:"), edtOffice);
    form->addRow(QStringLiteral("Mobile:"), edtMobile);
    form->addRow(QStringLiteral("E-mail:"), edtEmail);
}

// The official must not be null. It is kept by pointer and written to by Store, so it has to
// outlive its use here.
void TfrmOfficialProperties::SetOfficial(TOfficial* official) {
    FOfficial = official;
    const TOfficialPropertiesValues v = OfficialPropertiesFrom(*official);
    edtName->setText(v.Name);
    edtPhone->setText(v.PhoneHome);
    edtOffice->setText(v.PhoneOffice);
    edtMobile->setText(v.Mobile);
    edtEmail->setText(v.Email);
}

bool TfrmOfficialProperties::Store() {
    if (!FOfficial)
        return false;
    // Filled by position, in the order name, home phone, office phone, mobile, e-mail. All are
    // texts, so a swapped pair would still compile.
    const TOfficialPropertiesValues v{edtName->text(), edtPhone->text(), edtOffice->text(), edtMobile->text(),
                                      edtEmail->text()};
    if (const auto error = ValidateOfficialProperties(v)) {
        // Whatever the error is, it is shown at the name edit.
        ShowFieldError(error->Text, edtName);
        return false;
    }
    ApplyOfficialProperties(v, *FOfficial);
    return true;
}

void TfrmOfficialProperties::showEvent(QShowEvent* event) {
    TPropertiesFrame::showEvent(event);
    edtName->setFocus();
}

}  // namespace orvane::editors
