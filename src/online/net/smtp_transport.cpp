/*
 * Delivers one finished mail message to an SMTP server. Send refuses unusable settings, builds the
 * server URL and the envelope, and hands the prepared handle to PerformTransfer. During the
 * transfer libcurl pulls the message through ReadMessage and passes the server's replies to
 * ReplyLine; both work on one TUpload on Send's stack, which therefore has to outlive the
 * transfer. Afterwards the libcurl result and the replies kept there decide which TMailFailure is
 * reported.
 */
#include "online/net/smtp_transport.h"

#include "online/net/curl_transfer.h"

#include <QUrl>
#include <curl/curl.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>

namespace orvane {

namespace {

// The state both callbacks share. Data points at the caller's message without owning it, and
// Position counts the bytes already handed to libcurl.
struct TUpload {
    const QByteArray* Data = nullptr;
    qsizetype Position = 0;
    QString LastReply;
    QString LastRefusal;  // the last reply of class 4 or 5: what came back before the QUIT
};

size_t ReadMessage(char* buffer, size_t size, size_t count, void* user) {
    auto* u = static_cast<TUpload*>(user);
    const qsizetype room = qsizetype(size * count);
    // The smaller of the buffer and what is left. A message of 40000 bytes read with room for
    // 16384 goes out as 16384, 16384 and 7232; the next call returns 0, which tells libcurl that
    // the message is complete.
    const qsizetype n = std::min(room, u->Data->size() - u->Position);
    if (n <= 0) return 0;
    std::memcpy(buffer, u->Data->constData() + u->Position, size_t(n));
    u->Position += n;
    return size_t(n);
}

// The server's reply lines come here; the last one is what the user is shown when it refuses.
size_t ReplyLine(char* data, size_t size, size_t count, void* user) {
    auto* u = static_cast<TUpload*>(user);
    const size_t bytes = size * count;
    const QString line = QString::fromUtf8(data, qsizetype(bytes)).trimmed();
    // Blank lines are passed over, so they do not wipe out the last real reply.
    if (!line.isEmpty()) u->LastReply = line;
    // Kept apart from LastReply because more replies can follow a refusal: after "550 no such
    // user" and "221 bye", LastReply holds the 221 while LastRefusal still holds the 550.
    if (line.startsWith(u'4') || line.startsWith(u'5')) u->LastRefusal = line;
    // Any other count would make libcurl end the transfer with a write error.
    return bytes;
}

struct TCurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct TListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

TMailSendResult Failure(TMailFailure kind, const QString& text, const QString& reply = {}) {
    TMailSendResult r;
    r.Failure = kind;
    r.ErrorText = text;
    r.ServerReply = reply;
    return r;
}

// An address as the SMTP envelope takes it: in angle brackets, nothing that ends the command.
QByteArray EnvelopeAddress(const QString& address) {
    QString a = address.trimmed();
    // A line break left in the address would end the SMTP command and start another one. Brackets
    // are removed before the new pair is added, so "<name>" does not become "<<name>>".
    a.remove(u'<').remove(u'>').remove(u'\r').remove(u'\n');
    return '<' + a.toUtf8() + '>';
}

}  // namespace

TMailSendResult TCurlMailTransport::Send(const TMailServer& server, const TMailDelivery& delivery,
                                         const TTransferProgress& progress) {
    const QString host = server.Host.trimmed();
    // A slash or an @ would be read as another part of a URL, so the host must be a bare name or
    // address.
    if (host.isEmpty() || host.contains(u'/') || host.contains(u'@'))
        return Failure(TMailFailure::Connect, QStringLiteral("No valid mail server is set."));
    // The password is only sent over TLS.
    if (server.Login && server.TLS == TMailTLS::None)
        return Failure(TMailFailure::Other, QStringLiteral("The log-in is refused over a connection without TLS."));

    static std::once_flag once;
    // Runs at the first Send only, but ignoring SIGPIPE holds for the whole process from then on.
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // A server that drops the connection while TLS data is written would otherwise end the program
        // with SIGPIPE: libcurl leaves the signal alone when it is told to use no signals.
        std::signal(SIGPIPE, SIG_IGN);
    });
    std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
    if (!curl) return Failure(TMailFailure::Other, QStringLiteral("The connection to the mail server could not be set up."));
    CURL* c = curl.get();

    QUrl url;
    // smtps speaks TLS from the first byte. The other modes begin in plain text, and
    // CURLOPT_USE_SSL below decides whether the connection must then switch to TLS.
    url.setScheme(server.TLS == TMailTLS::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(host);
    url.setPort(server.Port);
    const QByteArray urlBytes = url.toEncoded();
    const QByteArray from = EnvelopeAddress(delivery.From);
    std::unique_ptr<curl_slist, TListDeleter> recipients;
    // The append copies the text, so the temporary address may go at once. It returns the head of
    // the list, hence the release and reset on each round.
    for (const QString& r : delivery.Recipients)
        recipients.reset(curl_slist_append(recipients.release(), EnvelopeAddress(r).constData()));
    const QByteArray user = server.UserName.toUtf8();
    const QByteArray password = server.Password.toUtf8();
    const QByteArray caFile = server.CaFile.toLocal8Bit();

    TUpload upload;
    upload.Data = &delivery.Message;

    // Verbose output would log the log-in exchange.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes TLS a condition: if the server does not offer STARTTLS, the transfer
    // ends with CURLE_USE_SSL_FAILED before the log-in and the message. With Implicit the
    // connection is already encrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(server.TLS == TMailTLS::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    if (server.Login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // Must equal the number of bytes ReadMessage hands out; both come from delivery.Message.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(delivery.Message.size()));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, ReplyLine);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &upload);
    // Both limits are in milliseconds; zero or less gives 30 seconds to connect and 120 seconds
    // for the whole delivery.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(server.ConnectTimeout > 0 ? server.ConnectTimeout : 30000));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(server.Timeout > 0 ? server.Timeout : 120000));

    const CURLcode rc = PerformTransfer(c, progress);
    const QString reason = QString::fromUtf8(curl_easy_strerror(rc));
    if (rc == CURLE_OK) {
        TMailSendResult ok;
        ok.ServerReply = upload.LastReply;
        return ok;
    }
    // These causes are told by the libcurl code alone and go before the server's reply. A rejected
    // log-in is not among them: it takes the default branch, and its reply, such as a 535, is
    // returned as LastRefusal.
    switch (rc) {
    case CURLE_ABORTED_BY_CALLBACK:
        return Failure(TMailFailure::Cancelled, QStringLiteral("The delivery to the mail server was cancelled."));
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return Failure(TMailFailure::Connect, QStringLiteral("The mail server could not be reached (%1).").arg(reason));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return Failure(TMailFailure::Other,
                       QStringLiteral("The certificate of the mail server could not be verified, so the connection was "
                                      "refused (%1).").arg(reason));
    case CURLE_USE_SSL_FAILED:
        return Failure(TMailFailure::Other,
                       QStringLiteral("The mail server does not offer an encrypted connection (STARTTLS), so nothing "
                                      "was sent."));
    default:
        break;
    }
    // A refusal of the server: a reply of class 4 or 5.
    if (!upload.LastRefusal.isEmpty()) return Failure(TMailFailure::ServerReply, reason, upload.LastRefusal);
    // Reached when no refusal came from the server, for instance when the connection broke off or
    // the time ran out.
    return Failure(TMailFailure::Other, QStringLiteral("The mail could not be delivered (%1).").arg(reason));
}

}  // namespace orvane
