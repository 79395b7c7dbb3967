// TEntryStats: the standings figures of one round-robin line, refilled by the draw's CalculateRanking
// from the line's matches. Only FManualRanking is a lasting input; everything else is recomputed.
#pragma once

namespace orvane {

class TEntryStats {
public:
    // The manual ranking when one is set, else the calculated one.
    int Ranking() const { return FManualRanking != 0 ? FManualRanking : FCalcRanking; }

    int FMatchesLost = 0;
    int FMatchesWon = 0;  // in a Swiss ladder one more per bye
    int FMatchPoints = 0;
    int FSortValue = 0;  // the key of the pass that runs; lower ranks higher
    int FMatchesDraw = 0;
    int FSetSaldo = 0;
    int FGameSaldo = 0;
    int FGamesFor = 0, FGamesAgainst = 0;  // in a team match its own score, the rubber points
    int FNumPlayed = 0;
    double FGameRatio = 0.0, FSetRatio = 0.0;  // 999999.0 when nothing against
    int FManualRanking = 0;
    int FCalcRanking = 0;
    int FSetsAgainst = 0, FSetsFor = 0;
    int FTeamSetsFor = 0, FTeamGamesAgainst = 0, FTeamSetsAgainst = 0, FTeamGamesFor = 0;
    int FPenaltyPoints = 0;
    double FSetPercentage = 0.0, FGamePercentage = 0.0;
    // Points type 2 shows these in place of sets for and against: the summed set points of each side.
    int FPartijPuntenVoor = 0, FPartijPuntenTegen = 0;
    int FPenaltyPointsRubbers = 0;
    int FBHZ = 0;  // Buchholz: the opponents' matches won
    double FMatchPercentage = 0.0;
    int TempFor = 0, TempAgainst = 0;  // scratch of the relative ratio and percentage passes
};

}  // namespace orvane
