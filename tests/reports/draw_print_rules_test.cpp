// The draw print dialog's decisions with a recording printer sink: routing, jobs, options, the views'
// print state, the printed marks and the draw layout change.
#include "reports/draw_print_rules.h"

#include "draw_view_fixture.h"
#include "recording_print_sink.h"
#include "test_support/memory_settings.h"

namespace orvane::reports {
namespace draw_print_rules_test {

using test::TViewDrawSpec;

// Runs the print rules against a recording sink, so each test can see which jobs were sent, in
// what order, and what they did to the draws. A test builds its draws through View, passes the
// returned pointers to the routing, grouping or printing functions, then reads the sink and the
// draw's print mark. The mark starts set on each draw, which lets a test tell a finished print
// from a failed or previewed one.
class DrawPrintRules : public test::DrawViewFixture {
protected:
    // A draw made from its description, with its views kept; returns the main view.
    TOrvaneDraw* View(const TViewDrawSpec& spec, TStage* stage = nullptr) {
        TDraw& d = MakeDraw(spec);
        if (stage)
            d.SetStage(stage);
        d.InitPrintModified(true);
        // The draw's views are all moved into Kept and the last one added is returned, so the draw
        // must have at least one view.
        for (auto& v : Views(d))
            Kept.push_back(std::move(v));
        return Kept.back().get();
    }
    // Owns the views behind the raw pointers the tests hold. Growing the vector moves only the
    // unique_ptrs, so pointers from earlier View calls stay valid until the test ends.
    std::vector<std::unique_ptr<TOrvaneDraw>> Kept;
};

TEST_F(DrawPrintRules, InSectionsARoundRobinIsPrintedScaledFirstThenTheEliminationInSections) {
    TOrvaneDraw* elimination = View({1, 16});
    TOrvaneDraw* roundRobin = View({2, 4});
    const TPrintRoutes routes = RoutePrintViews({elimination, roundRobin}, false);
    EXPECT_EQ(routes.Scaled, std::vector<TOrvaneDraw*>{roundRobin});
    EXPECT_EQ(routes.Sections, std::vector<TOrvaneDraw*>{elimination});
    // With the flag true even the elimination draw goes the scaled way, and the order of the input
    // is kept.
    const TPrintRoutes scaled = RoutePrintViews({elimination, roundRobin}, true);
    EXPECT_EQ(scaled.Scaled, (std::vector<TOrvaneDraw*>{elimination, roundRobin}));
    EXPECT_TRUE(scaled.Sections.empty());

    TRecordingPrintSink sink;
    TPrintDrawsOptions options;
    ASSERT_TRUE(PrintDraws(FTournament, {elimination, roundRobin}, options, {}, sink));
    ASSERT_EQ(sink.Printed.size(), 2u);
    // The round robin comes first although it was passed second: scaled jobs are sent before
    // sections.
    EXPECT_EQ(sink.Printed[0].Pages.front().Items.front().Kind, TReportItemKind::Drawing);  // scaled
    EXPECT_FALSE(sink.Printed[1].Pages.front().Texts().isEmpty());                         // sections
    EXPECT_FALSE(elimination->Draw()->PrintModified());
    EXPECT_FALSE(roundRobin->Draw()->PrintModified());
}

TEST_F(DrawPrintRules, GroupedScaledDrawsOfOneEventAndStageShareAJob) {
    TStage* other = FTournament.Stages().Add();
    other->SetStageType(2);
    TOrvaneDraw* a = View({2, 4});
    TOrvaneDraw* b = View({2, 4}, other);
    TOrvaneDraw* c = View({2, 4});
    const auto jobs = GroupScaledViews({a, b, c}, true);
    ASSERT_EQ(jobs.size(), 2u);
    // Views a and c are grouped although b stands between them, so grouping goes by event and
    // stage and not by neighbours in the list.
    EXPECT_EQ(jobs[0], (std::vector<TOrvaneDraw*>{a, c}));
    EXPECT_EQ(jobs[1], std::vector<TOrvaneDraw*>{b});
    EXPECT_EQ(GroupScaledViews({a, b, c}, false).size(), 3u);

    TRecordingPrintSink sink;
    TPrintDrawsOptions options;
    options.PrintScaled = true;
    options.GroupDraws = true;
    ASSERT_TRUE(PrintScaledViews({a, b, c}, options, {}, sink, true));
    ASSERT_EQ(sink.Printed.size(), 2u);
    int drawings = 0;
    for (const TReportItem& item : sink.Printed[0].Pages.front().Items)
        drawings += item.Kind == TReportItemKind::Drawing;
    EXPECT_GE(drawings, 4);  // two headers and two tables stacked on the first page
}

TEST_F(DrawPrintRules, APrintedMarkIsClearedOnlyWhenTheJobSucceeded) {
    TOrvaneDraw* scaled = View({2, 4});
    TOrvaneDraw* sections = View({1, 8});
    TRecordingPrintSink sink;
    sink.Succeeds = false;
    TPrintDrawsOptions options;
    EXPECT_FALSE(PrintDraws(FTournament, {scaled, sections}, options, {}, sink));
    EXPECT_TRUE(scaled->Draw()->PrintModified());
    EXPECT_TRUE(sections->Draw()->PrintModified());
    // A preview of the sections leaves the mark as well.
    sink.Succeeds = true;
    // The sink succeeds now, so a mark that is still set comes from the preview and not from a
    // failed job.
    EXPECT_TRUE(PrintSectionViews(FTournament, {sections}, options, {}, sink, true, true));
    EXPECT_EQ(sink.Previewed.size(), 1u);
    EXPECT_TRUE(sections->Draw()->PrintModified());
}

TEST_F(DrawPrintRules, ScheduledMatchesUntilADayAreShownWhilePrintingOnlyAndTheViewsRestAfterwards) {
    TOrvaneDraw* view = View({1, 8});
    const std::vector<TDateTime> days{TDateTime::FromDate(2026, 6, 10), TDateTime::FromDate(2026, 6, 11)};
    TPrintDrawsOptions options;
    // Item 3 picks days[1], an index two below the item number.
    options.ScheduledMatchesItem = 3;  // "Until" the second day
    options.PrintColor = true;
    PrepareViewForPrint(*view, options, days);
    EXPECT_TRUE(view->PrintScheduledMatches);
    EXPECT_EQ(view->PrintScheduledDate, days[1]);
    EXPECT_TRUE(view->PrintColor);
    // Preparing the same view again must overwrite the earlier state: item 1 turns the matches off
    // and also drops the day set by item 3.
    options.ScheduledMatchesItem = 1;
    PrepareViewForPrint(*view, options, days);
    EXPECT_FALSE(view->PrintScheduledMatches);
    EXPECT_EQ(view->PrintScheduledDate, NoScheduleLimit());

    options.ScheduledMatchesItem = 2;
    TRecordingPrintSink sink;
    ASSERT_TRUE(PrintDraws(FTournament, {view}, options, days, sink));
    // These are the resting values put back after printing: matches shown, with no day limit.
    EXPECT_TRUE(view->PrintScheduledMatches);
    EXPECT_EQ(view->PrintScheduledDate, NoScheduleLimit());
}

TEST_F(DrawPrintRules, AViewWithNothingToPrintIsNamedAndLeftOut) {
    TOrvaneDraw* shown = View({2, 4});
    TOrvaneDraw* hidden = View({2, 4});
    hidden->SetVisible(false);
    TRecordingPrintSink sink;
    TPrintDrawsOptions options;
    options.PrintScaled = true;
    // A view left out does not make the run fail; it only adds a message and keeps its mark.
    ASSERT_TRUE(PrintDraws(FTournament, {shown, hidden}, options, {}, sink));
    EXPECT_EQ(sink.Printed.size(), 1u);
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_TRUE(sink.Messages[0].contains(hidden->DrawName()));
    EXPECT_TRUE(hidden->Draw()->PrintModified());
}

TEST(DrawPrintOptions, LoadAndSave) {
    // A stored 48 lines becomes 64, and only road 1 means scaled. With 2 passed to the load below,
    // day item 3 is kept, while 4 and -1 fall back to 0.
    struct Case { int StoredLines, ExpectedLines, StoredRoad; bool Scaled; int StoredDay, ExpectedDay; } cases[] = {
        {16, 16, 0, false, 0, 0}, {32, 32, 1, true, 3, 3}, {48, 64, 2, false, 4, 0}, {64, 64, 1, true, -1, 0},
    };
    for (const Case& c : cases) {
        test_support::TMemorySettings file;
        file.SetInt("PrintSchedulesMatches", c.StoredDay);
        TDrawPrintConfig config;
        config.PrintSectionsSingles = c.StoredLines;
        config.PrintSections = c.StoredRoad;
        config.PrintColorDraw = true;
        const TPrintDrawsOptions o = LoadPrintDrawsOptions(file, config, 2);
        EXPECT_EQ(o.MaxLines, c.ExpectedLines) << c.StoredLines;
        EXPECT_EQ(o.PrintScaled, c.Scaled) << c.StoredRoad;
        EXPECT_EQ(o.ScheduledMatchesItem, c.ExpectedDay) << c.StoredDay;
        EXPECT_TRUE(o.PrintColor);
    }
    TPrintDrawsOptions o;
    o.ScheduledMatchesItem = 2;
    o.GroupDraws = true;
    o.PrintScaled = true;
    o.MaxLines = 32;
    test_support::TMemorySettings file;
    TDrawPrintConfig config;
    SavePrintDrawsOptions(o, file, config);
    // The default of -1 differs from the saved 2, so a key that was never written would show up
    // here.
    EXPECT_EQ(file.GetInt(QStringLiteral("PrintSchedulesMatches"), -1), 2);
    EXPECT_TRUE(config.PrintGroupDraws);
    EXPECT_FALSE(config.PrintColorDraw);
    EXPECT_EQ(config.PrintSections, 1);
    EXPECT_EQ(config.PrintSectionsSingles, 32);
}

TEST_F(DrawPrintRules, TheDrawLayoutChangesOnlyTheColumnsItOffers) {
    // Bits 128 and 512 are offered by the layout but not chosen, so they are cleared; 1 and 64 are
    // not offered and stay; 256 is added.
    EXPECT_EQ(LayoutColumnBits(1 | 64 | 128 | 512, 256), 1 | 64 | 256);
    // 1024 is not a column the layout offers, so it is dropped even when chosen.
    EXPECT_EQ(LayoutColumnBits(0, 256 | 1024), 256);
    TOrvaneDraw* view = View({1, 8});
    TDraw& d = *view->Draw();
    d.SetColumns(1 | 16 | 128);
    ApplyDrawLayout(d, 1, 256);
    EXPECT_EQ(d.Columns(), 1 | 16 | 256);
    EXPECT_EQ(d.Footer(), 1);
    // Only the draw was passed to ApplyDrawLayout, yet its open view must show the new columns and
    // footer too.
    EXPECT_EQ(view->DrawColumns.VisibleColumns(), 1 | 16 | 256);
    EXPECT_EQ(view->FooterType(), 1);
}

}  // namespace draw_print_rules_test
}  // namespace orvane::reports
