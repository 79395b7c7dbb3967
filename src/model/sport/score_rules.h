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
void CopyScore(const TSetFormat* format, int32_t scoreStatus, int32_t winner, TScore& dest, const TScore& src);

// Whether scoreA-scoreB (in either order) is a finished set number setNr (1-based) under format.
bool IsSetScoreComplete(const TScoreContext& context, const TSetFormat& format, int setNr, int32_t scoreA,
                        int32_t scoreB);

// The winner by sets won (set type 299: by games won). format may be null (set type 0).
int32_t WinnerBySets(const TScore& score, const TSetFormat* format);

// The winner by total points over all played sets; pointsA and pointsB receive the totals, a and b are
// always set to 0 (callers keep these two places for the stored layout).
int32_t WinnerByPoints(const TScore& score, int32_t& a, int32_t& b, int32_t& pointsA, int32_t& pointsB);

// By points when the tournament's points type is 2, else by sets. format may be null.
int32_t WinnerFromScore(const TScoreContext& context, const TScore& score, const TSetFormat* format);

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

TEventStatus EventStatusFromStats(const TEventStatusCounts& stats);

}  // namespace orvane
