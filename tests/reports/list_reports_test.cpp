/*
 * Builds the list reports from one prepared tournament, writes them out as PDFs and checks what
 * can be read back. A typical test fills a list with a gather function or names the events, draws
 * or players directly, passes it to a report function and hands the resulting document to the
 * fixture's Pdf helper. Wording and order are mostly checked in the PDF text, while counts of
 * single texts, their rectangles and the page setup come from the document. Results, reversed
 * sides and extra draws have to be in the tournament before the report is built, since the report
 * shows its state at that moment.
 */
#include "reports/list_reports.h"
#include "reports/report_tools.h"

#include "model/core/tournament.h"
#include "pdf_reader.h"
#include "report_fixture.h"

#include "model/sport/sport_setup.h"

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

class ListReports : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so results, draws or settings changed
    // in one test do not reach the next.
    TReportTournament F;

    // The PDF of the report, with its PNG, read back.
    TPdfContents Pdf(const TReportDocument& doc, const QString& name) {
        // This has to be an EXPECT: the ASSERT macros return without a value, which does not
        // compile in a function that returns the PDF contents.
        EXPECT_FALSE(doc.Title.isEmpty());
        return WriteReportPictures(doc, name);
    }
    // Gives the first occurrence, or -1 when the text is absent. The order checks compare two such
    // positions.
    static int IndexOf(const QString& text, const QString& what) { return text.indexOf(what); }
};

