// The places a draw names by itself: round robins from their standings, and compass, matchplay,
// ranking-system 16/5 and double-elimination draws from the node an entry reached. Other draw types
// leave their list empty: the event computes those places.
#include "base/checked_int.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace orvane {

namespace {

using TPlaceRange = std::pair<int, int>;  // relative first and last place

// A place that is decided exactly is a range whose two ends are equal.
std::optional<TPlaceRange> Single(int q) { return TPlaceRange{q, q}; }

// Splits a planning code into a section, the multiple of 100000, and a node within it. The table
// gives the best place of each section, and the node adds its offset. In a draw of 16, code 202001
// lies in section 200000, which starts at place 3, and its node 2001 makes that place 4.
std::optional<TPlaceRange> CompassPlace(int drawSize, int code) {
    struct TSection {
        int Base, Place;
    };
    static const std::vector<TSection> k4{{0, 1}, {100000, 3}};
    static const std::vector<TSection> k8{{0, 1}, {400000, 3}, {100000, 5}, {600000, 7}};
    static const std::vector<TSection> k16{{0, 1},       {200000, 3},  {400000, 5},  {500000, 7},
                                           {100000, 9},  {300000, 11}, {600000, 13}, {700000, 15}};
    static const std::vector<TSection> k32{{0, 1},       {200000, 5},  {400000, 9},  {500000, 13},
                                           {100000, 17}, {300000, 21}, {600000, 25}, {700000, 29}};
    static const std::vector<TSection> k64{{0, 1},       {200000, 9},  {400000, 17}, {500000, 25},
                                           {100000, 33}, {300000, 41}, {600000, 49}, {700000, 57}};
    const std::vector<TSection>* sections = nullptr;
    switch (drawSize) {
    case 4: sections = &k4; break;
    case 8: sections = &k8; break;
    case 16: sections = &k16; break;
    case 32: sections = &k32; break;
    case 64: sections = &k64; break;
    default: return std::nullopt;
    }
    // The integer division drops the last five digits: 302001 gives base 300000, which leaves 2001
    // as the node.
    const int base = code / 100000 * 100000;
    const auto it = std::find_if(sections->begin(), sections->end(), [base](const TSection& s) { return s.Base == base; });
    if (it == sections->end())
        return std::nullopt;
    const int b = it->Place;
    const int rel = code - base;
    if (rel == 1001)
        return Single(b);
    // The section's winner also stands on one of these two nodes. CalculateFinalPositions meets
    // node 1001 of the section first and keeps that place, so in effect this one goes to the
    // loser.
    if (rel == 2001 || rel == 2002)
        return Single(b + 1);
    if (drawSize == 32) {
        // Sections of a 32 draw span four places, and these nodes settle the lower two. In section
        // 100000, which starts at place 17, node 101003 gives 19 and nodes 102003 and 102004 give
        // 20.
        if (rel == 1003)
            return Single(b + 2);
        if (rel == 2003 || rel == 2004)
            return Single(b + 3);
        if (rel >= 3001 && rel <= 3004)
            return Single(base == 0 ? b + 2 : b);
    } else if (drawSize == 64) {
        // Sections of a 64 draw span eight places, and the earlier rounds share a range. In
        // section 200000, which starts at 9, node 203002 gives 11 to 12 and node 204005 gives 13
        // to 16.
        if (rel >= 3001 && rel <= 3004)
            return TPlaceRange{b + 2, b + 3};
        if (rel >= 4001 && rel <= 4008)
            return TPlaceRange{b + 4, b + 7};
    }
    return std::nullopt;
}

// Each of the four groups settles four places, two in the main part and two in the part offset by
// 100000. For g = 2 the base is 5: node 3002 gives 5, nodes 4003 and 4004 give 6, node 103002
// gives 7, and nodes 104003 and 104004 give 8.
std::optional<TPlaceRange> MatchplayPlace(int code) {
    for (int g = 1; g <= 4; ++g) {
        const int base = 4 * (g - 1) + 1;
        if (code == 3000 + g)
            return Single(base);
        if (code == 4000 + 2 * g - 1 || code == 4000 + 2 * g)
            return Single(base + 1);
        if (code == 103000 + g)
            return Single(base + 2);
        if (code == 104000 + 2 * g - 1 || code == 104000 + 2 * g)
            return Single(base + 3);
    }
    return std::nullopt;
}

std::optional<TPlaceRange> RankingSystemPlace(int code) {
    const int level = code / 1000, index = code % 1000;
    // On level 1 the index is the place itself. On level 2 it is rounded up to the even number of
    // its pair, so 2003 and 2004 both give 4, the place of the side that did not reach 1003.
    if (level == 1)
        return Single(index);
    if (level == 2)
        return Single((index + 1) / 2 * 2);
    if (code >= 3005 && code <= 3016) {
        // Blocks of four nodes share four places: 3010 gives 5 + 5 / 4 * 4 = 9, so the range is 9
        // to 12.
        const int first = 5 + (code - 3005) / 4 * 4;
        return TPlaceRange{first, first + 3};
    }
    return std::nullopt;
}

std::optional<TPlaceRange> DoubleEliminationPlace(int code) {
    struct TRow {
        int From, To, First, Last;
    };
    // Both ends of a code range are included and the ranges do not overlap, so the order of the
    // rows does not matter. Code 104003 falls in the fifth row and shares places 5 and 6.
    static const TRow rows[] = {{1001, 1001, 1, 1},         {2001, 2002, 2, 2},         {102001, 102002, 3, 3},
                                {103001, 103002, 4, 4},     {104001, 104004, 5, 6},     {105001, 105004, 7, 8},
                                {106001, 106008, 9, 12},    {107001, 107008, 13, 16},   {108001, 108016, 17, 24},
                                {109001, 109016, 25, 32}};
    for (const TRow& r : rows)
        if (code >= r.From && code <= r.To)
            return TPlaceRange{r.First, r.Last};
    return std::nullopt;
}

}  // namespace

