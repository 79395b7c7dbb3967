// The placement of one attempt: the seeds group by group, then every other participant, each onto a
// line the separation rules allow; every rule that cannot be met adds to the attempt's errors.
#include "drawmaking/draw_maker.h"

#include "base/program_random.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <algorithm>
#include <limits>
#include <set>

namespace orvane {

namespace {

// Puts the participants of one attempt onto lines, keeping those that share a group key as far
// apart as the halves of the draw allow. PlaceSeedInDraw works through the seed groups first, then
// PlaceEntries takes the others. Both gather candidate lines by descending into the halves with
// fewer group members, filter them and hand the chosen line to Place, which keeps the per-group
// lists and the tree of free lines in step. The lists work by DrawIndex and the choice for
// non-seeds by RandomIndex, so both have to be current. Rules that cannot be met add to errors and
// errorText.
QString SeedText(const TEntryPlaceHolder* p, const TStage* stage) {
    if (p->FEntry)
        if (TStageEntry* se = p->FEntry->StageEntries().FindStage(stage))
            return se->Seed();
    return QString();
}

QString EntryCaption(const TEntryPlaceHolder* p) { return p->FEntry ? p->FEntry->Caption(false) : QString(); }

}  // namespace

// --- Key groups

bool TDrawMaker::SameGroup(const TEntryPlaceHolder* p, const TEntryPlaceHolder* other) const {
    // Participants without a key share FEmptyGroup, which does not count as a group, so they are
    // not kept apart from one another.
    return other && p->Group != FEmptyGroup && p->Group == other->Group;
}

namespace {

// The draw indexes of a sorted list that lie in lo .. hi.
int CountInRange(const std::vector<int>& drawIndexes, int lo, int hi) {
    if (hi < lo)
        return 0;
    return int(std::upper_bound(drawIndexes.begin(), drawIndexes.end(), hi) -
               std::lower_bound(drawIndexes.begin(), drawIndexes.end(), lo));
}

void InsertSorted(std::vector<int>& drawIndexes, int index) {
    drawIndexes.insert(std::upper_bound(drawIndexes.begin(), drawIndexes.end(), index), index);
}

// As the largest int it loses to a real index in std::min, so parts without a free line need no
// special case.
constexpr int NoLine = std::numeric_limits<int>::max();

}  // namespace

// A participant without a second key counts 0 everywhere. That makes both halves equal in
// CollectSecondarySlots and leaves the whole part open to it.
int TDrawMaker::CountSameGroup2(const TEntryPlaceHolder* p, int lo, int hi) const {
    return p->FSeparation2.isEmpty() ? 0 : CountInRange(FPlacedByGroup2[std::size_t(p->Group2)], lo, hi);
}

// A negative seedFirst means no restriction. Otherwise the positions of one seed group are
// allowed: a first of 4 and a count of 4 admit the fill indexes 4 to 7.
bool TDrawMaker::InSeedRange(const TMatchPlaceHolder* r, int seedCount, int seedFirst) const {
    return seedFirst < 0 || (r->FillIndex >= seedFirst && r->FillIndex <= seedFirst + seedCount - 1);
}

// Updates the record, the participant and the group lists together; a placement made past this
// method would be missing from the counts that separation relies on. FPlacedByGroup has to stay
// sorted, because the halving searches it by binary search. DrawIndex has to be set beforehand.
void TDrawMaker::Place(TEntryPlaceHolder* p, TMatchPlaceHolder* r) {
    r->FEntryPlaceHolder = p;
    p->Placed = true;
    if (p->Group < int(FPlacedByGroup.size())) {
        InsertSorted(FPlacedByGroup[std::size_t(p->Group)], r->DrawIndex);
        FPlacedRecordsByGroup[std::size_t(p->Group)].push_back(r);
    }
    FPlacedByExactGroup[std::size_t(p->ExactGroup)].push_back(r->DrawIndex);
    // Only a participant with a second key counts those of its key (CountSameGroup2).
    if (!p->FSeparation2.isEmpty())
        InsertSorted(FPlacedByGroup2[std::size_t(p->Group2)], r->DrawIndex);
    TakeFromFreeTree(r);
}

// --- The tree of free lines

void TDrawMaker::BuildFreeTree() {
    // A binary tree in one array: node 1 is the root, node i has the children 2i and 2i + 1, and
    // the leaf of a line stands at FFreeLeaves plus its DrawIndex. A leaf holds the line's
    // RandomIndex while it can be taken and NoLine otherwise; an inner node holds the lower value
    // of its children. 6 lines give 8 leaves, at 8 to 15, of which the last two stay NoLine.
    const int n = LotteryDrawOrder.Count();
    FFreeLeaves = 1;
    while (FFreeLeaves < n)
        FFreeLeaves *= 2;
    FFreeTree.assign(std::size_t(2 * FFreeLeaves), NoLine);
    for (const TMatchPlaceHolder* r : LotteryDrawOrder.Items)
        if (IsFree(r) && IsNonBye(r))
            FFreeTree[std::size_t(FFreeLeaves + r->DrawIndex)] = r->RandomIndex;
    for (int i = FFreeLeaves - 1; i >= 1; --i)
        FFreeTree[std::size_t(i)] = std::min(FFreeTree[std::size_t(2 * i)], FFreeTree[std::size_t(2 * i + 1)]);
}

void TDrawMaker::TakeFromFreeTree(const TMatchPlaceHolder* r) {
    // While the seeds are placed there is no tree and nothing to update. Later the leaf is closed
    // and the minima on its way up to the root are formed again.
    if (FFreeLeaves == 0 || r->DrawIndex < 0 || r->DrawIndex >= FFreeLeaves)
        return;
    int i = FFreeLeaves + r->DrawIndex;
    FFreeTree[std::size_t(i)] = NoLine;
    for (i /= 2; i >= 1; i /= 2)
        FFreeTree[std::size_t(i)] = std::min(FFreeTree[std::size_t(2 * i)], FFreeTree[std::size_t(2 * i + 1)]);
}

int TDrawMaker::FirstFreeIn(int lo, int hi) const {
    int best = NoLine;
    if (FFreeLeaves == 0 || hi < lo)
        return best;
    // A part that is a node of the tree, as every halving of a draw of 2^k lines is.
    const int size = hi - lo + 1;
    // Such a range has a power of two as its size and starts at a multiple of it. With 8 leaves, 4
    // to 7 is node (8 + 4) / 4 = 3, the right child of the root.
    if ((size & (size - 1)) == 0 && (lo & (size - 1)) == 0)
        return FFreeTree[std::size_t((FFreeLeaves + lo) / size)];
    // Other ranges are put together from several nodes, with b standing one past the end. With 8
    // leaves, 1 to 4 starts as a = 9 and b = 13; it takes the nodes 9 and 12, then node 5 for the
    // two lines between them.
    for (int a = lo + FFreeLeaves, b = hi + FFreeLeaves + 1; a < b; a /= 2, b /= 2) {
        if (a & 1)
            best = std::min(best, FFreeTree[std::size_t(a++)]);
        if (b & 1)
            best = std::min(best, FFreeTree[std::size_t(--b)]);
    }
    return best;
}

void TDrawMaker::AddFreeLines(int seedCount, int seedFirst, int lo, int hi, TMatchPlaceHolderList& candidates) {
    // While PlaceByRanges has set FRanges, just the bounds are noted, whether or not a line within
    // them is free; HasCandidates and FirstFreeIn look at that.
    if (FRanges) {
        FRanges->emplace_back(lo, hi);
        return;
    }
    // For a seed group its few records are searched instead of the whole range. They have to be
    // sorted by DrawIndex for the binary search to hold.
    if (seedFirst >= 0 && FUseSeedRecords) {
        auto it = std::lower_bound(FSeedRecords.begin(), FSeedRecords.end(), lo,
                                   [](const TMatchPlaceHolder* r, int index) { return r->DrawIndex < index; });
        for (; it != FSeedRecords.end() && (*it)->DrawIndex <= hi; ++it)
            if (IsFree(*it) && IsNonBye(*it) && InSeedRange(*it, seedCount, seedFirst))
                candidates.Add(*it);
        return;
    }
    for (int k = lo; k <= hi; ++k) {
        TMatchPlaceHolder* r = LotteryDrawOrder[k];
        if (IsFree(r) && IsNonBye(r) && InSeedRange(r, seedCount, seedFirst))
            candidates.Add(r);
    }
}

bool TDrawMaker::HasCandidates(const TMatchPlaceHolderList& candidates) const {
    if (!FRanges)
        return !candidates.IsEmpty();
    // A noted range may be completely taken, so its presence alone does not make a candidate.
    for (const auto& [lo, hi] : *FRanges)
        if (FirstFreeIn(lo, hi) != NoLine)
            return true;
    return false;
}

int TDrawMaker::SectionCount() const {
    int sections = 0;
    // One qualifying draw with an end size of 8 gives 8 sections, four draws of another type give
    // 4. The top-X filter uses the figure as its first number of parts.
    for (TDraw* d : Stage->DrawList())
        sections += d->DrawType() == dtQualifyingDraw ? d->DrawEndSize() : 1;
    return sections;
}

// --- Seeds

void TDrawMaker::PlaceSeedInDraw(int numSeeds, int& errors, QString& errorText) {
    // g is the number of a seed group and also the position of its first line, counted from 1; the
    // seed at position k of the participant list belongs to position k of the fill order. A group
    // of one line takes its seed directly, while the seeds of a larger group choose among its
    // lines by separation.
    auto& fill = LotteryFillOrder.Items;
    auto& seeds = EntryPlaceHolderList.Items;
    const int records = int(fill.size());
    const int sport = Sport();
    const int org = Organization();
    const TDraw* first = FirstDraw();
    const bool rr = FirstDrawIsRoundRobin();
    auto indexFill = [&] {
        for (int i = 0; i < records; ++i)
            fill[std::size_t(i)]->FillIndex = i;
    };
    indexFill();
    // How many positions each seed group has.
    std::vector<int> groupSize;
    for (const TMatchPlaceHolder* r : fill)
        if (r->FSeedGroup >= 0) {
            if (r->FSeedGroup >= int(groupSize.size()))
                groupSize.resize(std::size_t(r->FSeedGroup) + 1, 0);
            ++groupSize[std::size_t(r->FSeedGroup)];
        }
    int g = 1;
    while (g <= numSeeds) {
        int c = g < int(groupSize.size()) ? groupSize[std::size_t(g)] : 0;
        if (c == 0) {
            ++g;
            continue;
        }
        const int firstIndex = g - 1;
        // With more than 3, 7 or 15 seeds the groups starting at 3, 5 and 9 have two, four and
        // eight lines, so their seeds are drawn among those lines.
        if (sport == spBadminton) {
            if (g == 3 && numSeeds > 3) c = 2;
            if (g == 5 && numSeeds > 7) c = 4;
            if (g == 9 && numSeeds > 15) c = 8;
        }
        // A seed group that the seeds do not fill is shuffled over its whole bracket: 6 seeds with
        // g at 5 shuffle the positions 4 to 7. For the organisations tested below the bracket ends
        // with the last seed instead, here at position 5. Lines of a qualifying draw are not
        // shuffled.
        if ((sport == spTennis || sport == spPadel) && UseSeedGroups) {
            int lo = -1, hi = -1;
            if ((g == 3 || g == 4) && numSeeds <= 3) { lo = 2; hi = 3; }
            else if (g >= 5 && g <= 8 && numSeeds < 8) { lo = 4; hi = 7; }
            else if (g >= 9 && g <= 16 && numSeeds < 16) { lo = 8; hi = 15; }
            if (lo >= 0 && (org == 72 || (org == orgVORDA && rr)))
                hi = std::min(hi, numSeeds - 1);
            if (lo >= 0 && first->DrawType() != dtQualifyingDraw && lo < hi) {
                for (int swap = 0; swap < 20; ++swap) {
                    const int x = RandomInRange(lo, hi);
                    const int y = RandomInRange(lo, hi);
                    if (x != y && x < records && y < records)
                        std::swap(fill[std::size_t(x)], fill[std::size_t(y)]);
                }
                // InSeedRange reads FillIndex, which the swaps have put out of date.
                indexFill();
            }
        }
        if (c == 1) {
            if (firstIndex < int(seeds.size()) && firstIndex < records) {
                TEntryPlaceHolder* p = seeds[std::size_t(firstIndex)];
                Place(p, fill[std::size_t(firstIndex)]);
                Note([&] { return QString(QStringLiteral("PlaceSeedInDraw: ") + p->Caption(Stage)); });
            }
        } else {
            // Sorted by DrawIndex for the search in AddFreeLines. Both ends are cut to the length
            // of the list in case the group reaches past it.
            FSeedRecords.assign(fill.begin() + std::min(firstIndex, records), fill.begin() + std::min(firstIndex + c, records));
            std::sort(FSeedRecords.begin(), FSeedRecords.end(),
                      [](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) { return a->DrawIndex < b->DrawIndex; });
            FUseSeedRecords = true;
            for (int k = firstIndex; k < firstIndex + c && k < int(seeds.size()); ++k) {
                TEntryPlaceHolder* p = seeds[std::size_t(k)];
                Note([&] { return QString(QStringLiteral("PlaceSeedInDraw: ") + p->Caption(Stage)); });
                const int keptGroup = p->Group, keptExactGroup = p->ExactGroup;
                // Under first-round separation a seed without a top-X rank collects its lines as
                // if it had no group, except for organisation 16 and table tennis.
                if (org != 16 && sport != spTableTennis && SeparationOptimization == 1 && p->HasSeed() && !p->HasTopXRanking())
                    p->Group = p->ExactGroup = FNoGroup;  // the key "*-=-*": separates from nobody
                TMatchPlaceHolderList candidates;
                if (!rr) {
                    // In a stage of one qualifying draw the sections are balanced before the lines
                    // within them; otherwise the halving runs over the whole draw order.
                    if (Stage->DrawList().Count() == 1 && first->DrawType() == dtQualifyingDraw)
                        CollectQualifyingSeedSlots(p, c, firstIndex, candidates, errors);
                    else
                        CollectOptimalSlots(p, c, firstIndex, 0, LotteryDrawOrder.Count() - 1, candidates, errors);
                    ApplyTopXSeparation(p, FSectionCount, candidates);
                } else {
                    CollectGroupSlots(p, c, firstIndex, 0, LotteryDrawOrder.Count() - 1, candidates);
                }
                Note([&] { return QStringLiteral("LotteryOptions: ") + candidates.AsString(); });
                // The participant is placed under its own key: the others keep apart from it.
                p->Group = keptGroup;
                p->ExactGroup = keptExactGroup;
                if (!candidates.IsEmpty()) {
                    Place(p, candidates[RandomInRange(0, candidates.Count() - 1)]);
                } else {
                    // A seed without a permitted line costs 100, so the attempt loses against one
                    // with up to 99 single errors. The seed still takes the first free line of the
                    // fill order, even one outside its group.
                    errors += 100;
                    errorText += QStringLiteral("-") + QStringLiteral("Seed %1").arg(SeedText(p, Stage)) +
                                 QStringLiteral(": ") +
                                 QStringLiteral("%1 [%2]").arg(EntryCaption(p), p->FSeparation) + QLatin1Char('\n');
                    for (TMatchPlaceHolder* r : fill)
                        if (IsFree(r)) {
                            Place(p, r);
                            break;
                        }
                }
            }
            FUseSeedRecords = false;
        }
        // Steps over the lines of this group to the next one: group 3 with two lines leads to 5.
        g += c;
    }
}

// --- Other participants

void TDrawMaker::PlaceEntries(int t, int& errors, QString& errorText) {
    auto& list = EntryPlaceHolderList.Items;
    // The seeds stand now and RandomIndex no longer changes in this attempt, which the stored
    // indexes depend on.
    BuildFreeTree();
    // In the second half of the tries, from 2501 of 5000 on, the participants ranked within
    // SeparateTopX go before the rest, while more lines are still open to them.
    if (SeparateTopX > 0 && t > LotteryTries / 2)
        for (TEntryPlaceHolder* p : list)
            if (!p->Placed && p->FTopXRanking <= unsigned(SeparateTopX))
                PlaceEntryInDraw(p, errors, errorText);
    for (TEntryPlaceHolder* p : list)
        if (!p->Placed)
            PlaceEntryInDraw(p, errors, errorText);
    // A participant left without a line has added at least one error in NotPlaced, so with no
    // errors there is nobody left over. A forced placement takes the first free line among the
    // first FNumParticipants positions and costs 1 more, plus 1 for a first-round clash.
    if (errors > 0)
        for (TEntryPlaceHolder* p : list) {
            if (p->Placed)
                continue;
            Note([&] { return QString(QStringLiteral("**ForceEntryInDraw: ") + p->Caption(Stage)); });
            for (int k = 0; k < RandomFillOrder.Count() && k < FNumParticipants; ++k) {
                TMatchPlaceHolder* r = RandomFillOrder[k];
                if (!IsFree(r))
                    continue;
                errors += 1;
                CountFirstRoundClash(p, r, errors);
                Place(p, r);
                Note([&] { return QString(QStringLiteral("Entry placed at: ") + QString::number(r->FMatch ? r->FMatch->Planning() : 0)); });
                break;
            }
        }
}

void TDrawMaker::PlaceEntryInDraw(TEntryPlaceHolder* p, int& errors, QString& errorText) {
    Note([&] { return QString(QStringLiteral("PlaceEntryInDraw: ") + p->Caption(Stage)); });
    // The short way works on ranges of draw indexes and builds no candidate list. A logged run
    // prints that list, and partner separation, round robin and qualifying sections work on
    // records, so these take the long way. Where both ways are possible they have to choose the
    // same line, because DoLottery repeats an attempt to write its log.
    if (!FLogging && !SeparateDoublesPartners && !FirstDrawIsRoundRobin() && !UseQualifyingSections()) {
        if (PlaceByRanges(p, errors))
            return;
        NotPlaced(p, errors, errorText);
        return;
    }
    TMatchPlaceHolderList candidates;
    const int last = LotteryDrawOrder.Count() - 1;
    if (!FirstDrawIsRoundRobin()) {
        if (UseQualifyingSections()) {
            CollectQualifyingSlots(p, candidates, errors);
        } else {
            if (SeparationOptimization == 1)
                CollectFirstRoundSlots(p, 0, last, candidates);
            else
                CollectOptimalSlots(p, 0, -1, 0, last, candidates, errors);
            ApplyTopXSeparation(p, FSectionCount, candidates);
        }
    } else {
        CollectGroupSlots(p, 0, -1, 0, last, candidates);
    }
    if (SeparateDoublesPartners)
        RemovePartnerOpponents(p, candidates);
    Note([&] { return QStringLiteral("LotteryOptions: ") + candidates.AsString(); });
    if (!candidates.IsEmpty()) {
        // A new stamp makes the marks of earlier participants invalid without clearing them.
        const int stamp = ++FMarkStamp;
        for (TMatchPlaceHolder* r : candidates.Items)
            r->Mark = stamp;
        // The walk takes the candidate standing furthest forward in the fill order, so the shuffle
        // of the attempt decides and no new random value is used. It stops at FNumParticipants,
        // and the lines behind that stay empty.
        for (int k = 0; k < RandomFillOrder.Count() && k < FNumParticipants; ++k) {
            TMatchPlaceHolder* r = RandomFillOrder[k];
            if (r->Mark != stamp)
                continue;
            // This has to come before Place: the check looks at both lines of the pair and would
            // otherwise find the participant itself.
            CountFirstRoundClash(p, r, errors);
            Place(p, r);
            Note([r] {
                return r->FMatch ? QStringLiteral("Entry placed at: ") + QString::number(r->FMatch->Planning())
                                 : QStringLiteral("Entry placed at: NO MATCH");
            });
            return;
        }
    }
    NotPlaced(p, errors, errorText);
    if (!candidates.IsEmpty())
        Note([&] { return QString(QStringLiteral("!!! ERROR : Entry not placed placed")); });
}

void TDrawMaker::NotPlaced(const TEntryPlaceHolder* p, int& errors, QString& errorText) {
    errors += 1;
    // A participant ranked within the top X thus costs 101. One without an entry adds to the
    // errors but not to the text.
    if (p->FTopXRanking >= 1 && p->FTopXRanking <= unsigned(SeparateTopX))
        errors += 100;
    if (p->FEntry)
        errorText += QStringLiteral("-") + QStringLiteral("%1 [%2]").arg(EntryCaption(p), p->FSeparation) +
                     QLatin1Char('\n');
}

// The same choice as the walk of the random fill order over a candidate list: the candidates are the
// free non-bye lines of the collected ranges (after the top-X filter), and the first of them in the
// random fill order is the one with the lowest index there.
bool TDrawMaker::PlaceByRanges(TEntryPlaceHolder* p, int& errors) {
    const int last = LotteryDrawOrder.Count() - 1;
    int first = NoLine;
    // With one key and no top-X rank the tree gives the answer directly. In the other cases ranges
    // are collected first, since pairs, a second key or the top-X parts cut up what is allowed.
    if (SeparationOptimization != 1 && SeparationType2 == 0 && !p->HasTopXRanking()) {
        first = FirstOptimalFor(p);
    } else {
        FRangeStore.clear();
        FRanges = &FRangeStore;
        TMatchPlaceHolderList none;
        if (SeparationOptimization == 1)
            CollectFirstRoundRanges(p, 0, last);
        else
            CollectOptimalSlots(p, 0, -1, 0, last, none, errors);
        ApplyTopXToRanges(p, FSectionCount);
        // Has to be null again before candidate lists are next collected, or AddFreeLines would go
        // on noting ranges.
        FRanges = nullptr;
        for (const auto& [lo, hi] : FRangeStore)
            first = std::min(first, FirstFreeIn(lo, hi));
    }
    if (first == NoLine)
        return false;
    // The figure found is a RandomIndex and thus a place in RandomFillOrder, as long as that list
    // has not been reordered since BuildFreeTree.
    TMatchPlaceHolder* r = RandomFillOrder[first];
    CountFirstRoundClash(p, r, errors);
    Place(p, r);
    return true;
}

int TDrawMaker::FirstOptimalFor(const TEntryPlaceHolder* p) const {
    static const std::vector<int> none;
    const std::vector<int>& placed = p->Group == FEmptyGroup || p->Group >= int(FPlacedByGroup.size())
                                         ? none
                                         : FPlacedByGroup[std::size_t(p->Group)];
    const int last = LotteryDrawOrder.Count() - 1;
    // For a participant without a key the list is empty, and the answer is at once the lowest
    // index of the free lines in the whole draw order.
    return FirstOptimalIn(0, last, placed, 0, int(placed.size()), FirstFreeIn(0, last), NoLine);
}

// The halving of CollectOptimalIn, each part answering the lowest random fill index of its free lines:
// a part holding no participant of the group answers that of all its free lines, which the tree of
// free lines gives at once; that same figure bounds what any part can answer, so a part whose bound
// is no lower than the best answer found is not looked into. The halves of a part where the group is
// as strong in both are looked into by the lower bound first. The answer is the lowest index of the
// lines CollectOptimalIn collects, without walking every part where the group stands.
int TDrawMaker::FirstOptimalIn(int lo, int hi, const std::vector<int>& placed, int first, int last, int bound,
                               int best) const {
    if (hi < lo || bound >= best)
        return best;
    if (first == last)
        return bound;
    const int mid = lo + (hi - lo) / 2;
    // Example: the group stands at 1 and 6 within 0 to 7. Both halves hold one member, so both are
    // searched; the first narrows to 2 to 3 and the second to 4 to 5, and the answer is the lowest
    // fill index of the free lines there.
    const int split = int(std::upper_bound(placed.begin() + first, placed.begin() + last, mid) - placed.begin());
    const int i = split - first;
    const int j = last - split;
    if (i < j)
        return FirstOptimalIn(lo, mid, placed, first, split, FirstFreeIn(lo, mid), best);
    if (j < i)
        return FirstOptimalIn(mid + 1, hi, placed, split, last, FirstFreeIn(mid + 1, hi), best);
    const int left = FirstFreeIn(lo, mid);
    const int right = FirstFreeIn(mid + 1, hi);
    if (left <= right) {
        best = FirstOptimalIn(lo, mid, placed, first, split, left, best);
        return FirstOptimalIn(mid + 1, hi, placed, split, last, right, best);
    }
    best = FirstOptimalIn(mid + 1, hi, placed, split, last, right, best);
    return FirstOptimalIn(lo, mid, placed, first, split, left, best);
}

// The pairs of CollectFirstRoundSlots as ranges: every pair of lo .. hi (a last odd line has none)
// without a participant of the group.
void TDrawMaker::CollectFirstRoundRanges(const TEntryPlaceHolder* p, int lo, int hi) {
    // Cut to whole pairs: 0 to 6 holds three pairs, so the end is 5.
    const int end = lo + 2 * ((hi - lo + 1) / 2) - 1;
    int from = lo;
    if (p->Group != FEmptyGroup && p->Group < int(FPlacedByGroup.size()))
        for (int index : FPlacedByGroup[std::size_t(p->Group)]) {
            if (index < lo || index > end)
                continue;
            // Rounds down to the first line of the pair. With members at 2 and 5 in 0 to 7, the
            // pairs starting at 2 and 4 drop out and the ranges 0 to 1 and 6 to 7 remain. The
            // ranges come out right because the group's list is ascending.
            const int pair = lo + ((index - lo) / 2) * 2;
            if (pair > from)
                FRanges->emplace_back(from, pair - 1);
            from = std::max(from, pair + 2);
        }
    if (from <= end)
        FRanges->emplace_back(from, end);
}

// --- Candidate builders

void TDrawMaker::CollectOptimalSlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                                     TMatchPlaceHolderList& candidates, int& errors) {
    if (hi < lo)
        return;
    // The placed participants of the group within lo .. hi, as a part of the group's sorted list: each
    // halving splits that part with one search instead of counting both halves over the whole list.
    static const std::vector<int> none;
    const std::vector<int>& placed = p->Group == FEmptyGroup || p->Group >= int(FPlacedByGroup.size())
                                         ? none
                                         : FPlacedByGroup[std::size_t(p->Group)];
    const int first = int(std::lower_bound(placed.begin(), placed.end(), lo) - placed.begin());
    const int last = int(std::upper_bound(placed.begin(), placed.end(), hi) - placed.begin());
    CollectOptimalIn(p, seedCount, seedFirst, lo, hi, placed, first, last, candidates, errors);
}

