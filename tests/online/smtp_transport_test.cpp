// Mail sent over SMTP with libcurl to a server on 127.0.0.1 that the test starts: STARTTLS and TLS
// from the start with a verified certificate, the log-in, a refused recipient, a dropped connection,
// a certificate that does not verify and a server that is not there, each with what the user reads.
#include "online/net/smtp_transport.h"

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

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace orvane;

namespace {

// GoogleTest builds this fixture anew for each test, so the certificate files, the transport and
// the recorded messages do not carry over from one test to the next. A local server made in a test
// body is destroyed before the fixture, so its certificate and key files outlast it.
class SmtpTransport : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without a
    // directory for its certificate.
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Cert = Dir.filePath("cert.pem");
        Key = Dir.filePath("key.pem");
        MakeSelfSignedCertificate(Cert, Key, "127.0.0.1", "IP:127.0.0.1,DNS:localhost");
    }
    // A complete message that would be delivered if nothing stood in its way: encryption required,
    // log-in set, one To and one CC recipient. Each test changes just the setting whose effect it
    // wants to see, so a failure can be traced to that setting.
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
        // The second line starts with a dot on purpose. In SMTP a lone dot ends the data, so the
        // client has to double a leading dot and the server has to take it off again; the delivery
        // test expects the line back unchanged.
        m.APlainText = QStringList{"Court 1 at 10:00", ".dot line"};
        m.AHTML = QStringList{"<html><body>", "<img src=\"logo.png\">", "<p>Court 1</p>", "</body></html>"};
        // The picture's bytes come from this callback, not from a file, so the received part can
        // be compared with the same 3000 bytes. They need not be a real image.
        m.FOnPictureEvent = [](const QString&, QByteArray& data) { data = QByteArray(3000, 'P'); };
        return m;
    }
    // With a certificate and key the server can offer STARTTLS. A test that wants a server without
    // it starts from empty options instead.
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

// A received message's header fields as a mail client reads them.
struct TReadHeaders {
    QString Subject, FromName, FromAddress;
    // To holds bare addresses without display names. Defects holds the class names of what the
    // parser complained about, those found in a single field with its name in front, as "subject:
    // "; an empty list means it had no complaint.
    QStringList To, Defects;
};

// The messages read by Python's standard mail parser (policy default, as mail programs parse),
// nothing when python3 is not installed.
std::optional<std::vector<TReadHeaders>> ReadWithPython(const QStringList& files) {
    // The two ways of having no result differ: nullopt tells the caller to use its own decoder,
    // while a Python run that fails gives an empty vector, which then trips the caller's size
    // check instead of passing as "not installed".
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return std::nullopt;
    // The script prints one JSON array in the order of its arguments, so entry i belongs to file
    // i. json.dumps writes non-ASCII characters as escapes, so the result does not depend on the
    // console's encoding. The text starts at the left margin because Python would reject an
    // indented first statement.
    static const char* script = R"(
import email, email.policy, json, sys
out = []
for path in sys.argv[1:]:
    with open(path, 'rb') as f:
        m = email.message_from_binary_file(f, policy=email.policy.default)
    defects = [type(d).__name__ for d in m.defects]
    for name in ('subject', 'from', 'to'):
        if m[name] is not None:
            defects += [name + ': ' + type(d).__name__ for d in m[name].defects]
    sender = m['from'].addresses[0]
    out.append({'subject': str(m['subject']), 'fromName': sender.display_name, 'fromAddress': sender.addr_spec,
                'to': [a.addr_spec for a in m['to'].addresses], 'defects': defects})
print(json.dumps(out))
)";
    QProcess process;
    // After "-c" and the script, Python hands the remaining arguments to the script: sys.argv[0]
    // is "-c" itself and the files begin at index 1.
    process.start(python, QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + files);
    // The minute covers all messages together, as they are read by one process. A Python exception
    // ends with a non-zero exit code and its traceback goes into the failure text. ADD_FAILURE is
    // used because the ASSERT macros only work in functions that return void.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "python3 failed: " << process.readAllStandardError().toStdString();
        return std::vector<TReadHeaders>{};
    }
    std::vector<TReadHeaders> read;
    // Output that is not valid JSON gives an empty array here, and so too few entries for the
    // caller's size check.
    for (const QJsonValue v : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        const QJsonObject o = v.toObject();
        TReadHeaders h{o["subject"].toString(), o["fromName"].toString(), o["fromAddress"].toString(), {}, {}};
        for (const QJsonValue a : o["to"].toArray()) h.To << a.toString();
        for (const QJsonValue d : o["defects"].toArray()) h.Defects << d.toString();
        read.push_back(h);
    }
    return read;
}

