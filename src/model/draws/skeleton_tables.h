// The fixed skeletons that no formula of the draw generator produces: the ranking system 16/5 and the
// continuous feed-in draws of 16 and 32 entries, row by row in insertion order.
#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

struct TSkeletonRow {
    int32_t Planning;
    int32_t Source1;
    int32_t Source2;
    int32_t WinnerTo;
    int32_t LoserTo;
};

const std::vector<TSkeletonRow>& RankingSystem16_5Rows();
const std::vector<TSkeletonRow>& ContinuousFeedIn16Rows();
const std::vector<TSkeletonRow>& ContinuousFeedIn32Rows();

}  // namespace orvane