// Descends into the half with fewer members of the group, or into both when they hold equally
// many, until a part holds none; the free lines of such parts are the candidates. The stronger
// half is no substitute: if the weaker one has no free line, nothing is collected from either. A
// single line held by a member ends in an empty part.
void TDrawMaker::CollectOptimalIn(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                                  const std::vector<int>& placed, int first, int last,
                                  TMatchPlaceHolderList& candidates, int& errors) {
    if (hi < lo)
        return;
    const int mid = lo + (hi - lo) / 2;
    const int split = int(std::upper_bound(placed.begin() + first, placed.begin() + last, mid) - placed.begin());
    const int i = split - first;
    const int j = last - split;
    if (i < j) {
        CollectOptimalIn(p, seedCount, seedFirst, lo, mid, placed, first, split, candidates, errors);
    } else if (j < i) {
        CollectOptimalIn(p, seedCount, seedFirst, mid + 1, hi, placed, split, last, candidates, errors);
    } else if (i > 0) {
        CollectOptimalIn(p, seedCount, seedFirst, lo, mid, placed, first, split, candidates, errors);
        CollectOptimalIn(p, seedCount, seedFirst, mid + 1, hi, placed, split, last, candidates, errors);
    } else {
        // Within a part clear of the first key the second key is tried as well. If there are still
        // no candidates after that, one error is counted and the part is offered without regard to
        // the second key. HasCandidates looks at everything collected so far, including lines from
        // parts visited earlier.
        if (SeparationType2 != 0) {
            CollectSecondarySlots(p, seedCount, seedFirst, lo, hi, candidates);
            if (HasCandidates(candidates))
                return;
            errors += 1;
        }
        AddFreeLines(seedCount, seedFirst, lo, hi, candidates);
    }
}

