// How the segments of a closed ring are shared out over the sides of a regular polygon,
// for the polygon presets of every sweeping mode.
#pragma once

#include <array>
#include <span>

namespace orvane {

inline constexpr int kSideSplitMinLevel = 2;  // a ring of 4 segments
inline constexpr int kSideSplitMaxLevel = 8;  // a ring of 256 segments
inline constexpr int kSideSplitMinSides = 3;
inline constexpr int kSideSplitMaxSides = 8;

// [L][s][q]: the number of ring segments on side q of an s-sided polygon when the ring has
// 2^L segments. Every used (L, s) sums to 2^L; the small rings leave some sides empty.
// Entries outside L 2 .. 8, s 3 .. 8 and q < s are 0.
using TSideSplitTable = std::array<std::array<std::array<int, kSideSplitMaxSides>, kSideSplitMaxSides + 1>,
                                   kSideSplitMaxLevel + 1>;
extern const TSideSplitTable kSideSplit;

// The side counts for a ring of 2^level segments and a polygon of sides sides; empty when
// either is outside the table.
std::span<const int> SideSplit(int level, int sides);

// The table level of a ring with segments segments: Round(log2(segments)).
int SideSplitLevel(int segments);

}  // namespace orvane
