/*
 * Checks that LinkSkeleton turns draw records, which name each other by code, into nodes joined by
 * pointers. Each test generates records, adds consolation or play-off records where needed, links
 * them through the Load helper and then follows the pointers from node to node. The records must
 * be complete before Load, because the nodes are built from them as they are at that moment.
 */
#include "model/draws/skeleton_loader.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

// A minimal node with just the setters that the linking template needs. All links start as null,
// so one that is never resolved can be told apart.
struct TTestNode {
    int32_t FPlanning = 0;
    TTestNode* FSource1 = nullptr;
    TTestNode* FSource2 = nullptr;
    TTestNode* FWinnerTo = nullptr;
    TTestNode* FLoserTo = nullptr;
    void SetSource1(TTestNode* n) { FSource1 = n; }
    void SetSource2(TTestNode* n) { FSource2 = n; }
    void SetWinnerTo(TTestNode* n) { FWinnerTo = n; }
    void SetLoserTo(TTestNode* n) { FLoserTo = n; }
    // A node is a loser node when one of its sources sends its loser here. This is read from the
    // source's side, so it holds only once both directions are linked.
    bool IsLoser() const { return (FSource1 && FSource1->FLoserTo == this) || (FSource2 && FSource2->FLoserTo == this); }
};

class SkeletonLoader : public ::testing::Test {
protected:
    std::vector<TTestNode*> Load(const TDBMatches& records) {
        // The callback makes one node per record and sets only its code; the linking adds the
        // pointers. FOwned holds the nodes through unique_ptr, so the raw pointers returned stay
        // valid when the vector grows and until the fixture ends.
        return LinkSkeleton<TTestNode>(records, [this](const TDBMatch& r) {
            FOwned.push_back(std::make_unique<TTestNode>());
            FOwned.back()->FPlanning = r.Planning();
            return FOwned.back().get();
        });
    }
    // Returns null for a code without a node, so tests check the result before they dereference
    // it.
    static TTestNode* Find(const std::vector<TTestNode*>& nodes, int32_t code) {
        for (auto* n : nodes)
            if (n->FPlanning == code)
                return n;
        return nullptr;
    }
    std::vector<std::unique_ptr<TTestNode>> FOwned;
};

TEST_F(SkeletonLoader, EliminationWithFirstRoundConsolationIsAWalkableGraph) {
    TDrawGenerator main;
    main.MakeProgressive(8, 1, 0, 0);
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(8);
    AddConsolationRecords(main.DBMatches, cons.DBMatches);
    // A draw of 8 has 8+4+2+1 = 15 nodes and its first-round consolation 4+2+1 = 7.
    ASSERT_EQ(main.DBMatches.Count(), 15 + 7);

    const auto nodes = Load(main.DBMatches);
    ASSERT_EQ(nodes.size(), 22u);
    EXPECT_EQ(nodes.front()->FPlanning, 1001);

    // A line's way to the title and, on a loss, into the consolation.
    TTestNode* line = Find(nodes, 4003);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->FWinnerTo, Find(nodes, 3002));
    EXPECT_EQ(line->FWinnerTo->FWinnerTo, Find(nodes, 2001));
    EXPECT_EQ(line->FWinnerTo->FWinnerTo->FWinnerTo, Find(nodes, 1001));
    EXPECT_EQ(Find(nodes, 1001)->FWinnerTo, nullptr);
    TTestNode* loserNode = line->FLoserTo;
    ASSERT_EQ(loserNode, Find(nodes, 103002));
    EXPECT_EQ(loserNode->FSource1, Find(nodes, 4003));
    EXPECT_EQ(loserNode->FSource2, Find(nodes, 4004));
    EXPECT_TRUE(loserNode->IsLoser());
    EXPECT_FALSE(Find(nodes, 3002)->IsLoser());
    EXPECT_EQ(loserNode->FWinnerTo, Find(nodes, 102001));
    // Only the first-round lines take a loser target.
    EXPECT_EQ(Find(nodes, 3002)->FLoserTo, nullptr);
}

TEST_F(SkeletonLoader, CodesThatNameNoNodeResolveToNil) {
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 100000);  // zero codes became 100000
    const auto nodes = Load(g.DBMatches);
    for (auto* n : nodes) {
        EXPECT_EQ(n->FLoserTo, nullptr) << n->FPlanning;
        if (n->FPlanning / 1000 == 103) {
            EXPECT_EQ(n->FSource1, nullptr) << n->FPlanning;
        }
    }
    EXPECT_EQ(Find(nodes, 101001)->FWinnerTo, nullptr);
}

TEST_F(SkeletonLoader, PlayOffRecordsOnAConsolationKeepTheirLoserTargets) {
    TDrawGenerator main;
    main.MakeProgressive(8, 1, 0, 0);
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(8);
    AddConsolationRecords(main.DBMatches, cons.DBMatches);
    // The code is copied before the play-off is added, to compare it with the row afterwards.
    const QString kept = main.DBMatches.ItemByPlanning(103001)->Code();
    TDrawGenerator playOff;
    playOff.MakeConsolationPlayOff();
    AddConsolationPlayOffRecords(main.DBMatches, playOff.DBMatches);
    // Five records are new; the changes to existing rows, such as the loser target of 103001, do
    // not add to the count.
    EXPECT_EQ(main.DBMatches.Count(), 22 + 5);
    // The existing row keeps its code and sources and takes the loser target.
    const TDBMatch* row = main.DBMatches.ItemByPlanning(103001);
    EXPECT_EQ(row->Code(), kept);
    EXPECT_EQ(row->Source1(), 4001);
    EXPECT_EQ(row->LoserTo(), 102003);

    const auto nodes = Load(main.DBMatches);
    TTestNode* third = Find(nodes, 101003);
    ASSERT_NE(third, nullptr);
    // The losers' way runs from 103001 to 102003 and on to 101003. Only the first step is a loss:
    // 102003 sends its winner on, so 101003 is not a loser node.
    EXPECT_EQ(third->FSource1, Find(nodes, 102003));
    EXPECT_TRUE(Find(nodes, 102003)->IsLoser());
    EXPECT_FALSE(third->IsLoser());
}

}  // namespace
}  // namespace orvane
