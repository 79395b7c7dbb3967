// Seeding rules and their items: how many seeds a draw of a given size gets, how seeds are spread
// over groups and sections, and by which measure they are chosen.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

enum class TSeedMethod { smRanking, smRating, smPoints, smLevel, smRecentForm, smKZR, smKZRRanking, smUTR, smRRPercentage };

class TSeedingRule : public TRecord {
public:
    explicit TSeedingRule(TCollectionBase* collection) : TRecord(collection) {}

    QString Name;
    bool IsDefault = false;
    TSeedMethod SeedMethod = TSeedMethod::smRanking;
    bool SeedPerGroup = true;
    int NumSeedsPerGroup = 1;
    bool SeedPerSection = true;
    int NumSeedsPerSection = 2;
    // The rule's items; kept by the items' SeedingRule writer.
    TSeedingRuleItemList& SeedingRuleItems() { return FSeedingRuleItems; }

    // Appends a new item to the tournament's items, attaches it to the rule, saves and returns it.
    TSeedingRuleItem* AddSeedingRule(int maxEntries, int numSeeds);
    // A rule without items gets the default table (8: 2, 16: 4, 32: 8, 64: 16, 128: 32).
    void InitDefaultItems();
    // The item with the smallest MaxEntries that still covers numEntries (the items are sorted
    // first); none below 2 entries or when no item covers them.
    TSeedingRuleItem* FindItem(int numEntries);

    void Save();
    // Deletes the rule's items, persists the deletion and frees the rule: the caller's pointer is
    // invalid afterwards.
    void Delete();

private:
    TSeedingRuleItemList FSeedingRuleItems;
};

extern template class TCollection<TSeedingRule>;
class TSeedingRules : public TCollection<TSeedingRule> {
public:
    using TCollection::TCollection;
};

class TSeedingRuleItem : public TRecord {
public:
    explicit TSeedingRuleItem(TCollectionBase* collection) : TRecord(collection) {}
    int MaxEntries = 0;
    int NumSeeds = 0;
    TSeedingRule* SeedingRule() const { return FSeedingRule; }
    // Moves the item between the rules' item lists.
    void SetSeedingRule(TSeedingRule* value);

    void Save();
    // Detaches the item from its rule, persists the deletion and frees it: the caller's pointer is
    // invalid afterwards.
    void Delete();

private:
    TSeedingRule* FSeedingRule = nullptr;
};

extern template class TCollection<TSeedingRuleItem>;
class TSeedingRuleItems : public TCollection<TSeedingRuleItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
