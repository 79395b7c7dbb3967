// The final positions of an event's entries over all its stages and draws.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/entry_compare.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// An entry is offered a range of places many times: it keeps a better or a narrower range it has.
void FinalPositionOffer(TEntry* entry, int low, int high) {
    // Position1 of 0 means no range yet, so a first offer is taken as it stands.
    if (entry->Position1 != 0) {
        // Better asks for both ends to lie ahead: a kept 3 to 4 stays when 5 to 6 is offered.
        // Width counts on its own: a kept 5 to 6 stays even against 1 to 4. With equal width the
        // range further ahead wins, whichever came first.
        const bool better = entry->Position1 < low && entry->Position2 < high;
        const bool narrower = entry->Position2 - entry->Position1 < high - low;
        if (better || narrower)
            return;
    }
    entry->Position1 = low;
    entry->Position2 = high;
}

// Exponents below 0 give 1 as well, and the cap at 30 keeps the shift inside a positive 32-bit
// int.
int FinalPositionPow2(int exponent) { return exponent <= 0 ? 1 : 1 << std::min(exponent, 30); }

int FinalPositionStageType(const TDraw* draw) { return draw->Stage() ? draw->Stage()->StageType() : 0; }

void FinalPositionAppend(TEntryList& list, TEntry* entry) {
    if (!list.Contains(entry))
        list.Add(entry);
}

bool FinalPositionPlaysConsolation(const TEntry* entry) {
    for (const TMatch* m : entry->Matches())
        if (m->MatchDrawType() == 2)
            return true;
    return false;
}

// The places of the full feed-in consolation's sections by the last feed-in round; first and last place,
// 0 and 0 where the range is computed from the node, -1 and -1 where it is computed and narrowed.
struct FinalPositionFeedInRange {
    int low, high;
};

// The section picks the row and the last feed-in round the column: round 8 with section 3 reads
// row 3, column 2 and gives 5 to 8, before the caller adds its raise.
FinalPositionFeedInRange FinalPositionFeedIn(int lastFeedIn, int section) {
    constexpr FinalPositionFeedInRange computed{0, 0}, narrowed{-1, -1};
    static const FinalPositionFeedInRange table[9][4] = {
        {{-2, -2}, computed, computed, computed},  // -2: the node's index
        {{2, 2}, narrowed, narrowed, narrowed},
        {{3, 3}, {3, 4}, narrowed, narrowed},
        {{4, 5}, {5, 6}, {5, 8}, narrowed},
        {{6, 7}, {7, 10}, {9, 12}, {9, 16}},
        {{8, 11}, {11, 14}, {13, 20}, {17, 24}},
        {{12, 15}, {15, 22}, {21, 28}, {25, 40}},
        {{16, 23}, {23, 30}, {29, 44}, {41, 56}},
        {{24, 31}, {31, 46}, {45, 60}, {57, 88}},
    };
    int column = -1;
    switch (lastFeedIn) {
    case 2: column = 0; break;
    case 4: column = 1; break;
    case 8: column = 2; break;
    case 16: column = 3; break;
    default: break;
    }
    // Any other round or section gives place 1 as a fixed range, which also keeps both indexes
    // inside the table.
    if (column < 0 || section < 0 || section > 8)
        return {1, 1};
    return table[section][column];
}

FinalPositionFeedInRange FinalPositionRepechage(int kind, int section) {
    if (kind == 6)
        return section == 0 ? FinalPositionFeedInRange{3, 3} : section == 1 ? FinalPositionFeedInRange{5, 5}
                                                                             : FinalPositionFeedInRange{1, 1};
    static const FinalPositionFeedInRange allRounds[11] = {{3, 3},   {5, 5},   {7, 8},   {9, 12},
                                                           {13, 16}, {17, 24}, {25, 32}, {33, 48},
                                                           {49, 64}, {65, 96}, {97, 128}};
    return section >= 0 && section <= 10 ? allRounds[section] : FinalPositionFeedInRange{1, 1};
}

