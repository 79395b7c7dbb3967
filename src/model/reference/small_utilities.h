// Small shared routines of the draw wizard, score sheets and rankings: bits of a 32-bit word,
// federation round codes, play-off texts and sizes, ages, group letters and number padding.
#pragma once

#include "base/date_time.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orvane {

// Bit numbers are taken modulo 32.
bool IsBitSet(std::uint32_t Word, int N);
std::uint32_t SetBit(std::uint32_t Word, int N);
std::uint32_t ClearBit(std::uint32_t Word, int N);
// Set bits among bits 0 .. Count-1 (0 for Count <= 0).
int CountSetBits(std::uint32_t Word, int Count);
// The high and the low 16 bits of a 32-bit word.
constexpr std::uint16_t HiWord(std::uint32_t Word) { return static_cast<std::uint16_t>(Word >> 16); }
constexpr std::uint16_t LoWord(std::uint32_t Word) { return static_cast<std::uint16_t>(Word & 0xFFFFu); }

// RandomInRange under the name the dialogs use.
int RandomBetween(int Low, int High);

// The round or position code that federation match identifiers carry for a draw's federation
// classification number; empty for numbers without one.
QString QAVRoundCode(int Classification);

// "3-4, 5-8, ..." for play-off sizes 4 to 64; empty for other sizes.
QString PlayoffPositionsText(int Size);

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
QString PlayerLocationText(const TPlayerLocationValues& Player, int Kind);

// Boys (4) give men (1), girls (5) women (2); any other gender code is returned as it is.
int AdultGender(int Gender);

// Age in whole years on Date.
int AgeOnDate(TDateTime Birth, TDateTime Date);

// Whether a consolation play-off size suits the consolation kind and the main draw size.
bool IsPlayoffSizeValid(int Kind, int Size, int DrawSize);

// N with leading zeros to as many digits as Max has: (7, 120) gives "007".
QString ZeroPaddedNumber(int N, int Max);

// The letter name of group N ("A".."Z", "AA", "BB", ..), blank-padded on the left to the width of
// the name of group Max. Empty for N below 1.
QString LetterName(int N, int Max);

// The smallest power of two not below N (1 for N <= 1); EIntOverflow above 2^30.
int NextPowerOfTwo(int N);

}  // namespace orvane
