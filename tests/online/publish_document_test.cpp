// The publish document: a golden document of a small tournament, and the rules that decide which
// items a record sends (online entry, organisations, record filters, zones to UTC).
#include "online/publish_document.h"

#include "publish_fixture.h"
#include "test_support/golden_file.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Publishes the fixture's tournament and reads the result back, once as whole text against a
// golden file and otherwise item by item through TBuilt. A test changes the fixture first and
// creates TBuilt after that, because the document is built in its constructor and later changes do
// not reach it. List, Setting and Has then look below the tournament node. The environment is
// fixed here, so the document does not depend on the computer or the clock of the test run.
const TPublishEnvironment kEnvironment{QStringLiteral("WS-1"), 1, 1920, 1080, QStringLiteral("Linux 6.1"),
                                       TDateTime::Encode(2024, 5, 1, 8, 15, 30)};

QString Build(TPublishFixture& f, int status = 0) {
    TXBKSync request(QStringLiteral("PUBLISHTOURNAMENT"));
    BuildPublishDocument(request, f.T, f.S, kEnvironment, status);
    return request.AsUnicodeString();
}

// One element a line, so that a difference shows where it is.
QString OneElementALine(QString xml) { return xml.replace(QLatin1String("><"), QLatin1String(">\n<")); }

// The request with its document, for the item checks.
struct TBuilt {
    // Request stays a member beside Tournament, because the node belongs to the request's document
    // and is needed for as long as the checks run.
    explicit TBuilt(TPublishFixture& f) : Request(QStringLiteral("PUBLISHTOURNAMENT")) {
        BuildPublishDocument(Request, f.T, f.S, kEnvironment, 0);
        Tournament = Request.TournamentNode();
    }
    // The element groups of a list below the tournament group.
    std::vector<TXMLNode*> List(const char* list) const {
        // A missing group gives an empty list, the same as a group without elements, so a size
        // check fails cleanly. Taking element 0 needs a list known to be filled.
        std::vector<TXMLNode*> groups;
        if (TXMLNode* g = TZaradaDod::GetGroup(Tournament, QString::fromLatin1(list)))
            for (int i = 0; i < g->Nodes().Count(); ++i) groups.push_back(g->Nodes().Items(i));
        return groups;
    }
    // The value item of a tournament setting, or none.
    TXMLNode* Setting(int id) const {
        // Settings are found by their ID item, not by position; the first match wins. Callers must
        // expect a null pointer, which here means that the setting was not sent.
        for (TXMLNode* s : List("Settings"))
            if (TZaradaDod::GetItemAsInteger(s, "ID") == id) return TZaradaDod::GetItem(s, "Value");
        return nullptr;
    }
    bool Has(const char* id) const { return TZaradaDod::NodeExists(Tournament, QString::fromLatin1(id)); }
    TXBKSync Request;
    TXMLNode* Tournament = nullptr;
};

// A missing item gives an empty type, so the comparison fails with a message instead of following
// a null pointer.
QString TypeOf(const TXMLNode* item) { return item ? item->AttributeAsString("TYPE") : QString(); }

}  // namespace

TEST(PublishDocument, GoldenDocumentOfASmallTournament) {
    TPublishFixture f;
    const QString actual = OneElementALine(Build(f));
    // The text is split before the comparison, so the golden file is kept with one element a line
    // as well.
    test_support::ExpectGoldenFile(QStringLiteral(BKW_ONLINE_DATA_DIR "/publish-small-tournament/document.xml"), actual);
}

TEST(PublishDocument, TournamentDaysBoundTheDatesInTheZone) {
    TPublishFixture f;
    TBuilt b(f);
    // The fixture adds 2 June before 1 June, so the bounds come from the lowest and highest date,
    // not the first and last record. The end runs to the last second of its day.
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(b.Tournament, "StartDate"), TDateTime::FromDate(2024, 6, 1));
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(b.Tournament, "EndDate"), TDateTime::Encode(2024, 6, 2, 23, 59, 59));
    // Summer time in Western Europe: two hours ahead of UTC.
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(b.Tournament, "UTCStartDate"), TDateTime::Encode(2024, 5, 31, 22, 0));
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(b.Tournament, "UTCEndDate"), TDateTime::Encode(2024, 6, 2, 21, 59, 59));

    // A fixture without days: the four date items are left out rather than sent empty, while
    // LastUpdated shows that the tournament itself is still written.
    TPublishFixture none(false);
    TBuilt without(none);
    for (const char* id : {"StartDate", "EndDate", "UTCStartDate", "UTCEndDate"}) EXPECT_FALSE(without.Has(id)) << id;
    EXPECT_TRUE(without.Has("LastUpdated"));
}

