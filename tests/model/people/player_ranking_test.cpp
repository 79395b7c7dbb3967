// Which of a player's rankings, ratings and points apply to an event, and the entry's figures
// combined from its players.
#include "model/core/tournament.h"
#include "model/sport/organization_profile.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class PlayerRankingTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so options switched on in the category tests cannot leak
    // into the next test.
    void TearDown() override { ProgramRankingOptions() = FSaved; }

    TEvent* AddEvent(int gender, int eventType, int minAge = 0, int maxAge = 0) {
        TEvent* e = T.Events().Add();
        e->SetGender(gender);
        e->SetEventType(eventType);
        e->SetMinAge(minAge);
        e->SetMaxAge(maxAge);
        return e;
    }
    TPlayer* AddPlayer(int gender) {
        TPlayer* p = T.Players().Add();
        p->SetGender(gender);
        return p;
    }
    // Gender and game type use the same codes as AddEvent: a category (2, 1) is the one found for
    // an event (2, 1).
    TRankingCategory* AddCategory(int gender, int gameType, int minAge = 0, int maxAge = 0) {
        TRankingCategory* c = T.RankingCategories().Add();
        c->Gender = gender;
        c->GameType = gameType;
        c->MinAge = minAge;
        c->MaxAge = maxAge;
        return c;
    }
    // Ties a player to a category. EventRanking and EventPoints take their answer from such an
    // entry once ranking categories are in use.
    void Rank(TPlayer* p, TRankingCategory* c, int rank, double points = 0) {
        TRankingEntry* e = T.RankingEntries().Add();
        e->SetPlayer(p);
        e->SetRankingCategory(c);
        e->Rank = rank;
        e->Points = points;
    }
    TEntry* AddEntry(TEvent* e, TPlayer* p1, TPlayer* p2 = nullptr) {
        TEntry* entry = T.Entries().Add();
        entry->SetEvent(e);
        entry->SetPlayer1(p1);
        entry->SetPlayer2(p2);
        return entry;
    }

    // A team is itself a TPlayer, of player type 2, which is why it can stand as player 1 of an
    // entry.
    TPlayer* AddTeam() {
        TPlayer* team = AddPlayer(0);
        team->SetPlayerType(2);
        return team;
    }
    void AddTeamMember(TPlayer* team, double rating) {
        TPlayer* p = AddPlayer(1);
        if (rating != 0) {
            // SetRating comes first so that FindRatingType(1) has an entry to return; its result
            // is dereferenced unchecked.
            p->RatingEntries().SetRating(p, 1, 0);
            p->RatingEntries().FindRatingType(1)->Rating1 = rating;
        }
        TTeamPlayer* tp = T.TeamPlayers().Add();
        tp->SetTeam(team);
        tp->SetPlayer(p);
    }
    // Four members worth 30, 32, 1 and (not in the table, so counted without a value) 0.
    void AddRatedMembers(TPlayer* team) {
        // The ratings are out of order on purpose of the lookup: the second one added, 1.1, is the
        // best and must be found by value, not by position.
        for (double rating : {2.1, 1.1, 13.4, 5.5})
            AddTeamMember(team, rating);
    }

    // Initialised when the fixture is constructed, thus before a test body can change the options.
    TProgramRankingOptions FSaved = ProgramRankingOptions();
    TTournament T;
};

}  // namespace

