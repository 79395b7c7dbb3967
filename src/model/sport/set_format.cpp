/*
 * Answers how many games or points win a set: the set number picks a set type, and the type picks
 * a fixed number, the format's own number or the caller's default.
 */
#include "model/sport/set_format.h"

namespace orvane {

int32_t GamesToWinSetType(int32_t setType, int32_t formatScore, int32_t defaultScore) {
    switch (setType) {
    case 101: case 106: case 110: return 10;
    case 102: return 1;
    case 103: case 107: case 112: return 7;
    case 104: case 109: case 111: case 114: return 4;
    case 105: return 6;
    case 108: return 8;
    case 113: return 15;
    case 204: return 9;
    case 206: return 11;
    case 299: return 21;
    case 351: return 16;
    case 999: return formatScore;
    case 1000: return 0;
    default: return defaultScore;
    }
}

int32_t TSetFormat::SetScore(int setNr, int32_t defaultScore) const {
    return GamesToWinSetType(SetTypeForSet(setNr), Score, defaultScore);
}

}  // namespace orvane
