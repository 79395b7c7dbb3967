// The STANDINGS block of a round robin's draw XML and the standings texts it is made of.
#include "draw_play_fixture.h"

#include "model/draws/entry_stats.h"
#include "model/draws/link.h"
#include "model/people/player.h"
#include "model/sport/stat.h"

#include <QLocale>

#include <memory>

namespace orvane {
namespace {

class StandingsXml : public DrawPlay {
protected:
    void SetUp() override {
        // The expected texts use a decimal point, so the default locale must not depend on the
        // machine.
        QLocale::setDefault(QLocale::c());
        FTournament.Settings.PlayerNameFormat = 1;
        TDrawGenerator g;
        g.MakeRoundRobin(3, 1);
        Load(2, 3, g.DBMatches);
        Line(1000, 11, "Ann", "Smith");
        Line(2000, 12, "Kim", "O'Hara");
        TLink* link = FTournament.Links().Add();
        // The angle brackets show that a link name is escaped when it becomes an attribute value.
        link->SetName(QStringLiteral("A<1>"));
        Node(3000)->SetLink(link);
        Stat(1, "Name");
        Stat(3, "Pl");
        Stat(51, "Sets won");
        Stat(13, "Set ratio");
    }
    void Line(int planning, int id, const char* first, const char* last) {
        TEntry* e = NewEntry();
        e->SetID(id);
        TPlayer* p = FTournament.Players().Add();
        p->SetFirstName(QString::fromLatin1(first));
        p->SetName(QString::fromLatin1(last));
        e->SetPlayer1(p);
        Node(planning)->SetEntry(e);
    }
    void Stat(int id, const char* caption) {
        FStats.push_back(std::make_unique<TStat>());
        FStats.back()->SetStatID(id);
        FStats.back()->SetCaption(QString::fromLatin1(caption));
        FTournament.StatList.Add(FStats.back().get());
    }
    // Cuts out the lines between the end of the entries and the closing line of the draw. With 20
    // lines and the end of the entries at index 12, from is 13 and six lines remain, 13 to 18.
    QStringList Standings() {
        QStringList xml;
        FDraw->AsXML(xml);
        const auto from = xml.indexOf(QStringLiteral("  </ENTRIES>")) + 1;
        return xml.mid(from, xml.size() - from - 1);
    }

    // Owns the statistics, while StatList receives plain pointers. Holding them through unique_ptr
    // keeps those pointers valid when the vector grows.
    std::vector<std::unique_ptr<TStat>> FStats;
};

TEST_F(StandingsXml, EveryRankedLineIsWrittenWithQuotedDelimitedValues) {
    Node(1002)->SetScores(1, 1, 6);
    Node(1002)->SetScores(1, 2, 2);
    Node(1002)->SetWinner(1);
    Node(1002)->ProcessWinner();
    FDraw->CalculateRanking();
    ASSERT_EQ(FDraw->RankingList().Count(), 3);
    const QStringList lines = Standings();
    // An opening line, one line for each of the three ranked lines and a closing line.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.front(), QStringLiteral("  <STANDINGS STATNAMES=\"Name,Pl,&apos;Sets won&apos;,&apos;Set ratio&apos;\">"));
    EXPECT_EQ(lines.back(), QStringLiteral("  </STANDINGS>"));
    // Rank, points and BHZ are read back from the statistics, so the test pins the text and not
    // the ranking rules. One set won and none lost gives no finite ratio and is written as "Max".
    const TEntryStats& first = *Node(1000)->EntryStats();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("    <STANDING PLANNING=\"1000\" ENTRY=\"11\" LINK=\"\" STATS=\"&apos;Ann Smith&apos;,1,1-0,Max\" "
                       "RANK=\"%1\" PL=\"1\" PT=\"%2\" BHZ=\"%3\" />")
            .arg(first.Ranking())
            .arg(first.FMatchPoints)
            .arg(first.FBHZ)))
        << lines.join(u'\n').toStdString();
    // Values with a blank are put between apostrophes, so the one in O'Hara is doubled before the
    // XML escaping.
    const TEntryStats& second = *Node(2000)->EntryStats();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("    <STANDING PLANNING=\"2000\" ENTRY=\"12\" LINK=\"\" "
                       "STATS=\"&apos;Kim O&apos;&apos;Hara&apos;,1,0-1,0.000\" RANK=\"%1\" PL=\"1\" PT=\"%2\" BHZ=\"%3\" />")
            .arg(second.Ranking())
            .arg(second.FMatchPoints)
            .arg(second.FBHZ)))
        << lines.join(u'\n').toStdString();
    // A line without an entry gets entry 0 and an empty name, and its 0-0 in sets also reads
    // "Max".
    EXPECT_TRUE(lines.contains(QStringLiteral("    <STANDING PLANNING=\"3000\" ENTRY=\"0\" LINK=\"A&lt;1&gt;\" STATS=\",0,0-0,Max\" "
                                              "RANK=\"%1\" PL=\"0\" PT=\"0\" BHZ=\"0\" />")
                                   .arg(Node(3000)->EntryStats()->Ranking())))
        << lines.join(u'\n').toStdString();
}

TEST_F(StandingsXml, AnEliminationDrawHasNoStandings) {
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    // The statistics from SetUp are still registered, so only the kind of draw can keep the block
    // out.
    Load(1, 4, g.DBMatches);
    const QStringList lines = Standings();
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("STANDINGS")));
}

// The fields are filled by hand, without a ranking, so each text depends on these numbers alone.
// The penalty point puts the star before the 4, 0.625 becomes 62.50 and the unknown statistic 99
// gives an empty text.
TEST_F(StandingsXml, StandingValuesByStatistic) {
    TEntryStats& st = *Node(1000)->EntryStats();
    st.FMatchPoints = 4;
    st.FPenaltyPoints = 1;
    st.FSetsFor = 5;
    st.FSetsAgainst = 2;
    st.FPartijPuntenVoor = 40;
    st.FGameRatio = 1.5;
    st.FSetPercentage = 0.625;
    st.FTeamGamesFor = 9;
    st.FTeamGamesAgainst = 3;
    const std::pair<int, const char*> cases[] = {
        {2, "*4"}, {7, "5"}, {8, "2"}, {14, "1.500"}, {21, "62.50"}, {51, "5-2"}, {55, "9-3"}, {99, ""},
    };
    for (auto [id, text] : cases)
        EXPECT_EQ(Node(1000)->StandingValue(id), QString::fromLatin1(text)) << id;
    // Statistic 7 now reads FPartijPuntenVoor, 40, instead of the 5 sets won.
    FTournament.Settings.PointsType = 2;
    EXPECT_EQ(Node(1000)->StandingValue(7), QStringLiteral("40"));
    EXPECT_EQ(Node(1002)->StandingValue(0), QString()) << "a cell has no standings";
}

}  // namespace
}  // namespace orvane