TEST(PublishDocument, OnlineEntrySettingsTable) {
    const struct {
        const char* Stored;
        int Organisation;
        int Setting1012;  // -1: none
        bool Dates;
    } cases[] = {
        {"-1", 0, 2, true},  // a stored boolean true is 1
        {"1", 0, 2, true},   {"1", 83, 4, true}, {"1", 102, 4, true}, {"1", 126, 4, true},
        {"2", 0, 1, true},   {"3", 0, -1, true}, {"0", 0, -1, false}, {"-2", 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Stored) + " / " + std::to_string(c.Organisation));
        TPublishFixture f;
        f.S.SetString("OnlineEntry", c.Stored);
        f.T.Settings.Organization = c.Organisation;
        TBuilt b(f);
        const TXMLNode* s1012 = b.Setting(1012);
        // Minus one stands for a setting that was not sent; it can't be mistaken for an unreadable
        // text, since toInt gives 0 for that.
        EXPECT_EQ(s1012 ? s1012->Text().toInt() : -1, c.Setting1012);
        EXPECT_EQ(b.Has("OnlineEntryStartDate"), c.Dates);
        EXPECT_EQ(b.Has("OnlineEntryUTCEndDate"), c.Dates);
        // Settings 14021 and 14022 are sent in both cases and change their type: a DateTime when
        // there are entry dates, otherwise an Integer, with 0 checked for 14021 below.
        EXPECT_EQ(TypeOf(b.Setting(14021)), c.Dates ? "DateTime" : "Integer");
        EXPECT_EQ(TypeOf(b.Setting(14022)), c.Dates ? "DateTime" : "Integer");
        if (c.Dates) {
            // Day and time are stored as two settings, 1 March and 09:00, and are joined here into
            // one moment.
            EXPECT_EQ(TZaradaDod::GetItemAsDateTime(b.Tournament, "OnlineEntryStartDate"), TDateTime::Encode(2024, 3, 1, 9, 0));
            // Winter time on 1 March: one hour ahead; the end is the final date at 23:59.
            EXPECT_EQ(TZaradaDod::GetItemAsDateTime(b.Tournament, "OnlineEntryUTCStartDate"),
                      TDateTime::Encode(2024, 3, 1, 8, 0));
            EXPECT_EQ(TZaradaDod::GetItemAsDateTime(b.Tournament, "OnlineEntryEndDate"),
                      TDateTime::Encode(2024, 5, 18, 23, 59));
        } else {
            EXPECT_EQ(b.Setting(14021)->Text(), "0");
        }
    }
}

TEST(PublishDocument, RecordsThatAreLeftOut) {
    // Each list below ends up with one record that is sent and at least one that is not, so a size
    // of 1 proves both sides of the rule. The fixture already brings the two clubs and the valid
    // payment.
    TPublishFixture f;
    TFixture* withTemplate = f.T.Fixtures().Add();
    withTemplate->SetFixtureTemplate(f.T.FixtureTemplates().Items(0));
    f.T.Fixtures().Add();  // no template
    f.T.Payments().Add()->SetAmount(TMoney::FromInt(5));  // no player
    TMatchWarning* planned = f.T.MatchWarnings().Add();
    planned->SetPlayTime(TDateTime::Encode(2024, 6, 1, 9, 0));
    f.T.MatchWarnings().Add();  // no planned time
    TBuilt b(f);
    ASSERT_EQ(b.List("Clubs").size(), 1u);  // the club without players or teams is not sent
    EXPECT_EQ(TZaradaDod::GetItemAsString(b.List("Clubs")[0], "Name"), "TC North");
    EXPECT_EQ(b.List("Fixtures").size(), 1u);
    EXPECT_EQ(b.List("Payments").size(), 1u);
    EXPECT_EQ(b.List("MatchWarnings").size(), 1u);
}

