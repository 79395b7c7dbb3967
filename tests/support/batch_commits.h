// The writers of a tournament without a file, at the save batch's commit: while alive, each commit is
// counted with the matches its batch holds and its list type, then the batch is emptied as the data
// module empties it after writing. With Fail set the commit throws "disk full" as a failing writer
// would, leaving the batch as it was, so that a test sees what the code under test puts back.
#pragma once

#include "model/core/orvane_transaction.h"

namespace orvane {
class TTournament;
}

namespace orvane::test_support {

class TBatchCommits {
public:
    explicit TBatchCommits(TTournament& t);
    ~TBatchCommits();
    TBatchCommits(const TBatchCommits&) = delete;
    TBatchCommits& operator=(const TBatchCommits&) = delete;

    int Commits = 0;
    // The matches of the batches written (the refused ones not counted).
    int Written = 0;
    // The list type of the last batch committed or refused.
    TMatchListType ListType = TMatchListType::mltBatch;
    bool Fail = false;

private:
    TTournament& FT;
};

} // namespace orvane::test_support
