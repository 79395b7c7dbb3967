// Memory left in a pattern of holes, so that the records a test makes next lie at other addresses
// and in another order of addresses than their order of creation: a test that plans twice, once
// after this, finds out whether the plan follows where its records lie.
#pragma once

#include <memory>
#include <vector>

namespace orvane::test_support {

// Blocks of many sizes, every other one freed and the rest kept (until the result goes): the freed
// ones are handed out again last freed first, against the order in which they were taken.
std::vector<std::unique_ptr<char[]>> MemoryHoles();

} // namespace orvane::test_support
