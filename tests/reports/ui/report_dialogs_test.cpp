/*
 * Drives the report dialogs against a fixture tournament and checks what they would print, say and
 * remember. A test builds a dialog on the scripted message sink, then assigns seams whose
 * ShowReport collects documents instead of opening a preview. The seams must be in place before
 * the step that produces a report. Afterwards the test reads the collected reports, the scripted
 * messages and the dialog's own controls. Both lists grow through a test, so later checks index
 * past the earlier entries.
 */
#include "pdf_reader.h"
#include "report_fixture.h"
#include "test_support/memory_settings.h"
#include "reports/ui/court_schedule_dialog.h"
#include "reports/ui/list_report_dialogs.h"
#include "reports/ui/match_card_dialogs.h"
#include "reports/ui/print_people_dialog.h"
#include "reports/ui/select_matches_dialog.h"
#include "test_support/modal_windows.h"
#include "test_support/scripted_messages.h"
#include "test_support/unzipped_member.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

// Captures the reports the dialogs show instead of opening previews; what they tell goes to the
// program's sink under a script.
struct Shown {
    // Kept in the order shown. Nothing clears it within a test, so a second dialog's report is
    // Reports[1].
    std::vector<TReportDocument> Reports;
    test_support::TScriptedMessages Said;
    // A reference into Said, so Said has to be declared, and thereby constructed, before it.
    QStringList& Messages = Said.Script.Messages;
    // The returned callback captures this, so the Shown object must outlive each dialog that holds
    // the seams. In the fixture it does: S is a member, while the dialogs are locals of the test
    // body.
    TReportDialogSeams Seams() {
        TReportDialogSeams s(Said.Sink);
        s.ShowReport = [this](const TReportDocument& doc, QWidget*) { Reports.push_back(doc); };
        return s;
    }
};

// Saves a screenshot and leaves the window shown. The results of the wait and of the save are
// dropped, so a picture that fails does not fail the test.
void Picture(QWidget& w, const QString& name) {
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    w.grab().save(PictureDir() + name + ".png");
}

// GoogleTest constructs the fixture anew for each test, so changes to the tournament and the
// collected reports do not leak from one test into the next.
class ReportDialogs : public ::testing::Test {
protected:
    TReportTournament F;
    Shown S;
};

// Sets the box through the item, so the list signals the change and the dialog reacts as it would
// to a click. The row must exist, because item() returns null outside the list.
void Check(QListWidget* list, int row, bool on) { list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }

// Follows the count label through the filter changes: 0 without a day, 5 with day one, 4 with a
// location off, 0 after a refused time and 3 from 10:00.
TEST_F(ReportDialogs, SelectMatchesRebuildsOnEveryChange) {
    TfrmSelectMatches dialog(F.T, nullptr, S.Said.Sink);
    dialog.Seams = S.Seams();
    EXPECT_EQ(dialog.windowTitle(), "Select Matches");
    EXPECT_EQ(dialog.lblCount->text(), "0");  // no day checked at start
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    ASSERT_EQ(dialog.lvLocation->count(), 2);
    EXPECT_EQ(dialog.lvLocation->item(0)->text(), "<None>");
    Check(dialog.lvDay, 0, true);
    EXPECT_EQ(dialog.lblCount->text(), "5");  // all five of day one are after 08:00
    Check(dialog.lvLocation, 0, false);       // the centre court's match goes
    EXPECT_EQ(dialog.lblCount->text(), "4");
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    Picture(dialog, "select-matches");

    // A time that is no time turns red and is not used; a list change then reports it.
    dialog.Time1->selectAll();
    // The old text is selected first, so the typed digits replace it. Simulated keys emit
    // textEdited, which setText does not.
    QTest::keyClicks(dialog.Time1, "77");
    EXPECT_TRUE(dialog.Time1->styleSheet().contains("red"));
    EXPECT_EQ(dialog.lblCount->text(), "4");
    Check(dialog.lvLocation, 0, true);
    EXPECT_EQ(S.Messages, QStringList({"Not a valid time"}));
    EXPECT_EQ(S.Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
    EXPECT_EQ(dialog.lblCount->text(), "0");
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    dialog.Time1->setText("10:00");
    // setText does not emit textEdited, so the signal is sent by hand to make the dialog take the
    // new time.
    emit dialog.Time1->textEdited("10:00");
    EXPECT_TRUE(dialog.Time1->styleSheet().isEmpty());
    // The location is checked again, so the filter starts from all five matches of the day, and
    // two of them fall before 10:00.
    EXPECT_EQ(dialog.lblCount->text(), "3");

    // The caption of the new-page box follows the chosen order, here the one by location.
    dialog.cbOrder->setCurrentIndex(1);
    EXPECT_EQ(dialog.chkNewPage->text(), "New page for every Location");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SortOrder, 1);
    EXPECT_TRUE(dialog.NewPage);
    EXPECT_EQ(dialog.MatchList.Count(), 3);
}

