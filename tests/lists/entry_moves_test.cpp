/*
 * Exercises the moving and copying of entries between the stages of one event, and the list model
 * that shows the entries of a stage. The fixture builds a tournament in SetUp and counts writes
 * through two callbacks of the tournament. The tests call the stage functions, then compare the
 * stage entry collections, the refusal texts and the two counters. The counters run on within a
 * test, so a test that needs a fresh count sets it back to zero itself.
 */
#include "lists/entry_list_model.h"
#include "lists/entry_moves.h"
#include "model/core/tournament.h"
#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_loader.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

using namespace orvane;

namespace {

// An event with a main stage of three entries (the first in a draw of the main stage), a
// qualifying stage, and a reserve stage; saves and deletes of stage entries are counted.
class EntryMoves : public ::testing::Test {
protected:
    void SetUp() override {
        T.FOnSaveEntryStage = [this](TStageEntry*) { ++Saves; };
        T.FOnDeleteEntryStage = [this](TStageEntry*) { ++Deletes; };
        Event = T.Events().Add();
        Event->SetName(QStringLiteral("Boys"));
        Main = Event->AddStageType(1);
        Qualifying = Event->AddStageType(2);
        // Added with type 1 like the main stage and then changed to 9998, the code that the tests
        // treat as exclusive: no copy is offered to it or from it.
        Reserve = Event->AddStageType(1);
        Reserve->SetStageType(9998);
        Reserve->SetName(QStringLiteral("Reserves"));
        // The order of the names fixes the indexes the tests use: Entries[0] is Ajax, Entries[1]
        // is Blue, Entries[2] is Cobra.
        for (const char* name : {"Ajax", "Blue", "Cobra"}) {
            TPlayer* team = T.Teams().Add();
            team->SetPlayerType(2);
            team->SetName(QString::fromLatin1(name));
            TEntry* entry = T.Entries().Add();
            entry->SetPlayer1(team);
            entry->SetEvent(Event);
            TStageEntry* se = T.StageEntries().Add();
            se->SetEntry(entry);
            se->SetStage(Main);
            Entries.push_back(entry);
        }
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 0, 0);
        TDraw* draw = T.Draws().Add();
        draw->SetDrawType(1);
        draw->SetDrawSize(4);
        // The skeleton supplies the draw's matches, so it has to be loaded before a match is
        // looked up by its planning number. Putting Entries[0] into match 3001 is what later makes
        // its move be refused.
        LoadSkeleton(*draw, g.DBMatches);
        draw->SetEvent(Event);
        draw->SetStage(Main);
        draw->MatchByPlanning(3001)->SetEntry(Entries[0]);
        // Building the fixture may run the callbacks too, so the counts start here.
        Saves = Deletes = 0;
    }
    TTournament T;
    TEvent* Event = nullptr;
    TStage *Main = nullptr, *Qualifying = nullptr, *Reserve = nullptr;
    std::vector<TEntry*> Entries;
    int Saves = 0, Deletes = 0;
};

TEST_F(EntryMoves, OtherStagesAreOfferedAndCopiesOnlyBetweenStagesThatAreNotExclusive) {
    // The stage itself is not among its targets; the other two come in the order they were added.
    const std::vector<TStageTarget> fromMain = StageTargets(*Main);
    ASSERT_EQ(fromMain.size(), 2u);
    EXPECT_EQ(fromMain[0].Stage, Qualifying);
    EXPECT_TRUE(fromMain[0].Copy);
    EXPECT_EQ(fromMain[1].Stage, Reserve);
    EXPECT_FALSE(fromMain[1].Copy);
    for (const TStageTarget& t : StageTargets(*Reserve))
        EXPECT_FALSE(t.Copy) << t.Stage->Name().toStdString();
    const std::pair<int, int> pictures[] = {{1, 12}, {2, 13}, {9998, 14}, {9999, 15}, {3, 11}, {0, 11}};
    for (const auto& [type, picture] : pictures)
        EXPECT_EQ(StagePicture(type), picture) << type;
}

