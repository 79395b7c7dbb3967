// Golden orders of entry lists on small fixtures: the single-key comparers, the display orders, the
// acceptance orders with lucky losers, the seeding orders, the seed tie-break under a fixed seed and
// the national order.
#include "base/program_random.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"
#include "test_support/names_of.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace orvane;

namespace {

// Each test builds its own tournament in T and sorts or searches List, which AddEntry fills in
// order of creation. That order matters: it is the starting point of every sort, and ties may keep
// traces of it. Names turns the result into first-player names for comparison with a golden list.
class EntryOrderTest : public ::testing::Test {
protected:
    // CheckStages is called so that tests can look up the event's stages by type; type 1 is taken
    // from it without a check for null.
    TEvent* AddEvent(int eventType, int gender = 1) {
        TEvent* e = T.Events().Add();
        e->SetEventType(eventType);
        e->SetGender(gender);
        e->CheckStages();
        return e;
    }
    TPlayer* AddPlayer(const QString& name, int ranking1 = 0, int ranking2 = 0) {
        TPlayer* p = T.Players().Add();
        // The ID is the count after the add, so IDs start at 1 and rise in order of creation. The
        // player ID comparer's test relies on this.
        p->SetID(T.Players().Count());
        p->SetName(name);
        p->SetGender(1);
        p->Ranking1 = ranking1;
        p->Ranking2 = ranking2;
        return p;
    }
    // The entry also goes into List, even when a test wants it for a single comparison. A test
    // that needs a list without the others has to build its own, as the national order does for
    // its pairs.
    TEntry* AddEntry(TEvent* e, TPlayer* p1, TPlayer* p2 = nullptr) {
        TEntry* entry = T.Entries().Add();
        entry->SetEvent(e);
        entry->SetPlayer1(p1);
        entry->SetPlayer2(p2);
        List.Add(entry);
        return entry;
    }
    // Singles entries named after their players, with the given rankings.
    TEvent* Singles(std::initializer_list<std::pair<const char*, int>> players) {
        TEvent* e = AddEvent(1);
        for (const auto& [name, ranking] : players)
            AddEntry(e, AddPlayer(name, ranking));
        return e;
    }
    TCountry* Country(const QString& code) {
        TCountry* c = T.Countries().Add();
        c->SetCode(code);
        return c;
    }
    // An empty slot reads as "-", which the stacked layout needs. An entry in the list must have a
    // first player, since its name is read without a check.
    QStringList Names() {
        return test_support::NamesOf(List, [](const TEntry* e) { return e ? e->Player1()->Name() : QStringLiteral("-"); });
    }

    // Declared before List, so it is destroyed after the list that points at its entries.
    TTournament T;
    TEntryList List;
};

}  // namespace

TEST_F(EntryOrderTest, ComparersOfRatingRankingAndCountry) {
    TEvent* singles = AddEvent(1);
    TEvent* doubles = AddEvent(2);
    TPlayer* p = AddPlayer("a");
    TPlayer* q = AddPlayer("b");
    TEntry* a = AddEntry(singles, p);
    TEntry* b = AddEntry(singles, q);
    auto rate = [](TPlayer* player, double rating) {
        player->RatingEntries().SetRating(player, 1, 0);
        player->RatingEntries().FindRatingType(1)->Rating1 = rating;
    };
    rate(p, 3.5), rate(q, 4.0);
    // With the setting untouched 3.5 goes ahead of 4.0; switching RatingLowToHigh on turns the two
    // round.
    EXPECT_LT(CompareEntriesByRating(a, b), 0);
    T.Settings.RatingLowToHigh = true;
    EXPECT_GT(CompareEntriesByRating(a, b), 0);
    // Ratings are compared with a tolerance, so a rounding difference of 1e-13 counts as equal and
    // the next key of a chain gets its turn.
    rate(p, 3.0), rate(q, 3.0 + 1e-13);
    EXPECT_EQ(CompareEntriesByRating(a, b), 0);

    // Equal sums: the pair with the better single ranking first; a first player's 0 stays 0.
    auto pair = [&](int r1, int r2) { return AddEntry(doubles, AddPlayer("p", 0, r1), AddPlayer("q", 0, r2)); };
    // Both sums are 30, so the best single ranking decides: 5 against 15.
    EXPECT_LT(CompareEntriesByRanking(pair(5, 25), pair(15, 15)), 0);
    // The same two values in swapped places are not level: the pair whose first player has the 0
    // goes behind.
    EXPECT_GT(CompareEntriesByRanking(pair(0, 12), pair(12, 0)), 0);

    TEntry* nedBel = AddEntry(doubles, AddPlayer("n"), AddPlayer("b"));
    nedBel->Player1()->SetCountry(Country("NED"));
    nedBel->Player2()->SetCountry(Country("BEL"));
    TEntry* belNed = AddEntry(doubles, AddPlayer("b"), AddPlayer("n"));
    // The country objects of the first pair are reused, because Country adds a new one on each
    // call, even for a code that exists.
    belNed->Player1()->SetCountry(nedBel->Player2()->Country());
    belNed->Player2()->SetCountry(nedBel->Player1()->Country());
    TEntry* nedAlone = AddEntry(doubles, AddPlayer("n"));
    nedAlone->Player1()->SetCountry(nedBel->Player1()->Country());
    // The order of the partners within a pair does not count, so NED with BEL is level with BEL
    // with NED.
    EXPECT_EQ(CompareEntriesByCountry(nedBel, belNed), 0);
    EXPECT_GT(CompareEntriesByCountry(nedAlone, nedBel), 0);
}

