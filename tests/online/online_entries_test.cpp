// Picking up online entries from the web service played on 127.0.0.1: how the teams are sorted,
// what importing them does to the tournament, and the answers and failures that change nothing.
#include "online/online_entries.h"

#include "base/message_sink.h"
#include "publish_fixture.h"
#include "service_double.h"
#include "test_support/memory_settings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Both values are filled in at once, so a %1 inside the text is left alone. The text is not
// escaped and must not hold markup characters.
QString Str(const char* id, const QString& v) { return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"String\">%2</ITEM>").arg(id, v); }
QString Int(const char* id, int v) { return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"Integer\">%2</ITEM>").arg(id).arg(v); }
// The hour is fixed at 10, the same as in At, so a date sent by the service and one built by the
// tests compare equal.
QString Date(const char* id, int y, int m, int d) {
    return QStringLiteral("<ITEM ID=\"%1\" TYPE=\"DateTime\"><DATETIME Y=\"%2\" MM=\"%3\" D=\"%4\" H=\"10\" M=\"0\" S=\"0\" "
                          "MS=\"0\" /></ITEM>")
        .arg(id)
        .arg(y)
        .arg(m)
        .arg(d);
}
TDateTime At(int y, int m, int d) { return TDateTime::Encode(y, m, d, 10, 0); }

// One team of an entrant as the service would list it. An ID of 0 plays a team that was given no
// id.
struct TTeamOf {
    int ID;
    QString Name;
    int EventID;
};

// Builds one entrant with the teams it entered. The address and phone numbers are fixed, the
// e-mail address follows from the first name, and day is a day in March 2024. The tests use status
// 0 for a normal entry and 100 for a withdrawn one.
QString Entrant(const QString& first, const QString& last, int status, int day, std::vector<TTeamOf> teams,
                const QString& comments = {}) {
    QString groups;
    for (const TTeamOf& t : teams)
        groups += "<GROUP ID=\"Team\">" + Int("ID", t.ID) + Str("Name", t.Name) + Int("EventID", t.EventID) + "</GROUP>";
    return "<GROUP ID=\"Entrant\">" + Int("status", status) + Str("FirstName", first) + Str("MiddleName", "") +
           Str("LastName", last) + Str("Address1", "Main Street 1") + Str("PostalCode", "1234 AB") +
           Str("City", "Utrecht") + Str("Country", "NED") + Str("PhoneHome", "030-1") + Str("PhoneWork", "030-2") +
           Str("PhoneMobile", "06-3") + Str("Email", first.toLower() + "@example.org") + Str("Comments", comments) +
           Date("EntryDate", 2024, 3, day) + "<GROUP ID=\"Teams\">" + groups + "</GROUP></GROUP>";
}

QString Answer(const QStringList& entrants) {
    return "<ZARADADOD><GROUP ID=\"Entries\">" + entrants.join("") + "</GROUP></ZARADADOD>";
}

// The fixture's two teams are known online as 12 and 13, and the service is played locally. Tests
// set an answer, pick it up into rows, and import the rows they choose.
class OnlineEntries : public ::testing::Test {
protected:
    void SetUp() override {
        // The web code is what makes the tournament count as published, and it is sent along with
        // the request.
        F.S.SetString("webcode", "W123");
        Session.Transport = &Service.Transport;
        Session.Endpoint = Service.Endpoint();
        Session.Sink = &Sink;
        // A fixed time, so the stored moment of the last pickup can be compared exactly.
        Session.Environment.Now = TDateTime::Encode(2024, 5, 1, 8, 0);
        // Catches the address that would otherwise be opened in a browser.
        Session.OpenUrl = [this](const QString& url) { Opened << url; };
        // The stored entry dates decide how a team is sorted. An answer dated the 2nd finds team
        // 12 unchanged and team 13, stored with the 1st, changed.
        F.Team1->OnlineEntrantID = 12;
        F.Team1->OnlineEntrantDate = At(2024, 3, 2);
        F.Team2->OnlineEntrantID = 13;
        F.Team2->OnlineEntrantDate = At(2024, 3, 1);
        Other = F.T.Events().Add();
        Other->SetName("Second event");
        Other->SetID(2);
    }
    TEntryPickup Pick() { return PickupEntries(F.T, F.S, Session); }
    // The row of a team id.
    static const TOnlineEntryRow* Row(const TEntryPickup& p, int id) {
        for (const TOnlineEntryRow& r : p.Entries.Rows)
            if (p.Entries.TeamOf(r).ID == id) return &r;
        return nullptr;
    }
    // Imports the rows of the ids given, the others unchecked.
    QStringList Import(const TEntryPickup& p, std::vector<int> ids, bool removeEntries = true) {
        std::vector<bool> checked;
        // The flags go by position, one for each row in the order of Rows. If an id occurs in two
        // rows, both are checked.
        for (const TOnlineEntryRow& r : p.Entries.Rows)
            checked.push_back(std::find(ids.begin(), ids.end(), p.Entries.TeamOf(r).ID) != ids.end());
        QStringList log;
        ImportOnlineEntries(F.T, PlanEntryImport(F.T, p.Entries, checked), removeEntries, log);
        return log;
    }

