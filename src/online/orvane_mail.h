// TOrvaneMail: one HTML e-mail with its plain-text alternative, embedded pictures and attachments,
// built as MIME by our own builder and handed to a mail transport; and the mail template of the
// system archive with its tags, the picture provider and SendMailMessage, which sends one message
// with the program's mail settings.
#pragma once

#include "online/mail_transport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvane {

class TMessageSink;

// Writes the picture's bytes into the buffer (left empty when there is no such picture).
using TMailPictureEvent = std::function<void(const QString& path, QByteArray& data)>;

// One picture of the HTML body: the reference as found (the part's content ID) and where its bytes
// come from.
struct TMailPicture {
    QString Reference;
    QString Path;  // ImagePath + reference
};

class TOrvaneMail {
public:
    QString Host;
    int Port = 25;
    QString UserName;
    QString Password;
    bool UseAuthentication = false;
    bool FUseSSL = false;
    QString CaFile;  // trusted certificates instead of the system's; empty: the system's
    TMailPictureEvent FOnPictureEvent;

    QStringList ATo, ACC, ABCC, APlainText, AHTML, Attachments;
    QString ASubject, ASender, ASenderName, ImagePath;
    bool RequestReadReceipt = false;

    // The MIME boundaries and the message ID; tests give fixed ones.
    std::function<QString()> FUniqueText;
    // Told the server's reply after a failed send (the window puts it on the clipboard).
    std::function<void(const QString&)> FOnServerReply;

    void Clear();

    // TLS 1.2 or later when FUseSSL is set: implicit TLS on port 465, STARTTLS required on any other
    // port; none otherwise.
    TMailTLS TLSMode() const;

    // Builds and sends the message; true when the server accepted it. An empty AHTML sends nothing
    // and returns false without a message; a failure is told to the user through the sink. A log-in
    // over a connection without TLS is refused: it would send the password readable.
    bool SendHTML(TMailTransport& transport, TMessageSink& sink);

    // The message as sent: headers and MIME parts, lines ended by CR LF. Rewrites the first picture
    // reference of every HTML line to "cid:" + reference, as SendHTML does.
    QByteArray BuildMessage();

    // Renames the src of every picture of the HTML body to "cid:image" + its number (1, 2, ...) and
    // fills the list with ImagePath + the old references.
    void GetPictures(QStringList& list);

private:
    QString UniqueText();
    QList<TMailPicture> RewritePictureReferences();
    int FUniqueCount = 0;
};

// The content type of a picture by its extension: png, bmp, jpg/jpeg, webp, otherwise gif.
QString PictureContentType(const QString& path);

// Fills the mail template in place: the tournament name, the page header and footer (each line
// followed by "<BR>"; none when the text is empty) and the body lines. "<TAG:CONFIRMATION>" stays.
void FillMailTemplate(QStringList& templateLines, const QString& tournamentName, const QString& header,
                      const QStringList& body, const QString& footer);

// The mail template of the system archive, "mail\bk_mail.htm"; empty when it or the archive is missing.
QStringList LoadMailTemplate();
// The picture "mail\" + name of the system archive; empty when it or the archive is missing.
void LoadMailPicture(const QString& name, QByteArray& data);

// The program's mail settings as SendMailMessage uses them.
struct TMailSettings {
    QString MailServer;
    int MailPort = 25;
    QString MailAccount;
    QString MailPassword;
    bool MailLogin = false;
    bool MailSSL = false;
    QString FromEmail;
    QString CaFile;
    std::function<void(const QString&)> OnServerReply;
};

// Sends one message with the mail settings: pictures from the system archive (or the given
// provider), the read receipt to the sender when asked. False when it was not sent (the user has
// been told why).
bool SendMailMessage(const TMailSettings& settings, TMailTransport& transport, TMessageSink& sink,
                     const QStringList& recipients, const QStringList& plainText, const QStringList& html,
                     const QString& subject, bool readReceipt, const TMailPictureEvent& pictures = {});

}  // namespace orvane
