#include "model/sport/score_rules.h"

#include "model/core/enumerations.h"

#include <algorithm>

namespace orvane {

namespace {

// The loser's score lies in 0..Max.
bool Upto(int32_t m, int32_t max) { return m >= 0 && m <= max; }

// Won by reaching Target with at most MaxLoser for the other side, or beyond Target with exactly two clear.
bool TargetOrTwoClear(int32_t M, int32_t m, int32_t target, int32_t maxLoser) {
    return (M == target && Upto(m, maxLoser)) || (M > target && m == M - 2);
}

bool TennisSetComplete(int32_t t, int32_t M, int32_t m) {
    switch (t) {
    case 0: case 100: return (M == 6 && Upto(m, 4)) || (M == 7 && (m == 5 || m == 6));
    case 101: case 106: return TargetOrTwoClear(M, m, 10, 8);
    case 102: return M == 1 && m == 0;
    case 103: case 107: return TargetOrTwoClear(M, m, 7, 5);
    case 104: return (M == 4 && Upto(m, 2)) || (M == 5 && (m == 3 || m == 4));
    case 105: return TargetOrTwoClear(M, m, 6, 4);
    case 108: return (M == 8 && Upto(m, 6)) || (M == 9 && (m == 7 || m == 8));
    case 109: case 111: case 114: return M == 4 && Upto(m, 3);
    case 110: return M == 10 && Upto(m, 9);
    case 112: return M == 7 && Upto(m, 6);
    case 113: return TargetOrTwoClear(M, m, 15, 13);
    default: return true;  // 999 and every other type
    }
}

bool SquashSetComplete(int32_t t, int32_t g, int32_t M, int32_t m) {
    switch (t) {
    case 204: return (M == 9 && Upto(m, 7)) || (M == 10 && (m == 8 || m == 9));
    case 206: return M == 11 && Upto(m, 10);
    case 299: return true;
    default:
        // Beyond eleven a set is still in play while the margin is at most two (12-12 included).
        if (g != 11)
            return true;
        return (M == 11 && Upto(m, 10)) || (M > 11 && M - m <= 2);
    }
}

bool BadmintonSetComplete(int32_t t, int setNr, int32_t M, int32_t m) {
    switch (t) {
    case 0: case 300:
        return (M == 21 && Upto(m, 19)) || (M >= 22 && M <= 29 && m == M - 2) || (M == 30 && (m == 28 || m == 29));
    case 301: return M == 11 && Upto(m, 10);
    case 302:
        if (setNr != 5)
            return M == 9 && Upto(m, 8);
        return (M == 5 && Upto(m, 4)) || (m >= 0 && m < 2 && M == m + 3);
    case 303: return M == 15 && Upto(m, 14);
    case 304: return (M == 11 && Upto(m, 9)) || (M >= 12 && M <= 15 && m == M - 2) || (M == 15 && m == 14);
    case 305: return (M == 11 && Upto(m, 9)) || (M == 13 && m >= 10 && m <= 12);
    case 307: return M % 11 == 0;
    case 308: return M % 15 == 0;
    case 309: return (M == 11 && Upto(m, 9)) || (M == 12 && m == 10) || (M == 13 && (m == 11 || m == 12));
    case 351: return TargetOrTwoClear(M, m, 16, 14);
    default: return true;
    }
}

}  // namespace

void CopyScore(const TSetFormat*, int32_t, int32_t, TScore& dest, const TScore& src) { dest = src; }

bool IsSetScoreComplete(const TScoreContext& context, const TSetFormat& format, int setNr, int32_t scoreA,
                        int32_t scoreB) {
    const int32_t M = std::max(scoreA, scoreB);
    const int32_t m = std::min(scoreA, scoreB);
    const int32_t T = format.SetTypeForSet(setNr);
    const int32_t G = format.SetScore(setNr, context.DefaultScore);
    switch (context.Sport) {
    case spTennis:
    case spPadel: return TennisSetComplete(T, M, m);
    case spSquash: return SquashSetComplete(T, G, M, m);
    case spBadminton: return BadmintonSetComplete(T, setNr, M, m);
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
    return AnyPlayed ? kWinnerDraw : kNoWinner;
}

int32_t WinnerByPoints(const TScore& score, int32_t& a, int32_t& b, int32_t& pointsA, int32_t& pointsB) {
    a = b = pointsA = pointsB = 0;
    for (int s = 1; s <= TScore::kSets; ++s) {
        if (!score.SetPlayed(s))
            continue;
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
        if (s.NumResults == s.NumMatches)
            return TEventStatus::esFinished;
        if (s.NumScheduled == 0 && s.NumResults == 0)
            return TEventStatus::esNoSchedule;
        if (s.NumNotScheduled == 0)
            return TEventStatus::esScheduled;
        if (s.NumNotScheduled > 0 && (s.NumScheduled > 0 || s.NumResults > 0))
            return TEventStatus::esPartialSchedule;
        return TEventStatus::esNoRoster;
    }
    if (s.NumEntries > 0)
        return s.NumDraws >= 1 ? TEventStatus::esNoPlayersInDraw : TEventStatus::esNoDraws;
    return TEventStatus::esNoRoster;
}

}  // namespace orvane
