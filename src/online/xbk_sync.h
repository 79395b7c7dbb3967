// One exchange with the web service: a request document pre-filled with the frame of one action
// (ZARADADOD > Header with the format version and the client identity, Action with the action's
// name and data), sent once through a transport and then holding the answer.
#pragma once

#include "online/web_service_transport.h"
#include "online/zarada_dod.h"

#include <initializer_list>

namespace orvane {

class TTournament;

// The client-identity group of every request.
struct TClientIdentity {
    QString ClientID;  // the workstation's identifier; omitted while empty
    QString Name;      // the club name, trimmed; omitted when empty
    int OrganizationID = 0;
    int SportID = 0;
    int LanguageID = 1;
    int VersionHi = 2024;
    int VersionLo = 1;
    bool OfficialTournament = true;
};

// The identity of the open tournament: its club name trimmed, organisation and sport.
TClientIdentity ClientIdentityOf(const TTournament& tournament, const QString& clientId);

// One item of a builder. The kinds: S text omitted when empty, SAlways text written even when
// empty, I integer, I0 integer omitted when 0, B boolean, F float, F0 float omitted when 0,
// D date-time omitted when 0, T time, U text as Base64 UTF-8 omitted when empty, X bytes as Base64.
struct TBuilderItem {
    enum TKind { S, SAlways, I, I0, B, F, F0, D, T, U, X };
    const char* Id;
    TKind Kind;
    QString Text{};
    qint64 Int = 0;
    double Float = 0;
    TDateTime Date{};
    QByteArray Bytes{};
};

class TXBKSync : public TZaradaDod {
public:
    explicit TXBKSync(const QString& action);

    // Clears the document and builds the frame for the action.
    void Init(const QString& action);
    TXMLNode* AddLicenseInfo(const TClientIdentity& identity);

    TXMLNode* AddActionData(const QString& id, const QString& value);
    TXMLNode* AddActionData(const QString& id, const char* value) { return AddActionData(id, QString::fromUtf8(value)); }
    TXMLNode* AddActionData(const QString& id, int value);
    TXMLNode* AddActionData(const QString& id, TDateTime value);
    TXMLNode* AddActionData(const QString& id, bool value);

    // Sends the request and reads the answer into this object; the request is gone afterwards,
    // whatever the outcome. 0 on success; the transport's code when the exchange failed; 100 when
    // the answer is no whole document (cut short) or holds no result group, and then nothing of it
    // is kept; 200 when the service answered with an Error group.
    int Synchronize(TWebServiceTransport& transport, const TTransferProgress& progress = {});

    // The answer's first GROUP below its first ZARADADOD element.
    TXMLNode* ResultNode() const;
    // Tournaments > Tournament of the request's Action group; throws "No Action Node" without one.
    TXMLNode* TournamentNode() const;

    int ResultID() const { return FResultID; }
    const QString& ResultMessage() const { return FResultMessage; }
    // "Error %d %s" with the result id and message, as the callers show a failed exchange, and the
    // server that was tried.
    QString ErrorText() const;
    // The line that names the server the request went to, as every message of a failed exchange
    // ends.
    QString ServerLine() const;
    // True when the last exchange was stopped by its progress (the user's Cancel): the callers then
    // tell nothing more.
    bool Cancelled() const { return FCancelled; }
    // True when the last exchange did not reach the service at all (nothing listening, no address).
    bool NotReached() const;

    TWebServiceEndpoint& Endpoint() { return FEndpoint; }
    const TWebServiceEndpoint& Endpoint() const { return FEndpoint; }
    void SetEndpoint(const TWebServiceEndpoint& endpoint) { FEndpoint = endpoint; }
    const QString& ProxyServer() const { return FEndpoint.ProxyServer; }
    int ProxyPort() const { return FEndpoint.ProxyPort; }
    int Timeout() const { return FEndpoint.Timeout; }

    // --- Builders of the action's data. Action-level builders work below the Action group and
    // throw "No Action Node" when there is none; record builders take their parent group. Most put
    // their group into a list group named in the plural, shared by repeated calls.
    TXMLNode* AddActionProductInfo(int organizationId, int productGroupId, int sportId, int versionHi, int versionLo,
                                   int buildNumberHi, int buildNumberLo, int languageId);
    TXMLNode* AddTournament(const QString& code, const QString& name, int typeId, int sportId, int categoryId);
    TXMLNode* AddFile(const QString& fileName, int fileType, const QString& fileCode, const QByteArray& data);
    TXMLNode* AddMessage(const QString& senderName, const QString& senderEmail, const QString& recipientName,
                         const QString& recipientEmail);
    TXMLNode* AddSMSMessage(const QString& originator, const QString& message, const QString& recipient);

