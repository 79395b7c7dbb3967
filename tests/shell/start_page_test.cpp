/*
 * Checks the start page in both directions: a TStartPageView becomes HTML, and a link target from
 * that page becomes a command. BuildStartPageHtml writes targets such as "openlast2" and
 * StartPageLinkOf reads them, so both must use the same words. The tests look for pieces of the
 * HTML, which leaves the rest of the layout free to change. The list of deleted entrants at the
 * end is tested on its own and shares no state with the page.
 */
#include "shell/deleted_online_entrants.h"
#include "shell/start_page.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Gives an open tournament with neither link code nor dates, so a test can add these and see what
// they change.
TStartPageView OpenView() {
    TStartPageView v;
    v.Open = true;
    v.TournamentName = QStringLiteral("Summer Cup");
    v.Version = QStringLiteral("2024.1");
    v.Website = QStringLiteral("https://www.orvane.com");
    v.FileName = QStringLiteral("/data/summer.bkw");
    return v;
}

TEST(StartPage, WithoutAFileOrARecentFileOnlyOpeningAndCreatingAreOffered) {
    TStartPageView v;
    const QString html = BuildStartPageHtml(v);
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"open\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"new\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("href=\"properties\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("Open a recent tournament")));
    // The statistics pictures belong to an open tournament, so not one of their addresses may
    // appear here.
    EXPECT_FALSE(html.contains(QStringLiteral("stat:")));
}

TEST(StartPage, AMissingFirstRecentFileLeavesTheSecondItsNumber) {
    const QStringList names{QStringLiteral("Gone"), QStringLiteral("Here"), QString()};
    const QStringList files{QStringLiteral("/gone.bkw"), QStringLiteral("/here.bkw"), QStringLiteral("/nameless.bkw")};
    TStartPageView v;
    // The existence check is passed in as a function, so no files are needed on disk. The first
    // entry drops out because the function denies it, the third because its name is empty although
    // its file is said to exist.
    v.RecentFiles = ExistingRecentFiles(names, files, [](const QString& f) { return f != QLatin1String("/gone.bkw"); });
    ASSERT_EQ(v.RecentFiles.size(), 1u);
    // The number is the position in the stored list, not in the shortened one. Renumbering to 1
    // would make the link "openlast1" open the file that is gone.
    EXPECT_EQ(v.RecentFiles[0].Number, 2);
    const QString html = BuildStartPageHtml(v);
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"openlast2\">Here</a><br>/here.bkw")));
    EXPECT_FALSE(html.contains(QStringLiteral("openlast1")));
    EXPECT_FALSE(html.contains(QStringLiteral("openlast3")));
}

TEST(StartPage, TheWebTaskNeedsALinkCodeAndTheDateNeedsDays) {
    TStartPageView v = OpenView();
    QString html = BuildStartPageHtml(v);
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"publish\">Publish</a> this tournament on the web!")));
    EXPECT_FALSE(html.contains(QStringLiteral("viewtournament")));
    EXPECT_FALSE(html.contains(QStringLiteral("Date: ")));
    EXPECT_TRUE(html.contains(QStringLiteral("Set your tournament <a href=\"properties\">properties</a>")));
    for (const char* picture : {"stat:teams", "stat:matches", "stat:events", "stat:courts", "stat:days",
                                "donut:matchesscheduled", "donut:matchescompleted"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(picture))) << picture;
    // The link code replaces the publish task by the view task, and the date line appears once
    // there is a range to show.
    v.LinkCode = QStringLiteral("AB12");
    v.DateRange = QStringLiteral("4 - 5 July 2026");
    html = BuildStartPageHtml(v);
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"viewtournament\">View</a> this tournament on the web")));
    EXPECT_TRUE(html.contains(QStringLiteral("Date: 4 - 5 July 2026")));
}

