// The exchanges with the web service and the mail server as the organiser meets them through the
// windows, against servers on 127.0.0.1 that fail as real ones do: each waits behind the progress
// window, which names the server and keeps answering while the server says nothing, Cancel ends it
// at once and leaves the tournament as it was, every failure names the server as it is set, and a
// retry with the server back does the work once. Pictures of the progress window and of each message
// go under pictures/online/.
#include "online/messages_ui/message_wizard_dialog.h"
#include "online/ui/exchange_progress.h"
#include "online/ui/publish_dialog.h"

#include "archive/program_folder.h"
#include "archive/ui/progress_window.h"
#include "local_server.h"
#include "local_smtp_server.h"
#include "online/message_wizard.h"
#include "online/net/smtp_transport.h"
#include "publish_fixture.h"
#include "service_double.h"
#include "test_support/scripted_messages.h"
#include "test_support/tournament_file_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

void SavePicture(const QImage& image, const QString& name) {
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    ASSERT_TRUE(image.save(QStringLiteral(BKW_PICTURE_DIR) + name + QStringLiteral(".png"))) << name.toStdString();
}

// How long the windows go without answering: a timer that should tick every 10 ms records the
// largest gap between its ticks while it runs.
class TAnswerProbe {
public:
    TAnswerProbe() {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            const qint64 now = FClock.elapsed();
            if (FLast >= 0) FLongest = std::max(FLongest, now - FLast);
            FLast = now;
        });
    }
    void Start() {
        FClock.start();
        FLast = -1;
        FTimer.start();
    }
    void Stop() { FTimer.stop(); }
    qint64 LongestGapMs() const { return FLongest; }

private:
    QTimer FTimer;
    QElapsedTimer FClock;
    qint64 FLast = -1;
    qint64 FLongest = 0;
};

// While an exchange waits, after the delay: the probe runs, then the progress window is looked at
// (its text, a picture) and cancelled; how long the exchange then went on is measured.
struct TCancelWhileWaiting {
    explicit TCancelWhileWaiting(const QString& pictureName) {
        QTimer::singleShot(300, [this] { Probe.Start(); });
        QTimer::singleShot(1100, [this, pictureName] {
            Probe.Stop();
            TfrmProgress* window = ProgressWindow();
            if (!window) return;
            Seen = true;
            Text = window->WaitingText()->text();
            CancelShown = window->CancelButton()->isVisible();
            SavePicture(window->grab().toImage(), pictureName);
            SinceCancel.start();
            QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
        });
    }
    // Milliseconds from Cancel to the end of the exchange.
    qint64 EndedAfterMs() const { return SinceCancel.isValid() ? SinceCancel.elapsed() : -1; }

    TAnswerProbe Probe;
    QElapsedTimer SinceCancel;
    bool Seen = false;
    bool CancelShown = false;
    QString Text;
};

TWebServiceEndpoint EndpointAt(int port) {
    TWebServiceEndpoint e;
    e.BaseAddress = QStringLiteral("http://127.0.0.1:%1").arg(port);
    e.Timeout = 20000;
    return e;
}

const QString kPublished = QStringLiteral(
    "<ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"String\">W123</ITEM>"
    "<ITEM ID=\"Code\" TYPE=\"String\">L456</ITEM></GROUP></ZARADADOD>");

class PublishExchange : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
        Session.Transport = &Shown;
        Session.Sink = &Said.Sink;
        Session.Environment.Now = TDateTime::Encode(2024, 5, 1, 8, 0);
    }
    // Nothing of a publication is stored.
    void ExpectUnpublished() {
        EXPECT_EQ(F.S.GetString("webcode", "none"), "none");
        EXPECT_EQ(F.S.GetString("LinkCode", "none"), "none");
        EXPECT_FALSE(F.S.HasFloat("LastPublication"));
    }
    QString TaskState(int row) { return Dialog->lvTasks->topLevelItem(row)->text(1); }

    TPublishFixture F;
    TServiceDouble Service;
    TShownWebServiceTransport Shown{Service.Transport};
    test_support::TScriptedMessages Said;
    TWebSession Session;
    TFileToUpload Upload;
    std::unique_ptr<TfrmPublish> Dialog = std::make_unique<TfrmPublish>(F.T, F.S, Session, Upload.File);
};

}  // namespace

