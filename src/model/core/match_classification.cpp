// The tournament's match lists (scheduled, unscheduled, finished and their filtered twins), the court
// availability of every time slot, and the mapping of date-times onto the grid of days and slots.
#include "model/core/match_place_table.h"
#include "model/core/tournament.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orvane {

namespace {

constexpr int kUnlimitedCourts = 999999;

// A slot's moment from its day's date and its time of day, as MomentMs gives a play time's.
long long SlotKey(double date, long long timeMs) {
    return static_cast<long long>(date) * 86400000LL + timeMs;
}

int MinuteOfTime(TDateTime value) { return static_cast<int>(TimeOfDayMs(value) / 60000); }

// 0 finished, 1 scheduled, 2 unscheduled, -1 not listed.
int MatchClass(const TMatch* m) {
    if (!m->IsMatch() || !m->IsPlayable())
        return -1;
    if (m->Winner() != 0 || m->ScoreStatus() != 0)
        return 0;
    if (!m->PlayTime().IsZero())
        return 1;
    return 2;
}

// The index of the day of that date; -1 for none or for the value 0.
int DayIndexOf(TTournamentDays& days, TDateTime dateTime) {
    if (dateTime.IsZero())
        return -1;
    TTournamentDay* day = days.ItemByDate(dateTime);
    return day ? days.IndexOf(day) : -1;
}

// Puts the twin, whose matches all stand in the main list, into the main list's order. Only valid when
// the main list's order is strict and both lists sort alike: then sorting the twin gives this order.
bool OrderTwinAsMain(const TMatchList& main, TMatchList& twin) {
    if (main.MatchSort() != twin.MatchSort() || main.SortAscending() != twin.SortAscending())
        return false;
    if (twin.Count() == main.Count()) {  // no filter held a match back: the same matches
        twin.Items() = main.Items();
        return true;
    }
    std::unordered_set<const TMatch*> members;
    members.reserve(static_cast<std::size_t>(twin.Count()));
    members.insert(twin.begin(), twin.end());
    std::vector<TMatch*> ordered;
    ordered.reserve(members.size());
    for (TMatch* m : main)
        if (members.count(m))
            ordered.push_back(m);
    if (ordered.size() != twin.Items().size())
        return false;
    twin.Items().swap(ordered);
    return true;
}

}  // namespace

bool TTournament::PassesLocationAndCourtFilters(TMatch* match) const {
    if (FLocationFilter && match->CalcLocation() != FLocationFilter)
        return false;
    if (FCourtFilter && match->Court() != FCourtFilter)
        return false;
    return true;
}

void TTournament::ClassifyAllMatches() {
    std::array<TMatchList*, 3> main{&FinishedMatches, &ScheduledMatches, &UnscheduledMatches};
    for (TMatchList* list : main)
        list->Clear();
    for (TMatch* m : FMatches) {
        const int c = MatchClass(m);
        if (c >= 0)
            main[static_cast<std::size_t>(c)]->Add(m);
    }
    FinishedMatches.Sort();
    ScheduledMatches.SortTimeMatchOrder();
    UnscheduledMatches.Sort();
    RefilterMatchLists();
}

void TTournament::RefilterMatchLists() {
    const std::array<std::pair<TMatchList*, TMatchList*>, 3> twins{
        std::pair{&ScheduledMatches, &FilteredScheduledMatches},
        std::pair{&UnscheduledMatches, &FilteredUnscheduledMatches},
        std::pair{&FinishedMatches, &FilteredFinishedMatches}};
    for (auto [list, filtered] : twins) {
        filtered->Clear();
        for (TMatch* m : *list)
            if (PassesLocationAndCourtFilters(m) && (!FDrawFilter || m->Draw() == FDrawFilter))
                filtered->Add(m);
        filtered->TakeOrderStateOf(*list);
    }
    if (FOnUpdateMatchList) {
        FOnUpdateMatchList(&FinishedMatches);
        FOnUpdateMatchList(&ScheduledMatches);
        FOnUpdateMatchList(&UnscheduledMatches);
    }
}

