// The publish dialog and the online entries wizard driven like a user would, against the web
// service played on 127.0.0.1, with a picture of every page.
#include "online/ui/internet_entries_wizard.h"
#include "online/ui/publish_dialog.h"

#include "archive/program_folder.h"
#include "base/message_sink.h"
#include "publish_fixture.h"
#include "service_double.h"
#include "test_support/file_bytes.h"
#include "test_support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Picture appends the name straight to this path, so the build has to define BKW_PICTURE_DIR with
// a trailing separator; without it the directory name and the picture name would run together.
QString PictureDir() { return QStringLiteral(BKW_PICTURE_DIR); }

// Shows the window and lets the pending events run, so that layout and painting are done before
// the grab. A failed save leaves just this helper, as ASSERT_TRUE returns from the function it
// stands in, and the calling test goes on. The window stays shown afterwards, which the wizard
// test relies on when it asks isVisible.
void Picture(QWidget& window, const char* name) {
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.grab().save(PictureDir() + QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Session holds pointers to the transport and the sink of Service and Said. Both are declared
// above it and are therefore destroyed after it. Upload likewise has to stay above Dir and File,
// which are bound to its members during construction.
class OnlineWindows : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
        Session.Transport = &Service.Transport;
        Session.Endpoint = Service.Endpoint();
        Session.Sink = &Said.Sink;
    }
    TPublishFixture F;
    TServiceDouble Service;
    test_support::TScriptedMessages Said;
    TWebSession Session;
    TFileToUpload Upload;
    QTemporaryDir& Dir = Upload.Dir;
    TTournamentFileCopy& File = Upload.File;
};

// The arguments are matched by the number of the place marker, not by position in the text: %1 id,
// %2 team, %3 event, %4 status, although %4 comes first. The team name goes in unescaped, so it
// has to be plain text without markup characters or place markers. In the wizard test, status 0 is
// an ordinary entry and 100 lands in the withdrawn list.
QString Entrant(int id, const char* team, int eventId, int status = 0) {
    return QStringLiteral(
               "<GROUP ID=\"E\"><ITEM ID=\"Status\" TYPE=\"Integer\">%4</ITEM><ITEM ID=\"FirstName\" TYPE=\"String\">Ann"
               "</ITEM><ITEM ID=\"LastName\" TYPE=\"String\">Smith</ITEM><ITEM ID=\"City\" TYPE=\"String\">Utrecht</ITEM>"
               "<ITEM ID=\"Email\" TYPE=\"String\">ann@example.org</ITEM><GROUP ID=\"Teams\"><GROUP ID=\"T\">"
               "<ITEM ID=\"ID\" TYPE=\"Integer\">%1</ITEM><ITEM ID=\"Name\" TYPE=\"String\">%2</ITEM>"
               "<ITEM ID=\"EventID\" TYPE=\"Integer\">%3</ITEM></GROUP></GROUP></GROUP>")
        .arg(id)
        .arg(QString::fromLatin1(team))
        .arg(eventId)
        .arg(status);
}

}  // namespace