    TPublishFixture F;
    TServiceDouble Service;
    TRecordingMessageSink Sink;
    TWebSession Session;
    QStringList Opened;
    TEvent* Other = nullptr;
};

}  // namespace

// Five teams of four entrants cover the four lists. Whether a team counts as new depends on its
// stored entry date as well as on its id: 13 is in the tournament but has a newer date.
TEST_F(OnlineEntries, TeamsSortedIntoTheirLists) {
    // Ids the organiser deleted earlier are kept in this memo. Without it team 15 would be an
    // unknown team like 11 and be offered as new.
    F.S.SetMemo("DeletedInternetPlayers", {"15"});
    Service.Answer("GETONLINEENTRIES",
                   Answer({Entrant("Ann", "Smith", 0, 5, {{11, "Smashers", F.Event->ID()}}),
                           Entrant("Bob", "Jones", 0, 2, {{12, "North 1", F.Event->ID()}, {13, "South 1", Other->ID()}}),
                           Entrant("Cas", "Vries", 100, 2, {{14, "Gone", F.Event->ID()}}),
                           Entrant("Dee", "Berg", 0, 2, {{15, "Deleted before", F.Event->ID()}})}));
    const TEntryPickup p = Pick();
    ASSERT_TRUE(p.Succeeded);
    const struct {
        int ID;
        TEntryListKind List;
        bool Checked;
    } expected[] = {
        {11, TEntryListKind::New, true},        // not in the tournament
        {12, TEntryListKind::Existing, false},  // same entry date
        {13, TEntryListKind::New, false},       // entry date changed
        {14, TEntryListKind::Withdrawn, true},
        {15, TEntryListKind::Deleted, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.ID);
        // Asserted before use, because Row gives null when the id was not listed.
        const TOnlineEntryRow* r = Row(p, e.ID);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->List, e.List);
        EXPECT_EQ(r->Checked, e.Checked);
    }
    // Entrants from the last to the first.
    EXPECT_EQ(p.Entries.TeamOf(p.Entries.Rows.front()).ID, 15);
    // The seventh column is empty here, and the entrant's country does not appear in the row.
    EXPECT_EQ(Row(p, 13)->Columns, (QStringList{"South 1", "Second event", "Bob Jones", "Main Street 1", "1234 AB",
                                                "Utrecht", "", "030-1", "030-2", "06-3", "bob@example.org"}));
    // Team 13 is entered in another event than the one sent, so its events differ. Team 12 is sent
    // with the event it already plays in.
    EXPECT_TRUE(Row(p, 13)->OtherEvents);
    EXPECT_FALSE(Row(p, 12)->OtherEvents);
    // The count of entries is that of the entrants, 4, not of their five teams.
    EXPECT_EQ(p.Log, (QStringList{"Connecting to server", "Retreiving entries (This may take several minutes)",
                                  "4 entries on the server",
                                  "3 new teams added, 2 teams already in the tournament, 1 deleted teams",
                                  "Connection ended", "----------------------"}));
    EXPECT_EQ(F.S.GetFloat("LastEntryPickup", 0), Session.Environment.Now.Value);
    // The client messages are fetched after the entries. A pickup that fails does not get that
    // far.
    EXPECT_EQ(Service.Actions(), (QStringList{"GETONLINEENTRIES", "GETCLIENTMESSAGES"}));
    // The request is read back as a document, so the check on the code does not depend on how the
    // XML is laid out.
    TZaradaDod request;
    request.LoadFromString(Service.Request("GETONLINEENTRIES"));
    EXPECT_EQ(TZaradaDod::GetItemAsString(request.XmlDoc().SelectSingleNode("ZARADADOD/GROUP[@ID=\"Action\"]"), "Code"),
              "W123");
}

