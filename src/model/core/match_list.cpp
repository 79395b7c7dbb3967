// The sort orders, schedule filter and HTML table of TMatchList.
//
// Every order is a chain of keys run by the list's own quicksort. The keys that need a look-up (the
// order-of-play round and planning of the match's last scheduled cell, the court's position in the
// tournament's courts, the names) are computed once per sort into a key record per match, so that a
// sort costs O(n log n) comparisons of plain values.
#include "model/core/match_place_table.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include "base/program_random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <unordered_set>

namespace orvane {

namespace {

enum TMatchKey {
    mkTime, mkEndTime, mkDate, mkCourt, mkLocation, mkOrderOfPlay, mkDraw, mkDrawName, mkEvent, mkEventOrder,
    mkEventName, mkDrawStage, mkTeam1, mkTeam2, mkMatchNr, mkMatchOrder, mkPlanning, mkRoundNr, mkID,
    mkPriority, mkMatchDrawType, mkEliminationSection, mkRandomTag,
    mkField  // the court's order, then its name; matches without a court last
};

struct TChainKey {
    TMatchKey Key;
    bool Descending = false;
};

// What a chain needs beyond the plain fields.
enum TKeyNeeds : unsigned {
    knOrderOfPlay = 1, knCourt = 2, knLocation = 4, knDrawName = 8, knEventName = 16, knTeams = 32, knEndTime = 64
};

}  // namespace

// The texts of a match that a chain compares, kept apart so that the key records stay small.
struct TMatchTexts {
    QString LocationName, DrawName, EventName, Team1, Team2;
};

struct TMatchKeys {
    TMatch* Match = nullptr;
    qint64 Play = 0, End = 0;  // CompareTimesMidnightLast keys
    int OopRound = 0;
    int OopPlanning = 0;
    int CourtPos = -1;  // -1: no court
    int CourtOrder = 0;
    const TCourt* Court = nullptr;
    int DrawID = 0, EventID = 0, EventOrder = 0, StageOrder = 0;
    // Copies of the match's own numbers: comparing them must not touch the match records.
    int ID = 0, Planning = 0, MatchNr = 0, MatchOrder = 0, RoundNr = 0, Priority = 0, RandomTag = 0;
    bool HasLocation = false;
    const TMatchTexts* Texts = nullptr;
};

namespace {

constexpr unsigned kTextNeeds = 4 | 8 | 16 | 32;

int Cmp(long long a, long long b) { return a < b ? -1 : (a > b ? 1 : 0); }

int CmpText(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int EventSortOrder(const TEvent* event) { return event ? event->SortOrder() : 0; }

TMatchKeys MakeKeys(TMatch* m, unsigned needs, TMatchTexts* texts) {
    TMatchKeys k;
    k.Match = m;
    k.Play = MidnightLastMilliseconds(m->PlayTime());
    if (needs & knEndTime)
        k.End = MidnightLastMilliseconds(m->EndTime());
    k.Texts = texts;
    k.ID = m->ID();
    k.Planning = m->Planning();
    k.MatchNr = m->MatchNr();
    k.MatchOrder = m->MatchOrder();
    k.RoundNr = m->RoundNr();
    k.Priority = m->SchedulePriority;
    k.RandomTag = m->RandomTag();
    if (needs & knOrderOfPlay) {
        if (TOrderOfPlayItem* item = m->OrderOfPlayItems().LastScheduledItem()) {
            k.OopRound = item->RoundNr();
            k.OopPlanning = item->Planning();
        }
    }
    if ((needs & knCourt) && m->Court()) {
        k.CourtPos = m->Court()->Index();
        k.CourtOrder = m->Court()->SortOrder();
        k.Court = m->Court();
    }
    if (needs & knLocation) {
        if (TLocation* l = m->CalcLocation()) {
            k.HasLocation = true;
            texts->LocationName = l->Name();
        }
    }
    if (TDraw* d = m->Draw()) {
        k.DrawID = d->ID();
        if (needs & knDrawName)
            texts->DrawName = d->Name();
        if (d->Stage())
            k.StageOrder = d->Stage()->DisplayOrder();
        if (TEvent* e = d->Event()) {
            k.EventID = e->ID();
            k.EventOrder = EventSortOrder(e);
            if (needs & knEventName)
                texts->EventName = e->FullName();
        }
    }
    if (needs & knTeams) {
        // The match's own side texts: names, "Bye", or what an open side waits for (a link's name, the
        // winner of an earlier match); they already follow a reversal of home and away.
        texts->Team1 = m->Team1(false, false, false);
        texts->Team2 = m->Team2(false, false, false);
    }
    return k;
}

unsigned NeedsOf(TMatchKey key) {
    switch (key) {
    case mkTime:
    case mkOrderOfPlay:
        return knOrderOfPlay;
    case mkEndTime:
        return knEndTime;
    case mkCourt:
    case mkField:
        return knCourt;
    case mkLocation:
        return knLocation;
    case mkDrawName:
        return knDrawName;
    case mkEventName:
        return knEventName;
    case mkTeam1:
    case mkTeam2:
        return knTeams;
    default:
        return 0;
    }
}

int CompareKey(TMatchKey key, const TMatchKeys& a, const TMatchKeys& b) {
    const TMatch* m1 = a.Match;
    const TMatch* m2 = b.Match;
    switch (key) {
    case mkTime: {
        if (int c = Cmp(a.Play, b.Play))
            return c;
        if (a.OopRound > 0 && b.OopRound > 0)
            return Cmp(a.OopRound, b.OopRound);
        return 0;
    }
    case mkEndTime:
        return Cmp(a.End, b.End);
    case mkDate:
        return Cmp(static_cast<long long>(m1->PlayTime().DatePart()), static_cast<long long>(m2->PlayTime().DatePart()));
    case mkCourt:
        if (a.CourtPos < 0 || b.CourtPos < 0)
            return a.CourtPos < 0 && b.CourtPos < 0 ? 0 : (a.CourtPos < 0 ? 1 : -1);
        return Cmp(a.CourtPos, b.CourtPos);
    case mkField:
        if (!a.Court || !b.Court)
            return !a.Court && !b.Court ? 0 : (a.Court ? -1 : 1);
        if (int c = Cmp(a.CourtOrder, b.CourtOrder))
            return c;
        return a.Court == b.Court ? 0 : CmpText(a.Court->Name(), b.Court->Name());
    case mkLocation:
        if (!a.HasLocation || !b.HasLocation)
            return !a.HasLocation && !b.HasLocation ? 0 : (a.HasLocation ? -1 : 1);
        return CmpText(a.Texts->LocationName, b.Texts->LocationName);
    case mkOrderOfPlay:
        return Cmp(a.OopPlanning, b.OopPlanning);
    case mkDraw:
        return Cmp(a.DrawID, b.DrawID);
    case mkDrawName:
        return CmpText(a.Texts->DrawName, b.Texts->DrawName);
    case mkEvent:
        return Cmp(a.EventID, b.EventID);
    case mkEventOrder:
        return Cmp(a.EventOrder, b.EventOrder);
    case mkEventName:
        return CmpText(a.Texts->EventName, b.Texts->EventName);
    case mkDrawStage:
        return Cmp(a.StageOrder, b.StageOrder);
    case mkTeam1:
        return CmpText(a.Texts->Team1, b.Texts->Team1);
    case mkTeam2:
        return CmpText(a.Texts->Team2, b.Texts->Team2);
    case mkMatchNr:
        return Cmp(a.MatchNr, b.MatchNr);
    case mkMatchOrder:
        return Cmp(a.MatchOrder, b.MatchOrder);
    case mkPlanning:
        return Cmp(a.Planning, b.Planning);
    case mkRoundNr:
        return Cmp(a.RoundNr, b.RoundNr);
    case mkID:
        return Cmp(a.ID, b.ID);
    case mkPriority:
        return Cmp(b.Priority, a.Priority);  // higher priority first
    case mkMatchDrawType:
        return Cmp(m1->MatchDrawType(), m2->MatchDrawType());
    case mkEliminationSection:
        return Cmp(m1->EliminationSection(), m2->EliminationSection());
    case mkRandomTag:
        return Cmp(a.RandomTag, b.RandomTag);
    }
    return 0;
}

// Sorts the list by a comparison of key records, computing the keys once. True when no two matches
// are left level: then every sort by the same order gives this one.
template <class Compare> bool SortByKeys(std::vector<TMatch*>& items, unsigned needs, Compare compare) {
    if (items.size() < 2)
        return true;
    std::vector<TMatchTexts> texts((needs & kTextNeeds) ? items.size() : 0);
    std::vector<TMatchKeys> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.push_back(MakeKeys(items[i], needs, texts.empty() ? nullptr : &texts[i]));
    std::vector<const TMatchKeys*> order;
    order.reserve(keys.size());
    for (const TMatchKeys& k : keys)
        order.push_back(&k);
    PivotFollowingQuickSort(order, [&](const TMatchKeys* a, const TMatchKeys* b) { return compare(*a, *b); });
    bool strict = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        items[i] = order[i]->Match;
        if (i > 0 && compare(*order[i - 1], *order[i]) >= 0)
            strict = false;
    }
    return strict;
}

constexpr std::size_t kKeyPrefetchAhead = 8;

// A list in strict order: no two neighbours level or the wrong way round.
template <class Compare> bool MatchKeysInStrictOrder(const std::vector<const TMatchKeys*>& order, Compare& compare) {
    for (std::size_t i = 1; i < order.size(); ++i)
        if (compare(*order[i - 1], *order[i]) >= 0)
            return false;
    return true;
}

// The chain's comparison: the first key that tells the two apart decides.
int CompareByChain(const std::vector<TChainKey>& chain, bool negate, const TMatchKeys& a, const TMatchKeys& b) {
    int result = 0;
    for (const TChainKey& k : chain) {
        result = CompareKey(k.Key, a, b);
        if (result != 0) {
            if (k.Descending)
                result = -result;
            break;
        }
    }
    return negate ? -result : result;
}

bool ChainHasTime(const std::vector<TChainKey>& chain) {
    return std::any_of(chain.begin(), chain.end(), [](const TChainKey& k) { return k.Key == mkTime; });
}

// 0 when no match has an order-of-play round, 1 when all have, 2 when some have; 0 for none.
int RoundsOfKeys(const std::vector<TMatchKeys>& keys) {
    if (keys.empty())
        return 0;
    const bool firstHasRound = keys.front().OopRound > 0;
    const bool uniform = std::all_of(keys.begin(), keys.end(), [firstHasRound](const TMatchKeys& k) {
        return (k.OopRound > 0) == firstHasRound;
    });
    return uniform ? (firstHasRound ? 1 : 0) : 2;
}

unsigned NeedsOfChain(const std::vector<TChainKey>& chain) {
    unsigned needs = 0;
    for (const TChainKey& k : chain)
        needs |= NeedsOf(k.Key);
    return needs;
}

// Whether the two records hold the same keys: all plain values, and the texts where they were taken.
bool SameMatchKeys(const TMatchKeys& a, const TMatchKeys& b, unsigned needs) {
    if (a.Play != b.Play || a.End != b.End || a.OopRound != b.OopRound || a.OopPlanning != b.OopPlanning ||
        a.CourtPos != b.CourtPos || a.CourtOrder != b.CourtOrder || a.Court != b.Court || a.DrawID != b.DrawID || a.EventID != b.EventID || a.EventOrder != b.EventOrder ||
        a.StageOrder != b.StageOrder || a.ID != b.ID || a.Planning != b.Planning || a.MatchNr != b.MatchNr ||
        a.MatchOrder != b.MatchOrder || a.RoundNr != b.RoundNr || a.Priority != b.Priority ||
        a.RandomTag != b.RandomTag || a.HasLocation != b.HasLocation)
        return false;
    if (!(needs & kTextNeeds))
        return true;
    const TMatchTexts& x = *a.Texts;
    const TMatchTexts& y = *b.Texts;
    return x.LocationName == y.LocationName && x.DrawName == y.DrawName && x.EventName == y.EventName &&
           x.Team1 == y.Team1 && x.Team2 == y.Team2;
}

}  // namespace

// The kept key records of a list's matches by match address: the records lie densely in one array,
// and a table of small slots maps each match to its record's place, so that the probes of a binary
// search over the list stay in the cache. Removal moves the last record into the hole.
class TMatchKeyTable {
public:
    void Reset(std::size_t count) {
        FPlaces.Reset(count);
        FKeys.clear();
        FKeys.reserve(count);
    }
    std::size_t Count() const { return FKeys.size(); }
    const TMatchKeys* Find(const TMatch* match) const {
        const std::size_t* place = FPlaces.Find(match);
        return place ? &FKeys[*place] : nullptr;
    }
    // Asks for the memory where the match's record is looked for.
    void Prefetch(const TMatch* match) const {
        if (const std::size_t* place = FPlaces.PrefetchHome(match))
            __builtin_prefetch(&FKeys[*place]);
    }
    void Put(const TMatchKeys& keys) {
        if (std::size_t* place = FPlaces.Find(keys.Match)) {
            FKeys[*place] = keys;
            return;
        }
        if (!FPlaces.HasRoomForOneMore())
            Grow();
        FPlaces.Insert(keys.Match, FKeys.size());
        FKeys.push_back(keys);
    }
    void Erase(const TMatch* match) {
        const std::size_t* found = FPlaces.Find(match);
        if (!found)
            return;
        const std::size_t place = *found;
        FPlaces.Erase(match);
        if (place + 1 != FKeys.size()) {
            FKeys[place] = FKeys.back();
            *FPlaces.Find(FKeys[place].Match) = place;
        }
        FKeys.pop_back();
    }
    // The records held, in no particular order.
    std::vector<TMatchKeys>& Records() { return FKeys; }

private:
    void Grow() {
        FPlaces.Reset(2 * FKeys.size() + 2);
        for (std::size_t i = 0; i < FKeys.size(); ++i)
            FPlaces.Insert(FKeys[i].Match, i);
    }
    TMatchPlaceTable FPlaces;
    std::vector<TMatchKeys> FKeys;
};

// The key records of the matches of a list in a known strict order, as its last sort or update took
// them. A sort hands its records over as they are; the table is filled when first needed.
struct TMatchListKeptKeys {
    unsigned Needs = 0;
    std::vector<TMatchKeys> Staged;  // the records of the last sort, before the table is filled
    std::deque<TMatchTexts> Texts;   // the texts the records point to; a deque keeps them in place
    TMatchKeyTable Table;
    bool Built = false;
    // The keys of a batch's matches by their place in it, taken by a list for its twin.
    std::vector<TMatchKeys> BatchKeys;
    std::deque<TMatchTexts> BatchTexts;
    const void* Batch = nullptr;
    // Where the list last changed: where the search for the next change starts.
    std::size_t Finger = 0;

