/*
 * Checks rule lists against a team match, picks one and writes its places to the rubbers.
 * ChooseFor tries the lists in the order they were added, so that order is a priority; the default
 * it falls back on need not have passed CheckMatch. Choosing changes nothing: the caller applies
 * the result with SetMatchPlayOrder and must allow for null. The collection owns its lists through
 * unique_ptr, so pointers handed out stay valid when more are added.
 */
#include "model/draws/match_play_order.h"

#include "model/core/tournament.h"

namespace orvane {

const TMatchPlayOrder& TMatchPlayerOrderList::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw ERangeError("List index out of bounds");
    return FItems[static_cast<std::size_t>(index)];
}

void TMatchPlayerOrderList::AddPlayOrder(int matchType, int matchTypeNo, int playOrder) {
    FItems.push_back({matchType, matchTypeNo, playOrder});
}

bool TMatchPlayerOrderList::CheckMatch(TMatch* match) const {
    if (FItems.size() < 2)
        return true;
    if (!match)
        return false;
    const TSubMatchList& rubbers = match->SubMatches();
    // Only neighbours are compared, in the order the rules were added. With rules A, B and C, A
    // and C may share a player because B lies between them.
    for (std::size_t i = 0; i + 1 < FItems.size(); ++i) {
        const TSubMatch* a = rubbers.ItemByMatchType(FItems[i].MatchType, FItems[i].MatchTypeNo);
        const TSubMatch* b = rubbers.ItemByMatchType(FItems[i + 1].MatchType, FItems[i + 1].MatchTypeNo);
        if (!a || !b || a->NumSamePlayers(b) > 0)
            return false;
    }
    return true;
}

void TMatchPlayerOrderList::SetMatchPlayOrder(TMatch* match) const {
    if (!match)
        return;
    for (const TMatchPlayOrder& rule : FItems) {
        TSubMatch* rubber = match->SubMatches().ItemByMatchType(rule.MatchType, rule.MatchTypeNo);
        // Rules without a rubber are passed over, and unchanged rubbers are not saved again.
        if (rubber && rubber->MatchOrder() != rule.PlayOrder) {
            rubber->SetMatchOrder(rule.PlayOrder);
            rubber->Save();
        }
    }
    match->SubMatches().SortPlayOrder();
}

TMatchPlayerOrderList* TMatchPlayerOrderListCollection::Add() {
    FLists.push_back(std::make_unique<TMatchPlayerOrderList>());
    return FLists.back().get();
}

TMatchPlayerOrderList* TMatchPlayerOrderListCollection::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw ERangeError("List index out of bounds");
    return FLists[static_cast<std::size_t>(index)].get();
}

TMatchPlayerOrderList* TMatchPlayerOrderListCollection::GetDefault() const {
    for (const auto& list : FLists)
        if (list->IsDefault())
            return list.get();
    return nullptr;
}

TMatchPlayerOrderList* TMatchPlayerOrderListCollection::ChooseFor(TMatch* match) const {
    for (const auto& list : FLists)
        if (list->CheckMatch(match))
            return list.get();
    return GetDefault();
}

}  // namespace orvane
