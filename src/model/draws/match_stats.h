// Counting the sets and games of one match and the standings points a side earns from it under the
// tournament's points type. Free functions over a match's scores; TMatch answers through them.
#pragma once

#include "base/score.h"
#include "model/sport/set_format.h"

#include <array>
#include <cstdint>
#include <optional>

namespace orvane {

class TScoringFormat;

// The shape of a scoring format as the score routines read it; none without a format.
std::optional<TSetFormat> SetFormatOfScoringFormat(const TScoringFormat* format);

// Set types whose set counts as one unit (a match tie-break or a deciding short set), not by its games.
bool IsDecidingTieBreakSetType(int32_t setType);

// The set type of set setNr under format; 0 without a format.
int32_t SetTypeOfSet(const TSetFormat* format, int setNr);

// What the standings points read of the tournament (values after creation as defaults).
struct TStandingPointsRules {
    uint16_t FPointsType = 0;
    int32_t FPointsMatchWon = 3;
    int32_t FPointsMatchLost = 0;
    int32_t FPointsMatchDraw = 1;
    bool FNoLoserPointsWalkover = false;
    int32_t FPointsSetWon1 = 2, FPointsSetWon2 = 2, FPointsSetWon3 = 2;
    int32_t FPointsSetLost1 = 0, FPointsSetLost2 = 0, FPointsSetLost3 = 0;
    int32_t FPointsSetDraw = 1;
    int32_t FSetsDifferenceWon1 = 0, FSetsDifferenceWon2 = 0, FSetsDifferenceWon3 = 0;
    int32_t FSetsDifferenceDraw = 0;
    int32_t FSetsDifferenceLost1 = 0, FSetsDifferenceLost2 = 0, FSetsDifferenceLost3 = 0;
    // index 0 for a difference of 1, up to index 7 for 8 or more
    std::array<int32_t, 8> FMatchPointsDifferenceWon{};
    int32_t FMatchPointsDifferenceDraw = 0;
    std::array<int32_t, 8> FMatchPointsDifferenceLost{};
};

// Games and sets of one match. Both sides count the calculation score, so that a result counts the
// same from either line of a round robin.
int32_t MatchGamesFor(const TScore& calcScores);
int32_t MatchGamesAgainst(const TScore& calcScores);
int32_t MatchSetsFor(const TScore& calcScores);
int32_t MatchSetsAgainst(const TScore& calcScores);
int32_t MatchSetSaldo(const TScore& calcScores);
int32_t MatchGameSaldo(const TScore& calcScores, const TSetFormat* format);

// Standings points of one side (0 side 1, 1 side 2) from a match with these scores and result.
int32_t MatchStandingPoints(const TStandingPointsRules& rules, const TScore& scores, const TScore& calcScores,
                            int32_t winner, int32_t scoreStatus, int side);

}  // namespace orvane