// Halves by the second key inside a part that the first key has left clear, and counts both halves
// afresh at each step.
void TDrawMaker::CollectSecondarySlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                                       TMatchPlaceHolderList& candidates) {
    if (hi < lo)
        return;
    const int mid = lo + (hi - lo) / 2;
    const int i = CountSameGroup2(p, lo, mid);
    const int j = CountSameGroup2(p, mid + 1, hi);
    if (i < j) {
        CollectSecondarySlots(p, seedCount, seedFirst, lo, mid, candidates);
    } else if (j < i) {
        CollectSecondarySlots(p, seedCount, seedFirst, mid + 1, hi, candidates);
    } else if (i > 0) {
        CollectSecondarySlots(p, seedCount, seedFirst, lo, mid, candidates);
        CollectSecondarySlots(p, seedCount, seedFirst, mid + 1, hi, candidates);
    } else {
        AddFreeLines(seedCount, seedFirst, lo, hi, candidates);
    }
}

void TDrawMaker::CollectFirstRoundSlots(const TEntryPlaceHolder* p, int lo, int hi, TMatchPlaceHolderList& candidates) {
    const int count = LotteryDrawOrder.Count();
    // The pairs are counted from lo, so lo has to be the first line of a pair. A member on either
    // line rules out both, and a last line without a partner is not looked at. IsNonBye is not
    // asked here; the walk in PlaceEntryInDraw ends at FNumParticipants instead.
    for (int k = lo; k < hi; k += 2) {
        TMatchPlaceHolder* a = LotteryDrawOrder[k];
        TMatchPlaceHolder* b = k + 1 < count ? LotteryDrawOrder[k + 1] : nullptr;
        if (SameGroup(p, a->FEntryPlaceHolder) || (b && SameGroup(p, b->FEntryPlaceHolder)))
            continue;
        if (IsFree(a))
            candidates.Add(a);
        if (b && IsFree(b))
            candidates.Add(b);
    }
}

