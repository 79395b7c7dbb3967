/*
 * Checks how a tournament's matches are picked by day, time, location and event, then sorted and
 * laid out as the matches-per-day report. A test fills a TMatchSelection, SelectMatches turns it
 * into a TMatchList or answers with a TSelectionError, SortSelection orders the list, and
 * MatchesPerDayReport builds the pages from it. The order given to the sort must be the one given
 * to the report, as the report's groups and headers depend on it. Layout is checked on the
 * document's items, and again on the PDF read back by WriteReportPictures.
 */
#include "reports/match_day_report.h"

#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "pdf_reader.h"
#include "reports/list_report.h"
#include "reports/report_tools.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

// GoogleTest builds a new fixture for each test, so the courts, scores and settings a test changes
// in F do not reach the next one.
class MatchDay : public ::testing::Test {
protected:
    TReportTournament F;
    TMatch* Men(int planning) { return F.MenDraw->MatchByPlanning(planning); }
    TMatch* Women(int planning) { return F.WomenDraw->MatchByPlanning(planning); }
    // The report of both fixture days, every time, in time order.
    TReportDocument BothDaysByTime() {
        // Time1 needs a readable time even when no limit is wanted, since an empty text is
        // refused; "00:00" lets the whole first day in. Time2 keeps its default.
        TMatchSelection s;
        s.CheckedDays = {F.Days[0], F.Days[1]};
        s.Time1 = "00:00";
        TMatchList list;
        SelectMatches(F.T, s, list);
        SortSelection(list, moTime);
        return MatchesPerDayReport(F.T, list, moTime, false, F.Context);
    }
    // Runs the selection and checks its result code in passing. A wrong code fails the test but
    // does not stop it, so the caller still gets the list to look at.
    std::vector<TMatch*> Select(const TMatchSelection& s, TSelectionError expected = TSelectionError::None) {
        TMatchList list;
        EXPECT_EQ(SelectMatches(F.T, s, list), expected);
        return std::vector<TMatch*>(list.begin(), list.end());
    }
};

TEST_F(MatchDay, TheTimeWindowLimitsOnlyTheFirstAndTheLastCheckedDay) {
    TMatchSelection s;
    s.CheckedDays = {F.Days[0], F.Days[1]};
    // A start later than the end is valid here, because each limit applies to a different day.
    s.Time1 = "10:00";
    s.Time2 = "09:30";
    // Day one from 10:00 (the 09:00 matches go), day two up to 09:30 (the 10:00 semi-final goes).
    std::vector<TMatch*> expected = {Men(3003), Women(1002), Men(3004), Women(3004)};
    std::vector<TMatch*> got = Select(s);
    ASSERT_EQ(got.size(), expected.size());
    // With the sizes equal and the four expected matches distinct, finding each one proves the two
    // sets are the same without fixing the order within a day.
    for (TMatch* m : expected)
        EXPECT_NE(std::find(got.begin(), got.end(), m), got.end()) << m->Planning();
    EXPECT_EQ(got.back(), Women(3004));  // the days in order

    // A single day gets both limits; the ends are included.
    s.CheckedDays = {F.Days[0]};
    // A window of no length still keeps the two matches that start exactly at 10:00, which shows
    // that both ends belong to it.
    s.Time1 = "10:00";
    s.Time2 = "10:00";
    got = Select(s);
    ASSERT_EQ(got.size(), 2u);
    for (TMatch* m : got)
        EXPECT_EQ(TimeDisplayText(m->PlayTime()), "10:00");
    // No day checked: nothing.
    s.CheckedDays.clear();
    // Time1 and Time2 are still readable, so this is an empty result without an error, unlike the
    // bad times tested further down.
    EXPECT_TRUE(Select(s).empty());
}

TEST_F(MatchDay, LocationsAndEventsFilterAndTheNoneRowStandsForMatchesWithoutLocation) {
    TMatchSelection s;
    s.CheckedDays = {F.Days[0]};
    s.Time1 = "00:00";
    EXPECT_EQ(Select(s).size(), 5u);
    // Of the five matches of the day one goes, which leaves four.
    s.NoLocationUnchecked = true;  // Men(3004) is on the centre court, which has no location
    std::vector<TMatch*> got = Select(s);
    EXPECT_EQ(got.size(), 4u);
    EXPECT_EQ(std::find(got.begin(), got.end(), Men(3004)), got.end());
    s.NoLocationUnchecked = false;
    // The reverse case: without the park only the match that has no location is left, so the
    // unchecked locations do not touch it.
    s.UncheckedLocations = {F.Park};
    got = Select(s);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], Men(3004));
    s.UncheckedLocations.clear();
    // Naming one event drops its four matches of the day and keeps the single women's match.
    s.UncheckedEvents = {F.MenSingles};
    got = Select(s);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], Women(1002));
}

