/*
 * Hooks a callback into the tournament's commit that tallies the batches and can refuse them.
 */
#include "batch_commits.h"

#include "model/core/tournament.h"

#include <stdexcept>

namespace orvane::test_support {

TBatchCommits::TBatchCommits(TTournament& t) : FT(t) {
    FT.FOnCommitTransaction = [this] {
        ++Commits;
        ListType = FT.Transaction().MatchListType;
        if (Fail)
            throw std::runtime_error("disk full");
        // Counted before ClearLists, which would leave nothing to count.
        Written += FT.Transaction().MatchListSave.Count();
        FT.Transaction().ClearLists();
    };
}

TBatchCommits::~TBatchCommits() {
    FT.FOnCommitTransaction = nullptr;
}

} // namespace orvane::test_support
