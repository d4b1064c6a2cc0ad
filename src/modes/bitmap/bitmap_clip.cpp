// Copy and paste of vertex blocks in the Bitmap mode.
#include "modes/bitmap/bitmap_clip.h"

#include <algorithm>

namespace orvane {

namespace {

// The cells that are not seam or pole copies of others, as copy and paste see them.
struct TDistinct {
  int Columns;
  int Rows;
};
// Any type other than a plane drops its last column, and a torus also drops its last row. For
// example, with 33 columns and 33 rows a plane gives 33 x 33, a torus 32 x 32, and any other type
// 32 x 33.
TDistinct DistinctCells(const TSculptData& m, const TGridGeometry& g) {
  return {m.SculptType == stPlane ? g.ColumnCount : g.ColumnCount - 1,
          m.SculptType == stTorus ? g.RowCount - 1 : g.RowCount};
}

// C++ % keeps the sign of v, so adding n gives a value in 0 .. n-1. For example, Wrap(-1, 32) is
// 31. n must be positive.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

void ClearClip(TSelectClip& clip) {
  clip.Width = 0;
  clip.Height = 0;
  clip.Points.clear();
}

void CopySelection(const TSculptData& model, const TGridGeometry& grid, TSelectClip& clip) {
  const TDistinct d = DistinctCells(model, grid);
  // The bounds start past the far edges so the first selected cell sets all four; right still
  // below zero means nothing is selected.
  int left = d.Columns, right = -1, top = d.Rows, bottom = -1;
  for (int i = 0; i < d.Columns; ++i)
    for (int k = 0; k < d.Rows; ++k)
      if (model.Selected[i][k] == 1) {
        left = std::min(left, i);
        right = std::max(right, i);
        top = std::min(top, k);
        bottom = std::max(bottom, k);
      }
  if (right < 0) {
    ClearClip(clip);
    return;
  }
  clip.Width = right - left + 1;
  clip.Height = bottom - top + 1;
  // Every slot starts as a hole and is filled row by row at u * Width + v. For example, selected
  // cells (3,5) and (5,6) give a 3 x 2 block with only two slots filled.
  clip.Points.assign(std::size_t(clip.Width) * clip.Height, TDbl3D{kClipHole, 0.0, 0.0});
  for (int u = 0; u < clip.Height; ++u)
    for (int v = 0; v < clip.Width; ++v)
      if (model.Selected[left + v][top + u] == 1) clip.Points[std::size_t(u) * clip.Width + v] = model.Vertices[left + v][top + u];
}

bool PasteClip(TSculptData& model, const TGridGeometry& grid, const TSelectClip& clip) {
  const TDistinct d = DistinctCells(model, grid);
  const int C = grid.ColumnCount, R = grid.RowCount;
  // The anchor is the highest selected column and the lowest selected row among the distinct
  // cells.
  int highColumn = -1, lowRow = d.Rows;
  for (int i = 0; i < d.Columns; ++i)
    for (int k = 0; k < d.Rows; ++k)
      if (model.Selected[i][k] == 1) {
        highColumn = std::max(highColumn, i);
        lowRow = std::min(lowRow, k);
      }
  if (highColumn < 0) return false;
  // The old selection is cleared before writing. If the clip is empty or inconsistent, the result
  // is true with nothing selected.
  FillFlags(model.Selected, 0, grid);
  const bool plane = model.SculptType == stPlane, torus = model.SculptType == stTorus;
  if (clip.Width > 0 && clip.Height > 0 && clip.Points.size() == std::size_t(clip.Width) * clip.Height)
    for (int u = 0; u < clip.Height; ++u)
      for (int v = 0; v < clip.Width; ++v) {
        const TDbl3D& e = clip.Points[std::size_t(u) * clip.Width + v];
        // The block's last column, v = Width-1, lands on highColumn. For example, with highColumn
        // 2 and Width 4, k runs -1 .. 2; a closed type wraps -1 to C-2, and a plane skips it.
        int k = highColumn - clip.Width + 1 + v;
        int r = lowRow + u;
        if (!plane) k = Wrap(k, C - 1);
        if (torus) {
          // Row R-1 is the master that stitching copies into row 0.
          r = Wrap(r, R - 1);
          // For example, with R = 33 a row of 32 wraps to 0 and is then moved to 32, so writes
          // never land on the stitched copy row.
          if (r == 0) r = R - 1;
        }
        // A hole is recognised only by an X exactly equal to kClipHole.
        if (e.X == kClipHole || k < 0 || k >= C || r < 0 || r >= R || model.Locked[k][r] != 0) continue;
        model.Vertices[k][r] = e;
        model.Selected[k][r] = 1;
      }
  // Clamping comes before UpdateSelection so the recounted selection sees the final positions.
  ClampVertices(model.Vertices, grid);
  UpdateSelection(model, grid);
  return true;
}

}  // namespace orvane
