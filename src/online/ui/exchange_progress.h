// Every exchange with a server behind the progress window: the transports the program makes are
// wrapped in these, so that each exchange shows which server it waits for, the windows keep
// answering while the server says nothing, and Cancel stops the exchange at once (it then fails as
// cancelled, and nothing it sent counts as taken). The time-outs stay the wrapped transport's.
#pragma once

#include "online/mail_transport.h"
#include "online/web_service_transport.h"

namespace orvane {

class TShownWebServiceTransport : public TWebServiceTransport {
public:
    explicit TShownWebServiceTransport(TWebServiceTransport& inner) : FInner(inner) {}
    TWebTransportResult Post(const TWebServiceEndpoint& endpoint, const QByteArray& request,
                             const TTransferProgress& progress) override;

private:
    TWebServiceTransport& FInner;
};

class TShownMailTransport : public TMailTransport {
public:
    explicit TShownMailTransport(TMailTransport& inner) : FInner(inner) {}
    TMailSendResult Send(const TMailServer& server, const TMailDelivery& delivery,
                         const TTransferProgress& progress) override;

private:
    TMailTransport& FInner;
};

// The texts of the window: which server an exchange waits for.
QString WaitingForWebServiceText(const TWebServiceEndpoint& endpoint);
QString WaitingForMailServerText(const TMailServer& server);

}  // namespace orvane
