// The result text of a match as the draw views, lists and reports show it, from either side's view,
// and the number of sets played. Free functions over a match's scores; TMatch answers through them.
#pragma once

#include "base/score.h"
#include "model/sport/set_format.h"

#include <QString>

#include <cstdint>

namespace orvane {

// The word of a score status ("w.o.", "Ret.", ...); empty for 0 and for statuses without a word.
QString ScoreStatusWord(int32_t scoreStatus);

// What the score text reads of a match, its draw and the tournament.
struct TScoreTextInput {
    const TScore* Scores = nullptr;      // as entered
    const TScore* CalcScores = nullptr;  // the calculation score
    int32_t Winner = 0;
    int32_t ScoreStatus = 0;
    bool RoundRobin = false;       // the draw is a round robin (or the Swiss ladder)
    int Sport = 0;                 // the tournament's sport; 3 is table tennis
    bool Show0_0 = false;          // a decided match without points shows "0-0"
    const TSetFormat* Format = nullptr;  // the match's scoring format
};

// Score from side 1's view; reverse gives the same text from side 2's view.
QString MatchScoreText(const TScoreTextInput& input, bool reverse);

// The highest set with points entered; at least 1 for a decided match when "0-0" results are shown.
int32_t MatchSetCount(const TScore& scores, bool decided, bool show00);

}  // namespace orvane
