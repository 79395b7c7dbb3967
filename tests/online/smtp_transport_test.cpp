// Mail sent over SMTP with libcurl to a server on 127.0.0.1 that the test starts: STARTTLS and TLS
// from the start with a verified certificate, the log-in, a refused recipient, a dropped connection,
// a certificate that does not verify and a server that is not there, each with what the user reads.
#include "platform/net/smtp_transport.h"

#include "base/message_sink.h"
#include "local_server.h"
#include "local_smtp_server.h"
#include "mime_reader.h"
#include "archive/program_folder.h"
#include "fake_transport.h"
#include "model/core/tournament.h"
#include "online/message_wizard.h"
#include "online/orvane_mail.h"
#include "online/team_mailing.h"

#include <QRegularExpression>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class SmtpTransport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Cert = Dir.filePath("cert.pem");
        Key = Dir.filePath("key.pem");
        MakeSelfSignedCertificate(Cert, Key, "127.0.0.1", "IP:127.0.0.1,DNS:localhost");
    }
    TOrvaneMail Mail(int port) {
        TOrvaneMail m;
        m.Host = "127.0.0.1";
        m.Port = port;
        m.FUseSSL = true;
        m.CaFile = Cert;
        m.UseAuthentication = true;
        m.UserName = "desk";
        m.Password = "s3cret";
        m.ASender = "desk@example.org";
        m.ATo = QStringList{"a@example.org"};
        m.ACC = QStringList{"b@example.org"};
        m.ASubject = "Order of play";
        m.APlainText = QStringList{"Court 1 at 10:00", ".dot line"};
        m.AHTML = QStringList{"<html><body>", "<img src=\"logo.png\">", "<p>Court 1</p>", "</body></html>"};
        m.FOnPictureEvent = [](const QString&, QByteArray& data) { data = QByteArray(3000, 'P'); };
        return m;
    }
    TLocalSmtpServer::TOptions Options() {
        TLocalSmtpServer::TOptions o;
        o.CertFile = Cert;
        o.KeyFile = Key;
        return o;
    }

    QTemporaryDir Dir;
    QString Cert, Key;
    TCurlMailTransport Transport;
    TRecordingMessageSink Sink;
};

}  // namespace

TEST_F(SmtpTransport, StartTlsDeliversTheMessageWithItsPicture) {
    TLocalSmtpServer server(Options());
    TOrvaneMail m = Mail(server.Port());
    ASSERT_TRUE(m.SendHTML(Transport, Sink)) << Sink.Messages.join("|").toStdString();
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    const TSmtpReceived& r = received[0];
    EXPECT_TRUE(r.Encrypted);
    EXPECT_EQ(r.AuthUser, "desk");
    EXPECT_EQ(r.AuthPassword, "s3cret");
    EXPECT_EQ(r.From, "desk@example.org");
    EXPECT_EQ(r.Recipients, (QStringList{"a@example.org", "b@example.org"}));
    const TMimeEntity e = ReadMime(r.Data);
    EXPECT_EQ(e.Header("subject"), "Order of play");
    EXPECT_EQ(e.Header("to"), "a@example.org");
    ASSERT_EQ(e.PartTypes(), (QStringList{"text/plain", "multipart/related"}));
    EXPECT_EQ(e.Parts[0].Content(), "Court 1 at 10:00\r\n.dot line\r\n");
    ASSERT_EQ(e.Parts[1].PartTypes(), (QStringList{"text/html", "image/png"}));
    EXPECT_EQ(e.Parts[1].Parts[1].Content(), QByteArray(3000, 'P'));
    EXPECT_TRUE(Sink.Messages.isEmpty());
}

TEST_F(SmtpTransport, ImplicitTlsFromTheFirstByte) {
    TLocalSmtpServer::TOptions o = Options();
    o.ImplicitTLS = true;
    TLocalSmtpServer server(o);
    TMailServer s;
    s.Host = "127.0.0.1";
    s.Port = server.Port();
    s.TLS = TMailTLS::Implicit;
    s.CaFile = Cert;
    TMailDelivery d{"desk@example.org", {"a@example.org"}, "Subject: x\r\n\r\nbody\r\n"};
    const TMailSendResult r = Transport.Send(s, d);
    ASSERT_TRUE(r.Ok()) << r.ErrorText.toStdString();
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_TRUE(server.Received()[0].Encrypted);
}