void TTournament::ClassifyMatch(TMatch* match) {
    if (!match)
        return;
    if (FClassifyBatch->InTransaction()) {
        FClassifyBatch->MatchListSave.Add(match);
        return;
    }
    ReclassifyMatches({match}, false);
}

void TTournament::ClassifyMatches(TMatchList& matches) {
    // A copy: the list given may be one of the lists being rebuilt.
    ReclassifyMatches(std::vector<TMatch*>(matches.Items()), true);
}

// Each list that is strictly in its order keeps the keys of its matches, so that a batch of k matches
// reads only those k: a match whose keys and list did not change needs nothing (a batch of unchanged
// matches costs one pass over the batch), the others leave and enter by binary search on the kept
// keys, O(k log n), or, when they are many, are sorted and merged in one pass; a twin takes the keys
// from its main list. Where that cannot give the order a full sort gives (level matches, a mix of
// matches with and without an order-of-play round) the list goes the full way: the matches taken out
// in one pass, those that belong appended, and the list sorted once, first with the matches that stay
// left in their places, which a strict order finds in one pass.
void TTournament::ReclassifyMatches(const std::vector<TMatch*>& matches, bool batch) {
    std::array<TMatchList*, 3> main{&FinishedMatches, &ScheduledMatches, &UnscheduledMatches};
    std::array<TMatchList*, 3> filtered{&FilteredFinishedMatches, &FilteredScheduledMatches,
                                        &FilteredUnscheduledMatches};
    // The matches once each, in the order given, with the class and filter each now belongs to.
    struct TMovingMatch {
        TMatch* Match;
        int Class;
        bool Passes;
    };
    std::vector<TMovingMatch> moving;
    TMatchPlaceTable movingIndex;
    movingIndex.Reset(matches.size());
    moving.reserve(matches.size());
    // The batch's matches lie apart in memory: their lines are asked for well ahead, then, once a match
    // is in, the first lines of its sources, which its class reads.
    constexpr std::size_t kAhead = 16;
    for (std::size_t q = 0; q < matches.size(); ++q) {
        if (q + 2 * kAhead < matches.size() && matches[q + 2 * kAhead])
            matches[q + 2 * kAhead]->PrefetchHotLines();
        if (q + kAhead < matches.size() && matches[q + kAhead])
            matches[q + kAhead]->PrefetchSources();
        TMatch* m = matches[q];
        if (m && movingIndex.Insert(m, moving.size())) {
            const int c = MatchClass(m);
            moving.push_back({m, c, c >= 0 && PassesLocationAndCourtFilters(m)});
        }
    }
    if (moving.empty())
        return;
    auto belongs = [](const TMovingMatch& mm, std::size_t i, bool isFiltered) {
        return mm.Class == static_cast<int>(i) && (!isFiltered || mm.Passes);
    };
    std::array<bool, 3> mainChanged{}, mainReceived{}, filteredReceived{};
    // With no filter set a twin holds what its main list holds; sorted alike, it takes the main list's
    // items once they are in order instead of keeping its own keys and doing the same work again.
    const bool noFilter = !FLocationFilter && !FCourtFilter && !FDrawFilter;
    auto mirrors = [&](std::size_t i) {
        return noFilter && filtered[i]->MatchSort() == main[i]->MatchSort() &&
               filtered[i]->SortAscending() == main[i]->SortAscending();
    };
    // Lists put in order by insertion: [i][0] the main list, [i][1] its twin.
    std::array<std::array<bool, 2>, 3> done{};
    std::size_t listed = 0;
    for (TMatchList* list : main)
        listed += static_cast<std::size_t>(list->Count());
    // A few matches are looked up in each list by address; for a batch that is a large share of the
    // lists, one pass over each list in its order finds whether it stays in order.
    const bool few = moving.size() <= 8 || moving.size() * 8 <= listed;
    std::vector<TMatch*> batchMatches;
    batchMatches.reserve(moving.size());
    for (const TMovingMatch& mm : moving)
        batchMatches.push_back(mm.Match);
    std::vector<char> here(moving.size());
    for (std::size_t i = 0; i < 3; ++i)
        for (int f = 0; f < 2; ++f) {
            const bool isFiltered = f == 1;
            if (isFiltered && mirrors(i))
                continue;
            bool received = false;
            for (std::size_t k = 0; k < moving.size(); ++k) {
                here[k] = belongs(moving[k], i, isFiltered);
                received = received || here[k];
            }
            bool erased = false;
            TMatchList& list = isFiltered ? *filtered[i] : *main[i];
            const TMatchList* keysFrom = isFiltered && done[i][0] ? main[i] : nullptr;
            // A twin in its main list's order whose main list did not stay in order follows it the full way.
            if (!few && isFiltered && !done[i][0] && list.MatchSort() == main[i]->MatchSort() &&
                list.SortAscending() == main[i]->SortAscending())
                continue;
            const bool inOrder = few ? list.ReplaceInOrder(batchMatches, here, erased, keysFrom)
                                     : list.KeepsOrderThroughBatch(batchMatches, here, movingIndex, keysFrom, erased);
            // A list that tried may have lost batch matches already.
            if (erased || (inOrder && !isFiltered && received))
                mainChanged[i] = true;
            if (inOrder && !isFiltered && received)
                mainReceived[i] = true;
            if (inOrder)
                done[i][static_cast<std::size_t>(f)] = true;
        }
    // Per list: the list as it was with the moving matches taken out and those that belong appended
    // (the order the quicksort starts from), and the list with those that stay left in place.
    std::array<std::array<std::vector<TMatch*>, 2>, 3> kept, inPlace;
    std::vector<char> present(moving.size());
    for (std::size_t i = 0; i < 3; ++i) {
        for (int f = 0; f < 2; ++f) {
            if (done[i][static_cast<std::size_t>(f)] || (f == 1 && mirrors(i)))
                continue;
            const bool isFiltered = f == 1;
            const auto& items = (isFiltered ? filtered[i] : main[i])->Items();
            auto& canonical = kept[i][static_cast<std::size_t>(f)];
            auto& stay = inPlace[i][static_cast<std::size_t>(f)];
            canonical.reserve(items.size() + moving.size());
            stay.reserve(items.size() + moving.size());
            std::fill(present.begin(), present.end(), 0);
            bool erased = false;
            for (TMatch* m : items) {
                const std::size_t* place = movingIndex.Find(m);
                if (!place) {
                    canonical.push_back(m);
                    stay.push_back(m);
                    continue;
                }
                erased = true;
                if (belongs(moving[*place], i, isFiltered) && !present[*place]) {
                    present[*place] = 1;
                    stay.push_back(m);
                }
            }
            if (erased)
                mainChanged[i] = true;
            for (std::size_t k = 0; k < moving.size(); ++k) {
                if (!belongs(moving[k], i, isFiltered))
                    continue;
                canonical.push_back(moving[k].Match);
                if (!present[k])
                    stay.push_back(moving[k].Match);
                if (isFiltered)
                    filteredReceived[i] = true;
                else
                    mainChanged[i] = mainReceived[i] = true;
            }
        }
    }
    // Sorts a list that changed: in place where its order is strict, else from the canonical order.
    auto sortList = [](TMatchList& list, std::vector<TMatch*>& canonical, std::vector<TMatch*>& stay) {
        list.Items().swap(stay);
        if (!list.SortIfOrderIsUnique()) {
            list.Items().swap(canonical);
            list.Sort();
        }
    };
    for (std::size_t i = 0; i < 3; ++i) {
        bool sortMain = done[i][0];
        if (!done[i][0]) {
            sortMain = batch ? mainChanged[i] : mainReceived[i];
            if (sortMain)
                sortList(*main[i], kept[i][0], inPlace[i][0]);
            else
                main[i]->Items().swap(kept[i][0]);
        }
        if (mirrors(i)) {
            filtered[i]->MirrorItemsOf(*main[i]);
            continue;
        }
        if (done[i][1])
            continue;
        const bool sortFiltered = batch ? mainChanged[i] : filteredReceived[i];
        if (!sortFiltered) {
            filtered[i]->Items().swap(kept[i][1]);
            continue;
        }
        if (sortMain && main[i]->LastSortWasStrict()) {
            filtered[i]->Items() = kept[i][1];
            if (OrderTwinAsMain(*main[i], *filtered[i])) {
                filtered[i]->TakeOrderStateOf(*main[i]);
                continue;
            }
        }
        sortList(*filtered[i], kept[i][1], inPlace[i][1]);
    }
    if (FOnUpdateMatchList)
        for (std::size_t i = 0; i < 3; ++i)
            if (mainChanged[i])
                FOnUpdateMatchList(main[i]);
}

