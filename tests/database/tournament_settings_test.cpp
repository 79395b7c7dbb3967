/*
 * Checks how LoadTournamentSettings turns stored settings into model values, and what reopening a
 * file does with countries. Tests put keys into FDm.Settings(), load with a fixed clock, and read
 * the outcome from the returned TLoadedSettings and from FT. Loading also writes: a newly made
 * unique code and the default scoring format are stored, so several tests load twice to see what
 * the second load finds.
 */
#include "data_module_fixture.h"
#include "database/tournament_settings_loader.h"
#include "model/reference/countries.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Both callables return constants, which makes a generated code predictable to the last digit. The
// tick count is captured by value because the lambda outlives this call.
TSettingsClock FixedClock(uint32_t ticks) {
    return {[] { return QDateTime(QDate(2024, 3, 9), QTime(17, 5, 42)); }, [ticks] { return ticks; }};
}

TEST(UniqueCode, IsTheClockAndFourTickDigits) {
    // The clock gives 20240309170542, and the last four digits of 123456 add 3456.
    EXPECT_EQ(MakeUniqueCode(FixedClock(123456)), "202403091705423456");
    // A small tick count is padded with zeros, 7 becoming 0007, so the length stays 18.
    EXPECT_EQ(MakeUniqueCode(FixedClock(7)), "202403091705420007");
    // The real clock can't be predicted, so only the length is checked.
    EXPECT_EQ(MakeUniqueCode(TSettingsClock::System()).length(), 18);
}

TEST_F(DataModule, UniqueCodeIsMadeOnceAndAShortOneReplaced) {
    // Each load here gets a different tick count, so the ending of a code tells which load made
    // it.
    const TLoadedSettings first = LoadTournamentSettings(FDm.Settings(), FT, FixedClock(1));
    EXPECT_EQ(first.UniqueCode, "202403091705420001");
    EXPECT_EQ(FDm.Settings().GetString("unicode", ""), first.UniqueCode);
    ASSERT_NE(FT.TournamentInformation, nullptr);
    EXPECT_EQ(FT.TournamentInformation->Unicode, first.UniqueCode);
    // A stored code of 10 characters or more stays; a shorter one is replaced.
    FDm.Settings().SetString("unicode", "ABCDEFGHIJ");
    EXPECT_EQ(LoadTournamentSettings(FDm.Settings(), FT, FixedClock(2)).UniqueCode, "ABCDEFGHIJ");
    // Nine characters, one below the limit; the ending 0003 shows that this load made the new
    // code.
    FDm.Settings().SetString("unicode", "ABCDEFGHI");
    EXPECT_EQ(LoadTournamentSettings(FDm.Settings(), FT, FixedClock(3)).UniqueCode, "202403091705420003");
}

TEST_F(DataModule, AFileWithoutSettingsGivesTheDefaultsAndOneDefaultScoringFormat) {
    // Set before loading because the default scoring format takes its number of sets and its score
    // from these two fields.
    FT.NumSets = 3;
    FT.DefaultScore = 21;
    LoadTournamentSettings(FDm.Settings(), FT, FixedClock(0));
    const TTournamentSettings& s = FT.Settings;
    EXPECT_EQ(s.PointsMatchWon, 3);
    EXPECT_EQ(s.PointsMatchDraw, 1);
    EXPECT_EQ(s.PointsMatchLost, 0);
    EXPECT_EQ(s.PointsSetWon1, 2);
    EXPECT_EQ(s.PointsSetWon3, 2);
    EXPECT_EQ(s.SetsDifferenceWon3, 3);
    EXPECT_TRUE(s.ShowRoundRobinRounds);
    EXPECT_TRUE(FT.BalanceHomeAway());
    EXPECT_EQ(FT.StandingRules(), "1,3,4");
    EXPECT_EQ(s.MaxTVScheduledMatches, 30);
    EXPECT_EQ(s.MaxTVFinishedMatches, 30);
    EXPECT_DOUBLE_EQ(s.TVScheduledTime1.Value, 0.0);
    // As a fraction of a day, 1439 of 1440 minutes is 23:59.
    EXPECT_DOUBLE_EQ(s.TVFinishedTime2.Value, 1439.0 / 1440.0);
    ASSERT_EQ(FT.ScoringFormats().Count(), 1);
    const TScoringFormat* format = FT.ScoringFormats().GetItem(0);
    EXPECT_TRUE(format->IsDefault());
    EXPECT_EQ(format->SetType(), 999);
    EXPECT_EQ(format->NumSets(), 3);
    EXPECT_EQ(format->Score(), 21);
    // Stored, so a second opening finds it and adds no other.
    Reopen();
    LoadTournamentSettings(FDm.Settings(), FT, FixedClock(0));
    EXPECT_EQ(FT.ScoringFormats().Count(), 1);
    EXPECT_EQ(Scalar("SELECT count(*) FROM scoringformat"), 1);
}

