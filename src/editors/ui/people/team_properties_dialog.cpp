/*
 * Edits one team along two paths. Names, contact data, entry date and note wait in the controls
 * until Store checks and applies them, while event ticks and payments change the records at once
 * and stay changed after Cancel. SetTeam has to run before the dialog is used, since the handlers
 * work on FTeam. FFilling separates ticks set by the code from ticks made by the user, and
 * UpdateTotals follows changes to events and payments because both can alter what is owed.
 */
#include "editors/ui/people/team_properties_dialog.h"

#include "base/message_sink.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/people/record_navigator.h"
#include "editors/people/typed_values.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/people/payment_properties_dialog.h"
#include "editors/ui/people/record_combos.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/people/payment.h"
#include "model/people/player.h"
#include "model/reference/date_display.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

namespace {

// The page must come from AddPage, because the cast expects its QFormLayout.
QLineEdit* AddEdit(QWidget* page, const QString& caption) {
    auto* edit = new QLineEdit(page);
    static_cast<QFormLayout*>(page->layout())->addRow(caption, edit);
    return edit;
}

}  // namespace

TfrmTeamProperties::TfrmTeamProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Team Properties"), messages, true, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmTeamProperties"));
    // The clock is a replaceable function. SetTeam and AddPayment call it, so a replacement has to
    // be in place before them.
    Now = [] { return TDateTime::FromQDateTime(QDateTime::currentDateTime()); };

    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = AddEdit(general, QStringLiteral("Name:"));
    edtTeamID = AddEdit(general, QStringLiteral("Team ID:"));
    cbCountry = new QComboBox(general);
    form->addRow(QStringLiteral("Country:"), cbCountry);
    FillCountryCombo(cbCountry, tournament);
    lbEvent = new QListWidget(general);
    form->addRow(QStringLiteral("Events:"), lbEvent);
    edtShirtColor = AddEdit(general, QStringLiteral("Shirt Color:"));
    auto* entryRow = new QHBoxLayout;
    dtEntryDate = new QDateEdit(general);
    dtEntryDate->setCalendarPopup(true);
    edtEntryTime = new QLineEdit(general);
    edtEntryTime->setMaximumWidth(60);
    entryRow->addWidget(dtEntryDate);
    entryRow->addWidget(new QLabel(QStringLiteral("Time:"), general));
    entryRow->addWidget(edtEntryTime);
    entryRow->addStretch();
    form->addRow(QStringLiteral("Entry Date:"), entryRow);

    QWidget* contact = AddPage(QStringLiteral("Contact"));
    edtContact = AddEdit(contact, QStringLiteral("Contact:"));
    edtAddress = AddEdit(contact, QStringLiteral("Address:"));
    edtPostalCode = AddEdit(contact, QStringLiteral("PostalCode:"));
    edtCity = AddEdit(contact, QStringLiteral("City:"));
    edtState = AddEdit(contact, QStringLiteral("State:"));
    edtPhone = AddEdit(contact, QStringLiteral("Phone:"));
    edtOffice = AddEdit(contact, QStringLiteral("Office:"));
    edtMobile = AddEdit(contact, QStringLiteral("Mobile:"));
    edtFax = AddEdit(contact, QStringLiteral("Fax:"));
    edtEmail = AddEdit(contact, QStringLiteral("Email:"));
    LimitToColumns("team", {{edtName, "name"}, {edtTeamID, "teamid"}, {edtShirtColor, "shirtcolor"},
                            {edtContact, "contact"}, {edtAddress, "address"}, {edtPostalCode, "PostalCode"},
                            {edtCity, "City"}, {edtState, "state"}, {edtPhone, "phone"}, {edtOffice, "office"},
                            {edtMobile, "mobile"}, {edtFax, "Fax"}, {edtEmail, "email"}});

    auto* payment = new QWidget(Pages);
    auto* paymentLayout = new QVBoxLayout(payment);
    paymentLayout->addWidget(new QLabel(QStringLiteral("Payments"), payment));
    auto* listRow = new QHBoxLayout;
    lvPayments = new QTreeWidget(payment);
    lvPayments->setRootIsDecorated(false);
    lvPayments->setHeaderLabels({QString(), QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Amount")});
    // Column 3 is the amount; its header is aligned right to stand over the figures, which
    // FillPayments aligns the same way.
    lvPayments->headerItem()->setTextAlignment(3, Qt::AlignRight);
    lvPayments->setColumnWidth(0, 20);
    listRow->addWidget(lvPayments);
    auto* paymentButtons = new QVBoxLayout;
    btnAddPayment = new QPushButton(QStringLiteral("Add"), payment);
    btnDeletePayment = new QPushButton(QStringLiteral("Delete"), payment);
    btnAddPayment->setAutoDefault(false);
    btnDeletePayment->setAutoDefault(false);
    paymentButtons->addWidget(btnAddPayment);
    paymentButtons->addWidget(btnDeletePayment);
    paymentButtons->addStretch();
    listRow->addLayout(paymentButtons);
    paymentLayout->addLayout(listRow);
    auto* totals = new QGridLayout;
    lblEntryFee = new QLabel(payment);
    lblPaid = new QLabel(payment);
    lblBalanceDue = new QLabel(payment);
    int row = 0;
    for (auto [caption, label] : {std::pair{QStringLiteral("Entry Fee:"), lblEntryFee},
                                  std::pair{QStringLiteral("Paid:"), lblPaid},
                                  std::pair{QStringLiteral("Balance Due:"), lblBalanceDue}}) {
        totals->addWidget(new QLabel(caption, payment), row, 0);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The row number goes up only after the value is placed, so caption and value share a row:
        // fee in 0, paid in 1, balance in 2.
        totals->addWidget(label, row++, 1);
    }
    // The empty third column takes the spare width and keeps the figures next to their captions.
    totals->setColumnStretch(2, 1);
    paymentLayout->addLayout(totals);
    Pages->addTab(payment, QStringLiteral("Payment"));

    auto* note = new QWidget(Pages);
    auto* noteLayout = new QVBoxLayout(note);
    PlayerMemo = new QPlainTextEdit(note);
    noteLayout->addWidget(PlayerMemo);
    Pages->addTab(note, QStringLiteral("Note"));
    Pages->setCurrentIndex(0);

    // The events in the order the tournament sorts them.
    tournament.Events().Sort();
    for (int i = 0; i < tournament.Events().Count(); ++i) {
        TEvent* event = tournament.Events()[i];
        auto* item = new QListWidgetItem(event->Name(), lbEvent);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The box appears only once the item has a check state. Setting it here enters no team,
        // because itemChanged is connected further down.
        item->setCheckState(Qt::Unchecked);
        SetItemRecord(item, event);
    }

    // The result decides what happens to the payment: AddPayment keeps a new one only on true. A
    // replacement has to return false for Cancel.
    EditPayment = [this](TPayment* p) {
        TfrmPaymentProperties dialog(FMessages, this);
        dialog.SetPayment(p);
        return dialog.exec() == QDialog::Accepted;
    };
    // Entering an event and adding or deleting a payment write at once, through the guard of OK.
    connect(lbEvent, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { StoreFromWindow(*this, FMessages, [&] { EventChanged(item); }); });
    connect(btnAddPayment, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmTeamProperties::AddPayment));
    connect(btnDeletePayment, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmTeamProperties::DeletePayment));
    connect(lvPayments, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, &TfrmTeamProperties::OpenPayment));
    // The totals are worked out again whenever the "Payment" page comes to the front, so they
    // reflect the records as they are then.
    connect(Pages, &QTabWidget::currentChanged, this, [this, payment](int) {
        if (Pages->currentWidget() == payment)
            UpdateTotals();
    });
}

