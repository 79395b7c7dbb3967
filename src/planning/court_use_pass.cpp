/*
 * Keeps per-slot counts for a planning pass and recounts just the slots whose matches moved.
 * Calculate either rebuilds the lookup tables from the tournament's days or works through the
 * slots that Touch has queued; both paths read the matches of a time from the match slot index.
 * Facts and SameRoundAt answer from those tables, so a touched time is up to date in them after
 * the next Calculate. The free FirstFreeCourt functions need no pass and ask the courts directly.
 */
#include "planning/court_use_pass.h"

#include "model/draws/draw.h"
#include "model/draws/match.h"

#include <algorithm>
#include <functional>

namespace orvane {

// A given location without courts leaves the list empty; the tournament's courts do not step in
// for it.
void SelectPlanCourts(TCourtList& courts, TTournament* tournament, TLocation* location, TCourt* court) {
    courts.Clear();
    if (court)
        courts.Add(court);
    else if (location)
        for (TCourt* c : location->Courts())
            courts.Add(c);
    else if (tournament)
        for (TCourt* c : tournament->Courts())
            courts.Add(c);
}

void TCourtUsePass::Calculate(const TCourtList& planCourts, TLocation* location) {
    const std::vector<TCourt*> courts(planCourts.begin(), planCourts.end());
    const int mode = FTournament.Settings.CourtAvailability;
    // The comparison includes the order of the courts, so the same courts listed differently bring
    // a full count.
    if (!FValid || courts != FPlanCourts || location != FLocation || mode != FMode) {
        FTournament.CalculateCourtAvailability(planCourts, location);
        FPlanCourts = courts;
        FLocation = location;
        FMode = mode;
        FSlotOf.clear();
        FDayOf.clear();
        FSameTime.clear();
        FFacts.clear();
        FRoundCounts.clear();
        FRoundsAt.clear();
        FRoundsCounted = false;
        for (TTournamentDay* day : FTournament.TournamentDays())
            for (TTournamentTime* slot : day->TournamentTimes()) {
                const TDateTime at(day->Date().DatePart() + slot->Time().TimePart());
                // The first slot stored under a key stays. If two slots of one day both say 10:00,
                // FSlotOf names the first while FSameTime lists both.
                FSlotOf.emplace(TMatchSlotIndex::SlotKey(at), slot);
                FDayOf[slot] = day;
                FSameTime[TMatchSlotIndex::SlotKey(at)].push_back(slot);
                CountFacts(slot, at);
            }
        // Touches queued before a full count are already covered by it.
        FTouched.clear();
        FValid = true;
        return;
    }
    for (TTournamentTime* slot : FTouched) {
        // Touch finds slots through FSlotOf, so this is the first slot of its date and time.
        FTournament.RecountCourtsUsed(FDayOf[slot], slot, planCourts);
        // Every slot of the same date and time reads the same matches.
        const TDateTime at = FFacts[slot].At;
        for (TTournamentTime* same : FSameTime[TMatchSlotIndex::SlotKey(at)])
            CountFacts(same, at);
        if (FRoundsCounted)
            CountRounds(slot, at);
    }
    FTouched.clear();
}

void TCourtUsePass::CountFacts(TTournamentTime* slot, TDateTime at) {
    TSlotEntry& entry = FFacts[slot];
    entry.At = at;
    // Reset before the lookup, so a slot whose last match has moved away does not keep its old
    // facts.
    entry.Facts = TSlotFacts{};
    const TMatchSlotIndex* index = FTournament.MatchSlotIndex();
    const std::vector<TMatch*>* matches = index ? index->Find(at) : nullptr;
    if (!matches)
        return;
    entry.Facts.FinishedOnPlanCourts = FinishedOnCourts(*matches, FPlanCourts);
    // With matches at the time but no plan courts this becomes true, as all_of holds for an empty
    // range; without matches the return above leaves it false.
    entry.Facts.EveryPlanCourtCarries = std::all_of(FPlanCourts.begin(), FPlanCourts.end(), [matches](const TCourt* c) {
        return std::any_of(matches->begin(), matches->end(),
                           [c](const TMatch* m) { return m->Court() == c && m->IsMatch(); });
    });
}

std::size_t TCourtUsePass::TRoundKeyHash::operator()(const TRoundKey& k) const {
    std::size_t h = std::hash<const void*>()(k.Group);
    for (std::size_t v : {std::hash<const void*>()(k.Stage), static_cast<std::size_t>(k.Part),
                          static_cast<std::size_t>(k.Round), static_cast<std::size_t>(k.ByDraw)})
        h = h * 1000003u ^ v;
    return h;
}

std::optional<TCourtUsePass::TRoundKey> TCourtUsePass::RoundKeyOf(const TMatch* match, bool groupByDraw) {
    const TDraw* draw = match->Draw();
    if (!draw)
        return std::nullopt;
    TRoundKey key;
    // Part of the key so that a count by draw is never mixed with one by event and stage.
    key.ByDraw = groupByDraw;
    key.Group = groupByDraw ? static_cast<const void*>(draw) : static_cast<const void*>(draw->Event());
    key.Stage = groupByDraw ? nullptr : draw->Stage();
    key.Part = match->MatchDrawType();
    key.Round = match->RoundNr();
    return key;
}

void TCourtUsePass::CountRounds(const TTournamentTime* slot, TDateTime at) {
    std::vector<TRoundKey>& counted = FRoundsAt[slot];
    // The old counts come off by the remembered keys, because a match that left the slot is no
    // longer found under its time. Two matches of one round put their key in twice, so its count
    // goes 2, 1, 0; the zero entry stays and reads like a missing one.
    for (const TRoundKey& key : counted) {
        auto it = FRoundCounts.find(key);
        if (it != FRoundCounts.end())
            --it->second[slot];
    }
    counted.clear();
    const TMatchSlotIndex* index = FTournament.MatchSlotIndex();
    const std::vector<TMatch*>* matches = index ? index->Find(at) : nullptr;
    if (!matches)
        return;
    // A finished match held its slot as a planned one does.
    for (const TMatch* m : *matches) {
        if (!m->IsMatch() || m->PlayTime().IsZero())
            continue;
        // Both groupings are counted together, so SameRoundAt can answer for either without
        // another walk.
        for (bool byDraw : {false, true})
            if (const std::optional<TRoundKey> key = RoundKeyOf(m, byDraw)) {
                ++FRoundCounts[*key][slot];
                counted.push_back(*key);
            }
    }
}

int TCourtUsePass::SameRoundAt(const TTournamentTime* slot, const TMatch* match, bool groupByDraw) {
    // Counted on the first question only: planning without a per-slot limit never asks.
    if (FValid && !FRoundsCounted) {
        for (TTournamentDay* day : FTournament.TournamentDays())
            for (TTournamentTime* each : day->TournamentTimes()) {
                const TDateTime at = FFacts[each].At;
                // Later slots of the same date and time are passed over, as they would count the
                // same matches again.
                if (FSlotOf[TMatchSlotIndex::SlotKey(at)] == each)
                    CountRounds(each, at);
            }
        FRoundsCounted = true;
    }
    const std::optional<TRoundKey> key = match ? RoundKeyOf(match, groupByDraw) : std::nullopt;
    if (!key)
        return 0;
    auto round = FRoundCounts.find(*key);
    if (round == FRoundCounts.end())
        return 0;
    auto at = round->second.find(slot);
    return at == round->second.end() ? 0 : at->second;
}

const TCourtUsePass::TSlotFacts* TCourtUsePass::Facts(const TTournamentTime* slot) const {
    auto it = FFacts.find(slot);
    return it == FFacts.end() ? nullptr : &it->second.Facts;
}

void TCourtUsePass::Touch(TDateTime playTime) {
    // Before the first Calculate, or after Invalidate, nothing is queued, as a full count is due
    // anyway.
    if (!FValid || playTime.IsZero())
        return;
    auto it = FSlotOf.find(TMatchSlotIndex::SlotKey(playTime));
    if (it != FSlotOf.end())
        FTouched.insert(it->second);
}

TCourt* TCourtUsePass::FirstFreeCourt(TDateTime time, const std::vector<TCourt*>& candidates) const {
    return orvane::FirstFreeCourt(FTournament, time, candidates, FNow);
}

TCourt* FirstFreeCourt(TTournament& tournament, TDateTime time, const std::vector<TCourt*>& candidates) {
    return FirstFreeCourt(tournament, time, candidates, tournament.Now());
}

TCourt* FirstFreeCourt(TTournament& tournament, TDateTime time, const std::vector<TCourt*>& candidates, TDateTime now) {
    // The slot and its matches are found once for all candidates.
    const TSlotPoint at = tournament.DateTimeToXY(time);
    const TMatchSlotIndex* index = tournament.MatchSlotIndex();
    const std::vector<TMatch*>* startingThen = index ? index->Find(time) : nullptr;
    for (TCourt* c : candidates)
        if (c->AvailableAt(at.X, at.Y) &&
            !(index ? c->TakenAt(time, nullptr, now, startingThen) : c->TakenAt(time, nullptr, now)))
            return c;
    return nullptr;
}

}  // namespace orvane
