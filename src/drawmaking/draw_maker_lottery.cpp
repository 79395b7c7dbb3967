// The search of the draw maker: many complete placements, the byes of each, the best one kept; and
// the writing of the result into the draws.
#include "drawmaking/draw_maker.h"

#include "base/program_random.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/core/tournament_log.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace orvane {

namespace {

// Runs many seeded attempts at filling the lines of a draw, keeps the pairs of the attempt with
// the fewest errors and writes them into the matches. DoLottery builds one record per fill-order
// position, and RunAttempt empties and refills these shared records for every try, so a result has
// to be copied out before the next try. The fill order also decides the byes: lines towards its
// end are the ones left empty, and the bye methods work by moving lines there. SaveLottery and its
// log read the records that DoLottery leaves in LotteryFillOrder, so the search has to run first.
const QString Asterisks = QString(68, QLatin1Char('*'));
const QString Hyphens = QString(68, QLatin1Char('-'));

QString NodeText(const TMatch* m) { return m->Draw()->DrawName() + QLatin1Char(' ') + QString::number(m->Planning()); }

}  // namespace

const TMatchPlaceHolder* TDrawMaker::RecordOfLine(const TDraw* draw, int line) const {
    for (const auto& [d, lines] : FRecordsByDrawLine)
        if (d == draw)
            return line >= 0 && line < int(lines.size()) ? lines[std::size_t(line)] : nullptr;
    return nullptr;
}

void TDrawMaker::IndexRandomFillOrder() {
    for (int i = 0; i < RandomFillOrder.Count(); ++i)
        RandomFillOrder[i]->RandomIndex = i;
}

// The record leaves a hole where it stood (found by its RandomIndex, which is its place in the list
// until CloseHoles), so that a move costs no search and no shifting of the list.
void TDrawMaker::MoveToEnd(TMatchPlaceHolder* r) {
    auto& items = RandomFillOrder.Items;
    const int at = r->RandomIndex;
    // A record whose RandomIndex does not point back at itself is left alone, so a stale index
    // cannot blank another record's place. With A, B, C in the list, moving A gives null, B, C, A,
    // and A gets the index 3.
    if (at < 0 || at >= int(items.size()) || items[std::size_t(at)] != r)
        return;
    items[std::size_t(at)] = nullptr;
    r->RandomIndex = int(items.size());
    items.push_back(r);
}

void TDrawMaker::CloseHoles() {
    std::erase(RandomFillOrder.Items, nullptr);
    IndexRandomFillOrder();
}

namespace {

// Which places of a list with holes hold a record, counted in a Fenwick tree: the k-th record of the
// list is found in log n steps.
class TLivePlaces {
public:
    // The capacity has to cover places appended later: Add ignores a place beyond it, and the
    // counts would then miss that record.
    TLivePlaces(int live, int capacity) : FTree(std::size_t(capacity) + 1, 0) {
        for (int i = 0; i < live; ++i)
            Add(i, 1);
        FTop = 1;
        while (FTop * 2 <= capacity)
            FTop *= 2;
    }
    void Add(int place, int delta) {
        for (int i = place + 1; i < int(FTree.size()); i += i & -i)
            FTree[std::size_t(i)] += delta;
    }
    // The place of the record with index k (0-based) among the records.
    int Place(int k) const {
        // Walks down the tree and skips a block of places whenever its records number no more than
        // the k still to pass. With A, a hole and C, Place(1) skips the first two places, which
        // hold one record, and answers 2, the place of C.
        int at = 0;
        for (int step = FTop; step > 0; step /= 2)
            if (at + step < int(FTree.size()) && FTree[std::size_t(at + step)] <= k) {
                at += step;
                k -= FTree[std::size_t(at)];
            }
        return at;
    }

private:
    std::vector<int> FTree;
    int FTop = 1;
};

}  // namespace

