/*
 * Decides whether a set score is finished, who won a match and what status an event has, working
 * only on the values passed in. IsSetScoreComplete orders the two scores, reads the set's type and
 * target from the format and hands them to the table of the sport; combinations without a rule
 * there count as complete. WinnerFromScore chooses between total points and sets won, and neither
 * way asks whether the sets are complete. EventStatusFromStats is independent of the rest and
 * tests its counts in a fixed order of precedence.
 */
#include "model/sport/score_rules.h"

#include "model/core/enumerations.h"

#include <algorithm>

namespace orvane {

namespace {

// The loser's score lies in 0..max.
bool Upto(int32_t m, int32_t max) { return m >= 0 && m <= max; }

// Won by reaching target with at most maxLoser for the other side, or beyond target with exactly two clear.
bool TargetOrTwoClear(int32_t high, int32_t low, int32_t target, int32_t maxLoser) {
    // With target 10 and maxLoser 8, 10-8 and 12-10 are complete, 10-9 and 12-9 are not. There is
    // no upper limit. Callers pass target - 2 as maxLoser, so a lead of one never finishes a set.
    return (high == target && Upto(low, maxLoser)) || (high > target && low == high - 2);
}

bool TennisSetComplete(int32_t t, int32_t high, int32_t low) {
    switch (t) {
    // 6-4, 7-5 and 7-6 are complete; 6-5 and 7-4 are not. Types 104 and 108 follow the same
    // pattern around 4 and 8 games.
    case 0: case 100: return (high == 6 && Upto(low, 4)) || (high == 7 && (low == 5 || low == 6));
    case 101: case 106: return TargetOrTwoClear(high, low, 10, 8);
    case 102: return high == 1 && low == 0;
    case 103: case 107: return TargetOrTwoClear(high, low, 7, 5);
    case 104: return (high == 4 && Upto(low, 2)) || (high == 5 && (low == 3 || low == 4));
    case 105: return TargetOrTwoClear(high, low, 6, 4);
    case 108: return (high == 8 && Upto(low, 6)) || (high == 9 && (low == 7 || low == 8));
    // From here a lead of one is enough in some types: 4-3 is complete, as are 10-9 for type 110
    // and 7-6 for type 112.
    case 109: case 111: case 114: return high == 4 && Upto(low, 3);
    case 110: return high == 10 && Upto(low, 9);
    case 112: return high == 7 && Upto(low, 6);
    case 113: return TargetOrTwoClear(high, low, 15, 13);
    default: return true;  // 999 and every other type
    }
}

// g, the score needed to win the set, matters only for types without a case of their own; there
// any value but 11 accepts every score.
bool SquashSetComplete(int32_t t, int32_t g, int32_t high, int32_t low) {
    switch (t) {
    case 204: return (high == 9 && Upto(low, 7)) || (high == 10 && (low == 8 || low == 9));
    case 206: return high == 11 && Upto(low, 10);
    case 299: return true;
    default:
        // Beyond eleven a set is still in play while the margin is at most two (12-12 included).
        if (g != 11)
            return true;
        return (high == 11 && Upto(low, 10)) || (high > 11 && high - low <= 2);
    }
}

bool BadmintonSetComplete(int32_t t, int setNr, int32_t high, int32_t low) {
    switch (t) {
    case 0: case 300:
        // 21-19 is complete and 21-20 is not; from 22 to 29 the lead must be exactly two, and 30
        // is the cap, where 30-29 is enough.
        return (high == 21 && Upto(low, 19)) || (high >= 22 && high <= 29 && low == high - 2) ||
               (high == 30 && (low == 28 || low == 29));
    case 301: return high == 11 && Upto(low, 10);
    case 302:
        if (setNr != 5)
            return high == 9 && Upto(low, 8);
        // The fifth set is shorter: it ends at 5 against at most 4, or early at 3-0 or 4-1. 4-2 is
        // still open.
        return (high == 5 && Upto(low, 4)) || (low >= 0 && low < 2 && high == low + 3);
    case 303: return high == 15 && Upto(low, 14);
    case 304:
        return (high == 11 && Upto(low, 9)) || (high >= 12 && high <= 15 && low == high - 2) ||
               (high == 15 && low == 14);
    // There is no 12-10 finish here: after 10-10 the set runs to 13, so 13-10, 13-11 and 13-12 are
    // complete.
    case 305: return (high == 11 && Upto(low, 9)) || (high == 13 && low >= 10 && low <= 12);
    // Only the higher score counts, and it must be a multiple of 11: 22-15 passes, 21-15 does not.
    // Type 308 does the same with 15.
    case 307: return high % 11 == 0;
    case 308: return high % 15 == 0;
    case 309:
        return (high == 11 && Upto(low, 9)) || (high == 12 && low == 10) ||
               (high == 13 && (low == 11 || low == 12));
    case 351: return TargetOrTwoClear(high, low, 16, 14);
    default: return true;
    }
}

}  // namespace

void CopyScore(const TSetFormat*, int32_t, int32_t, TScore& dest, const TScore& src) { dest = src; }

bool IsSetScoreComplete(const TScoreContext& context, const TSetFormat& format, int setNr, int32_t scoreA,
                        int32_t scoreB) {
    // Ordering the scores first lets each table state its rules once, for the higher and the lower
    // score, whichever side leads.
    const int32_t M = std::max(scoreA, scoreB);
    const int32_t m = std::min(scoreA, scoreB);
    const int32_t T = format.SetTypeForSet(setNr);
    const int32_t G = format.SetScore(setNr, context.DefaultScore);
    switch (context.Sport) {
    case spTennis:
    case spPadel: return TennisSetComplete(T, M, m);
    case spSquash: return SquashSetComplete(T, G, M, m);
    case spBadminton: return BadmintonSetComplete(T, setNr, M, m);
    // The 11-point rule applies only when the set is played to 11; any other target accepts every
    // score.
    case spTableTennis: return G != 11 || TargetOrTwoClear(M, m, 11, 9);
    case spVolleyball:
        if (T == 1101)
            return TargetOrTwoClear(M, m, 15, 13);
        if (T == 1102)
            return TargetOrTwoClear(M, m, 25, 23);
        return true;
    case spJudo: return T != 0 || (m == 0 && (M == 1 || M == 5 || M == 7 || M == 10));
    default: return true;
    }
}

// A set goes to the side with more games, and a level set to neither. With 11-9, 11-9, 2-11 side 1
// wins by two sets to one, but under type 299 side 2 wins by 29 games to 24.
int32_t WinnerBySets(const TScore& score, const TSetFormat* format) {
    const int32_t SetType = format ? format->SetType : 0;
    bool AnyPlayed = false;
    int SetsA = 0, SetsB = 0;
    int64_t GamesA = 0, GamesB = 0;  // seven 32-bit values cannot overflow 64 bits
    for (int s = 1; s <= TScore::kSets; ++s) {
        const int32_t a = score(s, 1), b = score(s, 2);
        if (a != 0 || b != 0)
            AnyPlayed = true;
        if (a > b)
            ++SetsA;
        else if (a < b)
            ++SetsB;
        GamesA += a;
        GamesB += b;
    }
    const int64_t ForA = SetType == 299 ? GamesA : SetsA;
    const int64_t ForB = SetType == 299 ? GamesB : SetsB;
    if (ForA > ForB)
        return kWinnerSide1;
    if (ForA < ForB)
        return kWinnerSide2;
    // Tells a level result from an empty score: 6-4, 4-6 is a draw, all zeros is no winner.
    return AnyPlayed ? kWinnerDraw : kNoWinner;
}

int32_t WinnerByPoints(const TScore& score, int32_t& a, int32_t& b, int32_t& pointsA, int32_t& pointsB) {
    a = b = pointsA = pointsB = 0;
    for (int s = 1; s <= TScore::kSets; ++s) {
        if (!score.SetPlayed(s))
            continue;
        // These totals are 32-bit outputs, so they are added with CheckedAdd instead of the wider
        // sums that WinnerBySets uses.
        pointsA = CheckedAdd(pointsA, score(s, 1));
        pointsB = CheckedAdd(pointsB, score(s, 2));
    }
    if (pointsA > pointsB)
        return kWinnerSide1;
    if (pointsA < pointsB)
        return kWinnerSide2;
    return pointsA > 0 ? kWinnerDraw : kNoWinner;
}

int32_t WinnerFromScore(const TScoreContext& context, const TScore& score, const TSetFormat* format) {
    if (context.PointsType == 2) {
        int32_t A, B, PointsA, PointsB;
        return WinnerByPoints(score, A, B, PointsA, PointsB);
    }
    return WinnerBySets(score, format);
}

TEventStatus EventStatusFromStats(const TEventStatusCounts& s) {
    if (s.NumMatches > 0) {
        if (s.NumEntriesInDraw == 0)
            return TEventStatus::esNoPlayersInDraw;
        // Tested before the schedule counts, so an event with 8 results for 8 matches is finished
        // even if none was ever scheduled.
        if (s.NumResults == s.NumMatches)
            return TEventStatus::esFinished;
        if (s.NumScheduled == 0 && s.NumResults == 0)
            return TEventStatus::esNoSchedule;
        if (s.NumNotScheduled == 0)
            return TEventStatus::esScheduled;
        // Results count like scheduled matches here: 8 matches with 3 results and 5 not scheduled
        // give a partial schedule.
        if (s.NumNotScheduled > 0 && (s.NumScheduled > 0 || s.NumResults > 0))
            return TEventStatus::esPartialSchedule;
        return TEventStatus::esNoRoster;
    }
    if (s.NumEntries > 0)
        return s.NumDraws >= 1 ? TEventStatus::esNoPlayersInDraw : TEventStatus::esNoDraws;
    return TEventStatus::esNoRoster;
}

}  // namespace orvane
