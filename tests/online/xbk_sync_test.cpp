// The request frame, the client identity and the mapping of answers and failures to results.
#include "online/xbk_sync.h"

#include "fake_transport.h"
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The Version group is closed here but Header is left open, because the License group follows
// inside the same header.
const QString kFrameStart =
    "<ZARADADOD VERSION=\"1.0\"><GROUP ID=\"Header\"><GROUP ID=\"Version\"><ITEM ID=\"Hi\" TYPE=\"Integer\">2</ITEM>"
    "<ITEM ID=\"Lo\" TYPE=\"Integer\">1</ITEM></GROUP>";

// The ampersand in the name is there to be escaped in the request. Version, language and the
// official flag are not set, so the expected texts below show their defaults.
TClientIdentity Identity() {
    TClientIdentity c;
    c.ClientID = "WS-1";
    c.Name = "TC Oak & Ash";
    c.OrganizationID = 17;
    c.SportID = 2;
    return c;
}

}  // namespace

// The whole document is compared, so the order of the items and the single line break after the
// XML declaration are part of the contract. The identity goes into the header, while action data
// follows the ID in the Action group.
TEST(RequestFrame, MessageRepliesRequestBytes) {
    TXBKSync r("GETMESSAGEREPLIES");
    r.AddLicenseInfo(Identity());
    r.AddActionData("Code", "AB12");
    EXPECT_EQ(r.AsUnicodeString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + kFrameStart +
                  "<GROUP ID=\"License\"><ITEM ID=\"ID\" TYPE=\"String\">WS-1</ITEM>"
                  "<ITEM ID=\"Name\" TYPE=\"String\">TC Oak &amp; Ash</ITEM>"
                  "<ITEM ID=\"OrganizationID\" TYPE=\"Integer\">17</ITEM><ITEM ID=\"SportID\" TYPE=\"Integer\">2</ITEM>"
                  "<ITEM ID=\"LanguageID\" TYPE=\"Integer\">1</ITEM><ITEM ID=\"VersionHi\" TYPE=\"Integer\">2024</ITEM>"
                  "<ITEM ID=\"VersionLo\" TYPE=\"Integer\">1</ITEM><ITEM ID=\"OfficialTournament\" TYPE=\"Bool\">true</ITEM>"
                  "</GROUP></GROUP><GROUP ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">GETMESSAGEREPLIES</ITEM>"
                  "<ITEM ID=\"Code\" TYPE=\"String\">AB12</ITEM></GROUP></ZARADADOD>");
}

// Empty is not the same as zero: an empty text, a blank name and an unset date leave their items
// out, but the number 0 and the value false are written.
TEST(RequestFrame, EmptyValuesLeaveTheirItemsOut) {
    TClientIdentity c;
    c.Name = "   ";
    c.OfficialTournament = false;
    // With an empty action name the Action group has no ID item and starts directly with Count, as
    // the end of the document shows.
    TXBKSync r("");
    r.AddLicenseInfo(c);
    r.AddActionData("Empty", QString());
    r.AddActionData("Zero", TDateTime());
    r.AddActionData("Count", 0);
    r.AddActionData("Flag", false);
    const QString s = r.AsUnicodeString();
    // OrganizationID comes first in the License group, which proves that neither the unset client
    // ID nor the name of three spaces was written.
    EXPECT_TRUE(s.contains("<GROUP ID=\"License\"><ITEM ID=\"OrganizationID\" TYPE=\"Integer\">0</ITEM>")) << s.toStdString();
    EXPECT_TRUE(s.contains("<ITEM ID=\"OfficialTournament\" TYPE=\"Bool\">false</ITEM>"));
    EXPECT_TRUE(s.endsWith("<GROUP ID=\"Action\"><ITEM ID=\"Count\" TYPE=\"Integer\">0</ITEM>"
                           "<ITEM ID=\"Flag\" TYPE=\"Bool\">false</ITEM></GROUP></ZARADADOD>"))
        << s.toStdString();
}

