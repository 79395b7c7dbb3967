// The estimate of an event's matches and duration from the draw settings planned for it.
#include "base/checked_int.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/events/event_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace orvane {

namespace {

// Nearest integer, halves to the even neighbour.
int EstimateRound(double value) { return static_cast<int>(std::nearbyint(value)); }

// Sizes that are no power of two go to the nearest exponent (24 gives 5), and zero or less gives
// 0, so the logarithm never sees them.
int EstimateLog2(int size) { return size > 0 ? EstimateRound(std::log2(static_cast<double>(size))) : 0; }

// Here n is the expected number of entrants after withdrawals, not the draw size. The result can
// be negative (elimination with n = 0 gives -1); CalculateMatches raises it to 0.
int EstimateMainDraw(const TEventSettings& s, int n) {
    switch (s.MainDrawType) {
    case dtElimination: {
        int matches = n - 1;
        // Each condition that holds replaces the count instead of adding to it, so the last one
        // that applies decides.
        if (s.NumQualifications >= 1 && s.QualificationType >= 1)
            matches = s.NumLinks == 2 ? 2 * s.NumQualifications - 1 : s.NumQualifications - 1;
        if (s.PlayOffSize > 0)
            matches = s.PlayOffSize / 2 - 1;
        if (s.ConsolationPlayOffSize > 0)
            matches = s.ConsolationPlayOffSize / 2 - 1;
        return matches;
    }
    case dtRoundRobin: return CheckedMul(s.NumMainDraws, CheckedMul(n, n - 1) / 2);
    // The rounds come from the planned size but the matches per round from n: size 16 with 13
    // entrants gives 4 * 6 = 24.
    case dtMonrad: return CheckedMul(EstimateLog2(s.MainDrawSize), n / 2);
    case dtRoundRobinHomeAndAway: return CheckedMul(n, n - 1);
    case dtCompass: return 32;
    case dtMatchplay: return 24;
    case dtRoundRobin3Times: return EstimateRound(1.5 * n * (n - 1));
    case dtRoundRobin4Times: return CheckedMul(2, CheckedMul(n, n - 1));
    default: return 0;
    }
}

// Works on the planned size, with byes being the places that n leaves open. Like the main draw
// estimate it may go below zero, which the caller corrects.
int EstimateConsolation(int kind, int size, int n, int byes) {
    const int half = size / 2;
    const auto share = [size](double x) { return EstimateRound(x * size); };
    switch (kind) {
    case 1:
    case 4: return half - byes - 1;
    // With size 16 the threshold is 12. For n = 14, c is 5 and the result 5 + 4 - 2 = 7; for n =
    // 12, c is 3 and the result is 7 again.
    case 2: {
        const int c = n > share(0.75) ? n - half - 1 : size / 4 - 1;
        return c + size / 4 - std::abs(share(0.75) - n);
    }
    // The first two rounds count step once, later ones twice, while step doubles each round. Size
    // 16 has three rounds: 1 + 2 + 8 = 11, less the byes.
    case 3: {
        const int rounds = EstimateLog2(half);
        int step = 1, total = 0;
        for (int round = 1; round <= rounds; ++round) {
            total = CheckedAdd(total, round <= 2 ? step : CheckedMul(2, step));
            step = CheckedMul(step, 2);
        }
        return total - byes;
    }
    // Three partial counts, each switching formula at a fraction of the size. Size 16 with n = 14
    // gives 7 + 3 + 3 = 13; with n = 12 it gives 7 + 1 + 3 = 11.
    case 5: {
        const bool even = n % 2 == 0;
        const int c1 = n > share(0.75) ? (even ? half - 1 : half - 2) : n - 1 - size / 4;
        int c2;
        if (n <= share(0.75))
            c2 = size / 8 - 1;
        else if (n < share(0.875))
            c2 = (n - share(0.75)) + size / 8 - 1;
        else
            c2 = even ? size / 4 - 1 : size / 4 - 2;
        const int c3 = n > share(0.625) ? size / 4 - 1 : (n - share(0.5)) + size / 8 - 1;
        return c1 + c2 + c3;
    }
    case 6:
        switch (size) {
        case 8: return 4;
        case 16: return 8;
        case 32: return 12;
        case 64: return 16;
        case 128: return 20;
        case 256: return 24;
        default: return 0;
        }
    case 7: {
        int matches = 0;
        switch (size) {
        case 8: matches = 4; break;
        case 16: matches = 12; break;
        case 32: matches = 28; break;
        case 64: matches = 60; break;
        case 128: matches = 124; break;
        default: break;
        }
        // Byes are deducted only while they stay below the tabled count; otherwise that count is
        // returned whole.
        return matches > byes ? matches - byes : matches;
    }
    default: return 0;
    }
}

// The entrants dealt one by one to the draws in turn.
std::vector<int> EstimateDeal(int entrants, int draws) {
    // The number of draws must be above zero because of the modulo below. Ten entrants in four
    // draws give 3, 3, 2, 2; a negative entrant count leaves all draws at 0.
    std::vector<int> perDraw(static_cast<std::size_t>(draws), 0);
    for (int i = 0; i < entrants; ++i)
        ++perDraw[static_cast<std::size_t>(i % draws)];
    return perDraw;
}

// For elimination, the entrants are the teams beyond the main draw plus one per qualifying draw,
// limited by the capacity. With 40 teams, a main draw of 32 and 4 draws of size 4, 12 entrants
// make 3 per draw and 8 matches.
int EstimateQualifying(const TEventSettings& s, int teams, int n) {
    const int draws = s.NumQualifications;
    if (draws <= 0)
        return 0;
    const int cap = CheckedMul(draws, s.QualificationSize);
    int total = 0;
    switch (s.QualificationType) {
    case dtElimination:
        // A draw with no entrant or one plays no match.
        for (int e : EstimateDeal(std::min(teams - s.MainDrawSize + draws, cap), draws))
            total = CheckedAdd(total, std::max(0, e - 1));
        return total;
    case dtRoundRobin:
        for (int e : EstimateDeal(std::min(teams, cap), draws))
            total = CheckedAdd(total, CheckedMul(e, e - 1) / 2);
        return total;
    case dtQualifyingDraw: return n - s.QualificationEndSize;
    default: return 0;
    }
}

}  // namespace

