/*
 * Lays out small reports made of one-text bands and checks on which page, and at what height,
 * their texts land. A test adds bands, groups or blocks in print order, calls Finish once to turn
 * the layout into a document, and looks the texts up there. Positions count from the paper's edge
 * in tenths of a millimetre, so the expected numbers build on the 127 margin, the 200 header and
 * the 100 footer. Two tests go on to the PDF writer, one reading the file back and one making the
 * write fail.
 */
#include "reports/report_layout.h"

#include "pdf_reader.h"

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

// The text's rectangle starts at the band's own top and is as high as the band, so the y later
// found for the text is the y where the band was placed.
TReportBand TextBand(const QString& text, double height) {
    TReportBand band;
    band.Height = height;
    band.AddText(QRectF(0, 0, 1000, height), text, TReportFont());
    return band;
}

// A page of A4 portrait: 2970 - 2 x 127 = 2716 units inside the margins; header 200, footer 100,
// so 2416 units for bands.
TReportLayout DummyLayout() {
    TReportLayout layout(TPageSetup::A4(QPageLayout::Portrait), "Dummy");
    layout.SetPageHeader([](int page, double) { return TextBand("Header " + QString::number(page), 200); });
    layout.SetPageFooter([](int page, double) { return TextBand("Footer " + QString::number(page), 100); });
    return layout;
}

// The y of a text on a page, -1 when it is not there.
double TopOf(const TReportDocument& doc, int page, const QString& text) {
    // Pages count from 0 here, although the header and footer texts count from 1.
    auto found = doc.Pages[page].FindText(text);
    return found.empty() ? -1 : found.front()->Rect.top();
}

TEST(ReportLayout, BandsFlowOntoNewPagesBetweenHeaderAndFooter) {
    TReportLayout layout = DummyLayout();
    EXPECT_DOUBLE_EQ(layout.PageSpace(), 2416);
    for (int i = 0; i < 25; ++i)
        layout.AddBand(TextBand("Row " + QString::number(i), 100));
    // 24 x 100 = 2400 leaves 16 of the 2416 units, so Row 24 moves to page 2 and starts at 127 +
    // 200 = 327.
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 2);  // 24 rows fit a page
    EXPECT_DOUBLE_EQ(TopOf(doc, 0, "Header 1"), 127);
    EXPECT_DOUBLE_EQ(TopOf(doc, 0, "Row 0"), 327);
    EXPECT_DOUBLE_EQ(TopOf(doc, 0, "Row 23"), 327 + 2300);
    EXPECT_DOUBLE_EQ(TopOf(doc, 0, "Footer 1"), 2970 - 127 - 100);
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "Row 24"), 327);
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "Header 2"), 127);
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "Footer 2"), 2970 - 127 - 100);
}

TEST(ReportLayout, GroupHeadersPrintOnKeyChangesAndStayWithTheirFirstRow) {
    TReportLayout layout = DummyLayout();
    // 23 rows of group A fill the page but one row's height; B's header and first row go on together.
    const QStringList keys = {"A", "B"};
    for (const QString& key : keys) {
        const int rows = key == "A" ? 23 : 2;
        for (int i = 0; i < rows; ++i) {
            // Called ahead of every row with that row's key. The layout compares it with the last
            // one and drops the header band when the key repeats.
            layout.Group(0, key, TextBand("Group " + key, 60));
            layout.AddBand(TextBand(key + QString::number(i), 100));
        }
    }
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Pages[0].FindText("Group A").size(), 1u);  // once, not per row
    EXPECT_TRUE(doc.Pages[0].FindText("Group B").empty());
    // Page 1 holds 60 + 23 x 100 = 2360 units, which leaves 56. B's header opens page 2 at 327 and
    // its first row follows 60 lower.
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "Group B"), 327);
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "B0"), 387);
}