TEST_F(EntryMoves, AMoveOfThreeWhereOneIsInADrawMovesTwoAndTellsTheThirdOnce) {
    const QStringList refusals = MoveEntriesToStage(T, Entries, *Main, Qualifying, false);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0], QStringLiteral("%1 is still in a draw and cannot be moved from the Main Draw stage.")
                               .arg(Entries[0]->Caption(false)));
    // Of three entries, one stays and two go over. Each moved entry costs one save and one delete,
    // the refused one neither.
    EXPECT_EQ(Main->StageEntries().Count(), 1);
    EXPECT_EQ(Qualifying->StageEntries().Count(), 2);
    EXPECT_EQ(Saves, 2);
    EXPECT_EQ(Deletes, 2);
    // Moving to the stage it is in does nothing.
    Saves = 0;
    EXPECT_TRUE(MoveEntriesToStage(T, {Entries[1]}, *Qualifying, Qualifying, false).isEmpty());
    EXPECT_EQ(Saves, 0);
}

TEST_F(EntryMoves, ACopyToAStageThatHasTheEntrySavesItAgainAndAddsNothing) {
    // Entries[0] is in a draw, yet it can be copied: the main stage keeps its entry, so the draw
    // loses nothing.
    EXPECT_TRUE(MoveEntriesToStage(T, {Entries[0], Entries[1]}, *Main, Qualifying, true).isEmpty());
    EXPECT_EQ(Main->StageEntries().Count(), 3);
    EXPECT_EQ(Qualifying->StageEntries().Count(), 2);
    Saves = 0;
    const int stageEntries = T.StageEntries().Count();
    MoveEntriesToStage(T, {Entries[1]}, *Main, Qualifying, true);
    EXPECT_EQ(T.StageEntries().Count(), stageEntries);
    EXPECT_EQ(Saves, 1);
    // A copy may name the current stage: the stage entry is saved again.
    MoveEntriesToStage(T, {Entries[2]}, *Main, Main, true);
    // The counter was not reset after the previous copy: one save from there and one from here.
    EXPECT_EQ(Saves, 2);
    EXPECT_EQ(Deletes, 0);
}

TEST_F(EntryMoves, TheEntryListShowsTheStageWithRowNumbersAndSortsByColumnId) {
    TEntryListModel model(*Main, 0);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.Load();
    ASSERT_EQ(model.rowCount(), 3);
    std::vector<int> tags;
    for (const TListColumn& c : model.Columns())
        tags.push_back(c.Tag);
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 4, 203, 202, 19, 20}));
    // Row numbers count from 1, so the row at index 2 shows 3.
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(model.index(0, 1).data(PictureRole).toInt(), 62);
    // SortByColumn takes a position, so the column id is translated first.
    const int name = model.ColumnOfTag(4);
    model.SortByColumn(name, false);
    EXPECT_EQ(model.Record(0)->Player1()->Name(), QStringLiteral("Cobra"));
    // Seeds: 0 counts as unseeded, after the seeds; ties by name.
    Main->StageEntries().FindEntry(Entries[2])->SetSeed1(1);
    model.SortByColumn(model.ColumnOfTag(202), true);
    // Cobra has seed 1, Ajax and Blue have 0. The order becomes Cobra, Ajax, Blue, although the
    // descending name sort before had left Blue ahead of Ajax.
    EXPECT_EQ(model.Record(0), Entries[2]);
    EXPECT_EQ(model.Record(1), Entries[0]);
    // The country column is "Nat" in the organisations that use the short caption.
    EXPECT_EQ(EntryListColumns(2)[5].Caption, QStringLiteral("Nat"));
    EXPECT_EQ(EntryListColumns(3)[5].Caption, QStringLiteral("Country"));
}

}  // namespace
