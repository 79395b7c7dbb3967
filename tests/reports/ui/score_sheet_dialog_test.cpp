// The "Scoresheets" dialog and the score-sheet preview: the filter as the dialog's controls set it,
// its settings, and the marking of printed matches only after a print job that succeeded.
#include "pdf_reader.h"
#include "report_fixture.h"
#include "test_support/memory_settings.h"
#include "reports/ui/report_preview.h"
#include "reports/ui/score_sheet_dialog.h"
#include "test_support/scripted_messages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {


class ScoreSheetDialog : public ::testing::Test {
protected:
    void SetUp() override {
        F.T.Settings.Sport = 4;
        F.T.FOnSaveMatch = [this](TMatch* m) { Saved.push_back(m); };
        Dialog = std::make_unique<TfrmPrintScoreSheets>(F.T, Settings, nullptr, Said.Sink);
        Dialog->FPreview = [this](TqrScoreSheet& report) {
            Pages = report.Report().PageCount();
            Previewed = true;
        };
    }
    TReportTournament F;
    test_support::TMemorySettings Settings;
    // The program's sink under a script.
    test_support::TScriptedMessages Said;
    std::unique_ptr<TfrmPrintScoreSheets> Dialog;
    std::vector<TMatch*> Saved;
    int Pages = -1;
    bool Previewed = false;
};

TEST_F(ScoreSheetDialog, OkPreviewsTheDaysOpenMatchesAndKeepsTheSettings) {
    TfrmPrintScoreSheets& d = *Dialog;
    EXPECT_EQ(d.windowTitle(), "Scoresheets");
    EXPECT_EQ(d.lvDay->topLevelItemCount(), 2);
    EXPECT_EQ(d.Time1->text(), "00:00");
    EXPECT_EQ(d.Time2->text(), "23:59");
    EXPECT_TRUE(d.chkSkipUnknown->isChecked());
    EXPECT_TRUE(d.chkSkipPrinted->isChecked());
    EXPECT_EQ(d.cbShow->currentText(), "<None>");
    EXPECT_EQ(d.cbLocation->itemText(0), "<All>");
    EXPECT_EQ(d.cbEvent->count(), 3);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.grab().save(PictureDir() + "score-sheets-dialog.png");

    // Without a day nothing prints, the dialog says why and stays.
    d.lvDay->clearSelection();
    d.btnOK->click();
    EXPECT_FALSE(Previewed);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Said.Informations(), QStringList{ScoreSheetNoDayMessage(true)});

    d.lvDay->setCurrentItem(d.lvDay->topLevelItem(0));
    d.cbShow->setCurrentIndex(d.cbShow->findText("Club"));
    d.Time1->setText("10:00");
    d.btnOK->click();
    EXPECT_TRUE(Previewed);
    EXPECT_EQ(Pages, 2);  // 10:00 and 11:00 of day one; the finished ones go
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(F.T.Settings.ScoreSheetInfo, 4);
    EXPECT_EQ(Settings.GetInt("ScoreSheetShow", -1), 4);
    EXPECT_NEAR(Settings.GetFloat("ScoreSheetTime1", -1), 10 / 24.0, 1e-9);
    EXPECT_TRUE(d.btnOK->isEnabled());
}

// The dialog opens on today's day, else on the next playing day, else (every day has passed) on the
// last; without days OK says that there are none.
TEST(ScoreSheetDialogDay, TheNextPlayingDayIsSelected) {
    struct Case {
        int Month, Day;
        int Selected;  // index of the day, -1 for none
    } cases[] = {{6, 10, 0}, {6, 11, 1}, {6, 1, 0}, {6, 12, 1}, {12, 31, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.Month).arg(c.Day).toStdString());
        TReportTournament f;
        f.T.FClock = [c] { return TDateTime(TDateTime::FromDate(2026, c.Month, c.Day).Value + 0.75); };
        test_support::TMemorySettings settings;
        test_support::TScriptedMessages said;
        TfrmPrintScoreSheets d(f.T, settings, nullptr, said.Sink);
        ASSERT_EQ(d.lvDay->selectedItems().size(), 1);
        EXPECT_EQ(d.lvDay->indexOfTopLevelItem(d.lvDay->selectedItems()[0]), c.Selected);
        if (c.Month == 6 && c.Day == 1) {
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            d.grab().save(PictureDir() + "score-sheets-dialog-next-day.png");
        }
    }
    // A list that is not in date order still gives the next day by date.
    TReportTournament f;
    f.Days[0]->SetDate(TDateTime::FromDate(2026, 6, 20));
    EXPECT_EQ(ScoreSheetFirstDay(f.T, TDateTime::FromDate(2026, 6, 15)), f.Days[0]);
    EXPECT_EQ(ScoreSheetFirstDay(f.T, TDateTime::FromDate(2026, 6, 5)), f.Days[1]);
    EXPECT_EQ(ScoreSheetFirstDay(f.T, TDateTime::FromDate(2026, 6, 25)), f.Days[0]);

    TTournament empty;
    EXPECT_EQ(ScoreSheetFirstDay(empty, TDateTime::FromDate(2026, 6, 5)), nullptr);
    test_support::TMemorySettings settings;
    test_support::TScriptedMessages said;
    TfrmPrintScoreSheets d(empty, settings, nullptr, said.Sink);
    bool previewed = false;
    d.FPreview = [&previewed](TqrScoreSheet&) { previewed = true; };
    d.btnOK->click();
    EXPECT_FALSE(previewed);
    EXPECT_EQ(said.Informations(), QStringList{ScoreSheetNoDayMessage(false)});
}

