// Saving a node classifies it and everything that follows it, each node once even where the winner
// and loser paths meet again; a round-robin line classifies its group.
#include "draw_play_fixture.h"

#include "model/core/orvane_transaction.h"

#include <map>
#include <set>

namespace orvane {
namespace {

class SaveClassify : public DrawPlay {
protected:
    // The nodes classified by one save, as the open classify batch collects them: node -> times.
    std::map<TMatch*, int> ClassifiedBySave(TMatch* node) {
        FTournament.ClassifyBatch().BeginTransaction();
        node->Save();
        std::map<TMatch*, int> times;
        for (TMatch* m : FTournament.ClassifyBatch().MatchListSave.Items())
            ++times[m];
        FTournament.ClassifyBatch().Commit();
        return times;
    }
};

// Every node reachable from the start over winner and loser targets, with the number of ways into
// it from inside that set.
std::map<TMatch*, int> SaveClassifyReachable(TMatch* start) {
    std::map<TMatch*, int> ways{{start, 0}};
    std::vector<TMatch*> pending{start};
    while (!pending.empty()) {
        TMatch* m = pending.back();
        pending.pop_back();
        for (TMatch* next : {m->WinnerTo(), m->LoserTo()}) {
            if (!next)
                continue;
            const bool seen = ways.count(next) > 0;
            ++ways[next];
            if (!seen)
                pending.push_back(next);
        }
    }
    return ways;
}

TEST_F(SaveClassify, SaveClassifiesEveryFollowingNodeOnceOnBranchingGraphs) {
    struct Case {
        const char* Name;
        int Consolation;  // 0: a double elimination draw
    };
    const Case cases[] = {{"first match consolation", 2}, {"double elimination", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Consolation == 2) {
            LoadEightWithConsolation(2);
        } else {
            TDrawGenerator g;
            g.MakeDoubleElimination(8);
            Load(18, 8, g.DBMatches);
        }
        TMatch* line = nullptr;
        for (TMatch* m : FDraw->Matches())
            if (!m->Source1() && m->Planning() < 100000 && (!line || m->Planning() > line->Planning()))
                line = m;
        ASSERT_NE(line, nullptr);
        const std::map<TMatch*, int> reachable = SaveClassifyReachable(line);
        int joins = 0;
        for (const auto& node : reachable)
            joins += node.second > 1 ? 1 : 0;
        ASSERT_GT(joins, 0) << "the paths from the line must meet again";

        const std::map<TMatch*, int> classified = ClassifiedBySave(line);
        EXPECT_EQ(classified.size(), reachable.size());
        for (const auto& node : reachable) {
            auto it = classified.find(node.first);
            ASSERT_NE(it, classified.end()) << node.first->Planning();
            EXPECT_EQ(it->second, 1) << node.first->Planning();
        }
    }
}

TEST_F(SaveClassify, RoundRobinLineClassifiesTheMatchesOfItsGroupAndACellOnlyItself) {
    TDrawGenerator g;
    g.MakeRoundRobin(4, 1);
    Load(2, 4, g.DBMatches);
    struct Case {
        int Saved;
        std::set<int> Classified;
    };
    const Case cases[] = {{2000, {2000, 1002, 2003, 2004}}, {3004, {3004}}};
    for (const Case& c : cases) {
        const std::map<TMatch*, int> classified = ClassifiedBySave(Node(c.Saved));
        std::set<int> codes;
        for (const auto& node : classified) {
            codes.insert(node.first->Planning());
            EXPECT_EQ(node.second, 1) << node.first->Planning();
        }
        EXPECT_EQ(codes, c.Classified) << c.Saved;
    }
}

}  // namespace
}  // namespace orvane
