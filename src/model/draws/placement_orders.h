// The fixed order in which draw making places seeds, byes and group winners on the lines of an
// elimination draw, for the draw sizes 2 to 512, and the look-ups on it.
#pragma once

#include <vector>

namespace orvane {

// The placement order of a draw of drawSize lines (2, 4, ..., 512): entry k (from 0) is the line
// placed (k + 1)-th. Other sizes raise ERangeError. The tables never change and may be shared.
const std::vector<int>& PlacementOrder(int drawSize);

// True for the nine draw sizes that have a placement order.
bool HasPlacementOrder(int drawSize);

// The line at entry k (from 1) of the order; 1 for a draw size without an order.
// A k outside 1..drawSize raises ERangeError.
int PlacementOrderPosition(int drawSize, int k);

// drawSize minus the 0-based position of line in the order: the first entry gives drawSize and the
// last 1 (the bye number of an empty line). 0 for a size without an order or a line not in it.
int PlacementOrderRank(int drawSize, int line);

// The lines for the winners and runners-up of groupCount groups: entries 0..n-1 are the group
// winners (group i at i), entries n..2n-1 the runners-up (group i at 2n-1-i), each runner-up in the
// other half of the draw from the winner it is compared with. The result holds exactly 2n lines;
// a groupCount outside 1..128 (no table for it) raises ERangeError.
std::vector<int> GetPlacementOrderTable(int groupCount);

// No match is exempted from round and match numbering.
bool IsMatchWithoutNumber(int drawSize, int level, int index);

}  // namespace orvane
