// The draw print dialogs offscreen: the page setup window's zoom, fit and page cells, the print dialog's
// rows, settings and printing through a recording sink, and the draw layout dialog.
#include "pdf_reader.h"
#include "reports/ui/draw_layout_dialog.h"
#include "reports/ui/draw_page_setup.h"
#include "reports/ui/print_draws_dialog.h"
#include "reports/ui/report_preview.h"
#include "test_support/scripted_messages.h"

#include "draw_view_fixture.h"
#include "recording_print_sink.h"
#include "test_support/memory_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace orvane::reports {
namespace draw_print_dialogs_test {

using test::TViewDrawSpec;

// Works the page setup window, the print dialog, the layout dialog and the preview through their
// widgets, then checks what reached the print items, the draws, their views and the configuration.
// Made-up page sizes and recorded boxes make the page counts predictable, a recording sink takes
// the place of the printer, and scripted messages stand in for message windows. The fixture owns
// the views and lends them to the print dialog, so a test can read a change from the same view
// afterwards. Windows are shown and their events processed before a picture is taken, because
// layout and painting wait for the event loop.
void Picture(QWidget& w, const QString& name) {
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(PictureDir() + name + QStringLiteral(".png"));
}

// One screen pixel a printer pixel, a printable area of 1000 by 1400 inside a sheet of 1100 by 1500.
TPage FakePage(TPrinterOrientation orientation) {
    TPage p;
    const bool landscape = orientation == poLandscape;
    p.FPhysicalWidth = landscape ? 1500 : 1100;
    p.FPhysicalLength = landscape ? 1100 : 1500;
    // The printable size is the sheet less 50 on each side, which must agree with the four margins
    // set below: 1100 - 100 = 1000 and 1500 - 100 = 1400 upright.
    p.FWidth = p.FPhysicalWidth - 100;
    p.FLength = p.FPhysicalLength - 100;
    p.FPhysicalLeftMargin = p.FPhysicalTopMargin = p.FPhysicalRightMargin = p.FPhysicalBottomMargin = 50;
    p.FPrinterDPIX = p.FPrinterDPIY = 96;
    p.FOrientation = orientation;
    return p;
}

std::shared_ptr<const QPicture> Box(int w, int h) {
    auto p = std::make_shared<QPicture>();
    {
        // The painter lives in its own block so that it has finished recording before the picture
        // is given its bounds and handed out.
        QPainter painter(p.get());
        painter.drawRect(0, 0, w - 1, h - 1);
        painter.drawText(20, 40, QStringLiteral("Table"));
    }
    // Set by hand so that the size is exactly w by h, since the page counts in the tests are
    // worked out from it.
    p->setBoundingRect(QRect(0, 0, w, h));
    return p;
}

// The program's sink under a script, for the windows whose messages a test does not read.
TMessageSink& QuietSink() {
    // Both objects are static because the caller gets a reference and the sink holds a pointer to
    // the script. They are shared between tests and the messages are not cleared here, so a test
    // that counts messages brings its own script.
    static TMessageScript said;
    static TWidgetMessageSink sink(QStringLiteral("Marlenvik"));
    sink.SetScript(&said);
    return sink;
}

TEST(DrawPageSetup, ZoomButtonsAndTypedZoom) {
    TPrintDraw org;
    org.FMetaFile = Box(600, 800);
    org.FHeaderMetaFile = Box(690, 100);
    org.SetZoom(10);
    TFormDrawPrinterPreview setup(org, FakePage, nullptr, QuietSink());
    // The item starts at 10, the lowest zoom the button reaches, so another step out changes
    // neither the value nor the text.
    QTest::mouseClick(setup.btnZoomOut, Qt::LeftButton);
    EXPECT_EQ(setup.WorkingCopy().Zoom(), 10);
    EXPECT_EQ(setup.cbZoom->currentText(), QStringLiteral("10"));

    // Typing takes effect at once, without Enter. The next click then steps by 10 from the typed
    // value, 150 to 160, and not from an entry of the list.
    setup.cbZoom->setEditText(QStringLiteral("150"));
    EXPECT_EQ(setup.WorkingCopy().Zoom(), 150);
    QTest::mouseClick(setup.btnZoomIn, Qt::LeftButton);
    EXPECT_EQ(setup.WorkingCopy().Zoom(), 160);
    EXPECT_EQ(setup.cbZoom->currentText(), QStringLiteral("160"));
    setup.cbZoom->setEditText(QStringLiteral("abc"));  // ignored
    setup.cbZoom->setEditText(QStringLiteral("5000")); // refused
    EXPECT_EQ(setup.WorkingCopy().Zoom(), 160);
}

TEST(DrawPageSetup, FitToPageDisablesTheZoomAndShowsOnePage) {
    TPrintDraw org;
    // On a printable area of 1000 by 1400 the width fills two pages exactly and adds no third,
    // while 3000 / 1400 = 2.14 needs three rows.
    org.FMetaFile = Box(2000, 3000);
    TFormDrawPrinterPreview setup(org, FakePage, nullptr, QuietSink());
    EXPECT_EQ(setup.PageColumns(), 2);
    EXPECT_EQ(setup.PageRows(), 3);  // six page cells
    // Fitting decides the scale by itself, so the three zoom controls are switched off and the six
    // cells become one.
    setup.cbFitToPage->setChecked(true);
    EXPECT_FALSE(setup.btnZoomIn->isEnabled());
    EXPECT_FALSE(setup.btnZoomOut->isEnabled());
    EXPECT_FALSE(setup.cbZoom->isEnabled());
    EXPECT_EQ(setup.PageColumns() * setup.PageRows(), 1);
}

TEST(DrawPageSetup, ASixPageDrawShowsSixCellsWithDottedBorders) {
    TPrintDraw org;
    org.FMetaFile = Box(2000, 3000);
    TFormDrawPrinterPreview setup(org, FakePage, nullptr, QuietSink());
    setup.resize(800, 900);
    setup.show();
    QCoreApplication::processEvents();
    // Rendered again after the window has its final size, so that the image read next belongs to
    // the panel as laid out.
    setup.RenderPreview();
    const QImage& image = setup.PageImage();
    // Stops here when nothing was drawn, since the next check divides by the image's height. The
    // expected proportion is 2200 / 4500, about 0.49.
    ASSERT_GT(image.width(), 100);
    // The image keeps the proportions of two sheets across and three down, and fits the panel.
    EXPECT_NEAR(double(image.width()) / image.height(), (2 * 1100.0) / (3 * 1500.0), 0.02);
    // With two pages across, the border between them is at half the width. The scan leaves out the
    // first and last row, which belong to the frame.
    int silver = 0;  // the dotted border between the page columns
    for (int y = 1; y < image.height() - 1; ++y)
        silver += image.pixelColor(image.width() / 2, y) == QColor(192, 192, 192);
    // A dotted line colours only some of its pixels, so a quarter of the height is enough to tell
    // it from an empty column.
    EXPECT_GT(silver, image.height() / 4);
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor(Qt::black));      // the frame
    Picture(setup, QStringLiteral("draw-page-setup"));
}

