// The header fields of a mail that carry a user's text, written as RFC 5322 and RFC 2047 want them:
// a text of short plain ASCII words stays as it is, any other is written as UTF-8 encoded words of at
// most 75 characters, and every field is folded at its blanks into lines of at most 76 characters, so
// that no line comes near the 998 a mail server refuses.
//
//     out += UnstructuredField("Subject", subject);
//     out += AddressField("From", {{sender, senderName}});
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace orvane {

struct TMailbox {
    QString Address;
    QString Name;  // the display name; none when empty
};

// Control characters replaced by blanks: a text from the file cannot add a header line of its own.
QString HeaderSafe(const QString& text);
// Printable ASCII only (no control characters either).
bool IsPlainAscii(const QString& text);

// "Name: text" folded, ended by CR LF; the text unstructured (Subject, Content-Description).
QByteArray UnstructuredField(const char* name, const QString& text);
// "Name: mailbox, mailbox" folded between and inside the mailboxes, ended by CR LF; mailboxes
// without an address are left out.
QByteArray AddressField(const char* name, const QList<TMailbox>& mailboxes);

}  // namespace orvane
