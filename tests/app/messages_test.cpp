// The Messages page and the message commands: the list with its pictures, texts and sorting, the
// preview, the option checks in their order, deleting, sending and composing; and the windows of
// messages and of the TV feed, each with a picture under the build folder.
#include "app/help/html_help.h"
#include "app/main/change_notice.h"
#include "app/main/message_commands.h"
#include "app/pages/messages_page.h"
#include "app/pages/page_list.h"
#include "app/pages/people_pages.h"
#include "app_fakes.h"
#include "controls/orvane_listview.h"
#include "model/core/tournament.h"
#include "online/message_wizard.h"
#include "online/messages_ui/mail_players_dialog.h"
#include "online/messages_ui/message_wizard_dialog.h"
#include "online/messages_ui/tournament_tv_dialog.h"
#include "online/tv_feed.h"
#include "shell/help_contexts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>

using namespace orvane;

namespace {

// The path is made by plain joining, so BKW_SCREENSHOT_DIR has to end in a separator. A picture
// that can't be written fails the test but lets it run on.
void SavePicture(QWidget& widget, const QString& name) {
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    EXPECT_TRUE(widget.grab().save(QStringLiteral(BKW_SCREENSHOT_DIR) + name + QStringLiteral(".png")));
}

// Stands in for the message windows. Each call notes what it was given or counts itself and then
// answers true, so a command goes on as if the user had pressed OK.
class TFakeMessageDialogs : public TMessageDialogs {
public:
    bool MailTeams(const std::vector<TPlayer*>& teams, TMessageType type) override {
        Mailed = teams;
        MailedType = type;
        // Runs while the command still waits for the window, so a test can add a message here as
        // composing would, and the command finds it on return.
        if (OnMail) OnMail();
        return true;
    }
    bool MessageWizard() override {
        ++Wizards;
        return true;
    }
    bool SelectTeams(std::vector<TPlayer*>& teams) override {
        // Replaces whatever list the command passed in. Chosen is empty until a test fills it,
        // which then means OK with no team picked.
        teams = Chosen;
        return true;
    }
    bool TournamentTV(const std::function<TTournamentTVContext()>&, const std::function<void()>&) override {
        ++TVs;
        return true;
    }
    std::vector<TPlayer*> Mailed, Chosen;
    TMessageType MailedType = mtEmail;
    std::function<void()> OnMail;
    int Wizards = 0, TVs = 0;
};

// Reports each mail as delivered without sending it, so the wizard counts it as sent.
class TNoMailer : public TMailSender {
public:
    bool Send(const QStringList&, const QStringList&, const QStringList&, const QString&, bool) override { return true; }
};

// Answers each call to the web service as unreachable, so the wizard's pages run without a
// network.
class TNoTransport : public TWebServiceTransport {
public:
    TWebTransportResult Post(const TWebServiceEndpoint&, const QByteArray&, const TTransferProgress&) override {
        return {kTransportUnreachable, {}, QStringLiteral("down")};
    }
};

// Wires the message commands to a real tournament and real pages, but to fake windows. A command
// asks through Dialogs or Fake, changes T and tells Notice, whose listener reloads the page. Tests
// then compare the tournament, the page and the counters.
class MessagesPage : public ::testing::Test, protected test_support::TWindowTestParts {
protected:
    void SetUp() override {
        // A complete set of options, so the checks before mailing and texting pass. A test of a
        // check spoils just the value it is about.
        Config.FromEmail = QStringLiteral("desk@example.org");
        Config.MailServer = QStringLiteral("mail.example.org");
        Config.CountryCode = QStringLiteral("31");
        // A fixed clock keeps results independent of the day the tests run.
        T.FClock = [] { return TDateTime::Encode(2026, 7, 4, 9, 30); };
        Page = std::make_unique<TMessagesPage>(T, nullptr);
        Page->resize(900, 500);
        Teams = std::make_unique<TTeamsPage>(T, nullptr);
        // The page and the status bar follow the notice, as in the main window.
        Notice.Listen([this](TChanges what) {
            // Changes of other kinds are passed over, so StatusUpdates counts the message notices
            // alone, one for each reload of the page.
            if (what & TChange::Messages) {
                Page->Load();
                ++StatusUpdates;
            }
        });
        // The callbacks record instead of acting: the page to show lands in ActivePage, and
        // opening the options is counted. The country code check reads Config when it is called,
        // so a test may clear the code after SetUp.
        Commands = std::make_unique<TMessageCommands>(
            TMessageCommandParts{T, Dialogs, Config, *Page, *Teams, [this](int p) { ActivePage = p; },
                                 Notice, [this] { ++OptionsShown; }, [this] { return !Config.CountryCode.isEmpty(); }},
            nullptr, Fake);
    }
    // Teams keep the order in which a test adds them. Leaving out the address or the mobile gives
    // a team that can't be reached that way.
    TPlayer* Team(const QString& name, const QString& email = {}, const QString& mobile = {}) {
        TPlayer* p = T.Teams().Add();
        p->SetPlayerType(2);
        p->SetName(name);
        p->Email = email;
        p->Mobile = mobile;
        T.TeamsList.Add(p);  // the team page's list, as loading a file fills it
        return p;
    }
    // Creation times lie on one day at 9:minute, so minute (0 to 59) decides the order when
    // sorting by creation. The time of sending is left unset. The page isn't reloaded here: a test
    // that reads rows calls LoadMessages afterwards.
    TTournamentMessage* Message(TPlayer* to, TMessageType type, int status, const QString& subject, int minute = 0) {
        TTournamentMessage* m = T.TournamentMessages().Add();
        m->SetPlayer(to);
        m->MessageType = type;
        m->Status = status;
        m->SetSubject(subject);
        m->Created = TDateTime::Encode(2026, 7, 4, 9, minute);
        return m;
    }
    QString Cell(int row, int column) { return Page->Model().index(row, column).data().toString(); }
    // Rows are positions as displayed, so sort first and select after. The list must not be empty,
    // because its last entry becomes the current row.
    void SelectRows(const std::vector<int>& rows) {
        TOrvaneListview* list = Page->List();
        list->selectionModel()->clearSelection();
        for (int r : rows)
            list->selectionModel()->select(list->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Current row and selection are separate in Qt. NoUpdate moves the first without dropping
        // the rows selected above.
        list->selectionModel()->setCurrentIndex(list->model()->index(rows.back(), 0), QItemSelectionModel::NoUpdate);
    }

    // Members are destroyed in reverse order. Commands works on the pages and the pages on T, so T
    // comes first and Commands last; moving them would leave a page or the commands pointing at
    // something already gone.
    TTournament T;
    std::unique_ptr<TMessagesPage> Page;
    std::unique_ptr<TTeamsPage> Teams;
    TFakeMessageDialogs Fake;
    TChangeNotice Notice;
    std::unique_ptr<TMessageCommands> Commands;
    int ActivePage = 0, StatusUpdates = 0, OptionsShown = 0;
};

}  // namespace

TEST_F(MessagesPage, RowsShowTheirStateTextsAndPicture) {
    TPlayer* ajax = Team("Ajax", "ajax@example.org", "0612345678");
    // The picture depends on type and status together: status 0 gives 126 for an e-mail and 142
    // for an SMS. The text follows the status alone, so an SMS with status 1 reads "Sent per
    // e-mail". Status 7 is an unknown one and has no picture, written here as -1.
    const struct {
        TMessageType Type;
        int Status;
        int Picture;
        const char* Text;
    } cases[] = {{mtEmail, 0, 126, "Not sent"},          {mtSMS, 0, 142, "Not sent"},
                 {mtEmail, 1, 124, "Sent per e-mail"},   {mtSMS, 1, 216, "Sent per e-mail"},
                 {mtSMS, 3, 216, "Sent per SMS"},        {mtEmail, 2, 125, "Waiting for confirmation"},
                 {mtEmail, 100, 127, "Confirmed"},       {mtEmail, 7, -1, ""}};
    for (const auto& c : cases) Message(ajax, c.Type, c.Status, "s");
    Commands->LoadMessages();
    ASSERT_EQ(Page->Model().rowCount(), int(std::size(cases)));
    EXPECT_EQ(Page->Model().headerData(2, Qt::Horizontal).toString(), "Status");
    // Messages keep the order of their creation in the tournament, so message i belongs to case i
    // wherever sorting has put its row.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // Sorted by status at start: find the row of the message.
        const int row = Page->Model().RowOf(T.TournamentMessages()[i]);
        const QVariant picture = Page->Model().index(row, 0).data(PictureRole);
        EXPECT_EQ(picture.isValid() ? picture.toInt() : -1, cases[i].Picture) << i;
        EXPECT_EQ(Cell(row, 1), cases[i].Type == mtSMS ? "SMS" : "Email");
        // An empty expected text skips the comparison, so for status 7 the text of the cell is
        // left open.
        if (*cases[i].Text) {
            EXPECT_EQ(Cell(row, 2), cases[i].Text);
        }
        EXPECT_EQ(Cell(row, 3), ajax->GetFormatName());
        EXPECT_TRUE(Cell(row, 5).isEmpty()) << "never sent";
    }
    // Adding the eight messages raises no notice; the single LoadMessages raises one.
    EXPECT_EQ(StatusUpdates, 1);
}

