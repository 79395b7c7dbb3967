// Stage-entry lists: the look-ups, the stages' display order and golden orders on small fixtures, with
// the seed tie-break under a fixed seed.
#include "base/program_random.h"
#include "model/core/tournament.h"
#include "model/people/player_level.h"
#include "test_support/names_of.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Sets up one event with a main stage and sorts hand-built lists of stage entries in it. Add
// creates a player, an entry and a stage entry and appends the last to List, while Rate and Level
// give the player the values that some orders read. The tests then sort List in place and compare
// Names with the expected order. One sort starts from the result of the one before, so the order
// of the calls within a test is part of the fixture.
class StageEntryOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Event = T.Events().Add();
        Event->SetEventType(1);
        Event->SetGender(1);
        Event->CheckStages();
        Main = Event->Stages().ItemByStageType(1);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Main
        // without checking it.
        ASSERT_NE(Main, nullptr);
    }
    // A singles entry in the main draw named after its player.
    TStageEntry* Add(const char* name, int ranking = 0) {
        TPlayer* p = T.Players().Add();
        // The count already includes the new player, so IDs run 1, 2, 3 in the order of the Add
        // calls.
        p->SetID(T.Players().Count());
        p->SetName(name);
        p->SetGender(1);
        p->Ranking1 = ranking;
        TEntry* entry = T.Entries().Add();
        entry->SetEvent(Event);
        entry->SetPlayer1(p);
        TStageEntry* se = entry->AddToStage(Main);
        // List is separate from the lists kept by the entry and the stage, so stage entries made
        // without Add are missing from it unless a test adds them.
        List.Add(se);
        return se;
    }
    void Rate(TStageEntry* se, double rating) {
        TPlayer* p = se->Entry()->Player1();
        // Creates the rating entry of type 1 first, because the next line dereferences the result
        // of the look-up for that type.
        p->RatingEntries().SetRating(p, 1, 0);
        p->RatingEntries().FindRatingType(1)->Rating1 = rating;
    }
    void Level(TStageEntry* se, TPlayerLevel* level) {
        TPlayer* p = se->Entry()->Player1();
        // As in Rate, the entry of type 1 has to exist before the look-up. It starts with no level
        // and gets its level directly.
        p->PlayerLevelEntries().SetPlayerLevel(p, 1, nullptr);
        p->PlayerLevelEntries().FindPlayerLevelType(1)->Level1 = level;
    }
    QStringList Names() {
        return test_support::NamesOf(List, [](const TStageEntry* se) { return se->Entry()->Player1()->Name(); });
    }

    // Declared before List and so destroyed after it, as List holds pointers to stage entries that
    // belong to the tournament.
    TTournament T;
    TEvent* Event = nullptr;
    TStage* Main = nullptr;
    TStageEntryList List;
};

}  // namespace

TEST_F(StageEntryOrderTest, LookupsByStageTypeEntryAndCompleteness) {
    TStageEntry* a = Add("a");
    TStage* zero = T.Stages().Add();
    zero->SetEvent(Event);
    zero->SetStageType(0);
    // The same entry now stands in two stages, so its own list has two elements to tell apart.
    // This one doesn't go into List.
    TStageEntry* inZero = a->Entry()->AddToStage(zero);
    const TStageEntryList& own = a->Entry()->StageEntries();
    EXPECT_EQ(own.FindStageType(0), nullptr);  // type 0 finds nothing even with a stage of type 0
    EXPECT_EQ(own.FindStageType(1), a);
    EXPECT_EQ(own.FindStage(zero), inZero);
    EXPECT_EQ(own.FindStage(nullptr), nullptr);
    EXPECT_EQ(List.FindEntry(a->Entry()), a);

    TEvent* doubles = T.Events().Add();
    doubles->SetEventType(2);
    TEntry* half = T.Entries().Add();
    half->SetEvent(doubles);
    // A type 2 event needs two players, and this entry gets one, so it counts as incomplete.
    half->SetPlayer1(a->Entry()->Player1());
    TStageEntry* incomplete = T.StageEntries().Add();
    incomplete->SetEntry(half);
    List.Add(incomplete);
    // List holds two stage entries here, a and the incomplete one, and only a counts.
    EXPECT_EQ(List.NumCompleteEntries(), 1);
}

