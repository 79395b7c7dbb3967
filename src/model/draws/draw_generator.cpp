/*
 * Fills DBMatches with the node records of one bracket, grid or consolation; each record names by
 * planning code the two nodes that feed it and the nodes its winner and loser move to. The makers
 * of whole draws empty the list before they build, so a result must be used before the next one
 * runs. The Add helpers, the compass sections and ReadFromStrings append, which lets several
 * sections share the list. The consolation makers compute the main draw's codes from its size
 * alone and do not look at main records.
 */
#include "model/draws/draw_generator.h"

#include "base/checked_int.h"
#include "base/guid_text.h"
#include "model/draws/skeleton_tables.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

constexpr int64_t kConsolation = 100000;

// Codes are computed in 64 bits and must fit the stored 32-bit columns.
int32_t ToCode(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw EIntOverflow("Integer overflow");
    return static_cast<int32_t>(v);
}

// In brackets level 1 is the final and higher levels lie nearer the first round, so Code(0, 3, 2)
// is 3002. A line must stay below 1000, or it runs into the next level. The round-robin and Swiss
// grids put the entry's line in the level place and the column in the line place.
int64_t Code(int64_t offset, int64_t level, int64_t line) { return offset + level * 1000 + line; }
int64_t Cons(int64_t level, int64_t line) { return Code(kConsolation, level, line); }

// round(log2 n) with halves to even; log2 of a whole number never lies on a half.
int RoundLog2(int n) { return static_cast<int>(std::nearbyint(std::log2(static_cast<double>(n)))); }
// Both logarithms need n of at least 1, which the callers check. They differ between powers of
// two: for 5 (log2 about 2.32) RoundLog2 gives 2 and CeilLog2 gives 3.
int CeilLog2(int n) { return static_cast<int>(std::ceil(std::log2(static_cast<double>(n)))); }

// The number of doublings from 1 to reach n.
int Doublings(int n) {
    int count = 0;
    for (int64_t x = 1; x < n; x *= 2)
        ++count;
    return count;
}

void ReverseRange(std::vector<int>& v, size_t from, size_t length) {
    if (length > 1)
        std::reverse(v.begin() + from, v.begin() + from + length);
}

// Reverses each of the parts consecutive ranges of the list.
void ReverseParts(std::vector<int>& v, size_t parts) {
    // With 1 to 8 and two parts the result is 4 3 2 1 8 7 6 5. With as many parts as elements, or
    // more, the list stays as it is.
    const size_t length = v.size() / parts;
    for (size_t p = 0; p < parts && length > 1; ++p)
        ReverseRange(v, p * length, length);
}

bool In(int g, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), g) != values.end(); }

// The order in which the losers of a main round are fed into a full feed-in consolation, by the
// feed counter G of the round.
void PermuteByFeedCounter(std::vector<int>& order, int g) {
    // The steps build on each other. Counter 3 on 1 to 8 first gives 8 down to 1 and then, by
    // halves, 5 6 7 8 1 2 3 4. A counter that meets no condition, such as 12, leaves the order
    // straight.
    if (g % 2 != 0 && g <= 15)
        ReverseParts(order, 1);
    if (In(g, {2, 3, 4, 6, 8, 10}))
        ReverseParts(order, 2);
    if (In(g, {5, 7, 9, 11}))
        ReverseParts(order, 4);
    if (In(g, {4, 6, 8, 10}))
        ReverseParts(order, 8);
    if (In(g, {5, 7, 9, 11}))
        ReverseParts(order, 16);
    if (In(g, {6, 8, 10}))
        ReverseParts(order, 32);
    if (In(g, {7, 9, 11}))
        ReverseParts(order, 64);
}

// The same for the full repechage, which goes by the draw size.
void PermuteBySize(std::vector<int>& order, int size, int g) {
    // The counter is 1 for the largest fed round and grows towards the final. In a draw of 32 the
    // rounds of 16, 8 and 4 nodes have 1, 2 and 3; 2 has no case there and stays straight.
    switch (size) {
    case 8:
        if (g == 1)
            ReverseParts(order, 1);
        break;
    case 16:
        if (g == 1)
            ReverseParts(order, 2);
        else if (g == 2)
            ReverseParts(order, 1);
        break;
    case 32:
        if (g == 1)
            ReverseParts(order, 2);
        else if (g == 3)
            ReverseParts(order, 1);
        break;
    case 64:
        if (g == 1)
            ReverseParts(order, 2);
        else if (g == 2)
            ReverseParts(order, 4);
        else if (g == 4)
            ReverseParts(order, 1);
        break;
    default:
        break;
    }
}

}  // namespace

// ---- records ----

TDBMatch::TDBMatch() : FCode(NewGuidText()) {}