TEST_F(PlayerRankingTest, EventRankingPicksTheFieldOfTheEvent) {
    TPlayer* p = AddPlayer(1);
    // Every field holds a different number, so the result tells which field was read.
    p->Ranking1 = 11, p->Ranking2 = 22, p->Ranking3 = 33, p->Ranking16 = 16, p->Ranking45 = 45;
    EXPECT_EQ(p->EventRanking(AddEvent(1, 1)), 11);
    EXPECT_EQ(p->EventRanking(AddEvent(1, 2)), 22);
    // Mixed doubles share Ranking2 with the other doubles until UseMixedRanking is set, then
    // Ranking3 counts.
    EXPECT_EQ(p->EventRanking(AddEvent(3, 2)), 22);
    T.Settings.UseMixedRanking = true;
    EXPECT_EQ(p->EventRanking(AddEvent(3, 2)), 33);
    T.Settings.UseDoublesRanking = false;
    // Without doubles rankings a doubles event falls back to the singles field, 11 instead of 22.
    EXPECT_EQ(p->EventRanking(AddEvent(1, 2)), 11);
    T.Settings.UseDoublesRanking = true;
    // Juniors: the age field also for doubles; seniors: only ages in steps of five.
    T.Settings.UseJuniorRanking = true;
    EXPECT_EQ(p->EventRanking(AddEvent(1, 2, 0, 16)), 16);
    T.Settings.UseSeniorRanking = true;
    // 37 is no multiple of five, so the senior setting has no effect and the doubles ranking 22
    // remains; 45 below does have a field.
    EXPECT_EQ(p->EventRanking(AddEvent(1, 2, 37)), 22);
    EXPECT_EQ(p->EventRanking(AddEvent(1, 1, 45)), 45);
    T.Settings.Organization = 52;
    p->WOLKRGJUAK = 5, p->WOLKRGSEN = 6;
    // For organization 52 the switch lies between minimum ages 29 and 30: 29 reads WOLKRGJUAK, 30
    // reads WOLKRGSEN. The junior and senior settings are both still on here.
    EXPECT_EQ(p->EventRanking(AddEvent(1, 1, 29)), 5);
    EXPECT_EQ(p->EventRanking(AddEvent(1, 1, 30)), 6);
    EXPECT_EQ(p->EventRanking(nullptr), 0);
}

TEST_F(PlayerRankingTest, EventRankingCategoryFollowsGenderAndGameTypeRules) {
    ProgramRankingOptions().UseRankingCategories = true;
    TPlayer* woman = AddPlayer(2);
    TRankingCategory* womenSingles = AddCategory(2, 1);
    TRankingCategory* womenDoubles = AddCategory(2, 2);
    TRankingCategory* mixed = AddCategory(3, 2);
    Rank(woman, womenSingles, 4, 100);
    Rank(woman, womenDoubles, 9, 50);
    // Rank and points differ per category, so 13 with 25 can come from the mixed one alone.
    Rank(woman, mixed, 13, 25);
    // Mixed without the mixed ranking and "any gender" use the player's own gender.
    EXPECT_EQ(woman->EventRankingCategory(AddEvent(3, 2)), womenDoubles);
    EXPECT_EQ(woman->EventRankingCategory(AddEvent(6, 1)), womenSingles);
    T.Settings.UseMixedRanking = true;
    EXPECT_EQ(woman->EventRankingCategory(AddEvent(3, 2)), mixed);
    EXPECT_EQ(woman->EventRanking(AddEvent(3, 2)), 13);
    EXPECT_EQ(woman->EventPoints(AddEvent(3, 2)), 25);
    T.Settings.UseGenderLessRanking = true;
    // With genderless rankings even a women's doubles event uses the mixed category, so her rank
    // there counts instead of the 9 in women's doubles.
    EXPECT_EQ(woman->EventRankingCategory(AddEvent(2, 2)), mixed);
    T.Settings.UseGenderLessRanking = false;
    T.Settings.UseDoublesRanking = false;
    // The genderless setting is switched off first, so that this shows the doubles setting by
    // itself: women's doubles now resolves to the singles category, rank 4.
    EXPECT_EQ(woman->EventRankingCategory(AddEvent(2, 2)), womenSingles);
    EXPECT_EQ(woman->EventRanking(AddEvent(2, 2)), 4);
    // No category of the event: none when junior or senior rankings are on.
    T.Settings.UseJuniorRanking = true;
    // There is no category with maximum age 14. The open women's singles category is not used in
    // its place, so the ranking is 0 and not 4.
    EXPECT_EQ(woman->EventRankingCategory(AddEvent(2, 1, 0, 14)), nullptr);
    EXPECT_EQ(woman->EventRanking(AddEvent(2, 1, 0, 14)), 0);
}

