// Rebuilding the cross-sections of the BEND tube between its two rails.
#pragma once

#include <array>

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"
#include "grid/settings.h"
#include "modes/bend/bend_profiles.h"

namespace orvane {

inline constexpr int kChamferPercent = 5;

// Points per piece kind of the Chamfer section, for a section of 2^L + 1 columns.
struct TChamferCount {
  int HalfSide = 0;  // used twice: the two halves of the rail A side
  int Edge = 0;      // used three times: top, rail B side, bottom
  int Bevel = 0;     // used four times
};
// The counts for L = Round(log2 C); none (all 0) below 17 columns.
TChamferCount ChamferCounts(int level);

// What the rebuild of a row reads besides the model.
struct TBendSection {
  const TGridGeometry& Grid;
  const TBendProfiles& Profiles;
  int Type = 0;  // 0 Normal, 1 Chamfer, 2 .. 6 a profile
};

// Normal: the committed row turned and scaled by the similarity that takes its committed
// rung onto the current one. The two rail points themselves stay as they are: with rails at
// different heights the similarity would pull them off the place they were dragged to.
void ReshapeBendRow(TSculptData& model, const TGridGeometry& grid, int row);
// A box with bevelled corners between the rails; nothing below 17 columns.
void ChamferBendRow(TSculptData& model, const TGridGeometry& grid, int row);
// The profile laid between the rails: t along the rung, h as the height.
void ProfileBendRow(TSculptData& model, const TGridGeometry& grid, const TDPoints& profile, int row);

// Row k rebuilt by the section type.
void ApplyBendSection(TSculptData& model, const TBendSection& section, int row);

// Clamps, keeps the rows between shown rows evenly spaced when the settings ask for it, and
// rebuilds every row whose unlocked rail points differ from the committed grid.
void RebuildBend(TSculptData& model, const TBendSection& section, const TAppSettings& settings);

// The rows a rebuild may touch: 1 .. R-2 of a SPHERE (its poles stay), every row otherwise.
std::array<int, 2> BendRowRange(const TSculptData& model, const TGridGeometry& grid);

}  // namespace orvane
