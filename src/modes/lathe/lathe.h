// The LATHE mode: a body of revolution shaped through one profile column of the grid.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>

#include "drawing/selection_frame.h"
#include "files/mode_text/lathe_text.h"
#include "grid/types.h"
#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"
#include "modes/shared/background_picture.h"

class QPainter;

namespace orvane {

// The nominal angle of column i around the axis, 2 pi i / (C-1), measured from +X towards +Y.
double LatheColumnAngle(int column, const TGridGeometry& grid);

// Distance of a vertex from the Z axis.
double LatheRadius(const TDbl3D& v);

// target.X, target.Y := rho times the unit direction of source in the XY plane; a source on
// the axis gives (rho, 0). target.Z is left alone.
void SetRadius(TDbl3D& target, const TDbl3D& source, double rho);

// The 2D view shows the profile column as (radius, height): radius to the right of the
// axis, height downwards. Edits of the profile are spread to every linked column.
class TLatheMode : public TBackgroundMode, public TSectionCursor {
 public:
  explicit TLatheMode(TModeContext context);

  void Draw(TSculptData& model, QImage& image) override;
  bool Press(TSculptData& model, int x, int y, bool add) override;
  void SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) override;
  void DragMove(TSculptData& model, double dx, double dy) override;
  void UpdateFrame(TSculptData& model, bool recentre) override;
  void DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) override;
  int HitTest(TSculptData& model, int x, int y) override;
  void DragFollow(TSculptData& model, double dx, double dy) override;

  const TModeTraits& Traits() const override;
  void Activate(TSculptData& model) override { FitLatheView(model); }
  TReadout Readout(const TSculptData&, int x, int y) override;
  int& Cursor() override { return Context.Grid.LatheColumn; }
  void StepSection(const TSculptData&, bool up) override;
  std::string SectionLabel() const override;
  QRect SectionArea(const TSculptData& model) const override;
  TMarkArray& SectionMarks() override { return Sides; }
  bool SectionsAreColumns() const override { return true; }

  // Widens the view for a diagonal profile column and puts the axis on the side where the
  // read-out shows the map level of the profile's dominant coordinate.
  void FitLatheView(const TSculptData& model);
  // (horizontal, vertical) map levels under the view pixel (x, y).
  std::pair<int, int> LatheReadout(int x, int y) const;
  // Spreads the moved rows of the profile column to every linked column.
  void RevolveProfile(TSculptData& model) const;
  // Pole flags of a SPHERE, the Fixed To axis rule, and the side of the selected profile points.
  void ApplyAxisRules(TSculptData& model) const;

  // Edit, Shape and Sides menu commands: each runs its operation below and the common
  // ending (revolve, clamp, recount); false when there was nothing to do.
  bool Rotate(TSculptData& model, double degrees) override;
  bool Align(TSculptData& model, bool vertical) override;
  bool EqualIntervals(TSculptData& model) override;
  bool Twist(TSculptData& model, int tag, double degrees) override;
  bool Magnet(TSculptData& model) override;
  bool Smooth(TSculptData& model, double radius) override;
  bool Pillar(TSculptData& model, int corners) override;
  bool Ball(TSculptData& model, int kind) override;
  bool Bevel(TSculptData& model, int tag) override;
  bool Cushion(TSculptData& model) override;
  bool SideSmooth(TSculptData& model) override;

  // Turns the selected points in the (radius, height) plane about the selection centre.
  void LatheRotate(TSculptData& model, double degrees) const;
  // Gives the selected points the centre's radius (vertical) or its height.
  void LatheAlign(TSculptData& model, bool vertical) const;
  // Spaces the selected rows of each column evenly; a TORUS ring may wrap or be whole.
  bool LatheEqualIntervals(TSculptData& model) const;
  // kind 0 ball, 1 cap, 2 cone, sized by each linked column's radius at CapRows.
  bool LatheBall(TSculptData& model, int kind) const;
  // Rounds the two rows where the end caps meet the wall.
  void LatheBevel(TSculptData& model) const;
  // Rows of a SPHERE become circles (sides 0) or regular polygons about the axis.
  bool LathePillar(TSculptData& model, int sides) const;
  // The tube of a TORUS becomes a circle or a regular polygon in every column.
  bool LatheTorusPillar(TSculptData& model, int sides) const;
  // The 32x32 pillow shape; false for any other grid.
  bool LatheCushion(TSculptData& model) const;
  // Turns a TORUS tube once about its own centre line over the circumference.
  void LatheTorusTwist(TSculptData& model, int direction) const;
  // Fills the free columns by interpolating between the nearest linked ones.
  bool LatheSideSmooth(TSculptData& model) const;

  // The picture is laid on a canvas as wide as the widest view and scaled to the current one.
  bool LoadBackgroundPicture(const QString& name, QString* reason) override;

  TMarkArray& LatheSides() { return Sides; }
  const TMarkArray& LatheSides() const { return Sides; }
  double LatheViewScale() const { return ViewScale; }
  int LatheAxisOffset() const { return AxisOffset; }

  // The profile column actually used: LatheColumn, or MidColumn while the cursor is outside 0 .. C-2.
  int ProfileColumn() const;
  // View pixel of a radius and a height, and back (model units).
  int ViewX(double radius) const;
  int ViewY(double height) const;
  double RadiusAt(double x) const;
  double HeightAt(double y) const;

 private:
  void BuildSilhouette(const TSculptData& model);
  void DrawProfile(QImage& image, const TSculptData& model) const;
  void DrawMarkers(QImage& image, const TSculptData& model) const;
  void SetOverlayMarks(TSculptData& model) const;
  TFramePixels FramePixels(const TSelectionFrame& frame) const;
  // The end of every command that edits the profile: revolve, clamp, recount.
  void FinishRevolved(TSculptData& model) const;

  TModeContext Context;
  TMarkArray Sides{};
  double ViewScale = 1.0;
  int AxisOffset = 0;
  // Silhouette polygons in map levels, kept between draws to avoid reallocating.
  std::vector<TDPoint> Outline1;
  std::vector<TDPoint> Outline2;
};

}  // namespace orvane