// The club name is trimmed, and the organization and the sport come from the tournament's
// settings. The client ID is handed in by the caller, and the version is filled in without the
// tournament's help.
TEST(RequestFrame, IdentityOfTheTournament) {
    TTournament t;
    t.ClubName = "  Riverside  ";
    t.Settings.Organization = 41;
    t.Settings.Sport = 3;
    const TClientIdentity c = ClientIdentityOf(t, "id");
    EXPECT_EQ(c.Name, "Riverside");
    EXPECT_EQ(c.OrganizationID, 41);
    EXPECT_EQ(c.SportID, 3);
    EXPECT_EQ(c.ClientID, "id");
    EXPECT_EQ(c.VersionHi, 2024);
    EXPECT_TRUE(c.OfficialTournament);
}

TEST(RequestFrame, AnswersAndFailuresTable) {
    // The rows spell the error group as error and ERROR, so case does not matter. Where it comes
    // first it makes the answer a failure, even without items; in the success row an empty one
    // behind Replies does no harm.
    const struct {
        const char* Case;
        int Code;           // transport result
        const char* Answer;  // answer document, when the transport succeeds
        // Result tells the kind of outcome and ResultID the detail: a refusal by the service gives
        // 200 with the service's own number, 5003 for example. An unreadable answer and an
        // unreachable server both give 100, but with ResultID 0 and 100. The other transport
        // failures repeat their code in both.
        int Result, ResultID;
        // Serves twice: as the text the failing transport is given and as the message expected
        // back from the object.
        const char* Message;
    } cases[] = {
        {"success", 0, "<ZARADADOD><GROUP ID=\"Replies\"/><GROUP ID=\"Error\"/></ZARADADOD>", 0, 0, ""},
        {"error group", 0,
         "<ZARADADOD><GROUP ID=\"error\"><ITEM ID=\"ID\" TYPE=\"Integer\">5003</ITEM>"
         "<ITEM ID=\"Message\" TYPE=\"String\">Version too old</ITEM></GROUP></ZARADADOD>",
         200, 5003, "Version too old"},
        {"error group without items", 0, "<ZARADADOD><GROUP ID=\"ERROR\"/></ZARADADOD>", 200, 0, ""},
        {"no group", 0, "<ZARADADOD VERSION=\"1.0\"></ZARADADOD>", 100, 0, "The answer of the web service could not be read."},
        {"empty answer", 0, "", 100, 0, "The answer of the web service could not be read."},
        {"not xml", 0, "<html><body>Bad gateway</body></html>", 100, 0, "The answer of the web service could not be read."},
        // An answer cut after its first items is no answer, however much of it reads as a result.
        {"cut after the first items", 0,
         "<ZARADADOD><GROUP ID=\"Replies\"><GROUP ID=\"R\"><ITEM ID=\"ID\" TYPE=\"String\">G1</ITEM></GROUP>",
         100, 0, "The answer of the web service could not be read."},
        {"cut inside a tag", 0, "<ZARADADOD><GROUP ID=\"Replies\"><ITE", 100, 0,
         "The answer of the web service could not be read."},
        {"cut error group", 0, "<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">5003</ITEM>", 100, 0,
         "The answer of the web service could not be read."},
        {"unreachable", kTransportUnreachable, "", 100, 100, "not reachable"},
        {"time-out", kTransportTimeout, "", 101, 101, "no answer in time"},
        {"certificate", kTransportCertificate, "", 102, 102, "certificate refused"},
        {"http status", kTransportHttpStatus, "", 103, 103, "HTTP status 500"},
    };
    for (const auto& c : cases) {
        TFakeTransport transport;
        if (c.Code == 0) transport.Answer(c.Answer);
        else transport.Fail(c.Code, c.Message);
        TXBKSync r("GETMESSAGEREPLIES");
        r.SetEndpoint(FakeEndpoint());
        EXPECT_EQ(r.Synchronize(transport), c.Result) << c.Case;
        EXPECT_EQ(r.ResultID(), c.ResultID) << c.Case;
        EXPECT_EQ(r.ResultMessage(), c.Message) << c.Case;
        // The error text is built from ResultID, not from Result, so a refusal reads Error 5003
        // and not Error 200. It has this form after a success as well.
        EXPECT_EQ(r.ErrorText(), QStringLiteral("Error %1 %2\r\n\r\nWeb service: https://service.invalid:443")
                                     .arg(c.ResultID)
                                     .arg(c.Message))
            << c.Case;
        EXPECT_FALSE(r.Cancelled()) << c.Case;
        // The request is gone from the object, whatever the outcome; nothing of an unreadable answer stays.
        EXPECT_FALSE(r.AsUnicodeString().contains("GETMESSAGEREPLIES")) << c.Case;
        // Covers both the unreadable answers and the unreachable server: neither leaves a partial
        // document behind that could be taken for a result.
        if (c.Result == 100) {
            EXPECT_TRUE(r.IsEmpty()) << c.Case;
        }
        // The exchange has used up the request, so there is no action left to add data to. Another
        // exchange needs a new object.
        EXPECT_THROW(r.AddActionData("Code", "x"), std::runtime_error) << c.Case;
        if (c.Result == 0) {
            // After a success, the result node is the first group of the answer.
            EXPECT_EQ(r.ResultNode()->AttributeAsString("ID"), "Replies");
        }
    }
}