// --- Court availability

void TTournament::CalculateCourtAvailability(const TCourtList& planCourts, TLocation* location, bool withFinished) {
    const std::unordered_set<const TCourt*> planned(planCourts.begin(), planCourts.end());
    // The slots by day date and time of day, the first slot of a key winning, as the look-up by
    // date-time finds it.
    std::unordered_map<long long, TTournamentTime*> slotOf;
    for (TTournamentDay* day : FTournamentDays)
        for (TTournamentTime* slot : day->TournamentTimes()) {
            slot->UsedCourts().Clear();
            slot->SetCourtsOfSameRound(0);
            slot->SetTotalCourtsAvailable(0);
            slot->SetTotalCourtsUsed(0);
            slot->ResetPlanCourts();
            slotOf.emplace(SlotKey(day->Date().DatePart(), TimeOfDayMs(slot->Time())), slot);
        }

    const int mode = Settings.CourtAvailability;
    if (mode == 2) {
        for (TTournamentDay* day : FTournamentDays)
            for (TTournamentTime* slot : day->TournamentTimes()) {
                slot->SetTotalCourtsAvailable(kUnlimitedCourts);
                slot->SetPlanCourtsAvailable(kUnlimitedCourts);
                for (TLocation* l : FLocations)
                    slot->SetLocationCapacity(l, kUnlimitedCourts);
            }
    } else if (mode == 0) {
        for (TTournamentDay* day : FTournamentDays)
            for (TTournamentTime* slot : day->TournamentTimes()) {
                const int capacity = slot->GetLocationCapacity(location);
                slot->SetTotalCourtsAvailable(capacity);
                slot->SetPlanCourtsAvailable(capacity);
            }
    } else {
        // Counted from 0 on every run, so that a second run gives the same capacities as the first.
        std::unordered_map<TTournamentTime*, std::unordered_map<TLocation*, int>> counted;
        for (TCourt* court : FCourts)
            court->SetConvertedBits();
        for (TCourt* court : FCourts) {
            const bool inPlan = planned.count(court) != 0;
            int d = 0;
            for (TTournamentDay* day : FTournamentDays) {
                const TAvailabilityBytes& bits = court->PlanAvailability[static_cast<std::size_t>(d)];
                int t = 0;
                for (TTournamentTime* slot : day->TournamentTimes()) {
                    if (t < 96 && !IsAvailabilityBitSet(bits, t)) {
                        slot->SetTotalCourtsAvailable(CheckedAdd(slot->TotalCourtsAvailable(), 1));
                        if (inPlan)
                            slot->SetPlanCourtsAvailable(CheckedAdd(slot->PlanCourtsAvailable(), 1));
                        if (court->Location())
                            ++counted[slot][court->Location()];
                    }
                    ++t;
                }
                ++d;
            }
        }
        for (TTournamentDay* day : FTournamentDays)
            for (TTournamentTime* slot : day->TournamentTimes()) {
                auto it = counted.find(slot);
                std::vector<TLocation*> located;
                for (TLocationCapacity* c : slot->LocationCapacityList())
                    if (c->Location())
                        located.push_back(c->Location());
                for (TLocation* l : located)
                    if (it == counted.end() || !it->second.count(l))
                        slot->SetLocationCapacity(l, 0);
                if (it == counted.end())
                    continue;
                // In the tournament's order of its locations, not in the order of their addresses, so
                // that a slot's capacities are made alike in every process; a field's location the
                // tournament does not list comes after them, by id.
                std::size_t made = 0;
                for (TLocation* l : FLocations)
                    if (auto n = it->second.find(l); n != it->second.end()) {
                        slot->SetLocationCapacity(l, n->second);
                        ++made;
                    }
                if (made < it->second.size()) {
                    std::vector<std::pair<TLocation*, int>> unlisted;
                    for (auto [l, n] : it->second)
                        if (FLocations.IndexOf(l) < 0)
                            unlisted.emplace_back(l, n);
                    std::sort(unlisted.begin(), unlisted.end(),
                              [](const auto& a, const auto& b) { return a.first->ID() < b.first->ID(); });
                    for (auto [l, n] : unlisted)
                        slot->SetLocationCapacity(l, n);
                }
            }
    }

    // Used courts: each slot counts the matches planned in it.
    for (TTournamentDay* day : FTournamentDays)
        for (TTournamentTime* slot : day->TournamentTimes()) {
            auto it = slotOf.find(SlotKey(day->Date().DatePart(), TimeOfDayMs(slot->Time())));
            if (it != slotOf.end() && it->second == slot)
                CountCourtsUsed(day, slot, planned, withFinished);
        }
}

