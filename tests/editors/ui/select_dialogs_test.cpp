/*
 * Tests the dialogs that pick teams, players, officials, draws, entries and matches, using records
 * from the selection fixture. Most of the work is done on dialogs shown without blocking: a test
 * clicks their widgets and then reads the choice from public fields such as PlayerList, Draw or
 * Match. Pressing OK without a choice must leave the dialog open, in some cases with a message in
 * the scripted sink. The last test calls the Exec functions, which block, so a helper presses OK
 * while they run.
 */
#include "editors/ui/editor_dialogs.h"
#include "editors/ui/select_dialogs.h"
#include "editors/ui/select_people_dialog.h"
#include "dialog_test_support.h"
#include "selection_fixture.h"
#include "test_support/modal_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

class SelectDialogs : public SelectionFixture {
protected:
    // Waits for the window to be on screen before taking its picture. The result of the wait is
    // dropped on purpose, so a timeout alone does not fail the test.
    void Show(QDialog& d, const char* picture) {
        d.show();
        (void)QTest::qWaitForWindowExposed(&d);
        SavePicture(d, picture);
    }
    // Reads the first column of the top-level rows in the order shown, so comparing the result
    // checks the sorting as well as the content.
    static QStringList Rows(QTreeWidget* list) {
        QStringList rows;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            rows << list->topLevelItem(r)->text(0);
        return rows;
    }
    static int Checked(QTreeWidget* list) {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of checked rows.
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            n += list->topLevelItem(r)->checkState(0) == Qt::Checked;
        return n;
    }
    test_support::TScriptedMessages Said;
};

// The Select button adds the teams that match the filters and leaves existing checks alone, so the
// steps build on each other until None clears them.
TEST_F(SelectDialogs, SelectTeamsChecksByFiltersAndRefusesAnEmptyChoice) {
    TfrmSelectTeams d(T, nullptr, Said.Sink);
    EXPECT_EQ(d.windowTitle(), "Select Teams");
    EXPECT_EQ(d.PageControl->count(), 5);
    EXPECT_EQ(d.PageControl->tabText(0), "Properties");
    EXPECT_EQ(d.lblCount->text(), "0 teams selected");
    Show(d, "select-teams");
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(Said.Informations(), QStringList({"You have not selected any teams"}));
    EXPECT_TRUE(d.isVisible());

    d.lvTeams->topLevelItem(2)->setCheckState(0, Qt::Checked);  // Clark, by hand
    EXPECT_EQ(d.lblCount->text(), "1 teams selected");
    d.chkWithEmail->setChecked(true);
    QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    EXPECT_EQ(d.lblCount->text(), "3 teams selected");  // Adams and Davis added, Clark kept
    // With both e-mail filters on, a team matches either way, so all four end up checked.
    d.chkWithoutEmail->setChecked(true);
    QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    EXPECT_EQ(Checked(d.lvTeams), 4);
    // Starts again from nothing, so that the next count comes from the day and the warning filter
    // alone.
    QTest::mouseClick(d.btnNone, Qt::LeftButton);
    EXPECT_EQ(d.lblCount->text(), "0 teams selected");
    d.lvDays->topLevelItem(0)->setCheckState(0, Qt::Checked);
    d.chkWithEmail->setChecked(false);
    d.chkWithoutEmail->setChecked(false);
    d.chkWarned->setChecked(true);
    QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    ASSERT_EQ(Checked(d.lvTeams), 1);
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.PlayerList, (std::vector<TPlayer*>{Teams[3]}));
}

TEST_F(SelectDialogs, SelectPlayersByAgeAndCancelEmptiesTheChoice) {
    TfrmSelectPlayers d(T, nullptr, Said.Sink);
    EXPECT_EQ(d.windowTitle(), "Select Players");
    EXPECT_EQ(d.PageControl->count(), 3);
    // A lower age limit by itself. A player without a date of birth has no age to compare and is
    // left out.
    d.edtAgeFrom->setText("10");
    QTest::mouseClick(d.btnSelect, Qt::LeftButton);
    EXPECT_EQ(d.lblCount->text(), "3 players selected");  // not Green, who has no date of birth
    Show(d, "select-players");
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(d.PlayerList.size(), 3u);
    // Rejecting after an accepted choice must empty the list, so a caller who reads it after
    // Cancel does not find the earlier players.
    d.reject();
    EXPECT_TRUE(d.PlayerList.empty());
}