// Shows another team and drops whatever was typed for the one before. The team must not be null.
// Navigate stores the old team before calling this; other callers have to do so themselves if the
// typed values matter.
void TfrmTeamProperties::SetTeam(TPlayer* team) {
    FTeam = team;
    const TTeamPropertiesValues v = TeamPropertiesFrom(*team, Now());
    edtName->setText(v.Name);
    edtTeamID->setText(v.TeamID);
    SelectRecord(cbCountry, v.Country);
    dtEntryDate->setDate(v.EntryDate);
    edtEntryTime->setText(v.EntryTime);
    // Changing a check state emits itemChanged, which EventChanged would take for the user's tick
    // and so change the entries. The flag holds it off until the loop and the selection are done.
    FFilling = true;
    QListWidgetItem* current = nullptr;
    for (int i = 0; i < lbEvent->count(); ++i) {
        QListWidgetItem* item = lbEvent->item(i);
        auto* event = ItemRecord<TEvent>(item);
        const bool entered = TeamEntryInEvent(*team, *event) != nullptr;
        item->setCheckState(entered ? Qt::Checked : Qt::Unchecked);
        // The current row becomes the event of the team's first entry, not the first ticked row.
        // With entries in B and then A, the sorted list shows A above B, both ticked, and B is
        // current.
        if (entered && !current && team->Entries().Count() > 0 && team->Entries().Get(0)->Event() == event)
            current = item;
    }
    if (current)
        lbEvent->setCurrentItem(current);
    FFilling = false;
    edtShirtColor->setText(v.ShirtColor);
    edtContact->setText(v.Contact);
    edtAddress->setText(v.Address);
    edtPostalCode->setText(v.PostalCode);
    edtCity->setText(v.City);
    edtState->setText(v.State);
    edtPhone->setText(v.Phone);
    edtOffice->setText(v.Office);
    edtMobile->setText(v.Mobile);
    edtFax->setText(v.Fax);
    edtEmail->setText(v.Email);
    PlayerMemo->setPlainText(v.Note);
    FillPayments(nullptr);
}