void TDrawMaker::CollectQualifyingSlots(const TEntryPlaceHolder* p, TMatchPlaceHolderList& candidates, int& errors) {
    const TDraw* d = FirstDraw();
    const int e = std::max(1, d->DrawEndSize());
    const int l = std::max(1, d->DrawSize() / e);
    const int byes = std::max(0, MatchPlaceHolders.Count() - FNumParticipants);
    // MatchPlaceHolders keeps the order of FillOrder and is not shuffled, so the marks go to the
    // last positions of that order.
    for (int k = MatchPlaceHolders.Count() - byes; k < MatchPlaceHolders.Count(); ++k)
        MatchPlaceHolders[k]->FHasBye = 1;
    TQualSections sections;
    for (int s = 0; s < e; ++s) {
        sections.emplace_back();
        sections.back().FSectionNr = unsigned(s);
    }
    for (TMatchPlaceHolder* r : LotteryDrawOrder.Items) {
        const int s = (r->Line - 1) / l;
        if (s < 0 || s >= e)
            continue;
        sections[std::size_t(s)].FMatchPlaceHolderList.Add(r);
        if (r->FEntryPlaceHolder && p->Group != FEmptyGroup && r->FEntryPlaceHolder->ExactGroup == p->ExactGroup)
            ++sections[std::size_t(s)].FNumSeparationEntries;
    }
    // Full sections are left out of the minimum; otherwise one with few members could set a figure
    // that no open section has.
    int min = 999;
    for (const TQualSection& s : sections)
        if (!s.IsFull())
            min = std::min(min, s.FNumSeparationEntries);
    for (const TQualSection& s : sections) {
        // Under first-round separation the open sections all take part and the pairs decide.
        // Otherwise those with the fewest members do: open sections with counts of 1, 0, 0 and 2
        // leave the second and third.
        if (s.IsFull() || (SeparationOptimization != 1 && s.FNumSeparationEntries != min))
            continue;
        const int lo = int(s.FSectionNr) * l;
        const int hi = std::min(lo + l - 1, LotteryDrawOrder.Count() - 1);
        if (SeparationOptimization == 1)
            CollectFirstRoundSlots(p, lo, hi, candidates);
        else
            CollectOptimalSlots(p, 0, -1, lo, hi, candidates, errors);
    }
}