TEST_F(ScoreSheetDialog, AnInvalidTimeSaysSoAndKeepsTheDialogOpen) {
    TfrmPrintScoreSheets& d = *Dialog;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.lvDay->setCurrentItem(d.lvDay->topLevelItem(0));
    d.Time2->setText("25:00");
    d.btnOK->click();
    EXPECT_EQ(Said.Script.Messages, QStringList{"Not a valid time"});
    EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
    EXPECT_FALSE(Previewed);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Time2->hasFocus());
    EXPECT_TRUE(d.btnOK->isEnabled());
}

TEST_F(ScoreSheetDialog, OnlyAPrintJobThatSucceededMarksTheMatchesItSent) {
    TMatch* first = F.MenDraw->MatchByPlanning(3003);
    TMatch* second = F.MenDraw->MatchByPlanning(3004);
    TMatchList list;
    list.Add(first);
    list.Add(second);
    TqrScoreSheet report(F.T);
    report.SetMatchList(list);
    std::unique_ptr<TReportPreview> preview = MakeScoreSheetPreview(report, nullptr, Said.Sink);
    ASSERT_EQ(preview->PageCount(), 2);
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
    preview->grab().save(PictureDir() + "score-sheets-preview.png");

    // Previewing and a failing job mark nothing.
    preview->FPrintJob = [](const TReportDocument&) { return TPrintJobResult{false, {0}}; };
    preview->Action("Print")->trigger();
    EXPECT_FALSE(first->ScoreSheetPrinted());
    EXPECT_TRUE(Saved.empty());
    // A job of the first page marks the first match only.
    preview->FPrintJob = [](const TReportDocument&) { return TPrintJobResult{true, {0}}; };
    preview->Action("Print")->trigger();
    EXPECT_TRUE(first->ScoreSheetPrinted());
    EXPECT_FALSE(second->ScoreSheetPrinted());
    EXPECT_EQ(Saved, std::vector<TMatch*>{first});
}

TEST(ReportPrinting, AJobSendsThePagesOfTheChosenRange) {
    TReportTournament f;
    f.T.Settings.Sport = 0;
    TqrScoreSheet report(f.T);
    TMatchList list;
    list.Add(f.MenDraw->MatchByPlanning(3003));
    list.Add(f.MenDraw->MatchByPlanning(3004));
    report.SetMatchList(list);
    const TReportDocument doc = report.Report();
    ASSERT_EQ(doc.PageCount(), 4);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("range.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    const TPrintJobResult job = PrintReportPages(doc, printer);
    EXPECT_TRUE(job.Succeeded);
    EXPECT_EQ(job.PagesSent, (std::vector<int>{1, 2}));
    EXPECT_EQ(ReadPdf(dir.filePath("range.pdf")).PageCount(), 2);
    EXPECT_EQ(report.MarkPrinted(job.PagesSent), 0);  // B of the first and A of the second only
    // A printer that cannot start its job sends nothing.
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(dir.filePath("missing/folder/out.pdf"));
    const TPrintJobResult failed = PrintReportPages(doc, broken);
    EXPECT_FALSE(failed.Succeeded);
    EXPECT_TRUE(failed.PagesSent.empty());
}

}  // namespace
}  // namespace orvane::reports