TEST_F(OnlineWindows, PublishDialogPublishesAndKeepsItsSettings) {
    // The code in this answer is what the dialog has to store as LinkCode, checked below as L1.
    Service.Answer("PUBLISHTOURNAMENT", "<ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"Code\" TYPE=\"String\">L1</ITEM>"
                                        "</GROUP></ZARADADOD>");
    {
        // The dialog lives in a block of its own because its settings are written back when it
        // closes; the checks behind the block read what that left in F.S.
        TfrmPublish dialog(F.T, F.S, Session, File);
        EXPECT_EQ(dialog.dtStartEntry->date(), QDate(2024, 3, 1));
        EXPECT_EQ(dialog.edtStartTime->text(), "09:00");
        EXPECT_EQ(dialog.memRegulations->toPlainText(), "Rule 1\nRule 2\nRule 3");
        // The check box switches the entry dates and times on and off together. It is turned on
        // again because the final time typed below is expected to be stored.
        dialog.chkOnlineEntry->setChecked(false);
        EXPECT_FALSE(dialog.dtFinalEntry->isEnabled());
        EXPECT_FALSE(dialog.lblStartTime->isEnabled());
        dialog.chkOnlineEntry->setChecked(true);
        EXPECT_TRUE(dialog.edtFinalTime->isEnabled());
        // No such time exists. It is not refused: the setting read back below is 23:59.
        dialog.edtFinalTime->setText("25:99");
        dialog.memMessage->setPlainText("See you there");
        // The publish runs to its end inside this click, so the task list and the settings can be
        // read right after it without waiting.
        QTest::mouseClick(dialog.btnPublish, Qt::LeftButton);
        EXPECT_TRUE(dialog.btnPublish->isEnabled());
        // An assertion that stops the test, since topLevelItem returns null for a missing row and
        // the loop below would dereference it. Column 0 holds the name of the task, column 1 its
        // outcome.
        ASSERT_EQ(dialog.lvTasks->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.lvTasks->topLevelItem(i)->text(1), "OK");
        EXPECT_EQ(dialog.lvTasks->topLevelItem(1)->text(0), "Send tournament data");
        EXPECT_EQ(F.S.GetString("LinkCode", ""), "L1");
        EXPECT_EQ(F.S.GetMemo("PublishDescription"), QStringList{"See you there"});
        EXPECT_EQ(F.S.GetFloat("FinalEntryTime", 0), TDateTime::FromQTime(QTime(23, 59)).Value);
        Picture(dialog, "publish_general");
        // A grab paints the current tab alone, so the page is switched before its picture is
        // taken.
        dialog.PageControl->setCurrentIndex(1);
        Picture(dialog, "publish_regulations");

        // Only text files are loaded.
        const QString text = Dir.filePath("rules.txt");
        // The line break at the end of the file must not become an empty third line, neither in
        // the edit field nor in the stored memo.
        ASSERT_TRUE(test_support::WriteFileBytes(text, "New rule\nSecond rule\n"));
        // ChosenFile is what the scripted file dialog hands back. This test doesn't create the
        // .doc file; the refusal is expected from its name.
        Said.Script.ChosenFile = QStringLiteral("/tmp/rules.doc");
        QTest::mouseClick(dialog.btnLoadText, Qt::LeftButton);
        EXPECT_EQ(Said.Script.Messages.last(), "Please note you can only load text files (*.txt).\r\nPlease use copy and paste "
                                        "to copy the text from any other source.");
        Said.Script.ChosenFile = text;
        QTest::mouseClick(dialog.btnLoadText, Qt::LeftButton);
        EXPECT_EQ(dialog.memRegulations->toPlainText(), "New rule\nSecond rule");
        // Changed after the publish, so it is the closing of the dialog that has to store it. The
        // check below reads it with the default true, so a setting that was not written would fail
        // there.
        dialog.chkShowFlags->setChecked(false);
    }
    // Closed: the settings were written back.
    EXPECT_FALSE(F.S.GetBool("showonlineflags", true));
    EXPECT_EQ(F.S.GetMemo("Regulations"), (QStringList{"New rule", "Second rule"}));
    // A second dialog over the same settings shows that the stored value is also read back.
    TfrmPublish again(F.T, F.S, Session, File);
    EXPECT_FALSE(again.chkShowFlags->isChecked());
}

TEST_F(OnlineWindows, PublishDialogShowsTheFailedTask) {
    // The refusal hits the second of three tasks: the first stays OK, the second reads Failed, and
    // the third keeps an empty outcome because the run stops there. Its row is still listed.
    Service.Refuse("PUBLISHTOURNAMENT", 42, "Busy");
    TfrmPublish dialog(F.T, F.S, Session, File);
    QTest::mouseClick(dialog.btnPublish, Qt::LeftButton);
    ASSERT_EQ(dialog.lvTasks->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.lvTasks->topLevelItem(0)->text(1), "OK");
    EXPECT_EQ(dialog.lvTasks->topLevelItem(1)->text(1), "Failed");
    EXPECT_EQ(dialog.lvTasks->topLevelItem(2)->text(1), "");
    // Comparing the whole list also proves that the user gets one message and not one per task.
    // The address comes from the endpoint in use instead of being written out.
    EXPECT_EQ(Said.Script.Messages, QStringList{"Error 42 Busy\r\n\r\nWeb service: " + Service.Endpoint().ServerText()});
    Picture(dialog, "publish_failed");
}

