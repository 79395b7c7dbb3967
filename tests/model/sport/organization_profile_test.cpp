/*
 * Checks how a numeric organization code becomes a short name and a set of tournament and program
 * options. ProfileFixture holds the option structs, and Apply passes them to
 * ApplyOrganizationProfile, which changes them in place. Googletest builds a new fixture for each
 * test, so options carry over from one Apply to the next only inside a test. Several tests use
 * that carry-over, or preset a field to an unlikely value, to tell a setting that was cleared from
 * one that was left alone.
 */
#include "model/sport/organization_profile.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct ProfileFixture : ::testing::Test {
    TOrganizationOptions Tournament;
    TProgramRankingOptions Program;
    TOrganizationWebsites Websites;

    // Only codes 3 and 99 start with a configured site; a test that needs another must insert it
    // before calling Apply.
    ProfileFixture() {
        Websites.DefaultWebsite = "https://default.example";
        Websites.OwnWebsites.insert(3, "https://three.example");
        Websites.OwnWebsites.insert(99, "https://ninety-nine.example");
    }
    void Apply(int code) { ApplyOrganizationProfile(code, Tournament, Program, Websites); }
};

}  // namespace

TEST(OrganizationShortName, KnownCodesAndTheRest) {
    const std::pair<int, const char*> table[] = {
        {-1, "<None>"}, {17, "ROQ"}, {24, "DUV"}, {31, "Halvorne"}, {41, "Corvessa"}, {98, "MIQ"},
        {104, "VORDA"}, {121, "DUV PARA"}, {0, "-"}, {1, "-"}, {-2, "-"}, {144, "-"}, {2, "-"},
    };
    for (auto [code, name] : table)
        EXPECT_EQ(OrganizationShortName(code), QString(name)) << code;
}

// Applies 99 and then 3 to the same structs without a reset in between. UseGenderLessRanking shows
// the clearing, as it is true after 99 and false after 3, while UseDoublesRating has to stay true
// through both calls.
TEST_F(ProfileFixture, LaterProfileKeepsWhatItDoesNotNameAndResetsTheProgramOptions) {
    Apply(99);
    EXPECT_TRUE(Tournament.UseDoublesRating);
    EXPECT_FALSE(Tournament.UseDoublesRanking);
    EXPECT_FALSE(Tournament.UseMixedRanking);
    EXPECT_FALSE(Tournament.UseMixedPoints);
    EXPECT_TRUE(Tournament.UseGenderLessRanking);
    EXPECT_TRUE(Program.UseRankingCategories);
    EXPECT_EQ(Tournament.Website, "https://ninety-nine.example");

    Apply(3);
    EXPECT_TRUE(Tournament.UseDoublesRating);
    EXPECT_FALSE(Tournament.UseDoublesRanking);
    EXPECT_FALSE(Tournament.UseMixedRanking);
    EXPECT_FALSE(Tournament.UseMixedPoints);
    EXPECT_FALSE(Tournament.UseGenderLessRanking);
    EXPECT_TRUE(Tournament.UseMixedLevel);
    EXPECT_TRUE(Program.UseRankingCategories);
    EXPECT_EQ(Tournament.OrganizationName, "-");
    EXPECT_EQ(Tournament.Website, "https://three.example");
}

TEST_F(ProfileFixture, KzrDecimalsComeFromTwoProfilesOnly) {
    for (int code = -3; code <= 150; ++code) {
        // 7 is neither of the expected values, so a call that skipped the field would fail for
        // that code.
        Program.KZRDecimals = 7;
        Apply(code);
        // The conditional operator binds more loosely than ||, so this reads as (17 or 72) gives
        // 1, otherwise 2.
        EXPECT_EQ(Program.KZRDecimals, code == 17 || code == 72 ? 1 : 2) << code;
    }
    Apply(17);
    EXPECT_EQ(Tournament.OrganizationName, "ROQ");
}

TEST_F(ProfileFixture, CodesWithoutARowOnlyResetAndName) {
    const TOrganizationOptions before = [] {
        TOrganizationOptions o;
        o.UseJuniorRanking = o.UseSeniorMixedRanking = o.UseMixedLevel = o.RatingLowToHigh = true;
        o.UseDoublesRanking = false;
        return o;
    }();
    for (int code : {0, 1, 6, 9, 12, 28, 52, 144, -5}) {
        Tournament = before;
        // Set after copying, while expected is built from before. The comparison therefore passes
        // only if Apply puts this flag back, even for a code that sets nothing else.
        Tournament.UseGenderLessRanking = true;
        // Non-default program options, which must come back equal to a default-constructed struct.
        Program = {true, true, 4};
        Apply(code);
        TOrganizationOptions expected = before;
        expected.OrganizationName = "-";
        expected.Website = "https://default.example";
        EXPECT_EQ(Tournament, expected) << code;
        EXPECT_EQ(Program, TProgramRankingOptions()) << code;
    }
    Apply(-1);
    EXPECT_EQ(Tournament.OrganizationName, "<None>");
    EXPECT_EQ(Tournament.Website, "https://default.example");
    EXPECT_FALSE(Program.UseRankingCategories);
}

