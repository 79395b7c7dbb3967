// Structure that follows from results: the loser routing of the repechage and triple-plate
// consolations is derived again whenever an occupant changes; and the removal of a draw's consolation,
// its consolation play-off and its links.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/link.h"
#include "model/draws/match.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace orvane {

namespace {

// Base-2 logarithm of the draw size, rounded to the nearest whole level: 8 gives 3, 16 gives 4. A
// size of zero or less gives 0, because the logarithm is not defined there.
int StructureDrawLevels(int size) {
    if (size <= 0)
        return 0;
    return static_cast<int>(std::lround(std::log2(static_cast<float>(size))));
}

// The draw's nodes by planning code (the first node of a code wins, as in the draw's own look-up).
class TStructureNodes {
public:
    // The map is filled once, so a node added to the draw or given another planning code
    // afterwards is not seen. A code the draw lacks yields nullptr, which callers have to check.
    explicit TStructureNodes(const TDraw& draw) {
        for (TMatch* m : draw.Matches())
            FByCode.emplace(m->Planning(), m);
    }
    TMatch* operator()(int code) const {
        auto it = FByCode.find(code);
        return it == FByCode.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<int, TMatch*> FByCode;
};

// The node becomes the loser node of the meeting of x's two sources.
void StructureTakeSources(TMatch* node, const TMatch* x) {
    node->SetSource1(x->Source1());
    node->SetSource2(x->Source2());
    // Both directions must agree: the node reads its two players from its sources, and each source
    // routes its loser to the node. SetLoserTo replaces whatever route the source had before.
    if (x->Source1())
        x->Source1()->SetLoserTo(node);
    if (x->Source2())
        x->Source2()->SetLoserTo(node);
}

// The side of a decided meeting that lost it; none while undecided.
TMatch* StructureLosingSide(const TMatch* m) {
    if (!m->Source1() || !m->Source2())
        return nullptr;
    if (m->Winner() == 1)
        return m->Source2();
    if (m->Winner() == 2)
        return m->Source1();
    // With no winner recorded as 1 or 2, the occupant of the node tells who advanced. The null
    // test comes first so that an empty node is not taken to match an empty source.
    if (m->Entry() && m->Entry() == m->Source1()->Entry())
        return m->Source2();
    if (m->Entry() && m->Entry() == m->Source2()->Entry())
        return m->Source1();
    return nullptr;
}

class TStructureCounter {
public:
    // Counts up for the lifetime of the object, so the counter comes down again on every way out
    // of the scope. Copying is disabled because a copy would count down twice.
    explicit TStructureCounter(int& counter) : FCounter(counter) { ++FCounter; }
    ~TStructureCounter() { --FCounter; }
    TStructureCounter(const TStructureCounter&) = delete;
    TStructureCounter& operator=(const TStructureCounter&) = delete;

private:
    int& FCounter;
};

// Keeps the draw marked as loading while a section is taken away, so that no removal starts a rebuild.
class TStructureLoading {
public:
    explicit TStructureLoading(TDraw& draw) : FDraw(draw) { FDraw.SetDrawLoading(true); }
    // The flag is set to false, not put back to an earlier value, so these guards must not be
    // nested on one draw.
    ~TStructureLoading() { FDraw.SetDrawLoading(false); }
    TStructureLoading(const TStructureLoading&) = delete;
    TStructureLoading& operator=(const TStructureLoading&) = delete;

private:
    TDraw& FDraw;
};

// Works on a copy of the node list, since deleting may change the draw's own. The loser routes
// into the section are cut and saved first: that test reads the target's planning code, so the
// targets must still exist.
template <class Removed> void StructureRemoveNodes(TDraw& draw, Removed removed) {
    TStructureLoading loading(draw);
    std::vector<TMatch*> nodes(draw.Matches().begin(), draw.Matches().end());
    for (TMatch* m : nodes)
        if (m->LoserTo() && removed(m->LoserTo()->Planning())) {
            m->SetLoserTo(nullptr);
            m->Save();
        }
    for (TMatch* m : nodes)
        if (removed(m->Planning()))
            m->Delete();
}

}  // namespace

// Does nothing while the draw is loading or while an update is already running. The updates below
// change occupants themselves, and the counter stops such a change from starting a second update
// inside the first.
void TDraw::UpdateDrawStructure() {
    if (FDrawLoading || IsUpdatingStructure >= 1)
        return;
    TStructureCounter running(IsUpdatingStructure);
    if (FConsolation == 5)
        UpdateTriplePlate();
    else if (FConsolation == 6)
        UpdateRepechage();
}

// Each entry that came through a level 3 node gets repechage lines filled with the opponents it
// beat. While such a node is empty, its lines are cleared instead. The bronze brackets are wired
// last, whatever the results.
void TDraw::UpdateRepechage() {
    const TStructureNodes node(*this);
    const int levels = StructureDrawLevels(FDrawSize);
    std::vector<TEntry*> semiFinalists;
    // Empty nodes are pushed as null on purpose: the index in this list is the i in the line codes
    // below, so leaving one out would shift all later lines.
    for (TMatch* m : FMatches)
        if (m->IsMatch() && m->Planning() < 100000 && m->Planning() / 1000 == 3)
            semiFinalists.push_back(m->Entry());
    for (std::size_t index = 0; index < semiFinalists.size(); ++index) {
        const int i = static_cast<int>(index);
        TEntry* semiFinalist = semiFinalists[index];
        if (semiFinalist) {
            TMatchList beaten;
            for (TMatch* m : FMatches)
                if (m->IsMatch() && m->Planning() / 1000 > 2 && m->MatchDrawType() == 0 && m->Entry() == semiFinalist)
                    if (TMatch* other = m->Entry1() == semiFinalist ? m->Source2() : m->Source1())
                        beaten.Add(other);
            // The order matters, because the first opponent in the list gets a different line code
            // from the others.
            beaten.SortPlanning();
            for (int j = 0; j < beaten.Count(); ++j) {
                TMatch* opponent = beaten[j];
                const int b = opponent->Planning() / 1000;
                // For i = 0 and an opponent at level 5, the first in the list gets 104001 and a
                // later one 105002. Each i thus owns one odd and one even position per level; a
                // draw of 8 uses position i + 1 instead.
                int code = j == 0 ? 100000 + (b - 1) * 1000 + 2 * i + 1 : 100000 + b * 1000 + 2 * i + 2;
                if (FDrawSize == 8)
                    code = 100000 + (j == 0 ? b - 1 : b) * 1000 + i + 1;
                TMatch* line = node(code);
                // The meeting the opponent lost is the node its winner goes to. The line takes
                // over that meeting's two sources and so becomes its loser node.
                TMatch* lost = opponent->WinnerTo();
                if (!line || !lost)
                    continue;
                StructureTakeSources(line, lost);
                // The result is processed again only when the line does not yet hold the beaten
                // entry, so an unchanged line causes no further work.
                if (line->Entry() != opponent->Entry())
                    lost->ProcessWinner();
            }
        } else {
            for (int s = 0; s <= 10; ++s) {
                if (levels - s + 1 <= 3)
                    continue;
                // With 4 levels and i = 0 this visits 104001 (s = 0) and 104002 (s = 1); from s =
                // 2 on the check above skips the level.
                const int code = 100000 + (levels - s) * 1000 + 2 * i + (s == 0 ? 1 : 1002);
                TMatch* line = node(code);
                if (!line)
                    continue;
                // Only a source that still routes its loser here is unhooked: another repechage line may
                // have taken the same meeting since.
                if (TMatch* source = line->Source1()) {
                    if (source->LoserTo() == line)
                        source->SetLoserTo(nullptr);
                    line->SetSource1(nullptr);
                }
                if (TMatch* source = line->Source2()) {
                    if (source->LoserTo() == line)
                        source->SetLoserTo(nullptr);
                    line->SetSource2(nullptr);
                }
                if (line->Entry()) {
                    line->SetEntry(nullptr);
                    line->Save();
                }
            }
        }
    }
    // The quarter-final losers play the bronze brackets.
    auto wireBronze = [&node](int code, int quarter1, int quarter2) {
        TMatch* bronze = node(code);
        if (!bronze)
            return;
        TMatch* q1 = node(quarter1);
        TMatch* q2 = node(quarter2);
        // Written and saved only when something differs, so repeated updates of an unchanged draw
        // store nothing.
        if (bronze->Source1() != q1 || bronze->Source2() != q2) {
            bronze->SetSource1(q1);
            bronze->SetSource2(q2);
            bronze->Save();
        }
        for (TMatch* q : {q1, q2})
            if (q && q->LoserTo() != bronze) {
                q->SetLoserTo(bronze);
                q->Save();
            }
    };
    wireBronze(102002, 3003, 3004);
    wireBronze(102004, 3001, 3002);
}

// Rebuilds the whole routing from nothing: all loser routes and the sources of the three
// consolation sections are cleared, then filled level by level from the results. The order counts,
// as a later step overwrites a slot or route set by an earlier one.
void TDraw::UpdateTriplePlate() {
    const TStructureNodes node(*this);
    const int levels = StructureDrawLevels(FDrawSize);
    const int size = FDrawSize;
    const bool playOff = FPlayOffSize >= 1;
    for (TMatch* m : FMatches)
        m->SetLoserTo(nullptr);
    // Collects the nodes base + 1 to base + count and empties their sources. Position p stands for
    // code base + p + 1 only while no code is missing, because missing nodes are left out of the
    // list.
    auto collect = [&node](int base, int count) {
        std::vector<TMatch*> list;
        for (int i = 1; i <= count; ++i)
            if (TMatch* m = node(base + i)) {
                m->SetSource1(nullptr);
                m->SetSource2(nullptr);
                list.push_back(m);
            }
        return list;
    };
    // A draw of 16 has 4 levels, which gives 104001 to 104008 here, 204001 to 204008 for the
    // second list and 303001 to 303004 for the third.
    const std::vector<TMatch*> plate = collect(100000 + levels * 1000, size / 2);
    const std::vector<TMatch*> special = collect(200000 + levels * 1000, size / 2);
    const std::vector<TMatch*> consolationPlate =
        size >= 4 ? collect(300000 + (levels - 1) * 1000, size / 4) : std::vector<TMatch*>();
    auto take = [](const std::vector<TMatch*>& list, int position, const TMatch* x) {
        if (position >= 0 && position < static_cast<int>(list.size()))
            StructureTakeSources(list[static_cast<std::size_t>(position)], x);
    };
    // The decided matches of a level, skipping the play-off level when the draw has one.
    auto decided = [&node, playOff](int level, int k) -> TMatch* {
        if (playOff && level == 2)
            return nullptr;
        TMatch* m = node(level * 1000 + k);
        return m && m->HasParticipant() ? m : nullptr;
    };
    for (int i = 1; i <= size / 2; ++i) {
        TMatch* m = node(levels * 1000 + i);
        if (!m || (playOff && levels == 2))
            continue;
        // First-level losers are routed before the result is known, provided both sides have a
        // participant. Otherwise nobody can lose here, so the plate slot stays empty and the
        // sources lose their route.
        const bool bothPlay = m->Source1() && m->Source1()->HasParticipant() && m->Source2() &&
                              m->Source2()->HasParticipant();
        if (bothPlay && i <= static_cast<int>(plate.size())) {
            take(plate, i - 1, m);
        } else {
            if (i <= static_cast<int>(plate.size())) {
                plate[static_cast<std::size_t>(i - 1)]->SetSource1(nullptr);
                plate[static_cast<std::size_t>(i - 1)]->SetSource2(nullptr);
            }
            for (TMatch* source : {m->Source1(), m->Source2()})
                if (source)
                    source->SetLoserTo(nullptr);
        }
    }
    for (int k = 1; k <= size / 4; ++k) {
        TMatch* m = decided(levels - 1, k);
        TMatch* loser = m ? StructureLosingSide(m) : nullptr;
        if (!loser)
            continue;
        // The number of matches the loser has played picks the section. After two it goes to the
        // special list; after one it takes the plate slot of the side it came from: for k = 2,
        // position 2 from the first source or 3 from the second.
        const int played = loser->EntryMatchesPlayedInTriplePlate();
        if (played == 2)
            take(special, 2 * k - 1, m);
        else if (played == 1)
            take(plate, loser == m->Source2() ? 2 * k - 1 : 2 * k - 2, m);
    }
    if (size >= 8)
        for (int k = 1; k <= size / 8; ++k) {
            TMatch* m = decided(levels - 2, k);
            TMatch* loser = m ? StructureLosingSide(m) : nullptr;
            // In a draw of 16 the special list has 8 slots, so k = 1 takes position 4 and k = 2
            // position 0. The step before fills odd positions only, so the two do not collide.
            if (loser && loser->EntryMatchesPlayedInTriplePlate() == 2)
                take(special, static_cast<int>(special.size()) - 4 * k, m);
        }
    auto wirePlayOff = [&node](int code, int quarter1, int quarter2) {
        TMatch* target = node(code);
        TMatch* q1 = node(quarter1);
        TMatch* q2 = node(quarter2);
        if (q1)
            q1->SetLoserTo(target);
        if (q2)
            q2->SetLoserTo(target);
        if (target) {
            target->SetSource1(q1);
            target->SetSource2(q2);
        }
    };
    if (playOff) {
        wirePlayOff(2003, 3001, 3002);
        wirePlayOff(2004, 3003, 3004);
    }
    if (size >= 4) {
        auto plateMatch = [&node](int level, int k) -> TMatch* {
            TMatch* m = node(100000 + level * 1000 + k);
            return m && m->HasParticipant() ? m : nullptr;
        };
        for (int k = 1; k <= size / 4; ++k) {
            TMatch* n = plateMatch(levels - 1, k);
            TMatch* loser = n ? StructureLosingSide(n) : nullptr;
            // Losers of the plate reach the consolation plate only if that was their sole match.
            // In a draw of 16, the loser of 103002 goes to position 1, which is 303002.
            if (loser && loser->EntryMatchesPlayedInTriplePlate() == 1)
                take(consolationPlate, k - 1, n);
        }
        if (size >= 8)
            for (int k = 1; k <= size / 8; ++k) {
                TMatch* n = plateMatch(levels - 2, k);
                TMatch* loser = n ? StructureLosingSide(n) : nullptr;
                if (loser && loser->EntryMatchesPlayedInTriplePlate() == 1)
                    take(consolationPlate, loser == n->Source2() ? 2 * k - 1 : 2 * k - 2, n);
            }
    }
    if (playOff) {
        // The generator builds a play-off structure of this size in its own records, and only the
        // loser routes are copied from it by planning code. Running last, they replace routes set
        // above; a record with 0 has none and leaves the node as it is.
        TDrawGenerator generator;
        generator.MakeProgressive(size, 1, FPlayOffSize, 0);
        for (int r = 0; r < generator.DBMatches.Count(); ++r) {
            const TDBMatch* record = generator.DBMatches[r];
            if (record->LoserTo() == 0)
                continue;
            if (TMatch* m = node(record->Planning()))
                m->SetLoserTo(node(record->LoserTo()));
        }
    }
    // Comes after all routing, so that the classification works on the finished links. A draw
    // without a tournament skips it.
    if (TTournament* t = Tournament())
        t->ClassifyMatches(FMatches);
}

void TDraw::RemoveConsolation() {
    // The limit has no upper end, so the sections from 200000 and 300000 go together with the
    // plate.
    StructureRemoveNodes(*this, [](int code) { return code > 100000; });
}

void TDraw::RemoveConsolationPlayoff() { StructureRemoveNodes(*this, &TDraw::IsConsolationPlayoff); }

void TDraw::RemoveLinks() {
    // Takes the first link anew each time instead of iterating, as the list shrinks under the
    // loop. It ends only because deleting a link also takes it out of FLinks.
    while (!FLinks.IsEmpty())
        FLinks.First()->Delete();
}

}  // namespace orvane
