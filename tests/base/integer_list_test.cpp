/*
 * Checks TIntegerList's positions, its -1 for a value not found, and the exception for an index
 * outside the list.
 */
#include "base/integer_list.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(IntegerList, AddInsertFindAndRemoveTheFirstOccurrence) {
    TIntegerList list;
    EXPECT_EQ(list.Add(7), 0);
    EXPECT_EQ(list.Add(3), 1);
    list.Insert(0, 3);
    list.Insert(3, 9);  // at the end
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.IndexOf(3), 0);
    EXPECT_EQ(list.IndexOf(42), -1);
    // The list is 3, 7, 3, 9 here: only the first 3 goes, leaving 7, 3, 9.
    EXPECT_EQ(list.Remove(3), 0);
    EXPECT_EQ(list.GetInteger(0), 7);
    EXPECT_EQ(list.GetInteger(1), 3);
    EXPECT_EQ(list.Remove(42), -1);
    list.SetInteger(1, 5);
    EXPECT_EQ(list.GetInteger(1), 5);
}

TEST(IntegerList, IndexesOutsideTheListRaise) {
    TIntegerList list;
    list.Add(1);
    EXPECT_THROW(list.GetInteger(1), std::out_of_range);
    EXPECT_THROW(list.GetInteger(-1), std::out_of_range);
    EXPECT_THROW(list.SetInteger(2, 0), std::out_of_range);
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
}

}  // namespace
