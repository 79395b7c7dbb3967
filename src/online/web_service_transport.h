// How a request document reaches the web service: one POST of the document to the service address,
// answered by one answer document. The engine declares the interface; the platform layer implements
// it over HTTPS and tests replace it.
#pragma once

#include "online/transfer_progress.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// Where and how the web service is reached. No address is built in: the program's configuration
// names the service, and a request without one fails with kTransportNoAddress.
struct TWebServiceEndpoint {
    QString BaseAddress;  // "https://" and the host, as configured
    QString Path = QStringLiteral("/synchronize.aspx");
    QString ProxyServer;  // empty: no proxy
    int ProxyPort = 0;
    int Timeout = 600000;  // milliseconds
    QString Url() const;
    // The server as set, with its port: "https://service.example:443"; empty without an address.
    QString ServerAddress() const;
    // The server a request goes to, as the user's messages name it: the address with its port, and the
    // proxy it goes through when one is set.
    QString ServerText() const;
};

// The configured proxy, when the configuration says to use one; a port text that is no number
// gives 8080.
void ApplyProxySettings(TWebServiceEndpoint& endpoint, bool useProxy, const QString& proxyAddress,
                        const QString& proxyPortText);

// Codes of a failed exchange. 100 is what every caller reads as "the web service is not reachable".
enum : int {
    kTransportOk = 0,
    kTransportUnreachable = 100,
    kTransportTimeout = 101,
    kTransportCertificate = 102,  // the server's certificate could not be verified
    kTransportHttpStatus = 103,   // the server answered with an HTTP error
    kTransportFailed = 104,       // any other transfer failure
    kTransportNoAddress = 105,    // no service address is configured
    kTransportCancelled = 106,
};

struct TWebTransportResult {
    int Code = kTransportOk;
    QByteArray Answer;    // the answer document's bytes when Code is 0
    QString ErrorText;    // a sentence for the user when Code is not 0
};

class TWebServiceTransport {
public:
    virtual ~TWebServiceTransport() = default;
    // Posts the request document (UTF-8 XML) and returns when the answer has come, the time-out of
    // the endpoint has passed or the progress stopped it (kTransportCancelled).
    virtual TWebTransportResult Post(const TWebServiceEndpoint& endpoint, const QByteArray& request,
                                     const TTransferProgress& progress) = 0;
};

}  // namespace orvane
