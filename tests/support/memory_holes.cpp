/*
 * Allocates 20000 blocks of 16 to 1039 bytes and frees those at even indices; the fixed seed gives
 * the same sizes each run.
 */
#include "memory_holes.h"

namespace orvane::test_support {

std::vector<std::unique_ptr<char[]>> MemoryHoles() {
    std::vector<std::unique_ptr<char[]>> blocks;
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        blocks.emplace_back(new char[16 + (state >> 16) % 1024]);
    }
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        blocks[i].reset();
    return blocks;
}

} // namespace orvane::test_support