TEST_F(MatchDay, AnInvalidTimeEmptiesTheSelection) {
    TMatchSelection s;
    s.CheckedDays = {F.Days[0]};
    // In turn: an hour past 23, a minute of one digit, no text, letters, and a minute past 59. An
    // hour of one digit is accepted, as "9:30" shows below.
    for (const char* bad : {"24:00", "7:5", "", "ab:cd", "12:60"}) {
        s.Time1 = bad;
        EXPECT_TRUE(Select(s, TSelectionError::Time1).empty()) << bad;
    }
    // Time1 is made readable again so that the error can only come from Time2.
    s.Time1 = "08:00";
    s.Time2 = "99:99";
    EXPECT_TRUE(Select(s, TSelectionError::Time2).empty());
    double f = 0;
    EXPECT_TRUE(ParseSelectionTime("9:30", f));
    // Times are fractions of a day: 9:30 is 9 * 60 + 30 = 570 of the day's 1440 minutes, about
    // 0.396.
    EXPECT_DOUBLE_EQ(f, 570 / 1440.0);
}

TEST_F(MatchDay, GroupTextsFollowTheOrder) {
    TMatch* m = Men(3001);
    const QString when = DateTimeDisplayText(m->PlayTime());
    // By time, the group's value is the full date and time, so each slot is a group, while the
    // level above it is the day. The last argument tells whether each level starts a new page.
    TMatchDayTexts t = MatchDayTexts(m, moTime, false);
    EXPECT_EQ(t.GroupValue, when);
    EXPECT_EQ(t.GroupLevel, LongDayDateText(m->PlayTime()));
    EXPECT_EQ(t.OuterHeader, t.GroupLevel);
    EXPECT_EQ(t.InnerHeader, "09:00");
    EXPECT_EQ(t.FirstColumn, m->DrawName());
    // With new pages the day moves into the page title, and the level is empty so that it is not
    // printed twice.
    t = MatchDayTexts(m, moTime, true);
    EXPECT_EQ(t.GroupLevel, "");
    EXPECT_EQ(t.PageTitle, "Matches of " + LongDayDateText(m->PlayTime()));
    t = MatchDayTexts(m, moLocation, false);
    EXPECT_EQ(t.GroupLevel, "North Park");
    EXPECT_EQ(t.InnerHeader, when);
    // A match without a location has nothing to name, so the title stays plain, without "of".
    EXPECT_EQ(MatchDayTexts(Men(3004), moLocation, true).PageTitle, "Matches");
    // By event the level keeps the draw's name even with new pages; here it is the outer header
    // that is emptied, since the title already names the event.
    t = MatchDayTexts(m, moEvent, true);
    EXPECT_EQ(t.GroupValue, m->DrawName());
    EXPECT_EQ(t.GroupLevel, m->DrawName());
    EXPECT_EQ(t.FirstColumn, when);
    EXPECT_EQ(t.OuterHeader, "");
    EXPECT_EQ(t.PageTitle, "Matches of Men's Singles");
}

TEST_F(MatchDay, ByLocationWithNewPagesTitlesEachPageWithItsLocation) {
    TMatchSelection s;
    s.CheckedDays = {F.Days[0], F.Days[1]};
    s.Time1 = "00:00";
    TMatchList list;
    SelectMatches(F.T, s, list);
    SortSelection(list, moLocation);
    const TReportDocument doc = MatchesPerDayReport(F.T, list, moLocation, true, F.Context);
    const TPdfContents pdf = WriteReportPictures(doc, "matches-per-day-location");
    // One page for North Park and one for the matches without a location, although the matches
    // come from two days.
    ASSERT_EQ(pdf.PageCount(), 2);
    QStringList titles;
    for (const QString& page : pdf.PageTexts)
        titles << (page.contains("Matches of North Park") ? "park" : page.contains("Matches\n") ? "none" : "?");
    // Sorted so that the test does not depend on which page comes first. A page with neither title
    // gives "?" and fails the comparison.
    titles.sort();
    EXPECT_EQ(titles, QStringList({"none", "park"}));
}

