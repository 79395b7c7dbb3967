// The draw wizards and draw dialogs on the offscreen platform against a tournament file: their pages
// and buttons, what they write, and a picture of every page and dialog under pictures/editors/.
#include "dialog_test_support.h"
#include "draws_file_fixture.h"

#include "archive/program_folder.h"
#include "editors/draws/make_draws.h"
#include "editors/ui/draws/calculation_dialog.h"
#include "editors/ui/draws/draw_maintenance_dialogs.h"
#include "editors/ui/draws/draw_properties_dialog.h"
#include "editors/ui/draws/draw_wizard_dialog.h"
#include "editors/ui/draws/lottery_result_delegate.h"
#include "editors/ui/draws/make_draws_wizard_dialog.h"
#include "controls/icon_registry.h"
#include "model/events/event_settings.h"
#include "model/venues/court.h"
#include "model/venues/location.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

// Fixture of the draw wizard and dialog tests. It adds the system archive and a recorder of
// messages to the tournament file of the base class. The tests share one pattern: fill the stage,
// drive a dialog through its widgets, then call ReopenFile and look the draws up again by name, so
// that what is checked has come back from the file and not from objects still in memory.
class DrawDialogs : public DrawsFile {
protected:
    // The base class makes the file first, then the program folder is pointed at the system
    // archive, since the wizard takes its structure pictures from there. Without the folder the
    // picture checks of the group test stop at a null image.
    void SetUp() override {
        DrawsFile::SetUp();
        SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
    }
    // Each dialog gets Said.Sink, so what it would say lands in lists by kind (errors, questions,
    // informations), and answers are set beforehand in Said.Script. The test framework makes a new
    // fixture for each test, so the counts start at zero.
    test_support::TScriptedMessages Said;
};

// Walks the structure the wizard starts with, which has one stage: the group, qualifying and link
// pages are passed over and the way is structure, main draw, consolation, layout, finish. The page
// checks are ASSERTs because each later step sets widgets of the page just reached.
TEST_F(DrawDialogs, TheDrawWizardWalksItsPagesAndMakesTheDraw) {
    // Ten entries lie between the powers 8 and 16, so the proposed size is 16. With exactly 8 or
    // 16 entries the test would not tell rounding up from taking the number as it is.
    AddEntries(MainStage, 10);
    TfrmDrawWizard w(FT, FDm, nullptr, Said.Sink);
    w.SetEvent(Event);
    w.show();
    SavePicture(w, "draw-wizard-0-structure");
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    ASSERT_EQ(w.Page(), wpMainDraw);
    EXPECT_EQ(w.cbMainDrawSize->currentText(), QStringLiteral("16")) << "the next power of two above the entries";
    EXPECT_EQ(w.edtMainDrawName->text(), QStringLiteral("Men's Singles"));
    EXPECT_EQ(w.cbMainStage->currentText(), QStringLiteral("Main Draw - 10 entries"));
    SavePicture(w, "draw-wizard-4-main-draw");
    // An empty name must hold the wizard on its page with one error. The same click goes on once a
    // name is there, which shows that the refusal leaves the wizard usable.
    w.edtMainDrawName->clear();
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    EXPECT_EQ(Said.Errors(), QStringList{"Please enter a name for this draw"});
    EXPECT_EQ(w.Page(), wpMainDraw);
    w.edtMainDrawName->setText("Main");
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    ASSERT_EQ(w.Page(), wpConsolation);
    w.rbConsolation[1]->setChecked(true);
    SavePicture(w, "draw-wizard-5-consolation");
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    ASSERT_EQ(w.Page(), wpLayout);
    // The one column checked here comes back below as 256, a single bit (1 shifted left by 8) in
    // the value of Columns().
    w.chkColumns[1]->setChecked(true);
    SavePicture(w, "draw-wizard-6-layout");
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    ASSERT_EQ(w.Page(), wpFinish);
    EXPECT_EQ(w.Frame.Next->text(), QStringLiteral("Finish"));
    ASSERT_EQ(w.lvDraws->topLevelItemCount(), 1);
    EXPECT_EQ(w.lvDraws->topLevelItem(0)->text(0), QStringLiteral("Main"));
    EXPECT_EQ(w.lvDraws->topLevelItem(0)->text(5), QStringLiteral("First Round"));
    SavePicture(w, "draw-wizard-7-finish");
    // On the last page the same button is labelled Finish, and its click accepts the dialog.
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    ReopenFile();
    TDraw* d = DrawNamed("Main");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DrawSize(), 16);
    EXPECT_EQ(d->Consolation(), 1);
    EXPECT_EQ(d->Columns(), 256);
    // The setting counts from one higher than the draw does: button 1 gives Consolation() 1 but a
    // stored 2. The default of 0 passed here would show a setting that was never written.
    EXPECT_EQ(FDm.Settings().GetInt("DrawConsolation", 0), 2) << "the consolation choice is remembered";
}

