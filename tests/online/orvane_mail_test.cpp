// The e-mail as built: its MIME layout for pictures and attachments, the embedded pictures, the
// headers and recipients, the TLS mode chosen, the messages of a failed send, and the mail template.
#include "online/orvane_mail.h"

#include "base/message_sink.h"
#include "mime_reader.h"
#include "test_support/file_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Builds and sends mails without a network: the recording transport stores each server and
// delivery it is handed, and ReadMime takes the built message apart again for the checks. The
// tests that build or send a mail start from Mail(), change the fields their case needs, then call
// BuildMessage or SendHTML. Result has to be set before the send, because Send hands it back
// unchanged, and a default one counts as sent. After the send, Servers and Deliveries hold one
// entry per call that reached the transport, while the message sink holds what the user was told.
class TRecordingMailTransport : public TMailTransport {
public:
    TMailSendResult Send(const TMailServer& server, const TMailDelivery& delivery, const TTransferProgress&) override {
        Servers.push_back(server);
        Deliveries.push_back(delivery);
        return Result;
    }
    TMailSendResult Result;
    std::vector<TMailServer> Servers;
    std::vector<TMailDelivery> Deliveries;
};

TOrvaneMail Mail() {
    TOrvaneMail m;
    m.Host = "mail.example.org";
    m.ASender = "desk@example.org";
    m.ASenderName = "Tournament desk";
    m.ATo = QStringList{"a@example.org"};
    m.ASubject = "Your match";
    m.APlainText = QStringList{"Plain line"};
    m.AHTML = QStringList{"<html><body>", "<p>Hello</p>", "</body></html>"};
    int n = 0;
    // The counter is captured by value and lives inside the lambda, so it stays valid after Mail()
    // returns, where a reference to n would dangle. The texts run b1, b2, b3 and start again with
    // each new mail, which keeps them the same from run to run.
    m.FUniqueText = [n]() mutable { return QStringLiteral("b%1").arg(++n); };
    return m;
}

}  // namespace

TEST(OrvaneMail, LayoutFollowsPicturesAndAttachments) {
    QTemporaryDir dir;
    const QString attachment = dir.filePath("draw.pdf");
    ASSERT_TRUE(test_support::WriteFileBytes(attachment, "%PDF-1.4 x"));
    struct TCase {
        bool Picture, Attachment;
        QString Top;
        QStringList TopParts, Inner;  // Inner: the parts of the part that holds the HTML
    };
    // Each addition wraps what was there before: a picture turns the HTML part into a related part
    // that holds both, and an attachment puts the whole alternative part into a mixed one. With
    // both, the HTML sits three levels down, and Inner lists the alternative part, one level above
    // it.
    const TCase cases[] = {
        {false, false, "multipart/alternative", {"text/plain", "text/html"}, {}},
        {true, false, "multipart/alternative", {"text/plain", "multipart/related"}, {"text/html", "image/png"}},
        {false, true, "multipart/mixed", {"multipart/alternative", "application/octet-stream"}, {"text/plain", "text/html"}},
        {true, true, "multipart/mixed", {"multipart/alternative", "application/octet-stream"}, {"text/plain", "multipart/related"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Top + (c.Picture ? " with picture" : "") + (c.Attachment ? " with attachment" : "")).toStdString());
        TOrvaneMail m = Mail();
        if (c.Picture) m.AHTML.insert(1, "<img src=\"logo.png\">");
        // The second path is never created, so the rows with an attachment also show that a file
        // that is not there costs neither the mail nor the other attachment.
        if (c.Attachment) m.Attachments << attachment << dir.filePath("missing.pdf");
        // Set in the rows without a picture as well; these still expect no image part, so the
        // handler alone adds nothing to a mail.
        m.FOnPictureEvent = [](const QString&, QByteArray& data) { data = "PNGDATA"; };
        const TMimeEntity e = ReadMime(m.BuildMessage());
        EXPECT_EQ(e.Type(), c.Top);
        EXPECT_EQ(e.PartTypes(), c.TopParts);
        if (!c.Inner.isEmpty()) {
            // The part to look into moves: under mixed the alternative part comes first, at 0,
            // while without an attachment the related part follows the plain text, at 1.
            EXPECT_EQ(e.Parts[c.Attachment ? 0 : 1].PartTypes(), c.Inner);
        }
        // With an attachment too, Parts[1] is the file and the picture lies one level deeper, so
        // these indexes fit the picture-only row alone.
        if (c.Picture && !c.Attachment) {
            const TMimeEntity& picture = e.Parts[1].Parts[1];
            EXPECT_EQ(picture.Header("content-id"), "<logo.png>");
            EXPECT_TRUE(picture.Header("content-disposition").startsWith("inline"));
            EXPECT_EQ(picture.Content(), "PNGDATA");
            EXPECT_TRUE(QString::fromUtf8(e.Parts[1].Parts[0].Content()).contains("<img src=\"cid:logo.png\">"));
        }
        if (c.Attachment) {
            EXPECT_EQ(e.Parts.size(), 2) << "the missing attachment is skipped";
            EXPECT_EQ(e.Parts[1].Content(), "%PDF-1.4 x");
            EXPECT_EQ(e.Parts[1].Header("content-description"), "draw.pdf");
        }
    }
}

