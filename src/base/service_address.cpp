/*
 * Judges an address by its validity, scheme and host alone; port and path play no part.
 */
#include "base/service_address.h"

namespace orvane {

bool IsOwnComputerAddress(const QUrl& url) {
    const QString host = url.host().toLower();
    // The whole host is compared, so a longer name that merely begins with localhost does not
    // match.
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost");
}

bool IsAllowedServiceAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && IsOwnComputerAddress(url));
}

}  // namespace orvane