// Takes one wizard through three structures in turn, going back to the first page between them, so
// it also checks that a new choice replaces the route of the one before. No entries are added, so
// the sizes seen come from the structure and the group settings.
TEST_F(DrawDialogs, TheGroupPathsGoThroughTheGroupAndLinkPages) {
    TfrmDrawWizard w(FT, FDm, nullptr, Said.Sink);
    w.SetEvent(Event);
    w.show();
    // Chooses a structure by its code, not by its place in the list. Qt sends activated only when
    // a user picks an item, not on setCurrentIndex, so the signal is emitted by hand for the
    // wizard to react as it would to a user.
    const auto choose = [&w](int code) {
        w.cbDrawSelection->setCurrentIndex(w.cbDrawSelection->findData(code));
        emit w.cbDrawSelection->activated(w.cbDrawSelection->currentIndex());
    };
    choose(2);
    // The structure's picture with the names of its two stages written into its top band.
    QImage picture = w.picStructure->pixmap().toImage();
    // Stops here when there is no picture, because the pixel reads that follow need a valid image.
    ASSERT_FALSE(picture.isNull()) << "the system archive holds wizard\\draw2.bmp";
    SavePicture(w, "draw-wizard-0-structure-groups");
    // Counts the pixels darker than grey 100 in rows 2 to 17 between left and right, right itself
    // excluded. The picture is captured by reference, so after it is assigned anew the same lambda
    // reads the new one.
    const auto darkIn = [&picture](int left, int right) {
        int dark = 0;
        for (int y = 2; y < 18; ++y)
            for (int x = left; x < right; ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
        return dark;
    };
    // More than 20 dark pixels prove that some text stands in the band, not which words. The two
    // bands are 180 pixels wide each with 8 pixels between them, so a name drawn over the wrong
    // stage is noticed.
    EXPECT_GT(darkIn(36, 216), 20) << "\"Group Stage\" over the groups";
    EXPECT_GT(darkIn(224, 404), 20) << "\"Playoff\" over the play-off";
    choose(0);
    // Fetched again because the choice changed the label's pixmap, while the QImage held here is
    // still a copy of the earlier one.
    picture = w.picStructure->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(darkIn(36, 216) + darkIn(224, 404), 0) << "one stage: no names";
    choose(2);
    w.NextClick();
    ASSERT_EQ(w.Page(), wpGroups);
    // The proposal of the structure, whatever the number of entries: 8 groups of 3.
    EXPECT_EQ(w.edtNumGroups->value(), 8);
    EXPECT_EQ(w.cbGroupSize->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w.lblGroupCapacity->text(), QStringLiteral("A maximum of 24 entries can be used in the group stage."));
    EXPECT_EQ(w.lblSample->text(), QStringLiteral("Sample: Group A, Group B, Group C, Group D"));
    // A group name of a draw name's length: the sample shows it cut as the draws get it, their tags whole.
    const QString longName = QStringLiteral("Qualification groups of the open championship 2026");
    w.edtGroupName->setText(longName);
    EXPECT_EQ(w.edtGroupName->text(), longName);
    // The name has 50 characters. Cut to 48 it ends in "championship 20", and with a tag such as "
    // A" it is 50 characters long again, so the letter that tells the groups apart is never what
    // gets lost. The edit itself keeps the whole text.
    const QString cut = longName.left(48);
    EXPECT_EQ(w.lblSample->text(), QStringLiteral("Sample: %1 A, %1 B, %1 C, %1 D").arg(cut));
    SavePicture(w, "draw-wizard-1-groups-long-name");
    w.edtGroupName->setText(QStringLiteral("Group"));
    // The capacity follows the number of groups at once: 3 groups of 3 give 9, where the proposal
    // of 8 groups gave 24.
    w.edtNumGroups->setValue(3);
    EXPECT_EQ(w.lblGroupCapacity->text(), QStringLiteral("A maximum of 9 entries can be used in the group stage."));
    SavePicture(w, "draw-wizard-1-groups");
    w.NextClick();
    ASSERT_EQ(w.Page(), wpLinks);
    // Two from each of 3 groups make 6 that go on, and the main draw page then proposes 8, the
    // next power of two. With this choice chkBestNr2 must be disabled.
    w.rbLink2PerGroup->setChecked(true);
    EXPECT_FALSE(w.chkBestNr2->isEnabled());
    SavePicture(w, "draw-wizard-3-links");
    w.NextClick();
    ASSERT_EQ(w.Page(), wpMainDraw);
    EXPECT_EQ(w.cbMainDrawSize->currentText(), QStringLiteral("8")) << "2 per group with 3 groups";
    w.BackClick();
    EXPECT_EQ(w.Page(), wpLinks);
    // Two steps back, from links over groups to the structure page, where the next structure can
    // be chosen.
    w.BackClick();
    w.BackClick();
    // Here the ways forward and back differ: forward it goes groups, links, main draw, but back
    // from the main draw it goes straight to the groups. One BackClick fewer is therefore needed
    // to reach the structure page.
    choose(3);
    w.NextClick();
    w.NextClick();
    ASSERT_EQ(w.Page(), wpLinks);
    w.NextClick();
    ASSERT_EQ(w.Page(), wpMainDraw);
    w.BackClick();
    EXPECT_EQ(w.Page(), wpGroups) << "back from a round-robin play-off skips the links page";
    w.BackClick();
    choose(4);
    w.NextClick();
    ASSERT_EQ(w.Page(), wpQualifying);
    EXPECT_EQ(w.cbQualifyingSize->currentText(), QStringLiteral("32 > 4"));
    SavePicture(w, "draw-wizard-2-qualifying");
}

// Offers 10 entries to a draw of 8, so that the wizard has to warn before it goes on, name those
// left out on its result page, and store 8. Page 1 is passed over on the way from the event page
// to the separation page.
TEST_F(DrawDialogs, TheMakeDrawsWizardWarnsListsTheLeftOutAndSavesOnce) {
    // Teams by their clubs' whole names, which the lottery's result shows whole.
    int club = 0;
    for (TEntry* entry : AddEntries(MainStage, 10)) {
        entry->Player1()->SetName(QStringLiteral("Koninklijke Haarlemsche Mixed Hockey Club %1").arg(++club));
        entry->Player1()->Save();
    }
    TDraw* main = MakeDraw(1, 8, "Main");
    // Set before the wizard is made. The 7 comes up as radio button 3, and finishing writes the
    // button's index back, so the setting reads 3 at the end.
    FDm.Settings().SetInt("DrawSeparation", 7);
    TfrmAutoLoot w(FT, FDm, nullptr, Said.Sink);
    w.SetDraw(main);
    // A fixed seed makes the lottery repeat, so the same entries are left out and the picture
    // stays comparable from one run to the next.
    w.Rules().Maker().RandomSeed = 11;
    w.show();
    SavePicture(w, "make-draws-0-event");
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    // The question comes while the click is handled and is answered from the script, so by now the
    // wizard has already moved on. The count is an ASSERT because the next check reads the first
    // element.
    ASSERT_EQ(Said.Questions().size(), 1);
    EXPECT_TRUE(Said.Questions()[0].startsWith(
        "You have currently selected 10 entries. Your draws only provide space for 8 entries."));
    ASSERT_EQ(w.Page(), 2);
    EXPECT_TRUE(w.rbSeparation.at(3)->isChecked()) << "a stored 7 is State";
    SavePicture(w, "make-draws-2-separation");
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    ASSERT_EQ(w.Page(), 3);
    EXPECT_TRUE(w.lblDropped->text().startsWith("These entries found no line in the draws:"));
    EXPECT_EQ(w.lvResult->topLevelItemCount(), 1);
    EXPECT_EQ(w.lvResult->topLevelItem(0)->childCount(), 8);
    w.resize(1280, 800);
    // Lets the pending resize and layout events run, so that the column widths measured below are
    // those of the wide window.
    QApplication::processEvents();
    // The style keeps this margin on both sides of an item's text, so a text needs its own width
    // plus twice the margin or it is shown shortened.
    const int margin = 2 * w.lvResult->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w.lvResult);
    for (int i = 0; i < w.lvResult->topLevelItem(0)->childCount(); ++i) {
        const QTreeWidgetItem* line = w.lvResult->topLevelItem(0)->child(i);
        // A line without a team has no name to look for or to measure.
        if (line->text(2).isEmpty())
            continue;
        EXPECT_TRUE(line->text(2).contains(QStringLiteral("Koninklijke"))) << line->text(2).toStdString();
        EXPECT_LE(QFontMetrics(line->font(2)).horizontalAdvance(line->text(2)) + margin, w.lvResult->columnWidth(2))
            << line->text(2).toStdString();
    }
    SavePicture(w, "make-draws-3-result");
    QTemporaryDir logs;
    const QString log = logs.filePath("drawlog.txt");
    // The script answers the file chooser in advance with a path in a temporary folder, which is
    // removed with its content when logs goes out of scope. What the chooser was asked for is
    // recorded in Choosers.
    Said.Script.ChosenFile = log;
    QTest::mouseClick(w.btnSaveLog, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(log));
    ASSERT_EQ(Said.Script.Choosers.size(), 1);
    EXPECT_EQ(Said.Script.Choosers[0].Caption, QStringLiteral("Save draw log"));
    EXPECT_EQ(Said.Script.Choosers[0].Start, QStringLiteral("Drawlog.txt"));
    QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(FDm.Settings().GetInt("DrawSeparation", -1), 3);
    ReopenFile();
    // Eight of the ten entries are in the stored draw, which matches the warning on the event
    // page.
    EXPECT_EQ(EntriesIn(DrawNamed("Main")), 8);
}