    void Clear() {
        Batch = nullptr;
        Finger = 0;
        Staged.clear();
        Texts.clear();
        Table.Reset(0);
        Built = false;
    }
    std::size_t Live() const { return Built ? Table.Count() : Staged.size(); }
    void Take(unsigned needs, std::vector<TMatchKeys>&& records, std::deque<TMatchTexts>&& texts) {
        Needs = needs;
        Staged = std::move(records);
        Texts = std::move(texts);
        Built = false;
    }
    // Fills the table; records of a match listed twice fall together, so that the count tells.
    void Build() {
        Batch = nullptr;
        if (Built)
            return;
        Table.Reset(Staged.size());
        for (const TMatchKeys& k : Staged)
            Table.Put(k);
        Staged.clear();
        Staged.shrink_to_fit();
        Built = true;
    }
    const TMatchKeys* Find(const TMatch* match) const { return Table.Find(match); }
    void Add(const TMatchKeys& keys) {
        TMatchKeys k = keys;
        if (Needs & kTextNeeds)
            k.Texts = &Texts.emplace_back(*keys.Texts);
        Table.Put(k);
    }
    void Remove(const TMatch* match) { Table.Erase(match); }
    // Drops the texts of matches taken out when they are more than those of the listed ones.
    void CompactTexts() {
        if (!(Needs & kTextNeeds) || Texts.size() <= 2 * Table.Count() + 64)
            return;
        std::deque<TMatchTexts> texts;
        for (TMatchKeys& k : Table.Records())
            k.Texts = &texts.emplace_back(*k.Texts);
        Texts.swap(texts);
    }
};

namespace {

// Sorts by the chain. Where the chain orders these matches strictly (a total order: a preorder with no
// two matches level) there is one sorted list only, so a list already in order stays as it is and any
// other is sorted by a faster algorithm than the quicksort, with the same result; only lists with level
// matches or a chain that is no preorder on them go through the quicksort, whose handling of ties the
// stored orders keep. With uniqueOnly the quicksort is not run: the result is false and the list is left
// as it was when the order is not strict. Else the result says whether the order is strict. The note
// records how the list was left.
bool SortChain(std::vector<TMatch*>& items, bool uniqueOnly, const std::vector<TChainKey>& keys, bool honoursFlag,
               bool ascending, TMatchList::TOrderState* note, TMatchListKeptKeys* kept) {
    const unsigned needs = NeedsOfChain(keys);
    const bool negate = honoursFlag && !ascending;
    auto compare = [&](const TMatchKeys& a, const TMatchKeys& b) { return CompareByChain(keys, negate, a, b); };
    std::deque<TMatchTexts> texts((needs & kTextNeeds) ? items.size() : 0);
    std::vector<TMatchKeys> records;
    records.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The matches lie apart in memory: fetching a few ahead hides most of the waits on them.
        if (i + kKeyPrefetchAhead < items.size())
            items[i + kKeyPrefetchAhead]->PrefetchHotLines();
        records.push_back(MakeKeys(items[i], needs, texts.empty() ? nullptr : &texts[i]));
    }
    const int rounds = ChainHasTime(keys) ? RoundsOfKeys(records) : 0;
    // The records are kept in list order: `sorted` gives that order where the sort changed it.
    auto noteLeft = [&](bool strict, const std::vector<const TMatchKeys*>* sorted = nullptr) {
        note->Strict = strict && rounds != 2;
        note->Rounds = rounds;
        if (kept && note->Strict) {
            if (sorted) {
                std::vector<TMatchKeys> inOrder;
                inOrder.reserve(sorted->size());
                for (const TMatchKeys* k : *sorted)
                    inOrder.push_back(*k);
                records.swap(inOrder);
            }
            kept->Take(needs, std::move(records), std::move(texts));
        }
        return strict;
    };
    if (items.size() < 2)
        return noteLeft(true);
    std::vector<const TMatchKeys*> order;
    order.reserve(records.size());
    for (const TMatchKeys& k : records)
        order.push_back(&k);
    if (rounds != 2) {
        if (MatchKeysInStrictOrder(order, compare))
            return noteLeft(true);
        std::sort(order.begin(), order.end(),
                  [&](const TMatchKeys* a, const TMatchKeys* b) { return compare(*a, *b) < 0; });
        if (MatchKeysInStrictOrder(order, compare)) {
            for (std::size_t i = 0; i < order.size(); ++i)
                items[i] = order[i]->Match;
            return noteLeft(true, &order);
        }
        for (std::size_t i = 0; i < records.size(); ++i)
            order[i] = &records[i];
    }
    if (uniqueOnly) {
        noteLeft(false);
        return false;
    }
    PivotFollowingQuickSort(order, [&](const TMatchKeys* a, const TMatchKeys* b) { return compare(*a, *b); });
    for (std::size_t i = 0; i < order.size(); ++i)
        items[i] = order[i]->Match;
    return noteLeft(MatchKeysInStrictOrder(order, compare), &order);
}

// The chains of the orders that Sort applies.
const std::vector<TChainKey>& MatchSortChain(TMatchSort sort, int sport) {
    static const std::vector<TChainKey> time{{mkTime}, {mkCourt}, {mkID}};
    static const std::vector<TChainKey> timeMatchOrderTableTennis{
        {mkTime}, {mkOrderOfPlay}, {mkCourt}, {mkMatchOrder}, {mkCourt}, {mkDraw}, {mkRoundNr}, {mkMatchNr}, {mkID}};
    static const std::vector<TChainKey> timeMatchOrderJudo{
        {mkTime}, {mkOrderOfPlay}, {mkMatchOrder}, {mkCourt}, {mkDraw}, {mkMatchNr}, {mkRoundNr}, {mkMatchNr}, {mkID}};
    // Matches of one time on different fields are played side by side: they read in the fields' order.
    static const std::vector<TChainKey> timeMatchOrder{
        {mkTime}, {mkOrderOfPlay}, {mkField}, {mkMatchOrder}, {mkCourt}, {mkDraw}, {mkRoundNr}, {mkMatchNr}, {mkID}};
    static const std::vector<TChainKey> matchNrTime{{mkMatchNr}, {mkTime}, {mkCourt}, {mkID}};
    static const std::vector<TChainKey> eventDrawTime{
        {mkEventOrder}, {mkEventName}, {mkDraw}, {mkTime}, {mkMatchNr}, {mkCourt}, {mkID}};
    static const std::vector<TChainKey> drawEventTime{{mkDrawName}, {mkEvent}, {mkTime}, {mkMatchNr}, {mkCourt}, {mkID}};
    static const std::vector<TChainKey> court{{mkCourt}, {mkLocation}, {mkTime}, {mkOrderOfPlay}, {mkMatchOrder}, {mkID}};
    static const std::vector<TChainKey> location{{mkLocation}, {mkCourt}, {mkTime}, {mkMatchOrder}, {mkID}};
    static const std::vector<TChainKey> team1{{mkTeam1}, {mkTeam2}, {mkID}};
    static const std::vector<TChainKey> team2{{mkTeam2}, {mkTeam1}, {mkID}};
    static const std::vector<TChainKey> endTime{{mkEndTime}, {mkID}};
    switch (sort) {
    case msTimeMatchOrder:
        return sport == spTableTennis ? timeMatchOrderTableTennis : (sport == spJudo ? timeMatchOrderJudo : timeMatchOrder);
    case msMatchNrTime: return matchNrTime;
    case msEventDrawTime: return eventDrawTime;
    case msDrawEventTime: return drawEventTime;
    case msCourt: return court;
    case msLocation: return location;
    case msTeam1: return team1;
    case msTeam2: return team2;
    case msEndtime: return endTime;
    default: return time;
    }
}

// The sport whose time order a list of these matches takes: the first match's tournament's.
int SportOfMatches(const std::vector<TMatch*>& items) {
    if (!items.empty() && items.front()->Tournament())
        return items.front()->Tournament()->Settings.Sport;
    return -1;
}

// Compass draws rank their sections in the order 0, 1, 4, 2, 5, 6, 3, 7.
int CompassSectionRank(int planning) {
    static constexpr std::array<int, 8> rank{0, 1, 3, 6, 2, 4, 5, 7};
    const int section = planning / 100000;
    return section >= 0 && section <= 7 ? rank[static_cast<std::size_t>(section)] : 0;
}

int RoundKeyK6(const TMatch* m) {
    if (m->Planning() < 100000)
        return m->RoundNr() * 10;
    const int r = m->RoundNr();
    const int size = m->Draw() ? m->Draw()->DrawSize() : 0;
    static const std::array<std::array<int, 6>, 5> table{{{21, 22, 3, 4, 5, 6},
                                                          {21, 31, 32, 4, 5, 6},
                                                          {31, 32, 41, 42, 5, 6},
                                                          {41, 42, 43, 51, 52, 6},
                                                          {51, 52, 53, 54, 61, 62}}};
    int row;
    switch (size) {
    case 8: row = 0; break;
    case 16: row = 1; break;
    case 32: row = 2; break;
    case 64: row = 3; break;
    case 128: row = 4; break;
    default: return 0;
    }
    if (r >= 1 && r <= 6)
        return table[static_cast<std::size_t>(row)][static_cast<std::size_t>(r - 1)];
    return r;
}

int RoundKeyK7(const TMatch* m) {
    if (m->Planning() < 100000)
        return m->RoundNr() * 10;
    static constexpr std::array<int, 8> keys{21, 22, 31, 32, 41, 42, 51, 52};
    const int r = m->RoundNr();
    return r >= 1 && r <= 8 ? keys[static_cast<std::size_t>(r - 1)] : r;
}


// The entries that can still reach a node: its own, or those of its sources when it is undecided.
void CollectPotentialEntries(const TMatch* node, std::vector<TEntry*>& entries, int depth) {
    if (!node || depth > 2)
        return;
    if (node->Entry()) {
        entries.push_back(node->Entry());
        return;
    }
    CollectPotentialEntries(node->Source1(), entries, depth + 1);
    CollectPotentialEntries(node->Source2(), entries, depth + 1);
}

// The match's potential players that play the previous week.
int PlayersOfPreviousWeek(const TMatch* m) {
    std::vector<TEntry*> entries;
    CollectPotentialEntries(m->Source1(), entries, 0);
    CollectPotentialEntries(m->Source2(), entries, 0);
    std::unordered_set<const TPlayer*> seen;
    int count = 0;
    for (TEntry* e : entries)
        for (TPlayer* p : {e->Player1(), e->Player2()})
            if (p && seen.insert(p).second && p->PlaysPreviousWeek())
                ++count;
    return count;
}

// A match that still waits for a player from another draw: both sources, one of them without an
// entry but with a link.
bool WaitsForLinkedPlayer(const TMatch* m) {
    const TMatch* s1 = m->Source1();
    const TMatch* s2 = m->Source2();
    if (!s1 || !s2)
        return false;
    auto waits = [](const TMatch* s) { return !s->Entry() && s->Link(); };
    return waits(s1) || waits(s2);
}

}  // namespace

