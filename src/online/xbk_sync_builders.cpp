// The builders of a request's data: each one line of groups and typed items over AddRecord.
#include "online/xbk_sync.h"

namespace orvane {

namespace {

using K = TBuilderItem;

// Empty text leaves no item, because kind S reaches AddStringItem with its default ignoreEmpty.
// The braces fill TBuilderItem by position (Id, Kind, Text, Int, Float, Date, Bytes), so
// reordering its fields would break the items written out by hand below.
TBuilderItem Str(const char* id, const QString& v) { return {id, K::S, v}; }
TBuilderItem Int(const char* id, qint64 v) { return {id, K::I, {}, v}; }

}  // namespace

// Appends one GROUP named element and fills it with items in the order given. With a list, the
// record goes into the parent's GROUP of that ID, which the first call creates and later calls
// find again: two AddTeam calls on one parent give one Teams group holding two Team groups. A null
// list puts the record straight under parent. Parent must not be null, since AddGroup dereferences
// it.
TXMLNode* TXBKSync::AddRecord(TXMLNode* parent, const char* list, const char* element,
                              std::initializer_list<TBuilderItem> items) {
    TXMLNode* owner = parent;
    if (list) {
        owner = GetGroup(parent, QString::fromLatin1(list));
        if (!owner) owner = AddGroup(parent, QString::fromLatin1(list));
    }
    // No search is made for a record with the same ID, so adding one team twice yields two Team
    // groups.
    TXMLNode* g = AddGroup(owner, QString::fromLatin1(element));
    for (const TBuilderItem& i : items) {
        const QString id = QString::fromLatin1(i.Id);
        // A kind without a case here would write nothing, so a new kind needs its own line. I0 and
        // F0 leave out a zero, S and U leave out empty text, and D leaves out a zero date; the
        // other kinds are written whatever their value.
        switch (i.Kind) {
        case K::S: AddStringItem(g, id, i.Text); break;
        case K::SAlways: AddStringItem(g, id, i.Text, false); break;
        case K::I: AddIntegerItem(g, id, i.Int); break;
        case K::I0: AddIntegerItem(g, id, i.Int, 0); break;
        case K::B: AddBooleanItem(g, id, i.Int != 0); break;
        case K::F: AddFloatItem(g, id, i.Float); break;
        case K::F0: AddFloatItem(g, id, i.Float, 0.0); break;
        case K::D: AddDateTimeItem(g, id, i.Date); break;
        case K::T: AddTimeItem(g, id, i.Date); break;
        // Text and Bytes select different overloads: U gives a Base64UTF8 item, X a Base64Binary
        // one that is written even without bytes.
        case K::U: AddBinaryItem(g, id, i.Text); break;
        case K::X: AddBinaryItem(g, id, i.Bytes); break;
        }
    }
    // The record is returned, not its list, so a caller can hang further items or nested lists on
    // it.
    return g;
}

// --- Action-level builders

TXMLNode* TXBKSync::AddActionProductInfo(int organizationId, int productGroupId, int sportId, int versionHi,
                                         int versionLo, int buildNumberHi, int buildNumberLo, int languageId) {
    // With no list group, a second call would add another Product beside the first, and GetGroup
    // would find only the first.
    return AddRecord(ActionNode(), nullptr, "Product",
                     {Int("OrganizationID", organizationId), Int("ProductGroupID", productGroupId), Int("SportID", sportId),
                      Int("VersionHi", versionHi), Int("VersionLo", versionLo), Int("BuildNumberHi", buildNumberHi),
                      Int("BuildNumberLo", buildNumberLo), Int("LanguageID", languageId)});
}

// The parameters take sportId before categoryId, while the items are written with CategoryID
// first. Both are ints, so a call with the two swapped still compiles.
TXMLNode* TXBKSync::AddTournament(const QString& code, const QString& name, int typeId, int sportId, int categoryId) {
    return AddRecord(ActionNode(), "Tournaments", "Tournament",
                     {Str("XBKCode", code), Str("Name", name), Int("TypeID", typeId), Int("CategoryID", categoryId),
                      Int("SportID", sportId)});
}

// Data is present even for an empty file, whereas an empty name or code drops its item.
TXMLNode* TXBKSync::AddFile(const QString& fileName, int fileType, const QString& fileCode, const QByteArray& data) {
    return AddRecord(ActionNode(), "Files", "File",
                     {Str("Filename", fileName), Int("FileType", fileType), Str("FileCode", fileCode),
                      {"Data", K::X, {}, 0, 0, {}, data}});
}

TXMLNode* TXBKSync::AddMessage(const QString& senderName, const QString& senderEmail, const QString& recipientName,
                               const QString& recipientEmail) {
    return AddRecord(ActionNode(), "Messages", "Message",
                     {Str("Sender_Name", senderName), Str("Sender_Email", senderEmail), Str("Recipient_Name", recipientName),
                      Str("Recipient_Email", recipientEmail)});
}

// Uses the same list and element as AddMessage, so both sorts stand in one Messages group in call
// order and differ only in the items they hold.
TXMLNode* TXBKSync::AddSMSMessage(const QString& originator, const QString& message, const QString& recipient) {
    return AddRecord(ActionNode(), "Messages", "Message",
                     {Str("Originator", originator), Str("Message", message), Str("Recipient", recipient)});
}

// --- Record builders

TXMLNode* TXBKSync::AddSetting(TXMLNode* parent, int id, const QString& value) {
    // SAlways keeps an empty value as an item, so a setting with empty text differs from one
    // without a Value. Pass a real QString: a bare string literal converts to bool by a standard
    // conversion, which overload resolution prefers to building a QString.
    return AddRecord(parent, "Settings", "Setting", {Int("ID", id), {"Value", K::SAlways, value}});
}
TXMLNode* TXBKSync::AddSetting(TXMLNode* parent, int id, int value) {
    return AddRecord(parent, "Settings", "Setting", {Int("ID", id), Int("Value", value)});
}
// The flag travels in the Int field as 0 or 1 and comes out as "true" or "false"; false is written
// too.
TXMLNode* TXBKSync::AddSetting(TXMLNode* parent, int id, bool value) {
    return AddRecord(parent, "Settings", "Setting", {Int("ID", id), {"Value", K::B, {}, value}});
}
// A zero date-time writes no Value, which leaves the Setting with its ID alone. AddDay likewise
// gives a Day without items.
TXMLNode* TXBKSync::AddSetting(TXMLNode* parent, int id, TDateTime value) {
    return AddRecord(parent, "Settings", "Setting", {Int("ID", id), {"Value", K::D, {}, 0, 0, value}});
}
TXMLNode* TXBKSync::AddProduct(TXMLNode* parent, int versionHi, int versionLo, int languageId) {
    return AddRecord(parent, nullptr, "Product",
                     {Int("VersionHi", versionHi), Int("VersionLo", versionLo), Int("LanguageID", languageId)});
}
// The empty item list creates just the named group, for the caller to fill through the returned
// node. Each call adds another one directly under parent.
TXMLNode* TXBKSync::AddVenue(TXMLNode* parent) { return AddRecord(parent, nullptr, "Venue", {}); }
TXMLNode* TXBKSync::AddContact(TXMLNode* parent) { return AddRecord(parent, nullptr, "Contact", {}); }
TXMLNode* TXBKSync::AddReferee(TXMLNode* parent) { return AddRecord(parent, nullptr, "Referee", {}); }
TXMLNode* TXBKSync::AddDay(TXMLNode* parent, TDateTime date) {
    return AddRecord(parent, "Days", "Day", {{"Date", K::D, {}, 0, 0, date}});
}
TXMLNode* TXBKSync::AddLeagueType(TXMLNode* parent, int id, const QString& name, int parentId, int displayOrder) {
    return AddRecord(parent, "LeagueTypes", "LeagueType",
                     {Int("ID", id), Str("Name", name), Int("ParentID", parentId), Int("DisplayOrder", displayOrder)});
}
TXMLNode* TXBKSync::AddEvent(TXMLNode* parent, int id, const QString& name) {
    return AddRecord(parent, "Events", "Event", {Int("ID", id), Str("Name", name)});
}
TXMLNode* TXBKSync::AddStage(TXMLNode* parent, int id, const QString& name, int stageTypeId) {
    return AddRecord(parent, "Stages", "Stage", {Int("ID", id), Str("Name", name), Int("StageTypeID", stageTypeId)});
}
TXMLNode* TXBKSync::AddEventMatch(TXMLNode* parent, int eventId, int matchTypeId, int matchTypeNo, int displayOrder) {
    return AddRecord(parent, "EventMatches", "EventMatch",
                     {Int("EventID", eventId), Int("MatchTypeID", matchTypeId), Int("MatchTypeNo", matchTypeNo),
                      Int("DisplayOrder", displayOrder)});
}
TXMLNode* TXBKSync::AddLocation(TXMLNode* parent, int id, const QString& name) {
    return AddRecord(parent, "Locations", "Location", {Int("ID", id), Str("Name", name)});
}
TXMLNode* TXBKSync::AddCourt(TXMLNode* parent, int id, const QString& name) {
    return AddRecord(parent, "Courts", "Court", {Int("ID", id), Str("Name", name)});
}
TXMLNode* TXBKSync::AddClub(TXMLNode* parent, int id, const QString& name) {
    return AddRecord(parent, "Clubs", "Club", {Int("ID", id), Str("Name", name)});
}
TXMLNode* TXBKSync::AddTeam(TXMLNode* parent, int id, const QString& name) {
    return AddRecord(parent, "Teams", "Team", {Int("ID", id), Str("Name", name)});
}
// The ID is the only item written; anything more about the player goes on the returned group.
TXMLNode* TXBKSync::AddPlayer(TXMLNode* parent, int id) { return AddRecord(parent, "Players", "Player", {Int("ID", id)}); }
TXMLNode* TXBKSync::AddStageEntry(TXMLNode* parent, int id, int stageId, int entryId) {
    return AddRecord(parent, "StageEntries", "StageEntry", {Int("ID", id), Int("StageID", stageId), Int("EntryID", entryId)});
}
TXMLNode* TXBKSync::AddTeamEntry(TXMLNode* parent, int id, int eventId, int teamId) {
    return AddRecord(parent, "TeamEntries", "TeamEntry", {Int("ID", id), Int("EventID", eventId), Int("TeamID", teamId)});
}
// Fee has kind F, so a fee of 0 is written, in contrast to the Amount of AddPayment.
TXMLNode* TXBKSync::AddEntryFormItem(TXMLNode* parent, int id, const QString& fieldName, int fieldTypeId, bool required,
                                     double fee, int displayOrder) {
    return AddRecord(parent, "EntryFormItems", "EntryFormItem",
                     {Int("ID", id), Str("FieldName", fieldName), Int("FieldTypeID", fieldTypeId),
                      {"Required", K::B, {}, required}, {"Fee", K::F, {}, 0, fee}, Int("DisplayOrder", displayOrder)});
}
TXMLNode* TXBKSync::AddDraw(TXMLNode* parent, int id, int eventId, const QString& name) {
    return AddRecord(parent, "Draws", "Draw", {Int("ID", id), Int("EventID", eventId), Str("Name", name)});
}
TXMLNode* TXBKSync::AddTeamMatch(TXMLNode* parent, int id, int drawId, int planningId) {
    return AddRecord(parent, "TeamMatches", "TeamMatch", {Int("ID", id), Int("DrawID", drawId), Int("PlanningID", planningId)});
}
// A set carries no number, so its place in the list follows from the order of the calls. Scores of
// 6, 4 and 0 give three items: T1 6, T2 4 and TB 0.
TXMLNode* TXBKSync::AddSet(TXMLNode* parent, int team1Score, int team2Score, int tieBreakScore) {
    return AddRecord(parent, "Sets", "Set", {Int("T1", team1Score), Int("T2", team2Score), Int("TB", tieBreakScore)});
}
TXMLNode* TXBKSync::AddTeamPlayer(TXMLNode* parent, int teamId, int playerId) {
    return AddRecord(parent, "TeamPlayers", "TeamPlayer", {Int("TeamID", teamId), Int("PlayerID", playerId)});
}
TXMLNode* TXBKSync::AddLink(TXMLNode* parent, int id, int drawId, int position, const QString& name) {
    return AddRecord(parent, "Links", "Link", {Int("ID", id), Int("DrawID", drawId), Int("Position", position), Str("Name", name)});
}
TXMLNode* TXBKSync::AddOffence(TXMLNode* parent, int id, int playerId, int offenceTypeId) {
    return AddRecord(parent, "Offences", "Offence",
                     {Int("ID", id), Int("PlayerID", playerId), Int("OffenceTypeID", offenceTypeId)});
}
TXMLNode* TXBKSync::AddMatchWarning(TXMLNode* parent, int id, int playerId, int matchId) {
    return AddRecord(parent, "MatchWarnings", "MatchWarning", {Int("ID", id), Int("PlayerID", playerId), Int("MatchID", matchId)});
}
// Kind F0 leaves out an Amount of exactly 0. GetItemAsFloat returns 0.0 for a missing item, so
// reading gives the same number back.
TXMLNode* TXBKSync::AddPayment(TXMLNode* parent, int id, int playerId, double amount) {
    return AddRecord(parent, "Payments", "Payment", {Int("ID", id), Int("PlayerID", playerId), {"Amount", K::F0, {}, 0, amount}});
}
TXMLNode* TXBKSync::AddFixtureTemplate(TXMLNode* parent, int id, const QString& name, int drawSize, int numRounds,
                                       int numStages) {
    return AddRecord(parent, "FixtureTemplates", "FixtureTemplate",
                     {Int("ID", id), Str("Name", name), Int("DrawSize", drawSize), Int("NumRounds", numRounds),
                      Int("NumStages", numStages)});
}
// Here and in AddFixture templateId stands before id, while AddFixtureTemplate starts with id; the
// compiler cannot tell the two ints apart.
TXMLNode* TXBKSync::AddFixtureTemplateItem(TXMLNode* parent, int templateId, int id, int round, int matchOrder,
                                           int matchNo, int team1, int team2, int stage) {
    return AddRecord(parent, "FixtureTemplateItems", "FixtureTemplateItem",
                     {Int("TemplateID", templateId), Int("ID", id), Int("Round", round), Int("MatchOrder", matchOrder),
                      Int("MatchNo", matchNo), Int("Team1", team1), Int("Team2", team2), Int("Stage", stage)});
}
TXMLNode* TXBKSync::AddFixture(TXMLNode* parent, int templateId, int id, const QString& name) {
    return AddRecord(parent, "Fixtures", "Fixture", {Int("TemplateID", templateId), Int("ID", id), Str("Name", name)});
}
// The item lands inside a Fixture group only if the caller passes that group as parent; otherwise
// FixtureID alone ties it to its fixture.
TXMLNode* TXBKSync::AddFixtureItem(TXMLNode* parent, int fixtureId, int round) {
    return AddRecord(parent, "FixtureItems", "FixtureItem", {Int("FixtureID", fixtureId), Int("Round", round)});
}

}  // namespace orvane
