/*
 * Supplies the order in which the lines of an elimination draw are filled, for sizes that are
 * powers of two from 2 to 512. Fixed tables are copied once into vectors, and a size is turned
 * into a table index before each lookup. The lookups read a table from its front by position or
 * from its end by rank. For a number of groups, a further function rearranges the start of a table
 * so that chosen lines are kept in opposite halves of the draw.
 */
#include "model/draws/placement_orders.h"

#include "base/checked_int.h"

#include <algorithm>
#include <array>
#include <string>

namespace orvane {

namespace {

// Each table is a permutation of the lines: the first half one line of every first-round pair in
// seeding order, the second half their opponents, so that read from the end it is the bye order.
const int Lines2[] = {
    1, 2,
};
const int Lines4[] = {
    1, 4, 3, 2,
};
const int Lines8[] = {
    1, 8, 3, 5, 4, 6, 7, 2,
};
const int Lines16[] = {
    1, 16, 5, 12, 7, 10, 14, 4, 3, 13, 9, 8, 11, 6, 15, 2,
};
// The first four entries fall in four different quarters (1, 32, 9, 24), and the first eight in
// eight different eighths.
const int Lines32[] = {
    1, 32, 9, 24, 17, 16, 8, 25, 27, 6, 14, 19, 11, 22, 30, 4, 3, 29, 21, 12, 13, 20, 28, 5, 26, 7, 18,
    15, 23, 10, 31, 2,
};
const int Lines64[] = {
    1, 64, 17, 48, 33, 32, 16, 49, 56, 9, 25, 40, 41, 24, 8, 57, 59, 6, 22, 43, 38, 27, 11, 54, 51, 14,
    30, 35, 46, 19, 3, 62, 4, 61, 45, 20, 29, 36, 52, 13, 12, 53, 37, 28, 21, 44, 60, 5, 58, 7, 42, 23,
    39, 26, 55, 10, 50, 15, 34, 31, 47, 18, 63, 2,
};
const int Lines128[] = {
    1, 128, 33, 96, 64, 65, 32, 97, 17, 112, 49, 80, 48, 81, 16, 113, 9, 120, 41, 88, 56, 73, 24, 105,
    25, 104, 57, 72, 40, 89, 8, 121, 6, 123, 91, 38, 59, 70, 102, 27, 22, 107, 75, 54, 43, 86, 118, 11,
    14, 115, 83, 46, 51, 78, 110, 19, 30, 99, 67, 62, 35, 94, 126, 3, 4, 125, 93, 36, 61, 68, 100, 29,
    20, 109, 77, 52, 45, 84, 116, 13, 12, 117, 85, 44, 53, 76, 108, 21, 28, 101, 69, 60, 37, 92, 124,
    5, 122, 7, 90, 39, 71, 58, 103, 26, 106, 23, 74, 55, 87, 42, 119, 10, 114, 15, 82, 47, 79, 50, 111,
    18, 98, 31, 66, 63, 95, 34, 127, 2,
};
const int Lines256[] = {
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
// The same spread holds here: 1, 512, 384 and 129 lie in different quarters of 128 lines, and the
// first eight entries in different blocks of 64.
const int Lines512[] = {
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

// The place in the array is the index that TableIndex returns, so a new size must be added in the
// same order here and in the loop bound there.
struct TPlacementOrders {
    std::array<std::vector<int>, 9> Orders;  // draw sizes 2, 4, ..., 512

    TPlacementOrders() {
        Orders = {std::vector<int>(std::begin(Lines2), std::end(Lines2)),
                  std::vector<int>(std::begin(Lines4), std::end(Lines4)),
                  std::vector<int>(std::begin(Lines8), std::end(Lines8)),
                  std::vector<int>(std::begin(Lines16), std::end(Lines16)),
                  std::vector<int>(std::begin(Lines32), std::end(Lines32)),
                  std::vector<int>(std::begin(Lines64), std::end(Lines64)),
                  std::vector<int>(std::begin(Lines128), std::end(Lines128)),
                  std::vector<int>(std::begin(Lines256), std::end(Lines256)),
                  std::vector<int>(std::begin(Lines512), std::end(Lines512))};
    }
};

// Built on the first call and kept until the program ends, so references to its vectors stay valid
// for callers.
const TPlacementOrders& Tables() {
    static const TPlacementOrders tables;
    return tables;
}

// Index of the table for a draw size, or -1.
int TableIndex(int drawSize) {
    // Size doubles along with the index: 2 gives 0, 8 gives 2 and 512 gives 8. Zero, negative and
    // in-between sizes match nothing.
    for (int i = 0, size = 2; i < 9; ++i, size *= 2)
        if (size == drawSize) return i;
    return -1;
}

}  // namespace

bool HasPlacementOrder(int drawSize) { return TableIndex(drawSize) >= 0; }

// Throws for a size without a table, whereas the two lookups below return a fixed value; ask
// HasPlacementOrder first when the size is uncertain.
const std::vector<int>& PlacementOrder(int drawSize) {
    const int index = TableIndex(drawSize);
    if (index < 0) throw ERangeError("No placement order for a draw of " + std::to_string(drawSize) + " lines");
    return Tables().Orders[std::size_t(index)];
}

int PlacementOrderPosition(int drawSize, int k) {
    const int index = TableIndex(drawSize);
    if (index < 0) return 1;
    const std::vector<int>& order = Tables().Orders[std::size_t(index)];
    // The message names the index counted from 0, so k = 9 in a draw of 8 reports 8.
    if (k < 1 || k > int(order.size()))
        throw ERangeError("List index out of bounds (" + std::to_string(k - 1) + ")");
    return order[std::size_t(k - 1)];
}

int PlacementOrderRank(int drawSize, int line) {
    const int index = TableIndex(drawSize);
    if (index < 0) return 0;
    const std::vector<int>& order = Tables().Orders[std::size_t(index)];
    const auto it = std::find(order.begin(), order.end(), line);
    return it == order.end() ? 0 : drawSize - int(it - order.begin());
}

// Returns two lines per group, the winners' lines first. They are the first 2n entries of the next
// large enough table, with some pairs turned round: 3 groups give 1, 8, 3, 5, 4, 6. The largest
// count, 128, needs the table for 256.
std::vector<int> GetPlacementOrderTable(int groupCount) {
    const int n = groupCount;
    if (n < 1 || n > 128)
        throw ERangeError("No placement table for " + std::to_string(n) + " groups");
    const int b = 2 * n;
    // The smallest table with room for all entries: 5 groups need 10 lines and use the table for
    // 16.
    int size = 2;
    while (size < b) size *= 2;
    const std::vector<int>& t = PlacementOrder(size);
    const int half = size / 2;
    // Lines up to half form the top of the draw, the others the bottom.
    auto sameHalf = [half](int x, int y) { return (x <= half) == (y <= half); };

    // The zeros are only placeholders. The forward loop stops at entry size / 2 and the backward
    // loop comes down to that same entry, so no gap or overlap is left.
    std::vector<int> result(std::size_t(b), 0);
    for (int i = 0; i < n; ++i) result.at(std::size_t(i)) = t.at(std::size_t(i));
    int j = n;
    // An odd count splits a table pair between the last winner and the next entry. Copying the
    // second one here makes j even, which both loops need to read whole pairs.
    if (n % 2 == 1) result.at(std::size_t(j++)) = t.at(std::size_t(n));

    // Forward pairs fill the entries after the winners, each compared with a winner line counted
    // back from the middle.
    int a = j / 2;
    for (int k = a; k <= size / 4 - 1; ++k) {
        const int g = t.at(std::size_t(2 * k)), h = t.at(std::size_t(2 * k + 1));
        const int x = result.at(std::size_t((n / 2) * 2 - 2 - 2 * (k - a)));
        result.at(std::size_t(j)) = sameHalf(x, g) ? g : h;
        result.at(std::size_t(j + 1)) = sameHalf(x, g) ? h : g;
        j += 2;
    }
    // Backward pairs fill the list from its end, compared with the winner lines from the start.
    a = j / 2;
    int w = b - 1;
    for (int k = a; k <= n - 1; ++k) {
        const int g = t.at(std::size_t(2 * k)), h = t.at(std::size_t(2 * k + 1));
        const int x = result.at(std::size_t(2 * (k - a)));
        result.at(std::size_t(w)) = sameHalf(x, g) ? h : g;
        result.at(std::size_t(w - 1)) = sameHalf(x, g) ? g : h;
        w -= 2;
    }
    return result;
}

bool IsMatchWithoutNumber(int, int, int) { return false; }

}  // namespace orvane
