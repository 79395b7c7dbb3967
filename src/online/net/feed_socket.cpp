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
    // Declared before the socket, which may still tell an error while it is destroyed.
    bool failed = false;
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    if (!socket.waitForConnected(connectTimeout)) {
        error = socket.errorString();
        socket.abort();
        return false;
    }
    // A receiver that closes or resets the connection while part of the frame is still to be written
    // ends the socket, which then drops what it had not sent: nothing is left to write, yet the
    // delivery failed. The socket tells the error while it still holds those bytes. A close once
    // everything has been written is the receiver's normal end.
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, [&socket, &failed](QAbstractSocket::SocketError e) {
        if (socket.bytesToWrite() > 0 || e != QAbstractSocket::RemoteHostClosedError)
            failed = true;
    });
    qint64 written = 0;
    while (written < frame.size() && !failed) {
        const qint64 n = socket.write(frame.constData() + written, frame.size() - written);
        if (n < 0) break;
        written += n;
    }
    const QDeadlineTimer deadline(writeTimeout);
    while (!failed && socket.bytesToWrite() > 0 && socket.state() == QAbstractSocket::ConnectedState &&
           !deadline.hasExpired()) {
        if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))) break;
    }
    if (failed || written < frame.size() || socket.bytesToWrite() > 0) {
        error = socket.error() != QAbstractSocket::UnknownSocketError
                    ? socket.errorString()
                    : QStringLiteral("The data could not be written.");
        socket.abort();
        return false;
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState) socket.waitForDisconnected(writeTimeout);
    return true;
}

}  // namespace orvane
