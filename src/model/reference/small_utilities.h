// Small shared routines of the draw wizard, score sheets and rankings: bits of a 32-bit word,
// federation round codes, play-off texts and sizes, ages, group letters and number padding.
#pragma once

#include "base/date_time.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orvane {

// Bit numbers are taken modulo 32.
bool IsBitSet(std::uint32_t word, int n);
std::uint32_t SetBit(std::uint32_t word, int n);
std::uint32_t ClearBit(std::uint32_t word, int n);
// Set bits among bits 0 .. count-1 (0 for count <= 0).
int CountSetBits(std::uint32_t word, int count);
// The high and the low 16 bits of a 32-bit word.
constexpr std::uint16_t HiWord(std::uint32_t word) { return static_cast<std::uint16_t>(word >> 16); }
constexpr std::uint16_t LoWord(std::uint32_t word) { return static_cast<std::uint16_t>(word & 0xFFFFu); }

// RandomInRange under the name the dialogs use.
int RandomBetween(int low, int high);

// The round or position code that federation match identifiers carry for a draw's federation
// classification number; empty for numbers without one.
QString QAVRoundCode(int classification);

// "3-4, 5-8, ..." for play-off sizes 4 to 64; empty for other sizes.
QString PlayoffPositionsText(int size);

// What a score sheet prints beside a player, by the tournament's score-sheet information kind:
// 1 country code, 2 county name, 3 state, 4 club display name. A missing country, county or club
// is std::nullopt; HasPlayer false stands for no player.
struct TPlayerLocationValues {
    bool HasPlayer = true;
    std::optional<QString> CountryCode;
    std::optional<QString> CountyName;
    QString State;
    std::optional<QString> ClubDisplayName;
};
QString PlayerLocationText(const TPlayerLocationValues& player, int kind);

// Boys (4) give men (1), girls (5) women (2); any other gender code is returned as it is.
int AdultGender(int gender);

// Age in whole years on date.
int AgeOnDate(TDateTime birth, TDateTime date);

// Whether a consolation play-off size suits the consolation kind and the main draw size.
bool IsPlayoffSizeValid(int kind, int size, int drawSize);

// n with leading zeros to as many digits as max has: (7, 120) gives "007".
QString ZeroPaddedNumber(int n, int max);

// The letter name of group n ("A".."Z", "AA", "BB", ..), blank-padded on the left to the width of
// the name of group max. Empty for n below 1.
QString LetterName(int n, int max);

// The smallest power of two not below n (1 for n <= 1); EIntOverflow above 2^30.
int NextPowerOfTwo(int n);

}  // namespace orvane
