// The CLAY mode: free editing of the grid points in three orthographic views.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>

#include "drawing/selection_frame.h"
#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"
#include "modes/shared/background_picture.h"

namespace orvane {

// One view plane: the axes shown across and down, the axis looking into the screen, and
// their directions (+1: the view coordinate rises with the axis; depth times DepthDir is
// the nearness to the viewer).
struct TClayView {
  int HAxis = 0;
  int VAxis = 2;
  int DepthAxis = 1;
  double HDir = -1.0;
  double VDir = 1.0;
  double DepthDir = -1.0;
};

// The planes by the ClayMode setting: XZ (as the other modes' view), YZ and XY.
inline constexpr std::array<TClayView, 3> ClayViews{{
    {0, 2, 1, -1.0, 1.0, -1.0},
    {1, 2, 0, 1.0, 1.0, -1.0},
    {0, 1, 2, -1.0, -1.0, -1.0},
}};

// The plane index a ClayMode setting names; anything out of range shows the XZ plane.
int ClayPlane(int clayMode);

class TClayMode : public TMode, public TLineChoice, public TViewPlanes, public TBackgroundView {
 public:
  explicit TClayMode(TModeContext context);

  void Draw(TSculptData& model, QImage& image) override;
  bool Press(TSculptData& model, int x, int y, bool add) override;
  void SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) override;
  void DragMove(TSculptData& model, double dx, double dy) override;
  void UpdateFrame(TSculptData& model, bool recentre) override;
  void DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) override;
  int HitTest(TSculptData& model, int x, int y) override;
  void DragFollow(TSculptData& model, double dx, double dy) override;

  const TModeTraits& Traits() const override;
  // The plane is chosen on every activation, so a view button takes effect through the refresh.
  void Activate(TSculptData&) override { SetupClayView(); }
  // The drag base is committed on every activation.
  void Activated(TSculptData& model) override;
  TReadout Readout(const TSculptData&, int x, int y) override;
  std::array<std::uint32_t, 3> ReadoutColours() const override;
  TClayLines& Lines() override { return FLines; }
  // The plane is the ClayMode setting, chosen again on every activation.
  int ViewPlane() const override { return Context.Settings.ClayMode; }
  void SetViewPlane(int plane) override { Context.Settings.ClayMode = plane; }

  // Edit commands in the view plane.
  bool Rotate(TSculptData& model, double degrees) override;
  bool Align(TSculptData& model, bool vertical) override;
  bool EqualIntervals(TSculptData& model) override;
  bool EqualAvailable(const TSculptData& model) const override;

  // One picture for the current plane, or a strip three times as wide as high for all three.
  bool LoadBackgroundPicture(const QString& name, QString* reason) override;
  bool HasBackground() const override { return Backs[Plane].Loaded; }
  bool ShowBackground() const override { return Backs[Plane].Shown; }
  void SetShowBackground(bool show) override { Backs[Plane].Shown = show; }
  const QImage& Background(int plane) const { return Backs[plane].Picture; }

  // Chooses the plane and its mappings from the ClayMode setting.
  void SetupClayView();
  const TClayView& View() const { return ClayView; }
  int CurrentPlane() const { return Plane; }
  // The (horizontal, vertical) levels under (x, y): X and Z rising, Y falling, in every plane.
  std::pair<int, int> ClayReadout(int x, int y) const;
  // Clamp, then refill the lattice cells whose corners moved (View Level above 1 with
  // RearrangeType 1).
  void RebuildClay(TSculptData& model) const;

  // View pixel of a coordinate on the horizontal or vertical axis, and back.
  int ClayToViewH(double v) const;
  int ClayToViewV(double v) const;
  double ClayFromViewH(double p) const;
  double ClayFromViewV(double p) const;
  // Screen position and nearness of point (i, k).
  QPoint ScreenPos(const TSculptData& model, int i, int k) const;
  double Nearness(const TSculptData& model, int i, int k) const {
    return model.Vertices[i][k][ClayView.DepthAxis] * ClayView.DepthDir;
  }
  // Whether point (i, k) shows a marker and takes presses.
  bool Visible(int i, int k) const { return FLines.ClayColumnLines[i] == 1 || FLines.ClayRowLines[k] == 1; }

 private:
  struct TDepthEntry {
    int I;
    int K;
    double Nearness;
  };
  // The wire edges and markers, farthest vertex first.
  void DrawWire(QImage& image, const TSculptData& model) const;
  TFramePixels FramePixels(const TSelectionFrame& frame) const;
  // Rebuild, clamp and recount: the end of every edit.
  void Finish(TSculptData& model) const;
  void SortByDepth(const TSculptData& model);

  TModeContext Context;
  TClayLines FLines;
  TClayView ClayView;
  int Plane = 0;
  // A picture per plane; none has a dimmed copy, since nothing in this view shows one.
  std::array<TBackgroundPicture, 3> Backs;
  // Per draw, kept between draws to avoid reallocating: the vertices farthest first, each
  // vertex's screen position and nearness (index row * C + column), the line colours.
  std::vector<TDepthEntry> Depth;
  std::vector<QPoint> Pos;
  std::vector<double> Near;
  std::vector<QRgb> ColumnColours, RowColours;
};

}  // namespace orvane
