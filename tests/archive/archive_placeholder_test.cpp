/*
 * A single test that passes without touching any archive code.
 */
#include <gtest/gtest.h>

TEST(ArchivePlaceholder, Builds) { SUCCEED(); }
