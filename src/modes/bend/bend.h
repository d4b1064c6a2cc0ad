// The BEND mode: a tube between two rails, its rows rebuilt with the chosen section.
#pragma once

#include <vector>

#include <QImage>
#include <QString>

#include "drawing/selection_frame.h"
#include "modes/bend/bend_profiles.h"
#include "modes/bend/bend_rows.h"
#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"
#include "modes/shared/background_picture.h"

namespace orvane {

// The view shows the X-Z plane, X mirrored across and Z downwards. Rail A is column 0,
// rail B the middle column; each row is one cross-section rebuilt between its rail points.
class TBendMode : public TBackgroundMode, public TSectionTypes {
 public:
  explicit TBendMode(TModeContext context);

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

  // Edit, Shape and Section commands.
  bool Rotate(TSculptData& model, double degrees) override;
  bool Align(TSculptData& model, bool vertical) override;
  bool EqualIntervals(TSculptData& model) override;
  bool SameWidth(TSculptData& model) override;
  bool Magnet(TSculptData& model) override;
  bool Smooth(TSculptData& model, double radius) override;
  bool Twist(TSculptData& model, int tag, double degrees) override;
  bool Pillar(TSculptData& model, int corners) override;
  bool ApplySectionToAll(TSculptData& model) override;

  // The section types of the Section menu; the rows are rebuilt with the chosen one.
  int SectionTypeCount() const override { return kBendSectionCount; }
  std::string_view SectionTypeName(int type) const override;
  TDPoints SectionTypeOutline(int type) const override;
  int SectionType() const override { return FSectionType; }
  void SetSectionType(int type) override;
  TBendSection Section() const { return {Context.Grid, Profiles, SectionType()}; }
  // Rebuilds the rows whose rail points moved since the last commit.
  void Rebuild(TSculptData& model) const;
  const TBendProfiles& BendProfiles() const { return Profiles; }

  // View pixel of a model X (mirrored) and Z, and back.
  int ViewX(double x) const;
  int ViewY(double z) const;
  double XAt(double px) const;
  double ZAt(double py) const;

 private:
  void BuildOutline(const TSculptData& model);
  void DrawLines(QImage& image, const TSculptData& model) const;
  void DrawMarkers(QImage& image, const TSculptData& model) const;
  TFramePixels FramePixels(const TSelectionFrame& frame) const;
  // The rail columns, rail A first.
  std::array<int, 2> Rails() const { return {0, Context.Grid.MidColumn}; }

  TModeContext Context;
  TBendProfiles Profiles;
  int FSectionType = 0;
  std::vector<TDPoint> Outline;  // kept between draws to avoid reallocating
};

}  // namespace orvane
