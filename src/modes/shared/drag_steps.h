// The steps every drag of a drawing mode shares.
#pragma once

#include <cmath>

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"
#include "modes/contract/mode_handlers.h"

namespace orvane {

// A drag value that is not finite counts as no move.
inline double FiniteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

// Puts the committed grid back: every drag step starts from it, so a drag never accumulates.
void RestoreBase(TSculptData& model, const TGridGeometry& grid);

// Snaps the grid to the view's grid levels when "Grid" is on.
void SnapIfGrid(TSculptData& model, const TModeContext& context);

}  // namespace orvane
