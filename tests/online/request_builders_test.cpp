// The builders of request data: the groups and items each one writes, byte for byte.
#include "online/xbk_sync.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The helpers I, S, B, F and G spell out the expected XML by hand. They do not use the writer
// under test, so a change in its output cannot slip into the expectation.
QString I(const char* id, int v) { return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"Integer\">%2</ITEM>").arg(id).arg(v); }
// The value goes in as it stands, without escaping. A case that checks escaping must pass the
// escaped form, such as "A&lt;B" for the name "A<B".
QString S(const char* id, const char* v) { return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"String\">%2</ITEM>").arg(id, v); }
QString B(const char* id, bool v) {
    return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"Bool\">%2</ITEM>").arg(id, v ? "true" : "false");
}
// The number is given as text, so the case itself fixes its written form, for example "12.5" with
// a point and no trailing zeros.
QString F(const char* id, const char* v) { return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"Float\">%2</ITEM>").arg(id, v); }
// A group without content is expected as one closed tag with a blank before the slash, the way the
// compact writer puts it.
QString G(const char* id, const QString& content) {
    return content.isEmpty() ? QStringLiteral("<GROUP ID=\"%1\" />").arg(id)
                             : QStringLiteral("<GROUP ID=\"%1\">%2</GROUP>").arg(id, content);
}
// Midnight on 1 June 2024: the parts have no leading zeros, and the time parts are written even
// when they are 0. The date setting reuses this text with the ID replaced; the search includes the
// quotes, so TYPE="DateTime" stays untouched. An empty TDateTime gives a Day group without this
// item.
const QString kDate = "<ITEM ID=\"Date\" TYPE=\"DateTime\"><DATETIME Y=\"2024\" MM=\"6\" D=\"1\" H=\"0\" M=\"0\" S=\"0\" MS=\"0\" /></ITEM>";

}  // namespace