TEST_F(OnlineWindows, EntriesWizardWalksItsPages) {
    // A tournament counts as published once it has a web code. Without it, Next on the first page
    // closes the wizard, as the last test here shows.
    F.S.SetString("webcode", "W1");
    // Entrant 15 of the answer is listed here as removed earlier, so it goes to the deleted list
    // instead of the new one.
    F.S.SetMemo("DeletedInternetPlayers", {"15"});
    // Links a team to entrant 12 with a date that the answer does not repeat, so the entrant is
    // offered again although its team exists.
    F.Team1->OnlineEntrantID = 12;
    F.Team1->OnlineEntrantDate = TDateTime::FromDate(2024, 1, 1);
    // The four entrants spread over the lists: 11 and 12 are new, 14 is withdrawn through its
    // status 100, and 15 is deleted.
    Service.Answer("GETONLINEENTRIES",
                   "<ZARADADOD><GROUP ID=\"Entries\">" + Entrant(11, "Smashers", F.Event->ID()) +
                       Entrant(12, "North 1", F.Event->ID()) + Entrant(14, "Gone", F.Event->ID(), 100) +
                       Entrant(15, "Deleted before", F.Event->ID()) + "</GROUP></ZARADADOD>");
    int imported = 0;
    TfrmInternetEntries wizard(F.T, F.S, Session);
    wizard.OnImported = [&] { ++imported; };
    EXPECT_EQ(wizard.lblPageTitle->text(), "Internet Entries");
    EXPECT_FALSE(wizard.btnBack->isEnabled());
    Picture(wizard, "internet_entries_0_introduction");

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.Page(), 1);
    EXPECT_EQ(wizard.lblPageTitle->text(), "Downloading Entries");
    EXPECT_TRUE(wizard.Memo1->toPlainText().contains("4 entries on the server"));
    Picture(wizard, "internet_entries_1_pickup");

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.Page(), 2);
    EXPECT_EQ(wizard.btnNext->text(), "Finish");
    EXPECT_FALSE(wizard.btnCancel->isEnabled());
    EXPECT_FALSE(wizard.btnBack->isEnabled());
    ASSERT_EQ(wizard.lvNew->topLevelItemCount(), 2);  // a new team, and one whose entry date differs
    EXPECT_EQ(wizard.lvDeleted->topLevelItemCount(), 1);
    EXPECT_EQ(wizard.lvWithdrawn->topLevelItemCount(), 1);
    EXPECT_TRUE(wizard.lvDeleted->topLevelItem(0)->font(0).strikeOut());
    // Entrant 12 stands in the new list too but adds no line here; the preview tells what would
    // change, not what is listed.
    EXPECT_EQ(wizard.memPreview->toPlainText(), "Smashers is added\nSmashers enters Open");
    Picture(wizard, "internet_entries_2_entries");
    wizard.PageControl2->setCurrentIndex(2);
    Picture(wizard, "internet_entries_2_deleted");

    // Nothing checked, and the answer No: the wizard stays.
    for (QTreeWidget* list : {wizard.lvNew, wizard.lvExisting, wizard.lvDeleted, wizard.lvWithdrawn})
        for (int i = 0; i < list->topLevelItemCount(); ++i) list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    // Changing the check marks is enough to rewrite the preview; no button was clicked in between.
    EXPECT_EQ(wizard.memPreview->toPlainText(), "Nothing is changed.");
    // Set before the click, because the question is asked and answered while the click is being
    // handled.
    Said.Script.Answer = false;
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(Said.Script.Questions.last(), "You did not select any entries, are you sure you want to continue?");
    // Rejected is also the result of a dialog that was never closed, so the visibility check below
    // is what proves that the wizard stayed open.
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    EXPECT_TRUE(wizard.isVisible());

    const int teams = F.T.Teams().Count();
    // Ticks one of the two new rows, found by its text in the first column. The row of entrant 12
    // stays unticked, so the team count has to grow by exactly one.
    const QList<QTreeWidgetItem*> smashers = wizard.lvNew->findItems("Smashers", Qt::MatchExactly);
    ASSERT_EQ(smashers.size(), 1);
    smashers[0]->setCheckState(0, Qt::Checked);
    Said.Script.Answer = true;
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(F.T.Teams().Count(), teams + 1);
}

// Enter on the first page goes to the next page, wherever the focus is among the buttons but Cancel;
// Help opens only when it is clicked.
TEST_F(OnlineWindows, EnterOnTheEntriesWizardsFirstPageGoesToTheNextPage) {
    F.S.SetString("webcode", "W1");
    Service.Answer("GETONLINEENTRIES", "<ZARADADOD><GROUP ID=\"Entries\">" + Entrant(11, "Smashers", F.Event->ID()) +
                                           "</GROUP></ZARADADOD>");
    // The answer set once above serves each turn. Every turn builds a fresh wizard, as the key
    // press leaves the previous one on page 1.
    for (const char* focus : {"opened", "Help", "Next >"}) {
        SCOPED_TRACE(focus);
        TfrmInternetEntries wizard(F.T, F.S, Session);
        int helped = 0;
        wizard.ShowHelp = [&helped](int) { ++helped; };
        wizard.show();
        // Keyboard focus needs an exposed and active window; setFocus on a hidden window would not
        // yet make the button the focus widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        wizard.activateWindow();
        if (QLatin1String(focus) == QLatin1String("Help"))
            wizard.btnHelp->setFocus();
        else if (QLatin1String(focus) == QLatin1String("Next >"))
            wizard.btnNext->setFocus();
        QApplication::processEvents();
        // Where the platform reports no focus widget, the key goes to the wizard itself. The
        // opened case does not accept that: there the focus has to be on Next from the start.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &wizard;
        if (QLatin1String(focus) == QLatin1String("opened")) {
            EXPECT_EQ(target, wizard.btnNext);
        }
        // A focused push button in a dialog normally takes Enter for itself. With the focus on
        // Help, that would open the help instead of page 1, so both the page and the help count
        // are checked.
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(wizard.Page(), 1);
        EXPECT_EQ(helped, 0);
    }
    TfrmInternetEntries wizard(F.T, F.S, Session);
    int helped = 0;
    // This time the variable keeps the context number given to the callback instead of a count.
    // The page check then shows that help does not move the wizard on.
    wizard.ShowHelp = [&helped](int context) { helped = context; };
    QTest::mouseClick(wizard.btnHelp, Qt::LeftButton);
    EXPECT_EQ(helped, 14205);
    EXPECT_EQ(wizard.Page(), 0);
}

TEST_F(OnlineWindows, EntriesWizardClosesForAnUnpublishedTournament) {
    // No web code is set here, so Next refuses to go on and closes the wizard after one message.
    TfrmInternetEntries wizard(F.T, F.S, Session);
    wizard.show();
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    EXPECT_EQ(Said.Script.Messages, QStringList{"Your tournament has not been published. You can not pickup entries."});
}
