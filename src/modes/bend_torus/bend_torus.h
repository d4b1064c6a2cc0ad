// The BendTorus mode: a TORUS bent along two rails, its columns rebuilt as the rails move.
#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QString>

#include "drawing/selection_frame.h"
#include "modes/bend_torus/bend_torus_columns.h"
#include "modes/contract/mode_handlers.h"
#include "modes/shared/background_picture.h"

namespace orvane {

// The view shows the X-Y plane from the Z axis, both axes falling: +X to the left, +Y up.
// Rail A is row R-1, rail B row MidRow; each column is one cross-section of the tube.
class TBendTorusMode : public TBackgroundMode {
 public:
  explicit TBendTorusMode(TModeContext context);

  void Draw(TSculptData& model, QImage& image) override;
  bool Press(TSculptData& model, int x, int y, bool add) override;
  void SelectRect(TSculptData& model, int x0, int y0, int x1, int y1, bool add) override;
  void DragMove(TSculptData& model, double dx, double dy) override;
  void UpdateFrame(TSculptData& model, bool recentre) override;
  void DragHandle(TSculptData& model, int code, int x0, int y0, int x, int y) override;
  int HitTest(TSculptData& model, int x, int y) override;
  void DragFollow(TSculptData& model, double dx, double dy) override;

  const TModeTraits& Traits() const override;
  TReadout Readout(const TSculptData&, int x, int y) override;

  // Edit and Shape commands.
  bool Rotate(TSculptData& model, double degrees) override;
  bool Align(TSculptData& model, bool vertical) override;
  bool EqualIntervals(TSculptData& model) override;
  bool SameWidth(TSculptData& model) override;
  bool Magnet(TSculptData& model) override;
  bool Smooth(TSculptData& model, double radius) override;
  bool Pillar(TSculptData& model, int corners) override;


  // Rebuilds the columns whose rail points moved since the last commit.
  void Rebuild(TSculptData& model) const { RebuildBendTorus(model, Context.Grid, Context.Settings); }

  // View pixel of a model X or Y (both axes fall), and back.
  int ViewX(double x) const;
  int ViewY(double y) const;
  double XAt(double px) const;
  double YAt(double py) const;

 private:
  void BuildOutline(const TSculptData& model);
  void DrawLines(QImage& image, const TSculptData& model) const;
  void DrawMarkers(QImage& image, const TSculptData& model) const;
  TFramePixels FramePixels(const TSelectionFrame& frame) const;
  // Rebuild, clamp and recount: the end of every edit of the rails.
  void Finish(TSculptData& model) const;
  std::array<int, 2> Rails() const { return TorusRails(Context.Grid); }

  TModeContext Context;
  std::vector<TDPoint> Outline;  // kept between draws to avoid reallocating
};

}  // namespace orvane