QString HtmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

// --- TMatchList

TMatch* TMatchList::ItemByID(int id) const {
    if (id == 0)
        return nullptr;
    for (TMatch* m : FItems)
        if (m->ID() == id)
            return m;
    return nullptr;
}

void TMatchList::Sort() {
    switch (FMatchSort) {
    case msTimeMatchOrder: SortTimeMatchOrder(); break;
    case msMatchNrTime: SortMatchNrTime(); break;
    case msEventDrawTime: SortEventDrawTime(); break;
    case msDrawEventTime: SortDrawEventTime(); break;
    case msCourt: SortCourt(); break;
    case msLocation: SortLocation(); break;
    case msTeam1: SortTeam1(); break;
    case msTeam2: SortTeam2(); break;
    case msEndtime: SortEndTime(); break;
    default: SortTime(); break;
    }
}

bool TMatchList::SortIfOrderIsUnique() {
    FUniqueSortOnly = true;
    Sort();
    FUniqueSortOnly = false;
    return FLastSortStrict;
}

TMatchList::TOrderState* TMatchList::NoteSort(int order) {
    ++FInPlaceChanges;
    FOrderState = TOrderState();
    FOrderState.Order = order;
    FOrderState.Generation = FGeneration;
    FOrderState.Ascending = FSortAscending;
    if (order == msTimeMatchOrder)
        FOrderState.Sport = SportOfMatches(FItems);
    return &FOrderState;
}

