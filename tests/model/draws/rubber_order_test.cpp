// Rubber orders of a team match and the play-order rules that place its rubbers.
#include "model/core/tournament.h"
#include "model/draws/match_play_order.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A team match with rubbers; each rubber's players are given by letters into a small player pool.
struct TTeamMatchFixture {
    TTournament T;
    TMatch* Match = nullptr;
    std::vector<TPlayer*> Pool;

    // The sport is set before any rubber exists, because the order of match types depends on it.
    // The eight players give the indexes 0 to 7 that Rubber accepts.
    explicit TTeamMatchFixture(int sport = spTennis) {
        T.Settings.Sport = static_cast<uint8_t>(sport);
        Match = T.Matches().Add();
        for (int i = 0; i < 8; ++i)
            Pool.push_back(T.Players().Add());
    }
    // The lists hold indexes into Pool. Each team takes at most two, a shorter list leaves the
    // remaining places unset, and further indexes are ignored.
    TSubMatch* Rubber(int type, int typeNo, int order, std::initializer_list<int> team1 = {},
                      std::initializer_list<int> team2 = {}) {
        TSubMatch* r = T.SubMatches().Add();
        r->SetMatch(Match);
        r->SetMatchType(type);
        r->SetMatchTypeNo(typeNo);
        r->SetMatchOrder(order);
        auto it = team1.begin();
        if (it != team1.end())
            r->SetTeam1Player1(Pool[*it++]);
        if (it != team1.end())
            r->SetTeam1Player2(Pool[*it++]);
        it = team2.begin();
        if (it != team2.end())
            r->SetTeam2Player1(Pool[*it++]);
        if (it != team2.end())
            r->SetTeam2Player2(Pool[*it++]);
        return r;
    }
};

}  // namespace

// All rubbers share match order 1 and number 1, so only the rank of the type can separate them.
// They are added in a mixed order, which neither expected result repeats.
TEST(RubberOrders, PlayOrderRanksMatchTypesBySport) {
    for (int sport : {spBadminton, spTennis}) {
        TTeamMatchFixture f(sport);
        TSubMatch* ws = f.Rubber(2, 1, 1);
        TSubMatch* ms = f.Rubber(1, 1, 1);
        TSubMatch* md = f.Rubber(3, 1, 1);
        TSubMatch* other = f.Rubber(77, 1, 1);
        TSubMatch* doubles = f.Rubber(102, 1, 1);
        TSubMatchList list;
        for (TSubMatch* r : {other, md, doubles, ws, ms})
            list.Add(r);
        list.SortPlayOrder();
        if (sport == spBadminton)
            EXPECT_EQ(list.Items(), (std::vector<TSubMatch*>{ms, ws, md, doubles, other}));
        else
            EXPECT_EQ(list.Items(), (std::vector<TSubMatch*>{ws, ms, md, doubles, other}));
    }
}

TEST(RubberOrders, MatchTypeRankTable) {
    // Outside badminton, types 1 and 2 change places, and so do 3 and 4. The types 101 and 102
    // rank as their own number, behind 1 to 5, and the unlisted ones 0 and 6 get 999, which puts
    // them last.
    const struct {
        int Type, Badminton, Other;
    } cases[] = {{1, 1, 2}, {2, 2, 1}, {3, 3, 4}, {4, 4, 3}, {5, 5, 5}, {101, 101, 101}, {102, 102, 102}, {0, 999, 999}, {6, 999, 999}};
    for (const auto& c : cases) {
        EXPECT_EQ(TSubMatchList::MatchTypeRank(c.Type, true), c.Badminton) << c.Type;
        EXPECT_EQ(TSubMatchList::MatchTypeRank(c.Type, false), c.Other) << c.Type;
    }
}

TEST(RubberOrders, MatchOrderGoesBeforeTypeAndMatchTypeOrderPutsTypeFirst) {
    TTeamMatchFixture f(spBadminton);
    TSubMatch* md = f.Rubber(3, 1, 1);
    TSubMatch* ms2 = f.Rubber(1, 2, 2);
    TSubMatch* ms1 = f.Rubber(1, 1, 3);
    TSubMatchList list;
    for (TSubMatch* r : {ms1, ms2, md})
        list.Add(r);
    // The match orders 1, 2 and 3 decide alone here, although by type the doubles rubber would
    // come last.
    list.SortPlayOrder();
    EXPECT_EQ(list.Items(), (std::vector<TSubMatch*>{md, ms2, ms1}));
    // Now the type rank comes first and the type number second, so both singles pass the doubles
    // and number 1 precedes number 2 despite its later match order.
    list.SortMatchTypeOrder();
    EXPECT_EQ(list.Items(), (std::vector<TSubMatch*>{ms1, ms2, md}));
}

TEST(RubberOrders, ItemByMatchTypeNeedsATypeAndTheNumber) {
    TTeamMatchFixture f;
    TSubMatch* zero = f.Rubber(0, 1, 1);
    TSubMatch* ms2 = f.Rubber(1, 2, 2);
    // A rubber with type 0 and number 1 does exist, yet type 0 counts as no type and finds
    // nothing.
    EXPECT_EQ(f.Match->SubMatches().ItemByMatchType(0, 1), nullptr);
    EXPECT_EQ(f.Match->SubMatches().ItemByMatchType(1, 2), ms2);
    // Type 1 exists only with number 2, and a match on the type alone is not enough.
    EXPECT_EQ(f.Match->SubMatches().ItemByMatchType(1, 1), nullptr);
    (void)zero;
}