TEST_F(ReportDialogs, SelectMatchesWithNothingSelectedStaysOpenAndCancelEmptiesTheList) {
    TfrmSelectMatches dialog(F.T, nullptr, S.Said.Sink);
    dialog.Seams = S.Seams();
    // open() returns at once, unlike exec(), so the test can call accept() itself and look at the
    // dialog afterwards.
    dialog.open();
    dialog.accept();
    EXPECT_EQ(S.Messages, QStringList({"You have not selected any matches"}));
    EXPECT_EQ(S.Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Information}));
    EXPECT_TRUE(dialog.isVisible());
    // The match list is already filled by the change of the filter, before any accept. That is why
    // reject() has to empty it again.
    Check(dialog.lvDay, 1, true);
    EXPECT_GT(dialog.MatchList.Count(), 0);
    dialog.reject();
    EXPECT_TRUE(dialog.MatchList.IsEmpty());
}

TEST_F(ReportDialogs, MatchCardsFollowTheSelectionAndTheLayoutChoice) {
    TfrmMatchCards cards(F.T, nullptr, S.Said.Sink);
    cards.Seams = S.Seams();
    // Stands in for the match selection dialog. Its false result makes exec() return Rejected
    // without waiting for a user.
    cards.FSelectMatches = [](TMatchList&) { return false; };
    EXPECT_EQ(cards.exec(), QDialog::Rejected);  // cancelled selection: no card dialog
    EXPECT_TRUE(S.Reports.empty());
    EXPECT_TRUE(cards.rbFour->isChecked());
    // This time the selection succeeds and hands over five matches through the reference.
    cards.FSelectMatches = [this](TMatchList& list) {
        for (int p : {3001, 3002, 3003, 3004, 2001})
            list.Add(F.MenDraw->MatchByPlanning(p));
        return true;
    };
    // exec() blocks until the dialog closes, so the second callback works on it while it is modal.
    // Its accept() is what lets exec() return.
    EXPECT_TRUE(test_support::OnlyModal<TfrmMatchCards>([&cards] { EXPECT_EQ(cards.exec(), QDialog::Accepted); }, [](TfrmMatchCards& shown) {
        Picture(shown, "match-cards-dialog");
        shown.accept();
    }));
    ASSERT_EQ(S.Reports.size(), 1u);
    // The layout is still four a page, so five matches give pages of 4 and 1.
    EXPECT_EQ(S.Reports[0].PageCount(), 2);

    TfrmMatchCardsPerDraw perDraw(F.T, nullptr, S.Said.Sink);
    perDraw.Seams = S.Seams();
    ASSERT_EQ(perDraw.lvDraw->count(), 2);
    EXPECT_EQ(perDraw.lvDraw->currentRow(), 0);
    perDraw.rbTwo->setChecked(true);
    perDraw.accept();
    ASSERT_EQ(S.Reports.size(), 2u);
    EXPECT_EQ(S.Reports[1].Setup.Orientation, QPageLayout::Portrait);
    EXPECT_EQ(S.Reports[1].PageCount(), 3);  // five open matches, two a page
}