TEST(OrvaneMail, OnlyTheFirstPictureOfALineIsEmbeddedAndAMissingOneIsLeftOut) {
    TOrvaneMail m = Mail();
    m.ImagePath = "pics/";
    m.AHTML = QStringList{"<IMG SRC=\"a.jpg\"> and <img src=\"b.gif\">", "<img src=\"gone.webp\">"};
    QStringList asked;
    m.FOnPictureEvent = [&asked](const QString& path, QByteArray& data) {
        asked << path;
        // For gone.webp the data stays empty, which is how a handler reports that it has no
        // picture.
        if (path.endsWith("a.jpg")) data = "JPEG";
    };
    const TMimeEntity e = ReadMime(m.BuildMessage());
    // The ImagePath goes in front of the name as it stands, slash included. That b.gif is not
    // asked for shows that the search stops after the first picture of a line.
    EXPECT_EQ(asked, (QStringList{"pics/a.jpg", "pics/gone.webp"}));
    const TMimeEntity& related = e.Parts[1];
    ASSERT_EQ(related.PartTypes(), (QStringList{"text/html", "image/jpeg"}));
    const QString html = QString::fromUtf8(related.Parts[0].Content());
    // The content id is the bare name without ImagePath, and the tag keeps its own capitals; just
    // the value of the source changes.
    EXPECT_TRUE(html.contains("<IMG SRC=\"cid:a.jpg\"> and <img src=\"b.gif\">"));
    EXPECT_TRUE(html.contains("<img src=\"cid:gone.webp\">")) << "the reference stays without its picture";
}

TEST(OrvaneMail, PictureContentTypeByExtension) {
    // The extension is compared without regard to case, and whatever is not recognised, tif or no
    // extension at all, falls back to image/gif.
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "image/png"}, {"a.BMP", "image/bmp"}, {"a.jpg", "image/jpeg"}, {"a.Jpeg", "image/jpeg"},
        {"a.webp", "image/webp"}, {"a.tif", "image/gif"}, {"noextension", "image/gif"}};
    for (const auto& [path, type] : cases) EXPECT_EQ(PictureContentType(path), type) << path;
}

TEST(OrvaneMail, HeadersRecipientsAndReadReceipt) {
    TOrvaneMail m = Mail();
    m.ATo = QStringList{"a@example.org", "b@example.org"};
    m.ACC = QStringList{"c@example.org"};
    m.ABCC = QStringList{"hidden@example.org"};
    // Two cases in one subject: the ü forces an encoded word, and the line break would start a
    // second header if it reached the message as it is.
    m.ASubject = QString::fromUtf8("Spielplan für Sonntag\r\nBcc: evil@example.org");
    m.RequestReadReceipt = true;
    TRecordingMailTransport transport;
    TRecordingMessageSink sink;
    ASSERT_TRUE(m.SendHTML(transport, sink));
    ASSERT_EQ(transport.Deliveries.size(), 1u);
    const TMailDelivery& d = transport.Deliveries[0];
    EXPECT_EQ(d.From, "desk@example.org");
    // The envelope lists To, then Cc, then Bcc. The hidden recipient appears here and not in the
    // headers, so the mail reaches him without the others seeing it.
    EXPECT_EQ(d.Recipients, (QStringList{"a@example.org", "b@example.org", "c@example.org", "hidden@example.org"}));
    const TMimeEntity e = ReadMime(d.Message);
    EXPECT_EQ(e.Header("from"), "\"Tournament desk\" <desk@example.org>");
    EXPECT_EQ(e.Header("to"), "a@example.org, b@example.org");
    EXPECT_EQ(e.Header("cc"), "c@example.org");
    EXPECT_FALSE(e.Headers.contains("bcc"));
    EXPECT_EQ(e.Header("disposition-notification-to"), "desk@example.org");
    EXPECT_TRUE(e.Header("subject").startsWith("=?utf-8?B?"));
    EXPECT_FALSE(d.Message.contains("\r\nBcc:")) << "a line break in the subject adds no header";
    EXPECT_EQ(e.Parts[0].Content(), "Plain line\r\n");
    EXPECT_TRUE(sink.Messages.isEmpty());
}

TEST(OrvaneMail, TlsModeFollowsSslAndPort) {
    // The port matters just when SSL is on: 465 then means TLS from the first byte, and the other
    // ports tried start plain and upgrade. Without SSL even 465 stays unencrypted.
    const struct {
        bool Ssl;
        int Port;
        TMailTLS Mode;
    } cases[] = {{true, 465, TMailTLS::Implicit}, {true, 587, TMailTLS::StartTLS}, {true, 25, TMailTLS::StartTLS},
                 {false, 465, TMailTLS::None}, {false, 25, TMailTLS::None}};
    for (const auto& c : cases) {
        TOrvaneMail m = Mail();
        m.FUseSSL = c.Ssl;
        m.Port = c.Port;
        TRecordingMailTransport transport;
        TRecordingMessageSink sink;
        m.SendHTML(transport, sink);
        ASSERT_EQ(transport.Servers.size(), 1u);
        EXPECT_EQ(transport.Servers[0].TLS, c.Mode) << c.Port;
        EXPECT_EQ(transport.Servers[0].Port, c.Port);
    }
}

