// LATHE mode state: the view mapping, fitting the view to the profile, the read-out and the background.
#include "modes/lathe/lathe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "grid/rounding.h"
#include "modes/shared/section_cursor.h"

namespace orvane {

// Columns share the full turn over C-1 steps because the last column repeats column 0; for
// example, with C = 33, column 8 gets 2π·8/32 = π/2. A grid with fewer than two columns gets angle
// 0.
double LatheColumnAngle(int column, const TGridGeometry& grid) {
  const int steps = grid.ColumnCount - 1;
  return steps > 0 ? 2.0 * std::numbers::pi * column / steps : 0.0;
}

double LatheRadius(const TDbl3D& v) { return std::sqrt(v.X * v.X + v.Y * v.Y); }

// Keeps source's direction in the XY plane and only changes its length; for example, source (3, 4)
// with rho 10 gives target (6, 8).
void SetRadius(TDbl3D& target, const TDbl3D& source, double rho) {
  const double length = std::hypot(source.X, source.Y);
  // A zero or non-finite length has no direction to keep, so the point is placed on +X instead of
  // dividing by it.
  if (length > 0 && std::isfinite(length)) {
    target.X = rho * (source.X / length);
    target.Y = rho * (source.Y / length);
  } else {
    target.X = rho;
    target.Y = 0.0;
  }
}

namespace {
// The pillar presets need a body that closes round the axis.
bool ClosesRoundTheAxis(const TCommandContext& c) { return c.SculptType == stSphere || c.SculptType == stTorus; }
// On a SPHERE the twist turns the selected rows only.
bool TwistHasRows(const TCommandContext& c) { return c.SculptType != stSphere || c.SelectedCount > 0; }
// The pillow shape is drawn for the 32x32 grid only.
bool Only32x32(const TCommandContext& c) { return c.Aspect == ar32x32; }

// Menu operations offered in this mode; the predicates in an entry make that operation depend on
// the current command context.
constexpr TOffer kLatheOffers[] = {
    {TModeOp::Rotate},
    {TModeOp::Align},
    {TModeOp::EqualIntervals},
    {TModeOp::Twist, {}, nullptr, TwistHasRows},
    {TModeOp::Magnet},
    {TModeOp::Smooth},
    {TModeOp::Pillar, {}, nullptr, ClosesRoundTheAxis},
    {TModeOp::Ball},
    {TModeOp::Bevel},
    {TModeOp::FillPillar, "EXTRUDE"},
    {TModeOp::Cushion, {}, Only32x32},
    {TModeOp::SideSmooth},
};

constexpr TModeTraits kLatheTraits{
    .Key = "LATHE",
    .Caption = "LATHE",
    .SculptTypes = SculptTypeBit(stSphere) | SculptTypeBit(stTorus) | SculptTypeBit(stCylinder),
    .Press = TPressKind::Frame,
    .ZoomSetting = &TAppSettings::Zoom,
    .ShowsReadout = true,
    .ReadoutColours = {kRed, kRed, kBlue},
    .BackgroundTitle = "Load LATHE Background Picture",
    .Offers = kLatheOffers,
};
}  // namespace

// Every column starts marked 1, the value RevolveProfile treats as linked, so all columns follow
// the profile until the marks change.
TLatheMode::TLatheMode(TModeContext context) : Context(context) { FillMarks(Sides, 1); }

const TModeTraits& TLatheMode::Traits() const { return kLatheTraits; }

TReadout TLatheMode::Readout(const TSculptData&, int x, int y) {
  const auto [h, v] = LatheReadout(x, y);
  // Only the horizontal and vertical levels are reported, so the count is 2 and the third slot
  // stays 0.
  return TReadout{2, {h, v, 0}};
}

void TLatheMode::StepSection(const TSculptData&, bool up) {
  StepColumnCursor(Context.Grid.LatheColumn, Context.Grid.ColumnCount, up);
}

std::string TLatheMode::SectionLabel() const { return ColumnCursorLabel(Context.Grid, Context.Grid.LatheColumn); }

// The drawn profile of the cursor's column, with its point markers.
QRect TLatheMode::SectionArea(const TSculptData& model) const {
  // The union starts empty, so the area is the bounding box of the profile's points, then widened
  // by the pointer size so the markers are covered.
  const int column = ProfileColumn();
  QRect area;
  for (int j = 0; j < Context.Grid.RowCount; ++j) {
    const TDbl3D& v = model.Vertices[column][j];
    area |= QRect(ViewX(LatheRadius(v)), ViewY(v.Z), 1, 1);
  }
  const int r = ViewMetrics(Context.Settings).PointerSize;
  return area.adjusted(-r, -r, r, r);
}

int TLatheMode::ProfileColumn() const {
  const TGridGeometry& g = Context.Grid;
  const int column = g.LatheColumn;
  // C-2 is the last distinct column because column C-1 repeats column 0. Outside that range
  // MidColumn is used, clamped with max(0, …) so that a tiny grid still yields 0.
  if (column >= 0 && column <= g.ColumnCount - 2) return column;
  return std::clamp(g.MidColumn, 0, std::max(0, g.ColumnCount - 2));
}

int TLatheMode::ViewX(double radius) const {
  const TViewMetrics m = ViewMetrics(Context.Settings);
  // One model unit of radius is 127 map levels from the axis. For example, AxisOffset 127,
  // ViewScale 1, radius 0.5, zoom 2 and margin 10 give (127 + 63.5)·2 + 10 = 391.
  return RoundToInt((AxisOffset * ViewScale + radius * 127.0) * m.Zoom, -kViewPixelLimit, kViewPixelLimit) + m.Margin;
}

int TLatheMode::ViewY(double height) const { return ToViewRising(Context.Settings, height); }

double TLatheMode::RadiusAt(double x) const {
  const TViewMetrics m = ViewMetrics(Context.Settings);
  // Inverse of ViewX without rounding: (391 - 10)/2 - 127 = 63.5, and 63.5/127 = 0.5.
  return ((x - m.Margin) / m.Zoom - AxisOffset * ViewScale) / 127.0;
}

double TLatheMode::HeightAt(double y) const { return FromViewRising(Context.Settings, y); }

void TLatheMode::FitLatheView(const TSculptData& model) {
  const TGridGeometry& g = Context.Grid;
  const int column = ProfileColumn();
  int best = 0;
  double bestRadius = 0.0;
  // Finds the outermost row; if every radius is 0, row 0 is kept.
  for (int k = 0; k < g.RowCount; ++k) {
    const double r = LatheRadius(model.Vertices[column][k]);
    if (r > bestRadius) {
      bestRadius = r;
      best = k;
    }
  }
  const TDbl3D& p = model.Vertices[column][best];
  double theta = LatheColumnAngle(column, g);
  // If the point lies on the axis, atan2 has no angle to give, so the column's nominal angle is
  // kept.
  if (p.X != 0) theta = std::atan2(p.Y, p.X);
  else if (p.Y > 0) theta = std::numbers::pi / 2;
  else if (p.Y < 0) theta = 3 * std::numbers::pi / 2;
  const double u = std::abs(std::cos(theta));
  const double w = std::abs(std::sin(theta));
  // Both are at least 1/sqrt(2) on the larger side, so the scale stays within 1 .. sqrt(2).
  const double d = u > w ? p.X : p.Y;
  // At 45° both u and w are about 0.707, so the scale is about 1.414 and d is p.Y. At 0° the scale
  // is 1 and d is p.X.
  ViewScale = 1.0 / (u > w ? u : w);
  // Guards against a non-finite scale.
  if (!std::isfinite(ViewScale)) ViewScale = 1.0;
  AxisOffset = d > 0 ? 127 : 128;
}

std::pair<int, int> TLatheMode::LatheReadout(int x, int y) const {
  const TViewMetrics m = ViewMetrics(Context.Settings);
  constexpr int kLimit = 1 << 24;
  // Pixel x is converted back to map levels of the unstretched view. When the axis sits at 128 the
  // scale is mirrored; for example, with margin 10, zoom 2 and scale 1, x = 264 reads 127, or 128
  // once flipped.
  int h = RoundToInt((x - m.Margin) / (m.Zoom * ViewScale), -kLimit, kLimit);
  if (AxisOffset == 128) h = 255 - h;
  // The vertical level ignores ViewScale, because only the width is stretched.
  const int v = RoundToInt(static_cast<double>(y - m.Margin) / m.Zoom, -kLimit, kLimit);
  return {h, v};
}

bool TLatheMode::LoadBackgroundPicture(const QString& name, QString* reason) {
  // The canvas is as wide as the widest view (sqrt 2); the picture is scaled to the current view.
  return Back.Load(name, std::numbers::sqrt2, ViewScale, reason);
}

}  // namespace orvane