TEST_F(ProfileFixture, RowsTurnSettingsOnAndOff) {
    // Start from the opposite of what each row sets, so a row that did nothing shows up.
    struct Case {
        int Code;
        // Same order as the expectations in the loop below; a new flag has to be added in both
        // places and in each row.
        bool RC, RL, J, JD, S, SD, SM, D, M, ML, MP, DR, LH;
    } cases[] = {
        {72, true, true, true, true, true, true, true, true, true, false, false, false, false},
        {104, true, false, true, false, true, false, false, true, false, false, false, true, false},
        {54, true, false, false, false, false, false, false, false, false, false, false, false, false},
        {27, true, false, true, true, true, true, true, true, true, true, true, true, false},
        {14, true, false, false, false, false, false, false, false, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        // Program is not reset here, so the rows also check that Apply clears it: 72 leaves
        // RankingCategoriesByLevel true and 104 then expects false.
        Tournament = TOrganizationOptions();
        // With both flags off beforehand, an expected true, such as D for 72 or DR for 104, can
        // only come from the row.
        Tournament.UseDoublesRanking = Tournament.UseDoublesRating = false;
        Apply(c.Code);
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(Program.UseRankingCategories, c.RC);
        EXPECT_EQ(Program.RankingCategoriesByLevel, c.RL);
        EXPECT_EQ(Tournament.UseJuniorRanking, c.J);
        EXPECT_EQ(Tournament.UseJuniorDoublesRanking, c.JD);
        EXPECT_EQ(Tournament.UseSeniorRanking, c.S);
        EXPECT_EQ(Tournament.UseSeniorDoublesRanking, c.SD);
        EXPECT_EQ(Tournament.UseSeniorMixedRanking, c.SM);
        EXPECT_EQ(Tournament.UseDoublesRanking, c.D);
        EXPECT_EQ(Tournament.UseMixedRanking, c.M);
        EXPECT_EQ(Tournament.UseMixedLevel, c.ML);
        EXPECT_EQ(Tournament.UseMixedPoints, c.MP);
        EXPECT_EQ(Tournament.UseDoublesRating, c.DR);
        EXPECT_EQ(Tournament.RatingLowToHigh, c.LH);
    }
    // Zeros in a row clear what was set before.
    Tournament.UseJuniorRanking = Tournament.UseSeniorRanking = Tournament.UseDoublesRanking = true;
    Tournament.UseMixedLevel = true;
    // Tournament still holds what code 14 left plus the flags set above, so the two false results
    // below are real clears.
    Apply(17);
    EXPECT_TRUE(Tournament.UseJuniorRanking);
    EXPECT_FALSE(Tournament.UseDoublesRanking);
    EXPECT_FALSE(Tournament.UseMixedLevel);
}

TEST_F(ProfileFixture, CodesOfOneRowApplyTheSameSettings) {
    const std::pair<int, int> sameRow[] = {{91, 93}, {2, 142}, {36, 143}, {83, 126}, {123, 130}, {5, 128}};
    for (auto [a, b] : sameRow) {
        Tournament = TOrganizationOptions();
        Apply(a);
        TOrganizationOptions first = Tournament;
        const TProgramRankingOptions firstProgram = Program;
        Tournament = TOrganizationOptions();
        Apply(b);
        // Codes of one pair may differ in name, so the name is levelled before the whole structs
        // are compared. The website needs no such step, because none of these codes has a
        // configured site.
        first.OrganizationName = Tournament.OrganizationName;
        EXPECT_EQ(Tournament, first) << a << " " << b;
        EXPECT_EQ(Program, firstProgram) << a << " " << b;
    }
    Tournament = TOrganizationOptions();
    // Preset to true so that the false below must be written by the profile and cannot be a
    // leftover default.
    Tournament.UseMixedLevel = true;
    Apply(91);
    EXPECT_FALSE(Tournament.UseMixedLevel);
}

TEST_F(ProfileFixture, OwnWebsiteOnlyForMarkedProfilesAndOnlyWhenConfigured) {
    Websites.OwnWebsites.insert(13, "https://thirteen.example");
    Apply(13);  // not marked: the configured site is not used
    EXPECT_EQ(Tournament.Website, "https://default.example");
    EXPECT_FALSE(OrganizationHasOwnWebsite(13));
    Apply(4);  // marked, nothing configured: the default stays
    EXPECT_TRUE(OrganizationHasOwnWebsite(4));
    EXPECT_EQ(Tournament.Website, "https://default.example");
}
