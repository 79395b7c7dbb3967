/*
 * Checks how rounds are numbered and named, and how matches are numbered, for draws made by the
 * generator. Records go from the generator through Load into the nodes of FDraw; InitRoundNrs then
 * sets the rounds, and InitRoundNames and InitMatchNrs follow it. Tests address nodes by planning
 * code: row times 1000 plus column in a round robin, level times 1000 plus place in an elimination
 * draw, where level 1 is the final, and 100000 more for consolation nodes. Each Load adds a new
 * draw and points FDraw to it, so one test can go through several draws.
 */
#include "draw_play_fixture.h"

#include "model/events/fixture.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace orvane {
namespace {

class DrawRounds : public DrawPlay {
protected:
    // The result has its round numbers but no round names or match numbers yet; tests that need
    // those call InitRoundNames or InitMatchNrs themselves.
    TDraw* RoundRobin(int drawType, int size, int legs) {
        TDrawGenerator g;
        g.MakeRoundRobin(size, legs);
        Load(drawType, size, g.DBMatches);
        FDraw->InitRoundNrs();
        return FDraw;
    }
    // Unlike RoundRobin this leaves the rounds unset, so the caller runs Init or InitRoundNrs. A
    // playOff of 0 gives only the main tree; 16 in a draw of 16 adds the nodes for every lower
    // place.
    TDraw* Elimination(int size, int playOff) {
        TDrawGenerator g;
        g.MakeProgressive(size, 1, playOff, 0);
        Load(1, size, g.DBMatches);
        return FDraw;
    }
    void Init() {
        FDraw->InitRoundNrs();
        FDraw->InitRoundNames();
    }
    // An absent node gives "missing", so a wrong code fails as a readable mismatch instead of a
    // null dereference.
    std::string Name(int planning) const {
        const TMatch* m = Node(planning);
        return m ? m->RoundName().toStdString() : "missing";
    }
};

TEST_F(DrawRounds, CircleMethodPairsARoundRobinOfFourAndSetsHomeAndAway) {
    // Round 1: 1-4, 2-3; round 2: 4-3 (swapped), 1-2; round 3: 2-4, 3-1.
    const std::map<int, int> rounds = {{1004, 1}, {4001, 1}, {2003, 1}, {3002, 1}, {3004, 2}, {4003, 2},
                                       {1002, 2}, {2001, 2}, {2004, 3}, {4002, 3}, {1003, 3}, {3001, 3}};
    for (bool balance : {false, true}) {
        SCOPED_TRACE(balance);
        // Set before the draw is built, because RoundRobin already runs InitRoundNrs; each pass
        // works on a new draw.
        FTournament.SetBalanceHomeAway(balance);
        RoundRobin(2, 4, 1);
        const std::set<int> reversed = balance ? std::set<int>{4001, 3002, 3004, 2001, 4002, 1003}
                                               : std::set<int>{4001, 3002, 4003, 2001, 4002, 3001};
        for (const auto& [code, round] : rounds) {
            EXPECT_EQ(Node(code)->RoundNr(), round) << code;
            EXPECT_EQ(Node(code)->ReverseHomeAway(), reversed.count(code) == 1) << code;
        }
    }
}

// One match of each round in node order, added to what the list holds: a round already there is not
// added again, and nothing is cleared first.
TEST_F(DrawRounds, OneMatchOfEachRoundJoinsTheRoundsTheListLacks) {
    RoundRobin(2, 4, 1);
    TMatchList list;
    FDraw->GetMatchForEachRound(list);
    std::set<int> rounds;
    for (TMatch* m : list) {
        EXPECT_TRUE(m->IsMatch());
        // insert reports false for a round already in the set, which catches two matches of the
        // same round.
        EXPECT_TRUE(rounds.insert(m->RoundNr()).second) << "round " << m->RoundNr() << " twice";
    }
    EXPECT_EQ(rounds, (std::set<int>{1, 2, 3}));
    // Each round's first match in the draw's node order.
    for (TMatch* m : list)
        for (TMatch* node : FDraw->Matches())
            if (node->IsMatch() && node->RoundNr() == m->RoundNr()) {
                EXPECT_EQ(m, node) << "round " << m->RoundNr();
                break;
            }

    TMatchList held;
    // Rounds 1 and 3 are then the ones missing, so the count becomes 3 and the match already held
    // keeps index 0.
    held.Add(Node(3004));  // round 2
    FDraw->GetMatchForEachRound(held);
    ASSERT_EQ(held.Count(), 3);
    EXPECT_EQ(held[0], Node(3004));
    EXPECT_NE(held[1]->RoundNr(), 2);
    EXPECT_NE(held[2]->RoundNr(), 2);
    FDraw->GetMatchForEachRound(held);
    EXPECT_EQ(held.Count(), 3) << "every round is there";
}

TEST_F(DrawRounds, EveryLineMeetsEveryOtherOnceALegAndPlaysAtMostOnceARound) {
    // One leg (type 2) and home and away (type 4), even and odd sizes: an odd group gives each line one
    // free round a leg (the pairing with the dummy line).
    for (auto [type, legs] : {std::pair{2, 1}, std::pair{4, 2}}) {
        for (int size = 3; size <= 8; ++size) {
            SCOPED_TRACE(testing::Message() << "type " << type << " size " << size);
            // The generator gets one leg for both types; the second leg expected for type 4 comes
            // from the draw type.
            RoundRobin(type, size, 1);
            const int roundsPerLeg = size % 2 == 0 ? size - 1 : size;
            std::map<std::pair<int, int>, std::set<std::pair<int, int>>> opponents;  // (line, round)
            std::map<std::pair<int, int>, std::set<int>> meetings;  // (lower, higher) -> rounds
            for (TMatch* m : FDraw->Matches()) {
                // Nodes without a source are the lines themselves (1000, 2000 and so on), whose
                // column 0 would count as an opponent.
                if (!m->Source1())
                    continue;
                const int row = m->Planning() / 1000;
                const int column = m->Planning() % 1000;
                ASSERT_GE(m->RoundNr(), 1) << m->Planning();
                ASSERT_LE(m->RoundNr(), legs * roundsPerLeg) << m->Planning();
                // Ordering the pair makes both cells of a meeting one key: 1004 and 4001 each give
                // (1, 4). The sets then ignore the mirror cell, and a size above 1 in opponents
                // means a line plays two different opponents in one round.
                const std::pair<int, int> meeting{std::min(row, column), std::max(row, column)};
                opponents[{row, m->RoundNr()}].insert(meeting);
                opponents[{column, m->RoundNr()}].insert(meeting);
                meetings[meeting].insert(m->RoundNr());
            }
            for (const auto& [key, met] : opponents)
                EXPECT_EQ(met.size(), 1u) << "line " << key.first << " round " << key.second;
            for (int line = 1; line <= size; ++line) {
                // A round a line sits out has no key in opponents. With 5 lines and two legs there
                // are 10 rounds, of which each line plays 8 and misses 2.
                int free = 0;
                for (int round = 1; round <= legs * roundsPerLeg; ++round)
                    free += opponents.count({line, round}) == 0;
                EXPECT_EQ(free, size % 2 == 0 ? 0 : legs) << line;
            }
            EXPECT_EQ(static_cast<int>(meetings.size()), size * (size - 1) / 2);
            for (const auto& [pair, roundSet] : meetings) {
                ASSERT_EQ(static_cast<int>(roundSet.size()), legs) << pair.first << "-" << pair.second;
                if (legs == 2) {  // the return leg comes one leg of rounds later
                    // With 6 lines a leg has 5 rounds, so a pair that meets in round 2 meets again
                    // in round 7.
                    EXPECT_EQ(*roundSet.rbegin() - *roundSet.begin(), roundsPerLeg);
                }
            }
            if (size % 2 == 1 && type == 2) {
                for (int round = 1; round <= roundsPerLeg; ++round)
                    EXPECT_NE(FDraw->FreeTeamInRound(round), 0) << round;
            }
        }
    }
}

TEST_F(DrawRounds, RoundRobinNamesAndMatchNumbersFollowTheRounds) {
    RoundRobin(2, 4, 1);
    FDraw->InitRoundNames();
    FDraw->InitMatchNrs();
    EXPECT_EQ(Name(1004), "RR1");
    EXPECT_EQ(Name(3004), "RR2");
    // Round 1 first, in node-list order (column by column); a mirror cell shares its match's number.
    EXPECT_EQ(Node(2003)->MatchNr(), 1);
    EXPECT_EQ(Node(1004)->MatchNr(), 2);
    EXPECT_EQ(Node(4001)->MatchNr(), 2);
    // The sum leaves open which of the two matches of round 2 gets 3 and which gets 4.
    EXPECT_EQ(Node(1002)->MatchNr() + Node(3004)->MatchNr(), 3 + 4);
    EXPECT_EQ(Node(2004)->FixtureMatchNr(), Node(2004)->MatchNr());
    TMatchList rounds;
    FDraw->UniqueRoundNrs(rounds);
    ASSERT_EQ(rounds.Count(), 3);
    EXPECT_EQ(rounds[2]->RoundNr(), 3);
}

TEST_F(DrawRounds, ScheduledFixtureNumbersTheMatchesInPlayTimeOrder) {
    RoundRobin(2, 4, 1);
    // This order goes against the circle method on purpose: 2004 was in round 3 and now has to
    // become match 1 of round 1.
    const int order[] = {2004, 1003, 1004, 2003, 1002, 3004};
    for (int i = 0; i < 6; ++i)
        Node(order[i])->SetPlayTime(TDateTime(46000.0 + i));
    FDraw->GenerateScheduledFixture();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(Node(order[i])->MatchNr(), i + 1);
        // Four lines play two matches a round, so indexes 0 and 1 fall in round 1, 2 and 3 in
        // round 2, 4 and 5 in round 3.
        EXPECT_EQ(Node(order[i])->RoundNr(), i / 2 + 1);
        EXPECT_EQ(Node(order[i])->Stage(), 1);
        EXPECT_EQ(Node(order[i])->ReverseMatch()->MatchNr(), i + 1);
    }
}

