/*
 * Plays small groups through the draw model and checks the places that the ranking rules and
 * points types give. A test normally sets the rules and points type on FTournament, lets Group
 * build the draw and enter the results, and then reads the places by line with Ranks or the order
 * of lines with RankingListLines. Group ends each result with ProcessWinner, so several tests read
 * the places without calling CalculateRanking. Whatever changes after Group, such as the position,
 * a stage entry or a manual ranking, needs an explicit CalculateRanking before it shows. The last
 * two tests build a ladder and an elimination draw instead of a group.
 */
#include "draw_play_fixture.h"

#include "model/events/stage.h"
#include "model/sport/rule.h"

#include <string>

namespace orvane {
namespace {

// One result of a group: lines a < b, the winner code (1 = a, 2 = b, 3 drawn), sets from a's view.
struct Game {
    int a, b, winner;
    std::vector<std::pair<int, int>> sets;
    int status = 0;
};

class Standings : public DrawPlay {
protected:
    // Line n is the node with code n * 1000 and the match of lines a and b is a * 1000 + b, so 2-3
    // is 2003. This is why a game must name its lower line first. An emptyLine of 0 leaves no line
    // empty, because lines count from 1.
    void Group(int lines, const std::vector<Game>& games, int emptyLine = 0) {
        TDrawGenerator g;
        g.MakeRoundRobin(lines, 1);
        Load(2, lines, g.DBMatches);
        for (int line = 1; line <= lines; ++line)
            if (line != emptyLine)
                Node(line * 1000)->SetEntry(NewEntry());
        for (const Game& game : games) {
            TMatch* m = Node(game.a * 1000 + game.b);
            // A failed ASSERT leaves only this helper, not the test that called it, so the checks
            // after Group still run and may fail as well.
            ASSERT_TRUE(m && m->IsMatch()) << game.a << "-" << game.b;
            int set = 1;
            for (auto [x, y] : game.sets) {
                m->SetScores(set, 1, x);
                m->SetScores(set, 2, y);
                ++set;
            }
            // Status and winner go in after the sets, and ProcessWinner comes last, so that it
            // sees the complete result.
            m->SetScoreStatus(game.status);
            m->SetWinner(game.winner);
            m->ProcessWinner();
        }
    }
    // Only these rules, active, in this order.
    void UseRules(const std::vector<int>& ids) {
        // The order of RuleList is the order in which the ties are broken, so it is rebuilt from
        // empty for each case. Every id must exist in Rules, as the rule found is used without a
        // check.
        FTournament.RuleList.Clear();
        for (int id : ids) {
            TRule* rule = FTournament.Rules.ItemByID(id);
            rule->SetActive(true);
            FTournament.RuleList.Add(rule);
        }
    }
    // Rules 1, 2 and 3 with or without "Do not use results of retired players".
    void Rules(bool withoutRetired, const std::vector<Game>& games) {
        UseRules({1, 2, 3});
        // Rule 10 is only switched by its active flag and never joins RuleList: it decides which
        // results count, not how ties are broken. It is set before Group so that the first
        // calculation already respects it.
        FTournament.Rules.ItemByID(10)->SetActive(withoutRetired);
        Group(3, games);
    }
    TEntryStats& Stats(int line) { return *Node(line * 1000)->EntryStats(); }
    std::vector<int> Ranks() {
        std::vector<int> ranks;
        for (int line = 1; line <= FDraw->DrawSize(); ++line)
            ranks.push_back(Stats(line).FCalcRanking);
        return ranks;
    }
    // The inverse view of Ranks: the index is the place and the value the line, so ranks {2, 3, 1}
    // appear here as {3, 1, 2}.
    std::vector<int> RankingListLines() {
        std::vector<int> lines;
        for (TMatch* m : FDraw->RankingList())
            lines.push_back(m->Planning() / 1000);
        return lines;
    }
};

const std::vector<std::pair<int, int>> kStraight = {{6, 0}, {6, 0}};

TEST_F(Standings, GroupsRankByPointsTypeAndRules) {
    // A cycle 1 > 2 > 3 > 1 that only the games separate.
    const std::vector<Game> cycle = {
        {1, 2, 1, {{6, 0}, {6, 0}}}, {2, 3, 1, {{6, 0}, {6, 0}}}, {1, 3, 2, {{4, 6}, {4, 6}}}};
    // Lines 2 and 3 tie on match points; 2 won their match.
    const std::vector<Game> pair = {{1, 2, 1, kStraight}, {1, 3, 3, {{6, 6}}}, {1, 4, 1, kStraight},
                                    {2, 3, 1, kStraight}, {2, 4, 3, {{6, 6}}}, {3, 4, 1, kStraight}};
    // Three lines tie at place 2 in a cycle of equal results.
    const std::vector<Game> threeWay = {{1, 2, 1, kStraight}, {1, 3, 1, kStraight}, {1, 4, 1, kStraight},
                                        {2, 3, 1, kStraight}, {3, 4, 1, kStraight}, {2, 4, 2, {{0, 6}, {0, 6}}}};
    // Shared places leave a gap: 2 and 3 drew and both beat 4.
    const std::vector<Game> shared = {{1, 2, 1, kStraight}, {1, 3, 1, kStraight}, {1, 4, 1, kStraight},
                                      {2, 3, 3, {{6, 6}}},  {2, 4, 1, kStraight}, {3, 4, 1, kStraight}};
    // Line 1 played a match fewer for the same points as line 3.
    const std::vector<Game> fewer = {{1, 2, 1, kStraight}, {2, 3, 3, {{6, 6}}}, {3, 4, 3, {{6, 6}}},
                                     {1, 3, 0, {}},        {1, 4, 0, {}},       {2, 4, 0, {}}};
    // Set ratio and game ratio disagree among three lines equal on points (types 300 and 301).
    const std::vector<Game> ratios = {
        {1, 2, 1, {{7, 6}, {7, 6}}}, {2, 3, 1, {{6, 0}, {6, 0}}}, {1, 3, 2, {{0, 6}, {6, 0}, {0, 6}}}};
    // The games are held by pointer, so the result sets above must outlive the table; several
    // cases share one set and differ only in rules or points type.
    struct Case {
        const char* name;
        int pointsType;
        std::vector<int> rules;
        const std::vector<Game>* games;
        int lines;
        std::vector<int> ranks;
    };
    const std::vector<Case> cases = {
        {"cycle by game difference", 0, {1, 2, 3}, &cycle, 3, {1, 2, 3}},
        {"cycle by match points only", 0, {1}, &cycle, 3, {1, 1, 1}},
        {"cycle, head to head of three", 0, {1, 15}, &cycle, 3, {1, 1, 1}},
        {"two tied, head to head", 0, {1, 15}, &pair, 4, {1, 2, 3, 4}},
        {"two tied, no head to head", 0, {1}, &pair, 4, {1, 2, 2, 4}},
        {"three tied, head to head leaves them", 0, {1, 15}, &threeWay, 4, {1, 2, 2, 2}},
        {"three tied, relative match points leave them", 0, {1, 5}, &threeWay, 4, {1, 2, 2, 2}},
        {"shared places leave a gap", 0, {1}, &shared, 4, {1, 2, 2, 4}},
        {"fewer played ranks higher", 0, {1}, &fewer, 4, {1, 4, 2, 3}},
        {"type 300: relative set ratio first", 300, {}, &ratios, 3, {1, 2, 3}},
        {"type 301: relative game ratio first", 301, {}, &ratios, 3, {2, 1, 3}},
        {"type 17: match points, head to head", 17, {}, &pair, 4, {1, 2, 3, 4}},
        {"type 3: cycle by percentages", 3, {}, &cycle, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The points type and rules must be in place before Group, since the places are read
        // straight after it without another calculation.
        FTournament.Settings.PointsType = static_cast<uint16_t>(c.pointsType);
        UseRules(c.rules);
        Group(c.lines, *c.games);
        EXPECT_EQ(Ranks(), c.ranks);
    }
}

// Three lines in a cycle of one win each, which every set or game key orders differently:
//   line 1: sets 2-2, games 24-14;  line 2: sets 2-3, games 16-26;  line 3: sets 3-2, games 28-28.
// Keys on sets give 3, 1, 2; keys on games give 1, 3, 2.
TEST_F(Standings, EveryTieBreakRuleAndFixedPointsTypeOrdersTheSameCycle) {
    const std::vector<Game> cycle = {{1, 2, 1, {{6, 0}, {6, 0}}},
                                     {2, 3, 1, {{6, 4}, {4, 6}, {6, 4}}},
                                     {1, 3, 2, {{6, 7}, {6, 7}}}};
    // These are places by line, not the order of lines: the order 3, 1, 2 by sets becomes {2, 3,
    // 1}. The order 1, 3, 2 by games reads the same both ways.
    const std::vector<int> bySets = {2, 3, 1}, byGames = {1, 3, 2};
    struct Case {
        int pointsType;
        int rule;  // after match points, for the default path
        std::vector<int> ranks;
    };
    const std::vector<Case> cases = {
        {0, 2, bySets},   {0, 3, byGames},  {0, 4, bySets},    {0, 6, bySets},   {0, 7, byGames},
        {0, 8, bySets},   {0, 9, byGames},  {0, 13, bySets},   {0, 14, byGames}, {0, 16, {1, 1, 1}},
        {0, 17, {2, 2, 1}}, {0, 23, bySets}, {0, 24, byGames}, {0, 25, bySets},  {0, 26, byGames},
        {2, 0, byGames},  {3, 0, bySets},   {10, 0, bySets},   {13, 0, bySets},  {15, 0, bySets},
        {17, 0, bySets},  {100, 0, bySets}, {101, 0, bySets},  {300, 0, bySets}, {301, 0, byGames},
        {600, 0, bySets},
        // Sets for leave lines 1 and 2 tied; their own match then puts 1 first.
        {400, 0, bySets},
        // Without rubbers the rubber points are the games, and the rubber pass comes before the sets.
        {0, 11, byGames}, {0, 22, byGames}, {12, 0, byGames}, {102, 0, byGames}, {103, 0, byGames},
        {104, 0, byGames}, {401, 0, byGames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "points type " << c.pointsType << " rule " << c.rule);
        FTournament.Settings.PointsType = static_cast<uint16_t>(c.pointsType);
        // Rule 1 alone leaves this cycle fully tied at one win each, so the second key decides the
        // result. A rule of 0 means no second key and is never looked up.
        UseRules(c.rule ? std::vector<int>{1, c.rule} : std::vector<int>{1});
        Group(3, cycle);
        EXPECT_EQ(Ranks(), c.ranks);
    }
}

TEST_F(Standings, EmptyLineKeepsTheLastPlace) {
    UseRules({1, 2, 3});
    FTournament.Settings.PointsType = 0;
    Group(4, {{1, 2, 2, kStraight}, {1, 3, 2, kStraight}, {2, 3, 1, kStraight}}, 4);
    // The position is where the places of the group start: the first line gets 5 and the fourth 8.
    // It is set after Group, so the ranking must be calculated again.
    FDraw->SetPosition(5);
    FDraw->CalculateRanking();
    EXPECT_EQ(Ranks(), (std::vector<int>{7, 5, 6, 8}));
    EXPECT_EQ(RankingListLines(), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(Standings, WalkoverLoserIsExcludedButCountsForGamesFor) {
    // 2 beat 1 but lost to 3 by walkover; without 2, 1 beat 3.
    const std::vector<Game> games = {
        {1, 2, 2, {{0, 6}, {0, 6}}}, {1, 3, 1, {{6, 4}, {6, 4}}}, {2, 3, 2, {}, 1}};
    Rules(true, games);
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Stats(1).FNumPlayed, 1);
    EXPECT_EQ(Stats(1).FGamesFor, 12);
    EXPECT_EQ(Stats(3).FMatchesLost, 1);
    // Rule 10 off: the cycle stands and the walkover counts.
    Rules(false, games);
    EXPECT_EQ(Stats(1).FNumPlayed, 2);
}

TEST_F(Standings, WithdrawnAndDisqualifiedLinesAreExcluded) {
    // One stage serves all cases, while each pass gets new entries from Group and its own stage
    // entry.
    TStage* stage = FTournament.Stages().Add();
    struct Case {
        int status;
        bool teamRetired;
        bool excluded;
    };
    // Status 109 excludes a line only while rule 19 is active, status 7 does so without it, and
    // rule 19 alone excludes nobody.
    for (const Case c : {Case{0, true, false}, Case{109, false, false}, Case{109, true, true}, Case{7, false, true}}) {
        SCOPED_TRACE(c.status);
        UseRules({1, 2, 3});
        FTournament.Rules.ItemByID(19)->SetActive(c.teamRetired);
        Group(3, {{1, 2, 1, kStraight}, {1, 3, 1, kStraight}, {2, 3, 1, kStraight}});
        FDraw->SetStage(stage);
        TStageEntry* se = FTournament.StageEntries().Add();
        se->SetStage(stage);
        se->SetStatus(c.status);
        // The status reaches the line through its entry's stage entry, which carries the same
        // stage as the draw. These links are made after Group has played the results, hence the
        // new calculation.
        Node(1000)->Entry()->StageEntries().Add(se);
        FDraw->CalculateRanking();
        EXPECT_EQ(Stats(1).FCalcRanking, c.excluded ? 3 : 1);
    }
}

TEST_F(Standings, RatioKeysAndTheCountersOfPointsTypeTwo) {
    // Line 1 lost no set: its set ratio is the none-against value, which ranks after real ratios.
    UseRules({8});
    Group(3, {{1, 2, 1, {{6, 3}, {6, 4}}}, {1, 3, 1, {{6, 2}, {6, 2}}}, {2, 3, 1, {{6, 1}, {4, 6}, {6, 1}}}});
    EXPECT_EQ(Stats(1).FSetRatio, 999999.0);
    EXPECT_EQ(Stats(2).FSetRatio, 2.0 / 3.0);
    EXPECT_EQ(Ranks(), (std::vector<int>{3, 1, 2}));  // keys -1, -667, -250
    EXPECT_EQ(Stats(1).FSortValue, -1);

    FTournament.Settings.PointsType = 2;
    FDraw->CalculateRanking();
    EXPECT_EQ(Stats(1).FPartijPuntenVoor, 24);
    EXPECT_EQ(Stats(1).FPartijPuntenTegen, 11);
    EXPECT_EQ(Stats(2).FPartijPuntenVoor, 7 + 16);
    EXPECT_EQ(Stats(2).FPartijPuntenTegen, 12 + 8);
}

TEST_F(Standings, ManualRankingOrdersTheListAndKeepsTheCalculatedRanks) {
    UseRules({1});
    Group(3, {{1, 2, 1, kStraight}, {1, 3, 1, kStraight}, {2, 3, 1, kStraight}});
    // Entering the last result was enough to calculate the group; nothing has called
    // CalculateRanking here yet.
    EXPECT_TRUE(FDraw->IsCalculated());
    Stats(1).FManualRanking = 3;
    Stats(2).FManualRanking = 1;
    Stats(3).FManualRanking = 2;
    FDraw->CalculateRanking();
    EXPECT_EQ(RankingListLines(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 2, 3}));
    // Ranking prefers the manual place, while FCalcRanking keeps the calculated one, which is 1
    // for this line.
    EXPECT_EQ(Stats(1).Ranking(), 3);
}

TEST_F(Standings, SwissLadderCountsByesAndRanksByWinsBuchholzAndSets) {
    // Ranks and RankingListLines read FDraw, so pointing it at the new draw makes them work on the
    // ladder.
    FDraw = FTournament.Draws().Add();
    FDraw->SetDrawType(17);
    FDraw->SetDrawSize(4);
    auto node = [&](int planning, TMatch* s1, TMatch* s2) {
        TMatch* m = FTournament.Matches().Add();
        m->SetPlanning(planning);
        m->SetSource1(s1);
        m->SetSource2(s2);
        m->SetDraw(FDraw);
        return m;
    };
    std::vector<TMatch*> lines;
    for (int line = 1; line <= 4; ++line) {
        lines.push_back(node(line * 1000, nullptr, nullptr));
        // Stats dereferences the statistics of a line node, so a node built by hand must be given
        // them.
        lines.back()->AddRankingStats();
        lines.back()->SetEntry(NewEntry());
    }
    // No ProcessWinner follows, so the places appear only after the explicit calculation below.
    auto play = [&](TMatch* m, int winner) {
        m->SetScores(1, 1, winner == 1 ? 6 : 0);
        m->SetScores(1, 2, winner == 1 ? 0 : 6);
        m->SetWinner(winner);
    };
    play(node(1001, lines[0], lines[1]), 1);
    play(node(3001, lines[2], lines[3]), 1);
    play(node(1002, lines[0], lines[2]), 1);
    node(2002, lines[1], nullptr);  // a bye for line 2
    FDraw->CalculateRanking();
    EXPECT_EQ(Stats(2).FMatchesWon, 1);
    EXPECT_EQ(Stats(2).FNumPlayed, 1);
    EXPECT_EQ(Stats(2).FBHZ, Stats(3).FBHZ);
    EXPECT_EQ(Ranks(), (std::vector<int>{1, 3, 2, 4}));
    Stats(4).FManualRanking = 1;  // manual rankings do not reorder a ladder
    FDraw->CalculateRanking();
    EXPECT_EQ(RankingListLines(), (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(Standings, EliminationDrawOnlyRefreshesTheCalculationScores) {
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    Load(1, 4, g.DBMatches);
    Place({3001, 3002});
    Node(2001)->SetScores(1, 1, 6);
    Node(2001)->SetScores(1, 2, 2);
    // One node is put in the list by hand, so that the count of 1 below shows that the calculation
    // neither empties nor fills it.
    FDraw->RankingList().Add(Node(3001));
    FDraw->CalculateRanking();
    EXPECT_EQ(Node(2001)->GamesFor(), 6);
    EXPECT_EQ(FDraw->RankingList().Count(), 1);
}

}  // namespace
}  // namespace orvane
