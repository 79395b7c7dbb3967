/*
 * Checks the same sport set-up through a whole TTournament: InitSport reads the tournament's
 * settings, fills its lists and values and then reports through the change event or the message
 * sink. The fixture connects both, so a test can count events and see messages. Other tests cover
 * the calls that take their input from Settings or from the program-wide Tournament pointer. Those
 * that touch program-wide state save it first and put it back at the end, because later tests in
 * the same process share it.
 */
#include "model/core/tournament.h"
#include "model/sport/organization_profile.h"
#include "model/sport/sport_setup.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QList<int> RuleIds(const TRuleList& list) {
    QList<int> ids;
    for (TRule* r : list.Items())
        ids << r->RuleID();
    return ids;
}

QList<int> StatIds(const TStatList& list) {
    QList<int> ids;
    for (TStat* s : list.Items())
        ids << s->StatID();
    return ids;
}

// Starts each test with a tournament that has no sport yet, a sink that records messages and a
// counter for the change event.
struct TournamentSport : ::testing::Test {
    TTournament T;
    TRecordingMessageSink Sink;
    int SportChanges = 0;
    TournamentSport() {
        T.SetMessageSink(&Sink);
        // The handler captures the fixture and also checks that the event passes on this very
        // tournament.
        T.FOnChangeSport = [this](TTournament* t) {
            EXPECT_EQ(t, &T);
            ++SportChanges;
        };
    }
};

}  // namespace

// Constructing the tournament builds the catalogues, but the lists stay empty until InitSport is
// called. That includes the Swiss list, which InitSport fills for every sport tried here.
TEST_F(TournamentSport, ANewTournamentHasBothCataloguesAndEmptyLists) {
    EXPECT_EQ(T.Rules.Count(), 25);
    EXPECT_EQ(T.Stats.Count(), 28);
    EXPECT_EQ(T.RuleList.Count(), 0);
    EXPECT_EQ(T.StatList.Count(), 0);
    EXPECT_EQ(T.SwissStatList.Count(), 0);
}

TEST_F(TournamentSport, TennisRacquetSetsEverythingAndFiresTheEvent) {
    InitSport(T, spTennis, ttRacquet);
    EXPECT_EQ(T.Settings.Sport, spTennis);
    EXPECT_EQ(T.PointsName, "Games");
    EXPECT_EQ(T.NumSets, 3);
    EXPECT_EQ(T.DefaultScore, 6);
    EXPECT_FALSE(T.Settings.Show0_0);
    EXPECT_EQ(RuleIds(T.RuleList), (QList<int>{1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}));
    EXPECT_EQ(StatIds(T.StatList), (QList<int>{3, 2, 51, 52}));
    EXPECT_EQ(StatIds(T.SwissStatList), (QList<int>{3, 4, 23, 51, 52}));
    EXPECT_EQ(SportChanges, 1);
    EXPECT_TRUE(Sink.Messages.isEmpty());
}

// The type is known but has no rules or statistics for tennis. The event still fires and the Swiss
// list still gets its five entries.
TEST_F(TournamentSport, TeamSportTournamentOfARacketSportHasNoLists) {
    InitSport(T, spTennis, ttTeamSport);
    EXPECT_EQ(T.RuleList.Count(), 0);
    EXPECT_EQ(T.StatList.Count(), 0);
    EXPECT_EQ(T.SwissStatList.Count(), 5);
    EXPECT_EQ(SportChanges, 1);
}

TEST_F(TournamentSport, OrganisationVariantAndJudoKeepsThePointsName) {
    // InitSport has no parameter for the organisation and reads it from the settings, so it must
    // be set before the call.
    T.Settings.Organization = 104;
    InitSport(T, spTennis, ttRacquet);
    EXPECT_EQ(StatIds(T.StatList), (QList<int>{3, 2, 51, 52, 21, 22}));
    EXPECT_EQ(T.Stats.ItemByID(4)->Caption(), "Wins");
    InitSport(T, spJudo, ttRacquet);
    // The plan for judo has no points name, so "Games" from tennis stays, while the number of sets
    // and the default score are replaced.
    EXPECT_EQ(T.PointsName, "Games");
    EXPECT_EQ(T.NumSets, 1);
    EXPECT_EQ(T.DefaultScore, 10);
    EXPECT_EQ(StatIds(T.StatList), (QList<int>{2, 3, 9}));
}

TEST_F(TournamentSport, TeamBallSportsShowZeroScores) {
    InitSport(T, spHockey, ttRacquet);
    EXPECT_TRUE(T.Settings.Show0_0);
    EXPECT_EQ(T.PointsName, "Goals");
    InitSport(T, spTennis, ttRacquet);
    EXPECT_TRUE(T.Settings.Show0_0);  // only turned on, never off
}