// Elimination: the range of the round a node belongs to, halved once the node's next match is decided.
void FinalPositionRuleE(TDraw* d, const TMatchList& nodes, int maxPos, TEntryList& entryList) {
    const int kind = d->Consolation();
    for (TMatch* n : nodes) {
        TEntry* occupant = n->Entry();
        if (!occupant)
            continue;
        // Listed before a range is worked out, so an entry passed over below still counts as dealt
        // with: the qualifying and table rules skip whoever is in the list.
        FinalPositionAppend(entryList, occupant);
        const int code = n->Planning();
        const int p = code % 1000;
        if (code < 100000) {
            // Code 3005 splits into round 3 and number 5: m is 4 places wide, number 5 falls in
            // block 2, and the range is 5 to 8.
            const int m = FinalPositionPow2(code / 1000 - 1);
            const int b = (p - 1) / m + 1;
            // An entry that also has a match of draw type 2 gets no range from these early nodes.
            // With kind 1 and draw size 32 that holds from m 16 upwards, with kind 7 at any m.
            if (kind != 0 && FinalPositionPlaysConsolation(occupant) &&
                ((kind == 3 && d->LastFeedInRound() <= m) || (kind == 1 && d->DrawSize() / 2 <= m) || kind == 7))
                continue;
            int high = m * b;
            int low = high - m + 1;
            // A decided next match splits the range: out of 5 to 8 its winner is offered 5 to 6
            // and its loser 7 to 8.
            if (TMatch* next = n->WinnerTo(); next && next->Completed()) {
                if (next->Entry() == occupant)
                    high = low + m / 2 - 1;
                else
                    low = high - m / 2 + 1;
            }
            // Position 3 moves a range of 1 to 2 to 3 to 4. After the cut to maxPos, low is
            // lowered as well, so that it can't end up behind high.
            low += d->Position() - 1;
            high += d->Position() - 1;
            high = std::min(high, maxPos);
            low = std::min(low, high);
            FinalPositionOffer(occupant, low, high);
            continue;
        }
        // Codes from 100000 on carry a section in front: 103005 is section 2, with round 3 and
        // number 5 behind it, read as above.
        const int section = code / 1000 - 101;
        const int m = FinalPositionPow2((code % 100000) / 1000 - 1);
        const int b = (p - 1) / m + 1;
        int high = m * b;
        int low = high - m + 1;
        switch (kind) {
        case 1: {
            if (n->WinnerTo() && n->WinnerTo()->Entry())
                low = high - m / 2 + 1;
            // Half of the draw's places lie ahead of these: with draw size 32 and Position 1, 1 to
            // 2 becomes 17 to 18.
            const int raise = d->Position() - 1 + d->DrawSize() / 2;
            FinalPositionOffer(occupant, low + raise, high + raise);
            break;
        }
        case 3: {
            const int lastFeedIn = d->LastFeedInRound();
            const FinalPositionFeedInRange r = FinalPositionFeedIn(lastFeedIn, section);
            // The table's marks choose here: -2 takes the number itself as the place, -1 keeps the
            // back half of the computed range once the next match is completed, a positive pair
            // replaces the range, and 0 leaves it.
            if (r.low == -2) {
                low = high = p;
            } else if (r.low == -1) {
                if (n->WinnerTo() && n->WinnerTo()->Completed())
                    low = high - m / 2 + 1;
            } else if (r.low > 0) {
                low = r.low;
                high = r.high;
            }
            const int raise = d->Position() - 1 + lastFeedIn / 2;
            low += raise;
            high += raise;
            // A range wholly behind maxPos is dropped; one that reaches across it is cut, as 9 to
            // 12 becomes 9 to 10 with maxPos 10.
            if (low > maxPos && high > maxPos)
                break;
            high = std::min(high, maxPos);
            low = std::min(low, high);
            FinalPositionOffer(occupant, low, high);
            break;
        }
        case 6:
        case 7: {
            const FinalPositionFeedInRange r = FinalPositionRepechage(kind, section);
            FinalPositionOffer(occupant, r.low, r.high);
            break;
        }
        default: break;
        }
    }
}