void TMatchList::SortTime() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msTime, -1), true, FSortAscending, NoteSort(msTime), KeptKeysFor(msTime));
}

void TMatchList::SortTimeMatchOrder() {
    TOrderState* note = NoteSort(msTimeMatchOrder);
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msTimeMatchOrder, note->Sport), true,
                                FSortAscending, note, KeptKeysFor(msTimeMatchOrder));
}

void TMatchList::SortMatchNrTime() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msMatchNrTime, -1), true, FSortAscending,
                                NoteSort(msMatchNrTime), KeptKeysFor(msMatchNrTime));
}

void TMatchList::SortEventDrawTime() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msEventDrawTime, -1), true, FSortAscending,
                                NoteSort(msEventDrawTime), KeptKeysFor(msEventDrawTime));
}

void TMatchList::SortDrawEventTime() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msDrawEventTime, -1), true, FSortAscending,
                                NoteSort(msDrawEventTime), KeptKeysFor(msDrawEventTime));
}

void TMatchList::SortCourt() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msCourt, -1), true, FSortAscending, NoteSort(msCourt), KeptKeysFor(msCourt));
}

void TMatchList::SortLocation() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msLocation, -1), true, FSortAscending,
                                NoteSort(msLocation), KeptKeysFor(msLocation));
}