// Without python3: the field unfolded and its encoded words (RFC 2047, "B" and "Q") decoded, the
// blanks between two adjacent encoded words dropped.
QString DecodeField(const QString& unfolded) {
    // The groups are the charset, the encoding letter and the encoded text. The charset is not
    // looked at: the decoded bytes are read as UTF-8, so the function suits fields written in that
    // charset.
    static const QRegularExpression word(QStringLiteral(R"(=\?([^?]+)\?([BbQq])\?([^?]*)\?=)"));
    // Bytes are collected and turned into text once at the end, so a character whose UTF-8 bytes
    // were spread over two encoded words would still come out whole.
    QByteArray bytes;
    qsizetype at = 0;
    bool lastEncoded = false;
    for (auto it = word.globalMatch(unfolded); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString between = unfolded.mid(at, m.capturedStart() - at);
        // What stands between two words is dropped only if it is blank and an encoded word came
        // before it. "=?utf-8?B?QQ==?= =?utf-8?B?Qg==?=" therefore gives "AB", while in "Re:
        // =?utf-8?B?QQ==?=" the text and blank before the first word stay, giving "Re: A".
        if (!(lastEncoded && between.trimmed().isEmpty())) bytes += between.toUtf8();
        const QByteArray text = m.captured(3).toLatin1();
        if (m.captured(2).toUpper() == QLatin1String("B"))
            bytes += QByteArray::fromBase64(text);
        else
            bytes += QByteArray::fromPercentEncoding(QByteArray(text).replace('_', ' ').replace('=', '%'));
        at = m.capturedEnd();
        lastEncoded = true;
    }
    // The rest after the last encoded word. For a field without any, this is the whole field,
    // which comes back as it was.
    bytes += unfolded.mid(at).toUtf8();
    return QString::fromUtf8(bytes);
}

// A text of that many characters (code points) taken round the pattern, with no blank at its ends.
QString TextOfLength(const QString& pattern, int length) {
    // Working in code points counts an emoji as one character, where QString::size() would count
    // two, and keeps a cut from splitting it. The pattern must not be empty and the length must be
    // at least 1, as the last character is read below.
    const QList<uint> chars = pattern.toUcs4();
    QList<uint> out;
    while (out.size() < length) out << chars[out.size() % chars.size()];
    // A blank at the end might not survive the reading of a header, so it becomes an "x". With the
    // 31 characters of "Order of play for Sunday court ", a length of 76 is two rounds and 14 more
    // characters, the last of them the blank after "play". The start needs no such step as long as
    // the pattern does not begin with a blank.
    if (out.last() == ' ') out.last() = 'x';
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size());
}

// The sender's name of a test message: the first 120 characters of its subject.
QString SenderName(const QString& subject) {
    // The smaller of the two lengths keeps a short subject from being repeated up to 120. A blank
    // at the cut becomes "x" here too, so the tests must call this function for the expected name
    // as well and not cut the subject themselves.
    return TextOfLength(subject, std::min(120, int(subject.toUcs4().size())));
}

}  // namespace

