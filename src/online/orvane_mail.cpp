/*
 * Turns one HTML mail into MIME text and hands it to a transport, telling the user when that
 * fails. SendMailMessage fills a TOrvaneMail from the settings; SendHTML checks the log-in rule,
 * lets BuildMessage produce the text and passes it on with server and recipients, and the
 * transport's result picks the message shown. Parts are nested from the inside out: HTML with its
 * pictures, then beside the plain text, then with the attachments. Building rewrites the picture
 * references in AHTML, so the HTML must be set again before the same object builds another
 * message.
 */
#include "online/orvane_mail.h"

#include "online/mail_header.h"

#include "archive/program_folder.h"
#include "archive/system_files.h"
#include "base/message_sink.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <exception>

namespace orvane {

namespace {

constexpr char kCrLf[] = "\r\n";

// Cuts the base64 text into lines of at most 76 characters, the MIME limit, each ended by CR LF.
// 60 bytes give 80 characters, so one line of 76 and one of 4; the reserve of 80 + 2 + 2 fits
// exactly. Empty data gives an empty result.
QByteArray MimeBase64Lines(const QByteArray& data) {
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + kCrLf;
    return out;
}

// A MIME parameter value in quotes, without quotes or line breaks inside; one encoded word where it is
// not plain ASCII.
QByteArray ParameterValue(const QString& text) {
    QString safe = HeaderSafe(text);
    // A quote would end the quoted value early and a backslash would escape the character after
    // it, so both are dropped: a"b.png becomes ab.png.
    safe.remove(u'"').remove(u'\\');
    return '"' + (IsPlainAscii(safe) ? safe.toLatin1() : "=?utf-8?B?" + safe.toUtf8().toBase64() + "?=") + '"';
}

// The blank line between headers and body belongs to neither field; whoever joins the two has to
// add it, as Multipart and BuildMessage do.
struct TPart {
    QByteArray Headers;  // each ended by CR LF
    QByteArray Body;     // ended by CR LF
};

TPart TextPart(const char* type, const QStringList& lines) {
    QString text = lines.join(QStringLiteral("\r\n"));
    // The join puts breaks between the lines only, so the last one needs its own. An empty list
    // stays an empty body instead of becoming one blank line.
    if (!lines.isEmpty()) text += QStringLiteral("\r\n");
    return {QByteArray("Content-Type: ") + type + "; charset=\"utf-8\"\r\nContent-Transfer-Encoding: base64\r\n",
            MimeBase64Lines(text.toUtf8())};
}

// The result is itself a part with its own headers, so it can be passed in again as a member of an
// outer multipart. The boundary must differ from that of any multipart nested inside.
TPart Multipart(const char* type, const QString& boundary, const QList<TPart>& parts) {
    const QByteArray b = boundary.toLatin1();
    TPart out;
    // The boundary on a line of its own keeps the field within 78 characters.
    out.Headers = QByteArray("Content-Type: ") + type + ";\r\n boundary=\"" + b + "\"\r\n";
    // A delimiter counts only at the start of a line, which is why a part's body has to end with
    // CR LF. Base64 has no "-" in its alphabet, so encoded content cannot be mistaken for a
    // delimiter.
    for (const TPart& p : parts) out.Body += "--" + b + kCrLf + p.Headers + kCrLf + p.Body;
    out.Body += "--" + b + "--" + kCrLf;
    return out;
}

// The sign is taken off before the offset is split into hours and minutes, as both would come out
// negative otherwise: -210 minutes gives 210 / 60 = 3 and 210 % 60 = 30, so "-0330". The C locale
// keeps day and month names English, as mail headers require, whatever the user's language.
QByteArray RfcDate(const QDateTime& now) {
    const int offset = now.offsetFromUtc() / 60;
    const int a = offset < 0 ? -offset : offset;
    return QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() +
           QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', a / 60, a % 60).toLatin1();
}

}  // namespace

// Empties the message but keeps the server settings, the callbacks and the counter of UniqueText,
// so one object can be filled again for the same server.
void TOrvaneMail::Clear() {
    ATo.clear();
    ACC.clear();
    ABCC.clear();
    APlainText.clear();
    AHTML.clear();
    Attachments.clear();
    ASubject.clear();
    ASender.clear();
    ASenderName.clear();
    ImagePath.clear();
    RequestReadReceipt = false;
}

TMailTLS TOrvaneMail::TLSMode() const {
    if (!FUseSSL) return TMailTLS::None;
    return Port == 465 ? TMailTLS::Implicit : TMailTLS::StartTLS;
}

// One message takes up to four of these: three boundaries and the message ID. A function set in
// FUniqueText should therefore give a new text on every call, since nested multiparts with equal
// boundaries cannot be told apart.
QString TOrvaneMail::UniqueText() {
    if (FUniqueText) return FUniqueText();
    return QStringLiteral("%1.%2").arg(QUuid::createUuid().toString(QUuid::Id128)).arg(++FUniqueCount);
}

QString PictureContentType(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png")) return QStringLiteral("image/png");
    if (ext == QLatin1String("bmp")) return QStringLiteral("image/bmp");
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return QStringLiteral("image/jpeg");
    if (ext == QLatin1String("webp")) return QStringLiteral("image/webp");
    return QStringLiteral("image/gif");
}

// Only the first picture of a line is embedded; its reference becomes "cid:" + reference.
QList<TMailPicture> TOrvaneMail::RewritePictureReferences() {
    QList<TMailPicture> pictures;
    static const QString tag = QStringLiteral("<img src=\"");
    for (QString& line : AHTML) {
        // Upper and lower case both match, but otherwise the tag must have exactly this form: an
        // img with another attribute before src, or with single quotes, is left alone and its
        // picture is not embedded.
        const qsizetype at = line.toLower().indexOf(tag);
        if (at < 0) continue;
        const qsizetype start = at + tag.size();
        const qsizetype end = line.indexOf(u'"', start);
        if (end < 0) continue;
        const QString reference = line.mid(start, end - start);
        // An empty src names no picture and would lead to a part with an empty content ID.
        if (reference.isEmpty()) continue;
        const qsizetype first = line.indexOf(reference, 0, Qt::CaseInsensitive);
        line.replace(first, reference.size(), QStringLiteral("cid:") + reference);
        // ImagePath is put in front as it is, with no separator added, so a folder set there has
        // to end with one.
        pictures.append({reference, ImagePath + reference});
    }
    return pictures;
}

// Unlike RewritePictureReferences this handles every picture of a line, and the numbers run on
// across lines: entry k of the list, counted from 0, belongs to "cid:image" + (k + 1).
void TOrvaneMail::GetPictures(QStringList& list) {
    list.clear();
    static const QString tag = QStringLiteral("<img src=\"");
    int number = 0;
    for (QString& line : AHTML) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = line.toLower().indexOf(tag, from);
            if (at < 0) break;
            const qsizetype start = at + tag.size();
            const qsizetype end = line.indexOf(u'"', start);
            if (end < 0) break;
            list << ImagePath + line.mid(start, end - start);
            const QString cid = QStringLiteral("cid:image%1").arg(++number);
            line.replace(start, end - start, cid);
            // Continues behind the closing quote, whose place has moved with the new text. With
            // the tag at 0 the reference starts at 10; "cid:image1" has 10 characters, so the
            // quote is at 20 and the search goes on at 21.
            from = start + cid.size() + 1;
        }
    }
}

