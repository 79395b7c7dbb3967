// Mail sent over SMTP with libcurl to a server on 127.0.0.1 that the test starts: STARTTLS and TLS
// from the start with a verified certificate, the log-in, a refused recipient, a dropped connection,
// a certificate that does not verify and a server that is not there, each with what the user reads.
#include "platform/net/smtp_transport.h"

#include "base/message_sink.h"
#include "local_server.h"
#include "local_smtp_server.h"
#include "mime_reader.h"
#include "online/orvane_mail.h"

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
