// TPlanEngine: where one match may be played. For the match it is given it builds, per tournament day,
// six sets of slot bits (a set bit blocks the slot): the players' availability, the event's, the
// courts, the players' other matches, rest and match limits, and singles before doubles. From them it
// finds the first free slot in day and slot order, judges a chosen slot and records planning hints.
// It never writes the model: its owners (the planning grid, the plan dialogs, the schedule makers) put
// the found time on the match.
//
// Calling order of every owner: SetInitPlanning(true); SetTournament; SetMatch; location, court,
// limits and options; SetInitPlanning(false); then GotoFirstAvailableTime (which computes every set),
// or set Selection and ask PlanningValid; read SelectedTime or TournamentDay / TournamentTime.
#pragma once

#include "base/date_time.h"
#include "model/core/tournament.h"
#include "planning/match_in_play.h"
#include "planning/plan_info.h"

#include <memory>
#include <vector>

namespace orvane {

class TCourtUsePass;

// The matches that feed the match and are still to be played without a time: the matches of its two
// sides (the match itself behind the loser's place of a semi-final), the source match behind a
// side's link, and every match of a group behind a side's link to the group. The automatic planners
// place a match only when this is empty; planning by hand warns of them.
void UntimedFeeders(const TMatch* match, TMatchList& feeders);

class TPlanEngine {
public:
    TPlanEngine();
    ~TPlanEngine();
    TPlanEngine(const TPlanEngine&) = delete;
    TPlanEngine& operator=(const TPlanEngine&) = delete;

    // --- Properties
    TTournament* Tournament() const { return FTournament; }
    // Stores the tournament, sizes every per-day set to its days and plans over all its courts.
    void SetTournament(TTournament* value);
    TMatch* Match() const { return FMatch; }
    // Stores the match and gathers what surrounds it: the matches before and after it, the players who
    // can still reach it, the draw's dates, location and court. The sets are not computed here.
    void SetMatch(TMatch* value);
    TLocation* Location() const { return FLocation; }
    void SetLocation(TLocation* value) { FLocation = value; }
    TCourt* Court() const { return FCourt; }
    void SetCourt(TCourt* value) { FCourt = value; }
    TTournamentDay* ForceTournamentDay() const { return FForceTournamentDay; }
    void SetForceTournamentDay(TTournamentDay* value) { FForceTournamentDay = value; }
    bool InitPlanning() const { return FInitPlanning; }
    void SetInitPlanning(bool value) { FInitPlanning = value; }
    int MaxMatchesPerTimeSlot() const { return FMaxMatchesPerTimeSlot; }
    void SetMaxMatchesPerTimeSlot(int value) { FMaxMatchesPerTimeSlot = value; }
    // 0: the same event and stage count as one round's group; 1: the same draw.
    int MaxMatchesPerTimeSlotType() const { return FMaxMatchesPerTimeSlotType; }
    void SetMaxMatchesPerTimeSlotType(int value) { FMaxMatchesPerTimeSlotType = value; }

    TDateTime MatchCurrent() const { return FMatchCurrent; }
    void SetMatchCurrent(TDateTime value);
    TDateTime MatchBefore() const { return FMatchBefore; }
    void SetMatchBefore(TDateTime value);
    TDateTime MatchAfter() const { return FMatchAfter; }
    void SetMatchAfter(TDateTime value);
    TDateTime MatchNotBefore() const { return FMatchNotBefore; }
    void SetMatchNotBefore(TDateTime value);
    TDateTime StartDate() const { return FStartDate; }
    void SetStartDate(TDateTime value);
    TDateTime EndDate() const { return FEndDate; }
    void SetEndDate(TDateTime value);

    bool ForcePlanning() const { return FForcePlanning; }
    void SetForcePlanning(bool value);
    int RestTime() const { return FRestTime; }
    void SetRestTime(int value);
    int MaxMatchesPerDay() const { return FMaxMatchesPerDay; }
    void SetMaxMatchesPerDay(int value);
    int MaxMatchesPerEvent() const { return FMaxMatchesPerEvent; }
    void SetMaxMatchesPerEvent(int value);
    int EventMaxMatchesPeriod() const { return FEventMaxMatchesPeriod; }
    void SetEventMaxMatchesPeriod(int value);
    int MaxSinglesPerDay() const { return FMaxSinglesPerDay; }
    void SetMaxSinglesPerDay(int value);
    bool SinglesBeforeDoubles() const { return FSinglesBeforeDoubles; }
    void SetSinglesBeforeDoubles(bool value);

    // The selected day's date and slot's time; 0 when the selection lies outside the days or slots.
    TDateTime Day() const;
    // Selects the first day with the same calendar date; unchanged when none.
    void SetDay(TDateTime value);
    TDateTime Time() const;
    // Selects the first slot of the selected day at that time of day; unchanged when none.
    void SetTime(TDateTime value);
    TTournamentDay* TournamentDay() const;
    TTournamentTime* TournamentTime() const;
    // The selected day's date plus, when a slot is selected, its time; 0 without a selected day.
    TDateTime SelectedTime() const;

