// Which web service addresses the program sends its requests to: the requests carry the club's
// data, so they go encrypted, except to this computer's own addresses, where nothing leaves the
// machine (a local service for testing or a club's own server on the same computer).
#pragma once

#include <QUrl>

namespace orvane {

// 127.0.0.1, ::1 or localhost.
bool IsOwnComputerAddress(const QUrl& url);
// An https:// address with a host, or an http:// address of this computer's own.
bool IsAllowedServiceAddress(const QUrl& url);

}  // namespace orvane