// Each row calls one or more builders on the same tournament node and compares only the XML they
// added. Most builders put their group into a collecting group such as Events or Draws. For
// AddSetting the type of the value decides the TYPE that is written.
TEST(RecordBuilders, GroupsBelowTheTournamentTable) {
    const struct {
        const char* Name;
        std::function<void(TXBKSync&, TXMLNode*)> Build;
        // Just what Build adds inside the Tournament group; the loop below cuts away everything
        // around it.
        QString Xml;
    } cases[] = {
        {"AddSetting text", [](TXBKSync& r, TXMLNode* t) { r.AddSetting(t, 1012, "x"); },
         G("Settings", G("Setting", I("ID", 1012) + S("Value", "x")))},
        {"AddSetting empty text", [](TXBKSync& r, TXMLNode* t) { r.AddSetting(t, 5, ""); },
         G("Settings", G("Setting", I("ID", 5) + "<ITEM ID=\"Value\" TYPE=\"String\" />"))},
        {"AddSetting integer", [](TXBKSync& r, TXMLNode* t) { r.AddSetting(t, 7, 0); },
         G("Settings", G("Setting", I("ID", 7) + I("Value", 0)))},
        {"AddSetting boolean", [](TXBKSync& r, TXMLNode* t) { r.AddSetting(t, 8, true); },
         G("Settings", G("Setting", I("ID", 8) + B("Value", true)))},
        {"AddSetting date", [](TXBKSync& r, TXMLNode* t) { r.AddSetting(t, 9, TDateTime::FromDate(2024, 6, 1)); },
         G("Settings", G("Setting", I("ID", 9) + QString(kDate).replace("\"Date\"", "\"Value\"")))},
        {"AddProduct", [](TXBKSync& r, TXMLNode* t) { r.AddProduct(t, 2024, 1, 1); },
         G("Product", I("VersionHi", 2024) + I("VersionLo", 1) + I("LanguageID", 1))},
        {"AddVenue, AddContact, AddReferee",
         [](TXBKSync& r, TXMLNode* t) {
             // These three stand directly below the tournament without a collecting group, and
             // they are written even though they are empty.
             r.AddVenue(t);
             r.AddContact(t);
             r.AddReferee(t);
         },
         G("Venue", "") + G("Contact", "") + G("Referee", "")},
        {"AddDay", [](TXBKSync& r, TXMLNode* t) { r.AddDay(t, TDateTime::FromDate(2024, 6, 1)); }, G("Days", G("Day", kDate))},
        {"AddDay 0", [](TXBKSync& r, TXMLNode* t) { r.AddDay(t, TDateTime()); }, G("Days", G("Day", ""))},
        {"AddLeagueType", [](TXBKSync& r, TXMLNode* t) { r.AddLeagueType(t, 1, "L", 0, 2); },
         G("LeagueTypes", G("LeagueType", I("ID", 1) + S("Name", "L") + I("ParentID", 0) + I("DisplayOrder", 2)))},
        {"AddEvent twice",
         [](TXBKSync& r, TXMLNode* t) {
             // The second call finds the Events group of the first and adds to it, so both events
             // share one. The apostrophe is escaped, and the empty name leaves out its item,
             // whereas AddSetting writes an empty Value.
             r.AddEvent(t, 12, "Men's Singles");
             r.AddEvent(t, 13, "");
         },
         G("Events", G("Event", I("ID", 12) + S("Name", "Men&apos;s Singles")) + G("Event", I("ID", 13)))},
        {"AddStage", [](TXBKSync& r, TXMLNode* t) { r.AddStage(t, 3, "Main", 1); },
         G("Stages", G("Stage", I("ID", 3) + S("Name", "Main") + I("StageTypeID", 1)))},
        {"AddEventMatch", [](TXBKSync& r, TXMLNode* t) { r.AddEventMatch(t, 1, 2, 3, 4); },
         G("EventMatches", G("EventMatch", I("EventID", 1) + I("MatchTypeID", 2) + I("MatchTypeNo", 3) + I("DisplayOrder", 4)))},
        {"AddLocation, AddCourt, AddClub, AddTeam",
         [](TXBKSync& r, TXMLNode* t) {
             // Each kind gets a collecting group of its own, in the order of the calls.
             r.AddLocation(t, 1, "Hall");
             r.AddCourt(t, 2, "C1");
             r.AddClub(t, 3, "TC");
             r.AddTeam(t, 4, "A<B");
         },
         G("Locations", G("Location", I("ID", 1) + S("Name", "Hall"))) + G("Courts", G("Court", I("ID", 2) + S("Name", "C1"))) +
             G("Clubs", G("Club", I("ID", 3) + S("Name", "TC"))) + G("Teams", G("Team", I("ID", 4) + S("Name", "A&lt;B")))},
        {"AddPlayer", [](TXBKSync& r, TXMLNode* t) { r.AddPlayer(t, 9); }, G("Players", G("Player", I("ID", 9)))},
        {"AddStageEntry", [](TXBKSync& r, TXMLNode* t) { r.AddStageEntry(t, 1, 2, 3); },
         G("StageEntries", G("StageEntry", I("ID", 1) + I("StageID", 2) + I("EntryID", 3)))},
        {"AddTeamEntry", [](TXBKSync& r, TXMLNode* t) { r.AddTeamEntry(t, 1, 2, 3); },
         G("TeamEntries", G("TeamEntry", I("ID", 1) + I("EventID", 2) + I("TeamID", 3)))},
        {"AddEntryFormItem", [](TXBKSync& r, TXMLNode* t) { r.AddEntryFormItem(t, 1, "Shirt", 2, true, 12.5, 3); },
         G("EntryFormItems", G("EntryFormItem", I("ID", 1) + S("FieldName", "Shirt") + I("FieldTypeID", 2) +
                                                    B("Required", true) + F("Fee", "12.5") + I("DisplayOrder", 3)))},
        {"AddDraw", [](TXBKSync& r, TXMLNode* t) { r.AddDraw(t, 1, 2, "Main"); },
         G("Draws", G("Draw", I("ID", 1) + I("EventID", 2) + S("Name", "Main")))},
        {"AddTeamMatch with sets",
         [](TXBKSync& r, TXMLNode* t) {
             // The sets belong to the match and not to the tournament, so AddSet needs the node
             // returned here. Both sets land in one Sets group, and the -1 is written like any
             // other number.
             TXMLNode* m = r.AddTeamMatch(t, 5, 6, 1001);
             r.AddSet(m, 6, 4, -1);
             r.AddSet(m, 7, 6, 5);
         },
         G("TeamMatches", G("TeamMatch", I("ID", 5) + I("DrawID", 6) + I("PlanningID", 1001) +
                                             G("Sets", G("Set", I("T1", 6) + I("T2", 4) + I("TB", -1)) +
                                                           G("Set", I("T1", 7) + I("T2", 6) + I("TB", 5)))))},
        {"AddTeamPlayer", [](TXBKSync& r, TXMLNode* t) { r.AddTeamPlayer(t, 1, 2); },
         G("TeamPlayers", G("TeamPlayer", I("TeamID", 1) + I("PlayerID", 2)))},
        {"AddLink", [](TXBKSync& r, TXMLNode* t) { r.AddLink(t, 1, 2, 3, "W1"); },
         G("Links", G("Link", I("ID", 1) + I("DrawID", 2) + I("Position", 3) + S("Name", "W1")))},
        {"AddOffence", [](TXBKSync& r, TXMLNode* t) { r.AddOffence(t, 1, 2, 3); },
         G("Offences", G("Offence", I("ID", 1) + I("PlayerID", 2) + I("OffenceTypeID", 3)))},
        {"AddMatchWarning", [](TXBKSync& r, TXMLNode* t) { r.AddMatchWarning(t, 1, 2, 3); },
         G("MatchWarnings", G("MatchWarning", I("ID", 1) + I("PlayerID", 2) + I("MatchID", 3)))},
        {"AddPayment",
         [](TXBKSync& r, TXMLNode* t) {
             // The amount of 25.5 is written, while the amount of 0 in the next call leaves out
             // its item. AddSetting, in contrast, does write the integer 0.
             r.AddPayment(t, 1, 2, 25.5);
             r.AddPayment(t, 3, 4, 0);
         },
         G("Payments", G("Payment", I("ID", 1) + I("PlayerID", 2) + F("Amount", "25.5")) + G("Payment", I("ID", 3) + I("PlayerID", 4)))},
        {"AddFixtureTemplate", [](TXBKSync& r, TXMLNode* t) { r.AddFixtureTemplate(t, 1, "T", 8, 7, 2); },
         G("FixtureTemplates",
           G("FixtureTemplate", I("ID", 1) + S("Name", "T") + I("DrawSize", 8) + I("NumRounds", 7) + I("NumStages", 2)))},
        {"AddFixtureTemplateItem", [](TXBKSync& r, TXMLNode* t) { r.AddFixtureTemplateItem(t, 1, 2, 3, 4, 5, 6, 7, 8); },
         G("FixtureTemplateItems", G("FixtureTemplateItem", I("TemplateID", 1) + I("ID", 2) + I("Round", 3) + I("MatchOrder", 4) +
                                                                I("MatchNo", 5) + I("Team1", 6) + I("Team2", 7) + I("Stage", 8)))},
        {"AddFixture, AddFixtureItem",
         [](TXBKSync& r, TXMLNode* t) {
             // The template's id comes before the fixture's own, in the arguments as in the items.
             r.AddFixture(t, 1, 2, "F");
             r.AddFixtureItem(t, 2, 3);
         },
         G("Fixtures", G("Fixture", I("TemplateID", 1) + I("ID", 2) + S("Name", "F"))) +
             G("FixtureItems", G("FixtureItem", I("FixtureID", 2) + I("Round", 3)))},
    };
    for (const auto& c : cases) {
        // A new document per case, so the groups of one row cannot turn up in the next.
        TXBKSync r("PUBLISHTOURNAMENT");
        // The numbers 1, 2 and 3 differ on purpose, as the items are not written in the order of
        // the arguments: the type 1 is followed by the category 3 and then the sport 2.
        TXMLNode* t = r.AddTournament("CODE", "Open", 1, 2, 3);
        c.Build(r, t);
        const QString all = r.AsUnicodeString();
        const QString head = "<GROUP ID=\"Tournament\">" + S("XBKCode", "CODE") + S("Name", "Open") + I("TypeID", 1) +
                             I("CategoryID", 3) + I("SportID", 2);
        // Closes Tournament, Tournaments, Action and the root. Anything written outside the
        // tournament, after it, would break this ending.
        const QString tail = "</GROUP></GROUP></GROUP></ZARADADOD>";
        const qsizetype at = all.indexOf(head);
        // Without the head the position would be -1 and the cut below would compare an unrelated
        // stretch of text.
        ASSERT_GE(at, 0) << c.Name;
        ASSERT_TRUE(all.endsWith(tail)) << c.Name;
        // Skips everything up to the end of the head and drops the tail, which leaves exactly the
        // text that Build wrote.
        EXPECT_EQ(all.mid(at + head.size()).chopped(tail.size()), c.Xml) << c.Name;
    }
}

