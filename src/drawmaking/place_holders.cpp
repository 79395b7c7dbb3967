/*
 * Orders, ranks and looks up the working records that a draw is made from: participants on one
 * side, and the match lines they are put on on the other. Randomize gives each participant a
 * random number and resets its ranks, and the participant sorts then use that number as their last
 * tie-breaker. SelectTopXPerGroup copies figures from the entries, sorts by separation group and
 * numbers the holders within each group. The line lists offer searches by participant, match or
 * line number, and sorts by seed group, draw name or the draw's place in the stage. Sorting
 * reorders the list's pointers in place, so an index from an earlier search is stale afterwards.
 */
#include "drawmaking/place_holders.h"

#include "base/list_sort.h"
#include "base/program_random.h"
#include "drawmaking/draw_maker.h"
#include "model/draws/draw.h"
#include "model/draws/entry_stats.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/placement_orders.h"
#include "model/events/stage.h"
#include "model/people/entry.h"

#include <unordered_map>

namespace orvane {

namespace {

// Uses only the less-than operator and returns -1, 0 or 1, so no subtraction can overflow.
// Swapping the arguments at the call reverses the order, which is how the sorts below put higher
// values first.
template <class T> int Cmp(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Ignores case, so separations that differ only in case compare as 0 and share a group.
int CompareText(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The first non-zero of the comparisons, in order.
template <class... C> int Chain(C... c) {
    // The fold runs left to right and keeps the first non-zero value: 0, -1, 1 gives -1. The
    // arguments are all evaluated before the call, so a later comparison must be valid even when
    // an earlier one has already decided.
    int result = 0;
    ((result = result != 0 ? result : c), ...);
    return result;
}

}  // namespace

QString TEntryPlaceHolder::Caption(const TStage* stage) const {
    QString text;
    const QString two = QStringLiteral("  ");
    if (FEntry) {
        // The seed belongs to the entry's record for this stage, so an entry without such a record
        // is shown without one.
        if (TStageEntry* se = FEntry->StageEntries().FindStage(stage))
            text += se->Seed() + two;
        text += FEntry->Caption(false) + two;
    } else if (FLink) {
        text += FLink->Name() + two;
    }
    return text + FSeparation + two + QString::number(FRandom) + two;
}

void TEntryPlaceHolders::Randomize() {
    for (auto& p : *this) {
        // Numbers can repeat, so two holders may still compare equal after the random key; their
        // order is then up to the sort routine.
        p->FRandom = RandomInRange(0, 998);
        p->FTopXRanking = 0;
        // SelectTopXPerGroup does not write a ranking for every holder, so this reset keeps one
        // from an earlier run out of the sort.
        p->FRanking = 0;
    }
}

// --- Participant orders

void TEntryPlaceHolderList::SortSeedLevelRandom() {
    PivotFollowingQuickSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        return Chain(Cmp(a->FSeed1, b->FSeed1), Cmp(a->FSeed2, b->FSeed2), Cmp(a->FLevel, b->FLevel),
                     Cmp(a->FRandom, b->FRandom));
    });
}

void TEntryPlaceHolderList::SortSeedByeRandom() {
    PivotFollowingQuickSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        // The bye comparison has its arguments swapped, so holders with a bye come ahead of the
        // rest, before seeds are looked at.
        return Chain(Cmp(b->FHasBye, a->FHasBye), Cmp(a->FSeed1, b->FSeed1), Cmp(a->FSeed2, b->FSeed2),
                     Cmp(a->FRandom, b->FRandom));
    });
}

void TEntryPlaceHolderList::SortSeedLevelGroup() {
    PivotFollowingQuickSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        return Chain(Cmp(a->FSeed1, b->FSeed1), Cmp(a->FSeed2, b->FSeed2), Cmp(a->FLevel, b->FLevel),
                     CompareText(a->FSeparation, b->FSeparation), Cmp(a->FRandom, b->FRandom));
    });
}

void TEntryPlaceHolderList::SortSeedByeGroup() {
    PivotFollowingQuickSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        return Chain(Cmp(b->FHasBye, a->FHasBye), Cmp(a->FSeed1, b->FSeed1), Cmp(a->FSeed2, b->FSeed2),
                     CompareText(a->FSeparation, b->FSeparation), Cmp(a->FRandom, b->FRandom));
    });
}