// KZR: the lower first (0 is none and goes last), equal KZRs by the higher confidence; points: the
// higher first; level: the lower level ID first, none last. A pair counts both partners, by their
// doubles values, or their mixed ones in a mixed event when the tournament uses them.
TEST_F(EntryOrderTest, ComparersOfKZRPointsAndLevel) {
    TEvent* singles = AddEvent(1);
    TPlayer* p = AddPlayer("p");
    TPlayer* q = AddPlayer("q");
    TEntry* a = AddEntry(singles, p);
    TEntry* b = AddEntry(singles, q);

    p->KZR()->KZRSinglesPoints = 12.5, q->KZR()->KZRSinglesPoints = 20;
    EXPECT_LT(CompareEntriesByKZR(a, b), 0);
    // Read as a plain number 0 would win against 12.5; as "none" it has to lose.
    q->KZR()->KZRSinglesPoints = 0;
    EXPECT_LT(CompareEntriesByKZR(a, b), 0) << "no KZR last";
    q->KZR()->KZRSinglesPoints = 12.5;
    p->KZR()->KZRSinglesConfidence = 3, q->KZR()->KZRSinglesConfidence = 8;
    EXPECT_GT(CompareEntriesByKZR(a, b), 0) << "equal KZRs: the higher confidence first";
    q->KZR()->KZRSinglesConfidence = 3;
    EXPECT_EQ(CompareEntriesByKZR(a, b), 0);

    p->Points1 = 10, q->Points1 = 30;
    EXPECT_GT(CompareEntriesByPoints(a, b), 0) << "the higher points first";
    p->Points1 = 30 + 1e-13;
    EXPECT_EQ(CompareEntriesByPoints(a, b), 0);

    // The first argument is the level ID that the comparer adds up: Gold 1, Silver 2, Bronze 3.
    // The sums noted further down use these numbers.
    TPlayerLevel* gold = T.PlayerLevels().AddLevel(1, 1, QStringLiteral("Gold"));
    TPlayerLevel* silver = T.PlayerLevels().AddLevel(2, 1, QStringLiteral("Silver"));
    TPlayerLevel* bronze = T.PlayerLevels().AddLevel(3, 1, QStringLiteral("Bronze"));
    // SetPlayerLevel comes first so that there is an entry of type 1 to find; the three columns
    // for singles, doubles and mixed are then written directly.
    const auto levels = [](TPlayer* player, TPlayerLevel* single, TPlayerLevel* pair, TPlayerLevel* mixed) {
        player->PlayerLevelEntries().SetPlayerLevel(player, 1, nullptr);
        TPlayerLevelEntry* e = player->PlayerLevelEntries().FindPlayerLevelType(1);
        e->Level1 = single, e->Level2 = pair, e->Level3 = mixed;
    };
    EXPECT_EQ(CompareEntriesByLevel(a, b), 0) << "neither has a level";
    levels(q, silver, silver, gold);
    EXPECT_GT(CompareEntriesByLevel(a, b), 0) << "no level last";
    levels(p, gold, bronze, gold);
    EXPECT_LT(CompareEntriesByLevel(a, b), 0);

    TPlayer* r = AddPlayer("r");
    TPlayer* s = AddPlayer("s");
    levels(r, bronze, silver, bronze);
    levels(s, bronze, silver, bronze);
    // Doubles and mixed points are set against each other: the first pair leads 6 to 5 in doubles
    // and trails 2 to 18 in mixed. The sign of the result therefore shows which column was read.
    p->Points2 = 5, q->Points2 = 1, r->Points2 = 1, s->Points2 = 4;
    p->Points3 = 1, q->Points3 = 1, r->Points3 = 9, s->Points3 = 9;
    // The sums are 4 + 4 = 8 and 1 + 9 = 10. A comparison by the best partner alone would give the
    // opposite order, because of the 1.
    p->KZR()->KZRDoublesPoints = 4, q->KZR()->KZRDoublesPoints = 4, r->KZR()->KZRDoublesPoints = 1;
    s->KZR()->KZRDoublesPoints = 9;
    // Gender 3 is the mixed event. As long as the two settings are off it must give the same
    // results as gender 1, from the doubles values.
    for (const int gender : {1, 3}) {
        TEvent* doubles = AddEvent(2, gender);
        TEntry* pq = AddEntry(doubles, p, q);  // doubles levels 3 + 2 (mixed 1 + 1), points 6 (mixed 2)
        TEntry* rs = AddEntry(doubles, r, s);  // doubles levels 2 + 2 (mixed 3 + 3), points 5 (mixed 18)
        EXPECT_LT(CompareEntriesByPoints(pq, rs), 0) << "doubles points, gender " << gender;
        EXPECT_LT(CompareEntriesByKZR(pq, rs), 0) << "the partners' doubles KZRs, 8 and 10";
        EXPECT_GT(CompareEntriesByLevel(pq, rs), 0) << "doubles levels, 5 against 4, gender " << gender;
    }
    // Points and levels each have their own switch, and with both on the two orders turn round
    // compared with the loop above.
    T.Settings.UseMixedPoints = true;
    T.Settings.UseMixedLevel = true;
    TEvent* mixed = AddEvent(2, 3);
    TEntry* pq = AddEntry(mixed, p, q);
    TEntry* rs = AddEntry(mixed, r, s);
    EXPECT_GT(CompareEntriesByPoints(pq, rs), 0) << "mixed points, 2 against 18";
    EXPECT_LT(CompareEntriesByLevel(pq, rs), 0) << "mixed levels, 2 against 6";
}