void TTournament::RecountCourtsUsed(TTournamentTime* slot, const TCourtList& planCourts) {
    TTournamentDay* day = nullptr;
    for (TTournamentDay* d : FTournamentDays)
        for (TTournamentTime* s : d->TournamentTimes())
            if (s == slot)
                day = d;
    if (!day)
        return;
    // Only the first slot of a date and time counts the matches planned then.
    const long long key = SlotKey(day->Date().DatePart(), TimeOfDayMs(slot->Time()));
    TTournamentTime* first = nullptr;
    for (TTournamentDay* d : FTournamentDays)
        for (TTournamentTime* s : d->TournamentTimes())
            if (!first && SlotKey(d->Date().DatePart(), TimeOfDayMs(s->Time())) == key)
                first = s;
    if (first != slot)
        return;
    RecountCourtsUsed(day, slot, planCourts);
}

void TTournament::RecountCourtsUsed(TTournamentDay* day, TTournamentTime* slot, const TCourtList& planCourts) {
    slot->UsedCourts().Clear();
    slot->SetTotalCourtsUsed(0);
    slot->SetPlanCourtsUsed(0);
    for (TLocationCapacity* c : slot->LocationCapacityList()) {
        c->SetPlanCourtsUsed(0);
        c->UsedCourts().Clear();
    }
    const std::unordered_set<const TCourt*> planned(planCourts.begin(), planCourts.end());
    CountCourtsUsed(day, slot, planned);
}

