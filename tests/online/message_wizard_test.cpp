// Messages to teams: composing one message per reachable team, and the wizard that sends them by
// e-mail or to the web service and as text messages within the credits, with a fake mail sender and
// a fake web-service transport.
#include "online/message_wizard.h"

#include "base/message_sink.h"
#include "fake_transport.h"
#include "model/core/tournament.h"
#include "online/team_mailing.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Stands in for the mail sender and decides success by looking the recipients up in Failing. Sent
// grows with each call, while Html and ReadReceipt are overwritten, so after several sends they
// show the last one.
class TFakeMailer : public TMailSender {
public:
    bool Send(const QStringList& recipients, const QStringList&, const QStringList& html, const QString&,
              bool readReceipt) override {
        // Recorded before the result is decided, so an address that fails is in Sent too. A test
        // can therefore tell a failed attempt from a message that was not tried.
        Sent << recipients.join(",");
        Html = html;
        ReadReceipt = readReceipt;
        // Failing is compared with the joined text: a mail to two recipients a and b fails only if
        // Failing holds "a,b" as one string.
        return !Failing.contains(recipients.join(","));
    }
    QStringList Sent, Failing, Html;
    bool ReadReceipt = false;
};

// The wizard takes the tournament, sink, mailer, transport and settings from this fixture. It is a
// local of the test body, so it is gone before these members are destroyed.
class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed clock lets a test compare the time stored on a sent message with T.Now()
        // exactly.
        T.FClock = [] { return TDateTime::Encode(2024, 6, 1, 9, 0); };
        T.FOnSaveTournamentMessage = [this](TTournamentMessage* m) { Saved.push_back(m); };
        Settings.Endpoint = FakeEndpoint();
        // A web code that is not blank counts as a published tournament. The test for an
        // unpublished one replaces it with spaces before it makes the wizard.
        Settings.WebCode = "WEB1";
        Settings.FromEmail = "desk@example.org";
    }
    // Without the third argument the team has no mobile number, which makes it unreachable for
    // text messages.
    TPlayer* Team(const QString& name, const QString& email, const QString& mobile = {}) {
        TPlayer* p = T.Teams().Add();
        p->SetName(name);
        p->Email = email;
        p->Mobile = mobile;
        return p;
    }
    // Makes a stored message directly, without the checks of CreateTeamMessages. That is how a
    // test gets a bad address or a text of more than 160 characters as far as the wizard.
    TTournamentMessage* Message(TPlayer* to, TMessageType type, const QString& text = "Hello") {
        TTournamentMessage* m = T.TournamentMessages().Add();
        m->SetPlayer(to);
        m->MessageType = type;
        m->SetText(text);
        // The confirmation tag has its own line so that the tests can check that it is gone from
        // what is sent. The text goes in unescaped, so it should hold no markup of its own.
        m->HTML = "<table>\r\n<tr><td>" + text + "</td></tr>\r\n<TAG:CONFIRMATION>\r\n</table>";
        return m;
    }
    // Tests add their messages and change Settings before they call this, since some read the
    // counts before a page is sent. The page callback captures the fixture, so the wizard must not
    // outlive it.
    std::unique_ptr<TMessageWizard> Wizard() {
        auto w = std::make_unique<TMessageWizard>(T, Sink, Mailer, Transport, Settings);
        w->OnShowPage = [this](int page) { Pages.push_back(page); };
        return w;
    }
    // Prepares the service's answer about the text message account, so it must come before the
    // call that asks for it. The flag is written as the word true or false, not as 1 or 0.
    void Subscription(bool enabled, int credits) {
        Transport.Answer(QStringLiteral("<ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"Subscription\" TYPE=\"Bool\">%1</ITEM>"
                                        "<ITEM ID=\"Credits\" TYPE=\"Integer\">%2</ITEM></GROUP></ZARADADOD>")
                             .arg(enabled ? "true" : "false")
                             .arg(credits));
    }

    TTournament T;
    TRecordingMessageSink Sink;
    TFakeMailer Mailer;
    TFakeTransport Transport;
    TMessageWizardSettings Settings;
    std::vector<TTournamentMessage*> Saved;
    std::vector<int> Pages;
};

}  // namespace