// Qualifying draws: each entry is placed once, at its furthest node, by the round it lost in.
void FinalPositionRuleQ(TDraw* d, const TMatchList& nodes, int maxPos, int topCount, TEntryList& entryList) {
    const int e = d->DrawEndSize();
    if (e < 1)  // without qualifiers there are no rounds to count places from
        return;
    // r is the lowest round whose width, 2 to the power r - 1, holds all e qualifiers: 3 for 4
    // qualifiers, 4 for 6.
    const int r = static_cast<int>(std::ceil(std::log2(static_cast<double>(e)))) + 1;
    const int stageType = FinalPositionStageType(d);
    const bool ahead = stageType == stQualifying || stageType == stPreQualifying;
    if (ahead && d->Position() == 1 && topCount >= 1)
        maxPos += topCount - e;
    for (TMatch* n : nodes) {
        TEntry* occupant = n->Entry();
        // The nodes come in ascending planning code, so the first one met for an entry is its
        // furthest. Entries listed by an earlier draw are passed over too.
        if (!occupant || entryList.Contains(occupant))
            continue;
        entryList.Add(occupant);
        const int code = n->Planning();
        const int k = code / 1000;
        if (code >= 100000 || k < r)
            continue;
        const int t = k - r;
        if (ahead) {
            // With e 4, r 3, Position 1 and no topCount, round 3 gives 1 to 4, round 4 gives 5 to
            // 8, and round 5, with w 8 and high 4 + 4 + 8, gives 9 to 16.
            const int w = t == 0 ? e : FinalPositionPow2(t - 1) * e;
            int high = topCount >= 1 ? 0 : e;
            for (int j = r + 1; j <= k; ++j)
                high += FinalPositionPow2(j - r - 1) * e;
            int low = high - w + 1;
            // With topCount set, high starts at 0, so round 3 with e 4 yields -3 to 0, moved up to
            // 1 to 4. A topCount of 32 then makes it 33 to 36.
            if (low < 0) {
                high = high - low + 1;
                low = 1;
            }
            if (topCount >= 1 && d->Position() == 1) {
                low += topCount;
                high += topCount;
            }
            low += d->Position() - 1;
            high += d->Position() - 1;
            high = std::min(high, maxPos);
            FinalPositionOffer(occupant, low, high);
        } else {
            // A qualifier's section owns g places in a row. For draw size 16, e 4 and code 4003, g
            // is 4, q is 2 and b is 2, so the entry takes place 6, the second of places 5 to 8.
            const int g = d->DrawSize() / e;
            const int q = FinalPositionPow2(t);
            const int b = (code % 1000 - 1) / q + 1;
            const int place = (b - 1) * g + q + d->Position() - 1;
            FinalPositionOffer(occupant, place, place);
        }
    }
}

// Two entries share a range when their records in the stage are level; entries without one share too.
bool FinalPositionTied(const TDrawFinalPosition* a, const TDrawFinalPosition* b) {
    return a && b ? CompareFinalPositions(a, b) == 0 : a == b;
}

// Tables: the entries of all draws of the stage in the order of their places there, ties sharing a range.
void FinalPositionRuleT(TEvent& event, TDraw* d, bool lastStage, int topCount, TEntryList& entryList) {
    // The call for the first draw of a stage places the entries of all its draws; calls for the
    // others find them in entryList and add nothing.
    TEntryList candidates;
    int cap = 0;
    for (TDraw* s : event.Draws()) {
        if (!d->IsSameStage(s))
            continue;
        cap += s->MaxPosition();
        auto& list = s->DrawFinalPositionList();
        for (int i = 0; i < list.Count(); ++i) {
            TEntry* entry = list.Get(i)->Entry;
            if (entry && !entryList.Contains(entry) && !candidates.Contains(entry))
                candidates.Add(entry);
        }
    }
    const TStage* stage = d->Stage();
    candidates.SortDrawFinalPosition(stage);
    const int raise = d->Position() - 1 + (!lastStage && d->Position() == 1 ? topCount : 0);
    if (FinalPositionStageType(d) != 1 && d->Position() == 1)
        cap += topCount;
    for (int i = 0; i < candidates.Count();) {
        // If the third and fourth candidates are level, i is 2 and j is 3: without a raise both
        // get 3 to 4, and the next group starts at 5.
        const TDrawFinalPosition* first = candidates[i]->StageFinalPosition(stage);
        int j = i;
        while (j + 1 < candidates.Count() && FinalPositionTied(candidates[j + 1]->StageFinalPosition(stage), first))
            ++j;
        const int low = i + 1 + raise;
        const int high = std::min(j + 1 + raise, cap);
        for (int g = i; g <= j; ++g) {
            TEntry* entry = candidates[g];
            if (entryList.Contains(entry))
                continue;
            entryList.Add(entry);
            FinalPositionOffer(entry, low, high);
        }
        i = j + 1;
    }
}