TEST(RequestFrame, SentOnceAsUtf8ToTheEndpoint) {
    TFakeTransport transport;
    transport.Answer(QString::fromUtf8("\xEF\xBB\xBF<ZARADADOD><GROUP ID=\"R\"><ITEM ID=\"N\">\xC3\xA9</ITEM></GROUP></ZARADADOD>"));
    TXBKSync r("AUTOUPDATE");
    TWebServiceEndpoint e = FakeEndpoint();
    // The proxy is filled in before the endpoint is handed to the request. The spaces around the
    // name are trimmed, and the port text x is replaced by 8080.
    ApplyProxySettings(e, true, " proxy.local ", "x");
    r.SetEndpoint(e);
    // A letter outside ASCII, two bytes in UTF-8, which has to arrive at the transport unharmed.
    r.AddActionData("Name", QString::fromUtf8("Z\xC3\xBCrich"));
    ASSERT_EQ(r.Synchronize(transport), 0);
    // One call makes one request; the accesses by index below also depend on it.
    ASSERT_EQ(transport.Requests.size(), 1);
    EXPECT_TRUE(transport.Requests[0].contains(QString::fromUtf8("Z\xC3\xBCrich")));
    EXPECT_EQ(transport.Endpoints[0].ProxyServer, "proxy.local");
    EXPECT_EQ(transport.Endpoints[0].ProxyPort, 8080);  // a port text that is no number
    EXPECT_EQ(transport.Endpoints[0].Timeout, 600000);
    // The item carries no TYPE attribute in the answer and can still be read as text.
    EXPECT_EQ(TZaradaDod::GetItemAsString(r.ResultNode(), "N"), QString::fromUtf8("\xC3\xA9"));
}

// Without an endpoint the call fails with code 105 before the transport is asked, so no request is
// recorded. NotReached holds here although nothing was tried.
TEST(RequestFrame, NoAddressNoExchange) {
    TFakeTransport transport;
    TXBKSync r("GETMESSAGEREPLIES");
    EXPECT_EQ(r.Synchronize(transport), kTransportNoAddress);
    EXPECT_TRUE(transport.Requests.isEmpty());
    EXPECT_EQ(r.ErrorText(), "Error 105 No address of the web service is set in the options.\r\n\r\nWeb service: none is "
                             "set under Extra-Options");
    EXPECT_TRUE(r.NotReached());
}

