/*
 * Fills the catalogue of standings rules from a constant table, giving each rule its id, caption
 * and initial active state.
 */
#include "model/sport/rule.h"

namespace orvane {

// Catalogue order is the order of the rows, not of the ids: 16 and 18 come before 2. Ids must be
// unique and non-zero, since ItemByID returns the first match and treats 0 as none.
void TRules::InitRules() {
    struct TRuleDef {
        int32_t ID;
        const char* Caption;
        bool Active;
    };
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
    // Destroys the existing rules, so a repeated call restores the default active states and any
    // TRule pointer taken earlier must be looked up again.
    Clear();
    for (const TRuleDef& def : kRules) {
        TRule* rule = Add();
        rule->SetRuleID(def.ID);
        rule->SetCaption(QString::fromLatin1(def.Caption));
        rule->SetActive(def.Active);
    }
}

}  // namespace orvane
