// How a built e-mail reaches the mail server: one SMTP delivery of a finished MIME message to its
// envelope recipients. The engine declares the interface; the platform layer implements it over
// libcurl and tests replace it.
#pragma once

#include "online/transfer_progress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvane {

// How the connection to the mail server is protected.
enum class TMailTLS {
    None,      // plain SMTP
    StartTLS,  // plain SMTP that must switch to TLS before anything else is sent
    Implicit,  // TLS from the first byte (port 465)
};

struct TMailServer {
    QString Host;
    int Port = 25;
    TMailTLS TLS = TMailTLS::None;
    bool Login = false;
    QString UserName;
    QString Password;  // never logged or shown
    // A file of trusted certificates in place of the system's (a server with its own authority);
    // empty: the system's store. The certificate and its host name are always verified.
    QString CaFile;
    int ConnectTimeout = 30000;  // milliseconds
    int Timeout = 120000;        // milliseconds for the whole delivery
    // The server as set, with its port ("smtp.example.org:587"), as the user's messages name it.
    QString ServerText() const { return QStringLiteral("%1:%2").arg(Host.trimmed()).arg(Port); }
};

struct TMailDelivery {
    QString From;            // the envelope sender
    QStringList Recipients;  // every To, Cc and Bcc address
    QByteArray Message;      // the whole message, headers and body, lines ended by CR LF
};

enum class TMailFailure {
    None,
    Connect,      // the server could not be reached
    ServerReply,  // the server answered with an error
    Other,        // anything else: TLS, a dropped connection, a time-out
    Cancelled,    // the progress stopped the delivery (the user's Cancel); nothing was taken
};

struct TMailSendResult {
    TMailFailure Failure = TMailFailure::None;
    QString ServerReply;  // the server's last reply line, also on success
    QString ErrorText;    // what went wrong, for Other and Connect
    bool Ok() const { return Failure == TMailFailure::None; }
};

class TMailTransport {
public:
    virtual ~TMailTransport() = default;
    // Returns when the server has taken or refused the message, a time-out has passed or the progress
    // stopped the delivery.
    virtual TMailSendResult Send(const TMailServer& server, const TMailDelivery& delivery,
                                 const TTransferProgress& progress) = 0;
};

}  // namespace orvane