void TMatchList::SortTeam1() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msTeam1, -1), true, FSortAscending, NoteSort(msTeam1), KeptKeysFor(msTeam1));
}

void TMatchList::SortTeam2() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msTeam2, -1), true, FSortAscending, NoteSort(msTeam2), KeptKeysFor(msTeam2));
}

void TMatchList::SortEndTime() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, MatchSortChain(msEndtime, -1), true, FSortAscending,
                                NoteSort(msEndtime), KeptKeysFor(msEndtime));
}

void TMatchList::SortLocationTime() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkLocation}, {mkTime}, {mkCourt}, {mkMatchOrder}, {mkID}}, true,
                                FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortPlanning() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkPlanning, true}, {mkID}}, true, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortPlanningAsc() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkPlanning}, {mkID}}, true, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortEventRound() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkEvent}, {mkDrawStage, true}, {mkRoundNr}, {mkMatchNr}, {mkID}},
                                true, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortMatchOrder() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkTime}, {mkMatchOrder}}, false, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortOrderOfPlay() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkOrderOfPlay}}, false, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortPriority() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkPriority}}, false, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortDateCourtTime() {
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkDate}, {mkCourt}, {mkTime}}, false, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

void TMatchList::SortRandom() {
    for (TMatch* m : FItems)
        m->SetRandomTag(RandomInRange(1, 10000));
    FLastSortStrict = SortChain(FItems, FUniqueSortOnly, {{mkRandomTag}}, false, FSortAscending, NoteSort(-1), KeptKeysFor(-1));
}

TMatchListKeptKeys* TMatchList::HeldKeptKeys() const {
    TMatchListKeptKeys* kept = FKept.Keys.get();
    const TOrderState& state = FOrderState;
    if (!kept || !state.Strict || state.Order != static_cast<int>(FMatchSort) || state.Ascending != FSortAscending ||
        state.Generation != FGeneration || kept->Live() != FItems.size())
        return nullptr;
    kept->Build();
    return kept->Live() == FItems.size() ? kept : nullptr;
}

