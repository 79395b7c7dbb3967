/*
 * Checks small independent helpers: name casing and diacritics, bit operations, the program's
 * random numbers, round codes, playoff positions, player details, ages, numbering and powers of
 * two. Most cases sit on a boundary, such as the first value that no longer fits or an input with
 * no answer. Inputs without an answer mostly give an empty text or a neutral number, while results
 * too large for an int raise EIntOverflow. Only the random tests share state, a single generator
 * that they seed themselves.
 */
#include "base/checked_int.h"
#include "base/program_random.h"
#include "base/name_text.h"
#include "model/reference/small_utilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace orvane;

TEST(NameText, CapitalizeNameLowersAfterLettersAndRaisesElsewhere) {
    struct TCase {
        const char* In;
        const char* Out;
    };
    // Only a letter before a character makes it lower case, so a digit, hyphen, apostrophe or
    // blank is followed by a capital: 2nd becomes 2Nd. Leading blanks are kept.
    const TCase cases[] = {{"van der BERG-smith", "Van Der Berg-Smith"}, {"o'NEIL", "O'Neil"}, {"", ""},
                           {"2nd TEAM", "2Nd Team"}, {"élodie", "Élodie"}, {"  anna", "  Anna"}};
    for (const TCase& c : cases)
        EXPECT_EQ(CapitalizeName(QString::fromUtf8(c.In)), QString::fromUtf8(c.Out)) << c.In;
}

TEST(NameText, RemoveDiacriticsDropsCombiningMarksOnly) {
    struct TCase {
        const char* In;
        const char* Out;
    };
    // An accent may be part of the letter or follow it as a separate mark, as in the e with
    // U+0301; both forms end as the bare letter.
    const TCase cases[] = {{"Gómez Müller", "Gomez Muller"},   {"plain text", "plain text"},
                           {"Ærøskøbing", "Ærøskøbing"},        // letters without a decomposition stay
                           {"Çelik Şahin", "Celik Sahin"},      {"e\u0301", "e"},
                           {"Dvořák", "Dvorak"},                {"", ""}};
    for (const TCase& c : cases)
        EXPECT_EQ(RemoveDiacritics(QString::fromUtf8(c.In)), QString::fromUtf8(c.Out)) << c.In;
}

TEST(Bits, BitNumbersAreTakenModulo32) {
    // Bit 32 is bit 0 again, and 33 below is bit 1, which gives 2.
    EXPECT_TRUE(IsBitSet(1, 32));
    EXPECT_TRUE(IsBitSet(0x80000000u, 31));
    EXPECT_FALSE(IsBitSet(1, 1));
    EXPECT_EQ(SetBit(0, 33), 2u);
    EXPECT_EQ(ClearBit(0xFFFFFFFFu, 31), 0x7FFFFFFFu);
    EXPECT_EQ(CountSetBits(0xFFFFFFFFu, 10), 10);
    EXPECT_EQ(CountSetBits(0xFFFFFFFFu, 40), 32);  // only the bits a word has, never twice
    // Bits 0 and 31 are set. If the count also wrapped round, position 32 would count bit 0 again
    // and give 3.
    EXPECT_EQ(CountSetBits(0x80000001u, 33), 2);
    EXPECT_EQ(CountSetBits(0xFFFFFFFFu, 0), 0);
    EXPECT_EQ(CountSetBits(0xFFFFFFFFu, -5), 0);
    // Only the lowest three bits, 011, are looked at, so the set bit 3 is left out.
    EXPECT_EQ(CountSetBits(0b1011u, 3), 2);
}

TEST(ProgramRandom, SeededGeneratorRepeatsAndStaysInRange) {
    TProgramRandom::Instance().Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(RandomInRange(1, 10000));
    // The generator is shared by the whole program and moves on with each draw, so it must be
    // seeded again before a sequence can be repeated.
    TProgramRandom::Instance().Seed(42);
    std::vector<int> second;
    for (int i = 0; i < 50; ++i) second.push_back(RandomInRange(1, 10000));
    EXPECT_EQ(first, second);
    // RandomBetween draws from the same generator in the same way.
    TProgramRandom::Instance().Seed(42);
    std::vector<int> between;
    for (int i = 0; i < 50; ++i) between.push_back(RandomBetween(1, 10000));
    EXPECT_EQ(between, first);
    for (int v : first) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10000);
    }
    std::set<int> seen;
    // With 200 draws from five values, missing one is practically impossible, and the fixed seed
    // makes each run the same. The exact set shows that both bounds are included and nothing lies
    // outside them.
    for (int i = 0; i < 200; ++i) seen.insert(RandomInRange(-2, 2));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(RandomInRange(7, 7), 7);
}

TEST(ProgramRandom, RangeBeyondThirtyTwoBitsRaisesOverflow) {
    EXPECT_THROW(RandomInRange(INT_MIN, INT_MAX), EIntOverflow);
    // From 0 to INT_MAX there are 2147483648 values, one more than an int can hold. Starting at 1
    // leaves exactly INT_MAX values, which still fits.
    EXPECT_THROW(RandomInRange(0, INT_MAX), EIntOverflow);
    EXPECT_NO_THROW(RandomInRange(1, INT_MAX));
}

TEST(QAVRoundCode, CodesOfTheClassificationNumbers) {
    EXPECT_EQ(QAVRoundCode(1), "M");
    EXPECT_EQ(QAVRoundCode(5), "PP1-3");
    EXPECT_EQ(QAVRoundCode(59), "CHR");
    EXPECT_EQ(QAVRoundCode(100), "KOPO");
    EXPECT_EQ(QAVRoundCode(105), "PP15-17");
    EXPECT_EQ(QAVRoundCode(107), "PP10-12");
    EXPECT_EQ(QAVRoundCode(106), "");
    EXPECT_EQ(QAVRoundCode(0), "");
    EXPECT_EQ(QAVRoundCode(108), "");
    int known = 0;
    for (int i = -1; i <= 200; ++i)
        if (!QAVRoundCode(i).isEmpty()) ++known;
    // Numbers 1 to 105 and 107 make 106 codes, with 106 itself blank. The total catches a code
    // gained or lost among numbers not named above.
    EXPECT_EQ(known, 106);
}

