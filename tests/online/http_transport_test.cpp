// The HTTPS transport against servers on 127.0.0.1: a whole exchange, HTTP errors, a time-out, an
// unreachable service, refused certificates, the proxy and progress.
#include "online/net/http_transport.h"

#include "local_server.h"
#include "online/xbk_sync.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace orvane;

namespace {

// Sends requests through the curl transport to small servers started by the test itself and checks
// the code and the message that come back. Exchange gives the request its endpoint and one data
// item, and Synchronize then posts the document and turns the answer or the failure into a result,
// with 0 for success. A server has to exist before its Port can go into an address. This document
// is the readable answer for tests that are about the transport and not the content.
const std::string kReplies =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZARADADOD><GROUP ID=\"Replies\"><GROUP ID=\"R\">"
    "<ITEM ID=\"ID\" TYPE=\"String\">{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}</ITEM></GROUP></GROUP></ZARADADOD>";

TWebServiceEndpoint At(const char* scheme, int port) {
    TWebServiceEndpoint e;
    e.BaseAddress = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port);
    // In milliseconds. 20 seconds is far above the delays used here, so only the case that lowers
    // it runs into the time-out.
    e.Timeout = 20000;
    return e;
}

// Sends one GETMESSAGEREPLIES request; the result of Synchronize.
int Exchange(TWebServiceTransport& transport, const TWebServiceEndpoint& endpoint, TXBKSync& r,
             const TTransferProgress& progress = {}) {
    r.SetEndpoint(endpoint);
    // The literal is split before B because a hex escape takes in all hex digits that follow, and
    // B is one. The character outside ASCII shows whether the text survives as UTF-8.
    r.AddActionData("Code", QString::fromUtf8("W\xC3\x89" "B"));
    return r.Synchronize(transport, progress);
}

class Certificates : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share these files and must not change them.
    static void SetUpTestSuite() {
        Dir = new QTemporaryDir;
        MakeSelfSignedCertificate(Dir->filePath("local.pem"), Dir->filePath("local.key"), "localhost",
                                  "IP:127.0.0.1,DNS:localhost");
        MakeSelfSignedCertificate(Dir->filePath("other.pem"), Dir->filePath("other.key"), "other.example",
                                  "DNS:other.example");
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the directory with the certificates and keys.
        delete Dir;
        Dir = nullptr;
    }
    static QString File(const char* name) { return Dir->filePath(name); }
    static QTemporaryDir* Dir;
};
QTemporaryDir* Certificates::Dir = nullptr;

}  // namespace

TEST(HttpTransport, WholeExchangeWithTheService) {
    TLocalServer server;
    server.ReplyWith([](const std::string& request) {
        // The service reads the request document and answers for the action it names.
        TZaradaDod doc;
        doc.LoadFromString(QString::fromStdString(request));
        const TXMLNode* action = doc.XmlDoc().SelectSingleNode("ZARADADOD/GROUP[@ID=\"Action\"]");
        // A wrong request gets an error document instead of a failure inside the server's handler,
        // so it shows up in the checks after the exchange.
        if (TZaradaDod::GetItemAsString(action, "ID") != "GETMESSAGEREPLIES" ||
            TZaradaDod::GetItemAsString(action, "Code") != QString::fromUtf8("W\xC3\x89" "B"))
            return std::string("<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\">1</ITEM></GROUP></ZARADADOD>");
        // The return type of the lambda is deduced, so both returns must be std::string; that is
        // why the literal above is wrapped.
        return kReplies;
    });
    TCurlWebServiceTransport transport;
    TXBKSync r("GETMESSAGEREPLIES");
    // ASSERT, because the next line uses ResultNode, which is null after a failed exchange.
    ASSERT_EQ(Exchange(transport, At("http", server.Port()), r), 0) << r.ErrorText().toStdString();
    EXPECT_EQ(TZaradaDod::GetItemAsString(r.ResultNode()->Nodes().Items(0), "ID"), "{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}");
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Path, "/synchronize.aspx");
    EXPECT_EQ(seen[0].ContentType, "text/xml; charset=utf-8");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(seen[0].Body.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ZARADADOD VERSION=\"1.0\">", 0), 0u);
    // The body must not carry the zero byte that ends a C string.
    EXPECT_EQ(seen[0].Body.find('\0'), std::string::npos);
}

