/*
 * Builds a table, once at static initialisation, that shares the segments of a closed ring among
 * the sides of a polygon, and reads rows back from it. SideSplitLevel turns a segment count into a
 * table level. SideSplit then returns that level's row for a side count, as a view into the
 * constant table.
 */
#include "grid/side_split.h"

#include <cmath>

#include "grid/rounding.h"

namespace orvane {

const TSideSplitTable kSideSplit = [] {
  TSideSplitTable t{};
  auto set = [&t](int level, int sides, std::initializer_list<int> counts) {
    int q = 0;
    // Sides past the end of the list keep 0. For example, level 3 with 5 sides stores {2, 1, 2, 1,
    // 2}, which sums to 8 segments.
    for (int n : counts) t[level][sides][q++] = n;
  };
  set(2, 3, {1, 2, 1});
  set(2, 4, {1, 1, 1, 1});
  set(2, 5, {1, 1, 0, 1, 1});
  set(2, 6, {1, 0, 1, 1, 0, 1});
  set(2, 7, {1, 0, 1, 0, 1, 0, 1});
  set(2, 8, {0, 1, 0, 1, 0, 1, 0, 1});
  set(3, 3, {2, 4, 2});
  set(3, 4, {2, 2, 2, 2});
  set(3, 5, {2, 1, 2, 1, 2});
  set(3, 6, {1, 2, 1, 1, 2, 1});
  set(3, 7, {1, 1, 1, 2, 1, 1, 1});
  set(3, 8, {1, 1, 1, 1, 1, 1, 1, 1});
  set(4, 3, {6, 4, 6});
  set(4, 4, {4, 4, 4, 4});
  set(4, 5, {4, 2, 4, 2, 4});
  set(4, 6, {2, 4, 2, 2, 4, 2});
  set(4, 7, {2, 2, 2, 4, 2, 2, 2});
  set(4, 8, {2, 2, 2, 2, 2, 2, 2, 2});
  set(5, 3, {12, 8, 12});
  set(5, 4, {8, 8, 8, 8});
  set(5, 5, {8, 4, 8, 4, 8});
  set(5, 6, {4, 8, 4, 4, 8, 4});
  set(5, 7, {4, 4, 4, 8, 4, 4, 4});
  set(5, 8, {4, 4, 4, 4, 4, 4, 4, 4});
  set(6, 3, {20, 24, 20});
  set(6, 4, {16, 16, 16, 16});
  set(6, 5, {16, 8, 16, 8, 16});
  set(6, 6, {12, 8, 12, 12, 8, 12});
  set(6, 7, {8, 12, 8, 8, 8, 12, 8});
  set(6, 8, {8, 8, 8, 8, 8, 8, 8, 8});
  set(7, 3, {44, 40, 44});
  set(7, 4, {32, 32, 32, 32});
  set(7, 5, {24, 28, 24, 28, 24});
  set(7, 6, {20, 24, 20, 20, 24, 20});
  set(7, 7, {16, 20, 20, 16, 20, 20, 16});
  set(7, 8, {16, 16, 16, 16, 16, 16, 16, 16});
  set(8, 3, {84, 88, 84});
  set(8, 4, {64, 64, 64, 64});
  set(8, 5, {52, 52, 48, 52, 52});
  set(8, 6, {44, 40, 44, 44, 40, 44});
  set(8, 7, {36, 36, 36, 40, 36, 36, 36});
  set(8, 8, {32, 32, 32, 32, 32, 32, 32, 32});
  return t;
}();

std::span<const int> SideSplit(int level, int sides) {
  if (level < kSideSplitMinLevel || level > kSideSplitMaxLevel || sides < kSideSplitMinSides ||
      sides > kSideSplitMaxSides)
    return {};
  // The span stops at sides, so the unused trailing zeros of the fixed inner array are not part of
  // the result.
  return std::span<const int>(kSideSplit[level][sides].data(), std::size_t(sides));
}

// 32 segments give exactly 5. A count of 0 or less gives level 0, which lies outside the table, so
// SideSplit then returns an empty span.
int SideSplitLevel(int segments) { return segments > 0 ? RoundToInt(std::log2(double(segments)), 0, 31) : 0; }

}  // namespace orvane