// In a draw of 32 the round is 6 minus the level: 5001 is round 1 and 1001 round 5. Only the
// quarter-finals, semi-finals and final carry a name ID; the earlier rounds have 0.
TEST_F(DrawRounds, EliminationRoundsCountFromTheFirstRoundAndNameTheLastThree) {
    Elimination(32, 0);
    Init();
    const std::tuple<int, int, const char*, int> table[] = {
        {5001, 1, "R32", 0}, {4008, 2, "R16", 0}, {3001, 3, "QF", 10103}, {2002, 4, "SF", 10102},
        {1001, 5, "Final", 10101}};
    for (const auto& [code, round, name, id] : table) {
        EXPECT_EQ(Node(code)->RoundNr(), round) << code;
        EXPECT_EQ(Name(code), name) << code;
        EXPECT_EQ(Node(code)->RoundNameID(), id) << code;
    }
    FDraw->InitMatchNrs();
    std::set<int> numbers;
    int matches = 0;
    for (TMatch* m : FDraw->Matches())
        if (m->IsMatch()) {
            ++matches;
            numbers.insert(m->MatchNr());
        }
    EXPECT_EQ(matches, 31);
    // The tree has 16 + 8 + 4 + 2 + 1 = 31 matches. Together, 31 distinct numbers, a lowest of 1
    // and a highest of 31 leave no gap or duplicate.
    EXPECT_EQ(static_cast<int>(numbers.size()), 31);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 31);
    EXPECT_LT(Node(5001)->MatchNr(), Node(4001)->MatchNr());
    EXPECT_EQ(Node(1001)->MatchNr(), 31);
    TMatchList rounds;
    FDraw->Rounds(rounds);
    EXPECT_EQ(rounds.Count(), 5);
}