// The comparers of the display orders' keys, each on two entries that differ in that key alone: the
// event's sort order then its ID, the higher player ID, the first player's club, state and club
// district, and the players' county codes (the smaller first).
TEST_F(EntryOrderTest, ComparersOfEventPlayerAndPlace) {
    TEvent* first = AddEvent(1);
    TEvent* second = AddEvent(1);
    // The IDs run against the sort orders, so the sign tells which of the two keys decided.
    first->SetID(2), second->SetID(1);
    first->SetSortOrder(1), second->SetSortOrder(2);
    TPlayer* p = AddPlayer("p");
    TPlayer* q = AddPlayer("q");
    TEntry* a = AddEntry(first, p);
    TEntry* b = AddEntry(first, q);
    EXPECT_LT(CompareEntriesByEvent(a, AddEntry(second, p)), 0) << "sort order before ID";
    second->SetSortOrder(1);
    EXPECT_GT(CompareEntriesByEvent(a, AddEntry(second, p)), 0) << "then the ID";
    EXPECT_EQ(CompareEntriesByEvent(a, b), 0);
    EXPECT_LT(CompareEntriesByPlayerID(a, b), 0);
    // The new player r is the third one and has ID 3. The pair therefore counts as 3 and goes
    // behind q with 2, although p alone, with ID 1, goes ahead of q.
    EXPECT_GT(CompareEntriesByPlayerID(AddEntry(AddEvent(2), p, AddPlayer("r")), b), 0) << "the higher ID of a pair";

    TClub* north = T.Clubs().Add();
    north->SetName("North");
    TClub* south = T.Clubs().Add();
    south->SetName("South");
    TDistrict* alpha = T.Districts().Add();
    alpha->SetName("Alpha");
    TDistrict* beta = T.Districts().Add();
    beta->SetName("Beta");
    // The keys are crossed on purpose: p has the later club, state and county but, through that
    // club, the earlier district. A comparer that read the wrong field would give the wrong sign.
    p->SetClub(south), q->SetClub(north);
    south->SetDistrict(alpha), north->SetDistrict(beta);
    p->SetState("NY"), q->SetState("CA");
    p->SetCounty(Country("ZZ")), q->SetCounty(Country("AA"));
    EXPECT_GT(CompareEntriesByClub(a, b), 0);
    EXPECT_LT(CompareEntriesByDistrict(a, b), 0);
    EXPECT_GT(CompareEntriesByState(a, b), 0);
    EXPECT_GT(CompareEntriesByCounty(a, b), 0);
    EXPECT_EQ(CompareEntriesByClub(a, a), 0);
    // The district is reached through the club, so a player without a club loses both, and both
    // comparers then put him first.
    p->SetClub(nullptr);
    EXPECT_LT(CompareEntriesByClub(a, b), 0) << "no club first";
    EXPECT_LT(CompareEntriesByDistrict(a, b), 0) << "no district first";
}