TEST_F(StageEntryOrderTest, SortPutsStagesInDisplayOrder) {
    TStageEntry* main = Add("a");
    TStage* qual = T.Stages().Add();
    qual->SetEvent(Event);
    qual->SetStageType(2);
    qual->SetDisplayOrder(2);
    Main->SetDisplayOrder(1);
    TEntry* entry = main->Entry();
    TStageEntry* q = entry->AddToStage(qual);
    TStageEntryList own;
    // Added in the wrong order, with display order 2 before 1, so the sort has to swap them.
    own.Add(q);
    own.Add(main);
    own.Sort();
    EXPECT_EQ(own[0], main);
    EXPECT_EQ(own[1], q);
}

TEST_F(StageEntryOrderTest, SeedRankingCountsUnseededAs999NotAfterIt) {
    Add("unseededR1", 1);
    // Seed 998 with ranking 50 must still come before the unseeded ranking 1, so the seed
    // outweighs the ranking right up to the 999 limit.
    Add("s998", 50)->SetSeed1(998);
    Add("s999R5", 5)->SetSeed1(999);
    Add("s1", 90)->SetSeed1(1);
    Add("unseededR9", 9);
    List.SortSeedRanking();
    // Unseeded and seed 999 are level on the seed and ordered by ranking.
    EXPECT_EQ(Names(), (QStringList{"s1", "s998", "unseededR1", "s999R5", "unseededR9"}));
    // The entry order's seed key puts seed 999 before every unseeded entry.
    List.SortSeedPoints();
    // Only s999R5 moves, from fourth to third place, ahead of the unseeded entry that has the
    // better ranking.
    EXPECT_EQ(Names(), (QStringList{"s1", "s998", "s999R5", "unseededR1", "unseededR9"}));
}

TEST_F(StageEntryOrderTest, SeedRatingOrdersEqualSeedsByLevelOnlyForOrganisation17) {
    TPlayerLevel* gold = T.PlayerLevels().AddLevel(1, 1, "Gold");
    TPlayerLevel* silver = T.PlayerLevels().AddLevel(2, 1, "Silver");
    TStageEntry* highLevel = Add("gold");
    TStageEntry* lowLevel = Add("silver");
    Level(highLevel, gold), Level(lowLevel, silver);
    // Neither entry has a seed, so they tie. The lower rating, 4.0, comes first under the default
    // setting, which is the opposite of the level order.
    Rate(highLevel, 6.0), Rate(lowLevel, 4.0);
    List.SortSeedRating();
    EXPECT_EQ(Names(), (QStringList{"silver", "gold"}));
    // The setting stays at 17 for the rest of the test, so the SortSeedLevel result below is also
    // checked under it.
    T.Settings.Organization = 17;
    List.SortSeedRating();
    EXPECT_EQ(Names(), (QStringList{"gold", "silver"}));
    List.SortSeedLevel();
    EXPECT_EQ(Names(), (QStringList{"gold", "silver"}));
}

TEST_F(StageEntryOrderTest, ChipZeroLastAndEqualChipsByTieBreak) {
    TStageEntry* none = Add("none");
    TStageEntry* twoB = Add("twoB");
    TStageEntry* one = Add("one");
    TStageEntry* twoA = Add("twoA");
    // The lowest tie-break of all goes to the entry without a chip, which must still end up last:
    // the chip decides before the tie-break does.
    none->SeedTB = 0;
    twoB->Chip = 2, twoB->SeedTB = 2;
    one->Chip = 1;
    twoA->Chip = 2, twoA->SeedTB = 1;
    List.SortChip();
    EXPECT_EQ(Names(), (QStringList{"one", "twoA", "twoB", "none"}));
}