TDBMatch::TDBMatch(int32_t planning, int32_t source1, int32_t source2, int32_t winnerTo, int32_t loserTo)
    : FPlanning(planning), FWinnerTo(winnerTo), FLoserTo(loserTo), FSource1(source1), FSource2(source2),
      FCode(NewGuidText()) {}

// The list owns its records by unique pointer, so the returned pointer stays good while further
// records are added.
TDBMatch* TDBMatches::Add() {
    FItems.push_back(std::make_unique<TDBMatch>());
    return FItems.back().get();
}

TDBMatch* TDBMatches::Add(int32_t planning, int32_t source1, int32_t source2, int32_t winnerTo, int32_t loserTo) {
    FItems.push_back(std::make_unique<TDBMatch>(planning, source1, source2, winnerTo, loserTo));
    return FItems.back().get();
}

TDBMatch* TDBMatches::GetItem(int index) const {
    if (index < 0 || index >= Count())
        throw ERangeError("List index out of bounds");
    return FItems[static_cast<size_t>(index)].get();
}

void TDBMatches::SetItem(int index, const TDBMatch& value) { *GetItem(index) = value; }

// Code 0 stands for no node in the links and so finds nothing. Of equal codes the one added first
// is returned.
TDBMatch* TDBMatches::ItemByPlanning(int32_t planning) const {
    if (planning == 0)
        return nullptr;
    for (const auto& m : FItems)
        if (m->FPlanning == planning)
            return m.get();
    return nullptr;
}

// ---- helpers shared by makers ----

namespace {

struct TEmitter {
    TDBMatches& Out;
    void operator()(int64_t planning, int64_t source1, int64_t source2, int64_t winnerTo, int64_t loserTo) {
        Out.Add(ToCode(planning), ToCode(source1), ToCode(source2), ToCode(winnerTo), ToCode(loserTo));
    }
};

}  // namespace

// Appends an elimination that can stop at endSize survivors and can play off places up to
// playOffSize. With size 8 and playOffSize 8, the loser of 4001 against 4002 goes to 3005 and
// plays on for places 5 to 8.
void TDrawGenerator::AddProgressive(int aSize, int endSize, int playOffSize, int offset) {
    if (aSize < 1)
        return;
    const int levels = CeilLog2(aSize) + 1;
    if (endSize < 1)
        endSize = 1;
    // exists[level][line], level and line from 1
    std::vector<std::vector<bool>> exists(static_cast<size_t>(levels) + 1,
                                          std::vector<bool>(static_cast<size_t>(aSize) + 1, true));
    std::vector<int64_t> mainCount(static_cast<size_t>(levels) + 1, 0);
    // Size 16 with endSize 4 gives 16, 8 and 4 nodes on levels 5, 4 and 3, and 0 on levels 2 and
    // 1.
    for (int level = levels; level >= 1; --level) {
        int64_t n = static_cast<int64_t>(aSize) >> (levels - level);
        mainCount[static_cast<size_t>(level)] = n < endSize ? 0 : n;
    }
    auto markMissing = [&](int level, int64_t from, int64_t to) {
        for (int64_t line = std::max<int64_t>(from, 1); line <= std::min<int64_t>(to, aSize); ++line)
            exists[static_cast<size_t>(level)][static_cast<size_t>(line)] = false;
    };
    auto existsAt = [&](int level, int64_t line) {
        return line >= 1 && line <= aSize && exists[static_cast<size_t>(level)][static_cast<size_t>(line)];
    };
    TEmitter put{DBMatches};
    int64_t size = 1;
    // Levels must run from the final outwards: building level k asks existsAt about level k - 1,
    // whose missing lines have to be marked by then. size is 2^(k-1), the width of a block of
    // lines that play for one run of places.
    for (int k = 1; k <= levels; ++k, size *= 2) {
        const int64_t n = mainCount[static_cast<size_t>(k)];
        const int64_t last = std::max<int64_t>(n, playOffSize);
        markMissing(k, last + 1, aSize);
        int64_t first = 1;
        if (endSize > 1 && n < endSize) {
            first = static_cast<int64_t>(endSize) + 1;
            markMissing(k, 1, std::max<int64_t>(endSize, n));
        }
        int64_t pos = 1;
        int64_t base = 1;
        auto advance = [&] {
            if (++pos > size) {
                pos = 1;
                base += size;
            }
        };
        for (int64_t i = 1; i < first; ++i)
            advance();
        for (int64_t i = first; i <= last; ++i) {
            const int64_t idx = ((pos - 1) % size) / 2 + base;
            const int64_t idx2 = size / 2 + idx;
            int64_t winnerTo = 0;
            int64_t loserTo = 0;
            if (k > 1 && existsAt(k - 1, idx))
                winnerTo = Code(0, k - 1, idx);
            if (k > 1 && playOffSize != 0 && existsAt(k - 1, idx2))
                loserTo = Code(0, k - 1, idx2);
            int64_t source1 = 0;
            int64_t source2 = 0;
            if (k < levels) {
                const int64_t e = ((i - 1) / (2 * size)) * 2 * size;
                source1 = e + Code(0, k + 1, 2 * pos - 1);
                source2 = source1 + 1;
            }
            // The offset goes onto zero codes as well: such a code names no node.
            put(Code(offset, k, i), offset + source1, offset + source2, offset + winnerTo, offset + loserTo);
            advance();
        }
    }
}