TEST_F(EntryOrderTest, RankingBandGroups) {
    // Each row holds a junior ranking, a pro ranking, a gender and the expected group. No usable
    // ranking gives 0, and so do a pro ranking of 551 on its own and gender 3 with both rankings
    // set. Where both count the better band wins: junior 7 with pro 100 gives group 2, from the
    // pro side.
    const struct {
        int Junior, Pro, Gender, Group;
    } cases[] = {{3, 300, 1, 4}, {0, 0, 2, 0}, {1, 0, 1, 1}, {16, 0, 1, 11}, {0, 551, 1, 0},
                 {36, 0, 2, 23}, {0, 400, 2, 22}, {5, 5, 3, 0}, {7, 100, 2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(RankingBandGroup(c.Junior, c.Pro, c.Gender), c.Group) << c.Junior << " " << c.Pro;
    EXPECT_EQ(RankingSourceGroup(0, 4, 1), 2);
    // After the two groups come one side's first and second ranking, then the other side's. Here 5
    // meets 0, and a missing ranking goes last; in the even group below 9 meets 3, so the first
    // side goes behind. In group 999 the rankings are not looked at.
    EXPECT_LT(CompareRankingGroups(1, 1, 5, 0, 0, 0), 0);      // odd group: first rankings
    EXPECT_GT(CompareRankingGroups(2, 2, 1, 9, 1, 3), 0);      // even group: second rankings
    EXPECT_EQ(CompareRankingGroups(999, 999, 1, 1, 2, 2), 0);
}

TEST_F(EntryOrderTest, StageEntryComparers) {
    TEvent* e = Singles({{"a", 0}, {"b", 0}, {"c", 0}});
    TStage* main = e->Stages().ItemByStageType(1);
    TStageEntry* seed1 = List[0]->AddToStage(main);
    TStageEntry* seed2 = List[1]->AddToStage(main);
    TStageEntry* unseeded = List[2]->AddToStage(main);
    seed1->SetSeed1(1), seed2->SetSeed1(2);
    // The side with a seed goes first whatever its number, so this holds for seed 2 as well.
    EXPECT_LT(CompareStageEntriesBySeed(seed2, unseeded), 0);
    EXPECT_LT(CompareStageEntriesBySeed(seed1, seed2), 0);
    EXPECT_EQ(CompareStageEntriesBySeed(unseeded, unseeded), 0);
    // A null stage entry counts as level with anything, so callers may pass the result of a
    // look-up that found nothing.
    EXPECT_EQ(CompareStageEntriesBySeed(seed1, nullptr), 0);
}

TEST_F(EntryOrderTest, OwnAgeGroupPutsEntriesOfTheirAgeFirst) {
    const int year = QDate::currentDate().year();  // no tournament days: the season is this year
    auto aged = [&](int age) {
        TPlayer* p = AddPlayer("p");
        p->SetDateOfBirth(TDateTime::FromDate(year - age, 6, 1));
        return p;
    };
    TEvent* u14 = AddEvent(1);
    u14->SetMaxAge(14);
    TEntry* thirteen = AddEntry(u14, aged(13));
    TEntry* twelve = AddEntry(u14, aged(12));
    // The comparisons below mean something only if the season age is the year of the season minus
    // the year of birth, so this is asserted first.
    ASSERT_EQ(thirteen->Player1()->SeasonAge(), 13);
    EXPECT_LT(CompareEntriesOwnAgeGroup(thirteen, twelve), 0);
    EXPECT_GT(CompareEntriesOwnAgeGroup(twelve, thirteen), 0);
    TEvent* u14Doubles = AddEvent(2);
    u14Doubles->SetMaxAge(14);
    // One partner of 13 or 14 is not enough: with a partner of 12 the pair is no longer in its own
    // age group.
    TEntry* own = AddEntry(u14Doubles, aged(13), aged(14));
    TEntry* notOwn = AddEntry(u14Doubles, aged(12), aged(14));
    EXPECT_LT(CompareEntriesOwnAgeGroup(own, notOwn), 0);
    TEvent* open = AddEvent(1);
    open->SetMaxAge(25);  // 20 and above: no limit, adults are in their own group
    // At an age limit of 25 the player of 30 is an adult in his own group, and the one of 18 is
    // not.
    EXPECT_LT(CompareEntriesOwnAgeGroup(AddEntry(open, aged(30)), AddEntry(open, aged(18))), 0);
}

TEST_F(EntryOrderTest, AcceptanceOrderByTypeThenPosition) {
    TEvent* e = Singles({{"qual5", 9}, {"none", 1}, {"qual2", 3}, {"main", 50}, {"osa7", 2},
                         {"res3", 4}, {"osa2", 5}, {"type8", 6}, {"mainNoPos", 7}});
    // Read by index along with the names above. The entry "none" has type 0 with the best ranking
    // and position 1 and still has to end last; "mainNoPos" has position 0, which goes behind
    // position 2 of the same type.
    const int types[] = {5, 0, 2, 1, 4, 3, 4, 8, 1};
    const int positions[] = {4, 1, 4, 2, 7, 7, 2, 1, 0};
    for (int i = 0; i < List.Count(); ++i)
        List[i]->AcceptType = types[i], List[i]->AcceptPosition = positions[i];
    (void)e;
    // Copied before either sort, so that both start from the order of creation and their ties can
    // be compared.
    TEntryList byType = List;
    byType.SortAcceptType();
    List.SortAcceptMethod();
    // Qualifying 2 and 5 are level on type and position, and so are the two on-site alternates
    // whatever their positions: the ranking decides only by method; by type the exchange sort's
    // order of ties stands.
    EXPECT_EQ(Names(), (QStringList{"main", "mainNoPos", "qual2", "qual5", "res3", "osa7", "osa2", "type8", "none"}));
    List = byType;
    EXPECT_EQ(Names(), (QStringList{"main", "mainNoPos", "qual5", "qual2", "res3", "osa2", "osa7", "type8", "none"}));
    // After the assignment these are osa2 and osa7, with positions 2 and 7: for type 4 the
    // position is ignored.
    EXPECT_EQ(TEntryList::CompareAcceptPosition(List[5], List[6]), 0);
    TEntryList empty;
    empty.SortAcceptMethod();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(EntryOrderTest, AcceptMethodBreaksTypeAndPositionTiesByRanking) {
    Singles({{"q9", 9}, {"q3", 3}, {"q0", 0}});
    // q9 gets type 2 and the others type 5, all at position 1. If type 2 went ahead of type 5, q9
    // would come first; as they are level the rankings decide, 3 then 9, with the 0 last.
    for (TEntry* entry : List)
        entry->AcceptType = entry == List[0] ? 2 : 5, entry->AcceptPosition = 1;
    List.SortAcceptMethod();
    EXPECT_EQ(Names(), (QStringList{"q3", "q9", "q0"}));
}

TEST_F(EntryOrderTest, LuckyLosersByQualifyingRoundReachedThenTieBreakThenName) {
    TEvent* e = Singles({{"round2", 0}, {"none", 0}, {"round3", 0}, {"round2b", 0}});
    TStage* qual = e->Stages().ItemByStageType(2);
    // The event may have no qualifying stage of its own after CheckStages, so one is made when the
    // look-up finds none.
    if (!qual) {
        qual = T.Stages().Add();
        qual->SetStageType(2);
        qual->SetEvent(e);
    }
    TDraw* d = T.Draws().Add();
    d->SetEvent(e);
    d->SetStage(qual);
    // The round an entry has reached is read from the nodes that carry it in a draw of the
    // qualifying stage, so bare matches with a round number and an entry are enough.
    auto play = [&](TEntry* entry, int round) {
        TMatch* m = T.Matches().Add();
        m->SetDraw(d);
        m->SetRoundNr(round);
        m->SetEntry(entry);
    };
    // This entry stands in rounds 1 and 2, and the higher one counts, which makes it level with
    // "round2b".
    play(List[0], 1), play(List[0], 2);
    play(List[2], 3);
    play(List[3], 2);
    // The stage tells the sort which stage entries hold the tie-breaks, so it has to be set before
    // sorting.
    List.Stage = qual;
    List[0]->AddToStage(qual)->SeedTB = 2;
    List[3]->AddToStage(qual)->SeedTB = 1;
    List.SortLuckyLoser();
    // An entry without a qualifying match goes ahead of all, then the higher round. The two of
    // round 2 follow by tie-break, 1 before 2, against their order of creation.
    EXPECT_EQ(Names(), (QStringList{"none", "round3", "round2b", "round2"}));
}

TEST_F(EntryOrderTest, SeedRankingPutsStageSeedsFirstThenRankingThenRating) {
    TEvent* e = Singles({{"r7", 7}, {"seed2", 40}, {"r3", 3}, {"unranked", 0}, {"seed1", 90}, {"r3rated", 3}});
    TStage* main = e->Stages().ItemByStageType(1);
    for (TEntry* entry : List)
        entry->AddToStage(main);
    List[1]->StageEntries().FindStage(main)->SetSeed1(2);
    List[4]->StageEntries().FindStage(main)->SetSeed1(1);
    // The two entries with ranking 3 differ in rating alone: the one that has a rating goes ahead
    // of the one without, although it was added last.
    TPlayer* rated = List[5]->Player1();
    rated->RatingEntries().SetRating(rated, 1, 0);
    rated->RatingEntries().FindRatingType(1)->Rating1 = 2;
    // Taken while the list has no stage yet; assigning it back later also removes the stage from
    // List.
    TEntryList withoutStage = List;
    List.Stage = main;
    List.SortSeedRanking();
    EXPECT_EQ(Names(), (QStringList{"seed1", "seed2", "r3rated", "r3", "r7", "unranked"}));
    List = withoutStage;
    // Without a stage the seeds are not seen, and the former seeds fall back to their rankings, 40
    // before 90. The entry with ranking 0 stays last.
    List.SortSeedRanking();
    EXPECT_EQ(Names(), (QStringList{"r3rated", "r3", "r7", "seed2", "seed1", "unranked"}));
}

TEST_F(EntryOrderTest, ChipOrderFallsBackToRankingWithoutStageEntries) {
    TEvent* e = Singles({{"chip2", 50}, {"free9", 9}, {"chip1", 60}, {"free4", 4}});
    TStage* main = e->Stages().ItemByStageType(1);
    // Two entries get a chip and two are left outside the stage. Those outside go first, by
    // ranking 4 and 9, and the chips follow in ascending order.
    List[0]->AddToStage(main)->Chip = 2;
    List[2]->AddToStage(main)->Chip = 1;
    List.Stage = main;
    List.SortChip();
    EXPECT_EQ(Names(), (QStringList{"free4", "free9", "chip1", "chip2"}));
}

TEST_F(EntryOrderTest, SeedTieBreakDrawsEveryTieGroupWithTheProgramGenerator) {
    TEvent* e = Singles({{"a", 0}, {"b", 0}, {"c", 0}, {"other", 0}, {"n1", 0}, {"n2", 0}});
    TStage* main = e->Stages().ItemByStageType(1);
    for (int i = 0; i < List.Count(); ++i) {
        TPlayer* p = List[i]->Player1();
        // a, b and c share both rankings and form the tie. "other" has the same junior ranking but
        // a different pro ranking, which is enough to keep it out; n1 and n2 are equal but
        // unranked.
        p->SeedRankingJunior = i < 4 ? 2 : 0;  // junior band 3
        p->SeedRankingPro = i == 3 ? 260 : (i < 4 ? 300 : 0);
        // 77 marks a tie-break that was not drawn: values drawn for a group of three lie between 1
        // and 3.
        List[i]->AddToStage(main)->SeedTB = 77;
    }
    ASSERT_EQ(List[0]->RankingGroup(), 3);
    int saves = 0;
    T.FOnSaveEntryStage = [&](TStageEntry*) { ++saves; };
    TEntryList withoutStage = List;
    // A list without a stage has no tie-breaks to write, so nothing is saved.
    withoutStage.CheckSeedTB();
    EXPECT_EQ(saves, 0);

    List.Stage = main;
    // The seed is set directly before the call. Any other draw from the program's generator in
    // between, or a change in the number of draws, would alter the golden values.
    TProgramRandom::Instance().Seed(20260101);
    List.CheckSeedTB();
    // Three members times three draws give 9 saves; the last draw is the one that stays.
    EXPECT_EQ(saves, 9);  // the group of three is drawn once per member
    std::vector<int> tieBreaks;
    for (TEntry* entry : List)
        tieBreaks.push_back(entry->StageEntries().FindStage(main)->SeedTB);
    EXPECT_EQ(tieBreaks, (std::vector<int>{2, 1, 3, 77, 77, 77}));
    // Drawing tie-breaks must not sort the list itself.
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "other", "n1", "n2"}));
}