void TDrawMaker::CollectQualifyingSeedSlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst,
                                            TMatchPlaceHolderList& candidates, int& errors) {
    const TDraw* d = FirstDraw();
    int l = d->DrawSize() / std::max(1, d->DrawEndSize());
    if (Consolation)
        l /= 2;
    l = std::max(1, l);
    // Taken from the highest line present, so that the indexes into counts below stay within the
    // vector.
    int sections = 0;
    for (TMatchPlaceHolder* r : LotteryDrawOrder.Items)
        sections = std::max(sections, (r->Line - 1) / l + 1);
    std::vector<int> counts(std::size_t(std::max(sections, 0)), 0);
    for (TMatchPlaceHolder* r : LotteryDrawOrder.Items)
        if (r->Line >= 1 && SameGroup(p, r->FEntryPlaceHolder))
            ++counts[std::size_t((r->Line - 1) / l)];
    int min = 999, max = 0;
    for (int c : counts) {
        min = std::min(min, c);
        max = std::max(max, c);
    }
    // With equal counts the loop below would not run, so max is raised to give it one round. For
    // counts of 1, 0 and 2 it tries the sections with 0 members, then those with 1, and stops at
    // the first level that yields a line; sections with the highest count are not offered.
    if (min == max)
        max = min + 1;
    for (int k = min; k <= max - 1; ++k) {
        for (int s = 0; s < sections; ++s)
            if (counts[std::size_t(s)] == k) {
                // The section's draw indexes: the draw order of one draw is its line order.
                int lo = -1, hi = -1;
                for (TMatchPlaceHolder* r : LotteryDrawOrder.Items)
                    if (r->Line >= 1 && (r->Line - 1) / l == s) {
                        if (lo < 0)
                            lo = r->DrawIndex;
                        hi = r->DrawIndex;
                    }
                if (lo >= 0)
                    CollectOptimalSlots(p, seedCount, seedFirst, lo, hi, candidates, errors);
            }
        if (!candidates.IsEmpty())
            break;
    }
}