bool FinalPositionMatchCounts(const TMatch* m, const TEntry* entry) {
    const int status = m->ScoreStatus();
    if (status == 1 || status == 4 || status == 6 || status == 15)
        return false;
    // A match without an opponent counts as unplayed once the entry's own side is its winner.
    const bool bye1 = m->Entry1() == entry && !m->Entry2() && m->Winner() == 1;
    const bool bye2 = m->Entry2() == entry && !m->Entry1() && m->Winner() == 2;
    return !bye1 && !bye2;
}

}  // namespace

// Resets the event's entries, lets the draws calculate their own positions, then offers ranges
// draw by draw and strikes entries that played nothing. The given list isn't cleared here, so the
// qualifying and table rules pass over entries already in it.
void TEvent::CalculateFinalPositions(TEntryList& entryList) {
    // Ranges from an earlier run would compete with the new offers, since 0 marks an entry as
    // open.
    for (TEntry* entry : FEntries)
        entry->Position1 = entry->Position2 = 0;
    TStage* last = FStages.LastStage(true);
    int topCount = 0;
    // All draws finish their own calculation before a rule runs, as the table rule reads other
    // draws of the stage too.
    for (TDraw* d : FDraws) {
        d->CalculateFinalPositions();
        if (last && d->Stage() == last)
            topCount = std::max(topCount, d->MaxPosition());
    }
    if (FDraws.Count() == 1)
        topCount = 0;

    const TTournament* t = Tournament();
    const bool organisation17 = t && t->Settings.Organization == orgROQ;
    TDrawList work;
    for (TDraw* d : FDraws) {
        const int stageType = FinalPositionStageType(d);
        if (stageType == stConsolation || (organisation17 && stageType == stExtra))
            continue;
        work.Add(d);
    }
    // The order decides: the qualifying and table rules leave an entry to the draw that listed it
    // first.
    work.SortFinalPositions();

    for (TDraw* d : work) {
        const int type = d->DrawType();
        const bool inLast = last && d->Stage() == last;
        if (!inLast && type != dtElimination && type != dtRoundRobin && type != dtMonrad &&
            type != dtCompass && type != dtQualifyingDraw)
            continue;
        TMatchList nodes;
        for (TMatch* m : d->Matches())
            nodes.Add(m);
        nodes.SortPlanningAsc();
        const int maxPos = d->MaxPosition();
        switch (type) {
        case dtElimination:
        case dtMonrad: FinalPositionRuleE(d, nodes, maxPos, entryList); break;
        case dtQualifyingDraw: FinalPositionRuleQ(d, nodes, maxPos, topCount, entryList); break;
        case dtRoundRobin: case dtRoundRobinHomeAndAway: case dtCompass: case dtMatchplay:
        case dtRoundRobin3Times: case dtRoundRobin4Times: case dtRoundRobin5Times: case dtRoundRobin6Times:
        case dtRankingSystem16_5: case dtSwissLadder: case dtDoubleElimination:
            FinalPositionRuleT(*this, d, inLast, topCount, entryList);
            break;
        default: break;
        }
    }

    // Entries that played no match of their own (walkovers, byes) take no place.
    for (int i = entryList.Count() - 1; i >= 0; --i) {
        TEntry* entry = entryList[i];
        TMatchList matches;
        entry->GetMatchesToPlay(matches, true, false);
        const bool played =
            std::any_of(matches.begin(), matches.end(), [entry](const TMatch* m) { return FinalPositionMatchCounts(m, entry); });
        if (!played) {
            entry->Position1 = entry->Position2 = 0;
            entryList.Delete(i);
        }
    }
}

}  // namespace orvane