// How the wizard draws a row of its result list, read from its picture: the first column, counted
// from the row's left edge, where something other than the list's background shows (inside
// [from, to), the bottom line of the row left out), and whether the bottom line is silver all along.
struct TDrawnRow {
    // Stays -1 when the searched part holds nothing but background. The tests compare it with a
    // lower bound first, so an empty row fails and cannot pass as one with a small indent.
    int FirstInk = -1;
    bool SilverBottom = false;
};

// Scans column by column from the left and stops at the first column with a differing pixel: the
// break leaves the inner loop and the FirstInk test ends the outer one. The row must lie inside
// the picture, since a pixel outside it reads as an invalid colour and would count as ink. The
// colours are compared exactly, so the background must be the row's own, the highlight for a
// selected row.
TDrawnRow ReadRow(const QImage& shown, const QRect& row, int from, int to, QColor background) {
    TDrawnRow r;
    for (int x = row.left() + from; x < row.left() + to && r.FirstInk < 0; ++x)
        for (int y = row.top(); y < row.bottom(); ++y)
            if (shown.pixelColor(x, y) != background) {
                r.FirstInk = x - row.left();
                break;
            }
    // Starts true and is cleared by the first pixel that is not exactly silver. It covers the
    // whole row except its last column, whatever from and to are. QRect::bottom() is the last line
    // inside the row, the one the ink search leaves out.
    r.SilverBottom = true;
    for (int x = row.left(); x < row.right(); ++x)
        r.SilverBottom = r.SilverBottom && shown.pixelColor(x, row.bottom()) == QColor(192, 192, 192);
    return r;
}

