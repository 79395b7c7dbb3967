// The standings rules: the catalogue of tie-break passes (TRules) and the order in which the standings
// apply them (TRuleList, which only refers to catalogue records).
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

class TRule {
public:
    bool Active() const { return FActive; }
    void SetActive(bool Value) { FActive = Value; }
    int32_t RuleID() const { return FRuleID; }
    void SetRuleID(int32_t Value) { FRuleID = Value; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }

private:
    bool FActive = false;
    int32_t FRuleID = 0;
    QString FCaption;
};

class TRules {
public:
    TRule* Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    TRule* Items(int Index) const;  // raises ERangeError outside 0..Count-1
    // The first rule with that id; none for 0 or when there is none.
    TRule* ItemByID(int32_t ID) const;
    void Clear() { FItems.clear(); }

    // Empties the catalogue and fills it with every rule the standings know, in catalogue order.
    void InitRules();

private:
    std::vector<std::unique_ptr<TRule>> FItems;
};

class TRuleList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TRule* GetRule(int Index) const;  // raises ERangeError outside 0..Count-1
    void SetRule(int Index, TRule* Rule);
    void Add(TRule* Rule) { FItems.push_back(Rule); }
    int IndexOf(const TRule* Rule) const;
    void Clear() { FItems.clear(); }
    const std::vector<TRule*>& Items() const { return FItems; }

private:
    std::vector<TRule*> FItems;
};

}  // namespace orvane
