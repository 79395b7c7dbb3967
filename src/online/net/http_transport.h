// The web-service transport over HTTPS with libcurl: one POST of the request document, the peer's
// certificate and host name always verified, the configured proxy, a time-out and progress.
#pragma once

#include "online/web_service_transport.h"

namespace orvane {

// The libcurl the program runs with: its version and the TLS library it uses (empty without TLS).
struct TCurlLibraryInfo {
    QString Version;
    QString Tls;
};
TCurlLibraryInfo CurlLibraryInfo();

class TCurlWebServiceTransport : public TWebServiceTransport {
public:
    // A file of trusted certificates in place of the system's (for a service with its own
    // authority); empty: the system's store.
    QString CaFile;

    // https:// addresses only; plain http:// is accepted for this computer's own addresses
    // (127.0.0.1, ::1, localhost), where nothing leaves the machine.
    TWebTransportResult Post(const TWebServiceEndpoint& endpoint, const QByteArray& request,
                             const TTransferProgress& progress) override;
};

}  // namespace orvane