TEST_F(MessagesPage, SortingFollowsTheColumnAndItsDirection) {
    TPlayer* b = Team("Blue");
    TPlayer* a = Team("Ajax");
    Message(b, mtEmail, 2, "Zeta", 5);
    Message(a, mtEmail, 0, "Alpha", 9);
    Message(b, mtSMS, 100, "Mid", 1);
    Commands->LoadMessages();
    // Before any click the order is by status: 0 (Alpha), 2 (Zeta), 100 (Mid).
    EXPECT_EQ((QStringList{Cell(0, 6), Cell(1, 6), Cell(2, 6)}), (QStringList{"Alpha", "Zeta", "Mid"}));
    Page->List()->ClickColumn(6);
    EXPECT_EQ((QStringList{Cell(0, 6), Cell(1, 6), Cell(2, 6)}), (QStringList{"Alpha", "Mid", "Zeta"}));
    // A second click on the same column turns the direction round.
    Page->List()->ClickColumn(6);
    EXPECT_EQ((QStringList{Cell(0, 6), Cell(1, 6), Cell(2, 6)}), (QStringList{"Zeta", "Mid", "Alpha"}));
    // A new column starts ascending again, although the last one was descending: minutes 1, 5 and
    // 9 give Mid, Zeta, Alpha.
    Page->List()->ClickColumn(4);
    EXPECT_EQ((QStringList{Cell(0, 6), Cell(1, 6), Cell(2, 6)}), (QStringList{"Mid", "Zeta", "Alpha"}));
    Page->List()->ClickColumn(3);
    // Just the first row is checked, since the other two messages share a team and tie on this
    // column.
    EXPECT_EQ(Cell(0, 3), a->GetFormatName());
    SavePicture(*Page, "messages-page");
}