// Of three teams, A and C have an e-mail address and B has two spaces, which count as none: 2
// messages. The same mailing is then sent round as a text message, for which A alone has a number.
TEST_F(Messages, ComposingMakesOneMessagePerReachableTeam) {
    TPlayer* a = Team("A", "a@example.org", "+31 6 1234");
    TPlayer* b = Team("B", "  ", "");
    TPlayer* c = Team("C", "c@example.org", "");
    TMatch* match = T.Matches().Add();
    match->SetPlayTime(TDateTime::Encode(2024, 6, 1, 10, 0));
    TTeamMailing mailing;
    mailing.Subject = "Start";
    mailing.Body = "Line 1\nLine 2";
    mailing.Match = match;
    mailing.TournamentName = "Open";
    // The template is a list of lines that end up joined by CR LF, with the tags replaced by the
    // tournament name and the body.
    mailing.Template = QStringList{"<h1><TAG:TOURNAMENTNAME></h1>", "<TAG:BODY>"};
    EXPECT_EQ(CreateTeamMessages(T, {a, b, c}, mailing, Sink), 2);
    EXPECT_EQ(Sink.Messages, QStringList{"2 message(s) created."});
    ASSERT_EQ(T.TournamentMessages().Count(), 2);
    TTournamentMessage* first = T.TournamentMessages()[0];
    EXPECT_EQ(first->Player(), a);
    EXPECT_EQ(first->Status, 0);
    EXPECT_EQ(first->Subject(), "Start");
    EXPECT_EQ(first->Text(), "Line 1\nLine 2");
    // Line breaks of the body become <BR> followed by CR LF, and the last line gets its <BR> as
    // well. The plain text above keeps its bare line feeds.
    EXPECT_EQ(first->HTML, "<h1>Open</h1>\r\nLine 1<BR>\r\nLine 2<BR>");
    ASSERT_EQ(first->MessageMatches().Count(), 1);
    EXPECT_EQ(first->MessageMatches()[0]->Match(), match);
    // The link holds a play time of its own next to the match, filled in from the match when the
    // message is composed.
    EXPECT_EQ(first->MessageMatches()[0]->PlayTime, match->PlayTime());

    Sink.Messages.clear();
    mailing.MessageType = mtSMS;
    mailing.Match = nullptr;
    // With the summary off the count is still returned, but the sink gets no "created" line.
    mailing.ShowSummary = false;
    EXPECT_EQ(CreateTeamMessages(T, {a, b, c}, mailing, Sink), 1) << "only A has a mobile number";
    EXPECT_TRUE(Sink.Messages.isEmpty());
}

// Tests both sides of the limit: 161 characters are refused and 160 pass.
TEST_F(Messages, AnSmsTextHasAtMost160Characters) {
    TPlayer* a = Team("A", "", "0612345678");
    TTeamMailing mailing;
    mailing.MessageType = mtSMS;
    mailing.ShowSummary = false;
    mailing.Body = QString(161, 'x');
    // -1 means that the mailing was refused as a whole, which keeps it apart from 0, no team
    // reachable. The reason is shown although the summary is off, and no message has been stored.
    EXPECT_EQ(CreateTeamMessages(T, {a}, mailing, Sink), -1);
    EXPECT_EQ(Sink.Messages, QStringList{"An SMS message can have a maximum of 160 characters."});
    EXPECT_EQ(T.TournamentMessages().Count(), 0);
    mailing.Body = QString(160, 'x');
    EXPECT_EQ(CreateTeamMessages(T, {a}, mailing, Sink), 1);
    EXPECT_EQ(SMSCaption(160), "SMS Teams (160 characters)");
}

// With no messages at all, Next moves from the e-mail page to the text page and then to the last
// one, without touching the mailer or the web service.
TEST_F(Messages, TheWizardGoesPastPagesWithNothingToSend) {
    auto w = Wizard();
    EXPECT_EQ(w->EmailCountText(), "You have 0 email messages to send.");
    EXPECT_TRUE(w->CancelEnabled());
    EXPECT_TRUE(w->Next());
    EXPECT_EQ(w->Page(), TMessageWizard::pgSMS);
    EXPECT_TRUE(w->Next());
    EXPECT_EQ(w->Page(), TMessageWizard::pgDone);
    // The callback reports the two pages moved to. The page the wizard starts on is not among
    // them.
    EXPECT_EQ(Pages, (std::vector<int>{TMessageWizard::pgSMS, TMessageWizard::pgDone}));
    EXPECT_EQ(w->NextCaption(), "Close");
    EXPECT_FALSE(w->CancelEnabled());
    // No subscription has been asked for, so the credits are unknown and shown as "?" rather than
    // as 0.
    EXPECT_EQ(w->CreditsLeftText(), "?");
    EXPECT_FALSE(w->Next()) << "Close ends the wizard";
    EXPECT_TRUE(Mailer.Sent.isEmpty());
    EXPECT_TRUE(Transport.Requests.isEmpty());
}