void TTournament::CountCourtsUsed(TTournamentDay* day, TTournamentTime* slot,
                                  const std::unordered_set<const TCourt*>& planned, bool withFinished) {
    if (!FMatchSlotIndex)
        return;
    const long long key = SlotKey(day->Date().DatePart(), TimeOfDayMs(slot->Time()));
    // The planned matches of the slot in five groups by what says where they play, each group in
    // collection order.
    std::array<std::vector<TMatch*>, 5> groups;
    // The index holds a match under its play time's moment: the slot's matches are those of the
    // slot's key when the date and time it is found under make that key.
    const TDateTime moment(day->Date().DatePart() + slot->Time().TimePart());
    const bool ofTheKey = MomentMs(moment) == key;
    for (TMatch* m : FMatchSlotIndex->Slot(moment)) {
        if ((m->Completed() && !withFinished) || m->PlayTime().IsZero() || !m->IsMatch() || !ofTheKey)
            continue;
        TDraw* draw = m->Draw();
        int g = 4;
        if (m->Court())
            g = 0;
        else if (m->Location())
            g = 1;
        else if (draw && draw->Court())
            g = 2;
        else if (draw && draw->Location())
            g = 3;
        groups[static_cast<std::size_t>(g)].push_back(m);
    }
    std::unordered_set<const TCourt*> used;
    auto firstFree = [&](auto& courts) -> TCourt* {
        TCourt* first = nullptr;
        for (TCourt* c : courts) {
            if (!first)
                first = c;
            if (!used.count(c))
                return c;
        }
        return first;
    };
    // Capacity bookkeeping needs a location: without one there is no record to count in.
    auto recordUse = [&](TLocation* where, TCourt* court, bool takesCapacity = true) {
        if (!where)
            return;
        TLocationCapacity* capacity = slot->FindLocationCapacity(where);
        if (court)
            capacity->UsedCourts().Add(court);
        if (takesCapacity)
            capacity->SetPlanCourtsUsed(CheckedAdd(capacity->PlanCourtsUsed(), 1));
    };
    auto use = [&](TCourt* court, bool countPlan, bool takesCapacity = true) {
        if (court) {
            slot->UsedCourts().Add(court);
            used.insert(court);
        }
        if (!takesCapacity)
            return;
        slot->SetTotalCourtsUsed(CheckedAdd(slot->TotalCourtsUsed(), 1));
        if (countPlan)
            slot->SetPlanCourtsUsed(CheckedAdd(slot->PlanCourtsUsed(), 1));
    };
    // Counted from the fields' own availability, a match on a field that is not available then (taken
    // away while its match is on it) takes none of the fields that are.
    const bool perField = Settings.CourtAvailability == 1;
    const TSlotPoint at = perField ? DateTimeToXY(TDateTime(day->Date().DatePart() + slot->Time().TimePart())) : TSlotPoint{};
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (TMatch* m : groups[g]) {
            if (g == 0 || g == 2) {
                TCourt* court = g == 0 ? m->Court() : m->Draw()->Court();
                const bool takesCapacity = !perField || court->AvailableAt(at.X, at.Y);
                use(court, planned.count(court) != 0, takesCapacity);
                recordUse(court->Location(), court, takesCapacity);
            } else if (g == 1 || g == 3) {
                TLocation* where = g == 1 ? m->Location() : m->Draw()->Location();
                TCourt* court = firstFree(where->Courts());
                use(court, court && planned.count(court) != 0);
                recordUse(where, court);
            } else {
                TCourt* court = firstFree(FCourts);
                use(court, !court || planned.count(court) != 0);
                recordUse(court ? court->Location() : m->CalcLocation(), court);
            }
        }
}

