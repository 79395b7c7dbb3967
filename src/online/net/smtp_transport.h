// The mail transport over SMTP with libcurl: STARTTLS or implicit TLS as the server settings say,
// the server's certificate and host name always verified, the log-in only over TLS, and the
// server's reply kept for the user when it refuses.
#pragma once

#include "online/mail_transport.h"

namespace orvane {

class TCurlMailTransport : public TMailTransport {
public:
    TMailSendResult Send(const TMailServer& server, const TMailDelivery& delivery,
                         const TTransferProgress& progress) override;
};

}  // namespace orvane