TEST_F(SelectDialogs, TheSingleChoicesSetTheirResultOnOKOrADoubleClick) {
    TfrmSelectTeam team(T, nullptr, Said.Sink);
    // Some rows carry a suffix after the name here, while the player dialog below lists bare names
    // for the same four teams.
    EXPECT_EQ(Rows(team.lvTeams), QStringList({"Adams - Open", "Brown", "Clark", "Davis - Open"}));
    Show(team, "select-team");
    QTest::mouseClick(team.btnOK, Qt::LeftButton);  // nothing selected: nothing happens
    EXPECT_TRUE(team.isVisible());
    EXPECT_EQ(team.Player, nullptr);
    // The search ignores case and makes the matching row the current one, so OK works without a
    // click in the list.
    QTest::keyClicks(team.edtSearch, "cl");  // finds the row as the user types
    QTest::mouseClick(team.btnOK, Qt::LeftButton);
    EXPECT_EQ(team.Player, Teams[2]);
    EXPECT_EQ(team.result(), QDialog::Accepted);

    TfrmSelectPlayer player(T, nullptr, Said.Sink);
    EXPECT_EQ(player.windowTitle(), "Select Team");
    EXPECT_EQ(Rows(player.lvTeams), QStringList({"Adams", "Brown", "Clark", "Davis"}));
    Show(player, "select-player");
    // visualItemRect() gives viewport coordinates, so the double click has to go to the viewport
    // and not to the list itself. It completes the choice without OK.
    DoubleClick(player.lvTeams->viewport(), player.lvTeams->visualItemRect(player.lvTeams->topLevelItem(1)).center());
    EXPECT_EQ(player.Player, Teams[1]);

    TOfficial* o = T.Officials().Add();
    o->SetName("Umpire");
    TfrmSelectOfficial official(T, nullptr, Said.Sink);
    EXPECT_EQ(official.windowTitle(), "Select Official");
    Show(official, "select-official");
    official.lvOfficials->setCurrentItem(official.lvOfficials->topLevelItem(0));
    QTest::mouseClick(official.btnOK, Qt::LeftButton);
    EXPECT_EQ(official.Official, o);
}

// Compares the dialog with both options set against one left at its defaults, using the fixture's
// draw and one more of type 2.
TEST_F(SelectDialogs, SelectDrawListsRoundRobinsOnlyAndTakesSeveral) {
    TDraw* group = T.Draws().Add();
    group->SetDrawType(2);
    group->SetName("Group A");
    group->SetEvent(Event);
    TfrmSelectDraw d(T, nullptr, Said.Sink);
    // Both options are set after construction and before the dialog is shown, and the list must
    // respect them.
    d.MultiSelect = true;
    d.RoundRobinOnly = true;
    Show(d, "select-draw");
    ASSERT_EQ(d.lvDraws->topLevelItemCount(), 1);  // no elimination draw
    EXPECT_TRUE(d.btnAll->isVisible());
    QTest::mouseClick(d.btnOK, Qt::LeftButton);  // nothing checked or selected
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.btnAll, Qt::LeftButton);
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    // When several may be taken, the result is in DrawList and Draw stays null; the single choice
    // further down fills Draw instead.
    EXPECT_EQ(d.DrawList, (std::vector<TDraw*>{group}));
    EXPECT_EQ(d.Draw, nullptr);

    TfrmSelectDraw single(T, nullptr, Said.Sink);
    single.show();
    // Without the round-robin option both the fixture's draw and the new group are listed.
    EXPECT_EQ(single.lvDraws->topLevelItemCount(), 2);
    EXPECT_FALSE(single.btnAll->isVisible());
    single.lvDraws->setCurrentItem(single.lvDraws->topLevelItem(0));
    QTest::mouseClick(single.btnOK, Qt::LeftButton);
    EXPECT_NE(single.Draw, nullptr);
}

