// A transport that keeps each request and gives a prepared answer, for the engine's tests.
#pragma once

#include "online/web_service_transport.h"

#include <QStringList>

namespace orvane {

class TFakeTransport : public TWebServiceTransport {
public:
    TWebTransportResult Post(const TWebServiceEndpoint& endpoint, const QByteArray& request,
                             const TTransferProgress&) override {
        Endpoints.push_back(endpoint);
        Requests << QString::fromUtf8(request);
        return Result;
    }
    void Answer(const QString& document) {
        Result = {};
        Result.Answer = document.toUtf8();
    }
    void Fail(int code, const QString& text) {
        Result = {};
        Result.Code = code;
        Result.ErrorText = text;
    }
    // The request without its prolog line.
    QString LastBody() const { return Requests.isEmpty() ? QString() : Requests.back().section("\r\n", 1); }

    TWebTransportResult Result;
    QStringList Requests;
    std::vector<TWebServiceEndpoint> Endpoints;
};

// An endpoint that the fake accepts (any non-empty address).
inline TWebServiceEndpoint FakeEndpoint() {
    TWebServiceEndpoint e;
    e.BaseAddress = QStringLiteral("https://service.invalid");
    return e;
}

}  // namespace orvane