// A service that accepts and says nothing: the progress window names it and offers Cancel, the windows
// keep answering (never 0.2 s without), Cancel ends the exchange at once with nothing stored and no
// box; published once the service answers.
TEST_F(PublishExchange, ASilentServiceWaitsBehindTheProgressWindowUntilCancel) {
    TLocalFailingServer silent(TLocalFailingServer::TMode::Silent);
    Session.Endpoint = EndpointAt(silent.Port());
    Dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
    TCancelWhileWaiting wait("progress_web_service");
    QTest::mouseClick(Dialog->btnPublish, Qt::LeftButton);
    ASSERT_TRUE(wait.Seen);
    EXPECT_EQ(wait.Text, QStringLiteral("Waiting for the web service at http://127.0.0.1:%1...").arg(silent.Port()));
    EXPECT_TRUE(wait.CancelShown);
    EXPECT_LT(wait.Probe.LongestGapMs(), 200);
    EXPECT_LT(wait.EndedAfterMs(), 500);
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(TaskState(1), "Failed");
    EXPECT_TRUE(Said.Script.Messages.isEmpty());
    EXPECT_TRUE(Dialog->btnPublish->isEnabled());
    ExpectUnpublished();

    Session.Endpoint = Service.Endpoint();
    Service.Answer("PUBLISHTOURNAMENT", kPublished);
    QTest::mouseClick(Dialog->btnPublish, Qt::LeftButton);
    EXPECT_EQ(TaskState(1), "OK");
    EXPECT_EQ(Service.Actions().count("PUBLISHTOURNAMENT"), 1);
    EXPECT_EQ(F.S.GetString("webcode", ""), "W123");
    EXPECT_EQ(F.S.GetFloat("LastPublication", 0), Session.Environment.Now.Value);
}

// Each way a service fails: one box that says what happened and names the service as it is set, and
// nothing stored; then the service answers and the tournament is published.
TEST_F(PublishExchange, EachFailureIsToldWithTheServiceAndStoresNothing) {
    TLocalServer answering;
    answering.Reply(500, "Internal Server Error");
    TLocalFailingServer closing(TLocalFailingServer::TMode::CloseAfterRequest);
    const std::string cutDocument = kPublished.left(kPublished.indexOf("<ITEM ID=\"Code\"")).toStdString();
    TLocalFailingServer cutTransfer(TLocalFailingServer::TMode::WriteAndClose,
                                    "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n" + cutDocument);
    TLocalFailingServer cutAnswer(TLocalFailingServer::TMode::WriteAndClose,
                                  "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                      std::to_string(cutDocument.size()) + "\r\n\r\n" + cutDocument);
    int nobody;
    {
        TLocalFailingServer gone(TLocalFailingServer::TMode::Silent);
        nobody = gone.Port();
    }
    const struct {
        const char* Case;
        int Port;
        QString Starts;
    } cases[] = {
        {"unreachable", nobody,
         QStringLiteral("A connection with the webserver cannot be made. Please check your connection to the "
                        "internet.\r\nPlease try to open http://127.0.0.1:%1 in your web browser.")
             .arg(nobody)},
        {"http_500", answering.Port(), "Error 103 The web service answered with HTTP status 500."},
        {"closing", closing.Port(), "Error 104 The web service closed the connection without answering."},
        {"cut_transfer", cutTransfer.Port(), "Error 104 The answer of the web service was cut short"},
        {"cut_document", cutAnswer.Port(), "Error 0 The answer of the web service could not be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Said.Script.Messages.clear();
        Session.Endpoint = EndpointAt(c.Port);
        QTest::mouseClick(Dialog->btnPublish, Qt::LeftButton);
        EXPECT_EQ(TaskState(1), "Failed");
        ASSERT_EQ(Said.Script.Messages.size(), 1);
        const QString said = Said.Script.Messages[0];
        EXPECT_TRUE(said.startsWith(c.Starts)) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("\r\n\r\nWeb service: http://127.0.0.1:%1").arg(c.Port)))
            << said.toStdString();
        ExpectUnpublished();
        SavePicture(test_support::MessageBoxPicture(said, TMessageKind::Error),
                    QStringLiteral("publish_message_%1").arg(QLatin1String(c.Case)));
    }
    Session.Endpoint = Service.Endpoint();
    Service.Answer("PUBLISHTOURNAMENT", kPublished);
    Said.Script.Messages.clear();
    QTest::mouseClick(Dialog->btnPublish, Qt::LeftButton);
    EXPECT_EQ(TaskState(1), "OK");
    EXPECT_TRUE(Said.Script.Messages.isEmpty());
    EXPECT_EQ(F.S.GetString("webcode", ""), "W123");
}