// Names and paths come from the file and may hold markup, so both must reach the page as text. The
// ampersand has to be escaped before the other characters, or the "&" of "&lt;" would be escaped
// again.
TEST(StartPage, TextsFromTheFileAreEscaped) {
    TStartPageView v = OpenView();
    v.TournamentName = QStringLiteral("Cup <b>& \"Co\"</b>");
    v.FileName = QStringLiteral("/data/<x>.bkw");
    const QString html = BuildStartPageHtml(v);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Cup &lt;b&gt;&amp; &quot;Co&quot;&lt;/b&gt;</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("/data/&lt;x&gt;.bkw")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>&")));
    // The list of recent files is built from other fields than the open tournament, so its names
    // and paths are checked separately.
    TStartPageView closed;
    closed.RecentFiles = {{1, QStringLiteral("<script>"), QStringLiteral("/a&b.bkw")}};
    const QString recent = BuildStartPageHtml(closed);
    EXPECT_FALSE(recent.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(recent.contains(QStringLiteral("/a&amp;b.bkw")));
}

TEST(StartPage, LinkTargetsNameTheirCommandsWithoutRegardToCase) {
    const std::pair<const char*, TStartPageLink> cases[] = {
        {"open", TStartPageLink::Open},           {"OpenLast2", TStartPageLink::OpenLast2},
        {"NEW", TStartPageLink::New},             {"openfolder", TStartPageLink::OpenFolder},
        {"properties", TStartPageLink::Properties}, {"courts", TStartPageLink::Courts},
        {"days", TStartPageLink::Days},           {"events", TStartPageLink::Events},
        {"teams", TStartPageLink::Teams},         {"roster", TStartPageLink::Roster},
        {"draws", TStartPageLink::Draws},         {"matches", TStartPageLink::Matches},
        {"help", TStartPageLink::Help},           {"publish", TStartPageLink::Publish},
        {"viewtournament", TStartPageLink::ViewTournament}, {"website", TStartPageLink::Website},
        {"autoupdate", TStartPageLink::AutoUpdate}, {"https://example.org", TStartPageLink::None},
        {"openlast4", TStartPageLink::None},      {"", TStartPageLink::None},
    };
    // Case is ignored, so "NEW" finds its command. A target outside the known words gives None,
    // including a full web address, the empty text and "openlast4".
    for (const auto& [target, link] : cases)
        EXPECT_EQ(StartPageLinkOf(QString::fromLatin1(target)), link) << target;
}

TEST(StartPage, TheTournamentsWebPageIsHttpsWithTheLinkCodeEncoded) {
    EXPECT_EQ(ViewTournamentAddress(QStringLiteral("https://www.orvane.com"), QStringLiteral("AB12")).toString(),
              QStringLiteral("https://www.orvane.com/sport/tournament.aspx?id=AB12"));
    // A code from the file cannot add parameters or leave the query.
    const QUrl url = ViewTournamentAddress(QStringLiteral("http://www.orvane.com"), QStringLiteral("a&b=c#d e"));
    // The website was given with http, and the scheme is still https in the result.
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    // The fully encoded form shows what is really sent: "&" becomes %26, "=" becomes %3D, "#"
    // becomes %23 and the blank %20. A bare "#" would end the query and start a fragment, which
    // the last check rules out.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://www.orvane.com/sport/tournament.aspx?id=a%26b%3Dc%23d%20e"));
    EXPECT_TRUE(url.fragment().isEmpty());
}

TEST(DeletedOnlineEntrants, EachIdOnceSeededFromTheStoredLines) {
    TDeletedOnlineEntrants list;
    // Of the four lines the blank one and the repeated 12 are dropped, and " 7 " is trimmed. The
    // ids keep the order of their first appearance, so 12 stays before 7.
    list.Seed({QStringLiteral("12"), QStringLiteral(" "), QStringLiteral("12"), QStringLiteral(" 7 ")});
    EXPECT_EQ(list.Ids(), QStringList({QStringLiteral("12"), QStringLiteral("7")}));
    // Add tells whether the id was new: 12 is already there from the seed, while 30 brings the
    // list to three.
    EXPECT_FALSE(list.Add(12));
    EXPECT_TRUE(list.Add(30));
    EXPECT_EQ(list.Ids().size(), 3);
    list.Clear();
    EXPECT_TRUE(list.Ids().isEmpty());
}

}  // namespace