TEST_F(MessagesPage, ThePreviewShowsTheSelectedMessageAndFetchesNothingRemote) {
    TPlayer* a = Team("Ajax", "team@example.org");
    TTournamentMessage* plain = Message(a, mtEmail, 0, "Times");
    // The angle brackets must come out as typed. Put into the preview as HTML without escaping,
    // "<your>" would be taken for a tag and vanish.
    plain->SetText("Court 1 at 10:00\nBring <your> boots");
    TTournamentMessage* own = Message(a, mtEmail, 0, "Own");
    own->Email = "own@example.org";
    own->HTML = "<p>Hi</p><img src=\"http://example.org/track.png\">";
    Commands->LoadMessages();
    SelectRows({Page->Model().RowOf(plain)});
    Page->ShowTournamentMessage(Page->SelectedRecord());
    EXPECT_EQ(Page->SubjectLabel()->text(), "Times");
    EXPECT_EQ(Page->RecipientLabel()->text(), "team@example.org");
    EXPECT_EQ(Page->Preview()->toPlainText(), "Court 1 at 10:00\nBring <your> boots\n");
    Page->ShowTournamentMessage(own);
    EXPECT_EQ(Page->RecipientLabel()->text(), "own@example.org") << "its own address before the team's";
    // Asks the preview for the picture as its document would. An invalid result means the remote
    // address is refused, so viewing a message doesn't tell its sender that it was opened.
    EXPECT_FALSE(Page->Preview()->loadResource(QTextDocument::ImageResource, QUrl("http://example.org/track.png")).isValid());
    // Null stands for no selection and empties the preview, so the previous message doesn't
    // linger.
    Page->ShowTournamentMessage(nullptr);
    EXPECT_TRUE(Page->SubjectLabel()->text().isEmpty());
    EXPECT_TRUE(Page->Preview()->toPlainText().isEmpty());
}