TEST(HttpTransport, FailuresGiveClearMessages) {
    TLocalServer server;
    TCurlWebServiceTransport transport;
    // A redirect is reported as a status and not followed. The HTML page arrives with status 200,
    // so the transport is content and the failure comes from reading the document: 100 instead of
    // a transport code. In the time-out row the server waits 5000 ms and the client 300.
    const struct {
        const char* Case;
        int Status;
        std::string Body;
        int Delay, Timeout;
        int Result;
        QString Message;
    } cases[] = {
        {"HTTP error", 500, "oops", 0, 20000, kTransportHttpStatus, "The web service answered with HTTP status 500."},
        {"not found", 404, "", 0, 20000, kTransportHttpStatus, "The web service answered with HTTP status 404."},
        {"redirect", 302, "", 0, 20000, kTransportHttpStatus, "The web service answered with HTTP status 302."},
        {"malformed", 200, "<html>Service Unavailable</html>", 0, 20000, 100, "The answer of the web service could not be read."},
        {"time-out", 200, kReplies, 5000, 300, kTransportTimeout, "The web service did not answer within 0.3 seconds."},
    };
    for (const auto& c : cases) {
        server.Reply(c.Status, c.Body, c.Delay);
        TWebServiceEndpoint e = At("http", server.Port());
        e.Timeout = c.Timeout;
        TXBKSync r("GETMESSAGEREPLIES");
        EXPECT_EQ(Exchange(transport, e, r), c.Result) << c.Case;
        EXPECT_EQ(r.ResultMessage(), c.Message) << c.Case;
    }
}

TEST(HttpTransport, UnreachableServiceAndRefusedAddresses) {
    int port;
    {
        // The server ends with this block. Its port was valid a moment ago and now has no
        // listener, so connecting to it fails.
        TLocalServer gone;
        port = gone.Port();
    }
    TCurlWebServiceTransport transport;
    TXBKSync r("GETMESSAGEREPLIES");
    EXPECT_EQ(Exchange(transport, At("http", port), r), kTransportUnreachable);
    EXPECT_TRUE(r.ResultMessage().startsWith("The web service could not be reached")) << r.ResultMessage().toStdString();

    // Plain HTTP leaves this computer for no one; other schemes are refused before connecting.
    for (const char* address : {"http://service.example", "ftp://127.0.0.1", "file:///etc/passwd", "https://"}) {
        TWebServiceEndpoint e;
        e.BaseAddress = address;
        // Calls Post directly, so the text checked is the transport's own, before a request object
        // has handled it.
        const TWebTransportResult result = transport.Post(e, "x", {});
        EXPECT_EQ(result.Code, kTransportFailed) << address;
        EXPECT_TRUE(result.ErrorText.startsWith("The address of the web service must be an https:// address")) << address;
    }
}

TEST_F(Certificates, VerifiedTlsExchange) {
    TLocalServer server(File("local.pem"), File("local.key"));
    server.Reply(200, kReplies);
    TCurlWebServiceTransport transport;
    // A self-signed certificate is its own issuer, so the file itself serves as the authority to
    // trust.
    transport.CaFile = File("local.pem");
    TXBKSync r("GETMESSAGEREPLIES");
    EXPECT_EQ(Exchange(transport, At("https", server.Port()), r), 0) << r.ErrorText().toStdString();
    EXPECT_EQ(server.Seen().size(), 1u);
}

TEST_F(Certificates, UnknownAuthorityAndWrongHostAreRefused) {
    TCurlWebServiceTransport trustsSystem;
    TCurlWebServiceTransport trustsOther;
    trustsOther.CaFile = File("other.pem");
    // The two rows keep the two checks apart. The first certificate names the right host but has
    // no trusted issuer; the second is trusted through CaFile but names another host.
    const struct {
        const char* Case;
        const char *Cert, *Key;
        TCurlWebServiceTransport* Transport;
    } cases[] = {
        {"self-signed, not trusted", "local.pem", "local.key", &trustsSystem},
        {"trusted, but for another host", "other.pem", "other.key", &trustsOther},
    };
    for (const auto& c : cases) {
        // The certificate is given when the server is built, so each row needs its own server.
        TLocalServer server(File(c.Cert), File(c.Key));
        server.Reply(200, kReplies);
        TXBKSync r("GETMESSAGEREPLIES");
        EXPECT_EQ(Exchange(*c.Transport, At("https", server.Port()), r), kTransportCertificate) << c.Case;
        EXPECT_TRUE(r.ResultMessage().startsWith("The certificate of the web service could not be verified"))
            << r.ResultMessage().toStdString();
        EXPECT_TRUE(server.Seen().empty()) << c.Case;  // the request never reached the server
    }
}

TEST(HttpTransport, ConfiguredProxyCarriesTheRequest) {
    TLocalServer proxy;
    proxy.Reply(200, kReplies);
    TCurlWebServiceTransport transport;
    TWebServiceEndpoint e = At("http", 9);  // nothing listens there: only the proxy can answer
    ApplyProxySettings(e, true, "127.0.0.1", QString::number(proxy.Port()));
    TXBKSync r("GETMESSAGEREPLIES");
    EXPECT_EQ(Exchange(transport, e, r), 0) << r.ErrorText().toStdString();
    const auto seen = proxy.Seen();
    ASSERT_EQ(seen.size(), 1u);
    // A proxy is sent the full address in the request line, while a direct request has just the
    // path, as in the first test.
    EXPECT_EQ(seen[0].Path, "http://127.0.0.1:9/synchronize.aspx");
}

