// A small SMTP server on 127.0.0.1 for the mail transport's tests: it speaks EHLO, STARTTLS (or TLS
// from the start), AUTH PLAIN and LOGIN, MAIL, RCPT, DATA and QUIT, refuses the recipients it is
// told to, refuses a message with a line over 998 characters as mail servers do, can refuse the
// data with a reply it is given, can drop the connection at a command, and keeps what it received. Every wait is bounded.
#pragma once

#include "local_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orvane {

// One mail transaction as a client sent it. Session fills it command by command and stores it only
// when the message's data is accepted, so an entry in Received() stands for a mail answered with
// "250 OK queued".
struct TSmtpReceived {
    QString From;
    // Accepted recipients in the order of their RCPT commands; a refused one is not listed.
    QStringList Recipients;
    QByteArray Data;  // the message as received, dot-stuffing undone
    // Taken at MAIL, so it tells whether TLS was already up when the transaction began.
    bool Encrypted = false;
    QString AuthUser, AuthPassword;
};

// Runs the server on its own thread, one connection at a time: Run accepts, Session holds the
// dialogue through ReadLine and Write, and Run then closes the socket. The test's thread shares
// only FStopping and, under FMutex, FReceived with it; the options and the context stay unchanged
// once the thread runs.
class TLocalSmtpServer {
public:
    struct TOptions {
        QString CertFile, KeyFile;  // no certificate: no TLS offered
        // Needs CertFile as well, since StartTls makes its connection from FContext, which is set
        // up only with a certificate.
        bool ImplicitTLS = false;
        // Compared whole and case-sensitively with the text between the angle brackets of RCPT.
        QStringList RefusedRecipients;
        // Must be in upper case, because it is compared with the upper-cased command word.
        QString DropAt;  // a command ("MAIL", "DATA") at which the server closes the connection
        // Given without its CR LF, which Session adds.
        std::string DataReply;  // the reply to the message's data instead of taking it ("451 ...")
    };

    explicit TLocalSmtpServer(TOptions options) : FOptions(std::move(options)) {
        if (!FOptions.CertFile.isEmpty()) {
            FContext = SSL_CTX_new(TLS_server_method());
            if (!FContext || SSL_CTX_use_certificate_file(FContext, FOptions.CertFile.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1 ||
                SSL_CTX_use_PrivateKey_file(FContext, FOptions.KeyFile.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
                throw std::runtime_error("the SMTP server's certificate cannot be loaded");
        }
        // The socket listens before the constructor returns, so Port() is valid and a client may
        // connect at once, even if the thread has not reached its first poll.
        FListen = ListenOnLoopback(FPort);
        // Started in the constructor's body, when the members declared after FThread, such as
        // FStopping and FMutex, are already initialized.
        FThread = std::thread([this] { Run(); });
    }
    // The thread uses both the socket and the context, so it is told to stop and joined before
    // either is released.
    ~TLocalSmtpServer() {
        FStopping = true;
        if (FThread.joinable()) FThread.join();
        ::close(FListen);
        if (FContext) SSL_CTX_free(FContext);
    }

    int Port() const { return FPort; }
    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // receiving.
    std::vector<TSmtpReceived> Received() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FReceived;
    }

private:
    struct TConnection {
        int Fd = -1;
        // Null means plain text; Write and ReadLine choose their channel by it. Run frees it after
        // the session.
        SSL* Ssl = nullptr;
        std::string Buffer;
    };

    void Run() {
        // At most 30 s in all, whatever the test does.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!FStopping && std::chrono::steady_clock::now() < end) {
            pollfd p{FListen, POLLIN, 0};
            // The short wait lets the loop see FStopping within about 50 ms when no client comes.
            if (::poll(&p, 1, 50) <= 0) continue;
            TConnection c;
            c.Fd = ::accept(FListen, nullptr, nullptr);
            if (c.Fd < 0) continue;
            // Further clients wait in the listen queue until this session ends.
            Session(c);
            if (c.Ssl) {
                SSL_shutdown(c.Ssl);
                SSL_free(c.Ssl);
            }
            ::close(c.Fd);
        }
    }

    // Does the server's side of the handshake on the connected socket. After a failure Ssl is null
    // again, so Run does not shut down or free it a second time.
    bool StartTls(TConnection& c) {
        c.Ssl = SSL_new(FContext);
        SSL_set_fd(c.Ssl, c.Fd);
        if (SSL_accept(c.Ssl) != 1) {
            SSL_free(c.Ssl);
            c.Ssl = nullptr;
            return false;
        }
        return true;
    }

    bool Write(TConnection& c, const std::string& text) {
        if (c.Ssl) return SSL_write(c.Ssl, text.data(), int(text.size())) == int(text.size());
        // MSG_NOSIGNAL turns a write to a peer that has gone into a failed send instead of a
        // SIGPIPE that would end the test program.
        return ::send(c.Fd, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    }

    // One line without its CR LF; false when the peer went away or 5 s passed.
    bool ReadLine(TConnection& c, std::string& line) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            // The buffer is searched before the stop flag and the time limit, so a line that has
            // already come is still delivered. Bytes after its CR LF stay for the next call, as
            // when a client sends several commands at once.
            const auto at = c.Buffer.find("\r\n");
            if (at != std::string::npos) {
                line = c.Buffer.substr(0, at);
                c.Buffer.erase(0, at + 2);
                return true;
            }
            if (FStopping || std::chrono::steady_clock::now() > end) return false;
            // Bytes that TLS has already decrypted no longer show on the socket, so poll could
            // wait for data that is in hand; they are read straight away.
            if (!(c.Ssl && SSL_pending(c.Ssl) > 0)) {
                pollfd p{c.Fd, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0) continue;
            }
            char buf[4096];
            const int n = c.Ssl ? SSL_read(c.Ssl, buf, sizeof buf) : int(::recv(c.Fd, buf, sizeof buf, 0));
            if (n <= 0) return false;
            c.Buffer.append(buf, size_t(n));
        }
    }