// The result list is drawn by the wizard: a header row shows the draw's picture and, 20 pixels in,
// its name; a line row its counter 30 pixels in and its other columns 4 pixels in; a silver line
// closes every first-round pair of a knock-out stage and none of a round robin, whose lines make no
// pairs; a selected row shows in the highlight colour.
TEST_F(DrawDialogs, TheMakeDrawsResultListIsDrawnWithPicturesIndentsAndPairLines) {
    // The icons are set up before the picture is asked for. The check after it separates a missing
    // picture from a delegate that fails to draw it.
    InitIconTheme();
    ASSERT_FALSE(PictureIcon(TLotteryResultDelegate::kDrawPicture).isNull());
    struct TCase {
        const char* Name;
        int Type, Size;
        bool Pairs;
    };
    // The knock-out of 8 must show 4 silver lines, one under each pair, and the round robin of 4
    // none.
    for (const TCase& c : {TCase{"knock-out", 1, 8, true}, TCase{"round-robin", 2, 4, false}}) {
        SCOPED_TRACE(c.Name);
        // Each case its own event, whose stage's first draw is the case's.
        Event = Build.Event(QStringLiteral("Event %1").arg(QString::fromLatin1(c.Name)));
        // MakeDraw is given neither event nor stage, so the fixture's own members are replaced
        // before it is called.
        MainStage = Build.Stage(Event, QStringLiteral("Main Draw"), 1, 1);
        TDraw* draw = MakeDraw(c.Type, c.Size, QStringLiteral("Drawn %1").arg(QString::fromLatin1(c.Name)));
        // As many entries as the draw has lines, so every row has a team whose indent can be
        // measured.
        AddEntries(MainStage, c.Size);
        TfrmAutoLoot w(FT, FDm, nullptr, Said.Sink);
        w.SetDraw(draw);
        w.Rules().Maker().RandomSeed = 5;
        w.resize(1280, 800);
        w.show();
        QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
        ASSERT_EQ(w.Page(), 2);
        QTest::mouseClick(w.Frame.Next, Qt::LeftButton);
        ASSERT_EQ(w.Page(), 3);
        ASSERT_EQ(w.lvResult->topLevelItemCount(), 1);
        QTreeWidgetItem* header = w.lvResult->topLevelItem(0);
        ASSERT_EQ(header->childCount(), c.Size);
        // Selects the third line, the upper one of the second pair. It has no silver line of its
        // own, so the highlight and the pair line are checked on different rows.
        w.lvResult->setCurrentItem(header->child(2));
        QApplication::processEvents();
        // The viewport is grabbed and not the whole list, because visualItemRect gives its
        // rectangles in viewport coordinates. With the header included all rows would be shifted
        // down.
        const QImage shown = w.lvResult->viewport()->grab().toImage();
        const QColor base = w.lvResult->palette().color(QPalette::Base);
        const QColor highlight = w.lvResult->palette().color(QPalette::Highlight);

        const QRect headerRow = w.lvResult->visualItemRect(header);
        // The first 18 pixels hold the picture and the rest the name, so the two are searched
        // apart. Both results count from the row's left edge, which lets the name be compared with
        // its indent directly.
        EXPECT_GE(ReadRow(shown, headerRow, 0, 18, base).FirstInk, 2) << "the draw's picture";
        const TDrawnRow name = ReadRow(shown, headerRow, 18, headerRow.width(), base);
        EXPECT_GE(name.FirstInk, TLotteryResultDelegate::kHeaderTextIndent);
        // A letter seldom fills its cell from the very first pixel, so up to 3 pixels beyond the
        // indent are allowed here and for the rows below.
        EXPECT_LE(name.FirstInk, TLotteryResultDelegate::kHeaderTextIndent + 3);
        EXPECT_FALSE(name.SilverBottom);

        const int teamLeft = w.lvResult->header()->sectionPosition(2);
        int pairLines = 0;
        for (int i = 0; i < header->childCount(); ++i) {
            QTreeWidgetItem* line = header->child(i);
            SCOPED_TRACE(line->text(0).toStdString());
            const QRect row = w.lvResult->visualItemRect(line);
            // In the selected row the highlight is the background. Measured against the base
            // colour, its first pixel would already count as ink.
            const QColor background = line == w.lvResult->currentItem() ? highlight : base;
            // One pixel in, left of the counter, the row must already have its own colour, so the
            // selection also has to cover the indent.
            EXPECT_EQ(shown.pixelColor(row.left() + 1, row.center().y()), background);
            const TDrawnRow counter = ReadRow(shown, row, 0, teamLeft, background);
            EXPECT_GE(counter.FirstInk, TLotteryResultDelegate::kCounterIndent);
            EXPECT_LE(counter.FirstInk, TLotteryResultDelegate::kCounterIndent + 3);
            // Moves the left edge of the row to the team column, so that the indent is counted
            // from the column and not from the row.
            const TDrawnRow team = ReadRow(shown, row.adjusted(teamLeft, 0, 0, 0), 0, w.lvResult->columnWidth(2), background);
            EXPECT_GE(team.FirstInk, TLotteryResultDelegate::kColumnIndent);
            EXPECT_LE(team.FirstInk, TLotteryResultDelegate::kColumnIndent + 3);
            EXPECT_EQ(counter.SilverBottom, c.Pairs && (i + 1) % 2 == 0);
            pairLines += counter.SilverBottom;
        }
        EXPECT_EQ(pairLines, c.Pairs ? c.Size / 2 : 0);
        SavePicture(w, QStringLiteral("make-draws-3-result-%1").arg(QString::fromLatin1(c.Name)));
        w.reject();
    }
}

