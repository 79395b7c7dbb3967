#include "reports/court_schedule.h"

#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "pdf_reader.h"
#include "report_fixture.h"
#include "test_support/memory_settings.h"


#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

using Range = std::tuple<int, int, int, int>;

std::vector<Range> Ranges(const std::vector<TCourtScheduleSection>& sections) {
    std::vector<Range> r;
    for (const TCourtScheduleSection& s : sections)
        r.emplace_back(s.X1, s.X2, s.Y1, s.Y2);
    return r;
}

TEST(CourtScheduleCutting, PagesOfADayAreOfEqualSize) {
    // 8 courts and 14 slots at 5 courts and 6 rounds a page: 2 column pages of 4, 3 row pages of 5.
    EXPECT_EQ(Ranges(CutCourtScheduleDay(nullptr, 8, 14, 5, 6)),
              (std::vector<Range>{{1, 4, 1, 5}, {5, 8, 1, 5}, {1, 4, 6, 10}, {5, 8, 6, 10}, {1, 4, 11, 15}, {5, 8, 11, 15}}));
    // 12 courts at 5 a page give three pages of 4.
    EXPECT_EQ(Ranges(CutCourtScheduleDay(nullptr, 12, 6, 5, 6)),
              (std::vector<Range>{{1, 4, 1, 6}, {5, 8, 1, 6}, {9, 12, 1, 6}}));
    EXPECT_EQ(Ranges(CutCourtScheduleDay(nullptr, 3, 4, 5, 6)), (std::vector<Range>{{1, 3, 1, 4}}));
    // Without courts or slots a page still has one column and one row.
    EXPECT_EQ(Ranges(CutCourtScheduleDay(nullptr, 0, 0, 5, 6)), (std::vector<Range>{{1, 1, 1, 1}}));
}

class CourtSchedule : public ::testing::Test {
protected:
    TReportTournament F;
    TMatch* Men(int p) { return F.MenDraw->MatchByPlanning(p); }
    TMatch* Women(int p) { return F.WomenDraw->MatchByPlanning(p); }
};

TEST_F(CourtSchedule, MatchesGoToTheirCourtsColumnFirstThenFillFreeColumnsFromTheLeft) {
    const std::vector<TCourt*> courts = F.Courts;
    std::vector<TMatch*> unplaced;
    // Two on court 2, one without court: the first stays on court 2, the others fill courts 1 and 3.
    Men(3003)->SetCourt(F.Courts[1]);
    Men(3004)->SetCourt(F.Courts[1]);
    Women(1003)->SetCourt(nullptr);
    std::vector<TMatch*> placed = ArrangeSlotMatches({Men(3003), Men(3004), Women(1003)}, courts, unplaced);
    EXPECT_EQ(placed, (std::vector<TMatch*>{Men(3004) == placed[0] ? Men(3004) : Women(1003), Men(3003),
                                            placed[2]}));
    EXPECT_EQ(placed[1], Men(3003));
    EXPECT_EQ(placed[0], Men(3004));
    EXPECT_EQ(placed[2], Women(1003));
    EXPECT_TRUE(unplaced.empty());
    // A fourth match finds no cell and is reported, not dropped silently.
    placed = ArrangeSlotMatches({Men(3003), Men(3004), Women(1003), Women(1004)}, courts, unplaced);
    ASSERT_EQ(unplaced.size(), 1u);
    EXPECT_EQ(unplaced[0], Women(1004));
    // Without courts every match is left over.
    unplaced.clear();
    EXPECT_TRUE(ArrangeSlotMatches({Men(3003)}, {}, unplaced).empty());
    EXPECT_EQ(unplaced.size(), 1u);
}

TEST_F(CourtSchedule, SlotsWithoutTimeAreNotCounted) {
    EXPECT_EQ(TimedSlotCount(F.Days[0]), 3);  // 09:00, 10:00, 11:00 and one without time
}

TEST_F(CourtSchedule, CellsAreNeverHigherThanWide) {
    auto cellOf = [](const TReportDocument& doc, const QString& text) -> QRectF {
        for (const TReportItem& item : doc.Pages[0].Items)
            if (item.Kind == TReportItemKind::Text && item.Text == text)
                return item.Rect;
        return {};
    };
    auto rowHeight = [&](const TReportDocument& doc) { return cellOf(doc, "2").top() - cellOf(doc, "1").top(); };
    // Three courts on a portrait page for three slots: the cells would be higher than wide, so they
    // are made square.
    TCourtScheduleOptions options;
    options.Landscape = false;
    TCourtSchedule tall = CourtScheduleReport(F.T, {F.Days[0]}, options, F.Context);
    ASSERT_FALSE(cellOf(tall.Document, "1").isNull());
    EXPECT_NEAR(rowHeight(tall.Document), cellOf(tall.Document, "Court 1").width(), 1.5);
    // Two courts a landscape page: the cells stay flat.
    options = {2, 3, true};
    TCourtSchedule flat = CourtScheduleReport(F.T, {F.Days[0]}, options, F.Context);
    EXPECT_LT(rowHeight(flat.Document), cellOf(flat.Document, "Court 1").width() - 100);
    EXPECT_EQ(flat.SectionCount, 2);  // three courts at two a page: two pages of two columns
    WriteReportPictures(tall.Document, "court-schedule-portrait");
}

TEST_F(CourtSchedule, CellFontShrinksWithTheCellButNotBelowFive) {
    EXPECT_EQ(CellFontSize(100000), 40);
    EXPECT_EQ(CellFontSize(1), 5);
    const double mid = CellFontSize(400);
    EXPECT_LT(mid, 40);
    EXPECT_GT(mid, 5);
}

