// Turns skeleton records into a draw's graph: the record-level steps of adding a consolation or a
// consolation play-off, and the resolution of planning codes into node pointers within one draw.
// The database layer loads stored skeletons the same way; tests use it to walk real graphs.
#pragma once

#include "model/draws/draw_generator.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvane {

class TDraw;
class TMatch;

// Adding a consolation: the consolation's records are appended, and every one of them whose Source1
// lies in the main draw (below 100000) becomes the loser target of both main rows it names.
void AddConsolationRecords(TDBMatches& draw, const TDBMatches& consolation);

// Adding a consolation play-off: a row with the record's code takes only the record's loser target;
// a record without such a row is appended.
void AddConsolationPlayOffRecords(TDBMatches& draw, const TDBMatches& playOff);

// Creates one node per record through createNode(record) (which returns a TNode* owned elsewhere) and
// resolves Source1, Source2, WinnerTo and LoserTo by code among these nodes; a code that names no node
// resolves to nil. The nodes come back in record order.
template <class TNode, class TCreate>
std::vector<TNode*> LinkSkeleton(const TDBMatches& records, TCreate&& createNode) {
    std::vector<TNode*> nodes;
    std::unordered_map<int32_t, TNode*> byCode;
    nodes.reserve(static_cast<size_t>(records.Count()));
    for (int i = 0; i < records.Count(); ++i) {
        TNode* node = createNode(*records[i]);
        nodes.push_back(node);
        byCode.emplace(records[i]->Planning(), node);  // the first node of a code wins
    }
    auto resolve = [&](int32_t code) -> TNode* {
        if (code == 0)
            return nullptr;
        auto it = byCode.find(code);
        return it == byCode.end() ? nullptr : it->second;
    };
    for (int i = 0; i < records.Count(); ++i) {
        const TDBMatch& r = *records[i];
        TNode* node = nodes[static_cast<size_t>(i)];
        node->SetSource1(resolve(r.Source1()));
        node->SetSource2(resolve(r.Source2()));
        node->SetWinnerTo(resolve(r.WinnerTo()));
        node->SetLoserTo(resolve(r.LoserTo()));
    }
    return nodes;
}

// Creates the draw's nodes from the records in the tournament's match collection (planning code and
// record code taken over, the node joined to the draw) and links them. Sizes of the draw are not set.
std::vector<TMatch*> LoadSkeleton(TDraw& draw, const TDBMatches& records);

}  // namespace orvane