bool TMatchList::ReplaceInOrder(const std::vector<TMatch*>& moving, const std::vector<char>& belongs, bool& erased,
                                const TMatchList* keysFrom) {
    erased = false;
    TMatchListKeptKeys* kept = HeldKeptKeys();
    if (!kept)
        return false;
    TOrderState& state = FOrderState;
    int sport = state.Sport;
    if (FMatchSort == msTimeMatchOrder) {
        for (std::size_t i = 0; i < moving.size(); ++i)
            if (belongs[i]) {
                sport = moving[i]->Tournament() ? moving[i]->Tournament()->Settings.Sport : -1;
                break;
            }
        if (sport != state.Sport && !FItems.empty())
            return false;
    }
    const std::vector<TChainKey>& chain = MatchSortChain(FMatchSort, sport);
    const unsigned needs = NeedsOfChain(chain);
    if (needs != kept->Needs && !FItems.empty())
        return false;
    kept->Needs = needs;
    const TMatchListKeptKeys* source = nullptr;
    if (keysFrom && keysFrom->MatchSort() == FMatchSort && keysFrom->SortAscending() == FSortAscending &&
        keysFrom->FOrderState.Sport == sport) {
        source = keysFrom->HeldKeptKeys();
        if (source && source->Needs != needs)
            source = nullptr;
    }
    const bool negate = !FSortAscending;
    auto compare = [&](const TMatchKeys& a, const TMatchKeys& b) { return CompareByChain(chain, negate, a, b); };

    // The batch's matches that change here: those to take out, with their kept records, and those to
    // put in, with their records now. A match listed with the same keys stays where it is.
    std::deque<TMatchTexts> freshTexts;
    std::vector<TMatchKeys> fresh;
    std::vector<TMatchKeys> outs;
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        // The look-ups lie apart in memory: asking a few ahead hides most of the waits on them.
        if (i + kAhead < moving.size()) {
            const TMatch* ahead = moving[i + kAhead];
            kept->Table.Prefetch(ahead);
            if (belongs[i + kAhead]) {
                if (source)
                    source->Table.Prefetch(ahead);
                else
                    ahead->PrefetchHotLines();
            }
        }
        TMatch* m = moving[i];
        const TMatchKeys* stored = kept->Find(m);
        if (stored)
            erased = true;
        if (belongs[i]) {
            const TMatchKeys* given = source ? source->Find(m) : nullptr;
            TMatchKeys now;
            if (given) {
                now = *given;
            } else {
                TMatchTexts* texts = (needs & kTextNeeds) ? &freshTexts.emplace_back() : nullptr;
                now = MakeKeys(m, needs, texts);
            }
            if (stored && SameMatchKeys(*stored, now, needs))
                continue;
            fresh.push_back(now);
        }
        if (stored)
            outs.push_back(*stored);
    }
    if (fresh.empty() && outs.empty()) {
        FLastSortStrict = true;
        return true;
    }
    // The chain is a total preorder only where all matches have an order-of-play round or none has.
    int rounds = state.Rounds;
    if (ChainHasTime(chain) && !fresh.empty()) {
        const int added = RoundsOfKeys(fresh);
        if (outs.size() == FItems.size())
            rounds = added;
        else if (added != rounds)
            return false;
        if (rounds == 2)
            return false;
    }
    std::sort(fresh.begin(), fresh.end(), [&](const TMatchKeys& a, const TMatchKeys& b) { return compare(a, b) < 0; });
    for (std::size_t j = 1; j < fresh.size(); ++j)
        if (compare(fresh[j - 1], fresh[j]) >= 0)
            return false;
    // From here on the list may lose or gain batch matches before a level pair ends the try.
    const std::uint64_t base = ContentStamp();
    ++FInPlaceChanges;
    FEditLog.Edits.clear();
    auto giveUp = [&] {
        state.Strict = false;
        FLastSortStrict = false;
        return false;
    };
    auto keysAt = [&](std::size_t i) -> const TMatchKeys& { return *kept->Find(FItems[i]); };
    // The first place whose match does not come before the keys. The search starts at the place of the
    // list's last change and widens its steps until they enclose the place, then halves: results are
    // mostly entered in the lists' own order, so a change mostly falls near the one before it, and
    // then it costs a few comparisons however long the list is; anywhere else, twice a binary search.
    auto lowerBound = [&](const TMatchKeys& k) {
        const std::size_t n = FItems.size();
        auto before = [&](std::size_t i) { return compare(keysAt(i), k) < 0; };
        const std::size_t finger = std::min(kept->Finger, n);
        std::size_t lo = 0, hi = n;  // the place lies in [lo, hi]
        if (finger < n && before(finger)) {
            std::size_t known = finger;  // the last place known to come before
            for (std::size_t step = 1;; step *= 2) {
                const std::size_t probe = known + step;
                if (probe >= n)
                    break;
                if (!before(probe)) {
                    hi = probe;
                    break;
                }
                known = probe;
            }
            lo = known + 1;
        } else {
            std::size_t known = finger;  // the first place known not to come before (n: the end)
            for (std::size_t step = 1; known > 0; step *= 2) {
                const std::size_t probe = known > step ? known - step : 0;
                if (before(probe)) {
                    lo = probe + 1;
                    break;
                }
                known = probe;
            }
            hi = known;
        }
        std::size_t first = lo, count = hi - lo;
        while (count > 0) {
            const std::size_t step = count / 2;
            if (compare(keysAt(first + step), k) < 0) {
                first += step + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        return first;
    };
    const std::size_t changes = fresh.size() + outs.size();
    if (changes <= 8 || changes * 16 <= FItems.size()) {
        for (const TMatchKeys& k : outs) {
            const std::size_t at = lowerBound(k);
            if (at >= FItems.size() || FItems[at] != k.Match)
                return giveUp();
            FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(at));
            FEditLog.Edits.push_back({at, nullptr});
            kept->Remove(k.Match);
            kept->Finger = at;
        }
        for (const TMatchKeys& k : fresh) {
            const std::size_t at = lowerBound(k);
            if (at < FItems.size() && compare(k, keysAt(at)) == 0)
                return giveUp();
            FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(at), k.Match);
            FEditLog.Edits.push_back({at, k.Match});
            kept->Add(k);
            kept->Finger = at;
        }
        kept->CompactTexts();
        FEditLog.Base = base;
        FEditLog.After = ContentStamp();
    } else {
        // Many changes: the matches that stay and the sorted new ones merged in one pass.
        for (const TMatchKeys& k : outs)
            kept->Remove(k.Match);
        std::vector<TMatch*> merged;
        merged.reserve(FItems.size() + fresh.size());
        std::size_t j = 0;
        for (std::size_t p = 0; p < FItems.size(); ++p) {
            if (p + kAhead < FItems.size())
                kept->Table.Prefetch(FItems[p + kAhead]);
            const TMatchKeys* k = kept->Find(FItems[p]);
            if (!k)
                continue;
            for (; j < fresh.size(); ++j) {
                const int c = compare(fresh[j], *k);
                if (c == 0)
                    return giveUp();
                if (c > 0)
                    break;
                merged.push_back(fresh[j].Match);
            }
            merged.push_back(FItems[p]);
        }
        for (; j < fresh.size(); ++j)
            merged.push_back(fresh[j].Match);
        for (const TMatchKeys& k : fresh)
            kept->Add(k);
        kept->CompactTexts();
        FItems.swap(merged);
    }
    state.Sport = sport;
    state.Rounds = rounds;
    FLastSortStrict = true;
    return true;
}