QByteArray TOrvaneMail::BuildMessage() {
    // Has to come before the HTML part is made: TextPart encodes the lines as they are at that
    // moment, and later changes to AHTML would not reach the message.
    const QList<TMailPicture> pictures = RewritePictureReferences();

    const TPart plain = TextPart("text/plain", APlainText);
    const TPart html = TextPart("text/html", AHTML);
    QList<TPart> pictureParts;
    for (const TMailPicture& p : pictures) {
        QByteArray data;
        // A provider that is set replaces the disk altogether; when it leaves the buffer empty, no
        // file is tried instead.
        if (FOnPictureEvent) {
            FOnPictureEvent(p.Path, data);
        } else if (QFile file(p.Path); file.open(QIODevice::ReadOnly)) {
            data = file.readAll();
        }
        if (data.isEmpty()) continue;  // the "cid:" reference stays, the picture is left out
        const QByteArray name = ParameterValue(QFileInfo(p.Reference).fileName());
        // The content ID is made from the entire reference, because the HTML now points to it with
        // "cid:"; the name keeps the last path part only. "img/a.png" gives the ID "img/a.png" and
        // the name "a.png".
        pictureParts.append({"Content-Type: " + PictureContentType(p.Reference).toLatin1() + ";\r\n name=" + name +
                                 "\r\nContent-Transfer-Encoding: base64\r\nContent-ID: <" +
                                 HeaderSafe(p.Reference).toLatin1() + ">\r\nContent-Disposition: inline;\r\n filename=" +
                                 name + kCrLf,
                             MimeBase64Lines(data)});
    }
    QList<TPart> attachmentParts;
    for (const QString& path : Attachments) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;  // a missing file is skipped
        const QString fileName = QFileInfo(path).fileName();
        const QByteArray name = ParameterValue(fileName);
        attachmentParts.append({"Content-Type: application/octet-stream;\r\n name=" + name +
                                    "\r\nContent-Transfer-Encoding: base64\r\n" +
                                    UnstructuredField("Content-Description", fileName) +
                                    "Content-Disposition: attachment;\r\n filename=" + name + kCrLf,
                                MimeBase64Lines(file.readAll())});
    }

    TPart body;
    TPart htmlSide = html;
    // The HTML goes first because a multipart/related takes its first part as the root by default.
    // The test is on the references found, not on the pictures loaded, so the group may hold the
    // HTML alone.
    if (!pictures.isEmpty()) htmlSide = Multipart("multipart/related", UniqueText(), QList<TPart>{html} + pictureParts);
    // Mail readers show the last alternative they can handle, so the plain text has to stand
    // before the HTML.
    const TPart alternative = Multipart("multipart/alternative", UniqueText(), {plain, htmlSide});
    body = Attachments.isEmpty() ? alternative
                                 : Multipart("multipart/mixed", UniqueText(), QList<TPart>{alternative} + attachmentParts);

    QByteArray out;
    out += AddressField("From", {{ASender, ASenderName}});
    const auto addressList = [](const QStringList& list) {
        QList<TMailbox> mailboxes;
        for (const QString& a : list) mailboxes.append({a, QString()});
        return mailboxes;
    };
    // The addresses of ABCC get no header field, as every recipient could read it; SendHTML puts
    // them among the delivery's recipients only.
    if (!ATo.isEmpty()) out += AddressField("To", addressList(ATo));
    if (!ACC.isEmpty()) out += AddressField("Cc", addressList(ACC));
    out += UnstructuredField("Subject", ASubject);
    out += "Date: " + RfcDate(QDateTime::currentDateTime()) + kCrLf;
    // Takes what follows the first "@" of the sender. A sender without "@" gives an empty text,
    // and "localhost" then keeps the ID in its left@right form.
    QString domain = ASender.section(u'@', 1);
    if (domain.isEmpty()) domain = QStringLiteral("localhost");
    out += "Message-ID: <" + UniqueText().toLatin1() + '@' + HeaderSafe(domain).toLatin1() + '>' + kCrLf;
    if (RequestReadReceipt) out += AddressField("Disposition-Notification-To", {{ASender, QString()}});
    out += "MIME-Version: 1.0\r\n";
    // The outermost part's headers join the message's own header block, and the single blank line
    // after them starts the body.
    out += body.Headers + kCrLf + body.Body;
    return out;
}