// These builders take no parent node but look up the Action group themselves, and they throw when
// it is absent. Empty texts leave out their items here: the code of the tournament, the third
// argument of AddFile and the sender's address. The bytes "abc" are written in Base64 as "YWJj".
TEST(ActionBuilders, GroupsBelowTheActionTable) {
    const struct {
        const char* Name;
        std::function<void(TXBKSync&)> Build;
        QString Xml;
    } cases[] = {
        {"AddActionProductInfo", [](TXBKSync& r) { r.AddActionProductInfo(17, 2, 1, 2024, 1, 3, 4, 1); },
         G("Product", I("OrganizationID", 17) + I("ProductGroupID", 2) + I("SportID", 1) + I("VersionHi", 2024) +
                          I("VersionLo", 1) + I("BuildNumberHi", 3) + I("BuildNumberLo", 4) + I("LanguageID", 1))},
        {"AddTournament", [](TXBKSync& r) { r.AddTournament("", "Open", 1, 2, 3); },
         G("Tournaments", G("Tournament", S("Name", "Open") + I("TypeID", 1) + I("CategoryID", 3) + I("SportID", 2)))},
        {"AddFile", [](TXBKSync& r) { r.AddFile("backup.BWXBACKUP", 1, "", QByteArray("abc")); },
         G("Files", G("File", S("Filename", "backup.BWXBACKUP") + I("FileType", 1) +
                                  "<ITEM ID=\"Data\" TYPE=\"Base64Binary\">YWJj</ITEM>"))},
        {"AddMessage twice",
         [](TXBKSync& r) {
             // Two calls give two messages in one Messages group. The second has no sender
             // address, so its Sender_Email item is missing while the sender's name stays.
             r.AddMessage("Desk", "desk@club.example", "Ann", "ann@example.org");
             r.AddMessage("Desk", "", "Bob", "bob@example.org");
         },
         G("Messages", G("Message", S("Sender_Name", "Desk") + S("Sender_Email", "desk@club.example") + S("Recipient_Name", "Ann") +
                                        S("Recipient_Email", "ann@example.org")) +
                           G("Message", S("Sender_Name", "Desk") + S("Recipient_Name", "Bob") + S("Recipient_Email", "bob@example.org")))},
        {"AddSMSMessage", [](TXBKSync& r) { r.AddSMSMessage("Club", "Court 3 at 10:00", "+31600000000"); },
         G("Messages", G("Message", S("Originator", "Club") + S("Message", "Court 3 at 10:00") + S("Recipient", "+31600000000")))},
    };
    for (const auto& c : cases) {
        // The same action name serves for all rows, as the groups they add do not depend on it.
        TXBKSync r("SENDMESSAGES");
        c.Build(r);
        const QString all = r.AsUnicodeString();
        // The Action group opens with the name of the action, and what the builder adds has to
        // follow directly after it.
        const QString head = "<GROUP ID=\"Action\">" + S("ID", "SENDMESSAGES");
        const qsizetype at = all.indexOf(head);
        ASSERT_GE(at, 0) << c.Name;
        // Compares through to the end of the document, so nothing may follow the builder's group
        // except the two closing tags.
        EXPECT_EQ(all.mid(at + head.size()), c.Xml + "</GROUP></ZARADADOD>") << c.Name;
        // Without an Action group the builder refuses.
        TXBKSync empty("X");
        // Removes what the constructor wrote, including the Action group. The row's own Build is
        // then used again, so a new row in the table is checked for the refusal too.
        empty.Clear();
        EXPECT_THROW(c.Build(empty), std::runtime_error) << c.Name;
    }
}