TEST_F(ListReports, EntriesAreListedEventByEventSortedByName) {
    TEntryList rows;
    // The women are asked for first on purpose: the order of the events must follow this list and
    // not the alphabet.
    GatherEntries({F.WomenSingles, F.MenSingles}, rows);
    // Eight entries of the men's draw and four of the women's group.
    ASSERT_EQ(rows.Count(), 12);
    const TPdfContents pdf = Pdf(EntriesReport(F.T, rows, F.Context), "entries");
    ASSERT_EQ(pdf.PageCount(), 1);
    const QString text = pdf.AllText();
    for (const char* expected : {"Orvane Spring Open", "Entries", "Women's Singles", "Men's Singles", "Team",
                                 "Country", "Belgium", "Leiden, Netherlands", "Page 1"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // The events in the order asked, each event's entries by name.
    EXPECT_LT(IndexOf(text, "Women's Singles"), IndexOf(text, "Men's Singles"));
    EXPECT_LT(IndexOf(text, "Irwin"), IndexOf(text, "Lee"));
    // Lee is the last of the women by name and Adams the first of the men, so this holds only when
    // sorting stays within each event; one sort over all entries would put Adams first.
    EXPECT_LT(IndexOf(text, "Lee"), IndexOf(text, "Adams"));
    EXPECT_LT(IndexOf(text, "Adams"), IndexOf(text, "Hill"));
}

TEST_F(ListReports, DrawsShowNoForAMissingPlayOffAndNothingForTheConsolationPlayOff) {
    const TReportDocument doc = DrawsReport(F.T, F.Context);
    const TPdfContents pdf = Pdf(doc, "draws");
    const QString text = pdf.AllText();
    for (const char* expected : {"Draws", "Name", "Size", "Stage", "Type", "Playoff", "Consolation", "Cons.Playoff",
                                 "Men's Singles", "Women's Singles"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // Every draw's play-off column says "No"; nothing stands under the consolation play-off.
    EXPECT_EQ(doc.Pages[0].FindText("No").size(), 2u);
}

TEST_F(ListReports, FinalPositionsPrintEachEventOnItsOwnPageWithSharedPlaces) {
    // Finish the men's draw: semi-finals and final.
    F.Result(F.MenDraw, 3003, 1, {{6, 0}, {6, 0}});
    // The rounds are entered from the quarter-finals (3xxx) through the semi-finals (2xxx) to the
    // final (1001), because each match takes its sides from the winners of the round before.
    // Quarter-finals 3001 and 3002 are already decided in the fixture.
    F.Result(F.MenDraw, 3004, 1, {{6, 0}, {6, 0}});
    F.Result(F.MenDraw, 2001, 1, {{6, 0}, {6, 0}});
    // Side 2 wins this one, and the sets are written from side 1's view, hence {0, 6}.
    F.Result(F.MenDraw, 2002, 2, {{0, 6}, {0, 6}});
    F.Result(F.MenDraw, 1001, 1, {{6, 4}, {6, 4}});
    // And the women's group.
    for (int p : {1003, 1004, 2003, 2004, 3004})
        F.Result(F.WomenDraw, p, 1, {{6, 3}, {6, 3}});
    const TReportDocument doc = FinalPositionsReport(F.T, {F.MenSingles, F.WomenSingles}, F.Context);
    const TPdfContents pdf = Pdf(doc, "final-positions");
    ASSERT_GE(pdf.PageCount(), 1);
    const QString first = pdf.PageTexts[0];
    EXPECT_TRUE(first.contains("Final Positions of Men's Singles"));
    EXPECT_TRUE(first.contains("Position"));
    // The four losers of the quarter-finals share places 5 to 8, and the two losers of the
    // semi-finals share 3 and 4.
    EXPECT_TRUE(first.contains("5/8"));
    EXPECT_TRUE(first.contains("3/4"));
    // The finalists share no place, so theirs are printed as single numbers.
    EXPECT_FALSE(doc.Pages[0].FindText("1").empty());
    EXPECT_FALSE(doc.Pages[0].FindText("2").empty());
    EXPECT_FALSE(first.contains("Women's Singles"));
    // The short first event still has a page of its own.
    ASSERT_EQ(pdf.PageCount(), 2);
    // The women's event was passed second, so it must be on the second page, and neither page may
    // mention the other event.
    EXPECT_TRUE(pdf.PageTexts[1].contains("Final Positions of Women's Singles"));
    EXPECT_FALSE(pdf.PageTexts[1].contains("Men's Singles"));
    // A range prints as first/last, and equal ends collapse to the one number.
    EXPECT_EQ(FinalPositionText(5, 8), "5/8");
    EXPECT_EQ(FinalPositionText(3, 3), "3");
}

TEST_F(ListReports, MatchesPerEventGroupByDrawWithScoresOnlyOnceDecided) {
    // Turned round before the report is built, so that the list has to cope with a reversed match
    // as well.
    TMatch* reversed = F.MenDraw->MatchByPlanning(3002);
    reversed->SetReverseHomeAway(true);
    const TReportDocument doc = MatchesPerEventReport(F.T, F.MenSingles, F.Context);
    EXPECT_EQ(doc.Setup.Orientation, QPageLayout::Landscape);
    const TPdfContents pdf = Pdf(doc, "matches-per-event");
    const QString text = pdf.AllText();
    EXPECT_TRUE(text.contains("Matches of Men's Singles"));
    for (const char* expected : {"Nr", "Time", "Field", "Location", "Team1", "Team2", "Score", "Official",
                                 "North Park", "Court 1", "Una Umpire, Rob Referee"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_TRUE(doc.Pages[0].Texts().contains(ReportScoreText(F.MenDraw->MatchByPlanning(3001))));
    EXPECT_TRUE(text.contains("6-2 6-3"));
    // Match 3003 has no result yet, so its score text must be empty rather than a row of zeros.
    EXPECT_EQ(ReportScoreText(F.MenDraw->MatchByPlanning(3003)), "");
    EXPECT_EQ(ReportScoreText(reversed), reversed->ReverseScore());
    // Makes the line above meaningful: if the score read the same from both sides, printing it
    // unreversed would pass too.
    EXPECT_NE(reversed->ReverseScore(), reversed->Score());
}

TEST_F(ListReports, MatchNotesGrowWithTheirLines) {
    const TReportDocument doc = MatchNotesReport(F.T, F.Context);
    const TPdfContents pdf = Pdf(doc, "match-notes");
    const QString text = pdf.AllText();
    EXPECT_TRUE(text.contains("Match Notes"));
    EXPECT_TRUE(text.contains("Modified:"));
    EXPECT_TRUE(text.contains("Balls replaced."));
    // Searched with its line breaks, so the whole note must be one text item and not three. The
    // count check also guards the note[0] below.
    const auto note = doc.Pages[0].FindText("Rain delay expected.\nCourt to be dried first.\nBalls replaced.");
    ASSERT_EQ(note.size(), 1u);
    TReportFont plain;
    // The height of a single digit in the default font stands for one line. Three lines must fit,
    // with one unit of slack, so a row kept at the height of one line fails.
    EXPECT_GE(note[0]->Rect.height(), 3 * TextHeight("0", plain) - 1);
}

TEST_F(ListReports, OfficialsPaymentsOverviewAndFirstMatches) {
    const QString officials = Pdf(OfficialsReport(F.T, F.Context), "officials").AllText();
    for (const char* expected : {"Name", "Phone", "Office", "Mobile", "E-mail", "Rob Referee", "0711-222",
                                 "uu@example.org"})
        EXPECT_TRUE(officials.contains(expected)) << expected;
    EXPECT_LT(IndexOf(officials, "Referee"), IndexOf(officials, "Umpire"));  // by last name

    const QString payments = Pdf(PaymentsReport(F.T, F.Context), "payments").AllText();
    EXPECT_TRUE(payments.contains("Payments"));
    EXPECT_LT(IndexOf(payments, "Adams"), IndexOf(payments, "Lee"));

    const TReportDocument overview = OverviewReport(F.T, F.Context);
    const QString text = Pdf(overview, "tournament-overview").AllText();
    for (const char* expected : {"Tournament Overview", "Event", "Entries", "Unscheduled", "Played", "Games",
                                 "Men's Singles", "Total"})
        EXPECT_TRUE(text.contains(expected)) << expected;

    const QString first = Pdf(FirstMatchesReport(F.T, F.Context), "first-matches").AllText();
    EXPECT_TRUE(first.contains("First Matches"));
    // Either order of first and last name passes, so the check does not depend on the name format
    // in use.
    EXPECT_TRUE(first.contains("Adams, Alan") || first.contains("Alan Adams"));
}

TEST_F(ListReports, DrawRosterListsTheEntryPositionsInTwoColumns) {
    TMatchList rows;
    GatherRosterPositions({F.MenDraw, F.WomenDraw}, rows);
    EXPECT_EQ(rows.Count(), 4);  // the round robin's lines; an elimination has no roster positions
    const TReportDocument doc = DrawRosterReport(F.T, rows, F.Context);
    const QString text = Pdf(doc, "draw-roster").AllText();
    EXPECT_TRUE(text.contains("Draw Roster"));
    EXPECT_TRUE(text.contains("Lee, Lucy"));
    EXPECT_TRUE(text.contains("Women's Singles"));
}

}  // namespace
}  // namespace orvane::reports

namespace orvane::reports {
namespace {

TEST_F(ListReports, DrawStandingsPrintEveryLineOfEachRoundRobinAndEmptyRowsWithoutRanking) {
    TDrawList draws;
    GatherRoundRobinDraws(F.T, draws);
    ASSERT_EQ(draws.Count(), 1);  // the elimination draw is no round robin
    // A second group in its own event starts a page of its own.
    TEvent* mixed = F.AddEvent("Mixed", 3);
    // The generator makes the matches of a group of three, and AddDraw takes them over from
    // DBMatches, so MakeRoundRobin has to run first.
    TDrawGenerator group;
    group.MakeRoundRobin(3, 1);
    TDraw* second = F.AddDraw(mixed, "Group M", 2, 3, group.DBMatches);
    // Line n of the group has planning number n * 1000, so the three entries are placed at 1000,
    // 2000 and 3000.
    for (int line = 1; line <= 3; ++line)
        F.Place(mixed, second->MatchByPlanning(line * 1000), QString("Mixed %1").arg(line), F.Netherlands);
    // Emptied first, so that the count of 2 can only come from this gathering: the women's group
    // and the new one.
    draws.Clear();
    GatherRoundRobinDraws(F.T, draws);
    ASSERT_EQ(draws.Count(), 2);
    // Taken from the model and not written as a fixed number, because only ranked lines print a
    // name.
    const int ranked = F.WomenDraw->RankingList().Count();
    const TReportDocument doc = DrawStandingsReport(F.T, draws, F.Context);
    const TPdfContents pdf = Pdf(doc, "draw-standings");
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_TRUE(pdf.PageTexts[0].contains("Draw Standings"));
    EXPECT_TRUE(pdf.PageTexts[0].contains("Standings"));
    EXPECT_TRUE(pdf.PageTexts[0].contains("Women's Singles"));
    EXPECT_TRUE(pdf.PageTexts[1].contains("Mixed"));
    // Each line of the draw has its row; only the ranked ones carry an entry.
    int entries = 0;
    for (const char* name : {"Irwin, Ida", "Jones, Jill", "King, Kate", "Lee, Lucy"})
        entries += doc.Pages[0].FindText(name).size();
    // With two ranked lines, for example, two of the four names must appear. The minimum caps the
    // expectation at the four names searched for.
    EXPECT_EQ(entries, std::min(ranked, 4));

    // With the sport's statistic columns, read back, the columns stand apart: every value of a
    // ranked row is a word of its own and no two words overlap.
    InitSport(F.T, F.T.Settings.Sport, 0);
    // Without statistics there would be no extra columns, and the checks below would have nothing
    // to look at.
    ASSERT_GT(F.T.StatList.Count(), 0);
    // Called only for the file it writes; the next line opens that file by the same name.
    Pdf(DrawStandingsReport(F.T, draws, F.Context), "draw-standings-statistics");
    const std::vector<TPdfTextBox> words = PageTextBoxes(PictureDir() + "draw-standings-statistics.pdf", 0);
    // Compared with an empty list instead of by size, so a failure prints the texts that collide.
    EXPECT_EQ(OverlappingTexts(words), QStringList());
    QStringList wordTexts;
    for (const TPdfTextBox& w : words)
        wordTexts << w.Text;
    int values = 0;
    TMatchList& ranking = F.WomenDraw->RankingList();
    for (int r = 0; r < ranking.Count(); ++r)
        for (TStat* stat : F.T.StatList) {
            const QString value = ranking[r]->StandingValue(stat->StatID()).trimmed();
            // The words read back contain no spaces, so a value with a space in it could not be
            // found as one word, and an empty value prints nothing.
            if (value.isEmpty() || value.contains(' '))
                continue;
            // When two columns touch, the reader can join their values: 12 beside 3 would come
            // back as "123", and neither would be found on its own.
            EXPECT_TRUE(wordTexts.contains(value)) << value.toStdString() << " runs into its neighbour";
            ++values;
        }
    // Fails if each value was skipped above, since the loop would then have checked nothing.
    EXPECT_GT(values, 0);
}

TEST_F(ListReports, RoundRobinOverviewHasAPagePerDrawWithEntriesAndTimedMatches) {
    // The same draw is passed twice and must give two pages: the report makes one page per list
    // item and does not drop duplicates.
    const TReportDocument doc = RoundRobinOverviewReport(F.T, {F.WomenDraw, F.WomenDraw}, F.Context);
    const TPdfContents pdf = Pdf(doc, "round-robin-overview");
    ASSERT_EQ(pdf.PageCount(), 2);
    // The names are searched in two ways: anywhere on the page first, then in the last check only
    // from the word "Matches" on, so that the order compared there is that of the matches and not
    // of the entries above them.
    const QString text = pdf.PageTexts[0];
    for (const char* expected : {"Round Robin Overview", "Matches", "Irwin, Ida", "Lee, Lucy", "Court 2"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // The two timed matches are on two dates: a rule between them.
    EXPECT_LT(text.indexOf("Irwin, Ida", text.indexOf("Matches")), text.indexOf("King, Kate", text.indexOf("Matches")));
}

}  // namespace
}  // namespace orvane::reports

namespace orvane::reports {
namespace {

TEST_F(ListReports, TeamMatchesListEachTeamsOpenScheduledMatchesUnderItsOwnHeader) {
    TPlayer* adams = F.MenDraw->MatchByPlanning(4001)->Entry()->Player1();
    TPlayer* evans = F.MenDraw->MatchByPlanning(4005)->Entry()->Player1();
    TReportDocument doc = TeamMatchesReport(F.T, {adams, evans}, false, F.Context);
    TPdfContents pdf = Pdf(doc, "team-matches");
    ASSERT_EQ(pdf.PageCount(), 1);
    EXPECT_EQ(doc.Pages[0].FindText("Matches of " + adams->FormatName()).size(), 1u);
    EXPECT_EQ(doc.Pages[0].FindText("Matches of " + evans->FormatName()).size(), 1u);
    // The column headings are repeated for each team, even when both stand on one page.
    EXPECT_EQ(doc.Pages[0].FindText("Event").size(), 2u);
    // Adams won his quarter-final: the semi-final is his open scheduled match.
    EXPECT_TRUE(pdf.PageTexts[0].contains("Court 1"));
    // The flag starts a new page for each team, so the same two players now take two pages where
    // they took one.
    doc = TeamMatchesReport(F.T, {adams, evans}, true, F.Context);
    EXPECT_EQ(doc.PageCount(), 2);
}

TEST_F(ListReports, OfficialMatchesListTheAssignedMatches) {
    const TReportDocument doc = OfficialMatchesReport(F.T, F.Official1, F.Context);
    const QString text = Pdf(doc, "official-matches").AllText();
    EXPECT_TRUE(text.contains("Matches of Una Umpire"));
    EXPECT_TRUE(text.contains("Court 1"));
    // This list keeps decided matches and prints their score, unlike the team list, which is
    // limited to open ones.
    EXPECT_TRUE(text.contains("6-2 6-3"));
    EXPECT_EQ(doc.Setup.Orientation, QPageLayout::Landscape);
}

}  // namespace
}  // namespace orvane::reports