// With no draw in the stage yet, the event page says why Next is disabled and what to do first; the
// reason goes once the stage has a draw to fill.
TEST_F(DrawDialogs, TheMakeDrawsWizardSaysWhyNextIsDisabled) {
    // Entries but no draw yet, so a disabled Next can not be put down to an empty stage.
    AddEntries(MainStage, 4);
    {
        TfrmAutoLoot w(FT, FDm, nullptr, Said.Sink);
        w.show();
        // No event chosen yet.
        EXPECT_FALSE(w.Frame.Next->isEnabled());
        EXPECT_TRUE(w.lblNoDraw->isVisible());
        EXPECT_EQ(w.lblNoDraw->text(), "Select the event whose draws you wish to make.");
        // The event, whose stage has entries but no draw.
        w.lvEvent->setCurrentItem(w.lvEvent->topLevelItem(0));
        // The stage is listed although it has no draw, so the reason shown next is about the draw
        // and not about the choice of event.
        ASSERT_GT(w.lvStage->topLevelItemCount(), 0);
        EXPECT_EQ(w.lvDraw->topLevelItemCount(), 0);
        EXPECT_FALSE(w.Frame.Next->isEnabled());
        EXPECT_TRUE(w.lblNoDraw->isVisible());
        EXPECT_TRUE(w.lblNoDraw->text().startsWith("This stage has no draw yet. Make one first with Draw > New Draw..."))
            << w.lblNoDraw->text().toStdString();
        SavePicture(w, "make-draws-0-no-draw");
    }
    // The first wizard is gone at the end of its block, so the draw is made before the second one
    // is built and no open wizard has to notice it.
    TDraw* main = MakeDraw(1, 4, "Main");
    TfrmAutoLoot w(FT, FDm, nullptr, Said.Sink);
    w.SetDraw(main);
    // A widget counts as visible only when its window is shown, so without show() the check for
    // the hidden label would pass for the wrong reason.
    w.show();
    EXPECT_TRUE(w.Frame.Next->isEnabled());
    EXPECT_FALSE(w.lblNoDraw->isVisible());
    EXPECT_TRUE(Said.Script.Messages.isEmpty());
}