// The caller adds the rows, and each row carries the object that the dialog hands back when it is
// chosen.
TEST_F(SelectDialogs, TheFindersChooseTheRowTheCallerAdded) {
    TfrmFindPlayerInDraw draws(nullptr, Said.Sink);
    draws.AddDraw("Main", Draw->MatchByPlanning(3001));
    draws.AddDraw("Plate", Draw->MatchByPlanning(3002));
    Show(draws, "find-player-in-draw");
    QTest::mouseClick(draws.btnOK, Qt::LeftButton);  // the first row is selected
    EXPECT_EQ(draws.Match, Draw->MatchByPlanning(3001));

    TStageEntry* se = T.StageEntries().Add();
    se->SetEntry(Teams[0]->Entries()[0]);
    se->SetStage(Draw->Stage());
    TfrmFindPlayerInEntryLists lists(nullptr, Said.Sink);
    EXPECT_EQ(lists.windowTitle(), "Select Entrylist");
    lists.AddStageEntry("Open", "Main Draw", se);
    Show(lists, "find-player-in-entry-lists");
    // The result follows the selection at once, before OK: it is set as soon as the dialog is
    // shown, and clearing the selection makes it null again.
    EXPECT_EQ(lists.StageEntry, se);
    lists.lvEntryLists->clearSelection();
    EXPECT_EQ(lists.StageEntry, nullptr);
    QTest::mouseClick(lists.btnOK, Qt::LeftButton);
    EXPECT_TRUE(lists.isVisible());
}

// The first page is left without rows, so the choice can only come from the page with all entries.
TEST_F(SelectDialogs, SelectEntryFromAllEntriesTakesAReserveIntoTheDrawsStage) {
    TStageEntry* held = ReserveEntry(Teams[1]);
    TEntry* waiting = held->Entry();
    TStageEntryList all;
    all.Add(held);
    TfrmSelectEntry d(nullptr, Said.Sink);
    d.SetMatch(Draw->MatchByPlanning(3003));
    // Empty lists for the stage and the links, so that the refusal below is certain and the tab's
    // count of 1 comes from the single reserve.
    d.SetStageEntries(TStageEntryList());
    d.SetAllEntries(all);
    d.SetLinks(TLinkList());
    EXPECT_EQ(d.PageControl->tabText(1), "All Entries - 1");
    Show(d, "select-entry");
    EXPECT_TRUE(d.edtSearch->hasFocus());
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(Said.Errors(), QStringList({"Please make a selection"}));
    d.PageControl->setCurrentIndex(1);
    // Typed after the page is changed, because the search has to find its row on the page now
    // showing.
    QTest::keyClicks(d.edtSearch, "br");
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(d.Entry, waiting);
    EXPECT_EQ(d.Link, nullptr);
    // Choosing from all entries also changes the model: the reserve's stage entry itself is moved
    // to the stage of the match's draw.
    EXPECT_EQ(held->Stage(), Draw->Stage());
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

using namespace orvane::editors;

// Runs exec and clicks OK of the modal dialog it opens; what exec gave.
bool ClickingOK(const std::function<bool()>& exec) {
    bool result = false;
    // The call blocks until its dialog closes, so the click has to come from the second function,
    // which is given the modal window.
    const QStringList shown = test_support::ModalWindowsWhile([&] { result = exec(); }, [](QWidget& window) {
        // The button is found by its text, as the Exec functions do not give the caller access to
        // the dialog object.
        for (auto* b : window.findChildren<QPushButton*>())
            if (b->text() == "OK")
                b->click();
    });
    // Exactly one modal window is expected; a second one, such as a message, would fail here with
    // the collected texts printed.
    EXPECT_EQ(shown.size(), 1) << shown.join(", ").toStdString();
    return result;
}

TEST(EditorDialogs, TheFindersGiveTheChosenRowOfTheCallersItems) {
    test_support::TScriptedMessages said;
    // Goes in as the row to select and comes back as the row chosen. OK is pressed without
    // touching the list, so 1 must return as 1, which a dialog starting at the first row would get
    // wrong.
    int chosen = 1;
    EXPECT_TRUE(ClickingOK([&] {
        return ExecFindPlayerInEntryLists({{"Open", "Main Draw"}, {"Open", "Qualifying"}}, chosen, nullptr, said.Sink);
    }));
    EXPECT_EQ(chosen, 1);
    chosen = 0;
    EXPECT_TRUE(ClickingOK([&] { return ExecFindPlayerInDraw({{"Main", ""}, {"Plate", ""}}, chosen, nullptr, said.Sink); }));
    EXPECT_EQ(chosen, 0);
}

}  // namespace
}  // namespace orvane