TEST_F(PlayerRankingTest, EventRankingCategoryFallsBackToTheListWithoutLevel) {
    ProgramRankingOptions().UseRankingCategories = true;
    ProgramRankingOptions().RankingCategoriesByLevel = true;
    TPlayer* man = AddPlayer(1);
    TRankingCategory* open = AddCategory(1, 1);
    TEvent* e = AddEvent(1, 1);
    e->MaxLevel = T.PlayerLevels().Add();
    // No category carries the event's level yet, so the one without a level answers. As soon as
    // one with that exact level exists it takes precedence, although the open one comes first in
    // the list.
    EXPECT_EQ(man->EventRankingCategory(e), open);
    TRankingCategory* withLevel = AddCategory(1, 1);
    withLevel->Level = e->MaxLevel;
    EXPECT_EQ(man->EventRankingCategory(e), withLevel);
}

TEST_F(PlayerRankingTest, SeniorSeedRankTriesOlderCategoriesAndKeepsTheLastAnswer) {
    T.Settings.UseSeniorRanking = true;
    TPlayer* p = AddPlayer(1);
    TEvent* e = AddEvent(1, 1, 35);
    TRankingCategory* c50 = AddCategory(1, 1, 50);
    // The category for 50 exists, but the player has no entry in it, which gives 0 just as a
    // missing category would.
    EXPECT_EQ(p->SeniorSeedRank(e), 0);
    Rank(p, c50, 9);
    EXPECT_EQ(p->SeniorSeedRank(e), 9);
    Rank(p, AddCategory(1, 1, 40), 3);
    // From 35 upwards, 40 is reached before 50, so rank 3 replaces the 9.
    EXPECT_EQ(p->SeniorSeedRank(e), 3);
    // The player's own Rank, not the fixture's helper, does not climb to older categories and
    // stays 0 despite the ranks at 40 and 50.
    EXPECT_EQ(p->Rank(e), 0);
}

TEST_F(PlayerRankingTest, VirtualSeedRankingBandsByGender) {
    // The expected value is the lower of the junior ranking and a value banded from the pro
    // ranking; 0 means unranked. For gender 1, pro 560 is worth 18: junior 10 beats it, junior 40
    // does not. Pro 250 gives 1 and 251 gives 2, while 751 is past the last band, leaving the
    // junior ranking or else 999999. Gender 2 has its own bands, and gender 3 gets none.
    const struct {
        int Gender, Pro, Junior, Expected;
    } cases[] = {
        {1, 560, 10, 10}, {1, 560, 40, 18}, {1, 0, 0, 999999}, {1, 250, 0, 1},  {1, 251, 0, 2},
        {1, 751, 0, 999999}, {1, 751, 7, 7}, {2, 150, 0, 1}, {2, 400, 0, 35},  {2, 401, 30, 30},
        {3, 100, 0, 999999}, {1, 700, 30, 30},
    };
    for (const auto& c : cases) {
        TPlayer* p = AddPlayer(c.Gender);
        p->SeedRankingPro = c.Pro;
        p->SeedRankingJunior = c.Junior;
        EXPECT_EQ(p->VirtualSeedRanking(nullptr), c.Expected) << c.Gender << " " << c.Pro << " " << c.Junior;
    }
}

