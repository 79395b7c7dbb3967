/*
 * Drives the property dialogs for players, teams, payments, officials and team memberships, and
 * the window that lists matches, with simulated clicks and keys. A typical test adds records
 * through the fixture, hands one to a dialog that reports to a scripted sink, edits the widgets
 * and presses a button. It then checks the recorded messages, the widgets and the model objects.
 * Where storage is the point, Reopen() comes before the last checks, and the records are looked up
 * afresh by name or index; pointers taken before it are not used after it.
 */
#include "people_fixture.h"

#include "dialog_test_support.h"

#include "base/message_sink.h"
#include "editors/people/record_navigator.h"
#include "editors/ui/people/official_properties_dialog.h"
#include "editors/ui/people/payment_properties_dialog.h"
#include "editors/ui/people/player_matches_window.h"
#include "editors/ui/people/player_properties_dialog.h"
#include "editors/ui/people/team_player_properties_dialog.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "editors/ui/select_dialogs.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/people/entry.h"
#include "model/people/official.h"
#include "model/people/payment.h"
#include "model/reference/date_display.h"
#include "model/venues/court.h"
#include "test_support/scripted_messages.h"
#include "test_support/modal_windows.h"

#include <QAction>
#include <tuple>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

// Creates the directory on each call, which does no harm because mkpath() also succeeds when the
// path exists. Callers append a bare file name, so BKW_PICTURE_DIR has to end in a separator.
QString PictureDir() {
    const QString dir = QStringLiteral(BKW_PICTURE_DIR);
    QDir().mkpath(dir);
    return dir;
}

// Saves the dialog's picture, each page in turn when it has several.
void SavePictures(TPropertiesFrame& dialog, const QString& name) { ASSERT_TRUE(SavePagePictures(dialog, name)); }

// Messages and questions pile up in the script during a test, so comparing the whole list also
// proves that nothing else was said. Each test gets a new fixture object and so starts with an
// empty script.
class PeopleDialogs : public PeopleFile {
protected:
    // The program's sink under a script.
    TScriptedMessages FSaid;
};

// The main window's list: the players in a fixed order with one selected.
class ListNavigator : public TRecordNavigator {
public:
    // The players are not owned, so they must outlive the navigator. The selected index should be
    // the row of the player given to the dialog, since Neighbour() counts its steps from there.
    explicit ListNavigator(std::vector<TPlayer*> rows, int selected) : FRows(std::move(rows)), FSelected(selected) {}
    // Moves the selection by step and returns the player there, or nullptr at either end. With two
    // rows and row 1 selected, a step of 1 gives 2, which is outside the list, so the result is
    // nullptr.
    TPlayer* Neighbour(int step) override {
        const int next = FSelected + step;
        if (next < 0 || next >= static_cast<int>(FRows.size()))
            return nullptr;
        // Written only after the range check, so a step past the end leaves the selection where it
        // was and a later step back still starts from the right row.
        FSelected = next;
        return FRows[static_cast<std::size_t>(next)];
    }
    std::vector<TPlayer*> FRows;
    int FSelected;
};

// 31 February has the form of a date but is not in the calendar, so this covers more than a check
// of the text's shape. One bad field must hold back the valid ones too.
TEST_F(PeopleDialogs, PlayerDialogRefusingABadDateWritesNothingAndStaysOpen) {
    TPlayer* p = AddPlayer("Jansen", "Anna");
    p->Email = "anna@example.org";
    p->SetDateOfBirth(TDateTime::Encode(1985, 7, 3));
    p->Save();
    TfrmPlayerProperties dialog(FT, FSaid.Sink);
    dialog.SetPlayer(p);
    dialog.show();
    EXPECT_EQ(dialog.edtDOB->text(), "03/07/1985");
    // Leaves the first page on purpose. Otherwise the later check for page 0 would pass even if
    // the dialog did not turn to the page with the faulty field.
    dialog.Pages->setCurrentIndex(1);
    // A valid edit beside the bad date. If the fields were written one by one before the check,
    // this name would reach the record.
    dialog.edtName->setText("Changed");
    dialog.edtDOB->setText("31/02/1985");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FSaid.Script.Messages, QStringList{"Please enter a valid date of birth."});
    EXPECT_EQ(dialog.Pages->currentIndex(), 0);
    EXPECT_EQ(dialog.edtDOB->selectedText(), "31/02/1985");

    // Finding the player under the old name shows that the valid edit was held back as well. The
    // ASSERT also guards the use of the pointer that follows.
    Reopen();
    TPlayer* back = PlayerNamed("Jansen");
    ASSERT_TRUE(back) << "the name was not stored either";
    EXPECT_EQ(back->DateOfBirth().ToQDate(), QDate(1985, 7, 3));
}