TEST(OrvaneMail, NothingIsSentWithoutHtmlOrWithALogInWithoutTls) {
    // Both sends share this transport and sink. The mail without HTML is refused in silence, so
    // the single message counted below must come from the log-in.
    TRecordingMailTransport transport;
    TRecordingMessageSink sink;
    TOrvaneMail empty = Mail();
    empty.AHTML.clear();
    EXPECT_FALSE(empty.SendHTML(transport, sink));
    EXPECT_TRUE(sink.Messages.isEmpty());

    TOrvaneMail login = Mail();
    login.UseAuthentication = true;
    login.UserName = "desk";
    login.Password = "secret";
    EXPECT_FALSE(login.SendHTML(transport, sink));
    EXPECT_TRUE(transport.Deliveries.empty());
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_TRUE(sink.Messages[0].contains("SSL")) << sink.Messages[0].toStdString();
    EXPECT_FALSE(sink.Messages[0].contains("secret"));
}

TEST(OrvaneMail, EachFailureTellsItsOwnMessage) {
    const struct {
        TMailFailure Failure;
        const char* Expected;
    } cases[] = {
        {TMailFailure::Connect, "Your mailserver can not be found. Please check your email settings in menu Extra-Options"},
        {TMailFailure::ServerReply, "An error occurred while sending to a@example.org.\r\nThe following message came back "
                                    "from the mailserver:\r\n\r\n550 no such user"},
        {TMailFailure::Other, "An error occurred while sending to a@example.org.\r\nThis is the error message:\r\n\r\n"
                              "connection dropped"},
    };
    for (const auto& c : cases) {
        TRecordingMailTransport transport;
        transport.Result.Failure = c.Failure;
        // Both texts are filled in for each failure, so a message that picks the wrong one, or a
        // Connect message that quotes either, does not pass unnoticed.
        transport.Result.ServerReply = "550 no such user";
        transport.Result.ErrorText = "connection dropped";
        TRecordingMessageSink sink;
        QString clipboard;
        TOrvaneMail m = Mail();
        m.FOnServerReply = [&clipboard](const QString& reply) { clipboard = reply; };
        m.Port = 2525;
        EXPECT_FALSE(m.SendHTML(transport, sink));
        ASSERT_EQ(sink.Messages.size(), 1);
        EXPECT_TRUE(sink.Messages[0].startsWith(c.Expected)) << sink.Messages[0].toStdString();
        // Each names the server as it is set, so that a wrong setting shows at once.
        EXPECT_TRUE(sink.Messages[0].endsWith("\r\n\r\nMail server: mail.example.org:2525")) << sink.Messages[0].toStdString();
        // The handler runs for a server reply alone; for the other failures the text stays null,
        // which Qt compares as equal to an empty one.
        EXPECT_EQ(clipboard, c.Failure == TMailFailure::ServerReply ? "550 no such user" : "");
    }
    // The user's own Cancel is told nothing more; the mail counts as not sent.
    TRecordingMailTransport cancelled;
    cancelled.Result.Failure = TMailFailure::Cancelled;
    TRecordingMessageSink sink;
    TOrvaneMail m = Mail();
    EXPECT_FALSE(m.SendHTML(cancelled, sink));
    EXPECT_TRUE(sink.Messages.isEmpty());
}

TEST(MailTemplate, TagsAreFilledInTheirOrder) {
    QStringList lines{"<title><TAG:TOURNAMENTNAME> - <tag:tournamentname></title>", "<TAG:PAGEHEADER>",
                      "<TAG:BODY>", "<TAG:CONFIRMATION>", "<TAG:PAGEFOOTER>", "<tag:body>"};
    // An empty page header removes its line. Body lines go in as they are, and a body tag among
    // them is not filled again; the footer is split at its line breaks and each piece gets a BR
    // tag. The confirmation tag is left standing.
    FillMailTemplate(lines, "Open", QString(), QStringList{"Line 1<BR>", "<TAG:BODY>"}, "Foot 1\r\nFoot 2");
    EXPECT_EQ(lines, (QStringList{"<title>Open - Open</title>", "Line 1<BR>", "<TAG:BODY>", "<TAG:CONFIRMATION>",
                                  "Foot 1<BR>", "Foot 2<BR>", "<tag:body>"}));
}

TEST(MailTemplate, TheNameTagIsOnlySeenInCapitals) {
    // Capitals decide whether a line is looked at, not what is replaced in it: in the test above a
    // small-letter name tag is filled because one in capitals stands on the same line.
    QStringList lines{"<tag:tournamentname>", "<TAG:PAGEHEADER>"};
    FillMailTemplate(lines, "Open", "Head", {}, QString());
    EXPECT_EQ(lines, (QStringList{"<tag:tournamentname>", "Head<BR>"}));
}
