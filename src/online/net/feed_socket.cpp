#include "online/net/feed_socket.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace orvane {

bool TSocketFeedConnection::Deliver(const QString& address, int port, const QByteArray& frame, int connectTimeout,
                                    int writeTimeout, QString& error) {
    error.clear();
    const QString host = address.trimmed();
    if (host.isEmpty() || port <= 0 || port > 65535) {
        error = QStringLiteral("no address");
        return false;
    }
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    if (!socket.waitForConnected(connectTimeout)) {
        error = socket.errorString();
        socket.abort();
        return false;
    }
    qint64 written = 0;
    while (written < frame.size()) {
        const qint64 n = socket.write(frame.constData() + written, frame.size() - written);
        if (n < 0) break;
        written += n;
    }
    const QDeadlineTimer deadline(writeTimeout);
    while (socket.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))) break;
    }
    if (written < frame.size() || socket.bytesToWrite() > 0) {
        error = socket.errorString();
        socket.abort();
        return false;
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState) socket.waitForDisconnected(writeTimeout);
    return true;
}

}  // namespace orvane