TEST(SmallUtilities, PlayoffPositionsAndSizes) {
    EXPECT_EQ(PlayoffPositionsText(4), "3-4");
    // Each range ends at double the end of the one before it, up to the given size. Sizes 2 and
    // 128 give an empty text.
    EXPECT_EQ(PlayoffPositionsText(64), "3-4, 5-8, 9-16, 17-32, 33-64");
    EXPECT_EQ(PlayoffPositionsText(2), "");
    EXPECT_EQ(PlayoffPositionsText(128), "");
    EXPECT_FALSE(IsPlayoffSizeValid(2, 8, 16));
    EXPECT_FALSE(IsPlayoffSizeValid(5, 8, 16));
    // The cases fit one rule: the third number divided by the first, rounded down, must exceed the
    // second. So 16 div 1 passes against 8 but not against 16, and 16 div 2 fails against 8. A
    // first number of 0 passes without a division.
    EXPECT_TRUE(IsPlayoffSizeValid(1, 8, 16));
    EXPECT_TRUE(IsPlayoffSizeValid(0, 16, 16));
    EXPECT_FALSE(IsPlayoffSizeValid(1, 16, 16));
    EXPECT_FALSE(IsPlayoffSizeValid(2, 8, 17));  // 17 div 2 is 8
}

TEST(SmallUtilities, PlayerLocationByScoreSheetKind) {
    TPlayerLocationValues player;
    player.CountryCode = "NED";
    player.CountyName = "Utrecht";
    player.State = "UT";
    player.ClubDisplayName = "LTC Oost";
    EXPECT_EQ(PlayerLocationText(player, 1), "NED");
    EXPECT_EQ(PlayerLocationText(player, 2), "Utrecht");
    EXPECT_EQ(PlayerLocationText(player, 3), "UT");
    EXPECT_EQ(PlayerLocationText(player, 4), "LTC Oost");
    EXPECT_EQ(PlayerLocationText(player, 0), "");
    EXPECT_EQ(PlayerLocationText(player, 5), "");
    player.ClubDisplayName.reset();
    EXPECT_EQ(PlayerLocationText(player, 4), "");
    // The country code is still filled in, so the empty result comes from this flag and not from a
    // missing value.
    player.HasPlayer = false;
    EXPECT_EQ(PlayerLocationText(player, 1), "");
}

TEST(SmallUtilities, AdultGenderAndAge) {
    EXPECT_EQ(AdultGender(4), 1);
    EXPECT_EQ(AdultGender(5), 2);
    EXPECT_EQ(AdultGender(3), 3);
    EXPECT_EQ(AdultGender(0), 0);
    const TDateTime birth = TDateTime::FromDate(2010, 6, 15);
    EXPECT_EQ(AgeOnDate(birth, TDateTime::FromDate(2026, 6, 15)), 16);
    EXPECT_EQ(AgeOnDate(birth, TDateTime::FromDate(2026, 6, 14)), 15);
    // Day 20 is past day 15 but the month is earlier, and 1 July is the reverse. Both would fail
    // if the day were compared without the month deciding first.
    EXPECT_EQ(AgeOnDate(birth, TDateTime::FromDate(2026, 5, 20)), 15);
    EXPECT_EQ(AgeOnDate(birth, TDateTime::FromDate(2026, 7, 1)), 16);
    EXPECT_EQ(AgeOnDate(birth, birth), 0);
}

TEST(SmallUtilities, NumberPaddingAndGroupLetters) {
    // The second number sets the width: 120 has three digits, so 7 becomes 007. A number already
    // wider than that is not cut, as 12 against 9 shows.
    EXPECT_EQ(ZeroPaddedNumber(7, 120), "007");
    EXPECT_EQ(ZeroPaddedNumber(12, 9), "12");
    EXPECT_EQ(ZeroPaddedNumber(0, 10), "00");
    EXPECT_EQ(LetterName(1, 26), "A");
    EXPECT_EQ(LetterName(26, 26), "Z");
    // Names repeat one letter instead of counting AA, AB: 27 is AA and 28 is BB. The width follows
    // the highest number, so among 30 names the single letters get a leading blank to line up with
    // the double ones.
    EXPECT_EQ(LetterName(1, 30), " A");
    EXPECT_EQ(LetterName(27, 30), "AA");
    EXPECT_EQ(LetterName(28, 30), "BB");
    EXPECT_EQ(LetterName(52, 52), "ZZ");
    EXPECT_EQ(LetterName(53, 53), "AAA");
    EXPECT_EQ(LetterName(0, 10), "");
}

TEST(SmallUtilities, NextPowerOfTwo) {
    EXPECT_EQ(NextPowerOfTwo(0), 1);
    EXPECT_EQ(NextPowerOfTwo(-4), 1);
    EXPECT_EQ(NextPowerOfTwo(1), 1);
    EXPECT_EQ(NextPowerOfTwo(5), 8);
    EXPECT_EQ(NextPowerOfTwo(8), 8);
    EXPECT_EQ(NextPowerOfTwo(1 << 30), 1 << 30);
    // The next power would be 2147483648, which an int can't hold; 1 << 30 is the largest result.
    EXPECT_THROW(NextPowerOfTwo((1 << 30) + 1), EIntOverflow);
}