void TDrawGenerator::MakeProgressive(int aSize, int endSize, int playOffSize, int offset) {
    DBMatches.Clear();
    AddProgressive(aSize, endSize, playOffSize, offset);
}

// Lines are entries and columns from 1 on are opponents, repeated aNumDouble times. Within a cycle
// a pairing has two nodes, such as 1002 and its mirror 2001. Column 0 holds the entry nodes that
// the others name as sources.
void TDrawGenerator::MakeRoundRobin(int aSize, int aNumDouble) {
    DBMatches.Clear();
    const int64_t columns = static_cast<int64_t>(aSize) * aNumDouble;
    if (columns < 0)
        return;
    TEmitter put{DBMatches};
    for (int64_t i = 0; i <= columns; ++i) {
        for (int64_t j = 1; j <= aSize; ++j) {
            // Truncating remainder: column 0 gives opponent 0, except in a one-line grid.
            const int64_t k = (i - 1) % aSize + 1;
            // No entry plays itself. In a grid of 4, column 6 is opponent 2 in the second cycle,
            // so 3006 has the sources 3000 and 2000, and 2006 is absent.
            if (j == k)
                continue;
            if (i >= 1)
                put(Code(0, j, i), Code(0, j, 0), Code(0, k, 0), 0, 0);
            else
                put(Code(0, j, i), 0, 0, 0, 0);
        }
    }
}

// Eight sections take in one another's losers: those of the main section's first round go to
// 100000, of its second to 400000, of its third to 200000, where these sections exist. The links
// come last because a target must already be in the list. Above 16 only 32 and 64 are built;
// another size leaves the list empty.
void TDrawGenerator::MakeCompass(int aSize) {
    DBMatches.Clear();
    struct TSection {
        int Offset;
        int Size;
    };
    const TSection sections[] = {{0, aSize},          {100000, aSize / 2}, {200000, aSize / 8},
                                 {300000, aSize / 8}, {400000, aSize / 4}, {500000, aSize / 8},
                                 {600000, aSize / 4}, {700000, aSize / 8}};
    if (aSize <= 16) {
        for (const auto& s : sections)
            MakeCompassSection(s.Size, s.Offset);
    } else if (aSize == 32 || aSize == 64) {
        // The sections accumulate; each is an elimination with its own offset.
        bool firstSection = true;
        for (const auto& s : sections) {
            const int playOff = (firstSection || aSize == 32) ? 4 : 0;
            AddProgressive(s.Size, 1, playOff, s.Offset);
            firstSection = false;
        }
    }
    LinkCompassSections(0, 100000, aSize, aSize / 2);
    LinkCompassSections(0, 400000, aSize / 2, aSize / 4);
    LinkCompassSections(0, 200000, aSize / 4, aSize / 8);
    LinkCompassSections(100000, 600000, aSize / 2, aSize / 4);
    LinkCompassSections(100000, 300000, aSize / 4, aSize / 8);
    LinkCompassSections(400000, 500000, aSize / 4, aSize / 8);
    LinkCompassSections(600000, 700000, aSize / 4, aSize / 8);
}

void TDrawGenerator::MakeCompassSection(int aSize, int offset) {
    if (aSize < 2)
        return;
    const int levels = RoundLog2(aSize) + 1;
    TEmitter put{DBMatches};
    int64_t count = 1;
    for (int i = 1; i <= levels; ++i, count *= 2) {
        for (int64_t j = 1; j <= count; ++j) {
            const int64_t winnerTo = i > 1 ? Code(offset, i - 1, (j + 1) / 2) : 0;
            int64_t source1 = 0;
            int64_t source2 = 0;
            if (i < levels) {
                source1 = Code(offset, i + 1, 2 * j - 1);
                source2 = Code(offset, i + 1, 2 * j);
            }
            put(Code(offset, i, j), source1, source2, winnerTo, 0);
        }
    }
}

