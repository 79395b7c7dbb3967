// The update check's answer: the input is the web service's answer document, read as the check
// reads it (through the request frame, then the table of updates) and told as the user is told.
#include "fake_transport.h"
#include "online/update_check.h"

#include <QLocale>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orvane::TFakeTransport transport;
    transport.Result.Answer = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    orvane::TUpdateCheckRequest request;
    request.Endpoint = orvane::FakeEndpoint();
    const orvane::TUpdateCheckResult result = orvane::RequestUpdates(request, transport);
    orvane::UpdateCheckText(result, QLocale::c());
    for (const orvane::TProductUpdate& u : result.Updates)
        orvane::FormatFileSize(u.FFilesize, QLocale::c());
    return 0;
}
