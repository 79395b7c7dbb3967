/*
 * Tests the preview's page choice and progress text, and the export of reports as text, CSV, HTML,
 * workbook and Word document. Two builders supply the documents: a list of two rows, small enough
 * to compare whole outputs, and a list that runs over several pages with header, footer and
 * repeated captions. Text formats are compared in memory, while the workbook and the Word document
 * are written to disk and opened again.
 */
#include "base/message_sink.h"
#include "pdf_reader.h"
#include "platform/spreadsheet/sheet_reader.h"
#include "platform/spreadsheet/zip_reader.h"
#include "reports/page_header.h"
#include "reports/preview_rules.h"
#include "reports/report_export.h"
#include "reports/report_layout.h"
#include "test_support/file_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

// An answer that is no number or lies outside 1 to 12 leads to page 1, not to the nearest page: 13
// gives 1, not 12. Blanks around a number do not matter.
TEST(PreviewRules, GotoPageFallsBackToPageOne) {
    const struct {
        const char* Answer;
        int Expected;
    } cases[] = {{"12", 12}, {"13", 1}, {"0", 1}, {"-2", 1}, {"x", 1}, {"", 1}, {" 7 ", 7}, {"1", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GotoPageNumber(ReadWholeNumber(QString::fromUtf8(c.Answer)), 12), c.Expected) << c.Answer;
    EXPECT_EQ(PageInfoText(3, 12), "Page 3 of 12");
}

// The object remembers the percentage shown last, so the order of the calls matters. A null text
// means too small a step: 9 is only four above the 5 shown before, while 10 is five above it.
TEST(PreviewRules, ProgressIsShownInStepsOfAtLeastFive) {
    TPreviewProgress progress;
    EXPECT_TRUE(progress.Report(3).isNull());
    EXPECT_EQ(progress.Report(5), "5%");
    EXPECT_TRUE(progress.Report(9).isNull());
    EXPECT_EQ(progress.Report(10), "10%");
    // Reaching 100 clears the text and the remembered value; otherwise the 6 that follows would
    // count as a step back.
    EXPECT_EQ(progress.Report(100), "");
    // A new run starts from nothing shown.
    EXPECT_EQ(progress.Report(6), "6%");
    EXPECT_EQ(progress.Report(0), "");
}

// The texts hold characters that need escaping: angle brackets in the title for HTML, a comma and
// quotes in the second row for CSV. As the right cell is added first, rows taken in order of
// adding would come out reversed.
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
    // Only fields with a comma or a quote are put in quotes, and a quote inside is doubled. The
    // text format above needs neither, as tabs part its cells.
    EXPECT_EQ(ExportReport(doc, TExportFormat::Csv), "Name,Country\r\n\"Smith, John\",\"Say \"\"hi\"\"\"\r\n");
    const QString html = ExportReport(doc, TExportFormat::Html);
    EXPECT_TRUE(html.contains("<title>List &lt;1&gt;</title>"));
    EXPECT_TRUE(html.contains("<td>Say &quot;hi&quot;</td>"));
}