TEST_F(SmtpTransport, StartTlsDeliversTheMessageWithItsPicture) {
    TLocalSmtpServer server(Options());
    TOrvaneMail m = Mail(server.Port());
    ASSERT_TRUE(m.SendHTML(Transport, Sink)) << Sink.Messages.join("|").toStdString();
    const auto received = server.Received();
    // An ASSERT and not an EXPECT, because the next line reads the first element.
    ASSERT_EQ(received.size(), 1u);
    const TSmtpReceived& r = received[0];
    EXPECT_TRUE(r.Encrypted);
    EXPECT_EQ(r.AuthUser, "desk");
    EXPECT_EQ(r.AuthPassword, "s3cret");
    EXPECT_EQ(r.From, "desk@example.org");
    // The envelope lists the CC recipient along with the To recipient, whereas the "To" field
    // checked further down names only the first.
    EXPECT_EQ(r.Recipients, (QStringList{"a@example.org", "b@example.org"}));
    const TMimeEntity e = ReadMime(r.Data);
    EXPECT_EQ(e.Header("subject"), "Order of play");
    EXPECT_EQ(e.Header("to"), "a@example.org");
    // The picture is nested beside the HTML that shows it, not beside the plain text: the outer
    // parts are the two versions of the message, and the second holds the HTML followed by the
    // image.
    ASSERT_EQ(e.PartTypes(), (QStringList{"text/plain", "multipart/related"}));
    EXPECT_EQ(e.Parts[0].Content(), "Court 1 at 10:00\r\n.dot line\r\n");
    ASSERT_EQ(e.Parts[1].PartTypes(), (QStringList{"text/html", "image/png"}));
    EXPECT_EQ(e.Parts[1].Parts[1].Content(), QByteArray(3000, 'P'));
    // A delivery that succeeds tells the user nothing.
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
    // This test calls the transport directly with a finished message, so it covers the connection
    // without the composing of TOrvaneMail. The empty line in the data separates the header from
    // the body.
    TMailDelivery d{"desk@example.org", {"a@example.org"}, "Subject: x\r\n\r\nbody\r\n"};
    const TMailSendResult r = Transport.Send(s, d, {});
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
    // Expected is only the beginning of the message. For the dropped connection it ends before the
    // error text itself, so the test does not depend on its wording. The refused address is the CC
    // recipient, yet the message speaks of sending to the To address, and the whole delivery
    // counts as failed.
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
        // Held by pointer so that the "no server" case can shut it down early. The port is read
        // first; after the reset nothing of this test listens there, and the connection fails.
        auto server = std::make_unique<TLocalSmtpServer>(o);
        const int port = server->Port();
        if (c.NoServer) server.reset();
        TOrvaneMail m = Mail(port);
        // filePath() only forms a name, and no file is made under it, so there is no issuer
        // against which the server's certificate could be verified.
        if (!c.TrustCertificate) m.CaFile = Dir.filePath("nothing-trusted.pem");
        QString clipboard;
        // Declared inside the loop, so a reply caught in one case cannot satisfy the check of a
        // later one.
        m.FOnServerReply = [&clipboard](const QString& reply) { clipboard = reply; };
        // The sink belongs to the fixture and keeps its messages across the cases; without this
        // the count of exactly one would fail from the second case on.
        Sink.Messages.clear();
        EXPECT_FALSE(m.SendHTML(Transport, Sink));
        ASSERT_EQ(Sink.Messages.size(), 1);
        EXPECT_TRUE(Sink.Messages[0].startsWith(c.Expected)) << Sink.Messages[0].toStdString();
        // The log-in is set in every case, and the password must not turn up in what the user
        // reads.
        EXPECT_FALSE(Sink.Messages[0].contains("s3cret"));
        if (!c.Refused.isEmpty()) {
            EXPECT_TRUE(clipboard.startsWith("550 5.1.1"));
        }
        if (server) {
            EXPECT_TRUE(server->Received().empty());
        }
    }
}