// Sends the losers of the section1 level with size1 nodes to the section2 level with size2 nodes.
// For 0, 100000, 16 and 8 these are levels 5 and 4: 5001 and 5002 both get 104001 as loser target,
// and it gets them as its sources.
void TDrawGenerator::LinkCompassSections(int section1, int section2, int size1, int size2) {
    const int a = Doublings(size1) + 1;
    const int b = Doublings(size2) + 1;
    const int64_t firstRound = Code(section1, a, 0) / 1000;
    for (int i = 0; i < DBMatches.Count(); ++i) {
        TDBMatch* m = DBMatches[i];
        // Dividing by 1000 drops the line and leaves section and level together: 104 is level 4 of
        // the section at 100000.
        if (m->FPlanning / 1000 != firstRound)
            continue;
        const int64_t line = m->FPlanning % 1000;
        const int32_t target = ToCode(Code(section2, b, (line + 1) / 2));
        TDBMatch* t = DBMatches.ItemByPlanning(target);
        if (!t)
            continue;
        m->FLoserTo = target;
        // The parity of the feeding line decides which side of the target it fills.
        if (m->FPlanning % 2 != 0)
            t->FSource1 = m->FPlanning;
        else
            t->FSource2 = m->FPlanning;
    }
}

// Entry nodes sit on level 5 whatever the size. The pair 5001 and 5002 feeds both 4001, for its
// winner, and 104001, for its loser; a second round in each half leads to level 3.
void TDrawGenerator::MakeMatchplay(int aSize) {
    DBMatches.Clear();
    TEmitter put{DBMatches};
    for (int64_t i = 1; i <= aSize; ++i)
        put(5000 + i, 0, 0, 4000 + (i + 1) / 2, 104000 + (i + 1) / 2);
    for (int64_t e = 1; e <= aSize / 2; ++e)
        put(4000 + e, 5000 + 2 * e - 1, 5000 + 2 * e, 3000 + (e + 1) / 2, 0);
    if (aSize > 3)
        for (int64_t e = 1; e <= aSize / 4; ++e)
            put(3000 + e, 4000 + 2 * e - 1, 4000 + 2 * e, 0, 0);
    for (int64_t e = 1; e <= aSize / 2; ++e)
        put(104000 + e, 5000 + 2 * e - 1, 5000 + 2 * e, 103000 + (e + 1) / 2, 0);
    if (aSize >= 4)
        for (int64_t e = 1; e <= aSize / 4; ++e)
            put(103000 + e, 104000 + 2 * e - 1, 104000 + 2 * e, 0, 0);
}

namespace {

void CopyTable(TDBMatches& out, const std::vector<TSkeletonRow>& rows) {
    for (const auto& r : rows)
        out.Add(r.Planning, r.Source1, r.Source2, r.WinnerTo, r.LoserTo);
}

}  // namespace

void TDrawGenerator::MakeContinuous(int aSize) {
    DBMatches.Clear();
    if (aSize == 16)
        CopyTable(DBMatches, ContinuousFeedIn16Rows());
    else if (aSize == 32)
        CopyTable(DBMatches, ContinuousFeedIn32Rows());
}

void TDrawGenerator::MakeRankingSystem16_5(int aSize) {
    DBMatches.Clear();
    if (aSize == 16)
        CopyTable(DBMatches, RankingSystem16_5Rows());
}

// The rounds of 8 and 16 nodes take two levels each: winners from the outer level enter the odd
// nodes of the inner one, whose even nodes have no source. Size 32 has levels 1 to 8 with 1, 2, 4,
// 8, 8, 16, 16 and 32 nodes; 5003 and 5004 both go to 4003.
void TDrawGenerator::MakeAMT(int aSize) {
    DBMatches.Clear();
    if (aSize < 1)
        return;
    const int rounds = RoundLog2(aSize);
    TEmitter put{DBMatches};
    int64_t level = 1;
    int64_t c = 1;
    for (int r = 0; r <= rounds; ++r, c *= 2) {
        const bool doubled = c == 8 || c == 16;
        for (int part = 0; part < (doubled ? 2 : 1); ++part, ++level) {
            const bool firstOfDoubled = doubled && part == 0;
            const bool secondOfDoubled = doubled && part == 1;
            for (int64_t l = 1; l <= c; ++l) {
                const int64_t code = Code(0, level, l);
                int64_t winnerTo = 0;
                if (level > 1)
                    winnerTo = secondOfDoubled ? Code(0, level - 1, ((l + 1) / 2) * 2 - 1)
                                               : Code(0, level - 1, (l + 1) / 2);
                int64_t source1 = 0;
                int64_t source2 = 0;
                if (firstOfDoubled) {
                    // Even nodes are positions where a further entry comes in.
                    if (l % 2 != 0) {
                        source1 = code + 1000;
                        source2 = code + 1001;
                    }
                } else if (c != aSize) {
                    source1 = Code(0, level + 1, 2 * l - 1);
                    source2 = Code(0, level + 1, 2 * l);
                }
                put(code, source1, source2, winnerTo, 0);
            }
        }
    }
}

