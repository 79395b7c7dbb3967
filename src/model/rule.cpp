/*
 * Holds the rule records in a catalogue that owns them, and an ordering that stores bare pointers
 * to them. InitRules destroys the present records before adding new ones, so a TRuleList that
 * refers to them has to be cleared or refilled afterwards. Index errors raise, while a search
 * without a match answers null or -1.
 */
#include "rule.h"

#include "checked_int.h"

#include <algorithm>

namespace orvane {

TRule* TRules::Add() {
    FItems.push_back(std::make_unique<TRule>());
    return FItems.back().get();
}

TRule* TRules::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw ERangeError("List index out of bounds");
    return FItems[Index].get();
}

TRule* TRules::ItemByID(int32_t ID) const {
    // A record fresh from Add has id 0 until SetRuleID, so 0 must not match one.
    if (ID == 0)
        return nullptr;
    for (const auto& rule : FItems)
        if (rule->RuleID() == ID)
            return rule.get();
    return nullptr;
}

void TRules::InitRules() {
    struct TRuleDef {
        int32_t ID;
        const char* Caption;
        bool Active;
    };
    // The row order becomes the catalogue order and is independent of the ids: id 2 stands at
    // index 3, and id 20 is not used. Find a rule by ItemByID, not by position.
    static const TRuleDef kRules[] = {
        {1, "Match-Points", true},
        {16, "Matches Won", true},
        {18, "Rubbers Won", true},
        {2, "Set Difference", true},
        {17, "Sets For", true},
        {3, "Game Difference", true},
        {4, "Games For", true},
        {5, "Relative Match-Points", false},
        {15, "Head To Head", false},
        {13, "Set Percentage", false},
        {14, "Game Percentage", false},
        {6, "Relative Set Difference", false},
        {7, "Relative Game Difference", false},
        {8, "Set Ratio", false},
        {9, "Game Ratio", false},
        {10, "Do not use results of retired players", false},
        {19, "Team Retired", false},
        {21, "All matches won", false},
        {11, "Rubber Points Difference", true},
        {12, "Relative Rubber Points", true},
        {22, "Rubber Percentage", true},
        {23, "Relative Set Ratio", false},
        {24, "Relative Game Ratio", false},
        {25, "Relative Set Percentage", false},
        {26, "Relative Game Percentage", false},
    };
    Clear();
    for (const TRuleDef& def : kRules) {
        TRule* rule = Add();
        rule->SetRuleID(def.ID);
        rule->SetCaption(QString::fromLatin1(def.Caption));
        rule->SetActive(def.Active);
    }
}

TRule* TRuleList::GetRule(int Index) const {
    if (Index < 0 || Index >= Count())
        throw ERangeError("List index out of bounds");
    return FItems[Index];
}

void TRuleList::SetRule(int Index, TRule* Rule) {
    if (Index < 0 || Index >= Count())
        throw ERangeError("List index out of bounds");
    // The replaced pointer is not freed, since its record belongs to the catalogue.
    FItems[Index] = Rule;
}

int TRuleList::IndexOf(const TRule* Rule) const {
    // Compares addresses, so another record with the same id does not count as a match.
    const auto it = std::find(FItems.begin(), FItems.end(), Rule);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

}  // namespace orvane