bool TMatchList::KeepsOrderThroughBatch(const std::vector<TMatch*>& moving, const std::vector<char>& belongs,
                                        const TMatchPlaceTable& places,
                                        const TMatchList* keysFrom, bool& erased) {
    erased = false;
    TMatchListKeptKeys* kept = FKept.Keys.get();
    if (kept)
        kept->Batch = nullptr;
    const TOrderState& state = FOrderState;
    if (!kept || kept->Built || !state.Strict || state.Order != static_cast<int>(FMatchSort) ||
        state.Ascending != FSortAscending || state.Generation != FGeneration || kept->Staged.size() != FItems.size())
        return false;
    const std::vector<TChainKey>& chain = MatchSortChain(FMatchSort, state.Sport);
    const unsigned needs = NeedsOfChain(chain);
    if (needs != kept->Needs)
        return false;
    // The batch's keys once: from the list given when it took them for this batch, else read here.
    const std::vector<TMatchKeys>* batchKeys = nullptr;
    if (keysFrom && keysFrom->FMatchSort == FMatchSort && keysFrom->FSortAscending == FSortAscending &&
        keysFrom->FOrderState.Sport == state.Sport) {
        const TMatchListKeptKeys* source = keysFrom->FKept.Keys.get();
        if (source && source->Batch == moving.data() && source->Needs == needs && source->BatchKeys.size() >= moving.size())
            batchKeys = &source->BatchKeys;
    }
    std::size_t entering = 0;
    for (char b : belongs)
        entering += b ? 1 : 0;
    if (!batchKeys) {
        // A list whose batch matches mostly changed fails on a few spread over it: those are tried first.
        constexpr std::size_t kProbes = 16;
        for (std::size_t j = 0; j < kProbes && !FItems.empty(); ++j) {
            const std::size_t p = j * FItems.size() / kProbes;
            const std::size_t* place = places.Find(FItems[p]);
            if (!place)
                continue;
            const std::size_t i = *place;
            if (!belongs[i])
                return false;
            TMatchTexts texts;
            if (!SameMatchKeys(kept->Staged[p], MakeKeys(moving[i], needs, &texts), needs))
                return false;
        }
        // Only the records of the matches that belong are written and read: the rest of the array may
        // hold an earlier batch's, and is not cleared (at tournament size that is a megabyte a list).
        if (kept->BatchKeys.size() < moving.size())
            kept->BatchKeys.resize(moving.size());
        kept->BatchTexts.clear();
        for (std::size_t i = 0; i < moving.size(); ++i) {
            if (i + kKeyPrefetchAhead < moving.size() && belongs[i + kKeyPrefetchAhead])
                moving[i + kKeyPrefetchAhead]->PrefetchHotLines();
            if (belongs[i])
                kept->BatchKeys[i] =
                    MakeKeys(moving[i], needs, (needs & kTextNeeds) ? &kept->BatchTexts.emplace_back() : nullptr);
        }
        kept->Batch = moving.data();
        batchKeys = &kept->BatchKeys;
    }
    std::size_t stayed = 0;
    for (std::size_t p = 0; p < FItems.size(); ++p) {
        const std::size_t* place = places.Find(FItems[p]);
        if (!place)
            continue;
        erased = true;
        const std::size_t i = *place;
        if (!belongs[i] || !SameMatchKeys(kept->Staged[p], (*batchKeys)[i], needs))
            return false;
        ++stayed;
    }
    if (stayed != entering)
        return false;
    FLastSortStrict = true;
    return true;
}

void TMatchList::MirrorItemsOf(const TMatchList& main) {
    const bool held = FMirror.Of == &main && FMirror.OwnStamp == ContentStamp();
    if (held && FMirror.OfStamp == main.ContentStamp())
        return;
    const TEditLog& log = main.FEditLog;
    // A log that a later change outdated, or an update that gave up half-way, ends below the stamp.
    if (held && log.Base == FMirror.OfStamp && log.After == main.ContentStamp()) {
        for (const TPlaceEdit& e : log.Edits) {
            const auto at = FItems.begin() + static_cast<std::ptrdiff_t>(e.Place);
            if (e.Match)
                FItems.insert(at, e.Match);
            else
                FItems.erase(at);
        }
        ++FGeneration;
    } else {
        Items() = main.FItems;
    }
    FMirror = {&main, main.ContentStamp(), ContentStamp()};
}

void TMatchList::TakeOrderStateOf(const TMatchList& main) {
    FOrderState = TOrderState();
    if (main.FMatchSort != FMatchSort || main.FSortAscending != FSortAscending)
        return;
    const TMatchListKeptKeys* held = main.FKept.Keys.get();
    const TOrderState& mainState = main.FOrderState;
    if (!held || !mainState.Strict || mainState.Order != static_cast<int>(main.FMatchSort) ||
        mainState.Generation != main.FGeneration)
        return;
    const unsigned needs = held->Needs;
    std::vector<TMatchKeys> pool;
    std::deque<TMatchTexts> texts;
    pool.reserve(FItems.size());
    auto take = [&](const TMatchKeys& k) {
        pool.push_back(k);
        if (needs & kTextNeeds)
            pool.back().Texts = &texts.emplace_back(*k.Texts);
    };
    // The twin's matches as a part of main's in main's order: main's records in list order give theirs.
    bool walked = false;
    if (!held->Built && held->Staged.size() == main.FItems.size()) {
        std::size_t j = 0;
        walked = true;
        for (std::size_t p = 0; p < main.FItems.size() && walked; ++p) {
            if (held->Staged[p].Match != main.FItems[p])
                walked = false;
            else if (j < FItems.size() && FItems[j] == main.FItems[p]) {
                take(held->Staged[p]);
                ++j;
            }
        }
        walked = walked && j == FItems.size();
    }
    if (!walked) {
        pool.clear();
        texts.clear();
        const TMatchListKeptKeys* source = main.HeldKeptKeys();
        if (!source)
            return;
        for (const TMatch* m : FItems) {
            const TMatchKeys* k = source->Find(m);
            if (!k)
                return;
            take(*k);
        }
    }
    KeptKeysFor(static_cast<int>(FMatchSort))->Take(needs, std::move(pool), std::move(texts));
    FOrderState = mainState;
    FOrderState.Generation = FGeneration;
}