TEST_F(OnlineEntries, NewTeamIsMadeAndEntered) {
    // The spaces around the team name are there to be trimmed, both in the team and in the log
    // line.
    Service.Answer("GETONLINEENTRIES", Answer({Entrant("Ann", "Smith", 0, 5, {{11, " Smashers ", F.Event->ID()}}, "Late")}));
    const TEntryPickup p = Pick();
    const int teams = F.T.Teams().Count();
    EXPECT_EQ(Import(p, {11}), QStringList{"Smashers added"});
    ASSERT_EQ(F.T.Teams().Count(), teams + 1);
    TPlayer* team = F.T.Teams().ItemByOnlineEntrantID(11);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->PlayerType(), 2);
    EXPECT_EQ(team->Name(), "Smashers");
    // The entrant becomes the contact. The empty middle name must not leave a double space.
    EXPECT_EQ(team->Contact, "Ann Smith");
    EXPECT_EQ(team->Address, "Main Street 1");
    EXPECT_EQ(team->City(), "Utrecht");
    // The country arrives as the code NED and has to be found among the tournament's countries.
    EXPECT_EQ(team->Country(), F.Nl);
    EXPECT_EQ(team->PhoneOffice, "030-2");
    EXPECT_EQ(team->Mobile, "06-3");
    EXPECT_EQ(team->EntryMethod, 1);
    EXPECT_EQ(team->EntryDate, At(2024, 3, 5));
    // Stored next to the entry date, because the next pickup compares it with the answer to see
    // whether the entry has changed.
    EXPECT_EQ(team->OnlineEntrantDate, At(2024, 3, 5));
    // The comment goes on a new line after the existing memo, and that line break is there even
    // when the memo was empty.
    EXPECT_EQ(team->Memo, "\r\nLate");
    ASSERT_EQ(team->Entries().Count(), 1);
    EXPECT_EQ(team->Entries().Get(0)->Event(), F.Event);
    // An entry in the event is not enough: it must also have been placed in a stage.
    EXPECT_FALSE(team->Entries().Get(0)->StageEntries().IsEmpty());
}

// The answer puts the team in the second event while it has entries in two others. The entry with
// a match stays in any case, and the one without matches goes only if the organiser allows it.
TEST_F(OnlineEntries, ExistingTeamMovesToTheOnlineEventWhenAllowed) {
    // The memo already ends with the entrant's comment, so the import must not add it once more.
    F.Team2->Memo = "Note\r\nLate";
    Service.Answer("GETONLINEENTRIES", Answer({Entrant("Bob", "Jones", 0, 2, {{13, "South 1", Other->ID()}}, "Late")}));
    TEntryPickup p = Pick();
    // Its entry in Open has a match: it stays. A hand-made entry without matches in a third event
    // is what the import would take away.
    TEvent* third = F.T.Events().Add();
    third->SetName("Third");
    third->SetID(3);
    // Entered by the fixture first and then moved to the third event, which makes it an entry
    // without matches.
    TEntry* manual = F.Enter(F.Team2);
    manual->SetEvent(third);
    std::vector<bool> checked(p.Entries.Rows.size(), true);
    // Planning changes nothing yet. The steps can be shown to the organiser, with the entries to
    // be lost as a separate list, before the import runs.
    const auto steps = PlanEntryImport(F.T, p.Entries, checked);
    EXPECT_EQ(RemovedEntryLines(steps), QStringList{"South 1 - Third"});
    EXPECT_EQ(DescribeEntryImport(steps),
              (QStringList{"South 1 is updated", "South 1 leaves Third", "South 1 enters Second event"}));

    // Asked, the organiser keeps it.
    Import(p, {13}, false);
    // Open, Third and the newly entered Second event.
    EXPECT_EQ(F.Team2->Entries().Count(), 3);
    EXPECT_EQ(F.Team2->Memo, "Note\r\nLate");  // the comment is in the memo already

    // Picked up again, since the first import has changed the team. Import checks the row by its
    // id, whichever list it is in now.
    p = Pick();
    Import(p, {13}, true);
    // Third is gone, and the entry in the second event, made by the first import, has not been
    // made twice.
    ASSERT_EQ(F.Team2->Entries().Count(), 2);
    EXPECT_EQ(F.Team2->Entries().Get(0)->Event(), F.Event);
    EXPECT_EQ(F.Team2->Entries().Get(1)->Event(), Other);
}