// "Add" on the player's "Teams" page chooses the team with the program's "Select Team".
TEST_F(PeopleDialogs, AddTeamInThePlayerDialogChoosesWithSelectTeam) {
    // Two teams, with the second one chosen, so that a dialog which simply took the first row
    // would fail.
    TPlayer* p = AddPlayer("Jansen", "Anna");
    AddTeam("Eagles");
    AddTeam("Hawks");
    TfrmPlayerProperties dialog(FT, FSaid.Sink);
    dialog.SetPlayer(p);
    QString title;
    // The click does not return while the modal dialog is open, so the second function has to do
    // the choosing in the meantime. The title is copied out because the dialog is checked after it
    // has closed.
    EXPECT_TRUE(test_support::WhileModal<TfrmSelectTeam>(
        [&] { QTest::mouseClick(dialog.btnAddTeam, Qt::LeftButton); },
        [&](TfrmSelectTeam& select) {
            title = select.windowTitle();
            const QList<QTreeWidgetItem*> hawks = select.lvTeams->findItems("Hawks", Qt::MatchExactly, 0);
            // A failed ASSERT returns from this lambda only, not from the test. It keeps hawks[0]
            // from being read when the search finds nothing.
            ASSERT_EQ(hawks.size(), 1);
            select.lvTeams->setCurrentItem(hawks[0]);
            QTest::mouseClick(select.btnOK, Qt::LeftButton);
        }));
    EXPECT_EQ(title, "Select Team");
    ASSERT_EQ(dialog.lvTeam->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.lvTeam->topLevelItem(0)->text(0), "Hawks");
}

// Fills fields of several kinds, adds a team twice, and checks after OK that the values were
// stored and the team was joined once.
TEST_F(PeopleDialogs, PlayerDialogStoresOnOkAndShowsItsPages) {
    AddClub("Lawn Club");
    TPlayer* p = AddPlayer("Jansen", "Anna");
    TPlayer* team = AddTeam("Eagles");
    TfrmPlayerProperties dialog(FT, FSaid.Sink);
    dialog.SetPlayer(p);
    dialog.edtMemberID->setText("NL-1");
    dialog.cbGender->setCurrentIndex(2);
    // Day first and without leading zeros: this must be read as 3 July 1985, not 7 March.
    dialog.edtDOB->setText("3/7/1985");
    dialog.cbClub->setCurrentIndex(dialog.cbClub->findText("Lawn Club"));
    dialog.edtEmail->setText("anna@example.org");
    // Replaces the team selection with a fixed answer, so no modal dialog opens and the click
    // returns at once.
    dialog.ChooseTeam = [team] { return team; };
    QTest::mouseClick(dialog.btnAddTeam, Qt::LeftButton);
    ASSERT_EQ(dialog.lvTeam->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.lvTeam->topLevelItem(0)->text(0), "Eagles");
    // The same team is offered again. The dialog must answer with a message and keep the single
    // row instead of adding a second membership.
    QTest::mouseClick(dialog.btnAddTeam, Qt::LeftButton);
    EXPECT_EQ(dialog.lvTeam->topLevelItemCount(), 1);
    EXPECT_EQ(FSaid.Script.Messages, QStringList{QStringLiteral("%1 is already in team Eagles").arg(p->FLName())});
    SavePictures(dialog, "player_properties");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    Reopen();
    TPlayer* back = PlayerNamed("Jansen");
    EXPECT_EQ(back->MemberID(), "NL-1");
    // The value stored is the index chosen in the combo box above, so the order of its items
    // matters to the file.
    EXPECT_EQ(back->Gender(), 2);
    EXPECT_EQ(back->DateOfBirth().ToQDate(), QDate(1985, 7, 3));
    ASSERT_TRUE(back->Club());
    EXPECT_EQ(back->Club()->Name(), "Lawn Club");
    EXPECT_EQ(back->TeamPlayers().Count(), 1);
}

