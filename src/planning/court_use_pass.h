// A planning pass over many matches (a round, a day's schedule, a whole tournament): the court
// counters of every slot are counted once, and afterwards only the slots whose matches the owner
// changed are counted again, so that planning one more match costs the same however many are planned.
// The owner reports every play time it sets or clears (Touch) and opens a new pass after changes it
// does not report (courts' availability, capacities, days and slots).
#pragma once

#include "base/date_time.h"
#include "model/core/tournament.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// The courts to count for planning: the court alone when given, else the location's courts when
// given, else every court of the tournament.
void SelectPlanCourts(TCourtList& courts, TTournament* tournament, TLocation* location, TCourt* court);

// The first of the candidates, in order, that is available at the time and not taken then
// (TCourt::TakenAt: no match, finished or not, starts on it then, and no match in play holds it);
// none when every candidate is taken. The tournament's present moment is now unless given.
TCourt* FirstFreeCourt(TTournament& tournament, TDateTime time, const std::vector<TCourt*>& candidates);
TCourt* FirstFreeCourt(TTournament& tournament, TDateTime time, const std::vector<TCourt*>& candidates, TDateTime now);

// Of a slot's matches, the finished ones on one of the courts: the slot counters leave them out, while
// for planning a match that was played held its field at its time as a planned one does.
template <class TCourts>
int FinishedOnCourts(const std::vector<TMatch*>& matches, const TCourts& courts) {
    int n = 0;
    for (const TMatch* m : matches)
        if (m->Completed() && m->IsMatch() && m->Court() &&
            std::find(courts.begin(), courts.end(), m->Court()) != courts.end())
            ++n;
    return n;
}

// Counts the court use of a planning pass. An engine without one of its owner's counts through a pass
// of its own, counted in full on every computation: one set of rules either way.
class TCourtUsePass {
public:
    explicit TCourtUsePass(TTournament& tournament) : FTournament(tournament), FNow(tournament.Now()) {}
    // The moment of the command the pass serves: a match in play holds its field at least until then.
    TDateTime Now() const { return FNow; }
    TTournament& Tournament() const { return FTournament; }

    // Brings the slot counters up to date for these plan courts and location: counted in full the
    // first time and whenever courts, location or availability mode differ from the last call, else
    // the touched slots are counted again.
    void Calculate(const TCourtList& planCourts, TLocation* location);
    // A match's play time, court, location or result changed at that time: its slot is counted again.
    void Touch(TDateTime playTime);
    // The next Calculate counts in full.
    void Invalidate() { FValid = false; }

    // The first of the candidates, in order, that is available at the time and not taken then, at
    // the pass's moment; none when every candidate is taken.
    TCourt* FirstFreeCourt(TDateTime time, const std::vector<TCourt*>& candidates) const;

    // What a slot's matches hold of the plan courts of the last Calculate, kept with the counters so
    // that an engine need not walk every planned match of the tournament again.
    struct TSlotFacts {
        // Finished matches on a plan court: the counters leave them out.
        int FinishedOnPlanCourts = 0;
        // Every plan court carries a match of the slot.
        bool EveryPlanCourtCarries = false;
    };
    // The facts of a slot after Calculate; none for a slot the tournament's days do not hold.
    const TSlotFacts* Facts(const TTournamentTime* slot) const;

    // The timed matches (played or not) at the slot after Calculate that belong to the match's round
    // as the per-slot limit groups them: of the same draw part and round number, and of the same draw
    // (groupByDraw) or else of the same event and stage. Only the first slot of a date and time holds
    // them, as the tournament finds a play time's slot. Counted on the first call after a full count and
    // kept up from then on as slots are touched.
    int SameRoundAt(const TTournamentTime* slot, const TMatch* match, bool groupByDraw);

private:
    // A round as the per-slot limit groups it: the draw, or the event and stage, with the draw part
    // and round number. Only looked up, never walked, so the addresses in it decide no order.
    struct TRoundKey {
        bool ByDraw = false;
        const void* Group = nullptr;
        const void* Stage = nullptr;
        int Part = 0;
        int Round = 0;
        bool operator==(const TRoundKey&) const = default;
    };
    struct TRoundKeyHash {
        std::size_t operator()(const TRoundKey& k) const;
    };
    // None for a match without a draw: such a match has no round to share.
    static std::optional<TRoundKey> RoundKeyOf(const TMatch* match, bool groupByDraw);

    void CountFacts(TTournamentTime* slot, TDateTime at);
    // Takes the slot's matches out of the round counts and counts them again.
    void CountRounds(const TTournamentTime* slot, TDateTime at);

    TTournament& FTournament;
    TDateTime FNow;
    bool FValid = false;
    std::vector<TCourt*> FPlanCourts;
    TLocation* FLocation = nullptr;
    int FMode = -1;
    // The first slot of each date and time (the one whose counters hold its matches), and each
    // slot's day.
    std::unordered_map<long long, TTournamentTime*> FSlotOf;
    std::unordered_map<const TTournamentTime*, TTournamentDay*> FDayOf;
    std::unordered_set<TTournamentTime*> FTouched;
    // Per slot its facts and the date-time its matches are found under.
    struct TSlotEntry {
        TDateTime At;
        TSlotFacts Facts;
    };
    std::unordered_map<const TTournamentTime*, TSlotEntry> FFacts;
    std::unordered_map<long long, std::vector<TTournamentTime*>> FSameTime;
    // Per round the matches in each slot, and per slot the rounds it was counted under.
    std::unordered_map<TRoundKey, std::unordered_map<const TTournamentTime*, int>, TRoundKeyHash> FRoundCounts;
    std::unordered_map<const TTournamentTime*, std::vector<TRoundKey>> FRoundsAt;
    bool FRoundsCounted = false;
};

}  // namespace orvane