TEST(ReportExport, WritesTheFileOrReportsWhy) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WriteReportExport(TwoRowDocument(), TExportFormat::Csv, dir.filePath("a.csv"), &error));
    EXPECT_TRUE(test_support::FileBytes(dir.filePath("a.csv")).startsWith("Name,Country"));
    // The folder does not exist in the fresh temporary directory, so this write has to fail and
    // say why instead of creating the path.
    EXPECT_FALSE(WriteReportExport(TwoRowDocument(), TExportFormat::Csv, dir.filePath("no/such/a.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A list of three pages with the standard header and footer and a column header on each page.
TReportDocument ListOnThreePages() {
    TReportLayout layout(TPageSetup::A4(QPageLayout::Portrait), "Orvane");
    TPageHeaderValues header;
    header.TournamentName = "Spring Cup";
    header.ReportTitle = "Entries";
    header.DateRange = "1 - 3 May 2026";
    header.CityCountry = "Leiden, Netherlands";
    header.Website = "www.spring.example";
    TPageFooterValues footer;
    footer.ClubName = "LTC Leiden";
    footer.Website = "www.ltc.example";
    footer.ProgramTitle = "Orvane";
    footer.PrintedAt = "2026-05-01 10:00:00";
    SetStandardHeaderFooter(layout, header, footer);
    TReportBand captions;
    captions.Height = 50;
    captions.AddText(QRectF(0, 0, 400, 50), "Team", TReportFont());
    captions.AddText(QRectF(500, 0, 400, 50), "Country", TReportFont());
    // Makes the captions a column header, repeated on each page, unlike the bands added below.
    layout.SetColumnHeader(captions);
    // 120 bands of 60 units need 7200 units, and an A4 page is 2970 high, so even without margins
    // they fill more than two pages.
    for (int i = 1; i <= 120; ++i) {
        TReportBand band;
        band.Height = 60;
        band.AddText(QRectF(0, 0, 400, 60), QStringLiteral("Team %1").arg(i), TReportFont());
        band.AddText(QRectF(500, 0, 400, 60), "NED", TReportFont());
        layout.AddBand(band);
    }
    return layout.Finish();
}

// Title and captions are expected once however many pages there are, which makes 122 rows with the
// 120 teams.
std::vector<QStringList> ExpectedListRows() {
    std::vector<QStringList> rows = {{"Entries"}, {"Team", "Country"}};
    for (int i = 1; i <= 120; ++i)
        rows.push_back({QStringLiteral("Team %1").arg(i), "NED"});
    return rows;
}

TEST(ReportExport, OnlyTheTitleAndTheRowsGoOut) {
    const TReportDocument doc = ListOnThreePages();
    ASSERT_GE(doc.PageCount(), 3);
    EXPECT_EQ(ReportRows(doc), ExpectedListRows());
    for (const TExportFormat format : {TExportFormat::Text, TExportFormat::Csv, TExportFormat::Html}) {
        const QString out = ExportReport(doc, format);
        // These come from the page header and footer. The search is for parts of the output, so
        // "Page" must not occur even inside another word.
        for (const char* furniture : {"Spring Cup", "Page", "LTC Leiden", "www.ltc.example", "Leiden, Netherlands",
                                      "City, Country", "Website", "1 - 3 May"})
            EXPECT_FALSE(out.contains(furniture)) << furniture << " in format " << int(format);
        // The captions stand on each page but may go out only once. The HTML title element holds
        // the layout's own title, Orvane, so it adds no second "Entries".
        EXPECT_EQ(out.count("Entries"), 1) << int(format);
        EXPECT_EQ(out.count("Country"), 1) << int(format);
    }
    EXPECT_TRUE(ExportReport(doc, TExportFormat::Text).startsWith("Entries\nTeam\tCountry\nTeam 1\tNED\n"));
}

TEST(ReportExport, ExcelAndWordFilesHoldTheTitleAndTheRows) {
    const TReportDocument doc = ListOnThreePages();
    const QString xlsx = PictureDir() + "report-export.xlsx";
    QString error;
    ASSERT_TRUE(WriteReportExport(doc, TExportFormat::Excel, xlsx, &error)) << error.toStdString();
    const TSheet sheet = OpenWorkbook(xlsx)->ReadSheet(0);
    const std::vector<QStringList> expected = ExpectedListRows();
    // LastRow counts from 0, hence the 1. A wrong count ends the test here, before the loop could
    // index past the expected rows.
    ASSERT_EQ(sheet.LastRow() + 1, static_cast<int>(expected.size()));
    for (int r = 0; r <= sheet.LastRow(); ++r)
        for (int c = 0; c < expected[static_cast<std::size_t>(r)].size(); ++c)
            EXPECT_EQ(sheet.Cell(c, r).Text, expected[static_cast<std::size_t>(r)][c]) << r << "," << c;

    const QString odt = PictureDir() + "report-export.odt";
    ASSERT_TRUE(WriteReportExport(doc, TExportFormat::Word, odt, &error)) << error.toStdString();
    TZipReader zip;
    ASSERT_TRUE(zip.Open(odt));
    std::unique_ptr<QIODevice> content = zip.OpenMember("content.xml");
    ASSERT_TRUE(content);
    const QString xml = QString::fromUtf8(content->readAll());
    EXPECT_TRUE(xml.contains("table:table"));
    EXPECT_TRUE(xml.contains(">Entries<"));
    // The last team stands on the last page, so finding it shows that the export did not stop at
    // an earlier one.
    EXPECT_TRUE(xml.contains(">Team 120<"));
    EXPECT_FALSE(xml.contains("Spring Cup"));
    EXPECT_FALSE(xml.contains("LTC Leiden"));
    std::unique_ptr<QIODevice> mime = zip.OpenMember("mimetype");
    ASSERT_TRUE(mime);
    // The member must hold exactly this type, without a line end, for the file to count as an
    // OpenDocument text.
    EXPECT_EQ(mime->readAll(), "application/vnd.oasis.opendocument.text");

    EXPECT_FALSE(WriteReportExport(doc, TExportFormat::Word, PictureDir() + "no/such/folder/a.odt", &error));
    EXPECT_FALSE(WriteReportExport(doc, TExportFormat::Excel, PictureDir() + "no/such/folder/a.xlsx", &error));
}

}  // namespace
}  // namespace orvane::reports
