#include "base/service_address.h"

namespace orvane {

bool IsOwnComputerAddress(const QUrl& Url) {
    const QString host = Url.host().toLower();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost");
}

bool IsAllowedServiceAddress(const QUrl& Url) {
    if (!Url.isValid() || Url.host().isEmpty())
        return false;
    const QString scheme = Url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && IsOwnComputerAddress(Url));
}

}  // namespace orvane
