/*
 * Copies one player's record into edits and combo boxes and writes it back once a check has
 * accepted the values as a whole. SetPlayer has to come first, because Store and AddTeam do
 * nothing without FPlayer. OK, Apply and the step buttons of the base class all end in Store, and
 * a step then loads the neighbour through SetPlayer again. The "Teams" page bypasses Store: its
 * handlers change the membership records themselves, so Cancel does not take those changes back.
 */
#include "editors/ui/people/player_properties_dialog.h"

#include "base/message_sink.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/people/record_navigator.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/people/record_combos.h"
#include "editors/ui/people/team_player_properties_dialog.h"
#include "editors/ui/select_dialogs.h"
#include "model/core/tournament.h"
#include "model/people/player.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

TfrmPlayerProperties::TfrmPlayerProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Player Properties"), messages, true, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmPlayerProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    // The cast relies on AddPage giving its page a QFormLayout; with another layout there it would
    // be undefined behaviour.
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    edtFirstname = new QLineEdit(general);
    edtMiddlename = new QLineEdit(general);
    edtMemberID = new QLineEdit(general);
    cbGender = new QComboBox(general);
    // The position of an item is the gender value itself: 0 for none, 1 for "Male", 2 for
    // "Female". SetPlayer and Values pass the index through unchanged, so the order must not
    // change.
    cbGender->addItems({QStringLiteral("<None>"), QStringLiteral("Male"), QStringLiteral("Female")});
    edtDOB = new QLineEdit(general);
    cbClub = new QComboBox(general);
    cbCountry = new QComboBox(general);
    edtEmail = new QLineEdit(general);
    edtMobile = new QLineEdit(general);
    LimitToColumns("player", {{edtName, "name"}, {edtFirstname, "firstname"}, {edtMiddlename, "middlename"},
                              {edtMemberID, "memberid"}, {edtEmail, "email"}, {edtMobile, "mobile"}});
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("First Name:"), edtFirstname);
    form->addRow(QStringLiteral("Middle Name:"), edtMiddlename);
    form->addRow(QStringLiteral("Member ID:"), edtMemberID);
    form->addRow(QStringLiteral("Gender:"), cbGender);
    form->addRow(QStringLiteral("Date of Birth:"), edtDOB);
    form->addRow(QStringLiteral("Club:"), cbClub);
    form->addRow(QStringLiteral("Country:"), cbCountry);
    form->addRow(QStringLiteral("E-mail:"), edtEmail);
    form->addRow(QStringLiteral("Mobile:"), edtMobile);
    // The combos need their items before SetPlayer runs, since SelectRecord can select a record
    // only if an item carries it.
    FillClubCombo(cbClub, tournament);
    FillCountryCombo(cbCountry, tournament);

    auto* teams = new QWidget(Pages);
    auto* teamsLayout = new QHBoxLayout(teams);
    lvTeam = new QTreeWidget(teams);
    lvTeam->setHeaderLabels({QStringLiteral("Team")});
    lvTeam->setRootIsDecorated(false);
    teamsLayout->addWidget(lvTeam);
    auto* buttons = new QVBoxLayout;
    btnAddTeam = new QPushButton(QStringLiteral("Add"), teams);
    btnRemoveTeam = new QPushButton(QStringLiteral("Remove"), teams);
    btnTeamProperties = new QPushButton(QStringLiteral("Properties"), teams);
    for (QPushButton* b : {btnAddTeam, btnRemoveTeam, btnTeamProperties}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one
        // would then take the Enter key from OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    teamsLayout->addLayout(buttons);
    Pages->addTab(teams, QStringLiteral("Teams"));
    Pages->setCurrentIndex(0);

    // The memberships are written as they change, through the guard of OK.
    connect(btnAddTeam, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmPlayerProperties::AddTeam));
    connect(btnRemoveTeam, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmPlayerProperties::RemoveTeam));
    connect(btnTeamProperties, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmPlayerProperties::TeamProperties));
    // A double click makes its row current first, so TeamProperties can read currentItem just as
    // it does for the button.
    connect(lvTeam, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, &TfrmPlayerProperties::TeamProperties));

    // Both functions are set here so that the dialog works by itself, and a caller can replace
    // them after construction.
    ChooseTeam = [this] { return DefaultChooseTeam(); };
    EditMembership = [this](TTeamPlayer* m) {
        TfrmTeamPlayerProperties dialog(FMessages, this);
        // The membership is handed over before exec, because that dialog fills its controls from
        // it and its Store returns false without one.
        dialog.SetTeamPlayer(m);
        dialog.exec();
    };
}

