/*
 * Builds the XML request for one web service action, exchanges it for the answer within the same
 * object and words failures for the user. Init lays the Header and Action groups that the adding
 * methods look up by path, so those calls belong before Synchronize; afterwards ResultNode leads
 * to the answer. Synchronize also records the result id, message and cancel flag that ErrorText,
 * NotReached and Cancelled read. The endpoint methods give the address to post to and the server's
 * name for messages.
 */
#include "online/xbk_sync.h"

#include "model/core/tournament.h"

#include <QStringDecoder>
#include <QUrl>
#include <stdexcept>

namespace orvane {

QString TWebServiceEndpoint::Url() const {
    // Trailing slashes go because the default Path brings its own. An address that is empty or
    // made of slashes alone gives an empty result, which Synchronize takes as no address.
    QString base = BaseAddress.trimmed();
    while (base.endsWith('/')) base.chop(1);
    return base.isEmpty() ? QString() : base + Path;
}

QString TWebServiceEndpoint::ServerAddress() const {
    const QString base = BaseAddress.trimmed();
    if (base.isEmpty()) return {};
    const QUrl url(base, QUrl::StrictMode);
    // Text that is no URL with a host is shown as it was entered. Otherwise a missing port is
    // filled in, 80 for http and 443 for any other scheme.
    if (!url.isValid() || url.host().isEmpty()) return base;
    const int port = url.port(url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ? 80 : 443);
    return QStringLiteral("%1://%2:%3").arg(url.scheme(), url.host(QUrl::FullyDecoded)).arg(port);
}

QString TWebServiceEndpoint::ServerText() const {
    const QString address = ServerAddress();
    if (address.isEmpty()) return QStringLiteral("none is set under Extra-Options");
    if (ProxyServer.trimmed().isEmpty()) return address;
    return QStringLiteral("%1 (through the proxy %2:%3)").arg(address, ProxyServer.trimmed()).arg(ProxyPort);
}

void ApplyProxySettings(TWebServiceEndpoint& endpoint, bool useProxy, const QString& proxyAddress,
                        const QString& proxyPortText) {
    if (!useProxy || proxyAddress.trimmed().isEmpty()) {
        // Cleared so that a proxy set earlier is neither kept nor named by ServerText.
        endpoint.ProxyServer.clear();
        endpoint.ProxyPort = 0;
        return;
    }
    bool ok = false;
    const int port = proxyPortText.trimmed().toInt(&ok);
    endpoint.ProxyServer = proxyAddress.trimmed();
    endpoint.ProxyPort = ok ? port : 8080;
}

TClientIdentity ClientIdentityOf(const TTournament& tournament, const QString& clientId) {
    TClientIdentity c;
    c.ClientID = clientId;
    c.Name = tournament.ClubName.trimmed();
    c.OrganizationID = tournament.Settings.Organization;
    c.SportID = tournament.Settings.Sport;
    return c;
}

TXBKSync::TXBKSync(const QString& action) { Init(action); }

void TXBKSync::Init(const QString& action) {
    // Clear discards the old nodes, so the three node pointers are set anew below. The endpoint
    // and the last result are left as they were.
    Clear();
    FXmlRoot = XmlRoot()->Nodes().Add(QStringLiteral("ZARADADOD"));
    FXmlRoot->Attributes().AddAttribute(QStringLiteral("VERSION"), QStringLiteral("1.0"));
    FXmlHeader = AddGroup(FXmlRoot, QStringLiteral("Header"));
    TXMLNode* version = AddGroup(FXmlHeader, QStringLiteral("Version"));
    AddIntegerItem(version, QStringLiteral("Hi"), 2);
    AddIntegerItem(version, QStringLiteral("Lo"), 1);
    FXmlAction = AddGroup(FXmlRoot, QStringLiteral("Action"));
    AddStringItem(FXmlAction, QStringLiteral("ID"), action);
}

TXMLNode* TXBKSync::AddLicenseInfo(const TClientIdentity& c) {
    TXMLNode* header = XmlDoc().SelectSingleNode(QStringLiteral("ZARADADOD/GROUP[@ID=\"Header\"]"));
    if (!header) throw std::runtime_error("No Header Node");
    // The {} fills the unused Text so that the number lands in Int, where the official flag goes
    // too, as 0 or 1. With no list name the License group goes straight below Header.
    return AddRecord(header, nullptr, "License",
                     {{"ID", TBuilderItem::S, c.ClientID},
                      {"Name", TBuilderItem::S, c.Name.trimmed()},
                      {"OrganizationID", TBuilderItem::I, {}, c.OrganizationID},
                      {"SportID", TBuilderItem::I, {}, c.SportID},
                      {"LanguageID", TBuilderItem::I, {}, c.LanguageID},
                      {"VersionHi", TBuilderItem::I, {}, c.VersionHi},
                      {"VersionLo", TBuilderItem::I, {}, c.VersionLo},
                      {"OfficialTournament", TBuilderItem::B, {}, c.OfficialTournament}});
}

// Searched for in the document on each call, since Synchronize clears the request and its nodes
// with it.
TXMLNode* TXBKSync::ActionNode() const {
    TXMLNode* action = XmlDoc().SelectSingleNode(QStringLiteral("ZARADADOD/GROUP[@ID=\"Action\"]"));
    if (!action) throw std::runtime_error("No Action Node");
    return action;
}

// The value's type picks the kind of item. The const char* overload in the class keeps a literal
// from turning into bool, a standard conversion that would win over the one to QString.
TXMLNode* TXBKSync::AddActionData(const QString& id, const QString& value) { return AddStringItem(ActionNode(), id, value); }
TXMLNode* TXBKSync::AddActionData(const QString& id, int value) { return AddIntegerItem(ActionNode(), id, value); }
TXMLNode* TXBKSync::AddActionData(const QString& id, TDateTime value) { return AddDateTimeItem(ActionNode(), id, value); }
TXMLNode* TXBKSync::AddActionData(const QString& id, bool value) { return AddBooleanItem(ActionNode(), id, value); }

TXMLNode* TXBKSync::TournamentNode() const {
    TXMLNode* tournaments = GetGroup(ActionNode(), QStringLiteral("Tournaments"));
    return tournaments ? GetGroup(tournaments, QStringLiteral("Tournament")) : nullptr;
}

// On a request not yet sent this finds its Header group, the first one Init adds.
TXMLNode* TXBKSync::ResultNode() const { return XmlDoc().SelectSingleNode(QStringLiteral("ZARADADOD/GROUP")); }

QString TXBKSync::ErrorText() const {
    return QStringLiteral("Error %1 %2").arg(FResultID).arg(FResultMessage) + QStringLiteral("\r\n\r\n") + ServerLine();
}

QString TXBKSync::ServerLine() const { return QStringLiteral("Web service: ") + FEndpoint.ServerText(); }

bool TXBKSync::NotReached() const { return FResultID == kTransportUnreachable || FResultID == kTransportNoAddress; }

int TXBKSync::Synchronize(TWebServiceTransport& transport, const TTransferProgress& progress) {
    // Turned into bytes first, since the document is emptied next and later takes the answer.
    const QByteArray request = AsUnicodeString().toUtf8();
    Clear();
    FXmlRoot = FXmlHeader = FXmlAction = nullptr;
    FResultMessage.clear();
    FCancelled = false;

    TWebTransportResult result;
    if (FEndpoint.Url().isEmpty()) {
        result.Code = kTransportNoAddress;
        result.ErrorText = QStringLiteral("No address of the web service is set in the options.");
    } else {
        result = transport.Post(FEndpoint, request, progress);
    }
    FResultID = result.Code;
    if (result.Code != kTransportOk) {
        FResultMessage = result.ErrorText;
        FCancelled = result.Code == kTransportCancelled;
        return result.Code;
    }

    // A byte order mark selects the encoding; without a recognised one UTF-8 is assumed.
    const auto encoding = QStringConverter::encodingForData(result.Answer);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    QString answer = decoder(result.Answer);
    if (answer.startsWith(QChar(0xFEFF))) answer.remove(0, 1);
    // An answer cut short (elements left open) is no answer: nothing of it may pass for a result.
    const bool whole = XmlDoc().LoadFromString(answer);
    const TXMLNode* group = whole ? ResultNode() : nullptr;
    if (!group) {
        Clear();
        FResultMessage = QStringLiteral("The answer of the web service could not be read.");
        return 100;
    }
    // Two different things are called ID: the group's attribute marks it as an Error group, the
    // item inside holds the service's own error number. ResultID gives that number while the call
    // returns 200.
    if (group->AttributeAsString(QStringLiteral("ID")).compare(QLatin1String("Error"), Qt::CaseInsensitive) == 0) {
        FResultID = GetItemAsInteger(group, QStringLiteral("ID"));
        FResultMessage = GetItemAsString(group, QStringLiteral("Message"));
        return 200;
    }
    return 0;
}

}  // namespace orvane
