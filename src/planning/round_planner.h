// TRoundPlanner: plans a set of matches at once (the unplanned matches of a round, or of a whole
// round-robin draw) from a start day and slot: each match, in list order, gets the first valid slot
// not before the start from a fresh scheduling engine, and optionally a court, rotating through the
// start courts from the start court on. Matches planned earlier in the pass count for the later ones.
// The plan is tentative until Commit; ClearPlanning puts back what the matches held before.
//
// Use: set the options and filters, SetMatchList, then PlanRound after every change; Commit on OK,
// ClearPlanning on Cancel.
#pragma once

#include "model/core/tournament.h"
#include "planning/match_in_play.h"
#include "planning/plan_settings.h"

#include <QString>
#include <vector>

namespace orvane {

class TCourtUsePass;

// The options of round planning as stored in the tournament file.
struct TRoundPlanOptions : TMatchPlanOptions {
    int MaxMatchesPerTimeSlot = plan_setting::MaxMatchesPerTimeSlotDefault;
    bool SkipByes = true;
    bool ForwardByes = true;
    bool AssignCourts = true;
    void Load(TFileSettings& settings);
    void Store(TFileSettings& settings) const;
};

class TRoundPlanner {
public:
    explicit TRoundPlanner(TTournament& tournament) : FTournament(tournament) {}
    // The round's matches record previous play times again.
    ~TRoundPlanner();
    TRoundPlanner(const TRoundPlanner&) = delete;
    TRoundPlanner& operator=(const TRoundPlanner&) = delete;

    // 0: a round (the per-slot limit counts the same event and stage); 1: a round-robin draw.
    int PlanType = 0;
    TRoundPlanOptions Options;
    TLocation* LocationFilter = nullptr;
    TCourt* CourtFilter = nullptr;
    // The start cell: a day, and a slot of it (none: the day alone).
    TTournamentDay* StartDay = nullptr;
    TTournamentTime* StartTime = nullptr;
    // The courts the start-court box offers (without "<None>") and the chosen one (-1 for "<None>").
    std::vector<TCourt*> StartCourts;
    int StartCourtIndex = -1;
    // Courts the planning may use; empty = all.
    TCourtList AllowedCourts;

    TMatchList RoundMatches, AllowedMatches, ScheduledMatches;
    int Successes = 0;
    int Failures = 0;
    // Of the failures, the matches left without a time because a match that feeds them has none.
    int Waiting = 0;
    // The matches of the list in play (on a field, or started, and without a result): never planned.
    int InPlay = 0;
    // Of the failures, the matches that matches in play hold back at every slot still to come (their
    // teams, or the fields they may use), by cause.
    TPlayHolds HeldByPlay;

    // Takes the matches in their order; the allowed ones are those without winner and play time that
    // are not in play.
    void SetMatchList(const TMatchList& matches);
    // The allowed matches to plan now: all, or with SkipByes only the playable ones.
    void CollectScheduledMatches();
    // Clears the plan and plans every scheduled match again.
    void PlanRound();
    // Every scheduled match gets back what it held before the dialog.
    void ClearPlanning();
    // "Scheduled: %d matches." and, with failures, how many could not be scheduled, how many of them
    // wait for the matches that feed them and how many for matches in play; on a line of its own, the
    // matches in play left.
    QString ResultText() const;
    bool ResultIsError() const { return Failures > 0; }
    // The OK of the dialog: stores the options, saves the planned matches and their mirror games in one
    // batch (rolled back on failure), then forwards byes when asked.
    void Commit(TFileSettings* settings);

private:
    bool PlanMatch(TMatch* match, TCourtUsePass& pass);
    // The courts tried for a match: the start courts from the chosen one round to the one before it,
    // without the courts outside AllowedCourts.
    std::vector<TCourt*> CandidateCourts() const;
    struct TOriginal {
        TMatch* Match;
        TDateTime PlayTime;
        TCourt* Court;
        TLocation* Location;
    };
    void RestoreOriginal(TMatch* match);

    TTournament& FTournament;
    std::vector<TOriginal> FOriginals;
};

// "Clear Round Schedule" for the round of the match: every match of the round without a winner, and
// its mirror game, loses its planning, but for the matches in play, which stay where they are; their
// number comes back.
int ClearRoundSchedule(TMatch& selected);

}  // namespace orvane