TEST_F(MatchDay, ByTimeWithoutNewPagesHeadsEachDayOnceAndEachSlot) {
    const TReportDocument doc = BothDaysByTime();
    const TPdfContents pdf = WriteReportPictures(doc, "matches-per-day");
    ASSERT_EQ(pdf.PageCount(), 1);
    const QString day1 = LongDayDateText(F.Days[0]->Date()), day2 = LongDayDateText(F.Days[1]->Date());
    // Each day has several slots, yet its heading must stand on the page just once.
    EXPECT_EQ(doc.Pages[0].FindText(day1).size(), 1u);
    EXPECT_EQ(doc.Pages[0].FindText(day2).size(), 1u);
    // Day one has slots at 9, 10 and 11; day two at 9 and 10.
    EXPECT_EQ(doc.Pages[0].FindText("09:00").size(), 2u);
    // Day one has two matches at 10:00 but one heading for them, so the two finds are one for each
    // day.
    EXPECT_EQ(doc.Pages[0].FindText("10:00").size(), 2u);
    EXPECT_EQ(doc.Pages[0].FindText("11:00").size(), 1u);
    const QString text = pdf.PageTexts[0];
    EXPECT_TRUE(text.contains("Matches\n") || text.contains("Matches "));
    EXPECT_LT(text.indexOf(day1), text.indexOf(day2));
}

// Four matches planned at one time in the order Court 3, 4, 1, 2 read in the fields' order, in the
// tournament's scheduled list and on paper: by each field's order in its location, then its name.
TEST_F(MatchDay, MatchesOfOneTimeReadInTheFieldsOrder) {
    // The fixture comes with three courts, so these two land at indexes 3 and 4, which the lines
    // below rely on. The ID is taken before the push, giving 4 and 5.
    for (const char* name : {"Court 3", "Court 4"}) {
        TCourt* c = F.T.Courts().Add();
        c->SetName(name);
        c->SetID(static_cast<int>(F.Courts.size()) + 1);
        c->SetLocation(F.Park);
        F.Courts.push_back(c);
    }
    // The order of the fields: Court 1, Court 2 and Court 3 share a place and go by name.
    F.Courts[0]->SetSortOrder(1);
    F.Courts[1]->SetSortOrder(1);
    F.Courts[3]->SetSortOrder(1);
    F.Courts[4]->SetSortOrder(2);
    // Day two has matches at 9 and 10 only, so its 11:00 slot holds just the four matches planned
    // here.
    const TDateTime at = FixtureTime(11, 11);
    // The draw positions rise while the courts come as 3, 4, 1, 2, so a list that kept the draw's
    // order would fail.
    const std::pair<int, TCourt*> planned[] = {
        {1003, F.Courts[3]}, {1004, F.Courts[4]}, {2003, F.Courts[0]}, {2004, F.Courts[1]}};
    for (auto [planning, court] : planned) {
        TMatch* m = Women(planning);
        m->SetPlayTime(at);
        m->SetCourt(court);
        // Called once both the time and the court are set, so that the match's order is worked out
        // from the new values. The lists are classified again only after all four have moved.
        m->CalculateMatchOrder();
    }
    F.T.ClassifyAllMatches();
    QStringList listed;
    for (TMatch* m : F.T.ScheduledMatches)
        if (m->PlayTime() == at)
            listed << m->Court()->Name();
    EXPECT_EQ(listed, QStringList({"Court 1", "Court 2", "Court 3", "Court 4"}));

    TMatchSelection s;
    s.CheckedDays = {F.Days[1]};
    // As the only checked day, day two takes this start limit, which leaves out its matches at 9
    // and 10.
    s.Time1 = "11:00";
    TMatchList list;
    ASSERT_EQ(SelectMatches(F.T, s, list), TSelectionError::None);
    SortSelection(list, moTime);
    const TPdfContents pdf = WriteReportPictures(MatchesPerDayReport(F.T, list, moTime, false, F.Context),
                                                 "matches-per-day-fields-order");
    ASSERT_EQ(pdf.PageCount(), 1);
    const QString text = pdf.PageTexts[0];
    QList<qsizetype> at11;
    for (const char* court : {"Court 1", "Court 2", "Court 3", "Court 4"})
        at11 << text.indexOf(QString::fromLatin1(court), text.indexOf(QStringLiteral("11:00")));
    // The search starts at the 11:00 heading, so a court named before it does not count. A court
    // that is not found gives -1, which breaks the rising chain.
    EXPECT_TRUE(at11[0] >= 0 && at11[0] < at11[1] && at11[1] < at11[2] && at11[2] < at11[3]) << text.toStdString();
}