void TDrawMaker::GetGroupOrder(std::vector<TDraw*>& order, TDraw*& target) const {
    // Gives the draws in the order that separation follows. If the first-ranked links of the draws
    // that have links all lead into one knock-out draw, this is the order of the lines there, and
    // target is set. Otherwise it is the order of the stage's own list and target stays null.
    order.clear();
    target = nullptr;
    const TDrawList& draws = Stage->DrawList();
    if (draws.Count() == 1) {
        order.push_back(draws.First());
        return;
    }
    TDraw* common = nullptr;
    bool ok = true;
    bool anyLinks = false;
    for (TDraw* d : draws) {
        if (d->Links().IsEmpty())
            continue;
        anyLinks = true;
        TLink* winner = d->Links().FindRanking(1);
        TDraw* t = winner && !winner->Matches().IsEmpty() ? winner->Matches().First()->Draw() : nullptr;
        if (!t || (common && t != common)) {
            ok = false;
            break;
        }
        common = t;
    }
    if (ok && anyLinks && common && !common->IsRoundRobin()) {
        for (int line = 1; line <= common->DrawSize(); ++line) {
            TMatch* node = common->EntryMatchByLineNr(line);
            if (!node)
                continue;
            TDraw* group = nullptr;
            if (TLink* link = node->Link())
                if (link->SourceRanking() == 1 && link->SourceDraw() && link->SourceDraw()->Stage() == Stage)
                    group = link->SourceDraw();
            order.push_back(group);
        }
        target = common;
        return;
    }
    order.assign(draws.begin(), draws.end());
}

