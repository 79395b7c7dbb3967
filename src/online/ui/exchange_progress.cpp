#include "online/ui/exchange_progress.h"

#include "archive/ui/progress_window.h"

namespace orvane {

namespace {

// The caller's progress first (it may stop the transfer too), then the window: the bar follows the
// request while it goes out and the answer while it comes in; between them it only shows that the
// exchange waits.
TTransferProgress Shown(TScopedWaitProgress& window, const TTransferProgress& progress) {
    return [&window, &progress](qint64 sent, qint64 sendTotal, qint64 received, qint64 receiveTotal) {
        if (progress && !progress(sent, sendTotal, received, receiveTotal)) return false;
        if (sendTotal > 0 && sent < sendTotal) return window.Answer(sent, sendTotal);
        if (receiveTotal > 0) return window.Answer(received, receiveTotal);
        return window.Answer(0, 0);
    };
}

}  // namespace

QString WaitingForWebServiceText(const TWebServiceEndpoint& endpoint) {
    return QStringLiteral("Waiting for the web service at %1...").arg(endpoint.ServerText());
}

QString WaitingForMailServerText(const TMailServer& server) {
    return QStringLiteral("Waiting for the mail server %1...").arg(server.ServerText());
}

TWebTransportResult TShownWebServiceTransport::Post(const TWebServiceEndpoint& endpoint, const QByteArray& request,
                                                    const TTransferProgress& progress) {
    TScopedWaitProgress window(QStringLiteral("Web service"), WaitingForWebServiceText(endpoint));
    return FInner.Post(endpoint, request, Shown(window, progress));
}

TMailSendResult TShownMailTransport::Send(const TMailServer& server, const TMailDelivery& delivery,
                                          const TTransferProgress& progress) {
    TScopedWaitProgress window(QStringLiteral("Mail server"), WaitingForMailServerText(server));
    return FInner.Send(server, delivery, Shown(window, progress));
}

}  // namespace orvane
