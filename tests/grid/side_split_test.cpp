/*
 * Checks SideSplit, which for a ring of 2^level points and a polygon with a given number of sides
 * returns how many points each side takes. In range, every count is non-negative, the counts sum
 * to the ring, and table entries past the side count are zero. Pairs beyond the table give an
 * empty span, and SideSplitLevel maps a ring size back to its level.
 */
#include "grid/side_split.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(SideSplit, EveryPolygonSharesOutTheWholeRing) {
  for (int level = kSideSplitMinLevel; level <= kSideSplitMaxLevel; ++level)
    for (int sides = kSideSplitMinSides; sides <= kSideSplitMaxSides; ++sides) {
      const std::span<const int> counts = SideSplit(level, sides);
      ASSERT_EQ(int(counts.size()), sides);
      // 1 << level is the ring size, 32 at level 5.
      EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 1 << level) << "L " << level << " s " << sides;
      for (int n : counts) EXPECT_GE(n, 0);
      // Sides past the polygon's own count stay empty.
      for (int q = sides; q < kSideSplitMaxSides; ++q) EXPECT_EQ(kSideSplit[level][sides][q], 0);
    }
}

TEST(SideSplit, OutsideTheTableIsEmpty) {
  // In each pair the level or the side count lies beyond the table.
  const int cases[][2] = {{1, 4}, {9, 4}, {5, 2}, {5, 9}, {-1, 3}, {0, 0}};
  for (const auto& c : cases) EXPECT_TRUE(SideSplit(c[0], c[1]).empty()) << c[0] << " " << c[1];
}

TEST(SideSplit, KnownRows) {
  struct Case {
    int Level, Sides;
    std::vector<int> Counts;
  };
  const Case cases[] = {
      {5, 3, {12, 8, 12}},
      {5, 4, {8, 8, 8, 8}},
      {2, 8, {0, 1, 0, 1, 0, 1, 0, 1}},
      {6, 7, {8, 12, 8, 8, 8, 12, 8}},
      {8, 5, {52, 52, 48, 52, 52}},
  };
  for (const Case& c : cases) {
    const std::span<const int> counts = SideSplit(c.Level, c.Sides);
    EXPECT_EQ(std::vector<int>(counts.begin(), counts.end()), c.Counts) << c.Level << " " << c.Sides;
  }
}

TEST(SideSplit, LevelOfRing) {
  const int cases[][2] = {{4, 2}, {8, 3}, {16, 4}, {32, 5}, {64, 6}, {128, 7}, {256, 8}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(SideSplitLevel(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace orvane