TEST_F(DataModule, StoredSettingsReachTheModel) {
    TSettingsStore& store = FDm.Settings();
    store.SetString("tournament", "Spring Open");
    store.SetString("LinkCode", "XY12");
    store.SetString("LocationCity", "Tromsø");
    store.SetInt("MatchPointsWon", 2);
    store.SetBool("BalanceHomeAway", false);
    store.SetString("StandingRules", "1,2");
    // Only the first line of the memo is expected as the logo.
    store.SetMemo("TournamentLogo", {"logo.png", "second line"});
    store.SetFloat("TVScheduledTime1", 0.5);
    // This value is looked for in TVDisplayDays below, not in MaxTVScheduledMatches as the key
    // might suggest.
    store.SetInt("SettingTVScheduledMatches", 2);
    const TLoadedSettings loaded = LoadTournamentSettings(store, FT, FixedClock(0));
    EXPECT_EQ(loaded.TournamentName, "Spring Open");
    EXPECT_EQ(loaded.LinkCode, "XY12");
    EXPECT_EQ(FT.TournamentInformation->TournamentName(), "Spring Open");
    EXPECT_EQ(FT.Settings.City, QStringLiteral("Tromsø"));
    EXPECT_EQ(FT.Settings.PointsMatchWon, 2);
    EXPECT_FALSE(FT.BalanceHomeAway());
    EXPECT_EQ(FT.StandingRules(), "1,2");
    EXPECT_EQ(FT.Settings.Logo, "logo.png");
    EXPECT_DOUBLE_EQ(FT.Settings.TVScheduledTime1.Value, 0.5);
    EXPECT_EQ(FT.Settings.TVDisplayDays, 2);
}

}  // namespace

namespace {

// The countries come from the built-in table at every load, so that a record's country is found by
// its stored id; a country name stored as the tournament's country becomes its code.
TEST_F(DataModule, CountriesAreFilledAndTheTournamentCountryStoredAsACode) {
    // Loads the file once so that the country table is filled before FindCode searches it.
    Reopen();
    TCountry* norway = FT.Countries().FindCode("NOR");
    ASSERT_NE(norway, nullptr);
    TPlayer* player = FT.Players().Add();
    player->SetPlayerType(1);
    player->SetCountry(norway);
    player->Save();
    struct Case {
        const char* Stored;
        const char* Code;
    };
    // A known name becomes its code, a code stays as it is, and an unknown name is stored as an
    // empty string.
    for (const Case& c : {Case{"Norway", "NOR"}, Case{"NOR", "NOR"}, Case{"Atlantis", ""}}) {
        SCOPED_TRACE(c.Stored);
        FDm.Settings().SetString("LocationCountry", c.Stored);
        Reopen();
        // The fallback "?" tells a missing key from an empty one, which matters for Atlantis.
        EXPECT_EQ(FDm.Settings().GetString("LocationCountry", "?"), c.Code);
    }
    // The player is fetched anew after three reopenings, so its country must have been found again
    // from the stored record.
    ASSERT_EQ(FT.Players().Count(), 1);
    ASSERT_NE(FT.Players().GetItem(0)->Country(), nullptr);
    EXPECT_EQ(FT.Players().GetItem(0)->Country()->Code(), "NOR");
}

}  // namespace