TEST(DrawPageSetup, CancelLeavesTheItemAndOkCopiesTheSettings) {
    TPrintDraw org;
    org.FMetaFile = Box(600, 800);
    {
        TFormDrawPrinterPreview setup(org, FakePage, nullptr, QuietSink());
        setup.cbCenter->setChecked(true);
        setup.cbOrientation->setCurrentIndex(1);
        // The window edits its own working copy, so cancelling leaves the item as it was,
        // including its picture.
        QTest::mouseClick(setup.btnCancel, Qt::LeftButton);
    }
    EXPECT_FALSE(org.FCenter);
    EXPECT_EQ(org.FPaperOrientation, poPortrait);
    EXPECT_TRUE(org.FMetaFile);  // the window released only its own references
    // A second window on the same item, which the cancelled one has left unchanged, so the values
    // found after OK come from this one.
    TFormDrawPrinterPreview setup(org, FakePage, nullptr, QuietSink());
    setup.cbCenter->setChecked(true);
    setup.cbFitToPage->setChecked(true);
    setup.cbOrientation->setCurrentIndex(1);
    setup.cbZoom->setEditText(QStringLiteral("75"));
    QTest::mouseClick(setup.btnOK, Qt::LeftButton);
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_TRUE(org.FCenter && org.FFitToPage);
    EXPECT_EQ(org.FPaperOrientation, poLandscape);
}