TEST_F(CourtSchedule, CellLinesHoldTimeDrawSidesAndResult) {
    std::vector<TCellLine> lines = CourtCellLines(Men(3001));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].Text, "09:00");
    EXPECT_TRUE(lines[0].Bold);
    EXPECT_TRUE(lines[1].Italic);
    EXPECT_TRUE(lines[1].Text.startsWith("Men's Singles"));
    EXPECT_EQ(lines[4].Text, "vs.");
    EXPECT_EQ(lines[7].Text, Men(3001)->Score());
    EXPECT_EQ(CourtCellLines(Men(3002))[7].Text, Men(3002)->ReverseScore());  // won by side 2
    EXPECT_EQ(CourtCellLines(Men(3003))[7].Text, "");
    TMatch* started = Men(3003);
    started->SetScores(1, 1, 3);
    started->SetScores(1, 2, 2);
    EXPECT_EQ(CourtCellLines(started)[7].Text, "To finish " + started->Score());
}

TEST_F(CourtSchedule, ReportOfADayAndTheWarningForMatchesWithoutACell) {
    TCourtSchedule s = CourtScheduleReport(F.T, {F.Days[0], F.Days[1]}, TCourtScheduleOptions(), F.Context);
    EXPECT_EQ(s.SectionCount, 2);
    EXPECT_TRUE(s.Unplaced.empty());
    TPdfContents pdf = WriteReportPictures(s.Document, "court-schedule");
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_TRUE(pdf.PageTexts[0].contains("Field Schedule " + LongDayDateText(F.Days[0]->Date())));
    EXPECT_TRUE(pdf.PageTexts[1].contains("Field Schedule " + LongDayDateText(F.Days[1]->Date())));
    for (const char* expected : {"Court 1", "Court 2", "Centre", "vs.", "09:00", "11:00"})
        EXPECT_TRUE(pdf.PageTexts[0].contains(expected)) << expected;

    // Three more matches at 09:00 on day one: one takes the free centre court, two find no cell.
    for (int p : {1003, 1004, 2003}) {
        Women(p)->SetPlayTime(FixtureTime(10, 9));
        Women(p)->SetCourt(F.Courts[0]);
    }
    F.T.ClassifyAllMatches();
    s = CourtScheduleReport(F.T, {F.Days[0]}, TCourtScheduleOptions(), F.Context);
    ASSERT_EQ(s.Unplaced.size(), 2u);
    pdf = WriteReportPictures(s.Document, "court-schedule-overflow");
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_TRUE(pdf.PageTexts[1].contains("Matches without a place in the schedule"));
    const QString warning = UnplacedMatchesWarning(s.Unplaced);
    for (TMatch* m : s.Unplaced) {
        EXPECT_TRUE(warning.contains(m->Team1(false, false, true))) << warning.toStdString();
        EXPECT_TRUE(pdf.PageTexts[1].contains(m->Team1(false, false, true)));
    }
}

// A match planned between two slot times has no row of its own: it is on the last page and in the
// warning, never silently left out.
TEST_F(CourtSchedule, AMatchBetweenSlotTimesIsListedAndWarnedAbout) {
    TMatch* between = Women(1003);
    between->SetPlayTime(FixtureTime(10, 9, 30));
    between->SetCourt(F.Courts[0]);
    F.T.ClassifyAllMatches();
    const TCourtSchedule s = CourtScheduleReport(F.T, {F.Days[0]}, TCourtScheduleOptions(), F.Context);
    ASSERT_EQ(s.Unplaced, std::vector<TMatch*>{between});
    const TPdfContents pdf = WriteReportPictures(s.Document, "court-schedule-between-slots");
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_TRUE(pdf.PageTexts[1].contains(between->Team1(false, false, true)));
    EXPECT_TRUE(pdf.PageTexts[1].contains(TimeDisplayText(between->PlayTime())));
    const QString warning = UnplacedMatchesWarning(s.Unplaced);
    EXPECT_TRUE(warning.contains("found no place"));
    EXPECT_TRUE(warning.contains(between->Team1(false, false, true)));
}

TEST(CourtScheduleOptions, DefaultsAndTheLastChoicesAreKept) {
    test_support::TMemorySettings settings;
    TCourtScheduleOptions o = LoadCourtScheduleOptions(settings);
    EXPECT_EQ(o.RoundsPerPage, 6);
    EXPECT_EQ(o.CourtsPerPage, 5);
    EXPECT_TRUE(o.Landscape);
    o = {4, 8, false};
    SaveCourtScheduleOptions(settings, o);
    EXPECT_EQ(settings.GetInt("CourtScheduleCourts", -1), 4);
    EXPECT_EQ(settings.GetInt("CourtScheduleRounds", -1), 8);
    EXPECT_FALSE(settings.GetBool("CourtScheduleLandscape", true));
    const TCourtScheduleOptions back = LoadCourtScheduleOptions(settings);
    EXPECT_EQ(back.CourtsPerPage, 4);
    EXPECT_EQ(back.RoundsPerPage, 8);
    EXPECT_FALSE(back.Landscape);
    settings.SetInt("CourtScheduleRounds", 99);  // a stored value outside 1 to 20
    EXPECT_EQ(LoadCourtScheduleOptions(settings).RoundsPerPage, 20);
}

}  // namespace
}  // namespace orvane::reports