void TDrawMaker::CollectGroupSlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                                   TMatchPlaceHolderList& candidates) {
    std::vector<TDraw*> order;
    TDraw* target = nullptr;
    GetGroupOrder(order, target);
    if (target) {
        CollectGroupSlotsByTarget(p, order, 0, int(order.size()) - 1, seedCount, seedFirst, candidates);
        return;
    }
    std::vector<TMatchPlaceHolder*> allowed;
    std::vector<TDraw*> groups;
    auto addGroup = [&groups](TDraw* d) {
        if (d && std::find(groups.begin(), groups.end(), d) == groups.end())
            groups.push_back(d);
    };
    // A seedFirst of 0 or below leaves the whole stage open. A later seed group is limited to its
    // positions in the fill order, and just the draws found there are compared.
    if (seedFirst <= 0) {
        allowed = RandomFillOrder.Items;
        for (TDraw* d : order)
            addGroup(d);
    } else {
        for (int k = seedFirst; k < seedFirst + seedCount && k < RandomFillOrder.Count(); ++k) {
            allowed.push_back(RandomFillOrder[k]);
            if (RandomFillOrder[k]->FMatch)
                addGroup(RandomFillOrder[k]->FMatch->Draw());
        }
    }
    std::vector<int> counts(groups.size(), 0);
    for (int k = lo; k <= hi; ++k) {
        const TMatchPlaceHolder* r = LotteryDrawOrder[k];
        if (!r->FEntryPlaceHolder || !r->FMatch || r->FEntryPlaceHolder->ExactGroup != p->ExactGroup)
            continue;
        auto it = std::find(groups.begin(), groups.end(), r->FMatch->Draw());
        if (it != groups.end())
            ++counts[std::size_t(it - groups.begin())];
    }
    int min = 999, max = 0;
    for (int c : counts) {
        min = std::min(min, c);
        max = std::max(max, c);
    }
    // Gives the loop one round when the draws hold equally many members. Draws with the fewest
    // members are tried first, and the next level follows if they have no free line.
    if (min == max)
        max = min + 1;
    for (int k = min; k <= max - 1; ++k) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (counts[g] != k)
                continue;
            for (TMatchPlaceHolder* r : allowed)
                if (IsFree(r) && r->FMatch && r->FMatch->Draw() == groups[g] && r->DrawIndex >= lo && r->DrawIndex <= hi)
                    candidates.Add(r);
        }
        if (!candidates.IsEmpty())
            break;
    }
}

// Separates by where the group winners go: the order of the draws is halved as CollectOptimalIn
// halves the lines, so members of one key go to draws whose winners stand far apart in the target.
// A draw already holding a member ends in an empty part and is not offered. With SeparationType 0
// nothing is counted, and the whole order is open.
void TDrawMaker::CollectGroupSlotsByTarget(const TEntryPlaceHolder* p, const std::vector<TDraw*>& order, int lo,
                                           int hi, int seedCount, int seedFirst, TMatchPlaceHolderList& candidates) {
    if (hi < lo)
        return;
    const int mid = lo + (hi - lo) / 2;
    int i = 0, j = 0;
    if (SeparationType != 0)
        for (TMatchPlaceHolder* r : LotteryDrawOrder.Items) {
            if (!r->FEntryPlaceHolder || !r->FMatch || r->FEntryPlaceHolder->ExactGroup != p->ExactGroup)
                continue;
            auto it = std::find(order.begin(), order.end(), r->FMatch->Draw());
            if (it == order.end())
                continue;
            const int index = int(it - order.begin());
            if (lo <= index && index <= mid)
                ++i;
            else if (mid < index && index <= hi)
                ++j;
        }
    if (i < j) {
        CollectGroupSlotsByTarget(p, order, lo, mid, seedCount, seedFirst, candidates);
    } else if (j < i) {
        CollectGroupSlotsByTarget(p, order, mid + 1, hi, seedCount, seedFirst, candidates);
    } else if (i > 0) {
        CollectGroupSlotsByTarget(p, order, lo, mid, seedCount, seedFirst, candidates);
        CollectGroupSlotsByTarget(p, order, mid + 1, hi, seedCount, seedFirst, candidates);
    } else {
        for (int g = lo; g <= hi; ++g) {
            if (!order[std::size_t(g)])
                continue;
            for (TMatchPlaceHolder* r : LotteryDrawOrder.Items)
                if (IsFree(r) && r->FMatch && r->FMatch->Draw() == order[std::size_t(g)] &&
                    InSeedRange(r, seedCount, seedFirst))
                    candidates.Add(r);
        }
    }
}

// --- Filters