TEST_F(MessagesPage, TheMailOptionsAreCheckedInTheirOrder) {
    // Both options are bad at once, yet one message is expected: the from address is checked first
    // and ends the command. A lone blank counts as no address.
    Config.FromEmail = " ";
    Config.MailServer.clear();
    Commands->MessagesSend();
    EXPECT_EQ(Dialogs.Messages, QStringList{"No valid from address has been found in the program options."});
    EXPECT_EQ(OptionsShown, 1);
    Dialogs.Messages.clear();
    Config.FromEmail = "desk@example.org";
    Commands->TeamEmail();
    EXPECT_EQ(Dialogs.Messages, QStringList{"No valid mailserver has been found in the program options."});
    // Messages was cleared in between but Kinds was not, so the second message has index 1.
    EXPECT_EQ(Dialogs.Kinds.value(1), TMessageKind::Error);
    EXPECT_EQ(OptionsShown, 2);
    EXPECT_EQ(Fake.Wizards, 0);
}

TEST_F(MessagesPage, SendAllRunsTheWizardOnlyWithUnsentMessages) {
    TPlayer* a = Team("Ajax", "a@example.org");
    // Status 1 is already sent, so a tournament that has messages can still have nothing to send.
    Message(a, mtEmail, 1, "sent");
    Commands->MessagesSend();
    EXPECT_EQ(Dialogs.Messages, QStringList{"There are no messages to send."});
    EXPECT_EQ(Fake.Wizards, 0);
    Message(a, mtEmail, 0, "new");
    Commands->MessagesSend();
    EXPECT_EQ(Fake.Wizards, 1);
    EXPECT_EQ(ActivePage, 8);
}

TEST_F(MessagesPage, DeletingRemovesExactlyTheSelectedMessages) {
    TPlayer* a = Team("Ajax");
    std::vector<TTournamentMessage*> all;
    for (int i = 0; i < 5; ++i) all.push_back(Message(a, mtEmail, 0, QString("m%1").arg(i), i));
    Commands->LoadMessages();
    // Sorted by creation, row i holds message "m" plus i. Rows 0, 2 and 4 are thus m0, m2 and m4,
    // which leaves m1 and m3. Taking rows with gaps shows up a deletion that loses its place as
    // the list shrinks.
    Page->List()->ClickColumn(4);
    SelectRows({0, 2, 4});
    Dialogs.Answer = false;
    // LoadMessages has already counted once, so later counts are compared with this one.
    const int before = StatusUpdates;
    Commands->MessagesDelete();
    EXPECT_EQ(Dialogs.Questions, QStringList{"Are you sure you want to delete 3 message(s)?"});
    EXPECT_EQ(T.TournamentMessages().Count(), 5);
    EXPECT_EQ(StatusUpdates, before + 1) << "the status text is refreshed after Cancel too";
    Dialogs.Answer = true;
    // Nothing is selected anew here: the selection has to survive the reload that follows Cancel.
    Commands->MessagesDelete();
    ASSERT_EQ(T.TournamentMessages().Count(), 2);
    EXPECT_EQ(T.TournamentMessages()[0]->Subject(), "m1");
    EXPECT_EQ(T.TournamentMessages()[1]->Subject(), "m3");
    EXPECT_EQ(Page->Model().rowCount(), 2);
    EXPECT_EQ(StatusUpdates, before + 2);
}

TEST_F(MessagesPage, TeamCommandsNeedATeamThatCanBeReached) {
    TPlayer* none = Team("None");
    TPlayer* mail = Team("Mail", "mail@example.org", "0611");
    Teams->Load();
    // Loading the page selects no team, so the command stops before it looks at any address.
    Commands->TeamEmail();
    EXPECT_EQ(Dialogs.Messages, QStringList{"Please select a team"});
    Teams->SelectRecord(none);
    Commands->TeamEmail();
    Commands->TeamSMS();
    EXPECT_EQ(Dialogs.Messages.mid(1), (QStringList{"This team does not have an E-mail address.",
                                                   "This team does not have a mobile phone."}));
    EXPECT_TRUE(Fake.Mailed.empty());

    Teams->SelectRecord(mail);
    // The fake composing leaves an unsent message behind, which makes the command offer to send
    // it. The answer is no, so the wizard stays out of this test.
    Fake.OnMail = [this, mail] { Message(mail, mtEmail, 0, "new"); };
    Dialogs.Answer = false;
    Commands->TeamEmail();
    EXPECT_EQ(Fake.Mailed, std::vector<TPlayer*>{mail});
    EXPECT_EQ(Fake.MailedType, mtEmail);
    EXPECT_EQ(Dialogs.Questions, QStringList{"You have unsent messages, do you want to send them now?"});

    // The team does have a mobile, so the missing country code is the one thing that can stop the
    // text. Mailed is emptied first, or the earlier e-mail would still be in it.
    Config.CountryCode.clear();
    Fake.Mailed.clear();
    Commands->TeamSMS();
    EXPECT_TRUE(Fake.Mailed.empty()) << "no country code, no text";
}