// Up works only after the switch to manual ranking: before it the click gives an information,
// after it the selected row changes place.
TEST_F(DrawDialogs, TheStandingsDialogSwitchesToManualAndMoves) {
    TDraw* group = MakeDraw(2, 3, "Group A");
    std::vector<TEntry*> entries = AddEntries(MainStage, 3);
    for (int line = 1; line <= 3; ++line) {
        group->MatchByPlanning(line * 1000)->SetEntry(entries[static_cast<std::size_t>(line - 1)]);
        group->MatchByPlanning(line * 1000)->Save();
    }
    // The ranking is calculated before the dialog opens, so there are standings to show and to
    // move.
    group->CalculateRanking();
    TfrmStandings d(FT, nullptr, Said.Sink);
    d.ShowDraw(group);
    d.show();
    d.lvStandings->setCurrentItem(d.lvStandings->topLevelItem(1));
    QTest::mouseClick(d.btnUp, Qt::LeftButton);
    EXPECT_EQ(Said.Informations().size(), 1) << "not ranked manually";
    QTest::mouseClick(d.btnManual, Qt::LeftButton);
    EXPECT_TRUE(d.btnManual->isChecked());
    EXPECT_EQ(d.lvStandings->topLevelItem(0)->text(1), QStringLiteral("1"));
    // The text is kept and not the item, since after the move it is the name in the first row that
    // counts. The row is also selected anew after the switch to manual.
    const QString second = d.lvStandings->topLevelItem(1)->text(0);
    d.lvStandings->setCurrentItem(d.lvStandings->topLevelItem(1));
    QTest::mouseClick(d.btnUp, Qt::LeftButton);
    EXPECT_EQ(d.lvStandings->topLevelItem(0)->text(0), second);
    SavePicture(d, "adjust-standings");
}