// RoundLog2 sets the depth, so the entry level has a power of two of nodes: 12 gives 16. With size
// 8, node 3002 has the sources 4003 and 4004, and its winner goes to 2001.
void TDrawGenerator::MakeElimination(int aSize) {
    DBMatches.Clear();
    if (aSize < 1)
        return;
    const int n = RoundLog2(aSize);
    TEmitter put{DBMatches};
    int64_t count = 1;
    for (int i = 0; i <= n; ++i, count *= 2)
        for (int64_t j = 1; j <= count; ++j)
            put(Code(0, i + 1, j), i < n ? Code(0, i + 2, 2 * j - 1) : 0, i < n ? Code(0, i + 2, 2 * j) : 0,
                 i > 0 ? Code(0, i, (j + 1) / 2) : 0, 0);
}

void TDrawGenerator::MakeQualifying(int aSize, int aEndSize) {
    DBMatches.Clear();
    // An end size below 1 would never be reached by doubling.
    if (aSize < 1 || aEndSize < 1)
        return;
    const int n = RoundLog2(aSize);
    TEmitter put{DBMatches};
    int64_t c = 1;
    for (int i = 0; i <= n; ++i, c *= 2) {
        // Rounds smaller than the end size are not built: 16 entries with end size 4 stop at level
        // 3, whose four nodes get winner code 0.
        if (c < aEndSize)
            continue;
        // d is the largest doubling of the end size that fits the round: for end size 3 a round of
        // 8 gets 6 nodes.
        int64_t d = aEndSize;
        while (d * 2 <= c)
            d *= 2;
        for (int64_t j = 1; j <= d; ++j)
            put(Code(0, i + 1, j), i < n ? Code(0, i + 2, 2 * j - 1) : 0, i < n ? Code(0, i + 2, 2 * j) : 0,
                 c == aEndSize ? 0 : Code(0, i, (j + 1) / 2), 0);
    }
}

// Line j takes the level place and round i the line place, with column 0 for the entries. Sources
// stay 0, as the size does not fix who meets whom.
void TDrawGenerator::MakeSwissLadder(int aSize, int numRounds) {
    DBMatches.Clear();
    TEmitter put{DBMatches};
    for (int64_t i = 0; i <= numRounds; ++i)
        for (int64_t j = 1; j <= aSize; ++j)
            put(Code(0, j, i), 0, 0, 0, 0);
}