TEST_F(TournamentSport, UnknownSportSaysSoAndLeavesTheListsEmpty) {
    // Starting from badminton gives the tournament values that can be seen to survive: "Points"
    // and 3 sets come from this call.
    InitSport(T, spBadminton, ttRacquet);
    InitSport(T, spRacketlon, ttRacquet);
    EXPECT_EQ(Sink.Messages, QStringList{"Sport not initialized"});
    EXPECT_EQ(T.Settings.Sport, spRacketlon);
    EXPECT_EQ(T.PointsName, "Points");  // the values of the sport before stay
    EXPECT_EQ(T.NumSets, 3);
    EXPECT_EQ(T.RuleList.Count(), 0);
    EXPECT_EQ(T.StatList.Count(), 0);
    EXPECT_EQ(StatIds(T.SwissStatList), (QList<int>{3, 4, 23, 51, 52}));
    // The event fires for the unknown sport as well, since Settings.Sport did change.
    EXPECT_EQ(SportChanges, 2);
}

TEST_F(TournamentSport, StoredRuleOrderIsAppliedByTheWriter) {
    InitSport(T, spTennis, ttRacquet);
    // Storing the text reorders the list at once, with no second call to InitSport; the getter
    // returns the text as it was set.
    T.SetStandingRules("15,1");
    EXPECT_EQ(T.StandingRules(), "15,1");
    EXPECT_EQ(RuleIds(T.RuleList), (QList<int>{15, 1, 2, 3, 4, 5, 6, 7, 10, 13, 14, 25, 26}));
    EXPECT_TRUE(T.RuleList.GetRule(0)->Active());
    EXPECT_TRUE(T.RuleList.GetRule(1)->Active());
    EXPECT_FALSE(T.RuleList.GetRule(2)->Active());
}

TEST_F(TournamentSport, ClearKeepsTheCataloguesAndLists) {
    InitSport(T, spSquash, ttRacquet);
    // Clear leaves the list with squash's 13 rules, and the caption that squash gave to rule 3
    // also stays.
    T.Clear();
    EXPECT_EQ(T.Rules.Count(), 25);
    EXPECT_EQ(T.RuleList.Count(), 13);
    EXPECT_EQ(T.Rules.ItemByID(3)->Caption(), "Point Difference");
}

TEST_F(TournamentSport, EntryStatusSetsFollowTheSport) {
    // InitEntryStatus needs only the sport in the settings; InitSport has not run here.
    T.Settings.Sport = spBadminton;
    InitEntryStatus(T);
    EXPECT_TRUE(T.MainStatus.test(104));
    EXPECT_TRUE(T.MainStatus.test(111));
    EXPECT_FALSE(T.MainStatus.test(4));
    // Thirteen codes: 0 to 3, 7, and the eight from 104 to 111.
    EXPECT_EQ(T.MainStatus.count(), 13u);
    EXPECT_EQ(T.QualStatus.count(), 13u);
}

TEST_F(TournamentSport, SportSettingsReadTheGlobalTournament) {
    // Both globals are saved because the overload without arguments reads the tournament from the
    // global pointer and writes the shared settings.
    TTournament* before = Tournament;
    const TSportGlobals saved = SportGlobals();
    Tournament = &T;
    T.Settings.Sport = spSoccer;
    InitSportSettings();
    EXPECT_EQ(SportGlobals().SportName, "Soccer");
    EXPECT_FALSE(SportGlobals().SportPointsPerSet);
    // The pointer must go back before the fixture ends, as T is destroyed with it. The checks
    // above are EXPECT, not ASSERT, so a failure still reaches these lines.
    Tournament = before;
    SportGlobals() = saved;
}

TEST_F(TournamentSport, OrganisationProfileWritesTheTournament) {
    // Applying a profile also writes options that belong to the program and not to the tournament,
    // hence the copy.
    const TProgramRankingOptions savedProgram = ProgramRankingOptions();
    T.Settings.Organization = 99;
    ApplyOrganizationProfile(T);
    EXPECT_EQ(T.Settings.OrganizationName, "-");
    EXPECT_EQ(T.Settings.Website, OrganizationWebsites().DefaultWebsite);
    EXPECT_TRUE(T.Settings.UseDoublesRating);
    EXPECT_FALSE(T.Settings.UseDoublesRanking);
    EXPECT_TRUE(T.Settings.UseGenderLessRanking);
    EXPECT_TRUE(ProgramRankingOptions().UseRankingCategories);
    // The same tournament is used again on purpose: UseGenderLessRanking was on for 99 and has to
    // be switched off, so a profile must write false values too.
    T.Settings.Organization = 17;
    ApplyOrganizationProfile(T);
    EXPECT_EQ(T.Settings.OrganizationName, "ROQ");
    EXPECT_FALSE(T.Settings.UseGenderLessRanking);
    EXPECT_TRUE(T.Settings.UseJuniorRanking);
    EXPECT_EQ(ProgramRankingOptions().KZRDecimals, 1);
    ProgramRankingOptions() = savedProgram;
}