TEST_F(PlayerRankingTest, RatingsLevelsAndOutsideRatingsOfTheEvent) {
    TPlayer* p = AddPlayer(1);
    TEvent* singles = AddEvent(1, 1);
    TEvent* doubles = AddEvent(1, 2);
    TEvent* mixed = AddEvent(3, 2);
    EXPECT_EQ(p->EventRating(singles), 0);
    p->RatingEntries().SetRating(p, 1, 0);
    TRatingEntry* r = p->RatingEntries().FindRatingType(1);
    // Rating1 serves singles, Rating2 doubles and Rating3 mixed. 2.00005 lies halfway between
    // 2.0000 and 2.0001, and the even last digit wins.
    r->Rating1 = 2.00005, r->Rating2 = 3.5, r->Rating3 = 4.5;
    EXPECT_EQ(p->EventRating(singles), 2.0);  // four decimals, half to even
    EXPECT_EQ(p->EventRating(doubles), 3.5);
    EXPECT_EQ(p->EventRating(mixed), 3.5);
    T.Settings.UseMixedLevel = true;
    EXPECT_EQ(p->EventRating(mixed), 4.5);
    // Doubles now fall back to Rating1, rounded to 2.0 as before.
    T.Settings.UseDoublesRating = false;
    EXPECT_EQ(p->EventRating(doubles), 2.0);

    TPlayerLevelEntry* le = T.PlayerLevelEntries().Add();
    le->SetPlayer(p);
    le->LevelType = 1;
    le->Level1 = T.PlayerLevels().Add();
    le->Level1->Name = "A";
    le->Level3 = T.PlayerLevels().Add();
    EXPECT_EQ(p->EventLevelAsString(singles), "A");
    // Level2 is not filled in. Unlike the rating, the level does not fall back to the singles
    // value, even with UseDoublesRating off.
    EXPECT_EQ(p->EventLevel(doubles), nullptr);
    EXPECT_EQ(p->EventLevel(mixed), le->Level3);

    p->KZR()->KZRSinglesPoints = 1500, p->KZR()->KZRDoublesPoints = 1400;
    EXPECT_EQ(p->EventKZR(singles), 1500);
    EXPECT_EQ(p->EventKZR(doubles), 1400);
    // UTR: a doubles event prefers the one reliable value, else the larger.
    TPlayerUTR* u = p->UTR();
    u->SinglesPoints = 6, u->DoublesPoints = 6;
    EXPECT_EQ(p->EventUTRStatus(doubles), 9999);
    // Singles has the larger value, 7, but doubles is now the only one with status 1, so the 6 is
    // taken. Once that status is cleared, the larger value decides again.
    u->SinglesPoints = 7, u->DoublesStatus = 1;
    EXPECT_EQ(p->EventUTR(doubles), 6);
    EXPECT_EQ(p->EventUTRStatus(doubles), 1);
    u->DoublesStatus = 0;
    EXPECT_EQ(p->EventUTR(doubles), 7);
    EXPECT_EQ(p->EventUTR(singles), 7);
}

TEST_F(PlayerRankingTest, EntryFiguresAddThePartnersWithPlaceholders) {
    TPlayer* ranked = AddPlayer(1);
    TPlayer* unranked = AddPlayer(1);
    ranked->Ranking1 = 5, ranked->Ranking2 = 12;
    TEntry* single = AddEntry(AddEvent(1, 1), unranked);
    TEntry* pair = AddEntry(AddEvent(1, 2), ranked, unranked);
    TEntry* alone = AddEntry(AddEvent(1, 2), ranked);
    EXPECT_EQ(single->Ranking(), 999999);
    // Each player without a ranking adds 999999 to the sum. The entry lacking a partner gets the
    // same total, so an empty place weighs as much as an unranked player.
    EXPECT_EQ(pair->Ranking(), 999999 + 12);
    EXPECT_EQ(alone->Ranking(), 999999 + 12);
    EXPECT_EQ(single->Rating(), 999999);
    EXPECT_EQ(single->KZR(), 999999);
    EXPECT_EQ(single->Points(), 0);
    // Levels count the placeholder 99999 twice, even for a singles entry, whereas its ranking
    // above counts one placeholder.
    EXPECT_EQ(single->Level(), 2 * 99999);
    T.Settings.RatingLowToHigh = true;
    // The setting also turns the placeholder round: a missing rating was 999999 and is now 0.
    EXPECT_EQ(single->Rating(), 0);
    EXPECT_EQ(pair->AvgRating(), 0);
    ranked->RatingEntries().SetRating(ranked, 1, 0);
    ranked->RatingEntries().FindRatingType(1)->Rating2 = 5;
    // The partner without a rating counts as 0: (5 + 0) / 2 = 2.5. An entry without a partner has
    // no average at all and gives 0, even though its player is rated 5.
    EXPECT_EQ(pair->AvgRating(), 2.5);
    EXPECT_EQ(alone->AvgRating(), 0);
    EXPECT_EQ(pair->Rating(), 5);
}