TEST_F(ReportDialogs, FieldScheduleKeepsTheLastChoicesAndWarnsAboutMatchesWithoutACell) {
    // Declared outside the block below, so the settings outlive the first dialog and the second
    // one can read what it stored.
    test_support::TMemorySettings settings;
    {
        TfrmCourtSchedule dialog(F.T, settings, nullptr, S.Said.Sink);
        dialog.Seams = S.Seams();
        EXPECT_EQ(dialog.windowTitle(), "Field Schedule");
        EXPECT_EQ(dialog.udCourtsPerPage->value(), 5);
        EXPECT_EQ(dialog.udRoundsPerPage->value(), 6);
        EXPECT_TRUE(dialog.rbLandscape->isChecked());
        EXPECT_EQ(dialog.udCourtsPerPage->maximum(), 20);
        Picture(dialog, "court-schedule-dialog");
        dialog.udCourtsPerPage->setValue(4);
        dialog.udRoundsPerPage->setValue(8);
        dialog.rbPortrait->setChecked(true);
        dialog.accept();  // no day checked: nothing printed, the choices kept
        EXPECT_TRUE(S.Reports.empty());
    }
    TfrmCourtSchedule again(F.T, settings, nullptr, S.Said.Sink);
    again.Seams = S.Seams();
    EXPECT_EQ(again.udCourtsPerPage->value(), 4);
    EXPECT_EQ(again.udRoundsPerPage->value(), 8);
    EXPECT_TRUE(again.rbPortrait->isChecked());
    // Three matches get the same time and the same court, so they compete for a single cell of the
    // schedule.
    for (int p : {1003, 1004, 2003}) {
        F.WomenDraw->MatchByPlanning(p)->SetPlayTime(FixtureTime(10, 9));
        F.WomenDraw->MatchByPlanning(p)->SetCourt(F.Courts[0]);
    }
    F.T.ClassifyAllMatches();
    Check(again.lvDay, 0, true);
    again.accept();
    // The warning does not hold the report back: one document is shown and one information message
    // is given.
    ASSERT_EQ(S.Reports.size(), 1u);
    ASSERT_EQ(S.Messages.size(), 1);
    EXPECT_TRUE(S.Messages[0].contains("found no place"));
    EXPECT_EQ(S.Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Information}));
}

TEST_F(ReportDialogs, TeamFieldsAreReadAndKeptByCloseAndEscapeOnly) {
    // One usable entry among three: 3 is a valid index, x is no number and 99 lies beyond the
    // sixteen fields.
    QString stored = "3,x,99";
    int stores = 0;
    // Replaces loading and storing by the two locals above. They are captured by reference, so
    // they must outlive the dialogs. LoadFields() comes last because it has to read through the
    // replaced callback.
    auto open = [&](TfrmPrintPeople& d) {
        d.Seams = S.Seams();
        d.FLoadFields = [&] { return stored; };
        d.FStoreFields = [&](const QString& v) {
            stored = v;
            ++stores;
        };
        d.LoadFields();
    };
    TfrmPrintPeople teams(F.T, true, nullptr, S.Said.Sink);
    open(teams);
    EXPECT_EQ(teams.windowTitle(), "Print Teams");
    ASSERT_EQ(teams.lvFields->count(), 16);
    // Just field 3 comes up checked, so the two bad entries are skipped without discarding the
    // good one.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(teams.lvFields->IsChecked(i), i == 3) << i;
    Check(teams.lvFields, 0, true);
    teams.show();
    teams.close();  // the title-bar button keeps nothing
    EXPECT_EQ(stores, 0);
    teams.show();
    // The check on field 0 survived the earlier close, so the button now stores both indexes, in
    // ascending order.
    QTest::mouseClick(teams.btnClose, Qt::LeftButton);
    EXPECT_EQ(stored, "0,3");
    teams.show();
    Check(teams.lvFields, 3, false);
    QTest::keyClick(&teams, Qt::Key_Escape);
    EXPECT_EQ(stored, "0");
    EXPECT_EQ(stores, 2);

    // With nothing stored, a new dialog starts with all sixteen fields checked.
    stored.clear();
    TfrmPrintPeople fresh(F.T, true, nullptr, S.Said.Sink);
    open(fresh);
    EXPECT_EQ(fresh.CheckedFields(), std::vector<bool>(16, true));
    for (TPlayer* p : F.T.Teams())
        fresh.PlayerList.Add(p);
    Picture(fresh, "print-teams");
    QTest::mouseClick(fresh.btnPreview, Qt::LeftButton);
    ASSERT_EQ(S.Reports.size(), 1u);
    EXPECT_FALSE(S.Reports[0].Pages[0].FindText("Shirt Color").empty());
}