// --- The grid of days and slots

TTournamentTime* TTournament::DateTimeToTournamentTime(TDateTime dateTime) {
    if (dateTime.IsZero())
        return nullptr;
    const double date = dateTime.DatePart();
    const long long ms = TimeOfDayMs(dateTime);
    for (TTournamentDay* day : FTournamentDays) {
        if (day->Date().DatePart() != date)
            continue;
        for (TTournamentTime* slot : day->TournamentTimes())
            if (TimeOfDayMs(slot->Time()) == ms)
                return slot;
    }
    return nullptr;
}

TSlotPoint TTournament::DateTimeToXY(TDateTime dateTime) {
    TSlotPoint p;
    p.Y = DayIndexOf(FTournamentDays, dateTime);
    if (p.Y < 0)
        return p;
    TTournamentDay* day = FTournamentDays[p.Y];
    const long long ms = TimeOfDayMs(dateTime);
    if (ms == 0)
        return p;
    int x = 0;
    for (TTournamentTime* slot : day->TournamentTimes()) {
        if (TimeOfDayMs(slot->Time()) == ms) {
            p.X = x;
            break;
        }
        ++x;
    }
    return p;
}

TSlotPoint TTournament::DateTimeToNotBeforeXY(TDateTime dateTime) {
    TSlotPoint p;
    const int d = DayIndexOf(FTournamentDays, dateTime);
    if (d < 0)
        return p;
    TTournamentDay* day = FTournamentDays[d];
    const long long ms = TimeOfDayMs(dateTime);
    int t = 0;
    for (TTournamentTime* slot : day->TournamentTimes()) {
        if (TimeOfDayMs(slot->Time()) <= ms)
            p = {t, d};
        ++t;
    }
    if (p.Y < 0 && d > 0)
        p = {FTournamentDays[d - 1]->TournamentTimes().Count() - 1, d - 1};
    return p;
}

