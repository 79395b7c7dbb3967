// Seeding rules and their items: how many seeds a draw of a given size gets.
#pragma once

#include "model/core/record_kinds.h"
#include "model/sport/scoring_format.h"

namespace orvane {

class TSeedingRule : public TRecord {
public:
    explicit TSeedingRule(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TSeedingRules : public TCollection<TSeedingRule> {
public:
    using TCollection::TCollection;
};

class TSeedingRuleItem : public TRecord {
public:
    explicit TSeedingRuleItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TSeedingRuleItems : public TCollection<TSeedingRuleItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
