// Selected-line detection and the even spacing of a selected run.
#include "modes/shared/line_runs.h"

namespace orvane {

namespace {

bool Sel(const TSculptData& m, int i, int k) { return m.Selected[i][k] != 0; }

// Rows rowFrom .. rowTo (outer) and columns 0 .. columnTo (inner): every selected vertex
// must lie in one column. First and Last become its lowest and highest selected rows.
bool ScanOneColumn(const TSculptData& m, int rowFrom, int rowTo, int columnTo, TLineRun& run) {
  for (int k = rowFrom; k <= rowTo; ++k)
    for (int i = 0; i <= columnTo; ++i) {
      if (!Sel(m, i, k)) continue;
      // A negative Line marks the run as unset, so the caller must pass one in that state; the
      // first selected vertex then starts it.
      if (run.Line < 0) {
        run = {i, 1, k, k};
      } else if (i != run.Line) {
        return false;
      } else {
        ++run.Count;
        run.Last = k;
      }
    }
  // With nothing selected, run comes back untouched and true, so callers test Line themselves.
  return true;
}

// The same for one row; First and Last become its first and last selected columns.
bool ScanOneRow(const TSculptData& m, int rowFrom, int rowTo, int columnTo, TLineRun& run) {
  for (int k = rowFrom; k <= rowTo; ++k)
    for (int i = 0; i <= columnTo; ++i) {
      if (!Sel(m, i, k)) continue;
      if (run.Line < 0) {
        run = {k, 1, i, i};
      } else if (k != run.Line) {
        return false;
      } else {
        ++run.Count;
        run.Last = i;
      }
    }
  return true;
}

// Rows 0 .. R-2 of a TORUS column form a ring: its one run, found from its two ends.
TLineRun TorusColumnRun(const TSculptData& m, const TGridGeometry& g, int c) {
  const int R = g.RowCount;
  // Ends are found by comparing each row with the one before it; the wrap pair (R-2, 0) is handled
  // first because the loop starts at k = 1.
  TLineRun run{c, 0, -1, -1};
  if (Sel(m, c, R - 2) && !Sel(m, c, 0)) run.Last = R - 2;
  else if (!Sel(m, c, R - 2) && Sel(m, c, 0)) run.First = 0;
  for (int k = 1; k <= R - 2; ++k) {
    if (Sel(m, c, k - 1) && !Sel(m, c, k)) {
      // A second falling edge means there are two separate runs, so there is no single line.
      if (run.Last != -1) return {};
      run.Last = k - 1;
    } else if (!Sel(m, c, k - 1) && Sel(m, c, k)) {
      if (run.First != -1) return {};
      run.First = k;
    }
  }
  // A whole ring has no ends, and so no line to space.
  if (run.First == -1 || run.Last == -1) return {};
  // On a wrap, with R = 9 and rows 6, 7, 0, 1 selected, First = 6 and Last = 1, so Count = 1 - 6 +
  // 9 = 4.
  run.Count = run.First <= run.Last ? run.Last - run.First + 1 : run.Last - run.First + R;
  return run;
}

// ((n - j) a + j b) / n on the given axes; the other coordinates stay.
void Interpolate(TDbl3D& v, const TDbl3D& a, const TDbl3D& b, int j, int n, std::initializer_list<int> axes) {
  // For example, j = 1 and n = 4 give (3a + b) / 4.
  for (int axis : axes) v[axis] = ((n - j) * a[axis] + j * b[axis]) / n;
}

}  // namespace

TLineRun FindColumnRun(const TSculptData& model, const TGridGeometry& grid) {
  const int C = grid.ColumnCount, R = grid.RowCount;
  TLineRun run;
  switch (model.SculptType) {
    case stSphere: {
      // On a SPHERE the scan skips the pole rows and the seam column; a selected pole at column 0
      // extends the run to that end.
      if (!ScanOneColumn(model, 1, R - 2, C - 2, run) || run.Line < 0) return {};
      if (Sel(model, 0, 0)) {
        ++run.Count;
        run.First = 0;
      }
      if (Sel(model, 0, R - 1)) {
        ++run.Count;
        run.Last = R - 1;
      }
      return run;
    }
    case stTorus:
      // On a TORUS the scan stops before the last row and the last column; once every selection
      // lies in one column, TorusColumnRun finds its ends around the ring.
      if (!ScanOneColumn(model, 0, R - 2, C - 2, run) || run.Line < 0) return {};
      return TorusColumnRun(model, grid, run.Line);
    case stPlane:
      // A PLANE scans everything and has no wrap; with nothing selected, run is returned with Line
      // still unset.
      if (!ScanOneColumn(model, 0, R - 1, C - 1, run)) return {};
      return run;
    case stCylinder:
      if (!ScanOneColumn(model, 0, R - 1, C - 2, run)) return {};
      return run;
    default: return {};
  }
}

TLineRun FindRingRun(const TSculptData& model, const TGridGeometry& grid, int row) {
  const int ring = grid.ColumnCount - 1;
  if (row < 0 || row >= grid.RowCount || ring < 1) return {};
  TLineRun run{row, 0, -1, -1};
  for (int i = 0; i < ring; ++i) {
    if (!Sel(model, i, row)) continue;
    // The ring has C-1 columns with the seam left out. A selected column whose left neighbour
    // (with wrap) is unselected starts a run; if its right neighbour is unselected, it ends one.
    if (!Sel(model, (i - 1 + ring) % ring, row)) {
      if (run.First != -1) return {};
      run.First = i;
    }
    if (!Sel(model, (i + 1) % ring, row)) {
      if (run.Last != -1) return {};
      run.Last = i;
    }
  }
  if (run.First == -1 || run.Last == -1) return {};
  // With C = 9 and columns 7, 0, 1 selected, First = 7 and Last = 1, so Count = 1 - 7 + 9 = 3.
  run.Count = run.First <= run.Last ? run.Last - run.First + 1 : run.Last - run.First + grid.ColumnCount;
  return run;
}

TLineRun FindRowRun(const TSculptData& model, const TGridGeometry& grid) {
  const int C = grid.ColumnCount, R = grid.RowCount;
  TLineRun run;
  switch (model.SculptType) {
    case stSphere:
      // A selected pole belongs to no ring, so it rules out a row run.
      if (Sel(model, 0, 0) || Sel(model, 0, R - 1)) return {};
      if (!ScanOneRow(model, 1, R - 2, C - 2, run) || run.Line < 0) return {};
      return FindRingRun(model, grid, run.Line);
    case stTorus:
      if (!ScanOneRow(model, 0, R - 2, C - 2, run) || run.Line < 0) return {};
      return FindRingRun(model, grid, run.Line);
    case stPlane:
      if (!ScanOneRow(model, 0, R - 1, C - 1, run)) return {};
      return run;
    case stCylinder:
      if (!ScanOneRow(model, 0, R - 1, C - 2, run) || run.Line < 0) return {};
      return FindRingRun(model, grid, run.Line);
    default: return {};
  }
}

bool ClayEqualAvailable(const TSculptData& model, const TGridGeometry& grid) {
  const TLineRun column = FindColumnRun(model, grid);
  // A column run takes precedence, and no row run is then tried. More than two points are needed
  // so there is a middle point to move.
  if (column.Line != -1) return column.Count > 2;
  const TLineRun row = FindRowRun(model, grid);
  return row.Line != -1 && row.Count > 2;
}

bool EqualiseRun(TSculptData& model, const TGridGeometry& grid, std::initializer_list<int> axes) {
  const int C = grid.ColumnCount, R = grid.RowCount;
  auto& v = model.Vertices;
  const auto unlocked = [&](int i, int k) { return model.Locked[i][k] == 0; };
  const TLineRun column = FindColumnRun(model, grid);
  if (column.Line != -1 && column.Count > 2) {
    // n is the number of gaps between the two end points; the end points themselves never move.
    const int c = column.Line, n = column.Count - 1;
    const TDbl3D a = v[c][column.First], b = v[c][column.Last];
    if (model.SculptType == stTorus) {
      // Round the ring from the row after the first end to the last one.
      for (int k = (column.First + 1) % (R - 1), j = 1; k != column.Last && j < n; k = (k + 1) % (R - 1), ++j)
        if (unlocked(c, k)) Interpolate(v[c][k], a, b, j, n, axes);
      // On a torus, row R-1 repeats row 0, so it is copied again after row 0 may have moved.
      v[c][R - 1] = v[c][0];
    } else {
      // Here j counts selected vertices in row order, so the ends j = 0 and j = n stay put.
      int j = 0;
      for (int k = 0; k < R; ++k) {
        if (!Sel(model, c, k)) continue;
        if (j > 0 && j < n && unlocked(c, k)) Interpolate(v[c][k], a, b, j, n, axes);
        ++j;
      }
    }
    return true;
  }
  const TLineRun row = FindRowRun(model, grid);
  if (row.Line == -1 || row.Count <= 2) return false;
  const int r = row.Line, n = row.Count - 1;
  const TDbl3D a = v[row.First][r], b = v[row.Last][r];
  if (model.SculptType == stPlane) {
    int j = 0;
    for (int i = 0; i < C; ++i) {
      if (!Sel(model, i, r)) continue;
      if (j > 0 && j < n && unlocked(i, r)) Interpolate(v[i][r], a, b, j, n, axes);
      ++j;
    }
  } else {
    // A ring row is walked with wrap over C-1 columns, and then the seam column C-1 is copied from
    // column 0 again.
    for (int i = (row.First + 1) % (C - 1), j = 1; i != row.Last && j < n; i = (i + 1) % (C - 1), ++j)
      if (unlocked(i, r)) Interpolate(v[i][r], a, b, j, n, axes);
    v[C - 1][r] = v[0][r];
  }
  return true;
}

}  // namespace orvane