TSlotPoint TTournament::DateTimeToNotAfterXY(TDateTime dateTime) {
    TSlotPoint p;
    const int d = DayIndexOf(FTournamentDays, dateTime);
    if (d < 0)
        return p;
    TTournamentDay* day = FTournamentDays[d];
    const int minute = MinuteOfTime(dateTime);
    TTournamentTimes& times = day->TournamentTimes();
    for (int t = times.Count() - 1; t >= 0; --t)
        if (MinuteOfTime(times[t]->Time()) >= minute)
            p = {t, d};
    if (p.Y < 0 && d < FTournamentDays.Count() - 1)
        p = {0, d + 1};
    return p;
}

// --- Match selections

void TTournament::GetNotScheduleMatches(TMatchList& matches) {
    matches.Clear();
    for (TMatch* m : UnscheduledMatches)
        matches.Add(m);
    for (TMatch* m : FinishedMatches)
        if (m->PlayTime().DatePart() == 0)
            matches.Add(m);
    matches.Sort();
}

void TTournament::GetMatchesPerDay(TTournamentDay* day, TMatchList& matches) {
    matches.Clear();
    if (!day)
        return;
    const double date = day->Date().DatePart();
    for (TMatchList* list : {&ScheduledMatches, &FinishedMatches})
        for (TMatch* m : *list)
            if (m->PlayTime().DatePart() == date)
                matches.Add(m);
    matches.Sort();
}

void TTournament::GetMatchesPerTime(TTournamentTime* time, TMatchList& matches) {
    matches.Clear();
    if (!time)
        return;
    const double date = time->TournamentDay() ? time->TournamentDay()->Date().DatePart() : 0.0;
    const long long key = SlotKey(date, TimeOfDayMs(time->Time()));
    for (TMatch* m : FMatches)
        if (m->IsMatch() && MomentMs(m->PlayTime()) == key)
            matches.Add(m);
    matches.Sort();
}

void TTournament::GetMatchesPerEvent(TEvent* event, TMatchList& matches) {
    matches.Clear();
    if (!event)
        return;
    for (TDraw* draw : event->Draws())
        for (TMatch* m : draw->Matches())
            if (m->IsMatch() && m->IsPlayable())
                matches.Add(m);
    matches.SortEventDrawTime();
}

void TTournament::GetMatchesPerLocation(TLocation* location, TMatchList& matches) {
    matches.Clear();
    for (TMatchList* list : {&ScheduledMatches, &FinishedMatches})
        for (TMatch* m : *list)
            if (m->Court() && m->Court()->Location() == location)
                matches.Add(m);
    matches.Sort();
}

}  // namespace orvane
