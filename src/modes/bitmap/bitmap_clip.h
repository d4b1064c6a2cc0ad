// The Bitmap mode's point clipboard: a block of vertices copied from the selection and
// pasted back at another selection.
#pragma once

#include <vector>

#include "grid/grid_geometry.h"
#include "grid/sculpt_data.h"

namespace orvane {

// Width x Height vertices, row by row; an unselected cell of the block is a hole.
struct TSelectClip {
  int Width = 0;
  int Height = 0;
  std::vector<TDbl3D> Points;
};

// The X of a hole in the block.
inline constexpr double kClipHole = -100.0;

void ClearClip(TSelectClip& clip);
// The smallest block around the selected distinct cells; nothing selected empties the clip.
void CopySelection(const TSculptData& model, const TGridGeometry& grid, TSelectClip& clip);
// Writes the block with its highest column on the selection's highest column and its first
// row on the selection's lowest row, round the seams of the closed types; holes, cells
// outside the grid and locked cells are skipped. The pasted cells end up the selection.
// False, with nothing changed, when nothing is selected.
bool PasteClip(TSculptData& model, const TGridGeometry& grid, const TSelectClip& clip);

}  // namespace orvane