TEST_F(ReportDialogs, PlayersPrintInTheChosenOrder) {
    TfrmPrintPeople players(F.T, false, nullptr, S.Said.Sink);
    players.Seams = S.Seams();
    EXPECT_EQ(players.windowTitle(), "Print Players");
    ASSERT_NE(players.cbOrder, nullptr);
    EXPECT_EQ(players.cbOrder->currentText(), "Name");
    for (TPlayer* p : F.T.Teams())
        players.PlayerList.Add(p);
    // This order sorts on the country, so a record from Belgium must come before those from the
    // Netherlands.
    players.cbOrder->setCurrentIndex(2);
    EXPECT_EQ(players.SortedRecords().First()->Country(), F.Belgium);
    QTemporaryDir dir;
    // The scripted file chooser answers with this path, so the export runs without a real file
    // dialog.
    S.Said.Script.ChosenFile = dir.filePath("players.xlsx");
    players.ExportSpreadsheet();
    ASSERT_EQ(S.Said.Script.Choosers.size(), 1);
    EXPECT_EQ(S.Said.Script.Choosers[0].Start, "Players Orvane Spring Open.xlsx");
    EXPECT_EQ(S.Said.Script.Choosers[0].Filter, "Excel (*.xlsx)");
    // An xlsx file is a zip package that keeps its cell texts in this member. The positions of the
    // two country names in it stand for the order of the exported rows.
    const QString strings = test_support::UnzippedMember(dir.filePath("players.xlsx"), "xl/sharedStrings.xml");
    if (strings.isNull())
        GTEST_SKIP() << "no unzip to read the workbook back";
    EXPECT_TRUE(strings.contains("Belgium"));
    EXPECT_LT(strings.indexOf("Belgium"), strings.indexOf("Netherlands"));
}

// Runs four dialogs in turn on one shared report list, whose expected size rises from 1 to 4.
TEST_F(ReportDialogs, ListReportChoosers) {
    TfrmPrintEntries entries(F.T, nullptr, S.Said.Sink);
    entries.Seams = S.Seams();
    EXPECT_EQ(entries.windowTitle(), "Select Events");
    entries.open();
    entries.Ok();  // nothing checked: nothing printed, still open
    EXPECT_TRUE(S.Reports.empty());
    Check(entries.List, 1, true);
    entries.Ok();
    ASSERT_EQ(S.Reports.size(), 1u);
    EXPECT_TRUE(entries.isVisible());
    Picture(entries, "select-events");

    TfrmPrintRoster roster(F.T, nullptr, S.Said.Sink);
    roster.Seams = S.Seams();
    roster.open();
    Check(roster.List, 0, true);  // the elimination draw has no roster positions
    roster.Ok();
    EXPECT_TRUE(roster.isVisible());
    // Row 0 stays checked beside row 1, yet one report is added. The dialog closes after printing,
    // where the events dialog above stayed open.
    Check(roster.List, 1, true);
    roster.Ok();
    EXPECT_EQ(S.Reports.size(), 2u);
    EXPECT_FALSE(roster.isVisible());

    TfrmPrintFinalPositions finals(F.T, nullptr, S.Said.Sink);
    finals.Seams = S.Seams();
    EXPECT_TRUE(finals.List->IsChecked(0) && finals.List->IsChecked(1));
    int printed = 0;
    finals.FPrint = [&](const TReportDocument&) { ++printed; };
    // Clicks both buttons, found by caption. Print goes to FPrint and Preview to ShowReport, so
    // each route must count exactly one document.
    for (QPushButton* b : finals.findChildren<QPushButton*>())
        if (b->text() == "Print" || b->text() == "Preview")
            QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(S.Reports.size(), 3u);

    TfrmMatchesPerEvent perEvent(F.T, nullptr, S.Said.Sink);
    perEvent.Seams = S.Seams();
    // The first event is already current, so accept() can print without a choice being made.
    EXPECT_EQ(perEvent.lvEvent->currentRow(), 0);
    perEvent.accept();
    ASSERT_EQ(S.Reports.size(), 4u);
    EXPECT_EQ(S.Reports[3].Setup.Orientation, QPageLayout::Landscape);
}

TEST_F(ReportDialogs, TeamMatchesFindsTeamsByTheirNamesBeginning) {
    TfrmPlayerMatchesAll dialog(F.T, nullptr, S.Said.Sink);
    dialog.Seams = S.Seams();
    ASSERT_EQ(dialog.List->count(), 12);
    // The search ignores case and matches the start of a name. It moves the current row but checks
    // nothing, so the Ok() below still shows no report.
    QTest::keyClicks(dialog.edtFind, "ki");
    ASSERT_NE(dialog.List->currentItem(), nullptr);
    EXPECT_TRUE(dialog.List->currentItem()->text().startsWith("King"));
    dialog.Ok();  // nothing checked: nothing shown
    EXPECT_TRUE(S.Reports.empty());
    dialog.List->currentItem()->setCheckState(Qt::Checked);
    // A second team beside the one found. With a page per team, the report must have two pages.
    Check(dialog.List, 0, true);
    dialog.chkPagePerTeam->setChecked(true);
    Picture(dialog, "team-matches-dialog");
    dialog.Ok();
    ASSERT_EQ(S.Reports.size(), 1u);
    EXPECT_EQ(S.Reports[0].PageCount(), 2);
}

}  // namespace
}  // namespace orvane::reports
