/*
 * Exercises the preview window on small generated documents: moving between pages, zooming,
 * exporting and printing. Tests fetch the window's actions by caption and trigger them, while a
 * scripted sink answers the questions and file choosers and records the messages. Whether the row
 * exports are offered is a program-wide state that outlasts a single preview, so a test that hides
 * them has to show them again.
 */
#include "reports/ui/report_preview.h"

#include "pdf_reader.h"
#include "report_fixture.h"
#include "reports/report_layout.h"
#include "reports/ui/print_draws_dialog.h"
#include "reports/ui/score_sheet_dialog.h"
#include "test_support/file_bytes.h"
#include "test_support/modal_windows.h"
#include "test_support/scripted_messages.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

// Builds a document of exactly count pages, each carrying its own number as text so that a test
// can tell which page it reads back.
TReportDocument Pages(int count, QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    TReportLayout layout(TPageSetup::A4(orientation), "Orvane Tournament");
    for (int i = 1; i <= count; ++i) {
        TReportBand band;
        band.Height = 100;
        band.AddText(QRectF(0, 0, 1500, 100), "Text on page " + QString::number(i), TReportFont());
        layout.AddBand(band);
        // Breaks go between pages, not after the last one. For a count of 3 they follow pages 1
        // and 2, so no blank fourth page appears.
        if (i < count)
            layout.NewPage();
    }
    return layout.Finish();
}

