/*
 * Compares the placement orders for draws of 2 to 512 lines with tables written out here, then
 * checks the look-ups built on them. One look-up goes from an entry number to a line, the other
 * from a line to its rank counted from the end of the order. The group tests check the lines
 * handed out for a number of groups, two per group, in the smallest draw that holds them. Sizes,
 * entries and group counts outside the tables are covered too, because some calls return a
 * fallback value and others throw.
 */
#include "base/checked_int.h"
#include "model/draws/placement_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace orvane;

namespace {

// The placement orders as the draw sheets have always used them.
const int Expected2[] = {
    1, 2,
};
const int Expected4[] = {
    1, 4, 3, 2,
};
const int Expected8[] = {
    1, 8, 3, 5, 4, 6, 7, 2,
};
const int Expected16[] = {
    1, 16, 5, 12, 7, 10, 14, 4, 3, 13, 9, 8, 11, 6, 15, 2,
};
// The first eight entries fall into eight different blocks of four lines: 1, 32, 9, 24, 17, 16, 8
// and 25 lie in blocks 1, 8, 3, 6, 5, 4, 2 and 7.
const int Expected32[] = {
    1, 32, 9, 24, 17, 16, 8, 25, 27, 6, 14, 19, 11, 22, 30, 4, 3, 29, 21, 12, 13, 20, 28, 5, 26, 7, 18,
    15, 23, 10, 31, 2,
};
const int Expected64[] = {
    1, 64, 17, 48, 33, 32, 16, 49, 56, 9, 25, 40, 41, 24, 8, 57, 59, 6, 22, 43, 38, 27, 11, 54, 51, 14,
    30, 35, 46, 19, 3, 62, 4, 61, 45, 20, 29, 36, 52, 13, 12, 53, 37, 28, 21, 44, 60, 5, 58, 7, 42, 23,
    39, 26, 55, 10, 50, 15, 34, 31, 47, 18, 63, 2,
};
const int Expected128[] = {
    1, 128, 33, 96, 64, 65, 32, 97, 17, 112, 49, 80, 48, 81, 16, 113, 9, 120, 41, 88, 56, 73, 24, 105,
    25, 104, 57, 72, 40, 89, 8, 121, 6, 123, 91, 38, 59, 70, 102, 27, 22, 107, 75, 54, 43, 86, 118, 11,
    14, 115, 83, 46, 51, 78, 110, 19, 30, 99, 67, 62, 35, 94, 126, 3, 4, 125, 93, 36, 61, 68, 100, 29,
    20, 109, 77, 52, 45, 84, 116, 13, 12, 117, 85, 44, 53, 76, 108, 21, 28, 101, 69, 60, 37, 92, 124,
    5, 122, 7, 90, 39, 71, 58, 103, 26, 106, 23, 74, 55, 87, 42, 119, 10, 114, 15, 82, 47, 79, 50, 111,
    18, 98, 31, 66, 63, 95, 34, 127, 2,
};
const int Expected256[] = {
    1, 256, 192, 65, 97, 160, 224, 33, 49, 208, 144, 113, 81, 176, 240, 17, 25, 232, 168, 89, 121, 136,
    200, 57, 41, 216, 152, 105, 73, 184, 248, 9, 13, 244, 180, 77, 109, 148, 212, 45, 61, 196, 132,
    125, 93, 164, 228, 29, 21, 236, 172, 85, 117, 140, 204, 53, 37, 220, 156, 101, 69, 188, 252, 5, 7,
    250, 186, 71, 103, 154, 218, 39, 55, 202, 138, 119, 87, 170, 234, 23, 31, 226, 162, 95, 127, 130,
    194, 63, 47, 210, 146, 111, 79, 178, 242, 15, 11, 246, 182, 75, 107, 150, 214, 43, 59, 198, 134,
    123, 91, 166, 230, 27, 19, 238, 174, 83, 115, 142, 206, 51, 35, 222, 158, 99, 67, 190, 254, 3, 4,
    253, 189, 68, 100, 157, 221, 36, 52, 205, 141, 116, 84, 173, 237, 20, 28, 229, 165, 92, 124, 133,
    197, 60, 44, 213, 149, 108, 76, 181, 245, 12, 16, 241, 177, 80, 112, 145, 209, 48, 64, 193, 129,
    128, 96, 161, 225, 32, 24, 233, 169, 88, 120, 137, 201, 56, 40, 217, 153, 104, 72, 185, 249, 8, 6,
    251, 187, 70, 102, 155, 219, 38, 54, 203, 139, 118, 86, 171, 235, 22, 30, 227, 163, 94, 126, 131,
    195, 62, 46, 211, 147, 110, 78, 179, 243, 14, 10, 247, 183, 74, 106, 151, 215, 42, 58, 199, 135,
    122, 90, 167, 231, 26, 18, 239, 175, 82, 114, 143, 207, 50, 34, 223, 159, 98, 66, 191, 255, 2,
};
const int Expected512[] = {
    1, 512, 384, 129, 193, 320, 448, 65, 97, 416, 288, 225, 161, 352, 480, 33, 49, 464, 336, 177, 241,
    272, 400, 113, 81, 432, 304, 209, 145, 368, 496, 17, 25, 488, 360, 153, 217, 296, 424, 89, 121,
    392, 264, 249, 185, 328, 456, 57, 41, 472, 344, 169, 233, 280, 408, 105, 73, 440, 312, 201, 137,
    376, 504, 9, 13, 500, 372, 141, 205, 308, 436, 77, 109, 404, 276, 237, 173, 340, 468, 45, 61, 452,
    324, 189, 253, 260, 388, 125, 93, 420, 292, 221, 157, 356, 484, 29, 21, 492, 364, 149, 213, 300,
    428, 85, 117, 396, 268, 245, 181, 332, 460, 53, 37, 476, 348, 165, 229, 284, 412, 101, 69, 444,
    316, 197, 133, 380, 508, 5, 7, 506, 378, 135, 199, 314, 442, 71, 103, 410, 282, 231, 167, 346, 474,
    39, 55, 458, 330, 183, 247, 266, 394, 119, 87, 426, 298, 215, 151, 362, 490, 23, 31, 482, 354, 159,
    223, 290, 418, 95, 127, 386, 258, 255, 191, 322, 450, 63, 47, 466, 338, 175, 239, 274, 402, 111,
    79, 434, 306, 207, 143, 370, 498, 15, 11, 502, 374, 139, 203, 310, 438, 75, 107, 406, 278, 235,
    171, 342, 470, 43, 59, 454, 326, 187, 251, 262, 390, 123, 91, 422, 294, 219, 155, 358, 486, 27, 19,
    494, 366, 147, 211, 302, 430, 83, 115, 398, 270, 243, 179, 334, 462, 51, 35, 478, 350, 163, 227,
    286, 414, 99, 67, 446, 318, 195, 131, 382, 510, 3, 4, 509, 381, 132, 196, 317, 445, 68, 100, 413,
    285, 228, 164, 349, 477, 36, 52, 461, 333, 180, 244, 269, 397, 116, 84, 429, 301, 212, 148, 365,
    493, 20, 28, 485, 357, 156, 220, 293, 421, 92, 124, 389, 261, 252, 188, 325, 453, 60, 44, 469, 341,
    172, 236, 277, 405, 108, 76, 437, 309, 204, 140, 373, 501, 12, 16, 497, 369, 144, 208, 305, 433,
    80, 112, 401, 273, 240, 176, 337, 465, 48, 64, 449, 321, 192, 256, 257, 385, 128, 96, 417, 289,
    224, 160, 353, 481, 32, 24, 489, 361, 152, 216, 297, 425, 88, 120, 393, 265, 248, 184, 329, 457,
    56, 40, 473, 345, 168, 232, 281, 409, 104, 72, 441, 313, 200, 136, 377, 505, 8, 6, 507, 379, 134,
    198, 315, 443, 70, 102, 411, 283, 230, 166, 347, 475, 38, 54, 459, 331, 182, 246, 267, 395, 118,
    86, 427, 299, 214, 150, 363, 491, 22, 30, 483, 355, 158, 222, 291, 419, 94, 126, 387, 259, 254,
    190, 323, 451, 62, 46, 467, 339, 174, 238, 275, 403, 110, 78, 435, 307, 206, 142, 371, 499, 14, 10,
    503, 375, 138, 202, 311, 439, 74, 106, 407, 279, 234, 170, 343, 471, 42, 58, 455, 327, 186, 250,
    263, 391, 122, 90, 423, 295, 218, 154, 359, 487, 26, 18, 495, 367, 146, 210, 303, 431, 82, 114,
    399, 271, 242, 178, 335, 463, 50, 34, 479, 351, 162, 226, 287, 415, 98, 66, 447, 319, 194, 130,
    383, 511, 2,
};

// The pointer does not carry the array's length, so Size must equal the number of lines listed, or
// the loops below read past the end.
struct TTable {
    int Size;
    const int* Lines;
};
const TTable Expected[] = {{2, Expected2},     {4, Expected4},     {8, Expected8},
                           {16, Expected16},   {32, Expected32},   {64, Expected64},
                           {128, Expected128}, {256, Expected256}, {512, Expected512}};

}  // namespace

