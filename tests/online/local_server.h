// An HTTP or HTTPS server on 127.0.0.1 for the transport's tests, started and stopped by the test,
// and a self-signed certificate made for it on the spot.
#pragma once

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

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

}  // namespace orvane