// A PDF that cannot be written is told as an error through the sink the page setup was given.
TEST(DrawPageSetup, APdfThatCannotBeWrittenIsToldAsAnError) {
    test_support::TScriptedMessages said;
    // Declared before the item because the item keeps a plain pointer to it, and locals are
    // destroyed in reverse order.
    TDrawPrinter printer(FakePage);
    TPrintDraw org;
    org.FMetaFile = Box(600, 800);
    org.FHeaderMetaFile = Box(690, 100);
    org.FDrawPrinter = &printer;
    TFormDrawPrinterPreview setup(org, FakePage, nullptr, said.Sink);
    // Answers the file dialog in advance with a path in a folder that does not exist, so the
    // writing itself fails.
    said.Script.ChosenFile = QStringLiteral("/nonexistent-folder/draw.pdf");
    QTest::mouseClick(setup.btnPDF, Qt::LeftButton);
    // An assertion, because the next line reads the first message. The wording is left open; only
    // its presence and its kind are checked.
    ASSERT_EQ(said.Script.Messages.size(), 1);
    EXPECT_FALSE(said.Script.Messages[0].isEmpty());
    EXPECT_EQ(said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
}

// Holds what the dialogs work on: the draws' views, the print sink, the settings file and the
// options. Create the draws before a dialog, since its rows are expected to be there as soon as it
// is built.
class DrawPrintDialogs : public test::DrawViewFixture {
protected:
    DrawPrintDialogs() {
        FEvent->SetName(QStringLiteral("Men's Singles"));
        FStage->SetName(QStringLiteral("Main Draw"));
    }
    // Makes a draw, sets whether it counts as changed since it was printed, and stores its views.
    // The print dialog ticks changed draws at the start, so this flag decides which ones a test
    // prints.
    TDraw& Draw(const TViewDrawSpec& spec, bool modified) {
        TDraw& d = MakeDraw(spec);
        d.InitPrintModified(modified);
        ViewsOf[&d] = Views(d);
        return d;
    }
    // The map is read when the dialog asks, not when the function is made. Views without rows are
    // left out, and the pointers stay owned by the fixture, which must outlive the dialog.
    std::function<std::vector<TOrvaneDraw*>(TDraw&)> Lookup() {
        return [this](TDraw& d) {
            std::vector<TOrvaneDraw*> views;
            for (auto& v : ViewsOf[&d])
                if (v->Rows() > 0)
                    views.push_back(v.get());
            return views;
        };
    }
    // The views are held by unique pointers, so the plain pointers given out stay valid when
    // further draws are added to the map.
    std::map<TDraw*, std::vector<std::unique_ptr<TOrvaneDraw>>> ViewsOf;
    TRecordingPrintSink Sink;
    test_support::TMemorySettings File;
    TDrawPrintConfig Config;
};

TEST_F(DrawPrintDialogs, RowsSettingsAndPrinting) {
    TDraw& elimination = Draw({1, 16}, true);
    Draw({2, 4}, false);
    test_support::TScriptedMessages said;
    // On the heap so that the test can destroy it midway and then look at the options it wrote.
    auto dialog =
        std::make_unique<TfrmPrintDraws>(FTournament, File, Config, Lookup(), Sink, nullptr, said.Sink);
    int setups = 0, saved = 0;
    // Takes the place of the page setup window: it changes the item as a user would and returns
    // true, as for OK. The counter shows whether the dialog got this far.
    dialog->FPageSetup = [&](TPrintDraw& item) {
        ++setups;
        item.SetZoom(60);
        item.FPaperOrientation = poLandscape;
        return true;
    };
    dialog->FSavePrintSettings = [&](TOrvaneDraw&) { ++saved; };
    QTreeWidget* list = dialog->lvDraws;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The changed draw starts ticked and the other does not, which is why OK further down prints
    // just one.
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Main Draw"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("100"));
    EXPECT_EQ(list->topLevelItem(0)->text(6), QStringLiteral("Yes"));
    Picture(*dialog, QStringLiteral("print-draws"));
    dialog->pgPages->setCurrentIndex(1);
    Picture(*dialog, QStringLiteral("print-draws-options"));

    // A ticked row is not a selected one: no row is current yet, so Settings has nothing to work
    // on and reports an error.
    QTest::mouseClick(dialog->btnSettings, Qt::LeftButton);
    EXPECT_EQ(said.Script.Messages, QStringList{QStringLiteral("No draw is currently selected")});
    EXPECT_EQ(said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));

    // In sections an elimination draw's settings are the preview of its sections.
    dialog->rbSections->setChecked(true);
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(dialog->btnSettings, Qt::LeftButton);
    // Sections go to the sink's preview, and the count of page setups stays at 0, so the two ways
    // do not mix.
    EXPECT_EQ(Sink.Previewed.size(), 1u);
    EXPECT_EQ(setups, 0);
    // Scaled, the page setup; its settings go to the view, the row and the file.
    dialog->rbScaled->setChecked(true);
    QTest::mouseClick(dialog->btnSettings, Qt::LeftButton);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(saved, 1);
    // The zoom of 60 and the landscape setting must reach the view itself, because the printing
    // below starts from it.
    TOrvaneDraw* view = ViewsOf[&elimination][0].get();
    EXPECT_EQ(view->PrintZoom, 60);
    EXPECT_EQ(view->PaperOrientation, poLandscape);
    EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("Landscape"));

    dialog->cbMaxLines->setCurrentIndex(0);
    dialog->cbGroup->setChecked(true);
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(Sink.Printed.size(), 1u);  // the one checked draw, scaled
    EXPECT_EQ(Sink.Printed[0].Setup.Orientation, QPageLayout::Landscape);
    // Printing clears the changed mark, so this draw would not be ticked at the start the next
    // time.
    EXPECT_FALSE(elimination.PrintModified());
    // Destroying the dialog comes before the checks on the options. The scaled choice was made
    // last, and it is stored as 1.
    dialog.reset();
    // The options were kept when the dialog closed.
    EXPECT_EQ(Config.PrintSections, 1);
    // The first entry of the list of line counts is 16, the index chosen above.
    EXPECT_EQ(Config.PrintSectionsSingles, 16);
    EXPECT_TRUE(Config.PrintGroupDraws);
}