namespace {

// The send-messages wizard over a tournament file with two unsent e-mails, sending through the
// program's mail and web transports behind the progress window.
class MessageExchange : public test_support::TTournamentFileTest {
protected:
    void SetUp() override {
        TTournamentFileTest::SetUp();
        SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
        FT.FClock = [] { return TDateTime::Encode(2024, 6, 1, 9, 0); };
        for (const char* name : {"Ann", "Bob"}) {
            TPlayer* team = Build.Team(QString::fromLatin1(name));
            team->Email = QString::fromLatin1(name).toLower() + QStringLiteral("@example.org");
            team->Save();
            TTournamentMessage* m = FT.TournamentMessages().Add();
            m->SetPlayer(team);
            m->MessageType = mtEmail;
            m->SetSubject(QStringLiteral("Order of play"));
            m->SetText(QStringLiteral("Court 1 at 10:00"));
            m->HTML = QStringLiteral("<table>\r\n<tr><td>Court 1 at 10:00</td></tr>\r\n</table>");
            m->Save();
        }
        Mail.MailServer = QStringLiteral("127.0.0.1");
        Mail.FromEmail = QStringLiteral("desk@example.org");
        Settings.WebCode = QStringLiteral("W1");
        Settings.FromEmail = Mail.FromEmail;
    }
    // Runs the wizard's first page with the choice of confirmation against the mail server at the port
    // or the web service at the endpoint; the wizard stays for a look afterwards.
    void Send(TMessageConfirmation confirmation, std::function<void(TfrmMessageWizard&)> whileOpen = {}) {
        TMessageWizard wizard(FT, Said.Sink, Sender, Web, Settings);
        TfrmMessageWizard dialog(wizard, QString(), [](const QString&) {});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.Choice(confirmation == mcNone ? 0 : confirmation == mcEmail ? 1 : 2)->setChecked(true);
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.Pages()->currentIndex(), TMessageWizard::pgSMS);
        if (whileOpen) whileOpen(dialog);
    }
    // The messages' states as the tournament file holds them.
    std::vector<int> StatusesInTheFile() {
        Reopen();
        std::vector<int> states;
        for (const TTournamentMessage* m : FT.TournamentMessages()) states.push_back(m->Status);
        return states;
    }

    test_support::TScriptedMessages Said;
    TMailSettings Mail;
    TCurlMailTransport Smtp;
    TShownMailTransport ShownSmtp{Smtp};
    TSmtpMailSender Sender{Mail, ShownSmtp, Said.Sink};
    TServiceDouble Service;
    TShownWebServiceTransport Web{Service.Transport};
    TMessageWizardSettings Settings;
};

}  // namespace

// A mail server that accepts and says nothing, not even its greeting: the progress window names it,
// the windows keep answering, Cancel ends the delivery at once and the wizard asks whether to go on;
// No leaves both messages unsent in the file. With the server back, each goes out once.
TEST_F(MessageExchange, ASilentMailServerWaitsBehindTheProgressWindowUntilCancel) {
    {
        TLocalFailingServer silent(TLocalFailingServer::TMode::Silent);
        Mail.MailPort = silent.Port();
        TSmtpMailSender sender(Mail, ShownSmtp, Said.Sink);
        TMessageWizard wizard(FT, Said.Sink, sender, Web, Settings);
        TfrmMessageWizard dialog(wizard, QString(), [](const QString&) {});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Said.Script.Answer = false;  // "Do you want to continue sending email messages?" No
        TCancelWhileWaiting wait("progress_mail_server");
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
        ASSERT_TRUE(wait.Seen);
        EXPECT_EQ(wait.Text, QStringLiteral("Waiting for the mail server 127.0.0.1:%1...").arg(silent.Port()));
        EXPECT_LT(wait.Probe.LongestGapMs(), 200);
        EXPECT_LT(wait.EndedAfterMs(), 500);
        EXPECT_EQ(Said.Script.Questions, QStringList{"Do you want to continue sending email messages?"});
        EXPECT_TRUE(Said.Script.Messages.isEmpty());
        EXPECT_EQ(wizard.EmailSent, 0);
        EXPECT_EQ(silent.Accepted(), 1);  // the second message was not tried
    }
    EXPECT_EQ(StatusesInTheFile(), (std::vector<int>{0, 0}));

    TLocalSmtpServer smtp(TLocalSmtpServer::TOptions{});
    Mail.MailPort = smtp.Port();
    TSmtpMailSender sender(Mail, ShownSmtp, Said.Sink);
    TMessageWizard wizard(FT, Said.Sink, sender, Web, Settings);
    TfrmMessageWizard dialog(wizard, QString(), [](const QString&) {});
    dialog.show();
    QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
    EXPECT_EQ(wizard.EmailSent, 2);
    EXPECT_EQ(smtp.Received().size(), 2u);
    EXPECT_EQ(StatusesInTheFile(), (std::vector<int>{1, 1}));
}