bool TOrvaneMail::SendHTML(TMailTransport& transport, TMessageSink& sink) {
    if (AHTML.isEmpty()) return false;
    const QString firstRecipient = ATo.isEmpty() ? QString() : ATo.first();
    // Decided before anything is built, so a refused mail leaves AHTML unchanged and never reaches
    // the transport.
    if (UseAuthentication && !FUseSSL) {
        sink.ShowMessage(QStringLiteral("Your mailserver asks for a log-in, but SSL is switched off: the password "
                                        "would be sent readable over the network.\r\nPlease switch on SSL in menu "
                                        "Extra-Options, tab Internet."),
                         TMessageKind::Error);
        return false;
    }
    TMailServer server;
    server.Host = Host;
    server.Port = Port;
    server.TLS = TLSMode();
    server.Login = UseAuthentication;
    server.UserName = UserName;
    server.Password = Password;
    server.CaFile = CaFile;

    TMailDelivery delivery;
    delivery.From = ASender.trimmed();
    // To, Cc and Bcc are equal for the delivery; the difference shows in the headers alone. Blank
    // entries are skipped, and an address given twice stays in twice.
    for (const QStringList* list : {&ATo, &ACC, &ABCC})
        for (const QString& a : *list)
            if (!a.trimmed().isEmpty()) delivery.Recipients << a.trimmed();

    TMailSendResult result;
    // An exception from building or from sending becomes a failure of kind Other, so it reaches
    // the user through the same messages below instead of leaving this method.
    try {
        delivery.Message = BuildMessage();
        result = transport.Send(server, delivery, {});
    } catch (const std::exception& e) {
        result.Failure = TMailFailure::Other;
        result.ErrorText = QString::fromUtf8(e.what());
    }
    // Every message ends naming the server as it is set, so that a wrong setting shows at once.
    const QString serverLine = QStringLiteral("\r\n\r\nMail server: ") + server.ServerText();
    switch (result.Failure) {
    case TMailFailure::None:
        return true;
    case TMailFailure::Cancelled:
        return false;  // the user stopped it and knows
    case TMailFailure::Connect:
        sink.ShowMessage(
            QStringLiteral("Your mailserver can not be found. Please check your email settings in menu Extra-Options, "
                           "tab Internet.\r\nYou can get the right settings from your internet-provider or your system "
                           "administrator.\r\n\r\n-Check the name of the mailserver.\r\n-Also you may have a firewall "
                           "or virusscanner which does not allow %1 to send any emails.\rYou can "
                           "temporarily shut these down or configure them.")
                    .arg(GetApplicationTitle()) +
                serverLine,
            TMessageKind::Error);
        return false;
    case TMailFailure::ServerReply:
        sink.ShowMessage(QStringLiteral("An error occurred while sending to %1.\r\nThe following message came back "
                                        "from the mailserver:")
                                 .arg(firstRecipient) +
                             QStringLiteral("\r\n\r\n") + result.ServerReply + serverLine,
                         TMessageKind::Error);
        // Called after the message box has been dealt with, and for a server's refusal only, as
        // the other failures carry no reply.
        if (FOnServerReply) FOnServerReply(result.ServerReply);
        return false;
    case TMailFailure::Other:
        break;
    }
    sink.ShowMessage(
        QStringLiteral("An error occurred while sending to %1.\r\nThis is the error message:").arg(firstRecipient) +
            QStringLiteral("\r\n\r\n") + result.ErrorText + serverLine,
        TMessageKind::Error);
    return false;
}

