#include "reports/preview_rules.h"
#include "reports/report_export.h"
#include "reports/report_layout.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

TEST(PreviewRules, GotoPageFallsBackToPageOne) {
    const struct {
        const char* Answer;
        int Expected;
    } cases[] = {{"12", 12}, {"13", 1}, {"0", 1}, {"-2", 1}, {"x", 1}, {"", 1}, {" 7 ", 7}, {"1", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GotoPageNumber(c.Answer, 12), c.Expected) << c.Answer;
    EXPECT_EQ(PageInfoText(3, 12), "Page 3 of 12");
}

TEST(PreviewRules, ProgressIsShownInStepsOfAtLeastFive) {
    TPreviewProgress progress;
    EXPECT_TRUE(progress.Report(3).isNull());
    EXPECT_EQ(progress.Report(5), "5 %");
    EXPECT_TRUE(progress.Report(9).isNull());
    EXPECT_EQ(progress.Report(10), "10 %");
    EXPECT_EQ(progress.Report(100), "");
    // A new run starts from nothing shown.
    EXPECT_EQ(progress.Report(6), "6 %");
    EXPECT_EQ(progress.Report(0), "");
}

TReportDocument TwoRowDocument() {
    TReportLayout layout(TPageSetup::A4(QPageLayout::Portrait), "List <1>");
    for (const QStringList& row : {QStringList{"Name", "Country"}, QStringList{"Smith, John", "Say \"hi\""}}) {
        TReportBand band;
        band.Height = 50;
        band.AddText(QRectF(400, 0, 300, 50), row[1], TReportFont());  // added right to left
        band.AddText(QRectF(0, 0, 300, 50), row[0], TReportFont());
        layout.AddBand(band);
    }
    return layout.Finish();
}

TEST(ReportExport, RowsAreReadLeftToRightTopToBottom) {
    const TReportDocument doc = TwoRowDocument();
    const std::vector<QStringList> rows = ReportRows(doc);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"Name", "Country"}));
    EXPECT_EQ(ExportReport(doc, TExportFormat::Text), "Name\tCountry\nSmith, John\tSay \"hi\"\n");
    EXPECT_EQ(ExportReport(doc, TExportFormat::Csv), "Name,Country\r\n\"Smith, John\",\"Say \"\"hi\"\"\"\r\n");
    const QString html = ExportReport(doc, TExportFormat::Html);
    EXPECT_TRUE(html.contains("<title>List &lt;1&gt;</title>"));
    EXPECT_TRUE(html.contains("<td>Say &quot;hi&quot;</td>"));
}

TEST(ReportExport, WritesTheFileOrReportsWhy) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WriteReportExport(TwoRowDocument(), TExportFormat::Csv, dir.filePath("a.csv"), &error));
    QFile f(dir.filePath("a.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("Name,Country"));
    EXPECT_FALSE(WriteReportExport(TwoRowDocument(), TExportFormat::Csv, dir.filePath("no/such/a.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace orvane::reports