TEST_F(EntryOrderTest, RandomOrderDrawsTagsAndSortsByThem) {
    Singles({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}});
    TProgramRandom::Instance().Seed(7);
    List.SortRandom();
    for (int i = 0; i < List.Count(); ++i) {
        // The test checks the range and the order of the tags and not the names, as tags may
        // repeat: two equal neighbours are allowed.
        EXPECT_GE(List[i]->RandomTag, 1);
        EXPECT_LE(List[i]->RandomTag, 10000);
        if (i > 0) {
            EXPECT_LE(List[i - 1]->RandomTag, List[i]->RandomTag);
        }
    }
}

TEST_F(EntryOrderTest, NationalOrderNumbersConsecutiveCountryPairs) {
    TEvent* e = AddEvent(1);
    TCountry* ned = Country("NED");
    TCountry* bel = Country("BEL");
    for (auto [name, country] : {std::pair{"n1", ned}, std::pair{"n2", ned}, std::pair{"b1", bel}}) {
        TEntry* entry = AddEntry(e, AddPlayer(name, 0));
        entry->Player1()->SetCountry(country);
    }
    // The call sorts by country first and then numbers the entries, starting again at 1 for each
    // country: BEL 1, NED 1, NED 2.
    List.CalculateNationalOrder();
    EXPECT_EQ(Names(), (QStringList{"b1", "n1", "n2"}));
    EXPECT_EQ(List[0]->NationalOrder, 1);
    EXPECT_EQ(List[1]->NationalOrder, 1);
    EXPECT_EQ(List[2]->NationalOrder, 2);

    TEntryList pairs;
    TEvent* d = AddEvent(2);
    for (int i = 0; i < 2; ++i) {
        TEntry* entry = AddEntry(d, AddPlayer("p"), AddPlayer("q"));
        // The second pair has the same countries in swapped places. It still counts as the same
        // combination and gets number 2 instead of a new 1.
        entry->Player1()->SetCountry(i == 0 ? ned : bel);
        entry->Player2()->SetCountry(i == 0 ? bel : ned);
        pairs.Add(entry);
    }
    pairs.CalculateNationalOrder();
    EXPECT_EQ(pairs[1]->NationalOrder, 2);
}

