// Rules for the order in which a team match's rubbers are played: for each kind of rubber its place,
// lists of such rules, and the choice of the list that suits a match.
#pragma once

#include "model/core/record_kinds.h"

#include <memory>
#include <vector>

namespace orvane {

struct TMatchPlayOrder {
    int MatchType = 0;
    int MatchTypeNo = 0;
    int PlayOrder = 0;
};

class TMatchPlayerOrderList {
public:
    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool value) { FIsDefault = value; }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TMatchPlayOrder& operator[](int index) const;
    void AddPlayOrder(int matchType, int matchTypeNo, int playOrder);
    // True when the match has the rubber of every rule and no two rubbers of consecutive rules share a
    // player; a list of fewer than two rules always suits.
    bool CheckMatch(TMatch* match) const;
    // Gives each rubber of a rule its place (saving those that change), then sorts the match's rubbers
    // by play order.
    void SetMatchPlayOrder(TMatch* match) const;

private:
    std::vector<TMatchPlayOrder> FItems;
    bool FIsDefault = false;
};

class TMatchPlayerOrderListCollection {
public:
    TMatchPlayerOrderList* Add();
    int Count() const { return static_cast<int>(FLists.size()); }
    TMatchPlayerOrderList* operator[](int index) const;
    // The first list marked as default; none when there is none.
    TMatchPlayerOrderList* GetDefault() const;
    // The first list that suits the match (CheckMatch), else the default list; none when neither.
    TMatchPlayerOrderList* ChooseFor(TMatch* match) const;

private:
    std::vector<std::unique_ptr<TMatchPlayerOrderList>> FLists;
};

}  // namespace orvane