TEST_F(PlayerRankingTest, OwnAgeGroupPointsTryTheOlderSinglesGroupsInTurn) {
    T.Settings.UseSeniorRanking = true;
    TPlayer* p = AddPlayer(1);
    TEvent* e = AddEvent(1, 2, 35);
    // The last part relies on age group 0, because it ranks the player in a category without ages.
    ASSERT_EQ(p->entryAgeGroup(), 0);
    EXPECT_EQ(p->SiOAGPoints(e), 0);
    Rank(p, AddCategory(1, 1, 50), 4, 8);
    EXPECT_EQ(p->SiOAGPoints(e), 8);  // the 15-year step is the last answer
    // 45 is the 10-year step from 35 and is tried before 50, so 20 replaces 8.
    Rank(p, AddCategory(1, 1, 45), 2, 20);
    EXPECT_EQ(p->SiOAGPoints(e), 20);
    Rank(p, AddCategory(1, 2), 1, 30);  // the event's category of the player's own age group
    EXPECT_EQ(p->OAGPoints(e), 30);
    EXPECT_EQ(p->DoOAGPoints(e), 30);
    EXPECT_EQ(p->OAGPoints(nullptr), 0);
}

TEST_F(PlayerRankingTest, TeamRatingMapsTheBestMembersRatings) {
    TPlayer* team = AddTeam();
    // A team without members gives 0 instead of dividing by zero.
    EXPECT_EQ(team->ROQTeamRating(4), 0);
    AddRatedMembers(team);
    // By rating: 1.1, 2.1, 5.5, 13.4.
    EXPECT_DOUBLE_EQ(team->ROQTeamRating(1), 32);
    // The three best are 1.1, 2.1 and 5.5. The last has no table value: it uses up a place but is
    // left out of the divisor, and 13.4 does not move up. With four, 13.4 adds its 1 and the
    // divisor becomes 3.
    EXPECT_DOUBLE_EQ(team->ROQTeamRating(3), (32 + 30) / 2.0);
    EXPECT_DOUBLE_EQ(team->ROQTeamRating(4), (32 + 30 + 1) / 3.0);
}

TEST_F(PlayerRankingTest, EntryTeamRatingCountsTheEventsSinglesRubbers) {
    TPlayer* team = AddTeam();
    AddRatedMembers(team);
    TEvent* event = AddEvent(1, 0);
    TEntry* entry = AddEntry(event, team);
    EXPECT_EQ(entry->TeamRating(), 0);  // no rubbers: over no members
    // Rubbers pile up on the one event, so each check below counts those added before it as well.
    auto rubber = [&](int matchType) {
        TEventSubMatch* s = T.EventSubMatches().Add();
        s->SetEvent(event);
        s->SetMatchType(matchType);
    };
    // Doubles, mixed, quad and team rubbers do not count.
    for (int type : {mtMS, mtMD, mtXD, mtQS, mtBS, mtD, mtT})
        rubber(type);
    EXPECT_DOUBLE_EQ(entry->TeamRating(), (32 + 30) / 2.0);  // MS and BS: the best two
    rubber(mtGS);
    rubber(mtS);
    EXPECT_DOUBLE_EQ(entry->TeamRating(), (32 + 30 + 1) / 3.0);  // and GS and S: all four
    rubber(mtWS);
    EXPECT_DOUBLE_EQ(entry->TeamRating(), (32 + 30 + 1) / 3.0);  // five, but the team has four members
    // The team is the entry's player 1; without it there is nobody to rate, whatever the rubbers.
    entry->SetPlayer1(nullptr);
    EXPECT_EQ(entry->TeamRating(), 0);
}
