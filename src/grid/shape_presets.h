// Shape presets shared by the sweeping modes: every section replaced by a circle or a
// regular polygon laid on its rung.
#pragma once

#include <optional>
#include <span>

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"

namespace orvane {

// Closes both ends to single points and lays on rows 1 .. R-2 a circle (sides 0) or a
// regular polygon of 3 .. 8 sides through the rail A point, in the plane of the rung
// (column 0 to MidColumn) and the Y axis, about the middle of the rung. Locked points stay.
// For an even side count rail B stays; for an odd one it moves to the middle of the
// opposite side. False, with nothing changed, for any other side count.
bool BendShapePreset(TSculptData& model, const TGridGeometry& grid, int sides);

// The TORUS form: every column's rows 0 .. R-2 become a circle (sides 0) or a regular
// polygon through its rail A point (row R-1), in the plane of the column's rung (row R-1 to
// MidRow) and the Z axis, running downwards in Z first; row R-1 then repeats row 0. Locked
// points stay. False, with nothing changed, for any other side count.
bool BendTorusShapePreset(TSculptData& model, const TGridGeometry& grid, int sides);

// The side counts of a preset of sides sides (0: a circle, an empty list) on a ring of
// segments segments; none when the side table does not cover that ring.
std::optional<std::span<const int>> PresetSplit(int sides, int segments);
// Point j of such a ring of circumradius r, as (along the rung towards rail A, across it):
// on the circle at the angle 2 pi j / segments, or on the polygon's sides, split[q] segments
// on side q, corner 0 towards rail A.
TDPoint RingPoint(std::span<const int> split, int segments, double r, int j);

// Every section between the poles becomes the circle through its rail A point, whatever
// is locked (the shape built after reading BEND text).
void RoundBendSections(TVertexGrid& vertices, const TGridGeometry& grid);

}  // namespace orvane