TEST_F(DrawPrintDialogs, CancelPrintsNothingButKeepsTheOptions) {
    Draw({1, 16}, true);
    // A stored value that the list lacks is shown as 64, and that replacement is written back on
    // closing, even after Cancel.
    Config.PrintSectionsSingles = 48;  // not offered: "64"
    TfrmPrintDraws dialog(FTournament, File, Config, Lookup(), Sink, nullptr, QuietSink());
    EXPECT_EQ(dialog.cbMaxLines->currentText(), QStringLiteral("64"));
    EXPECT_TRUE(dialog.rbSections->isChecked());
    dialog.cbColor->setChecked(true);
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_TRUE(Sink.Printed.empty());
    EXPECT_TRUE(Config.PrintColorDraw);
    EXPECT_EQ(Config.PrintSectionsSingles, 64);
    // The default of -1 tells a key that was written as 0 from one that was never written.
    EXPECT_EQ(File.GetInt(QStringLiteral("PrintSchedulesMatches"), -1), 0);
}

TEST_F(DrawPrintDialogs, TheLayoutDialogChangesOnlyTheColumnsItOffers) {
    TDraw& a = Draw({1, 16}, false);
    TDraw& b = Draw({1, 8}, false);
    // Columns are bits in one number. The dialog's choice covers 128, 256 and 512; the bits 1, 64
    // and 2 are set here to show that columns it does not offer survive.
    a.SetColumns(1 | 64 | 128);
    b.SetColumns(2 | 512);
    b.SetFooter(0);
    TfrmDrawLayout dialog(FTournament, nullptr, QuietSink());
    ASSERT_EQ(dialog.lvDraws->count(), 2);
    ASSERT_EQ(dialog.lvColumns->count(), 3);
    // The last draw shows its layout: only "Flag" is checked.
    EXPECT_EQ(dialog.CheckedColumnBits(), 512);
    EXPECT_EQ(dialog.FooterKind(), 0);
    Picture(dialog, QStringLiteral("draw-layout"));
    dialog.lvDraws->SetAllChecked(true);
    // Everything is unticked first, so the one column ticked in the loop is the whole choice for
    // both draws.
    dialog.lvColumns->SetAllChecked(false);
    // The row is found by its column number, so the test does not depend on the order of the list.
    for (int i = 0; i < dialog.lvColumns->count(); ++i)
        if (dialog.ColumnId(i) == 256)
            dialog.lvColumns->item(i)->setCheckState(Qt::Checked);
    dialog.cbFooter->setCurrentIndex(1);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    // From 1 | 64 | 128 the offered bit 128 is dropped and 256 added, while 1 and 64 stay. The
    // other draw loses 512 and gains 256 in the same way.
    EXPECT_EQ(a.Columns(), 1 | 64 | 256);
    EXPECT_EQ(b.Columns(), 2 | 256);
    EXPECT_EQ(a.Footer(), 1);
    // A view that existed before the dialog opened must follow the draw's new columns.
    EXPECT_EQ(ViewsOf[&a][0]->DrawColumns.VisibleColumns(), 1 | 64 | 256);
}