// A blank web code stops the hand-over before a request is made, and the wizard stays on the
// e-mail page so that the user can choose another confirmation.
TEST_F(Messages, WebsiteConfirmationNeedsAPublishedTournament) {
    Message(Team("A", "a@example.org"), mtEmail);
    Settings.WebCode = "  ";
    auto w = Wizard();
    w->SetConfirmation(mcWebsite);
    // True means that the wizard goes on, not that the page has changed. False is what Next
    // returns when the last page is closed.
    EXPECT_TRUE(w->Next());
    EXPECT_EQ(w->Page(), TMessageWizard::pgEmail);
    EXPECT_EQ(Sink.Messages,
              QStringList{"You have selected the web confirmation, but your tournament has not been published yet."});
    EXPECT_TRUE(Transport.Requests.isEmpty());
}

// Choosing a confirmation clears the flag as well as disabling it, so a tick set earlier cannot
// act unseen. The flag is set first here to show that.
TEST_F(Messages, WarnedIsOfferedOnlyWithoutConfirmation) {
    auto w = Wizard();
    w->EmailWarned = true;
    w->SetConfirmation(mcEmail);
    EXPECT_FALSE(w->EmailWarnedEnabled());
    EXPECT_FALSE(w->EmailWarned);
    w->SetConfirmation(mcNone);
    EXPECT_TRUE(w->EmailWarnedEnabled());
}

// Four e-mails wait and the maximum is 2. The bad address comes first and is reported without
// using up the maximum, so a and b are sent and c is left for another time.
TEST_F(Messages, EmailsStopAtTheMaximumAndSkipBadAddresses) {
    TPlayer* bad = Team("Bad", "not an address");
    Message(bad, mtEmail);
    TTournamentMessage* sms = Message(Team("S", "", "0612"), mtSMS);
    std::vector<TTournamentMessage*> mails;
    for (const char* to : {"a@example.org", "b@example.org", "c@example.org"}) mails.push_back(Message(Team(to, to), mtEmail));
    auto w = Wizard();
    w->MaxEmails = 2;
    w->SetConfirmation(mcEmail);
    // Counts the e-mail messages waiting, including the one whose address turns out to be invalid,
    // so it can be higher than what is sent.
    EXPECT_EQ(w->EmailCount, 4);
    EXPECT_EQ(w->SMSCount, 1);
    EXPECT_TRUE(w->Next());
    EXPECT_EQ(Mailer.Sent, (QStringList{"a@example.org", "b@example.org"}));
    // Confirmation by e-mail is done with a read receipt. The tag in the HTML is taken out before
    // the message goes to the mailer.
    EXPECT_TRUE(Mailer.ReadReceipt);
    EXPECT_FALSE(Mailer.Html.join("\n").contains("<TAG:CONFIRMATION>"));
    EXPECT_EQ(Sink.Messages, (QStringList{"not an address (Bad) is not a valid email-address.",
                                          "You have set the maximum number of emails to 2. This number has now been reached."}));
    // Status 0 is unsent and 1 is sent by e-mail. The tests below use 2 for messages handed to the
    // website and 3 for text messages.
    EXPECT_EQ(mails[0]->Status, 1);
    EXPECT_EQ(mails[0]->Sent, T.Now());
    EXPECT_EQ(mails[1]->Status, 1);
    EXPECT_EQ(mails[2]->Status, 0);
    EXPECT_EQ(sms->Status, 0);
    EXPECT_EQ(w->EmailSent, 2);
    // Reaching the maximum ends the e-mail step, not the wizard, which moves on although one
    // message is still unsent.
    EXPECT_EQ(w->Page(), TMessageWizard::pgSMS);
}