TEST_F(MessagesPage, TextsToAllGoToEveryTeamWithAMobileInTeamOrder) {
    TPlayer* a = Team("A", "", "0611");
    Team("B");
    TPlayer* c = Team("C", "", "0622");
    // Chosen is still empty, so these teams come from the tournament and not from the selection
    // window. B has no mobile and is left out.
    Commands->TeamSMSAll();
    EXPECT_EQ(Fake.Mailed, (std::vector<TPlayer*>{a, c}));
    EXPECT_EQ(Fake.MailedType, mtSMS);
    // C has no e-mail address but is passed on all the same: for e-mail the command takes the
    // teams as the selection window returns them.
    Fake.Chosen = {c};
    Commands->TeamEmailAll();
    EXPECT_EQ(Fake.Mailed, std::vector<TPlayer*>{c});
    EXPECT_EQ(Fake.MailedType, mtEmail);
}

TEST_F(MessagesPage, ShowTeamSelectsTheMessagesTeam) {
    Team("A");
    // The message belongs to the second team, so a command that merely went to the first row would
    // fail.
    TPlayer* b = Team("B");
    Message(b, mtEmail, 0, "x");
    Teams->Load();
    Commands->LoadMessages();
    SelectRows({0});
    Commands->MessagesGotoTeam();
    EXPECT_EQ(Teams->SelectedRecord(), b);
    EXPECT_EQ(ActivePage, 2);
}

TEST_F(MessagesPage, TheMailDialogComposesAndCountsTheSmsText) {
    TPlayer* a = Team("A", "a@example.org", "0611");
    TfrmMailPlayers dialog(T, Dialogs, "Summer Cup");
    dialog.PlayerList = {a};
    dialog.TemplateGiven = true;
    dialog.Template = QStringList{"<TAG:BODY>"};
    EXPECT_EQ(dialog.SubjectEdit()->text(), "Summer Cup");
    // A text message has no subject, so the field is switched off while the type is SMS.
    dialog.SetMessageType(mtSMS);
    EXPECT_FALSE(dialog.SubjectEdit()->isEnabled());
    // One character past the limit of 160. The title counts it, but the refusal comes only on
    // Send, and the text stays there to be shortened. Exactly 160 is accepted.
    dialog.BodyMemo()->setPlainText(QString(161, 'x'));
    EXPECT_EQ(dialog.windowTitle(), "SMS Teams (161 characters)");
    dialog.show();
    SavePicture(dialog, "mail-teams-sms");
    QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
    EXPECT_EQ(Dialogs.Messages, QStringList{"An SMS message can have a maximum of 160 characters."});
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    dialog.BodyMemo()->setPlainText(QString(160, 'x'));
    QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Created(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Dialogs.Messages.last(), "1 message(s) created.");
}

// Enter in the subject field sends nothing and keeps the dialog open; only "Send" sends.
TEST_F(MessagesPage, EnterInTheMailSubjectDoesNotSend) {
    TPlayer* a = Team("A", "a@example.org", "0611");
    TfrmMailPlayers dialog(T, Dialogs, "Summer Cup");
    dialog.PlayerList = {a};
    dialog.TemplateGiven = true;
    dialog.Template = QStringList{"<TAG:BODY>"};
    dialog.show();
    // The window has to be on screen before its subject field can be given the focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.BodyMemo()->setPlainText("Court 3 at ten");
    dialog.SubjectEdit()->setFocus();
    // Return and the Enter of the number pad are different keys in Qt, so both are tried.
    QTest::keyClick(dialog.SubjectEdit(), Qt::Key_Return);
    QTest::keyClick(dialog.SubjectEdit(), Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
    // Created is -1 until a send has run, which tells "not sent" apart from a number of messages.
    EXPECT_EQ(dialog.Created(), -1) << "nothing was sent";
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    SavePicture(dialog, "mail-teams-email");
    // Send with the same contents works, so it was the key that did nothing and not a dialog
    // unable to send.
    QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Created(), 1);
}