// Removing a membership does not wait for OK: it happens as soon as the question is answered with
// yes, and Cancel does not bring it back.
TEST_F(PeopleDialogs, PlayerDialogRemovesAMembershipAfterTheQuestion) {
    TPlayer* p = AddPlayer("Jansen", "Anna");
    TPlayer* team = AddTeam("Eagles");
    TTeamPlayer* m = FT.TeamPlayers().Add();
    m->SetTeam(team);
    m->SetPlayer(p);
    m->Save();
    TfrmPlayerProperties dialog(FT, FSaid.Sink);
    dialog.SetPlayer(p);
    dialog.lvTeam->setCurrentItem(dialog.lvTeam->topLevelItem(0));
    // The scripted reply to the next questions. With no, the membership must stay; the same click
    // with yes then removes both the record and its row.
    FSaid.Script.Answer = false;
    QTest::mouseClick(dialog.btnRemoveTeam, Qt::LeftButton);
    EXPECT_EQ(p->TeamPlayers().Count(), 1);
    FSaid.Script.Answer = true;
    QTest::mouseClick(dialog.btnRemoveTeam, Qt::LeftButton);
    EXPECT_EQ(p->TeamPlayers().Count(), 0);
    EXPECT_EQ(dialog.lvTeam->topLevelItemCount(), 0);
    EXPECT_EQ(FSaid.Script.Questions.size(), 2);
    // Closing with Cancel is deliberate. After OK, the reopened file could not show whether the
    // removal had been stored by the button or by the dialog's closing.
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    Reopen();
    EXPECT_EQ(PlayerNamed("Jansen")->TeamPlayers().Count(), 0) << "the Teams page acts at once";
}

// Runs through three moves: one that stores and goes on, one at the end that only stores, and one
// held back by a refused value.
TEST_F(PeopleDialogs, PageDownStoresAndMovesToTheNextPlayerAndStopsAtTheEnd) {
    TPlayer* a = AddPlayer("Adams");
    TPlayer* b = AddPlayer("Baker");
    // Declared before the dialog, which is given its address, so it is destroyed after the dialog.
    // Row 0 is the player passed to SetPlayer() below.
    ListNavigator list({a, b}, 0);
    TfrmPlayerProperties dialog(FT, FSaid.Sink);
    dialog.SetNavigator(&list);
    dialog.SetPlayer(a);
    dialog.show();
    dialog.edtMobile->setText("06-1");
    // The key goes to the edit and not to the dialog, because paging must also work while the user
    // is typing in a field.
    QTest::keyClick(dialog.edtMobile, Qt::Key_PageDown);
    EXPECT_EQ(dialog.Player(), b);
    EXPECT_EQ(a->Mobile, "06-1");
    dialog.edtMobile->setText("06-2");
    // The list now stands at row 1, its last. There is no neighbour to move to, so the dialog
    // keeps this player, yet the new number must still be stored.
    QTest::mouseClick(dialog.btnNext, Qt::LeftButton);
    EXPECT_EQ(dialog.Player(), b) << "the last row only stores";
    EXPECT_EQ(b->Mobile, "06-2");
    dialog.edtEmail->setText("bad");
    // Row 0 exists, so the list would allow this move. Staying on the second player is therefore
    // due to the refused e-mail text.
    QTest::keyClick(dialog.edtMobile, Qt::Key_PageUp);
    EXPECT_EQ(dialog.Player(), b) << "a refused store does not move on";
}