TEST_F(SmtpTransport, FailuresReachTheUserWithTheirOwnMessage) {
    struct TCase {
        const char* Name;
        QStringList Refused;
        QString DropAt;
        bool TrustCertificate;
        bool NoServer;
        const char* Expected;
    };
    const TCase cases[] = {
        {"refused recipient", {"b@example.org"}, {}, true, false,
         "An error occurred while sending to a@example.org.\r\nThe following message came back from the "
         "mailserver:\r\n\r\n550 5.1.1 <b@example.org>: Recipient address rejected"},
        {"dropped connection", {}, "DATA", true, false,
         "An error occurred while sending to a@example.org.\r\nThis is the error message:\r\n\r\n"},
        {"untrusted certificate", {}, {}, false, false,
         "An error occurred while sending to a@example.org.\r\nThis is the error message:\r\n\r\nThe certificate of "
         "the mail server could not be verified"},
        {"no server", {}, {}, true, true, "Your mailserver can not be found."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLocalSmtpServer::TOptions o = Options();
        o.RefusedRecipients = c.Refused;
        o.DropAt = c.DropAt;
        auto server = std::make_unique<TLocalSmtpServer>(o);
        const int port = server->Port();
        if (c.NoServer) server.reset();
        TOrvaneMail m = Mail(port);
        if (!c.TrustCertificate) m.CaFile = Dir.filePath("nothing-trusted.pem");
        QString clipboard;
        m.FOnServerReply = [&clipboard](const QString& reply) { clipboard = reply; };
        Sink.Messages.clear();
        EXPECT_FALSE(m.SendHTML(Transport, Sink));
        ASSERT_EQ(Sink.Messages.size(), 1);
        EXPECT_TRUE(Sink.Messages[0].startsWith(c.Expected)) << Sink.Messages[0].toStdString();
        EXPECT_FALSE(Sink.Messages[0].contains("s3cret"));
        if (!c.Refused.isEmpty()) {
            EXPECT_TRUE(clipboard.startsWith("550 5.1.1"));
        }
        if (server) {
            EXPECT_TRUE(server->Received().empty());
        }
    }
}

TEST_F(SmtpTransport, ACertificateForAnotherHostIsRefused) {
    MakeSelfSignedCertificate(Cert, Key, "mail.example.org", "DNS:mail.example.org");
    TLocalSmtpServer server(Options());
    TOrvaneMail m = Mail(server.Port());
    EXPECT_FALSE(m.SendHTML(Transport, Sink));
    ASSERT_EQ(Sink.Messages.size(), 1);
    EXPECT_TRUE(Sink.Messages[0].contains("could not be verified")) << Sink.Messages[0].toStdString();
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(SmtpTransport, SslRequiredButNotOfferedSendsNothing) {
    TLocalSmtpServer::TOptions o;  // no certificate: no STARTTLS
    TLocalSmtpServer server(o);
    TOrvaneMail m = Mail(server.Port());
    m.UseAuthentication = false;
    EXPECT_FALSE(m.SendHTML(Transport, Sink));
    ASSERT_EQ(Sink.Messages.size(), 1);
    EXPECT_TRUE(Sink.Messages[0].contains("STARTTLS")) << Sink.Messages[0].toStdString();
    EXPECT_TRUE(server.Received().empty());
}

// A message to a team as the program makes it: composed with the shipped template of the system
// archive, sent by the wizard over SMTP with the archive's pictures. The server's copy carries the
// typed text in its HTML part, no placeholder of any kind, and a picture part for every "cid:".
TEST_F(SmtpTransport, ATeamMessageArrivesWithItsTextAndEveryPictureItReferences) {
    SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
    TTournament t;
    TPlayer* team = t.Teams().Add();
    team->SetName("Eagles");
    team->Email = "eagles@example.org";
    TTeamMailing mailing;
    mailing.Subject = "Order of play";
    mailing.Body = "Your match is at 10:00 on court 3.\nBring <both> shirts & the ball.";
    mailing.TournamentName = "Spring Cup";
    mailing.ShowSummary = false;
    mailing.Template = LoadMailTemplate();
    ASSERT_FALSE(mailing.Template.isEmpty());
    ASSERT_EQ(CreateTeamMessages(t, {team}, mailing, Sink), 1);

    TLocalSmtpServer server(TLocalSmtpServer::TOptions{});
    TMailSettings settings;
    settings.MailServer = "127.0.0.1";
    settings.MailPort = server.Port();
    settings.FromEmail = "desk@example.org";
    TSmtpMailSender mailer(settings, Transport, Sink);
    TFakeTransport service;
    TMessageWizard wizard(t, Sink, mailer, service, TMessageWizardSettings{});
    ASSERT_TRUE(wizard.SendEmailMessage(t.TournamentMessages()[0])) << Sink.Messages.join("|").toStdString();
    SetProgramFolder(QString());

    ASSERT_EQ(server.Received().size(), 1u);
    const TMimeEntity e = ReadMime(server.Received()[0].Data);
    EXPECT_EQ(e.Header("subject"), "Order of play");
    ASSERT_EQ(e.PartTypes(), (QStringList{"text/plain", "multipart/related"}));
    const TMimeEntity& related = e.Parts[1];
    ASSERT_GE(related.Parts.size(), 1);
    ASSERT_EQ(related.Parts[0].Type(), "text/html");
    const QString html = QString::fromUtf8(related.Parts[0].Content());
    EXPECT_TRUE(html.contains("Your match is at 10:00 on court 3.")) << html.toStdString();
    EXPECT_TRUE(html.contains("Bring &lt;both&gt; shirts &amp; the ball.")) << html.toStdString();
    EXPECT_TRUE(html.contains("Spring Cup"));
    EXPECT_FALSE(html.contains("<TAG:", Qt::CaseInsensitive)) << html.toStdString();
    EXPECT_FALSE(html.contains(QRegularExpression("%[A-Z]+%"))) << html.toStdString();
    // Every "cid:" of the HTML has its picture part.
    QStringList contentIds;
    for (int i = 1; i < related.Parts.size(); ++i) {
        EXPECT_TRUE(related.Parts[i].Type().startsWith("image/"));
        EXPECT_FALSE(related.Parts[i].Content().isEmpty());
        contentIds << related.Parts[i].Header("content-id").remove('<').remove('>');
    }
    const QRegularExpression cid("cid:([^\"' >]+)");
    int references = 0;
    for (auto it = cid.globalMatch(html); it.hasNext(); ++references) {
        const QString id = it.next().captured(1);
        EXPECT_TRUE(contentIds.contains(id)) << id.toStdString();
    }
    EXPECT_GE(references, 1);
    EXPECT_EQ(QString::fromUtf8(e.Parts[0].Content()),
              "Your match is at 10:00 on court 3.\r\nBring <both> shirts & the ball.\r\n");
}