// A five-set score is printed whole in its column, and no two texts of the page overlap in the PDF.
TEST_F(MatchDay, FiveSetScoresArePrintedWholeAndNoTextsOverlap) {
    TMatch* long1 = Men(3001);
    // Side one wins sets 1, 3 and 5, so the match runs its full length. Sets and sides are counted
    // from 1 in SetScores, hence the set - 1 for the array.
    const int sets[5][2] = {{7, 6}, {6, 7}, {7, 6}, {6, 7}, {7, 6}};
    for (int set = 1; set <= 5; ++set) {
        long1->SetScores(set, 1, sets[set - 1][0]);
        long1->SetScores(set, 2, sets[set - 1][1]);
    }
    long1->SetWinner(1);
    const TReportDocument doc = BothDaysByTime();
    const QString score = ReportScoreText(long1);
    // One hyphen for each set: this makes sure the text holds all five before its width means
    // anything.
    ASSERT_EQ(score.count(QLatin1Char('-')), 5) << score.toStdString();
    const std::vector<const TReportItem*> found = doc.Pages[0].FindText(score);
    ASSERT_EQ(found.size(), 1u);
    // Measured in the font the item is printed with, as the same text has another width in another
    // size.
    EXPECT_LE(TextWidth(score, found[0]->Font), found[0]->Rect.width()) << "the score is cut";
    const TPdfContents pdf = WriteReportPictures(doc, "matches-per-day-five-sets");
    ASSERT_EQ(pdf.PageCount(), 1);
    const std::vector<TPdfTextBox> words = PageTextBoxes(PictureDir() + "matches-per-day-five-sets.pdf", 0);
    EXPECT_EQ(OverlappingTexts(words), QStringList());
    // Each set of the score is a word of its own, within the score column.
    const double columnRight = (kReportMarginMM + 193 + 42) * 72 / 25.4;
    int setsFound = 0;
    for (const TPdfTextBox& w : words)
        if (score.split(' ').contains(w.Text) && w.Box.left() > (kReportMarginMM + 193) * 72 / 25.4 - 1) {
            ++setsFound;
            EXPECT_LE(w.Box.right(), columnRight + 0.5) << w.Text.toStdString();
        }
    // At least five, not exactly: the sets 7-6 and 6-7 repeat, and another match in the column may
    // have a set that reads the same.
    EXPECT_GE(setsFound, 5);
}

TEST_F(MatchDay, ADrawBannerFileIsPrintedUnderTheFooter) {
    QImage banner(800, 100, QImage::Format_RGB32);
    banner.fill(Qt::darkGreen);
    const QString file = PictureDir() + "banner-input.png";
    ASSERT_TRUE(banner.save(file));
    F.T.Settings.DrawBanner = file;
    // No matches are selected; an empty list still gives a first page with its footer, which is
    // all this test needs.
    TMatchList list;
    const TReportDocument doc = MatchesPerDayReport(F.T, list, moTime, false, F.Context);
    int pictures = 0;
    for (const TReportItem& item : doc.Pages[0].Items)
        if (item.Kind == TReportItemKind::Picture) {
            ++pictures;
            EXPECT_NEAR(item.Rect.bottom(), doc.Setup.PrintableRect().bottom(), 1);
            // Lengths are in tenths of a millimetre, so the banner may be 12.7 mm high; the extra
            // hundredth allows for rounding.
            EXPECT_LE(item.Rect.height(), 127.01);
        }
    EXPECT_EQ(pictures, 1);
    // A named file that does not exist gives a report without a picture, not a failure.
    F.T.Settings.DrawBanner = PictureDir() + "missing-banner.png";
    const TReportDocument plain = MatchesPerDayReport(F.T, list, moTime, false, F.Context);
    for (const TReportItem& item : plain.Pages[0].Items)
        EXPECT_NE(item.Kind, TReportItemKind::Picture);
}

}  // namespace
}  // namespace orvane::reports
