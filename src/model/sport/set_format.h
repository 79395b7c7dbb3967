// The shape of a match under a scoring format: number of sets, the set type of every set but the last,
// the set type of the last set, and the games to win a set of the free type 999.
#pragma once

#include <cstdint>

namespace orvane {

struct TSetFormat {
    int32_t NumSets = 0;
    int32_t SetType = 0;
    int32_t LastSetType = 0;
    int32_t Score = 0;  // games to win a set of set type 999

    // LastSetType for the last set (setNr equal to NumSets), SetType for every other set.
    int32_t SetTypeForSet(int setNr) const { return setNr == NumSets ? LastSetType : SetType; }
    // Games or points needed to win set setNr; set types without a fixed number take defaultScore,
    // the tournament's default set score.
    int32_t SetScore(int setNr, int32_t defaultScore) const;
    // Sets needed to win the match: 1 for a one-set match, else NumSets div 2 + 1.
    int32_t NumSetsToWin() const { return NumSets == 1 ? 1 : NumSets / 2 + 1; }

    bool operator==(const TSetFormat&) const = default;
};

// Games or points needed to win a set of setType; formatScore serves type 999, defaultScore every type
// without a number of its own.
int32_t GamesToWinSetType(int32_t setType, int32_t formatScore, int32_t defaultScore);

}  // namespace orvane