// Collects what Store writes. Events and payments are absent because their handlers have already
// written them.
TTeamPropertiesValues TfrmTeamProperties::Values() const {
    TTeamPropertiesValues v;
    v.Name = edtName->text();
    v.TeamID = edtTeamID->text();
    v.Country = SelectedCountry(cbCountry);
    v.EntryDate = dtEntryDate->date();
    v.EntryTime = edtEntryTime->text();
    v.ShirtColor = edtShirtColor->text();
    v.Contact = edtContact->text();
    v.Address = edtAddress->text();
    v.PostalCode = edtPostalCode->text();
    v.City = edtCity->text();
    v.State = edtState->text();
    v.Phone = edtPhone->text();
    v.Office = edtOffice->text();
    v.Mobile = edtMobile->text();
    v.Fax = edtFax->text();
    v.Email = edtEmail->text();
    v.Note = PlayerMemo->toPlainText();
    return v;
}

bool TfrmTeamProperties::Store() {
    if (!FTeam)
        return false;
    const TTeamPropertiesValues v = Values();
    if (const auto error = ValidateTeamProperties(v)) {
        // Only a name error goes to the name edit; every other field ends at the e-mail edit, so a
        // further check needs its own control here.
        ShowFieldError(error->Text, error->Field == TTeamField::Name ? edtName : edtEmail);
        return false;
    }
    ApplyTeamProperties(v, *FTeam);
    return true;
}

// Stores first and moves only if that succeeded, so a refused value keeps its team on show.
// Without a navigator, or with no neighbour in that direction, the step amounts to Apply.
void TfrmTeamProperties::Navigate(int step) {
    if (!Store() || !FNavigator)
        return;
    if (TPlayer* next = FNavigator->Neighbour(step))
        SetTeam(next);
}

