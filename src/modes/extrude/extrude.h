// The EXTRUDE mode: one row of the grid as a cross-section seen from above, carried along
// the linked rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>

#include "drawing/selection_frame.h"
#include "grid/types.h"
#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"
#include "modes/shared/background_picture.h"

namespace orvane {

// The similarity in X-Y that carried a section point from base to moved about a centre:
// the turn and the scale as one complex factor Re + i Im. A section point on the centre
// gives the scale 1 (the turn is then the moved point's direction).
struct TSectionFollow {
  TDPoint Centre;
  double Re = 1.0, Im = 0.0;
};
TSectionFollow SectionFollow(const TDPoint& centre, const TDbl3D& base, const TDbl3D& moved);
// target.X and target.Y := the similarity applied to targetBase; target.Z is left alone.
void ApplyFollow(const TSectionFollow& follow, TDbl3D& target, const TDbl3D& targetBase);

// Both at once, for one target.
void FollowSection(const TDPoint& centre, const TDbl3D& base, const TDbl3D& moved, TDbl3D& target,
                   const TDbl3D& targetBase);

// The view shows the X-Y plane with both axes falling: +X to the left, +Y upwards. A
// reshaped section turns and scales every linked row column by column; the Z coordinates
// never change here.
class TExtrudeMode : public TBackgroundMode, public TSectionCursor {
 public:
  explicit TExtrudeMode(TModeContext context);

  void Draw(TSculptData& model, QImage& image) override;
  bool Press(TSculptData& model, int x, int y, bool add) override;
  void SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) override;
  void DragMove(TSculptData& model, double dx, double dy) override;
  void UpdateFrame(TSculptData& model, bool recentre) override;
  void DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) override;
  int HitTest(TSculptData& model, int x, int y) override;
  void DragFollow(TSculptData& model, double dx, double dy) override;

  const TModeTraits& Traits() const override;
  void Activate(TSculptData& model) override;
  TReadout Readout(const TSculptData&, int x, int y) override;
  int& Cursor() override { return Context.Grid.ExtrudeRow; }
  void StepSection(const TSculptData& model, bool up) override;
  std::string SectionLabel() const override;
  QRect SectionArea(const TSculptData& model) const override;
  TMarkArray& SectionMarks() override { return Sides; }
  int SidesFirstIndex(const TSculptData& model) const override;

  // Edit, Shape and Sides menu commands; false when there was nothing to do.
  bool Rotate(TSculptData& model, double degrees) override;
  bool Align(TSculptData& model, bool vertical) override;
  bool EqualIntervals(TSculptData& model) override;
  bool EqualCurves(TSculptData& model) override;
  bool Twist(TSculptData& model, int tag, double degrees) override;
  bool Optimize(TSculptData& model) override;
  bool Smooth(TSculptData& model, double radius) override;
  bool Pillar(TSculptData& model, int corners) override;
  bool FillPillar(TSculptData& model) override;
  bool SideSmooth(TSculptData& model) override;

  // Copies the X-Y position of point (column, row) to its partners in the same row by the
  // View > Symmetry choice; a selected or locked partner is left alone.
  void ApplySymmetry(TSculptData& model, int column, int row) const;
  // Seam and pole flags of the section rows, and the Fixed To axis rule for the poles.
  void ExtrudeAxisRules(TSculptData& model) const;
  // Spreads the moved section points to the linked rows; run after every edit here.
  void SpreadSection(TSculptData& model) const;

  // Operations of the commands (without their common ending).
  void ExtrudeRotate(TSculptData& model, double degrees) const;
  void ExtrudeAlign(TSculptData& model, bool vertical) const;
  bool ExtrudeEqualIntervals(TSculptData& model, bool curves) const;
  // Every row of the section (the cap of a SPHERE, else the whole grid) becomes a circle
  // (sides 0) or a regular polygon of 3 .. 8 sides through its column 0 point.
  bool SectionPillar(TSculptData& model, int sides) const;
  // Rebuilds the inner rings of the bottom cap so that no spoke crosses the outline.
  void OptimizeCap(TSculptData& model) const;


  TMarkArray& ExtrudeSides() { return Sides; }
  const TMarkArray& ExtrudeSides() const { return Sides; }
  int SymmetryMode() const;
  // The row shown and edited: ExtrudeRow, or CapRows while the cursor is outside the grid.
  int SectionRow() const;
  // The rows the handlers act on: the whole bottom cap of a SPHERE whose section is the cap
  // row, otherwise the section row alone.
  std::pair<int, int> SectionRows(const TSculptData& model) const;

  // View pixel of a model X or Y (both falling), and back.
  int ViewX(double x) const;
  int ViewY(double y) const;
  double XAt(double px) const;
  double YAt(double py) const;

 private:
  void BuildOutline(const TSculptData& model);
  void DrawLines(QImage& image, const TSculptData& model) const;
  void DrawMarkers(QImage& image, const TSculptData& model) const;
  void SetOverlayMarks(TSculptData& model) const;
  TFramePixels FramePixels(const TSelectionFrame& frame) const;
  void SpreadCap(TSculptData& model) const;
  void SpreadRow(TSculptData& model, int row) const;
  // Rotate, Align and the spacing commands end alike: spread, clamp, recount.
  void FinishSpread(TSculptData& model) const;

  TModeContext Context;
  TMarkArray Sides{};
  std::vector<TDPoint> Outline;  // kept between draws to avoid reallocating
};

}  // namespace orvane