// Each way a mail server fails is told with the server as set, and leaves the messages unsent.
TEST_F(MessageExchange, EachMailFailureNamesTheServerAndSendsNothing) {
    int nobody;
    {
        TLocalFailingServer gone(TLocalFailingServer::TMode::Silent);
        nobody = gone.Port();
    }
    TLocalFailingServer greets(TLocalFailingServer::TMode::WriteAndClose, "220 localhost ESMTP ready\r\n");
    TLocalSmtpServer::TOptions refusing;
    refusing.DataReply = "451 4.3.0 Try again later";
    TLocalSmtpServer refuses(refusing);
    TLocalSmtpServer::TOptions plain;
    TLocalSmtpServer noStartTls(plain);
    const struct {
        const char* Case;
        int Port;
        bool Ssl;
        const char* Starts;
    } cases[] = {
        {"mail_unreachable", nobody, false, "Your mailserver can not be found."},
        {"mail_closes_after_greeting", greets.Port(), false, "An error occurred while sending to ann@example.org.\r\nThis is the error message:"},
        {"mail_4xx_to_data", refuses.Port(), false,
         "An error occurred while sending to ann@example.org.\r\nThe following message came back from the mailserver:"
         "\r\n\r\n451 4.3.0 Try again later"},
        {"mail_no_starttls", noStartTls.Port(), true,
         "An error occurred while sending to ann@example.org.\r\nThis is the error message:\r\n\r\nThe mail server does "
         "not offer an encrypted connection (STARTTLS)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Said.Script.Messages.clear();
        Said.Script.Answer = false;
        Mail.MailPort = c.Port;
        Mail.MailSSL = c.Ssl;
        TSmtpMailSender sender(Mail, ShownSmtp, Said.Sink);
        TMessageWizard wizard(FT, Said.Sink, sender, Web, Settings);
        TfrmMessageWizard dialog(wizard, QString(), [](const QString&) {});
        dialog.show();
        QTest::mouseClick(dialog.NextButton(), Qt::LeftButton);
        ASSERT_EQ(Said.Script.Messages.size(), 1);
        const QString said = Said.Script.Messages[0];
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.Starts))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("\r\n\r\nMail server: 127.0.0.1:%1").arg(c.Port))) << said.toStdString();
        SavePicture(test_support::MessageBoxPicture(said, TMessageKind::Error), QString::fromLatin1(c.Case));
        EXPECT_EQ(StatusesInTheFile(), (std::vector<int>{0, 0}));
    }
}

// Handed to the web service: an HTTP 500 is told as what the service answered, not as no connection,
// with the service as set; nothing is marked, and a retry hands each message over once.
TEST_F(MessageExchange, AServiceThatAnswers500IsNotToldAsNoConnection) {
    TLocalServer failing;
    failing.Reply(500, "Internal Server Error");
    Settings.Endpoint = EndpointAt(failing.Port());
    {
        TMessageWizard wizard(FT, Said.Sink, Sender, Web, Settings);
        wizard.SetConfirmation(mcWebsite);
        wizard.UploadWebMessages();
    }
    ASSERT_EQ(Said.Script.Messages.size(), 1);
    const QString said = Said.Script.Messages[0];
    EXPECT_FALSE(said.contains("Could not connect to the webserver"));
    EXPECT_EQ(said, QStringLiteral("The web service did not take the messages; none is marked as sent.\r\nError 103 The "
                                   "web service answered with HTTP status 500.\r\n\r\nWeb service: http://127.0.0.1:%1")
                        .arg(failing.Port()));
    SavePicture(test_support::MessageBoxPicture(said, TMessageKind::Error), "messages_web_500");
    EXPECT_EQ(StatusesInTheFile(), (std::vector<int>{0, 0}));

    // Not reached at all: the sentence of old, with the service.
    int nobody;
    {
        TLocalFailingServer gone(TLocalFailingServer::TMode::Silent);
        nobody = gone.Port();
    }
    Said.Script.Messages.clear();
    Settings.Endpoint = EndpointAt(nobody);
    {
        TMessageWizard wizard(FT, Said.Sink, Sender, Web, Settings);
        wizard.SetConfirmation(mcWebsite);
        wizard.UploadWebMessages();
    }
    EXPECT_EQ(Said.Script.Messages,
              QStringList{QStringLiteral("Could not connect to the webserver. Please check your internet connection and "
                                         "firewall settings.\r\n\r\nWeb service: http://127.0.0.1:%1")
                              .arg(nobody)});
    SavePicture(test_support::MessageBoxPicture(Said.Script.Messages[0], TMessageKind::Error), "messages_web_unreachable");
    EXPECT_EQ(StatusesInTheFile(), (std::vector<int>{0, 0}));

    Said.Script.Messages.clear();
    Settings.Endpoint = Service.Endpoint();
    Send(mcWebsite);
    EXPECT_TRUE(Said.Script.Messages.isEmpty());
    EXPECT_EQ(Service.Actions().count("SENDMESSAGES"), 1);
    EXPECT_EQ(StatusesInTheFile(), (std::vector<int>{2, 2}));
}