// Goes to the match the winner advances to and takes its other source. A record without a match,
// without a next match or whose sibling has no record gives nullptr, and the callers then move
// nothing for it.
TMatchPlaceHolder* TDrawMaker::SiblingRecord(const TMatchPlaceHolder* r) const {
    if (!r->FMatch || !r->FMatch->WinnerTo())
        return nullptr;
    const TMatch* next = r->FMatch->WinnerTo();
    const TMatch* sibling = next->Source1() == r->FMatch ? next->Source2() : next->Source1();
    if (!sibling)
        return nullptr;
    auto it = FRecordOfNode.find(sibling);
    return it == FRecordOfNode.end() ? nullptr : it->second;
}

// --- The search

void TDrawMaker::DoLottery() {
    BestNumErrors = 99999;
    BestLottery.clear();
    DroppedParticipants.clear();
    AttemptsRun = 0;
    Log << Asterisks << QStringLiteral("--ENTRIES");
    for (auto& p : EntryPlaceHolders)
        Log << p->Caption(Stage);
    Log << Asterisks << QStringLiteral("--MATCHES");
    for (TMatch* m : FillOrder)
        if (m)
            Log << NodeText(m);
    Log << Asterisks << QStringLiteral("--RANDOM SEED: %1").arg(RunSeed);

    // One line record a fill-order position, kept for the whole search.
    MatchPlaceHolders.Clear();
    FRecordsByDrawLine.clear();
    FRecordOfNode.clear();
    for (TMatch* m : FillOrder) {
        TMatchPlaceHolder* r = MatchPlaceHolders.Add();
        r->FMatch = m;
        r->Line = m ? m->Planning() % 1000 : 0;
        if (!m)
            continue;
        r->LogName = TMatchPlaceHolder::NodeLogName(*m);
        // emplace leaves an existing key alone, so of a match named twice the first record answers
        // SiblingRecord. The index by line below keeps the first record in the same way.
        FRecordOfNode.emplace(m, r);
        auto it = std::find_if(FRecordsByDrawLine.begin(), FRecordsByDrawLine.end(),
                               [m](const auto& e) { return e.first == m->Draw(); });
        if (it == FRecordsByDrawLine.end()) {
            FRecordsByDrawLine.emplace_back(m->Draw(), std::vector<TMatchPlaceHolder*>());
            it = FRecordsByDrawLine.end() - 1;
        }
        if (int(it->second.size()) <= r->Line)
            it->second.resize(std::size_t(r->Line) + 1, nullptr);
        if (!it->second[std::size_t(r->Line)])
            it->second[std::size_t(r->Line)] = r;
    }

    {
        TMatchPlaceHolderList order;
        order.MyDrawMaker = this;
        for (auto& r : MatchPlaceHolders)
            order.Add(r.get());
        order.SortDrawPlaces();
        // The sorted order can be reused for the whole search if no two neighbours agree in both
        // DrawPlace and Planning. One such pair is enough to leave it open, and SortByDrawPlaces
        // then sorts in every attempt.
        FDrawOrderFixed = true;
        for (int i = 1; i < order.Count(); ++i)
            if (order[i]->DrawPlace == order[i - 1]->DrawPlace && order[i]->Planning == order[i - 1]->Planning)
                FDrawOrderFixed = false;
        FDrawOrder = order.Items;
    }

    LotteryTries = EntryPlaceHolders.Count() > 128 ? 5000 / 5 : 5000;
    std::vector<TEntryPlaceHolder*> dropped;
    for (int t = 1; t <= LotteryTries; ++t) {
        ++AttemptsRun;
        const int errors = RunAttempt(t, false);
        // The repeat goes through candidate lists where the first run may have used the ranges of
        // PlaceByRanges. Both have to choose the same lines and use the same random values, since
        // the error count comes from the first run and the pairs and the error text from the
        // second. Of attempts with equal errors the earliest is kept.
        if (errors < BestNumErrors) {
            // The log of an attempt is only written for the attempts that are kept: the attempt is
            // run again from its own seed, this time writing its log.
            RunAttempt(t, true);
            Log << LotteryLog << Hyphens
                << QStringLiteral("--COMPLETE---- Try: %1 -- Errors: %2 --- Random: %3")
                       .arg(t)
                       .arg(errors)
                       .arg(RunSeed + std::uint32_t(t));
            for (const QString& line : FLastErrorText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                Log << line;
            Log << Hyphens;
            BestNumErrors = errors;
            BestLottery.clear();
            for (TMatchPlaceHolder* r : LotteryFillOrder.Items) {
                BestLottery.push_back({r->FMatch, r->FEntryPlaceHolder});
                QString line;
                if (r->FMatch)
                    line = NodeText(r->FMatch);
                line += QStringLiteral(" --- ");
                if (r->FEntryPlaceHolder)
                    line += r->FEntryPlaceHolder->Caption(Stage);
                Log << line;
            }
            Log << Hyphens;
            DroppedParticipants = FDropped;
        }
        if (errors == 0 && StopAtFirstClean)
            break;
    }
    for (const TEntryPlaceHolder* p : DroppedParticipants)
        Log << QStringLiteral("--NOT PLACED: ") + p->Caption(Stage);
    // Every record of a node of the best attempt gets that node's participant (of a node named twice
    // there, the later pair's).
    std::unordered_map<const TMatch*, TEntryPlaceHolder*> best;
    for (const TLotteryPair& pair : BestLottery)
        if (pair.Match)
            best[pair.Match] = pair.Participant;
    // By now the records hold the last attempt, which need not be the best one, so their
    // participants are set anew from the map.
    for (TMatchPlaceHolder* r : LotteryFillOrder.Items) {
        auto it = r->FMatch ? best.find(r->FMatch) : best.end();
        r->FEntryPlaceHolder = it == best.end() ? nullptr : it->second;
    }
}

void TDrawMaker::SortByDrawPlaces(TMatchPlaceHolderList& list) const {
    if (FDrawOrderFixed && list.Count() == int(FDrawOrder.size()))
        list.Items = FDrawOrder;
    else
        list.SortDrawPlaces();
}

int TDrawMaker::RunAttempt(int t, bool log) {
    FLogging = log;
    LotteryLog.clear();
    // Seeding from RunSeed and t alone makes an attempt repeatable without the ones before it. The
    // sum is unsigned and wraps round when it overflows.
    TProgramRandom::Instance().Seed(RunSeed + std::uint32_t(t));
    const int sport = Sport();
    const bool tennis = sport == spTennis || sport == spPadel;

    for (int p = 0; p < MatchPlaceHolders.Count(); ++p) {
        TMatchPlaceHolder* r = MatchPlaceHolders[p];
        r->FEntryPlaceHolder = nullptr;
        r->FSeedGroup = p + 1;
        r->FRandom = RandomInRange(0, 998);
        r->FHasBye = 0;
    }
    EntryPlaceHolderList.Clear();
    for (auto& p : EntryPlaceHolders) {
        p->Placed = false;
        p->FHasBye = 0;  // the marks of one attempt are not the next attempt's
        EntryPlaceHolderList.Add(p.get());
    }
    EntryPlaceHolders.Randomize();
    if (SeparateTopX > 0)
        EntryPlaceHolderList.SelectTopXPerGroup(SeparateTopX, SeparateTopXType, SeparationType == 10);
    if (SeparationType == 6)
        EntryPlaceHolderList.SortSeedLevelGroup();
    else
        EntryPlaceHolderList.SortSeedLevelRandom();
    int numSeeds = 0;
    for (TEntryPlaceHolder* p : EntryPlaceHolderList.Items)
        numSeeds += p->FEntry && p->FSeed1 > 0 && p->FSeed1 < UnseededNumber;

    RandomFillOrder.Clear();
    for (auto& r : MatchPlaceHolders)
        RandomFillOrder.Add(r.get());
    SetSeedGroups(numSeeds);
    RandomFillOrder.SortSeedingRandom();

    const int records = MatchPlaceHolders.Count();
    int byes = std::max(0, records - EntryPlaceHolderList.Count());
    const TDraw* first = FirstDraw();
    const bool rr = FirstDrawIsRoundRobin();
    // For tennis and padel the line opposite a leading position is sent to the end of the fill
    // order, so that the position gets the bye. At most one line per seed is moved: 5 byes and 8
    // seeds move up to 5 lines, 5 byes and 2 seeds up to 2.
    if (tennis && first && !rr && byes > 0 && byes < records / 2) {
        // The record now at index k: the moves before it may have opened holes in front of it.
        IndexRandomFillOrder();
        const int moves = std::min(byes, numSeeds);
        // A move appends one place at the end of the list, so the tree is given room for the list
        // plus the number of moves.
        TLivePlaces live(RandomFillOrder.Count(), RandomFillOrder.Count() + moves);
        for (int k = 0; k < byes && k < numSeeds; ++k) {
            TMatchPlaceHolder* r = RandomFillOrder[live.Place(k)];
            if (TMatchPlaceHolder* sibling = SiblingRecord(r)) {
                const int from = sibling->RandomIndex;
                MoveToEnd(sibling);
                // MoveToEnd may leave the record where it is; the counts may change only when the
                // index did, or they would no longer match the list.
                if (sibling->RandomIndex != from) {
                    live.Add(from, -1);
                    live.Add(sibling->RandomIndex, 1);
                }
            }
        }
        CloseHoles();
    }
    FDropped.clear();
    while (EntryPlaceHolderList.Count() > records) {
        FDropped.insert(FDropped.begin(), EntryPlaceHolderList.Items.back());
        EntryPlaceHolderList.Items.pop_back();
    }
    FNumParticipants = EntryPlaceHolderList.Count();
    // No more participants can have a bye than there are: 32 lines and 10 participants leave 22
    // lines empty, but 10 byes are given out.
    byes = std::min(byes, FNumParticipants);
    for (int k = 0; k < byes; ++k)
        if (tennis || k < numSeeds)
            EntryPlaceHolderList[k]->FHasBye = 1;
    if (SeparationType == 6)
        EntryPlaceHolderList.SortSeedByeGroup();
    else
        EntryPlaceHolderList.SortSeedByeRandom();

    // LotteryFillOrder keeps the seeding order for PlaceSeedInDraw, while LotteryDrawOrder is
    // sorted into the order of the draw. DrawIndex is the place in the latter, counted from 0
    // across the draws of the stage, and the halving of the placement is built on it.
    LotteryFillOrder.Items = RandomFillOrder.Items;
    LotteryDrawOrder.Items = RandomFillOrder.Items;
    SortByDrawPlaces(LotteryDrawOrder);
    for (int i = 0; i < LotteryDrawOrder.Count(); ++i)
        LotteryDrawOrder[i]->DrawIndex = i;
    IndexRandomFillOrder();
    for (auto* lists : {&FPlacedByGroup, &FPlacedByExactGroup, &FPlacedByGroup2})
        for (auto& placed : *lists)
            placed.clear();
    for (auto& placed : FPlacedRecordsByGroup)
        placed.clear();
    // Zero means that there is no tree of free lines yet: Place skips it while the seeds go in,
    // and PlaceEntries builds it afterwards.
    FFreeLeaves = 0;
    FSectionCount = SectionCount();

    int errors = 0;
    QString errorText;
    PlaceSeedInDraw(numSeeds, errors, errorText);
    // This needs the seeds in place, because it starts from the records they stand on.
    if (sport != spBadminton)
        GiveByesToTopSeeds(byes, numSeeds);
    const int org = Organization();
    if (org == orgHalvorne || org == 57 || org == 69 || org == 72)
        SpreadByes(byes, numSeeds);
    // SpreadByes swaps records without touching RandomIndex, and the tree of free lines stores
    // these indexes, so they are renewed before PlaceEntries.
    IndexRandomFillOrder();
    // PlaceSeedInDraw needed the seeding order and has finished; from here on the list is in draw
    // order, the order in which the result is logged and saved.
    SortByDrawPlaces(LotteryFillOrder);
    if (SeparateTopXSeedOnly)
        EntryPlaceHolderList.ClearTopXForNonSeeds();
    PlaceEntries(t, errors, errorText);
    FLastErrorText = errorText;
    FLogging = false;
    return errors;
}

// --- Byes

void TDrawMaker::GiveByesToTopSeeds(int byes, int numSeeds) {
    // Works when there are fewer byes than seeds: with 2 byes and 8 seeds, the lines opposite
    // seeds 1 and 2 move to the end of the fill order.
    if (FirstDrawIsRoundRobin() || byes <= 0 || byes >= numSeeds)
        return;
    // The records of the seeds 1 .. byes; the first of a seed number in the list is the one standing
    // furthest forward (a moved record stands behind all others).
    std::vector<std::vector<TMatchPlaceHolder*>> bySeed(std::size_t(byes) + 1);
    for (TMatchPlaceHolder* r : RandomFillOrder.Items)
        if (r->FEntryPlaceHolder && r->FEntryPlaceHolder->FSeed1 >= 1 && r->FEntryPlaceHolder->FSeed1 <= byes)
            bySeed[std::size_t(r->FEntryPlaceHolder->FSeed1)].push_back(r);
    // The front record is looked up when its seed's turn comes, since moves for earlier seeds may
    // have changed RandomIndex.
    for (int b = 1; b <= byes; ++b) {
        TMatchPlaceHolder* front = nullptr;
        for (TMatchPlaceHolder* r : bySeed[std::size_t(b)])
            if (!front || r->RandomIndex < front->RandomIndex)
                front = r;
        if (front)
            if (TMatchPlaceHolder* sibling = SiblingRecord(front))
                MoveToEnd(sibling);
    }
    CloseHoles();
}

// Chooses the lines for the byes beyond the number of seeds, settling the end of the fill order
// from the back. With 32 lines, 2 seeds and 5 byes, a runs over 2, 3 and 4 and settles the
// positions 29, 28 and 27, so a choice takes account of the byes settled before it.
void TDrawMaker::SpreadByes(int byes, int numSeeds) {
    if (FirstDrawIsRoundRobin() || byes <= 0 || numSeeds >= byes)
        return;
    const int c = RandomFillOrder.Count();
    for (int a = numSeeds; a <= byes - 1; ++a) {
        TMatchPlaceHolderList candidates;
        CollectByeCandidates(0, c - 1, a, candidates);
        if (candidates.IsEmpty())
            continue;
        TMatchPlaceHolder* chosen = candidates[RandomInRange(0, candidates.Count() - 1)];
        auto& items = RandomFillOrder.Items;
        const auto at = std::find(items.begin(), items.end(), chosen) - items.begin();
        std::swap(items[std::size_t(at)], items[std::size_t(c - 1 - a)]);
    }
}

void TDrawMaker::CollectByeCandidates(int lo, int hi, int a, TMatchPlaceHolderList& candidates) {
    if (hi < lo)
        return;
    const int mid = lo + (hi - lo) / 2;
    const int c = RandomFillOrder.Count();
    int first = 0, second = 0;
    for (int k = std::max(0, c - a); k < c; ++k) {
        const int line = RandomFillOrder[k]->Line;
        first += line >= lo + 1 && line <= mid + 1;
        second += line >= mid + 2 && line <= hi + 1;
    }
    if (first < second) {
        CollectByeCandidates(lo, mid, a, candidates);
    } else if (second < first) {
        CollectByeCandidates(mid + 1, hi, a, candidates);
    } else if (first > 0) {
        CollectByeCandidates(lo, mid, a, candidates);
        CollectByeCandidates(mid + 1, hi, a, candidates);
    } else {
        // A part without a bye offers those of its lines that stand in the rear half of the fill
        // order, so a line from the front half is not turned into a bye here.
        for (int k = c / 2; k < c; ++k) {
            const int line = RandomFillOrder[k]->Line;
            if (line >= lo + 1 && line <= hi + 1)
                candidates.Add(RandomFillOrder[k]);
        }
    }
}

// --- Saving

void TDrawMaker::ClearDraws() {
    if (!Stage)
        return;
    // The walk goes over a copy of the match list, so it does not depend on what ClearScore does
    // to the list itself.
    for (TDraw* d : Stage->DrawList())
        for (TMatch* m : std::vector<TMatch*>(d->Matches().Items()))
            if (m->Entry() || m->Link() || m->Winner() != 0)
                m->ClearScore();
}

void TDrawMaker::WriteTournamentLog() {
    TTournament* t = Tournament();
    TTournamentLog& log = TournamentLogLines();
    log.AddComputerInfo();
    log.Add(QStringLiteral("Draw Made"));
    TEvent* event = Stage ? Stage->Event() : nullptr;
    log.Add(QStringLiteral("Event:") + (event ? event->FullName() : QString()));
    log.Add(QStringLiteral("Stage:") + (Stage ? Stage->Name() : QString()));
    log.Add(QStringLiteral("Separation:") + SeparationName(SeparationType));
    log.Add(QStringLiteral("SeparateTopX:") + QString::number(SeparateTopX));
    log.Add(QStringLiteral("SeparateTopXType:") + QString::number(SeparateTopXType));
    log.Add(QStringLiteral("Optimization:") + (SeparationOptimization == 1   ? QStringLiteral("First Round")
                                               : SeparationOptimization == 2 ? QStringLiteral("Optimal")
                                                                             : QString()));
    log.Add(QStringLiteral("ENTRIES-----------"));
    if (Stage)
        for (TStageEntry* se : Stage->StageEntryList()) {
            TEntry* e = se->Entry();
            if (!e || !e->IsComplete())
                continue;
            QString line = e->Caption(false);
            if (se->Seed1() != 0)
                line += QStringLiteral(" %1 Seed: %2").arg(Stage->Name(), se->Seed());
            log.Add(line);
        }
    log.Add(QString());
    log.Add(QStringLiteral("DRAW--------------"));
    for (TMatchPlaceHolder* r : LotteryFillOrder.Items) {
        if (!r->FMatch)
            continue;
        const TMatch* m = r->FMatch;
        const int line = m->Draw()->IsRoundRobin() ? m->Planning() / 1000 : m->Planning() % 1000;
        QString text = m->Draw()->DrawName() + QStringLiteral(" Line ") + QString::number(line) + QStringLiteral(": ");
        if (const TEntryPlaceHolder* p = r->FEntryPlaceHolder)
            text += p->FEntry ? p->FEntry->Caption(false) : p->FLink ? p->FLink->Name() : QString();
        log.Add(text);
    }
    log.Add(QString());
    FlushTournamentLog(t ? t->FOnSaveTournamentLog : TTournamentLogEvent(), 4, 4, event ? event->ID() : 0);
}

// Writes the result as one unit. The old content is noted first and the changes are gathered under
// two open transactions; an exception on the way puts the old content back, shows a message and
// returns false. The log of the draw is written after both commits went through.
bool TDrawMaker::SaveLottery() {
    TTournament* t = Tournament();
    if (!t || !Stage)
        return false;
    // What the nodes of the stage's draws hold now, to put back when the save fails.
    struct TKept {
        TMatch* Node;
        TEntry* Entry;
        TLink* Link;
        int Winner;
    };
    std::vector<TKept> kept;
    std::vector<std::pair<TDraw*, bool>> printModified;
    for (TDraw* d : Stage->DrawList()) {
        printModified.emplace_back(d, d->PrintModified());
        for (TMatch* m : d->Matches())
            kept.push_back({m, m->Entry(), m->Link(), m->Winner()});
    }
    TOrvaneTransaction& batch = t->Transaction();
    TClassifyBatch& classify = t->ClassifyBatch();
    batch.BeginTransaction();
    classify.BeginTransaction();
    bool batchOpen = true;
    try {
        if (ClearBeforeSave != TClearBeforeSave::None)
            for (TDraw* d : Stage->DrawList())
                for (TMatch* m : std::vector<TMatch*>(d->Matches().Items())) {
                    // Planning numbers above 100000 are the consolation part. MainPart leaves
                    // those alone, ConsolationPart leaves the others alone.
                    const bool consolationPart = m->Planning() > 100000;
                    if ((ClearBeforeSave == TClearBeforeSave::MainPart && consolationPart) ||
                        (ClearBeforeSave == TClearBeforeSave::ConsolationPart && !consolationPart))
                        continue;
                    if (m->Entry() || m->Link() || m->Winner() != 0)
                        m->ClearScore();
                }
        std::vector<TDraw*> draws;
        for (TMatchPlaceHolder* r : LotteryFillOrder.Items) {
            TMatch* node = r->FMatch;
            if (!node)
                continue;
            const TEntryPlaceHolder* p = r->FEntryPlaceHolder;
            // A line without a participant gets a null entry and a null link, so an earlier
            // occupant does not stay on a bye line.
            node->SetEntry(p ? p->FEntry : nullptr);
            node->SetLink(p ? p->FLink : nullptr);
            if (node->Entry())
                node->Entry()->CheckConflicts(true);
            node->Save();
            if (std::find(draws.begin(), draws.end(), node->Draw()) == draws.end())
                draws.push_back(node->Draw());
        }
        for (TDraw* d : draws) {
            if (d->Event())
                d->Event()->UpdateStatus();
            d->CalculateRanking();
            d->ForwardByes();
        }
        batch.MatchListType = TMatchListType::mltPlanningMakeDraw;
        // Set before the commit and not after it, so that an exception from Commit itself does not
        // lead to a second Commit in the handler.
        batchOpen = false;
        batch.Commit();
        classify.Commit();
    } catch (const std::exception& error) {
        // Nothing of the placement is written: the nodes hold what they held, and leave the batches.
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            it->Node->SetWinner(it->Winner);
            it->Node->SetLink(it->Link);
            it->Node->SetEntry(it->Entry);
        }
        for (auto& [d, flag] : printModified)
            d->InitPrintModified(flag);
        // Removal comes after the restoring, so that whatever the setters put into the batches
        // goes too. The classify list is searched until Remove gives a negative number, which also
        // covers a node standing there several times.
        for (const TKept& k : kept) {
            batch.MatchListSave.Remove(k.Node);
            while (classify.MatchListSave.Remove(k.Node) >= 0) {
            }
        }
        if (batchOpen) {
            try {
                batch.Commit();
            } catch (const std::exception&) {
            }
        }
        classify.Commit();
        // Entry, link and winner are what was kept, while ClearScore may have removed more, so
        // after clearing the draws are handed to OnReloadDraw. An exception for one draw does not
        // keep the others from being reloaded.
        if (ClearBeforeSave != TClearBeforeSave::None && OnReloadDraw)
            for (auto& [d, flag] : printModified) {
                try {
                    OnReloadDraw(d);
                } catch (const std::exception&) {
                }
            }
        t->MessageSink().ShowMessage(QStringLiteral("The draw could not be saved: %1").arg(QString::fromUtf8(error.what())),
                                     TMessageKind::Error);
        return false;
    }
    WriteTournamentLog();
    return true;
}

}  // namespace orvane
