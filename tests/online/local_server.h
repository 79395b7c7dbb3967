// An HTTP or HTTPS server on 127.0.0.1 for the transport's tests, started and stopped by the test,
// and a self-signed certificate made for it on the spot.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orvane {

// Writes a certificate valid from yesterday for a year, for the given subject alternative names
// (such as "IP:127.0.0.1,DNS:localhost"), and its key, as PEM files.
inline void MakeSelfSignedCertificate(const QString& certFile, const QString& keyFile, const char* commonName,
                                      const char* altNames) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("cannot make a key");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -86400);
    X509_gmtime_adj(X509_getm_notAfter(cert), 365L * 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altNames}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certFile.toLocal8Bit().constData(), "wb");
    FILE* k = std::fopen(keyFile.toLocal8Bit().constData(), "wb");
    if (!c || !k) throw std::runtime_error("cannot write the certificate");
    PEM_write_X509(c, cert);
    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(c);
    std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
}

class TLocalServer {
public:
    // A plain server, or a TLS one with the given certificate and key files.
    explicit TLocalServer(const QString& certFile = {}, const QString& keyFile = {}) {
        if (certFile.isEmpty()) FServer = std::make_unique<httplib::Server>();
        else
            FServer = std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(), keyFile.toLocal8Bit().constData());
        if (!FServer->is_valid()) throw std::runtime_error("the local server cannot be set up");
        // Every path, also the absolute form a proxy is asked for.
        FServer->Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        FPort = FServer->bind_to_any_port("127.0.0.1");
        if (FPort <= 0) throw std::runtime_error("the local server cannot bind");
        FThread = std::thread([this] { FServer->listen_after_bind(); });
        for (int i = 0; i < 500 && !FServer->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!FServer->is_running()) throw std::runtime_error("the local server did not start");
    }
    ~TLocalServer() { Stop(); }

    void Stop() {
        FStopping = true;
        if (FThread.joinable()) {
            FServer->stop();
            FThread.join();
        }
    }

    int Port() const { return FPort; }

    // What the server answers, and after how long (cut short when the server stops).
    void Reply(int status, const std::string& body, int delayMs = 0) {
        std::lock_guard<std::mutex> lock(FMutex);
        FStatus = status;
        FBody = body;
        FDelayMs = delayMs;
    }
    // A function that makes the answer from the request's body.
    void ReplyWith(std::function<std::string(const std::string&)> answer) {
        std::lock_guard<std::mutex> lock(FMutex);
        FAnswer = std::move(answer);
    }

    struct TSeen {
        std::string Path, Body, ContentType;
    };
    std::vector<TSeen> Seen() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FSeen;
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        int status, delay;
        std::string body;
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FSeen.push_back({req.path, req.body, req.get_header_value("Content-Type")});
            status = FStatus;
            delay = FDelayMs;
            body = FAnswer ? FAnswer(req.body) : FBody;
        }
        for (int waited = 0; waited < delay && !FStopping; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.status = status;
        res.set_content(body, "text/xml; charset=utf-8");
    }

    std::unique_ptr<httplib::Server> FServer;
    std::thread FThread;
    int FPort = 0;
    std::atomic<bool> FStopping{false};
    std::mutex FMutex;
    int FStatus = 200;
    int FDelayMs = 0;
    std::string FBody;
    std::function<std::string(const std::string&)> FAnswer;
    std::vector<TSeen> FSeen;
};

// A listening socket on 127.0.0.1 at a port the system gives, and that port.
inline int ListenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0)
        throw std::runtime_error("the local server cannot bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// A transfer's progress that lets it go on for a while and then stops it, keeping the longest gap
// between two of its calls and when it stopped.
struct TStopAfter {
    using TClock = std::chrono::steady_clock;
    explicit TStopAfter(std::chrono::milliseconds after) : After(after) {}
    std::function<bool(qint64, qint64, qint64, qint64)> Progress() {
        Start = Last = TClock::now();
        return [this](qint64, qint64, qint64, qint64) {
            const TClock::time_point now = TClock::now();
            Longest = std::max(Longest, now - Last);
            Last = now;
            if (now - Start < After) return true;
            StoppedAt = now;
            return false;
        };
    }
    // How long the transfer went on after it was stopped.
    TClock::duration SinceStop() const { return TClock::now() - StoppedAt; }

    std::chrono::milliseconds After;
    TClock::time_point Start, Last, StoppedAt;
    TClock::duration Longest{};
};

// A server on 127.0.0.1 that fails as real ones do, for the web service and the mail server alike:
// it accepts every connection and then says nothing (until it stops), closes the connection as soon
// as the request has come, or writes the given bytes and closes (an answer cut short, a greeting and
// then nothing). Every wait is bounded: at most 60 s in all, whatever the test does.
class TLocalFailingServer {
public:
    enum class TMode { Silent, CloseAfterRequest, WriteAndClose };

    explicit TLocalFailingServer(TMode mode, std::string bytes = {}) : FMode(mode), FBytes(std::move(bytes)) {
        FListen = ListenOnLoopback(FPort);
        FThread = std::thread([this] { Run(); });
    }
    ~TLocalFailingServer() {
        FStopping = true;
        if (FThread.joinable()) FThread.join();
        ::close(FListen);
    }
    int Port() const { return FPort; }
    int Accepted() const { return FAccepted; }

private:
    void Run() {
        std::vector<int> open;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!FStopping && std::chrono::steady_clock::now() < end) {
            std::vector<pollfd> fds{{FListen, POLLIN, 0}};
            for (int fd : open) fds.push_back({fd, POLLIN, 0});
            if (::poll(fds.data(), nfds_t(fds.size()), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int fd = ::accept(FListen, nullptr, nullptr);
                if (fd >= 0) {
                    ++FAccepted;
                    if (FMode == TMode::WriteAndClose) {
                        // What is written first, before the peer says anything (an answer cut short
                        // after the request, or a mail server's greeting).
                        if (FBytes.rfind("220", 0) != 0) WaitForRequest(fd);
                        ::send(fd, FBytes.data(), FBytes.size(), MSG_NOSIGNAL);
                        ::close(fd);
                    } else if (FMode == TMode::CloseAfterRequest) {
                        WaitForRequest(fd);
                        ::close(fd);
                    } else {
                        open.push_back(fd);
                    }
                }
            }
            // A silent server reads what comes and answers nothing; a peer that leaves is let go.
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
                char buffer[4096];
                if (::recv(fds[i].fd, buffer, sizeof buffer, 0) <= 0) {
                    ::close(fds[i].fd);
                    open.erase(std::find(open.begin(), open.end(), fds[i].fd));
                }
            }
        }
        for (int fd : open) ::close(fd);
    }

    // Reads until the end of the request's headers and body have had a moment to come (at most 2 s).
    static void WaitForRequest(int fd) {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                if (got.find("\r\n\r\n") != std::string::npos) return;
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            got.append(buffer, size_t(n));
        }
    }

    TMode FMode;
    std::string FBytes;
    int FListen = -1;
    int FPort = 0;
    std::atomic<int> FAccepted{0};
    std::thread FThread;
    std::atomic<bool> FStopping{false};
};

}  // namespace orvane
