#include "planning/court_use_pass.h"

#include <algorithm>

namespace orvane {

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
    if (!FValid || courts != FPlanCourts || location != FLocation || mode != FMode) {
        FTournament.CalculateCourtAvailability(planCourts, location);
        FPlanCourts = courts;
        FLocation = location;
        FMode = mode;
        FSlotOf.clear();
        for (TTournamentDay* day : FTournament.TournamentDays())
            for (TTournamentTime* slot : day->TournamentTimes())
                FSlotOf.emplace(TMatchSlotIndex::SlotKey(TDateTime(day->Date().DatePart() + slot->Time().TimePart())),
                                slot);
        FTouched.clear();
        FValid = true;
        return;
    }
    for (TTournamentTime* slot : FTouched)
        FTournament.RecountCourtsUsed(slot, planCourts);
    FTouched.clear();
}

void TCourtUsePass::Touch(TDateTime playTime) {
    if (!FValid || playTime.IsZero())
        return;
    auto it = FSlotOf.find(TMatchSlotIndex::SlotKey(playTime));
    if (it != FSlotOf.end())
        FTouched.insert(it->second);
}

TCourt* TCourtUsePass::FirstFreeCourt(TDateTime time, const std::vector<TCourt*>& candidates) const {
    return orvane::FirstFreeCourt(FTournament, time, candidates);
}

TCourt* FirstFreeCourt(TTournament& tournament, TDateTime time, const std::vector<TCourt*>& candidates) {
    std::vector<const TCourt*> taken;
    if (const TMatchSlotIndex* index = tournament.MatchSlotIndex())
        if (const std::vector<TMatch*>* matches = index->Find(time))
            for (const TMatch* m : *matches)
                if (m->Court())
                    taken.push_back(m->Court());
    // The slot is found once for all candidates; a court is away only when its plan bit of a slot is set.
    const TSlotPoint at = tournament.DateTimeToXY(time);
    for (TCourt* c : candidates) {
        const bool away = at.X >= 0 && at.Y >= 0 && at.Y < static_cast<int>(c->PlanAvailability.size()) &&
                          at.X < MaxTimesPerDay &&
                          IsAvailabilityBitSet(c->PlanAvailability[static_cast<std::size_t>(at.Y)], at.X);
        if (!away && std::find(taken.begin(), taken.end(), c) == taken.end())
            return c;
    }
    return nullptr;
}

}  // namespace orvane