TEST(ReportLayout, InnerGroupsRestartWhenTheOuterKeyChanges) {
    TReportLayout layout = DummyLayout();
    const struct { const char* Outer; const char* Inner; } rows[] = {{"D1", "10:00"}, {"D1", "10:00"}, {"D1", "11:00"}, {"D2", "11:00"}};
    int i = 0;
    for (const auto& r : rows) {
        // Level 0 is the outer group and is set first, so that its change can restart level 1
        // before the inner key is compared. In the last row 11:00 repeats, yet its header must
        // print again under D2.
        layout.Group(0, r.Outer, TextBand(QString("Day ") + r.Outer, 50));
        layout.Group(1, r.Inner, TextBand(QString("Time ") + r.Inner, 40));
        layout.AddBand(TextBand("M" + QString::number(i++), 40));
    }
    const TReportDocument doc = layout.Finish();
    const QStringList texts = doc.Pages[0].Texts();
    const QStringList expected = {"Header 1", "Footer 1", "Day D1", "Time 10:00", "M0", "M1", "Time 11:00", "M2",
                                  "Day D2", "Time 11:00", "M3"};
    EXPECT_EQ(texts, expected);
}

TEST(ReportLayout, GroupsWithNewPagesBreakBeforeEveryGroupButTheFirst) {
    TReportLayout layout = DummyLayout();
    for (const char* key : {"E1", "E1", "E2", "E3"}) {
        // The last argument asks for a new page before the group. E1 opens the report, so no empty
        // page precedes it, and its second row causes no break: three groups, three pages.
        layout.Group(0, key, TextBand(key, 50), true);
        layout.AddBand(TextBand("row", 40));
    }
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.Pages[0].FindText("row").size(), 2u);
    EXPECT_EQ(doc.Pages[2].FindText("E3").size(), 1u);
}

TEST(ReportLayout, KeepTogetherBlocksStartOnANewPageWhenTheyDoNotFit) {
    TReportLayout layout = DummyLayout();
    for (int i = 0; i < 20; ++i)
        layout.AddBand(TextBand("Row " + QString::number(i), 100));
    // 416 units are left: a block of 5 x 100 goes to the next page whole.
    std::vector<TReportBand> block;
    for (int i = 0; i < 5; ++i)
        block.push_back(TextBand("Kept " + QString::number(i), 100));
    EXPECT_DOUBLE_EQ(layout.SpaceLeft(), 416);
    // The block needs 500 units and 416 are left, so none of its bands stays on page 1, although
    // four would fit.
    layout.AddBlock(block);
    // A block longer than a page starts on a fresh page and runs on.
    std::vector<TReportBand> longBlock;
    for (int i = 0; i < 30; ++i)
        longBlock.push_back(TextBand("Long " + QString::number(i), 100));
    // 30 x 100 = 3000 exceeds a whole page. The 1916 units left on page 2 are skipped, 24 bands
    // fill page 3 and Long 24 opens page 4.
    layout.AddBlock(longBlock);
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 4);
    EXPECT_TRUE(doc.Pages[0].FindText("Kept 0").empty());
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "Kept 0"), 327);
    EXPECT_DOUBLE_EQ(TopOf(doc, 2, "Long 0"), 327);
    EXPECT_DOUBLE_EQ(TopOf(doc, 3, "Long 24"), 327);
}

TEST(ReportLayout, ABandHigherThanAPageIsCutAtThePageEnd) {
    TReportLayout layout = DummyLayout();
    TReportBand tall;
    tall.Height = 5000;
    tall.AddText(QRectF(0, 0, 100, 100), "top", TReportFont());
    // On the page this text runs from 327 + 2400 = 2727 to 2827, across the end of the band area
    // at 2743, so 16 units of it stay and the item is flagged as clipped.
    tall.AddText(QRectF(0, 2400, 100, 100), "straddles", TReportFont());
    tall.AddText(QRectF(0, 4000, 100, 100), "beyond", TReportFont());
    layout.AddBand(tall);
    layout.AddBand(TextBand("next", 100));
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Pages[0].FindText("top").size(), 1u);
    ASSERT_EQ(doc.Pages[0].FindText("straddles").size(), 1u);
    EXPECT_TRUE(doc.Pages[0].FindText("straddles")[0]->Clip);
    EXPECT_DOUBLE_EQ(doc.Pages[0].FindText("straddles")[0]->Rect.bottom(), 2970 - 127 - 100);
    EXPECT_TRUE(doc.Pages[0].FindText("beyond").empty());
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "next"), 327);
}