TEST(PlacementOrder, EveryTableHoldsTheLinesInTheirPlacementOrder) {
    for (const TTable& table : Expected) {
        const std::vector<int>& order = PlacementOrder(table.Size);
        // Has to stop the test on a mismatch: std::equal reads as many expected lines as the order
        // has, and a longer order would run past the array.
        ASSERT_EQ(order.size(), std::size_t(table.Size));
        EXPECT_TRUE(std::equal(order.begin(), order.end(), table.Lines)) << table.Size;
        // Entries count from 1 and the array from 0: for size 8, entry 4 is compared with
        // Lines[3], which is 5.
        for (int k = 1; k <= table.Size; ++k) EXPECT_EQ(PlacementOrderPosition(table.Size, k), table.Lines[k - 1]);
    }
}

TEST(PlacementOrder, SecondHalfHoldsTheFirstRoundOpponentsInByeOrder) {
    for (const TTable& table : Expected) {
        const int n = table.Size;
        EXPECT_EQ(PlacementOrderRank(n, 2), 1) << n;
        if (n > 2) {
            EXPECT_EQ(PlacementOrderRank(n, n - 1), 2) << n;
        }
        EXPECT_EQ(PlacementOrderRank(n, 1), n) << n;
        std::set<int> pairs;  // first-round pairs of the first half
        for (int k = 0; k < n / 2; ++k) pairs.insert((table.Lines[k] + 1) / 2);
        EXPECT_EQ(pairs.size(), std::size_t(n / 2)) << n;
    }
}