TEST_F(EntryOrderTest, DisplayOrdersByEventThenName) {
    // Created before the other event but sorted after it, so the order of creation cannot give the
    // right answer by chance.
    TEvent* second = AddEvent(1);
    TEvent* first = AddEvent(1);
    second->SetSortOrder(2);
    first->SetSortOrder(1);
    AddEntry(second, AddPlayer("Zeta"));
    // By character code the accented capital would go behind both "Emile" and "Zeta". The expected
    // order keeps it ahead of "Emile", which was added later.
    AddEntry(first, AddPlayer("\u00c9mile"));
    AddEntry(first, AddPlayer("Adam"));
    AddEntry(first, AddPlayer("Emile"));
    List.SortName();
    EXPECT_EQ(Names(), (QStringList{"Adam", "\u00c9mile", "Emile", "Zeta"}));
    // After this sort the event with sort order 2 is in front, so the list is out of name order
    // again when SortPlayerName starts.
    List.SortEventOrder();
    EXPECT_EQ(List[0]->Event(), second);
    List.SortPlayerName();
    EXPECT_EQ(Names(), (QStringList{"Adam", "\u00c9mile", "Emile", "Zeta"}));
}

TEST_F(EntryOrderTest, LookUpsFindTheFirstEntryOfEventPlayerPairAndMemberNumbers) {
    TEvent* singles = Singles({{"a", 0}, {"b", 0}});
    TEvent* doubles = AddEvent(2);
    TPlayer* a = List[0]->Player1();
    TPlayer* b = List[1]->Player1();
    // Player b now stands in three entries: the singles, the pair with a, and a doubles entry
    // without a partner. The look-ups below must pick the right one of these.
    a->SetMemberID("M1"), b->SetMemberID("M2");
    TEntry* pair = AddEntry(doubles, a, b);
    TEntry* alone = AddEntry(doubles, b);
    EXPECT_EQ(List.FindEvent(doubles), pair);
    EXPECT_EQ(List.FindEvent(nullptr), nullptr);
    EXPECT_EQ(List.FindEntry(alone), alone);
    // Both the singles and the doubles entry of b have no partner; the first in the list is
    // returned.
    EXPECT_EQ(List.FindPlayer(b), List[1]);
    // The players are given in reverse, and the pair is found all the same; the member numbers
    // below work the same way.
    EXPECT_EQ(List.FindPlayer(b, a), pair);
    // Two empty players match nothing, not even an entry with an empty slot.
    EXPECT_EQ(List.FindPlayer(nullptr, nullptr), nullptr);
    // One player none: the entry whose other slot is empty.
    EXPECT_EQ(List.FindPlayer(nullptr, b), List[1]);
    EXPECT_EQ(List.FindPlayer(b, nullptr), List[1]);
    EXPECT_EQ(List.FindMemberID("M2", "M1"), pair);
    EXPECT_EQ(List.FindMemberID("m1", ""), nullptr);  // case counts
    EXPECT_EQ(List.FindMemberID("M1", ""), List[0]);
    EXPECT_EQ(List.NumSingles(), 2);
    // The event decides and not the number of players, so the doubles entry without a partner
    // counts.
    EXPECT_EQ(List.NumDoubles(), 2);
    singles->SetName("MS");
    doubles->SetName("MD");
    // One name per entry in list order, repeats included, separated by spaces.
    EXPECT_EQ(List.EventNames(), "MS MS MD MD");
}

TEST_F(EntryOrderTest, StackedLayoutReadsColumnsDownwardsWithEmptySlotsLast) {
    Singles({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 0}, {"f", 0}, {"g", 0}});
    TEntryList unchanged = List;
    // With 0 there is no layout to make, and the list is left as it is.
    unchanged.SortStacked(0);
    EXPECT_EQ(unchanged.Count(), 7);
    // Seven entries fill columns of three downwards, a b c, d e f and g, and the list is then read
    // across: a d g, b e, c f. It grows from 7 to 9 places, and the two left over are null, so
    // code that walks the list afterwards has to allow for that.
    List.SortStacked(3);
    EXPECT_EQ(Names(), (QStringList{"a", "d", "g", "b", "e", "-", "c", "f", "-"}));
}

TEST_F(EntryOrderTest, SeniorSeedPointsOrdersPairsBySumThenPartnersWithPoints) {
    TEvent* e = AddEvent(2);
    TRankingCategory* doublesPoints = T.RankingCategories().Add();
    doublesPoints->Gender = 1;
    doublesPoints->GameType = 2;
    // Returns the player so that the call can be nested in AddEntry. A player for whom it is not
    // called has no ranking entry and adds nothing to the pair's sum.
    auto points = [&](TPlayer* p, double value) {
        TRankingEntry* r = T.RankingEntries().Add();
        r->SetPlayer(p);
        r->SetRankingCategory(doublesPoints);
        r->Points = value;
        return p;
    };
    AddEntry(e, points(AddPlayer("Aa"), 100), AddPlayer("Ab"));
    AddEntry(e, points(AddPlayer("Cc"), 30), points(AddPlayer("Cd"), 30));
    // Added last but expected first: 50 + 50 ties with 100 + 0, and at equal sums the pair in
    // which both partners have points goes ahead. The pair with 60 stays behind both.
    AddEntry(e, points(AddPlayer("Bb"), 50), points(AddPlayer("Bc"), 50));
    List.SortSeedSeniorPoints();
    EXPECT_EQ(Names(), (QStringList{"Bb", "Aa", "Cc"}));
    List.SortSeniorSeedPoints();
    EXPECT_EQ(Names(), (QStringList{"Bb", "Aa", "Cc"}));
}