    TXMLNode* AddSetting(TXMLNode* parent, int id, const QString& value);
    TXMLNode* AddSetting(TXMLNode* parent, int id, const char* value) { return AddSetting(parent, id, QString::fromUtf8(value)); }
    TXMLNode* AddSetting(TXMLNode* parent, int id, int value);
    TXMLNode* AddSetting(TXMLNode* parent, int id, bool value);
    TXMLNode* AddSetting(TXMLNode* parent, int id, TDateTime value);
    TXMLNode* AddProduct(TXMLNode* parent, int versionHi, int versionLo, int languageId);
    TXMLNode* AddVenue(TXMLNode* parent);
    TXMLNode* AddContact(TXMLNode* parent);
    TXMLNode* AddReferee(TXMLNode* parent);
    TXMLNode* AddDay(TXMLNode* parent, TDateTime date);
    TXMLNode* AddLeagueType(TXMLNode* parent, int id, const QString& name, int parentId, int displayOrder);
    TXMLNode* AddEvent(TXMLNode* parent, int id, const QString& name);
    TXMLNode* AddStage(TXMLNode* parent, int id, const QString& name, int stageTypeId);
    TXMLNode* AddEventMatch(TXMLNode* parent, int eventId, int matchTypeId, int matchTypeNo, int displayOrder);
    TXMLNode* AddLocation(TXMLNode* parent, int id, const QString& name);
    TXMLNode* AddCourt(TXMLNode* parent, int id, const QString& name);
    TXMLNode* AddClub(TXMLNode* parent, int id, const QString& name);
    TXMLNode* AddTeam(TXMLNode* parent, int id, const QString& name);
    TXMLNode* AddPlayer(TXMLNode* parent, int id);
    TXMLNode* AddStageEntry(TXMLNode* parent, int id, int stageId, int entryId);
    TXMLNode* AddTeamEntry(TXMLNode* parent, int id, int eventId, int teamId);
    TXMLNode* AddEntryFormItem(TXMLNode* parent, int id, const QString& fieldName, int fieldTypeId, bool required,
                               double fee, int displayOrder);
    TXMLNode* AddDraw(TXMLNode* parent, int id, int eventId, const QString& name);
    TXMLNode* AddTeamMatch(TXMLNode* parent, int id, int drawId, int planningId);
    // parent: a match group.
    TXMLNode* AddSet(TXMLNode* parent, int team1Score, int team2Score, int tieBreakScore);
    TXMLNode* AddTeamPlayer(TXMLNode* parent, int teamId, int playerId);
    TXMLNode* AddLink(TXMLNode* parent, int id, int drawId, int position, const QString& name);
    TXMLNode* AddOffence(TXMLNode* parent, int id, int playerId, int offenceTypeId);
    TXMLNode* AddMatchWarning(TXMLNode* parent, int id, int playerId, int matchId);
    // The amount as sent: the model's fixed-point amount divided by 10000; nothing for 0.
    TXMLNode* AddPayment(TXMLNode* parent, int id, int playerId, double amount);
    TXMLNode* AddFixtureTemplate(TXMLNode* parent, int id, const QString& name, int drawSize, int numRounds, int numStages);
    TXMLNode* AddFixtureTemplateItem(TXMLNode* parent, int templateId, int id, int round, int matchOrder, int matchNo,
                                     int team1, int team2, int stage);
    TXMLNode* AddFixture(TXMLNode* parent, int templateId, int id, const QString& name);
    TXMLNode* AddFixtureItem(TXMLNode* parent, int fixtureId, int round);

    // The mechanism of every builder: the list group (looked up, appended when missing; none when
    // list is null), a new element group and its items in order.
    TXMLNode* AddRecord(TXMLNode* parent, const char* list, const char* element, std::initializer_list<TBuilderItem> items);

private:
    TXMLNode* ActionNode() const;

    TXMLNode* FXmlRoot = nullptr;
    TXMLNode* FXmlHeader = nullptr;
    TXMLNode* FXmlAction = nullptr;
    TWebServiceEndpoint FEndpoint;
    int FResultID = 0;
    QString FResultMessage;
    bool FCancelled = false;
};

}  // namespace orvane