// Levels 1 to 3 are the final stage, 4 to m + 3 the winners' bracket, and 1 to 2m - 1 at 100000
// the losers' bracket. For 8 entries m is 3, so the lines are on level 6 and the losers start on
// level 5 of theirs. A size outside the five tested here leaves the list empty.
void TDrawGenerator::MakeDoubleElimination(int aSize) {
    DBMatches.Clear();
    if (aSize != 4 && aSize != 8 && aSize != 16 && aSize != 32 && aSize != 64)
        return;
    const int m = RoundLog2(aSize);
    const int lineLevel = m + 3;
    TEmitter put{DBMatches};

    // Which even node of a drop-in level takes the loser of which match of a winners'-bracket round:
    // takes[q] is the node index (2, 4, ...) for match q (1-based). The first round to drop in
    // (formed by level m + 2) enters reversed, the next by reversed halves, alternating from there.
    auto dropInNode = [&](int wbLevel, int64_t match) -> int64_t {
        // A winners' level has 2^(wbLevel - 3) nodes and so half as many matches. With 8 entries
        // level 5 has two, and step 0 reverses them: match 1 drops into node 4, match 2 into node
        // 2.
        const int64_t matches = int64_t{1} << (wbLevel - 4);
        std::vector<int> order(static_cast<size_t>(matches));
        for (int64_t q = 0; q < matches; ++q)
            order[static_cast<size_t>(q)] = static_cast<int>(q + 1);
        const int step = m + 2 - wbLevel;
        ReverseParts(order, step % 2 == 0 ? 1 : 2);
        // order[p] is the match that the p-th even node takes
        for (size_t p = 0; p < order.size(); ++p)
            if (order[p] == match)
                return 2 * static_cast<int64_t>(p + 1);
        return 0;
    };
    auto dropInLevel = [](int wbLevel) { return 2 * wbLevel - 6; };

    // Final stage.
    put(1001, 2001, 2002, 0, 0);
    // 2001 and 2002 name the same sources: the match of 3001 and 3002 sends its winner to the
    // first and its loser to the second, and both feed 1001.
    put(2001, 3001, 3002, 1001, 0);
    put(2002, 3001, 3002, 1001, 0);
    put(3001, 4001, 4002, 2001, 2002);
    // 101002 names no node: forwarding puts the losers' bracket champion here.
    put(3002, 101001, 101002, 2001, 2002);

    // Winners' bracket, levels 4 to m + 3.
    for (int k = 4; k <= lineLevel; ++k) {
        const int64_t count = int64_t{1} << (k - 3);
        for (int64_t j = 1; j <= count; ++j) {
            const bool line = k == lineLevel;
            const int64_t source1 = line ? 0 : Code(0, k + 1, 2 * j - 1);
            const int64_t source2 = line ? 0 : Code(0, k + 1, 2 * j);
            const int64_t winnerTo = Code(0, k - 1, (j + 1) / 2);
            int64_t loserTo;
            // First-round losers fill the outermost losers' level in pairs. Later ones enter the
            // even nodes of a drop-in level: with 8 entries 5001 and 5002 both name 104004.
            if (line)
                loserTo = Cons(2 * m - 1, (j + 1) / 2);
            else
                loserTo = Cons(dropInLevel(k), dropInNode(k, (j + 1) / 2));
            put(Code(0, k, j), source1, source2, winnerTo, loserTo);
        }
    }

    // Losers' bracket, levels 1 to 2m - 1 at the consolation offset.
    for (int k = 1; k <= 2 * m - 1; ++k) {
        const bool firstLevel = k == 2 * m - 1;
        const bool dropIn = !firstLevel && k % 2 == 0;
        // A drop-in level d takes the losers of winners'-bracket level (d + 6) / 2.
        const int wbLevel = (dropIn ? k + 6 : k + 7) / 2;
        const int64_t count = firstLevel ? aSize / 2 : (dropIn ? int64_t{1} << (wbLevel - 3) : int64_t{1} << (wbLevel - 4));
        for (int64_t j = 1; j <= count; ++j) {
            int64_t source1;
            int64_t source2;
            int64_t winnerTo;
            if (firstLevel) {
                source1 = Code(0, lineLevel, 2 * j - 1);
                source2 = Code(0, lineLevel, 2 * j);
            } else if (dropIn && j % 2 != 0) {
                source1 = Cons(k + 1, j);
                source2 = Cons(k + 1, j + 1);
            } else if (dropIn) {
                // Searches the inverse of dropInNode, so that the sources written here and the
                // loser codes written in the winners' loop name the same match.
                int64_t match = 0;
                for (int64_t q = 1; q <= count / 2; ++q)
                    if (dropInNode(wbLevel, q) == j)
                        match = q;
                source1 = Code(0, wbLevel, 2 * match - 1);
                source2 = Code(0, wbLevel, 2 * match);
            } else {
                source1 = Cons(k + 1, 2 * j - 1);
                source2 = Cons(k + 1, 2 * j);
            }
            // A drop-in level halves into the next. The others lead to odd nodes, because the even
            // ones belong to the dropped losers: with 8 entries 103001 and 103002 both go to
            // 102001.
            if (dropIn)
                winnerTo = Cons(k - 1, (j + 1) / 2);
            else if (k == 1)
                winnerTo = 0;  // the losers' final: forwarding takes its winner to 3002
            else
                winnerTo = Cons(k - 1, ((j + 1) / 2) * 2 - 1);
            put(Cons(k, j), source1, source2, winnerTo, 0);
        }
    }
}

// Appends without clearing. The first line is skipped and so is the first field of a line; then
// come planning, both sources, winner and loser. A field that is read but absent throws, while
// text that is not a number counts as 0, and a planning code of 0 drops the line.
void TDrawGenerator::ReadFromStrings(const QStringList& matchList) {
    auto field = [](const QStringList& fields, int index) {
        if (index >= fields.size())
            throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
        bool ok = false;
        const int v = fields[index].toInt(&ok);
        return ok ? v : 0;
    };
    for (int n = 1; n < matchList.size(); ++n) {
        const QStringList fields = matchList[n].split(QLatin1Char(';'));
        const int planning = field(fields, 1);
        if (planning == 0)
            continue;
        DBMatches.Add(planning, field(fields, 2), field(fields, 3), field(fields, 4), field(fields, 5));
    }
}

// The list is emptied before the file is opened, so a failed open leaves it empty.
void TDrawGenerator::ReadFromTemplate(const QString& fileName) {
    DBMatches.Clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ETemplateError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()).toStdString());
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    ReadFromStrings(lines);
}

// ---- consolations ----

void TDrawGenerator::MakeConsolationFirstRound(int aSize) {
    DBMatches.Clear();
    const int half = aSize / 2;
    if (half < 1)
        return;
    const int n = RoundLog2(half) + 1;
    const int64_t f = Code(0, RoundLog2(aSize) + 1, 0);
    TEmitter put{DBMatches};
    int64_t count = 1;
    for (int k = 1; k <= n; ++k, count *= 2)
        for (int64_t l = 1; l <= count; ++l) {
            const bool last = k == n;
            put(Cons(k, l), last ? f + 2 * l - 1 : Cons(k + 1, 2 * l - 1), last ? f + 2 * l : Cons(k + 1, 2 * l),
                 k > 1 ? Cons(k - 1, (l + 1) / 2) : 0, 0);
        }
}