TEST_F(Messages, AFailedEmailAsksWhetherToGoOn) {
    TTournamentMessage* a = Message(Team("A", "a@example.org"), mtEmail);
    TTournamentMessage* b = Message(Team("B", "b@example.org"), mtEmail);
    Mailer.Failing = QStringList{"a@example.org"};
    // The sink's answer to the question is no, so sending must stop after the first failure.
    Sink.Answer = false;
    auto w = Wizard();
    w->SendEmailMessages();
    EXPECT_EQ(Sink.Questions, QStringList{"Do you want to continue sending email messages?"});
    // The mailer also records failed attempts, so the absence of b shows that it was not tried.
    EXPECT_EQ(Mailer.Sent, QStringList{"a@example.org"});
    EXPECT_EQ(a->Status, 0);
    EXPECT_EQ(b->Status, 0);
}

// The message is linked to a match, and the team reaches that match through a source match that
// holds its entry. Sending has to follow this chain to find what to mark.
TEST_F(Messages, SentEmailsMarkTheTeamsWarnedWhenAsked) {
    TPlayer* a = Team("A", "a@example.org");
    TMatch* match = T.Matches().Add();
    TEntry* e = T.Entries().Add();
    e->SetPlayer1(a);
    TMatch* src = T.Matches().Add();
    src->SetEntry(e);
    match->SetSource1(src);
    TTournamentMessage* m = Message(a, mtEmail);
    TMessageMatch* link = T.MessageMatches().Add();
    link->SetMatch(match);
    link->SetTournamentMessage(m);
    auto w = Wizard();
    w->EmailWarned = true;
    w->SendEmailMessages();
    EXPECT_EQ(m->Status, 1);
    // Masked, because the other bits of the status are not this test's concern.
    EXPECT_EQ(match->Status() & 0x10, 0x10);
}

// The service answers with a code of its own for a message, found by the reference sent along. The
// first reference is complete and the second is a piece of the GUID, so the first message alone
// gets a new key.
TEST_F(Messages, WebsiteMessagesAreHandedOverAndReKeyedByTheirExactReference) {
    TPlayer* a = Team("A", "a@example.org");
    a->UserCode = "U7";
    TTournamentMessage* m1 = Message(a, mtEmail);
    TTournamentMessage* m2 = Message(Team("B", "b@example.org"), mtEmail);
    Message(Team("C", "bad"), mtEmail);
    const QString g1 = m1->GUID(), g2 = m2->GUID();
    Transport.Answer("<ZARADADOD><GROUP ID=\"Result\">"
                     "<GROUP ID=\"Message\"><ITEM ID=\"ReferenceCode\" TYPE=\"String\">" + g1 +
                     "</ITEM><ITEM ID=\"MessageCode\" TYPE=\"String\">WEB-1</ITEM></GROUP>"
                     "<GROUP ID=\"Message\"><ITEM ID=\"ReferenceCode\" TYPE=\"String\">" + g2.mid(1, 8) +
                     "</ITEM><ITEM ID=\"MessageCode\" TYPE=\"String\">WEB-2</ITEM></GROUP>"
                     "</GROUP></ZARADADOD>");
    auto w = Wizard();
    w->SetConfirmation(mcWebsite);
    w->Next();
    // The valid messages travel together in one request, not one request for each team.
    ASSERT_EQ(Transport.Requests.size(), 1);
    const QString request = Transport.Requests[0];
    EXPECT_TRUE(request.contains("SENDMESSAGES"));
    // The angle brackets make the check cover the whole text of an item, so a longer value that
    // merely contains the code does not pass.
    EXPECT_TRUE(request.contains(">WEB1<"));
    EXPECT_TRUE(request.contains(g1));
    EXPECT_TRUE(request.contains(">U7<"));
    EXPECT_TRUE(request.contains("desk@example.org"));
    EXPECT_FALSE(request.contains("TAG:CONFIRMATION"));
    EXPECT_FALSE(request.contains(">bad<"));
    EXPECT_EQ(m1->GUID(), "WEB-1");
    EXPECT_EQ(m2->GUID(), g2) << "a partial reference re-keys no message";
    EXPECT_EQ(m1->Status, 2);
    // Being taken by the service is what marks a message. It is marked even though its reference
    // in the answer matched nothing and its GUID stayed.
    EXPECT_EQ(m2->Status, 2);
    EXPECT_EQ(w->EmailSent, 2);
    EXPECT_TRUE(Mailer.Sent.isEmpty());
}