void TDrawFinalPositionList::Sort() {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        for (std::size_t j = i + 1; j < FItems.size(); ++j) {
            // The references are taken anew in each inner step, because a swap puts another item
            // at i. A range of 5 to 6 sorts before 5 to 8; items with equal ranges have no
            // promised order.
            const TDrawFinalPosition& a = *FItems[i];
            const TDrawFinalPosition& b = *FItems[j];
            if (a.Position1 > b.Position1 || (a.Position1 == b.Position1 && a.Position2 > b.Position2))
                std::swap(FItems[i], FItems[j]);
        }
}

// Rebuilds the list from nothing, so it can be called again after each change. The nodes are put
// in planning order first, and the draw's own list stays sorted that way afterwards.
void TDraw::CalculateFinalPositions() {
    FDrawFinalPositionList.Clear();
    std::stable_sort(FMatches.Items().begin(), FMatches.Items().end(),
                     [](const TMatch* a, const TMatch* b) { return a->Planning() < b->Planning(); });
    if (IsRoundRobin()) {
        TMatchList lines;
        GetRoundRobinEntryMatches(lines);
        for (TMatch* line : lines) {
            // Ranking 0 means that the line has neither a manual nor a calculated place.
            if (!line->Entry() || !line->EntryStats() || line->EntryStats()->Ranking() == 0)
                continue;
            TDrawFinalPosition* p = FDrawFinalPositionList.Add();
            p->Entry = line->Entry();
            p->Draw = this;
            // The ranking is taken as it stands, without adding FPosition: TLink::RankedEntry
            // subtracts the draw's position from the same figure, so it is already included.
            p->Position1 = p->Position2 = line->EntryStats()->Ranking();
        }
    } else if (FDrawType == dtCompass || FDrawType == dtMatchplay || FDrawType == dtRankingSystem16_5 || FDrawType == dtDoubleElimination) {
        for (TMatch* m : FMatches) {
            if (!m->Entry())
                continue;
            std::optional<TPlaceRange> place;
            switch (FDrawType) {
            case dtCompass: place = CompassPlace(FDrawSize, m->Planning()); break;
            case dtMatchplay: place = MatchplayPlace(m->Planning()); break;
            case dtRankingSystem16_5: place = RankingSystemPlace(m->Planning()); break;
            default: place = DoubleEliminationPlace(m->Planning()); break;
            }
            // The first place found for an entry counts. A winner on 1001 also stands on the nodes
            // it came through, such as 2001, and the ascending planning order makes sure the
            // better node is seen first.
            if (!place || FDrawFinalPositionList.FindEntry(m->Entry()))
                continue;
            TDrawFinalPosition* p = FDrawFinalPositionList.Add();
            p->Entry = m->Entry();
            p->Draw = this;
            // Turns a relative place into one counted from the draw's position: in a draw for
            // places from 9 on, the relative range 5 to 6 becomes 13 to 14.
            p->Position1 = CheckedSub(CheckedAdd(FPosition, place->first), 1);
            p->Position2 = CheckedSub(CheckedAdd(FPosition, place->second), 1);
        }
    }
    FDrawFinalPositionList.Sort();
}