// Follows one team through an entry, a cancelled payment and a kept one. The sums are a fee of 40,
// less 15 paid, which leaves 25 due.
TEST_F(PeopleDialogs, TeamDialogEntersEventsAndKeepsPaymentsWithTheirTotals) {
    TPlayer* team = AddTeam("Eagles");
    TEvent* men = AddEvent("Men");
    men->SetFee(TMoney::FromInt(40));
    men->Save();
    AddEvent("Women");
    TfrmTeamProperties dialog(FT, FSaid.Sink);
    // A fixed clock makes the results predictable: it supplies the entry time of 09:30 and the
    // date 04/05/2026 of the new payment.
    dialog.Now = [] { return TDateTime::Encode(2026, 5, 4, 9, 30); };
    dialog.SetTeam(team);
    dialog.show();
    EXPECT_EQ(dialog.edtEntryTime->text(), "09:30");
    ASSERT_EQ(dialog.lbEvent->count(), 2);
    // value(0) gives a null pointer when the list is empty, where an index would be out of range;
    // the ASSERT then ends the test cleanly.
    QListWidgetItem* menItem = dialog.lbEvent->findItems("Men", Qt::MatchExactly).value(0);
    ASSERT_TRUE(menItem);
    // Checking the event enters the team at once, before OK is pressed, as the count on the next
    // line shows.
    menItem->setCheckState(Qt::Checked);
    ASSERT_EQ(team->Entries().Count(), 1);

    int opened = 0;
    // Stands in for the payment dialog. The first call acts as Cancel and leaves the payment
    // alone; the second sets 15, saves it and reports success.
    dialog.EditPayment = [&](TPayment* p) {
        ++opened;
        if (opened == 1)
            return false;  // Cancel
        p->SetAmount(TMoney::FromInt(15));
        p->Save();
        return true;
    };
    dialog.Pages->setCurrentIndex(2);
    EXPECT_EQ(dialog.lblEntryFee->text(), CurrencyText(TMoney::FromInt(40)));
    // The payment already exists when EditPayment receives it, so a cancelled edit has to remove
    // it again, both from the team and from the file's list.
    QTest::mouseClick(dialog.btnAddPayment, Qt::LeftButton);
    EXPECT_EQ(team->Payments().Count(), 0) << "a cancelled payment is taken away";
    EXPECT_EQ(FT.Payments().Count(), 0);
    QTest::mouseClick(dialog.btnAddPayment, Qt::LeftButton);
    ASSERT_EQ(dialog.lvPayments->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.lvPayments->topLevelItem(0)->text(1), "04/05/2026");
    EXPECT_EQ(dialog.lvPayments->topLevelItem(0)->text(3), CurrencyText(TMoney::FromInt(15)));
    EXPECT_EQ(dialog.lblPaid->text(), CurrencyText(TMoney::FromInt(15)));
    EXPECT_EQ(dialog.lblBalanceDue->text(), CurrencyText(TMoney::FromInt(25)));

    dialog.edtContact->setText("J. Smith");
    dialog.PlayerMemo->setPlainText("bring shirts");
    // An unreadable time does not block OK. The entry then keeps its day with the time at
    // midnight, which the last check confirms.
    dialog.edtEntryTime->setText("not a time");
    SavePictures(dialog, "team_properties");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    Reopen();
    TPlayer* back = TeamNamed("Eagles");
    ASSERT_EQ(back->Entries().Count(), 1);
    EXPECT_EQ(back->Entries().Get(0)->Event()->Name(), "Men");
    ASSERT_EQ(back->Payments().Count(), 1);
    EXPECT_EQ(back->Contact, "J. Smith");
    EXPECT_EQ(back->Memo, "bring shirts");
    EXPECT_EQ(back->EntryDate.ToQDateTime(), QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
}

// Checks that a refused name stops the whole store. The test starts from another page so that the
// turn back to page 0 can be seen.
TEST_F(PeopleDialogs, TeamDialogRefusesAnEmptyNameOnItsPage) {
    TPlayer* team = AddTeam("Eagles");
    TfrmTeamProperties dialog(FT, FSaid.Sink);
    dialog.SetTeam(team);
    dialog.show();
    dialog.Pages->setCurrentIndex(3);
    dialog.edtName->clear();
    dialog.edtContact->setText("someone");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FSaid.Script.Messages, QStringList{"Please give this team a name"});
    EXPECT_EQ(dialog.Pages->currentIndex(), 0);
    // Read from the object itself, without reopening: the dialog must not even have touched the
    // record in memory before the name passed.
    EXPECT_EQ(team->Contact, "") << "nothing is written";
}