    static std::string Upper(std::string s) {
        // The cast keeps bytes above 127 from reaching toupper as negative values, for which it is
        // undefined.
        for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    }
    // Takes the address from MAIL or RCPT: in "MAIL FROM:<ann> SIZE=9" the brackets stand at 10
    // and 14, so 3 characters from 11 give "ann". An empty "<>" and a line without brackets both
    // give an empty string.
    static QString Between(const std::string& line) {
        const auto a = line.find('<'), b = line.rfind('>');
        if (a == std::string::npos || b == std::string::npos || b < a) return {};
        return QString::fromStdString(line.substr(a + 1, b - a - 1));
    }

    void Session(TConnection& c) {
        if (FOptions.ImplicitTLS && !StartTls(c)) return;
        if (!Write(c, "220 localhost ESMTP ready\r\n")) return;
        TSmtpReceived mail;
        std::string line;
        while (ReadLine(c, line)) {
            // Without a space find gives npos and the whole line is the command, as with "DATA".
            const std::string cmd = Upper(line.substr(0, line.find(' ')));
            // Leaves without a reply; Run then closes the connection, which the client sees as a
            // drop in the middle of the dialogue.
            if (!FOptions.DropAt.isEmpty() && cmd == FOptions.DropAt.toStdString()) return;
            if (cmd == "EHLO") {
                std::string reply = "250-localhost\r\n";
                // STARTTLS is offered only while the connection is plain, and AUTH only once it is
                // encrypted, so a client has to send EHLO again after STARTTLS to see AUTH. The
                // last line has a space after 250, which ends a reply of several lines.
                if (FContext && !c.Ssl) reply += "250-STARTTLS\r\n";
                if (c.Ssl) reply += "250-AUTH PLAIN LOGIN\r\n";
                Write(c, reply + "250 8BITMIME\r\n");
            } else if (cmd == "HELO" || cmd == "RSET" || cmd == "NOOP") {
                Write(c, "250 OK\r\n");
            } else if (cmd == "STARTTLS" && FContext && !c.Ssl) {
                // The go-ahead must leave in plain text before the handshake; from StartTls on
                // everything passes through TLS.
                Write(c, "220 Go ahead\r\n");
                if (!StartTls(c)) return;
            } else if (cmd == "AUTH") {
                // Skips "AUTH " (5 characters), leaving the mechanism and perhaps a first
                // response.
                const std::string rest = line.size() > 5 ? line.substr(5) : std::string();
                const std::string mech = Upper(rest.substr(0, rest.find(' ')));
                if (mech == "PLAIN") {
                    std::string response = rest.find(' ') != std::string::npos ? rest.substr(rest.find(' ') + 1) : std::string();
                    // A client may send its response with the command or wait for this empty
                    // challenge.
                    if (response.empty()) {
                        Write(c, "334 \r\n");
                        if (!ReadLine(c, response)) return;
                    }
                    // The decoded response is identity, user and password separated by NUL bytes:
                    // "\0ann\0pw" splits into "", "ann" and "pw". With another number of parts the
                    // fields stay as they were.
                    const QList<QByteArray> parts = QByteArray::fromBase64(QByteArray::fromStdString(response)).split('\0');
                    if (parts.size() == 3) {
                        mail.AuthUser = QString::fromUtf8(parts[1]);
                        mail.AuthPassword = QString::fromUtf8(parts[2]);
                    }
                } else if (mech == "LOGIN") {
                    std::string user, password;
                    Write(c, "334 VXNlcm5hbWU6\r\n");
                    if (!ReadLine(c, user)) return;
                    Write(c, "334 UGFzc3dvcmQ6\r\n");
                    if (!ReadLine(c, password)) return;
                    mail.AuthUser = QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(user)));
                    mail.AuthPassword = QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(password)));
                }
                // The credentials are recorded and not checked; a test compares them through
                // Received().
                Write(c, "235 Authenticated\r\n");
            } else if (cmd == "MAIL") {
                mail.From = Between(line);
                mail.Encrypted = c.Ssl != nullptr;
                Write(c, "250 OK\r\n");
            } else if (cmd == "RCPT") {
                const QString to = Between(line);
                // A refusal concerns this recipient alone; the transaction goes on with the
                // others.
                if (FOptions.RefusedRecipients.contains(to)) {
                    Write(c, "550 5.1.1 <" + to.toStdString() + ">: Recipient address rejected\r\n");
                } else {
                    mail.Recipients << to;
                    Write(c, "250 OK\r\n");
                }
            } else if (cmd == "DATA") {
                Write(c, "354 End data with <CR><LF>.<CR><LF>\r\n");
                std::string data;
                // Only noted while reading: the text is taken up to its final dot before the
                // refusal, or the rest of the message would be read as commands. ReadLine has
                // removed the CR LF, so 998 characters pass and 999 do not.
                bool tooLong = false;
                for (;;) {
                    if (!ReadLine(c, line)) return;
                    if (line == ".") break;
                    // RFC 5321: a line of text is at most 1000 characters with its CR LF.
                    tooLong = tooLong || line.size() > 998;
                    // Undoes dot-stuffing: "..x" becomes ".x". It comes after the test for the
                    // lone dot, which ends the message.
                    if (!line.empty() && line[0] == '.') line.erase(0, 1);
                    data += line + "\r\n";
                }
                if (tooLong) {
                    mail = {};
                    Write(c, "500 Line too long\r\n");
                    continue;
                }
                if (!FOptions.DataReply.empty()) {
                    // The refused mail is dropped, so it never reaches Received(), and the session
                    // stays open for another try.
                    mail = {};
                    Write(c, FOptions.DataReply + "\r\n");
                    continue;
                }
                mail.Data = QByteArray::fromStdString(data);
                {
                    // Stored before the reply is written, so a client that has seen "250 OK
                    // queued" finds the mail in Received().
                    std::lock_guard<std::mutex> lock(FMutex);
                    FReceived.push_back(mail);
                }
                // Clears the credentials too; a second mail in the same session has them only
                // after another AUTH.
                mail = {};
                Write(c, "250 OK queued\r\n");
            } else if (cmd == "QUIT") {
                Write(c, "221 Bye\r\n");
                return;
            } else {
                Write(c, "502 Command not implemented\r\n");
            }
        }
    }

    TOptions FOptions;
    SSL_CTX* FContext = nullptr;
    int FListen = -1;
    int FPort = 0;
    std::thread FThread;
    // Set by the destructor's thread and read by the server's in Run and ReadLine.
    std::atomic<bool> FStopping{false};
    std::mutex FMutex;
    std::vector<TSmtpReceived> FReceived;
};

}  // namespace orvane