// Walks through twelve pages with the actions, then the keys, then the page question. Each step
// starts from the page the previous one left, so the order of the steps matters.
TEST(ReportPreview, PagesMoveByButtonsKeysAndTheGotoQuestion) {
    test_support::TScriptedMessages messages;
    TReportPreview preview(Pages(12), nullptr, messages.Sink);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(preview.PageCount(), 12);
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_EQ(preview.PageInfo(), "Page 1 of 12");
    EXPECT_TRUE(preview.windowTitle().startsWith("Print Preview - "));

    preview.Action("Next Page")->trigger();
    EXPECT_EQ(preview.PageInfo(), "Page 2 of 12");
    preview.Action("Last Page")->trigger();
    EXPECT_EQ(preview.CurrentPage(), 12);
    preview.Action("Next Page")->trigger();  // stays on the last page
    EXPECT_EQ(preview.CurrentPage(), 12);
    QTest::keyClick(&preview, Qt::Key_PageUp);
    EXPECT_EQ(preview.CurrentPage(), 11);
    // With Control the key jumps to the first page, where the plain key above moved one page, from
    // 12 to 11.
    QTest::keyClick(&preview, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(preview.CurrentPage(), 1);
    QTest::keyClick(&preview, Qt::Key_End);
    EXPECT_EQ(preview.CurrentPage(), 12);
    QTest::keyClick(&preview, Qt::Key_Home);
    EXPECT_EQ(preview.CurrentPage(), 1);
    QTest::keyClick(&preview, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(preview.CurrentPage(), 12);
    QTest::keyClick(&preview, Qt::Key_PageDown);
    EXPECT_EQ(preview.CurrentPage(), 12);

    // Pairs of typed answer and expected page. An answer out of range leads to page 1 and not to
    // the nearest page: 13 moves from page 12 to 1, and 0 moves from page 5 to 1.
    for (const auto& [answer, page] : std::vector<std::pair<QString, int>>{{"12", 12}, {"13", 1}, {"5", 5}, {"0", 1}}) {
        // One answer for one question. The question uses it up, which is why the trigger after
        // this loop finds none left and counts as cancelled.
        messages.Script.Texts = {answer};
        preview.Action("Goto Page")->trigger();
        EXPECT_EQ(preview.CurrentPage(), page) << answer.toStdString();
        EXPECT_EQ(messages.Script.TextCaptions.last(), "Select a page from 1 to 12");
    }
    // Cancelled: the page stays.
    preview.GotoPage(5);
    preview.Action("Goto Page")->trigger();
    EXPECT_EQ(preview.CurrentPage(), 5);
    preview.grab().save(PictureDir() + "preview-window.png");
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

TEST(ReportPreview, ZoomStepsByTenPercentAndClearsTheZoomModes) {
    test_support::TScriptedMessages messages;
    TReportPreview preview(Pages(2), nullptr, messages.Sink);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    // Fixes a known starting factor, so the steps below do not depend on how the window chose its
    // first zoom.
    preview.Action("100%")->trigger();
    EXPECT_NEAR(preview.ZoomFactor(), 1.0, 1e-9);
    // setChecked marks the mode without emitting triggered. The 1.1 after the next step shows that
    // zooming in still counted from 1.0.
    preview.Action("Zoom Width")->setChecked(true);
    preview.Action("Zoom In")->trigger();
    EXPECT_NEAR(preview.ZoomFactor(), 1.1, 1e-9);
    EXPECT_FALSE(preview.Action("Zoom Width")->isChecked());
    // Two steps down from 1.1 must give 1.0 and then 0.9. Steps that multiplied by 0.9 would end
    // at 0.891, which the tolerance tells apart.
    preview.Action("Zoom Out")->trigger();
    preview.Action("Zoom Out")->trigger();
    EXPECT_NEAR(preview.ZoomFactor(), 0.9, 1e-9);
}

TEST(ReportPreview, ExportButtonsFollowTheProgramWideFlag) {
    // Called before the preview is built, so that the new window picks the state up.
    HidePreviewExports();
    {
        test_support::TScriptedMessages messages;
        TReportPreview preview(Pages(1), nullptr, messages.Sink);
        // QAction::isVisible is a property of the action itself, so the preview need not be shown
        // for these checks.
        EXPECT_FALSE(preview.Action("Export Text")->isVisible());
        EXPECT_FALSE(preview.Action("Export Comma Separated")->isVisible());
        EXPECT_TRUE(preview.Action("Export PDF")->isVisible());
        EXPECT_TRUE(preview.Action("Print")->isVisible());
    }
    // Also puts the program-wide state back. Without it, later previews in the same process would
    // lack these exports.
    ShowPreviewExports();
    test_support::TScriptedMessages messages;
    TReportPreview preview(Pages(1), nullptr, messages.Sink);
    EXPECT_TRUE(preview.Action("Export HTML")->isVisible());
    EXPECT_TRUE(preview.Action("Export Text")->isVisible());
}

// At 1280 x 800 the whole tool bar is in sight, Close at its end: the exports of the rows share the
// "Export" button's menu, and each still does its work from there.
TEST(ReportPreview, TheToolBarFitsTheWindowWithCloseInSight) {
    test_support::TScriptedMessages messages;
    TReportPreview preview(Pages(2), nullptr, messages.Sink);
    // Sized before it is shown, so the tool bar is laid out for this width from the start.
    preview.resize(1280, 800);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* bar = preview.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // The hint is the width the bar wants for all its buttons. A bar with less room moves buttons
    // behind its extension arrow.
    EXPECT_LE(bar->sizeHint().width(), 1280);
    for (const char* caption : {"Zoom To Fit", "Print", "Export PDF", "Close"}) {
        // Looks up the button that the bar made for the action. A button moved under the extension
        // is hidden, so visibility is tested on the widget and not on the action.
        QWidget* button = bar->widgetForAction(preview.Action(caption));
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_TRUE(button->isVisible()) << caption << " is under the extension";
        // The button's geometry is in the coordinates of its parent, the bar, so it can be
        // compared with the bar's own rectangle.
        EXPECT_TRUE(bar->rect().contains(button->geometry())) << caption;
    }
    // Found by object name, because this button opens a menu and is not looked up through an
    // action caption.
    auto* exports = bar->findChild<QToolButton*>(QStringLiteral("ExportRows"));
    ASSERT_NE(exports, nullptr);
    EXPECT_TRUE(exports->isVisible());
    QStringList offered;
    for (QAction* a : exports->menu()->actions())
        offered << a->text();
    // Compares the whole list, so a missing, additional or reordered export fails the test.
    EXPECT_EQ(offered, QStringList({"Export Excel", "Export Word", "Export HTML", "Export Text", "Export Comma Separated"}));
    preview.grab().save(PictureDir() + "preview-window-1280x800.png");
}

// Draw sheets and score sheets are pictures: the previews of the program's draw and score-sheet
// printing offer printing and PDF only, and the next preview offers the plain exports again.
TEST(ReportPreview, DrawAndScoreSheetPreviewsOfferPrintingAndPdfOnly) {
    TReportTournament f;
    TMatchList matches;
    matches.Add(f.MenDraw->MatchByPlanning(3003));
    test_support::TScriptedMessages messages;
    TPrinterDrawPrintSink drawPrinting(nullptr, messages.Sink);
    // The two ways to open such a preview, with a name for failure messages. The lambdas refer to
    // the locals above and run inside the loop below.
    const struct {
        const char* Name;
        std::function<void()> Show;
    } previews[] = {
        {"draw sheets", [&] { drawPrinting.PreviewDocument(Pages(2)); }},
        {"score sheets", [&] { PreviewScoreSheets(f.T, matches, nullptr, messages.Sink); }},
    };
    for (const auto& p : previews) {
        QStringList offered;
        // Showing the preview blocks while it is modal, so the callback inspects it from within.
        // It gathers the visible captions in the order of its own list, and they are compared
        // after the preview has closed.
        ASSERT_TRUE(test_support::WhileModal<TReportPreview>(p.Show, [&offered](TReportPreview& shown) {
            for (const char* caption : {"Print", "Export PDF", "Export Excel", "Export Word", "Export HTML",
                                        "Export Text", "Export Comma Separated"})
                if (shown.Action(caption)->isVisible())
                    offered << caption;
        })) << p.Name;
        EXPECT_EQ(offered, QStringList({"Print", "Export PDF"})) << p.Name;
        // Built after the modal preview has gone, to show that the exports it withheld are offered
        // again. Checking this inside the loop covers both kinds of printing.
        TReportPreview next(Pages(1), nullptr, messages.Sink);
        EXPECT_TRUE(next.Action("Export Text")->isVisible()) << p.Name;
        EXPECT_TRUE(next.Action("Export Comma Separated")->isVisible()) << p.Name;
    }
    EXPECT_TRUE(messages.Script.Messages.isEmpty());
}

TEST(ReportPreview, ExportPdfWritesTheChosenFileWithoutAPrinter) {
    QTemporaryDir dir;
    test_support::TScriptedMessages messages;
    TReportPreview preview(Pages(3, QPageLayout::Landscape), nullptr, messages.Sink);
    // A reference to the script's answer, so each assignment below decides what the next file
    // chooser returns. Until it is set, the chooser counts as cancelled.
    QString& file = messages.Script.ChosenFile;
    preview.Action("Export PDF")->trigger();  // cancelled: nothing written
    ASSERT_EQ(messages.Script.Choosers.size(), 1);
    EXPECT_EQ(messages.Script.Choosers[0].Caption, "Export PDF");
    EXPECT_EQ(messages.Script.Choosers[0].Filter, "pdf (*.pdf)");
    EXPECT_EQ(messages.Script.Choosers[0].DefaultSuffix, "pdf");
    // The name has no extension, yet the file is read back as report.pdf, so the default suffix
    // must have been added on the way.
    file = dir.filePath("report");
    preview.Action("Export PDF")->trigger();
    const TPdfContents pdf = ReadPdf(dir.filePath("report.pdf"));
    ASSERT_TRUE(pdf.Loaded);
    EXPECT_EQ(pdf.PageCount(), 3);
    EXPECT_EQ(pdf.Title, "Orvane Tournament");
    EXPECT_GT(pdf.PageSizes[0].width(), pdf.PageSizes[0].height());
    // Page texts count from 0, so index 2 is the third page.
    EXPECT_TRUE(pdf.PageTexts[2].contains("Text on page 3"));

    // Nothing has been said so far, so the single message expected below can come from the failing
    // export alone.
    EXPECT_TRUE(messages.Script.Messages.isEmpty());
    // The folders in this path do not exist, so the file cannot be written. The export must report
    // an error and not end silently.
    file = dir.filePath("missing/folder/report.pdf");
    preview.Action("Export PDF")->trigger();
    ASSERT_EQ(messages.Script.Messages.size(), 1);
    EXPECT_FALSE(messages.Script.Messages[0].isEmpty());
    EXPECT_EQ(messages.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));

    // The same preview goes on working after the failed export. This path already has its
    // extension, so the file can be read back under the same name.
    file = dir.filePath("report.csv");
    preview.Action("Export Comma Separated")->trigger();
    EXPECT_EQ(messages.Script.Choosers.last().Filter, "Comma Separated (*.csv)");
    EXPECT_TRUE(test_support::FileBytes(file).startsWith("Text on page 1"));
}

TEST(ReportPreview, PrintingWithoutAPrinterSaysSoAndEnablesPrintAgain) {
    // The message under test depends on there being no printer, so the test is skipped on a
    // machine that has one.
    if (PrintersInstalled())
        GTEST_SKIP() << "this machine has a printer";
    test_support::TScriptedMessages messages;
    TReportPreview preview(Pages(1), nullptr, messages.Sink);
    preview.Action("Print")->trigger();
    EXPECT_EQ(messages.Script.Messages, QStringList({"No printers are installed on this computer"}));
    EXPECT_EQ(messages.Script.Kinds, QList<TMessageKind>({TMessageKind::Information}));
    // The action must be usable again after the refused attempt, or the user could not retry in
    // the same window.
    EXPECT_TRUE(preview.Action("Print")->isEnabled());
}

}  // namespace
}  // namespace orvane::reports
