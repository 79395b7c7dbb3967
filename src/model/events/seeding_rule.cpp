/*
 * Maintains a rule's table from number of entries to number of seeds. An item sits in the
 * tournament's collection and is also listed by its rule, so adding one needs a tournament and
 * deleting one first takes it off the rule's list.
 */
#include "model/events/seeding_rule.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

TSeedingRuleItem* TSeedingRule::AddSeedingRule(int maxEntries, int numSeeds) {
    TTournament* t = Tournament();
    if (!t)
        return nullptr;
    TSeedingRuleItem* item = t->SeedingRuleItems().Add();
    item->SetSeedingRule(this);
    item->MaxEntries = maxEntries;
    item->NumSeeds = numSeeds;
    // Saved after the rule and both numbers are set, so the stored item is complete.
    item->Save();
    return item;
}

void TSeedingRule::InitDefaultItems() {
    if (!FSeedingRuleItems.IsEmpty())
        return;
    // Size and seeds double together, which keeps one seed for every four entries. Without a
    // tournament nothing is added.
    for (int size = 8, seeds = 2; size <= 128; size *= 2, seeds *= 2)
        AddSeedingRule(size, seeds);
}

TSeedingRuleItem* TSeedingRule::FindItem(int numEntries) {
    FSeedingRuleItems.Sort();
    if (numEntries < 2)
        return nullptr;
    TSeedingRuleItem* found = nullptr;
    // Runs from the largest size down, so the last hit is the tightest: for 12 entries in the
    // default table 128, 64, 32 and 16 match, 8 does not, and 16 is returned.
    for (int i = FSeedingRuleItems.Count() - 1; i >= 0; --i)
        if (FSeedingRuleItems[i]->MaxEntries >= numEntries)
            found = FSeedingRuleItems[i];
    return found;
}

void TSeedingRule::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveSeedingRule, nullptr, false);
}

void TSeedingRule::Delete() {
    // Each item detaches itself from this list as it is deleted, which ends the loop.
    while (!FSeedingRuleItems.IsEmpty())
        FSeedingRuleItems.First()->Delete();
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteSeedingRule, nullptr, nullptr);
}

void TSeedingRuleItem::SetSeedingRule(TSeedingRule* value) {
    SetMembership(FSeedingRule, value, this, &TSeedingRule::SeedingRuleItems);
}

void TSeedingRuleItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveSeedingRuleItem, nullptr, false);
}

void TSeedingRuleItem::Delete() {
    SetSeedingRule(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteSeedingRuleItem, nullptr, nullptr);
}

void TSeedingRuleItemList::Sort() {
    ExchangeSortBy([](const TSeedingRuleItem* a, const TSeedingRuleItem* b) {
        return a->MaxEntries < b->MaxEntries ? -1 : (a->MaxEntries > b->MaxEntries ? 1 : 0);
    });
}

}  // namespace orvane