// A failed hand-over says what happened: not reached, or what the service answered (never "could not
// connect" when it did answer), with the server tried; the user's own Cancel says nothing. No message
// is marked in any case.
TEST_F(Messages, AFailedHandOverLeavesEveryMessageUnsentAndSaysWhatHappened) {
    const QString server = "\r\n\r\nWeb service: https://service.invalid:443";
    const QString notTaken = "The web service did not take the messages; none is marked as sent.\r\n";
    // Code 0 plays Answer as the reply and the other codes make the transport fail. Said is the
    // complete list of lines shown, so the empty one for the cancelled case demands silence.
    const struct {
        const char* Case;
        int Code;
        const char* Answer;
        QStringList Said;
    } cases[] = {
        {"not reached", kTransportUnreachable, "",
         {"Could not connect to the webserver. Please check your internet connection and firewall settings." + server}},
        {"HTTP 500", kTransportHttpStatus, "",
         {notTaken + "Error 103 The web service answered with HTTP status 500." + server}},
        {"no answer in time", kTransportTimeout, "",
         {notTaken + "Error 101 The web service did not answer within 600 seconds." + server}},
        {"error group", 0,
         "<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">42</ITEM><ITEM ID=\"Message\" "
         "TYPE=\"String\">Busy</ITEM></GROUP></ZARADADOD>",
         {notTaken + "Error 42 Busy" + server}},
        {"cut answer", 0, "<ZARADADOD><GROUP ID=\"Result\"><GROUP ID=\"M\"><ITEM ID=\"ReferenceCode\">",
         {notTaken + "Error 0 The answer of the web service could not be read." + server}},
        {"cancelled", kTransportCancelled, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Sink.Messages.clear();
        TTournamentMessage* m = Message(Team("A", "a@example.org"), mtEmail);
        // The text "down" is given for the unreachable and the cancelled case. It is in neither
        // expectation, so showing the raw transport text there would fail the test.
        if (c.Code == 0) Transport.Answer(c.Answer);
        else if (c.Code == kTransportHttpStatus) Transport.Fail(c.Code, "The web service answered with HTTP status 500.");
        else if (c.Code == kTransportTimeout) Transport.Fail(c.Code, "The web service did not answer within 600 seconds.");
        else Transport.Fail(c.Code, "down");
        auto w = Wizard();
        w->SetConfirmation(mcWebsite);
        // Called directly instead of through Next, so the test sees the hand-over alone, without a
        // change of page.
        w->UploadWebMessages();
        EXPECT_EQ(m->Status, 0);
        EXPECT_EQ(w->EmailSent, 0);
        EXPECT_EQ(Sink.Messages, c.Said);
        m->Status = 1;  // out of the next case's way
    }
}

// Five texts wait with credit for three, plus one message without a number. The first three go out
// in order and the other two keep status 0 for a later run.
TEST_F(Messages, TextMessagesGoOutWithinTheCredits) {
    std::vector<TTournamentMessage*> sms;
    // 170 characters are 10 over the limit, and a different letter for each message makes the
    // texts distinguishable in the request.
    for (int i = 0; i < 5; ++i) sms.push_back(Message(Team(QString("T%1").arg(i), "", "+316000000" + QString::number(i)), mtSMS, QString(170, QChar(u'a' + i))));
    Message(Team("NoPhone", "", ""), mtSMS);
    Subscription(true, 3);
    auto w = Wizard();
    w->SMSWarned = true;
    w->ShowWizardPage(TMessageWizard::pgSMS);
    w->Next();
    EXPECT_EQ(w->Page(), TMessageWizard::pgDone);
    // One request asks for the subscription and a second one carries the texts together.
    ASSERT_EQ(Transport.Requests.size(), 2);
    EXPECT_TRUE(Transport.Requests[0].contains("GETSMSSUBSCRIPTION"));
    const QString request = Transport.Requests[1];
    EXPECT_TRUE(request.contains("SENDSMSMESSAGES"));
    EXPECT_EQ(request.count("<GROUP ID=\"Message\">"), 3);
    // At sending, a text that is too long is cut to 160 characters, whereas composing refuses it.
    // The brackets rule out a longer run of the same letter.
    EXPECT_TRUE(request.contains(">" + QString(160, 'a') + "<"));
    // The leading + of the number is sent as 00.
    EXPECT_TRUE(request.contains(">00316000000" "0<"));
    EXPECT_TRUE(request.contains(">tournament<"));
    EXPECT_EQ(Sink.Messages, QStringList{"You did not have enough credits to send all your messages."});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sms[std::size_t(i)]->Status, i < 3 ? 3 : 0) << i;
    EXPECT_EQ(w->SMSSent, 3);
    EXPECT_EQ(w->CreditsLeftText(), "0");
}