TEST_F(MessagesPage, TheWizardWindowWalksItsPages) {
    Message(Team("A", "a@example.org"), mtEmail, 0, "x");
    TNoMailer mailer;
    TNoTransport transport;
    TMessageWizardSettings settings;
    // The wizard works with the mailer and transport passed in. They are declared before it and so
    // outlive it, as the wizard outlives the dialog.
    TMessageWizard wizard(T, Dialogs, mailer, transport, settings);
    QString opened;
    TfrmMessageWizard dialog(wizard, SMSPurchaseAddress("https://service.example.org"),
                             [&opened](const QString& a) { opened = a; });
    dialog.show();
    EXPECT_EQ(dialog.Title()->text(), "Email");
    EXPECT_FALSE(dialog.BackButton()->isEnabled());
    EXPECT_TRUE(dialog.CancelButton()->isEnabled());
    SavePicture(dialog, "message-wizard-email");
    // The second choice switches the warning box off. The first has to be chosen again before the
    // box can be ticked below.
    dialog.Choice(1)->setChecked(true);
    EXPECT_FALSE(dialog.EmailWarned()->isEnabled());
    dialog.Choice(0)->setChecked(true);
    dialog.EmailWarned()->setChecked(true);
    dialog.MaxEmails()->setValue(1);
    QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Pages()->currentIndex(), TMessageWizard::pgSMS);
    // Next did the mailing before it turned the page, and the mailer's yes made the count 1.
    EXPECT_EQ(wizard.EmailSent, 1);
    EXPECT_TRUE(dialog.LinkLabel()->text().contains("https://service.example.org/link/redirect.aspx?id=ordersms_en"));
    // The signal carries an empty link, so the address that is opened must be the dialog's own and
    // not the one in the signal.
    emit dialog.LinkLabel()->linkActivated(QString());
    EXPECT_EQ(opened, "https://service.example.org/link/redirect.aspx?id=ordersms_en");
    SavePicture(dialog, "message-wizard-sms");
    QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Pages()->currentIndex(), TMessageWizard::pgDone);
    // On the last page the same button closes the dialog, and Cancel is off because nothing is
    // left to call off.
    EXPECT_EQ(dialog.NextButton()->text(), "Close");
    EXPECT_FALSE(dialog.CancelButton()->isEnabled());
    EXPECT_EQ(dialog.Value(0)->text(), "1");
    EXPECT_EQ(dialog.Value(2)->text(), "?");
    SavePicture(dialog, "message-wizard-done");
    QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The send-messages wizard over a tournament, with nothing behind its mail and web service, shown.
struct TWizardWindow {
    // Members are built in the order they are declared below, not in the order of this list.
    // Mailer, Transport and Settings must stay above Wizard, and Wizard above Dialog, or one would
    // be handed something not yet built.
    TWizardWindow(TTournament& t, TMessageSink& sink) : Wizard(t, sink, Mailer, Transport, Settings) { Dialog.show(); }
    TNoMailer Mailer;
    TNoTransport Transport;
    TMessageWizardSettings Settings;
    TMessageWizard Wizard;
    TfrmMessageWizard Dialog{Wizard, QString(), [](const QString&) {}};
};

// The note on website confirmations names the program as its title bar does (the program gives its
// title as the application's name at start).
TEST_F(MessagesPage, TheWizardNamesTheProgramByItsTitle) {
    // The application name is shared by the whole test program. It is put back before the first
    // ASSERT, since a failing ASSERT leaves the test at once and would pass the changed name on to
    // later tests.
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(ApplicationTitle());
    TWizardWindow window(T, Dialogs);
    TfrmMessageWizard& dialog = window.Dialog;
    QStringList notes;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().contains("can be downloaded in"))
            notes << label->text();
    SavePicture(dialog, "message-wizard-program-name");
    QCoreApplication::setApplicationName(before);
    // Exactly one label must match, as the checks below read notes[0].
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains("can be downloaded in " + ApplicationTitle() + ",")) << notes[0].toStdString();
    EXPECT_FALSE(notes[0].contains("Brackwell"));
}