TEST(PublishDocument, PlayerCodeOnlyAboveThirtyFiveCharacters) {
    // The two lengths lie on either side of the limit: 35 characters send no code, 36 do.
    for (int length : {35, 36}) {
        TPublishFixture f;
        f.Player->ForeignID = QString(length, QLatin1Char('x'));
        TBuilt b(f);
        EXPECT_EQ(TZaradaDod::NodeExists(b.List("Players")[0], "Code"), length == 36) << length;
    }
}

TEST(PublishDocument, FixtureTemplateRoundsWithAnEvenSize) {
    for (int size : {5, 6}) {
        TPublishFixture f;
        f.T.FixtureTemplates().Items(0)->SetDrawSize(size);
        TBuilt b(f);
        // An odd size counts as the next even one: 5 becomes 6, and 6 - 1 = 5 rounds over the
        // fixture's 2 stages make 10. Left odd, it would give (5 - 1) x 2 = 8.
        EXPECT_EQ(TZaradaDod::GetItemAsInteger(b.List("FixtureTemplates")[0], "NumRounds"), 10) << size;
    }
}

TEST(PublishDocument, TeamMatchSetsAndPlannedTime) {
    TPublishFixture f;
    // No winner: no first set, but later sets with points are sent.
    f.Match->SetWinner(0);
    // The first set keeps its 3-1 from the fixture but is dropped for want of a winner. Set 3 has
    // 2 points for side 2, and set 2 has none, so one set remains, with T2 = 2.
    f.Match->Scores()(3, 2) = 2;
    // Fed by a loser: never a planned time.
    TMatch* loserFed = f.T.Matches().Add();
    loserFed->SetDraw(f.Draw);
    loserFed->SetSource1(f.Match);
    // The link is made from both ends: the new match names its source, and the source names where
    // its loser goes.
    f.Match->SetLoserTo(loserFed);
    loserFed->SetPlayTime(TDateTime::Encode(2024, 6, 2, 9, 0));
    TBuilt b(f);
    TXMLNode* match = nullptr;
    TXMLNode* fed = nullptr;
    for (TXMLNode* m : b.List("TeamMatches")) {
        if (TZaradaDod::GetItemAsInteger(m, "ID") == f.Match->ID()) match = m;
        if (TZaradaDod::GetItemAsInteger(m, "ID") == loserFed->ID()) fed = m;
    }
    ASSERT_TRUE(match && fed);
    const TXMLNode* sets = TZaradaDod::GetGroup(match, "Sets");
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->Nodes().Count(), 1);
    EXPECT_EQ(TZaradaDod::GetItemAsInteger(sets->Nodes().Items(0), "T2"), 2);
    EXPECT_TRUE(TZaradaDod::NodeExists(match, "PlannedTime"));
    // The fixture gives the match a court and no location of its own; the location follows from
    // the court.
    EXPECT_TRUE(TZaradaDod::NodeExists(match, "LocationID"));
    EXPECT_FALSE(TZaradaDod::NodeExists(fed, "PlannedTime"));
}

TEST(PublishDocument, OrganisationItemsTable) {
    TPublishFixture f;
    f.S.SetBool("OnlineReferee", true);
    f.S.SetString("Referee", "R. Eferee");
    // These values are filled in for all rows, so an item that is missing below is missing because
    // of the organisation and not because it had nothing to send.
    f.Event->Points1 = 7;
    f.Event->Points2 = 8;
    f.Event->EntryEndDate = TDateTime::Encode(2024, 5, 1, 12, 0);
    const struct {
        int Organisation;
        bool Referee, Points1, Points2, EntryEndDate;
    } cases[] = {{0, true, false, false, false}, {41, false, false, false, false}, {72, true, true, true, false},
                 {30, true, true, false, false}, {17, true, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Organisation);
        f.T.Settings.Organization = c.Organisation;
        // Built anew for each row, since the organisation has to be set before the document is
        // made.
        TBuilt b(f);
        EXPECT_EQ(TZaradaDod::GetGroup(b.Tournament, "Referee") != nullptr, c.Referee);
        TXMLNode* event = b.List("Events")[0];
        EXPECT_EQ(TZaradaDod::NodeExists(event, "Points1"), c.Points1);
        EXPECT_EQ(TZaradaDod::NodeExists(event, "Points2"), c.Points2);
        EXPECT_EQ(TZaradaDod::NodeExists(event, "EntryEndDate"), c.EntryEndDate);
        if (c.EntryEndDate) {  // sent in UTC
            // Noon on 1 May is summer time in the fixture's zone, two hours ahead, hence 10:00.
            EXPECT_EQ(TZaradaDod::GetItemAsDateTime(event, "EntryEndDate"), TDateTime::Encode(2024, 5, 1, 10, 0));
        }
    }
}

