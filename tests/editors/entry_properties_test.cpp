/*
 * Checks what the entry dialog reads from the model, which stages and statuses it offers, and what
 * it writes back. The fixture builds one event and one entry in memory, with a stage entry in each
 * of five stages. A test reads values from these, changes the texts as a user would and applies
 * them. The model's save hook collects the stored stage entries in Saved, which shows what was
 * written and how often.
 */
#include "editors/entries/entry_properties.h"

#include "model/core/tournament.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

class EntryProperties : public ::testing::Test {
protected:
    void SetUp() override {
        Event = T.Events().Add();
        Event->SetName("Men's Singles");
        Team = T.Teams().Add();
        Team->SetPlayerType(2);
        Team->SetName("Adams");
        Team->SetFirstName("Alan");
        Team->EntryDate = TDateTime::FromDate(2026, 5, 1);
        Entry = T.Entries().Add();
        Entry->SetPlayer1(Team);
        Entry->SetEvent(Event);
        int order = 1;
        // StageEntries is filled in this order and the tests rely on it: index 0 is Qualifying and
        // index 1 is Main Draw.
        for (auto [name, type] : {std::pair{"Qualifying", 2}, {"Main Draw", 1}, {"Lucky Losers", 3},
                                  {"Reserve", 9998}, {"Exclude", 9999}}) {
            TStage* s = T.Stages().Add();
            s->SetName(name);
            s->SetStageType(type);
            s->SetEvent(Event);
            s->SetDisplayOrder(order++);
            TStageEntry* se = T.StageEntries().Add();
            se->SetEntry(Entry);
            se->SetStage(s);
            StageEntries.push_back(se);
        }
        // The hook is set last, so nothing done while building the model counts as a save.
        T.FOnSaveEntryStage = [this](TStageEntry* se) { Saved.push_back(se); };
    }
    TTournament T;
    TEvent* Event = nullptr;
    TPlayer* Team = nullptr;
    TEntry* Entry = nullptr;
    std::vector<TStageEntry*> StageEntries;
    std::vector<TStageEntry*> Saved;
};

TEST_F(EntryProperties, TheEntryListsOnlyStagesThatCanHaveDraws) {
    StageEntries[1]->SetSeed1(3);
    const TEntryPropertiesValues v = EntryPropertiesFrom(*Entry);
    EXPECT_EQ(v.Name, "Adams");
    EXPECT_EQ(v.Event, "Men's Singles");
    EXPECT_FALSE(v.EntryDate.isEmpty());
    ASSERT_EQ(v.StageEntries.size(), 2u);  // no lucky losers, reserve or exclude
    EXPECT_EQ(v.StageEntries[0].Stage, "Qualifying");
    EXPECT_EQ(v.StageEntries[1].Stage, "Main Draw");
    EXPECT_EQ(v.StageEntries[1].Seed, "3");
    // Each row keeps the stage entry it was read from, so a chosen row leads back to the model.
    EXPECT_EQ(v.StageEntries[1].StageEntry, StageEntries[1]);
}

TEST_F(EntryProperties, TheStatusListKeepsTheStageEntrysOwnStatus) {
    TStageEntry* main = StageEntries[1];
    EXPECT_EQ(StageEntryStatusItems(*main),
              (std::vector<TStageEntryStatusItem>{{"<None>", 0}, {"Withdrawn", 109}}));
    // Status 4 is not among the two standard items, so it is added as a third. Without it the list
    // could not show what the stage entry holds.
    main->SetStatus(4);
    const auto items = StageEntryStatusItems(*main);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].Status, 4);
    EXPECT_FALSE(items[2].Text.isEmpty());
    // The tournament's sets: the main set for a main draw, the qualifying set for qualifying.
    T.MainStatus.set(2);
    T.QualStatus.set(5);
    // The first item now carries the status chosen for the kind of stage, 2 for the main draw and
    // 5 for qualifying, and no longer 0.
    EXPECT_EQ(StageEntryStatusItems(*main)[0].Status, 2);
    EXPECT_EQ(StageEntryStatusItems(*StageEntries[0])[0].Status, 5);
}

TEST_F(EntryProperties, SeedsAsTypedAndTheStatusAreStoredTheTieBreakStays) {
    TStageEntry* main = StageEntries[1];
    main->SetStatus(4);
    main->SetSeed1(2);
    main->SeedTB = 7;
    TStageEntryPropertiesValues v = StageEntryPropertiesFrom(*main);
    EXPECT_EQ(v.Name, Team->FormatName());
    EXPECT_EQ(v.Stage, "Main Draw");
    EXPECT_EQ(v.Seed1, "2");
    EXPECT_EQ(v.Seed2, "");  // a seed below 1 shows empty
    EXPECT_EQ(v.Status, 4);
    // Text that is no number becomes seed 0, and spaces around a number are ignored.
    v.Seed1 = "x";
    v.Seed2 = " 5 ";
    ApplyStageEntryProperties(*main, v);
    EXPECT_EQ(main->Seed1(), 0);
    EXPECT_EQ(main->Seed2(), 5);
    EXPECT_EQ(main->Status(), 4);  // editing a seed keeps the status
    EXPECT_EQ(main->SeedTB, 7);
    // Two seeds and a status are written with a single save.
    EXPECT_EQ(Saved, (std::vector<TStageEntry*>{main}));
    EXPECT_EQ(StageEntryPropertiesFrom(*main).Seed1, "");
    // The whole text has to be a number: "1a" gives 0 and not 1. A negative number passes through
    // unchanged, though the dialog shows seeds below 1 as empty.
    for (auto [text, seed] : {std::pair{"", 0}, {"12", 12}, {"-3", -3}, {"1a", 0}})
        EXPECT_EQ(SeedFromText(text), seed) << text;
}

}  // namespace
}  // namespace orvane
