// The Bitmap mode: the grid as a table of cells, edited level by level.
#pragma once

#include <cstdint>

#include <QImage>

#include "modes/bitmap/bitmap_clip.h"
#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"

namespace orvane {

// The side of a cell's coloured square for a ZoomBitmap setting (clamped to 2 .. 8); a cell
// takes two pixels more in each direction.
int BitmapCellSize(int zoomBitmap);

// Display column p shows grid column C-1-p, display row q grid row q: the table has the
// orientation of the saved sculpt map.
class TBitmapMode : public TMode, public TLevelEntry {
 public:
  explicit TBitmapMode(TModeContext context);

  const TModeTraits& Traits() const override;
  void Draw(TSculptData& model, QImage& image) override;
  // The press only chooses what the band writes: a band started on a selected cell deselects.
  bool Press(TSculptData& model, int x, int y, bool add) override;
  void SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) override;
  // The cells are edited through the point controls and commands, never dragged.
  void DragMove(TSculptData&, double, double) override {}
  void UpdateFrame(TSculptData&, bool) override {}
  void DragHandle(TSculptData&, int, int, int, int, int) override {}
  int HitTest(TSculptData&, int, int) override { return -1; }
  void DragFollow(TSculptData&, double, double) override {}
  TReadout Readout(const TSculptData& model, int x, int y) override;

  // The whole-grid magnet and smoothing pull the selection (the Bitmap and CLAY tabs).
  bool Magnet(TSculptData& model) override;
  bool Smooth(TSculptData& model, double radius) override;
  bool EqualIntervals(TSculptData& model) override;
  bool EqualAvailable(const TSculptData& model) const override;
  bool Copy(const TSculptData& model) override;
  bool Paste(TSculptData& model) override;
  bool Nudge(TSculptData& model, int dx, int dy, int dz) override;
  bool SetLevels(TSculptData& model, int x, int y, int z) override;
  std::optional<std::array<int, 3>> SelectedLevels(const TSculptData& model) const override;

  // The grid cell (column, row) under the view pixel (x, y), limited to the grid.
  std::pair<int, int> CellAt(int x, int y) const;
  // The top-left pixel of grid cell (column, row).
  QPoint CellOrigin(int column, int row) const;
  int CellSize() const { return BitmapCellSize(Context.Settings.ZoomBitmap); }
  std::uint8_t PaintValue() const { return FPaintValue; }
  const TSelectClip& PointClip() const { return FPointClip; }

 private:
  void SelectSeams(TSculptData& model, int g, int f, int a, int b) const;

  TModeContext Context;
  std::uint8_t FPaintValue = 1;
  TSelectClip FPointClip;
};

}  // namespace orvane