// A node at level L decides a block of 2 to the power L places. 1005 covers two places, 5/6; 2005
// and 2006 share the four places 5/8; 3009 to 3012 share 9/16. Node 1001 keeps "Final" instead of
// "1/2".
TEST_F(DrawRounds, PlayOffNodesAreNamedByThePlacesTheyDecide) {
    Elimination(16, 16);
    Init();
    EXPECT_EQ(Name(1003), "3/4");
    EXPECT_EQ(Name(1005), "5/6");
    EXPECT_EQ(Name(1015), "15/16");
    EXPECT_EQ(Name(2005), "5/8");
    EXPECT_EQ(Name(2006), "5/8");
    EXPECT_EQ(Name(2009), "9/12");
    EXPECT_EQ(Name(3009), "9/16");
    EXPECT_EQ(Name(3012), "9/16");
    EXPECT_EQ(Name(1001), "Final");
}

TEST_F(DrawRounds, ConsolationRoundsCarryTheirPrefixAndOrganisation17Numbers) {
    TDrawGenerator main;
    main.MakeProgressive(32, 1, 0, 0);
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(32);
    // The consolation records join the main ones before Load, so that one call builds both parts
    // in the same draw.
    AddConsolationRecords(main.DBMatches, cons.DBMatches);
    Load(1, 32, main.DBMatches);
    FDraw->SetConsolation(1);
    Init();
    // The consolation counts its own rounds from 1, although level 4 of the main tree of 32 is
    // round 2.
    EXPECT_EQ(Node(104001)->RoundNr(), 1);
    EXPECT_EQ(Name(104001), "C-R16");
    EXPECT_EQ(Name(103001), "C-QF");
    EXPECT_EQ(Name(101001), "C-Final");
    // Names follow the setting at the time InitRoundNames runs, so a second call is enough and the
    // round numbers stay.
    FTournament.Settings.Organization = 17;
    FDraw->InitRoundNames();
    EXPECT_EQ(Name(104001), "C-1 (16)");
    EXPECT_EQ(Name(5001), "R32");  // elimination main rounds keep the plain names
}

