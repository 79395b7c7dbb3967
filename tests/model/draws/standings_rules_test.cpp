// The tie-break rules that count wins in a group of four: "All matches won" ahead of the rule list,
// "Matches Won" and "Rubbers Won", against "Game Difference" on the same results.
#include "draw_play_fixture.h"

#include "model/sport/rule.h"

namespace orvane {
namespace {

class StandingsByWins : public DrawPlay {
protected:
    // Line 1 wins every match narrowly, line 2 beats line 3 heavily, line 3 beats line 4, line 4 wins
    // nothing, losing narrowly each time:
    //   line   wins  game difference  games for
    //   1      3     +6               42
    //   2      2     +12              38
    //   3      1     -12              26
    //   4      0     -6               36
    void SetUp() override {
        TDrawGenerator g;
        g.MakeRoundRobin(4, 1);
        Load(2, 4, g.DBMatches);
        Place({1000, 2000, 3000, 4000});
        const std::pair<int, int> close{7, 6};
        const std::pair<int, int> heavy{6, 0};
        struct Won {
            int Code;
            std::pair<int, int> Set;
        };
        for (const Won& w : {Won{1002, close}, Won{1003, close}, Won{1004, close}, Won{2003, heavy},
                             Won{2004, close}, Won{3004, close}})
            Result(w.Code, 1, {w.Set, w.Set});
    }
    std::vector<int> RanksUnder(const std::vector<int>& rules) {
        FTournament.RuleList.Clear();
        for (int id : {10, 19, 21})
            FTournament.Rules.ItemByID(id)->SetActive(false);
        for (int id : rules) {
            TRule* rule = FTournament.Rules.ItemByID(id);
            rule->SetActive(true);
            FTournament.RuleList.Add(rule);
        }
        FDraw->CalculateRanking();
        std::vector<int> ranks;
        for (int line = 1; line <= 4; ++line)
            ranks.push_back(Node(line * 1000)->EntryStats()->FCalcRanking);
        return ranks;
    }
};

TEST_F(StandingsByWins, AllMatchesWonSettlesFirstAndLastBeforeTheRuleList) {
    for (int id : {3, 16, 18, 21})
        ASSERT_NE(FTournament.Rules.ItemByID(id), nullptr) << id;
    struct Case {
        std::vector<int> Rules;
        std::vector<int> Ranks;  // of lines 1 to 4
    };
    const Case cases[] = {
        {{3}, {2, 1, 4, 3}},
        {{21, 3}, {1, 2, 3, 4}},  // the unbeaten line first, the line without a win last
        {{16}, {1, 2, 3, 4}},
        {{18}, {1, 2, 4, 3}},
        {{21, 18}, {1, 2, 3, 4}},  // games for no longer lift line 4 above line 3
    };
    FTournament.Settings.PointsType = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rules " << c.Rules.size() << " first " << c.Rules.front());
        EXPECT_EQ(RanksUnder(c.Rules), c.Ranks);
    }
}

}  // namespace
}  // namespace orvane
