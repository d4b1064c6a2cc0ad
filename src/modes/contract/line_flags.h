// A mode's choice of the grid lines it works on: one flag per column and per row.
#pragma once

#include <array>
#include <cstdint>

#include "grid/types.h"

namespace orvane {

// 257 entries and one spare, 1 = the line is used.
using TLineFlags = std::array<std::uint8_t, kGridCapacity + 1>;

struct TClayLines {
  TLineFlags ClayColumnLines{};
  TLineFlags ClayRowLines{};
};

// Every column and row line in use.
inline void ResetClayLines(TClayLines& lines) {
  lines.ClayColumnLines.fill(1);
  lines.ClayRowLines.fill(1);
}

}  // namespace orvane