TEST_F(DrawRounds, FullFeedInConsolationMarksTheFeedInRounds) {
    TDrawGenerator main;
    main.MakeProgressive(32, 1, 0, 0);
    TDrawGenerator cons;
    cons.MakeConsolationFullFeedIn(32, 8);
    AddConsolationRecords(main.DBMatches, cons.DBMatches);
    Load(1, 32, main.DBMatches);
    FDraw->SetConsolation(3);
    // The draw gets the same last feed-in round as the generator, and before Init, which makes the
    // names checked below.
    FDraw->SetLastFeedInRound(8);
    Init();
    std::map<int, std::string> byLevel;
    // Each level keeps the name of its last node in list order. 104001 modulo 100000 is 4001,
    // which gives level 4.
    for (TMatch* m : FDraw->Matches())
        if (m->IsMatch() && m->Planning() > 100000)
            byLevel[(m->Planning() % 100000) / 1000] = m->RoundName().toStdString();
    const std::map<int, std::string> expected = {{1, "C-Final"}, {2, "C-SF"},     {3, "C-QF"},
                                                 {4, "C-QF-Q"},  {5, "C-R16"},    {6, "C-R16-Q"},
                                                 {7, "C-R32"},   {8, "C-R32-Q"}};
    for (const auto& [level, name] : byLevel)
        EXPECT_EQ(name, expected.at(level)) << level;
    // The loop above checks only the levels it finds, so this keeps a nearly empty consolation
    // from passing.
    EXPECT_GE(byLevel.size(), 6u);
}

TEST_F(DrawRounds, OtherDrawTypesNameTheirRoundsByTheirOwnRules) {
    {
        SCOPED_TRACE("compass of 8");
        TDrawGenerator g;
        g.MakeCompass(8);
        Load(5, 8, g.DBMatches);
        Init();
        EXPECT_EQ(Name(1001), "Final");
        EXPECT_EQ(Name(101001), "W-Final");
        // Level 1 of a tree of 8 is round 3, and this node gets the same number.
        EXPECT_EQ(Node(101001)->RoundNr(), 3);
    }
    {
        SCOPED_TRACE("AMT");
        TDrawGenerator g;
        g.MakeAMT(32);
        Load(11, 32, g.DBMatches);
        Init();
        EXPECT_EQ(Name(3001), "QF-Q");
        EXPECT_EQ(Name(4001), "QF");
        EXPECT_EQ(Name(1001), "Final");
    }
    {
        SCOPED_TRACE("qualifying");
        TDrawGenerator g;
        g.MakeQualifying(16, 4);
        Load(6, 16, g.DBMatches);
        Init();
        EXPECT_EQ(Name(4001), "R1");
        EXPECT_EQ(Node(4001)->RoundNr(), 1);
        EXPECT_EQ(Name(3001), "R2");
    }
    {
        SCOPED_TRACE("Monrad, named twice");
        TDrawGenerator g;
        g.MakeProgressive(16, 1, 16, 0);
        Load(3, 16, g.DBMatches);
        Init();
        const std::string first = Name(4001);
        // A second pass over rounds that already have names must give the same name again.
        FDraw->InitRoundNames();
        EXPECT_EQ(first, "R16");
        EXPECT_EQ(Name(4001), "R16");
    }
    {
        SCOPED_TRACE("Swiss ladder");
        TDrawGenerator g;
        g.MakeSwissLadder(6, 3);
        Load(17, 6, g.DBMatches);
        Init();
        for (TMatch* m : FDraw->Matches()) {
            // Here the round is in the last three digits, not in the thousands. Nodes ending in
            // 000 have round 0 and skip the name check; toInt gives 0 for text that is not a
            // number, so a name such as "R1" would fail.
            EXPECT_EQ(m->RoundNr(), m->Planning() % 1000) << m->Planning();
            if (m->RoundNr() != 0) {
                EXPECT_EQ(m->RoundName().toInt(), m->RoundNr());
            }
        }
    }
}

TEST_F(DrawRounds, ADrawOfAFixtureKeepsItsRounds) {
    TFixture* fixture = FTournament.Fixtures().Add();
    Elimination(8, 0);
    FDraw->SetFixture(fixture);
    // In a draw of 8 without a fixture 3001 would get round 1, so a 7 that survives shows
    // InitRoundNrs left the draw alone.
    Node(3001)->SetRoundNr(7);
    FDraw->InitRoundNrs();
    EXPECT_EQ(Node(3001)->RoundNr(), 7);
}

}  // namespace
}  // namespace orvane