TEST_F(StageEntryOrderTest, DisplayAndAcceptanceOrdersOfTheEntriesBehind) {
    TStageEntry* late = Add("Zed");
    TStageEntry* early = Add("Adam");
    TStageEntry* onSite = Add("Mia");
    late->Entry()->Player1()->EntryDate = TDateTime::FromDate(2026, 3, 2);
    early->Entry()->Player1()->EntryDate = TDateTime::FromDate(2026, 3, 1);
    onSite->Entry()->Player1()->EntryDate = TDateTime::FromDate(2026, 3, 3);
    List.SortName();
    EXPECT_EQ(Names(), (QStringList{"Adam", "Mia", "Zed"}));
    List.SortEntryDate();
    EXPECT_EQ(Names(), (QStringList{"Adam", "Zed", "Mia"}));
    // Returns to the order of the Add calls, after two sorts have moved the entries around.
    List.SortNr();
    EXPECT_EQ(Names(), (QStringList{"Zed", "Adam", "Mia"}));

    late->Entry()->AcceptType = 0;  // no list: last
    early->Entry()->AcceptType = 2, early->Entry()->AcceptPosition = 3;
    onSite->Entry()->AcceptType = 2, onSite->Entry()->AcceptPosition = 1;
    List.SortAcceptType();
    EXPECT_EQ(Names(), (QStringList{"Mia", "Adam", "Zed"}));

    late->Entry()->RecentForm = 5;
    // Recent form sorts downwards, so 5 leads. The two entries with 3 are split by the smaller
    // random tag, 4 before 9.
    early->Entry()->RecentForm = 3, early->Entry()->RandomTag = 9;
    onSite->Entry()->RecentForm = 3, onSite->Entry()->RandomTag = 4;
    List.SortRecentForm();
    EXPECT_EQ(Names(), (QStringList{"Zed", "Mia", "Adam"}));
}

TEST_F(StageEntryOrderTest, RandomOrderDrawsStageEntryTags) {
    for (const char* name : {"a", "b", "c", "d"})
        Add(name);
    TProgramRandom::Instance().Seed(7);
    List.SortRandom();
    for (int i = 0; i < List.Count(); ++i) {
        EXPECT_GE(List[i]->RandomTag, 1);
        EXPECT_LE(List[i]->RandomTag, 10000);
        // The tag is drawn on the stage entry, and the entry behind it must keep its own tag of 0.
        EXPECT_EQ(List[i]->Entry()->RandomTag, 0);
        if (i > 0) {
            // Equal tags are allowed, since two draws from 1 to 10000 may coincide.
            EXPECT_LE(List[i - 1]->RandomTag, List[i]->RandomTag);
        }
    }
}

TEST_F(StageEntryOrderTest, SeedTieBreakMatchesTheEntryListDrawUnderTheSameSeed) {
    for (const char* name : {"a", "b", "c", "other", "n1"}) {
        TStageEntry* se = Add(name);
        TPlayer* p = se->Entry()->Player1();
        // One-letter names mark the tied group: a, b and c qualify, while "other" and "n1" have a
        // second character.
        const bool tied = name[1] == '\0';
        // The condition groups as (tied or 'o') ? 2 : 0, so "other" shares the junior value with
        // the tied three and differs from them in the pro value, 260 against 300.
        p->SeedRankingJunior = tied || name[0] == 'o' ? 2 : 0;  // junior band 3
        p->SeedRankingPro = tied ? 300 : (name[0] == 'o' ? 260 : 0);
        // A marker that a draw among three can't produce, so the 77 left on "other" and "n1" shows
        // that they were not drawn.
        se->SeedTB = 77;
    }
    int saves = 0;
    T.FOnSaveEntryStage = [&](TStageEntry*) { ++saves; };
    TProgramRandom::Instance().Seed(20260101);
    List.CheckSeedTB();
    // Three members drawn three times give 3 x 3 = 9 saves. The count is read before the second
    // run below, which could add to it.
    EXPECT_EQ(saves, 9);  // the group of three is drawn once per member
    std::vector<int> tieBreaks;
    for (const TStageEntry* se : List)
        tieBreaks.push_back(se->SeedTB);
    EXPECT_EQ(tieBreaks, (std::vector<int>{2, 1, 3, 77, 77}));
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "other", "n1"}));

    TEntryList entries;
    for (TStageEntry* se : List) {
        // Puts the marker back, so the comparison at the end can't pass on values left over from
        // the first run.
        se->SeedTB = 77;
        entries.Add(se->Entry());
    }
    entries.Stage = Main;
    // Seeding again replays the same random sequence. The entries were added in List's order, so
    // both runs hand the same numbers to the same members.
    TProgramRandom::Instance().Seed(20260101);
    entries.CheckSeedTB();
    std::vector<int> viaEntries;
    for (const TStageEntry* se : List)
        viaEntries.push_back(se->SeedTB);
    EXPECT_EQ(viaEntries, tieBreaks);
}
