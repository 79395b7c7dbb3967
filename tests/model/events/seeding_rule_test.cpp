// Seeding rules: the default table, the item that applies to a draw size, and deletes.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(SeedingRule, DefaultItemsAreAddedOnceAndSaved) {
    TTournament t;
    int saves = 0;
    t.FOnSaveSeedingRuleItem = [&](TSeedingRuleItem*) { ++saves; };
    // A new rule starts without items but with its seed method and seeds per section already
    // filled in.
    TSeedingRule* rule = t.SeedingRules().Add();
    EXPECT_EQ(rule->SeedMethod, TSeedMethod::smRanking);
    EXPECT_EQ(rule->NumSeedsPerSection, 2);
    rule->InitDefaultItems();
    EXPECT_EQ(saves, 5);
    // The second call finds items and leaves them alone, so the count of saves stays at 5 and
    // nothing is doubled.
    rule->InitDefaultItems();
    EXPECT_EQ(saves, 5);
    ASSERT_EQ(t.SeedingRuleItems().Count(), 5);
    EXPECT_EQ(rule->SeedingRuleItems().Last()->MaxEntries, 128);
    EXPECT_EQ(rule->SeedingRuleItems().Last()->NumSeeds, 32);
    EXPECT_EQ(rule->SeedingRuleItems().Last()->SeedingRule(), rule);
}

TEST(SeedingRule, FindItemGivesTheSmallestItemThatCoversTheEntries) {
    TTournament t;
    TSeedingRule* rule = t.SeedingRules().Add();
    rule->InitDefaultItems();
    const struct {
        // Seeds of -1 stand for no item. Limits are inclusive: 8 entries still get 2 seeds and 9
        // get 4. A draw of 1 gets none, nor does one above the last limit of 128.
        int Entries, Seeds;
    } cases[] = {{1, -1}, {2, 2}, {8, 2}, {9, 4}, {16, 4}, {17, 8}, {33, 16}, {128, 32}, {129, -1}, {200, -1}};
    for (const auto& c : cases) {
        const TSeedingRuleItem* item = rule->FindItem(c.Entries);
        EXPECT_EQ(item ? item->NumSeeds : -1, c.Seeds) << c.Entries << " entries";
    }
}

TEST(SeedingRule, FindItemSortsItemsAddedOutOfOrder) {
    TTournament t;
    TSeedingRule* rule = t.SeedingRules().Add();
    // For 20 entries 8 is too small and both 64 and 32 are enough, so the item added first would
    // be the wrong answer.
    rule->AddSeedingRule(64, 16);
    rule->AddSeedingRule(8, 2);
    TSeedingRuleItem* item32 = rule->AddSeedingRule(32, 8);
    EXPECT_EQ(rule->FindItem(20), item32);
    EXPECT_EQ(rule->SeedingRuleItems().First()->MaxEntries, 8);
}

TEST(SeedingRule, DeleteDeletesItsItemsFirst) {
    TTournament t;
    QStringList events;
    t.FOnDeleteSeedingRuleItem = [&](TSeedingRuleItem*) { events << "item"; };
    t.FOnDeleteSeedingRule = [&](TSeedingRule*) { events << "rule"; };
    TSeedingRule* rule = t.SeedingRules().Add();
    TSeedingRule* other = t.SeedingRules().Add();
    for (int size : {8, 16, 32})
        rule->AddSeedingRule(size, size / 4);
    // An item of another rule, which must outlive the deletion: it is the one left in the count
    // below.
    TSeedingRuleItem* kept = other->AddSeedingRule(4, 1);
    rule->Delete();
    EXPECT_EQ(events, (QStringList{"item", "item", "item", "rule"}));
    EXPECT_EQ(t.SeedingRuleItems().Count(), 1);
    // Passing nullptr takes the item off its rule's list without deleting it.
    kept->SetSeedingRule(nullptr);
    EXPECT_TRUE(other->SeedingRuleItems().IsEmpty());
}
