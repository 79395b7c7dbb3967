// The tournament TV feed's connection: one TCP connection per delivery with QTcpSocket, waiting at
// most the given times, so that a display that is down never holds the program longer.
#pragma once

#include "online/tv_feed.h"

namespace orvane {

class TSocketFeedConnection : public TFeedConnection {
public:
    bool Deliver(const QString& address, int port, const QByteArray& frame, int connectTimeout, int writeTimeout,
                 QString& error) override;
};

}  // namespace orvane