TEST_F(EntryOrderTest, SeniorSinglesByPointsThenNameAndQAVByRanking) {
    TEvent* e = Singles({{"c", 3}, {"a", 0}, {"b", 1}});
    TRankingCategory* c = T.RankingCategories().Add();
    c->Gender = 1;
    c->GameType = 1;
    for (int i = 0; i < 3; ++i) {
        TRankingEntry* r = T.RankingEntries().Add();
        r->SetPlayer(List[i]->Player1());
        r->SetRankingCategory(c);
        r->Points = i == 1 ? 5 : 20;
    }
    // Asserted first, because without the link between player, category and event all points would
    // be missing and the sort would test little.
    ASSERT_EQ(List[0]->Player1()->SeniorSeedPoints(e), 20);
    List.SortSeniorSeedPoints();
    // c and b both have 20 points, so the name puts b ahead of c, which was added first; a follows
    // with 5.
    EXPECT_EQ(Names(), (QStringList{"b", "c", "a"}));
    List.SortQAVRanking();  // unranked last
    EXPECT_EQ(Names(), (QStringList{"b", "c", "a"}));
    // The junior seed ranking of singles entries is level: only the name decides.
    List.SortEuropeSeedOrder();
    EXPECT_EQ(Names(), (QStringList{"a", "b", "c"}));
}

TEST_F(EntryOrderTest, EuropeOrderSumsThePartnersJuniorRankingsWithMissingOnesLast) {
    TEvent* e = AddEvent(2);
    const int juniors[][2] = {{10, 0}, {30, 40}, {20, 30}};
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        TPlayer* p1 = AddPlayer(names[i]);
        TPlayer* p2 = AddPlayer(QStringLiteral("%1-partner").arg(names[i]));
        p1->SeedRankingJunior = juniors[i][0];
        p2->SeedRankingJunior = juniors[i][1];
        AddEntry(e, p1, p2);
    }
    // A missing junior ranking counts as 999999, so a's 10 does not help: the sum is 1000009
    // against 70 for b and 50 for c.
    EXPECT_EQ(List[0]->CombinedRankingJunior(), 10 + 999999);
    List.SortEuropeSeedOrder();
    EXPECT_EQ(Names(), (QStringList{"c", "b", "a"}));
}

TEST_F(EntryOrderTest, WeightRandomOrderDrawsTagsAndSortsByCurrentWeightFirst) {
    Singles({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}});
    const double weights[] = {70, 0, 70, 55};
    for (int i = 0; i < 4; ++i)
        List[i]->Player1()->Weight = weights[i];
    // The weight of 0 is replaced by this 81, which puts b last; taken as 0 it would have come
    // first.
    List[1]->Player1()->entryWeight = 81;  // no weighing yet: the weight given with the entry
    TProgramRandom::Instance().Seed(11);
    List.SortWeightRandom();
    EXPECT_EQ(List[0]->Player1()->Name(), "d");
    EXPECT_EQ(List[3]->Player1()->Name(), "b");
    // a and c both weigh 70, and their order depends on the tags drawn. The test therefore checks
    // that the tags do not fall and leaves the names open.
    EXPECT_LE(List[1]->RandomTag, List[2]->RandomTag);
}

// Every chain on one fixture of four singles entries a, b, c and d whose keys are chosen so that each
// chain's later keys decide some ties. The orders are golden: the exchange sort's handling of ties
// is part of them.
namespace {

// One row per sort method. The member pointer accepts methods without parameters, so a sort such
// as SortStacked, which takes a number, cannot be listed here.
struct TChainCase {
    const char* Name;
    void (TEntryList::*Sort)();
    QStringList Expected;
};

// SetUp runs again for each case, so every chain starts from the same four entries in the order a,
// b, c, d and no result depends on an earlier sort.
class EntryChainOrder : public EntryOrderTest, public ::testing::WithParamInterface<TChainCase> {
protected:
    void SetUp() override {
        // a and b tie on ranking 5, and d has none. A chain that gets as far as the ranking needs
        // a further key to separate a and b.
        TEvent* e = Singles({{"a", 5}, {"b", 5}, {"c", 2}, {"d", 0}});
        TStage* main = e->Stages().ItemByStageType(1);
        List.Stage = main;
        for (TEntry* entry : List)
            entry->AddToStage(main);
        TEntry *a = List[0], *b = List[1], *c = List[2], *d = List[3];
        const double ratings[] = {3.0, 2.0, 4.0, 2.0};
        const double points[] = {10, 20, 10, 0};
        // a and b tie at 1500, so the confidence decides, 9 before 2. c goes ahead with the lower
        // 1200 and d, with 0, goes last.
        const double kzr[] = {1500, 1500, 1200, 0};
        const int kzrConfidence[] = {2, 9, 0, 0};
        for (int i = 0; i < 4; ++i) {
            TPlayer* p = List[i]->Player1();
            p->RatingEntries().SetRating(p, 1, 0);
            p->RatingEntries().FindRatingType(1)->Rating1 = ratings[i];
            p->Points1 = points[i];
            p->KZR()->KZRSinglesPoints = kzr[i];
            p->KZR()->KZRSinglesConfidence = kzrConfidence[i];
        }
        // b and d both have rating 2.0. The recent form of 5 against 1 puts d first in
        // RatingRecentForm, while RatingRanking has b ahead by its ranking.
        b->RecentForm = 1, d->RecentForm = 5;
        d->StageEntries().FindStage(main)->SetSeed1(1);
        a->StageEntries().FindStage(main)->SeedTB = 1;
        b->StageEntries().FindStage(main)->SeedTB = 2;
        // Types 2 and 5 are level again, so b's position 1 goes ahead of a's 3. c leads with type
        // 1, and d keeps type 0 and goes last.
        a->AcceptType = 2, b->AcceptType = 5, c->AcceptType = 1;
        a->AcceptPosition = 3, b->AcceptPosition = 1;
        // a and c have no such order and follow behind d and b, by ranking: c with 2, then a with
        // 5.
        b->QAVOrder = 2, d->QAVOrder = 1;
        TCountry* ned = Country("NED");
        TCountry* bel = Country("BEL");
        // The ranking country is a field of its own beside the player's country set further down.
        // d has the best national ranking but no ranking country, and ends last in
        // NationalRanking.
        a->Player1()->RankingCountry = ned, b->Player1()->RankingCountry = bel, c->Player1()->RankingCountry = ned;
        a->Player1()->NationalRanking = 4, b->Player1()->NationalRanking = 9, c->Player1()->NationalRanking = 4;
        d->Player1()->NationalRanking = 1;
        // a and c share country and national ranking 4, so this tie-break alone puts c ahead of a.
        a->AcceptTieBreak = 2, c->AcceptTieBreak = 1;
        a->Player1()->SetCountry(ned), b->Player1()->SetCountry(bel), c->Player1()->SetCountry(ned);
        // c has no state and goes first; b and d share one, and a has the latest.
        a->Player1()->SetState("ZH"), b->Player1()->SetState("NH"), d->Player1()->SetState("NH");
        TDistrict* north = T.Districts().Add();
        north->SetName("Noord");
        TDistrict* south = T.Districts().Add();
        south->SetName("Zuid");
        auto club = [&](const char* name, TDistrict* district) {
            TClub* club = T.Clubs().Add();
            club->SetName(name);
            club->SetDistrict(district);
            return club;
        };
        // b gets no club, so it leads the club and district orders. a and d share a district,
        // where d goes ahead with the earlier club name.
        a->Player1()->SetClub(club("Oost", south));
        c->Player1()->SetClub(club("Berg", north));
        d->Player1()->SetClub(club("Achter", south));
        // a and c share a date, b is a day earlier and d has none, which puts d first in
        // EntryDate.
        a->Player1()->EntryDate = c->Player1()->EntryDate = TDateTime::FromDate(2024, 3, 2);
        b->Player1()->EntryDate = TDateTime::FromDate(2024, 3, 1);
        // The expected order d, c, a, b runs with Position2, which is 2, 4 and 8 for c, a and b.
        // Position1 would put b level with c.
        a->Position1 = 3, a->Position2 = 4, b->Position1 = 1, b->Position2 = 8, c->Position1 = 1, c->Position2 = 2;
        // Each call makes a new level object, so b and d share the ID 3 but not the object: the
        // order has to go by ID. c gets no level and goes last.
        auto level = [&](TEntry* entry, int id) {
            TPlayerLevel* l = T.PlayerLevels().Add();
            l->SetID(id);
            TPlayerLevelEntry* le = T.PlayerLevelEntries().Add();
            le->SetPlayer(entry->Player1());
            le->LevelType = 1;
            le->Level1 = l;
        };
        level(a, 7), level(b, 3), level(d, 3);
        TRankingCategory* open = T.RankingCategories().Add();
        open->Gender = 1;
        for (auto [entry, rank] : {std::pair{a, 3}, std::pair{c, 1}}) {
            TRankingEntry* r = T.RankingEntries().Add();
            r->SetPlayer(entry->Player1());
            r->SetRankingCategory(open);
            r->Rank = rank;
        }
    }
};

}  // namespace