void FillMailTemplate(QStringList& lines, const QString& tournamentName, const QString& header, const QStringList& body,
                      const QString& footer) {
    static const QString nameTag = QStringLiteral("<TAG:TOURNAMENTNAME>");
    // A line qualifies only by the tag in capitals, but then its other spellings are replaced as
    // well. This runs before anything is inserted, so a name tag inside the header, footer or body
    // text stays as it is.
    for (QString& line : lines)
        if (line.contains(nameTag, Qt::CaseSensitive)) line.replace(nameTag, tournamentName, Qt::CaseInsensitive);

    // CR LF stands first in the pattern so that it counts as one break. "a\r\nb" gives "a<BR>" and
    // "b<BR>"; a text ending in a break gives a last line of "<BR>" alone.
    const auto textLines = [](const QString& text) {
        QStringList out;
        if (text.isEmpty()) return out;
        for (const QString& l : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            out << l + QStringLiteral("<BR>");
        return out;
    };
    // A tag's line gives way to the inserted lines, which are not examined for the same tag again.
    const auto replaceLines = [&lines](const QString& tag, const QStringList& inserted) {
        for (qsizetype i = 0; i < lines.size();) {
            if (!lines[i].contains(tag, Qt::CaseSensitive)) {
                ++i;
                continue;
            }
            lines.removeAt(i);
            for (qsizetype k = 0; k < inserted.size(); ++k) lines.insert(i + k, inserted[k]);
            i += inserted.size();
        }
    };
    // The body comes last, so header and footer tags within its lines are kept, while a header or
    // footer line holding the body tag would still be replaced.
    replaceLines(QStringLiteral("<TAG:PAGEHEADER>"), textLines(header));
    replaceLines(QStringLiteral("<TAG:PAGEFOOTER>"), textLines(footer));
    replaceLines(QStringLiteral("<TAG:BODY>"), body);
}

QStringList LoadMailTemplate() {
    QStringList lines;
    try {
        LoadSystemList(lines, QStringLiteral("mail\\bk_mail.htm"));
    } catch (const std::exception&) {
        // Drops lines that a load failing halfway may have left, so the caller gets the template
        // or nothing.
        lines.clear();
    }
    return lines;
}

void LoadMailPicture(const QString& name, QByteArray& data) {
    data.clear();
    try {
        LoadSystemBitmap(data, QStringLiteral("mail\\") + name);
    } catch (const std::exception&) {
        // An empty buffer is what makes BuildMessage leave the picture out, so bytes from a failed
        // load must not remain.
        data.clear();
    }
}

bool SendMailMessage(const TMailSettings& settings, TMailTransport& transport, TMessageSink& sink,
                     const QStringList& recipients, const QStringList& plainText, const QStringList& html,
                     const QString& subject, bool readReceipt, const TMailPictureEvent& pictures) {
    try {
        TOrvaneMail mail;
        mail.Host = settings.MailServer.trimmed();
        mail.Port = settings.MailPort;
        mail.UserName = settings.MailAccount;
        mail.Password = settings.MailPassword;
        mail.UseAuthentication = settings.MailLogin;
        mail.FUseSSL = settings.MailSSL;
        mail.CaFile = settings.CaFile;
        mail.FOnServerReply = settings.OnServerReply;
        // Clear empties the message fields, so they have to be set after it; the server settings
        // and the reply callback above survive.
        mail.Clear();
        mail.ATo = recipients;
        mail.ASubject = subject;
        mail.ASender = settings.FromEmail.trimmed();
        mail.APlainText = plainText;
        mail.AHTML = html;
        // ImagePath is empty after Clear, so the path handed to the provider is the bare reference
        // from the HTML, which LoadMailPicture looks up in the archive's mail folder.
        mail.FOnPictureEvent = pictures ? pictures : TMailPictureEvent([](const QString& path, QByteArray& data) {
            LoadMailPicture(path, data);
        });
        mail.RequestReadReceipt = readReceipt;
        return mail.SendHTML(transport, sink);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace orvane
