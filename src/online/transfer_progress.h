// How a transfer to a server tells how far it has got, and how it is stopped: the transports call it
// from the caller's thread while they wait (at least every few hundredths of a second, also while the
// server says nothing), so that a window can keep answering and offer Cancel.
#pragma once

#include <QtGlobal>

#include <functional>

namespace orvane {

// Bytes sent and received so far and their expected totals (0 while unknown). Returning false
// stops the transfer, which then fails as cancelled.
using TTransferProgress = std::function<bool(qint64 sent, qint64 sendTotal, qint64 received, qint64 receiveTotal)>;

}  // namespace orvane