// A disabled account is reported even with 10 credits, and an enabled one with 0 credits is
// stopped as well. In both cases the subscription is the one request made.
TEST_F(Messages, TheSubscriptionDecidesWhetherTextsGoOut) {
    const struct {
        bool Enabled;
        int Credits;
        const char* Message;
    } cases[] = {{false, 10, "Your SMS account has been disabled, please contact the helpdesk at https://service.invalid."},
                 {true, 0, "You have no SMS credits. Please visit our website to purchase more SMS credits."}};
    for (const auto& c : cases) {
        Sink.Messages.clear();
        Transport.Requests.clear();
        // The message of the first round stays in the tournament, so the second round has more
        // than one text and must still show a single line.
        Message(Team("A", "", "0612"), mtSMS);
        Subscription(c.Enabled, c.Credits);
        auto w = Wizard();
        w->SendSMSMessages();
        ASSERT_EQ(Sink.Messages.size(), 1);
        EXPECT_TRUE(Sink.Messages[0].startsWith(c.Message)) << Sink.Messages[0].toStdString();
        EXPECT_EQ(Transport.Requests.size(), 1) << "no texts are sent";
    }
    // When the subscription cannot be fetched, the function returns false and shows one error
    // line.
    Transport.Fail(kTransportUnreachable, "down");
    Sink.Messages.clear();
    auto w = Wizard();
    EXPECT_FALSE(w->GetSMSSubscription());
    ASSERT_EQ(Sink.Messages.size(), 1);
    EXPECT_TRUE(Sink.Messages[0].startsWith("Error ")) << Sink.Messages[0].toStdString();
}

// What is left is the credits minus the texts sent: 2 - 5 gives -3, shown as 0, and 2 - 1 gives 1.
TEST_F(Messages, CreditsLeftNeverGoBelowZero) {
    auto w = Wizard();
    w->SMSCredits = 2;
    w->SMSSent = 5;
    EXPECT_EQ(w->CreditsLeftText(), "0");
    w->SMSSent = 1;
    EXPECT_EQ(w->CreditsLeftText(), "1");
}

// The host alone is taken from the configured address: its path is dropped and http becomes https.
// An empty or unusable address gives an empty link.
TEST(SmsPurchase, TheLinkIsHttpsOnTheConfiguredHost) {
    EXPECT_EQ(SMSPurchaseAddress("https://service.example.org/api"),
              "https://service.example.org/link/redirect.aspx?id=ordersms_en");
    EXPECT_EQ(SMSPurchaseAddress("http://service.example.org"), "https://service.example.org/link/redirect.aspx?id=ordersms_en");
    EXPECT_EQ(SMSPurchaseAddress(""), "");
    EXPECT_EQ(SMSPurchaseAddress("not a url"), "");
}

TEST_F(Messages, ThePreviewEscapesPlainTextAndNamesTheRecipient) {
    TPlayer* a = Team("A", "team@example.org", "+31 6 11");
    TTournamentMessage* plain = Message(a, mtEmail, "Court <b>1</b>\nBring & come");
    // HTML of nothing but spaces counts as absent, so the preview is built from the plain text.
    plain->HTML = "  ";
    plain->Email = "own@example.org";
    TMessagePreview p = MessagePreview(plain);
    // Markup characters are escaped before the line breaks turn into <BR>, otherwise those tags
    // would be escaped too. Unlike in a composed message, no CR LF follows them.
    EXPECT_EQ(p.Html, "Court &lt;b&gt;1&lt;/b&gt;<BR>Bring &amp; come<BR>");
    EXPECT_EQ(p.Recipient, "own@example.org");
    // The address on the message itself comes first, and the team's address is used when that is
    // empty.
    plain->Email.clear();
    EXPECT_EQ(MessagePreview(plain).Recipient, "team@example.org");
    TTournamentMessage* sms = Message(a, mtSMS);
    p = MessagePreview(sms);
    // The number is shown in the form used for sending: + becomes 00 and the spaces go, so "+31 6
    // 11" gives 0031611.
    EXPECT_EQ(p.Recipient, "0031611");
    EXPECT_EQ(p.Html, sms->HTML) << "HTML is shown as it is";
}