void TEntryPlaceHolderList::SortGroupRanking() {
    ExchangeSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        return Chain(CompareText(a->FSeparation, b->FSeparation), Cmp(a->FRanking, b->FRanking),
                     Cmp(a->FRandom, b->FRandom));
    });
}

void TEntryPlaceHolderList::SortGroupPoints() {
    ExchangeSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        // Points sort from high to low, unlike rankings, where the lowest number leads.
        return Chain(CompareText(a->FSeparation, b->FSeparation), Cmp(b->FPoints, a->FPoints),
                     Cmp(a->FRandom, b->FRandom));
    });
}

void TEntryPlaceHolderList::SortGroupRating() {
    ExchangeSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        return Chain(CompareText(a->FSeparation, b->FSeparation), Cmp(b->FRating, a->FRating),
                     Cmp(a->FRandom, b->FRandom));
    });
}

void TEntryPlaceHolderList::SortGroupAcceptOrder() {
    ExchangeSort(Items, [](const TEntryPlaceHolder* a, const TEntryPlaceHolder* b) {
        int c = CompareText(a->FSeparation, b->FSeparation);
        if (c == 0 && a->FEntry && b->FEntry) {
            c = TEntryList::CompareAcceptType(a->FEntry, b->FEntry);
            if (c == 0)
                c = TEntryList::CompareAcceptPosition(a->FEntry, b->FEntry);
        }
        return c != 0 ? c : Cmp(a->FRandom, b->FRandom);
    });
}

// Works in three passes: fill in the sort figures, sort so that each group is contiguous, then
// number each group from 1. The number goes to FTopXRanking if it is within topX, otherwise
// NoTopXRanking is stored.
void TEntryPlaceHolderList::SelectTopXPerGroup(int topX, unsigned separateTopXType, bool secondStage) {
    if (Items.empty())
        return;
    const int unranked = Doubles ? 1999998 : 999999;
    for (TEntryPlaceHolder* p : Items) {
        if (!p->FEntry)
            continue;
        if (secondStage) {
            // The loop does not stop at the first hit, so the last match with stats supplies the
            // ranking. With no such match FRanking stays as it was.
            for (TMatch* m : p->FEntry->Matches())
                if (m->EntryStats())
                    p->FRanking = m->EntryStats()->Ranking();
            continue;
        }
        p->FRanking = p->FEntry->Ranking();
        p->FPoints = p->FEntry->Points();
        p->FRating = p->FEntry->Rating();
        if ((p->FRanking == 0 || p->FRanking >= unranked) && p->FEntry->AcceptPosition != 0) {
            // The type outweighs the position as long as positions stay below 10000. Type 1,
            // position 12 gives 10012, and in doubles 999999 is added, giving 1010011.
            const int accept = p->FEntry->AcceptType * 10000 + p->FEntry->AcceptPosition;
            p->FRanking = Doubles ? 999999 + accept : accept;
        }
    }
    switch (separateTopXType) {
    case 0: SortGroupRanking(); break;
    case 1: SortGroupPoints(); break;
    case 2: SortGroupRating(); break;
    case 3: SortGroupAcceptOrder(); break;
    default: break;
    }
    // Points at the separation of the group being counted; null means no group has started, so
    // even an empty separation opens one.
    const QString* open = nullptr;
    int counter = 0;
    for (TEntryPlaceHolder* p : Items) {
        if (!open || QString::compare(p->FSeparation, *open, Qt::CaseInsensitive) != 0) {
            open = &p->FSeparation;
            counter = 1;
        } else {
            ++counter;
        }
        // With topX 2 and separations A, A, a, B, the results are 1, 2, NoTopXRanking, 1.
        p->FTopXRanking = counter <= topX ? unsigned(counter) : NoTopXRanking;
    }
    // Runs after the counting, so a holder excluded here has still used up a number in its group.
    for (TEntryPlaceHolder* p : Items)
        if (!p->FEntry || (!secondStage && p->FEntry->Ranking() == 999999))
            p->FTopXRanking = NoTopXRanking;
}

void TEntryPlaceHolderList::ClearTopXForNonSeeds() {
    for (TEntryPlaceHolder* p : Items)
        if (p->FSeed1 == UnseededNumber)
            p->FTopXRanking = 0;
}

// --- Line lists

