// TfrmMessageWizard ("Send Messages"): five pages without tabs under a header with title, subtitle
// and picture: the e-mail settings, sending the e-mails, the SMS settings, sending the texts, and
// what was sent. The pages' order and the sending are TMessageWizard's.
#pragma once

#include "online/message_wizard.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace orvane {

class TfrmMessageWizard : public QDialog {
    Q_OBJECT
public:
    // purchaseAddress: the page for buying SMS credits (https), empty when none is configured;
    // openLink opens an address in the browser.
    TfrmMessageWizard(TMessageWizard& wizard, const QString& purchaseAddress,
                      std::function<void(const QString&)> openLink, QWidget* parent = nullptr);

    void ShowWizardPage(int page);
    void UpdateWizardButtons();
    void btnNextClick();
    void RadioButton1Click();

    QStackedWidget* Pages() const { return FPages; }
    QPushButton* NextButton() const { return FNext; }
    QPushButton* BackButton() const { return FBack; }
    QPushButton* CancelButton() const { return FCancel; }
    QRadioButton* Choice(int index) const { return FChoices[index]; }
    QCheckBox* EmailWarned() const { return FEmailWarned; }
    QSpinBox* MaxEmails() const { return FMax; }
    QLabel* Title() const { return FTitle; }
    QLabel* LinkLabel() const { return FLink; }
    QLabel* Value(int index) const { return FValues[index]; }

private:
    TMessageWizard& FWizard;
    QString FPurchaseAddress;
    std::function<void(const QString&)> FOpenLink;
    QLabel* FTitle = nullptr;
    QLabel* FSubtitle = nullptr;
    QStackedWidget* FPages = nullptr;
    QRadioButton* FChoices[3] = {};
    QCheckBox* FEmailWarned = nullptr;
    QCheckBox* FSMSWarned = nullptr;
    QSpinBox* FMax = nullptr;
    QProgressBar* FEmailProgress = nullptr;
    QProgressBar* FSMSProgress = nullptr;
    QLabel* FLink = nullptr;
    QLabel* FValues[3] = {};
    QPushButton* FCancel = nullptr;
    QPushButton* FBack = nullptr;
    QPushButton* FNext = nullptr;
    QPushButton* FHelp = nullptr;
};

}  // namespace orvane