// Withdrawing deletes a team without matches together with its entry. A team that has a match is
// kept and merely updated, because the match still needs it.
TEST_F(OnlineEntries, WithdrawnTeams) {
    TPlayer* idle = F.Team("Idle");
    idle->OnlineEntrantID = 14;
    F.Enter(idle);  // an entry without matches
    Service.Answer("GETONLINEENTRIES", Answer({Entrant("Cas", "Vries", 100, 2, {{14, "Idle", F.Event->ID()}}),
                                               Entrant("Bob", "Jones", 100, 9, {{12, "North 1", F.Event->ID()}})}));
    const TEntryPickup p = Pick();
    // The step for the last entrant comes first, since entrants are taken from the last to the
    // first. This plan is only described; Import makes its own.
    const auto steps = PlanEntryImport(F.T, p.Entries, std::vector<bool>(p.Entries.Rows.size(), true));
    EXPECT_EQ(DescribeEntryImport(steps), (QStringList{"North 1 is updated", "Idle is deleted: the team withdrew"}));
    const QStringList log = Import(p, {12, 14});
    // Looked up by id, because the import has deleted the team and the pointer idle must not be
    // used any more.
    EXPECT_EQ(F.T.Teams().ItemByOnlineEntrantID(14), nullptr);
    // With a match played the team stays, updated, with that entry.
    ASSERT_EQ(F.T.Teams().ItemByOnlineEntrantID(12), F.Team1);
    EXPECT_EQ(F.Team1->Contact, "Bob Jones");
    EXPECT_EQ(F.Team1->Entries().Count(), 1);
    // The log uses the word "added" for an updated team too, and has no line for the one deleted.
    EXPECT_EQ(log, QStringList{"North 1 added"});
}

// Two entrants list the same team id, which gives two rows but must give one team with one entry.
// The contact is that of the first entrant in the answer, although the rows run from the last
// entrant to the first.
TEST_F(OnlineEntries, TeamListedTwiceTakesTheFirstEntrant) {
    Service.Answer("GETONLINEENTRIES", Answer({Entrant("Ann", "Smith", 0, 5, {{11, "Smashers", F.Event->ID()}}),
                                               Entrant("Zed", "Other", 0, 6, {{11, "Smashers", F.Event->ID()}})}));
    const TEntryPickup p = Pick();
    ASSERT_EQ(p.Entries.Rows.size(), 2u);
    const int teams = F.T.Teams().Count();
    // Checks both rows of the id, so the import itself has to deal with the double.
    Import(p, {11});
    EXPECT_EQ(F.T.Teams().Count(), teams + 1);
    TPlayer* team = F.T.Teams().ItemByOnlineEntrantID(11);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->Contact, "Ann Smith");
    EXPECT_EQ(team->Entries().Count(), 1);
}