// Runs the sort through the member pointer of the case. The result must match name by name, so a
// change in how ties are handled fails here even if the keys are still in order.
TEST_P(EntryChainOrder, GivesTheGoldenOrder) {
    (List.*GetParam().Sort)();
    EXPECT_EQ(Names(), GetParam().Expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits. Similar chains stand next to each other to show where they part: with 10 points each,
// SeedPoints puts c ahead of a, and Points puts a ahead of c.
INSTANTIATE_TEST_SUITE_P(
    Chains, EntryChainOrder,
    ::testing::Values(
        // Seeding: the seeded d first where the chain has the stage seed.
        TChainCase{"Ranking", &TEntryList::SortRanking, {"c", "b", "a", "d"}},
        TChainCase{"SeedRanking", &TEntryList::SortSeedRanking, {"d", "c", "b", "a"}},
        TChainCase{"SeedPoints", &TEntryList::SortSeedPoints, {"d", "b", "c", "a"}},
        TChainCase{"SeedRating", &TEntryList::SortSeedRating, {"d", "b", "a", "c"}},
        TChainCase{"RatingRanking", &TEntryList::SortRatingRanking, {"b", "d", "a", "c"}},
        TChainCase{"Points", &TEntryList::SortPoints, {"b", "a", "c", "d"}},
        TChainCase{"RatingRecentForm", &TEntryList::SortRatingRecentForm, {"d", "b", "a", "c"}},
        TChainCase{"AvgRating", &TEntryList::SortAvgRating, {"b", "d", "a", "c"}},
        TChainCase{"KZR", &TEntryList::SortKZR, {"c", "b", "a", "d"}},
        TChainCase{"Level", &TEntryList::SortLevel, {"d", "b", "a", "c"}},
        TChainCase{"Chip", &TEntryList::SortChip, {"c", "a", "b", "d"}},
        TChainCase{"ZUHCombinedRanking", &TEntryList::SortZUHCombinedRanking, {"c", "a", "b", "d"}},
        // Acceptance.
        TChainCase{"StatusAcceptMethod", &TEntryList::SortStatusAcceptMethod, {"c", "b", "a", "d"}},
        TChainCase{"QAVOrder", &TEntryList::SortQAVOrder, {"d", "b", "c", "a"}},
        TChainCase{"NationalRanking", &TEntryList::SortNationalRanking, {"b", "c", "a", "d"}},
        // Display.
        TChainCase{"State", &TEntryList::SortState, {"c", "b", "d", "a"}},
        TChainCase{"Club", &TEntryList::SortClub, {"b", "d", "c", "a"}},
        TChainCase{"ClubPlayer", &TEntryList::SortClubPlayer, {"b", "d", "c", "a"}},
        TChainCase{"District", &TEntryList::SortDistrict, {"b", "c", "d", "a"}},
        TChainCase{"Country", &TEntryList::SortCountry, {"d", "b", "c", "a"}},
        TChainCase{"EntryDate", &TEntryList::SortEntryDate, {"d", "b", "a", "c"}},
        TChainCase{"FinalPosition", &TEntryList::SortFinalPosition, {"d", "c", "a", "b"}}),
    [](const ::testing::TestParamInfo<TChainCase>& info) { return std::string(info.param.Name); });