TMatchPlaceHolder* TMatchPlaceHolderList::FindEntryPlaceHolder(const TEntryPlaceHolder* participant) const {
    // A null participant matches the first line that is still unoccupied.
    for (TMatchPlaceHolder* r : Items)
        if (r->FEntryPlaceHolder == participant)
            return r;
    return nullptr;
}

TMatchPlaceHolder* TMatchPlaceHolderList::FindMatch(const TMatch* match) const {
    const int i = IndexOfMatch(match);
    return i < 0 ? nullptr : Items[std::size_t(i)];
}

int TMatchPlaceHolderList::IndexOfMatch(const TMatch* match) const {
    // A null match finds the first line that has none; -1 means nothing was found.
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->FMatch == match)
            return int(i);
    return -1;
}

TMatchPlaceHolder* TMatchPlaceHolderList::FindLineNr(int lineNr) const {
    for (TMatchPlaceHolder* r : Items)
        if (r->FMatch && r->FMatch->Planning() % 1000 == lineNr)
            return r;
    return nullptr;
}

QString TMatchPlaceHolder::NodeLogName(const TMatch& node) {
    return node.Draw()->DrawName() + QLatin1Char('-') + QString::number(node.Planning()) + QStringLiteral("  ");
}

QString TMatchPlaceHolderList::AsString() const {
    QString text;
    for (TMatchPlaceHolder* r : Items)
        if (r->FMatch)
            text += r->LogName.isEmpty() ? TMatchPlaceHolder::NodeLogName(*r->FMatch) : r->LogName;
    return text;
}

void TMatchPlaceHolderList::SortSeedingRandom() {
    PivotFollowingQuickSort(Items, [](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) {
        return Chain(Cmp(a->FSeedGroup, b->FSeedGroup), Cmp(a->FRandom, b->FRandom));
    });
}

void TMatchPlaceHolderList::SortDrawName() {
    // Stands in for the draw name of a line without a match, placing it behind names that compare
    // lower.
    const QString none = QStringLiteral("ZZZZZZZZZ");
    PivotFollowingQuickSort(Items, [&none](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) {
        const QString na = a->FMatch ? a->FMatch->Draw()->DrawName() : none;
        const QString nb = b->FMatch ? b->FMatch->Draw()->DrawName() : none;
        return Chain(CompareText(na, nb), Cmp(a->FMatch ? a->FMatch->Planning() : 0,
                                              b->FMatch ? b->FMatch->Planning() : 0));
    });
}

int DrawPlaceInStage(int drawCount, int k) {
    // Rounds the draw count up to a power of two, at least 2, before asking for the position: 5
    // draws use size 8.
    int size = 2;
    while (size < drawCount)
        size *= 2;
    return PlacementOrderPosition(size, k);
}

void TMatchPlaceHolderList::SortDrawPlaces() {
    // Places are worked out once per draw and stored on the lines, so the comparison reads plain
    // numbers. Without a draw maker or stage the map stays empty and planning alone decides the
    // order.
    std::unordered_map<const TDraw*, int> place;
    if (MyDrawMaker && MyDrawMaker->Stage) {
        const TDrawList& draws = MyDrawMaker->Stage->DrawList();
        // k counts from 1 while the list is indexed from 0.
        for (int k = 1; k <= draws.Count(); ++k)
            place[draws[k - 1]] = DrawPlaceInStage(draws.Count(), k);
    }
    for (TMatchPlaceHolder* r : Items) {
        auto it = r->FMatch ? place.find(r->FMatch->Draw()) : place.end();
        // Lines with no match, or whose draw is not in the stage, get place 0.
        r->DrawPlace = it == place.end() ? 0 : it->second;
        r->Planning = r->FMatch ? r->FMatch->Planning() : 0;
    }
    PivotFollowingQuickSort(Items, [](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) {
        return Chain(Cmp(a->DrawPlace, b->DrawPlace), Cmp(a->Planning, b->Planning));
    });
}

bool TQualSection::IsFull() const {
    // A line counts as filled when it has a participant or its FHasBye is exactly 1. A section
    // without lines is full.
    for (TMatchPlaceHolder* r : FMatchPlaceHolderList.Items)
        if (!r->FEntryPlaceHolder && r->FHasBye != 1)
            return false;
    return true;
}

}  // namespace orvane