// The feed-in consolations: a round of c nodes with more nodes than half has two levels, the upper
// one taking, on its even nodes, the losers of the main round with c nodes in the permuted order.
void TDrawGenerator::AddFeedIn(int aSize, int firstNodes, int half, int roundCount, int feed, TFeedOrder orderKind) {
    const int64_t f = Code(0, RoundLog2(aSize) + 1, 0);
    TEmitter put{DBMatches};
    int64_t k = 1;
    int64_t c = firstNodes;
    // r counts rounds and k levels, so a two-level round advances k twice. feed drops by one
    // before each two-level round uses it, which gives the round with the most nodes the smallest
    // counter.
    for (int r = 1; r <= roundCount; ++r, c *= 2) {
        const bool twoLevels = c > half;
        if (twoLevels)
            --feed;
        const int parts = twoLevels ? 2 : 1;
        for (int part = 0; part < parts; ++part, ++k) {
            const bool upper = twoLevels && part == 0;
            const bool lower = twoLevels && part == 1;
            const bool lastLevel = r == roundCount && !upper;
            std::vector<int> order(static_cast<size_t>(c));
            for (int64_t i = 0; i < c; ++i)
                order[static_cast<size_t>(i)] = static_cast<int>(i + 1);
            if (orderKind == TFeedOrder::ByFeedCounter)
                PermuteByFeedCounter(order, feed);
            else if (orderKind == TFeedOrder::BySize)
                PermuteBySize(order, aSize, feed);
            const int64_t mainLevel = Code(0, RoundLog2(static_cast<int>(c)) + 1, 0);
            for (int64_t l = 1; l <= c; ++l) {
                int64_t winnerTo = 0;
                // Winners of the lower level go to odd nodes, as the even ones take the main
                // draw's losers: nodes 3 and 4 both go to node 3.
                if (k > 1)
                    winnerTo = lower ? Cons(k - 1, ((l + 1) / 2) * 2 - 1) : Cons(k - 1, (l + 1) / 2);
                int64_t source1;
                int64_t source2;
                if (lastLevel) {
                    source1 = f + 2 * l - 1;
                    source2 = f + 2 * l;
                } else if (upper && l % 2 != 0) {
                    source1 = Cons(k + 1, l);
                    source2 = Cons(k + 1, l + 1);
                } else if (upper) {
                    // Neighbours in the order are the two sides of one main match; the
                    // permutations reverse aligned ranges of even length and so keep pairs
                    // together. They can arrive as 5016 and 5015, which the swap below puts in
                    // rising order.
                    source1 = mainLevel + order[static_cast<size_t>(l - 2)];
                    source2 = mainLevel + order[static_cast<size_t>(l - 1)];
                } else {
                    source1 = Cons(k + 1, 2 * l - 1);
                    source2 = Cons(k + 1, 2 * l);
                }
                if (source2 < source1)
                    std::swap(source1, source2);
                put(Cons(k, l), source1, source2, winnerTo, 0);
            }
        }
    }
}

void TDrawGenerator::MakeConsolationFirstMatch(int aSize) {
    DBMatches.Clear();
    if (aSize / 2 < 1)
        return;
    const int n = RoundLog2(aSize / 2) + 1;
    // Only the last round, of 2^(n-1) nodes, has two levels.
    const int half = (1 << (n - 1)) - 1;
    // For size 16, n is 4 and half is 7: rounds of 1, 2 and 4 nodes have one level and the round
    // of 8 has two, with 104002 fed by 4001 and 4002.
    AddFeedIn(aSize, 1, half, n, 0, TFeedOrder::Straight);
}

void TDrawGenerator::MakeConsolationFullFeedIn(int aSize, int lastFeedInRound) {
    DBMatches.Clear();
    const int half = lastFeedInRound / 2;
    if (aSize / 2 < 1 || half < 1)
        return;
    const int n = RoundLog2(aSize / 2) + 1;
    // For size 32 and lastFeedInRound 8, half is 4 and feed starts at 4 - 2 + 1 = 3, so the rounds
    // of 8 and 16 nodes use counters 2 and 1.
    const int feed = static_cast<int>(std::nearbyint(std::log2(static_cast<double>(aSize / 2)) -
                                                     std::log2(static_cast<double>(half)))) + 1;
    AddFeedIn(aSize, 1, half, n, feed, TFeedOrder::ByFeedCounter);
}