TEST_F(DrawDialogs, ClearDrawsClearsTheCheckedDrawsByOption) {
    TDraw* a = MakeDraw(2, 3, "Group A");
    TDraw* b = MakeDraw(2, 3, "Group B");
    std::vector<TEntry*> entries = AddEntries(MainStage, 2);
    for (TDraw* d : {a, b}) {
        // One entry on the first line of each group. Group A is cleared and Group B must keep its
        // entry, which shows that the check mark limits what is cleared.
        d->MatchByPlanning(1000)->SetEntry(entries[d == a ? 0 : 1]);
        d->MatchByPlanning(1000)->Save();
    }
    TfrmDrawClear d(FT, FDm, nullptr, Said.Sink);
    d.show();
    d.lvDraws->topLevelItem(0)->setCheckState(0, Qt::Checked);
    d.chkEntries->setChecked(true);
    SavePicture(d, "clear-draws");
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    ReopenFile();
    EXPECT_EQ(EntriesIn(DrawNamed("Group A")), 0);
    EXPECT_EQ(EntriesIn(DrawNamed("Group B")), 1);
}

TEST_F(DrawDialogs, DrawLocationSavesOnlyTheChangedDraws) {
    MakeDraw(1, 4, "One");
    MakeDraw(1, 4, "Two");
    TLocation* park = Build.Location("Park");
    Build.Court("Court 1", park);
    TfrmDrawLocation d(FT, nullptr, Said.Sink);
    d.show();
    EXPECT_EQ(d.lvDraws->headerItem()->text(2), QStringLiteral("Field")) << "the program's word for a court";
    // Takes the selection away, so that Assign has no draw to work on and has to say so.
    d.lvDraws->setCurrentItem(nullptr);
    QTest::mouseClick(d.btnAssign, Qt::LeftButton);
    EXPECT_EQ(Said.Informations(), QStringList{"Please select a draw."});
    d.lvDraws->setCurrentItem(d.lvDraws->topLevelItem(1));
    d.lvCourts->setCurrentItem(d.lvCourts->topLevelItem(1));
    QTest::mouseClick(d.btnAssign, Qt::LeftButton);
    EXPECT_EQ(d.lvDraws->topLevelItem(1)->text(2), QStringLiteral("Court 1"));
    SavePicture(d, "draw-location");
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    // Both draws are listed but only the second was given a court, so one save is counted. After
    // reopening, the first still has no location.
    EXPECT_EQ(d.Saved(), 1);
    ReopenFile();
    EXPECT_EQ(DrawNamed("Two")->Court()->Name(), QStringLiteral("Court 1"));
    EXPECT_EQ(DrawNamed("One")->Location(), nullptr);
}

TEST_F(DrawDialogs, DrawPropertiesRenamesOnOK) {
    TDraw* d = MakeDraw(1, 8, "Main");
    TfrmDrawProperties p(FDm, nullptr, Said.Sink);
    p.SetDraw(d);
    p.show();
    EXPECT_EQ(p.cbSize->currentText(), QStringLiteral("8"));
    SavePicture(p, "draw-properties");
    p.edtName->setText("Main Draw");
    QTest::mouseClick(p.btnOK, Qt::LeftButton);
    EXPECT_EQ(p.result(), QDialog::Accepted);
    // Only the name changed and the size stayed 8, so there is nothing to confirm.
    EXPECT_TRUE(Said.Questions().isEmpty());
    ReopenFile();
    ASSERT_NE(DrawNamed("Main Draw"), nullptr);
    // The links carry the draw's name, so the rename has to reach them too: the first one now
    // begins with the new name.
    EXPECT_EQ(DrawNamed("Main Draw")->Links()[0]->Name(), QStringLiteral("Main Draw #1"));
}