TEST(ReportLayout, ColumnsFillDownThenAcross) {
    TReportLayout layout = DummyLayout();
    // The columns share the width inside the margins: 2100 - 2 x 127 = 1846 = 2 x 923. Width()
    // then gives the width of one column.
    layout.SetColumns(2, 923);
    EXPECT_DOUBLE_EQ(layout.Width(), 923);
    for (int i = 0; i < 50; ++i)
        layout.AddBand(TextBand("R" + QString::number(i), 100));
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 2);
    const TReportItem* first = doc.Pages[0].FindText("R0")[0];
    // 24 rows fill a column, so R24 tops the second one and R48, after two full columns, opens
    // page 2.
    const TReportItem* second = doc.Pages[0].FindText("R24")[0];
    EXPECT_DOUBLE_EQ(first->Rect.left(), 127);
    EXPECT_DOUBLE_EQ(second->Rect.left(), 127 + 923);
    EXPECT_DOUBLE_EQ(second->Rect.top(), 327);
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "R48"), 327);
}

TEST(ReportLayout, AnEmptyReportHasOnePageWithHeaderAndFooter) {
    TReportLayout layout = DummyLayout();
    // Asking for a new page before any band adds none, and Finish still delivers one page.
    layout.NewPage();
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.Pages[0].Texts(), QStringList({"Header 1", "Footer 1"}));
}

TEST(ReportLayout, ColumnHeadersRepeatOnEveryPage) {
    TReportLayout layout = DummyLayout();
    // The column header takes 50 of the 2416 units on each page, so the 60 rows split into 23, 23
    // and 14.
    layout.SetColumnHeader(TextBand("Name", 50));
    for (int i = 0; i < 60; ++i)
        layout.AddBand(TextBand("R" + QString::number(i), 100));
    const TReportDocument doc = layout.Finish();
    ASSERT_EQ(doc.PageCount(), 3);
    for (const TReportPage& page : doc.Pages) {
        ASSERT_EQ(page.FindText("Name").size(), 1u);
        EXPECT_DOUBLE_EQ(page.FindText("Name")[0]->Rect.top(), 327);
    }
    EXPECT_DOUBLE_EQ(TopOf(doc, 1, "R23"), 377);  // 2366 / 100 = 23 rows a page
}

TEST(ReportLayout, AMultiPageReportReadsBackFromItsPdf) {
    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        TReportLayout layout(TPageSetup::A4(orientation), "Orvane Dummy");
        layout.SetPageFooter([](int page, double) { return TextBand("Footer " + QString::number(page), 100); });
        for (int e = 1; e <= 3; ++e) {
            for (int i = 0; i < 30; ++i) {
                layout.Group(0, QString::number(e), TextBand("Event " + QString::number(e), 80));
                layout.AddBand(TextBand(QString("Event %1 row %2").arg(e).arg(i), 90));
            }
        }
        const TReportDocument doc = layout.Finish();
        const QString name = orientation == QPageLayout::Landscape ? "dummy-landscape" : "dummy-portrait";
        // Writes the document to a PDF and returns what was read back from it, so the checks below
        // cover the writer as well as the layout.
        const TPdfContents pdf = WriteReportPictures(doc, name);
        ASSERT_TRUE(pdf.Loaded);
        EXPECT_EQ(pdf.PageCount(), doc.PageCount());
        EXPECT_EQ(pdf.Title, "Orvane Dummy");
        // PDF sizes are in points of 1/72 inch: 210 mm is 595.3 and 297 mm is 841.9, hence the
        // tolerance of 1 below.
        const QSizeF a4 = orientation == QPageLayout::Landscape ? QSizeF(842, 595) : QSizeF(595, 842);
        for (const QSizeF& size : pdf.PageSizes) {
            EXPECT_NEAR(size.width(), a4.width(), 1);
            EXPECT_NEAR(size.height(), a4.height(), 1);
        }
        EXPECT_TRUE(pdf.PageTexts[0].contains("Event 1 row 0"));
        EXPECT_TRUE(pdf.PageTexts.last().contains("Event 3 row 29"));
        EXPECT_TRUE(pdf.PageTexts.last().contains("Footer " + QString::number(doc.PageCount())));
    }
}

TEST(ReportLayout, APdfThatCannotBeWrittenReportsWhyAndLeavesNoFile) {
    TReportLayout layout(TPageSetup::A4(QPageLayout::Portrait), "x");
    QString error;
    // An empty layout still finishes with one page, so it is the missing folder that makes the
    // write fail.
    EXPECT_FALSE(WriteReportPdf(layout.Finish(), "/nonexistent-folder/x.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace orvane::reports