// The first dialog covers the amount check and the stored type, the second the locked fields. Both
// work on the same payment.
TEST_F(PeopleDialogs, PaymentDialogRefusesZeroAndShowsOnlinePaymentsReadOnly) {
    TPlayer* team = AddTeam("Eagles");
    TPayment* p = FT.Payments().Add();
    p->SetPlayer(team);
    p->PaymentType = 1;
    p->SetAmount(TMoney::FromInt(10));
    p->SetPaymentDate(TDateTime::Encode(2026, 5, 4));
    TfrmPaymentProperties dialog(FSaid.Sink);
    dialog.SetPayment(p);
    EXPECT_EQ(dialog.edtAmount->text(), "10.00");
    EXPECT_EQ(dialog.cbPaymentType->currentText(), "Cash");
    SavePictures(dialog, "payment_properties");
    dialog.edtAmount->setText("0");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(FSaid.Script.Messages, QStringList{"Invalid amount entered"});
    EXPECT_TRUE(dialog.isVisible());
    // Only zero is refused. A negative amount is accepted and stored with its sign.
    dialog.edtAmount->setText("-3.50");
    // Picked by its text, because what is stored is a code (4 for this item) rather than something
    // the test should tie to a list position.
    dialog.cbPaymentType->setCurrentIndex(dialog.cbPaymentType->findText("Bank"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(p->Amount(), TMoney::FromDouble(-3.5));
    EXPECT_EQ(p->PaymentType, 4);

    // The type is changed before the second dialog gets the payment, since SetPayment() decides
    // from it which fields are locked.
    p->PaymentType = 2;
    TfrmPaymentProperties online(FSaid.Sink);
    online.SetPayment(p);
    EXPECT_EQ(online.cbPaymentType->currentText(), "Online");
    EXPECT_FALSE(online.edtAmount->isEnabled());
    EXPECT_FALSE(online.cbPaymentType->isEnabled());
    EXPECT_FALSE(online.dtPaymentDate->isEnabled());
    EXPECT_FALSE(online.edtCode->isEnabled());
}

// A name of spaces only counts as missing. After the refusal the same dialog stays usable and
// accepts the corrected name.
TEST_F(PeopleDialogs, OfficialDialogNeedsANameAndStoresTheRest) {
    TOfficial* o = FT.Officials().Add();
    o->SetName("Umpire");
    o->Save();
    TfrmOfficialProperties dialog(FSaid.Sink);
    dialog.SetOfficial(o);
    dialog.edtName->setText("  ");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(FSaid.Script.Messages, QStringList{"Please enter a name for this official."});
    dialog.edtName->setText("De Vries");
    dialog.edtPhone->setText("030-1");
    dialog.edtEmail->setText("devries@example.org");
    SavePictures(dialog, "official_properties");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    Reopen();
    ASSERT_EQ(FT.Officials().Count(), 1);
    EXPECT_EQ(FT.Officials()[0]->Name(), "De Vries");
    EXPECT_EQ(FT.Officials()[0]->PhoneHome, "030-1");
    EXPECT_EQ(FT.Officials()[0]->Email, "devries@example.org");
}

// Each edit holds what its column of the tournament file keeps, so that nothing is cut unseen on save.
TEST_F(PeopleDialogs, EditsHoldAtMostWhatTheirColumnsKeep) {
    TfrmPlayerProperties player(FT, FSaid.Sink);
    TfrmTeamProperties team(FT, FSaid.Sink);
    TfrmOfficialProperties official(FSaid.Sink);
    // The text in each row is printed when a check fails, since the loop runs the same line for
    // all the edits.
    const std::vector<std::tuple<QLineEdit*, int, const char*>> cases{
        {player.edtName, 50, "player name"},     {player.edtFirstname, 50, "first name"},
        {player.edtMiddlename, 20, "middle name"}, {player.edtMemberID, 20, "member ID"},
        {player.edtEmail, 100, "player e-mail"},   {player.edtMobile, 30, "player mobile"},
        {team.edtName, 100, "team name"},          {team.edtTeamID, 20, "team ID"},
        {team.edtPostalCode, 20, "postal code"},   {team.edtCity, 50, "city"},
        {team.edtPhone, 30, "phone"},              {team.edtEmail, 100, "team e-mail"},
        {official.edtName, 50, "official name"},   {official.edtEmail, 100, "official e-mail"}};
    for (const auto& [edit, length, what] : cases)
        EXPECT_EQ(edit->maxLength(), length) << what;
    TPlayer* p = AddPlayer("Jansen");
    player.SetPlayer(p);
    player.show();
    player.edtName->clear();
    // Types key by key as a user would: 60 letters against a limit of 50 must leave 50, and the
    // stored name is then checked to be just as long.
    QTest::keyClicks(player.edtName, QString(60, QLatin1Char('a')));
    EXPECT_EQ(player.edtName->text().size(), 50) << "typing stops at the limit";
    QTest::mouseClick(player.btnOK, Qt::LeftButton);
    Reopen();
    EXPECT_EQ(FT.Players()[0]->Name().size(), 50);
}

// The captain's box is stored as a role code: checked, it comes back as 4. The team is shown but
// cannot be edited here.
TEST_F(PeopleDialogs, TeamPlayerDialogStoresCaptainAndOrder) {
    TPlayer* team = AddTeam("Eagles");
    TPlayer* p = AddPlayer("Jansen", "Anna");
    TTeamPlayer* m = FT.TeamPlayers().Add();
    m->SetTeam(team);
    m->SetPlayer(p);
    m->Save();
    TfrmTeamPlayerProperties dialog(FSaid.Sink);
    dialog.SetTeamPlayer(m);
    EXPECT_EQ(dialog.edtTeam->text(), "Eagles");
    EXPECT_FALSE(dialog.edtTeam->isEnabled());
    dialog.cbCaptain->setChecked(true);
    dialog.edtPlayerOrder->setValue(2);
    SavePictures(dialog, "team_player_properties");
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    Reopen();
    TTeamPlayer* back = TeamNamed("Eagles")->TeamPlayers().Get(0);
    EXPECT_EQ(back->Role(), 4);
    EXPECT_EQ(back->PlayerOrder(), 2);
}

// The first window has one match and the second has none, so both the choice of a row and its
// absence are covered.
TEST_F(PeopleDialogs, PlayerMatchesWindowListsTheMatchesAndShowsTheChosenOne) {
    TPlayer* team = AddTeam("Eagles");
    TEvent* men = AddEvent("Men");
    TDraw* draw = FT.Draws().Add();
    draw->SetName("Men");
    draw->SetEvent(men);
    TCourt* court = FT.Courts().Add();
    court->SetName("Court 1");
    TMatch* match = FT.Matches().Add();
    match->SetDraw(draw);
    match->SetCourt(court);
    match->SetPlayTime(TDateTime::Encode(2026, 5, 4, 14, 30));
    TMatchList list;
    list.Add(match);

    TfrmPlayerMatches window;
    window.Player = team;
    // The window gets the address of the list, which is declared earlier and so lives longer than
    // the window.
    window.MatchList = &list;
    TMatch* shown = nullptr;
    window.OnShowMatch = [&](TMatch* m) { shown = m; };
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Matches of Eagles");
    ASSERT_EQ(window.lvMatch->topLevelItemCount(), 1);
    QTreeWidgetItem* row = window.lvMatch->topLevelItem(0);
    EXPECT_EQ(row->text(1), draw->DrawName());
    EXPECT_EQ(row->text(5), "Court 1");
    // Checked only for being filled, so the test does not depend on how the time is written.
    EXPECT_FALSE(row->text(4).isEmpty());
    EXPECT_EQ(row->text(6), "");
    ASSERT_TRUE(window.grab().save(PictureDir() + QStringLiteral("player_matches.png")));
    // Return on the list passes the current match to OnShowMatch and closes the window, with no
    // click on the row beforehand.
    QTest::keyClick(window.lvMatch, Qt::Key_Return);
    EXPECT_EQ(shown, match);
    EXPECT_FALSE(window.isVisible());

    TMatchList none;
    TfrmPlayerMatches empty;
    empty.Player = team;
    empty.MatchList = &none;
    bool called = false;
    empty.OnShowDraw = [&](TMatch*) { called = true; };
    empty.show();
    // With an empty list there is no match to pass on, so the action must neither call back nor
    // close the window.
    empty.actShowDraw->trigger();
    EXPECT_FALSE(called);
    EXPECT_TRUE(empty.isVisible()) << "without a selected row the buttons do nothing";
}

}  // namespace
}  // namespace orvane::test_support