    TPlayerList& Players() { return FPlayers; }
    TCourtList& PlanCourts() { return FPlanCourts; }
    TCourtList& AllowedCourts() { return FAllowedCourts; }
    TMatchList& BeforeAfterMatches() { return FBeforeAfterMatches; }
    TPlanInfoList PlanInfoList;

    // A planning pass that keeps the court counters between engines: the engine then counts through
    // it instead of recounting the whole tournament. Not owned; none by default.
    void SetCourtUsePass(TCourtUsePass* pass) { FCourtUsePass = pass; }
    // The fields the owner gives the match (Assign Fields): a slot where none of them is free (a match,
    // finished or not, starts on it then, or it is away) does not qualify. Not owned; none: no field
    // is needed.
    void SetFieldCandidates(const std::vector<TCourt*>* courts) { FFieldCandidates = courts; }
    // The matches of the entry that hold a player of the match to its slots, rest and limits: those to
    // play that have a time, finished ones included; as last refreshed.
    const TMatchList& PlanningMatches(TEntry* entry) const;
    // The finished matches that start at the time on one of the plan courts: the slot counters leave
    // them out, planning counts them as holding their fields.
    int FinishedOnPlanCourts(TDateTime at) const;
    // The plan courts that a match in play (other than the match) holds at the time without starting
    // then: the slot counters know only the matches that start in a slot. As last computed.
    int HeldInPlayOnPlanCourts(TDateTime at) const;
    // The moment of the command: the pass's when there is one, else the tournament's present.
    TDateTime CommandNow() const;

    // --- Positions on the grid of (slot, day); -1 when unset.
    TSlotPoint StartDateXY, EndDateXY, MatchBeforeXY, MatchAfterXY, MatchCurrentXY, MatchNotBeforeXY;
    TSlotPoint Selection;

    // --- The six blocking sets, one bit set a tournament day each; set = the slot cannot be used.
    std::vector<TAvailabilityBits> PlayerAvailability, EventAvailability, CourtAvailability,
        MatchAvailability, RestAvailability, SinglesDoublesAvailability;
    // A related round-robin match lies on that day at a time that is no slot.
    std::vector<char> MatchUnknownTime;

    // --- Methods
    void InitAvailability();
    void SetPlayerAvailability();
    // Marks in sets (one per tournament day) the slots the player is away: its availability records,
    // and every day up to the tournament's previous-week date for a player who plays the week before.
    void AddPlayerAway(TPlayer& player, std::vector<TAvailabilityBits>& sets);
    void SetEventAvailability();
    void SetCourtAvailability();
    void SetMatchAvailability();
    void SetRestAvailability();
    // The courts counted for capacity and the courts the match may use: the list when given, else
    // the court, else the location's courts, else every court of the tournament (and no restriction).
    void UpdatePlanCourts(TLocation* location, TCourt* court, const TCourtList* courtList);
    void CountMatchesOfSameRound();
    bool GotoFirstAvailableTime();
    bool PlanningValid() { return Refusal() == TRefusal::None; }
    // Why the selection cannot be planned: the first rule PlanningValid finds broken, in its order.
    enum class TRefusal {
        None,
        NoDay,                // no day selected, or a slot the day does not have
        BeforeStart,          // not after the draw's start date
        AfterEnd,             // not before the draw's end date
        NotAfterMatchBefore,  // not after the latest match that feeds it
        BeforeNotBefore,      // before MatchNotBefore
        OtherDay,             // not the forced day
        NotBeforeMatchAfter,  // not before the earliest match it feeds
        RoundOrder,           // out of its group's round order
        Blocked,              // a bit of the six sets
        NoFreeField,          // none of the field candidates is free
    };
    TRefusal Refusal();

    // A match in play holding the match back at a slot: a team of the match on it until its expected
    // end (Resting: then in its rest, until Until), or a field the match may use, held until that
    // match's expected end where no field would be left without it.
    struct TPlayHoldAt {
        TPlayer* Team = nullptr;
        TCourt* Field = nullptr;
        const TMatch* InPlay = nullptr;
        TDateTime Until;
        bool Resting = false;
    };
    // As last computed; the teams first.
    std::vector<TPlayHoldAt> PlayHoldsAt(int day, int slot) const;
    // After a search that found nothing: what holds the match back when matches in play hold it at
    // every slot the search could still take (the team, else the field, holding the last of them);
    // none when one of those slots is free of them, or there is no such slot.
    TPlayHold HeldBackByPlay() const;
    // Takes the match and its mirror game off their play time, court and location, so that neither
    // blocks the match's own slot and field.
    void BackupPlanning();
    void RestorePlanning();

