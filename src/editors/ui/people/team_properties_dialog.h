// TfrmTeamProperties: "Team Properties", the dialog of one team with its pages "General" (name, team
// ID, country, the events it has entered, shirt colour, entry date and time), "Contact", "Payment"
// (its payments and totals) and "Note". Entries and payments change at once, whatever the dialog's end.
#pragma once

#include "base/date_time.h"
#include "editors/people/team_properties.h"
#include "editors/ui/people/properties_frame.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTreeWidget;

namespace orvane {
class TPayment;
class TPlayer;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TRecordNavigator;

class TfrmTeamProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmTeamProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);

    void SetTeam(TPlayer* team);
    TPlayer* Team() const { return FTeam; }
    void SetNavigator(TRecordNavigator* navigator) { FNavigator = navigator; }
    // Opens the payment dialog; true for OK. By default TfrmPaymentProperties.
    std::function<bool(TPayment*)> EditPayment;
    // The clock of new entry dates and payments.
    std::function<TDateTime()> Now;

    bool Store() override;
    TTeamPropertiesValues Values() const;
    // Refreshes the three totals of the "Payment" page.
    void UpdateTotals();

    // General
    QLineEdit* edtName;
    QLineEdit* edtTeamID;
    QComboBox* cbCountry;
    QListWidget* lbEvent;
    QLineEdit* edtShirtColor;
    QDateEdit* dtEntryDate;
    QLineEdit* edtEntryTime;
    // Contact
    QLineEdit* edtContact;
    QLineEdit* edtAddress;
    QLineEdit* edtPostalCode;
    QLineEdit* edtCity;
    QLineEdit* edtState;
    QLineEdit* edtPhone;
    QLineEdit* edtOffice;
    QLineEdit* edtMobile;
    QLineEdit* edtFax;
    QLineEdit* edtEmail;
    // Payment
    QTreeWidget* lvPayments;
    QPushButton* btnAddPayment;
    QPushButton* btnDeletePayment;
    QLabel* lblEntryFee;
    QLabel* lblPaid;
    QLabel* lblBalanceDue;
    // Note
    QPlainTextEdit* PlayerMemo;

protected:
    void Navigate(int step) override;

private:
    void EventChanged(QListWidgetItem* item);
    void FillPayments(TPayment* select);
    void AddPayment();
    void OpenPayment();
    void DeletePayment();
    TTournament& FTournament;
    TPlayer* FTeam = nullptr;
    TRecordNavigator* FNavigator = nullptr;
    bool FFilling = false;
};

}  // namespace orvane::editors
