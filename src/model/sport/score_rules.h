// The score rules every result passes through: whether a set score is a finished set for the sport and
// set type, who won a match by sets or by points, the calculation score, and an event's status from the
// counts of its draws. Pure functions over a small context taken from the tournament.
#pragma once

#include "base/score.h"
#include "model/core/enumerations.h"
#include "model/sport/set_format.h"

#include <cstdint>

namespace orvane {

// What the score rules read of the tournament.
struct TScoreContext {
    int Sport = spTennis;       // a TSport code
    uint16_t PointsType = 0;    // 2: matches are won by total points
    int32_t NumSets = 5;        // the tournament's default number of sets
    int32_t DefaultScore = 0;   // the tournament's default games to win a set
};

// Winner codes of a match or rubber.
enum : int32_t { kNoWinner = 0, kWinnerSide1 = 1, kWinnerSide2 = 2, kWinnerDraw = 3 };

// The calculation score that the standings use: the entered score itself, whatever the format,
// score status and winner.
void CopyScore(const TSetFormat* Format, int32_t ScoreStatus, int32_t Winner, TScore& Dest, const TScore& Src);

// Whether ScoreA-ScoreB (in either order) is a finished set number SetNr (1-based) under Format.
bool IsSetScoreComplete(const TScoreContext& Context, const TSetFormat& Format, int SetNr, int32_t ScoreA,
                        int32_t ScoreB);

// The winner by sets won (set type 299: by games won). Format may be null (set type 0).
int32_t WinnerBySets(const TScore& Score, const TSetFormat* Format);

// The winner by total points over all played sets; PointsA and PointsB receive the totals, A and B are
// always set to 0 (callers keep these two places for the stored layout).
int32_t WinnerByPoints(const TScore& Score, int32_t& A, int32_t& B, int32_t& PointsA, int32_t& PointsB);

// By points when the tournament's points type is 2, else by sets. Format may be null.
int32_t WinnerFromScore(const TScoreContext& Context, const TScore& Score, const TSetFormat* Format);

// Status of an event, derived from the counts of its draws.
enum class TEventStatus {
    esNoRoster,
    esNoDraws,
    esNoPlayersInDraw,
    esNoSchedule,
    esPartialSchedule,
    esScheduled,
    esFinished,
};

// The counts that decide an event's status (the draw statistics of the event or stage).
struct TEventStatusCounts {
    int32_t NumEntriesInDraw = 0;
    int32_t NumMatches = 0;
    int32_t NumResults = 0;
    int32_t NumScheduled = 0;
    int32_t NumNotScheduled = 0;
    int32_t NumEntries = 0;
    int32_t NumDraws = 0;
};

TEventStatus EventStatusFromStats(const TEventStatusCounts& Stats);

}  // namespace orvane