TMatchListKeptKeys* TMatchList::KeptKeysFor(int order) {
    if (order < 0)
        return nullptr;
    if (!FKept.Keys)
        FKept.Keys = std::make_unique<TMatchListKeptKeys>();
    FKept.Keys->Clear();
    return FKept.Keys.get();
}

TMatchList::TKeptKeysRef::TKeptKeysRef() = default;
TMatchList::TKeptKeysRef::TKeptKeysRef(const TKeptKeysRef&) {}
TMatchList::TKeptKeysRef& TMatchList::TKeptKeysRef::operator=(const TKeptKeysRef&) {
    Keys.reset();
    return *this;
}
TMatchList::TKeptKeysRef::~TKeptKeysRef() = default;

void TMatchList::SortRoundNr() {
    NoteSort(-1);
    const bool negate = !FSortAscending;
    FLastSortStrict = SortByKeys(FItems, 0, [negate](const TMatchKeys& a, const TMatchKeys& b) {
        const TMatch* m1 = a.Match;
        const TMatch* m2 = b.Match;
        int c = Cmp(m1->MatchDrawType(), m2->MatchDrawType());
        if (c == 0 && m1->Draw() && m1->Draw()->DrawType() == dtCompass)
            c = Cmp(CompassSectionRank(m1->Planning()), CompassSectionRank(m2->Planning()));
        if (c == 0 && m1->Draw() && m1->Draw()->IsElimination())
            c = Cmp(m1->Planning() / 10000, m2->Planning() / 10000);
        if (c == 0)
            c = Cmp(m1->RoundNr(), m2->RoundNr());
        if (c == 0)
            c = Cmp(m1->MatchNr(), m2->MatchNr());
        if (c == 0)
            c = Cmp(m1->Planning(), m2->Planning());
        return negate ? -c : c;
    });
}

void TMatchList::SortInitMatchNr() {
    NoteSort(-1);
    const bool negate = !FSortAscending;
    FLastSortStrict = SortByKeys(FItems, 0, [negate](const TMatchKeys& a, const TMatchKeys& b) {
        const TMatch* m1 = a.Match;
        const TMatch* m2 = b.Match;
        const TDraw* draw = m1->Draw();
        int c = 0;
        if (draw && draw->DrawType() == dtCompass)
            c = Cmp(CompassSectionRank(m1->Planning()), CompassSectionRank(m2->Planning()));
        if (c == 0 && draw && draw->IsElimination()) {
            if (draw->Consolation() == 6)
                c = Cmp(RoundKeyK6(m1), RoundKeyK6(m2));
            else if (draw->Consolation() == 7)
                c = Cmp(RoundKeyK7(m1), RoundKeyK7(m2));
            else
                c = Cmp(m1->Planning() / 10000, m2->Planning() / 10000);
        }
        if (c == 0)
            c = Cmp(m1->RoundNr(), m2->RoundNr());
        if (c == 0)
            c = Cmp(m2->EliminationSection(), m1->EliminationSection());
        if (c == 0)
            c = Cmp(m1->MatchNr(), m2->MatchNr());
        if (c == 0)
            c = Cmp(m1->Planning(), m2->Planning());
        return negate ? -c : c;
    });
}

void TMatchList::FilterMatches(int matchFilter) {
    // A round of byes only gives an empty list: nothing to filter and no midpoint to take.
    if (FItems.empty())
        return;
    const int midpoint = static_cast<int>((static_cast<long long>(FItems.front()->Planning()) +
                                           FItems.back()->Planning()) / 2);
    for (int i = Count() - 1; i >= 0; --i) {
        TMatch* m = FItems[static_cast<std::size_t>(i)];
        bool passes;
        switch (matchFilter) {
        case 0: passes = true; break;
        case 1: passes = PlayersOfPreviousWeek(m) == 0; break;
        case 2: passes = PlayersOfPreviousWeek(m) > 0; break;
        case 3: passes = m->Planning() <= midpoint; break;
        case 4: passes = m->Planning() > midpoint; break;
        case 5: passes = !WaitsForLinkedPlayer(m); break;
        case 6: passes = WaitsForLinkedPlayer(m); break;
        default: passes = false; break;
        }
        if (!passes || m->Completed())
            Delete(i);
    }
}

void TMatchList::AsHTML(QStringList& lines) const {
    lines << QStringLiteral("<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">")
          << QStringLiteral(" <TR>");
    for (const char* title : {"Event", "Time", "Round", "Team 1", "Team 2", "Score", "Court"})
        lines << QStringLiteral("  <TD><NOBR><B>") + HtmlEscaped(QString::fromLatin1(title)) +
                     QStringLiteral("</B></NOBR></TD>");
    lines << QStringLiteral(" </TR>");
    auto cell = [](const QString& value) { return QStringLiteral("  <TD><NOBR>") + value + QStringLiteral("</NOBR></TD>"); };
    for (TMatch* m : FItems) {
        const TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
        const QString team1 = m->Team1(false, false, false);
        const QString team2 = m->Team2(false, false, false);
        lines << QStringLiteral(" <TR>");
        lines << cell(HtmlEscaped(event ? event->FullName() : QString()));
        lines << cell(HtmlEscaped(TimeDisplayText(m->PlayTime())));
        lines << cell(HtmlEscaped(m->RoundName()));
        lines << cell(HtmlEscaped(team1));
        lines << cell(HtmlEscaped(team2));
        lines << cell(HtmlEscaped(m->Score()));
        // The one literal that is not escaped: the filler of an empty court cell.
        lines << cell(m->Court() ? HtmlEscaped(m->Court()->Name()) : QStringLiteral("&nbsp;"));
        lines << QStringLiteral(" </TR>");
    }
    lines << QStringLiteral("</table>");
}

}  // namespace orvane