int TDraw::MaxPosition() const {
    int count = 0;
    for (int line = 1; line <= FDrawSize; ++line)
        if (TMatch* m = EntryMatchByLineNr(line); m && m->Entry())
            ++count;
    // Six entries in a draw at position 9 end at 14. An empty draw gives its own position, not the
    // one before it.
    return count == 0 ? FPosition : CheckedSub(CheckedAdd(FPosition, count), 1);
}

// Positions 1 to 4 ask for places of the main part, and -1 and -2 for the consolation final. The
// list is emptied first and stays empty when the place is undecided or the draw type does not have
// it.
void TDraw::WinnerByPos(TEntryList& entries, int position) const {
    entries.Clear();
    TTournament* t = const_cast<TDraw*>(this)->Tournament();
    // With a tournament the look-up goes by draw ID and so takes in other draws with the same ID;
    // without one it sees only this draw's nodes.
    auto node = [&](int code) -> TMatch* {
        if (t)
            return t->Matches().MatchByDrawPlanning(ID(), code);
        return MatchByPlanning(code);
    };
    auto winner = [&](int code) {
        if (TMatch* x = node(code); x && x->Entry())
            entries.Add(x->Entry());
    };
    // The loser is the source side that does not hold the node's entry. If neither side holds it,
    // nothing is added. With onlySet false a missing opponent is passed on as null; with true it
    // is left out.
    auto loser = [&](int code, bool onlySet) {
        TMatch* x = node(code);
        if (!x || !x->Entry())
            return;
        TEntry* other = nullptr;
        if (x->Entry1() == x->Entry())
            other = x->Entry2();
        else if (x->Entry2() == x->Entry())
            other = x->Entry1();
        else
            return;
        if (other || !onlySet)
            entries.Add(other);
    };
    if (IsRoundRobin()) {
        // Entries that are tied on the place are all added.
        for (TMatch* line : FRankingList)
            if (line->Entry() && line->EntryStats() && line->EntryStats()->Ranking() == position)
                entries.Add(line->Entry());
        return;
    }
    const bool repechage = FConsolation == 6 || FConsolation == 7;
    switch (FDrawType) {
    case dtElimination:
    case dtAMT:
        switch (position) {
        case 1: winner(1001); break;
        case 2: loser(1001, false); break;
        case 3:
            if (FPlayOffSize >= 1) {
                winner(1003);
            } else if (!repechage) {
                for (int code : {2001, 2002})
                    if (TMatch* x = node(code); x && x->Source1())
                        loser(code, false);
            } else {
                winner(101001);
                winner(101002);
            }
            break;
        case 4:
            if (FPlayOffSize >= 1)
                winner(1004);
            break;
        case -1:
            // With a repechage 101001 stands for a shared third place, as position 3 above uses
            // it, so it must not be reported as a consolation win too.
            if (!repechage)
                winner(101001);
            break;
        case -2:
            if (!repechage)
                loser(101001, true);
            break;
        default: break;
        }
        break;
    case dtMonrad:
    case dtCompass:
    case dtMatchplay:
    case dtContinuousFeedIn:
    case dtRankingSystem16_5: {
        int third = 0;
        if (FDrawType == dtMonrad)
            third = 1003;
        else if (FDrawType == dtCompass)
            third = FDrawSize <= 32 ? 1003 : 201001;
        switch (position) {
        case 1: winner(1001); break;
        case 2: loser(1001, false); break;
        case 3:
            if (third)
                winner(third);
            break;
        case 4:
            if (third)
                loser(third, false);
            break;
        case -1: winner(101001); break;
        case -2: loser(101001, true); break;
        default: break;
        }
        break;
    }
    case dtQualifyingDraw: {
        // Finds the level that has one node for each qualifier: an end size of 4 gives q = 3, so
        // the first two finals are 3001 and 3002. An end size below 1 is treated as 1, because
        // log2 of 0 is not finite.
        const int q = static_cast<int>(std::ceil(std::log2(static_cast<double>(std::max(FDrawEndSize, 1))))) + 1;
        const int finals = CheckedMul(q, 1000);
        switch (position) {
        case 1: winner(finals + 1); break;
        case 2: loser(finals + 1, false); break;
        case 3: winner(finals + 2); break;
        case 4: loser(finals + 2, false); break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

}  // namespace orvane
