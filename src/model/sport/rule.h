// The standings rules: the catalogue of tie-break passes (TRules) and the order in which the standings
// apply them (TRuleList, which only refers to catalogue records).
#pragma once

#include "model/core/record.h"
#include "model/sport/catalogue.h"

#include <QString>

#include <cstdint>

namespace orvane {

class TRule {
public:
    bool Active() const { return FActive; }
    void SetActive(bool value) { FActive = value; }
    int32_t RuleID() const { return FRuleID; }
    void SetRuleID(int32_t value) { FRuleID = value; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& value) { FCaption = value; }

private:
    bool FActive = false;
    int32_t FRuleID = 0;
    QString FCaption;
};

class TRules : public TCatalogue<TRule, &TRule::RuleID> {
public:
    // Empties the catalogue and fills it with every rule the standings know, in catalogue order.
    void InitRules();
};

class TRuleList : public TTypedList<TRule> {
public:
    TRule* GetRule(int index) const { return Get(index); }
    void SetRule(int index, TRule* rule) { Set(index, rule); }
};

}  // namespace orvane