TEST(RubberOrders, SortByTimeThenTeamMatchAndByDateCourtTime) {
    TTournament t;
    TMatch* early = t.Matches().Add();
    TMatch* untimed = t.Matches().Add();
    // The rubbers get no time of their own; the sort takes it from the team match they belong to.
    early->SetPlayTime(TDateTime::Encode(2024, 5, 1, 10, 0));
    untimed->SetPlayTime(TDateTime::Encode(2024, 5, 1));
    TSubMatch* a = t.SubMatches().Add();
    TSubMatch* b = t.SubMatches().Add();
    a->SetMatch(untimed);
    b->SetMatch(early);
    TSubMatchList list;
    list.Add(a);
    list.Add(b);
    list.Sort();  // a day without a time counts as its last moment
    EXPECT_EQ(list.Items(), (std::vector<TSubMatch*>{b, a}));

    TCourt* c1 = t.Courts().Add();
    TCourt* c2 = t.Courts().Add();
    // The sort orders run against the order of creation, so the result cannot come from the order
    // in which the courts were added.
    c1->SetSortOrder(2);
    c2->SetSortOrder(1);
    a->SetCourt(c1);
    b->SetCourt(c2);
    // Rubber a now plays an hour before b, so sorting by time would put it first; b stays ahead
    // because its court has the lower sort order.
    untimed->SetPlayTime(TDateTime::Encode(2024, 5, 1, 9, 0));
    list.SortDateCourtTime();  // same day: court order wins over the time
    EXPECT_EQ(list.Items(), (std::vector<TSubMatch*>{b, a}));
    // Without a court, b loses the lead that its court gave it and follows a.
    b->SetCourt(nullptr);
    list.SortDateCourtTime();
    EXPECT_EQ(list.Items(), (std::vector<TSubMatch*>{a, b}));
}

TEST(PlayOrderRules, CheckMatchRefusesConsecutiveRubbersThatShareAPlayer) {
    TTeamMatchFixture f;
    f.Rubber(1, 1, 0, {0}, {4});     // MS1: players 0 and 4
    f.Rubber(3, 1, 0, {0, 1}, {5, 6});  // MD1 shares player 0 with MS1
    f.Rubber(2, 1, 0, {2}, {7});     // WS1 shares no one
    TMatchPlayerOrderList adjacent;
    // The arguments are type, number and place. This order is WS1, MS1, MD1, so player 0 would
    // play the last two in a row.
    adjacent.AddPlayOrder(2, 1, 1);
    adjacent.AddPlayOrder(1, 1, 2);
    adjacent.AddPlayOrder(3, 1, 3);
    EXPECT_FALSE(adjacent.CheckMatch(f.Match));
    TMatchPlayerOrderList apart;
    // WS1 between the two rubbers gives player 0 a rest. The places start at 2, so only their
    // sequence matters.
    apart.AddPlayOrder(1, 1, 2);
    apart.AddPlayOrder(2, 1, 3);
    apart.AddPlayOrder(3, 1, 4);
    EXPECT_TRUE(apart.CheckMatch(f.Match));
    TMatchPlayerOrderList missing;
    missing.AddPlayOrder(1, 1, 1);
    // The match has no rubber of type 4, and an order of several rubbers that names a missing one
    // does not fit.
    missing.AddPlayOrder(4, 1, 2);
    EXPECT_FALSE(missing.CheckMatch(f.Match));
    TMatchPlayerOrderList single;
    // With a single rubber there is no pair to compare, so the order passes even though the match
    // lacks that rubber.
    single.AddPlayOrder(4, 1, 1);
    EXPECT_TRUE(single.CheckMatch(f.Match));

    TMatchPlayerOrderListCollection lists;
    // This list repeats the order refused above, so ChooseFor must go past it to the second one.
    // Both pointers are used after later changes to the collection, so they must stay valid.
    TMatchPlayerOrderList* first = lists.Add();
    first->AddPlayOrder(2, 1, 1);
    first->AddPlayOrder(1, 1, 2);
    first->AddPlayOrder(3, 1, 3);
    TMatchPlayerOrderList* fits = lists.Add();
    fits->AddPlayOrder(1, 1, 1);
    fits->AddPlayOrder(2, 1, 2);
    fits->AddPlayOrder(3, 1, 3);
    EXPECT_EQ(lists.GetDefault(), nullptr);
    EXPECT_EQ(lists.ChooseFor(f.Match), fits);
    // The default is only the fallback: it is returned although its own order still fails for this
    // match.
    first->SetIsDefault(true);
    fits->AddPlayOrder(5, 1, 4);  // no XD rubber: nothing fits any more
    EXPECT_EQ(lists.ChooseFor(f.Match), first);
}

TEST(PlayOrderRules, SetMatchPlayOrderSavesOnlyChangedRubbersAndSorts) {
    TTeamMatchFixture f;
    TSubMatch* ms = f.Rubber(1, 1, 1);
    TSubMatch* ws = f.Rubber(2, 1, 2);
    TSubMatch* md = f.Rubber(3, 1, 3);
    std::vector<TSubMatch*> saved;
    f.T.FOnSaveSubMatch = [&](TSubMatch* r) { saved.push_back(r); };
    TMatchPlayerOrderList rules;
    rules.AddPlayOrder(3, 1, 1);
    rules.AddPlayOrder(4, 1, 2);  // no WD rubber: skipped
    rules.AddPlayOrder(2, 1, 2);
    rules.AddPlayOrder(1, 1, 3);
    // MD1 moves from 3 to 1 and MS1 from 1 to 3, while WS1 already has place 2 and is not saved.
    // The saves follow the order of the rules, and the match's own list is sorted afterwards.
    rules.SetMatchPlayOrder(f.Match);
    EXPECT_EQ(saved, (std::vector<TSubMatch*>{md, ms}));
    EXPECT_EQ(f.Match->SubMatches().Items(), (std::vector<TSubMatch*>{md, ws, ms}));
}