TEST(PlacementOrder, SizesWithoutATable) {
    EXPECT_EQ(PlacementOrderPosition(6, 1), 1);
    EXPECT_EQ(PlacementOrderPosition(1024, 3), 1);
    EXPECT_EQ(PlacementOrderRank(12, 1), 0);
    EXPECT_EQ(PlacementOrderRank(8, 9), 0);
    EXPECT_FALSE(HasPlacementOrder(6));
    EXPECT_TRUE(HasPlacementOrder(512));
    EXPECT_THROW(PlacementOrder(6), ERangeError);
    EXPECT_THROW(PlacementOrder(1), ERangeError);
}

TEST(PlacementOrder, PositionAndRankLookUps) {
    EXPECT_EQ(PlacementOrderPosition(8, 3), 3);
    EXPECT_EQ(PlacementOrderPosition(8, 4), 5);
    EXPECT_EQ(PlacementOrderRank(8, 2), 1);
    EXPECT_EQ(PlacementOrderRank(8, 7), 2);
    EXPECT_EQ(PlacementOrderRank(8, 6), 3);
    EXPECT_EQ(PlacementOrderRank(8, 1), 8);
    EXPECT_EQ(PlacementOrderRank(32, 2), 1);
    EXPECT_EQ(PlacementOrderRank(32, 31), 2);
}

TEST(PlacementOrder, EntryOutsideTheTableIsARangeError) {
    EXPECT_THROW(PlacementOrderPosition(8, 0), ERangeError);
    EXPECT_THROW(PlacementOrderPosition(8, 9), ERangeError);
    EXPECT_THROW(PlacementOrderPosition(512, 513), ERangeError);
    EXPECT_NO_THROW(PlacementOrderPosition(512, 512));
}

TEST(GroupPlacement, WinnersAndRunnersUpOfSmallGroupCounts) {
    struct TCase {
        int Groups;
        std::vector<int> Lines;
    };
    // Three groups need six lines, so they get the first six entries of the 8 order. That is not
    // so for every count: two groups get 1, 4, 2, 3 where the 4 order ends in 3, 2, and five
    // groups get 4 before 14.
    const TCase cases[] = {
        {1, {1, 2}},
        {2, {1, 4, 2, 3}},
        {3, {1, 8, 3, 5, 4, 6}},
        {4, {1, 8, 3, 5, 2, 7, 4, 6}},
        {5, {1, 16, 5, 12, 7, 10, 4, 14, 3, 13}},
    };
    for (const TCase& c : cases) EXPECT_EQ(GetPlacementOrderTable(c.Groups), c.Lines) << c.Groups;
}

TEST(GroupPlacement, EveryGroupCountGivesDistinctLinesOfItsDrawAndExactlyTwoPerGroup) {
    for (int n = 1; n <= 128; ++n) {
        const std::vector<int> lines = GetPlacementOrderTable(n);
        ASSERT_EQ(lines.size(), std::size_t(2 * n)) << n;
        // Finds the smallest power of two that holds two lines per group: 5 groups need 10 lines
        // and get a draw of 16.
        int size = 2;
        while (size < 2 * n) size *= 2;
        const std::set<int> distinct(lines.begin(), lines.end());
        EXPECT_EQ(distinct.size(), lines.size()) << n;
        // The set is sorted, so its first and last elements bound all the lines between them.
        EXPECT_GE(*distinct.begin(), 1) << n;
        EXPECT_LE(*distinct.rbegin(), size) << n;
    }
}

TEST(GroupPlacement, GroupCountsWithoutATableAreRefused) {
    // A caller's fixed array could not overflow: the result is sized, and no table means no result.
    EXPECT_THROW(GetPlacementOrderTable(0), ERangeError);
    EXPECT_THROW(GetPlacementOrderTable(-3), ERangeError);
    // 129 groups would need 258 lines and so a draw of 512. They are refused although a placement
    // order for 512 exists.
    EXPECT_THROW(GetPlacementOrderTable(129), ERangeError);
    EXPECT_EQ(GetPlacementOrderTable(128).size(), 256u);
}

// Zero arguments are answered with false too, not with an exception as in the table look-ups.
TEST(GroupPlacement, NoMatchIsExemptFromNumbering) {
    EXPECT_FALSE(IsMatchWithoutNumber(8, 1, 1));
    EXPECT_FALSE(IsMatchWithoutNumber(0, 0, 0));
}
