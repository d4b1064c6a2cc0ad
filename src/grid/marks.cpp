// Mark tables: fill, pattern, invert, copy, count.
#include "grid/marks.h"

#include <algorithm>

namespace orvane {

void FillMarks(TMarkArray& marks, std::uint8_t value) { marks.fill(value); }

void PatternMarks(TMarkArray& marks, int n) {
  n = std::max(n, 1);
  // With n = 3, entries 0..2 get 1, 3..5 get 0 and 6..8 get 1, across the whole capacity rather
  // than the used block.
  for (int i = 0; i < kGridCapacity; ++i) marks[i] = ((i / n) % 2 == 0) ? 1 : 0;
}

void InvertMarks(TMarkArray& marks) {
  for (auto& m : marks) {
    if (m == 0) m = 1;
    else if (m == 1) m = 0;
  }
}

void CopyMarks(const TMarkArray& from, TMarkArray& to) { to = from; }

int CountMarks(const TMarkArray& marks) {
  // Every nonzero entry counts, so an emphasised 2 counts the same as a 1.
  return static_cast<int>(std::count_if(marks.begin(), marks.end(), [](std::uint8_t m) { return m != 0; }));
}

}  // namespace orvane