    // The automatic planners keep a group's rounds in order: a match of the group then starts neither
    // before a timed match of an earlier round nor after one of a later round. Off by default (a match
    // planned by hand may go anywhere).
    bool KeepRoundOrder() const { return FKeepRoundOrder; }
    void SetKeepRoundOrder(bool value);
    TSlotPoint RoundNotBeforeXY, RoundNotAfterXY;

private:
    bool Ready() const { return FTournament && !FInitPlanning; }
    int DayCount() const;
    int SlotCount(int day) const;
    // (slot, day) a lies after b: a later day, or the same day at a higher slot.
    static bool After(TSlotPoint a, TSlotPoint b) { return a.Y > b.Y || (a.Y == b.Y && a.X > b.X); }
    static bool IsSet(TSlotPoint p) { return p.X >= 0 && p.Y >= 0; }
    bool SlotBlocked(int day, int slot) const;
    bool FieldFree(int day, int slot) const;
    TDateTime SlotMoment(int day, int slot) const;
    // The slots the search may take, in its order, as long as visit answers true; past days and slots
    // are left out while the tournament runs, and so is every position outside the bounds.
    template <class Visit> void ForEachSearchedSlot(Visit visit) const;
    // Whether the position lies within the bounds of the search: after the draw's start and the match
    // before, not before MatchNotBefore, on the forced day, within the round order.
    bool WithinSearchBounds(TSlotPoint at) const;
    void RefreshPlanningMatches();
    int FinishedOnPlanCourts(const std::vector<TMatch*>& matches) const;
    void ResizeSets();
    void ApplyPeriodLimit(const TMatchList& path);

    TDateTime orgPlayTime;
    TCourt* orgCourt = nullptr;
    TLocation* orgLocation = nullptr;
    TMatch* orgMirror = nullptr;
    TDateTime orgMirrorPlayTime;
    TCourt* orgMirrorCourt = nullptr;
    TLocation* orgMirrorLocation = nullptr;
    bool FKeepRoundOrder = false;
    void SetRoundOrderBounds();
    TPlayerList FPlayers;
    TCourtList FPlanCourts, FAllowedCourts;
    bool FInitPlanning = true;
    TLocation* FLocation = nullptr;
    TCourt* FCourt = nullptr;
    TMatch* FMatch = nullptr;
    TDateTime FMatchCurrent, FMatchAfter, FMatchBefore;
    bool FForcePlanning = false;
    TDateTime FEndDate, FStartDate;
    bool FSinglesBeforeDoubles = false;
    int FRestTime = 0;
    TDateTime FMatchNotBefore;
    int FMaxMatchesPerDay = 3;
    int FMaxMatchesPerEvent = 0;
    int FMaxSinglesPerDay = 0;
    int FMaxMatchesPerTimeSlot = 0;
    int FMaxMatchesPerTimeSlotType = 0;
    TTournament* FTournament = nullptr;
    int FEventMaxMatchesPeriod = 0;
    TTournamentDay* FForceTournamentDay = nullptr;
    TMatchList FBeforeAfterMatches;
    TCourtUsePass* FCourtUsePass = nullptr;
    // Without a pass of the owner's, the engine counts through its own, in full every time.
    std::unique_ptr<TCourtUsePass> FOwnPass;
    TCourtUsePass& CountingPass();
    const std::vector<TCourt*>* FFieldCandidates = nullptr;
    // The plan courts holding a match in play other than the match, and the matches in play of the
    // match's players, with the time each takes.
    struct THeldCourt {
        TCourt* Court = nullptr;
        TInPlaySpan Span;
    };
    std::vector<THeldCourt> FHeldPlanCourts;
    struct TPlayerInPlay {
        std::vector<TPlayer*> Players;  // the match's players in it
        TInPlaySpan Span;
    };
    std::vector<TPlayerInPlay> FPlayersInPlay;
    // Per day the slots the court set blocks only because plan courts hold matches in play.
    std::vector<TAvailabilityBits> FCourtsHeldByPlay;
    // The rest the players of a match in play get after it: none under ForcePlanning.
    int InPlayRest() const { return FForcePlanning ? 0 : FRestTime; }
    bool Other(const TMatch* m) const;
    // Whether the match in play holds the slot's moment without starting then (then the counters
    // already have it).
    static bool HoldsBesidesCounters(const TInPlaySpan& span, TDateTime at);
    // Blocks the slots the match in play takes, widened by the rest on both sides when given.
    void BlockInPlay(std::vector<TAvailabilityBits>& sets, const TInPlaySpan& span, int restMinutes);
    // Whether the match in play takes the moment: within its span, or with a rest within the span
    // widened by it on both sides.
    static bool InPlayTakes(const TInPlaySpan& span, TDateTime at, int restMinutes);
};

}  // namespace orvane