TEST(HttpTransport, ProgressIsReportedAndCanStopTheTransfer) {
    TLocalServer server;
    // The answer waits 200 ms, which leaves time for progress calls before it arrives.
    server.Reply(200, kReplies, 200);
    TCurlWebServiceTransport transport;
    qint64 lastReceived = 0, sendTotal = 0;
    int calls = 0;
    TXBKSync r("GETMESSAGEREPLIES");
    ASSERT_EQ(Exchange(transport, At("http", server.Port()), r,
                       [&](qint64, qint64 total, qint64 received, qint64) {
                           ++calls;
                           // Keeps the largest total, since a single call may come when the size
                           // to send is not given.
                           sendTotal = std::max(sendTotal, total);
                           lastReceived = received;
                           // True lets the transfer go on; the second exchange below returns false
                           // and is cancelled.
                           return true;
                       }),
              0);
    EXPECT_GT(calls, 0);
    EXPECT_GT(sendTotal, 0);
    // The last call has to report the whole body, counted without the headers.
    EXPECT_EQ(lastReceived, qint64(kReplies.size()));

    TXBKSync stopped("GETMESSAGEREPLIES");
    EXPECT_EQ(Exchange(transport, At("http", server.Port()), stopped, [](qint64, qint64, qint64, qint64) { return false; }),
              kTransportCancelled);
    EXPECT_EQ(stopped.ResultMessage(), "The exchange with the web service was cancelled.");
}

// While the service says nothing, the progress is told again and again (a window can answer in
// between), and stopping it ends the exchange at once.
TEST(HttpTransport, ASilentServiceKeepsTellingTheProgressAndCancelEndsAtOnce) {
    TLocalFailingServer silent(TLocalFailingServer::TMode::Silent);
    TCurlWebServiceTransport transport;
    // The stop comes after 800 ms, long before the 20 second time-out, so the exchange can only
    // end this soon by being cancelled.
    TStopAfter stop(std::chrono::milliseconds(800));
    TXBKSync r("GETMESSAGEREPLIES");
    const int result = Exchange(transport, At("http", silent.Port()), r, stop.Progress());
    // Read before the checks, so that their own time is not counted.
    const auto afterStop = stop.SinceStop();
    EXPECT_EQ(result, kTransportCancelled);
    EXPECT_EQ(r.ResultMessage(), "The exchange with the web service was cancelled.");
    EXPECT_TRUE(r.Cancelled());
    // One connection: the service was reached, and the request was not tried again.
    EXPECT_EQ(silent.Accepted(), 1);
    EXPECT_LT(stop.Longest, std::chrono::milliseconds(150));
    EXPECT_LT(afterStop, std::chrono::milliseconds(150));
}

TEST(HttpTransport, AServiceThatBreaksOffIsToldAsSuchWithTheServer) {
    // The last two rows send the same 60 bytes. With a Content-Length of 5000 the transport sees
    // that the answer is short; with 60 the HTTP answer is complete, and only reading the document
    // shows that it breaks off, which gives 100.
    const struct {
        const char* Case;
        TLocalFailingServer::TMode Mode;
        std::string Bytes;
        int Result;
        QString Message;
    } cases[] = {
        {"closes without answering", TLocalFailingServer::TMode::CloseAfterRequest, "", kTransportFailed,
         "The web service closed the connection without answering."},
        {"answer cut short", TLocalFailingServer::TMode::WriteAndClose,
         "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 5000\r\n\r\n" + kReplies.substr(0, 60),
         kTransportFailed, "The answer of the web service was cut short"},
        {"document cut short", TLocalFailingServer::TMode::WriteAndClose,
         "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 60\r\nConnection: close\r\n\r\n" +
             kReplies.substr(0, 60),
         100, "The answer of the web service could not be read."},
    };
    for (const auto& c : cases) {
        TLocalFailingServer server(c.Mode, c.Bytes);
        TCurlWebServiceTransport transport;
        TXBKSync r("GETMESSAGEREPLIES");
        EXPECT_EQ(Exchange(transport, At("http", server.Port()), r), c.Result) << c.Case;
        // Only the start is compared, because the message for the answer cut short may go on with
        // details.
        EXPECT_TRUE(r.ResultMessage().startsWith(c.Message)) << c.Case << ": " << r.ResultMessage().toStdString();
        // ErrorText closes with the address of the service, port included, so a report shows which
        // server failed.
        EXPECT_TRUE(r.ErrorText().endsWith(QStringLiteral("Web service: http://127.0.0.1:%1").arg(server.Port())))
            << c.Case;
        // A failed exchange leaves no result node, so callers have to look at the code before they
        // use it.
        EXPECT_EQ(r.ResultNode(), nullptr) << c.Case;
    }
}