TEST_F(DrawDialogs, ANewLinkGoesAgainWhenItsPropertiesAreCancelled) {
    TDraw* d = MakeDraw(2, 3, "Group A");
    TfrmLinks links(FT, nullptr, Said.Sink);
    links.show();
    ASSERT_EQ(links.lvDraw->topLevelItemCount(), 1);
    EXPECT_EQ(links.lvLink->topLevelItemCount(), 3);
    EXPECT_EQ(links.lvLink->topLevelItem(0)->text(1), QStringLiteral("Not Linked"));
    SavePicture(links, "links");
    // Stands in for running the properties dialog: it takes the picture and answers as Cancel
    // would, so the click on Add returns without a user.
    links.ExecLinkProperties = [](TfrmLinkProperties& p) {
        SavePicture(p, "link-properties");
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(links.btnAdd, Qt::LeftButton);
    // Add followed by Cancel must leave neither a link in the draw nor a row in the list, so both
    // counts are still the 3 of before.
    EXPECT_EQ(d->Links().Count(), 3);
    EXPECT_EQ(links.lvLink->topLevelItemCount(), 3);
    // The first link belongs to the draw itself, so Delete refuses it with an information.
    links.lvLink->setCurrentItem(links.lvLink->topLevelItem(0));
    QTest::mouseClick(links.btnDelete, Qt::LeftButton);
    EXPECT_EQ(Said.Informations().last(),
              QStringLiteral("This is an automatic link. It can not be deleted."));
}

TEST_F(DrawDialogs, TheCalculationShowsTheClassesAndTheEvents) {
    AddEntries(MainStage, 6);
    const std::array<QString, kCalculationClasses> defaults = {"2,4,0,0,0,0,0",  "1,4,0,0,2,2,3",  "1,8,0,0,0,0,0",
                                                               "1,16,0,0,0,0,0", "1,32,0,0,0,0,0", "1,64,0,0,0,0,0",
                                                               "1,128,0,0,0,0,0"};
    TfrmCalculation c(FT, FDm, defaults, 999999, nullptr, Said.Sink);
    c.show();
    // One row for the total and one for the event, which starts checked and shows its 6 entries.
    ASSERT_EQ(c.lvEvent->topLevelItemCount(), 2);
    EXPECT_EQ(c.lvEvent->topLevelItem(0)->text(0), QStringLiteral("Total"));
    EXPECT_EQ(c.lvEvent->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(c.lvEvent->topLevelItem(1)->text(2), QStringLiteral("6"));
    SavePicture(c, "calculation-events");
    c.ShowPage(0);
    EXPECT_EQ(c.lvSettings->topLevelItemCount(), kCalculationClasses);
    SavePicture(c, "calculation-settings");
    c.lvSettings->setCurrentItem(c.lvSettings->topLevelItem(1));
    // Takes the place of the properties dialog and accepts it. ApplySettings is called here
    // because no OK button is pressed that could do it.
    c.ExecProperties = [](TfrmEventCalculationProperties& p) {
        SavePicture(p, "calculation-properties");
        p.ApplySettings();
        return int(QDialog::Accepted);
    };
    QString stored;
    // Catches the text EditClass hands over for storing. The variable is captured by reference and
    // is declared before the callback that writes to it.
    c.StoreClass = [&stored](int, const QString& text) { stored = text; };
    c.EditClass();
    EXPECT_FALSE(stored.isEmpty());
    c.ShowPage(1);
    // In this dialog the frame's Help button is the one that accepts, and the groups are in the
    // file afterwards.
    QTest::mouseClick(c.Frame.Help, Qt::LeftButton);
    EXPECT_EQ(c.result(), QDialog::Accepted);
    ReopenFile();
    EXPECT_NE(DrawNamed("Group A"), nullptr);
}

}  // namespace
}  // namespace orvane