// A scaled draw in the preview window: the view's pictures come out at their size on the page.
TEST_F(DrawPrintDialogs, AScaledDrawShowsInThePreview) {
    TDraw& d = Draw({1, 32}, true);
    TDrawPrinter printer(PdfPageMetrics);
    ASSERT_NE(printer.Add(*ViewsOf[&d][0]), nullptr);
    TReportPreview preview(printer.Document(), nullptr, QuietSink());
    preview.resize(700, 900);
    // Shown and laid out before the zoom is triggered, because fitting needs the window's real
    // size.
    preview.show();
    QCoreApplication::processEvents();
    preview.Action(QStringLiteral("Zoom To Fit"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_GE(preview.PageCount(), 1);
    preview.grab().save(PictureDir() + QStringLiteral("draw-preview.png"));
}

// Printing in sections at "64" lines a page: a 64-draw whose first round was played in two sets keeps
// its one page; played in five long sets, the preview the dialog's Settings opens has the draw on
// pages of 32 lines, every score at the names' size and no word over another.
TEST_F(DrawPrintDialogs, LongScoresTakeADrawOfSixtyFourOntoPagesOfThirtyTwoLines) {
    TDraw& d = Draw({1, 64}, true);
    // Fills places 7001 to 7064 with numbers padded to three digits, Player 001 to Player 064, so
    // each name ends in a word of one length that starts with 0.
    for (int i = 1; i <= 64; ++i)
        d.MatchByPlanning(7000 + i)->SetEntry(NewEntry(QStringLiteral("Player %1").arg(i, 3, 10, QLatin1Char('0'))));
    // Plays matches 6001 to 6032 and can run again with other scores. Side 1 always wins, so the
    // sets passed in should add up to that, as 6-2 6-3 does.
    const auto playFirstRound = [&d](const std::vector<std::pair<int, int>>& sets) {
        for (int m = 6001; m <= 6032; ++m) {
            TMatch* match = d.MatchByPlanning(m);
            match->SetEntry(match->Source1()->Entry());
            // Goes through all five sets and writes 0 to those not played, so a shorter result
            // leaves nothing behind from an earlier run.
            for (int set = 1; set <= 5; ++set) {
                const bool played = set <= static_cast<int>(sets.size());
                match->SetScores(set, 1, played ? sets[static_cast<std::size_t>(set - 1)].first : 0);
                match->SetScores(set, 2, played ? sets[static_cast<std::size_t>(set - 1)].second : 0);
            }
            match->SetWinner(1);
        }
    };
    TfrmPrintDraws dialog(FTournament, File, Config, Lookup(), Sink, nullptr, QuietSink());
    dialog.show();
    QCoreApplication::processEvents();
    dialog.rbSections->setChecked(true);
    dialog.cbMaxLines->setCurrentIndex(dialog.cbMaxLines->findText(QStringLiteral("64")));
    dialog.lvDraws->setCurrentItem(dialog.lvDraws->topLevelItem(0));
    // Clicks Settings and returns the newest preview. If none was opened the document is empty, so
    // the page count fails instead of an empty list being read.
    const auto preview = [&] {
        QTest::mouseClick(dialog.btnSettings, Qt::LeftButton);
        return Sink.Previewed.empty() ? TReportDocument() : Sink.Previewed.back();
    };

    playFirstRound({{6, 2}, {6, 3}});
    EXPECT_EQ(preview().Pages.size(), 1u);

    // Five sets, of which side 1 wins the first, third and fifth. They make the score much wider
    // than two sets do, and that alone changes the paging.
    playFirstRound({{11, 9}, {9, 11}, {13, 11}, {8, 11}, {12, 10}});
    const TReportDocument doc = preview();
    ASSERT_EQ(doc.Pages.size(), 3u);  // columns 1 to 4 in two parts of 32 lines, then columns 4 to 7
    const QString name = QStringLiteral("draw-sections-64-long-scores-from-dialog");
    const TPdfContents pdf = WriteReportPictures(doc, name);
    ASSERT_TRUE(pdf.Loaded);
    // Only the first two pages hold first-round matches; the third has the later columns.
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const std::vector<TPdfTextBox> words = PageTextBoxes(PictureDir() + name + QStringLiteral(".pdf"), page);
        EXPECT_EQ(OverlappingTexts(words), QStringList());
        double nameHeight = 0;
        std::vector<const TPdfTextBox*> scoreWords;
        for (const TPdfTextBox& w : words) {
            // Matches the number after Player, such as 001, and takes its height as the size of
            // the names. Scores are told apart by a dash after a leading digit.
            if (w.Text.startsWith(QStringLiteral("0")) && w.Text.size() == 3)  // "Player 001"
                nameHeight = w.Box.height();
            if (w.Text.contains(QLatin1Char('-')) && w.Text.front().isDigit())
                scoreWords.push_back(&w);
        }
        // Without a name found the height would stay 0 and the comparison of the scores would say
        // nothing useful.
        ASSERT_GT(nameHeight, 0);
        // Sixteen first-round scores of five sets a page.
        EXPECT_EQ(scoreWords.size(), 16u * 5u);
        // Half of the 32 matches is on each page, so 16 * 5 = 80 score words are compared. The
        // allowance of 5 percent covers small differences in the boxes, not a smaller font.
        for (const TPdfTextBox* w : scoreWords)
            EXPECT_NEAR(w->Box.height(), nameHeight, nameHeight * 0.05) << w->Text.toStdString();
    }
}

}  // namespace draw_print_dialogs_test
}  // namespace orvane::reports
