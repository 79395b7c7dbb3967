/*
 * Sends one request document to a web service by HTTP POST and turns the outcome into a
 * TWebTransportResult. Post checks the address, prepares a fresh easy handle and passes it to
 * PerformTransfer, which returns when the transfer has ended; meanwhile WriteAnswer gathers the
 * body in a TTransfer that lives on Post's stack. The libcurl result is sorted into the transport
 * failure codes first, and the HTTP status counts only when the transfer itself went through. Each
 * call uses its own handle, so no connection or setting carries over to the next.
 */
#include "online/net/http_transport.h"

#include "base/service_address.h"
#include "online/net/curl_transfer.h"

#include <QUrl>
#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace orvane {

namespace {

// Answers larger than this are refused rather than held in memory.
constexpr qsizetype kMaxAnswer = qsizetype(256) << 20;

// Filled by WriteAnswer during the transfer and read by Post afterwards. TooLarge is needed
// because libcurl reports a body refused for its size with the same code as any other write error.
struct TTransfer {
    QByteArray Answer;
    bool TooLarge = false;
};

// libcurl calls this for each piece of the body. Returning a count other than the bytes offered
// makes it end the transfer with CURLE_WRITE_ERROR.
size_t WriteAnswer(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<TTransfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so Answer never grows past the limit; a body of exactly kMaxAnswer
    // bytes is still accepted.
    if (t->Answer.size() + qsizetype(bytes) > kMaxAnswer) {
        t->TooLarge = true;
        return 0;
    }
    t->Answer.append(data, qsizetype(bytes));
    return bytes;
}

TWebTransportResult Failure(int code, const QString& text) {
    TWebTransportResult r;
    r.Code = code;
    r.ErrorText = text;
    return r;
}

// With the handle and the header list in unique_ptrs, every early return in Post releases them.
struct TCurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct TListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

TWebTransportResult TCurlWebServiceTransport::Post(const TWebServiceEndpoint& endpoint, const QByteArray& request,
                                                   const TTransferProgress& progress) {
    const QString address = endpoint.Url();
    if (address.isEmpty())
        return Failure(kTransportNoAddress, QStringLiteral("No address of the web service is set in the options."));
    const QUrl url(address, QUrl::StrictMode);
    if (!IsAllowedServiceAddress(url))
        return Failure(kTransportFailed,
                       QStringLiteral("The address of the web service must be an https:// address: %1").arg(address));

    // The global set-up must come before the first handle; threads that call Post at the same time
    // wait here until it is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
    if (!curl) return Failure(kTransportFailed, QStringLiteral("The connection to the web service could not be set up."));
    CURL* c = curl.get();

    const QByteArray urlBytes = url.toEncoded();
    TTransfer transfer;
    std::unique_ptr<curl_slist, TListDeleter> headers(curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8"));
    // A header name with nothing after the colon removes that header: libcurl would otherwise
    // announce larger bodies with Expect: 100-continue and wait for the server's go-ahead. The
    // append returns the head of the list, so ownership is released and taken back.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));

    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);  // verbose output would show the documents and headers
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    // A redirect is not followed, so the document goes to no address that has not passed the check
    // above; a 302 ends as an HTTP status failure below.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl does not copy the body, so request must stay unchanged until PerformTransfer
    // returns.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.constData());
    // With the size given, a zero byte in the document does not end the body early.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    const QByteArray caFile = CaFile.toLocal8Bit();
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    // In milliseconds: zero or less means 600000, ten minutes. The connect limit is the smaller of
    // this and 30000, so a Timeout of 5000 gives 5000 for both.
    const long timeout = endpoint.Timeout > 0 ? endpoint.Timeout : 600000;
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 30000L));
    // The configured proxy or none: proxies from the environment are not used.
    const QByteArray proxy = endpoint.ProxyServer.trimmed().toUtf8();
    curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
    curl_easy_setopt(c, CURLOPT_NOPROXY, "");
    if (!proxy.isEmpty() && endpoint.ProxyPort > 0) curl_easy_setopt(c, CURLOPT_PROXYPORT, long(endpoint.ProxyPort));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteAnswer);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);

    const CURLcode rc = PerformTransfer(c, progress);
    const QString reason = QString::fromUtf8(curl_easy_strerror(rc));
    switch (rc) {
    case CURLE_OK:
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return Failure(kTransportUnreachable, QStringLiteral("The web service could not be reached (%1).").arg(reason));
    case CURLE_OPERATION_TIMEDOUT:
        return Failure(kTransportTimeout,
                       QStringLiteral("The web service did not answer within %1 seconds.").arg(timeout / 1000.0, 0, 'g', 3));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return Failure(kTransportCertificate,
                       QStringLiteral("The certificate of the web service could not be verified, so the connection was "
                                      "refused (%1).").arg(reason));
    case CURLE_ABORTED_BY_CALLBACK:
        return Failure(kTransportCancelled, QStringLiteral("The exchange with the web service was cancelled."));
    case CURLE_GOT_NOTHING:
        return Failure(kTransportFailed, QStringLiteral("The web service closed the connection without answering."));
    case CURLE_PARTIAL_FILE:
        return Failure(kTransportFailed,
                       QStringLiteral("The answer of the web service was cut short (%1).").arg(reason));
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return Failure(kTransportFailed,
                       QStringLiteral("The connection to the web service broke off (%1).").arg(reason));
    default:
        // The 0 returned by WriteAnswer ends up here as a write error.
        if (transfer.TooLarge) return Failure(kTransportFailed, QStringLiteral("The answer of the web service is too large."));
        return Failure(kTransportFailed, QStringLiteral("The exchange with the web service failed (%1).").arg(reason));
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // libcurl counts a 404 or 500 as a completed transfer, so the status has to be checked
    // separately; the body of such an answer is dropped.
    if (status < 200 || status > 299)
        return Failure(kTransportHttpStatus, QStringLiteral("The web service answered with HTTP status %1.").arg(status));
    TWebTransportResult ok;
    ok.Answer = std::move(transfer.Answer);
    return ok;
}

TCurlLibraryInfo CurlLibraryInfo() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    TCurlLibraryInfo result;
    if (!info)
        return result;
    result.Version = QString::fromLatin1(info->version);
    // ssl_version is null in a libcurl built without TLS, and Tls then stays empty.
    if ((info->features & CURL_VERSION_SSL) && info->ssl_version)
        result.Tls = QString::fromLatin1(info->ssl_version);
    return result;
}

}  // namespace orvane