// Every failure names the mail server as it is set; a server that breaks off after its greeting or
// refuses the data is told as such, and nothing counts as sent.
TEST_F(SmtpTransport, EachFailureNamesTheServerAsSet) {
    // Both a temporary (4xx) and a permanent (5xx) refusal have to reach the user in the server's
    // own words. The last case has no data reply because the connection ends long before any data.
    const struct {
        const char* Name;
        std::string DataReply;
        bool GreetsAndCloses;
        const char* Expected;
    } cases[] = {
        {"4xx to the data", "451 4.3.0 Try again later", false,
         "An error occurred while sending to a@example.org.\r\nThe following message came back from the "
         "mailserver:\r\n\r\n451 4.3.0 Try again later"},
        {"5xx to the data", "554 5.7.1 Rejected", false,
         "An error occurred while sending to a@example.org.\r\nThe following message came back from the "
         "mailserver:\r\n\r\n554 5.7.1 Rejected"},
        {"closes after its greeting", "", true,
         "An error occurred while sending to a@example.org.\r\nThis is the error message:\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case fills just one of these. They are declared outside the branches so that the
        // server lives until the message has been sent and checked.
        std::unique_ptr<TLocalSmtpServer> smtp;
        std::unique_ptr<TLocalFailingServer> greeter;
        int port;
        if (c.GreetsAndCloses) {
            // The greeting is a valid 220 line, so the client gets past the first step of the
            // protocol and then loses the connection. That is a different failure from a port
            // where nobody answers.
            greeter = std::make_unique<TLocalFailingServer>(TLocalFailingServer::TMode::WriteAndClose,
                                                            "220 localhost ESMTP ready\r\n");
            port = greeter->Port();
        } else {
            TLocalSmtpServer::TOptions o = Options();
            o.DataReply = c.DataReply;
            smtp = std::make_unique<TLocalSmtpServer>(o);
            port = smtp->Port();
        }
        TOrvaneMail m = Mail(port);
        Sink.Messages.clear();
        EXPECT_FALSE(m.SendHTML(Transport, Sink));
        ASSERT_EQ(Sink.Messages.size(), 1);
        EXPECT_TRUE(Sink.Messages[0].startsWith(c.Expected)) << Sink.Messages[0].toStdString();
        // The start and the end of the message are checked separately, which leaves the error text
        // between them free. The port differs from run to run and so is put in here.
        EXPECT_TRUE(Sink.Messages[0].endsWith(QStringLiteral("\r\n\r\nMail server: 127.0.0.1:%1").arg(port)))
            << Sink.Messages[0].toStdString();
        if (smtp) {
            EXPECT_TRUE(smtp->Received().empty());
        }
    }
}

// While the mail server says nothing (not even its greeting), the progress is told again and again,
// and stopping it ends the delivery at once as cancelled.
TEST_F(SmtpTransport, ASilentServerKeepsTellingTheProgressAndCancelEndsAtOnce) {
    TLocalFailingServer silent(TLocalFailingServer::TMode::Silent);
    TMailServer s;
    s.Host = "127.0.0.1";
    s.Port = silent.Port();
    TMailDelivery d;
    d.From = "desk@example.org";
    d.Recipients = QStringList{"a@example.org"};
    d.Message = "Subject: x\r\n\r\nHello\r\n";
    // The stop comes after 800 milliseconds, well beyond the 150 allowed below, so a transport
    // that sat in one long wait for the greeting would exceed the limit.
    TStopAfter stop(std::chrono::milliseconds(800));
    const TMailSendResult r = Transport.Send(s, d, stop.Progress());
    EXPECT_EQ(r.Failure, TMailFailure::Cancelled);
    EXPECT_LT(stop.SinceStop(), std::chrono::milliseconds(150));
    EXPECT_LT(stop.Longest, std::chrono::milliseconds(150));
    // One accepted connection shows that the client did reach the server, so the wait was for its
    // greeting, and that it did not connect a second time.
    EXPECT_EQ(silent.Accepted(), 1);
}

TEST_F(SmtpTransport, ACertificateForAnotherHostIsRefused) {
    // This overwrites the files from SetUp and has to come before the server is started. Since
    // Mail() trusts the same file, the certificate still has a known issuer and only the host name
    // is wrong.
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
    // Without a log-in, the missing encryption is the one thing left that can stop the delivery.
    // Mail() still requires it, so the client must give up and not go on in plain text.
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
    // The program folder is not part of the fixture. It is set before the template is loaded,
    // stays set until the wizard has sent the message with the archive's pictures, and is then put
    // back to empty.
    SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
    TTournament t;
    TPlayer* team = t.Teams().Add();
    team->SetName("Eagles");
    team->Email = "eagles@example.org";
    TTeamMailing mailing;
    mailing.Subject = "Order of play";
    // The line break, the angle brackets and the ampersand are there for the checks below: the
    // HTML part must show them escaped, the plain text part must carry them as typed.
    mailing.Body = "Your match is at 10:00 on court 3.\nBring <both> shirts & the ball.";
    mailing.TournamentName = "Spring Cup";
    mailing.ShowSummary = false;
    mailing.Template = LoadMailTemplate();
    ASSERT_FALSE(mailing.Template.isEmpty());
    ASSERT_EQ(CreateTeamMessages(t, {team}, mailing, Sink), 1);

    // Options without a certificate give a server without STARTTLS, so this delivery runs
    // unencrypted; the test is about the content of the message.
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
    // Placeholders come in two forms, "<TAG:" and capitals between percent signs, and neither may
    // be left over in what the team receives.
    EXPECT_FALSE(html.contains("<TAG:", Qt::CaseInsensitive)) << html.toStdString();
    EXPECT_FALSE(html.contains(QRegularExpression("%[A-Z]+%"))) << html.toStdString();
    // Every "cid:" of the HTML has its picture part.
    QStringList contentIds;
    // Part 0 is the HTML itself, so the pictures begin at 1.
    for (int i = 1; i < related.Parts.size(); ++i) {
        EXPECT_TRUE(related.Parts[i].Type().startsWith("image/"));
        EXPECT_FALSE(related.Parts[i].Content().isEmpty());
        // The header has the identifier in angle brackets, the reference in the HTML does not:
        // "<logo>" belongs to "cid:logo". The brackets go so that the two can be compared.
        contentIds << related.Parts[i].Header("content-id").remove('<').remove('>');
    }
    const QRegularExpression cid("cid:([^\"' >]+)");
    int references = 0;
    for (auto it = cid.globalMatch(html); it.hasNext(); ++references) {
        const QString id = it.next().captured(1);
        EXPECT_TRUE(contentIds.contains(id)) << id.toStdString();
    }
    // Without this the loop above would also pass for an HTML part that refers to no picture at
    // all.
    EXPECT_GE(references, 1);
    // In the plain text the single line feed has become CR LF and a line end has been added after
    // the last line.
    EXPECT_EQ(QString::fromUtf8(e.Parts[0].Content()),
              "Your match is at 10:00 on court 3.\r\nBring <both> shirts & the ball.\r\n");
}

// Subjects and sender names of 1 to 500 characters in ASCII, accented Latin, CJK and with emoji, as
// the server on 127.0.0.1 receives them: every line within RFC 5321's 998 characters and every header
// line folded within 78, each encoded word at most 75 characters, and a standard mail parser reads the
// subject, the sender's name and the recipients back exactly.
TEST_F(SmtpTransport, LongAndForeignSubjectsAndNamesArriveFoldedAndReadBackExactly) {
    const QString patterns[] = {QStringLiteral("Order of play for Sunday court "),
                                QStringLiteral(u"Spielplan für Sonntag – Gruppe Ä, élève "),
                                QStringLiteral(u"第三轮比赛时间表与场地安排"),
                                QStringLiteral(u"Finale 🎾 Spielfeld 🏆 ")};
    QStringList subjects;
    // Six lengths for each of the four patterns, counted in code points. 75 and 76 lie on either
    // side of the limit for one encoded word; 240 and 500 cannot fit on one header line.
    for (const QString& pattern : patterns)
        for (const int length : {1, 44, 75, 76, 240, 500}) subjects << TextOfLength(pattern, length);
    // Special cases: a text with no blank to fold at, runs of blanks that must keep their number,
    // text that merely looks like an encoded word and must not come back decoded, and quotes and
    // backslashes, once with and once without a non-ASCII letter.
    subjects << QString(500, u'x') << QStringLiteral("two  blanks   and three") << QStringLiteral("=?utf-8?B?eA==?= as typed")
             << QStringLiteral(u"Jörg \"Desk\" \\ North") << QStringLiteral("Desk \"North\" \\ Court");
    QStringList recipients;
    for (int i = 1; i <= 60; ++i) recipients << QStringLiteral("team%1@example.org").arg(i);

    // One server takes all the messages. They are sent one after the other, so its list has the
    // order of the subjects and index i below refers to the same message in both.
    TLocalSmtpServer server(Options());
    for (const QString& subject : subjects) {
        TOrvaneMail m = Mail(server.Port());
        m.ASubject = subject;
        m.ASenderName = SenderName(subject);
        // size() counts UTF-16 units, so the 500-character subjects in ASCII, Latin and CJK and
        // the run of "x" go to all 60 recipients, while the emoji one is longer than 500 units and
        // goes to a single address. The expected recipients below are chosen by the same test and
        // must stay in step with it.
        m.ATo = subject.size() == 500 ? recipients : QStringList{"a@example.org"};
        m.ACC.clear();
        ASSERT_TRUE(m.SendHTML(Transport, Sink)) << subject.size() << " " << Sink.Messages.join("|").toStdString();
    }
    const auto received = server.Received();
    ASSERT_EQ(received.size(), std::size_t(subjects.size()));

    QTemporaryDir files;
    QStringList paths;
    static const QRegularExpression encodedWord(QStringLiteral(R"(=\?[^?]+\?[BbQq]\?[^?]*\?=)"));
    for (qsizetype i = 0; i < subjects.size(); ++i) {
        SCOPED_TRACE(subjects[i].toStdString());
        const QByteArray& data = received[size_t(i)].Data;
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        ASSERT_GT(headerEnd, 0);
        // Splitting at the line feed leaves the CR on each line, so 998 characters may measure 999
        // here.
        for (const QByteArray& line : data.split('\n')) EXPECT_LE(line.size(), 999) << "with its CR";
        // Only the lines before the first empty line are held to 78; the body has just the wider
        // limit above.
        for (const QByteArray& line : data.left(headerEnd).split('\n'))
            EXPECT_LE(line.trimmed().size(), 78) << line.toStdString();
        for (auto it = encodedWord.globalMatch(QString::fromLatin1(data.left(headerEnd))); it.hasNext();)
            EXPECT_LE(it.next().capturedLength(), 75);
        paths << files.filePath(QStringLiteral("%1.eml").arg(i));
        // Opened without the Text flag, so the CR LF line ends are written as received. The file
        // is closed at the end of each round, so its content is complete before Python reads it.
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    const auto read = ReadWithPython(paths);
    for (qsizetype i = 0; i < subjects.size(); ++i) {
        SCOPED_TRACE(subjects[i].toStdString());
        const QStringList to = subjects[i].size() == 500 ? recipients : QStringList{"a@example.org"};
        if (read) {
            ASSERT_EQ(read->size(), std::size_t(subjects.size()));
            const TReadHeaders& h = (*read)[size_t(i)];
            EXPECT_EQ(h.Subject.toStdString(), subjects[i].toStdString());
            // Python's address parser keeps the blank between two adjacent encoded words of a name,
            // which RFC 2047 (6.2) drops: such a name is read by the RFC's rule from the field as
            // received.
            const QString from = ReadMime(received[size_t(i)].Data).Header("from");
            // Only a name with encoded words takes the decoder, applied to what stands before "
            // <". A plain or quoted name is left to Python, which also removes the quotes and the
            // backslashes that escape characters inside them.
            const QString name = from.contains(QLatin1String("=?")) ? DecodeField(from.section(QStringLiteral(" <"), 0, 0))
                                                                     : h.FromName;
            EXPECT_EQ(name.toStdString(), SenderName(subjects[i]).toStdString());
            EXPECT_EQ(h.FromAddress, "desk@example.org");
            EXPECT_EQ(h.To, to);
            EXPECT_EQ(h.Defects, QStringList());
        } else {
            // Without Python the subject goes through DecodeField and the recipients are split at
            // the commas, which works because these addresses have no display names.
            const TMimeEntity e = ReadMime(received[size_t(i)].Data);
            EXPECT_EQ(DecodeField(e.Header("subject")), subjects[i]);
            EXPECT_EQ(e.Header("to").remove(u' ').split(u','), to);
        }
    }
}

// A server refuses a message with a line over 998 characters: the user is told its reply.
TEST_F(SmtpTransport, AServerRefusingALongLineIsTold) {
    TLocalSmtpServer server(Options());
    TMailServer s;
    s.Host = "127.0.0.1";
    s.Port = server.Port();
    s.TLS = TMailTLS::StartTLS;
    s.CaFile = Cert;
    // "Subject: " has 9 characters, so with 990 more the line has 999, one over the limit. It is
    // handed straight to the transport because TOrvaneMail would fold it.
    const TMailDelivery d{"desk@example.org", {"a@example.org"}, "Subject: " + QByteArray(990, 'x') + "\r\n\r\nbody\r\n"};
    const TMailSendResult r = Transport.Send(s, d, {});
    EXPECT_FALSE(r.Ok());
    // The text must be in ServerReply, the field for the server's own words; ErrorText is only
    // printed to help when the check fails.
    EXPECT_TRUE(r.ServerReply.contains("Line too long")) << r.ServerReply.toStdString() << r.ErrorText.toStdString();
    EXPECT_TRUE(server.Received().empty());
}