// Loads the player into the controls, replacing whatever was typed. The player must not be null,
// as it is dereferenced at once. FPlayer is set before FillTeams, which reads the memberships from
// it.
void TfrmPlayerProperties::SetPlayer(TPlayer* player) {
    FPlayer = player;
    const TPlayerPropertiesValues v = PlayerPropertiesFrom(*player);
    edtName->setText(v.Name);
    edtFirstname->setText(v.FirstName);
    edtMiddlename->setText(v.MiddleName);
    edtMemberID->setText(v.MemberID);
    cbGender->setCurrentIndex(v.Gender);
    edtDOB->setText(v.DateOfBirth);
    SelectRecord(cbClub, v.Club);
    SelectRecord(cbCountry, v.Country);
    edtEmail->setText(v.Email);
    edtMobile->setText(v.Mobile);
    FillTeams();
}

// Reads the controls back in the form that SetPlayer loaded them from. It checks and writes
// nothing; that is left to Store.
TPlayerPropertiesValues TfrmPlayerProperties::Values() const {
    TPlayerPropertiesValues v;
    v.Name = edtName->text();
    v.FirstName = edtFirstname->text();
    v.MiddleName = edtMiddlename->text();
    v.MemberID = edtMemberID->text();
    // A combo without a selection has index -1, which becomes 0, the value for "<None>".
    v.Gender = std::max(0, cbGender->currentIndex());
    v.DateOfBirth = edtDOB->text();
    v.Club = SelectedClub(cbClub);
    v.Country = SelectedCountry(cbCountry);
    v.Email = edtEmail->text();
    v.Mobile = edtMobile->text();
    return v;
}

// The false results matter to the callers: OK keeps the dialog open, and Navigate stays on the
// player. All values are checked before the first one is applied, so a refusal leaves the record
// as it was.
bool TfrmPlayerProperties::Store() {
    if (!FPlayer)
        return false;
    const TPlayerPropertiesValues v = Values();
    if (const auto error = ValidatePlayerProperties(v)) {
        // An error in any field other than Email goes to the date of birth, so a check added for a
        // further field needs its own control here.
        ShowFieldError(error->Text, error->Field == TPlayerField::Email ? edtEmail : edtDOB);
        return false;
    }
    ApplyPlayerProperties(v, *FPlayer);
    return true;
}

// The step is -1 for previous and 1 for next. Store runs before the navigator is looked at, so
// without a navigator the buttons still store. When Neighbour returns null, the player just stored
// stays on show.
void TfrmPlayerProperties::Navigate(int step) {
    if (!Store() || !FNavigator)
        return;
    if (TPlayer* next = FNavigator->Neighbour(step))
        SetPlayer(next);
}

void TfrmPlayerProperties::showEvent(QShowEvent* event) {
    TPropertiesFrame::showEvent(event);
    edtName->setFocus();
}

// Builds the rows anew from the player's memberships. Clearing also drops the current row, so the
// user has to select a team again before "Remove" or "Properties" acts.
void TfrmPlayerProperties::FillTeams() {
    lvTeam->clear();
    if (!FPlayer)
        return;
    for (int i = 0; i < FPlayer->TeamPlayers().Count(); ++i) {
        TTeamPlayer* m = FPlayer->TeamPlayers().Get(i);
        // A membership without a team still gets a row, with empty text, so that it can be
        // selected and removed.
        auto* item = new QTreeWidgetItem(lvTeam, {m->Team() ? m->Team()->FormatName() : QString()});
        SetItemRecord(item, m);
    }
}

TPlayer* TfrmPlayerProperties::DefaultChooseTeam() {
    // The program's own "Select Team": the teams with the event of their first entry, a search box.
    TfrmSelectTeam dialog(FTournament, this, FMessages);
    // The dialog's choice counts only when it was accepted; any other way of closing it gives
    // null, which AddTeam takes as Cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.Player : nullptr;
}

void TfrmPlayerProperties::AddTeam() {
    if (!FPlayer || !ChooseTeam)
        return;
    TPlayer* team = ChooseTeam();
    if (!team)
        return;
    // AddTeamMembership returns a text when it refuses and nothing when the team was joined. The
    // list is filled again only in the second case.
    if (const auto refusal = AddTeamMembership(FTournament, *FPlayer, *team)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    FillTeams();
}

void TfrmPlayerProperties::RemoveTeam() {
    QTreeWidgetItem* item = lvTeam->currentItem();
    if (!item)
        return;
    auto* m = ItemRecord<TTeamPlayer>(item);
    // The refusal comes before the question, so that the user is not asked to confirm a removal
    // that cannot be made.
    if (const auto refusal = MembershipRemovalRefusal(*m)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    if (!FMessages.Confirm(MembershipRemovalQuestion(*m)))
        return;
    // The record goes before its row: if Delete throws, the row is still there for the membership
    // that remains. The row's stored pointer is not used again after this.
    m->Delete();
    delete item;
}

void TfrmPlayerProperties::TeamProperties() {
    QTreeWidgetItem* item = lvTeam->currentItem();
    if (!item || !EditMembership)
        return;
    EditMembership(ItemRecord<TTeamPlayer>(item));
    // EditMembership reports no result, so the list is filled again however the dialog was closed;
    // its "Apply" may have stored something before a Cancel.
    FillTeams();
}

}  // namespace orvane::editors