TEST_F(MessagesPage, TheWizardsHelpButtonShowsItsPage) {
    TWizardWindow window(T, Dialogs);
    TfrmMessageWizard& dialog = window.Dialog;
    QPushButton* help = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "Help")
            help = button;
    ASSERT_NE(help, nullptr);
    // Sets another context first, so that 14300 can only come from the click.
    HTMLHelp().ShowContext(9000);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(HTMLHelp().LastContext(), 14300);
    ASSERT_NE(HTMLHelp().Window(), nullptr);
    EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), HelpPageMember(14300));
    // The help window isn't part of the fixture, so it is closed here or it would stay open into
    // the next test.
    HTMLHelp().Shutdown();
}

TEST_F(MessagesPage, TheTournamentTVDialogEditsAndStoresItsValues) {
    T.TournamentDays().Add()->SetDate(TDateTime::FromDate(2026, 7, 4));
    T.TournamentDays().Add()->SetDate(TDateTime::FromDate(2026, 7, 5));
    TLocation* park = T.Locations().Add();
    park->SetName("Sports Park");
    T.Settings.MaxTVScheduledMatches = 30;
    T.Settings.MaxTVFinishedMatches = 20;
    // A time is a part of a day: 9/24 shows as 09:00, and 1439/1440, one minute before midnight,
    // as 23:59.
    T.Settings.TVScheduledTime1 = TDateTime(9.0 / 24);
    T.Settings.TVScheduledTime2 = T.Settings.TVFinishedTime2 = TDateTime(1439.0 / 1440);
    TTournamentTVClients clients;
    clients.LoadConfiguration("10.0.0.5\r\n", "1");
    TTournamentTVConfig config;
    TTournamentTVValues saved;
    // The actions below catch these variables by reference, so they are declared before the dialog
    // and outlive it.
    int saves = 0, tests = 0, updates = 0;
    TfrmTournamentTV::TActions actions;
    actions.Save = [&](const TTournamentTVValues& v) {
        saved = v;
        ++saves;
    };
    // The text returned names the receivers that could not be reached. One is named here, which
    // leads to the message checked below.
    actions.Test = [&] {
        ++tests;
        return QStringLiteral("10.0.0.5\r\n");
    };
    actions.Update = [&] { ++updates; };
    actions.AskAddress = [](QString& a) {
        // Sixty characters, ten more than a receiver may have; the list is expected to keep the
        // first fifty.
        a = QString(60, '7');
        return true;
    };
    TfrmTournamentTV dialog(TournamentTVValuesFrom(T, clients, config, 0), Dialogs, actions);
    dialog.show();
    EXPECT_EQ(dialog.Location()->itemText(0), "<All>");
    EXPECT_EQ(dialog.Port()->text(), "13333");
    EXPECT_EQ(dialog.ScheduledFrom()->text(), "09:00");
    EXPECT_EQ(dialog.FinishedTo()->text(), "23:59");
    SavePicture(dialog, "tournament-tv-general");
    dialog.Button1Click();
    ASSERT_EQ(dialog.Receivers()->count(), 2);
    EXPECT_EQ(dialog.Receivers()->item(1)->text().size(), 50);
    // Testing stores the values as well, so the test runs on what the dialog shows and not on
    // older settings.
    dialog.Button3Click();
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Dialogs.Messages, QStringList{"The data could not be delivered to the following IP(s):\r\n10.0.0.5\r\n"});
    // Removing works on the current row, so the top row is made current each time until the list
    // is empty.
    while (dialog.Receivers()->count() > 0) {
        dialog.Receivers()->setCurrentRow(0);
        dialog.Button2Click();
    }
    dialog.Days()->setCurrentIndex(3);
    dialog.Pages()->setCurrentIndex(1);
    SavePicture(dialog, "tournament-tv-draws");
    dialog.Button7Click();
    EXPECT_EQ(updates, 1);
    // The first save still had receivers in it. An empty list here shows that this button saved
    // again before the dialog closed.
    EXPECT_TRUE(saved.Receivers.empty());
    EXPECT_EQ(saved.DaysIndex, 3);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