std::vector<char> TDrawMaker::TopXMarkedParts(const TEntryPlaceHolder* p, int b, int size) const {
    std::vector<char> marked(std::size_t(b), 0);
    if (p->Group < 0 || p->Group >= int(FPlacedRecordsByGroup.size()))
        return marked;
    // Lines beyond the last whole part count with the last part.
    for (const TMatchPlaceHolder* r : FPlacedRecordsByGroup[std::size_t(p->Group)]) {
        const TEntryPlaceHolder* q = r->FEntryPlaceHolder;
        // A placed participant closes its part if its own rank is within the number of parts. With
        // 36 records in 8 parts of 4 lines, index 35 would give part 8 and is counted in part 7.
        if (q && q->FTopXRanking >= 1 && q->FTopXRanking <= unsigned(b))
            marked[std::size_t(std::min(r->DrawIndex / size, b - 1))] = 1;
    }
    return marked;
}

void TDrawMaker::ApplyTopXSeparation(const TEntryPlaceHolder* p, int sections, TMatchPlaceHolderList& candidates) {
    if (!p->HasTopXRanking() || candidates.IsEmpty())
        return;
    const int records = MatchPlaceHolders.Count();
    // Five rounds, with twice as many parts each time. With one section, 32 records and rank 3,
    // the round of 2 parts is passed over because 3 exceeds 2; 4, 8 and 16 parts are applied, and
    // 32 parts would have one line each and are skipped. Nothing is put back if the list runs
    // empty, and the caller then counts the participant as not placed.
    int b = std::max(2, sections);
    for (int round = 0; round < 5; ++round, b *= 2) {
        const int size = records / b;
        if (size <= 1 || p->FTopXRanking < 1 || p->FTopXRanking > unsigned(b))
            continue;
        const std::vector<char> marked = TopXMarkedParts(p, b, size);
        auto partOf = [&](int drawIndex) { return std::min(drawIndex / size, b - 1); };
        auto& items = candidates.Items;
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const TMatchPlaceHolder* r) { return marked[std::size_t(partOf(r->DrawIndex))] != 0; }),
                    items.end());
    }
}

// ApplyTopXSeparation on the collected ranges: the marked parts are cut out of them.
void TDrawMaker::ApplyTopXToRanges(const TEntryPlaceHolder* p, int sections) {
    if (!p->HasTopXRanking() || FRangeStore.empty())
        return;
    // The rounds have to match those of ApplyTopXSeparation, which a logged run of the same
    // attempt uses. With 32 records in 4 parts of 8 lines and part 0 marked, the range 0 to 15
    // becomes 8 to 15.
    const int records = MatchPlaceHolders.Count();
    int b = std::max(2, sections);
    std::vector<std::pair<int, int>> kept;
    for (int round = 0; round < 5; ++round, b *= 2) {
        const int size = records / b;
        if (size <= 1 || p->FTopXRanking < 1 || p->FTopXRanking > unsigned(b))
            continue;
        const std::vector<char> marked = TopXMarkedParts(p, b, size);
        kept.clear();
        for (const auto& [lo, hi] : FRangeStore)
            for (int part = std::min(lo / size, b - 1); part <= std::min(hi / size, b - 1); ++part) {
                if (marked[std::size_t(part)])
                    continue;
                const int from = std::max(lo, part * size);
                // The last part also takes the lines beyond the whole parts, so it runs to the end
                // of the range.
                const int to = part == b - 1 ? hi : std::min(hi, (part + 1) * size - 1);
                if (from <= to)
                    kept.emplace_back(from, to);
            }
        FRangeStore.swap(kept);
    }
}

void TDrawMaker::RemovePartnerOpponents(const TEntryPlaceHolder* p, TMatchPlaceHolderList& candidates) {
    if (!p->FEntry || !p->FEntry->Player1())
        return;
    // Gathers the players of all entries of the first player, so partners from other entries count
    // as well. Null players are left out, and an opponent without a Player1 therefore matches
    // nobody.
    std::set<const TPlayer*> partners;
    for (TEntry* e : p->FEntry->Player1()->Entries()) {
        if (e->Player1()) partners.insert(e->Player1());
        if (e->Player2()) partners.insert(e->Player2());
    }
    partners.insert(p->FEntry->Player1());
    const int count = LotteryDrawOrder.Count();
    auto& items = candidates.Items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const TMatchPlaceHolder* r) {
                                   // Draw indexes count from 0: index a meets a + 1 when a is even.
                                   const int a = r->DrawIndex;
                                   const int other = a % 2 == 0 ? a + 1 : a - 1;
                                   // A line without an opposite one in the draw order has nobody
                                   // to avoid and stays a candidate.
                                   if (other < 0 || other >= count)
                                       return false;
                                   const TEntryPlaceHolder* q = LotteryDrawOrder[other]->FEntryPlaceHolder;
                                   return q && q->FEntry && partners.count(q->FEntry->Player1()) != 0;
                               }),
                items.end());
}

void TDrawMaker::CountFirstRoundClash(const TEntryPlaceHolder* p, const TMatchPlaceHolder* record, int& errors) {
    // Applies under SeparationOptimization 2, which the log calls Optimal, and to participants
    // with a key. A placement adds at most 1 here.
    if (SeparationOptimization != 2 || FirstDrawIsRoundRobin() || !record->FMatch || p->Group == FEmptyGroup)
        return;
    const int line = record->Line;
    const int first = ((line + 1) / 2) * 2 - 1;
    // The pair is looked up in the record's own draw.
    const TDraw* draw = record->FMatch->Draw();
    bool clash = false;
    for (int l : {first, first + 1})
        if (const TMatchPlaceHolder* r = RecordOfLine(draw, l))
            if (r->FEntryPlaceHolder && r->FEntryPlaceHolder->ExactGroup == p->ExactGroup)
                clash = true;
    if (clash)
        errors += 1;
}

}  // namespace orvane