// Carries a tick over to the entries. FFilling turns away the changes made by SetTeam and by this
// method itself.
void TfrmTeamProperties::EventChanged(QListWidgetItem* item) {
    if (FFilling || !FTeam)
        return;
    auto* event = ItemRecord<TEvent>(item);
    // The return value is the state the box should show, which can differ from the one asked for.
    // If the user ticks an event and false comes back, the box is cleared again.
    const bool checked = SetTeamInEvent(FTournament, *FTeam, *event, item->checkState() == Qt::Checked, FMessages);
    // Correcting the box emits itemChanged once more; without the flag this method would call
    // itself and try to change the entry a second time.
    FFilling = true;
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    FFilling = false;
    UpdateTotals();
}

// Computes the figures from the tournament and the team's records rather than from the controls,
// so it must run after a change has reached the records.
void TfrmTeamProperties::UpdateTotals() {
    if (!FTeam)
        return;
    const TTeamTotals totals = TeamTotals(FTournament, *FTeam);
    lblEntryFee->setText(CurrencyText(totals.EntryFee));
    lblPaid->setText(CurrencyText(totals.Paid));
    lblBalanceDue->setText(CurrencyText(totals.BalanceDue));
}

// Rebuilds the rows and selects the given payment, or for null the one that was current before. If
// no row carries that payment, as after a move to another team, none is selected here.
void TfrmTeamProperties::FillPayments(TPayment* select) {
    // The current payment has to be read before clear, which deletes the rows and the pointers
    // they carry.
    if (!select && lvPayments->currentItem())
        select = ItemRecord<TPayment>(lvPayments->currentItem());
    lvPayments->clear();
    if (FTeam) {
        for (int i = 0; i < FTeam->Payments().Count(); ++i) {
            TPayment* p = FTeam->Payments().Get(i);
            // The first text is empty because column 0 has no caption or value. DatePart drops the
            // time of day before the date is formatted.
            auto* item = new QTreeWidgetItem(lvPayments, {QString(), ShortDateText(TDateTime(p->PaymentDate().DatePart())),
                                                          PaymentMethodText(p->PaymentType), CurrencyText(p->Amount())});
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            SetItemRecord(item, p);
            // The pointers are only compared, so the payment looked for is not read here.
            if (p == select) {
                lvPayments->setCurrentItem(item);
                lvPayments->scrollToItem(item);
            }
        }
    }
    UpdateTotals();
}

// The payment record is created before the dialog opens, because the dialog edits an existing one.
// If the user cancels, the record has to be deleted again, or an unwanted payment would stay with
// the team.
void TfrmTeamProperties::AddPayment() {
    if (!FTeam)
        return;
    TPayment* payment = NewTeamPayment(FTournament, *FTeam, Now());
    // With no EditPayment set, the condition is false and the new payment is removed just as after
    // Cancel.
    if (EditPayment && EditPayment(payment)) {
        FillPayments(payment);
        return;
    }
    payment->Delete();
    FillPayments(nullptr);
}

void TfrmTeamProperties::OpenPayment() {
    QTreeWidgetItem* item = lvPayments->currentItem();
    if (!item || !EditPayment)
        return;
    auto* payment = ItemRecord<TPayment>(item);
    // Passing the payment keeps it selected after the rows have been rebuilt with its new date,
    // type and amount.
    if (EditPayment(payment))
        FillPayments(payment);
}

void TfrmTeamProperties::DeletePayment() {
    QTreeWidgetItem* item = lvPayments->currentItem();
    // Without a current row the test stops at its first half, so no question is asked when there
    // is nothing to delete.
    if (!item || !FMessages.Confirm(QStringLiteral("Are you sure you want to delete this payment?")))
        return;
    auto* payment = ItemRecord<TPayment>(item);
    // The row goes once the file has let the payment go.
    payment->Delete();
    // The row must be gone before FillPayments(nullptr), which takes the payment to select from
    // the current row and would otherwise pick up the deleted one. The call then rebuilds the list
    // and brings the totals up to date.
    delete item;
    FillPayments(nullptr);
}

}  // namespace orvane::editors
