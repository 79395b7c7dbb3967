/*
 * Free functions that keep no state of their own: each works from its arguments, and only
 * RandomBetween hands over to the program's random generator. The text lookups answer an empty
 * string for a code or size they do not know, so an unknown value prints as nothing instead of
 * raising an error. The numeric helpers guard the edges of int: shift counts are masked, negation
 * is done in 64 bits and doubling is checked.
 */
#include "model/reference/small_utilities.h"

#include "base/checked_int.h"
#include "base/program_random.h"

namespace orvane {

// Shifting a 32-bit word by 32 or more is undefined, so the mask keeps the count within 0..31: n =
// 33 tests bit 1 and n = -1 tests bit 31.
bool IsBitSet(std::uint32_t word, int n) { return (word >> (unsigned(n) & 31u)) & 1u; }
std::uint32_t SetBit(std::uint32_t word, int n) { return word | (1u << (unsigned(n) & 31u)); }
std::uint32_t ClearBit(std::uint32_t word, int n) { return word & ~(1u << (unsigned(n) & 31u)); }

int CountSetBits(std::uint32_t word, int count) {
    int result = 0;
    // A word has 32 bits: a larger count must not wrap around and count bits twice.
    const int bits = count < 32 ? count : 32;
    for (int i = 0; i < bits; ++i)
        if (IsBitSet(word, i)) ++result;
    return result;
}

int RandomBetween(int low, int high) { return RandomInRange(low, high); }

namespace {

struct TRoundCode {
    int Classification;
    const char* Code;
};

// The numbers start at 1 and skip 106, so a classification cannot serve as an index into the
// array; rows are found by their number.
const TRoundCode RoundCodes[] = {
    {1, "M"}, {2, "Q"}, {3, "PQ"}, {4, "PO"}, {5, "PP1-3"}, {6, "PP1-4"}, {7, "PP3-4"}, {8, "PP3-10"},
    {9, "PP4-6"}, {10, "PP4-7"}, {11, "PP5-6"}, {12, "PP5-7"}, {13, "PP5-8"}, {14, "PP5-10"},
    {15, "PP6-7"}, {16, "PP7-9"}, {17, "PP7-8"}, {18, "PP7-12"}, {19, "PP8-10"}, {20, "PP8-11"},
    {21, "PP8-12"}, {22, "PP8-14"}, {23, "PP9-10"}, {24, "PP9-11"}, {25, "PP9-12"}, {26, "PP9-14"},
    {27, "PP9-16"}, {28, "PP10-11"}, {29, "PP11"}, {30, "PP11-12"}, {31, "PP12-14"}, {32, "PP12-13"},
    {33, "PP13-15"}, {34, "PP13-16"}, {35, "PP13-17"}, {36, "PP13-19"}, {37, "PP13-14"},
    {38, "PP15-20"}, {39, "PP15-21"}, {40, "PP15-22"}, {41, "PP15-16"}, {42, "PP17-18"},
    {43, "PP17-19"}, {44, "PP17-22"}, {45, "PP17-24"}, {46, "PP18-19"}, {47, "PP19-21"},
    {48, "PP19-22"}, {49, "PP19-20"}, {50, "PP21-22"}, {51, "PP22-24"}, {52, "PP23-28"},
    {53, "PP23-24"}, {54, "PP25-26"}, {55, "PP25-32"}, {56, "PP27-28"}, {57, "PP29-32"},
    {58, "PP31-32"}, {59, "CHR"}, {60, "CD"}, {61, "CO"}, {62, "CQR"}, {63, "CR"}, {64, "ER"},
    {65, "PQR"}, {66, "PR"}, {67, "QR"}, {68, "REL"}, {69, "REP"}, {70, "PPO"}, {71, "PP13-18"},
    {72, "PP17-23"}, {73, "PP19-23"}, {74, "PP22-23"}, {75, "PP25-27"}, {76, "PP21-23"}, {77, "PP1-5"},
    {78, "PP1-2"}, {79, "PP6-10"}, {80, "PP7-10"}, {81, "PP8-9"}, {82, "PP11-15"}, {83, "PP16-19"},
    {84, "PP25-28"}, {85, "PP25-29"}, {86, "PP25-30"}, {87, "PP25-31"}, {88, "PP29-30"},
    {89, "PP29-31"}, {90, "PP16-17"}, {91, "PP17"}, {92, "PP3-6"}, {93, "PP1-6"}, {94, "PP1-7"},
    {95, "PP1-8"}, {96, "PP17-20"}, {97, "PP13-20"}, {98, "PP9-13"}, {99, "PP15-18"}, {100, "KOPO"},
    {101, "PO-A"}, {102, "PO-B"}, {103, "PO-C"}, {104, "PO-D"}, {105, "PP15-17"}, {107, "PP10-12"},
};

}  // namespace

QString QAVRoundCode(int classification) {
    for (const TRoundCode& row : RoundCodes)
        if (row.Classification == classification) return QString::fromLatin1(row.Code);
    return {};
}

// Each size adds the range from half of it plus one up to itself: 16 adds 9-16 to the text for 8.
QString PlayoffPositionsText(int size) {
    switch (size) {
    case 4: return QStringLiteral("3-4");
    case 8: return QStringLiteral("3-4, 5-8");
    case 16: return QStringLiteral("3-4, 5-8, 9-16");
    case 32: return QStringLiteral("3-4, 5-8, 9-16, 17-32");
    case 64: return QStringLiteral("3-4, 5-8, 9-16, 17-32, 33-64");
    default: return {};
    }
}

// A missing value and an unknown kind both give an empty text, so the caller cannot tell them
// apart.
QString PlayerLocationText(const TPlayerLocationValues& player, int kind) {
    if (!player.HasPlayer) return {};
    switch (kind) {
    case 1: return player.CountryCode.value_or(QString());
    case 2: return player.CountyName.value_or(QString());
    case 3: return player.State;
    case 4: return player.ClubDisplayName.value_or(QString());
    default: return {};
    }
}

int AdultGender(int gender) {
    if (gender == 4) return 1;
    if (gender == 5) return 2;
    return gender;
}

int AgeOnDate(TDateTime birth, TDateTime date) {
    const QDate born = birth.ToQDate(), onDay = date.ToQDate();
    if (born == onDay) return 0;
    int age = onDay.year() - born.year();
    // Before the birthday in that year the year difference is one too high: born 20 May 2010, on
    // 19 May 2024, gives 14 and then 13. Someone born on 29 February turns a year older on 1 March
    // in common years.
    if (onDay.month() < born.month() || (onDay.month() == born.month() && onDay.day() < born.day())) --age;
    return age;
}

// Kind 0 accepts any size. For the others the main draw's own size is refused, and kinds 2 and 5
// refuse half of it as well: with a draw of 32, size 16 suits kind 1 but not kind 2.
bool IsPlayoffSizeValid(int kind, int size, int drawSize) {
    if (kind == 0) return true;
    if (size == drawSize) return false;
    if (size == drawSize / 2 && (kind == 2 || kind == 5)) return false;
    return true;
}

QString ZeroPaddedNumber(int n, int max) {
    const int width = int(QString::number(max).size());
    // Widened to 64 bits before the sign is turned, because the lowest int has no positive
    // counterpart in int.
    const QString digits = QString::number(qint64(n) < 0 ? -qint64(n) : qint64(n));
    // The sign stands outside the padded width, so (-7, 120) gives "-007". A number longer than
    // max is not cut: (1234, 99) stays "1234".
    return (n < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(width, QLatin1Char('0'));
}

QString LetterName(int n, int max) {
    if (n < 1) return {};
    // The letter repeats once more for every full 26 groups: n = 28 gives 27 / 26 + 1 = 2 copies
    // of letter 27 % 26 = 1, "BB". With max = 30 the width is 2, so group 3 becomes " C".
    const QString name((n - 1) / 26 + 1, QChar(char16_t(u'A' + (n - 1) % 26)));
    const int width = max < 1 ? 1 : (max - 1) / 26 + 1;
    return name.rightJustified(width, QLatin1Char(' '));
}

// Doubles from 1 until n is reached: 5 goes through 1, 2, 4 to 8. The checked multiplication ends
// the loop with an error where a plain doubling of 2^30 would overflow.
int NextPowerOfTwo(int n) {
    int result = 1;
    while (result < n) result = CheckedMul(result, 2);
    return result;
}

}  // namespace orvane
