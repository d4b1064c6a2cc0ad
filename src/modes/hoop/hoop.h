// The HOOP mode: the outline of one ring of the grid, copied to the linked rings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include "drawing/selection_frame.h"
#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"
#include "modes/shared/background_picture.h"
#include "modes/hoop/hoop_plane.h"

namespace orvane {

// The view shows the plane of the edited row's rung face on: u along the rung (column 0 on
// the left), the height upwards. Every edit of the row is copied to the linked rows, each
// scaled to its own rung and turned to its direction.
class THoopMode : public TBackgroundMode, public TSectionCursor {
 public:
  explicit THoopMode(TModeContext context);

  void Draw(TSculptData& model, QImage& image) override;
  bool Press(TSculptData& model, int x, int y, bool add) override;
  void SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) override;
  void DragMove(TSculptData& model, double dx, double dy) override;
  void UpdateFrame(TSculptData& model, bool recentre) override;
  void DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) override;
  int HitTest(TSculptData& model, int x, int y) override;
  void DragFollow(TSculptData& model, double dx, double dy) override;

  const TModeTraits& Traits() const override;
  void Activate(TSculptData& model) override { FitHoopView(model); }
  TReadout Readout(const TSculptData&, int x, int y) override;
  int& Cursor() override { return Context.Grid.HoopRow; }
  void StepSection(const TSculptData& model, bool up) override;
  std::string SectionLabel() const override;
  QRect SectionArea(const TSculptData& model) const override;
  TMarkArray& SectionMarks() override { return Sides; }
  int SidesFirstIndex(const TSculptData&) const override { return 0; }

  // Edit menu commands; each ends with the spread to the linked rows.
  bool Rotate(TSculptData& model, double degrees) override;
  bool Align(TSculptData& model, bool vertical) override;
  bool EqualIntervals(TSculptData& model) override;
  bool Smooth(TSculptData& model, double radius) override;


  // Fits the view plane to the edited row's current rung; it stays until the next fit.
  void FitHoopView(const TSculptData& model);
  // Re-spaces the edited row's shown segments, then copies its shape, relative to its
  // committed rung, to every linked row.
  void SpreadHoopRow(TSculptData& model) const;
  // Writes the symmetry partners of the moved point (a, edited row).
  void ApplyHoopSymmetry(TSculptData& model, int a) const;

  TMarkArray& HoopSides() { return Sides; }
  const THoopPlane& Plane() const { return View; }
  // The edited row, kept inside the grid.
  int Row() const;
  // View pixel of a plane coordinate (u across, w up), and back.
  int ViewX(double u) const;
  int ViewY(double w) const;
  double UAt(double x) const;
  double WAt(double y) const;

 private:
  void BuildOutline(const TSculptData& model);
  void DrawBackground(QImage& image);
  void DrawHoopAxes(QImage& image) const;
  void DrawHoopLine(QImage& image) const;
  void DrawMarkers(QImage& image, const TSculptData& model) const;
  TFramePixels FramePixels(const TSelectionFrame& frame) const;
  // Point (a, row) := the plane point p, then its partners.
  void MovePoint(TSculptData& model, int a, TDPoint p) const;
  bool Movable(const TSculptData& model, int a) const;
  int SymmetryMode() const { return Context.View ? Context.View->SymmetryMode : 0; }

  TModeContext Context;
  TMarkArray Sides{};
  THoopPlane View;
  std::vector<TDPoint> Outline;  // plane coordinates, kept between draws
  std::array<QImage, 2> Masks;   // the outline's mask in the picture's pixels, two in turn
  int MaskTurn = 0;
};

}  // namespace orvane
