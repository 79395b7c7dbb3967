/*
 * Tests the dialogs for an entry and for its place in a stage against a tournament built in
 * memory, with no file behind it. The fixture enters one team in two stages and counts saves
 * through a hook of the tournament, so a test can tell a button that stores from one that does
 * not. The entry dialog lists the stages and opens the stage entry dialog by a double click; that
 * second dialog is also tested alone, for how it reads seeds and keeps a status its list does not
 * know.
 */
#include "editors/ui/entry_properties_dialog.h"
#include "dialog_test_support.h"

#include "model/core/tournament.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

class EntryDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        TEvent* event = T.Events().Add();
        event->SetName("Men's Singles & Doubles");
        TPlayer* team = T.Teams().Add();
        team->SetPlayerType(2);
        team->SetName("Adams");
        Entry = T.Entries().Add();
        Entry->SetPlayer1(team);
        Entry->SetEvent(event);
        int order = 1;
        // Two stage entries with seed 2 come out, in display order 1 and 2. The stage of type 9998
        // is there to be left out of the entry dialog's list.
        for (auto [name, type] : {std::pair{"Main Draw", 1}, {"Reserve", 9998}}) {
            TStage* s = T.Stages().Add();
            s->SetName(name);
            s->SetStageType(type);
            s->SetEvent(event);
            s->SetDisplayOrder(order++);
            TStageEntry* se = T.StageEntries().Add();
            se->SetEntry(Entry);
            se->SetStage(s);
            se->SetSeed1(2);
            se->SetStatus(4);  // a status no list offers
            StageEntries.push_back(se);
        }
        // Called when a stage entry is saved, which makes the count of saves visible without a
        // file.
        T.FOnSaveEntryStage = [this](TStageEntry*) { ++Saves; };
    }
    TTournament T;
    test_support::TScriptedMessages Said;
    TEntry* Entry = nullptr;
    std::vector<TStageEntry*> StageEntries;
    int Saves = 0;
};

TEST_F(EntryDialogs, TheEntryDialogListsItsStagesAndOpensTheStageEntry) {
    TfrmEntryProperties d(nullptr, Said.Sink);
    d.SetStageEntry(StageEntries[0]);
    EXPECT_EQ(d.windowTitle(), "Entry Properties");
    EXPECT_EQ(d.edtName->text(), "Adams");
    EXPECT_EQ(d.lblEvent->text(), "Men's Singles & Doubles");
    ASSERT_EQ(d.lvStageEntries->topLevelItemCount(), 1);  // the reserve stage is not listed
    EXPECT_EQ(d.lvStageEntries->topLevelItem(0)->text(1), "2");
    d.show();
    d.grab().save(BKW_PICTURE_DIR "entry-properties.png");
    QTest::mouseClick(d.btnApply, Qt::LeftButton);  // stores nothing
    EXPECT_EQ(Saves, 0);
    // Runs in place of the opened dialog: types a seed and presses OK, so the save comes from the
    // inner dialog and the outer one only refreshes its list.
    d.ExecStageEntry = [](TfrmStageEntryProperties& s) {
        s.FSeed1->setText("5");
        QTest::mouseClick(s.btnOK, Qt::LeftButton);
        return s.result();
    };
    // The item's rectangle is in viewport coordinates, so the double click goes to the viewport
    // and not to the tree.
    DoubleClick(d.lvStageEntries->viewport(),
                       d.lvStageEntries->visualItemRect(d.lvStageEntries->topLevelItem(0)).center());
    EXPECT_EQ(Saves, 1);
    EXPECT_EQ(d.lvStageEntries->topLevelItem(0)->text(1), "5");  // the list is rebuilt
}

TEST_F(EntryDialogs, TheStageEntryDialogKeepsAnUnlistedStatusAndReadsSeedsAsTyped) {
    TfrmStageEntryProperties d(nullptr, Said.Sink);
    d.SetStageEntry(StageEntries[0]);
    EXPECT_EQ(d.windowTitle(), "Stage Entry Properties");
    EXPECT_EQ(d.lblStage->text(), "Main Draw");
    EXPECT_EQ(d.FSeed1->text(), "2");
    EXPECT_EQ(d.FSeed2->text(), "");
    // Two statuses of the list and the entry's own 4, added so that saving does not change it.
    ASSERT_EQ(d.cbStatus->count(), 3);
    EXPECT_EQ(d.cbStatus->currentData().toInt(), 4);
    d.show();
    d.grab().save(BKW_PICTURE_DIR "stage-entry-properties.png");
    // Text that is no number is stored as seed 0 and raises no refusal. The status 4 survives the
    // same save.
    d.FSeed1->setText("x");
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    EXPECT_EQ(StageEntries[0]->Seed1(), 0);
    EXPECT_EQ(StageEntries[0]->Status(), 4);
    d.cbStatus->setCurrentIndex(d.cbStatus->findText("Withdrawn"));
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
    EXPECT_EQ(StageEntries[0]->Status(), 109);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // One save from Apply and one from OK.
    EXPECT_EQ(Saves, 2);
}

}  // namespace
}  // namespace orvane