// The port is named even when the address leaves it out: 443 for https, 80 for http. A slash at
// the end is dropped, and a proxy is added in brackets with its own port. Text that cannot be read
// as an address is shown as it was typed, so the user recognizes the setting.
TEST(RequestFrame, TheServerIsNamedAsSetWithItsPort) {
    const struct {
        const char *Address, *Proxy;
        int ProxyPort;
        const char* Text;
    } cases[] = {
        {"https://service.example", "", 0, "https://service.example:443"},
        {"https://service.example:8443/", "", 0, "https://service.example:8443"},
        {"http://127.0.0.1:5000", "", 0, "http://127.0.0.1:5000"},
        {"http://localhost", "", 0, "http://localhost:80"},
        {"https://service.example", "proxy.local", 3128, "https://service.example:443 (through the proxy proxy.local:3128)"},
        {"", "", 0, "none is set under Extra-Options"},
        {"not an address", "", 0, "not an address"},
    };
    for (const auto& c : cases) {
        TWebServiceEndpoint e;
        e.BaseAddress = c.Address;
        e.ProxyServer = c.Proxy;
        e.ProxyPort = c.ProxyPort;
        EXPECT_EQ(e.ServerText(), c.Text) << c.Address;
    }
}

// A cancelled exchange also returns its transport code, but it must not count as an unreachable
// server, so the two flags are checked against each other.
TEST(RequestFrame, ACancelledExchangeIsToldAsSuch) {
    TFakeTransport transport;
    transport.Fail(kTransportCancelled, "The exchange with the web service was cancelled.");
    TXBKSync r("GETMESSAGEREPLIES");
    r.SetEndpoint(FakeEndpoint());
    EXPECT_EQ(r.Synchronize(transport), kTransportCancelled);
    EXPECT_TRUE(r.Cancelled());
    EXPECT_FALSE(r.NotReached());
    // A later exchange of the same kind starts afresh.
    transport.Answer("<ZARADADOD><GROUP ID=\"R\" /></ZARADADOD>");
    // A new object is needed because the first one gave up its request in the exchange. The
    // transport is the same one, now scripted to answer, so the cancelled state must not carry
    // over.
    TXBKSync again("GETMESSAGEREPLIES");
    again.SetEndpoint(FakeEndpoint());
    EXPECT_EQ(again.Synchronize(transport), 0);
    EXPECT_FALSE(again.Cancelled());
}

TEST(RequestFrame, ProxySettingsTable) {
    // Server and ResultPort are the expected outcome. Switched off, or with a blank address, no
    // proxy is set and the port stays 0 even though 3128 was given. An empty port beside a real
    // address becomes 8080.
    const struct {
        bool Use;
        const char *Address, *Port, *Server;
        int ResultPort;
    } cases[] = {
        {false, "proxy", "3128", "", 0},
        {true, "proxy", "3128", "proxy", 3128},
        {true, "proxy", "", "proxy", 8080},
        {true, "  ", "3128", "", 0},
    };
    for (const auto& c : cases) {
        TWebServiceEndpoint e;
        ApplyProxySettings(e, c.Use, c.Address, c.Port);
        EXPECT_EQ(e.ProxyServer, c.Server);
        EXPECT_EQ(e.ProxyPort, c.ResultPort);
    }
    TWebServiceEndpoint e;
    // Spaces and both slashes at the end are removed before the page name is added, so the result
    // has a single slash there.
    e.BaseAddress = " https://host.example// ";
    EXPECT_EQ(e.Url(), "https://host.example/synchronize.aspx");
}

TEST(RequestFrame, TournamentNodeOfTheRequest) {
    TXBKSync r("PUBLISHTOURNAMENT");
    // Before a tournament is added the answer is null and not an exception, because the Action
    // group already exists.
    EXPECT_EQ(r.TournamentNode(), nullptr);
    TXMLNode* t = r.AddTournament("C", "N", 1, 2, 3);
    EXPECT_EQ(r.TournamentNode(), t);
    // Clearing removes the Action group too, so the same question now throws instead of returning
    // null.
    r.Clear();
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the text and throws again, so that the outer
                // EXPECT_THROW can check the type. If nothing were thrown, the outer check would
                // fail.
                r.TournamentNode();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No Action Node");
                throw;
            }
        },
        std::runtime_error);
}
