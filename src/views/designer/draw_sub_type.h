// The parts of a draw that one draw view shows or one printed section holds: the main bracket, its
// play-offs and plates, the consolation, or one direction of a compass draw. Stored as one byte.
#pragma once

#include <cstdint>

namespace orvane {

enum class TOrvaneDrawSubType : uint8_t {
    odMain = 0,
    odPlayOff = 1,
    odConsolation = 2,
    odConsolationPlayoff = 3,
    odPlate = 4,
    odSpecialPlate = 5,
    odConsolationPlate = 6,
    odPlate5_8 = 7,
    odPlate17_32 = 8,
    odPlate33_36 = 9,
    odPlate37_48 = 10,
    odPlate49_64 = 11,
    odPlate65_128 = 12,
    odPlate69_80 = 13,
    odPlate81_96 = 14,
    odPlate97_100 = 15,
    odPlate101_112 = 16,
    odPlate113_128 = 17,
    odCompassW = 18,
    odCompassS = 19,
    odCompassN = 20,
    odCompassSW = 21,
    odCompassSE = 22,
    odCompassNW = 23,
    odCompassNE = 24,
};

}  // namespace orvane
