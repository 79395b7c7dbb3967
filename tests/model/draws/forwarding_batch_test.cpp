// A result carried through a draw with a consolation, byes included, saves every node it changes, in
// one batch and never one by one.
#include "draw_play_fixture.h"

#include "model/core/orvane_transaction.h"

#include <map>
#include <set>
#include <tuple>

namespace orvane {
namespace {

using ForwardingBatch = DrawPlay;

using NodeState = std::tuple<TEntry*, const void*, int, int>;  // occupant, link, winner, side-1 games

std::map<TMatch*, NodeState> ForwardingBatchStates(TDraw* draw) {
    std::map<TMatch*, NodeState> states;
    for (TMatch* m : draw->Matches())
        states[m] = NodeState{m->Entry(), m->Link(), m->Winner(), m->GetScores(1, 1)};
    return states;
}

TEST_F(ForwardingBatch, EveryNodeAResultChangesIsSavedInTheOneBatch) {
    struct Case {
        const char* Name;
        int Kind;    // consolation kind
        int Played;  // the first-round match decided
    };
    // Line 4008 stays empty: 3004 goes to its entry by bye, so the loser of 3003 meets an empty
    // consolation position and goes on by bye there too.
    const Case cases[] = {
        {"first round, next to the bye", 1, 3003},
        {"first round, away from the bye", 1, 3001},
        {"first match, next to the bye", 2, 3003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadEightWithConsolation(c.Kind);
        Place({4001, 4002, 4003, 4004, 4005, 4006, 4007});
        const std::vector<TMatch*> nodes(FDraw->Matches().Items());
        for (TMatch* m : nodes)
            m->ForwardBye();
        const std::map<TMatch*, NodeState> before = ForwardingBatchStates(FDraw);

        FTournament.Transaction().MatchListSave.Clear();
        std::vector<std::set<TMatch*>> commits;
        int directSaves = 0;
        FTournament.FOnSaveMatch = [&directSaves](TMatch*) { ++directSaves; };
        FTournament.FOnCommitTransaction = [&] {
            const std::vector<TMatch*>& saved = FTournament.Transaction().MatchListSave.Items();
            commits.emplace_back(saved.begin(), saved.end());
            FTournament.Transaction().MatchListSave.Clear();
        };
        Result(c.Played, 1, {{6, 3}, {6, 3}});
        FTournament.FOnCommitTransaction = nullptr;
        FTournament.FOnSaveMatch = nullptr;

        EXPECT_EQ(directSaves, 0);
        ASSERT_EQ(commits.size(), 1u);
        const std::map<TMatch*, NodeState> after = ForwardingBatchStates(FDraw);
        int changed = 0;
        for (const auto& node : after) {
            if (node.second == before.at(node.first))
                continue;
            ++changed;
            EXPECT_EQ(commits[0].count(node.first), 1u) << node.first->Planning() << " changed but was not saved";
        }
        EXPECT_GE(changed, 2) << "the match and the node its loser reaches";
        EXPECT_EQ(commits[0].count(Node(c.Played)), 1u);
    }
}

}  // namespace
}  // namespace orvane
