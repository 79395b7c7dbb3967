#include "online/net/curl_transfer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane {

namespace {

// The longest the loop waits for the sockets before it tells the progress again.
constexpr int kStepMs = 40;

struct TCounts {
    curl_off_t Sent = 0, SendTotal = 0, Received = 0, ReceiveTotal = 0;
};

// libcurl's own report only records the bytes: the progress is told from the loop, outside libcurl's
// callbacks.
int RecordCounts(void* user, curl_off_t receiveTotal, curl_off_t received, curl_off_t sendTotal, curl_off_t sent) {
    auto* c = static_cast<TCounts*>(user);
    c->Sent = sent;
    c->SendTotal = sendTotal;
    c->Received = received;
    c->ReceiveTotal = receiveTotal;
    return 0;
}

bool Tell(const TTransferProgress& progress, const TCounts& c) {
    return !progress || progress(qint64(c.Sent), qint64(c.SendTotal), qint64(c.Received), qint64(c.ReceiveTotal));
}

// The sockets the transfer has open. They are shut down once the transfer has ended or was stopped,
// before libcurl lets the connection go: a protocol that says goodbye (SMTP's QUIT) would otherwise
// wait, without the loop, for a server that may say nothing. The work is done by then.
struct TSockets {
    std::vector<curl_socket_t> Open;
};

int RecordSocket(void* user, curl_socket_t fd, curlsocktype) {
    static_cast<TSockets*>(user)->Open.push_back(fd);
    return CURL_SOCKOPT_OK;
}

int CloseSocket(void* user, curl_socket_t fd) {
    auto& open = static_cast<TSockets*>(user)->Open;
    open.erase(std::remove(open.begin(), open.end(), fd), open.end());
    return ::close(fd);
}

struct TMultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

}  // namespace

CURLcode PerformTransfer(CURL* easy, const TTransferProgress& progress) {
    TCounts counts;
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, RecordCounts);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &counts);
    // The connections belong to the multi handle and are closed with it, before the list goes.
    TSockets sockets;
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, RecordSocket);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, &sockets);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, &sockets);

    std::unique_ptr<CURLM, TMultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    bool done = false;
    while (!done) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                done = true;
            }
        }
        if (done || running == 0) break;
        if (!Tell(progress, counts)) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, kStepMs, nullptr);
    }
    for (curl_socket_t fd : sockets.Open) ::shutdown(fd, SHUT_RDWR);
    curl_multi_remove_handle(multi.get(), easy);
    multi.reset();
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, nullptr);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, nullptr);
    // The last bytes, once the transfer has ended; what the progress answers changes nothing now.
    if (result != CURLE_ABORTED_BY_CALLBACK) Tell(progress, counts);
    return result;
}

}  // namespace orvane