TEST(PublishDocument, RegulationsAndHtmlLines) {
    TPublishFixture f;
    TBuilt b(f);
    // The regulations end each line with a break, the last one too, whereas TextToHtmlLines puts
    // breaks between lines and drops a line end at the close of the text.
    EXPECT_EQ(TZaradaDod::GetItemAsBinaryItemString(b.Tournament, "Regulations"),
              "Rule 1<br>\r\nRule 2<br>\r\nRule 3<br>\r\n");
    EXPECT_EQ(TextToHtmlLines("Rule 1\r\nRule 2\r\nRule 3"), "Rule 1<br>Rule 2<br>Rule 3");
    EXPECT_EQ(TextToHtmlLines("Rule 1\nRule 2\n"), "Rule 1<br>Rule 2");
    EXPECT_EQ(TextToHtmlLines(""), "");
}

TEST(PublishDocument, OfficialTournamentOfOrganisation104) {
    TPublishFixture f;
    EXPECT_TRUE(IsOfficialTournament(f.T));
    // Organisation 104 is the exception: its tournament is official once an information record of
    // type 5 carries the same organisation, and not before.
    f.T.Settings.Organization = 104;
    EXPECT_FALSE(IsOfficialTournament(f.T));
    TTournamentInformation* sanction = f.T.TournamentInformations().Add();
    sanction->SetTournamentInformationType(5);
    sanction->Organization = 104;
    EXPECT_TRUE(IsOfficialTournament(f.T));
    // The fixture's club name has a space at both ends, so this also checks that the name is
    // trimmed.
    EXPECT_EQ(PublishClientIdentity(f.T, false, "WS").Name, "Orvane TC");
}

TEST(PublishDocument, LocalTimeToUtcByWindowsZone) {
    // Winter and summer dates are paired to show that the offset follows the date. Sydney runs the
    // other way round: January is its summer time, 11 hours ahead, so 12:00 becomes 01:00, and
    // July has 10 hours, giving 02:00. India checks an offset with a half hour.
    const struct {
        const char* Zone;
        TDateTime Local, Utc;
    } cases[] = {
        {"W. Europe Standard Time", TDateTime::Encode(2024, 1, 15, 12, 0), TDateTime::Encode(2024, 1, 15, 11, 0)},
        {"W. Europe Standard Time", TDateTime::Encode(2024, 7, 1, 12, 0), TDateTime::Encode(2024, 7, 1, 10, 0)},
        {"Eastern Standard Time", TDateTime::Encode(2024, 1, 15, 12, 0), TDateTime::Encode(2024, 1, 15, 17, 0)},
        {"Eastern Standard Time", TDateTime::Encode(2024, 7, 1, 12, 0), TDateTime::Encode(2024, 7, 1, 16, 0)},
        {"AUS Eastern Standard Time", TDateTime::Encode(2024, 1, 15, 12, 0), TDateTime::Encode(2024, 1, 15, 1, 0)},
        {"AUS Eastern Standard Time", TDateTime::Encode(2024, 7, 1, 12, 0), TDateTime::Encode(2024, 7, 1, 2, 0)},
        {"India Standard Time", TDateTime::Encode(2024, 7, 1, 12, 0), TDateTime::Encode(2024, 7, 1, 6, 30)},
        {"UTC", TDateTime::Encode(2024, 7, 1, 12, 0), TDateTime::Encode(2024, 7, 1, 12, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalTimeToUTC(c.Zone, c.Local), c.Utc) << c.Zone;

    // An unknown zone converts with the computer's zone.
    const TDateTime local = TDateTime::Encode(2024, 7, 1, 12, 0);
    const QDateTime system(local.ToQDate(), local.ToQTime(), QTimeZone::systemTimeZone());
    const QDateTime utc = system.toUTC();
    // The QDateTime is rebuilt from the bare date and time, which drops its UTC mark and keeps the
    // clock reading, the form LocalTimeToUTC returns.
    EXPECT_EQ(LocalTimeToUTC("No Such Standard Time", local), TDateTime::FromQDateTime(QDateTime(utc.date(), utc.time())));
}