// Answers that cannot be used as a whole: no rows, no stored pickup time and no further request.
// LastLine is the log line that tells why.
TEST_F(OnlineEntries, AnswersThatChangeNothing) {
    const struct {
        const char* Case;
        QString Document;
        QString LastLine;
    } cases[] = {
        {"date out of range",
         Answer({QString(Entrant("Ann", "Smith", 0, 5, {{11, "Smashers", 1}})).replace("Y=\"2024\"", "Y=\"70000\"")}),
         "An error occured: An entry date of the answer is out of range."},
        {"error group", "<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\">77</ITEM><ITEM ID=\"Message\">Busy</ITEM></GROUP></ZARADADOD>",
         "Error 77 Busy"},
        {"no result group", "<ZARADADOD />", "Error 0 The answer of the web service could not be read."},
        // Cut after its first entrant: nothing of it is listed or stored.
        {"cut short", Answer({Entrant("Ann", "Smith", 0, 5, {{11, "Smashers", 1}})}).chopped(20),
         "Error 0 The answer of the web service could not be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Service.Answer("GETONLINEENTRIES", c.Document);
        const TEntryPickup p = Pick();
        EXPECT_FALSE(p.Succeeded);
        EXPECT_TRUE(p.Entries.Rows.empty());
        // Guards the index below. The log closes with "Connection ended" and a line of dashes, so
        // the reason is the third line from the end.
        ASSERT_GE(p.Log.size(), 3);
        EXPECT_TRUE(p.Log[p.Log.size() - 3].startsWith(c.LastLine)) << p.Log[p.Log.size() - 3].toStdString();
        // Lines that begin with "Error" also name the server. The one about the date begins with
        // "An error" and is not checked for it.
        if (c.LastLine.startsWith("Error")) {  // and the server that was tried
            EXPECT_TRUE(p.Log[p.Log.size() - 3].endsWith("Web service: " + Service.Endpoint().ServerText()));
        }
        EXPECT_EQ(p.Log.last(), "----------------------");
        // The time of the last pickup is stored after a success only, so a failure does not look
        // like a completed pickup.
        EXPECT_FALSE(F.S.HasFloat("LastEntryPickup"));
    }
    // Checked once after the loop, for the requests of the four cases together.
    EXPECT_EQ(Service.Actions().count("GETCLIENTMESSAGES"), 0);
}

// A team the answer gives no id is left out and reported; every other team of the answer is picked
// up and can be imported.
TEST_F(OnlineEntries, ATeamWithoutAnIdIsLeftOutAndTheRestPickedUp) {
    // LeftOut holds the team name with the entrant's name in brackets, and a fixed phrase where
    // the name is empty too. The last case shows that nothing is reported when every team has an
    // id.
    const struct {
        const char* Case;
        QString Document;
        std::vector<int> Picked;
        QStringList LeftOut;
    } cases[] = {
        {"one of two teams", Answer({Entrant("Ann", "Smith", 0, 5, {{0, "Smashers", 1}, {21, "Lobbers", 1}})}),
         {21}, {"Smashers (Ann Smith)"}},
        {"an entrant of its own",
         Answer({Entrant("Ann", "Smith", 0, 5, {{0, "", 1}}), Entrant("Bob", "Jones", 0, 6, {{22, "Volleys", 1}})}),
         {22}, {"A team without a name (Ann Smith)"}},
        {"every team has one", Answer({Entrant("Bob", "Jones", 0, 6, {{22, "Volleys", 1}})}), {22}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Sink.Messages.clear();
        Service.Answer("GETONLINEENTRIES", c.Document);
        const TEntryPickup p = Pick();
        EXPECT_TRUE(p.Succeeded);
        std::vector<int> picked;
        for (const TOnlineEntryRow& r : p.Entries.Rows) picked.push_back(p.Entries.TeamOf(r).ID);
        EXPECT_EQ(picked, c.Picked);
        EXPECT_EQ(p.Entries.LeftOut, c.LeftOut);
        // A case leaves out at most one team, hence the single message expected in the sink.
        for (const QString& team : c.LeftOut) {
            EXPECT_TRUE(p.Log.contains("Left out, the answer gives this team no id: " + team)) << p.Log.join("|").toStdString();
            ASSERT_EQ(Sink.Messages.size(), 1);
            EXPECT_TRUE(Sink.Messages[0].contains(team));
        }
        // The loop above does not run for an empty list, so silence needs a check of its own.
        if (c.LeftOut.isEmpty()) {
            EXPECT_TRUE(Sink.Messages.isEmpty());
        }
        EXPECT_TRUE(F.S.HasFloat("LastEntryPickup"));
    }
    // The picked-up team of the first case imports as any other.
    Service.Answer("GETONLINEENTRIES", cases[0].Document);
    const TEntryPickup p = Pick();
    Import(p, {21});
    EXPECT_NE(F.T.Teams().ItemByOnlineEntrantID(21), nullptr);
}

// Three ways to get nothing, each with its own advice: no web code, a program the service finds
// too old, and a server that does not answer.
TEST_F(OnlineEntries, UnpublishedUnreachableAndTooOld) {
    // Empty settings hold no web code, so the pickup ends before a request is made.
    test_support::TMemorySettings unpublished;
    const TEntryPickup none = PickupEntries(F.T, unpublished, Session);
    EXPECT_FALSE(none.Published);
    EXPECT_EQ(Sink.Messages, QStringList{"Your tournament has not been published. You can not pickup entries."});
    EXPECT_TRUE(Service.Actions().isEmpty());

    Sink.Messages.clear();
    // The refusal with this number is the one that leads to the advice to update, and the update
    // page is opened as well.
    Service.Refuse("GETONLINEENTRIES", 5003, "Old");
    EXPECT_FALSE(Pick().Succeeded);
    EXPECT_EQ(Sink.Messages,
              QStringList{"This version can not pickup entries. You need an update. You can order the update on "
                          "https://www.orvane.com"});
    EXPECT_EQ(Opened, QStringList{"https://www.orvane.com/update"});

    // The advice names the program by the title its windows show.
    const QString savedName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Marlenvik");
    // A port of the local machine on which no server is expected, so connecting fails without
    // leaving the machine. Session is made anew for each test and needs no restoring.
    Session.Endpoint.BaseAddress = "http://127.0.0.1:1";
    const TEntryPickup offline = Pick();
    QCoreApplication::setApplicationName(savedName);
    EXPECT_TRUE(offline.Log.contains(
        "Make sure you are connected to the internet. Otherwise your firewall (or virusscanner) may prevent Marlenvik "
        "from reaching the webserver. Turn it off temporarily and try again."));
    EXPECT_TRUE(offline.Log.contains("Web service: http://127.0.0.1:1"));
}

// The parts are trimmed and joined by single spaces, and empty parts are skipped. A name with one
// part therefore has no space before or after it.
TEST(OnlineEntrant, ContactNameTable) {
    const struct {
        const char *First, *Middle, *Last, *Name;
    } cases[] = {{"Ann", "", "Smith", "Ann Smith"},
                 {" Ann ", "van", "Berg", "Ann van Berg"},
                 {"", "", "Smith", "Smith"},
                 {"Ann", "", "", "Ann"}};
    for (const auto& c : cases) EXPECT_EQ(EntrantContactName(c.First, c.Middle, c.Last), c.Name) << c.Name;
}

// When the commit fails, the new team must disappear from memory as well, or the open tournament
// would hold a team the database lacks. The exception still has to reach the caller.
TEST_F(OnlineEntries, ImportThatCannotBeWrittenTakesTheNewTeamsAway) {
    Service.Answer("GETONLINEENTRIES", Answer({Entrant("Ann", "Smith", 0, 5, {{11, "Smashers", F.Event->ID()}})}));
    const TEntryPickup p = Pick();
    const int teams = F.T.Teams().Count();
    // Set after the pickup, so the failure hits the import alone.
    F.T.FOnCommitTransaction = [] { throw std::runtime_error("database is locked"); };
    EXPECT_THROW(Import(p, {11}), std::runtime_error);
    // Taken off again so that no later commit in this test runs into the exception.
    F.T.FOnCommitTransaction = nullptr;
    EXPECT_EQ(F.T.Teams().Count(), teams);
    EXPECT_EQ(F.T.Teams().ItemByOnlineEntrantID(11), nullptr);
}