// Without settings only the four counts are reset; Duration keeps its earlier value. ContestTime
// must be set before the call, as the duration is built from it.
void TEvent::CalculateMatches(const TEventSettings* settings) {
    TotalMatches = NumMainDrawMatches = NumQualificationMatches = NumConsolationMatches = 0;
    if (!settings)
        return;
    const TTournament* t = Tournament();
    const int withdrawals = t ? t->Settings.JudoCalculationWithDrawals : 0;
    const int size = settings->MainDrawSize;
    const int teams = NumCompleteTeams();
    // Rounded up, so a fraction counts as a full entrant: size 32, 40 teams and 10 percent
    // withdrawals give 28.8, thus n = 29 and 3 byes.
    const int n = static_cast<int>(std::ceil(std::min(size, teams) * (1.0 - withdrawals / 100.0)));
    const int byes = std::max(0, size - n);

    // No estimate is negative: settings that leave a part without matches count 0 for it.
    NumMainDrawMatches = std::max(0, EstimateMainDraw(*settings, n));
    NumConsolationMatches = std::max(0, EstimateConsolation(settings->Consolation, size, n, byes));
    NumQualificationMatches = std::max(0, EstimateQualifying(*settings, teams, n));
    TotalMatches = NumQualificationMatches + NumConsolationMatches + NumMainDrawMatches;
    // Breaks fall only between matches, hence one fewer than the matches. The break total is
    // divided by 60 once, after multiplying, so the remainder is lost once: 11 matches with break
    // 90 and contest time 5 give 15 + 55 = 70.
    Duration = TotalMatches > 0
                   ? CheckedMul(TotalMatches - 1, settings->MatchBreak) / 60 + CheckedMul(TotalMatches, ContestTime)
                   : 0;
}

}  // namespace orvane