// Leaves earlier records in the list, so that the triple plate can stack three brackets. Entry
// nodes get no sources: nothing here ties them to the main draw.
void TDrawGenerator::AddPlainElimination(int offset, int aSize) {
    if (aSize < 1)
        return;
    const int count = RoundLog2(aSize);
    TEmitter put{DBMatches};
    int64_t nodes = 1;
    for (int i = 0; i <= count; ++i, nodes *= 2)
        for (int64_t j = 1; j <= nodes; ++j) {
            const bool lines = i == count;
            put(Code(offset, i + 1, j), lines ? 0 : Code(offset, i + 2, 2 * j - 1),
                 lines ? 0 : Code(offset, i + 2, 2 * j), i > 0 ? Code(offset, i, (j + 1) / 2) : 0, 0);
        }
}

void TDrawGenerator::MakeConsolationCustom(int aSize, int aConsolationSize) {
    DBMatches.Clear();
    AddPlainElimination(100000, aConsolationSize == 0 ? aSize / 2 : aConsolationSize);
}

void TDrawGenerator::MakeConsolationTriplePlate(int aSize) {
    DBMatches.Clear();
    AddPlainElimination(100000, aSize / 2);
    AddPlainElimination(200000, aSize / 2);
    AddPlainElimination(300000, aSize / 4);
}

void TDrawGenerator::MakeConsolationPlayOff() {
    DBMatches.Clear();
    // Built at offset 0 and shifted afterwards, because AddProgressive adds its offset to zero
    // codes too, while shift keeps 0 as the mark for no node.
    AddProgressive(4, 1, 4, 0);
    auto shift = [](int32_t code) { return code == 0 ? 0 : ToCode(int64_t{code} + kConsolation); };
    for (int i = 0; i < DBMatches.Count(); ++i) {
        TDBMatch* m = DBMatches[i];
        m->FPlanning = shift(m->FPlanning);
        m->FSource1 = shift(m->FSource1);
        m->FSource2 = shift(m->FSource2);
        m->FWinnerTo = shift(m->FWinnerTo);
        m->FLoserTo = shift(m->FLoserTo);
    }
}

// Two separate brackets end in 101001 and 101002. Nodes without sources inside them, such as
// 102002 and 102004, are places for entries from outside the bracket.
void TDrawGenerator::MakeConsolationRepechage(int aSize) {
    DBMatches.Clear();
    if (aSize != 8 && aSize != 16 && aSize != 32 && aSize != 64 && aSize != 128)
        return;
    const int levels = RoundLog2(aSize);
    TEmitter put{DBMatches};
    put(101001, 102001, 102002, 0, 0);
    put(101002, 102003, 102004, 0, 0);
    put(102001, 103001, 103002, 101001, 0);
    put(102002, 0, 0, 101001, 0);
    put(102003, 103003, 103004, 101002, 0);
    put(102004, 0, 0, 101002, 0);
    if (levels >= 4) {
        put(103001, 104001, 104002, 102001, 0);
        put(103002, 104003, 104004, 102001, 0);
        put(103003, 104005, 104006, 102003, 0);
        put(103004, 104007, 104008, 102003, 0);
    }
    // Runs from size 32 on, for 128 over levels 4 to 6. Each level has eight nodes: the odd ones
    // are fed from the level before, the even ones stay open.
    for (int k = 4; k <= levels - 1; ++k)
        for (int64_t j = 1; j <= 8; ++j) {
            const bool odd = j % 2 != 0;
            put(Cons(k, j), odd ? Cons(k + 1, j) : 0, odd ? Cons(k + 1, j + 1) : 0,
                 k == 4 ? Cons(k - 1, (j + 1) / 2) : Cons(k - 1, ((j + 1) / 2) * 2 - 1), 0);
        }
    const int64_t lines = aSize == 8 ? 4 : 8;
    // The entry nodes must join the shape built above: pairs go to 102001 and 102003 for size 8,
    // to 103001 to 103004 for 16, and to odd nodes for larger sizes.
    for (int64_t j = 1; j <= lines; ++j) {
        int64_t winnerTo;
        if (aSize == 8)
            winnerTo = j <= 2 ? 102001 : 102003;
        else if (aSize == 16)
            winnerTo = Cons(3, (j + 1) / 2);
        else
            winnerTo = Cons(levels - 1, ((j + 1) / 2) * 2 - 1);
        put(Cons(levels, j), 0, 0, winnerTo, 0);
    }
}

void TDrawGenerator::MakeConsolationFullRepechage(int aSize) {
    DBMatches.Clear();
    if (aSize != 8 && aSize != 16 && aSize != 32 && aSize != 64)
        return;
    const int n = RoundLog2(aSize / 2);
    // For 32 feed starts at 4, so the rounds of 4, 8 and 16 nodes use 3, 2 and 1, the counters
    // PermuteBySize goes by. The first round has two nodes, so the consolation ends with two
    // winners.
    const int feed = static_cast<int>(std::nearbyint(std::log2(static_cast<double>(aSize / 2)) - 1)) + 1;
    AddFeedIn(aSize, 2, 2, n, feed, TFeedOrder::BySize);
}

}  // namespace orvane
